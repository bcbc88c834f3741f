/*
 * Builds the general program page from bound rows on global keys in four groups, one of which is
 * hidden. Both message boxes are capped at kMessageLength. Through Row(), the alternate image
 * threshold and the rounding amount get their own fill or store forms. Two password boxes carry
 * the PersistUserHint tooltip. Hidden rows stay bound, so their values still load and save; only
 * chkInvoiceEditing is shown or hidden later, by ApplyVisibilitySettings.
 */
#include "settingsdlg/program_general_page.h"

#include "settings/orvo_settings.h"
#include "settingsdlg/invoicing_page.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/num_edit_pro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The longest message the slips print in full.
constexpr int kMessageLength = 50;

} // namespace

TProgramGeneralPage::TProgramGeneralPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramGeneral"), parent)
{
    grpProgramPreferences =
        Group(QStringLiteral("grpProgramPreferences"), QStringLiteral("Program Preferences"));
    QGroupBox* prefs = grpProgramPreferences;
    txtStoreMessage = TextBox(prefs, QStringLiteral("txtStoreMessage"),
                              QStringLiteral("Note for all invoices"), GlobalKey::StoreMsg);
    txtDeliveryMsg = TextBox(prefs, QStringLiteral("txtDeliveryMsg"), QStringLiteral("Deliv Driver Message"),
                             GlobalKey::DelivMsg);
    // Both message boxes share the same cap, so a 60-character note is cut to 50 as it is typed.
    for (QLineEdit* text : {txtStoreMessage, txtDeliveryMsg})
        text->setMaxLength(kMessageLength);
    // The label shows which placeholders the messages may contain; it is a plain row, not bound to
    // any key.
    Rows(prefs)->addRow(new QLabel(QStringLiteral("%1 = Driver Name %2 = Num Of Deliveries"), prefs));
    // The alternate slip header and its threshold are the site's settings like the
    // rest: a box that forgot what was typed into it would mislead.
    numMinAltImageValue = NumberBox(prefs, QStringLiteral("numMinAltImageValue"),
                                    QStringLiteral("Min. Value for Alt Image"), GlobalKey::AltimgMin, 0);
    // The threshold is stored in the RoundedInteger form instead of the default.
    Row(numMinAltImageValue).store = TStoreForm::RoundedInteger;
    numRoundDownTo = AmountBox(prefs, QStringLiteral("numRoundDownTo"), QStringLiteral("Round to:"),
                               GlobalKey::Rounding, 2, 999999999);
    // Round to is filled in the Float form and stored in the AbsoluteFloat form, both set apart
    // from the defaults.
    Row(numRoundDownTo).fill = TFillForm::Float;
    Row(numRoundDownTo).store = TStoreForm::AbsoluteFloat;
    chkCustNotes = CheckBox(prefs, QStringLiteral("chkCustNotes"), QStringLiteral("Customer Notes"),
                            GlobalKey::CustNotes);
    chkAutoRestartTransaction =
        CheckBox(prefs, QStringLiteral("chkAutoRestartTransaction"),
                 QStringLiteral("Auto Restart Transaction"), GlobalKey::AutoStartTrans);
    chkHideTotals = CheckBox(prefs, QStringLiteral("chkHideTotals"),
                             QStringLiteral("Hide Transaction Totals"), GlobalKey::HideTots);
    // Hidden only: the row stays bound, so its stored value is still loaded and saved.
    chkHideTotals->hide();
    chkEnableAltImage = CheckBox(prefs, QStringLiteral("chkEnableAltImage"),
                                 QStringLiteral("Use Alternate Slip Header"), GlobalKey::EnAltimage);
    chkEnableInvoicingPassword =
        CheckBox(prefs, QStringLiteral("chkEnableInvoicingPassword"),
                 QStringLiteral("Enable Seperate Invoicing Password"), GlobalKey::GenInvPassword);
    chkSaveCreditCardInfo = CheckBox(prefs, QStringLiteral("chkSaveCreditCardInfo"),
                                     QStringLiteral("Save Credit Card Info"), GlobalKey::SaveCcInfo);
    spinForceChangePassword =
        SpinBox(prefs, QStringLiteral("spinForceChangePassword"),
                QStringLiteral("Force password change every"), GlobalKey::GenForcePwdChange, 0, 0);
    // The suffix is display text only; the spin box's value stays a plain number.
    spinForceChangePassword->setSuffix(QStringLiteral(" day(s)"));
    chkOverRing_CashierPwd =
        CheckBox(prefs, QStringLiteral("chkOverRing_CashierPwd"),
                 QStringLiteral("Prompt for Cashier password for Over-Rings"), GlobalKey::GenOrCashierPwd);
    // Both password prompts get the same PersistUserHint text as their tooltip.
    for (QCheckBox* box : {chkEnableInvoicingPassword, chkOverRing_CashierPwd})
        box->setToolTip(PersistUserHint());
    chkNoPrintCollectOnPay =
        CheckBox(prefs, QStringLiteral("chkNoPrintCollectOnPay"),
                 QStringLiteral("Cannot print collect order on pay"), GlobalKey::NoPrntCollectOnPay);
    chkOperatorOpenTill =
        CheckBox(prefs, QStringLiteral("chkOperatorOpenTill"),
                 QStringLiteral("Only primary operator can open the till"), GlobalKey::OperatorOpenTill);
    chkInvoiceEditing = CheckBox(prefs, QStringLiteral("chkInvoiceEditing"),
                                 QStringLiteral("Enable Editing of Invoices"), GlobalKey::InvoiceEditing);
    // Starts hidden; ApplyVisibilitySettings shows it when the site's InvEditVisible key is true.
    chkInvoiceEditing->hide();

    grpReportPreferences =
        Group(QStringLiteral("grpReportPreferences"), QStringLiteral("Report Preferences"));
    cboFranchisePrintDevice = PrinterList(grpReportPreferences, QStringLiteral("cboFranchisePrintDevice"),
                                          QStringLiteral("Franchise Print Device"), GlobalKey::FranchLpt);

    grpCustomerActivity =
        Group(QStringLiteral("grpCustomerActivity"), QStringLiteral("Customer Activity Periods"));
    QGroupBox* activity = grpCustomerActivity;
    spinActive = SpinBox(activity, QStringLiteral("spinActive"), QStringLiteral("Active Period: 0 to"),
                         GlobalKey::CustAct, 0, 0);
    spinPeriod1 = SpinBox(activity, QStringLiteral("spinPeriod1"),
                          QStringLiteral("Lapsed Period 1: Active To"), GlobalKey::CustP1, 0, 0);
    spinPeriod2 = SpinBox(activity, QStringLiteral("spinPeriod2"),
                          QStringLiteral("Lapsed Period 2: Lapsed 1 to"), GlobalKey::CustP2, 0, 0);
    spinInactive = SpinBox(activity, QStringLiteral("spinInactive"),
                           QStringLiteral("Inactive Days Before Delete"), GlobalKey::Custinact, 0, 0);
    for (QSpinBox* spin : {spinActive, spinPeriod1, spinPeriod2, spinInactive})
        spin->setSuffix(QStringLiteral(" Days"));
    // The whole group is hidden, but its four spin boxes stay bound like any other row.
    grpCustomerActivity->hide();

    grpGlobalPrintOptions =
        Group(QStringLiteral("grpGlobalPrintOptions"), QStringLiteral("Global Print Options"));
    chkExtendKitchenSlip =
        CheckBox(grpGlobalPrintOptions, QStringLiteral("chkExtendKitchenSlip"),
                 QStringLiteral("Print extended kitchen slip"), GlobalKey::Extendktchnslip);

    auto* layout = new QGridLayout(this);
    // Preferences fill column 0 across rows 0 to 2, and the other groups stack in column 1. Column
    // 1 takes two fifths of the extra width, against three fifths for column 0.
    layout->addWidget(grpProgramPreferences, 0, 0, 3, 1);
    layout->addWidget(grpReportPreferences, 0, 1);
    layout->addWidget(grpGlobalPrintOptions, 1, 1);
    layout->addWidget(grpCustomerActivity, 2, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    // Called last so that every row registered above exists when the bindings are connected.
    ConnectBindings();
}

void TProgramGeneralPage::ApplyVisibilitySettings(TOrvoSettings& settings)
{
    // Reads the visibility key each time, so the box can be hidden again as well as shown.
    chkInvoiceEditing->setVisible(settings.Global->Key(GlobalKey::InvEditVisible)->AsBoolean());
}
