/*
 * Works below QODBC, on the raw ODBC handles, to give statements a query timeout and to run text
 * directly on the connection. A handle is taken out of its QVariant only when the QVariant's meta
 * type is SQLHANDLE. Driver diagnostic records are joined into a single message. execOdbcDirect
 * allocates its own statement on the connection handle, sets its timeout, runs it and frees it
 * before raising any failure. The timeout pair reads and writes SQL_ATTR_QUERY_TIMEOUT on the
 * statement a QSqlQuery already holds.
 */
#include "db/odbc_statement.h"

#include "db/db_error.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QStringList>
#include <QVariant>

#include <iterator>
#include <string>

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
    // Another driver's handle has a different meta type, so the null handle is returned rather
    // than reading it as the wrong type.
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return SQL_NULL_HSTMT;
    return *static_cast<const SQLHANDLE*>(handle.constData());
}

// What the driver said about a failure on the statement.
QString diagnostics(SQLHANDLE statement)
{
    QStringList messages;
    // Records are numbered from 1, and the loop stops at the first record the driver cannot
    // return.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_STMT, statement, record, state, &native, text,
                                          SQLSMALLINT(std::size(text)), &length)))
            break;
        // length counts the whole message, which may not fit the buffer, so it is capped at 1023
        // characters: the buffer less its terminator.
        messages << QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                       qMin<qsizetype>(length, qsizetype(std::size(text)) - 1));
    }
    return messages.join(QLatin1Char(' '));
}

} // namespace

void execOdbcDirect(const QSqlDatabase& db, const QString& sql, int seconds)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        throw DbError(QStringLiteral("The connection is not an ODBC connection"));
    const SQLHANDLE connection = *static_cast<const SQLHANDLE*>(handle.constData());
    SQLHANDLE statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        throw DbError(QStringLiteral("The ODBC driver could not make a statement"));
    // In ODBC a timeout of 0 means no limit. The return value is not checked here.
    SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), SQL_IS_UINTEGER);
    // The length passed is in characters, so the text needs no terminator.
    std::u16string text = sql.toStdU16String();
    const SQLRETURN r =
        SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()));
    // SQL_NO_DATA counts as success, since it is returned for a searched UPDATE or DELETE that
    // touches no rows. A null reason means success; an empty reason means a failure without
    // diagnostics.
    const QString reason = SQL_SUCCEEDED(r) || r == SQL_NO_DATA ? QString() : diagnostics(statement);
    // The handle is freed on both paths, after its diagnostics have been read and before any
    // throw.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    if (!reason.isNull())
        throw DbError(reason.isEmpty() ? QStringLiteral("The statement failed") : reason);
}

bool setOdbcQueryTimeout(const QSqlQuery& query, int seconds)
{
    const SQLHANDLE statement = statementHandle(query);
    // A negative limit is refused, since casting it to SQLULEN would turn it into a huge unsigned
    // value.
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
    // The driver's unsigned value is narrowed to int; 0 means no limit.
    return static_cast<int>(seconds);
}

} // namespace pw::db
