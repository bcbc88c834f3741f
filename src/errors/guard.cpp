/*
 * Routes exceptions that escape a handler to the application-wide ExceptionHandler, or to the
 * error output when none is set. Neither function lets anything escape.
 */
#include "errors/guard.h"

#include "errors/exception.h"
#include "errors/exception_handler.h"

#include <QtDebug>

namespace pw {
void reportUnhandled(QObject* context, const std::exception& e) noexcept
{
    // A failure while reporting must not take the program down with it.
    try {
        if (ExceptionHandler) {
            ExceptionHandler->HandleException(context, e);
            return;
        }
        qCritical("Unhandled failure: %s", e.what());
    } catch (const std::exception& again) {
        qCritical("The error report itself failed: %s (while reporting: %s)", again.what(), e.what());
    } catch (...) {
        qCritical("The error report itself failed (while reporting: %s)", e.what());
    }
}

void runGuarded(QObject* context, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        reportUnhandled(context, e);
    } catch (...) {
        // Anything that is not a std::exception is replaced by a pw::Exception with a generic
        // message, so the handler always receives a std::exception.
        reportUnhandled(context, pw::Exception(QStringLiteral("An exception of an unknown kind was raised")));
    }
}

} // namespace pw
