#pragma once

#include <QLineEdit>

// A one-line box for a plain number: takes only digits, the signs and a point (plus
// any characters allowed on purpose), keeps the number beside the text and formats it
// with a fixed number of decimals when the focus leaves.
class TNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    int DecimalPlaces() const { return m_decimalPlaces; }
    void SetDecimalPlaces(int value) { m_decimalPlaces = value; }
    bool IsCurrency() const { return m_isCurrency; }
    void SetIsCurrency(bool value);
    // "%" after the number; wins over IsCurrency.
    bool IsPercent() const { return m_isPercent; }
    void SetIsPercent(bool value);
    // Fewest characters a non-empty text may have on leaving; 0 for no minimum.
    int MinLength() const { return m_minLength; }
    void SetMinLength(int value) { m_minLength = value; }
    bool AllowNegative() const { return m_allowNegative; }
    void SetAllowNegative(bool value) { m_allowNegative = value; }
    // Further characters the box takes; with any set, leaving neither checks nor formats.
    const QString& PermittedAlpha() const { return m_permittedAlpha; }
    void SetPermittedAlpha(const QString& value) { m_permittedAlpha = value; }
    bool FormatOnExit() const { return m_formatOnExit; }
    void SetFormatOnExit(bool value) { m_formatOnExit = value; }

    // 0 for an empty text; otherwise the number as it was last set or left, never
    // what is being typed.
    double Value() const;
    void SetValue(double value);

    // Whether the typed character goes into the box.
    bool AcceptsChar(QChar c) const;
    // What leaving the box does: reads the number, checks the length, formats.
    void DoExit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Format();

    int m_decimalPlaces = 0;
    bool m_isCurrency = false;
    bool m_isPercent = false;
    int m_minLength = 0;
    bool m_allowNegative = true;
    QString m_permittedAlpha;
    bool m_formatOnExit = true;
    double m_value = 0.0;
};
