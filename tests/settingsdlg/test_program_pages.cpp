/*
 * Qt Test cases that drive the settings dialog's program pages the way a user would. Each test
 * seeds global settings through a SettingsFixture before the dialog reads them, shows one page,
 * and works its widgets with key presses or clicks. It then checks the widgets, the Apply button,
 * the dialogs recorded by the test doubles, and what is stored after Apply or close. File and
 * message dialogs never appear: their answers are queued on `d.f.doubles` before the action that
 * opens them, and what they were asked is read back afterwards. Each slot builds its own
 * ShownDialog, so no dialog state carries from one test to the next.
 */
#include "errors/message_dialog.h"
#include "settings/text_utils.h"
#include "settingsdlg/backup_page.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/imaging_page.h"
#include "settingsdlg/picklists_page.h"
#include "settingsdlg/pole_display_page.h"
#include "settingsdlg/program_reports_page.h"
#include "settingsdlg/settings_dialog_state.h"
#include "settingsdlg/stock_page.h"
#include "settingsdlg/updates_page.h"
#include "shown_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using pw::test::SettingsFixture;
using pw::test::ShownDialog;

namespace {

// Section name under which every seeded and stored global setting in these tests lives.
const QString kGlobal = QStringLiteral("GLOBAL");

// Sends Ctrl+A to whichever widget has focus, so the keyClicks that follow replace its text
// instead of appending to it; focus must be set first.
void selectAll()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestProgramPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesInOrderAndTypedInto();
    void backupFolderChosen_data();
    void backupFolderChosen();
    void backupPathClearedByAClick();
    void stockCostMethodShown_data();
    void stockCostMethodShown();
    void stockCostMethodWrittenAtOnce();
    void picklistColumnsShown_data();
    void picklistColumnsShown();
    void picklistColumnsSaved_data();
    void picklistColumnsSaved();
    void unreadablePicklistColumnsKept();
    void imagingMessageAloneMarksNothing();
    void imagingPreviewColours();
    void imagingPictureForThePreviewOnly();
    void grvGroupFollowsItsSetting_data();
    void grvGroupFollowsItsSetting();
};

// The program pages in their order; text typed into the focused box is kept to its
// length, numbers typed into the spin box and a box ticked with the space bar are saved.
void TestProgramPages::pagesInOrderAndTypedInto()
{
    // Nothing is seeded, so the pages show their defaults, such as the pole display's first line.
    ShownDialog d;
    TfrmSettings& form = *d.form;
    QStringList captions;
    for (int i = 0; i < form.pgcProgram->count(); ++i)
        captions << form.pgcProgram->tabText(i);
    QCOMPARE(captions, QStringList({"General", "Invoicing", "Reports", "Cashup", "Imaging", "Stock", "Search",
                                    "Backup", "PoleDisplay", "Picklists", "Updates"}));
    // The Reports tab at index 2 is the program reports page object, which other tests reach
    // directly.
    QCOMPARE(form.pgcProgram->widget(2), form.ProgramReportsPage);

    d.showProgramPage(form.PoleDisplayPage);
    QLineEdit* line = form.PoleDisplayPage->txtPoleLine1;
    QCOMPARE(line->text(), QStringLiteral("Next customer please..."));
    line->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), line);
    selectAll();
    const QString typed = QStringLiteral("O'Brien's Pizza: two for one every Tuesday, all day long!");
    // Guards the truncation check: with more than 50 characters typed, only the first 50 may
    // remain in the box.
    QVERIFY(typed.size() > 50);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(line->text(), typed.left(50));
    // Typing into the pole line marks the dialog changed, which is what enables Apply.
    QVERIFY(form.btnApply->isEnabled());

    d.showProgramPage(form.UpdatesPage);
    form.UpdatesPage->spnUpdateCheck->setFocus(Qt::TabFocusReason);
    selectAll();
    // After select-all, "14" replaces the spin box's value rather than adding digits to it.
    QTest::keyClicks(QApplication::focusWidget(), "14");

    d.showProgramPage(form.BackupPage);
    form.BackupPage->chkAutoBackPath2->setFocus(Qt::TabFocusReason);
    // Space toggles the focused check box; a checked box is later stored as "1".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(form.BackupPage->chkAutoBackPath2->isChecked());

    // One Apply writes the changes from all three pages, then turns Apply off again.
    form.btnApply->click();
    QCOMPARE(d.storedGlobal(GlobalKey::Poleline1), typed.left(50));
    QCOMPARE(d.storedGlobal(GlobalKey::Checkforupdates), QStringLiteral("14"));
    QCOMPARE(d.storedGlobal(GlobalKey::Autobackuppath2), QStringLiteral("1"));
    QVERIFY(!form.btnApply->isEnabled());
}

// button picks the first or second browse button, other is stored in the opposite path,
// chooserAnswer is what the fake folder dialog returns (empty means cancelled), saved is the
// expected box text and stored value, and refused says an information message is expected. An
// answer equal to the other path, including two empty paths, is refused and leaves the chosen box
// empty.
void TestProgramPages::backupFolderChosen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("chooserAnswer");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a new folder") << 1 << "/srv/backup"
                                  << "/media/usb"
                                  << "/media/usb" << false;
    QTest::newRow("cancelled empties the path") << 1 << "/srv/backup"
                                                << ""
                                                << "" << false;
    QTest::newRow("cancelled with the other empty") << 1 << ""
                                                    << ""
                                                    << "" << true;
    QTest::newRow("the other path's folder") << 1 << "/srv/backup"
                                             << "/srv/backup"
                                             << "" << true;
    QTest::newRow("second: a new folder") << 2 << "/srv/backup"
                                          << "/media/usb"
                                          << "/media/usb" << false;
    QTest::newRow("second: cancelled with the other empty") << 2 << ""
                                                            << ""
                                                            << "" << true;
    QTest::newRow("second: the first path's folder") << 2 << "/srv/backup"
                                                     << "/srv/backup"
                                                     << "" << true;
}

void TestProgramPages::backupFolderChosen()
{
    QFETCH(int, button);
    QFETCH(QString, other);
    QFETCH(QString, chooserAnswer);
    QFETCH(QString, saved);
    QFETCH(bool, refused);
    // Keys follow the button, so the same rows exercise both backup paths.
    const SettingKey& chosenKey = button == 1 ? GlobalKey::Backuppath1 : GlobalKey::Backuppath2;
    const SettingKey& otherKey = button == 1 ? GlobalKey::Backuppath2 : GlobalKey::Backuppath1;
    // The chosen path starts as "/srv/old", so every row ends with a different value there, and
    // Apply must be on even after a refusal.
    ShownDialog d([&](SettingsFixture& f) {
        f.store(kGlobal, chosenKey, QStringLiteral("/srv/old"));
        f.store(kGlobal, otherKey, other);
    });
    TBackupPage* page = d.form->BackupPage;
    d.showProgramPage(page);
    // Queued before the click, since the browse handler asks the fake dialog synchronously; the
    // dialog records its caption in asked.
    d.f.doubles.fileDialogs.answers = QStringList{chooserAnswer};
    QTest::mouseClick(button == 1 ? page->btnBrowseDir1 : page->btnBrowseDir2, Qt::LeftButton);

    QCOMPARE(d.f.doubles.fileDialogs.asked, QStringList{QStringLiteral("Select a folder")});
    QLineEdit* chosen = button == 1 ? page->txtBackupPath1 : page->txtBackupPath2;
    QCOMPARE(chosen->text(), saved);
    if (refused) {
        // A refusal shows exactly one information message with this text.
        QCOMPARE(d.f.doubles.modal.shown.size(), 1);
        QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
        QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("This path has already been specified"));
    } else {
        QCOMPARE(d.f.doubles.modal.shown.size(), 0);
    }
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    QCOMPARE(UpToNul(d.storedGlobal(chosenKey)), saved);
    // The opposite path is never touched by the choice, refused or not.
    QCOMPARE(UpToNul(d.storedGlobal(otherKey)), other);
}

// The path box is read-only and cleared only through a confirmation; No keeps the text with Apply
// off, Yes empties it and marks the dialog changed.
void TestProgramPages::backupPathClearedByAClick()
{
    ShownDialog d([](SettingsFixture& f) {
        f.store(kGlobal, GlobalKey::Backuppath1, QStringLiteral("/srv/backup"));
        f.store(kGlobal, GlobalKey::Backuppath2, QString());
    });
    TBackupPage* page = d.form->BackupPage;
    d.showProgramPage(page);
    QCOMPARE(page->txtBackupPath1->toolTip(), QStringLiteral("Click to clear path"));
    QVERIFY(page->txtBackupPath1->isReadOnly());

    d.f.doubles.modal.answer(mrNo);
    QTest::mouseClick(page->txtBackupPath1, Qt::LeftButton);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Confirm"));
    QCOMPARE(d.f.doubles.modal.last().text,
             QStringLiteral("This will remove the backup path. Are you sure?"));
    QCOMPARE(d.f.doubles.modal.last().buttons, QStringList({"&Yes", "&No"}));
    QCOMPARE(page->txtBackupPath1->text(), QStringLiteral("/srv/backup"));
    QVERIFY(!d.form->btnApply->isEnabled());

    d.f.doubles.modal.answer(mrYes);
    QTest::mouseClick(page->txtBackupPath1, Qt::LeftButton);
    QCOMPARE(page->txtBackupPath1->text(), QString());
    QVERIFY(d.form->btnApply->isEnabled());

    // An empty box has nothing to clear and asks nothing.
    QTest::mouseClick(page->txtBackupPath2, Qt::LeftButton);
    // Still two confirmations: the click on the empty second box added none.
    QCOMPARE(d.f.doubles.modal.shown.size(), 2);
    d.form->btnApply->click();
    QCOMPARE(UpToNul(d.storedGlobal(GlobalKey::Backuppath1)), QString());
}

// Stored value "0" means fixed cost, "1" FIFO, and "2" matches neither button.
void TestProgramPages::stockCostMethodShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("fifo");
    QTest::newRow("fixed cost") << "0" << true << false;
    QTest::newRow("FIFO") << "1" << false << true;
    QTest::newRow("no such method") << "2" << false << false;
}

// A method the dialog does not know leaves both buttons as they were: unchecked at the
// first showing, and as last shown when the settings are read again.
void TestProgramPages::stockCostMethodShown()
{
    QFETCH(QString, stored);
    QFETCH(bool, fixed);
    QFETCH(bool, fifo);
    ShownDialog d([&](SettingsFixture& f) { f.store(kGlobal, GlobalKey::StockCostCalc, stored); });
    TProgramReportsPage* group = d.form->ProgramReportsPage;
    QCOMPARE(group->radFixedCost->isChecked(), fixed);
    QCOMPARE(group->radFifoCost->isChecked(), fifo);
    // Showing the stored method does not count as a change.
    QVERIFY(!d.form->btnApply->isEnabled());

    // For each known method, it is loaded first and then "2" is loaded over it: both buttons keep
    // the earlier method, and the setting itself still reads "2", so the stale buttons do not
    // write back into it.
    for (const QString& before : {QStringLiteral("0"), QStringLiteral("1")}) {
        d.f.store(kGlobal, GlobalKey::StockCostCalc, before);
        d.form->State().LoadAll(true);
        d.f.store(kGlobal, GlobalKey::StockCostCalc, QStringLiteral("2"));
        d.form->State().LoadAll(true);
        QCOMPARE(group->radFixedCost->isChecked(), before == QLatin1String("0"));
        QCOMPARE(group->radFifoCost->isChecked(), before == QLatin1String("1"));
        QCOMPARE(d.f.settings.Global->Key(GlobalKey::StockCostCalc)->Value(), QStringLiteral("2"));
    }
}

// Choosing a method writes it into the settings at once; Revert keeps it, and the next
// save writes it to the database.
void TestProgramPages::stockCostMethodWrittenAtOnce()
{
    ShownDialog d(
        [](SettingsFixture& f) { f.store(kGlobal, GlobalKey::StockCostCalc, QStringLiteral("0")); });
    TProgramReportsPage* group = d.form->ProgramReportsPage;
    // The page is made current through the outer tab control and then the program tabs.
    d.form->PageControl->setCurrentWidget(d.form->tabAll);
    d.form->pgcProgram->setCurrentWidget(group);
    // The click updates the in-memory setting to "1" while the database still holds "0".
    group->radFifoCost->click();
    QCOMPARE(d.f.settings.Global->Key(GlobalKey::StockCostCalc)->Value(), QStringLiteral("1"));
    QCOMPARE(d.storedGlobal(GlobalKey::StockCostCalc), QStringLiteral("0"));
    QVERIFY(d.form->btnApply->isEnabled());

    // Revert clears the changed state but leaves the FIFO button and the in-memory "1" as they
    // are.
    d.form->btnRevert->click();
    QVERIFY(group->radFifoCost->isChecked());
    QVERIFY(!d.form->btnApply->isEnabled());
    QCOMPARE(d.f.settings.Global->Key(GlobalKey::StockCostCalc)->Value(), QStringLiteral("1"));

    // Still unsaved: closing asks, and Yes writes it.
    d.f.doubles.modal.answer(mrYes);
    // Escape closes the dialog from the focused widget; the queued Yes answers the save prompt and
    // stores "1".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("Save Changes?"));
    QCOMPARE(d.storedGlobal(GlobalKey::StockCostCalc), QStringLiteral("1"));
}

// The stored value adds up column bits as shown by these rows: code 1, size 2, the boxless column
// 4, price 16. For example 22 = 16 + 4 + 2 shows size and price, and 19 = 16 + 2 + 1 shows all
// three boxes without the fourth.
void TestProgramPages::picklistColumnsShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("code");
    QTest::addColumn<bool>("size");
    QTest::addColumn<bool>("price");
    QTest::newRow("only the column without a box") << "4" << false << false << false;
    QTest::newRow("code") << "5" << true << false << false;
    QTest::newRow("size and price") << "22" << false << true << true;
    QTest::newRow("all three without the fourth") << "19" << true << true << true;
}

// Only the three boxes are checked, and loading them leaves Apply off.
void TestProgramPages::picklistColumnsShown()
{
    QFETCH(QString, stored);
    QFETCH(bool, code);
    QFETCH(bool, size);
    QFETCH(bool, price);
    ShownDialog d([&](SettingsFixture& f) { f.store(kGlobal, GlobalKey::PicklistColumns, stored); });
    TPicklistsPage* page = d.form->PicklistsPage;
    QCOMPARE(page->chkPLCode->isChecked(), code);
    QCOMPARE(page->chkPLSize->isChecked(), size);
    QCOMPARE(page->chkPLPrice->isChecked(), price);
    QVERIFY(!d.form->btnApply->isEnabled());
}

// Expected stored values with bit 4 always added: code 1 + 4 = 5, size 2 + 4 = 6, price 16 + 4 =
// 20, all 1 + 2 + 4 + 16 = 23.
void TestProgramPages::picklistColumnsSaved_data()
{
    QTest::addColumn<bool>("code");
    QTest::addColumn<bool>("size");
    QTest::addColumn<bool>("price");
    QTest::addColumn<QString>("saved");
    QTest::newRow("none") << false << false << false << "4";
    QTest::newRow("code") << true << false << false << "5";
    QTest::newRow("size") << false << true << false << "6";
    QTest::newRow("price") << false << false << true << "20";
    QTest::newRow("all") << true << true << true << "23";
}

// The boxes are clicked as a person would; the column without a box is always saved.
void TestProgramPages::picklistColumnsSaved()
{
    QFETCH(bool, code);
    QFETCH(bool, size);
    QFETCH(bool, price);
    QFETCH(QString, saved);
    ShownDialog d(
        [](SettingsFixture& f) { f.store(kGlobal, GlobalKey::PicklistColumns, QStringLiteral("1")); });
    TPicklistsPage* page = d.form->PicklistsPage;
    d.showProgramPage(page);
    QVERIFY(page->chkPLCode->isChecked());
    const QList<QPair<QCheckBox*, bool>> wanted{
        {page->chkPLCode, code}, {page->chkPLSize, size}, {page->chkPLPrice, price}};
    // Only boxes whose state differs from the wanted state are clicked, so the code row clicks
    // nothing.
    for (const auto& [box, checked] : wanted) {
        if (box->isChecked() != checked)
            ShownDialog::click(box);
        QCOMPARE(box->isChecked(), checked);
    }
    // With no box clicked, nothing is marked changed; toggling the enable box gives Apply
    // something to save, and the columns are written even though they are unchanged.
    if (!d.form->btnApply->isEnabled())
        ShownDialog::click(page->chkEnablePicklist); // the boxes as they were: save all the same
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    QCOMPARE(d.storedGlobal(GlobalKey::PicklistColumns), saved);
}

// Columns that cannot be read are reported, and a save writes the others but keeps the
// stored columns rather than the boxes nobody saw filled.
void TestProgramPages::unreadablePicklistColumnsKept()
{
    // "x" cannot be read as columns, so loading the dialog reports it in a list message dialog of
    // class TfrmMsgDlgLst.
    ShownDialog d(
        [](SettingsFixture& f) { f.store(kGlobal, GlobalKey::PicklistColumns, QStringLiteral("x")); });
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    QVERIFY(
        d.f.doubles.modal.last().text.contains(QStringLiteral("Failed to display the global POS settings")));
    TPicklistsPage* page = d.form->PicklistsPage;
    // This click is the only change; it toggles the enable box, whose new state is saved as "0"
    // while the columns keep "x".
    ShownDialog::click(page->chkEnablePicklist);
    d.form->btnApply->click();
    QCOMPARE(d.storedGlobal(GlobalKey::PicklistColumns), QStringLiteral("x"));
    QCOMPARE(d.storedGlobal(GlobalKey::EnPicklist), QStringLiteral("0"));
}

// The invoice total message has no change event: typing it alone leaves Apply off, yet
// the next save writes it with everything else.
void TestProgramPages::imagingMessageAloneMarksNothing()
{
    // Default settings, so the message box starts with "Invoice details".
    ShownDialog d;
    TImagingPage* page = d.form->ImagingPage;
    d.showProgramPage(page);
    QCOMPARE(page->txtImagingMessage->text(), QStringLiteral("Invoice details"));
    page->txtImagingMessage->setFocus(Qt::TabFocusReason);
    selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Thank you, O'Brien");
    QCOMPARE(page->txtImagingMessage->text(), QStringLiteral("Thank you, O'Brien"));
    QVERIFY(!d.form->btnApply->isEnabled());

    // Toggling the price box is what turns Apply on; the message typed earlier is saved with it.
    page->chkImgDisplayPrice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    QCOMPARE(d.storedGlobal(GlobalKey::ImgMessage), QStringLiteral("Thank you, O'Brien"));
    QCOMPARE(d.storedGlobal(GlobalKey::ImgDispPrice), QStringLiteral("1"));
}

void TestProgramPages::imagingPreviewColours()
{
    // Colours are stored as numbers that the preview shows with red in the low byte: 255 shows red
    // and 16711680 (0xFF0000) shows blue, as the checks below expect.
    ShownDialog d([](SettingsFixture& f) {
        f.store(kGlobal, GlobalKey::ImgTxtColour, QStringLiteral("255"));
        f.store(kGlobal, GlobalKey::ImgBckColour, QStringLiteral("16711680"));
        f.store(kGlobal, GlobalKey::ImgXparentTxt, QStringLiteral("1"));
    });
    TImagingPage* page = d.form->ImagingPage;
    d.showProgramPage(page);
    // The transparency box is hidden yet still applied: with it set, the preview labels do not
    // fill their background.
    QVERIFY(page->chkTransparentText->isHidden());
    for (QLabel* label : {page->lblItemDesc, page->lblItemPrice}) {
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::blue));
        QVERIFY(!label->autoFillBackground());
    }
    QCOMPARE(page->lblItemDesc->text(), QStringLiteral(" Item Description "));
    QCOMPARE(page->lblItemPrice->text(), QStringLiteral(" Item Price "));
    QVERIFY(!d.form->btnApply->isEnabled());

    page->colTextColour->setFocus(Qt::TabFocusReason);
    // Down arrow selects another colour in the focused colour box; the preview text follows it and
    // the dialog is marked changed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QColor text = TColourBox::ToColor(page->colTextColour->Selected());
    QVERIFY(text != QColor(Qt::red));
    QCOMPARE(page->lblItemPrice->palette().color(QPalette::WindowText), text);
    QVERIFY(d.form->btnApply->isEnabled());

    // Changed is reset before each step, so each step proves on its own that it turns Apply on.
    d.form->State().SetChanged(false);
    // Setting the box in code still updates the preview and marks the change; 0x00FF00 shows green
    // and is stored as 65280.
    page->colBackgrndColour->SetSelected(0x00FF00);
    QCOMPARE(page->lblItemDesc->palette().color(QPalette::Window), QColor(Qt::green));
    QVERIFY(d.form->btnApply->isEnabled());

    d.form->State().SetChanged(false);
    // Unchecking transparency makes the labels fill their background, and it is stored as "0".
    page->chkTransparentText->setChecked(false);
    QVERIFY(page->lblItemDesc->autoFillBackground());
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    QCOMPARE(d.storedGlobal(GlobalKey::ImgTxtColour), QString::number(page->colTextColour->Selected()));
    QCOMPARE(d.storedGlobal(GlobalKey::ImgBckColour), QStringLiteral("65280"));
    QCOMPARE(d.storedGlobal(GlobalKey::ImgXparentTxt), QStringLiteral("0"));
}

// "Change Image" shows a picture behind the preview's labels; nothing is stored and
// nothing is marked. A file that is no picture is refused with its reason.
void TestProgramPages::imagingPictureForThePreviewOnly()
{
    // Writes a loadable picture and a broken file to disk for the chooser to return.
    const pw::test::PictureFiles pictures(Qt::yellow);
    const QString& good = pictures.good;
    const QString& broken = pictures.broken;

    ShownDialog d;
    TImagingPage* page = d.form->ImagingPage;
    d.showProgramPage(page);
    QCOMPARE(page->btnSelectImage->text(), QStringLiteral("Change Image"));

    // An empty answer acts as a cancelled chooser and leaves the preview without a picture.
    d.f.doubles.fileDialogs.answers = QStringList{QString()};
    page->btnSelectImage->click();
    QVERIFY(page->imgExample->pixmap().isNull());

    d.f.doubles.fileDialogs.answers = QStringList{good};
    page->btnSelectImage->click();
    // The good picture is shown at this size in the preview, with no message and Apply still off.
    QCOMPARE(page->imgExample->pixmap().size(), QSize(40, 20));
    QVERIFY(!d.form->btnApply->isEnabled());
    QCOMPARE(d.f.doubles.modal.shown.size(), 0);

    // The broken file raises one information message made of a fixed prefix, the reason and the
    // handler's name; the good picture from before stays shown.
    d.f.doubles.fileDialogs.answers = QStringList{broken};
    page->btnSelectImage->click();
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
    QVERIFY(d.f.doubles.modal.last().text.startsWith(QStringLiteral("Could not load image. Reason: ")));
    QVERIFY(d.f.doubles.modal.last().text.endsWith(
        QStringLiteral("\rRaised in TfrmSettings.btnSelectImageClick")));
    QCOMPARE(page->imgExample->pixmap().size(), QSize(40, 20));
    // Each of the three clicks opened the chooser once, under the caption "Open".
    QCOMPARE(d.f.doubles.fileDialogs.asked, QStringList({"Open", "Open", "Open"}));
    QVERIFY(!d.form->btnApply->isEnabled());
}

// Stored "1" shows the GRV controls and "0" hides them.
void TestProgramPages::grvGroupFollowsItsSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("asked for") << "1" << true;
    QTest::newRow("not asked for") << "0" << false;
}

void TestProgramPages::grvGroupFollowsItsSetting()
{
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    ShownDialog d([&](SettingsFixture& f) { f.store(kGlobal, GlobalKey::DisplayGrvSettings, stored); });
    TStockPage* page = d.form->StockPage;
    // The page is shown first, since isVisible is only true for widgets on a shown page.
    d.showProgramPage(page);
    QCOMPARE(page->grpGRV->isVisible(), shown);
    // The auto-fill group stays visible whatever the setting.
    QVERIFY(page->grpAutoFill->isVisible());
    QCOMPARE(page->chkGRVForcePriceUpdate->isVisible(), shown);
}

// Builds the application object that focus and key events need, then runs every slot; the moc
// include follows because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProgramPages)
#include "test_program_pages.moc"
