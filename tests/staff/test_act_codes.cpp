/*
 * Checks TActCodesItem against an ActCodes table. Load and Delete build SQL text by quoting the
 * code, Update writes six columns through named parameters keyed on ActCode, Clone only shows a
 * message, and Clear empties the code and lock flag while keeping the other values. CodesFixture
 * seeds two rows, one with quotes in both code and description. The tests can then check the
 * doubled-quote SQL and that the other row is left alone.
 */
#include "errors/exception.h"
#include "staff/act_codes.h"
#include "staff_fixture.h"

#include <QtTest>

namespace {

struct CodesFixture : StaffFixture
{
    CodesFixture()
    {
        db.insert("ActCodes", {{"ActCode", "GL020"},
                               {"Descriptn", "Settings"},
                               {"ForceLog", 1},
                               {"TempFlag", 0},
                               {"LogThis", 1},
                               {"ReqPermiss", 1},
                               {"LockedOut", 0}});
        // Quotes in both the code and the description test the quoting in Load, Delete and
        // GetDisplayString; the columns left out take the table's defaults.
        db.insert("ActCodes", {{"ActCode", "X'1"}, {"Descriptn", "O'Brien's code"}, {"LockedOut", 1}});
    }
};

} // namespace

class TestActCodes : public QObject
{
    Q_OBJECT

private slots:
    void loadReadsTheRow();
    void loadOfMissingCodeLeavesFields();
    void updateAfterLoadOnStandaloneItem();
    void updateWithoutCodeIsRefused();
    void deleteQuotesTheCode_data();
    void deleteQuotesTheCode();
    void cloneIsNotSupported();
    void clearKeepsTheFlags();
};

void TestActCodes::loadReadsTheRow()
{
    CodesFixture f;
    TActCodesItem item;
    item.SetAdoConnection(f.con());
    QVERIFY(item.Load("GL020"));
    // sql() returns the statement as a list of lines; the code is quoted into the text, not passed
    // as a parameter.
    QCOMPARE(item.AdoQuery.sql(), (QStringList{"SELECT * FROM ActCodes", "WHERE ActCode = 'GL020'"}));
    QCOMPARE(item.ActCode(), QStringLiteral("GL020"));
    QCOMPARE(item.Descriptn(), QStringLiteral("Settings"));
    QVERIFY(item.ForceLog());
    QVERIFY(!item.TempFlag());
    QVERIFY(item.LogThis());
    QVERIFY(item.ReqPermiss());
    QVERIFY(!item.LockedOut());
    QVERIFY(!item.Modified());
    QVERIFY(!item.Empty());
    // Shown as description, a dash, then code.
    QCOMPARE(item.GetDisplayString(), QStringLiteral("Settings - GL020"));

    QVERIFY(item.Load("X'1"));
    QCOMPARE(item.AdoQuery.sql().last(), QStringLiteral("WHERE ActCode = 'X''1'"));
    QCOMPARE(item.GetDisplayString(), QStringLiteral("O'Brien's code - X'1"));
    QVERIFY(item.LockedOut());
}

void TestActCodes::loadOfMissingCodeLeavesFields()
{
    CodesFixture f;
    TActCodesItem fresh;
    fresh.SetAdoConnection(f.con());
    // A missing code returns false. A fresh item still reports not Empty, so Empty does not tell
    // whether anything was loaded.
    QVERIFY(!fresh.Load("ZZ999"));
    QVERIFY(fresh.ActCode().isEmpty());
    QVERIFY(fresh.Descriptn().isEmpty());
    QVERIFY(!fresh.Empty());

    TActCodesItem loaded;
    loaded.SetAdoConnection(f.con());
    QVERIFY(loaded.Load("GL020"));
    // A failed Load keeps the earlier values, so only the return value shows that nothing was
    // found.
    QVERIFY(!loaded.Load("ZZ999"));
    QCOMPARE(loaded.ActCode(), QStringLiteral("GL020"));
    QCOMPARE(loaded.Descriptn(), QStringLiteral("Settings"));
    QVERIFY(loaded.LogThis());
}

// A standalone item is new, so a save right after loading writes its row.
void TestActCodes::updateAfterLoadOnStandaloneItem()
{
    CodesFixture f;
    TActCodesItem item;
    item.SetAdoConnection(f.con());
    QVERIFY(item.IsNew());
    QVERIFY(item.Load("GL020"));
    // Loading does not clear IsNew, so the first Update after Load writes the row.
    QVERIFY(item.IsNew());
    TCollectionDBItem::resetExecutedCommands();
    // The first Update runs one command even though no field changed. After it IsNew is false, and
    // an unchanged item runs nothing and returns 0.
    QCOMPARE(item.Update(), 1);
    QCOMPARE(TCollectionDBItem::executedCommands(), 1);
    QCOMPARE(
        item.AdoCommand.commandText(),
        QStringLiteral("UPDATE ActCodes SET ForceLog=:ForceLog, TempFlag=:TempFlag, LogThis=:LogThis, "
                       "Reqpermiss=:Reqpermiss, Descriptn=:Descriptn, LockedOut=:LockedOut WHERE ActCode = "
                       ":ActCode"));
    QVERIFY(!item.IsNew());
    QCOMPARE(item.Update(), 0);
    QCOMPARE(TCollectionDBItem::executedCommands(), 1);

    // The quote reaches the row unchanged because Update passes values as parameters.
    item.SetDescriptn("O'Brien's settings");
    item.SetLogThis(false);
    QCOMPARE(item.Update(), 1);
    QCOMPARE(f.db.scalar("SELECT Descriptn FROM ActCodes WHERE ActCode = 'GL020'").toString(),
             QStringLiteral("O'Brien's settings"));
    QCOMPARE(f.db.scalar("SELECT LogThis FROM ActCodes WHERE ActCode = 'GL020'").toInt(), 0);
    QCOMPARE(f.db.scalar("SELECT ForceLog FROM ActCodes WHERE ActCode = 'GL020'").toInt(), 1);
    // Update never inserts, so the table keeps its two rows.
    QCOMPARE(f.db.count("ActCodes"), 2);
}

// There is no statement that adds a code.
void TestActCodes::updateWithoutCodeIsRefused()
{
    CodesFixture f;
    TActCodesItem item;
    item.SetAdoConnection(f.con());
    item.SetDescriptn("New");
    try {
        // With no ActCode, Update throws before running anything; the item stays Modified and no
        // row is added.
        item.Update();
        QFAIL("no exception");
    } catch (const pw::Exception& e) {
        QCOMPARE(e.message(),
                 QStringLiteral("TActCodesItem.ActCode is not set\rRaised in : TActCodesItem.Update"));
    }
    QVERIFY(item.Modified());
    QCOMPARE(f.db.count("ActCodes"), 2);
}

void TestActCodes::deleteQuotesTheCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("statement");
    QTest::newRow("plain") << "GL020"
                           << "DELETE FROM ActCodes WHERE ActCode = 'GL020'";
    QTest::newRow("with a quote") << "X'1"
                                  << "DELETE FROM ActCodes WHERE ActCode = 'X''1'";
}

void TestActCodes::deleteQuotesTheCode()
{
    QFETCH(QString, code);
    QFETCH(QString, statement);
    CodesFixture f;
    TActCodesItem item;
    item.SetAdoConnection(f.con());
    QVERIFY(item.Load(code));
    QCOMPARE(item.Delete(), 1);
    QCOMPARE(item.AdoCommand.commandText(), statement);
    QCOMPARE(f.db.count("ActCodes"), 1);
    // Delete keeps the code on the item after removing its row.
    QCOMPARE(item.ActCode(), code);
}

void TestActCodes::cloneIsNotSupported()
{
    CodesFixture f;
    TActCodesItem source;
    source.SetAdoConnection(f.con());
    QVERIFY(source.Load("GL020"));
    TActCodesItem target;
    // Clone only reports through the message port. The target keeps no values and no connection.
    target.Clone(source);
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().text, QStringLiteral("TActCodesItem.Clone not implemented yet"));
    QVERIFY(target.ActCode().isEmpty());
    QVERIFY(target.Empty());
    QVERIFY(target.AdoConnection() == nullptr);
}

void TestActCodes::clearKeepsTheFlags()
{
    CodesFixture f;
    TActCodesItem item;
    item.SetAdoConnection(f.con());
    QVERIFY(item.Load("X'1"));
    item.SetForceLog(true);
    // Clear empties the code and the lock flag but keeps ForceLog and the description, and leaves
    // the item Empty, unmodified and not new.
    item.Clear();
    QVERIFY(item.ActCode().isEmpty());
    QVERIFY(!item.LockedOut());
    QVERIFY(item.ForceLog());
    QCOMPARE(item.Descriptn(), QStringLiteral("O'Brien's code"));
    QVERIFY(item.Empty());
    QVERIFY(!item.Modified());
    QVERIFY(!item.IsNew());
}

QTEST_MAIN(TestActCodes)
#include "test_act_codes.moc"
