#pragma once

#include "staff/num_pad_form.h"

class QLabel;
class QLineEdit;

// A prompt, an entry field and the number pad. The entry arrives in upper case.
class TfrmNumPad_Text : public TfrmNumPad
{
    Q_OBJECT

public:
    explicit TfrmNumPad_Text(QWidget* parent = nullptr);

    // Whether a point may be typed, into the field and on the pad.
    bool AllowDecimal() const { return m_allowDecimal; }
    void SetAllowDecimal(bool on);
    // After OK the accepted entry; set before the form opens, the text it shows.
    const QString& EnteredText() const { return m_enteredText; }
    void SetEnteredText(const QString& text) { m_enteredText = text; }
    // The shown text is selected, so that typing replaces it.
    bool OverWriteEnteredText() const { return m_overWriteEnteredText; }
    void SetOverWriteEnteredText(bool on) { m_overWriteEnteredText = on; }

    // Shows the form with the prompt; true when it was closed with OK. With an
    // expected text, OK waits until the field reads exactly that text.
    bool Execute(const QString& prompt, const QString& expected);

    void SetFormLook(TFormLook look) override;

    QWidget* pnlTopMain = nullptr;
    QLabel* lblPrompt = nullptr;
    QWidget* pnlText = nullptr;
    QLineEdit* txt = nullptr;

protected:
    void FormShow() override;
    void FormClose(int& modalResult) override;
    bool FormKeyDown(const QKeyEvent& event) override;

private:
    void txtChange();
    void btnOKClick();
    void numPadValueChanged(const QString& text);
    void numPadClearClick();
    void ResizeTop();

    bool m_allowDecimal = false;
    QString m_enteredText;
    QString m_expected;
    bool m_overWriteEnteredText = true;
};
