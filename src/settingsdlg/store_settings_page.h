#pragma once

#include "settingsdlg/settings_page.h"

class QTimeEdit;
class TNumEditPro;

// All Computers › "Store Settings": the business, its tax, its trading day and delivery
// times, and the address its purchase orders carry.
class TStoreSettingsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TStoreSettingsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QGroupBox* grpCompany;
    QLineEdit* txtBusName;
    QLineEdit* txtBusBranch;
    TdbiCurrency* numSquareFeet;
    QLineEdit* txtVatRegNumber;
    TdbiCurrency* numVatRate;
    QLineEdit* txtPhoneNumber;
    QCheckBox* chkDisablePay1;
    QTimeEdit* dtpDayBeginsAt;
    QTimeEdit* dtpFoodPreperationPeriod;
    // Kept and saved, never shown.
    TdbiCurrency* numDefaultDeliveryChrg;
    QTimeEdit* dtpDeliveryTime;
    QTimeEdit* dtpMaxDelivTime;
    TNumEditPro* numMinDeliveryAmount;
    QTimeEdit* dtpOvenCookTime;
    QLineEdit* txtDefaultDialingCode;
    QCheckBox* chkVatExOnInvoice;

    QGroupBox* grpPurchaseOrders;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QLineEdit* txtAreaCode;
    QLineEdit* txtContact;
};
