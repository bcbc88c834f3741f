/*
 * A QDialog whose modal run goes through the platform's modal runner, with FormShow before the run
 * and FormClose after it. ShowModal gives the runner the class name, the title and the captions of
 * the visible TTchButtons. m_inShowModal marks the run so that showEvent does not call FormShow a
 * second time. CloseWith and reject end the dialog with a result.
 */
#include "till/modal_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "staff/tch_button.h"

#include <QShowEvent>

TModalForm::TModalForm(QWidget* parent) : QDialog(parent) {}

int TModalForm::ShowModal()
{
    // A result left over from an earlier run is cleared before the new one starts.
    setResult(mrNone);
    FormShow();
    pw::platform::ShownDialog shown{QString::fromLatin1(metaObject()->className()), windowTitle(), {}, {}};
    for (const TTchButton* button : findChildren<TTchButton*>()) {
        if (button->isVisibleTo(this))
            shown.buttons.append(button->Caption());
    }
    m_inShowModal = true;
    int result = mrNone;
    try {
        result = pw::platform::modalRunner().run(*this, shown);
    } catch (...) {
        // The flag is cleared before rethrowing, so a later non-modal show still runs FormShow.
        m_inShowModal = false;
        throw;
    }
    m_inShowModal = false;
    // FormClose may change the result before it is stored and returned.
    FormClose(result);
    setResult(result);
    return result;
}

void TModalForm::CloseWith(int result)
{
    setResult(result);
    // A hidden form only records the result; mrNone never closes a visible one.
    if (isVisible() && result != mrNone)
        done(result);
}

void TModalForm::showEvent(QShowEvent* e)
{
    pw::runGuarded(this, [&] {
        // A modal show has run the show step already.
        if (!m_inShowModal && !e->spontaneous())
            FormShow();
        QDialog::showEvent(e);
    });
}

void TModalForm::reject()
{
    pw::runGuarded(this, [&] { CloseWith(mrCancel); });
}
