/*
 * Drives the kitchen order-preparation main window and its about box through QtTest, against the
 * kitchen fixture's database and platform doubles. FormFixture builds the window from a
 * TMainFormServices bundle whose label hook records each (invoice, order) pair before passing it
 * on, so a test can check both what was asked to print and, with a PDF printer double, what came
 * out. Keys go in as keypad or plain key events. Results are read back from status panels, grid
 * rows, button texts, sampled pixel colours and the SysData table. While a window is alive, the
 * global OrvoSettings pointer must point at the fixture's settings store, and the fixture's
 * constructor and destructor keep that so.
 */
#include "kitchen_fixture.h"

#include "db/command.h"
#include "errors/exception.h"
#include "errors/file_version.h"
#include "errors/message_dialog.h"
#include "errors/report_log.h"
#include "kitchen/about_form.h"
#include "kitchen/button_sizes.h"
#include "kitchen/kitchen_labels.h"
#include "kitchen/main_form.h"
#include "kitchen/platewatch_settings_form.h"
#include "kitchen/program_version.h"
#include "platform/doubles/pdf_printers.h"
#include "platform/platform.h"
#include "settings/orvo_settings.h"

#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using pw::kitchen::TInvoicesModel;
using pw::test::KitchenFixture;

namespace {

// Access check that records each activity code it is asked about and grants every one, so a test
// can see which checks a menu entry made and what the entry does once allowed.
class GrantingGuard final : public TAccessGuard
{
public:
    QStringList asked;
    bool GetAccess(const QString& activityCode) override
    {
        asked.append(activityCode);
        return true;
    }
};

// Same recording as GrantingGuard, but it refuses every request, so a guarded entry must show
// nothing.
class RecordingGuard final : public TAccessGuard
{
public:
    QStringList asked;
    bool GetAccess(const QString& activityCode) override
    {
        asked.append(activityCode);
        return false;
    }
};

// A program file carrying the version stamp the build gives executables.
QString programFileWithVersion(const QTemporaryDir& dir, const char* version)
{
    // The stamp is written after filler bytes and followed by more bytes, so the reader has to
    // find the marker inside the file rather than at its start.
    const QString file = dir.filePath("platewatch");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write("\x7f"
              "ELF padding ");
    // The marker is joined from two literals, so the whole marker never sits as one literal in
    // this test's own code.
    out.write(QByteArray("PWVER") + "SION:" + version);
    // A null byte ends the version text; the bytes after it must not become part of the version
    // read back.
    out.write(QByteArray(1, '\0'));
    out.write("more bytes");
    return file;
}

// The main window on the fixture's database, with the settings store loaded.
struct FormFixture : KitchenFixture
{
    // The store the screen reads its GLOBAL settings from; the constructor loads it and publishes
    // it through the OrvoSettings global.
    TOrvoSettings orvoSettings;
    // Only the first entry is used, as the window's program version; it must not be empty.
    QStringList versions{"1.2.3.4"};
    TLabelPrinter printLabels;                      // none: the label runs are only recorded
    std::function<void(QWidget*)> showOrvoSettings; // none: the suite's settings dialog is not there
    // Created by open(); a second open() replaces the earlier window.
    std::unique_ptr<TfrmMain> form;

    FormFixture()
    {
        orvoSettings.SetAdoConnection(&db.connection());
        orvoSettings.Global->Populate();
        // The form and PrepSettingsFromOrvoSettings reach the store through this global, so it
        // must be set before open() builds a window.
        OrvoSettings = &orvoSettings;
    }
    ~FormFixture()
    {
        // The window goes first, while the global still points at a live store; the pointer is
        // then cleared before the orvoSettings member itself is destroyed.
        form.reset();
        OrvoSettings = nullptr;
    }

    // A null guard is passed straight through; menuEntriesGuarded shows the window then refuses
    // its guarded entries.
    TfrmMain& open(TAccessGuard* guard = nullptr)
    {
        TMainFormServices services;
        services.Connection = &db.connection();
        // Captures the fixture, so the window sees the current value of settings at each call, not
        // a copy taken at open().
        services.Settings = [this] { return settings; };
        // Each label run is recorded first and only then handed to printLabels, so the record
        // holds the call even when the printer throws.
        services.PrintLabels = [this](int invoice, int order) {
            printed.append({invoice, order});
            if (printLabels)
                printLabels(invoice, order);
        };
        services.Guard = guard;
        services.ShowOrvoSettings = showOrvoSettings;
        services.ProgramVersion = [this] { return versions.first(); };
        form = std::make_unique<TfrmMain>(services);
        // A normal, fixed-size window gives stable geometry for the pixel, click and button-size
        // checks.
        form->setWindowState(Qt::WindowNoState);
        form->resize(1000, 700);
        form->show();
        return *form;
    }

    // Status panel 0 shows the numeric code of the last key the window handled, e.g. "98" after
    // keypad 2.
    QString keyCode() const { return form->StatusPanel0->text(); }

    // A keypad key as the window system sends it; a key held down comes again with
    // the repeat flag.
    void keypad(Qt::Key key, bool autoRepeat = false)
    {
        // The text carries the key's character and the Keypad modifier, and the event goes
        // straight to the invoice grid, so the window must catch it there.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, QString(QChar(key)), autoRepeat);
        QApplication::sendEvent(form->dbGridInvoices, &press);
    }

    // A product "MARG" with a label text, linked to a printer.
    void addLabelledProduct()
    {
        // The menu category's new id links the price row to it.
        const qint64 pizzas = db.insert("CatMenu", {{"Description", "Pizzas"}});
        db.insert("Prices", {{"Code", "MARG"},
                             {"LabelDesc", "Margherita"},
                             {"Size", "L"},
                             {"CatMenuCode", pizzas},
                             {"Recipe", 5}});
        db.insert("PricesLinkPrinters", {{"fkPricesID", 5}});
    }

    // Another station stamps the order on a connection of its own.
    void stampElsewhere(int invoiceNum)
    {
        // A second connection, so the stamp is written outside the window's own connection and
        // only a refresh can show it.
        pw::db::Connection other;
        other.setConnectionString(db.connectionString());
        other.open();
        pw::db::Command stamp(&other);
        // With parameter checking off, the colons in the time literal are not taken as parameter
        // markers.
        stamp.setParamCheck(false);
        stamp.setCommandText(
            QStringLiteral(
                "UPDATE Invoices SET TimeStampCooked = '2026-12-11 18:05:00' WHERE InvoiceNum = %1")
                .arg(invoiceNum));
        // Exactly one order row must be stamped; a failed comparison returns from this helper.
        QCOMPARE(stamp.execute(), 1);
    }
};

// Samples the cell's drawn colour 3 pixels in from its left edge at its vertical centre, from a
// grab of the viewport as currently painted.
QColor pixelOf(QTableView* grid, int row, int column)
{
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return image.pixelColor(cell.left() + 3, cell.center().y());
}

} // namespace

// Each private slot runs as one test; platewatchSettingsDialog_data feeds its rows to
// platewatchSettingsDialog, which runs once for each row.
class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void componentsAndTitle();
    void keypadFourMarksAndPrintsLabels();
    void enterShowsThirteenOnly();
    void keysNeverReachTheGrids();
    void keypadZeroCloses();
    void buttonsFollowTheScreen();
    void sizeButtons();
    void selectedRowColours();
    void touchSelectsRow();
    void menuEntriesGuarded();
    void platewatchSettingsDialog_data();
    void platewatchSettingsDialog();
    void statusClock();
    void settingsFromTheStore();
    void programVersion();
    void aboutBox();
    void heldKeypadKeys();
    void tapBelowTheLastRowKeepsTheCurrentOrder();
    void touchOnlyStationLeavesVanishedOrdersItems();
    void failedLabelRunDoesNotPrintTwice();
    void outageRecoversWithNobodyAtTheScreen();
    void platewatchSettingsFailedSaveThenCancel();
};

void TestMainForm::componentsAndTitle()
{
    FormFixture f;
    auto& form = f.open();
    // Every widget below is looked up by object name, so renaming one breaks this test.
    QCOMPARE(form.objectName(), QString("frmMain"));
    for (const char* name :
         {"MainMenu1", "StatusBar1", "PnlButtons", "BtnMark", "BtnUp", "BtnDown", "BtnSwitchView",
          "BtnDisplay", "BtnQuit", "pnlViewStatus", "Button1", "panelMain", "dbGridInvoices",
          "dbGridLineItem", "SystemSettings1", "PlatewatchSettings1"})
        QVERIFY2(form.findChild<QObject*>(name), name);
    QCOMPARE(form.SystemSettings1->text(), QString("Orvo Settings"));
    QCOMPARE(form.PlatewatchSettings1->text(), QString("Platewatch Settings"));
    QCOMPARE(form.windowTitle(), QString("Order Preparation. Version: 1.2.3.4"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Order Preparation. Version: 1.2.3.4"));
    // Shown in the preparing list.
    QCOMPARE(form.pnlViewStatus->text(), QString("To be Prepared"));
    QCOMPARE(form.BtnMark->text(), QString("Done (4)"));
    QCOMPARE(form.BtnDisplay->text(), QString("Display (5)"));
    QCOMPARE(form.BtnSwitchView->text(), QString("Switch\n View (6)"));
    QCOMPARE(form.BtnQuit->text(), QString("Quit (0)"));
    QVERIFY(form.dbGridInvoices->isVisible());
    QVERIFY(!form.dbGridLineItem->isVisible());
    QVERIFY(!form.Button1->isVisible());
    QCOMPARE(form.PnlButtons->width(), 111);
    QCOMPARE(form.pnlViewStatus->height(), 41);
    QCOMPARE(form.StatusPanel0->width(), 300);
    // The preparing list hides the lead-time column and shows the lapsed one;
    // buttonsFollowTheScreen checks the reverse for the done list.
    QVERIFY(form.dbGridInvoices->isColumnHidden(TInvoicesModel::colLeadTime));
    QVERIFY(!form.dbGridInvoices->isColumnHidden(TInvoicesModel::colLapsed));
    QCOMPARE(form.dbGridInvoices->font().pixelSize(), 19);
    QVERIFY(form.dbGridInvoices->font().bold());
    // Opening the window starts the periodic refresh timer.
    QVERIFY(form.Screen().timerRefreshData().isActive());
}

void TestMainForm::keypadFourMarksAndPrintsLabels()
{
    FormFixture f;
    pw::platform::PdfPrinters printers;
    pw::platform::setPrinters(&printers);
    TLabelSettings labelSettings;
    labelSettings.PrinterName = "Label Printer";
    TKitchenLabels labels([&] { return labelSettings; });
    const int invoice = f.addOrder(17, QTime(18, 0));
    f.addLabelledProduct();
    f.addLine(invoice, 1, "MARG", "Margherita");
    f.addLine(invoice, 2, "MARG", "Margherita");

    // Own services instead of FormFixture::open, so PrintLabels goes straight to TKitchenLabels
    // and the PDF printer double.
    TMainFormServices services;
    services.Connection = &f.db.connection();
    services.Settings = [&] { return f.settings; };
    services.PrintLabels = [&](int inv, int order) { labels.PrintLabels(inv, order, QString()); };
    services.ProgramVersion = [] { return QString("1.0.0.0"); };
    TfrmMain form(services);
    form.show();
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 1);
    // Keypad 4 shows code 100, stamps the order as cooked at the fixture clock's time, prints its
    // labels and drops it from the list.
    QTest::keyClick(&form, Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(form.StatusPanel0->text(), QString("100"));
    QCOMPARE(f.cooked(invoice).toString(), QString("2026-12-11 18:07:00"));
    QCOMPARE(printers.jobs.size(), size_t(1));
    // Both lines fit one page because SideBySide is left at its default here;
    // failedLabelRunDoesNotPrintTwice sets it off and gets one page per line.
    QCOMPARE(printers.jobs.front().pageCount, 1); // two products side by side on one label
    QVERIFY(printers.jobs.front().linesOnPage(1).join('|').contains("Order #: 17"));
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 0);
    pw::platform::setPrinters(nullptr);
}

void TestMainForm::enterShowsThirteenOnly()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 5));
    auto& form = f.open();
    const TOrderScreenState before = form.Screen().State();
    // Return and keypad Enter both report code 13 and must change nothing: not the view, not the
    // row, no print and no query.
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(f.keyCode(), QString("13"));
    QTest::keyClick(form.dbGridInvoices, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.keyCode(), QString("13"));
    const TOrderScreenState& after = form.Screen().State();
    QCOMPARE(after.FShowingFinished, before.FShowingFinished);
    QCOMPARE(after.LineItemsShown, before.LineItemsShown);
    QCOMPARE(form.Screen().InvoiceRow(), 0);
    QVERIFY(f.printed.isEmpty());
    // An empty query text means nothing was run through the generic database query.
    QVERIFY(GenericDB->Query.sql().isEmpty());
}

void TestMainForm::keysNeverReachTheGrids()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 5));
    auto& form = f.open();
    form.dbGridInvoices->setFocus();
    // A plain arrow is reported (code 40) but the grid's own navigation never sees it, so the
    // current row stays at 0.
    QTest::keyClick(form.dbGridInvoices, Qt::Key_Down);
    QCOMPARE(f.keyCode(), QString("40"));
    QCOMPARE(form.dbGridInvoices->currentIndex().row(), 0);
    QCOMPARE(form.Screen().InvoiceRow(), 0);
    // Keypad 2 is the window's own "down" and moves the current row from 0 to 1.
    QTest::keyClick(form.dbGridInvoices, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(f.keyCode(), QString("98"));
    QCOMPARE(form.dbGridInvoices->currentIndex().row(), 1);
    // Keypad 7 is reported (103) but does not move the row.
    QTest::keyClick(form.dbGridInvoices, Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(f.keyCode(), QString("103"));
    QCOMPARE(form.dbGridInvoices->currentIndex().row(), 1);
}

void TestMainForm::keypadZeroCloses()
{
    FormFixture f;
    auto& form = f.open();
    QVERIFY(form.isVisible());
    QTest::keyClick(&form, Qt::Key_0, Qt::KeypadModifier);
    QCOMPARE(f.keyCode(), QString("96"));
    QVERIFY(!form.isVisible());
}

void TestMainForm::buttonsFollowTheScreen()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    auto& form = f.open();
    // Display switches to the line-item grid and relabels itself "Back (5)"; Mark and Switch View
    // stay disabled until the list is back.
    QTest::mouseClick(form.BtnDisplay, Qt::LeftButton);
    QVERIFY(form.dbGridLineItem->isVisible());
    QVERIFY(!form.dbGridInvoices->isVisible());
    QCOMPARE(form.BtnDisplay->text(), QString("Back (5)"));
    QVERIFY(!form.BtnMark->isEnabled());
    QVERIFY(!form.BtnSwitchView->isEnabled());
    QTest::mouseClick(form.BtnDisplay, Qt::LeftButton);
    QVERIFY(form.dbGridInvoices->isVisible());
    // Switching to the done list turns Mark into Undo and swaps which of the lapsed and lead-time
    // columns is shown.
    QTest::mouseClick(form.BtnSwitchView, Qt::LeftButton);
    QCOMPARE(form.pnlViewStatus->text(), QString("Already Prepared"));
    QCOMPARE(form.BtnMark->text(), QString("Undo (4)"));
    QVERIFY(form.dbGridInvoices->isColumnHidden(TInvoicesModel::colLapsed));
    QVERIFY(!form.dbGridInvoices->isColumnHidden(TInvoicesModel::colLeadTime));
    QVERIFY(!form.BtnDisplay->isEnabled()); // nothing finished yet
    // One run of this timer handler changes the Switch View text to show 15 instead of 6.
    form.Screen().TmrShowUnpreparedTimer();
    QCOMPARE(form.BtnSwitchView->text(), QString("Switch\n View (15)"));
    QTest::mouseClick(form.BtnQuit, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

void TestMainForm::sizeButtons()
{
    FormFixture f;
    auto& form = f.open();
    for (int panelHeight : {450, 603, 609}) {
        form.PnlButtons->setFixedHeight(panelHeight);
        // Delivers the posted resize and layout events, so the buttons have their new geometry
        // before it is checked.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(form.PnlButtons->height(), panelHeight);
        // Each button height comes from ButtonHeight for six slots: 450 gives 75; under the
        // rounding to even named below, 603 gives 100.5, which goes to 100.
        const int height = pw::kitchen::ButtonHeight(panelHeight, 6);
        for (QPushButton* button : {form.BtnMark, form.BtnUp, form.BtnDown, form.BtnSwitchView, form.BtnQuit})
            QCOMPARE(button->height(), height);
        QCOMPARE(form.BtnMark->y(), 0);
        // Mark, Up and Down take slots 0 to 2, Switch View slot 3 and Display starts at slot 4;
        // Quit is pinned to the bottom edge, and Display stretches down to meet it.
        QCOMPARE(form.BtnSwitchView->y(), 3 * height);
        QCOMPARE(form.BtnQuit->y() + height, panelHeight);
        QCOMPARE(form.BtnDisplay->y(), 4 * height);
        QCOMPARE(form.BtnDisplay->y() + form.BtnDisplay->height(), form.BtnQuit->y());
    }
    QCOMPARE(form.BtnMark->height(), 102); // 609 / 6 = 101.5, to even
}

void TestMainForm::selectedRowColours()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0)); // late at 18:07
    f.addOrder(2, QTime(18, 3)); // due
    f.addOrder(3, QTime(18, 30));
    auto& form = f.open();
    auto* grid = form.dbGridInvoices;
    QCOMPARE(form.Screen().InvoiceRow(), 0);
    // The selected row is drawn black even though its order is late.
    QCOMPARE(pixelOf(grid, 0, 0), QColor(Qt::black));
    QCOMPARE(pixelOf(grid, 1, 0), QColor(Qt::yellow));
    // An order due later is drawn neither yellow nor red.
    QVERIFY(pixelOf(grid, 2, 0) != QColor(Qt::yellow) && pixelOf(grid, 2, 0) != QColor(Qt::red));
    QTest::keyClick(&form, Qt::Key_2, Qt::KeypadModifier);
    // Once the selection moves on, the late row shows its red and the newly selected due row turns
    // black.
    QCOMPARE(pixelOf(grid, 0, 0), QColor(Qt::red));
    QCOMPARE(pixelOf(grid, 1, 0), QColor(Qt::black));
}

void TestMainForm::touchSelectsRow()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 5));
    auto& form = f.open();
    auto* grid = form.dbGridInvoices;
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    // Clicking the middle of row 1 selects that order on the screen too, not only in the view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(form.Screen().InvoiceRow(), 1);
    // The selection must survive a reload of the list.
    form.Screen().RefreshData();
    QCOMPARE(grid->currentIndex().row(), 1);
}

void TestMainForm::menuEntriesGuarded()
{
    {
        FormFixture f;
        RecordingGuard refusing;
        auto& form = f.open(&refusing);
        form.PlatewatchSettings1->trigger();
        form.SystemSettings1->trigger();
        // Each guarded entry asks for "GL020" once, and a refusal means no dialog at all.
        QCOMPARE(refusing.asked, QStringList({"GL020", "GL020"}));
        QVERIFY(f.doubles.modal.shown.isEmpty());
    }
    {
        FormFixture f;
        auto& form = f.open(); // no check in place: refused
        form.PlatewatchSettings1->trigger();
        QVERIFY(f.doubles.modal.shown.isEmpty());
    }
    {
        FormFixture f;
        GrantingGuard granting;
        auto& form = f.open(&granting);
        // The scripted answer for the next modal dialog; mrCancel closes the settings dialog
        // without saving.
        f.doubles.modal.answer(mrCancel);
        form.PlatewatchSettings1->trigger();
        QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmPlatewatchSettings"}));
        QCOMPARE(f.doubles.modal.last().caption, QString("Platewatch Settings"));
        // Without the suite's settings dialog, the person granted is told it is not here.
        f.doubles.modal.answer(mrOk);
        form.SystemSettings1->trigger();
        QCOMPARE(f.doubles.modal.shown.size(), 2);
        QCOMPARE(f.doubles.modal.last().kind, QString("Information"));
        QCOMPARE(f.doubles.modal.last().text,
                 QString("The Orvo Settings dialog is not available on this station.\r"
                         "Change the suite's settings in the back-office program."));
        QCOMPARE(granting.asked, QStringList({"GL020", "GL020"}));
    }
    {
        FormFixture f;
        GrantingGuard granting;
        QList<QWidget*> opened;
        // When a handler is supplied, the entry calls it with the main window as parent and shows
        // no modal box of its own.
        f.showOrvoSettings = [&](QWidget* parent) { opened.append(parent); };
        auto& form = f.open(&granting);
        form.SystemSettings1->trigger();
        QCOMPARE(opened, QList<QWidget*>({&form}));
        QVERIFY(f.doubles.modal.shown.isEmpty());
    }
}

void TestMainForm::platewatchSettingsDialog_data()
{
    // stored is the value in SysData before the dialog, toggle whether the checkbox is flipped, ok
    // whether OK or Cancel closes it, checked the state the dialog must show, and after the value
    // expected in SysData.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("after");
    QTest::newRow("on, toggled off, OK") << "1" << true << true << true << "0";
    QTest::newRow("off, toggled on, OK") << "0" << true << true << false << "1";
    QTest::newRow("on, unchanged, OK") << "1" << false << true << true << "1";
    // "Y" is read as checked, and an OK with no change still writes it back in the form "1".
    QTest::newRow("yes, unchanged, OK, written as 1") << "Y" << false << true << true << "1";
    QTest::newRow("on, toggled, Cancel") << "1" << true << false << true << "1";
}

void TestMainForm::platewatchSettingsDialog()
{
    QFETCH(QString, stored);
    QFETCH(bool, toggle);
    QFETCH(bool, ok);
    QFETCH(bool, checked);
    QFETCH(QString, after);
    FormFixture f;
    // Every GLOBAL key stored, so a save only writes what changed.
    f.orvoSettings.Global->UpdateAll();
    // Only the monitor flag is overwritten, then the store is reloaded so the dialog starts from
    // the stored value.
    f.db.exec("UPDATE SysData SET Value = '" + stored +
              "' WHERE Class = 'GLOBAL' AND Item = 'APP_PREPMONITOR_ACTIVE'");
    f.orvoSettings.Global->Populate();
    // The row count is taken after UpdateAll, so any row the save inserts shows up in the last
    // check.
    const int rows = f.db.count("SysData");
    GrantingGuard granting;
    auto& form = f.open(&granting);
    // Starts opposite to the expected state, so the check fails if the dialog is never shown.
    bool shownChecked = !checked;
    f.doubles.modal.answerWith([&](QDialog& dialog) {
        auto& settings = static_cast<TfrmPlatewatchSettings&>(dialog);
        shownChecked = settings.chkUseCustomePrepMonitor->isChecked();
        if (toggle)
            settings.chkUseCustomePrepMonitor->toggle();
        (ok ? settings.btnOK : settings.btnCancel)->click();
        // Returning the dialog's own result gives the form the same outcome as a real modal run.
        return dialog.result();
    });
    form.PlatewatchSettings1->trigger();
    QCOMPARE(shownChecked, checked);
    QCOMPARE(
        f.db.scalar("SELECT Value FROM SysData WHERE Class = 'GLOBAL' AND Item = 'APP_PREPMONITOR_ACTIVE'")
            .toString(),
        after);
    QCOMPARE(f.db.count("SysData"), rows);
}

void TestMainForm::statusClock()
{
    FormFixture f;
    auto& form = f.open();
    f.doubles.clock.set(KitchenFixture::at(QTime(9, 5, 7)));
    // Formats the date and time from the clock double; the time of day is set just above.
    form.UpdateStatusClock();
    QCOMPARE(form.StatusDateTime->text(), QString("11 Dec 26 09:05:07"));
    QVERIFY(form.StatusNumLock->text().startsWith("Num:"));
    QVERIFY(form.StatusCapsLock->text().startsWith("Caps:"));
    // A keypad digit sets the Num Lock panel to On, a keypad arrow sets it to Off, and the arrow
    // still reports its code, 38.
    QTest::keyClick(&form, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(form.StatusNumLock->text(), QString("Num: On"));
    QTest::keyClick(&form, Qt::Key_Up, Qt::KeypadModifier);
    QCOMPARE(form.StatusNumLock->text(), QString("Num: Off"));
    QCOMPARE(f.keyCode(), QString("38"));
}

// The screen reads the GLOBAL settings as they are at each query.
void TestMainForm::settingsFromTheStore()
{
    FormFixture f;
    TOrvoGlobalSettings& global = *f.orvoSettings.Global;
    // DayStart and FoodPrep are fractions of a day: the default 05:00 is 5/24 and 12 minutes is
    // 12/(24*60).
    TPrepSettings settings = PrepSettingsFromOrvoSettings();
    QCOMPARE(settings.DayStart, 5.0 / 24);
    QCOMPARE(settings.FoodPrep, 12.0 / (24 * 60));
    QVERIFY(!settings.PrepMonitorActive);
    // Changes go to the in-memory store only; the next read of the settings reflects them without
    // a save.
    global.Key("DAY START")->SetValue("06:30");
    global.Key("FOOD PREP")->SetValue("00:05");
    global.Key("APP_PREPMONITOR_ACTIVE")->SetAsBoolean(true);
    settings = PrepSettingsFromOrvoSettings();
    QCOMPARE(settings.DayStart, 6.5 / 24);
    QCOMPARE(settings.FoodPrep, 5.0 / (24 * 60));
    QVERIFY(settings.PrepMonitorActive);

    // The default services read their settings from the store, so the query below carries the
    // 06:30 day start set above.
    TMainFormServices services = DefaultMainFormServices();
    services.Connection = &f.db.connection();
    services.ProgramVersion = [] { return QString("1.0.0.0"); };
    TfrmMain form(services);
    form.show();
    // The query text is checked line by line: line index 6 holds the day-start bound and line
    // index 9 the oven-stamp condition.
    QCOMPARE(form.Screen().qryInvoices.sql().value(6),
             QString("   AND Invoices.Date >= '2026-12-11 06:30:00'"));
    QCOMPARE(form.Screen().qryInvoices.sql().value(9), QString("   AND OvenTimeStamp is not NULL"));
}

void TestMainForm::programVersion()
{
    QTemporaryDir dir;
    QCOMPARE(GetProgramVersion(programFileWithVersion(dir, "1.2.3.4")), QString("1.2.3.4"));
    // Prefilled with 7 and 9, so the check below can show that a file with no stamp leaves the
    // struct untouched.
    TVSFixedFileInfo info{7, 9};
    const QString plain = dir.filePath("plain");
    QFile out(plain);
    out.open(QIODevice::WriteOnly);
    out.write("no version here");
    out.close();
    TtvAPIThing().GetFixedFileInfo(plain, info);
    QCOMPARE(info.dwFileVersionMS, 7u); // left as it was
    QCOMPARE(GetProgramVersion(plain), QString("0.0.0.0"));
    // The stamp of this very build.
    QCOMPARE(GetProgramVersion(), TFileVersion::StampedVersion());

    FormFixture f;
    // The version read from the stamped file becomes the window title.
    f.versions = {GetProgramVersion(programFileWithVersion(dir, "1.2.3.4"))};
    QCOMPARE(f.open().windowTitle(), QString("Order Preparation. Version: 1.2.3.4"));
}

void TestMainForm::aboutBox()
{
    pw::test::PlatformDoubles doubles;
    // Seven hex digits, so the serial label shows "A1B2-C3D": a first group of four, then the
    // rest, with no zero padding.
    doubles.systemInfo.serial = 0xA1B2C3Du;
    doubles.systemInfo.cpu.name = "  Test CPU  ";
    // 8 GiB shows as 8192 MB; available memory of 3 GiB plus 600 MiB shows as 3072 + 600 = 3672
    // MB.
    doubles.systemInfo.mem.totalPhysBytes = 8ull << 30;
    doubles.systemInfo.mem.availPhysBytes = (3ull << 30) + (600ull << 20);
    // The about box takes its title and product name from the application display name.
    QGuiApplication::setApplicationDisplayName("Order Preparation. Version: 1.2.3.4");
    TfrmAboutZQ about;
    QCOMPARE(about.objectName(), QString("frmAboutZQ"));
    QCOMPARE(about.lblVersion->text(), "Version: " + GetProgramVersion());
    QCOMPARE(about.lblHDSerial->text(), QString("A1B2-C3D"));
    // The computer name, OS and IP address come from the doubles' own values.
    QCOMPARE(about.lblCompName->text(), QString("KITCHEN-1"));
    QCOMPARE(about.lblOS->text(), doubles.systemInfo.os);
    QCOMPARE(about.lblProcessor->text(), QString("Test CPU"));
    QCOMPARE(about.lblMemory->text(), QString("8192 MB"));
    QCOMPARE(about.lblFreeMemory->text(), QString("3672 MB"));
    QCOMPARE(about.lblIPAddress->text(), QString("192.168.1.20"));
    QCOMPARE(about.windowTitle(), QString("About Order Preparation. Version: 1.2.3.4"));
    QCOMPARE(about.lblProductName->text(), QString("Order Preparation. Version: 1.2.3.4"));
    QCOMPARE(TfrmAboutZQ::SerialText(0x1A2B3C4Du), QString("1A2B-3C4D"));
    // Each click hands one target to the shell double; the first is a mail link.
    about.Label6Click();
    about.Label17Click();
    QCOMPARE(doubles.shell.opened.size(), 2);
    QVERIFY(doubles.shell.opened[0].startsWith("mailto:"));
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    about.show();
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

// Holding keypad 4 marks one order: the repeats do nothing. 2 runs on down the list.
void TestMainForm::heldKeypadKeys()
{
    FormFixture f;
    for (int order = 1; order <= 4; ++order)
        f.addOrder(order, QTime(18, order));
    auto& form = f.open();
    f.keypad(Qt::Key_4);
    // Auto-repeats of keypad 4 are ignored, so exactly one order is marked and printed and three
    // stay listed.
    for (int repeat = 0; repeat < 3; ++repeat)
        f.keypad(Qt::Key_4, true);
    QCOMPARE(f.keyCode(), QString("100"));
    QCOMPARE(f.printed.size(), 1);
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 3);
    f.keypad(Qt::Key_2);
    // Repeats of keypad 2 do move: from row 0 the press goes to row 1 and the repeat to row 2.
    f.keypad(Qt::Key_2, true);
    QCOMPARE(form.dbGridInvoices->currentIndex().row(), 2);
    for (Qt::Key held : {Qt::Key_5, Qt::Key_6, Qt::Key_0})
        f.keypad(held, true);
    QVERIFY(form.isVisible());
    QVERIFY(form.dbGridInvoices->isVisible());
    QCOMPARE(form.pnlViewStatus->text(), QString("To be Prepared"));
}

// A tap on the empty part of the grid keeps the current order highlighted, so
// "Done (4)" marks the order the cook sees.
void TestMainForm::tapBelowTheLastRowKeepsTheCurrentOrder()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    const int second = f.addOrder(2, QTime(18, 5));
    auto& form = f.open();
    auto* grid = form.dbGridInvoices;
    QTest::keyClick(&form, Qt::Key_2, Qt::KeypadModifier);
    const QRect last = grid->visualRect(grid->model()->index(1, 0));
    const QPoint below(last.center().x(), last.bottom() + 30);
    // The click point lies 30 pixels below the last row and hits no cell.
    QVERIFY(!grid->indexAt(below).isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(form.Screen().InvoiceRow(), 1);
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(grid->selectionModel()->isRowSelected(1, QModelIndex()));
    QCOMPARE(pixelOf(grid, 1, 0), QColor(Qt::black)); // the highlight of a due order
    QTest::mouseClick(form.BtnMark, Qt::LeftButton);
    // Done (4) prints the order still highlighted: the second invoice, order number 2.
    QCOMPARE(f.printed, (QList<QPair<int, int>>{{second, 2}}));
}

// Line items shown on a touch-only station, and their order marked at another
// station: the refresh brings the list back, where every button works again.
void TestMainForm::touchOnlyStationLeavesVanishedOrdersItems()
{
    FormFixture f;
    const int invoice = f.addOrder(1, QTime(18, 0));
    f.addLine(invoice, 1, "MARG", "Margherita");
    auto& form = f.open();
    QTest::mouseClick(form.BtnDisplay, Qt::LeftButton);
    QVERIFY(form.dbGridLineItem->isVisible());
    QCOMPARE(form.BtnDisplay->text(), QString("Back (5)"));
    QVERIFY(form.BtnDisplay->isEnabled());

    f.stampElsewhere(invoice);
    // Running the refresh handler directly picks up the stamp made on the other connection.
    form.Screen().timerRefreshDataTimer();
    QVERIFY(form.dbGridInvoices->isVisible());
    QVERIFY(!form.dbGridLineItem->isVisible());
    // With its order gone from the list, the line-item view closes and the list shows zero rows;
    // the buttons are enabled again.
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 0);
    QCOMPARE(form.BtnDisplay->text(), QString("Display (5)"));
    QVERIFY(form.BtnMark->isEnabled());
    QVERIFY(form.BtnSwitchView->isEnabled());
    QTest::mouseClick(form.BtnSwitchView, Qt::LeftButton);
    QCOMPARE(form.pnlViewStatus->text(), QString("Already Prepared"));
    // The stamped order now shows in the done list.
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 1);
}

// The label printer fails on the second label. The failure is reported, the
// stamped order leaves the list, and the next press on "Done (4)" is the next
// order's, not a second run of the first one's labels.
void TestMainForm::failedLabelRunDoesNotPrintTwice()
{
    FormFixture f;
    QTemporaryDir logs;
    // Error reports are logged into the temporary folder, which is cleared again at the end.
    pw::errors::setLogFolders({logs.path()});
    pw::platform::PdfPrinters printers;
    pw::platform::setPrinters(&printers);
    // Page 1 prints; the request for page 2 throws, in the middle of the first order's run.
    printers.beforeNewPage = [](int page) {
        if (page == 2)
            throw pw::Exception("The label printer is out of labels");
    };
    TLabelSettings labelSettings;
    labelSettings.PrinterName = "Label Printer";
    // Off, so each of the first order's three lines needs its own page and the run reaches page 2.
    labelSettings.SideBySide = false;
    TKitchenLabels labels([&] { return labelSettings; });
    f.printLabels = [&](int invoice, int order) { labels.PrintLabels(invoice, order, QString()); };
    f.addLabelledProduct();
    const int first = f.addOrder(1, QTime(18, 0));
    for (int line = 1; line <= 3; ++line)
        f.addLine(first, line, "MARG", "Margherita");
    const int second = f.addOrder(2, QTime(18, 5));
    f.addLine(second, 1, "MARG", "Margherita");
    auto& form = f.open();

    QTest::mouseClick(form.BtnMark, Qt::LeftButton);
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QString("TfrmMsgDlgLst"));
    QVERIFY(f.doubles.modal.last().text.contains("Error: The label printer is out of labels"));
    // The cooked stamp is written even though the label run failed, so the order leaves the list
    // and one row remains.
    QCOMPARE(f.cooked(first).toString(), QString("2026-12-11 18:07:00"));
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 1);

    f.doubles.clock.set(KitchenFixture::at(QTime(18, 8)));
    QTest::mouseClick(form.BtnMark, Qt::LeftButton);
    // The second press runs the second order's labels; its single line needs only page 1, so the
    // printer never throws again and no second box appears.
    QCOMPARE(f.printed, (QList<QPair<int, int>>{{first, 1}, {second, 2}}));
    QCOMPARE(f.cooked(first).toString(), QString("2026-12-11 18:07:00"));
    QCOMPARE(f.cooked(second).toString(), QString("2026-12-11 18:08:00"));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    pw::platform::setPrinters(nullptr);
    pw::errors::setLogFolders({});
}

// The database goes away and comes back while nobody is at the screen: one box,
// the refresh runs on behind it, and the box closes itself once the list is read.
void TestMainForm::outageRecoversWithNobodyAtTheScreen()
{
    FormFixture f;
    f.addOrder(1, QTime(18, 0));
    // The refresh at open is stamped with this clock time.
    f.doubles.clock.set(KitchenFixture::at(QTime(12, 30)));
    auto& form = f.open();
    QCOMPARE(form.StatusPanel1->text(), QString("Last refresh at 12:30:00"));

    const QString file = f.db.file();
    const QString away = file + ".away";
    // Closing the connection and renaming the database file away makes the next refresh fail.
    f.db.connection().close();
    QVERIFY(QFile::rename(file, away));
    f.doubles.clock.set(KitchenFixture::at(QTime(12, 31)));
    QString statusWhileOpen;
    bool listedWhileOpen = true;
    int closedWith = -1;
    f.doubles.modal.answerWith([&](QDialog& box) {
        // 300 ms after the box opens, this records what the screen shows behind it, moves the
        // clock to 12:34 and restores the file so a later refresh succeeds.
        QTimer::singleShot(300, [&] {
            statusWhileOpen = form.StatusPanel1->text();
            listedWhileOpen = form.dbGridInvoices->model()->rowCount() > 0;
            f.doubles.clock.set(KitchenFixture::at(QTime(12, 34)));
            QFile::rename(away, file);
        });
        // Should the box stay open, the test ends it rather than hang.
        QTimer::singleShot(15000, &box, [&box] { box.done(-2); });
        // Runs a real event loop, so the refresh timer keeps firing behind the box until it closes
        // itself.
        closedWith = box.exec();
        return closedWith;
    });
    // A 20 ms interval makes the failing refresh and the later recovery come fast.
    form.Screen().timerRefreshData().start(20);
    // Ok means the box was closed by the recovered refresh, not by the 15-second guard, which
    // closes it with -2.
    QTRY_COMPARE_WITH_TIMEOUT(closedWith, int(QMessageBox::Ok), 20000);
    // Repeated failed refreshes must not stack further boxes.
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.last().text.startsWith(
        "Failed to refresh invoices that are being prepared\rReason: "));
    // While the database is away, the status gives the time of the first failure and the list is
    // emptied.
    QCOMPARE(statusWhileOpen, QString("Database unreachable since 12:31"));
    QVERIFY(!listedWhileOpen);
    QCOMPARE(form.StatusPanel1->text(), QString("Last refresh at 12:34:00"));
    QCOMPARE(form.dbGridInvoices->model()->rowCount(), 1);
    QVERIFY(form.Screen().timerRefreshData().isActive());
}

// The save fails (the table is away) and the person cancels: the program goes on with
// the value the database holds, and a later save of another setting keeps it.
void TestMainForm::platewatchSettingsFailedSaveThenCancel()
{
    FormFixture f;
    QTemporaryDir logs;
    pw::errors::setLogFolders({logs.path()});
    // Stores every GLOBAL key first, so the later save only has to update rows.
    f.orvoSettings.Global->UpdateAll();
    GrantingGuard granting;
    auto& form = f.open(&granting);
    bool exposed = false;
    bool openAfterFailure = false;
    f.doubles.modal.answerWith([&](QDialog& dialog) {
        auto& settings = static_cast<TfrmPlatewatchSettings&>(dialog);
        dialog.show();
        // Key events need the dialog shown and exposed before they can reach its widgets.
        exposed = QTest::qWaitForWindowExposed(&dialog);
        settings.chkUseCustomePrepMonitor->setFocus();
        QTest::keyClick(settings.chkUseCustomePrepMonitor, Qt::Key_Space);
        // Renaming the table away makes OK's save fail.
        f.db.exec("ALTER TABLE SysData RENAME TO SysDataAway");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK, the default button
        // The failed save must leave the settings dialog open.
        openAfterFailure = dialog.isVisible();
        f.db.exec("ALTER TABLE SysDataAway RENAME TO SysData");
        // Escape cancels once the table is back; the cancel must not write the toggled value.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return dialog.result();
    });
    form.PlatewatchSettings1->trigger();
    QVERIFY(exposed);
    QVERIFY(openAfterFailure);
    // The dialog came first, then the error list box for the failed save.
    QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmPlatewatchSettings", "TfrmMsgDlgLst"}));
    QVERIFY(f.doubles.modal.last().text.contains("SysData"));
    // The in-memory flag keeps the value the database holds, not the toggled one.
    QVERIFY(!PrepSettingsFromOrvoSettings().PrepMonitorActive);

    f.orvoSettings.Global->Key("FOOD PREP")->SetValue("00:15");
    // A later save of all keys writes the monitor flag as "0", so the toggle that was cancelled
    // never reaches the table.
    f.orvoSettings.Global->UpdateAll();
    QCOMPARE(
        f.db.scalar("SELECT Value FROM SysData WHERE Class = 'GLOBAL' AND Item = 'APP_PREPMONITOR_ACTIVE'")
            .toString(),
        QString("0"));
    QCOMPARE(
        f.db.scalar("SELECT Value FROM SysData WHERE Class = 'GLOBAL' AND Item = 'FOOD PREP'").toString(),
        QString("00:15"));
    pw::errors::setLogFolders({});
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots as tests;
// the moc include supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
