#pragma once

#include <optional>

class QSqlQuery;

namespace pw::db {

// Gives a prepared, not yet run, QODBC statement a time limit in seconds
// (SQL_ATTR_QUERY_TIMEOUT); the driver cancels it when the server does not answer
// in time. False when the query has no ODBC statement or the driver refused.
bool setOdbcQueryTimeout(const QSqlQuery& query, int seconds);

// The time limit the ODBC statement carries; none when there is no ODBC statement.
std::optional<int> odbcQueryTimeout(const QSqlQuery& query);

} // namespace pw::db
