/*
 * TNumEdit keeps the number in m_value beside the text: keyPressEvent lets through only characters
 * that AcceptsChar allows, and focus arriving from within the window swaps the formatted text for
 * the plain number, selected. Focus leaving within the window runs DoExit, which reads the text
 * back into m_value, checks the minimum length and then lets Format write the formatted form.
 * SetValue sets both the number and its plain text, while Value reads only m_value, so typing
 * changes Value only once the box is left.
 */
#include "settingsdlg/num_edit.h"

#include "db/currency.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/dbi_currency.h"
#include "settings/sys_data.h"
#include "settingsdlg/focus_leave.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {}

void TNumEdit::SetIsCurrency(bool value)
{
    m_isCurrency = value;
    Format();
}

void TNumEdit::SetIsPercent(bool value)
{
    m_isPercent = value;
    Format();
}

double TNumEdit::Value() const
{
    // m_value changes only in SetValue and DoExit, so a text being typed reads as the number from
    // before it.
    return text().isEmpty() ? 0.0 : m_value;
}

void TNumEdit::SetValue(double value)
{
    m_value = value;
    setText(TSysDataItem::FloatText(value));
}

bool TNumEdit::AcceptsChar(QChar c) const
{
    if (c == QLatin1Char('-') && !m_allowNegative)
        return false;
    // The accepted set is carriage return, escape, plus, backspace, minus and point; a minus is
    // refused before this point when negatives are off.
    if (c.isDigit() || QStringLiteral("\r\x1b+\b-.").contains(c))
        return true;
    return m_permittedAlpha.contains(c);
}

void TNumEdit::Format()
{
    if (!m_formatOnExit)
        return;
    // With 2 places, 12.5 shows as "12.50", or "12.50%" as a percent; a currency box ignores the
    // decimals and shows the currency form of the amount's ticks, and negative places count as 0.
    QString shown = QString::number(m_value, 'f', qMax(0, m_decimalPlaces));
    if (m_isPercent)
        shown += QLatin1Char('%');
    else if (m_isCurrency)
        shown = TdbiCurrency::FormatAmount(QStringLiteral("%m"), pw::db::Currency::fromDouble(m_value).ticks);
    setText(shown);
}

void TNumEdit::DoExit()
{
    // A text that reads as no number ("1-2") keeps the number it had and shows it again.
    double value = 0.0;
    if (text().isEmpty())
        m_value = 0.0;
    else if (TSysDataItem::ParseFloat(text(), value))
        m_value = value;
    // The number is still read above, but a box with extra characters skips both the length check
    // and the formatting.
    if (!m_permittedAlpha.isEmpty())
        return;
    // The length is that of the text as typed; with a minimum of 3, "12" brings the message and
    // keeps the focus, unformatted.
    if (m_minLength > 0 && !text().isEmpty() && text().size() < m_minLength) {
        MessageDlgEx(QStringLiteral("A minimum of %1 character(s) must be entered.").arg(m_minLength),
                     mtError, mbOK);
        setFocus();
        return;
    }
    Format();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    pw::runGuarded(this, [&] {
        if (pw::settingsdlg::isTypedCharacter(*event) && !AcceptsChar(event->text().at(0))) {
            QApplication::beep();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    });
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    pw::runGuarded(this, [&] {
        QLineEdit::focusInEvent(event);
        if (!pw::settingsdlg::focusMovedWithinWindow(*event))
            return;
        setText(TSysDataItem::FloatText(m_value));
        selectAll();
    });
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    pw::runGuarded(this, [&] {
        QLineEdit::focusOutEvent(event);
        // Focus leaving for another window neither reads the text nor formats it.
        if (pw::settingsdlg::focusMovedWithinWindow(*event))
            DoExit();
    });
}
