/*
 * Builds the reports page from bound boxes on global keys for the report options, plus two radio
 * buttons for the stock cost method that the page reads and writes itself. DisplayGlobal fills the
 * bound rows and then checks the button matching the stored method. costMethodPicked writes the
 * picked method back and marks the dialog changed.
 */
#include "settingsdlg/program_reports_page.h"

#include "errors/guard.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

TProgramReportsPage::TProgramReportsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramReports"), parent)
{
    grpGeneralReportSettings =
        Group(QStringLiteral("grpGeneralReportSettings"), QStringLiteral("General Report Settings"));
    QGroupBox* general = grpGeneralReportSettings;
    chkUseTradingDay =
        CheckBox(general, QStringLiteral("chkUseTradingDay"),
                 QStringLiteral("Use Trading Day for Royalty Report"), GlobalKey::UseTradingDay);
    chkUseStocktakeTimes = CheckBox(general, QStringLiteral("chkUseStocktakeTimes"),
                                    QStringLiteral("Use Stocktake Times in Stock Variance/GP Reports"),
                                    GlobalKey::UseStocktakeTimes);
    chkVatExclReports =
        CheckBox(general, QStringLiteral("chkVatExclReports"),
                 QStringLiteral("Show Vat Excl amounts in Sales Reports"), GlobalKey::Vatexclreports);
    chkRoyaltyExclDelivChg = CheckBox(general, QStringLiteral("chkRoyaltyExclDelivChg"),
                                      QStringLiteral("Exclude Delivery Charges from Royalty Report"),
                                      GlobalKey::Royaltyexcldelivchg);
    chkFCInverseOfGP = CheckBox(general, QStringLiteral("chkFCInverseOfGP"),
                                QStringLiteral("Calculate GP as Inverse of FC"), GlobalKey::FCInverseOfGP);
    chkAutoManStockCalcs =
        CheckBox(general, QStringLiteral("chkAutoManStockCalcs"),
                 QStringLiteral("Automatically Calculate Manufactured Stock"), GlobalKey::AutoManStockCalc);

    grpStockCostCalculation =
        Group(QStringLiteral("grpStockCostCalculation"), QStringLiteral("Stock cost calculation"));
    // The two buttons share a parent, so Qt's automatic exclusivity lets only one be checked;
    // neither is bound to a key.
    radFixedCost = new QRadioButton(QStringLiteral("Use fixed stock cost"), grpStockCostCalculation);
    radFixedCost->setObjectName(QStringLiteral("radFixedCost"));
    radFifoCost = new QRadioButton(QStringLiteral("Use FIFO for stock costing"), grpStockCostCalculation);
    radFifoCost->setObjectName(QStringLiteral("radFifoCost"));
    Rows(grpStockCostCalculation)->addRow(radFixedCost);
    Rows(grpStockCostCalculation)->addRow(radFifoCost);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpGeneralReportSettings, 0, 0);
    layout->addWidget(grpStockCostCalculation, 1, 0);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);

    // Picking a button raises toggled on both, the one turned off and the one turned on; each
    // connection passes its own button and method so costMethodPicked can tell them apart.
    pw::connectGuarded(radFixedCost, &QRadioButton::toggled, this,
                       [this](bool) { costMethodPicked(radFixedCost, scmFixed); });
    pw::connectGuarded(radFifoCost, &QRadioButton::toggled, this,
                       [this](bool) { costMethodPicked(radFifoCost, scmFifo); });
    ConnectBindings();
}

void TProgramReportsPage::DisplayGlobal(TOrvoSettings& settings)
{
    TSettingsPage::DisplayGlobal(settings);
    // Any other method is one this dialog does not offer: neither button claims it.
    switch (settings.Global->Key(GlobalKey::StockCostCalc)->AsInteger()) {
    case scmFixed:
        radFixedCost->setChecked(true);
        break;
    case scmFifo:
        radFifoCost->setChecked(true);
        break;
    // An unknown value leaves both buttons as they were, so on a first display neither is checked,
    // and the stored value stays until one is picked.
    default:
        break;
    }
}

void TProgramReportsPage::costMethodPicked(QRadioButton* button, int method)
{
    // Suppose Fixed is checked and FIFO is picked: radFixedCost toggles off and returns here, then
    // radFifoCost toggles on and stores scmFifo. Toggles raised while loading are skipped, so
    // displaying the page does not write the value back.
    if (!button->isChecked() || State().Loading())
        return;
    State().Settings().Global->Key(GlobalKey::StockCostCalc)->SetAsInteger(method);
    State().MarkChanged();
}
