/*
 * Builds the "Application Settings" window and hands its work to a TSettingsDialogState. The
 * constructor builds three top tabs (the edited till's pages, the pages shared by every till, and
 * the site's printers) plus a bottom button strip, and adds each page to the state in a fixed
 * order that the state follows at every step. Buttons and tab changes only forward to the state.
 * The state calls back through OnChangedState and OnTillShown to drive Apply, Revert and the
 * Selected Till labels. Showing the window loads everything and picks the first pages; every close
 * goes through the state's CloseQuery.
 */
#include "settingsdlg/settings_form.h"

#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/all_printers_page.h"
#include "settingsdlg/backup_page.h"
#include "settingsdlg/credit_card_page.h"
#include "settingsdlg/department_links.h"
#include "settingsdlg/devices_page.h"
#include "settingsdlg/head_office_page.h"
#include "settingsdlg/imaging_page.h"
#include "settingsdlg/invoicing_page.h"
#include "settingsdlg/local_printers_page.h"
#include "settingsdlg/network_page.h"
#include "settingsdlg/picklists_page.h"
#include "settingsdlg/pole_display_page.h"
#include "settingsdlg/printer_settings_page.h"
#include "settingsdlg/program_cashup_page.h"
#include "settingsdlg/program_general_page.h"
#include "settingsdlg/program_invoicing_page.h"
#include "settingsdlg/program_reports_page.h"
#include "settingsdlg/reports_page.h"
#include "settingsdlg/search_page.h"
#include "settingsdlg/settings_restore.h"
#include "settingsdlg/stock_page.h"
#include "settingsdlg/store_settings_page.h"
#include "settingsdlg/till_selector.h"
#include "settingsdlg/touch_screen_page.h"
#include "settingsdlg/updates_page.h"
#include "staff/tch_button.h"
#include "startup/centre_form_on_monitor.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The process's dialog. The destructor clears this pointer only when it points at the instance
// being destroyed; nothing in this file sets it.
TfrmSettings* frmSettings = nullptr;

namespace {

// The help topic of a page, as the suite's help file numbers them.
const char* const kHelpContext = "helpContext";
// The help topic that pgcProgram carries while its "Backup" page is current; every other Program
// Settings page gives 0.
constexpr int kBackupHelpContext = 7;

// Makes a named tab widget that its Qt parent owns and deletes.
QTabWidget* pageControl(QWidget* parent, const QString& name)
{
    auto* pages = new QTabWidget(parent);
    pages->setObjectName(name);
    return pages;
}

// Appends an empty named page as the last tab and keeps its help topic in the "helpContext"
// property, 0 when none is given.
QWidget* page(QTabWidget* pages, const QString& name, const QString& caption, int helpContext = 0)
{
    auto* widget = new QWidget(pages);
    widget->setObjectName(name);
    widget->setProperty(kHelpContext, helpContext);
    pages->addTab(widget, caption);
    return widget;
}

// The fixed 105x33 size keeps the three till buttons of the Selected Till row equal.
TTchButton* tillButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new TTchButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setFixedSize(105, 33);
    return button;
}

// With autoDefault off, a focused strip button does not become the dialog's default, so Enter does
// not press Apply, Revert or Close.
QPushButton* stripButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The monitor the till's forms open on. A setting that is no number was reported with
// the till's settings; the dialog then opens on the primary monitor, where it can be mended.
int invoiceMonitor(TOrvoSettings& settings)
{
    // Only a conversion failure falls back to monitor 0; any other exception leaves this function.
    try {
        return settings.Local->Key(LocalKey::InvMonitor)->AsInteger();
    } catch (const pw::EConvertError&) {
        return 0;
    }
}

} // namespace

// Order matters here: the selector must exist before the state that references it, each page needs
// the state, and Create runs only after every part is added and both callbacks are set.
TfrmSettings::TfrmSettings(TOrvoSettings& settings, pw::db::Connection* connection, QWidget* parent,
                           TTillSelector* tillSelector)
    : TModalForm(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Application Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(782, 539);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    setFont(arial);

    // The form owns the fallback selector. m_ownSelector is declared before m_state, so it is
    // destroyed after the state that holds a reference to it.
    if (!tillSelector) {
        m_ownSelector = std::make_unique<TFormTillSelector>(this);
        tillSelector = m_ownSelector.get();
    }
    m_state = std::make_unique<TSettingsDialogState>(settings, connection, *tillSelector);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    lblTitle = new QLabel(QStringLiteral("Application Settings"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = arial;
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    layout->addWidget(lblTitle);

    PageControl = pageControl(this, QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    // ---- "&Specific Computer": the Selected Till group over the till's pages.
    tabSpecificComp =
        page(PageControl, QStringLiteral("tabSpecificComp"), QStringLiteral("&Specific Computer"), 38);
    auto* specific = new QVBoxLayout(tabSpecificComp);
    grpSelectedTill = new QGroupBox(QStringLiteral("Selected Till"), tabSpecificComp);
    grpSelectedTill->setObjectName(QStringLiteral("grpSelectedTill"));
    grpSelectedTill->setToolTip(QStringLiteral("Select a till here to modify settings for another till"));
    auto* tillRow = new QHBoxLayout(grpSelectedTill);
    tillRow->addWidget(new QLabel(QStringLiteral("Computer Name:"), grpSelectedTill));
    lblComputerName = new QLabel(grpSelectedTill);
    lblComputerName->setObjectName(QStringLiteral("lblComputerName"));
    tillRow->addWidget(lblComputerName, 1);
    tillRow->addWidget(new QLabel(QStringLiteral("Till ID:"), grpSelectedTill));
    lblTillID = new QLabel(grpSelectedTill);
    lblTillID->setObjectName(QStringLiteral("lblTillID"));
    tillRow->addWidget(lblTillID, 1);
    btnThisTill = tillButton(grpSelectedTill, QStringLiteral("btnThisTill"), QStringLiteral("This Till"));
    btnSelectTillID =
        tillButton(grpSelectedTill, QStringLiteral("btnSelectTillID"), QStringLiteral("Select Till"));
    btnCopyfrom =
        tillButton(grpSelectedTill, QStringLiteral("btnCopyfrom"), QStringLiteral("Copy Till Settings"));
    tillRow->addWidget(btnThisTill);
    tillRow->addWidget(btnSelectTillID);
    tillRow->addWidget(btnCopyfrom);
    specific->addWidget(grpSelectedTill);
    pagectrlSpecificComputer = pageControl(tabSpecificComp, QStringLiteral("pagectrlSpecificComputer"));
    specific->addWidget(pagectrlSpecificComputer, 1);

    // LocalPrintersPage is built after the others but inserted as the third tab, giving the order
    // Invoicing, Printer Settings, Printer Setup, Touch Screen, Devices, Reports, Credit Card.
    // FormActivate relies on this order for its first four.
    InvoicingPage = new TInvoicingSettingsPage(*m_state, pagectrlSpecificComputer);
    PrinterSettingsPage = new TPrinterSettingsPage(*m_state, pagectrlSpecificComputer);
    TouchScreenPage = new TTouchScreenPage(*m_state, pagectrlSpecificComputer);
    DevicesPage = new TDevicesPage(*m_state, pagectrlSpecificComputer);
    ReportsPage = new TReportsPage(*m_state, pagectrlSpecificComputer);
    CreditCardPage = new TCreditCardPage(*m_state, pagectrlSpecificComputer);
    pagectrlSpecificComputer->addTab(InvoicingPage, QStringLiteral("Invoicing Settings"));
    pagectrlSpecificComputer->addTab(PrinterSettingsPage, QStringLiteral("Printer Settings"));
    LocalPrintersPage = new TLocalPrintersPage(*m_state, pagectrlSpecificComputer);
    pagectrlSpecificComputer->addTab(LocalPrintersPage, QStringLiteral("Printer Setup"));
    pagectrlSpecificComputer->addTab(TouchScreenPage, QStringLiteral("Touch Screen"));
    pagectrlSpecificComputer->addTab(DevicesPage, QStringLiteral("Devices"));
    pagectrlSpecificComputer->addTab(ReportsPage, QStringLiteral("Reports"));
    pagectrlSpecificComputer->addTab(CreditCardPage, QStringLiteral("Credit Card"));
    // Works on InvoicingPage's department group and check list, so it can only be made after that
    // page exists; the form, not a tab, is its parent.
    DepartmentLinks =
        new TDepartmentLinks(*m_state, InvoicingPage->grpDepartments, InvoicingPage->chklstDepartment, this);
    // The AddPart order is the order in which the state loads and saves the parts. DepartmentLinks
    // comes after every till page, including the invoicing page whose controls it uses.
    for (TSettingsPart* part : std::initializer_list<TSettingsPart*>{
             InvoicingPage, PrinterSettingsPage, LocalPrintersPage, TouchScreenPage, DevicesPage, ReportsPage,
             CreditCardPage, DepartmentLinks})
        m_state->AddPart(part);

    // ---- "&All Computers": the settings shared by every till.
    tabAll = page(PageControl, QStringLiteral("tabAll"), QStringLiteral("&All Computers"), 39);
    auto* all = new QVBoxLayout(tabAll);
    pagectrlAllComputers = pageControl(tabAll, QStringLiteral("pagectrlAllComputers"));
    all->addWidget(pagectrlAllComputers);
    StoreSettingsPage = new TStoreSettingsPage(*m_state, pagectrlAllComputers);
    HeadOfficePage = new THeadOfficePage(*m_state, pagectrlAllComputers);
    pagectrlAllComputers->addTab(StoreSettingsPage, QStringLiteral("Store Settings"));
    pagectrlAllComputers->addTab(HeadOfficePage, QStringLiteral("Head Office Settings"));
    QWidget* program =
        page(pagectrlAllComputers, QStringLiteral("tabProgramSettings"), QStringLiteral("Program Settings"));
    auto* programLayout = new QVBoxLayout(program);
    pgcProgram = pageControl(program, QStringLiteral("pgcProgram"));
    programLayout->addWidget(pgcProgram);
    ProgramGeneralPage = new TProgramGeneralPage(*m_state, pgcProgram);
    ProgramInvoicingPage = new TProgramInvoicingPage(*m_state, pgcProgram);
    ProgramReportsPage = new TProgramReportsPage(*m_state, pgcProgram);
    ProgramCashupPage = new TProgramCashupPage(*m_state, pgcProgram);
    ImagingPage = new TImagingPage(*m_state, pgcProgram);
    StockPage = new TStockPage(*m_state, pgcProgram);
    SearchPage = new TSearchPage(*m_state, pgcProgram);
    BackupPage = new TBackupPage(*m_state, pgcProgram);
    PoleDisplayPage = new TPoleDisplayPage(*m_state, pgcProgram);
    PicklistsPage = new TPicklistsPage(*m_state, pgcProgram);
    UpdatesPage = new TUpdatesPage(*m_state, pgcProgram);
    pgcProgram->addTab(ProgramGeneralPage, QStringLiteral("General"));
    pgcProgram->addTab(ProgramInvoicingPage, QStringLiteral("Invoicing"));
    pgcProgram->addTab(ProgramReportsPage, QStringLiteral("Reports"));
    pgcProgram->addTab(ProgramCashupPage, QStringLiteral("Cashup"));
    pgcProgram->addTab(ImagingPage, QStringLiteral("Imaging"));
    pgcProgram->addTab(StockPage, QStringLiteral("Stock"));
    pgcProgram->addTab(SearchPage, QStringLiteral("Search"));
    pgcProgram->addTab(BackupPage, QStringLiteral("Backup"));
    pgcProgram->addTab(PoleDisplayPage, QStringLiteral("PoleDisplay"));
    pgcProgram->addTab(PicklistsPage, QStringLiteral("Picklists"));
    pgcProgram->addTab(UpdatesPage, QStringLiteral("Updates"));
    // Added after Program Settings, so the shared tabs run Store, Head Office, Program Settings,
    // Network Settings.
    NetworkSettingsPage = new TNetworkSettingsPage(*m_state, pagectrlAllComputers);
    pagectrlAllComputers->addTab(NetworkSettingsPage, QStringLiteral("Network Settings"));
    for (TSettingsPart* part : std::initializer_list<TSettingsPart*>{
             StoreSettingsPage, HeadOfficePage, ProgramGeneralPage, ProgramInvoicingPage, ProgramReportsPage,
             ProgramCashupPage, ImagingPage, StockPage, SearchPage, BackupPage, PoleDisplayPage,
             PicklistsPage, UpdatesPage, NetworkSettingsPage})
        m_state->AddPart(part);

    // ---- "&Printers": every printer of the site, with the printer configuration.
    tabGeneral = page(PageControl, QStringLiteral("tabGeneral"), QStringLiteral("&Printers"), 40);
    auto* printers = new QVBoxLayout(tabGeneral);
    pagectrlPrinters = pageControl(tabGeneral, QStringLiteral("pagectrlPrinters"));
    printers->addWidget(pagectrlPrinters);
    // Needs LocalPrintersPage and ProgramGeneralPage's extended kitchen slip box, so it is built
    // after both. Being added last, it runs after every other part at each step.
    AllPrintersPage = new TAllPrintersPage(*m_state, *LocalPrintersPage, pagectrlPrinters);
    AllPrintersPage->SetExtendedKitchenSlipBox(ProgramGeneralPage->chkExtendKitchenSlip);
    pagectrlPrinters->addTab(AllPrintersPage, QStringLiteral("Printer Setup"));
    m_state->AddPart(AllPrintersPage);

    // ---- The bottom strip.
    auto* strip = new QHBoxLayout;
    btnRestore = stripButton(this, QStringLiteral("btnRestore"), QStringLiteral("Restore"));
    strip->addWidget(btnRestore);
    strip->addStretch();
    btnRevert = stripButton(this, QStringLiteral("btnRevert"), QStringLiteral("&Revert"));
    btnApply = stripButton(this, QStringLiteral("btnApply"), QStringLiteral("&Apply"));
    // Apply starts disabled; from then on both Apply and Revert follow OnChangedState.
    btnApply->setEnabled(false);
    btnClose = stripButton(this, QStringLiteral("btnClose"), QStringLiteral("&Close"));
    strip->addWidget(btnRevert);
    strip->addWidget(btnApply);
    strip->addWidget(btnClose);
    layout->addLayout(strip);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(StatusBar);

    // Set before Create at the end of the constructor, so changes the state reports while being
    // created already reach the buttons and labels.
    m_state->OnChangedState = [this](bool changed) {
        btnApply->setEnabled(changed);
        btnRevert->setEnabled(changed);
    };
    m_state->OnTillShown = [this] { showTill(); };

    // Every handler lets exceptions from the state leave it; each one is connected through
    // pw::connectGuarded rather than a plain connect.
    pw::connectGuarded(btnApply, &QPushButton::clicked, this, &TfrmSettings::btnApplyClick);
    pw::connectGuarded(btnRevert, &QPushButton::clicked, this, &TfrmSettings::btnRevertClick);
    pw::connectGuarded(btnClose, &QPushButton::clicked, this, &TfrmSettings::btnCloseClick);
    pw::connectGuarded(btnRestore, &QPushButton::clicked, this, &TfrmSettings::btnRestoreClick);
    pw::connectGuarded(btnThisTill, &TTchButton::OnClick, this, &TfrmSettings::btnThisTillClick);
    pw::connectGuarded(btnSelectTillID, &TTchButton::OnClick, this, &TfrmSettings::btnSelectTillIDClick);
    pw::connectGuarded(btnCopyfrom, &TTchButton::OnClick, this, &TfrmSettings::btnCopyfromClick);
    // The new index is ignored; both handlers read the current widget themselves.
    pw::connectGuarded(PageControl, &QTabWidget::currentChanged, this, [this](int) { PageControlChange(); });
    pw::connectGuarded(pgcProgram, &QTabWidget::currentChanged, this, [this](int) { pgcProgramChange(); });

    // Runs last because the state calls every added part and both window callbacks.
    m_state->Create();
}

// Another dialog being destroyed leaves the process's pointer alone.
TfrmSettings::~TfrmSettings()
{
    if (frmSettings == this)
        frmSettings = nullptr;
}

// Mirrors the till list's current row. A till ID of 12 shows "12", but 0 (no row) shows an empty
// label rather than "0".
void TfrmSettings::showTill()
{
    lblTillID->setText(m_state->ShownTillID() > 0 ? QString::number(m_state->ShownTillID()) : QString());
    lblComputerName->setText(m_state->ShownComputerName());
}

// Order: load, pick the first pages, centre, then visibility. The monitor and each part's
// visibility are read from the settings that LoadAll(true) has just read again from the database.
void TfrmSettings::FormShow()
{
    // Shown modally: the window's own caption names it, and Close is there.
    lblTitle->hide();
    btnClose->show();
    // A setting that cannot be shown is reported; the dialog opens with the rest.
    pw::runGuarded(this, [this] { m_state->LoadAll(true); });
    ShowFirstPages();
    CentreFormOnMonitor(invoiceMonitor(m_state->Settings()), this);
    for (TSettingsPart* part : m_state->Parts())
        part->ApplyVisibilitySettings(m_state->Settings());
    // Focus ends on the top tab bar, so the arrow keys switch between the three top tabs.
    tabSpecificComp->setFocus();
    PageControl->tabBar()->setFocus();
    // Each part hears Shown only after loading, visibility and focus are done.
    for (TSettingsPart* part : m_state->Parts())
        part->Shown();
}

// Resets every tab control to its first page, so each opening starts on Specific Computer,
// Invoicing Settings, Store Settings and General.
void TfrmSettings::ShowFirstPages()
{
    PageControl->setCurrentWidget(tabSpecificComp);
    pagectrlSpecificComputer->setCurrentIndex(0);
    pagectrlAllComputers->setCurrentIndex(0);
    pgcProgram->setCurrentIndex(0);
}

// Runs at every window activation, not once. It enables the All Computers tab and the first four
// till tabs again each time; the count check covers a control with fewer tabs.
void TfrmSettings::FormActivate()
{
    PageControl->setTabEnabled(PageControl->indexOf(tabAll), true);
    // Index 0 to 3 are Invoicing Settings, Printer Settings, Printer Setup and Touch Screen.
    for (int index = 0; index < 4 && index < pagectrlSpecificComputer->count(); ++index)
        pagectrlSpecificComputer->setTabEnabled(index, true);
    for (TSettingsPart* part : m_state->Parts())
        part->Activated();
}

// A failing FormActivate is contained by runGuarded; the event still goes on to the base form.
bool TfrmSettings::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        pw::runGuarded(this, [this] { FormActivate(); });
    return TModalForm::event(event);
}

// SaveChanges returns false when the form look is refused; that result is not used here.
void TfrmSettings::btnApplyClick()
{
    m_state->SaveChanges();
}

void TfrmSettings::btnRevertClick()
{
    // With reload false the pages are filled again without reading the database again, which also
    // clears the unsaved state.
    m_state->LoadAll(false);
}

void TfrmSettings::btnCloseClick()
{
    tryClose();
}

void TfrmSettings::btnThisTillClick()
{
    m_state->ShowThisTill();
}

void TfrmSettings::btnSelectTillIDClick()
{
    // The button is repainted whether SelectTill returns or throws; the exception then leaves
    // unchanged.
    try {
        m_state->SelectTill();
    } catch (...) {
        btnSelectTillID->update();
        throw;
    }
    btnSelectTillID->update();
}

void TfrmSettings::btnCopyfromClick()
{
    m_state->CopyTillSettings();
}

void TfrmSettings::btnRestoreClick()
{
    // Uses the state's guard, which refuses until SetAccessGuard supplies a real one.
    RestoreSavedSettings(this, m_state->AccessGuard());
}

void TfrmSettings::PageControlChange()
{
    // Moves focus onto the newly current top page.
    if (QWidget* current = PageControl->currentWidget())
        current->setFocus();
}

void TfrmSettings::pgcProgramChange()
{
    QWidget* current = pgcProgram->currentWidget();
    // The Backup page is recognised by its caption, so renaming the "Backup" tab breaks this.
    // Choosing Backup sets pgcProgram's own helpContext to 7; choosing "Stock" sets it to 0.
    const bool backup = current && pgcProgram->tabText(pgcProgram->currentIndex()) == QLatin1String("Backup");
    pgcProgram->setProperty(kHelpContext, backup ? kBackupHelpContext : 0);
    if (current)
        current->setFocus();
}

// CloseQuery may ask to save unsaved edits. The window closes only when it returns true, and
// always with mrCancel, whether or not anything was saved.
void TfrmSettings::tryClose()
{
    if (m_state->CloseQuery())
        CloseWith(mrCancel);
}

// Escape and any other reject go through the same question as the Close button instead of closing
// at once.
void TfrmSettings::reject()
{
    pw::runGuarded(this, [this] { tryClose(); });
}

void TfrmSettings::closeEvent(QCloseEvent* event)
{
    // Closing goes through the question; the window closes by itself when it may.
    event->ignore();
    pw::runGuarded(this, [this] { tryClose(); });
}

// The modal result is unused; the state makes this computer's own till the settings' till again.
void TfrmSettings::FormClose(int& /*modalResult*/)
{
    m_state->Close();
}

// The parent is unused; only the process's dialog made at start-up is shown.
void ShowOrvoSettings(QWidget* /*parent*/)
{
    if (frmSettings)
        frmSettings->ShowModal();
}
