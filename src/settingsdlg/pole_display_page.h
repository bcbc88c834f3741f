#pragma once

#include "settingsdlg/settings_page.h"

// Program Settings › "PoleDisplay": the line the customer's pole display shows between sales.
class TPoleDisplayPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TPoleDisplayPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QLineEdit* txtPoleLine1;
};
