#pragma once

#include "settingsdlg/settings_page.h"

// Program Settings › "Stock": the grids the back office fills by itself, and the goods
// received options (shown only where the site asked for them).
class TStockPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TStockPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void ApplyVisibilitySettings(TOrvoSettings& settings) override;

    QGroupBox* grpAutoFill;
    QCheckBox* chkAutoFillManufStock;
    QCheckBox* chkAutoFillStockPch;
    QGroupBox* grpGRV;
    QCheckBox* chkGRVForcePriceUpdate;
};
