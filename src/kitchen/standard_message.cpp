/*
 * Shows critical error messages, titled "Error" and carrying the application's display name,
 * through ShowSystemMessage. TStandardErrorBox passes its own m_box, so the box it shows can be
 * closed later.
 */
#include "kitchen/standard_message.h"

#include "errors/message_dialog.h"

#include <QGuiApplication>

namespace pw::kitchen {

void ShowStandardError(const QString& text)
{
    ShowSystemMessage(QMessageBox::Critical, QStringLiteral("Error"),
                      QGuiApplication::applicationDisplayName(), text);
}

void TStandardErrorBox::Show(const QString& text)
{
    ShowSystemMessage(QMessageBox::Critical, QStringLiteral("Error"),
                      QGuiApplication::applicationDisplayName(), text, m_box);
}

void TStandardErrorBox::Close()
{
    // Close does nothing while no box is held; otherwise the box ends as if OK had been pressed.
    if (m_box)
        m_box->done(QMessageBox::Ok);
}

} // namespace pw::kitchen
