// The collection framework over tables: flags and counts, loading, saving only what
// changed, copies and moves.
#include "platform_doubles.h"
#include "settings/printers_data.h"
#include "settings/sys_data.h"
#include "test_database.h"

#include "db/query.h"
#include "errors/exception.h"
#include "errors/ezq_exception.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// A plain list item with one value that copies.
class ProbeItem : public TRootCollectionItem
{
public:
    QString ClassName() const override { return QStringLiteral("ProbeItem"); }
    void Clone(const TRootCollectionItem& source) override
    {
        // The base copy runs first so the framework's own item state comes across; the static_cast
        // assumes the source is a ProbeItem, which holds because every list here is built with
        // ItemClass<ProbeItem>.
        TRootCollectionItem::Clone(source);
        name = static_cast<const ProbeItem&>(source).name;
    }
    QString name;
};

// Casts a list entry back to ProbeItem; valid only for lists whose factory is
// ItemClass<ProbeItem>.
ProbeItem* probe(TRootCollection& list, int index)
{
    return static_cast<ProbeItem*>(list.Items(index));
}

// A printer that can be copied, for moves between lists.
class CopyablePrinter : public T_PrintersItem
{
public:
    void Clone(const TRootCollectionItem& source) override
    {
        // Skips T_PrintersItem's own Clone and copies only the framework base state, then just the
        // name and page length, so other printer columns keep their defaults in the copy.
        TCollectionDBItem::Clone(source);
        const auto& printer = static_cast<const CopyablePrinter&>(source);
        SetName(printer.Name());
        SetPageLength(printer.PageLength());
        // Marking the copy modified makes it pending, so the save that follows a move writes it.
        SetModified(true);
    }
};

class CopyablePrinters : public TCollectionDB
{
public:
    // The factory makes Add create CopyablePrinter objects, which is what lets the tests
    // static_cast the results of Add.
    CopyablePrinters() : TCollectionDB(ItemClass<CopyablePrinter>()) {}
    // Hides the base Items with a typed version; the pointer is the same object the base returns.
    CopyablePrinter* Items(int index) const
    {
        return static_cast<CopyablePrinter*>(TCollectionDB::Items(index));
    }
};

// Collects names in list order, so comparisons against it check ordering as well as content.
QStringList names(TRootCollection& list)
{
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result << probe(list, i)->name;
    return result;
}

} // namespace

class TestCollectionDb : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test slot; the executed command counter is static, so without this reset
    // one test's statements would leak into the next test's count.
    void init() { TCollectionDBItem::resetExecutedCommands(); }

    // A fresh load must leave every item neither new nor modified, so a save right after it issues
    // zero statements.
    void updateAllAfterPopulateWritesNothing()
    {
        pw::test::TestDatabase db;
        addPrinters(db, {"Bar", "Kitchen", "Front"});
        T_Printers printers;
        printers.SetAdoConnection(&db.connection());
        QCOMPARE(printers.LoadPrinters(), 3);
        QCOMPARE(printers.NewCount(), 0);
        QCOMPARE(printers.ModifiedCount(), 0);
        QCOMPARE(printers.UpdateAll(), 0);
        QCOMPARE(TCollectionDBItem::executedCommands(), 0);
    }

    void oneChangedColumnWritesOneStatement()
    {
        pw::test::TestDatabase db;
        addPrinters(db, {"Bar", "Kitchen", "Front"});
        T_Printers printers;
        printers.SetAdoConnection(&db.connection());
        printers.LoadPrinters();
        T_PrintersItem* kitchen = printers.Items(2); // ordered by name: Bar, Front, Kitchen
        QCOMPARE(kitchen->Name(), QStringLiteral("Kitchen"));
        // Changing one column flags only this item, so exactly one item is pending.
        kitchen->SetPageWidth(42);
        QCOMPARE(printers.ModifiedCount(), 1);

        // UpdateAll returns the number of items it saved, here one, and the counter shows that it
        // took a single SQL statement.
        QCOMPARE(printers.UpdateAll(), 1);
        QCOMPARE(TCollectionDBItem::executedCommands(), 1);
        QCOMPARE(printers.ModifiedCount(), 0);
        QCOMPARE(db.scalar("SELECT PageWidth FROM Printers WHERE Name = 'Kitchen'").toInt(), 42);
        QCOMPARE(db.count("Printers", "PageWidth = 42"), 1);
    }

    void countsStayExactUnderRepeatedFlagChanges()
    {
        // A list with no connection: Add marks each item new, so four adds give NewCount 4 and
        // ModifiedCount 0.
        TRootCollection list(ItemClass<ProbeItem>());
        for (int i = 0; i < 4; ++i)
            list.Add();
        QCOMPARE(list.NewCount(), 4);
        QCOMPARE(list.ModifiedCount(), 0);

        // Counts move only on a real change of flag: item 0 is set twice and counted once, and
        // item 1 goes true then false twice, ending at 0, so the total is 1.
        list.Items(0)->SetModified(true);
        list.Items(0)->SetModified(true); // already set: no change
        list.Items(1)->SetModified(true);
        list.Items(1)->SetModified(false);
        list.Items(1)->SetModified(false);
        QCOMPARE(list.ModifiedCount(), 1);

        // Clearing the new flag on item 2 twice lowers the count once: 4 - 1 = 3.
        list.Items(2)->SetIsNew(false);
        list.Items(2)->SetIsNew(false);
        QCOMPARE(list.NewCount(), 3);

        // SelectedItems keeps selection order rather than index order: 3 then 1. Reselecting item
        // 3 neither duplicates it nor moves it to the end.
        list.Items(3)->SetSelected(true);
        list.Items(1)->SetSelected(true);
        list.Items(3)->SetSelected(true);
        QCOMPARE(list.SelectedItems(), (QList<TRootCollectionItem*>{list.Items(3), list.Items(1)}));

        // Removing an item takes its flags out of the counts.
        list.Items(0)->SetSelected(true);
        // Item 0 was modified, new and selected, so deleting it takes modified 1 to 0, new 3 to 2
        // (items 1 and 3 remain new) and selected 3 to 2.
        list.Delete(0);
        QCOMPARE(list.ModifiedCount(), 0);
        QCOMPARE(list.NewCount(), 2);
        QCOMPARE(list.SelectedItems().size(), 2);

        // ClearFlags resets the new and selected flags of every item; Items(0) is now the former
        // item 1.
        list.ClearFlags();
        QCOMPARE(list.NewCount(), 0);
        QVERIFY(list.SelectedItems().isEmpty());
        QVERIFY(!list.Items(0)->IsNew());
    }

    void clearingAnItemResetsItsFlags()
    {
        // SetValue makes the row modified and Add makes it new; Clear must reset the value and
        // every flag and also lower the collection's counts.
        TSysData rows;
        TSysDataItem* item = rows.Add();
        item->SetValue("x");
        item->SetSelected(true);
        item->Clear();
        QVERIFY(!item->Modified());
        QVERIFY(!item->IsNew());
        QVERIFY(!item->Selected());
        QVERIFY(item->Empty());
        QCOMPARE(rows.ModifiedCount(), 0);
        QCOMPARE(rows.NewCount(), 0);
    }

    void populateOfAnEmptyResultEmptiesTheCollection()
    {
        pw::test::TestDatabase db;
        // Two unsaved new items exist before the load; populating from an empty table returns 0
        // and drops them, so both Count and NewCount end at 0.
        T_Printers printers;
        printers.SetAdoConnection(&db.connection());
        printers.Add();
        printers.Add();
        QCOMPARE(printers.PopulateFromSQL({"SELECT * FROM Printers"}), 0);
        QCOMPARE(printers.Count(), 0);
        QCOMPARE(printers.NewCount(), 0);
    }

    void wholeListLoadWithoutRowsKeepsTheItems()
    {
        // Unlike PopulateFromSQL above, a second LoadPrinters that finds no rows still reports the
        // one item already loaded and keeps it.
        pw::test::TestDatabase db;
        addPrinters(db, {"Bar"});
        T_Printers printers;
        printers.SetAdoConnection(&db.connection());
        printers.LoadPrinters();
        db.exec("DELETE FROM Printers");
        QCOMPARE(printers.LoadPrinters(), 1);
        QCOMPARE(printers.Items(0)->Name(), QStringLiteral("Bar"));
    }

    void insertCopiesGoRightBeforeEachSelectedItem()
    {
        // With b and d selected, a copy lands just before each. The selection count stays at 2, so
        // the inserted copies are not selected.
        TRootCollection list(ItemClass<ProbeItem>());
        for (const char* name : {"a", "b", "c", "d"})
            static_cast<ProbeItem*>(list.Add())->name = name;
        list.Items(1)->SetSelected(true);
        list.Items(3)->SetSelected(true);
        ProbeItem source;
        source.name = "copy";
        list.InsertCopies(source);
        QCOMPARE(names(list), (QStringList{"a", "copy", "b", "c", "copy", "d"}));
        QCOMPARE(list.SelectedItems().size(), 2);
    }

    void insertCopiesWithoutSelectionAppends()
    {
        // No item is selected, so the single copy goes to the end.
        TRootCollection list(ItemClass<ProbeItem>());
        static_cast<ProbeItem*>(list.Add())->name = "a";
        ProbeItem source;
        source.name = "copy";
        list.InsertCopies(source);
        QCOMPARE(names(list), (QStringList{"a", "copy"}));
    }

    void addCopiesAppendsEveryItemInOrder()
    {
        TRootCollection from(ItemClass<ProbeItem>());
        for (const char* name : {"x", "y"})
            static_cast<ProbeItem*>(from.Add())->name = name;
        // After ClearFlags neither x nor y is new, and only y is modified. In the target, "a" is
        // new from Add. After the copy, ModifiedCount 1 comes from y's copy and NewCount 1 from
        // "a", so copies of items that were not new are not counted as new.
        from.ClearFlags();
        from.Items(1)->SetModified(true);
        TRootCollection to(ItemClass<ProbeItem>());
        static_cast<ProbeItem*>(to.Add())->name = "a";
        to.AddCopies(from);
        QCOMPARE(names(to), (QStringList{"a", "x", "y"}));
        // The copies carry their sources' flags, counted in their new list.
        QCOMPARE(to.ModifiedCount(), 1);
        QCOMPARE(to.NewCount(), 1);
    }

    void moveItemWithNegativePositionAppendsAndSavesBoth()
    {
        // Both lists share one connection; the two first saves insert all three printers, as the
        // row count of 3 shows.
        pw::test::TestDatabase db;
        CopyablePrinters from;
        CopyablePrinters to;
        from.SetAdoConnection(&db.connection());
        to.SetAdoConnection(&db.connection());
        for (const char* name : {"One", "Two"}) {
            auto* printer = static_cast<CopyablePrinter*>(from.Add());
            printer->SetName(name);
        }
        auto* kept = static_cast<CopyablePrinter*>(to.Add());
        kept->SetName("Kept");
        from.UpdateAll();
        to.UpdateAll();
        QCOMPARE(db.count("Printers"), 3);

        // MoveItem returns the item as it stands in the target list; position -1 means append, so
        // it ends at index 1 after "Kept".
        auto* moved = static_cast<CopyablePrinter*>(from.MoveItem(from.Items(0), &to, -1));
        QCOMPARE(to.Count(), 2);
        QCOMPARE(to.Items(1), moved);
        QCOMPARE(moved->Name(), QStringLiteral("One"));
        QCOMPARE(from.Count(), 1);
        QCOMPARE(from.Items(0)->Name(), QStringLiteral("Two"));
        // Both lists were saved: nothing is left pending.
        QCOMPARE(from.ModifiedCount() + from.NewCount() + to.ModifiedCount() + to.NewCount(), 0);
        QCOMPARE(db.count("Printers", "Name = 'One'"), 2); // the old row stays; the move inserted a new one
    }

    // Inserting ahead of the moved item shifts it; the right one must still go.
    void moveItemWithinOneCollection()
    {
        // The three saves on a fresh table come first; the later check PrintersID() > 3 relies on
        // the moved item being saved as a new row with a key above theirs, which also makes the
        // table hold four rows.
        pw::test::TestDatabase db;
        CopyablePrinters list;
        list.SetAdoConnection(&db.connection());
        for (const char* name : {"A", "B", "C"})
            static_cast<CopyablePrinter*>(list.Add())->SetName(name);
        list.UpdateAll();

        // Moving index 2 to 0 inserts the copy at the front, which pushes C to index 3, so the
        // removal must target that shifted item and not whatever is now at index 2.
        CopyablePrinter* moved = static_cast<CopyablePrinter*>(list.MoveItem(list.Items(2), &list, 0));
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list.Items(0), moved);
        QCOMPARE(list.Items(0)->Name(), QStringLiteral("C"));
        QCOMPARE(list.Items(1)->Name(), QStringLiteral("A"));
        QCOMPARE(list.Items(2)->Name(), QStringLiteral("B"));
        QCOMPARE(list.ModifiedCount() + list.NewCount(), 0);
        QVERIFY(moved->PrintersID() > 3);
        QCOMPARE(db.count("Printers"), 4);
    }

    // Move keeps the very objects and their flags; only the order changes.
    void moveRepositionsTheSameItem_data()
    {
        // from and to are indexes into ABCD, and to is the final index of the moved item: "front
        // to last" removes A and reinserts it at 3, giving BCDA.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::newRow("last to front") << 3 << 0 << "DABC";
        QTest::newRow("front to last") << 0 << 3 << "BCDA";
        QTest::newRow("inner forward") << 1 << 2 << "ACBD";
        // Moving C back to 1 gives the same ACBD as moving B forward to 2, since both swap the two
        // inner items.
        QTest::newRow("inner back") << 2 << 1 << "ACBD";
        QTest::newRow("in place") << 2 << 2 << "ABCD";
    }

    void moveRepositionsTheSameItem()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        TRootCollection list(ItemClass<ProbeItem>());
        for (const char* name : {"A", "B", "C", "D"})
            static_cast<ProbeItem*>(list.Add())->name = QString::fromLatin1(name);
        list.Items(from)->SetSelected(true);
        TRootCollectionItem* moved = list.Items(from);
        // Move keeps the very object, unlike MoveItem, so its Index(), its selection and the
        // unchanged NewCount of 4 are all checked on it.
        list.Move(from, to);
        QCOMPARE(names(list).join(QString()), order);
        QCOMPARE(list.Items(to), moved);
        QCOMPARE(moved->Index(), to);
        QCOMPARE(list.SelectedItems(), QList<TRootCollectionItem*>{moved});
        QCOMPARE(list.NewCount(), 4);
        // Index 4 is past the last of four items, so Move throws, and the following check shows
        // the failed call left the order as it was.
        QVERIFY_THROWS_EXCEPTION(pw::Exception, list.Move(0, 4));
        QCOMPARE(list.Items(to), moved);
    }

    void executeAdoCommand()
    {
        T_Printers printers;
        QCOMPARE(printers.ExecuteAdoCommand(), 0); // no text: nothing to do, even without a connection
        // Once the command has text, running it with no connection set throws a pw::Exception
        // whose message names the missing AdoConnection.
        printers.AdoCommand.setCommandText("DELETE FROM Printers");
        try {
            printers.ExecuteAdoCommand();
            QFAIL("no error");
        } catch (const pw::Exception& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Cannot execute a TCollectionDB.AdoCommand query without setting "
                                    "TCollectionDB.AdoConnection"));
        }
    }

    void populateRefusesMissingItemClassAndDataset()
    {
        pw::test::TestDatabase db;
        pw::db::Query query(&db.connection());
        // An empty TItemFactory means no item class, so Populate throws before it reads the query.
        TCollectionDB noClass{TItemFactory{}};
        try {
            noClass.Populate(&query);
            QFAIL("no error");
        } catch (const pw::Exception& e) {
            QCOMPARE(e.message(),
                     QStringLiteral(
                         "An instance of TCollection has been instantiated without it's ItemClass set"));
        }
        // T_Printers has an item class, so this second case fails only on the null dataset.
        T_Printers printers;
        try {
            printers.Populate(nullptr);
            QFAIL("no error");
        } catch (const pw::Exception& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Cannot call TCollectionDB.Populate with a nil DataSet parameter"));
        }
    }

    void displayStringOfAClassThatDoesNotOverrideIt()
    {
        // The default display string is built from ClassName().
        ProbeItem item;
        QCOMPARE(item.GetDisplayString(), QStringLiteral("ProbeItem.GetDisplayString not overridden"));
    }

    // One save writes all its items or none: a failing item leaves every row as it
    // was and every item marked for the next save.
    void aFailingItemLeavesEveryItemToSave()
    {
        pw::test::TestDatabase db;
        TSysData rows;
        rows.SetAdoConnection(&db.connection());
        // FindOrAdd adds new items. The middle row has an Item but no Class, so saving it throws
        // EZQException. Row A comes before it, yet the table stays empty, and every item, not just
        // the failing one and those after it, is still new.
        rows.FindOrAdd("GLOBAL", "A", "1");
        rows.Add()->SetItem("NO CLASS");
        rows.FindOrAdd("GLOBAL", "C", "3");
        try {
            rows.UpdateAll();
            QFAIL("no error");
        } catch (const EZQException& e) {
            QCOMPARE(e.message(), QStringLiteral("TSysDataItem.Class not set"));
        }
        QCOMPARE(db.count("SysData"), 0);
        QVERIFY(rows.Items(0)->IsNew());
        QVERIFY(rows.Items(1)->IsNew());
        QVERIFY(rows.Items(2)->IsNew());
        QCOMPARE(rows.NewCount(), 3);
    }

    // The database refusing a row part way (a trigger standing in for a full disk, a
    // lock or a lost link) undoes the rows written before it, whichever way SQLite
    // ends the statement.
    void saveFailingPartWayChangesNoRow_data()
    {
        // The text is spliced into RAISE(...) in the trigger below, so each row tests one SQLite
        // conflict resolution.
        QTest::addColumn<QString>("raise");
        QTest::newRow("statement aborted") << "ABORT";
        QTest::newRow("statement failed, earlier changes kept") << "FAIL";
        QTest::newRow("transaction rolled back by the engine") << "ROLLBACK";
    }
    void saveFailingPartWayChangesNoRow()
    {
        QFETCH(QString, raise);
        pw::test::TestDatabase db;
        for (const char* item : {"A", "B", "C"})
            db.insert("SysData", {{"Class", "GLOBAL"}, {"Item", item}, {"Value", "old"}});
        TSysData rows;
        rows.SetAdoConnection(&db.connection());
        // Three loaded rows are changed and D is added. After the failure, ModifiedCount is 4 (the
        // three plus D) and NewCount is 1 (D alone).
        rows.Load("GLOBAL");
        for (int i = 0; i < 3; ++i)
            rows.Items(i)->SetValue("new");
        rows.FindOrAdd("GLOBAL", "D", "new");
        // Selecting 1 before 0 lets the check after the failure confirm that the selection order
        // also survived.
        rows.Items(1)->SetSelected(true);
        rows.Items(0)->SetSelected(true);
        // The trigger runs on the same database connection the collection uses and fires only when
        // row C is updated, so any rows written earlier in the same save must be undone.
        QSqlQuery trigger(db.connection().database());
        QVERIFY(trigger.exec("CREATE TRIGGER Refuse BEFORE UPDATE ON SysData WHEN NEW.Item = 'C' "
                             "BEGIN SELECT RAISE(" +
                             raise + ", 'disk full'); END"));

        // After the throw the table still holds three rows, all with their old value, and every
        // item keeps the flags it had before the save.
        QVERIFY_THROWS_EXCEPTION(pw::Exception, rows.UpdateAll());
        QCOMPARE(db.count("SysData"), 3);
        QCOMPARE(db.count("SysData", "Value = 'old'"), 3);
        QCOMPARE(rows.ModifiedCount(), 4);
        QCOMPARE(rows.NewCount(), 1);
        QVERIFY(rows.Items(3)->IsNew());
        QCOMPARE(rows.SelectedItems(), (QList<TRootCollectionItem*>{rows.Items(1), rows.Items(0)}));

        // Once the database takes rows again, the next save writes every one.
        QVERIFY(trigger.exec("DROP TRIGGER Refuse"));
        // With the trigger dropped, the same items save in full: four rows hold "new" and both
        // counts return to 0.
        rows.UpdateAll();
        QCOMPARE(db.count("SysData", "Value = 'new'"), 4);
        QCOMPARE(rows.ModifiedCount(), 0);
        QCOMPARE(rows.NewCount(), 0);
    }

    // An insert that was rolled back made no row, so its item must not keep the key.
    void rolledBackInsertKeepsNoKey()
    {
        pw::test::TestDatabase db;
        T_Printers printers;
        printers.SetAdoConnection(&db.connection());
        // Bar is inserted before Kitchen, whose insert the trigger refuses; the rollback removes
        // Bar's row, so Bar's item must drop the key that insert gave it (back below 1) and stay
        // new.
        printers.Add()->SetName("Bar");
        printers.Add()->SetName("Kitchen");
        QSqlQuery trigger(db.connection().database());
        QVERIFY(trigger.exec("CREATE TRIGGER Refuse BEFORE INSERT ON Printers WHEN NEW.Name = 'Kitchen' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(pw::Exception, printers.UpdateAll());
        QCOMPARE(db.count("Printers"), 0);
        QVERIFY(printers.Items(0)->PrintersID() < 1);
        QVERIFY(printers.Items(0)->IsNew());

        QVERIFY(trigger.exec("DROP TRIGGER Refuse"));
        // Both items save on the retry, and Bar's new key must select the row named Bar.
        QCOMPARE(printers.UpdateAll(), 2);
        QCOMPARE(db.count("Printers"), 2);
        QCOMPARE(db.scalar("SELECT Name FROM Printers WHERE PrintersID = " +
                           QString::number(printers.Items(0)->PrintersID()))
                     .toString(),
                 QStringLiteral("Bar"));
    }

private:
    // Inserts rows straight into the table in the given order, with Category 0 and PageLength 26;
    // LoadPrinters then returns them ordered by name.
    static void addPrinters(pw::test::TestDatabase& db, const QStringList& names)
    {
        for (const QString& name : names)
            db.insert("Printers", {{"Name", name}, {"Category", 0}, {"PageLength", 26}});
    }

    // Held as a member, so it lives as long as the test object, across every test slot.
    pw::test::PlatformDoubles m_doubles;
};

// QTEST_MAIN builds a main that runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCollectionDb)
#include "test_collection_db.moc"
