#include "staff/entry_fields.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// A validator may rewrite what reaches the field; this one only raises the case.
class UpperCaseValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

void SetUpperCase(QLineEdit& edit)
{
    edit.setValidator(new UpperCaseValidator(&edit));
}

void SetStarEcho(QLineEdit& edit)
{
    edit.setEchoMode(QLineEdit::Password);
    edit.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}
