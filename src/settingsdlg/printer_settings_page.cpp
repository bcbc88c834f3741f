/*
 * Builds the printer settings page from bound rows on local keys: report and label printer lists,
 * label margin and side-by-side printing in one group, and invoice printing options in another.
 * Each helper creates a widget in its group and ties it to a key. Through Row(), the margin row
 * then gets a different store form. ConnectBindings runs last, once every row exists.
 */
#include "settingsdlg/printer_settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>

TPrinterSettingsPage::TPrinterSettingsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabPrinterSettings"), parent)
{
    grpOtherPrinters = Group(QStringLiteral("grpOtherPrinters"), QStringLiteral("Other Printers"));
    cboPrntReportDevice = PrinterList(grpOtherPrinters, QStringLiteral("cboPrntReportDevice"),
                                      QStringLiteral("Report"), LocalKey::PreprtDev);
    cboPrntLabelDevice = PrinterList(grpOtherPrinters, QStringLiteral("cboPrntLabelDevice"),
                                     QStringLiteral("Label"), LocalKey::PlabelDev);
    txtLabelMargin = NumberBox(grpOtherPrinters, QStringLiteral("txtLabelMargin"),
                               QStringLiteral("Label Margin"), LocalKey::PrintLabelMargin, 2);
    // The margin row is stored in the Text form rather than the helper's default.
    Row(txtLabelMargin).store = TStoreForm::Text;
    chkLabelsSideBySide = CheckBox(grpOtherPrinters, QStringLiteral("chkLabelsSideBySide"),
                                   QStringLiteral("Side-by-side"), LocalKey::PrintSidebyside);

    grpPrintGeneral = Group(QStringLiteral("grpPrintGeneral"), QStringLiteral("General"));
    // The general group's rows appear in the order they are created here.
    chkPrintNewItemsOnly = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintNewItemsOnly"),
                                    QStringLiteral("Only print new items"), LocalKey::NewItemsOnly);
    chkPrintGratuityLine = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintGratuityLine"),
                                    QStringLiteral("Print gratuity line"), LocalKey::GratuityLine);
    chkWaiterDetails = CheckBox(grpPrintGeneral, QStringLiteral("chkWaiterDetails"),
                                QStringLiteral("Print waiter details on slip"), LocalKey::WaiterDetails);
    chkGroupItemsOnInvoice = CheckBox(grpPrintGeneral, QStringLiteral("chkGroupItemsOnInvoice"),
                                      QStringLiteral("Group Items On Invoice"), LocalKey::GrpItemsOnInv);
    chkPrintSurvey = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintSurvey"),
                              QStringLiteral("Print Customer Survey"), LocalKey::PrintSurvey);
    // Paper type offers exactly two fixed entries, New and Custom.
    cboFormType = FixedList(grpPrintGeneral, QStringLiteral("cboFormType"), QStringLiteral("Paper Type"),
                            LocalKey::Invfrmtype, {QStringLiteral("New"), QStringLiteral("Custom")});
    spinCopies = SpinBox(grpPrintGeneral, QStringLiteral("spinCopies"), QStringLiteral("Copies"),
                         LocalKey::InvCopies, 0, 20);
    chkPromptPrintOnPay = CheckBox(grpPrintGeneral, QStringLiteral("chkPromptPrintOnPay"),
                                   QStringLiteral("Prompt To Print On Payment"), LocalKey::PromptPrintPay);
    chkPrintAssignedPay =
        CheckBox(grpPrintGeneral, QStringLiteral("chkPrintAssignedPay"),
                 QStringLiteral("Print Assigned Invoices On Payment"), LocalKey::PrintAssignedPay);
    chkAllowReprint = CheckBox(grpPrintGeneral, QStringLiteral("chkAllowReprint"),
                               QStringLiteral("Allow Reprint"), LocalKey::InvReprnt);
    chkPrintOnAssignDvr = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintOnAssignDvr"),
                                   QStringLiteral("Print On Assigning Driver"), LocalKey::DrvInvPr);
    chkPrintOffCode = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintOffCode"),
                               QStringLiteral("Print Office Code"), LocalKey::PrintOffcode);
    chkPrintInvoiceLogo = CheckBox(grpPrintGeneral, QStringLiteral("chkPrintInvoiceLogo"),
                                   QStringLiteral("Print Invoice Logos"), LocalKey::PrintLogo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpOtherPrinters, 0, 0);
    // The general group spans rows 0 and 1 of column 1, beside the printers group; stretching row
    // 1 keeps the printers group at its natural height at the top left.
    layout->addWidget(grpPrintGeneral, 0, 1, 2, 1);
    layout->setRowStretch(1, 1);
    // Called last so that every row registered above exists when the bindings are connected.
    ConnectBindings();
}
