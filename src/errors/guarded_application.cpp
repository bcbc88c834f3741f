#include "errors/guarded_application.h"

#include "errors/exception.h"
#include "errors/guard.h"

namespace pw::errors {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportUnhandled(receiver, e);
    } catch (...) {
        reportUnhandled(receiver,
                        pw::Exception(QStringLiteral("An exception of an unknown kind was raised")));
    }
    // The failure has been dealt with: nothing else should act on this event.
    return true;
}

} // namespace pw::errors
