/*
 * Builds the Store Settings page: a company group of bound text, number, time and check controls
 * beside a purchase-order group of address text boxes. Every control is bound through the base
 * page, so filling and storing need no code here; the constructor only adds per-row departures for
 * two number rows, length limits and a hidden row, then connects the change signals.
 */
#include "settingsdlg/store_settings_page.h"

#include "settings/dbi_currency.h"
#include "settingsdlg/num_edit_pro.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

// The longest business text the other programs print in full.
constexpr int kBusinessTextLength = 50;

} // namespace

TStoreSettingsPage::TStoreSettingsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabStoreSettings"), parent)
{
    grpCompany = Group(QStringLiteral("grpCompany"), QStringLiteral("Company Settings"));
    QGroupBox* company = grpCompany;
    txtBusName =
        TextBox(company, QStringLiteral("txtBusName"), QStringLiteral("Business Name"), GlobalKey::BusName);
    txtBusBranch =
        TextBox(company, QStringLiteral("txtBusBranch"), QStringLiteral("Branch"), GlobalKey::BusBranch);
    numSquareFeet = CurrencyBox(company, QStringLiteral("numSquareFeet"), QStringLiteral("Store Square Feet"),
                                GlobalKey::StoreSquareFeet, 0, 100000);
    // Square feet has no decimals, a maximum of 100000 whole units, and is filled as an integer
    // and stored rounded to a whole number.
    Row(numSquareFeet).fill = TFillForm::Integer;
    Row(numSquareFeet).store = TStoreForm::RoundedInteger;
    txtVatRegNumber = TextBox(company, QStringLiteral("txtVatRegNumber"), QStringLiteral("Vat Reg #"),
                              GlobalKey::Vatregnum);
    numVatRate = CurrencyBox(company, QStringLiteral("numVatRate"), QStringLiteral("Vat Rate"),
                             GlobalKey::VatRate, 2, 0);
    // The VAT rate keeps two decimals and is stored as a floating value.
    Row(numVatRate).store = TStoreForm::Float;
    txtPhoneNumber = TextBox(company, QStringLiteral("txtPhoneNumber"), QStringLiteral("Telephone #"),
                             GlobalKey::PhoneNum);
    // The four texts other programs print are limited to kBusinessTextLength (50) characters as
    // they are typed.
    for (QLineEdit* text : {txtBusName, txtBusBranch, txtVatRegNumber, txtPhoneNumber})
        text->setMaxLength(kBusinessTextLength);
    chkDisablePay1 = CheckBox(company, QStringLiteral("chkDisablePay1"),
                              QStringLiteral("Disable 'Pay' on Delivery Invoices"), GlobalKey::Disablepay);
    dtpDayBeginsAt = TimeBox(company, QStringLiteral("dtpDayBeginsAt"), QStringLiteral("Trade Until"),
                             GlobalKey::DayStart);
    dtpFoodPreperationPeriod = TimeBox(company, QStringLiteral("dtpFoodPreperationPeriod"),
                                       QStringLiteral("Food Preperation Period"), GlobalKey::FoodPrep);
    numDefaultDeliveryChrg =
        CurrencyBox(company, QStringLiteral("numDefaultDeliveryChrg"),
                    QStringLiteral("Default Delivery Charge"), GlobalKey::DelivChg, 2, 0);
    // Hiding the row hides its label and control but leaves the binding, so the value is still
    // filled and stored.
    Rows(company)->setRowVisible(numDefaultDeliveryChrg, false);
    dtpDeliveryTime = TimeBox(company, QStringLiteral("dtpDeliveryTime"), QStringLiteral("Delivery Time"),
                              GlobalKey::DeliveryTime);
    dtpMaxDelivTime = TimeBox(company, QStringLiteral("dtpMaxDelivTime"),
                              QStringLiteral("Maximum Delivery Time"), GlobalKey::MaxDelivTime);
    // The limit is in whole units; AmountBox turns it into ticks and sets the value to 0.
    numMinDeliveryAmount =
        AmountBox(company, QStringLiteral("numMinDeliveryAmount"),
                  QStringLiteral("Min Order Amount For Delivery"), GlobalKey::MinDeliv, 2, 999999999);
    dtpOvenCookTime = TimeBox(company, QStringLiteral("dtpOvenCookTime"), QStringLiteral("Oven Cook Time"),
                              GlobalKey::OvenTime);
    txtDefaultDialingCode = TextBox(company, QStringLiteral("txtDefaultDialingCode"),
                                    QStringLiteral("Default Dialing Code:"), GlobalKey::DialCode);
    chkVatExOnInvoice = CheckBox(company, QStringLiteral("chkVatExOnInvoice"),
                                 QStringLiteral("Show Vat Excl on Invoice"), GlobalKey::Vatexoninvoice);

    grpPurchaseOrders = Group(QStringLiteral("grpPurchaseOrders"), QStringLiteral("Purchase Orders"));
    QGroupBox* orders = grpPurchaseOrders;
    txtAddress1 = TextBox(orders, QStringLiteral("txtAddress1"), QStringLiteral("Address line 1:"),
                          GlobalKey::Address1);
    txtAddress2 = TextBox(orders, QStringLiteral("txtAddress2"), QStringLiteral("Address line 2:"),
                          GlobalKey::Address2);
    txtCity = TextBox(orders, QStringLiteral("txtCity"), QStringLiteral("City:"), GlobalKey::City);
    txtAreaCode =
        TextBox(orders, QStringLiteral("txtAreaCode"), QStringLiteral("Area Code:"), GlobalKey::Areacode);
    txtContact =
        TextBox(orders, QStringLiteral("txtContact"), QStringLiteral("Contact:"), GlobalKey::Contact);

    auto* layout = new QGridLayout(this);
    // The company group spans both rows of column 0; purchase orders sit at the top of column 1,
    // with row 1 stretching below them and the columns sharing width 3 to 2.
    layout->addWidget(grpCompany, 0, 0, 2, 1);
    layout->addWidget(grpPurchaseOrders, 0, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    ConnectBindings();
}
