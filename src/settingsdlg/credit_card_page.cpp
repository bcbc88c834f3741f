/*
 * Builds the NOMAD card reader group of the till, with checkboxes and text boxes bound to
 * per-computer keys through the page's helpers. Some rows are kept but hidden. Toggling "Use
 * NOMAD" or "Connect to Remote Gateway" calls a handler that reports the change and recomputes
 * which options are enabled. Shown repeats that enabling for the values just loaded.
 */
#include "settingsdlg/credit_card_page.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

TCreditCardPage::TCreditCardPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabCreditCard"), parent)
{
    grpCreditCard = Group(QStringLiteral("grpCreditCard"), QStringLiteral("Credit Card Reader Settings"));
    grpNomad = Group(QStringLiteral("grpNomad"), QStringLiteral("NOMAD"), grpCreditCard);
    Rows(grpCreditCard)->addRow(grpNomad);
    chkCCNomad =
        CheckBox(grpNomad, QStringLiteral("chkCCNomad"), QStringLiteral("Use NOMAD"), LocalKey::Ccnomad);
    // These two rows are marked Own. Their handlers below are the ones that call
    // State().OnAnyChange() themselves.
    Row(chkCCNomad).change = TChangeEvent::Own;
    chkNOMADAuthPrompt = CheckBox(grpNomad, QStringLiteral("chkNOMADAuthPrompt"),
                                  QStringLiteral("Prompt for authorisation code"), LocalKey::Ccnomadauth);
    chkNOMADUseRemote = CheckBox(grpNomad, QStringLiteral("chkNOMADUseRemote"),
                                 QStringLiteral("Connect to Remote Gateway"), LocalKey::Ccnomaduseremote);
    Row(chkNOMADUseRemote).change = TChangeEvent::Own;
    txtNomadRemoteAddress =
        TextBox(grpNomad, QStringLiteral("txtNomadRemoteAddress"), QString(), LocalKey::Ccnomadremoteaddr);
    chkNomadIsGateway = CheckBox(grpNomad, QStringLiteral("chkNomadIsGateway"),
                                 QStringLiteral("Is Remote Gateway"), LocalKey::Ccnomadgateway);
    txtNomadDLLPath = TextBox(grpNomad, QStringLiteral("txtNomadDLLPath"), QStringLiteral("Nomad DLL Path:"),
                              LocalKey::Ccnomaddllpath);
    chkCCNomadBudget = CheckBox(grpNomad, QStringLiteral("chkCCNomadBudget"),
                                QStringLiteral("Prompt for Budget Period"), LocalKey::Ccnomadbudget);
    chkCCGratuityPrompt = CheckBox(grpCreditCard, QStringLiteral("chkCCGratuityPrompt"),
                                   QStringLiteral("Prompt for Gratuity Amount"), LocalKey::Ccgratuityprompt);
    // Kept and saved, never shown: the options of the reader's remote gateway.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{chkNOMADAuthPrompt, chkNOMADUseRemote, txtNomadRemoteAddress,
                                         chkNomadIsGateway, chkCCNomadBudget})
        Rows(grpNomad)->setRowVisible(hidden, false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpCreditCard, 0, 0);
    // The stretching column and row keep the group in the top-left corner.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    pw::connectGuarded(chkCCNomad, &QCheckBox::toggled, this, [this] { chkCCNomadClick(); });
    // Both signals lead to the same handler. It recomputes the enabling from the current check
    // states, so the last call decides.
    pw::connectGuarded(chkNOMADUseRemote, &QCheckBox::toggled, this, [this] { chkNOMADUseRemoteClick(); });
    pw::connectGuarded(chkNOMADUseRemote, &QCheckBox::pressed, this, [this] { chkNOMADUseRemoteClick(); });
    ConnectBindings();
}

void TCreditCardPage::Shown()
{
    // The enabling is not stored, so it is derived again from the loaded "Use NOMAD" box each time
    // the page is shown.
    EnableNomadOptions(chkCCNomad->isChecked());
}

void TCreditCardPage::EnableNomadOptions(bool on)
{
    chkNOMADAuthPrompt->setEnabled(on);
    chkNOMADUseRemote->setEnabled(on);
    txtNomadDLLPath->setEnabled(on);
    // Turning NOMAD off disables the remote address even while "Connect to Remote Gateway" stays
    // ticked. chkNomadIsGateway and chkCCNomadBudget are not touched here.
    txtNomadRemoteAddress->setEnabled(chkNOMADUseRemote->isEnabled() && chkNOMADUseRemote->isChecked());
}

void TCreditCardPage::chkCCNomadClick()
{
    State().OnAnyChange();
    EnableNomadOptions(chkCCNomad->isChecked());
    // The restart note is shown only for a tick by the user, not when loading fills the box.
    if (chkCCNomad->isChecked() && !State().Loading())
        MessageDlgEx(
            QStringLiteral("Please note: This requires a re-start of Invoicing.\rAfter closing the settings "
                           "window, Invoicing will shutdown"),
            mtInformation, mbOK);
}

void TCreditCardPage::chkNOMADUseRemoteClick()
{
    State().OnAnyChange();
    EnableNomadOptions(chkCCNomad->isChecked());
}
