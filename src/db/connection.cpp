/*
 * Opens, holds and closes one named Qt database connection made from a connection string, and runs
 * statements on it within time limits. open resolves the string into a driver target and registers
 * the connection name with that driver, or registers it again if the driver changed. It then opens
 * the connection, picks the engine's dialect and runs the dialect's session statements. prepare
 * and run carry every later statement, turning driver failures into DbError and naming a timeout
 * when one caused the failure. The dialect is cached together with the string it was made for, so
 * dialect() can answer before open and is rebuilt when the string changes.
 */
#include "db/connection.h"

#include "db/connection_string.h"
#include "db/db_error.h"
#include "db/odbc_statement.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace pw::db {
namespace {

// A wait that lasted (nearly) as long as its limit ended because of the limit,
// whatever words the driver found for it.
bool ranOutOfTime(const QElapsedTimer& timer, int limitSeconds)
{
    // With a limit of 15 seconds, a wait of 14750 ms or more counts as having run out of time; a
    // limit of 0 never does.
    return limitSeconds > 0 && timer.elapsed() >= qint64(limitSeconds) * 1000 - 250;
}

} // namespace

// Each instance registers under its own unique name, so two Connection objects, such as the
// dialog's test probe and the program's connection, never share one QSqlDatabase.
Connection::Connection() : m_name(QStringLiteral("pw-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

Connection::~Connection()
{
    close();
    // The name is dropped only after closing, which releases the registration this object made.
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open()
{
    // An earlier session is closed first, so an open that throws leaves m_open false.
    close();
    const ConnectionTarget target = resolveConnectionString(m_connectionString);
    if (!QSqlDatabase::isDriverAvailable(target.driver))
        throw DbError(QStringLiteral("The database driver %1 is not installed").arg(target.driver));
    const bool odbc = target.driver == QLatin1String("QODBC");
    {
        // The block scope ends this local handle before the session statements fetch the
        // connection again through database().
        QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                         : QSqlDatabase::addDatabase(target.driver, m_name);
        // A name registered earlier with another driver (the string now names another engine) is
        // replaced; the handle is emptied first so no copy of the old connection is held while its
        // name is removed.
        if (db.driverName() != target.driver) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            db = QSqlDatabase::addDatabase(target.driver, m_name);
        }
        if (odbc) {
            // QODBC pastes ";UID=" and ";PWD=" on unbraced, so a password holding a
            // semicolon would break the text: the credentials go in braced instead.
            const QodbcArguments arguments = qodbcArguments(odbcConnectText(target));
            db.setDatabaseName(arguments.databaseName);
            db.setUserName(arguments.userName);
            db.setPassword(arguments.password);
            // The login waits at most the string's limit, and so does any other
            // request on the connection that is not a statement of ours.
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                                     .arg(target.connectTimeout)
                                     .arg(target.commandTimeout));
        } else {
            db.setDatabaseName(target.databaseName);
            db.setUserName(target.userName);
            db.setPassword(target.password);
            // SQLite waits up to 5000 ms for a locked database instead of failing at once.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
        QElapsedTimer timer;
        timer.start();
        if (!db.open()) {
            // The driver's text may echo the password, so every occurrence is masked before the
            // text goes into an error.
            QString reason = db.lastError().text().trimmed();
            if (!target.password.isEmpty())
                reason.replace(target.password, QStringLiteral("********"));
            if (reason.isEmpty())
                reason = QStringLiteral("The database could not be opened");
            if (!odbc)
                throw DbError(reason);
            // Only over ODBC is a failed login near the Connect Timeout reported as a timeout;
            // SQLite failures are thrown as the driver's reason.
            if (ranOutOfTime(timer, target.connectTimeout))
                throw DbError(QStringLiteral("No answer from the server \"%1\" within %2 seconds (Connect "
                                             "Timeout): %3")
                                  .arg(target.server)
                                  .arg(target.connectTimeout)
                                  .arg(reason));
            throw DbError(
                QStringLiteral("Could not connect to the server \"%1\": %2").arg(target.server, reason));
        }
        // The dialect is recorded against the string just opened, so dialect() keeps it and does
        // not rebuild it from the Provider alone.
        m_dialect = Dialect::forEngine(target.engine);
        m_dialectFor = m_connectionString;
        m_dialect->prepareConnection(db);
    }
    // These are set only after the open succeeded; prepare and run read m_odbc, m_server and
    // m_commandTimeout.
    m_open = true;
    m_odbc = odbc;
    m_server = target.server;
    m_commandTimeout = target.commandTimeout;
    try {
        // Over ODBC each session statement runs directly under the command limit; otherwise it
        // goes through prepare and run like any statement.
        for (const QString& sql : m_dialect->sessionStatements()) {
            if (m_odbc) {
                execOdbcDirect(database(), sql, m_commandTimeout);
            } else {
                QSqlQuery query(database());
                prepare(query, sql);
                run(query);
            }
        }
    } catch (const DbError& e) {
        // A data source reached through ODBC need not be SQL Server; SQL Server
        // itself must take them, or its row counts cannot be trusted.
        if (target.engine == Engine::SqlServer) {
            close();
            throw DbError(
                QStringLiteral("Could not connect to the server \"%1\": %2").arg(m_server, e.message()));
        }
    }
}

void Connection::close()
{
    // Calling close on a name that was never registered, or a connection already closed, only
    // clears m_open.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    m_open = false;
}

bool Connection::connected() const
{
    // Both the flag and the driver's own state must say open; a driver that lost its session makes
    // this false.
    if (!m_open || !QSqlDatabase::contains(m_name))
        return false;
    return QSqlDatabase::database(m_name, false).isOpen();
}

const Dialect& Connection::dialect() const
{
    // The mutable cache lets a const call rebuild the dialect when the string changed. Only
    // Provider=SQLite picks SQLite here; an unreadable string or any other provider, ODBC
    // included, gives the SQL Server forms until open sets the target's engine.
    if (!m_dialect || m_dialectFor != m_connectionString) {
        Engine engine = Engine::SqlServer;
        try {
            const QString provider =
                pieceValue(parseConnectionString(m_connectionString), QStringLiteral("Provider")).trimmed();
            if (provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
                engine = Engine::Sqlite;
        } catch (const DbError&) {
        }
        m_dialect = Dialect::forEngine(engine);
        m_dialectFor = m_connectionString;
    }
    return *m_dialect;
}

QSqlDatabase Connection::database() const
{
    if (!connected())
        throw DbError(QStringLiteral("The database connection is not open"));
    return QSqlDatabase::database(m_name, false);
}

void Connection::prepare(QSqlQuery& query, const QString& sql) const
{
    // A statement the driver refuses to prepare throws with the driver's reason.
    if (!query.prepare(sql))
        throw DbError(query.lastError().text().trimmed());
    // A server that stops answering must not hold the kitchen screen: every
    // statement carries the time limit, which the ODBC driver enforces.
    if (m_odbc && !setOdbcQueryTimeout(query, m_commandTimeout))
        throw DbError(
            QStringLiteral("The ODBC driver did not accept a time limit of %1 seconds for a statement")
                .arg(m_commandTimeout));
}

void Connection::run(QSqlQuery& query) const
{
    QElapsedTimer timer;
    timer.start();
    // The timer spans the exec alone, so ranOutOfTime measures the statement and not its
    // preparation.
    if (query.exec())
        return;
    const QString reason = query.lastError().text().trimmed();
    if (m_odbc && ranOutOfTime(timer, m_commandTimeout))
        throw DbError(
            QStringLiteral("No answer from the server \"%1\" within %2 seconds (Command Timeout): %3")
                .arg(m_server)
                .arg(m_commandTimeout)
                .arg(reason));
    throw DbError(reason);
}

bool Connection::looksLikeLostConnection(const QString& driverError)
{
    // Each sign is matched as a case-insensitive substring of the driver's text: "[08S01]
    // Communication link failure" matches twice, and one match is enough.
    static const char* const signs[] = {"08S01",
                                        "08003",
                                        "08001",
                                        "Communication link",
                                        "not open",
                                        "connection is not open",
                                        "disk I/O error",
                                        "unable to open",
                                        "database disk image",
                                        "Connection reset",
                                        "Broken pipe",
                                        "server closed"};
    for (const char* sign : signs) {
        if (driverError.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace pw::db
