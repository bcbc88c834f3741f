/*
 * Builds the Updates page: one flat, untitled group whose spin box is bound to the global
 * update-check key, kept at the top left because the empty column and row beside and below it take
 * the extra space.
 */
#include "settingsdlg/updates_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>

TUpdatesPage::TUpdatesPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramUpdates"), parent)
{
    QGroupBox* updates = Group(QStringLiteral("grpUpdates"), QString());
    updates->setFlat(true);
    spnUpdateCheck = SpinBox(updates, QStringLiteral("spnUpdateCheck"),
                             QStringLiteral("Update Check Frequency:"), GlobalKey::Checkforupdates, 0, 0);

    auto* layout = new QGridLayout(this);
    layout->addWidget(updates, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    ConnectBindings();
}
