#pragma once

#include "settingsdlg/settings_page.h"

// Program Settings › "Updates": how often the programs look for a newer version.
class TUpdatesPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TUpdatesPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QSpinBox* spnUpdateCheck;
};
