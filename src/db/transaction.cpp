/*
 * Makes work on a connection all-or-nothing. The first Transaction on a connection stores itself
 * as the connection's m_transaction and begins the engine transaction. Each later scope only
 * points at it through m_outer. An inner scope's commit only marks it finished, and its rollback
 * marks the outer scope failed. So only the outermost scope ever commits, rolls back the engine or
 * runs the rollback actions.
 */
#include "db/transaction.h"

#include "db/connection.h"
#include "db/db_error.h"

#include <QSqlDriver>
#include <QSqlError>

namespace pw::db {

Transaction::Transaction(Connection* connection) : m_connection(connection)
{
    if (!m_connection)
        return;
    if (m_connection->m_transaction) {
        m_outer = m_connection->m_transaction;
        return;
    }
    QSqlDatabase db = m_connection->database();
    // On a driver without transaction support nothing is begun, but the scope still registers
    // itself, so joining scopes and rollback actions still work.
    if (db.driver() && db.driver()->hasFeature(QSqlDriver::Transactions)) {
        if (!db.transaction()) {
            const QString reason = db.lastError().text().trimmed();
            // When this throws, m_transaction is still unset, and no destructor runs for a
            // constructor that threw.
            throw DbError(reason.isEmpty() ? QStringLiteral("A transaction could not be started") : reason);
        }
        m_begun = true;
    }
    m_connection->m_transaction = this;
}

Transaction::~Transaction()
{
    if (!m_finished)
        rollback();
}

void Transaction::commit()
{
    if (!m_connection || m_finished)
        return;
    if (m_outer) {
        m_finished = true;
        return;
    }
    if (m_failed) {
        // A joined scope ended without commit, so nothing is written even though every statement
        // of the outer scope succeeded.
        rollback();
        throw DbError(QStringLiteral("Nothing was saved: a part of the work failed"));
    }
    if (m_begun) {
        QSqlDatabase db = m_connection->database();
        if (!db.commit()) {
            const QString reason = db.lastError().text().trimmed();
            // The reason is read first because rollback() runs actions that may touch the
            // database; rollback() also marks the scope finished, so the destructor does nothing
            // more.
            rollback();
            throw DbError(reason.isEmpty() ? QStringLiteral("The transaction could not be committed")
                                           : reason);
        }
    }
    m_finished = true;
    m_connection->m_transaction = nullptr;
}

void Transaction::onRollback(std::function<void()> action)
{
    if (!m_connection)
        return;
    Transaction& owner = m_outer ? *m_outer : *this;
    owner.m_rollbackActions.push_back(std::move(action));
}

Transaction* Transaction::active(const Connection* connection)
{
    return connection ? connection->m_transaction : nullptr;
}

void Transaction::rollback() noexcept
{
    m_finished = true;
    if (!m_connection)
        return;
    if (m_outer) {
        m_outer->m_failed = true;
        return;
    }
    m_connection->m_transaction = nullptr;
    if (m_begun && m_connection->connected()) {
        // The engine may have ended the transaction itself (SQLite does on a full
        // disk); a refused rollback then changes nothing.
        m_connection->database().rollback();
    }
    // Actions run in reverse order, so later changes are undone first; an action that throws is
    // ignored, so the remaining ones still run.
    for (auto it = m_rollbackActions.rbegin(); it != m_rollbackActions.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
    m_rollbackActions.clear();
}

} // namespace pw::db
