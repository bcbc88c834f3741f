/*
 * Builds a prompt label and an upper-case entry field into the number pad's top area and asks the
 * person to type a text or number. Execute stores the expected text, sizes the prompt, disables OK
 * and shows the form modally. Every change to the field runs txtChange, which decides whether OK
 * is enabled. Pad presses overwrite the field, and keyboard keys go to the field rather than to
 * the pad. OK copies the upper-cased field into the entered text, and FormClose discards it when
 * the form was not accepted.
 */
#include "staff/num_pad_text_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/text_utils.h"
#include "staff/entry_fields.h"
#include "staff/number_pad.h"
#include "staff/tch_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Wide enough for a prompt of 39 characters on one line.
constexpr int kFormWidth = 420;
// Taken off the form width when measuring how tall a wrapped prompt is.
constexpr int kSideMargins = 16;
constexpr int kPromptHeight = 22;
constexpr int kTextHeight = 28;
constexpr int kPromptGap = 5;
// Prompts this long are wrapped and the label sized to them.
constexpr int kLongPrompt = 40;

// Prompts carry Windows line breaks: a carriage return, with or without a line feed.
QString displayedPrompt(const QString& prompt)
{
    // The order matters: for "A\r\nB\rC" this yields "A\nB\nC", whereas replacing the lone
    // carriage return first would turn each "\r\n" into a blank line.
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

TfrmNumPad_Text::TfrmNumPad_Text(QWidget* parent) : TfrmNumPad(parent)
{
    setObjectName(QStringLiteral("frmNumPad_Text"));
    // Keyboard digits reach the line edit instead; Escape still passes through the base handler,
    // which clears a non-zero pad and, through numPadClearClick, the field.
    SetKeysGoToPad(false);
    // The width is fixed before the top area is built, so heightForWidth in Execute measures
    // against 420.
    SetClientSize(kFormWidth, height());

    pnlTopMain = new QWidget(pnlTop);
    pnlTopMain->setObjectName(QStringLiteral("pnlTopMain"));
    auto* mainLayout = new QVBoxLayout(pnlTopMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(kPromptGap);

    lblPrompt = new QLabel(pnlTopMain);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    QFont promptFont(QStringLiteral("Arial"));
    promptFont.setPointSize(13);
    promptFont.setBold(true);
    lblPrompt->setFont(promptFont);
    lblPrompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrompt->setWordWrap(true);
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setFixedHeight(kPromptHeight);
    mainLayout->addWidget(lblPrompt);

    pnlText = new QWidget(pnlTopMain);
    pnlText->setObjectName(QStringLiteral("pnlText"));
    pnlText->setFixedHeight(kTextHeight);
    auto* textLayout = new QVBoxLayout(pnlText);
    textLayout->setContentsMargins(0, 2, 0, 2);
    txt = new QLineEdit(pnlText);
    txt->setObjectName(QStringLiteral("txt"));
    SetUpperCase(*txt);
    textLayout->addWidget(txt);
    mainLayout->addWidget(pnlText);

    // 22 + 28 + 5 = 55, and InsertInTop grows the top area by that much.
    pnlTopMain->setFixedHeight(kPromptHeight + kTextHeight + kPromptGap);
    InsertInTop(0, pnlTopMain);
    // Calls this class's override, so both the flag and the pad refuse decimals; the pad itself
    // allows them by default.
    SetAllowDecimal(false);
    FitClientHeight();

    pw::connectGuarded(txt, &QLineEdit::textChanged, this, [this] { txtChange(); });
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, &TfrmNumPad_Text::btnOKClick);
    pw::connectGuarded(numPad, &TNumberPad::OnValueChanged, this,
                       [this](double, const QString& text) { numPadValueChanged(text); });
    pw::connectGuarded(numPad, &TNumberPad::OnClearClick, this, &TfrmNumPad_Text::numPadClearClick);
}

void TfrmNumPad_Text::SetAllowDecimal(bool on)
{
    m_allowDecimal = on;
    numPad->SetAllowDecimal(on);
}

bool TfrmNumPad_Text::Execute(const QString& prompt, const QString& expected)
{
    // txtChange compares the field exactly, so the expected text is stored upper-cased like the
    // entry.
    m_expected = expected.toUpper();
    // A text that has to be typed to confirm is never typed in advance.
    m_enteredText.clear();
    const QString shown = displayedPrompt(prompt);
    lblPrompt->setText(shown);
    // A long prompt wraps, and one of several lines must not be cut off either.
    if (prompt.size() >= kLongPrompt || shown.contains(QLatin1Char('\n')))
        lblPrompt->setFixedHeight(lblPrompt->heightForWidth(width() - kSideMargins));
    else
        lblPrompt->setFixedHeight(kPromptHeight);
    lblPrompt->show();
    // FormShow's call to txtChange re-evaluates OK once the field holds the shown text.
    btnOK->setEnabled(false);
    ResizeTop();
    return ShowModal() == mrOk;
}

void TfrmNumPad_Text::ResizeTop()
{
    const int mainHeight = lblPrompt->height() + pnlText->height() + kPromptGap;
    // Can be negative when a short prompt follows a taller one, e.g. a 66-pixel prompt gave 99 and
    // a 22-pixel one gives 55, shrinking the top by 44.
    const int growth = mainHeight - pnlTopMain->height();
    pnlTopMain->setFixedHeight(mainHeight);
    pnlTop->setFixedHeight(pnlTop->height() + growth);
}

void TfrmNumPad_Text::SetFormLook(TFormLook look)
{
    TfrmNumPad::SetFormLook(look);
    // Whatever the look, this form keeps the dialog border and no frame; only the pad's visibility
    // still follows the base.
    SetDialogBorder(true);
    pnlMain->setFrameStyle(QFrame::NoFrame);
    FitClientHeight();
}

void TfrmNumPad_Text::FormShow()
{
    TfrmNumPad::FormShow();
    // The pad only signals when its text differs, so the field is also set directly.
    numPad->SetValueAsString(m_enteredText);
    txt->setText(m_enteredText);
    // Setting an unchanged text raises no textChanged, so OK's state is computed here.
    txtChange();
    FocusEntry(*txt, m_overWriteEnteredText);
}

void TfrmNumPad_Text::FormClose(int& modalResult)
{
    TfrmNumPad::FormClose(modalResult);
    // Nothing typed is kept from a form that was not accepted.
    if (modalResult != mrOk)
        m_enteredText.clear();
}

bool TfrmNumPad_Text::FormKeyDown(const QKeyEvent& event)
{
    // Taking the key stops it before the field, so no point can be typed.
    if (!m_allowDecimal && event.text() == QStringLiteral("."))
        return true;
    return TfrmNumPad::FormKeyDown(event);
}

void TfrmNumPad_Text::txtChange()
{
    const QString text = txt->text();
    if (!m_expected.isEmpty())
        btnOK->setEnabled(text == m_expected);
    else
        btnOK->setEnabled(!TrimBlanks(text).isEmpty());
}

void TfrmNumPad_Text::btnOKClick()
{
    // Upper-cased again so the result does not depend on how the field was filled.
    m_enteredText = txt->text().toUpper();
}

void TfrmNumPad_Text::numPadValueChanged(const QString& text)
{
    txt->setText(text);
    txt->setFocus();
    // Moves the cursor to the end without selecting, so further typing appends.
    txt->end(false);
}

void TfrmNumPad_Text::numPadClearClick()
{
    txt->clear();
    txt->setFocus();
}
