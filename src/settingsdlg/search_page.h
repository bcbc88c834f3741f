#pragma once

#include "settingsdlg/settings_page.h"

// Program Settings › "Search": which customer details the customer search looks in.
class TSearchPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSearchPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QGroupBox* grpCustomerSearch;
    QCheckBox* chkSrchEmail;
    QCheckBox* chkSrchCell;
    QCheckBox* chkSrchFirstname;
    QCheckBox* chkSrchLastname;
    QCheckBox* chkSrchCRM;
};
