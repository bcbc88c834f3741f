/*
 * Settings page for the shared printers, with a list on one side and the selected printer's
 * properties on the other. Each list row holds a raw pointer to a T_PrintersItem of
 * State().Settings().Printers, so the list is rebuilt after every add or delete. Every property
 * control changes the printer through EditPrinter, which ignores changes while the state is
 * loading or when nothing is selected, and otherwise marks the state changed. Add and Delete write
 * to the database at once, then refresh this list and the local-printers page given to the
 * constructor.
 */
#include "settingsdlg/all_printers_page.h"

#include "db/transaction.h"
#include "errors/ezq_exception.h"
#include "errors/guard.h"
#include "settings/orvo_settings.h"
#include "settings/printers_data.h"
#include "settingsdlg/local_printers_page.h"
#include "settingsdlg/settings_dialog_state.h"
#include "staff/tch_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {

// The index of "Production Printer" in the category list built below, so it must move if that list
// changes.
constexpr int kProductionCategory = 1;

TTchButton* panelButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new TTchButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setFixedSize(80, 33);
    return button;
}

// The group must already have a QFormLayout, which the static_cast does not check. Item order is
// the number stored in the printer, so inserting a choice in the middle shifts the meaning of
// every stored value.
QComboBox* fixedList(QGroupBox* group, const QString& name, const QString& label, const QStringList& items)
{
    auto* list = new QComboBox(group);
    list->setObjectName(name);
    list->addItems(items);
    static_cast<QFormLayout*>(group->layout())->addRow(label, list);
    return list;
}

QSpinBox* spin(QGroupBox* group, const QString& name, const QString& label, int minimum, int maximum)
{
    auto* box = new QSpinBox(group);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    static_cast<QFormLayout*>(group->layout())->addRow(label, box);
    return box;
}

QCheckBox* checkBox(QGroupBox* group, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, group);
    box->setObjectName(name);
    static_cast<QFormLayout*>(group->layout())->addRow(box);
    return box;
}

} // namespace

TAllPrintersPage::TAllPrintersPage(TSettingsDialogState& state, TLocalPrintersPage& links, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabAllPrinterSetup"), parent), m_links(links)
{
    grpAllPrinters = new QGroupBox(QStringLiteral("All Printers"), this);
    grpAllPrinters->setObjectName(QStringLiteral("grpAllPrinters"));
    lstPrntAll = new QListWidget(grpAllPrinters);
    lstPrntAll->setObjectName(QStringLiteral("lstPrntAll"));
    btnAddPrinter = panelButton(grpAllPrinters, QStringLiteral("btnAddPrinter"), QStringLiteral("Add"));
    btnDeletePrinter =
        panelButton(grpAllPrinters, QStringLiteral("btnDeletePrinter"), QStringLiteral("Delete"));
    auto* all = new QVBoxLayout(grpAllPrinters);
    all->addWidget(lstPrntAll, 1);
    auto* panel = new QHBoxLayout;
    panel->addWidget(btnAddPrinter);
    panel->addWidget(btnDeletePrinter);
    panel->addStretch();
    all->addLayout(panel);

    grpPrinterProperties =
        Group(QStringLiteral("grpPrinterProperties"), QStringLiteral("Selected Printer Properties"));
    QGroupBox* props = grpPrinterProperties;
    txtPrntSetupDescription = new QLineEdit(props);
    txtPrntSetupDescription->setObjectName(QStringLiteral("txtPrntSetupDescription"));
    Rows(props)->addRow(QStringLiteral("Description"), txtPrntSetupDescription);
    cboPrntSetupCategory =
        fixedList(props, QStringLiteral("cboPrntSetupCategory"), QStringLiteral("Category"),
                  {QStringLiteral("Invoice Printer"), QStringLiteral("Production Printer"),
                   QStringLiteral("Creditcard Printer")});
    cboPrntSetupType = fixedList(props, QStringLiteral("cboPrntSetupType"), QStringLiteral("Type"),
                                 {QStringLiteral("None"), QStringLiteral("Narrow"), QStringLiteral("Wide"),
                                  QStringLiteral("Impact Narrow")});
    cboPrntSetupModel = fixedList(props, QStringLiteral("cboPrntSetupModel"), QStringLiteral("Model"),
                                  {QStringLiteral("Epson"), QStringLiteral("Posiflex"),
                                   QStringLiteral("StarposTSP700"), QStringLiteral("Epson Impact")});
    spinPrntSetupPageLength =
        spin(props, QStringLiteral("spinPrntSetupPageLength"), QStringLiteral("Page Length"), 0, 100);
    spinPrntSetupPageWidth =
        spin(props, QStringLiteral("spinPrntSetupPageWidth"), QStringLiteral("Page Width"), INT_MIN, INT_MAX);
    spinPrntSetupFooterHeight = spin(props, QStringLiteral("spinPrntSetupFooterHeight"),
                                     QStringLiteral("Footer Height"), INT_MIN, INT_MAX);
    chkPrintLateVoucher =
        checkBox(props, QStringLiteral("chkPrintLateVoucher"), QStringLiteral("Print Late Voucher"));
    chkExtendedProductionSlip = checkBox(props, QStringLiteral("chkExtendedProductionSlip"),
                                         QStringLiteral("Extended Production Slip"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpAllPrinters, 0, 0);
    layout->addWidget(grpPrinterProperties, 0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    pw::connectGuarded(btnAddPrinter, &TTchButton::OnClick, this, &TAllPrintersPage::btnAddPrinterClick);
    pw::connectGuarded(btnDeletePrinter, &TTchButton::OnClick, this,
                       &TAllPrintersPage::btnDeletePrinterClick);
    // Ignored while loading, since RefreshAllPrinters and the delete handler decide themselves
    // what is shown.
    pw::connectGuarded(lstPrntAll, &QListWidget::currentRowChanged, this, [this](int) {
        if (!State().Loading())
            ShowPrinter(SelectedPrinter());
    });
    pw::connectGuarded(txtPrntSetupDescription, &QLineEdit::textChanged, this, [this](const QString& text) {
        EditPrinter([&](T_PrintersItem& printer) {
            printer.SetName(text);
            // The current item cannot be null here, because EditPrinter calls this only when
            // SelectedPrinter found a printer through that same current item.
            lstPrntAll->currentItem()->setText(text);
        });
    });
    pw::connectGuarded(cboPrntSetupCategory, &QComboBox::currentIndexChanged, this,
                       &TAllPrintersPage::cboPrntSetupCategoryChange);
    pw::connectGuarded(cboPrntSetupType, &QComboBox::currentIndexChanged, this, [this](int index) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetType(index); });
    });
    pw::connectGuarded(cboPrntSetupModel, &QComboBox::currentIndexChanged, this, [this](int index) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetModel(index); });
    });
    pw::connectGuarded(spinPrntSetupPageLength, &QSpinBox::valueChanged, this, [this](int value) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetPageLength(value); });
    });
    pw::connectGuarded(spinPrntSetupPageWidth, &QSpinBox::valueChanged, this, [this](int value) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetPageWidth(value); });
    });
    pw::connectGuarded(spinPrntSetupFooterHeight, &QSpinBox::valueChanged, this, [this](int value) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetFooterHeight(value); });
    });
    pw::connectGuarded(chkPrintLateVoucher, &QCheckBox::toggled, this, [this](bool checked) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetPrintLateVoucher(checked); });
    });
    pw::connectGuarded(chkExtendedProductionSlip, &QCheckBox::toggled, this, [this](bool checked) {
        EditPrinter([&](T_PrintersItem& printer) { printer.SetExtendedProductionSlip(checked); });
    });
    ConnectBindings();
}

T_Printers& TAllPrintersPage::Printers() const
{
    return *State().Settings().Printers;
}

void TAllPrintersPage::AfterDisplayGlobal(bool reload)
{
    RefreshAllPrinters(reload);
}

void TAllPrintersPage::RefreshAllPrinters(bool reload)
{
    // The body runs inside ReportingFailure under this message and place name, with the loading
    // scope held throughout.
    ReportingFailure(QStringLiteral("Failed to display the list of available Orvo printers"),
                     QStringLiteral("RefreshAllPrinters"), [&] {
                         TSettingsDialogState::LoadingScope loading(State());
                         // When reload is false, the list is rebuilt from the printers already in
                         // memory, as after an add.
                         if (reload)
                             Printers().LoadPrinters();
                         lstPrntAll->clear();
                         for (int i = 0; i < Printers().Count(); ++i) {
                             T_PrintersItem* printer = Printers().Items(i);
                             auto* entry = new QListWidgetItem(printer->Name(), lstPrntAll);
                             // The pointer stays valid only while the item remains in the
                             // collection, so deleting a printer must also remove or rebuild its
                             // row.
                             entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(printer)));
                         }
                         const bool any = lstPrntAll->count() > 0;
                         // The row-change handler skips this under loading, so ShowPrinter is
                         // called explicitly below.
                         if (any)
                             lstPrntAll->setCurrentRow(0);
                         btnDeletePrinter->setEnabled(any);
                         ShowPrinter(any ? SelectedPrinter() : nullptr);
                     });
}

T_PrintersItem* TAllPrintersPage::SelectedPrinter() const
{
    const QListWidgetItem* entry = lstPrntAll->currentItem();
    // Null when no row is current, as after the delete handler clears the selection.
    return entry ? static_cast<T_PrintersItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TAllPrintersPage::ShowPrinter(T_PrintersItem* printer)
{
    TSettingsDialogState::LoadingScope loading(State());
    // With no printer, the controls keep the last printer's values but are disabled below.
    if (printer) {
        txtPrntSetupDescription->setText(printer->Name());
        cboPrntSetupCategory->setCurrentIndex(printer->Category());
        cboPrntSetupType->setCurrentIndex(printer->Type());
        cboPrntSetupModel->setCurrentIndex(printer->Model());
        spinPrntSetupPageLength->setValue(printer->PageLength());
        spinPrntSetupPageWidth->setValue(printer->PageWidth());
        spinPrntSetupFooterHeight->setValue(printer->FooterHeight());
        chkPrintLateVoucher->setChecked(printer->PrintLateVoucher());
        chkExtendedProductionSlip->setChecked(printer->ExtendedProductionSlip());
    }
    const bool shown = printer != nullptr;
    // The extended-slip box is left out here because its state also depends on the category.
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtPrntSetupDescription, cboPrntSetupCategory, cboPrntSetupType, cboPrntSetupModel,
             spinPrntSetupPageLength, spinPrntSetupPageWidth, spinPrntSetupFooterHeight, chkPrintLateVoucher})
        control->setEnabled(shown);
    // The box lives on another page and stays untouched until SetExtendedKitchenSlipBox has given
    // it.
    enableExtendedKitchenSlip(shown);
    chkExtendedProductionSlip->setEnabled(shown &&
                                          cboPrntSetupCategory->currentIndex() == kProductionCategory);
}

void TAllPrintersPage::SetExtendedKitchenSlipBox(QCheckBox* box)
{
    m_extendedKitchenSlip = box;
    enableExtendedKitchenSlip(SelectedPrinter() != nullptr);
}

void TAllPrintersPage::enableExtendedKitchenSlip(bool enabled)
{
    if (m_extendedKitchenSlip)
        m_extendedKitchenSlip->setEnabled(enabled);
}

// A template defined in this file, so only this file's handlers can use it. The edit runs before
// MarkChanged, so an edit that throws leaves the state unmarked.
template <class Edit> void TAllPrintersPage::EditPrinter(Edit edit)
{
    if (State().Loading())
        return;
    T_PrintersItem* printer = SelectedPrinter();
    if (!printer)
        return;
    edit(*printer);
    State().MarkChanged();
}

void TAllPrintersPage::cboPrntSetupCategoryChange(int index)
{
    // Only production printers have a model to choose, even while a printer is being shown.
    const bool production = index == kProductionCategory;
    // This runs even during loading, because it sits outside EditPrinter.
    cboPrntSetupModel->setEnabled(production);
    EditPrinter([&](T_PrintersItem& printer) {
        printer.SetCategory(static_cast<quint8>(index));
        chkExtendedProductionSlip->setEnabled(production);
    });
}

void TAllPrintersPage::btnAddPrinterClick()
{
    // The new item is cleared and marked new, then written at once rather than waiting for Apply.
    T_PrintersItem* printer = Printers().Add();
    printer->Clear();
    printer->SetIsNew(true);
    int rows = 0;
    try {
        rows = printer->Update();
    } catch (...) {
        // Not written: it must not wait in the list to be written at Apply.
        Printers().Delete(Printers().IndexOf(printer));
        throw;
    }
    // Fewer than one row means nothing was inserted, so the item is taken out of the collection
    // again.
    if (rows < 1) {
        Printers().Delete(Printers().IndexOf(printer));
        throw EZQException(QStringLiteral("Failed to insert a new printer"),
                           QStringLiteral("TfrmSettings.btnAddPrinterClick"));
    }
    // The list is rebuilt from memory and its first row selected, which need not be the new
    // printer.
    RefreshAllPrinters(false);
    // The local-printers page gets the new printer among its choices.
    m_links.RefreshAvailablePrinters();
}

void TAllPrintersPage::btnDeletePrinterClick()
{
    // The row is taken before the delete, because the row is removed by this index afterwards.
    const int index = lstPrntAll->currentRow();
    T_PrintersItem* printer = SelectedPrinter();
    if (!printer)
        return;
    {
        // The links and the printer go together: no till keeps a link to a printer
        // that is gone, and no printer loses its links but stays.
        pw::db::Transaction transaction(Printers().AdoConnection());
        // The till links go before the printer itself. If either call throws, commit is never
        // reached.
        State().Settings().Local->LocalPrinters->DeleteForPrinter(printer->PrintersID());
        Printers().DeletePrinter(Printers().IndexOf(printer));
        transaction.commit();
    }
    {
        TSettingsDialogState::LoadingScope loading(State());
        // The row's pointer no longer names a live printer, so the row goes at once, under the
        // loading scope so the row change is ignored.
        delete lstPrntAll->takeItem(index);
        lstPrntAll->setCurrentRow(-1);
    }
    // The local-printers page reloads, since links to the deleted printer are gone.
    m_links.RefreshLocalPrinters(true);
    // With nothing selected, the property controls are disabled until the user picks another
    // printer.
    ShowPrinter(nullptr);
}
