#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace pw::db {

// Gives a prepared, not yet run, QODBC statement a time limit in seconds
// (SQL_ATTR_QUERY_TIMEOUT); the driver cancels it when the server does not answer
// in time. False when the query has no ODBC statement or the driver refused.
bool setOdbcQueryTimeout(const QSqlQuery& query, int seconds);

// The time limit the ODBC statement carries; none when there is no ODBC statement.
std::optional<int> odbcQueryTimeout(const QSqlQuery& query);

// Runs a statement that returns nothing as a plain batch of the session, within the
// time limit. A prepared statement runs inside a procedure call, where a SET of
// the session ends with the call. Throws DbError with the driver's reason.
void execOdbcDirect(const QSqlDatabase& db, const QString& sql, int seconds);

} // namespace pw::db
