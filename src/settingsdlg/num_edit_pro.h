#pragma once

#include <QLineEdit>

#include <cstdint>

// A one-line box for an amount between a minimum and a maximum (counts of
// ten-thousandths, never negative): refuses keys that would leave the range or add a
// decimal too many, and keeps the amount in step with the text as it is typed.
class TNumEditPro : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumEditPro(QWidget* parent = nullptr);

    int DecimalPlaces() const { return m_decimalPlaces; }
    void SetDecimalPlaces(int value) { m_decimalPlaces = value; }
    // An empty text, one starting with "." or a lone "-" first sets the amount to 0.
    std::int64_t Value();
    void SetValue(std::int64_t value);
    std::int64_t MinValue() const { return m_minValue; }
    // A minimum above the current one also becomes the amount; an impossible one is refused with a message.
    void SetMinValue(std::int64_t value);
    std::int64_t MaxValue() const { return m_maxValue; }
    // A maximum below the current one also becomes the amount; an impossible one is refused with a message.
    void SetMaxValue(std::int64_t value);

    // Whether the typed character goes into the box as it is now; raises the range
    // signals for a digit that would leave the range.
    bool FilterChar(QChar c);

    // An amount in the box's text form: "12.5", "3".
    static QString AmountText(std::int64_t value);
    // Reads "12.50", "7", ".5"; false for anything else.
    static bool ParseAmount(const QString& text, std::int64_t& value);

signals:
    void OnAboveMaxValue();
    void OnBelowMinValue();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TextChanged(const QString& text);

    int m_decimalPlaces = 0;
    std::int64_t m_value = 0;
    std::int64_t m_minValue = 0;
    std::int64_t m_maxValue = 0;
    bool m_inTextChange = false;
};
