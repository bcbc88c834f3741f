/*
 * Implements table-row items and lists of them on top of the root collection; every item and every
 * list holds a borrowed connection plus its own query and command, and a list hands its connection
 * to each item it holds or creates. Populate fills a list with one item per dataset row, and
 * Update, UpdateAll and MoveItem write back through each item's command, UpdateAll inside a
 * transaction whose rollback gives each item back its flags and the list its selection. A static
 * counter counts the statements items run.
 */
#include "settings/collection_db.h"

#include "db/transaction.h"
#include "errors/exception.h"

// Shared by every item of every class; only resetExecutedCommands sets it back to 0.
int TCollectionDBItem::s_executedCommands = 0;

TCollectionDBItem::TCollectionDBItem() = default;

void TCollectionDBItem::SetEmpty(bool value)
{
    // Setting false only changes the flag and keeps the item's values.
    m_empty = value;
    if (value)
        Clear();
}

void TCollectionDBItem::Clear()
{
    TRootCollectionItem::Clear();
    // A cleared item is neither new nor holding data.
    SetIsNew(false);
    m_empty = true;
}

void TCollectionDBItem::Clone(const TRootCollectionItem& source)
{
    TRootCollectionItem::Clone(source);
    // Only another DB item passes on its empty flag and connection; from any other source the item
    // keeps its own connection.
    if (const auto* row = dynamic_cast<const TCollectionDBItem*>(&source)) {
        m_empty = row->m_empty;
        SetAdoConnection(row->m_connection);
    }
}

bool TCollectionDBItem::LoadFromDataSet(pw::db::Query& dataset)
{
    // Reads no field itself: it only records whether the dataset has a row and clears the item
    // when it has none.
    m_empty = dataset.isEmpty();
    if (m_empty)
        Clear();
    return !m_empty;
}

bool TCollectionDBItem::LoadFromSQL(const QStringList& sql)
{
    // Closed first so the new statement text takes effect when the query opens again.
    AdoQuery.close();
    AdoQuery.setSql(sql);
    AdoQuery.open();
    return LoadFromDataSet(AdoQuery);
}

void TCollectionDBItem::SetAdoConnection(pw::db::Connection* connection)
{
    m_connection = connection;
    AdoQuery.setConnection(connection);
    AdoCommand.setConnection(connection);
}

int TCollectionDBItem::ExecuteCommand()
{
    const int rows = pw::db::adoRowCount(AdoCommand.execute());
    // Counted only after execute returns, so a statement that throws is not counted.
    ++s_executedCommands;
    return rows;
}

int TCollectionDBItem::Delete()
{
    return ExecuteCommand();
}

int TCollectionDBItem::Update()
{
    // An unchanged item that is already saved writes nothing and returns 0.
    if (!Modified() && !IsNew())
        return 0;
    const int rows = ExecuteCommand();
    // Written inside a transaction that may yet roll back: the item must then still
    // be marked for the next save.
    if (pw::db::Transaction* transaction = pw::db::Transaction::active(m_connection)) {
        // The flags are captured before ClearFlags below wipes them; the lambda holds this, so the
        // item must still exist when the transaction rolls back.
        const bool modified = Modified();
        const bool isNew = IsNew();
        const bool selected = Selected();
        transaction->onRollback([this, modified, isNew, selected] {
            SetModified(modified);
            SetIsNew(isNew);
            SetSelected(selected);
        });
    }
    ClearFlags();
    return rows;
}

void TCollectionDBItem::OnRollback(std::function<void()> undo)
{
    if (pw::db::Transaction* transaction = pw::db::Transaction::active(m_connection))
        transaction->onRollback(std::move(undo));
}

TCollectionDB::TCollectionDB(TItemFactory itemClass) : TRootCollection(std::move(itemClass)) {}

TCollectionDB::~TCollectionDB()
{
    m_connection = nullptr;
    // A qualified call, so this class's Clear runs and not an override of a derived class already
    // destroyed.
    TCollectionDB::Clear();
}

void TCollectionDB::SetAdoConnection(pw::db::Connection* connection)
{
    m_connection = connection;
    AdoQuery.setConnection(connection);
    AdoCommand.setConnection(connection);
    // Items already in the list follow the new connection too.
    for (int i = 0; i < Count(); ++i)
        Items(i)->SetAdoConnection(connection);
}

TCollectionDBItem* TCollectionDB::Add()
{
    auto* item = static_cast<TCollectionDBItem*>(TRootCollection::Add());
    item->SetAdoConnection(m_connection);
    return item;
}

TCollectionDBItem* TCollectionDB::Insert(int index)
{
    auto* item = static_cast<TCollectionDBItem*>(TRootCollection::Insert(index));
    item->SetAdoConnection(m_connection);
    return item;
}

int TCollectionDB::Populate(pw::db::Query* dataset)
{
    if (!HasItemClass())
        throw pw::Exception(
            QStringLiteral("An instance of TCollection has been instantiated without it's ItemClass set"));
    if (!dataset)
        throw pw::Exception(
            QStringLiteral("Cannot call TCollectionDB.Populate with a nil DataSet parameter"));
    // Both checks throw before anything is cleared; past them the list is emptied, so an empty
    // dataset leaves no items and returns 0.
    Clear();
    if (dataset->isEmpty())
        return 0;
    dataset->first();
    while (!dataset->eof()) {
        TCollectionDBItem* item = Add();
        item->LoadFromDataSet(*dataset);
        // Rows read from the table already exist there, so an update must not insert them again.
        item->SetIsNew(false);
        dataset->next();
    }
    dataset->close();
    return Count();
}

int TCollectionDB::PopulateFromSQL(const QStringList& sql)
{
    AdoQuery.close();
    AdoQuery.setSql(sql);
    AdoQuery.open();
    return Populate(&AdoQuery);
}

void TCollectionDB::Clear()
{
    TRootCollection::Clear();
}

int TCollectionDB::DeleteAll()
{
    int rows = 0;
    int i = 0;
    // If a's Delete removes it from [a, b, c], b moves to index 0 and i stays 0; otherwise i moves
    // on.
    while (i < Count()) {
        TCollectionDBItem* item = Items(i);
        rows += item->Delete();
        // An item that frees itself on delete has left the list; the next one took its place.
        if (i < Count() && Items(i) == item)
            ++i;
    }
    return rows;
}

TCollectionDBItem* TCollectionDB::MoveItem(TCollectionDBItem* item, TCollectionDB* destination, int position)
{
    if (!destination)
        destination = this;
    if (IndexOf(item) < 0)
        throw pw::Exception(QStringLiteral("TCollectionDB.MoveItem: the item is not in this collection"));
    // With 3 items in the destination, a position of -1 or 7 becomes 3, an append.
    if (position < 0 || position > destination->Count())
        position = destination->Count();
    TCollectionDBItem* moved = destination->InsertAt(position);
    // The items behind the new one are marked modified so that the save below writes them as well.
    destination->MarkModifiedFrom(position + 1);
    moved->Clone(*item);
    // Marked new so that UpdateAll writes the copy as a row of its own.
    moved->SetIsNew(true);
    // Looked up again because inserting into this same list may have shifted it: moving the item
    // at 3 to position 1 leaves it at 4.
    const int from = IndexOf(item);
    MarkModifiedFrom(from);
    Delete(from);
    // Both lists are written together or not at all.
    pw::db::Transaction transaction(m_connection);
    UpdateAll();
    if (destination != this)
        destination->UpdateAll();
    transaction.commit();
    return moved;
}

int TCollectionDB::UpdateAll()
{
    // Nothing to write: returns 0 without opening a transaction.
    if (ModifiedCount() == 0 && NewCount() == 0)
        return 0;
    // All items or none: a failure part way rolls back the rows written before it,
    // and every item keeps what marks it for a later save.
    pw::db::Transaction transaction(m_connection);
    // The selection is taken before any item writes, so a rollback restores it as it stood before
    // the save.
    const QList<TRootCollectionItem*> selected = SelectedItems();
    transaction.onRollback([this, selected] { RestoreSelectedItems(selected); });
    int rows = 0;
    for (int i = 0; i < Count(); ++i)
        rows += Items(i)->Update();
    transaction.commit();
    return rows;
}

void TCollectionDB::ClearValues()
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->Clear();
}

int TCollectionDB::ExecuteAdoCommand()
{
    // With no statement text the call returns 0, even without a connection.
    if (AdoCommand.commandText().isEmpty())
        return 0;
    if (!m_connection)
        throw pw::Exception(QStringLiteral(
            "Cannot execute a TCollectionDB.AdoCommand query without setting TCollectionDB.AdoConnection"));
    return pw::db::adoRowCount(AdoCommand.execute());
}
