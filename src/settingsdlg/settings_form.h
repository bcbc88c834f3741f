#pragma once

#include "settingsdlg/settings_dialog_state.h"
#include "staff/access_guard.h"
#include "till/modal_form.h"

#include <memory>

class QLabel;
class QGroupBox;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TTchButton;
class TTillSelector;
class TFormTillSelector;
class TInvoicingSettingsPage;
class TPrinterSettingsPage;
class TTouchScreenPage;
class TDevicesPage;
class TReportsPage;
class TCreditCardPage;
class TImagingPage;
class TStockPage;
class TSearchPage;
class TBackupPage;
class TPoleDisplayPage;
class TPicklistsPage;
class TUpdatesPage;
class TStoreSettingsPage;
class THeadOfficePage;
class TProgramGeneralPage;
class TProgramInvoicingPage;
class TProgramReportsPage;
class TProgramCashupPage;
class TNetworkSettingsPage;
class TLocalPrintersPage;
class TAllPrintersPage;
class TDepartmentLinks;
class TOrvoSettings;

// The suite's settings dialog ("Application Settings"): the settings of the till being
// edited, the settings shared by every till, and the printers. The window shows the
// pages and passes every action to its state (TSettingsDialogState), where the rules live.
// Each page is added to the state, which then calls it at every step.
class TfrmSettings : public TModalForm
{
    Q_OBJECT

public:
    // The settings are the process's (OrvoSettings); without a selector the suite's till
    // list is used.
    explicit TfrmSettings(TOrvoSettings& settings, pw::db::Connection* connection, QWidget* parent = nullptr,
                          TTillSelector* tillSelector = nullptr);
    ~TfrmSettings() override;

    TSettingsDialogState& State() { return *m_state; }
    // The permission check of the dialog's guarded functions (the restore); until one is
    // given, every guarded function is refused.
    void SetAccessGuard(TAccessGuard* guard) { m_state->SetAccessGuard(guard); }

    void ShowFirstPages();
    void FormActivate();
    void btnApplyClick();
    void btnRevertClick();
    void btnCloseClick();
    void btnThisTillClick();
    void btnSelectTillIDClick();
    void btnCopyfromClick();
    void btnRestoreClick();
    void PageControlChange();
    void pgcProgramChange();

    QLabel* lblTitle;
    QTabWidget* PageControl;
    QWidget* tabSpecificComp;
    QGroupBox* grpSelectedTill;
    QLabel* lblComputerName;
    QLabel* lblTillID;
    TTchButton* btnThisTill;
    TTchButton* btnSelectTillID;
    TTchButton* btnCopyfrom;
    QTabWidget* pagectrlSpecificComputer;
    QWidget* tabAll;
    QTabWidget* pagectrlAllComputers;
    QTabWidget* pgcProgram;
    QWidget* tabGeneral;
    QTabWidget* pagectrlPrinters;
    QPushButton* btnRestore;
    QPushButton* btnRevert;
    QPushButton* btnApply;
    QPushButton* btnClose;
    QStatusBar* StatusBar;

    TInvoicingSettingsPage* InvoicingPage;
    TPrinterSettingsPage* PrinterSettingsPage;
    TTouchScreenPage* TouchScreenPage;
    TDevicesPage* DevicesPage;
    TReportsPage* ReportsPage;
    TCreditCardPage* CreditCardPage;
    TStoreSettingsPage* StoreSettingsPage;
    THeadOfficePage* HeadOfficePage;
    TProgramGeneralPage* ProgramGeneralPage;
    TProgramInvoicingPage* ProgramInvoicingPage;
    TProgramReportsPage* ProgramReportsPage;
    TProgramCashupPage* ProgramCashupPage;
    TNetworkSettingsPage* NetworkSettingsPage;

    TImagingPage* ImagingPage;
    TStockPage* StockPage;
    TSearchPage* SearchPage;
    TBackupPage* BackupPage;
    TPoleDisplayPage* PoleDisplayPage;
    TPicklistsPage* PicklistsPage;
    TUpdatesPage* UpdatesPage;
    TLocalPrintersPage* LocalPrintersPage;
    TAllPrintersPage* AllPrintersPage;
    TDepartmentLinks* DepartmentLinks;

protected:
    void FormShow() override;
    void FormClose(int& modalResult) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void tryClose();
    void showTill();

    std::unique_ptr<TFormTillSelector> m_ownSelector;
    std::unique_ptr<TSettingsDialogState> m_state;
};

// The process's settings dialog, made at start-up.
extern TfrmSettings* frmSettings;

// Opens the process's settings dialog modally; nothing when there is none.
void ShowOrvoSettings(QWidget* parent);
