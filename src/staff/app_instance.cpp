#include "staff/app_instance.h"

#include "db/dm_orvo.h"
#include "errors/exception.h"
#include "staff/access_dialogs.h"
#include "staff/app.h"

#include <memory>

namespace {

// App with the dialogs it works through.
struct TProcessApp
{
    TDialogAccessMessages messages;
    TDialogPasswordPrompts passwords;
    TFormFingerprintSignIn fingerprint;
    TNoClockIn clock{messages};
    std::unique_ptr<TApp> app;

    explicit TProcessApp(pw::db::Connection* connection)
    {
        TAppServices services;
        services.Connection = connection;
        services.Ports = {&messages, &passwords, &fingerprint, &clock};
        app = std::make_unique<TApp>(std::move(services));
    }
};

std::unique_ptr<TProcessApp>& instance()
{
    static std::unique_ptr<TProcessApp> process;
    return process;
}

class TAppGuard final : public TAccessGuard
{
public:
    bool GetAccess(const QString& activityCode) override { return App().GetAccess(activityCode); }
};

} // namespace

TApp& App()
{
    std::unique_ptr<TProcessApp>& process = instance();
    if (!process) {
        if (!dmOrvo)
            throw pw::Exception(QStringLiteral("The staff permission check has no database connection"));
        process = std::make_unique<TProcessApp>(&dmOrvo->con);
    }
    return *process->app;
}

bool AppExists()
{
    return instance() != nullptr;
}

void ReleaseApp()
{
    instance().reset();
}

TAccessGuard& AppGuard()
{
    static TAppGuard guard;
    return guard;
}
