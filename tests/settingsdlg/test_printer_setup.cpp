/*
 * Tests the two printer pages of the settings dialog. The all-printers page edits the site's
 * Printers table. The local page edits this till's TillsLinkPrinters rows, one category tab at a
 * time. Dialog adds printers and links, points the program folder at a temporary folder and calls
 * LoadAll. The tests fix which actions write at once (adding or deleting a printer, linking or
 * unlinking) and which wait for SaveChanges or Apply (printer properties, link options). They also
 * check which controls each category enables, the report list read from the folder, and the
 * Heading and RaisedIn that ExceptionHandler keeps on failure. Printer links store the TillsID
 * (1), not the till number (2).
 */
#include "errors/exception_handler.h"
#include "errors/ezq_exception.h"
#include "settings/printers_data.h"
#include "settings_fixture.h"
#include "settingsdlg/all_printers_page.h"
#include "settingsdlg/local_printers_page.h"
#include "settingsdlg/program_general_page.h"
#include "settingsdlg/settings_form.h"
#include "staff/tch_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using pw::test::FakeTillSelector;
using pw::test::SettingsFixture;

namespace {

// Both the Printers.Category value and the index of the matching tab in tabctrlPrinterSettings and
// cboPrntSetupCategory.
enum Category
{
    Invoice = 0,
    Production = 1,
    CreditCard = 2
};

// The dialog on this computer's till (till 2, whose TillsID is 1), with the site's
// printers and till links a test adds before it is loaded.
struct Dialog
{
    SettingsFixture f;
    FakeTillSelector selector;
    // Holds the CRRpts/Printer folder the report list reads. It is declared before form, so it
    // outlives the form.
    QTemporaryDir programFolder;
    std::unique_ptr<TfrmSettings> form;

    Dialog() { form = std::make_unique<TfrmSettings>(f.settings, &f.dm.con, nullptr, &selector); }

    TSettingsDialogState& state() { return form->State(); }
    TAllPrintersPage& all() { return *form->AllPrintersPage; }
    TLocalPrintersPage& local() { return *form->LocalPrintersPage; }

    // Returns the new row's id, which link() and the tests' SQL conditions use.
    int printer(const QString& name, int category)
    {
        return int(f.db.insert(QStringLiteral("Printers"),
                               {{QStringLiteral("Name"), name}, {QStringLiteral("Category"), category}}));
    }
    // tillsID is a TillsID: 1 for this till, 2 for till 5.
    void link(int tillsID, int printersID)
    {
        f.db.insert(QStringLiteral("TillsLinkPrinters"),
                    {{QStringLiteral("fkTillsID"), tillsID}, {QStringLiteral("fkPrintersID"), printersID}});
    }
    // The folder is set before LoadAll, so the report list is read from the temporary folder.
    void load()
    {
        local().SetProgramFolder(programFolder.path());
        state().LoadAll(true);
    }
    void showTab(int category) { local().tabctrlPrinterSettings->setCurrentIndex(category); }
    static QStringList texts(const QListWidget* list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }
    static QStringList items(const QComboBox* list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->itemText(i);
        return result;
    }
    int links(const QString& where = {}) { return f.db.count(QStringLiteral("TillsLinkPrinters"), where); }
    // Runs raw SQL on the fixture's own connection. On failure the statement is printed with the
    // test failure.
    void addTrigger(const QString& sql)
    {
        QSqlQuery query(f.db.connection().database());
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
};

} // namespace

class TestPrinterSetup : public QObject
{
    Q_OBJECT

private slots:
    // ExceptionHandler keeps Heading and RaisedIn between tests, so it is cleared after each one.
    void cleanup() { ExceptionHandler->Reset(); }
    void addingAPrinterWritesItAtOnce();
    void aPrinterNoRowWasWrittenForIsDropped();
    void deletingAPrinterDropsEveryTillsLinkAndKeepsOtherEdits();
    void propertiesWaitForApplyAndEmptyNameIsStoredAsNul();
    void anEmptyPrintersTableKeepsThePrintersShown();
    void onlyProductionPrintersHaveAModel();
    void theGlobalExtendedSlipBoxFollowsTheShownPrinter();
    void linkListFollowsTheTab();
    void linkOptionsEnabledByCategory_data();
    void linkOptionsEnabledByCategory();
    void linkingWritesAtOnceWhateverTheTab();
    void unlinkingAllCoversEveryCategory();
    void reportListFromTheProgramsFolder();
    void linkEditsWaitForApply();
    void failuresAreReportedWithTheirPlace();
    void printerPagesWorkedWithKeysAndButtons();
};

// Clicking Add inserts the row at once. With three printers already there, it is named "New
// Printer3" with PageLength 26. The selection stays on row 0, and neither the printer list nor the
// dialog has anything left to save.
void TestPrinterSetup::addingAPrinterWritesItAtOnce()
{
    Dialog d;
    for (const char* name : {"Bar", "Front", "Kitchen"})
        d.printer(QString::fromLatin1(name), Invoice);
    d.load();
    d.all().btnAddPrinter->Click();

    QCOMPARE(d.f.db.count("Printers", "Name = 'New Printer3' AND PageLength = 26"), 1);
    QCOMPARE(Dialog::texts(d.all().lstPrntAll), QStringList({"Bar", "Front", "Kitchen", "New Printer3"}));
    QCOMPARE(d.all().lstPrntAll->currentRow(), 0);
    QCOMPARE(d.all().txtPrntSetupDescription->text(), QStringLiteral("Bar"));
    QCOMPARE(d.f.settings.Printers->NewCount() + d.f.settings.Printers->ModifiedCount(), 0);
    QVERIFY(Dialog::texts(d.local().lstPrntAvail).contains(QStringLiteral("New Printer3")));
    QVERIFY(!d.state().Changed()); // written already: nothing waits for Apply
}

void TestPrinterSetup::aPrinterNoRowWasWrittenForIsDropped()
{
    Dialog d;
    d.printer(QStringLiteral("Bar"), Invoice);
    d.load();
    // RAISE(IGNORE) drops the insert without an SQL error, so the page finds no new row.
    d.addTrigger(
        QStringLiteral("CREATE TRIGGER skip BEFORE INSERT ON Printers BEGIN SELECT RAISE(IGNORE); END"));
    // The page throws EZQException with its message and place. No printer is added in memory or on
    // screen.
    try {
        d.all().btnAddPrinterClick();
        QFAIL("no failure");
    } catch (const EZQException& e) {
        QCOMPARE(e.message(), QStringLiteral("Failed to insert a new printer"));
        QCOMPARE(e.RaisedIn, QStringLiteral("TfrmSettings.btnAddPrinterClick"));
    }
    QCOMPARE(d.f.settings.Printers->Count(), 1);
    QCOMPARE(d.f.settings.Printers->NewCount(), 0);
    QCOMPARE(Dialog::texts(d.all().lstPrntAll), QStringList{"Bar"});
}

// Deleting Kitchen asks nothing and removes its links for both tills at once, leaving only Bar's
// link. A page width already typed for Bar still waits for saving.
void TestPrinterSetup::deletingAPrinterDropsEveryTillsLinkAndKeepsOtherEdits()
{
    Dialog d;
    const int bar = d.printer(QStringLiteral("Bar"), Invoice);
    const int kitchen = d.printer(QStringLiteral("Kitchen"), Production);
    d.link(1, bar);
    d.link(1, kitchen);
    d.link(2, kitchen); // till 5's
    d.load();

    d.all().spinPrntSetupPageWidth->setValue(48); // Bar, shown first: waits for Apply
    d.all().lstPrntAll->setCurrentRow(1);
    const int questions = d.f.doubles.modal.shown.size();
    d.all().btnDeletePrinter->Click();

    QCOMPARE(d.f.doubles.modal.shown.size(), questions); // nothing asked
    QCOMPARE(d.f.db.count("Printers"), 1);
    QCOMPARE(d.links("fkPrintersID = " + QString::number(kitchen)), 0);
    QCOMPARE(d.links(), 1);
    QCOMPARE(Dialog::texts(d.all().lstPrntAll), QStringList{"Bar"});
    // After the delete no printer is shown, so the description box is disabled.
    QVERIFY(!d.all().txtPrntSetupDescription->isEnabled());
    QCOMPARE(d.f.db.scalar("SELECT PageWidth FROM Printers").toInt(), 0);
    QCOMPARE(d.f.settings.Printers->ModifiedCount(), 1);
    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.f.db.scalar("SELECT PageWidth FROM Printers").toInt(), 48);
}

// Name, type and late-voucher edits only mark the dialog changed. On save, an empty name is stored
// as one NUL byte and reads back as empty text.
void TestPrinterSetup::propertiesWaitForApplyAndEmptyNameIsStoredAsNul()
{
    Dialog d;
    d.printer(QStringLiteral("Kitchen"), Production);
    d.load();
    TAllPrintersPage& all = d.all();
    all.txtPrntSetupDescription->setText(QString());
    all.cboPrntSetupType->setCurrentIndex(2);
    all.chkPrintLateVoucher->setChecked(true);
    QVERIFY(d.state().Changed());
    QCOMPARE(d.f.db.scalar("SELECT Name FROM Printers").toString(), QStringLiteral("Kitchen"));

    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.f.db.scalar("SELECT hex(Name) FROM Printers").toString(), QStringLiteral("00"));
    QCOMPARE(d.f.db.count("Printers", "Type = 2 AND PrintLateVoucher = 1"), 1);
    d.state().LoadAll(true);
    QCOMPARE(all.txtPrntSetupDescription->text(), QString());
    QCOMPARE(all.cboPrntSetupType->currentIndex(), 2);
}

// When a refresh finds the table empty, the printers already shown stay listed and Delete stays
// enabled.
void TestPrinterSetup::anEmptyPrintersTableKeepsThePrintersShown()
{
    Dialog d;
    d.printer(QStringLiteral("Bar"), Invoice);
    d.printer(QStringLiteral("Kitchen"), Production);
    d.load();
    d.f.db.exec(QStringLiteral("DELETE FROM Printers"));
    d.all().RefreshAllPrinters(true);
    QCOMPARE(Dialog::texts(d.all().lstPrntAll), QStringList({"Bar", "Kitchen"}));
    QVERIFY(d.all().btnDeletePrinter->isEnabled());
}

// The model box is on for an invoice or production printer, and the extended-slip box only for
// production. Choosing credit card turns both off and updates the category in memory at once.
void TestPrinterSetup::onlyProductionPrintersHaveAModel()
{
    Dialog d;
    d.printer(QStringLiteral("Bar"), Invoice);
    d.printer(QStringLiteral("Kitchen"), Production);
    d.load();
    TAllPrintersPage& all = d.all();
    QVERIFY(all.cboPrntSetupModel->isEnabled()); // shown printers always offer it first
    QVERIFY(!all.chkExtendedProductionSlip->isEnabled());
    all.lstPrntAll->setCurrentRow(1);
    QVERIFY(all.chkExtendedProductionSlip->isEnabled());

    all.cboPrntSetupCategory->setCurrentIndex(CreditCard);
    QVERIFY(!all.cboPrntSetupModel->isEnabled());
    QVERIFY(!all.chkExtendedProductionSlip->isEnabled());
    QCOMPARE(d.f.settings.Printers->Items(1)->Category(), quint8(CreditCard));
    all.lstPrntAll->setCurrentRow(0);
    QVERIFY(all.cboPrntSetupModel->isEnabled());
}

// The program page's extended-slip box is enabled only while at least one printer exists, and it
// follows additions and deletions.
void TestPrinterSetup::theGlobalExtendedSlipBoxFollowsTheShownPrinter()
{
    Dialog d;
    QCheckBox* globalBox = d.form->ProgramGeneralPage->chkExtendKitchenSlip;
    QCOMPARE(globalBox->text(), QStringLiteral("Print extended kitchen slip"));
    // Another control of the window with the same name is none of the page's business.
    auto* namesake = new QCheckBox(d.form.get());
    namesake->setObjectName(globalBox->objectName());
    d.load();
    QVERIFY(!globalBox->isEnabled()); // no printer
    QVERIFY(namesake->isEnabled());
    d.printer(QStringLiteral("Bar"), Invoice);
    d.all().RefreshAllPrinters(true);
    QVERIFY(globalBox->isEnabled());
    d.all().btnDeletePrinterClick();
    QVERIFY(!globalBox->isEnabled());
}

// Each tab lists this till's links of its category in link order, while the available list shows
// unlinked printers. A tab with no links disables removing and the device box.
void TestPrinterSetup::linkListFollowsTheTab()
{
    Dialog d;
    const int bar = d.printer(QStringLiteral("Bar"), Invoice);
    const int kitchen = d.printer(QStringLiteral("Kitchen"), Production);
    const int grill = d.printer(QStringLiteral("Grill"), Production);
    d.printer(QStringLiteral("Card"), CreditCard);
    for (int printer : {bar, kitchen, grill})
        d.link(1, printer);
    d.load();
    QCOMPARE(Dialog::texts(d.local().lstPrntLocal), QStringList{"Bar"});
    QCOMPARE(Dialog::texts(d.local().lstPrntAvail), QStringList{"Card"});
    d.showTab(Production);
    QCOMPARE(Dialog::texts(d.local().lstPrntLocal), QStringList({"Kitchen", "Grill"}));
    QCOMPARE(d.local().lstPrntLocal->currentRow(), 0);
    d.showTab(CreditCard);
    QVERIFY(!d.local().btnDelLocalPrinter->isEnabled());
    QVERIFY(!d.local().btnDelAllLocalPrinters->isEnabled());
    QVERIFY(!d.local().cboPrntDevice->isEnabled());

    // Each activation starts again on the first tab, without refilling the list.
    d.form->FormActivate();
    QCOMPARE(d.local().tabctrlPrinterSettings->currentIndex(), 0);
    QCOMPARE(d.local().lstPrntLocal->count(), 0);
}

// Copies are enabled for invoice and production printers; line prices and totals only for
// production.
void TestPrinterSetup::linkOptionsEnabledByCategory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<bool>("kitchenSlip");
    QTest::newRow("invoice") << int(Invoice) << true << false;
    QTest::newRow("production") << int(Production) << true << true;
    QTest::newRow("credit card") << int(CreditCard) << false << false;
}

void TestPrinterSetup::linkOptionsEnabledByCategory()
{
    QFETCH(int, category);
    QFETCH(bool, copies);
    QFETCH(bool, kitchenSlip);
    Dialog d;
    d.link(1, d.printer(QStringLiteral("Printer"), category));
    d.load();
    d.showTab(category);
    TLocalPrintersPage& local = d.local();
    QCOMPARE(local.lstPrntLocal->count(), 1);
    QVERIFY(local.cboPrntDevice->isEnabled());
    QVERIFY(local.chkPrntDirectToPort->isEnabled());
    QVERIFY(local.cboReportList->isEnabled());
    QCOMPARE(local.spinPrntCopies->isEnabled(), copies);
    QCOMPARE(local.chkPrintLinePrices->isEnabled(), kitchenSlip);
    QCOMPARE(local.chkPrintTotals->isEnabled(), kitchenSlip);
}

// Linking writes at once with TillsID 1 and one copy, whichever tab is shown. Card leaves the
// available list but is not shown on the invoice tab. Add all links the rest, and with nothing
// left both add buttons are disabled.
void TestPrinterSetup::linkingWritesAtOnceWhateverTheTab()
{
    Dialog d;
    d.printer(QStringLiteral("Bar"), Invoice);
    const int card = d.printer(QStringLiteral("Card"), CreditCard);
    d.load();
    TLocalPrintersPage& local = d.local();
    QCOMPARE(Dialog::texts(local.lstPrntAvail), QStringList({"Bar", "Card"}));
    local.lstPrntAvail->clearSelection();
    local.lstPrntAvail->item(1)->setSelected(true);
    local.btnAddLocalPrinter->Click();

    // The till's TillsID (1), not its number (2).
    QCOMPARE(d.links("fkTillsID = 1 AND Copies = 1 AND fkPrintersID = " + QString::number(card)), 1);
    QCOMPARE(local.lstPrntLocal->count(), 0); // the invoice tab shows no credit-card printer
    QCOMPARE(Dialog::texts(local.lstPrntAvail), QStringList{"Bar"});
    QVERIFY(!d.state().Changed());

    local.btnAddAllPrinters->Click();
    QCOMPARE(d.links("fkTillsID = 1"), 2);
    QCOMPARE(Dialog::texts(local.lstPrntLocal), QStringList{"Bar"});
    QVERIFY(!local.btnAddLocalPrinter->isEnabled());
    QVERIFY(!local.btnAddAllPrinters->isEnabled());
}

// Removing one link deletes only Grill's row. Removing all deletes every link of TillsID 1 in
// every category, keeps till 5's, and puts all four printers back in the available list in name
// order.
void TestPrinterSetup::unlinkingAllCoversEveryCategory()
{
    Dialog d;
    const int bar = d.printer(QStringLiteral("Bar"), Invoice);
    const int kitchen = d.printer(QStringLiteral("Kitchen"), Production);
    const int grill = d.printer(QStringLiteral("Grill"), Production);
    const int card = d.printer(QStringLiteral("Card"), CreditCard);
    for (int printer : {bar, kitchen, grill, card})
        d.link(1, printer);
    d.link(2, bar); // till 5 keeps its own
    d.load();
    d.showTab(Production);

    d.local().lstPrntLocal->setCurrentRow(1);
    d.local().btnDelLocalPrinter->Click();
    QCOMPARE(d.links("fkPrintersID = " + QString::number(grill)), 0);
    QCOMPARE(Dialog::texts(d.local().lstPrntLocal), QStringList{"Kitchen"});

    d.local().btnDelAllLocalPrinters->Click();
    QCOMPARE(d.links("fkTillsID = 1"), 0);
    QCOMPARE(d.links("fkTillsID = 2"), 1);
    QCOMPARE(d.f.settings.Local->LocalPrinters->Count(), 0);
    QCOMPARE(Dialog::texts(d.local().lstPrntAvail), QStringList({"Bar", "Card", "Grill", "Kitchen"}));
}

void TestPrinterSetup::reportListFromTheProgramsFolder()
{
    Dialog d;
    d.link(1, d.printer(QStringLiteral("Bar"), Invoice));
    d.f.db.exec(QStringLiteral(
        "UPDATE TillsLinkPrinters SET ReportFileName = 'C:\\Orvo\\CRRpts\\Printer\\Docket.rpt'"));
    d.load();
    TLocalPrintersPage& local = d.local();
    // With no folder yet, the list offers only None, but the stored report is still shown by its
    // name without folder or extension.
    QCOMPARE(Dialog::items(local.cboReportList), QStringList{"None"});
    // A stored report that is not in the folder is still named.
    QCOMPARE(local.cboReportList->currentText(), QStringLiteral("Docket"));
    local.cboReportList->setCurrentIndex(0);
    // Choosing None clears the stored file name in memory.
    QCOMPARE(d.f.settings.Local->LocalPrinters->Items(0)->ReportFileName(), QString());

    QVERIFY(QDir(d.programFolder.path()).mkpath(QStringLiteral("CRRpts/Printer")));
    // Only .rpt files are listed, in any letter case and without extension; notes.txt is left out.
    for (const char* name : {"Kitchen.rpt", "Bar.RPT", "notes.txt"}) {
        QFile file(d.programFolder.filePath(QStringLiteral("CRRpts/Printer/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    local.RefreshLocalPrinters(false);
    QCOMPARE(Dialog::items(local.cboReportList), QStringList({"None", "Bar", "Kitchen"}));
    QCOMPARE(local.cboReportList->currentText(), QStringLiteral("None"));
    // Index 2 is Kitchen. The stored name is the full native path in the program folder, and it
    // survives a save and reload.
    local.cboReportList->setCurrentIndex(2);
    const QString stored = QDir::toNativeSeparators(d.programFolder.filePath("CRRpts/Printer/Kitchen.rpt"));
    QCOMPARE(d.f.settings.Local->LocalPrinters->Items(0)->ReportFileName(), stored);
    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.f.db.scalar("SELECT ReportFileName FROM TillsLinkPrinters").toString(), stored);
    d.state().LoadAll(true);
    QCOMPARE(local.cboReportList->currentText(), QStringLiteral("Kitchen"));
}

// Device, copies, direct-to-port, line-price and totals edits only mark the dialog changed;
// nothing is written before saving.
void TestPrinterSetup::linkEditsWaitForApply()
{
    Dialog d;
    d.link(1, d.printer(QStringLiteral("Kitchen"), Production));
    d.load();
    d.showTab(Production);
    TLocalPrintersPage& local = d.local();
    // Only the names listed here appear as device entries on this test's platform doubles.
    QCOMPARE(Dialog::items(local.cboPrntDevice), QStringList({"Label Printer", "Receipts"}));
    local.cboPrntDevice->setCurrentIndex(1);
    local.spinPrntCopies->setValue(3);
    local.chkPrntDirectToPort->setChecked(true);
    local.chkPrintLinePrices->setChecked(true);
    local.chkPrintTotals->setChecked(true);
    QVERIFY(d.state().Changed());
    QCOMPARE(d.links("Copies = 3"), 0);
    // A printer renamed at the same Apply shows its new name in the link list.
    d.all().txtPrntSetupDescription->setText(QStringLiteral("O'Brien's Grill"));

    QVERIFY(d.state().SaveChanges());
    QCOMPARE(d.links("Device = 'Receipts' AND Copies = 3 AND DirectToPort = 1 AND PrintLinePrices = 1 "
                     "AND PrintKitchenTotals = 1"),
             1);
    QCOMPARE(Dialog::texts(local.lstPrntLocal), QStringList{"O'Brien's Grill"});
}

// A failed refresh throws and sets the handler's Heading and RaisedIn. The dialog's Loading flag
// is cleared even after the failure.
void TestPrinterSetup::failuresAreReportedWithTheirPlace()
{
    Dialog d;
    d.load();
    d.f.db.exec(QStringLiteral("DROP TABLE TillsLinkPrinters"));
    QVERIFY_THROWS_EXCEPTION(std::exception, d.local().RefreshLocalPrinters(true));
    QCOMPARE(ExceptionHandler->Heading, QStringLiteral("Failed to display the list of local printers"));
    QCOMPARE(ExceptionHandler->RaisedIn, QStringLiteral("TfrmSettings.RefreshLocalPrinters"));
    QVERIFY(!d.state().Loading());

    d.f.db.exec(QStringLiteral("DROP TABLE Printers"));
    QVERIFY_THROWS_EXCEPTION(std::exception, d.all().RefreshAllPrinters(true));
    QCOMPARE(ExceptionHandler->Heading,
             QStringLiteral("Failed to display the list of available Orvo printers"));
    QCOMPARE(ExceptionHandler->RaisedIn, QStringLiteral("TfrmSettings.RefreshAllPrinters"));
}

// Both pages shown for real: keys go into the focused controls, buttons are clicked.
void TestPrinterSetup::printerPagesWorkedWithKeysAndButtons()
{
    Dialog d;
    d.printer(QStringLiteral("Bar"), Invoice);
    d.printer(QStringLiteral("Kitchen"), Production);
    d.local().SetProgramFolder(d.programFolder.path());
    d.form->show();
    d.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.form.get()));
    TfrmSettings& form = *d.form;

    form.PageControl->setCurrentWidget(form.tabGeneral);
    TAllPrintersPage& all = d.all();
    QVERIFY(all.isVisible());
    all.lstPrntAll->setFocus();
    // Moves from Bar to Kitchen, and the detail boxes follow.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(all.txtPrntSetupDescription->text(), QStringLiteral("Kitchen"));
    all.txtPrntSetupDescription->setFocus();
    // Ctrl+A selects the old text so the typed name replaces it; the list item follows as the keys
    // are typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("O'Brien Grill"));
    QCOMPARE(all.lstPrntAll->item(1)->text(), QStringLiteral("O'Brien Grill"));
    all.spinPrntSetupPageLength->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A trailing 0 would make 250, above the limit, so the key is refused and the value stays 25.
    QCOMPARE(all.spinPrntSetupPageLength->value(), 25); // no more than 100
    // Adding writes its row at once, but the rename and page length still wait for Apply.
    QTest::mouseClick(all.btnAddPrinter, Qt::LeftButton);
    QCOMPARE(all.lstPrntAll->count(), 3);
    QVERIFY(form.btnApply->isEnabled());
    QTest::mouseClick(form.btnApply, Qt::LeftButton);
    QCOMPARE(d.f.db.count("Printers", "Name = 'O''Brien Grill' AND PageLength = 25"), 1);

    form.PageControl->setCurrentWidget(form.tabSpecificComp);
    form.pagectrlSpecificComputer->setCurrentWidget(&d.local());
    TLocalPrintersPage& local = d.local();
    QVERIFY(local.isVisible());
    local.lstPrntAvail->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the Grill, alone selected
    QTest::mouseClick(local.btnAddLocalPrinter, Qt::LeftButton);
    QCOMPARE(d.links("fkTillsID = 1"), 1);
    // Clicks the centre of the production tab, as a user would.
    QTest::mouseClick(local.tabctrlPrinterSettings, Qt::LeftButton, {},
                      local.tabctrlPrinterSettings->tabRect(Production).center());
    QCOMPARE(Dialog::texts(local.lstPrntLocal), QStringList{"O'Brien Grill"});
    local.spinPrntCopies->setFocus();
    // Up raises the copies from 1 to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    local.cboPrntDevice->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("LPT1:"));
    QTest::mouseClick(form.btnApply, Qt::LeftButton);
    QCOMPARE(d.links("Copies = 2 AND Device = 'LPT1:'"), 1);
    // Unlinking all writes at once, so no link row is left.
    QTest::mouseClick(local.btnDelAllLocalPrinters, Qt::LeftButton);
    QCOMPARE(d.links(), 0);
    form.hide();
}

QTEST_MAIN(TestPrinterSetup)
#include "test_printer_setup.moc"
