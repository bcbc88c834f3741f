#include "db/odbc_statement.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace pw::db {
namespace {

// QODBC hands out its statement handle as a QVariant holding an SQLHANDLE.
SQLHANDLE statementHandle(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return SQL_NULL_HSTMT;
    const QVariant handle = result->handle();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return SQL_NULL_HSTMT;
    return *static_cast<const SQLHANDLE*>(handle.constData());
}

} // namespace

bool setOdbcQueryTimeout(const QSqlQuery& query, int seconds)
{
    const SQLHANDLE statement = statementHandle(query);
    if (statement == SQL_NULL_HSTMT || seconds < 0)
        return false;
    const SQLRETURN r =
        SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), SQL_IS_UINTEGER);
    return SQL_SUCCEEDED(r);
}

std::optional<int> odbcQueryTimeout(const QSqlQuery& query)
{
    const SQLHANDLE statement = statementHandle(query);
    if (statement == SQL_NULL_HSTMT)
        return std::nullopt;
    SQLULEN seconds = 0;
    if (!SQL_SUCCEEDED(SQLGetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT, &seconds, SQL_IS_UINTEGER, nullptr)))
        return std::nullopt;
    return static_cast<int>(seconds);
}

} // namespace pw::db
