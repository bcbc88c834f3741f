/*
 * Declares the printer settings page and its public widget pointers, grouped as the constructor
 * lays them out; the constructor creates every one of them.
 */
#pragma once

#include "settingsdlg/num_edit.h"
#include "settingsdlg/settings_page.h"

// Specific Computer › "Printer Settings": the till's report and label printers and how
// its invoices print.
class TPrinterSettingsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TPrinterSettingsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    QGroupBox* grpOtherPrinters;
    QComboBox* cboPrntReportDevice;
    QComboBox* cboPrntLabelDevice;
    // The label margin box is a TNumEdit, which is why num_edit.h is included here.
    TNumEdit* txtLabelMargin;
    QCheckBox* chkLabelsSideBySide;

    QGroupBox* grpPrintGeneral;
    QCheckBox* chkPrintNewItemsOnly;
    QCheckBox* chkPrintGratuityLine;
    QCheckBox* chkWaiterDetails;
    QCheckBox* chkGroupItemsOnInvoice;
    QCheckBox* chkPrintSurvey;
    QComboBox* cboFormType;
    QSpinBox* spinCopies;
    QCheckBox* chkPromptPrintOnPay;
    QCheckBox* chkPrintAssignedPay;
    QCheckBox* chkAllowReprint;
    QCheckBox* chkPrintOnAssignDvr;
    QCheckBox* chkPrintOffCode;
    QCheckBox* chkPrintInvoiceLogo;
};
