/*
 * Checks the department list, a single department found by its code, and the links between tills
 * and departments, each against a database made for that case. Each data case fills its tables
 * through the two helpers below. It then points the object under test at the database with
 * SetAdoConnection and checks both the loaded values and the SQL text the object recorded. The
 * link cases go from loading one till's links, to inserting and updating one link, to saving a
 * list where one refused row must leave every row unchanged. The last case compares statements as
 * text only, through the SQL Server dialect.
 */
#include "db/connection.h"
#include "db/dialect.h"
#include "platform_doubles.h"
#include "settings/departments_data.h"
#include "settings/printers_data.h"
#include "test_database.h"

#include <QSqlQuery>
#include <QtTest>

using pw::test::TestDatabase;

namespace {

// Inserts a Departments row with only its description and returns the new key; the cases pass that
// key as text wherever a department code is wanted, so the second department added has code "2".
qint64 addDepartment(TestDatabase& db, const QString& description)
{
    return db.insert(QStringLiteral("Departments"), {{QStringLiteral("Description"), description}});
}

// The department is passed as text because links store the department's code string, not a number;
// the flag is written as 1 or 0.
qint64 addLink(TestDatabase& db, int tillID, const QString& department, bool active)
{
    return db.insert(QStringLiteral("TillsLinkDepartments"), {{QStringLiteral("fkTillsID"), tillID},
                                                              {QStringLiteral("fkDepartmentID"), department},
                                                              {QStringLiteral("Active"), active ? 1 : 0}});
}

} // namespace

// Qt Test runs these private slots in declaration order; every case that touches data builds its
// own TestDatabase, so no rows carry from one case to the next.
class TestDepartmentData : public QObject
{
    Q_OBJECT

private slots:
    void departmentsByDescriptionAndAnEmptyTableKeepsTheList();
    void departmentByCodeAndUnknownCodeClears();
    void linksOfOneTillWithTheirDepartments();
    void linkInsertTakesTheKeyAndUpdateWritesTheChange();
    void saveLinksWritesAllOrNone();
    void cloneSaysItIsNotSupported();
    void statementsAsTheSuiteWritesThem();
};

void TestDepartmentData::departmentsByDescriptionAndAnEmptyTableKeepsTheList()
{
    TestDatabase db;
    addDepartment(db, QStringLiteral("Pizza"));
    addDepartment(db, QStringLiteral("Bar"));
    // The leading blanks sort this row before "Bar" under ORDER BY Description, yet it is expected
    // back trimmed, so trimming happens after the query and not in it.
    addDepartment(db, QStringLiteral("  O'Brien's Grill  "));
    TDepartments departments;
    departments.SetAdoConnection(&db.connection());
    QCOMPARE(departments.LoadDepartments(), 3);
    QCOMPARE(departments.AdoQuery.sql(), QStringList{"SELECT * FROM Departments ORDER BY Description Asc"});
    QCOMPARE(departments.Items(0)->Description(), QStringLiteral("O'Brien's Grill"));
    QCOMPARE(departments.Items(1)->Description(), QStringLiteral("Bar"));
    QCOMPARE(departments.Items(1)->Code(), QStringLiteral("2"));

    // With the table emptied, a reload is expected to still report 3: an empty result leaves the
    // list already in memory.
    db.exec(QStringLiteral("DELETE FROM Departments"));
    QCOMPARE(departments.LoadDepartments(), 3);

    // Clear on a new item gives a generated description and no code; the trailing 3 in the
    // expected text is what Clear produces with three departments already loaded.
    TDepartmentsItem* added = departments.Add();
    added->Clear();
    QCOMPARE(added->Description(), QStringLiteral("New Department3"));
    QCOMPARE(added->Code(), QString());
}

void TestDepartmentData::departmentByCodeAndUnknownCodeClears()
{
    TestDatabase db;
    const qint64 bar = addDepartment(db, QStringLiteral("Bar"));
    TDepartmentsItem department;
    department.SetAdoConnection(&db.connection());
    QVERIFY(department.LoadByCode(QString::number(bar)));
    // The code is quoted straight into the recorded SQL text, and that text is compared exactly.
    QCOMPARE(department.AdoQuery.sql(),
             QStringList{"SELECT * FROM Departments WHERE Code = '" + QString::number(bar) + "'"});
    QCOMPARE(department.Description(), QStringLiteral("Bar"));
    // A quote in a stored code is a value, not SQL.
    QVERIFY(!department.LoadByCode(QStringLiteral("O'Brien")));
    // A failed lookup clears the item instead of keeping Bar, so Code is empty and Empty reports
    // true.
    QCOMPARE(department.Code(), QString());
    QVERIFY(department.Empty());
}

void TestDepartmentData::linksOfOneTillWithTheirDepartments()
{
    TestDatabase db;
    const qint64 bar = addDepartment(db, QStringLiteral("Bar"));
    // Till 3 gets two links, one to the existing department and one to code 99; till 4's link must
    // not appear in till 3's list.
    addLink(db, 3, QString::number(bar), true);
    addLink(db, 3, QStringLiteral("99"), false); // names no department
    addLink(db, 4, QString::number(bar), false);

    TTillsLinkDepartment links;
    links.SetAdoConnection(&db.connection());
    QCOMPARE(links.LoadForTill(3), 2);
    QCOMPARE(links.AdoQuery.sql(), QStringList{"SELECT * FROM [TillsLinkDepartments] WHERE [fkTillsID] = 3"});
    // The query is expected to be closed once the rows are read.
    QVERIFY(!links.AdoQuery.active());
    QCOMPARE(links.Items(0)->fkTillsID(), 3);
    QVERIFY(links.Items(0)->Active());
    QCOMPARE(links.Items(0)->Department()->Description(), QStringLiteral("Bar"));
    // The link to the absent department still loads, but its department comes back with an empty
    // code.
    QCOMPARE(links.Items(1)->Department()->Code(), QString());
    QVERIFY(!links.Items(1)->Active());
    // Loading marks no item as new or modified, so a save straight after a load writes nothing.
    QCOMPARE(links.ModifiedCount() + links.NewCount(), 0);

    // Another till without links: the list is that till's, empty.
    QCOMPARE(links.LoadForTill(8), 0);
}

void TestDepartmentData::linkInsertTakesTheKeyAndUpdateWritesTheChange()
{
    TestDatabase db;
    addDepartment(db, QStringLiteral("Bar"));
    // This existing row takes key 1, so the link inserted below is expected to read back key 2.
    addLink(db, 9, QStringLiteral("1"), true);
    TTillsLinkDepartment links;
    links.SetAdoConnection(&db.connection());
    TTillsLinkDepartmentItem* link = links.Add();
    link->Clear();
    // Clear leaves key 0 and till -1, so a cleared link names no real till until one is set.
    QCOMPARE(link->TillsLinkDepartmentID(), 0);
    QCOMPARE(link->fkTillsID(), -1);
    // Marking the item new makes Update take the insert path, which the recorded command text
    // confirms.
    link->SetIsNew(true);
    link->SetfkTillsID(3);
    link->Department()->SetCode(QStringLiteral("1"));
    link->SetActive(true);
    QCOMPARE(link->Update(), 1);
    QCOMPARE(link->AdoCommand.commandText(), TTillsLinkDepartmentItem::InsertSql());
    QCOMPARE(link->TillsLinkDepartmentID(), 2);
    QCOMPARE(db.scalar("SELECT fkDepartmentID FROM TillsLinkDepartments WHERE TillsLinkDepartmentID = 2"),
             QVariant(QStringLiteral("1")));
    // A successful write clears the change flags, so a second Update with nothing changed runs no
    // command and returns 0.
    QCOMPARE(link->Update(), 0); // nothing changed

    link->SetActive(false);
    QCOMPARE(link->Update(), 1);
    QCOMPARE(link->AdoCommand.commandText(), TTillsLinkDepartmentItem::UpdateSql());
    QCOMPARE(db.count("TillsLinkDepartments", "Active = 0 AND TillsLinkDepartmentID = 2"), 1);
    // The link of till 9 was never loaded here, and it must keep its Active = 1.
    QCOMPARE(db.count("TillsLinkDepartments", "Active = 1"), 1); // the other till's row stays
}

void TestDepartmentData::saveLinksWritesAllOrNone()
{
    TestDatabase db;
    addDepartment(db, QStringLiteral("Bar"));
    addDepartment(db, QStringLiteral("Pizza"));
    addLink(db, 3, QStringLiteral("1"), false);
    addLink(db, 3, QStringLiteral("2"), false);
    TTillsLinkDepartment links;
    links.SetAdoConnection(&db.connection());
    links.LoadForTill(3);
    links.Items(0)->SetActive(true);
    links.Items(1)->SetActive(true);
    // Both loaded links were changed, so SaveLinks writes two rows.
    QCOMPARE(links.SaveLinks(), 2);
    QCOMPARE(db.count("TillsLinkDepartments", "Active = 1"), 2);

    links.Items(0)->SetActive(false);
    links.Items(1)->SetActive(false);
    // The trigger aborts any update that writes department '2', which is the second link. The
    // first link's update has already run by then.
    QSqlQuery trigger(db.connection().database());
    QVERIFY(
        trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TillsLinkDepartments WHEN "
                                    "NEW.fkDepartmentID = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY_THROWS_EXCEPTION(std::exception, links.SaveLinks());
    // Still two active rows: the first link's change was rolled back along with the refused one.
    QCOMPARE(db.count("TillsLinkDepartments", "Active = 1"), 2);
    // A failed save keeps both items marked, so a later save can write them again.
    QCOMPARE(links.ModifiedCount(), 2); // both still pending
}

void TestDepartmentData::cloneSaysItIsNotSupported()
{
    pw::test::PlatformDoubles doubles;
    TTillsLinkDepartmentItem link;
    TTillsLinkDepartmentItem other;
    link.Clone(other);
    // PlatformDoubles records the modal message instead of showing it; the case expects one
    // Information box naming the method.
    QCOMPARE(doubles.modal.last().text, QStringLiteral("TTillsLinkDepartmentItem.Clone not implemented"));
    QCOMPARE(doubles.modal.last().kind, QStringLiteral("Information"));
}

// The T-SQL the suite's other programs share, as text (nothing runs on SQL Server here).
void TestDepartmentData::statementsAsTheSuiteWritesThem()
{
    // identityInsertText appends "SELECT :<key> = @@Identity" to the plain insert, so the key
    // column, left out of the column list, is read back through that named parameter.
    const pw::db::SqlServerDialect server;
    QCOMPARE(
        server.identityInsertText(TTillsLinkDepartmentItem::InsertSql(), "TillsLinkDepartmentID"),
        QStringLiteral("INSERT INTO TillsLinkDepartments (Active,fkTillsID,fkDepartmentID) VALUES "
                       "(:Active,:fkTillsID,:fkDepartmentID) SELECT :TillsLinkDepartmentID = @@Identity"));
    QCOMPARE(
        TTillsLinkDepartmentItem::UpdateSql(),
        QStringLiteral("UPDATE TillsLinkDepartments SET Active=:Active,fkTillsID=:fkTillsID,"
                       "fkDepartmentID=:fkDepartmentID WHERE TillsLinkDepartmentID=:TillsLinkDepartmentID"));
    // The Printers insert keeps its blanks after some commas, and the comparison is exact, so
    // those blanks are part of the expected text.
    QCOMPARE(
        server.identityInsertText(T_PrintersItem::InsertSql(), "IDField"),
        QStringLiteral("INSERT INTO Printers (Category,FooterHeight,Model,Name,PageLength,PageWidth,Type, "
                       "PrintLateVoucher, ExtendedProductionSlip) VALUES (:Category,:FooterHeight,:Model,"
                       ":Name,:PageLength,:PageWidth,:Type, :PrintLateVoucher, :ExtendedProductionSlip) "
                       "SELECT :IDField = @@Identity"));
    QCOMPARE(
        server.identityInsertText(TTillsLinkPrintersItem::InsertSql(), "IDField"),
        QStringLiteral("INSERT INTO TillsLinkPrinters (Copies,Device,DirectToPort,fkPrintersID,fkTillsID,"
                       "ReportFileName,PrintLinePrices,PrintKitchenTotals) VALUES (:Copies,:Device,"
                       ":DirectToPort,:fkPrintersID,:fkTillsID,:ReportFileName,:PrintLinePrices,"
                       ":PrintKitchenTotals) SELECT :IDField = @@Identity"));
}

QTEST_MAIN(TestDepartmentData)
#include "test_department_data.moc"
