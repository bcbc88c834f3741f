/*
 * Reads the day start, the food preparation time and the preparation-monitor flag from the global
 * settings of OrvoSettings into one TPrepSettings value.
 */
#include "kitchen/prep_settings.h"

#include "settings/orvo_settings.h"

TPrepSettings PrepSettingsFromOrvoSettings()
{
    TOrvoGlobalSettings& global = *OrvoSettings->Global;
    TPrepSettings settings;
    settings.DayStart = global.Key(GlobalKey::DayStart)->AsTime();
    settings.FoodPrep = global.Key(GlobalKey::FoodPrep)->AsTime();
    settings.PrepMonitorActive = global.Key(GlobalKey::AppPrepmonitorActive)->AsBoolean();
    return settings;
}
