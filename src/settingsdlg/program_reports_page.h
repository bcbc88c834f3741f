#pragma once

#include "settingsdlg/settings_page.h"

class QRadioButton;

// All Computers › Program Settings › "Reports": how the back office's reports count,
// and how stock is costed. The cost method is written into the settings the moment
// it is picked.
class TProgramReportsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TProgramReportsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void DisplayGlobal(TOrvoSettings& settings) override;

    QGroupBox* grpGeneralReportSettings;
    QCheckBox* chkUseTradingDay;
    QCheckBox* chkUseStocktakeTimes;
    QCheckBox* chkVatExclReports;
    QCheckBox* chkRoyaltyExclDelivChg;
    QCheckBox* chkFCInverseOfGP;
    QCheckBox* chkAutoManStockCalcs;

    QGroupBox* grpStockCostCalculation;
    QRadioButton* radFixedCost;
    QRadioButton* radFifoCost;

private:
    void costMethodPicked(QRadioButton* button, int method);
};

// The "STOCK COST CALC" values.
enum TStockCostMethod
{
    scmFixed = 0,
    scmFifo = 1
};
