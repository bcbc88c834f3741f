#pragma once

#include "settingsdlg/settings_page.h"

class QListWidget;
class QTabBar;
class TOrvoPrintersItem;
class TOrvoPrinters;
class TTchButton;

// Specific Computer › "Printer Setup": the printers the edited till uses, one category
// at a time, with each link's device, copies, report and kitchen-slip options, and the
// site's printers the till does not use yet. Linking and unlinking are written at once;
// a link's options wait for Apply.
class TLocalPrintersPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TLocalPrintersPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    // The folder whose CRRpts/Printer holds the report files (the program's own by default).
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }
    const QString& ProgramFolder() const { return m_programFolder; }

    void AfterDisplayLocal(bool reload) override;
    void SaveStep(TSaveStep step) override;
    void Activated() override;

    // Refills the link list of the selected category (reading the till's links again
    // with reload), the devices, the reports and the available printers.
    void RefreshLocalPrinters(bool reload);
    // A link's options on the controls, which are enabled only with a link.
    void ShowLocalPrinter(TOrvoPrintersItem* link);
    // The link of the selected entry of the link list; null without one.
    TOrvoPrintersItem* SelectedLink() const;
    // The site's printers the edited till has no link to, of every category.
    void RefreshAvailablePrinters();
    // Links the selected available printers to the edited till, written at once.
    void AddSelectedPrinters();
    // Unlinks the selected link, at once.
    void RemoveSelectedPrinter();
    // Unlinks every printer of the till, of every category, at once.
    void RemoveAllPrinters();
    // "None" and the report files of the program's folder.
    void LoadReportList();

    // The category the selected tab stands for.
    int SelectedCategory() const;

    QTabBar* tabctrlPrinterSettings;
    QListWidget* lstPrntLocal;
    QGroupBox* grpLinkOptions;
    QComboBox* cboPrntDevice;
    QCheckBox* chkPrntDirectToPort;
    QSpinBox* spinPrntCopies;
    QComboBox* cboReportList;
    QCheckBox* chkPrintLinePrices;
    QCheckBox* chkPrintTotals;
    QGroupBox* grpAvailable;
    QListWidget* lstPrntAvail;
    TTchButton* btnAddAllPrinters;
    TTchButton* btnAddLocalPrinter;
    TTchButton* btnDelLocalPrinter;
    TTchButton* btnDelAllLocalPrinters;

private:
    TOrvoPrinters& Links() const;
    // Runs a link edit on the selected link, unless the controls are being filled.
    template <class Edit> void EditLink(Edit edit);
    void cboReportListChange(int index);
    void enableButton(TTchButton* button, bool enabled);

    QString m_programFolder;
    // The printers were written by the save under way.
    bool m_printersWritten = false;
};

// The file a link's report entry stands for, in the platform's path form.
QString ReportFilePath(const QString& programFolder, const QString& report);
// The entry a stored report file shows as: its name without folder and extension.
QString ReportEntryName(const QString& reportFileName);
