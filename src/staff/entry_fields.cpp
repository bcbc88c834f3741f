/*
 * Shapes QLineEdit input: a validator forces upper case, a password echo masks with stars, and
 * caret placement is repeated once a window that was still hidden has shown.
 */
#include "staff/entry_fields.h"

#include "errors/guard.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

// A validator may rewrite what reaches the field; this one only raises the case.
class UpperCaseValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        // Nothing is refused: the text is raised and accepted, so typing never stalls.
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

void SetUpperCase(QLineEdit& edit)
{
    // The field owns the validator as its parent.
    edit.setValidator(new UpperCaseValidator(&edit));
}

void SetStarEcho(QLineEdit& edit)
{
    edit.setEchoMode(QLineEdit::Password);
    edit.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

namespace {

void placeCaret(QLineEdit& edit, bool selectAll)
{
    edit.setFocus();
    if (selectAll)
        edit.selectAll();
    else
        edit.end(false);
}

} // namespace

void FocusEntry(QLineEdit& edit, bool selectAll)
{
    placeCaret(edit, selectAll);
    // A zero-delay timer repeats the placement after the event loop has run; the QPointer skips it
    // if the field is gone, and nothing happens while the window is still hidden.
    if (edit.window()->isVisible())
        return;
    QTimer::singleShot(0, &edit, [field = QPointer<QLineEdit>(&edit), selectAll] {
        if (field && field->window()->isVisible())
            pw::runGuarded(field, [&] { placeCaret(*field, selectAll); });
    });
}
