#pragma once

#include <QFocusEvent>
#include <QKeyEvent>

namespace pw::settingsdlg {

// The focus moved between the controls of a window (tab, click, code). A window that
// loses or regains activation, or a menu that pops up, moves no focus as the boxes
// see it: they neither reformat nor check then.
inline bool focusMovedWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// A key that types a character, as the boxes' key filters see it: printable ones and
// Enter, Escape and Backspace. Shortcuts with Ctrl or Alt and movement keys pass.
inline bool isTypedCharacter(const QKeyEvent& event)
{
    if (event.text().size() != 1 || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = event.text().at(0);
    return c.isPrint() || c == QLatin1Char('\r') || c == QLatin1Char('\x1b') || c == QLatin1Char('\b');
}

} // namespace pw::settingsdlg
