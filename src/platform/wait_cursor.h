#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace pw::platform {

// The hourglass for the life of the object; restored on every way out, also when
// an exception passes. Does nothing in a program without a window system.
class WaitCursor
{
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_set = true;
        }
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_set = false;
};

} // namespace pw::platform
