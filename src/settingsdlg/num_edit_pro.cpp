/*
 * TNumEditPro holds an amount as a count of ticks and keeps m_value in step with the text on every
 * change through TextChanged and ParseAmount. Keys are screened first by FilterChar, which refuses
 * characters that would leave the range or add a decimal too many. Limits are set with SetMinValue
 * and SetMaxValue, which refuse impossible values with a message and may move the amount itself.
 * The constructor's order (decimals, minimum 0, amount, then the largest maximum) lets each step
 * pass the other limit's check.
 */
#include "settingsdlg/num_edit_pro.h"

#include "db/currency.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settingsdlg/focus_leave.h"

#include <QApplication>
#include <QKeyEvent>

#include <limits>

namespace {

constexpr std::int64_t kTicks = pw::db::Currency::kTicksPerUnit;
// 999999999 whole units in ticks, the top of the range the messages name.
constexpr std::int64_t kLargestMaximum = 999999999 * kTicks;

void showInfo(const QString& text)
{
    MessageDlgEx(text, mtInformation, mbOK);
}

} // namespace

TNumEditPro::TNumEditPro(QWidget* parent) : QLineEdit(parent)
{
    pw::connectGuarded(this, &QLineEdit::textChanged, this, &TNumEditPro::TextChanged);
    SetDecimalPlaces(2);
    SetMinValue(0);
    SetValue(MinValue());
    // Raising the maximum above its starting 0 leaves the amount at the minimum; only a lower
    // maximum moves the amount.
    SetMaxValue(kLargestMaximum);
}

QString TNumEditPro::AmountText(std::int64_t value)
{
    return pw::db::Currency{value}.toString();
}

bool TNumEditPro::ParseAmount(const QString& text, std::int64_t& value)
{
    const QString plain = text.trimmed();
    // For "12.5" the whole part "12" gives 12 units of ticks and the fraction "5" adds five tenths
    // of a unit; ".5" reads as half a unit, while "" and "." are refused.
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    // Fifteen whole digits keep every amount inside a 64-bit count of ten-thousandths.
    if (whole.size() > 15)
        return false;
    std::int64_t ticks = 0;
    for (const QChar c : whole) {
        // A sign is no digit, so "-1" fails and amounts are never negative.
        if (!c.isDigit())
            return false;
        ticks = ticks * 10 + c.digitValue();
    }
    ticks *= kTicks;
    // Each fractional digit is worth a tenth of the one before; once the scale reaches 0 a digit
    // adds nothing, except that a fifth decimal of 5 or more adds one tick.
    std::int64_t scale = kTicks / 10;
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const QChar c = fraction.at(i);
        if (!c.isDigit())
            return false;
        if (scale > 0)
            ticks += c.digitValue() * scale;
        else if (i == 4 && c.digitValue() >= 5)
            ++ticks; // rounds at the fifth decimal
        scale /= 10;
    }
    value = ticks;
    return true;
}

std::int64_t TNumEditPro::Value()
{
    const QString current = text();
    if (current.isEmpty() || current.startsWith(QLatin1Char('.')) || current == QLatin1String("-"))
        SetValue(0);
    return m_value;
}

void TNumEditPro::SetValue(std::int64_t value)
{
    // The text change has already set m_value from the text; assigning afterwards makes the stored
    // amount exactly the one given.
    setText(AmountText(value));
    m_value = value;
}

void TNumEditPro::SetMinValue(std::int64_t value)
{
    if (value < 0) {
        showInfo(QStringLiteral("Enter a number in the range 0 to 999999999"));
        return;
    }
    if (value > m_maxValue) {
        showInfo(QStringLiteral("Cannot enter a minimum value that is bigger than the maximum value"));
        return;
    }
    // Raising the minimum moves the amount up to it, whatever the amount was; lowering it leaves
    // the amount alone.
    if (value > m_minValue)
        SetValue(value);
    m_minValue = value;
}

void TNumEditPro::SetMaxValue(std::int64_t value)
{
    if (value < 0) {
        showInfo(QStringLiteral("Enter a number in the range 0 to 999999999"));
        return;
    }
    if (value < m_minValue) {
        showInfo(QStringLiteral("Cannot enter a maximum value that is smaller then the minimun value"));
        return;
    }
    // Lowering the maximum sets the amount to the new maximum, even when the amount was already
    // below it.
    if (value < m_maxValue)
        SetValue(value);
    m_maxValue = value;
}

void TNumEditPro::TextChanged(const QString& current)
{
    if (current == QLatin1String(".")) {
        // This setText runs TextChanged again with "0.", which reads as 0.
        setText(QStringLiteral("0."));
        setCursorPosition(static_cast<int>(text().size()));
        return;
    }
    if (current.isEmpty()) {
        // The zero is left selected so that the next digit typed replaces it; this setText runs
        // TextChanged again with the zero text.
        setText(AmountText(0));
        selectAll();
        return;
    }
    QString amount = current;
    // A point just typed, as in "12.", is read as 12 until a decimal follows.
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    std::int64_t value = 0;
    if (ParseAmount(amount, value)) {
        m_value = value;
        return;
    }
    // A pasted text that is no amount: one message, then the text cut back until it
    // reads (an empty text shows 0).
    if (m_inTextChange)
        return;
    // Each setText below runs TextChanged again; the flag keeps those runs from showing a second
    // message. Pasting "12a3" shows the message once, then cuts back through "12a" to "12".
    m_inTextChange = true;
    showInfo(QStringLiteral("Please enter a number in the range \"") + AmountText(m_minValue) +
             QStringLiteral(" to ") + AmountText(m_maxValue) + QLatin1Char('"'));
    QString kept = current;
    do {
        kept.chop(1);
        amount = kept.endsWith(QLatin1Char('.')) ? kept.chopped(1) : kept;
    } while (!kept.isEmpty() && !ParseAmount(amount, value));
    setText(kept);
    selectAll();
    m_inTextChange = false;
}

bool TNumEditPro::FilterChar(QChar c)
{
    const bool isDigit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!isDigit && c != QLatin1Char('.') && c != QLatin1Char('\b') && c != QLatin1Char('\r'))
        return false;
    const QString current = text();
    // With the whole text selected the character replaces it, so it passes without range checks,
    // as does the first character in an empty box.
    if (selectedText().size() == current.size())
        return true;
    if (isDigit) {
        std::int64_t candidate = 0;
        // The check treats the character as added at the end of the text; with a maximum of 100
        // units, "10" takes a "0" but "100" refuses another and raises OnAboveMaxValue.
        QString typed = current + c;
        if (typed.endsWith(QLatin1Char('.')))
            typed.chop(1);
        if (!ParseAmount(typed, candidate) || candidate > m_maxValue) {
            emit OnAboveMaxValue();
            return false;
        }
        // A digit giving an amount under the minimum is refused too, so with a minimum of 5 units
        // "0." cannot take a "1".
        if (candidate < m_minValue) {
            emit OnBelowMinValue();
            return false;
        }
    }
    if (c == QLatin1Char('.') && (m_decimalPlaces == 0 || current.contains(QLatin1Char('.'))))
        return false;
    if (c == QLatin1Char('\b'))
        return true;
    // Over a lone "0" a carriage return is refused here and a digit passes.
    if (current == QLatin1String("0") && c != QLatin1Char('.'))
        return isDigit;
    const qsizetype point = current.indexOf(QLatin1Char('.'));
    // With 2 places, "1.25" has 2 decimals already, so another digit is refused.
    return point < 0 || current.size() - point - 1 < m_decimalPlaces;
}

void TNumEditPro::keyPressEvent(QKeyEvent* event)
{
    pw::runGuarded(this, [&] {
        if (!pw::settingsdlg::isTypedCharacter(*event)) {
            // Keys that type no character, such as arrows and deletion, skip the filter.
            QLineEdit::keyPressEvent(event);
            return;
        }
        const QChar c = event->text().at(0);
        if (!FilterChar(c)) {
            QApplication::beep();
            event->accept();
            return;
        }
        // A digit over a lone 0 replaces it.
        if (text() == QLatin1String("0") && selectedText().size() != text().size() && c.isDigit())
            clear();
        QLineEdit::keyPressEvent(event);
    });
}
