#pragma once

#include <functional>

// The settings the permission check reads afresh at every check, so that a change
// made in the settings dialog counts from the next check on.
struct TAccessSettings
{
    double DayStart = 5.0 / 24.0;    // GLOBAL "DAY START", a time of day as a day fraction
    bool InvoicePasswords = false;   // GLOBAL "GEN INV PASSWORD": the suite asks for invoice passwords
    int ForcePasswordChangeDays = 0; // GLOBAL "GEN FORCE PWD CHANGE": a password's life; 0 or less: forever
    bool PersistUser = false;        // LOCAL "GEN PERSIST USER": the last employee granted is kept
    bool UseFingerprint = false;     // LOCAL "GEN USE FINGERPRINT" ("... BO" in the back office)
    int TillID = 0;                  // this computer's till, the station of the activity log
};

using TAccessSettingsSource = std::function<TAccessSettings()>;

// The access settings as OrvoSettings holds them; raises when they are not loaded.
TAccessSettings AccessSettingsFromOrvoSettings();
