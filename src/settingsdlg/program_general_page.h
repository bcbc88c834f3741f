#pragma once

#include "settingsdlg/settings_page.h"

class TNumEditPro;

// All Computers › Program Settings › "General": the program preferences every till
// shares, the franchise report printer, the customer activity periods and the
// kitchen slip.
class TProgramGeneralPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TProgramGeneralPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void ApplyVisibilitySettings(TOrvoSettings& settings) override;

    QGroupBox* grpProgramPreferences;
    QLineEdit* txtStoreMessage;
    QLineEdit* txtDeliveryMsg;
    TNumEdit* numMinAltImageValue;
    TNumEditPro* numRoundDownTo;
    QCheckBox* chkCustNotes;
    QCheckBox* chkAutoRestartTransaction;
    // Kept and saved, never shown.
    QCheckBox* chkHideTotals;
    QCheckBox* chkEnableAltImage;
    QCheckBox* chkEnableInvoicingPassword;
    QCheckBox* chkSaveCreditCardInfo;
    QSpinBox* spinForceChangePassword;
    QCheckBox* chkOverRing_CashierPwd;
    QCheckBox* chkNoPrintCollectOnPay;
    QCheckBox* chkOperatorOpenTill;
    // Shown only where the site allows editing invoices ("INV_EDIT_VISIBLE").
    QCheckBox* chkInvoiceEditing;

    QGroupBox* grpReportPreferences;
    QComboBox* cboFranchisePrintDevice;

    // Kept and saved, never shown.
    QGroupBox* grpCustomerActivity;
    QSpinBox* spinActive;
    QSpinBox* spinPeriod1;
    QSpinBox* spinPeriod2;
    QSpinBox* spinInactive;

    QGroupBox* grpGlobalPrintOptions;
    QCheckBox* chkExtendKitchenSlip;
};
