/*
 * Qt Test cases that drive the settings dialog's All Computers pages (head office report groups,
 * network addresses, store settings and the program pages) on the three-till fixture, checking
 * what each page shows, when an edit enables Apply, and what Apply, Revert or Close writes to
 * SysData, reportgroup and IPADDRESS. Each case builds a Dialog, which optionally changes the
 * database through a callback and then builds TfrmSettings with a fake till selector and a
 * recording permission guard. Cases that need a read to fail rename a table before or after the
 * dialog loads. Shown messages, the clock and the printers come from the fixture's platform
 * doubles.
 */
#include "db/generic_db.h"
#include "db/parameters.h"
#include "db/query.h"
#include "demo_database.h"
#include "errors/message_dialog.h"
#include "kitchen/order_screen.h"
#include "kitchen/prep_settings.h"
#include "settings/dbi_currency.h"
#include "settings_fixture.h"
#include "settingsdlg/guarded_check_box.h"
#include "settingsdlg/head_office_page.h"
#include "settingsdlg/network_page.h"
#include "settingsdlg/picklists_page.h"
#include "settingsdlg/printer_settings_page.h"
#include "settingsdlg/program_cashup_page.h"
#include "settingsdlg/program_general_page.h"
#include "settingsdlg/program_reports_page.h"
#include "settingsdlg/report_groups.h"
#include "settingsdlg/settings_form.h"
#include "settingsdlg/store_settings_page.h"
#include "staff/access_guard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using pw::test::FakeTillSelector;
using pw::test::SettingsFixture;

namespace {

// Answers every permission check with grants, which is false until a test sets it, and keeps each
// activity code asked for in order, so a test can count the checks and see which code was asked.
class Guard final : public TAccessGuard
{
public:
    bool grants = false;
    QStringList asked;
    bool GetAccess(const QString& activityCode) override
    {
        asked.append(activityCode);
        return grants;
    }
};

// The dialog on this computer's till; shown for real (offscreen) when asked.
struct Dialog
{
    SettingsFixture f;
    FakeTillSelector selector;
    Guard guard;
    std::unique_ptr<TfrmSettings> form;

    // before runs on the fixture ahead of the form's construction, so whatever it stores or
    // renames is what the form meets when it first loads; with shown false the window never
    // appears and State().LoadAll(true) is called in its place.
    explicit Dialog(const std::function<void(SettingsFixture&)>& before = {}, bool shown = true)
    {
        if (before)
            before(f);
        form = std::make_unique<TfrmSettings>(f.settings, &f.dm.con, nullptr, &selector);
        // The guard is attached before the form is shown, so every check made from then on is
        // recorded in guard.asked.
        form->SetAccessGuard(&guard);
        if (shown) {
            form->show();
            form->activateWindow();
            // QVERIFY returns from the constructor on failure and marks the running test failed,
            // so a test continues with a form that may not be active.
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        } else {
            form->State().LoadAll(true);
        }
    }
    ~Dialog()
    {
        if (form)
            form->hide();
    }

    // Program pages sit inside pgcProgram, which is itself on a page of pagectrlAllComputers; such
    // a page needs both tab widgets switched, while any other page is treated as a direct tab of
    // pagectrlAllComputers.
    void showPage(QWidget* page)
    {
        form->PageControl->setCurrentWidget(form->tabAll);
        if (form->pgcProgram->indexOf(page) >= 0) {
            form->pagectrlAllComputers->setCurrentWidget(form->pgcProgram->parentWidget());
            form->pgcProgram->setCurrentWidget(page);
        } else {
            form->pagectrlAllComputers->setCurrentWidget(page);
        }
    }
    // An enabled Apply button is taken as the sign that the dialog holds unsaved edits.
    bool changed() const { return form->btnApply->isEnabled(); }
    // item reads the value held in memory by the Global settings and stored reads the database
    // row, so comparing the two shows whether an edit reached the settings object before or only
    // at a save.
    QString item(const SettingKey& key) { return f.settings.Global->Key(key)->Value(); }
    QString stored(const SettingKey& key) { return f.stored(QStringLiteral("GLOBAL"), key).toString(); }
    void addReportGroup(const QString& description, double royalty, double advertising)
    {
        f.db.insert(QStringLiteral("reportgroup"), {{QStringLiteral("Description"), description},
                                                    {QStringLiteral("Royalty"), royalty},
                                                    {QStringLiteral("Advertising"), advertising}});
    }
    static void click(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

// Every GLOBAL row as stored, one line each.
QStringList globalRows(SettingsFixture& f)
{
    // Each line has the form Item=Value|Value2, ordered by Item, so two snapshots are equal only
    // when no GLOBAL row was added, removed or altered in between.
    pw::db::Query query(&f.dm.con);
    query.setSql(
        QStringLiteral("SELECT Item, Value, Value2 FROM SysData WHERE Class = 'GLOBAL' ORDER BY Item"));
    query.open();
    QStringList rows;
    for (query.first(); !query.eof(); query.next())
        rows << query.field(0).asString() + QLatin1Char('=') + query.field(1).asString() + QLatin1Char('|') +
                    query.field(2).asString();
    return rows;
}

// Sorted by address, so comparisons do not depend on the order in which rows were inserted.
QStringList storedAddresses(SettingsFixture& f)
{
    pw::db::Query query(&f.dm.con);
    query.setSql(QStringLiteral("SELECT Address FROM IPADDRESS ORDER BY Address"));
    query.open();
    QStringList stored;
    for (query.first(); !query.eof(); query.next())
        stored << query.field(0).asString();
    return stored;
}

// Renaming keeps the rows but makes every later query on reportgroup fail, which is how these
// tests make the report groups unreadable.
void hideReportGroups(SettingsFixture& f)
{
    f.db.exec(QStringLiteral("ALTER TABLE reportgroup RENAME TO reportgroup_gone"));
}

// Focusing and selecting all first means the typed text replaces the whole box; the keys go to the
// focused widget so the box sees them as typing and emits its edit signals.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace

// Each private slot is one test case; a slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class TestAllComputersPages : public QObject
{
    Q_OBJECT

private slots:
    void reportGroupStatement();
    void emptyReportGroupTable();
    void defaultGroupIsTheHeadOfficeSettings_data();
    void defaultGroupIsTheHeadOfficeSettings();
    void otherGroupsNeverBecomeTheHeadOfficeSettings();
    void addressesWithoutBlankLines();
    void unreadableReportGroupsSaveNoGlobalSetting();
    void revertFailingSavesNoEditItDropped();
    void oneUnreadableListKeepsTheOthersSaved();
    void addressesNotReadAreNotWrittenBack();
    void stockCostMethod_data();
    void stockCostMethod();
    void visibilityFollowsTheSite_data();
    void visibilityFollowsTheSite();
    void blindCashupWrittenAtThePress();
    void externalLocationsNeedThePermission();
    void oneShopCashupOffersTheRelink_data();
    void oneShopCashupOffersTheRelink();
    void shopCashupOptionFollowsTheBox();
    void businessTextsKeptToFiftyCharacters();
    void tradeUntilTypedMovesTheKitchensTradingDay();
    void demoDatabaseShownAndRelinked();
};

void TestAllComputersPages::reportGroupStatement()
{
    // The statement text is compared exactly, line break and trailing space included, so any
    // change to the SQL the page builds shows up here.
    QCOMPARE(ReportGroupUpdateSql().join(QLatin1Char('\n')),
             QStringLiteral("UPDATE [ReportGroup] SET [Advertising] = :Advertising,\n"
                            "[Royalty] = :Royalty WHERE [ReportGroupID] = :ID "));
    pw::db::Parameters parameters;
    parameters.deriveFrom(ReportGroupUpdateSql().join(QLatin1Char('\n')));
    // Advertising reads back 2.0, so the fourth value of the TReportGroups aggregate is the one
    // bound to :Advertising; the ID must bind as Int and both percentages as Double.
    BindReportGroup(parameters, TReportGroups{3, QStringLiteral("Delivery"), 5.0, 2.0});
    QCOMPARE(parameters.byName(QStringLiteral("ID")).value.typeId(), int(QMetaType::Int));
    QCOMPARE(parameters.byName(QStringLiteral("Advertising")).value.typeId(), int(QMetaType::Double));
    QCOMPARE(parameters.byName(QStringLiteral("Royalty")).value.typeId(), int(QMetaType::Double));
    QCOMPARE(parameters.byName(QStringLiteral("Advertising")).value.toDouble(), 2.0);
}

// No groups: nothing to show and nothing to store, but an edit is still an edit.
void TestAllComputersPages::emptyReportGroupTable()
{
    // Not shown: the form is loaded through LoadAll(true) only, and the fixture has no report
    // groups.
    Dialog d({}, false);
    THeadOfficePage* page = d.form->HeadOfficePage;
    QCOMPARE(page->cboReportGroup->count(), 0);
    QVERIFY(!d.form->State().Changed());
    page->numAdvertising->setText(QStringLiteral("4"));
    page->numRoyalty->setText(QStringLiteral("7"));
    QVERIFY(d.form->State().Changed());
    QVERIFY(page->ReportGroups().empty());
    // With no group to edit, typing into the two boxes leaves the in-memory head-office values at
    // the fixture's 5 and 6.
    QCOMPARE(d.item(GlobalKey::HoAdvert), QStringLiteral("5"));
    QCOMPARE(d.item(GlobalKey::HoRoyalty), QStringLiteral("6"));
    QVERIFY(d.form->State().SaveChanges());
    // The save succeeds, keeps the stored head-office value, and inserts no report group row for
    // the typed percentages.
    QCOMPARE(d.stored(GlobalKey::HoAdvert), QStringLiteral("5"));
    QCOMPARE(d.f.db.count(QStringLiteral("reportgroup")), 0);
}

void TestAllComputersPages::defaultGroupIsTheHeadOfficeSettings_data()
{
    // Three spellings of the group name, so the head-office match is expected to ignore case.
    QTest::addColumn<QString>("name");
    QTest::newRow("upper case") << "DEFAULT";
    QTest::newRow("capitalised") << "Default";
    QTest::newRow("lower case") << "default";
}

// The DEFAULT group's percentages are the head-office settings the moment they are typed.
void TestAllComputersPages::defaultGroupIsTheHeadOfficeSettings()
{
    QFETCH(QString, name);
    // The groups are inserted after the form is shown, which is why LoadAll(true) is called again
    // before the page is inspected.
    Dialog d([&](SettingsFixture&) {}, true);
    d.addReportGroup(QStringLiteral("Delivery"), 4.0, 1.5);
    d.addReportGroup(name, 6.0, 2.0);
    d.form->State().LoadAll(true);
    THeadOfficePage* page = d.form->HeadOfficePage;
    d.showPage(page);
    QCOMPARE(page->cboReportGroup->count(), 2);
    // Delivery was inserted first and is the first entry, so its royalty of 4 is what the page
    // shows on load.
    QCOMPARE(page->cboReportGroup->currentText(), QStringLiteral("Delivery"));
    QCOMPARE(page->numRoyalty->text(), QStringLiteral("4"));

    // Picking a group shows it and marks nothing.
    page->cboReportGroup->setFocus(Qt::TabFocusReason);
    // Down moves the drop-down to the second group, the one named by the data row, and shows its 6
    // and 2 without enabling Apply.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(page->cboReportGroup->currentText(), name);
    QCOMPARE(page->numRoyalty->text(), QStringLiteral("6"));
    QCOMPARE(page->numAdvertising->text(), QStringLiteral("2"));
    QVERIFY(!d.changed());

    // For the default group a typed royalty goes straight into HoRoyalty in memory, while HoAdvert
    // takes the group's advertising of 2 rather than the fixture's 5.
    typeInto(page->numRoyalty, QStringLiteral("7.5"));
    QCOMPARE(d.item(GlobalKey::HoRoyalty), QStringLiteral("7.5"));
    QCOMPARE(d.item(GlobalKey::HoAdvert), QStringLiteral("2"));
    QVERIFY(d.changed());
    d.form->btnApply->click();
    QCOMPARE(d.stored(GlobalKey::HoRoyalty), QStringLiteral("7.5"));
    QCOMPARE(
        d.f.db.scalar(QStringLiteral("SELECT Royalty FROM reportgroup WHERE Description = '%1'").arg(name))
            .toDouble(),
        7.5);
}

// Another group's percentages are written to that group only, even when it is the
// one on screen at the save; the drop-down keeps what was typed before another pick.
void TestAllComputersPages::otherGroupsNeverBecomeTheHeadOfficeSettings()
{
    // DEFAULT is inserted first and gets ReportGroupID 1; the other group, with apostrophes in its
    // name, gets 2, which the queries below rely on.
    Dialog d;
    d.addReportGroup(QStringLiteral("DEFAULT"), 6.0, 2.0);
    d.addReportGroup(QStringLiteral("O'Brien's Deli"), 4.0, 1.5);
    d.form->State().LoadAll(true);
    THeadOfficePage* page = d.form->HeadOfficePage;
    d.showPage(page);
    page->cboReportGroup->setCurrentIndex(1);
    typeInto(page->numAdvertising, QStringLiteral("3.25"));
    // Typing for a group other than DEFAULT leaves the in-memory head-office advertising at the
    // fixture's 5.
    QCOMPARE(d.item(GlobalKey::HoAdvert), QStringLiteral("5"));
    // Opening and closing the popup and switching to DEFAULT and back must not lose the 3.25 typed
    // for group 2.
    page->cboReportGroup->showPopup();
    page->cboReportGroup->hidePopup();
    page->cboReportGroup->setCurrentIndex(0);
    page->cboReportGroup->setCurrentIndex(1);
    QCOMPARE(page->numAdvertising->text(), QStringLiteral("3.25"));
    d.form->btnApply->click();
    QCOMPARE(d.f.db.scalar(QStringLiteral("SELECT Advertising FROM reportgroup WHERE ReportGroupID = 2"))
                 .toDouble(),
             3.25);
    QCOMPARE(d.f.db.scalar(QStringLiteral("SELECT Advertising FROM reportgroup WHERE ReportGroupID = 1"))
                 .toDouble(),
             2.0);
    // The head-office settings follow the DEFAULT group, whichever group was shown.
    QCOMPARE(d.stored(GlobalKey::HoAdvert), QStringLiteral("2"));
    QCOMPARE(d.stored(GlobalKey::HoRoyalty), QStringLiteral("6"));
}

void TestAllComputersPages::addressesWithoutBlankLines()
{
    // Two addresses stored before the dialog opens, so they are on screen at load and Apply starts
    // out disabled.
    Dialog d([](SettingsFixture& f) {
        for (const char* address : {"10.0.0.1", "10.0.0.2"})
            f.db.insert(QStringLiteral("IPADDRESS"),
                        {{QStringLiteral("Address"), QString::fromLatin1(address)}});
    });
    TNetworkSettingsPage* page = d.form->NetworkSettingsPage;
    d.showPage(page);
    QCOMPARE(page->memIPAddresses->toPlainText(), QStringLiteral("10.0.0.1\n10.0.0.2"));
    QVERIFY(!d.changed());
    page->memIPAddresses->setFocus(Qt::TabFocusReason);
    page->memIPAddresses->moveCursor(QTextCursor::End);
    // The keys add an empty line, a line of three spaces and then a real address after the
    // existing two, so only blank and whitespace lines need dropping.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("   "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("192.168.1.20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(d.changed());
    d.form->btnApply->click();
    pw::db::Query query(&d.f.dm.con);
    query.setSql(QStringLiteral("SELECT Address FROM IPADDRESS"));
    query.open();
    QStringList stored;
    for (query.first(); !query.eof(); query.next())
        stored << query.field(0).asString();
    QCOMPARE(stored, QStringList({"10.0.0.1", "10.0.0.2", "192.168.1.20"}));
    // AddressLines splits on both CR LF and a lone CR, trims each line and drops empty ones:
    // "a\r\n\r\n b \rc" gives a, b, c.
    QCOMPARE(AddressLines(QStringLiteral("a\r\n\r\n b \rc")), QStringList({"a", "b", "c"}));
}

// The report groups cannot be read, so no global setting is shown: a save writes none
// of them, nor the IP addresses, over what is stored; the till's own settings are
// shown and saved all the same.
void TestAllComputersPages::unreadableReportGroupsSaveNoGlobalSetting()
{
    Dialog d([](SettingsFixture& f) {
        f.db.insert(QStringLiteral("IPADDRESS"), {{QStringLiteral("Address"), QStringLiteral("10.0.0.1")}});
        // The report groups are unreadable before the first load, and the one message class
        // counted at 610 is the only one shown on opening.
        hideReportGroups(f);
    });
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    const QStringList before = globalRows(d.f);
    // The snapshot holds the fixture's business name with an empty Value2, showing the GLOBAL rows
    // are there to be kept.
    QVERIFY(before.join(QLatin1Char('\n')).contains(QStringLiteral("BUS NAME=Zenquil|")));
    QCheckBox* sideBySide = d.form->PrinterSettingsPage->chkLabelsSideBySide;
    QVERIFY(sideBySide->isChecked());
    d.form->PageControl->setCurrentWidget(d.form->tabSpecificComp);
    d.form->pagectrlSpecificComputer->setCurrentWidget(d.form->PrinterSettingsPage);
    // Clearing side-by-side labels is a till 2 edit, giving Apply something to save while no
    // global setting is shown.
    Dialog::click(sideBySide);
    QVERIFY(d.changed());
    d.form->btnApply->click();
    // Apply shows no further message, writes the till's "0" and leaves every GLOBAL row and the
    // address list as they were.
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    QCOMPARE(globalRows(d.f), before);
    QCOMPARE(storedAddresses(d.f), QStringList({"10.0.0.1"}));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("0"));

    // "Save Changes?" Yes saves the same way.
    Dialog::click(sideBySide);
    // The answer is queued before Close is clicked, so the prompt that Close raises receives mrYes
    // and saves the box's "1".
    d.f.doubles.modal.answer(mrYes);
    d.form->btnClose->click();
    QCOMPARE(globalRows(d.f), before);
    QCOMPARE(storedAddresses(d.f), QStringList({"10.0.0.1"}));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("1"));
}

// Revert cannot show the global settings again: the edit it was to drop stays on
// screen but is not saved, since it no longer shows what is stored.
void TestAllComputersPages::revertFailingSavesNoEditItDropped()
{
    Dialog d([](SettingsFixture& f) {
        f.db.insert(QStringLiteral("IPADDRESS"), {{QStringLiteral("Address"), QStringLiteral("10.0.0.1")}});
    });
    // This time the report groups load, so no message is shown at opening.
    QVERIFY(d.f.doubles.modal.classNames.isEmpty());
    const QStringList before = globalRows(d.f);
    d.showPage(d.form->StoreSettingsPage);
    typeInto(d.form->StoreSettingsPage->txtBusName, QStringLiteral("O'Brien's Diner"));
    TNetworkSettingsPage* network = d.form->NetworkSettingsPage;
    d.showPage(network);
    network->memIPAddresses->setFocus(Qt::TabFocusReason);
    network->memIPAddresses->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.9.9.9"));
    QVERIFY(d.changed());

    // The table disappears only after the edits, so the Revert's reload fails and shows one
    // message.
    hideReportGroups(d.f);
    d.form->btnRevert->click();
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    // A till-only edit after the failed Revert; Apply saves that edit but neither the typed
    // business name nor the typed address.
    Dialog::click(d.form->PrinterSettingsPage->chkLabelsSideBySide);
    d.form->btnApply->click();
    QCOMPARE(globalRows(d.f), before);
    QCOMPARE(storedAddresses(d.f), QStringList({"10.0.0.1"}));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("0"));
}

// The global settings are read, but one page's list is not: that list stays as stored,
// and every other page, the addresses and the report groups are saved.
void TestAllComputersPages::oneUnreadableListKeepsTheOthersSaved()
{
    Dialog d([](SettingsFixture& f) {
        // An unreadable picklist columns value makes opening show one message, while the report
        // groups, addresses and other globals still load.
        f.store(QStringLiteral("GLOBAL"), GlobalKey::PicklistColumns, QStringLiteral("x"));
        f.db.insert(QStringLiteral("IPADDRESS"), {{QStringLiteral("Address"), QStringLiteral("10.0.0.1")}});
        f.db.insert(QStringLiteral("reportgroup"),
                    {{QStringLiteral("Description"), QStringLiteral("DEFAULT")},
                     {QStringLiteral("Royalty"), 6.0},
                     {QStringLiteral("Advertising"), 2.0}});
    });
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    d.showPage(d.form->StoreSettingsPage);
    typeInto(d.form->StoreSettingsPage->txtBusName, QStringLiteral("O'Brien's Diner"));
    d.showPage(d.form->HeadOfficePage);
    typeInto(d.form->HeadOfficePage->numRoyalty, QStringLiteral("7.5"));
    TNetworkSettingsPage* network = d.form->NetworkSettingsPage;
    d.showPage(network);
    network->memIPAddresses->setFocus(Qt::TabFocusReason);
    network->memIPAddresses->moveCursor(QTextCursor::End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.0.0.2"));
    d.form->btnApply->click();
    // Apply adds no message and keeps "x" as stored, while the business name, the DEFAULT royalty
    // of 7.5 in both places and the appended address are saved.
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    QCOMPARE(d.stored(GlobalKey::PicklistColumns), QStringLiteral("x"));
    QCOMPARE(d.stored(GlobalKey::BusName), QStringLiteral("O'Brien's Diner"));
    QCOMPARE(d.stored(GlobalKey::HoRoyalty), QStringLiteral("7.5"));
    QCOMPARE(d.f.db.scalar(QStringLiteral("SELECT Royalty FROM reportgroup")).toDouble(), 7.5);
    QCOMPARE(storedAddresses(d.f), QStringList({"10.0.0.1", "10.0.0.2"}));
}

// The address list could not be read when the dialog opened (the table was busy, say):
// a later Apply saves the other edits and leaves the table's list alone.
void TestAllComputersPages::addressesNotReadAreNotWrittenBack()
{
    Dialog d([](SettingsFixture& f) {
        f.db.insert(QStringLiteral("IPADDRESS"), {{QStringLiteral("Address"), QStringLiteral("10.0.0.1")}});
        // The address table is missing during the first load, so that load shows the one message
        // checked below.
        f.db.exec(QStringLiteral("ALTER TABLE IPADDRESS RENAME TO IPADDRESS_busy"));
    });
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QVERIFY(
        d.f.doubles.modal.last().text.startsWith(QStringLiteral("Could not load the list of IP addresses.")));
    // The table is back before Apply, yet the list is left alone because it was never read.
    d.f.db.exec(QStringLiteral("ALTER TABLE IPADDRESS_busy RENAME TO IPADDRESS"));
    d.showPage(d.form->StoreSettingsPage);
    typeInto(d.form->StoreSettingsPage->txtBusName, QStringLiteral("O'Brien's Diner"));
    d.form->btnApply->click();
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.stored(GlobalKey::BusName), QStringLiteral("O'Brien's Diner"));
    QCOMPARE(storedAddresses(d.f), QStringList({"10.0.0.1"}));
}

void TestAllComputersPages::stockCostMethod_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("fifo");
    // Stored "0" checks the fixed-cost button, "1" the FIFO button, and any other value leaves
    // both unchecked.
    QTest::newRow("fixed") << "0" << true << false;
    QTest::newRow("FIFO") << "1" << false << true;
    QTest::newRow("another method") << "2" << false << false;
}

// The method shows on its button; a click writes it at once, before any save.
void TestAllComputersPages::stockCostMethod()
{
    QFETCH(QString, stored);
    QFETCH(bool, fixed);
    QFETCH(bool, fifo);
    Dialog d(
        [&](SettingsFixture& f) { f.store(QStringLiteral("GLOBAL"), GlobalKey::StockCostCalc, stored); });
    TProgramReportsPage* page = d.form->ProgramReportsPage;
    d.showPage(page);
    QCOMPARE(page->radFixedCost->isChecked(), fixed);
    QCOMPARE(page->radFifoCost->isChecked(), fifo);
    QVERIFY(!d.changed());
    // A click on FIFO writes "1" to the in-memory setting at once; Apply is enabled only when that
    // differs from what was stored, so not in the FIFO row.
    QTest::mouseClick(page->radFifoCost, Qt::LeftButton, {}, QPoint(8, page->radFifoCost->height() / 2));
    QVERIFY(page->radFifoCost->isChecked());
    QCOMPARE(d.item(GlobalKey::StockCostCalc), QStringLiteral("1"));
    QCOMPARE(d.changed(), !fifo);
    // Space on the focused fixed-cost button checks it and writes "0" the same way.
    page->radFixedCost->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(d.item(GlobalKey::StockCostCalc), QStringLiteral("0"));
    QVERIFY(d.changed());
}

void TestAllComputersPages::visibilityFollowsTheSite_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("not allowed") << false;
}

void TestAllComputersPages::visibilityFollowsTheSite()
{
    QFETCH(bool, allowed);
    const QString flag = allowed ? QStringLiteral("1") : QStringLiteral("0");
    // Both flags take the same value so one row checks both boxes; hide totals and customer
    // activity are expected hidden in either row.
    Dialog d([&](SettingsFixture& f) {
        f.store(QStringLiteral("GLOBAL"), GlobalKey::InvEditVisible, flag);
        f.store(QStringLiteral("GLOBAL"), GlobalKey::ExclExternalVisible, flag);
    });
    QCOMPARE(d.form->ProgramGeneralPage->chkInvoiceEditing->isHidden(), !allowed);
    QCOMPARE(d.form->ProgramCashupPage->chkExclExternalLocations->isHidden(), !allowed);
    QVERIFY(d.form->ProgramGeneralPage->chkHideTotals->isHidden());
    QVERIFY(d.form->ProgramGeneralPage->grpCustomerActivity->isHidden());
}

// The setting changes with the press, before the click ends, and a save does not copy the box.
void TestAllComputersPages::blindCashupWrittenAtThePress()
{
    Dialog d;
    TProgramCashupPage* page = d.form->ProgramCashupPage;
    d.showPage(page);
    QCheckBox* box = page->chkBlindCashup;
    QVERIFY(!box->isChecked());
    const QPoint caption(8, box->height() / 2);
    // The press alone writes "1" while the box still shows unchecked; only the release ticks the
    // box.
    QTest::mousePress(box, Qt::LeftButton, {}, caption);
    QCOMPARE(d.item(GlobalKey::BlindCashup), QStringLiteral("1"));
    QVERIFY(!box->isChecked());
    QVERIFY(d.changed());
    QTest::mouseRelease(box, Qt::LeftButton, {}, caption);
    QVERIFY(box->isChecked());
    QCOMPARE(d.item(GlobalKey::BlindCashup), QStringLiteral("1"));

    // The space bar as the mouse.
    box->setFocus(Qt::TabFocusReason);
    // A Space press writes "0" before its release, as the mouse press did.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(d.item(GlobalKey::BlindCashup), QStringLiteral("0"));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!box->isChecked());

    // A press dragged off the box changes neither the box nor the setting.
    QTest::mousePress(box, Qt::LeftButton, {}, caption);
    QTest::mouseMove(box, QPoint(box->width() + 40, box->height() + 40));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 40, box->height() + 40));
    QVERIFY(!box->isChecked());
    QCOMPARE(d.item(GlobalKey::BlindCashup), QStringLiteral("0"));

    // Saving does not copy the box: what the press wrote is what is saved.
    d.f.settings.Global->Key(GlobalKey::BlindCashup)->SetAsBoolean(true);
    d.form->btnApply->click();
    QVERIFY(!box->isChecked());
    QCOMPARE(d.stored(GlobalKey::BlindCashup), QStringLiteral("1"));
}

// Only a person holding "CA150" ticks or clears the box; the mouse and the keys ask alike.
void TestAllComputersPages::externalLocationsNeedThePermission()
{
    Dialog d([](SettingsFixture& f) {
        // The box is shown only when this flag is "1", as the visibility test checks.
        f.store(QStringLiteral("GLOBAL"), GlobalKey::ExclExternalVisible, QStringLiteral("1"));
    });
    TProgramCashupPage* page = d.form->ProgramCashupPage;
    d.showPage(page);
    QCheckBox* box = page->chkExclExternalLocations;
    QVERIFY(box->isVisible());
    // With grants false the click asks once for CA150 and is refused: the box stays clear and
    // Apply stays disabled.
    Dialog::click(box);
    QCOMPARE(d.guard.asked, QStringList({"CA150"}));
    QVERIFY(!box->isChecked());
    QVERIFY(!d.changed());
    box->setFocus(Qt::TabFocusReason);
    // Space goes through the same check, making a second entry in asked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(d.guard.asked.size(), 2);
    QVERIFY(!box->isChecked());

    d.guard.grants = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(d.changed());
    // Unlike the blind cash-up box, this box does not write its setting when ticked; the stored
    // value changes to "1" only at Apply.
    QCOMPARE(d.item(GlobalKey::ExclExtLocSales), QStringLiteral("0")); // copied at the save
    d.form->btnApply->click();
    QCOMPARE(d.stored(GlobalKey::ExclExtLocSales), QStringLiteral("1"));
}

void TestAllComputersPages::oneShopCashupOffersTheRelink_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("relinks");
    // mrYes is expected to run the relink once, mrNo never.
    QTest::newRow("yes") << int(mrYes) << 1;
    QTest::newRow("no") << int(mrNo) << 0;
}

void TestAllComputersPages::oneShopCashupOffersTheRelink()
{
    QFETCH(int, answer);
    QFETCH(int, relinks);
    Dialog d([](SettingsFixture& f) {
        f.store(QStringLiteral("GLOBAL"), GlobalKey::OneShopCashupPerDay, QStringLiteral("0"));
    });
    TProgramCashupPage* page = d.form->ProgramCashupPage;
    int ran = 0;
    // The page's relink callback is replaced by a counter, so the test only counts whether the
    // confirmation led to it.
    page->RelinkTillShifts = [&] { ++ran; };
    d.showPage(page);
    // The answer is queued before the click, so the confirmation raised by ticking receives it.
    d.f.doubles.modal.answer(answer);
    Dialog::click(page->chkOneCashup);
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Confirm"));
    QCOMPARE(
        d.f.doubles.modal.last().text,
        QStringLiteral(
            "Do you want to re-link all till shifts to each days cashup?\r(This can take a few minutes)"));
    QCOMPARE(d.f.doubles.modal.last().buttons, QStringList({"&Yes", "&No"}));
    QCOMPARE(ran, relinks);
    // The box is ticked and Apply enabled whichever answer was given; only the relink depends on
    // it.
    QVERIFY(page->chkOneCashup->isChecked());
    QVERIFY(d.changed());
    // Clearing it asks nothing.
    Dialog::click(page->chkOneCashup);
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(ran, relinks);
}

void TestAllComputersPages::shopCashupOptionFollowsTheBox()
{
    Dialog d([](SettingsFixture& f) {
        f.store(QStringLiteral("GLOBAL"), GlobalKey::OneShopCashupPerDay, QStringLiteral("0"));
    });
    TProgramCashupPage* page = d.form->ProgramCashupPage;
    d.showPage(page);
    // The option is disabled while one shop cash-up a day is off and enabled as soon as the box is
    // ticked, before any save.
    QVERIFY(!page->chkNoTillsIfShopUnposted->isEnabled());
    page->chkOneCashup->setFocus(Qt::TabFocusReason);
    d.f.doubles.modal.answer(mrNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(page->chkNoTillsIfShopUnposted->isEnabled());
    d.form->btnApply->click();
    QCOMPARE(d.stored(GlobalKey::OneShopCashupPerDay), QStringLiteral("1"));
}

void TestAllComputersPages::businessTextsKeptToFiftyCharacters()
{
    Dialog d;
    TStoreSettingsPage* page = d.form->StoreSettingsPage;
    d.showPage(page);
    QCOMPARE(page->txtBusName->text(), QStringLiteral("Zenquil"));
    // Ten characters of prefix plus sixty x's make seventy; the box keeps fifty, so ten of prefix
    // and forty x's are stored.
    typeInto(page->txtBusName, QStringLiteral("O'Brien's ") + QString(60, QLatin1Char('x')));
    QCOMPARE(page->txtBusName->text().size(), 50);
    // Tab moves focus out of the box before Apply is clicked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    d.form->btnApply->click();
    QCOMPARE(d.stored(GlobalKey::BusName), QStringLiteral("O'Brien's ") + QString(40, QLatin1Char('x')));
}

// A manager types a new start of the trading day and applies it; the kitchen screen's
// next refresh lists the orders of the trading day that time begins.
void TestAllComputersPages::tradeUntilTypedMovesTheKitchensTradingDay()
{
    Dialog d;
    const QDate today(2026, 12, 11);
    // At 05:30, with the day starting at the fixture's 05:00, the 05:10 order with status 0
    // belongs to the current trading day and the screen lists it.
    d.f.doubles.clock.set(QDateTime(today, QTime(5, 30)));
    const qint64 emp =
        d.f.db.insert(QStringLiteral("Employee"), {{QStringLiteral("FirstName"), QStringLiteral("Anna")}});
    const qint64 cashier = d.f.db.insert(QStringLiteral("Attend"), {{QStringLiteral("EmpNum"), emp}});
    d.f.db.insert(QStringLiteral("Invoices"),
                  {{QStringLiteral("Date"), QStringLiteral("2026-12-11 05:10:00")},
                   {QStringLiteral("OrderNum"), 1},
                   {QStringLiteral("TimeDue"), QStringLiteral("2026-12-11 05:40:00")},
                   {QStringLiteral("Status"), 0},
                   {QStringLiteral("CashierLink"), cashier}});
    TGenericDB genericDb(&d.f.dm.con);
    // The order screen uses the global GenericDB, so it is set here; the fixture's destructor does
    // not clear it, hence the reset at the end.
    GenericDB = &genericDb;
    TOrderScreen screen(
        &d.f.dm.con, [] { return PrepSettingsFromOrvoSettings(); }, [](qint64, int) {});
    screen.Show();
    QCOMPARE(screen.qryInvoices.recordCount(), 1);

    TStoreSettingsPage* page = d.form->StoreSettingsPage;
    d.showPage(page);
    QCOMPARE(page->dtpDayBeginsAt->time(), QTime(5, 0));
    page->dtpDayBeginsAt->setFocus(Qt::TabFocusReason);
    // The typed digits go into the focused time editor, which must then read 05:15 and enable
    // Apply.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05:15"));
    QCOMPARE(page->dtpDayBeginsAt->time(), QTime(5, 15));
    QVERIFY(d.changed());
    QTest::mouseClick(d.form->btnApply, Qt::LeftButton);
    QCOMPARE(d.stored(GlobalKey::DayStart), QStringLiteral("05:15:00"));

    // The day now began yesterday at 05:15: the order of 05:10 belongs to it no longer.
    d.f.settings.Global->Populate();
    screen.RefreshData();
    // 05:10 is now earlier than the 05:15 start, so the order no longer falls in the current
    // trading day and the refresh lists none.
    QCOMPARE(screen.qryInvoices.recordCount(), 0);
    GenericDB = nullptr;
}

// The demo shop's settings on the All Computers pages, and its two days of till shifts
// not yet in a daily cash-up linked when one shop cash-up a day is switched on again.
void TestAllComputersPages::demoDatabaseShownAndRelinked()
{
    // Built from a demo database file instead of SettingsFixture, for till 1; the globals are set
    // here and cleared at the end in reverse order.
    pw::test::PlatformDoubles doubles;
    const pw::test::DemoDatabaseFile demo(QDateTime(QDate(2024, 5, 1), QTime(19, 30)));
    TdmOrvo dm;
    dm.con.setConnectionString(demo.connectionString());
    dm.con.open();
    dmOrvo = &dm;
    TGenericDB genericDb(&dm.con);
    GenericDB = &genericDb;
    TFormSettingsInstance formSettings;
    TOrvoSettings settings;
    settings.SetAdoConnection(&dm.con);
    settings.TillID = 1;
    settings.Global->Populate();
    settings.Local->Populate(1);
    OrvoSettings = &settings;
    {
        FakeTillSelector selector;
        // The selector reports till 1, matching the TillID the settings were loaded for.
        selector.thisTill = 1;
        TfrmSettings form(settings, &dm.con, nullptr, &selector);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.StoreSettingsPage->txtBusName->text(), QStringLiteral("Zenquil"));
        QCOMPARE(form.StoreSettingsPage->dtpDayBeginsAt->time(), QTime(5, 0));
        QCOMPARE(form.HeadOfficePage->cboReportGroup->count(), 2);
        QCOMPARE(form.HeadOfficePage->cboReportGroup->currentText(), QStringLiteral("DEFAULT"));
        QCOMPARE(form.HeadOfficePage->numAdvertising->text(), QStringLiteral("2"));
        QCOMPARE(form.HeadOfficePage->numRoyalty->text(), QStringLiteral("6"));
        QCOMPARE(form.NetworkSettingsPage->memIPAddresses->toPlainText(), QStringLiteral("127.0.0.1"));

        // Counts till shifts not yet linked to a daily cash-up; the demo starts with some.
        const QString unlinked = QStringLiteral("SELECT COUNT(*) FROM TILLPOST WHERE FKCASHPOSTID = 0");
        pw::db::Query query(&dm.con);
        query.setSql(unlinked);
        query.open();
        QVERIFY(query.field(0).asInteger() > 0);
        TProgramCashupPage* page = form.ProgramCashupPage;
        form.PageControl->setCurrentWidget(form.tabAll);
        // The cash-up page is reached through the third All Computers tab and then pgcProgram.
        form.pagectrlAllComputers->setCurrentIndex(2);
        form.pgcProgram->setCurrentWidget(page);
        QVERIFY(page->chkOneCashup->isChecked());
        page->chkOneCashup->setFocus(Qt::TabFocusReason);
        // The first Space clears the ticked box, which asks nothing; mrYes is then queued so the
        // second Space, ticking it again, answers the confirmation and runs the relink.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        doubles.modal.answer(mrYes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        query.setSql(unlinked);
        query.open();
        // After the relink no till shift is left with FKCASHPOSTID 0.
        QCOMPARE(query.field(0).asInteger(), 0);
        form.hide();
    }
    // The block has ended, so the form is destroyed before the globals it used are cleared.
    OrvoSettings = nullptr;
    GenericDB = nullptr;
    dmOrvo = nullptr;
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAllComputersPages)
#include "test_all_computers_pages.moc"
