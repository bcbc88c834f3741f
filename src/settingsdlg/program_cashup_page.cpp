/*
 * Builds the cashup page from bound boxes in four groups, most stored through their setting keys.
 * Blind cashup is written straight into the settings from its pressed and released signals.
 * Ticking One Shop cashup per day marks the state changed and refreshes the box that depends on
 * it; a user click that ticks it offers to re-link till shifts through RelinkTillShifts. The
 * external locations box stays hidden until ApplyVisibilitySettings shows it, and it asks the
 * access guard before it may toggle.
 */
#include "settingsdlg/program_cashup_page.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/cashup_relink.h"
#include "settingsdlg/guarded_check_box.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

// RelinkTillShifts starts as a call to LinkAllTillsToDailyShopCashups; as a public std::function
// it can be replaced.
TProgramCashupPage::TProgramCashupPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramCashup"), parent),
      RelinkTillShifts([] { LinkAllTillsToDailyShopCashups(); })
{
    grpTillSettings = Group(QStringLiteral("grpTillSettings"), QStringLiteral("Till Settings"));
    chkSeperateTills = CheckBox(grpTillSettings, QStringLiteral("chkSeperateTills"),
                                QStringLiteral("Tills Cashed Up Seperately"), GlobalKey::SepTills);
    chkDisableEmployeeWages =
        CheckBox(grpTillSettings, QStringLiteral("chkDisableEmployeeWages"),
                 QStringLiteral("Disable Employee Wages"), GlobalKey::DisableEmployeeWages);
    chkDisablePettyCash = CheckBox(grpTillSettings, QStringLiteral("chkDisablePettyCash"),
                                   QStringLiteral("Disable Petty Cash"), GlobalKey::DisablePettyCash);

    grpGeneralCashupSettings =
        Group(QStringLiteral("grpGeneralCashupSettings"), QStringLiteral("General Cashup Settings"));
    QGroupBox* general = grpGeneralCashupSettings;
    chkModCashups = CheckBox(general, QStringLiteral("chkModCashups"), QStringLiteral("Modify Old Cashups"),
                             GlobalKey::OldCashup);
    chkDrvGetsDelChg = CheckBox(general, QStringLiteral("chkDrvGetsDelChg"),
                                QStringLiteral("Driver Gets Delivery Charge"), GlobalKey::Drvdelchg);
    // Built through Bound as a TGuardedCheckBox so it can refuse a toggle; its caption is set
    // afterwards, since none is passed here.
    chkExclExternalLocations =
        Bound<TGuardedCheckBox>(general, QStringLiteral("chkExclExternalLocations"), QString(),
                                GlobalKey::ExclExtLocSales, TBindKind::CheckBox);
    chkExclExternalLocations->setText(QStringLiteral("Exclude External Locations Sales from Cashup"));
    // The toggle is allowed only when the access guard grants the
    // kExcludeExternalLocationsActivity permission.
    chkExclExternalLocations->AllowToggle = [this] {
        return State().AccessGuard().GetAccess(QString::fromLatin1(kExcludeExternalLocationsActivity));
    };
    chkExclExternalLocations->hide();
    chkBlindCashup = CheckBox(general, QStringLiteral("chkBlindCashup"), QStringLiteral("Blind Cashup"),
                              GlobalKey::BlindCashup);
    // The Own store and change forms keep the default binding from storing this box or reporting
    // its change, because the press and release handlers write the key and mark the change.
    Row(chkBlindCashup).store = TStoreForm::Own;
    Row(chkBlindCashup).change = TChangeEvent::Own;

    grpTillCannotBeLocked =
        Group(QStringLiteral("grpTillCannotBeLocked"), QStringLiteral("Till cannot be LOCKED if"));
    QGroupBox* locked = grpTillCannotBeLocked;
    chkInvoicesOutstanding =
        CheckBox(locked, QStringLiteral("chkInvoicesOutstanding"), QStringLiteral("Invoices are outstanding"),
                 GlobalKey::NoLockIfInvOutsanding);
    chkTillShiftsOpen = CheckBox(locked, QStringLiteral("chkTillShiftsOpen"),
                                 QStringLiteral("Any till shifts are open"), GlobalKey::NoLockIfTillsOpen);
    chkDriverCashedUp =
        CheckBox(locked, QStringLiteral("chkDriverCashedUp"), QStringLiteral("Drivers are not cashed up"),
                 GlobalKey::NoLockIfDriversUncashed);

    grpShop = Group(QStringLiteral("grpShop"), QStringLiteral("Shop"));
    chkOneCashup = CheckBox(grpShop, QStringLiteral("chkOneCashup"),
                            QStringLiteral("One Shop cashup per day"), GlobalKey::OneShopCashupPerDay);
    // The Own change form leaves marking the change to chkOneCashupClick, which also updates the
    // dependent box.
    Row(chkOneCashup).change = TChangeEvent::Own;
    chkNoTillsIfShopUnposted =
        CheckBox(grpShop, QStringLiteral("chkNoTillsIfShopUnposted"),
                 QStringLiteral("Cannot open tills if previous days Shop cashup is unposted"),
                 GlobalKey::NoTillsIfShopUnposted);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpTillSettings, 0, 0);
    layout->addWidget(grpGeneralCashupSettings, 1, 0);
    layout->addWidget(grpTillCannotBeLocked, 0, 1);
    layout->addWidget(grpShop, 1, 1);
    layout->setRowStretch(2, 1);

    // The press of the mouse or of the space bar: the setting is written before the
    // click completes; the release puts right a press that did not become a click.
    pw::connectGuarded(chkBlindCashup, &QCheckBox::pressed, this, [this] { chkBlindCashupMouseDown(); });
    pw::connectGuarded(chkBlindCashup, &QCheckBox::released, this, [this] { chkBlindCashupReleased(); });
    // setChecked raises toggled but not clicked, so loading keeps the dependent box in step
    // without ever raising the re-link offer.
    pw::connectGuarded(chkOneCashup, &QCheckBox::toggled, this, [this] { chkOneCashupClick(); });
    pw::connectGuarded(chkOneCashup, &QCheckBox::clicked, this, [this] { chkOneCashupMouseUp(); });
    ConnectBindings();
}

void TProgramCashupPage::DisplayGlobal(TOrvoSettings& settings)
{
    TSettingsPage::DisplayGlobal(settings);
    // toggled is raised only when the state actually changes, so the dependent box is set here
    // after loading, in case the loaded value matched what the box already showed.
    UpdateShopCashupOptions();
}

void TProgramCashupPage::ApplyVisibilitySettings(TOrvoSettings& settings)
{
    chkExclExternalLocations->setVisible(settings.Global->Key(GlobalKey::ExclExternalVisible)->AsBoolean());
}

void TProgramCashupPage::UpdateShopCashupOptions()
{
    chkNoTillsIfShopUnposted->setEnabled(chkOneCashup->isChecked());
}

// When the box is clear and pressed, the setting becomes true at once. The release then writes
// true again after a click, or false if the press was dragged off.
void TProgramCashupPage::chkBlindCashupMouseDown()
{
    if (State().Loading())
        return;
    // The state the click is about to give the box.
    State().Settings().Global->Key(GlobalKey::BlindCashup)->SetAsBoolean(!chkBlindCashup->isChecked());
    State().MarkChanged();
}

// Only the press marks the state changed; the release just brings the value back in line with the
// box.
void TProgramCashupPage::chkBlindCashupReleased()
{
    if (State().Loading())
        return;
    // After a click the box already shows the new state; a press dragged off the box
    // left it as it was, and so must the setting be.
    State().Settings().Global->Key(GlobalKey::BlindCashup)->SetAsBoolean(chkBlindCashup->isChecked());
}

void TProgramCashupPage::chkOneCashupClick()
{
    UpdateShopCashupOptions();
    State().MarkChanged();
}

void TProgramCashupPage::chkOneCashupMouseUp()
{
    // Unticking offers nothing; only a click that leaves the box ticked asks the question.
    if (!chkOneCashup->isChecked())
        return;
    // The re-link runs only when the answer is mrYes; any other result leaves the till shifts as
    // they are.
    if (MessageDlgEx(
            QStringLiteral("Do you want to re-link all till shifts to each days cashup?\r(This can take a "
                           "few minutes)"),
            mtConfirmation, mbYes | mbNo) == mrYes)
        RelinkTillShifts();
}
