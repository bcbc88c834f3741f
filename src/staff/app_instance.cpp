#include "staff/app_instance.h"

#include "db/dm_orvo.h"
#include "errors/exception.h"
#include "staff/access_dialogs.h"
#include "staff/app.h"
#include "staff/clock_access.h"
#include "staff/emp_clock_form.h"

#include <memory>

namespace {

// What the clock asks of the permission check, answered by the process's App.
class TAppClockAccess final : public TClockAccess
{
public:
    QString GetEmpNum(const QString& prompt) override { return App().GetEmpNum(prompt, false); }
    bool HasAccess(const QString& activityCode) override { return App().HasAccess(activityCode); }
};

// The check clocks in an employee who is not on shift through the clock's own steps, with
// its dialogs (a driver's delivery settings) but without asking to confirm the time.
class TEmpClockIn final : public TClockIn
{
public:
    int ClockInEmployee(const QString& empNum) override
    {
        TAppClockAccess access;
        TfrmEmpClock form(access);
        form.SetConfirmClockTime(false);
        return form.ClockInEmployee(empNum);
    }
};

// App with the dialogs it works through.
struct TProcessApp
{
    TDialogAccessMessages messages;
    TDialogPasswordPrompts passwords;
    TFormFingerprintSignIn fingerprint;
    TEmpClockIn clock;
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
