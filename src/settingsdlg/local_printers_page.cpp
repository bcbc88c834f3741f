/*
 * Edits which printers the edited till uses and each link's options. The tab index is the printer
 * category: the left list shows the links of that category from the links collection in the shared
 * local settings, the right list the printers that no link uses. Every list entry carries a raw
 * pointer to its link or printer, so the lists are rebuilt by RefreshLocalPrinters whenever the
 * collections are reloaded or changed. Edits in the options panel go straight into the selected
 * link through EditLink, and are ignored while the page is loading. Adding writes each new link at
 * once; removing deletes and then reads the links again.
 */
#include "settingsdlg/local_printers_page.h"

#include "errors/guard.h"
#include "platform/platform.h"
#include "settings/orvo_settings.h"
#include "settings/printers_data.h"
#include "settings/text_utils.h"
#include "settingsdlg/settings_dialog_state.h"
#include "staff/tch_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Category numbers match the tab order: 0 invoice, 1 production, 2 credit card.
constexpr int kProductionCategory = 1;
constexpr int kCreditCardCategory = 2;
// Relative to the program folder; both the report list and the stored paths use it.
const char* const kReportFolder = "CRRpts/Printer";

// The four move buttons share one fixed size so the column between the lists stays narrow.
TTchButton* moveButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new TTchButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setFixedSize(48, 33);
    return button;
}

// Casts the void pointer stored under Qt::UserRole back to Item; the caller must name the type its
// list stored. A null entry gives null.
template <class Item> Item* itemOf(const QListWidgetItem* entry)
{
    return entry ? static_cast<Item*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

// Builds the full path of a report picked by name; with a program folder "/app" and report
// "Kitchen" it gives "/app/CRRpts/Printer/Kitchen.rpt", with backslashes on Windows.
QString ReportFilePath(const QString& programFolder, const QString& report)
{
    return QDir::toNativeSeparators(
        QDir(programFolder)
            .filePath(QLatin1String(kReportFolder) + QLatin1Char('/') + report + QStringLiteral(".rpt")));
}

// The inverse of ReportFilePath as far as the list needs: completeBaseName drops the folders and
// only the last suffix, so a stored "...\Kitchen.rpt" shows as "Kitchen" and "a.b.rpt" as "a.b".
QString ReportEntryName(const QString& reportFileName)
{
    // A path written on Windows names its folders with backslashes on every system.
    return QFileInfo(LocalPath(TrimBlanks(reportFileName))).completeBaseName();
}

TLocalPrintersPage::TLocalPrintersPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabLocalPrinterSetup"), parent),
      m_programFolder(QCoreApplication::applicationDirPath())
{
    tabctrlPrinterSettings = new QTabBar(this);
    tabctrlPrinterSettings->setObjectName(QStringLiteral("tabctrlPrinterSettings"));
    // Tabs are added in category order, so currentIndex is used as the category number.
    for (const char* caption : {"Invoice Printers", "Production Printers", "Creditcard Printers"})
        tabctrlPrinterSettings->addTab(QString::fromLatin1(caption));
    tabctrlPrinterSettings->setDrawBase(true);

    lstPrntLocal = new QListWidget(this);
    lstPrntLocal->setObjectName(QStringLiteral("lstPrntLocal"));

    grpLinkOptions = Group(QStringLiteral("grpLinkOptions"), QString());
    QFormLayout* options = Rows(grpLinkOptions);
    cboPrntDevice = new QComboBox(grpLinkOptions);
    cboPrntDevice->setObjectName(QStringLiteral("cboPrntDevice"));
    // A printer of another computer or a port can be named too: the list is only a choice.
    cboPrntDevice->setEditable(true);
    // Typed text stays in the edit field and is never added to the list.
    cboPrntDevice->setInsertPolicy(QComboBox::NoInsert);
    options->addRow(QStringLiteral("Device"), cboPrntDevice);
    chkPrntDirectToPort = new QCheckBox(QStringLiteral("Direct To Port"), grpLinkOptions);
    chkPrntDirectToPort->setObjectName(QStringLiteral("chkPrntDirectToPort"));
    options->addRow(chkPrntDirectToPort);
    spinPrntCopies = new QSpinBox(grpLinkOptions);
    spinPrntCopies->setObjectName(QStringLiteral("spinPrntCopies"));
    // At least one copy, at most 100.
    spinPrntCopies->setRange(1, 100);
    options->addRow(QStringLiteral("Copies"), spinPrntCopies);
    cboReportList = new QComboBox(grpLinkOptions);
    cboReportList->setObjectName(QStringLiteral("cboReportList"));
    // For picking only: the box shows a stored report that is not in the folder, but
    // nothing typed into it is a choice.
    cboReportList->setEditable(true);
    cboReportList->setInsertPolicy(QComboBox::NoInsert);
    // The read-only line still lets code set its text, as ShowLocalPrinter does for a report that
    // is not in the folder.
    cboReportList->lineEdit()->setReadOnly(true);
    options->addRow(QStringLiteral("Report"), cboReportList);
    chkPrintLinePrices = new QCheckBox(QStringLiteral("Print line value on kitchen slip"), grpLinkOptions);
    chkPrintLinePrices->setObjectName(QStringLiteral("chkPrintLinePrices"));
    options->addRow(chkPrintLinePrices);
    chkPrintTotals = new QCheckBox(QStringLiteral("Print totals on kitchen slip"), grpLinkOptions);
    chkPrintTotals->setObjectName(QStringLiteral("chkPrintTotals"));
    options->addRow(chkPrintTotals);
    // These stay disabled until ShowLocalPrinter shows a link.
    for (QWidget* control :
         std::initializer_list<QWidget*>{cboPrntDevice, chkPrntDirectToPort, spinPrntCopies})
        control->setEnabled(false);

    grpAvailable = new QGroupBox(QStringLiteral("Available Orvo Printers"), this);
    grpAvailable->setObjectName(QStringLiteral("grpAvailable"));
    lstPrntAvail = new QListWidget(grpAvailable);
    lstPrntAvail->setObjectName(QStringLiteral("lstPrntAvail"));
    // Several printers can be selected and added in one click.
    lstPrntAvail->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnAddAllPrinters = moveButton(this, QStringLiteral("btnAddAllPrinters"), QStringLiteral("<<"));
    btnAddLocalPrinter = moveButton(this, QStringLiteral("btnAddLocalPrinter"), QStringLiteral("<"));
    btnDelLocalPrinter = moveButton(this, QStringLiteral("btnDelLocalPrinter"), QStringLiteral(">"));
    btnDelAllLocalPrinters = moveButton(this, QStringLiteral("btnDelAllLocalPrinters"), QStringLiteral(">>"));
    auto* available = new QVBoxLayout(grpAvailable);
    available->addWidget(lstPrntAvail);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (TTchButton* button :
         {btnAddAllPrinters, btnAddLocalPrinter, btnDelLocalPrinter, btnDelAllLocalPrinters})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(tabctrlPrinterSettings, 0, 0, 1, 3);
    layout->addWidget(lstPrntLocal, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(grpAvailable, 1, 2);
    layout->addWidget(grpLinkOptions, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    // Changing the tab only rebuilds the lists from the links in memory, so unsaved edits of other
    // categories are kept.
    pw::connectGuarded(tabctrlPrinterSettings, &QTabBar::currentChanged, this,
                       [this](int) { RefreshLocalPrinters(false); });
    // During a refresh the selection moves under the loading flag and RefreshLocalPrinters shows
    // the link itself.
    pw::connectGuarded(lstPrntLocal, &QListWidget::currentRowChanged, this, [this](int) {
        if (!State().Loading())
            ShowLocalPrinter(SelectedLink());
    });
    // Fires for typed text and for a picked entry alike.
    pw::connectGuarded(cboPrntDevice, &QComboBox::editTextChanged, this, [this](const QString& text) {
        EditLink([&](TOrvoPrintersItem& link) { link.SetDevice(text); });
    });
    pw::connectGuarded(chkPrntDirectToPort, &QCheckBox::toggled, this, [this](bool checked) {
        EditLink([&](TOrvoPrintersItem& link) { link.SetDirectToPort(checked); });
    });
    pw::connectGuarded(spinPrntCopies, &QSpinBox::valueChanged, this, [this](int value) {
        EditLink([&](TOrvoPrintersItem& link) { link.SetCopies(value); });
    });
    pw::connectGuarded(cboReportList, &QComboBox::currentIndexChanged, this,
                       [this](int index) { cboReportListChange(index); });
    pw::connectGuarded(chkPrintLinePrices, &QCheckBox::toggled, this, [this](bool checked) {
        EditLink([&](TOrvoPrintersItem& link) { link.SetPrintLinePrices(checked); });
    });
    pw::connectGuarded(chkPrintTotals, &QCheckBox::toggled, this, [this](bool checked) {
        EditLink([&](TOrvoPrintersItem& link) { link.SetPrintKitchenTotals(checked); });
    });
    pw::connectGuarded(btnAddLocalPrinter, &TTchButton::OnClick, this, [this] { AddSelectedPrinters(); });
    // Selecting every entry first turns "add selected" into "add all".
    pw::connectGuarded(btnAddAllPrinters, &TTchButton::OnClick, this, [this] {
        lstPrntAvail->selectAll();
        AddSelectedPrinters();
    });
    pw::connectGuarded(btnDelLocalPrinter, &TTchButton::OnClick, this, [this] { RemoveSelectedPrinter(); });
    pw::connectGuarded(btnDelAllLocalPrinters, &TTchButton::OnClick, this, [this] { RemoveAllPrinters(); });
    ConnectBindings();
}

TOrvoPrinters& TLocalPrintersPage::Links() const
{
    // The links collection lives in the shared local settings, so other code reading it sees the
    // edits made here.
    return *State().Settings().Local->LocalPrinters;
}

int TLocalPrintersPage::SelectedCategory() const
{
    // The category the left list currently shows.
    return tabctrlPrinterSettings->currentIndex();
}

void TLocalPrintersPage::AfterDisplayLocal(bool reload)
{
    RefreshLocalPrinters(reload);
}

void TLocalPrintersPage::SaveStep(TSaveStep step)
{
    // The printers just written may have changed names and categories the links show.
    // The links are read again only once their own edits are written too: reading
    // them between the two steps would drop those edits unsaved.
    if (step == TSaveStep::AvailablePrinters)
        m_printersWritten = true;
    if (step == TSaveStep::LocalPrinterLinks && m_printersWritten) {
        m_printersWritten = false;
        RefreshLocalPrinters(true);
    }
}

// The signal blocker keeps currentChanged from calling RefreshLocalPrinters here.
void TLocalPrintersPage::Activated()
{
    // Back on the first category without refilling the list, as each activation does.
    const QSignalBlocker quiet(tabctrlPrinterSettings);
    tabctrlPrinterSettings->setCurrentIndex(0);
}

void TLocalPrintersPage::enableButton(TTchButton* button, bool enabled)
{
    button->setEnabled(enabled);
}

void TLocalPrintersPage::RefreshLocalPrinters(bool reload)
{
    ReportingFailure(QStringLiteral("Failed to display the list of local printers"),
                     QStringLiteral("RefreshLocalPrinters"), [&] {
                         // Under the loading flag, selecting rows and setting boxes below is not
                         // taken for an edit by EditLink.
                         TSettingsDialogState::LoadingScope loading(State());
                         // Without reload the links in memory are shown, unsaved edits included.
                         if (reload)
                             Links().LoadForTill(State().EditedTillID());
                         {
                             // The device list is refreshed with the installed printers while the
                             // typed or shown text is kept; blocked signals stop editTextChanged
                             // from reaching a link.
                             const QSignalBlocker quiet(cboPrntDevice);
                             const QString shown = cboPrntDevice->currentText();
                             cboPrntDevice->clear();
                             cboPrntDevice->addItems(pw::platform::printers().installedPrinters());
                             cboPrntDevice->setEditText(shown);
                         }
                         lstPrntLocal->clear();
                         // The report list is refilled before ShowLocalPrinter, so findText
                         // matches the folder's current files.
                         LoadReportList();
                         const int category = SelectedCategory();
                         for (int i = 0; i < Links().Count(); ++i) {
                             TOrvoPrintersItem* link = Links().Items(i);
                             // Only links whose printer belongs to the current tab's category are
                             // listed.
                             if (link->Printer()->Category() != category)
                                 continue;
                             auto* entry = new QListWidgetItem(link->Printer()->Name(), lstPrntLocal);
                             // The stored pointer is valid only while the collection holds the
                             // link, which is why every change to the links ends in a refresh.
                             entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(link)));
                         }
                         const bool any = lstPrntLocal->count() > 0;
                         // Selecting the first row does not show it, because the row handler skips
                         // while loading; the explicit ShowLocalPrinter below does.
                         if (any)
                             lstPrntLocal->setCurrentRow(0);
                         enableButton(btnDelLocalPrinter, any);
                         enableButton(btnDelAllLocalPrinters, any);
                         ShowLocalPrinter(any ? SelectedLink() : nullptr);
                         // Filled last, once the links decide which printers are still free.
                         RefreshAvailablePrinters();
                     });
}

void TLocalPrintersPage::ShowLocalPrinter(TOrvoPrintersItem* link)
{
    TSettingsDialogState::LoadingScope loading(State());
    // A null link changes no box values; it only disables the options below.
    if (link) {
        cboPrntDevice->setEditText(link->Device());
        chkPrntDirectToPort->setChecked(link->DirectToPort());
        spinPrntCopies->setValue(link->Copies());
        const QString report = ReportEntryName(link->ReportFileName());
        // An empty report file name selects "None" at index 0. A report not in the folder gives
        // -1, which clears the selection, and its name is then written into the edit field so it
        // still shows.
        const int entry = report.isEmpty() ? 0 : cboReportList->findText(report);
        cboReportList->setCurrentIndex(entry);
        if (entry < 0)
            cboReportList->setEditText(report);
        chkPrintLinePrices->setChecked(link->PrintLinePrices());
        chkPrintTotals->setChecked(link->PrintKitchenTotals());
    }
    const bool shown = link != nullptr;
    cboPrntDevice->setEnabled(shown);
    chkPrntDirectToPort->setEnabled(shown);
    cboReportList->setEnabled(shown);
    // Copies stay disabled on the credit card tab.
    spinPrntCopies->setEnabled(shown && SelectedCategory() != kCreditCardCategory);
    // The short-circuit keeps a null link from being dereferenced; only a production printer's
    // link offers the kitchen slip options.
    const bool production = shown && link->Printer()->Category() == kProductionCategory;
    chkPrintLinePrices->setEnabled(production);
    chkPrintTotals->setEnabled(production);
}

TOrvoPrintersItem* TLocalPrintersPage::SelectedLink() const
{
    return itemOf<TOrvoPrintersItem>(lstPrntLocal->currentItem());
}

template <class Edit> void TLocalPrintersPage::EditLink(Edit edit)
{
    // Programmatic fills run under the loading flag and so never write into a link.
    if (State().Loading())
        return;
    TOrvoPrintersItem* link = SelectedLink();
    if (!link)
        return;
    edit(*link);
    State().MarkChanged();
}

// Index -1 comes from a cleared list or an unknown report and is ignored. Index 0 is "None" and
// stores an empty name; any other index stores the full path, e.g. "Kitchen" becomes
// ReportFilePath(folder, "Kitchen").
void TLocalPrintersPage::cboReportListChange(int index)
{
    if (index < 0)
        return;
    const QString report =
        index == 0 ? QString() : ReportFilePath(m_programFolder, cboReportList->itemText(index));
    EditLink([&](TOrvoPrintersItem& link) { link.SetReportFileName(report); });
}

void TLocalPrintersPage::LoadReportList()
{
    // Blocked signals keep clearing and adding from calling cboReportListChange.
    const QSignalBlocker quiet(cboReportList);
    cboReportList->clear();
    cboReportList->addItem(QStringLiteral("None"));
    // Hidden and system files count too; names sort without regard to case and show without
    // ".rpt". A missing folder leaves only "None".
    const QDir folder(QDir(m_programFolder).filePath(QLatin1String(kReportFolder)));
    const QFileInfoList files = folder.entryInfoList(
        {QStringLiteral("*.rpt")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        cboReportList->addItem(file.completeBaseName());
    cboReportList->setCurrentIndex(0);
}

void TLocalPrintersPage::RefreshAvailablePrinters()
{
    lstPrntAvail->clear();
    const T_Printers& printers = *State().Settings().Printers;
    for (int i = 0; i < printers.Count(); ++i) {
        T_PrintersItem* printer = printers.Items(i);
        // A printer linked under any category is left out, not only under the current tab.
        if (Links().IndexOfPrinter(printer->PrintersID()) != -1)
            continue;
        auto* entry = new QListWidgetItem(printer->Name(), lstPrntAvail);
        entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(printer)));
    }
    const bool any = lstPrntAvail->count() > 0;
    // The first printer is selected, so "<" adds it without a click in the list.
    if (any) {
        lstPrntAvail->setCurrentRow(0);
        lstPrntAvail->item(0)->setSelected(true);
    }
    enableButton(btnAddLocalPrinter, any);
    enableButton(btnAddAllPrinters, any);
}

void TLocalPrintersPage::AddSelectedPrinters()
{
    // Each new link gets the till of the local settings.
    const int tillsID = State().Settings().Local->Till->TillsID();
    for (int row = 0; row < lstPrntAvail->count(); ++row) {
        QListWidgetItem* entry = lstPrntAvail->item(row);
        if (!entry->isSelected())
            continue;
        TOrvoPrintersItem* link = Links().Add();
        link->Clear();
        link->SetIsNew(true);
        link->SetfkPrintersID(itemOf<T_PrintersItem>(entry)->PrintersID());
        link->SetfkTillsID(tillsID);
        link->SetCopies(1);
        try {
            // Each link is written at once. On failure it is taken out of the collection and the
            // error rethrown; links written earlier in the loop remain, and the lists are not
            // refreshed.
            link->Update();
        } catch (...) {
            // Not written: the link must not wait in the list to be written at Apply.
            Links().Delete(Links().IndexOf(link));
            throw;
        }
    }
    RefreshLocalPrinters(true);
}

void TLocalPrintersPage::RemoveSelectedPrinter()
{
    TOrvoPrintersItem* link = SelectedLink();
    if (!link)
        return;
    // The link's own Delete is followed by a reload, which builds the list again from what the
    // till's links now are.
    link->Delete();
    RefreshLocalPrinters(true);
}

void TLocalPrintersPage::RemoveAllPrinters()
{
    // Every link of the till in every category goes, not only those on the current tab.
    Links().DeleteAll();
    RefreshLocalPrinters(true);
}
