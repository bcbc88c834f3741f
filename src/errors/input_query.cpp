/*
 * Shows a modal prompt with a word-wrapped label, a single-line edit and OK and Cancel buttons.
 * Every position comes from the message font's average character width and line height, and the
 * edited text is returned trimmed.
 */
#include "errors/message_dialog.h"

#include "errors/guard.h"
#include "errors/message_look.h"
#include "platform/platform.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Scales a dialog unit the way the window system does: rounded, not truncated.
int mulDiv(int number, int numerator, int denominator)
{
    // The product is taken in double and rounded to the nearest integer: mulDiv(164, 7, 4)
    // computes 287.0 and gives 287, and mulDiv(5, 7, 4) gives 9 where integer division would give
    // 8.
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

} // namespace

bool InputQueryEx(const QString& caption, const QString& prompt, QString& value)
{
    const pw::errors::TMessageLook& look = pw::errors::messageLook();
    QDialog form;
    form.setObjectName(QStringLiteral("frmInputQuery"));
    form.setWindowTitle(caption);
    form.setFont(look.messageFont());

    // Everything is laid out in units of the message font's average character.
    const QFontMetrics metrics(look.messageFont());
    // dx is the average character width: if the 52 letters measure 364 pixels, dx is 7, which
    // gives a client width of 315, a left margin of 14 and a text width of 287.
    const int dx =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52;
    const int dy = metrics.height();
    const int clientWidth = mulDiv(180, dx, 4);
    const int left = mulDiv(8, dx, 4);
    const int maxWidth = mulDiv(164, dx, 4);

    auto* label = new QLabel(prompt, &form);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(look.messageFont());
    const QRect textRect = metrics.boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap, prompt);
    // The label top is mulDiv(8, dy, 8), which is one line height; the label is never wider than
    // maxWidth.
    label->setGeometry(left, mulDiv(8, dy, 8), qMin(textRect.width(), maxWidth), textRect.height());

    auto* edit = new QLineEdit(value, &form);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setMaxLength(255);
    // bottom() is the last pixel row of the label, so adding 1 gives the row just below it, and
    // the edit starts five pixels after that.
    edit->setGeometry(left, label->geometry().bottom() + 1 + 5, maxWidth, edit->sizeHint().height());
    edit->selectAll();
    edit->setFocus();

    const int buttonTop = edit->geometry().bottom() + 1 + 15;
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setFont(look.buttonFont());
    ok->setDefault(true);
    // The buttons are centred around half the client width, with 9 pixels on each side of the
    // centre, so 18 pixels separate them.
    ok->setGeometry(clientWidth / 2 - 9 - look.buttonWidth, buttonTop, look.buttonWidth, look.buttonHeight);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setFont(look.buttonFont());
    cancel->setGeometry(clientWidth / 2 + 9, buttonTop, look.buttonWidth, look.buttonHeight);
    pw::connectGuarded(ok, &QPushButton::clicked, &form, [&form] { form.done(mrOk); });
    pw::connectGuarded(cancel, &QPushButton::clicked, &form, [&form] { form.done(mrCancel); });

    form.setFixedSize(clientWidth, buttonTop + look.buttonHeight + 13);
    pw::errors::centreOnDialogScreen(form);

    const int result =
        pw::platform::modalRunner().run(form, {caption, caption, prompt, {ok->text(), cancel->text()}});
    // On Cancel or close, value is left unchanged.
    if (result != mrOk)
        return false;
    // On OK, value takes the trimmed text even when it is empty, yet an empty result still returns
    // false.
    value = edit->text().trimmed();
    return !value.isEmpty();
}
