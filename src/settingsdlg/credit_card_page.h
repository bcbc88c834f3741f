#pragma once

#include "settingsdlg/settings_page.h"

// Specific Computer › "Credit Card": the NOMAD card reader of the till.
class TCreditCardPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TCreditCardPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void Shown() override;

    // The reader's options can be set only while it is in use; the remote address only
    // while the remote gateway is used.
    void EnableNomadOptions(bool on);
    void chkCCNomadClick();
    void chkNOMADUseRemoteClick();

    QGroupBox* grpCreditCard;
    QGroupBox* grpNomad;
    QCheckBox* chkCCNomad;
    QCheckBox* chkNOMADAuthPrompt;
    QCheckBox* chkNOMADUseRemote;
    QLineEdit* txtNomadRemoteAddress;
    QCheckBox* chkNomadIsGateway;
    QLineEdit* txtNomadDLLPath;
    QCheckBox* chkCCNomadBudget;
    QCheckBox* chkCCGratuityPrompt;
};
