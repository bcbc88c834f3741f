/*
 * Declares the per-computer Reports page and its single slip-printer check box.
 */
#pragma once

#include "settingsdlg/settings_page.h"

// Specific Computer › "Reports".
class TReportsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TReportsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QCheckBox* chkSlipReports;
};
