/*
 * Builds the till-specific invoicing page: General, Confirmation Amounts and Departments groups
 * whose controls are bound to local setting keys. The department check list is created here but
 * not bound, and its group starts hidden; the page does not fill it. StoreFormLook writes only the
 * form-look row to its key, and only once that row has been filled from the settings.
 */
#include "settingsdlg/invoicing_page.h"

#include "settings/dbi_currency.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/num_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>

// A single text shared as the hint of persist-user boxes; here it becomes the tooltip of
// chkPersistUser.
QString PersistUserHint()
{
    return QStringLiteral(
        "Save re-entering a password when performing actions. Ctrl+L clears the persistant user.");
}

TInvoicingSettingsPage::TInvoicingSettingsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabInvoicingSettings"), parent)
{
    grpGeneral = Group(QStringLiteral("grpGeneral"), QStringLiteral("General"));
    cboFormLook = FixedList(grpGeneral, QStringLiteral("cboFormLook"), QStringLiteral("Form Look"),
                            LocalKey::FormLook, {QStringLiteral("Normal"), QStringLiteral("Touchscreen")});
    // Both fixed lists here store with Low7Bits instead of the row's default form.
    Row(cboFormLook).store = TStoreForm::Low7Bits;
    chkUseTableNums = CheckBox(grpGeneral, QStringLiteral("chkUseTableNums"),
                               QStringLiteral("Use Table Numbers"), LocalKey::InvTblnum);
    cboOpeningForm = FixedList(grpGeneral, QStringLiteral("cboOpeningForm"), QStringLiteral("Opening Form"),
                               LocalKey::OpeningForm, {QStringLiteral("Main"), QStringLiteral("GUI")});
    Row(cboOpeningForm).store = TStoreForm::Low7Bits;
    chkConvertToCounter =
        CheckBox(grpGeneral, QStringLiteral("chkConvertToCounter"),
                 QStringLiteral("Convert delivery to counter if address fails"), LocalKey::Convert2counter);
    chkPromptForCounter =
        CheckBox(grpGeneral, QStringLiteral("chkPromptForCounter"),
                 QStringLiteral("Prompt for Name for Counter Deliveries"), LocalKey::CounterPromptName);
    cboDefaultTransaction = FixedList(grpGeneral, QStringLiteral("cboDefaultTransaction"),
                                      QStringLiteral("Default Transaction Type"), LocalKey::DefTransType,
                                      {QStringLiteral("Counter"), QStringLiteral("Collect"),
                                       QStringLiteral("Delivery"), QStringLiteral("Table")});
    chkDupCustWarning = CheckBox(grpGeneral, QStringLiteral("chkDupCustWarning"),
                                 QStringLiteral("Warn if duplicate customer exists"), LocalKey::DupCustWarn);
    spinCloseDelay = SpinBox(grpGeneral, QStringLiteral("spinCloseDelay"),
                             QStringLiteral("Payment Screen Delay"), LocalKey::CloseDelay, 0, 10);
    numTillFloat = NumberBox(grpGeneral, QStringLiteral("numTillFloat"), QStringLiteral("Float"),
                             LocalKey::TillFloat, 0);
    // The float stores with CurrencyFromText.
    Row(numTillFloat).store = TStoreForm::CurrencyFromText;
    chkPersistUser = CheckBox(grpGeneral, QStringLiteral("chkPersistUser"), QStringLiteral("Persist User"),
                              LocalKey::GenPersistUser);
    chkPersistUser->setToolTip(PersistUserHint());

    // No helper makes a double spin box, so Bound creates it with the FloatSpin kind; the range
    // and step follow.
    spinGridSize =
        Bound<QDoubleSpinBox>(grpGeneral, QStringLiteral("spinGridSize"),
                              QStringLiteral("Grid Size Modifier"), LocalKey::GridSize, TBindKind::FloatSpin);
    // Values run from 1 to 10 in half steps shown with one decimal: 1.0, 1.5, 2.0 and so on.
    spinGridSize->setRange(1, 10);
    spinGridSize->setSingleStep(0.5);
    spinGridSize->setDecimals(1);

    chkPromptTransType = CheckBox(grpGeneral, QStringLiteral("chkPromptTransType"),
                                  QStringLiteral("Prompt For Transaction Type"), LocalKey::PromptTransType);

    grpConfirmation = Group(QStringLiteral("grpConfirmation"), QStringLiteral("Confirmation Amounts"));
    currNewCustomers = CurrencyBox(grpConfirmation, QStringLiteral("currNewCustomers"),
                                   QStringLiteral("New Customers"), LocalKey::InvconNew, 2, 100000000);
    currOtherCustomers = CurrencyBox(grpConfirmation, QStringLiteral("currOtherCustomers"),
                                     QStringLiteral("Other Customers"), LocalKey::InvconOth, 2, 100000000);

    grpDepartments = Group(QStringLiteral("grpDepartments"), QStringLiteral("Departments"));
    // The check list belongs to no binding row; addRow with a single widget lets it span both
    // columns of the form.
    chklstDepartment = new QListWidget(grpDepartments);
    chklstDepartment->setObjectName(QStringLiteral("chklstDepartment"));
    Rows(grpDepartments)->addRow(chklstDepartment);
    chkResetDep = CheckBox(grpDepartments, QStringLiteral("chkResetDep"),
                           QStringLiteral("Remember Last Selected Department"), LocalKey::KeepDepSel);
    // Hidden from the start; nothing on this page shows it.
    grpDepartments->hide();

    auto* layout = new QGridLayout(this);
    // General spans both rows of the left column; confirmation amounts sit above departments on
    // the right, and the columns share spare width three to two.
    layout->addWidget(grpGeneral, 0, 0, 2, 1);
    layout->addWidget(grpConfirmation, 0, 1);
    layout->addWidget(grpDepartments, 1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    ConnectBindings();
}

// If the row was never filled from the settings, the key keeps its stored value instead of taking
// whatever the box shows by default.
void TInvoicingSettingsPage::StoreFormLook(TOrvoSettings& settings)
{
    if (m_bindings.Filled(cboFormLook))
        TBindingTable::StoreRow(Row(cboFormLook), *settings.Local->Key(LocalKey::FormLook));
}
