#pragma once

#include "db/dialect.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;

namespace pw::db {

class Transaction;

// The program's one database connection, opened from an ADO-style connection string.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& connectionString() const { return m_connectionString; }
    // Takes effect at the next open.
    void setConnectionString(const QString& text) { m_connectionString = text; }

    // Waits at most the string's "Connect Timeout" for the server. Throws DbError
    // with the driver's reason, naming the server; the error never holds the password.
    void open();
    void close();
    bool connected() const;

    // The engine's SQL forms: of the open connection, else of the connection string
    // (SQL Server when it names no engine we know).
    const Dialect& dialect() const;
    Engine engine() const { return dialect().engine(); }

    // The Qt handle, for queries and commands of this layer.
    QSqlDatabase database() const;

    // Prepares a statement of this connection with the string's "Command Timeout" as
    // its time limit. Throws DbError with the driver's reason.
    void prepare(QSqlQuery& query, const QString& sql) const;
    // Runs a prepared statement; throws DbError with the driver's reason, saying so
    // when the server did not answer within the time limit.
    void run(QSqlQuery& query) const;
    // The time limit of every statement, in seconds.
    int commandTimeout() const { return m_commandTimeout; }

    // True when a failed statement suggests the link to the server is gone.
    static bool looksLikeLostConnection(const QString& driverError);

private:
    friend class Transaction;

    QString m_name;
    QString m_connectionString;
    mutable std::unique_ptr<Dialect> m_dialect;
    mutable QString m_dialectFor;
    bool m_open = false;
    // The outermost transaction open on this connection; later scopes join it.
    Transaction* m_transaction = nullptr;
    bool m_odbc = false;
    QString m_server;
    int m_commandTimeout = 0;
};

} // namespace pw::db
