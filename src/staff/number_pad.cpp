/*
 * Implements a touch number pad that keeps its value as text, with one button per key laid out
 * over a grid. Clicks and keyboard keys both go through the digit, decimal, clear and backspace
 * handlers, which edit the text and emit OnValueChanged followed by the signal for that key. The
 * decimal key follows three things: whether decimals are allowed, whether the text already has a
 * point, and the decimal bit of the enabled-key set. A hidden decimal key lets the 0 key take two
 * columns. Each key's enabled state combines the enabled-key set with the pad's own switch, and it
 * is re-applied whenever the pad's enabled state changes.
 */
#include "staff/number_pad.h"

#include "errors/guard.h"
#include "staff/tch_button.h"

#include <QEvent>

#include <cmath>

namespace {

struct PadKey
{
    TNPButton key;
    const char* caption;
};

// The keys in the order they are made: the rows of the pad from the top.
constexpr PadKey kKeys[] = {
    {np7, "7"}, {np8, "8"}, {np9, "9"}, {np4, "4"},       {np5, "5"},     {np6, "6"},     {np1, "1"},
    {np2, "2"}, {np3, "3"}, {np0, "0"}, {npDecimal, "."}, {npClear, "C"}, {npBack, "BS"},
};

// Windows virtual-key codes the pad answers.
constexpr int kVkBack = 8;
constexpr int kVkEscape = 27;
constexpr int kVkDigit0 = 48;
constexpr int kVkNumpad0 = 96;
constexpr int kVkDecimal = 110;
constexpr int kVkPeriod = 190;

bool isDigit(TNPButton key)
{
    return key >= np0 && key <= np9;
}

} // namespace

TNumberPad::TNumberPad(QWidget* parent) : QWidget(parent)
{
    resize(225, 75);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    for (const PadKey& padKey : kKeys) {
        auto* button = new TTchButton(this);
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(padKey.caption));
        button->SetCaption(QString::fromLatin1(padKey.caption));
        // The enum value of a digit equals the digit itself, since np0 is 0.
        if (isDigit(padKey.key))
            button->setProperty("Tag", int(padKey.key));
        button->SetParentColor(true);
        button->SetParentFont(true);
        button->SetFontColor(m_fontColor);
        // Copied so that each lambda keeps its own key.
        const TNPButton key = padKey.key;
        pw::connectGuarded(button, &TTchButton::OnClick, this, [this, key] {
            if (isDigit(key))
                DigitClick(key);
            else if (key == npDecimal)
                DecimalClick();
            else if (key == npClear)
                ClearClick();
            else
                BackspaceClick();
        });
        // Indexed by the enum, not by position in kKeys; every enum value appears once, so every
        // slot is filled.
        m_keys[key] = button;
    }
    ArrangeKeys();
}

QString TNumberPad::NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // With 15 significant digits, 100 gives "100", 12.5 gives "12.5" and 1e20 gives "1e+20".
    return QString::number(value, 'g', 15);
}

double TNumberPad::TextNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

double TNumberPad::Value() const
{
    return TextNumber(m_text);
}

void TNumberPad::SetValue(double value)
{
    SetValueAsString(NumberText(value));
}

void TNumberPad::SetValueAsString(const QString& text)
{
    // An unchanged text emits nothing and leaves the fresh flag as it was.
    if (text == m_text)
        return;
    m_text = text;
    SetDecimalEnabled(!m_text.contains(QLatin1Char('.')) && m_allowDecimal);
    // After SetValue(5), typing 3 gives "3", not "53".
    m_freshValue = true;
    ValueChanged();
}

// A text that holds a point already takes no second one, whatever was allowed.
void TNumberPad::SetAllowDecimal(bool on)
{
    m_allowDecimal = on;
    SetDecimalEnabled(on && !m_text.contains(QLatin1Char('.')));
}

bool TNumberPad::DecimalEnabled() const
{
    // isEnabledTo ignores whether the pad or its ancestors are disabled.
    return m_keys[npDecimal]->isEnabledTo(this);
}

void TNumberPad::SetDecimalEnabled(bool on)
{
    // With decimals allowed, the decimal bit of the set follows too, and SetEnabledButtons re-runs
    // UpdateEnabling.
    if (m_allowDecimal) {
        m_keys[npDecimal]->setEnabled(on);
        SetEnabledButtons(on ? m_enabledButtons.with(npDecimal) : m_enabledButtons.without(npDecimal));
    } else {
        m_keys[npDecimal]->setEnabled(false);
    }
    SetDecimalVisible(on);
}

bool TNumberPad::DecimalVisible() const
{
    return !m_keys[npDecimal]->isHidden();
}

void TNumberPad::SetDecimalVisible(bool on)
{
    TTchButton* key = m_keys[npDecimal];
    key->setVisible(on);
    if (!on)
        key->setEnabled(false);
    ArrangeKeys();
}

void TNumberPad::SetEnabledButtons(TNPButtons keys)
{
    m_enabledButtons = keys;
    UpdateEnabling();
}

QColor TNumberPad::Color() const
{
    return palette().color(QPalette::Window);
}

void TNumberPad::SetColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    // The keys follow on the palette change.
    setPalette(pal);
}

void TNumberPad::SetFontColor(const QColor& colour)
{
    m_fontColor = colour;
    for (TTchButton* key : m_keys)
        key->SetFontColor(colour);
}

bool TNumberPad::HandleKey(int virtualKey)
{
    if (virtualKey == kVkBack) {
        BackspaceClick();
    } else if (virtualKey == kVkEscape) {
        ClearClick();
    } else if (virtualKey >= kVkDigit0 && virtualKey <= kVkDigit0 + 9) {
        // Key 53 is the digit 5 from the top row; 101 is the same digit from the numeric keypad.
        DigitClick(virtualKey - kVkDigit0);
    } else if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9) {
        DigitClick(virtualKey - kVkNumpad0);
    } else if (virtualKey == kVkDecimal || virtualKey == kVkPeriod) {
        DecimalClick();
    } else {
        return false;
    }
    return true;
}

void TNumberPad::DigitClick(int digit)
{
    // The initial "0" is fresh, so typing 7 gives "7", not "07".
    if (m_freshValue)
        m_text.clear();
    m_freshValue = false;
    m_text += QChar(QLatin1Char('0').unicode() + digit);
    // With a limit of 50, "5" followed by 7 gives 57, which is clamped to "50".
    if (m_maxValue != 0 && TextNumber(m_text) > m_maxValue)
        m_text = NumberText(m_maxValue);
    ValueChanged();
    emit OnNumberClick(digit);
}

void TNumberPad::DecimalClick()
{
    if (!DecimalEnabled())
        return;
    m_text += QLatin1Char('.');
    // The text now holds a point, so this disables and hides the decimal key.
    SetDecimalEnabled(!m_text.contains(QLatin1Char('.')) && m_allowDecimal);
    m_freshValue = false;
    ValueChanged();
    emit OnDecimalClick();
}

void TNumberPad::ClearClick()
{
    // OnClearClick is emitted even when the text was already "0" and SetValue emitted nothing.
    SetValue(0);
    emit OnClearClick();
}

void TNumberPad::BackspaceClick()
{
    // A single character leaves an empty text, not "0"; Value reads it as 0.
    if (m_text.size() < 2)
        m_text.clear();
    else
        m_text.chop(1);
    ValueChanged();
    // Removing the point brings the decimal key back when decimals are allowed.
    SetDecimalEnabled(!m_text.contains(QLatin1Char('.')) && m_allowDecimal);
    emit OnBackspaceClick();
}

void TNumberPad::ValueChanged()
{
    emit OnValueChanged(Value(), m_text);
}

// The pad's own switch, not that of the form it sits on.
bool TNumberPad::OwnEnabled() const
{
    // This attribute is set only by disabling the pad itself, not by disabling an ancestor.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void TNumberPad::UpdateEnabling()
{
    const bool padEnabled = OwnEnabled();
    for (int i = 0; i < kNumberPadKeys; ++i) {
        const auto key = static_cast<TNPButton>(i);
        if (key != npDecimal)
            m_keys[key]->setEnabled(m_enabledButtons.contains(key) && padEnabled);
    }
    const bool decimal = m_enabledButtons.contains(npDecimal) && padEnabled && m_allowDecimal;
    TTchButton* key = m_keys[npDecimal];
    key->setEnabled(decimal);
    // The key is shown exactly when it is enabled, and the layout is redone only when that
    // changes.
    if (key->isHidden() == decimal) {
        key->setVisible(decimal);
        ArrangeKeys();
    }
}

// Three columns and five rows; the "0" takes the room of a hidden decimal key.
void TNumberPad::ArrangeKeys()
{
    // Without a parent there is no layout; the ParentChange event in event() runs this again.
    if (!parentWidget())
        return;
    const int w = width();
    const int h = height();
    // For 300 by 260 this gives columns of 100, 100 and 100 and rows of 52. For a width of 301 the
    // right column takes the extra pixel, as the fourth row takes any spare height.
    const int c = w / 3;
    const int third = w - 2 * c;
    const int r = h / 5;
    const TNPButton rows[3][3] = {{np7, np8, np9}, {np4, np5, np6}, {np1, np2, np3}};
    for (int row = 0; row < 3; ++row) {
        m_keys[rows[row][0]]->setGeometry(0, row * r, c, r);
        m_keys[rows[row][1]]->setGeometry(c, row * r, c, r);
        m_keys[rows[row][2]]->setGeometry(2 * c, row * r, third, r);
    }
    const int fourth = h - 4 * r;
    m_keys[np0]->setGeometry(0, 3 * r, DecimalVisible() ? c : 2 * c, fourth);
    m_keys[npDecimal]->setGeometry(c, 3 * r, c, fourth);
    m_keys[npClear]->setGeometry(2 * c, 3 * r, third, fourth);
    // Backspace is a full-width bottom row, below the 0, decimal and C row.
    m_keys[npBack]->setGeometry(0, h - r, w, r);
}

bool TNumberPad::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange)
        pw::runGuarded(this, [this] { ArrangeKeys(); });
    return QWidget::event(e);
}

void TNumberPad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    pw::runGuarded(this, [this] { ArrangeKeys(); });
}

void TNumberPad::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    pw::runGuarded(this, [this, type = e->type()] {
        if (type == QEvent::EnabledChange) {
            // Runs for the pad's own switch and for an ancestor's, re-combining each key with the
            // enabled-key set.
            UpdateEnabling();
        } else if (type == QEvent::FontChange) {
            for (TTchButton* key : m_keys)
                key->SetParentFont(true);
        } else if (type == QEvent::PaletteChange) {
            for (TTchButton* key : m_keys)
                key->SetParentColor(true);
        }
    });
}
