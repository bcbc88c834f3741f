/*
 * Copies the permission check's settings from the global OrvoSettings into a fresh
 * TAccessSettings, raising instead when the settings object or either of its parts is missing. The
 * fingerprint flag comes from the back-office key on a back-office computer and from the till key
 * otherwise.
 */
#include "staff/access_settings.h"

#include "errors/exception.h"
#include "settings/orvo_settings.h"
#include "settings/settings_keys.h"

TAccessSettings AccessSettingsFromOrvoSettings()
{
    if (!OrvoSettings || !OrvoSettings->Global || !OrvoSettings->Local)
        throw pw::Exception(
            QStringLiteral("The staff permission check cannot run before the settings are loaded"));
    TOrvoGlobalSettings& global = *OrvoSettings->Global;
    TOrvoLocalSettings& local = *OrvoSettings->Local;
    TAccessSettings settings;
    settings.DayStart = global.Key(GlobalKey::DayStart)->AsTime();
    settings.InvoicePasswords = global.Key(GlobalKey::GenInvPassword)->AsBoolean();
    settings.ForcePasswordChangeDays = global.Key(GlobalKey::GenForcePwdChange)->AsInteger();
    settings.PersistUser = local.Key(LocalKey::GenPersistUser)->AsBoolean();
    settings.UseFingerprint =
        local.Key(local.BackOffice ? LocalKey::GenUseFingerprintBo : LocalKey::GenUseFingerprint)
            ->AsBoolean();
    settings.TillID = OrvoSettings->TillID;
    return settings;
}
