#pragma once

#include <functional>
#include <vector>

namespace pw::db {

class Connection;

// Work on a connection that is written whole or not at all.
//
// The outermost scope on a connection begins the engine's transaction and commits
// or rolls it back; a scope opened inside another joins it, so its work is written
// only when the outer one commits. A scope left without commit() (an exception on
// the way) rolls the whole transaction back; when that scope is an inner one, the
// outer commit() then fails instead of writing the rest.
//
// Memory that a save changed (flags cleared, keys taken from an insert) is put back
// by the actions given to onRollback(): they run when the outermost transaction
// rolls back, whichever scope registered them.
class Transaction
{
public:
    // Without a connection nothing is begun and commit() does nothing.
    explicit Transaction(Connection* connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws DbError when the engine refuses the commit or a joined scope failed;
    // the work is rolled back then.
    void commit();
    // Runs when the outermost transaction rolls back, in the reverse order of
    // registration. What an action refers to must live until the transaction ends.
    void onRollback(std::function<void()> action);

    // The transaction open on the connection, if any: work done now is part of it.
    static Transaction* active(const Connection* connection);

    bool outermost() const { return m_outer == nullptr; }

private:
    void rollback() noexcept;

    Connection* m_connection = nullptr;
    Transaction* m_outer = nullptr; // the scope this one joined
    bool m_begun = false;           // an engine transaction was begun by this scope
    bool m_finished = false;
    bool m_failed = false; // a joined scope ended without commit
    std::vector<std::function<void()>> m_rollbackActions;
};

} // namespace pw::db
