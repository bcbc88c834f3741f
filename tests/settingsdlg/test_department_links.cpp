/*
 * Tests the department tick list on the settings dialog's invoicing page against a test database.
 * Each test builds a Dialog, adds Departments and TillsLinkDepartments rows, calls LoadAll, then
 * ticks rows and counts the stored links. The tests fix when links are written: at once on the
 * first tick for a till that has none, otherwise only on SaveChanges or Apply. They also check
 * that Revert reads the table again. The list is sorted by description, and ticks() turns it into
 * "Bar-"/"Pizza+" strings so a whole list can be compared in one go.
 */
#include "settings/departments_data.h"
#include "settings_fixture.h"
#include "settingsdlg/department_links.h"
#include "settingsdlg/invoicing_page.h"
#include "settingsdlg/settings_form.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using pw::test::FakeTillSelector;
using pw::test::SettingsFixture;

namespace {

// The dialog on this computer's till, till 2 (TillsID 1).
struct Dialog
{
    SettingsFixture f;
    FakeTillSelector selector;
    // Declared after f and selector, so it is built after them and destroyed first, while the
    // settings, connection and selector it points to still exist.
    std::unique_ptr<TfrmSettings> form;

    Dialog() { form = std::make_unique<TfrmSettings>(f.settings, &f.dm.con, nullptr, &selector); }

    TSettingsDialogState& state() { return form->State(); }
    QListWidget* list() { return form->InvoicingPage->chklstDepartment; }
    QGroupBox* group() { return form->InvoicingPage->grpDepartments; }

    // The tests rely on the first inserted description getting code "1", the next "2" and so on.
    // With {"Pizza", "Bar", "Grill"}, Pizza is "1" and Grill is "3".
    void departments(const QStringList& descriptions)
    {
        for (const QString& description : descriptions)
            f.db.insert(QStringLiteral("Departments"), {{QStringLiteral("Description"), description}});
    }
    // The code is stored as text, and tillID is the till number, so this till's links use 2.
    void link(int tillID, const QString& code, bool active)
    {
        f.db.insert(QStringLiteral("TillsLinkDepartments"), {{QStringLiteral("fkTillsID"), tillID},
                                                             {QStringLiteral("fkDepartmentID"), code},
                                                             {QStringLiteral("Active"), active ? 1 : 0}});
    }
    // An empty clause counts every row; otherwise it is used as an SQL condition on the link
    // table.
    int links(const QString& where = {}) { return f.db.count(QStringLiteral("TillsLinkDepartments"), where); }
    // Example: Bar unticked and Pizza ticked give {"Bar-", "Pizza+"}.
    QStringList ticks()
    {
        QStringList result;
        for (int i = 0; i < list()->count(); ++i)
            result << list()->item(i)->text() + (list()->item(i)->checkState() == Qt::Checked ? "+" : "-");
        return result;
    }
    // Changing the check state is enough to start the page's link handling; no click is needed.
    void tick(int row, bool on) { list()->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
};

} // namespace

class TestDepartmentLinks : public QObject
{
    Q_OBJECT

private slots:
    void hiddenWithOneDepartmentOrNone_data();
    void hiddenWithOneDepartmentOrNone();
    void ticksShowTheTillsLinks();
    void firstTickInsertsALinkPerDepartmentAtOnce();
    void tickOnExistingLinksWaitsForApplyAndRevertReadsAgain();
    void aLinkToAnUnknownDepartmentIsNeverShown();
    void tickedWithTheKeysOnTheShownDialog();
};

void TestDepartmentLinks::hiddenWithOneDepartmentOrNone_data()
{
    QTest::addColumn<QStringList>("departments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList{"Bar"};
}

// With no department or only one, the group stays hidden and the list empty. Even a forced save
// writes no link.
void TestDepartmentLinks::hiddenWithOneDepartmentOrNone()
{
    QFETCH(QStringList, departments);
    Dialog d;
    d.departments(departments);
    d.state().LoadAll(true);
    QVERIFY(d.group()->isHidden());
    QCOMPARE(d.list()->count(), 0);
    // Marks the dialog changed so that SaveChanges really runs and the test can show it still adds
    // nothing.
    d.state().SetChanged(true);
    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.links(), 0);
}

// Rows follow description order, so Bar comes first. Bar's first link is active but its later one
// is inactive, so Bar is unticked. Till 5's link to Grill is ignored.
void TestDepartmentLinks::ticksShowTheTillsLinks()
{
    Dialog d;
    d.departments({"Pizza", "Bar", "Grill"});
    d.link(2, QStringLiteral("1"), true);
    d.link(2, QStringLiteral("2"), true);
    d.link(2, QStringLiteral("2"), false); // the last of several decides
    d.link(5, QStringLiteral("3"), true);  // another till's
    d.state().LoadAll(true);
    QVERIFY(!d.group()->isHidden());
    QCOMPARE(d.ticks(), QStringList({"Bar-", "Grill-", "Pizza+"}));
    QCOMPARE(TDepartmentLinks::DepartmentOf(d.list()->item(0))->Code(), QStringLiteral("2"));
    // Loading alone does not count as a change.
    QVERIFY(!d.state().Changed());
}

// Ticking when the till has no links inserts one row per department at once: the ticked one
// active, the others inactive. The dialog is still marked changed.
void TestDepartmentLinks::firstTickInsertsALinkPerDepartmentAtOnce()
{
    Dialog d;
    d.departments({"Pizza", "Bar", "Grill"});
    d.state().LoadAll(true);
    // Row 1 is Grill because the list reads Bar, Grill, Pizza.
    d.tick(1, true); // Grill

    // The till number (2), where a printer link stores the till's TillsID (1).
    QCOMPARE(d.links("fkTillsID = 2"), 3);
    QCOMPARE(d.links("fkTillsID = 2 AND Active = 1 AND fkDepartmentID = '3'"), 1);
    QCOMPARE(d.links("Active = 0"), 2);
    QVERIFY(d.state().Changed());
    // The links went straight to the table, so none waits as new in the dialog's link list.
    QCOMPARE(d.form->DepartmentLinks->Links().NewCount(), 0);
}

// When links already exist, a tick waits for saving. Revert loads the stored state again, and a
// later save updates rows rather than adding them.
void TestDepartmentLinks::tickOnExistingLinksWaitsForApplyAndRevertReadsAgain()
{
    Dialog d;
    d.departments({"Pizza", "Bar"});
    d.link(2, QStringLiteral("1"), true);
    d.link(2, QStringLiteral("2"), false);
    d.state().LoadAll(true);
    // Row 0 is Bar (code "2"), whose stored link is inactive.
    d.tick(0, true); // Bar
    QCOMPARE(d.links("Active = 1"), 1);
    QCOMPARE(d.links(), 2);

    d.form->btnRevertClick();
    QCOMPARE(d.ticks(), QStringList({"Bar-", "Pizza+"}));
    d.tick(0, true);
    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.links("Active = 1"), 2);
    QCOMPARE(d.links(), 2);
}

// A link to code 99 has no department, so it gets no row. It also does not count as an existing
// link, so the first tick still inserts rows for both departments, making three rows in all.
void TestDepartmentLinks::aLinkToAnUnknownDepartmentIsNeverShown()
{
    Dialog d;
    d.departments({"Pizza", "Bar"});
    d.link(2, QStringLiteral("99"), true);
    d.state().LoadAll(true);
    QCOMPARE(d.ticks(), QStringList({"Bar-", "Pizza-"}));
    d.tick(1, true);
    // Its row stays as it was; both departments got their own links.
    QCOMPARE(d.links("fkDepartmentID = '99' AND Active = 1"), 1);
    QCOMPARE(d.links(), 3);
    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.links("fkDepartmentID = '99' AND Active = 1"), 1);
}

// Real keys on the shown dialog: focus starts on Bar, Down moves to Pizza and Space ticks it.
// Since links exist, nothing is written until Apply is clicked, which then activates Pizza's code
// "1" link.
void TestDepartmentLinks::tickedWithTheKeysOnTheShownDialog()
{
    Dialog d;
    d.departments({"Pizza", "Bar"});
    d.link(2, QStringLiteral("1"), false);
    d.link(2, QStringLiteral("2"), false);
    d.form->show();
    d.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.form.get()));
    d.form->pagectrlSpecificComputer->setCurrentWidget(d.form->InvoicingPage);
    QVERIFY(d.list()->isVisible());
    d.list()->setFocus();
    d.list()->setCurrentRow(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(d.ticks(), QStringList({"Bar-", "Pizza+"}));
    QVERIFY(d.form->btnApply->isEnabled());
    QTest::mouseClick(d.form->btnApply, Qt::LeftButton);
    QCOMPARE(d.links("Active = 1 AND fkDepartmentID = '1'"), 1);
    d.form->hide();
}

QTEST_MAIN(TestDepartmentLinks)
#include "test_department_links.moc"
