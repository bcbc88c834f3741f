#pragma once

#include "settingsdlg/colour_box.h"
#include "settingsdlg/settings_page.h"

// Specific Computer › "Devices": the till's cash drawer, imaging, kitchen colours,
// fingerprint sign-in, caller display, pole display and monitor.
class TDevicesPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TDevicesPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    // After a person ticked or cleared one of the boxes: switching fingerprint
    // sign-in on asks first, as it locks out everybody without a scanned fingerprint.
    void chkUseFingerPrintMouseUp(QCheckBox* sender);

    QGroupBox* grpTillSettings;
    QComboBox* cboTillDevice;
    QLineEdit* txtImagingIP;
    TColourBox* colKitchenItemTextColour;
    TColourBox* colKitchenItemBackColour;
    QCheckBox* chkLogTimes;
    QCheckBox* chkUseFingerPrintBO;
    QCheckBox* chkAutoShowBarCode;
    QLineEdit* txtPhoneExtension;
    QSpinBox* spinRingingTimeout;
    QComboBox* cboPoleDisplay;
    QComboBox* cboPoleMake;
    QCheckBox* chkUseFingerPrint;
    QComboBox* cboInvMonitor;
};
