/*
 * Keeps an owning list of items whose modified, new and selected flags are mirrored by two running
 * counts and an ordered selection list in the collection. Item setters adjust the owning
 * collection only when a flag really changes, and an item's destructor reaches back through
 * Withdraw, so the counts follow every way an item leaves. Items are made only by the factory
 * given at construction and placed by CreateItem.
 */
#include "settings/root_collection.h"

#include "errors/exception.h"

#include <algorithm>
#include <utility>

TRootCollectionItem::TRootCollectionItem() = default;

// Freeing through Delete, Clear or the collection's destructor all pass here, so an attached item
// undoes its own flags.
TRootCollectionItem::~TRootCollectionItem()
{
    if (m_collection)
        m_collection->Withdraw(*this);
}

int TRootCollectionItem::Index() const
{
    return m_collection ? m_collection->IndexOf(this) : -1;
}

QString TRootCollectionItem::GetDisplayString() const
{
    return ClassName() + QStringLiteral(".GetDisplayString not overridden");
}

void TRootCollectionItem::Clear()
{
    SetModified(false);
    SetSelected(false);
}

void TRootCollectionItem::SetModified(bool value)
{
    // Equal values return early, so repeated calls never count an item twice.
    if (m_modified == value)
        return;
    m_modified = value;
    if (m_collection)
        m_collection->m_modifiedCount += value ? 1 : -1;
}

void TRootCollectionItem::SetIsNew(bool value)
{
    if (m_isNew == value)
        return;
    m_isNew = value;
    if (m_collection)
        m_collection->m_newCount += value ? 1 : -1;
}

void TRootCollectionItem::SetSelected(bool value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    if (!m_collection)
        return;
    if (value) {
        // The check keeps each item in the selection once; appending keeps the order of selection.
        if (!m_collection->m_selectedItems.contains(this))
            m_collection->m_selectedItems.append(this);
    } else {
        m_collection->m_selectedItems.removeAll(this);
    }
}

void TRootCollectionItem::Clone(const TRootCollectionItem& source)
{
    SetSelected(source.Selected());
    SetModified(source.Modified());
    SetIsNew(source.IsNew());
}

void TRootCollectionItem::ClearFlags()
{
    SetSelected(false);
    SetModified(false);
    SetIsNew(false);
}

TRootCollection::TRootCollection(TItemFactory itemClass) : m_itemClass(std::move(itemClass)) {}

TRootCollection::~TRootCollection()
{
    FreeAllItems();
}

TRootCollectionItem* TRootCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw pw::Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[static_cast<size_t>(index)].get();
}

int TRootCollection::IndexOf(const TRootCollectionItem* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<size_t>(i)].get() == item)
            return i;
    }
    return -1;
}

TRootCollectionItem* TRootCollection::CreateItem(int index)
{
    if (!m_itemClass)
        throw pw::Exception(
            QStringLiteral("An instance of TCollection has been instantiated without it's ItemClass set"));
    std::unique_ptr<TRootCollectionItem> made = m_itemClass();
    TRootCollectionItem* item = made.get();
    // Out-of-range positions append: with 3 items, Insert(7) or Insert(-1) places the item at 3.
    if (index < 0 || index > Count())
        index = Count();
    m_items.insert(m_items.begin() + index, std::move(made));
    // A made item is new and nothing else; it joins the counts as such.
    item->m_collection = this;
    item->m_modified = false;
    item->m_selected = false;
    // Clearing m_isNew first makes SetIsNew(true) see a change, so m_newCount grows by exactly one
    // whatever the item started with.
    item->m_isNew = false;
    item->SetIsNew(true);
    return item;
}

TRootCollectionItem* TRootCollection::Add()
{
    return CreateItem(Count());
}

TRootCollectionItem* TRootCollection::Insert(int index)
{
    return CreateItem(index);
}

void TRootCollection::Delete(int index)
{
    // Items throws on a bad index before anything is erased; erasing frees the item, whose
    // destructor then finds no flags to undo.
    TRootCollectionItem* item = Items(index);
    item->ClearFlags();
    m_items.erase(m_items.begin() + index);
}

void TRootCollection::Move(int fromIndex, int toIndex)
{
    Items(fromIndex);
    Items(toIndex);
    const auto from = m_items.begin() + fromIndex;
    const auto to = m_items.begin() + toIndex;
    // Moving 0 to 2 in [A,B,C] gives [B,C,A]; moving 2 to 0 gives [C,A,B]. Items has already
    // thrown on a bad index.
    if (fromIndex < toIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void TRootCollection::Withdraw(TRootCollectionItem& item)
{
    // Counts stay exact whichever way an item goes.
    if (item.m_modified)
        --m_modifiedCount;
    if (item.m_isNew)
        --m_newCount;
    m_selectedItems.removeAll(&item);
    item.m_collection = nullptr;
}

void TRootCollection::ClearFlags()
{
    // Fields are set directly and the counts reset once, so no per-item setter touches the counts.
    for (const auto& item : m_items) {
        item->m_selected = false;
        item->m_modified = false;
        item->m_isNew = false;
    }
    m_modifiedCount = 0;
    m_newCount = 0;
    m_selectedItems.clear();
}

void TRootCollection::RestoreSelectedItems(const QList<TRootCollectionItem*>& items)
{
    // Items no longer in the list, or listed twice, are skipped, so each live item is selected at
    // most once.
    for (TRootCollectionItem* item : std::as_const(m_selectedItems))
        item->m_selected = false;
    m_selectedItems.clear();
    for (TRootCollectionItem* item : items) {
        if (IndexOf(item) < 0 || m_selectedItems.contains(item))
            continue;
        item->m_selected = true;
        m_selectedItems.append(item);
    }
}

void TRootCollection::FreeAllItems()
{
    // The qualified call always runs this class's ClearFlags, not an override, zeroing the counts
    // before items are freed.
    TRootCollection::ClearFlags();
    // Items leave one by one from the end, so a destructor that looks at the list finds it whole.
    while (!m_items.empty())
        m_items.pop_back();
}

void TRootCollection::Clear()
{
    FreeAllItems();
}

void TRootCollection::MarkModifiedFrom(int index)
{
    // A negative index starts from the first item; one at or past Count marks nothing.
    for (int i = std::max(index, 0); i < Count(); ++i)
        Items(i)->SetModified(true);
}

void TRootCollection::InsertCopies(const TRootCollectionItem& source)
{
    // With nothing selected the copy is appended; otherwise each selected item gets a copy
    // inserted just before it.
    if (m_selectedItems.isEmpty()) {
        Add()->Clone(source);
        return;
    }
    // The copies may themselves become selected; only the items selected now get one.
    const QList<TRootCollectionItem*> selected = m_selectedItems;
    for (TRootCollectionItem* target : selected)
        Insert(IndexOf(target))->Clone(source);
}

void TRootCollection::AddCopies(const TRootCollection& other)
{
    // Count is read once, so copying a collection into itself copies only the items it had at the
    // start.
    const int count = other.Count();
    for (int i = 0; i < count; ++i)
        Add()->Clone(*other.Items(i));
}
