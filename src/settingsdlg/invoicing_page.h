#pragma once

#include "settings/dbi_currency.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/settings_page.h"

class QListWidget;
class QDoubleSpinBox;

// Specific Computer › "Invoicing Settings": the till's general invoicing settings, the
// confirmation amounts and the departments offered at the till.
class TInvoicingSettingsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TInvoicingSettingsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void StoreFormLook(TOrvoSettings& settings) override;

    QGroupBox* grpGeneral;
    QComboBox* cboFormLook;
    QCheckBox* chkUseTableNums;
    QComboBox* cboOpeningForm;
    QCheckBox* chkConvertToCounter;
    QCheckBox* chkPromptForCounter;
    QComboBox* cboDefaultTransaction;
    QCheckBox* chkDupCustWarning;
    QSpinBox* spinCloseDelay;
    TNumEdit* numTillFloat;
    QCheckBox* chkPersistUser;
    QDoubleSpinBox* spinGridSize;
    QCheckBox* chkPromptTransType;

    QGroupBox* grpConfirmation;
    TdbiCurrency* currNewCustomers;
    TdbiCurrency* currOtherCustomers;

    // Hidden unless the database holds more than one department; the department
    // links fill the check list and show the group.
    QGroupBox* grpDepartments;
    QListWidget* chklstDepartment;
    QCheckBox* chkResetDep;
};

// The hint of the boxes that keep a signed-in user between actions.
QString PersistUserHint();
