/*
 * Builds the pole display page: one text box bound to the global pole line and capped at
 * kPoleLineLength characters, in a flat group.
 */
#include "settingsdlg/pole_display_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// What the pole display and the other programs reading the line take.
constexpr int kPoleLineLength = 50;

} // namespace

TPoleDisplayPage::TPoleDisplayPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramPoleDisplay"), parent)
{
    QGroupBox* lines = Group(QStringLiteral("grpPoleLines"), QString());
    lines->setFlat(true);
    txtPoleLine1 =
        TextBox(lines, QStringLiteral("txtPoleLine1"), QStringLiteral("Line 1:"), GlobalKey::Poleline1);
    txtPoleLine1->setMaxLength(kPoleLineLength);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lines, 0, 0);
    // Stretching column 0 and the empty row 1 lets the box widen and keeps it at the top.
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    ConnectBindings();
}
