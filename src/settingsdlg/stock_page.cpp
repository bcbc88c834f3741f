/*
 * Builds the Stock page from two groups of bound check boxes, whose showing and storing is left to
 * the base page's binding table. Only the GRV group's visibility is handled here, from the global
 * DisplayGrvSettings value each time settings are applied.
 */
#include "settingsdlg/stock_page.h"

#include "settings/orvo_settings.h"

#include <QGridLayout>
#include <QGroupBox>

TStockPage::TStockPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramStock"), parent)
{
    grpAutoFill = Group(QStringLiteral("grpAutoFill"), QStringLiteral("AutoFill"));
    chkAutoFillManufStock =
        CheckBox(grpAutoFill, QStringLiteral("chkAutoFillManufStock"),
                 QStringLiteral("Auto fill manufactured stock grid"), GlobalKey::AutofillManufStock);
    chkAutoFillStockPch =
        CheckBox(grpAutoFill, QStringLiteral("chkAutoFillStockPch"),
                 QStringLiteral("Auto fill stock purchases grid"), GlobalKey::AutofillStockpch);
    grpGRV = Group(QStringLiteral("grpGRV"), QStringLiteral("GRV Options"));
    chkGRVForcePriceUpdate =
        CheckBox(grpGRV, QStringLiteral("chkGRVForcePriceUpdate"), QStringLiteral("Force Stock Price Update"),
                 GlobalKey::GrvForcePriceUpdate);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpAutoFill, 0, 0);
    layout->addWidget(grpGRV, 1, 0);
    // The empty column 1 and row 2 take the spare space, keeping both groups at their natural size
    // in the top-left corner.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    ConnectBindings();
}

void TStockPage::ApplyVisibilitySettings(TOrvoSettings& settings)
{
    grpGRV->setVisible(settings.Global->Key(GlobalKey::DisplayGrvSettings)->AsBoolean());
}
