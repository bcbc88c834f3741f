/*
 * Builds the till-specific devices page: one group of controls, each created by the page's helpers
 * and bound to a local setting key, placed in the top-left cell of a grid whose stretched second
 * column and row keep it in the corner. Some binding rows are adjusted right after creation: the
 * change event that counts, how the value is stored, or how the list is filled. Three check boxes
 * get a click handler, but only ticking one of the two fingerprint boxes asks anything.
 * ConnectBindings is called once every row exists and has been adjusted.
 */
#include "settingsdlg/devices_page.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settingsdlg/colour_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

TDevicesPage::TDevicesPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabDevices"), parent)
{
    grpTillSettings = Group(QStringLiteral("grpTillSettings"), QStringLiteral("Till Settings"));
    QGroupBox* till = grpTillSettings;
    cboTillDevice = PrinterList(till, QStringLiteral("cboTillDevice"), QStringLiteral("Till Drawer Device"),
                                LocalKey::TillCom);
    txtImagingIP = TextBox(till, QStringLiteral("txtImagingIP"), QStringLiteral("Imaging IP Address"),
                           LocalKey::ImagingIp);
    colKitchenItemTextColour = ColourList(till, QStringLiteral("colKitchenItemTextColour"),
                                          QStringLiteral("Kitchen Item Font"), LocalKey::KiTextColour);
    // Both colour lists set their row's change event to CloseUp instead of the row's default.
    Row(colKitchenItemTextColour).change = TChangeEvent::CloseUp;
    colKitchenItemBackColour = ColourList(till, QStringLiteral("colKitchenItemBackColour"),
                                          QStringLiteral("Kitchen Item Background"), LocalKey::KiBackColour);
    Row(colKitchenItemBackColour).change = TChangeEvent::CloseUp;
    chkLogTimes =
        CheckBox(till, QStringLiteral("chkLogTimes"), QStringLiteral("Log System Times"), LocalKey::LogTimes);
    chkUseFingerPrintBO =
        CheckBox(till, QStringLiteral("chkUseFingerPrintBO"),
                 QStringLiteral("Use Fingerprint for BackOffice"), LocalKey::GenUseFingerprintBo);
    chkAutoShowBarCode =
        CheckBox(till, QStringLiteral("chkAutoShowBarCode"),
                 QStringLiteral("Auto-Prompt for Barcode Scanner"), LocalKey::GenAutoBarcode);
    txtPhoneExtension = TextBox(till, QStringLiteral("txtPhoneExtension"), QStringLiteral("Phone Extension:"),
                                LocalKey::PhoneExtension);
    spinRingingTimeout = SpinBox(till, QStringLiteral("spinRingingTimeout"),
                                 QStringLiteral("CLI Ringing Timeout:"), LocalKey::CliRingTimeout, 0, 0);
    // The suffix only changes what the box shows; the row below stores the box's value as text.
    spinRingingTimeout->setSuffix(QStringLiteral(" seconds"));
    Row(spinRingingTimeout).store = TStoreForm::Text;
    cboPoleDisplay = FixedList(till, QStringLiteral("cboPoleDisplay"), QStringLiteral("Pole Display Device"),
                               LocalKey::InvPole,
                               {QStringLiteral("(None)"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                                QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5")});
    // The pole display list is filled with WholeNumberOrFirst instead of the row's default fill.
    Row(cboPoleDisplay).fill = TFillForm::WholeNumberOrFirst;
    cboPoleMake = FixedList(till, QStringLiteral("cboPoleMake"), QStringLiteral("Pole Display Make"),
                            LocalKey::InvPolemake,
                            {QStringLiteral("(None)"), QStringLiteral("LCD DSP Display"),
                             QStringLiteral("CD5220/6220 Display"), QStringLiteral("PD-2100/2200 Display")});
    chkUseFingerPrint =
        CheckBox(till, QStringLiteral("chkUseFingerPrint"), QStringLiteral("Use Fingerprint for Invoicing"),
                 LocalKey::GenUseFingerprint);
    cboInvMonitor = FixedList(till, QStringLiteral("cboInvMonitor"), QStringLiteral("Monitor"),
                              LocalKey::InvMonitor, MonitorListItems());

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpTillSettings, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // A click by mouse or keyboard; a box set while the settings are shown asks nothing.
    for (QCheckBox* box : {chkUseFingerPrint, chkUseFingerPrintBO, chkAutoShowBarCode})
        pw::connectGuarded(box, &QCheckBox::clicked, this, [this, box] { chkUseFingerPrintMouseUp(box); });
    // Called last, after all rows above are created and their change, store and fill forms are
    // set.
    ConnectBindings();
}

void TDevicesPage::chkUseFingerPrintMouseUp(QCheckBox* sender)
{
    // The barcode box is connected too but returns here, as does clearing any box: only ticking a
    // fingerprint box leads to the questions.
    if ((sender != chkUseFingerPrint && sender != chkUseFingerPrintBO) || !sender->isChecked())
        return;
    // The warning names the program the ticked box locks: Invoicing for chkUseFingerPrint,
    // BackOffice for chkUseFingerPrintBO.
    const QString program =
        sender == chkUseFingerPrint ? QStringLiteral("Invoicing") : QStringLiteral("BackOffice");
    // Any answer but Yes, including closing the dialog, undoes the tick. QCheckBox::clicked is
    // emitted only by user interaction, so the setChecked(false) below does not call this handler
    // again.
    if (MessageDlgEx(
            QStringLiteral("Setting this option without any fingerprints scanned will lock \rall users "
                           "out of ") +
                program + QStringLiteral(". Set this option?"),
            mtWarning, mbYes | mbNo) != mrYes) {
        sender->setChecked(false);
        return;
    }
    // Reached only after Yes; the tick stays and only this note follows.
    MessageDlgEx(QStringLiteral("This requires a restart of Backoffice/Invoicing\rbefore taking effect"),
                 mtInformation, mbOK);
}
