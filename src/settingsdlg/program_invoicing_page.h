#pragma once

#include "settingsdlg/settings_page.h"

// All Computers › Program Settings › "Invoicing": tables, price grouping and the
// transaction screen of every till.
class TProgramInvoicingPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TProgramInvoicingPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QGroupBox* grpTables;
    QCheckBox* chkPromptForHeadCount;
    QCheckBox* chkWaiterClockoutCheck;
    // Kept and saved, never shown.
    QGroupBox* grpAutoApplyDiscounts;
    QCheckBox* chkPriceGrouping;
    QGroupBox* grpTransactionScreen;
    QCheckBox* chkClassicKeys;
    QCheckBox* chkPromptNewOperator;
};
