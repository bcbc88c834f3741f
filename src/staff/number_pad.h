#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>

class TTchButton;

// The keys of a number pad; the order is that of the stored sets (bit n is element n).
enum TNPButton
{
    np0,
    np1,
    np2,
    np3,
    np4,
    np5,
    np6,
    np7,
    np8,
    np9,
    npDecimal,
    npBack,
    npClear
};

inline constexpr int kNumberPadKeys = npClear + 1;

// A set of pad keys.
class TNPButtons
{
public:
    constexpr TNPButtons() = default;
    constexpr TNPButtons(std::initializer_list<TNPButton> keys)
    {
        for (TNPButton key : keys)
            m_bits |= bit(key);
    }
    static constexpr TNPButtons All() { return FromBits((1u << kNumberPadKeys) - 1); }
    static constexpr TNPButtons FromBits(std::uint16_t bits)
    {
        TNPButtons set;
        set.m_bits = bits & ((1u << kNumberPadKeys) - 1);
        return set;
    }

    constexpr bool contains(TNPButton key) const { return (m_bits & bit(key)) != 0; }
    constexpr TNPButtons with(TNPButton key) const { return FromBits(m_bits | bit(key)); }
    constexpr TNPButtons without(TNPButton key) const { return FromBits(m_bits & ~bit(key)); }
    constexpr std::uint16_t bits() const { return m_bits; }
    constexpr bool operator==(const TNPButtons&) const = default;

private:
    static constexpr std::uint16_t bit(TNPButton key) { return static_cast<std::uint16_t>(1u << key); }

    std::uint16_t m_bits = 0;
};

// The on-screen number pad of the touch-screen tills: digits, a decimal point, C and
// BS as touch buttons, the typed text, and the same keys fed from a keyboard.
class TNumberPad : public QWidget
{
    Q_OBJECT

public:
    explicit TNumberPad(QWidget* parent = nullptr);

    bool AllowDecimal() const { return m_allowDecimal; }
    void SetAllowDecimal(bool on);
    bool DecimalEnabled() const;
    void SetDecimalEnabled(bool on);
    bool DecimalVisible() const;
    void SetDecimalVisible(bool on);
    TNPButtons EnabledButtons() const { return m_enabledButtons; }
    void SetEnabledButtons(TNPButtons keys);
    // The upper limit of a typed value; 0 is no limit.
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    // The typed text read as a number; 0 when it is empty or no number.
    double Value() const;
    void SetValue(double value);
    const QString& ValueAsString() const { return m_text; }
    void SetValueAsString(const QString& text);

    // The background of the pad and of its keys, and the colour of their captions.
    QColor Color() const;
    void SetColor(const QColor& colour);
    const QColor& FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& colour);

    // Feeds a keyboard key, by its Windows virtual-key code, to the pad; true for the
    // keys the pad knows. They act whether or not their button is enabled, except
    // the decimal point, which still needs the decimal key enabled.
    bool HandleKey(int virtualKey);

    // The button of a key.
    TTchButton* Key(TNPButton key) const { return m_keys[key]; }

    // A number as the pad writes it ("100", "12.5").
    static QString NumberText(double value);
    // A text read as a number; 0 when it is empty or no number.
    static double TextNumber(const QString& text);

signals:
    void OnBackspaceClick();
    void OnClearClick();
    void OnDecimalClick();
    void OnNumberClick(int ANumber);
    void OnValueChanged(double ANumValue, const QString& AStrValue);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DigitClick(int digit);
    void DecimalClick();
    void ClearClick();
    void BackspaceClick();
    void UpdateEnabling();
    void ArrangeKeys();
    bool OwnEnabled() const;
    void ValueChanged();

    std::array<TTchButton*, kNumberPadKeys> m_keys{};
    bool m_allowDecimal = true;
    TNPButtons m_enabledButtons = TNPButtons::All();
    double m_maxValue = 0;
    QString m_text = QStringLiteral("0");
    // While set, the next digit replaces the text instead of extending it.
    bool m_freshValue = true;
    QColor m_fontColor = Qt::black;
};
