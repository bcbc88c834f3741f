/*
 * Builds the new-password dialog: two upper-case, star-echoed fields stacked above the base form's
 * buttons. Every edit in either field trims blanks from both and decides again whether OK is
 * enabled. Opening the form clears both fields, and OK copies the first field into the stored
 * password.
 */
#include "staff/confirm_pwd_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/text_utils.h"
#include "staff/entry_fields.h"
#include "staff/tch_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 300;
constexpr int kFieldsHeight = 120;

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    SetUpperCase(*field);
    SetStarEcho(*field);
    return field;
}

} // namespace

TfrmConfirmPwd::TfrmConfirmPwd(QWidget* parent) : TfrmPosForm(parent)
{
    setObjectName(QStringLiteral("frmConfirmPwd"));
    setWindowTitle(QStringLiteral("New Password"));

    auto* fields = new QWidget(pnlMain);
    fields->setObjectName(QStringLiteral("pnlFields"));
    auto* fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(12, 8, 12, 8);
    fieldsLayout->setSpacing(4);
    Label1 = new QLabel(QStringLiteral("Enter The New Password"), fields);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt1 = makeField(fields, "txt1");
    Label2 = new QLabel(QStringLiteral("Confirm The New Password"), fields);
    Label2->setObjectName(QStringLiteral("Label2"));
    txt2 = makeField(fields, "txt2");
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(txt1),
                             static_cast<QWidget*>(Label2), static_cast<QWidget*>(txt2)})
        fieldsLayout->addWidget(control);
    // The fields take the room the base form leaves above its buttons.
    auto* layout = static_cast<QVBoxLayout*>(pnlMain->layout());
    delete layout->takeAt(0);
    layout->insertWidget(0, fields, 1);

    btnOK = NewTchButton(pnlBottom, "btnOK", QStringLiteral("OK"), mrOk);
    btnOK->SetDefault(true);
    btnCancel = NewTchButton(pnlBottom, "btnCancel", QStringLiteral("Cancel"), mrCancel);
    btnCancel->SetCancel(true);
    // OK starts disabled. txtChange enables it only when the first field is non-empty and both
    // fields match.
    btnOK->setEnabled(false);

    SetClientSize(kFormWidth, kFieldsHeight + pnlBottom->height());

    pw::connectGuarded(txt1, &QLineEdit::textChanged, this, [this] { txtChange(); });
    pw::connectGuarded(txt2, &QLineEdit::textChanged, this, [this] { txtChange(); });
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, &TfrmConfirmPwd::btnOKClick);
}

void TfrmConfirmPwd::SetFormLook(TFormLook look)
{
    TfrmPosForm::SetFormLook(look);
    // The border is set after the base look, so the dialog border wins over whatever border that
    // look chose.
    SetDialogBorder(true);
}

void TfrmConfirmPwd::FormShow()
{
    TfrmPosForm::FormShow();
    txt1->clear();
    txt2->clear();
    // When both fields were already empty, clear() changes nothing and emits no textChanged, so
    // the OK state is set here explicitly.
    txtChange();
    txt1->setFocus();
}

// Blanks around a password are never part of it: both fields lose them as they are typed.
void TfrmConfirmPwd::txtChange()
{
    // setText below emits textChanged and re-enters this method. The flag makes that inner call
    // return at once, and the rollback resets the flag even if an exception leaves the block.
    if (m_trimming)
        return;
    {
        const QScopedValueRollback<bool> trimming(m_trimming, true);
        for (QLineEdit* field : {txt1, txt2}) {
            const QString trimmed = TrimBlanks(field->text());
            // Only a changed value is written back, so an unchanged field is left alone and
            // triggers no further signal.
            if (trimmed != field->text())
                field->setText(trimmed);
        }
    }
    // Decided from the trimmed texts. An empty first field keeps OK off even when both fields are
    // empty and so equal.
    btnOK->setEnabled(!txt1->text().isEmpty() && txt1->text() == txt2->text());
}

void TfrmConfirmPwd::btnOKClick()
{
    m_password = txt1->text();
}
