/*
 * Builds a fixed-size modal dialog, laid out by hand in pixels, with one check box for the global
 * preparation-monitor setting and OK and Cancel buttons wired through pw::connectGuarded. FormShow
 * loads the box from the setting held by m_global. OK writes the box into that setting and saves
 * every global setting; when the save raises, the setting in memory is put back before the error
 * goes on to the caller.
 */
#include "kitchen/platewatch_settings_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/orvo_settings.h"
#include "settings/settings_keys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

TfrmPlatewatchSettings::TfrmPlatewatchSettings(TOrvoGlobalSettings* global, QWidget* parent)
    : TModalForm(parent), m_global(global)
{
    setObjectName(QStringLiteral("frmPlatewatchSettings"));
    setWindowTitle(QStringLiteral("Platewatch Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(366, 113);

    grpAppSettings = new QGroupBox(QStringLiteral("Settings"), this);
    grpAppSettings->setObjectName(QStringLiteral("grpAppSettings"));
    // The group box fills the height above the 41-pixel button panel: 113 - 41 = 72 pixels.
    grpAppSettings->setGeometry(0, 0, 366, 113 - 41);
    chkUseCustomePrepMonitor = new QCheckBox(QStringLiteral("Preperation Monitor In Use"), grpAppSettings);
    chkUseCustomePrepMonitor->setObjectName(QStringLiteral("chkUseCustomePrepMonitor"));
    chkUseCustomePrepMonitor->move(16, 16);
    chkUseCustomePrepMonitor->adjustSize();

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setGeometry(0, 113 - 41, 366, 41);
    btnOK = new QPushButton(QStringLiteral("&Ok"), pnlButtons);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(98, 8, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(194, 8, 75, 25);
    pw::connectGuarded(btnOK, &QPushButton::clicked, this, &TfrmPlatewatchSettings::btnOKClick);
    pw::connectGuarded(btnCancel, &QPushButton::clicked, this, &TfrmPlatewatchSettings::btnCancelClick);

    // Centres the dialog by moving it so that its rect's centre meets the screen's centre; when
    // the widget has no screen it stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void TfrmPlatewatchSettings::FormShow()
{
    chkUseCustomePrepMonitor->setChecked(m_global->Key(GlobalKey::AppPrepmonitorActive)->AsBoolean());
}

void TfrmPlatewatchSettings::btnOKClick()
{
    TSysDataItem* setting = m_global->Key(GlobalKey::AppPrepmonitorActive);
    // The stored text and the modified flag are kept so that a failed save can leave the setting
    // exactly as it was before the click.
    const QString stored = setting->Value();
    const bool wasModified = setting->Modified();
    setting->SetAsBoolean(chkUseCustomePrepMonitor->isChecked());
    try {
        m_global->UpdateAll();
    } catch (...) {
        // Not written: the program goes on with what the database holds (the kitchen
        // list reads it at every refresh), and the next save of any global setting
        // does not store this value behind the person's back.
        if (setting->Modified()) {
            // Only undone while the setting is still marked modified; when the flag is already
            // clear, the value is left as UpdateAll left it.
            setting->SetValue(stored);
            setting->SetModified(wasModified);
        }
        // Rethrown so that CloseWith is not reached and the dialog stays open.
        throw;
    }
    CloseWith(mrOk);
}

// Nothing is written, whatever the box shows (Escape and the close box cancel too).
void TfrmPlatewatchSettings::btnCancelClick()
{
    CloseWith(mrCancel);
}
