/*
 * Tests the settings dialog's state object, mostly through a real TfrmSettings built on a fixture
 * database, a fake till selector and recorded modal dialogs. Each test builds its own fixture,
 * loads with LoadAll(true), then edits controls, sets the selector's answers or queues modal
 * answers before the call that shows them. It then checks the order of part callbacks, the dialogs
 * shown, which buttons are enabled, the in-memory settings and the values stored in the database.
 * ExceptionHandler is global, so cleanup resets it after every test.
 */
#include "errors/exception.h"
#include "errors/exception_handler.h"
#include "errors/message_dialog.h"
#include "settings_fixture.h"
#include "settingsdlg/devices_page.h"
#include "settingsdlg/invoicing_page.h"
#include "settingsdlg/printer_settings_page.h"
#include "settingsdlg/settings_dialog_state.h"
#include "settingsdlg/settings_form.h"
#include "staff/tch_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using pw::test::FakeTillSelector;
using pw::test::SettingsFixture;

namespace {

// The dialog as start-up makes it, never shown: the tests drive its state.
struct Dialog
{
    SettingsFixture f;
    FakeTillSelector selector;
    // Declared after f and selector, so it is built after them and destroyed before them; the form
    // keeps pointers into both, so this order must hold.
    std::unique_ptr<TfrmSettings> form;

    Dialog() : form(std::make_unique<TfrmSettings>(f.settings, &f.dm.con, nullptr, &selector)) {}
    // The form's own state object, so calls made here and clicks on the form's buttons act on the
    // same data.
    TSettingsDialogState& state() { return form->State(); }
    QCheckBox* sideBySide() { return form->PrinterSettingsPage->chkLabelsSideBySide; }
};

// Writes down which steps the dialog calls, in order.
struct RecordingPart final : TSettingsPart
{
    // One entry per callback in call order, so a test can compare the exact sequence with
    // QCOMPARE.
    QStringList calls;
    // Runs inside StoreLocal, which lets a test make the save fail at exactly that point, after
    // the global group is written.
    std::function<void()> onStoreLocal;

    void BeforeDisplayGlobal() override { calls << "BeforeDisplayGlobal"; }
    void DisplayGlobal(TOrvoSettings&) override { calls << "DisplayGlobal"; }
    void AfterDisplayGlobal(bool reload) override
    {
        // reload true is recorded as "1", which is the form the expected strings use.
        calls << QStringLiteral("AfterDisplayGlobal %1").arg(reload);
    }
    void FillPrinterLists(const QStringList& printers) override
    {
        // Printer names are joined with commas, so an empty list records "FillPrinterLists " with
        // a trailing space.
        calls << QStringLiteral("FillPrinterLists ") + printers.join(QLatin1Char(','));
    }
    void DisplayLocal(TOrvoSettings&) override { calls << "DisplayLocal"; }
    void AfterDisplayLocal(bool reload) override
    {
        calls << QStringLiteral("AfterDisplayLocal %1").arg(reload);
    }
    void StoreFormLook(TOrvoSettings&) override { calls << "StoreFormLook"; }
    void StoreGlobal(TOrvoSettings&) override { calls << "StoreGlobal"; }
    void SaveGlobalLists(TOrvoSettings&) override { calls << "SaveGlobalLists"; }
    void StoreLocal(TOrvoSettings&) override
    {
        calls << "StoreLocal";
        if (onStoreLocal)
            onStoreLocal();
    }
    // The recorded number is the enum value plus 7, so "SaveStep 7" is enum value 0 and "SaveStep
    // 8" is value 1.
    void SaveStep(TSaveStep step) override { calls << QStringLiteral("SaveStep %1").arg(int(step) + 7); }
};

// The captions expected on the "Save Changes?" confirmation, in order.
const QStringList kYesNoCancel{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")};

} // namespace

class TestSettingsState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, so a heading or RaisedIn left by one test
    // cannot satisfy the checks of the next.
    void cleanup() { ExceptionHandler->Reset(); }

    void stepsInTheirOrder();
    void missingGlobalKeyIsAChangeAndYesWritesItsDefault();
    void closingWithoutChangesAsksNothing();
    void cancelAtSaveChangesKeepsTheEdits();
    void selectingATill_data();
    void selectingATill();
    void revertRefillsWithoutReadingTheDatabase();
    void saveFailingAfterTheGlobalGroup();
    void closingAfterEditingAnotherTillGivesThisTillBack();
    void copyingATillThenNoWritesNothing();
    void copyingAskedFirst();
    void copyingKeepsTheEditedTillsPrinterLinks();
    void formLookRefusedWritesNothing();
    void unreadableSettingReportedAndKept();
    void tillThatCannotBeShownGetsNothingWritten();
};

void TestSettingsState::stepsInTheirOrder()
{
    SettingsFixture f;
    FakeTillSelector selector;
    // Built without a form, so the recording part is the only part and the recorded calls come
    // only from the state.
    TSettingsDialogState state(f.settings, &f.dm.con, selector);
    RecordingPart part;
    state.AddPart(&part);
    // Create comes before LoadAll, the same order the form uses.
    state.Create();
    state.LoadAll(true);
    // Global display first, then the printer list fill, then the local display; both After steps
    // get reload = 1.
    QCOMPARE(part.calls,
             QStringList({"BeforeDisplayGlobal", "DisplayGlobal", "AfterDisplayGlobal 1",
                          "FillPrinterLists Label Printer,Receipts", "DisplayLocal", "AfterDisplayLocal 1"}));
    // The fixture's own till is 2, and its computer name is the one shown first.
    QCOMPARE(state.ShownTillID(), 2);
    QCOMPARE(state.ShownComputerName(), QStringLiteral("KITCHEN-1"));

    part.calls.clear();
    QVERIFY(state.SaveChanges());
    // With no printers, saving skips the printers step; the three steps recorded as 8 to 10 follow
    // StoreLocal.
    QCOMPARE(part.calls, QStringList({"StoreFormLook", "StoreGlobal", "SaveGlobalLists", "StoreLocal",
                                      "SaveStep 8", "SaveStep 9", "SaveStep 10"}));

    // The printers' step only when there are printers to write.
    part.calls.clear();
    // One new printer in memory adds the step recorded as 7 right after StoreLocal and makes the
    // save write one row.
    f.settings.Printers->Add();
    QVERIFY(state.SaveChanges());
    QCOMPARE(part.calls.mid(4, 2), QStringList({"SaveStep 7", "SaveStep 8"}));
    QCOMPARE(f.db.count(QStringLiteral("Printers")), 1);
}

void TestSettingsState::missingGlobalKeyIsAChangeAndYesWritesItsDefault()
{
    Dialog d;
    d.f.removeSetting(QStringLiteral("GLOBAL"), GlobalKey::DayStart);
    d.state().LoadAll(true);
    // A key missing from the database does not set Changed or enable Apply, but HasChanges still
    // reports it, so closing asks.
    QVERIFY(!d.state().Changed());
    QVERIFY(!d.form->btnApply->isEnabled());
    QVERIFY(d.state().HasChanges());

    // Queued before CloseQuery, which shows the confirmation and takes this answer.
    d.f.doubles.modal.answer(mrYes);
    QVERIFY(d.state().CloseQuery());
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Confirm"));
    QCOMPARE(d.f.doubles.modal.last().text, QStringLiteral("Save Changes?"));
    QCOMPARE(d.f.doubles.modal.last().buttons, kYesNoCancel);
    // Yes writes the key's default value, since nothing was edited.
    QCOMPARE(d.f.stored(QStringLiteral("GLOBAL"), GlobalKey::DayStart).toString(), QStringLiteral("05:00"));
}

void TestSettingsState::closingWithoutChangesAsksNothing()
{
    Dialog d;
    d.state().LoadAll(true);
    QVERIFY(!d.state().HasChanges());
    // With nothing to save, CloseQuery agrees to close without showing any dialog.
    QVERIFY(d.state().CloseQuery());
    QCOMPARE(d.f.doubles.modal.shown.size(), 0);
}

void TestSettingsState::cancelAtSaveChangesKeepsTheEdits()
{
    Dialog d;
    d.state().LoadAll(true);
    // Unchecking the box is an edit, which enables both Apply and Revert.
    d.sideBySide()->setChecked(false);
    QVERIFY(d.form->btnApply->isEnabled());
    QVERIFY(d.form->btnRevert->isEnabled());
    d.f.doubles.modal.answer(mrCancel);
    // Cancel refuses the close and leaves the edit on screen and unsaved; the database still holds
    // "1".
    QVERIFY(!d.state().CloseQuery());
    QVERIFY(!d.sideBySide()->isChecked());
    QVERIFY(d.state().Changed());
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("1"));
}

void TestSettingsState::selectingATill_data()
{
    // chosen is whether the selector returns a till, selected is the till it returns, thisTill is
    // what it reports as this computer's till, and editedAfter is the till expected to be edited
    // afterwards.
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("thisTill");
    QTest::addColumn<int>("editedAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("the till shown") << true << 2 << 2 << 2 << QString();
    QTest::newRow("cancelled") << false << 5 << 2 << 2 << QString();
    // The user cancels, but the selector now reports till 9 for this computer, not 2: the edit
    // stays on till 2 and an Information message is shown.
    QTest::newRow("cancelled, this computer re-assigned")
        << false << 5 << 9 << 2 << "Orvo will only change from TillID 2 to 9 when re-started";
    QTest::newRow("another till") << true << 5 << 2 << 5 << QString();
}

void TestSettingsState::selectingATill()
{
    QFETCH(bool, chosen);
    QFETCH(int, selected);
    QFETCH(int, thisTill);
    QFETCH(int, editedAfter);
    QFETCH(QString, message);
    Dialog d;
    d.state().LoadAll(true);
    // Read again, the side-by-side box would show these.
    d.f.store(QStringLiteral("2"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    d.f.store(QStringLiteral("5"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    d.selector.chosen = chosen;
    d.selector.selected = selected;
    d.selector.thisTill = thisTill;

    // Click on this button runs the till selection; the selector must be shown exactly once in
    // every row.
    d.form->btnSelectTillID->Click();
    QCOMPARE(d.selector.shown, 1);
    QCOMPARE(d.state().EditedTillID(), editedAfter);
    QCOMPARE(d.sideBySide()->isChecked(), editedAfter == 2);
    QCOMPARE(d.form->lblTillID->text(), QString::number(editedAfter));
    QCOMPARE(d.form->lblComputerName->text(),
             editedAfter == 2 ? QStringLiteral("KITCHEN-1") : QStringLiteral("FRONT-1"));
    if (message.isEmpty()) {
        QCOMPARE(d.f.doubles.modal.shown.size(), 0);
    } else {
        QCOMPARE(d.f.doubles.modal.shown.size(), 1);
        QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Information"));
        QCOMPARE(d.f.doubles.modal.last().text, message);
    }
    // Changing or keeping the till is not itself an edit.
    QVERIFY(!d.state().Changed());
}

void TestSettingsState::revertRefillsWithoutReadingTheDatabase()
{
    Dialog d;
    d.state().LoadAll(true);
    QVERIFY(d.sideBySide()->isChecked());
    d.sideBySide()->setChecked(false);
    // The database changes under the dialog, yet Revert re-checks the box, so it refills from the
    // values loaded into memory, not from the database.
    d.f.store(QStringLiteral("2"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    d.form->btnRevert->click();
    QVERIFY(d.sideBySide()->isChecked());
    QVERIFY(!d.form->btnApply->isEnabled());
    QVERIFY(!d.form->btnRevert->isEnabled());
}

// The global settings are written; the till's write fails; the rest is not done and
// the edits stay unsaved, reported with what failed and where.
void TestSettingsState::saveFailingAfterTheGlobalGroup()
{
    Dialog d;
    RecordingPart part;
    // Renaming the table while StoreLocal runs makes the local write fail after the global group
    // has been written.
    part.onStoreLocal = [&] { d.f.db.exec(QStringLiteral("ALTER TABLE SysData RENAME TO SysDataAway")); };
    d.state().AddPart(&part);
    d.state().LoadAll(true);
    // A GLOBAL setting no page shows.
    d.f.settings.Global->Key(GlobalKey::AppPlatewatchActive)->SetValue(QStringLiteral("1"));
    d.sideBySide()->setChecked(false);
    part.calls.clear();

    d.form->btnApply->click();
    // The failure is reported through the message-list dialog, carrying the heading and where it
    // was raised.
    QCOMPARE(d.f.doubles.modal.classNames, QStringList({"TfrmMsgDlgLst"}));
    const QString report = d.f.doubles.modal.last().text;
    QVERIFY2(report.contains(QStringLiteral("Failed to save local changes")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Raised In: TfrmSettings.SaveChanges")), qPrintable(report));
    // No save steps run after the failure, and Apply stays enabled because the edits are still
    // unsaved.
    QCOMPARE(part.calls, QStringList({"StoreFormLook", "StoreGlobal", "SaveGlobalLists", "StoreLocal"}));
    QVERIFY(d.form->btnApply->isEnabled());
    // Both queries use the renamed table: the global value was committed, while the till's box is
    // still the stored "1", not the unchecked edit.
    QCOMPARE(
        d.f.db
            .scalar("SELECT Value FROM SysDataAway WHERE Class = 'GLOBAL' AND Item = 'APP_PLATEWATCH_ACTIVE'")
            .toString(),
        QStringLiteral("1"));
    QCOMPARE(d.f.db.scalar("SELECT Value FROM SysDataAway WHERE Class = '2' AND Item = 'PRINT SIDEBYSIDE'")
                 .toString(),
             QStringLiteral("1"));
}

void TestSettingsState::closingAfterEditingAnotherTillGivesThisTillBack()
{
    Dialog d;
    d.f.store(QStringLiteral("5"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    d.selector.chosen = true;
    d.selector.selected = 5;
    // Runs while the form is shown modally: it switches the edit to till 5, then closes the form
    // from inside.
    d.f.doubles.modal.answerWith([&](QDialog&) {
        d.form->btnSelectTillID->Click();
        // QCOMPARE returns from the function it is in when it fails, so it sits in its own void
        // lambda; the outer lambda must return an int.
        [&] { QCOMPARE(d.state().EditedTillID(), 5); }();
        d.form->btnClose->click();
        return d.form->result();
    });
    QCOMPARE(d.form->ShowModal(), int(mrCancel));
    // After closing, the settings in memory are this computer's till 2 again, with its own "1" for
    // side-by-side and class "2".
    QCOMPARE(d.f.settings.Local->Till->TillID(), 2);
    QVERIFY(d.f.settings.Local->Key(LocalKey::PrintSidebyside)->AsBoolean());
    QCOMPARE(d.f.settings.Local->Key(LocalKey::PrintSidebyside)->Class(), QStringLiteral("2"));
}

// No at "Save Changes?" writes nothing; the copied values stay in memory, marked for the
// next save of this till, as the program's own till is not read again on closing.
void TestSettingsState::copyingATillThenNoWritesNothing()
{
    Dialog d;
    d.f.store(QStringLiteral("5"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    d.f.store(QStringLiteral("5"), LocalKey::InvCopies, QStringLiteral("3"));
    d.state().LoadAll(true);
    d.selector.chosen = true;
    d.selector.selected = 5;
    // Yes answers the warning that copying shows before it asks for a till.
    d.f.doubles.modal.answer(mrYes);
    d.form->btnCopyfrom->Click();
    QCOMPARE(d.f.doubles.modal.shown.size(), 1);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Warning"));
    QCOMPARE(d.f.doubles.modal.last().text,
             QStringLiteral(
                 "This will copy the specific computer settings from another\rtill to this one, replacing "
                 "the current settings (screen settings, invoicing settings)\r\rAre you sure you want to "
                 "continue?"));
    QCOMPARE(d.f.doubles.modal.last().buttons, QStringList({"&Yes", "&No"}));
    // Only the values are copied: the edited till stays 2, while the controls show till 5's "0"
    // and 3 and Apply is enabled.
    QCOMPARE(d.state().EditedTillID(), 2);
    QCOMPARE(d.form->lblTillID->text(), QStringLiteral("2"));
    QVERIFY(!d.sideBySide()->isChecked());
    QCOMPARE(d.form->PrinterSettingsPage->spinCopies->value(), 3);
    QVERIFY(d.form->btnApply->isEnabled());
    TSysDataItem* copies = d.f.settings.Local->Key(LocalKey::InvCopies);
    // The copied key keeps this till's class and is marked modified, so a later save writes it
    // under till 2.
    QCOMPARE(copies->Class(), QStringLiteral("2"));
    QVERIFY(copies->Modified());

    d.f.doubles.modal.answer(mrNo);
    QVERIFY(d.state().CloseQuery());
    d.state().Close();
    // No wrote nothing: the database still has till 2's values.
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::InvCopies).toString(), QStringLiteral("1"));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("1"));
    // The copy is still in memory after closing.
    QCOMPARE(d.f.settings.Local->Key(LocalKey::InvCopies)->Value(), QStringLiteral("3"));
}

void TestSettingsState::copyingAskedFirst()
{
    Dialog d;
    d.state().LoadAll(true);
    d.f.doubles.modal.answer(mrNo);
    d.form->btnCopyfrom->Click();
    // No at the warning stops before the selector is shown, and nothing changes.
    QCOMPARE(d.selector.shown, 0);
    QVERIFY(!d.state().Changed());
}

// Only the settings are copied: the printer links in memory stay the edited till's,
// so that the links shown and saved are never another till's.
void TestSettingsState::copyingKeepsTheEditedTillsPrinterLinks()
{
    Dialog d;
    const qint64 printer =
        d.f.db.insert(QStringLiteral("Printers"), {{QStringLiteral("Name"), QStringLiteral("Bar")}});
    const int tillsIdOf5 = d.f.db.scalar("SELECT TillsID FROM Tills WHERE TillID = 5").toInt();
    // The printer is linked to till 5 only, so till 2 starts with no printer links in memory.
    d.f.db.insert(QStringLiteral("TillsLinkPrinters"),
                  {{QStringLiteral("fkTillsID"), tillsIdOf5}, {QStringLiteral("fkPrintersID"), printer}});
    d.state().LoadAll(true);
    QCOMPARE(d.f.settings.Local->LocalPrinters->Count(), 0);
    d.selector.chosen = true;
    d.selector.selected = 5;
    d.f.doubles.modal.answer(mrYes);
    d.form->btnCopyfrom->Click();
    // After copying from till 5, the edited till still has no printer links.
    QCOMPARE(d.f.settings.Local->LocalPrinters->Count(), 0);
}

void TestSettingsState::formLookRefusedWritesNothing()
{
    Dialog d;
    d.state().LoadAll(true);
    // A GLOBAL setting no page shows.
    d.f.settings.Global->Key(GlobalKey::AppPlatewatchActive)->SetValue(QStringLiteral("1"));
    d.sideBySide()->setChecked(false);
    // An index of -1 leaves FormLook with no selection, which the save refuses.
    d.form->InvoicingPage->cboFormLook->setCurrentIndex(-1);
    // Two answers in order: Yes to "Save Changes?", then OK to the error.
    d.f.doubles.modal.answer(mrYes);
    d.f.doubles.modal.answer(mrOk);
    QVERIFY(!d.state().CloseQuery());
    QCOMPARE(d.f.doubles.modal.shown.size(), 2);
    QCOMPARE(d.f.doubles.modal.last().kind, QStringLiteral("Error"));
    QCOMPARE(d.f.doubles.modal.last().text,
             QStringLiteral(
                 "There appears to a problem with the FormLook setting and could potentially corrupt the "
                 "settings about to be saved\r\rPlease contact the Zenquil support team on 000 000 0000 "
                 "for assistance"));
    QCOMPARE(d.f.doubles.modal.last().buttons, QStringList({"OK"}));
    // Nothing is written, neither the unshown global value nor the edits, and Changed stays set so
    // the edits can still be saved.
    QCOMPARE(d.f.stored(QStringLiteral("GLOBAL"), GlobalKey::DayStart).toString(), QStringLiteral("05:00"));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("1"));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::FormLook).toString(), QStringLiteral("0"));
    QVERIFY(d.state().Changed());
}

// A setting that cannot be read is reported; the other controls are filled all the same,
// and saving leaves the unreadable text as it is rather than writing what the box held.
void TestSettingsState::unreadableSettingReportedAndKept()
{
    Dialog d;
    // "x" cannot be converted for the copies spin box; the side-by-side value is stored as "0" so
    // the test can check it is still displayed.
    d.f.store(QStringLiteral("2"), LocalKey::InvCopies, QStringLiteral("x"));
    d.f.store(QStringLiteral("2"), LocalKey::PrintSidebyside, QStringLiteral("0"));
    // LoadAll rethrows the conversion error after the handler records the heading, which names the
    // till, and where it was raised.
    QVERIFY_THROWS_EXCEPTION(pw::EConvertError, d.state().LoadAll(true));
    QCOMPARE(ExceptionHandler->Heading,
             QStringLiteral("Failed to display the local POS settings for Till 2"));
    QCOMPARE(ExceptionHandler->RaisedIn, QStringLiteral("TfrmSettings.DisplayLocalSettings"));
    // The box after the failing setting is still filled from "0", and loading is over even though
    // LoadAll threw.
    QVERIFY(!d.sideBySide()->isChecked());
    QVERIFY(!d.state().Loading());

    d.sideBySide()->setChecked(true);
    QVERIFY(d.state().SaveChanges());
    // The unreadable "x" is kept, while the box edit is written as "1".
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::InvCopies).toString(), QStringLiteral("x"));
    QCOMPARE(d.f.stored(QStringLiteral("2"), LocalKey::PrintSidebyside).toString(), QStringLiteral("1"));
}

// Another till's settings are read but the display stops before it fills them: nothing
// on screen is that till's, so a save writes none of the controls into its settings,
// neither blank nor the edit made to the till shown before.
void TestSettingsState::tillThatCannotBeShownGetsNothingWritten()
{
    Dialog d;
    d.state().LoadAll(true);
    d.sideBySide()->setChecked(false);
    // Without the link table, reading till 5's printer links fails inside SelectTill.
    d.f.db.exec(QStringLiteral("ALTER TABLE TillsLinkPrinters RENAME TO TillsLinkPrinters_gone"));
    d.selector.chosen = true;
    d.selector.selected = 5;
    QVERIFY_THROWS_EXCEPTION(std::exception, d.state().SelectTill());
    QCOMPARE(ExceptionHandler->Heading, QStringLiteral("Failed to select a till"));
    // The edited till has already switched to 5 when the display fails.
    QCOMPARE(d.state().EditedTillID(), 5);

    QVERIFY(d.state().SaveChanges());
    // Both tills keep their stored "1" and "0"; the unchecked box made for till 2 before the
    // switch is not written anywhere.
    for (const char* till : {"5", "2"}) {
        QCOMPARE(d.f.stored(QString::fromLatin1(till), LocalKey::PrintSidebyside).toString(),
                 QStringLiteral("1"));
        QCOMPARE(d.f.stored(QString::fromLatin1(till), LocalKey::FormLook).toString(), QStringLiteral("0"));
    }
}

// Generates main, which creates the application object and runs every private slot as a test; the
// moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSettingsState)
#include "test_settings_state.moc"
