/*
 * Drives the settings dialog the way a person would, with mouse clicks, key presses, Apply, Close
 * and Escape, and checks what each step shows and what ends up stored. Most tests build a
 * ShownDialog, which holds a SettingsFixture whose doubles record each modal message, hand out
 * queued answers and supply file-dialog picks. A test queues its answer before the action that
 * raises the message. Stored values are read back through the fixture after Apply, or after a Yes
 * to the save question. The Guard double stands in for the permission check.
 */
#include "db/generic_db.h"
#include "errors/message_dialog.h"
#include "kitchen/main_form.h"
#include "settings/text_utils.h"
#include "settings_fixture.h"
#include "settingsdlg/credit_card_page.h"
#include "settingsdlg/devices_page.h"
#include "settingsdlg/printer_settings_page.h"
#include "settingsdlg/settings_form.h"
#include "settingsdlg/touch_screen_page.h"
#include "shown_settings_dialog.h"
#include "staff/access_guard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using pw::test::FakeTillSelector;
using pw::test::SettingsFixture;
using pw::test::ShownDialog;

namespace {

// Permission double: each GetAccess call appends its activity code to asked and returns the answer
// fixed at construction, so a test can check which permission was asked for and how many times.
class Guard final : public TAccessGuard
{
public:
    explicit Guard(bool grants) : m_grants(grants) {}
    QStringList asked;
    bool GetAccess(const QString& activityCode) override
    {
        asked.append(activityCode);
        return m_grants;
    }

private:
    bool m_grants;
};

} // namespace

class TestSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void openedFromTheMainWindowOnlyWithAccess();
    void restoreAsksForItsPermission();
    void sideBySideChangedByKeysAndApplied();
    void labelMarginTyped();
    void escapeWithUnsavedEditsAsks();
    void fingerprintNeedsAYes_data();
    void fingerprintNeedsAYes();
    void fingerprintClearedAsksNothing();
    void nomadOptionsFollowTheBox();
    void logoPathKeptToAHundredCharacters();
    void logoThatCannotBeShownKeepsItsPath_data();
    void logoThatCannotBeShownKeepsItsPath();
    void logoShownAndBrokenLogoRefused();
    void logoPathClearedByAClick();
    void poleDisplayThatIsNoNumber();
    void kitchenColourPickedWithTheKeys();
    void unreadableSettingReportedWhenShown();
};

// Checks the dialog's fixed look as it is shown: the title, size and font, which buttons show, the
// tab names at all three levels of page controls, and their help contexts.
void TestSettingsForm::layout()
{
    ShownDialog d;
    TfrmSettings& form = *d.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Application Settings"));
    QCOMPARE(form.size(), QSize(782, 539));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 13);
    QVERIFY(form.lblTitle->isHidden());
    QVERIFY(form.btnClose->isVisible());
    // Apply starts disabled because filling the pages from the stored settings marks no change.
    QVERIFY(!form.btnApply->isEnabled());
    QCOMPARE(form.PageControl->currentWidget(), form.tabSpecificComp);
    QStringList top;
    QList<int> help;
    for (int i = 0; i < form.PageControl->count(); ++i) {
        top << form.PageControl->tabText(i);
        help << form.PageControl->widget(i)->property("helpContext").toInt();
    }
    QCOMPARE(top, QStringList({"&Specific Computer", "&All Computers", "&Printers"}));
    QCOMPARE(help, QList<int>({38, 39, 40}));
    QStringList specific;
    for (int i = 0; i < form.pagectrlSpecificComputer->count(); ++i)
        specific << form.pagectrlSpecificComputer->tabText(i);
    QCOMPARE(specific, QStringList({"Invoicing Settings", "Printer Settings", "Printer Setup", "Touch Screen",
                                    "Devices", "Reports", "Credit Card"}));
    QStringList all;
    for (int i = 0; i < form.pagectrlAllComputers->count(); ++i)
        all << form.pagectrlAllComputers->tabText(i);
    QCOMPARE(all,
             QStringList({"Store Settings", "Head Office Settings", "Program Settings", "Network Settings"}));
    QCOMPARE(form.pgcProgram->count(), 11);
    // The program pages' help context follows the selected tab: it is 7 on Backup and 0 again
    // after returning to the first tab.
    form.pgcProgram->setCurrentIndex(7);
    QCOMPARE(form.pgcProgram->tabText(7), QStringLiteral("Backup"));
    QCOMPARE(form.pgcProgram->property("helpContext").toInt(), 7);
    form.pgcProgram->setCurrentIndex(0);
    QCOMPARE(form.pgcProgram->property("helpContext").toInt(), 0);
    QCOMPARE(form.grpSelectedTill->toolTip(),
             QStringLiteral("Select a till here to modify settings for another till"));
    QCOMPARE(form.lblTillID->text(), QStringLiteral("2"));
    QCOMPARE(form.lblComputerName->text(), QStringLiteral("KITCHEN-1"));
}

void TestSettingsForm::openedFromTheMainWindowOnlyWithAccess()
{
    SettingsFixture f;
    FakeTillSelector selector;
    TfrmSettings dialog(f.settings, &f.dm.con, nullptr, &selector);
    // The main window's menu item reaches the dialog through the global frmSettings. It points at
    // this local dialog here and is set back to null at the end, so the global never points at a
    // destroyed dialog.
    frmSettings = &dialog;
    for (bool grants : {false, true}) {
        Guard guard(grants);
        TMainFormServices services = DefaultMainFormServices();
        services.Connection = &f.dm.con;
        services.Guard = &guard;
        TfrmMain main(services);
        // The modal double closes the dialog by clicking Close instead of waiting for a person.
        // This only happens when the dialog is actually run.
        f.doubles.modal.answerWith([&](QDialog&) {
            dialog.btnClose->click();
            return dialog.result();
        });
        f.doubles.modal.classNames.clear();
        main.SystemSettings1->trigger();
        // GL020 is asked exactly once, whatever the answer. Only a granting guard lets the dialog
        // run, which shows up as its class name among the modal calls.
        QCOMPARE(guard.asked, QStringList({"GL020"}));
        QCOMPARE(f.doubles.modal.classNames, grants ? QStringList({"TfrmSettings"}) : QStringList());
        // Resetting the double drops any answer still queued, so the next pass starts with nothing
        // queued.
        f.doubles.modal = {};
    }
    frmSettings = nullptr;
}

// "Restore" runs the restore of a saved copy, which asks for its own permission first.
void TestSettingsForm::restoreAsksForItsPermission()
{
    ShownDialog d;
    TGenericDB genericDb(&d.f.dm.con);
    // GenericDB is a global that points at a local object here. It is cleared at the end so it
    // never outlives that object.
    GenericDB = &genericDb;
    Guard refusing(false);
    // Before a guard is set on the form, the click must show no modal dialog.
    QTest::mouseClick(d.form->btnRestore, Qt::LeftButton);
    QCOMPARE(d.f.doubles.modal.shown.size(), 0);
    d.form->SetAccessGuard(&refusing);
    QTest::mouseClick(d.form->btnRestore, Qt::LeftButton);
    // The refusing guard is asked for GL110 once, and the refusal stops the restore before any
    // dialog shows.
    QCOMPARE(refusing.asked, QStringList({"GL110"}));
    QCOMPARE(d.f.doubles.modal.shown.size(), 0);
    GenericDB = nullptr;
}

// As a manager would: the Printer Settings page, Space on "Side-by-side", then Apply.
void TestSettingsForm::sideBySideChangedByKeysAndApplied()
{
    ShownDialog d;
    TPrinterSettingsPage* page = d.form->PrinterSettingsPage;
    d.showPage(page);
    // Focus is given with the Tab reason, as keyboard navigation would give it, and the Space
    // press goes to whichever widget holds focus.
    page->chkLabelsSideBySide->setFocus(Qt::TabFocusReason);
    QVERIFY(page->chkLabelsSideBySide->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!page->chkLabelsSideBySide->isChecked());
    QVERIFY(d.form->btnApply->isEnabled());
    // Apply saves, then disables itself again while the dialog stays open.
    QTest::mouseClick(d.form->btnApply, Qt::LeftButton);
    QVERIFY(!d.form->btnApply->isEnabled());
    QCOMPARE(d.stored(LocalKey::PrintSidebyside), QStringLiteral("0"));
    QVERIFY(d.form->isVisible());
}

void TestSettingsForm::labelMarginTyped()
{
    ShownDialog d;
    TPrinterSettingsPage* page = d.form->PrinterSettingsPage;
    d.showPage(page);
    // The margin stored by the fixture is shown as 0.6.
    QCOMPARE(page->txtLabelMargin->text(), QStringLiteral("0.6"));
    page->txtLabelMargin->setFocus(Qt::TabFocusReason);
    // Tab focus selects the whole text, so the typed characters replace "0.6" instead of being
    // added to it.
    QCOMPARE(page->txtLabelMargin->selectedText(), QStringLiteral("0.6"));
    // Of "0.7x5" the x never reaches the text, which leaves 0.75. Tab then leaves the field.
    QTest::keyClicks(QApplication::focusWidget(), "0.7x5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(page->txtLabelMargin->text(), QStringLiteral("0.75"));
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    // The value is stored as typed, "0.75".
    QCOMPARE(d.stored(LocalKey::PrintLabelMargin), QStringLiteral("0.75"));
}

void TestSettingsForm::escapeWithUnsavedEditsAsks()
{
    ShownDialog d;
    d.showPage(d.form->PrinterSettingsPage);
    QCheckBox* box = d.form->PrinterSettingsPage->chkWaiterDetails;
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Cancel on the save question keeps the dialog open with the edit still in place.
    d.f.doubles.modal.answer(mrCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("Save Changes?"));
    QVERIFY(d.form->isVisible());
    QVERIFY(box->isChecked());

    // No closes the dialog without saving. With the earlier Cancel, that makes two messages in
    // all.
    d.f.doubles.modal.answer(mrNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(d.f.doubles.modal.shown.size(), 2);
    QVERIFY(!d.form->isVisible());
    QVERIFY(!box->isChecked()); // refilled from the settings, which No did not change
    QCOMPARE(d.stored(LocalKey::WaiterDetails), QStringLiteral("0"));
}

void TestSettingsForm::fingerprintNeedsAYes_data()
{
    // There are three cases: the invoicing box answered No, the same box answered Yes, and the
    // back-office box answered No. The warning names the program whose box was clicked.
    QTest::addColumn<bool>("backOffice");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("invoicing, no") << false << int(mrNo) << false;
    QTest::newRow("invoicing, yes") << false << int(mrYes) << true;
    QTest::newRow("back office, no") << true << int(mrNo) << false;
}

// Switching fingerprint sign-in on asks first; anything but Yes leaves it off, and
// the dialog counts the tick and its undoing as a change all the same.
void TestSettingsForm::fingerprintNeedsAYes()
{
    QFETCH(bool, backOffice);
    QFETCH(int, answer);
    QFETCH(bool, checkedAfter);
    ShownDialog d;
    TDevicesPage* page = d.form->DevicesPage;
    d.showPage(page);
    QCheckBox* box = backOffice ? page->chkUseFingerPrintBO : page->chkUseFingerPrint;
    // The answer is queued before the click because the click is what raises the warning.
    d.f.doubles.modal.answer(answer);
    ShownDialog::click(box);
    QCOMPARE(d.f.doubles.modal.shown.first().kind, QStringLiteral("Warning"));
    QCOMPARE(
        d.f.doubles.modal.shown.first().text,
        QStringLiteral("Setting this option without any fingerprints scanned will lock \rall users out of ") +
            (backOffice ? QStringLiteral("BackOffice") : QStringLiteral("Invoicing")) +
            QStringLiteral(". Set this option?"));
    QCOMPARE(d.f.doubles.modal.shown.first().buttons, QStringList({"&Yes", "&No"}));
    QCOMPARE(box->isChecked(), checkedAfter);
    QVERIFY(d.form->btnApply->isEnabled());
    // Only a Yes is followed by a second message, an Information about the restart.
    if (checkedAfter) {
        QCOMPARE(d.f.doubles.modal.shown.size(), 2);
        QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
        QCOMPARE(d.f.doubles.modal.last().text,
                 QStringLiteral("This requires a restart of Backoffice/Invoicing\rbefore taking effect"));
    } else {
        QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    }
}

void TestSettingsForm::fingerprintClearedAsksNothing()
{
    // The stored "1" makes the invoicing fingerprint box start ticked.
    ShownDialog d([](SettingsFixture& f) {
        f.store(QStringLiteral("2"), LocalKey::GenUseFingerprint, QStringLiteral("1"));
    });
    TDevicesPage* page = d.form->DevicesPage;
    d.showPage(page);
    QVERIFY(page->chkUseFingerPrint->isChecked());
    // Unticking asks nothing, and neither does ticking another box on the page: no message is
    // shown for either click.
    ShownDialog::click(page->chkUseFingerPrint);
    ShownDialog::click(page->chkAutoShowBarCode);
    QVERIFY(!page->chkUseFingerPrint->isChecked());
    QVERIFY(page->chkAutoShowBarCode->isChecked());
    QCOMPARE(d.f.doubles.modal.shown.size(), 0);
    // The keyboard asks as the mouse does.
    page->chkUseFingerPrint->setFocus(Qt::TabFocusReason);
    d.f.doubles.modal.answer(mrNo);
    // Space on the unticked box raises the warning just as a click does, and the No answer leaves
    // it off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QVERIFY(!page->chkUseFingerPrint->isChecked());
}

void TestSettingsForm::nomadOptionsFollowTheBox()
{
    {
        // The setting is loaded already ticked. From the first fill the DLL path and the
        // auth-prompt box are enabled, the remote address stays disabled and the auth-prompt box
        // stays hidden. Filling shows no restart message and marks no change.
        ShownDialog d(
            [](SettingsFixture& f) { f.store(QStringLiteral("2"), LocalKey::Ccnomad, QStringLiteral("1")); });
        TCreditCardPage* page = d.form->CreditCardPage;
        QVERIFY(page->chkCCNomad->isChecked());
        QVERIFY(page->txtNomadDLLPath->isEnabled());
        QVERIFY(page->chkNOMADAuthPrompt->isEnabled());
        QVERIFY(!page->txtNomadRemoteAddress->isEnabled());
        QVERIFY(page->chkNOMADAuthPrompt->isHidden());
        QCOMPARE(d.f.doubles.modal.shown.size(), 0);
        QVERIFY(!d.form->btnApply->isEnabled());
    }
    ShownDialog d;
    TCreditCardPage* page = d.form->CreditCardPage;
    d.showPage(page);
    QVERIFY(!page->txtNomadDLLPath->isEnabled());
    // Ticking by hand enables the DLL path and shows the restart message once.
    ShownDialog::click(page->chkCCNomad);
    QVERIFY(page->txtNomadDLLPath->isEnabled());
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(d.f.doubles.modal.last().text,
             QStringLiteral(
                 "Please note: This requires a re-start of Invoicing.\rAfter closing the settings window, "
                 "Invoicing will shutdown"));
    QVERIFY(d.form->btnApply->isEnabled());
    page->txtNomadDLLPath->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "nomad.dll");
    // Unticking disables the path again and shows no further message, so the count stays at one.
    ShownDialog::click(page->chkCCNomad);
    QVERIFY(!page->txtNomadDLLPath->isEnabled());
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    // The typed path is saved even though its field is now disabled, alongside the box's "0".
    d.form->btnApply->click();
    QCOMPARE(d.stored(LocalKey::Ccnomad), QStringLiteral("0"));
    QCOMPARE(d.stored(LocalKey::Ccnomaddllpath), QStringLiteral("nomad.dll"));
}

void TestSettingsForm::logoPathKeptToAHundredCharacters()
{
    ShownDialog d;
    TTouchScreenPage* page = d.form->TouchScreenPage;
    d.showPage(page);
    // 5 + 111 + 4 = 120 characters, which is more than the 100 the setting keeps.
    const QString path = QStringLiteral("/srv/") + QString(111, QLatin1Char('a')) + QStringLiteral(".bmp");
    QCOMPARE(path.size(), 120);
    d.f.doubles.fileDialogs.answers = QStringList{path};
    page->btnBrowseLogoPath->click();
    // The field shows the whole 120-character path, and the preview stays hidden.
    QCOMPARE(page->txtLogoPath->text(), path);
    QVERIFY(page->imgLogo->isHidden());
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    // The path is split across two stored values: characters 0 to 49 in the first and 50 to 99 in
    // the second. The last 20 are dropped, so reading the setting back gives path.left(100).
    QCOMPARE(d.stored(LocalKey::LogoPath), path.left(50));
    QCOMPARE(d.f.stored2(QStringLiteral("2"), LocalKey::LogoPath).toString(), path.mid(50, 50));
    QCOMPARE(d.f.settings.Local->LogoPath(), path.left(100));
}

// A logo that is no longer there keeps its path: the preview is hidden and saving
// writes the path unchanged.
void TestSettingsForm::logoThatCannotBeShownKeepsItsPath_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<int>("messages");
    // A missing file raises no message. A file that exists but is no picture raises one message
    // while the dialog fills.
    QTest::newRow("deleted file") << false << 0;
    QTest::newRow("file that is no picture") << true << 1;
}

// A stored logo the dialog cannot show hides the preview but stays the till's: saving
// another edit writes the path back unchanged.
void TestSettingsForm::logoThatCannotBeShownKeepsItsPath()
{
    QFETCH(bool, unreadable);
    QFETCH(int, messages);
    const pw::test::PictureFiles pictures(Qt::blue);
    const QString stored = unreadable ? pictures.broken : QStringLiteral("Images\\gone.bmp");
    ShownDialog d([&](SettingsFixture& f) {
        f.store(QStringLiteral("2"), LocalKey::LogoPath, stored);
        f.settings.Local->Populate(2);
    });
    TTouchScreenPage* page = d.form->TouchScreenPage;
    QCOMPARE(d.f.doubles.modal.shown.size(), messages);
    QCOMPARE(page->txtLogoPath->text(), stored);
    QVERIFY(page->imgLogo->isHidden());
    // The only edit is on another box, so what reaches the logo key is whatever filling left in
    // the path field.
    page->chkKeepListOpen->setChecked(false);
    d.form->btnApply->click();
    QCOMPARE(d.stored(LocalKey::LogoPath), stored);
    QCOMPARE(d.stored(LocalKey::KeepListOpen), QStringLiteral("0"));
}

void TestSettingsForm::logoShownAndBrokenLogoRefused()
{
    const pw::test::PictureFiles pictures(Qt::blue);
    const QString& good = pictures.good;
    const QString& broken = pictures.broken;

    ShownDialog d([&](SettingsFixture& f) { f.store(QStringLiteral("2"), LocalKey::LogoPath, good); });
    TTouchScreenPage* page = d.form->TouchScreenPage;
    d.showPage(page);
    QCOMPARE(page->txtLogoPath->text(), good);
    // A readable stored picture is shown in the preview.
    QVERIFY(page->imgLogo->isVisible());
    QVERIFY(!page->imgLogo->pixmap().isNull());

    d.f.doubles.fileDialogs.answers = QStringList{broken};
    // Choosing the broken picture raises one Information message that names where it was raised,
    // and the field keeps the good path.
    page->btnBrowseLogoPath->click();
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
    QVERIFY(d.f.doubles.modal.last().text.startsWith(QStringLiteral("Could not load logo image. Reason: ")));
    QVERIFY(d.f.doubles.modal.last().text.endsWith(QStringLiteral("\rRaised in TfrmSettings.SetLogo")));
    QCOMPARE(page->txtLogoPath->text(), good);
}

void TestSettingsForm::logoPathClearedByAClick()
{
    ShownDialog d;
    TTouchScreenPage* page = d.form->TouchScreenPage;
    d.showPage(page);
    // This is the logo path the fixture stores by default.
    QCOMPARE(page->txtLogoPath->text(), QStringLiteral("Images\\orvofinal.bmp"));
    d.f.doubles.modal.answer(mrNo);
    // A click in the path field asks before clearing. No leaves the path alone and marks no
    // change.
    QTest::mouseClick(page->txtLogoPath, Qt::LeftButton);
    QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("Clear the image path?"));
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Confirm"));
    QCOMPARE(page->txtLogoPath->text(), QStringLiteral("Images\\orvofinal.bmp"));
    QVERIFY(!d.form->btnApply->isEnabled());

    d.f.doubles.modal.answer(mrYes);
    QTest::mouseClick(page->txtLogoPath, Qt::LeftButton);
    QCOMPARE(page->txtLogoPath->text(), QString());
    QVERIFY(d.form->btnApply->isEnabled());
    d.form->btnApply->click();
    // The stored value is read only up to its first NUL character, so the cleared path compares as
    // empty.
    QCOMPARE(UpToNul(d.stored(LocalKey::LogoPath)), QString());
    QCOMPARE(d.f.settings.Local->LogoPath(), QString());
}

// "INV POLE" holding a port name rather than a number shows "(None)" and is saved as 0.
void TestSettingsForm::poleDisplayThatIsNoNumber()
{
    ShownDialog d(
        [](SettingsFixture& f) { f.store(QStringLiteral("2"), LocalKey::InvPole, QStringLiteral("COM2")); });
    TDevicesPage* page = d.form->DevicesPage;
    QCOMPARE(page->cboPoleDisplay->currentText(), QStringLiteral("(None)"));
    QVERIFY(!d.form->btnApply->isEnabled());
    // This unrelated edit gives Apply something to save, and the pole row is written along with it
    // as 0.
    page->chkLogTimes->setChecked(true);
    d.form->btnApply->click();
    QCOMPARE(d.stored(LocalKey::InvPole), QStringLiteral("0"));
}

// A colour list marks its change when the list closes; a colour picked with the arrow
// keys on the closed list is kept too, not dropped unasked at closing.
void TestSettingsForm::kitchenColourPickedWithTheKeys()
{
    ShownDialog d;
    TDevicesPage* page = d.form->DevicesPage;
    d.showPage(page);
    // The list starts on Black. Down on the closed list moves one colour on, to Maroon, and marks
    // the change at once.
    QCOMPARE(page->colKitchenItemTextColour->currentText(), QStringLiteral("Black"));
    page->colKitchenItemTextColour->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(page->colKitchenItemTextColour->currentText(), QStringLiteral("Maroon"));
    QVERIFY(d.form->btnApply->isEnabled());
    // A Yes to the save question raised by Escape stores the colour, and Maroon is expected as
    // "128".
    d.f.doubles.modal.answer(mrYes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("Save Changes?"));
    QCOMPARE(d.stored(LocalKey::KiTextColour), QStringLiteral("128"));
}

// The report names what failed and where; the dialog opens with everything else.
void TestSettingsForm::unreadableSettingReportedWhenShown()
{
    // Two values that cannot be shown as the till's settings, followed by one that can.
    ShownDialog d([](SettingsFixture& f) {
        f.store(QStringLiteral("2"), LocalKey::InvCopies, QStringLiteral("x"));
        f.store(QStringLiteral("2"), LocalKey::InvMonitor, QStringLiteral("second"));
        f.store(QStringLiteral("2"), LocalKey::WaiterDetails, QStringLiteral("1"));
    });
    // The failure is reported once, in a single list dialog, and the report quotes the unreadable
    // value 'x'.
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    const QString report = d.f.doubles.modal.last().text;
    QVERIFY2(report.contains(QStringLiteral("Failed to display the local POS settings for Till 2")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Raised In: TfrmSettings.DisplayLocalSettings")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("'x'")), qPrintable(report));
    QVERIFY(d.form->isVisible());
    // A row after the failing ones still fills, and the failure marks no change.
    QVERIFY(d.form->PrinterSettingsPage->chkWaiterDetails->isChecked());
    QVERIFY(!d.form->btnApply->isEnabled());
}

QTEST_MAIN(TestSettingsForm)
#include "test_settings_form.moc"
