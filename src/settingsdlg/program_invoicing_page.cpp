/*
 * Builds the invoicing page: bound boxes on global keys in three groups stacked in column 0. The
 * price grouping group is hidden but still bound. ConnectBindings runs once every row exists.
 */
#include "settingsdlg/program_invoicing_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

TProgramInvoicingPage::TProgramInvoicingPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramInvoicing"), parent)
{
    grpTables = Group(QStringLiteral("grpTables"), QStringLiteral("Tables"));
    chkPromptForHeadCount = CheckBox(grpTables, QStringLiteral("chkPromptForHeadCount"),
                                     QStringLiteral("Prompt for Head Count"), GlobalKey::Headcountprompt);
    chkWaiterClockoutCheck =
        CheckBox(grpTables, QStringLiteral("chkWaiterClockoutCheck"),
                 QStringLiteral("Prevent a waiter clocking out if they have open tables"),
                 GlobalKey::Wtrclockoutcheck);

    grpAutoApplyDiscounts =
        Group(QStringLiteral("grpAutoApplyDiscounts"), QStringLiteral("AutoApply Discounts"));
    chkPriceGrouping = CheckBox(grpAutoApplyDiscounts, QStringLiteral("chkPriceGrouping"),
                                QStringLiteral("Use Price Grouping"), GlobalKey::Pricegrouping);
    // Hidden rather than left out, so price grouping keeps being loaded and saved with the rest.
    grpAutoApplyDiscounts->hide();

    grpTransactionScreen =
        Group(QStringLiteral("grpTransactionScreen"), QStringLiteral("Transaction Screen"));
    chkClassicKeys = CheckBox(grpTransactionScreen, QStringLiteral("chkClassicKeys"),
                              QStringLiteral("Zenquil Classic Keyboard Mode"), GlobalKey::ClassicKeyboard);
    chkPromptNewOperator =
        CheckBox(grpTransactionScreen, QStringLiteral("chkPromptNewOperator"),
                 QStringLiteral("Auto-Prompt To Add New Till Operators"), GlobalKey::PromptNewOperator);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpTables, 0, 0);
    layout->addWidget(grpTransactionScreen, 1, 0);
    // The hidden group still holds row 2; the stretch on the empty row 3 and on column 1 keeps the
    // visible groups packed at the top left.
    layout->addWidget(grpAutoApplyDiscounts, 2, 0);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    ConnectBindings();
}
