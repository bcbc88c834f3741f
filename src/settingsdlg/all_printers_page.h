#pragma once

#include "settingsdlg/settings_page.h"

class QListWidget;
class T_Printers;
class T_PrintersItem;
class TLocalPrintersPage;
class TTchButton;

// "&Printers" › "Printer Setup": every printer of the site with its properties. Adding
// and deleting a printer are written at once (deleting also drops every till's link to
// it); property edits wait for Apply.
class TAllPrintersPage : public TSettingsPage
{
    Q_OBJECT

public:
    // The till's printer links follow what happens to the printers here.
    TAllPrintersPage(TSettingsDialogState& state, TLocalPrintersPage& links, QWidget* parent = nullptr);

    void AfterDisplayGlobal(bool reload) override;
    // The global "Print extended kitchen slip" box (on the General page), enabled only
    // while a printer is shown here.
    void SetExtendedKitchenSlipBox(QCheckBox* box);

    // Refills the list of all printers (reading them again with reload) and shows the first.
    void RefreshAllPrinters(bool reload);
    // A printer's properties on the controls, which are enabled only with a printer.
    void ShowPrinter(T_PrintersItem* printer);
    // The printer of the selected entry; null without one.
    T_PrintersItem* SelectedPrinter() const;
    void btnAddPrinterClick();
    void btnDeletePrinterClick();

    QGroupBox* grpAllPrinters;
    QListWidget* lstPrntAll;
    TTchButton* btnAddPrinter;
    TTchButton* btnDeletePrinter;
    QGroupBox* grpPrinterProperties;
    QLineEdit* txtPrntSetupDescription;
    QComboBox* cboPrntSetupCategory;
    QComboBox* cboPrntSetupType;
    QComboBox* cboPrntSetupModel;
    QSpinBox* spinPrntSetupPageLength;
    QSpinBox* spinPrntSetupPageWidth;
    QSpinBox* spinPrntSetupFooterHeight;
    QCheckBox* chkPrintLateVoucher;
    QCheckBox* chkExtendedProductionSlip;

private:
    T_Printers& Printers() const;
    // Runs a property edit on the selected printer, unless the controls are being filled.
    template <class Edit> void EditPrinter(Edit edit);
    void cboPrntSetupCategoryChange(int index);
    // The global "Print extended kitchen slip" box follows whether a printer is shown.
    void enableExtendedKitchenSlip(bool enabled);

    TLocalPrintersPage& m_links;
    QCheckBox* m_extendedKitchenSlip = nullptr;
};
