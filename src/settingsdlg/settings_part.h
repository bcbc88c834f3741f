#pragma once

#include "settings/settings_keys.h"

#include <QStringList>

class TOrvoSettings;

// The steps of saving after the till's own settings are written, in order. Each runs
// inside its own failure report where it has one.
enum class TSaveStep
{
    // Step 7: after the new and changed printers were written ("[Available Printers]").
    AvailablePrinters,
    // Step 8: after the edited till's printer links were written ("[Local Printer]").
    LocalPrinterLinks,
    // Step 9: the head-office percentages of every report group.
    ReportGroups,
    // Step 10: the department links of the edited till.
    DepartmentLinks
};

// One page (or group of controls) of the settings dialog as the dialog's steps see it.
// Every step does nothing unless the page has something to do in it; the dialog calls
// each step on every page in the order the pages were added. A page added by later
// work overrides the steps it takes part in, and nothing else changes.
class TSettingsPart
{
public:
    virtual ~TSettingsPart() = default;

    // ---- First in each display (DisplayGlobalSettings, DisplayLocalSettings), before
    // anything of the scope is read: what the page shows of it is no longer known to be
    // the settings', so none of it may be copied back until the page fills it again.
    virtual void MarkUnshown(SettingScope) {}

    // ---- Showing the global settings (DisplayGlobalSettings), while loading.
    // Before the settings are read, outside the display's failure report (report groups).
    virtual void BeforeDisplayGlobal() {}
    // Fills the page's GLOBAL controls.
    virtual void DisplayGlobal(TOrvoSettings&) {}
    // After the global controls, outside the failure report (all printers).
    virtual void AfterDisplayGlobal(bool /*reload*/) {}

    // ---- Showing the edited till's settings (DisplayLocalSettings), while loading.
    // This computer's printers for the printer-name lists; each list keeps its text.
    virtual void FillPrinterLists(const QStringList& /*printers*/) {}
    // Fills the page's till controls.
    virtual void DisplayLocal(TOrvoSettings&) {}
    // After the till controls, inside the failure report (printer links, departments).
    virtual void AfterDisplayLocal(bool /*reload*/) {}

    // ---- Saving (SaveChanges), in this order.
    // Step 1: copies the form look into the till's "FORM LOOK" before it is checked.
    virtual void StoreFormLook(TOrvoSettings&) {}
    // Step 2: copies the page's GLOBAL controls into their items.
    virtual void StoreGlobal(TOrvoSettings&) {}
    // Step 3: lists written at once before the global settings (the IP addresses).
    virtual void SaveGlobalLists(TOrvoSettings&) {}
    // Step 5: copies the page's till controls into the edited till's items.
    virtual void StoreLocal(TOrvoSettings&) {}
    // Steps 7 to 10: the page's part of each.
    virtual void SaveStep(TSaveStep) {}

    // ---- The window.
    // Each showing, after the settings are on screen (visibility of GLOBAL-dependent controls).
    virtual void ApplyVisibilitySettings(TOrvoSettings&) {}
    // Each showing, last (the enabling that follows a box's state).
    virtual void Shown() {}
    // Each time the window becomes active.
    virtual void Activated() {}
};
