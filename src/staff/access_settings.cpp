#include "staff/access_settings.h"

#include "errors/exception.h"
#include "settings/orvo_settings.h"

TAccessSettings AccessSettingsFromOrvoSettings()
{
    if (!OrvoSettings || !OrvoSettings->Global || !OrvoSettings->Local)
        throw pw::Exception(
            QStringLiteral("The staff permission check cannot run before the settings are loaded"));
    TOrvoGlobalSettings& global = *OrvoSettings->Global;
    TOrvoLocalSettings& local = *OrvoSettings->Local;
    TAccessSettings settings;
    settings.DayStart = global.Key(QStringLiteral("DAY START"))->AsTime();
    settings.InvoicePasswords = global.Key(QStringLiteral("GEN INV PASSWORD"))->AsBoolean();
    settings.ForcePasswordChangeDays = global.Key(QStringLiteral("GEN FORCE PWD CHANGE"))->AsInteger();
    settings.PersistUser = local.Key(QStringLiteral("GEN PERSIST USER"))->AsBoolean();
    settings.UseFingerprint = local
                                  .Key(local.BackOffice ? QStringLiteral("GEN USE FINGERPRINT BO")
                                                        : QStringLiteral("GEN USE FINGERPRINT"))
                                  ->AsBoolean();
    settings.TillID = OrvoSettings->TillID;
    return settings;
}
