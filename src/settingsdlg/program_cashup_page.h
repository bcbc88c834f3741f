#pragma once

#include "settingsdlg/settings_page.h"

#include <functional>

class TGuardedCheckBox;

// All Computers › Program Settings › "Cashup": how tills and the shop are cashed up
// and when a till cannot be locked. Blind cashup is written into the settings as it
// is ticked; excluding external locations needs a manager's permission; ticking
// "One Shop cashup per day" offers to re-link every till shift to its day's cash-up.
class TProgramCashupPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TProgramCashupPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void DisplayGlobal(TOrvoSettings& settings) override;
    void ApplyVisibilitySettings(TOrvoSettings& settings) override;

    // "Cannot open tills ..." applies only while the shop is cashed up once a day.
    void UpdateShopCashupOptions();

    // Re-links every till shift to its day's shop cash-up (with its progress window).
    std::function<void()> RelinkTillShifts;

    QGroupBox* grpTillSettings;
    QCheckBox* chkSeperateTills;
    QCheckBox* chkDisableEmployeeWages;
    QCheckBox* chkDisablePettyCash;

    QGroupBox* grpGeneralCashupSettings;
    QCheckBox* chkModCashups;
    QCheckBox* chkDrvGetsDelChg;
    // Shown only where the site allows it ("EXCL_EXTERNAL_VISIBLE").
    TGuardedCheckBox* chkExclExternalLocations;
    QCheckBox* chkBlindCashup;

    QGroupBox* grpTillCannotBeLocked;
    QCheckBox* chkInvoicesOutstanding;
    QCheckBox* chkTillShiftsOpen;
    QCheckBox* chkDriverCashedUp;

    QGroupBox* grpShop;
    QCheckBox* chkOneCashup;
    QCheckBox* chkNoTillsIfShopUnposted;

private:
    void chkBlindCashupMouseDown();
    void chkBlindCashupReleased();
    void chkOneCashupClick();
    void chkOneCashupMouseUp();
};

// The permission that lets a person exclude external locations' sales from the cash-up.
inline constexpr const char* kExcludeExternalLocationsActivity = "CA150";
