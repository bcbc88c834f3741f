/*
 * Builds the per-computer Reports page: one group holding the slip-printer check box, bound to a
 * local setting.
 */
#include "settingsdlg/reports_page.h"

#include <QGridLayout>
#include <QGroupBox>

TReportsPage::TReportsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabReports"), parent)
{
    QGroupBox* group = Group(QStringLiteral("grpReportSettings"), QStringLiteral("Report settings"));
    chkSlipReports = CheckBox(group, QStringLiteral("chkSlipReports"),
                              QStringLiteral("Use slip printer reports"), LocalKey::SlipReports);
    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 0, 0);
    // Stretching the empty column and row keeps the group at its natural size in the top-left
    // corner.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    ConnectBindings();
}
