/*
 * Makes a check box whose caption is bold while checked and underlined, with the pointing-hand
 * cursor, while the mouse is over it. Each effect edits a copy of the current font, so bold and
 * underline stay independent of each other.
 */
#include "settingsdlg/zq_check_box.h"

#include "errors/guard.h"

TZqCheckBox::TZqCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Set in code or by a click alike.
    pw::connectGuarded(this, &QCheckBox::toggled, this, &TZqCheckBox::ShowState);
}

void TZqCheckBox::ShowState(bool checked)
{
    QFont shown = font();
    shown.setBold(checked);
    setFont(shown);
}

void TZqCheckBox::enterEvent(QEnterEvent* event)
{
    pw::runGuarded(this, [&] {
        QFont shown = font();
        shown.setUnderline(true);
        setFont(shown);
        setCursor(Qt::PointingHandCursor);
        QCheckBox::enterEvent(event);
    });
}

void TZqCheckBox::leaveEvent(QEvent* event)
{
    pw::runGuarded(this, [&] {
        QFont shown = font();
        shown.setUnderline(false);
        setFont(shown);
        unsetCursor();
        QCheckBox::leaveEvent(event);
    });
}
