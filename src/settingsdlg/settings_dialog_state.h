#pragma once

#include "db/query.h"
#include "settingsdlg/settings_part.h"
#include "staff/access_guard.h"

#include <QList>
#include <QString>

#include <functional>

class TOrvoSettings;
class TTillSelector;

// Names what failed and where (a place of the dialog, "DisplayLocalSettings") in the
// report the application-wide handler shows next.
void SetFailureReport(const QString& heading, const QString& place);

// Runs a step of the dialog; a failure leaves with its report's heading and place set.
template <class Step> void ReportingFailure(const QString& heading, const QString& place, Step step)
{
    try {
        step();
    } catch (...) {
        SetFailureReport(heading, place);
        throw;
    }
}

// The settings dialog without its window: which till is edited, the loading flag, the
// unsaved state, filling the pages from the settings and saving them back in their fixed
// order, choosing and copying tills, and what closing does. The pages take part through
// TSettingsPart; the window mirrors the unsaved state on Apply and Revert and shows the
// till list's current row in its "Selected Till" group.
class TSettingsDialogState
{
public:
    // The settings are the process's (OrvoSettings); the till list reads through the connection.
    TSettingsDialogState(TOrvoSettings& settings, pw::db::Connection* connection,
                         TTillSelector& tillSelector);
    ~TSettingsDialogState();
    TSettingsDialogState(const TSettingsDialogState&) = delete;
    TSettingsDialogState& operator=(const TSettingsDialogState&) = delete;

    // Pages take part in every step from the moment they are added, in that order.
    void AddPart(TSettingsPart* part);
    const QList<TSettingsPart*>& Parts() const { return m_parts; }

    // The dialog's creation: the till list on this computer's till, nothing unsaved.
    void Create();
    // The till list, this computer's printers, the global and the till's settings on
    // screen (read again from the database with reload); nothing unsaved afterwards.
    void LoadAll(bool reload);
    bool DisplayGlobalSettings(bool reload);
    bool DisplayLocalSettings(bool reload, int tillID);
    // Copies every page into the settings and writes them; false only when the form
    // look is refused. A failing step raises after its report is prepared; what was
    // written before it stays written and the unsaved state stays on.
    bool SaveChanges();

    void SetChanged(bool value);
    // Apply and Revert are enabled.
    bool Changed() const { return m_changed; }
    // Unsaved edits, or GLOBAL items not yet in the database (keys missing there).
    bool HasChanges() const;
    void MarkChanged();
    // The change event of every editing control. A list that only chooses what the page
    // shows (the report group of the head-office percentages) is no edit: its page
    // handles its own change event and does not come here.
    void OnAnyChange() { MarkChanged(); }

    void ReopenTills();
    void LocateTill(int tillID);
    // The till list's current row, as the "Selected Till" group shows it; 0 and empty without one.
    int ShownTillID() const;
    QString ShownComputerName() const;

    // "Select Till", "This Till", "Copy Till Settings".
    void SelectTill();
    void ShowThisTill();
    void CopyTillSettings();

    // Whether the window may close, asking to save unsaved edits.
    bool CloseQuery();
    // After the window closed: this computer's own till is the settings' till again.
    void Close();

    // The till whose settings the pages show, and the till the program runs as.
    int EditedTillID() const;
    int ProgramTillID() const;

    // True while controls are being filled: their change events mark nothing then.
    bool Loading() const { return m_loading; }
    // Sets the loading flag for its life and puts the earlier state back at the end.
    class LoadingScope
    {
    public:
        explicit LoadingScope(TSettingsDialogState& state) : m_state(state), m_was(state.m_loading)
        {
            m_state.m_loading = true;
        }
        ~LoadingScope() { m_state.m_loading = m_was; }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        TSettingsDialogState& m_state;
        bool m_was;
    };

    TOrvoSettings& Settings() const { return m_settings; }
    // The connection the dialog reads and writes its own tables through.
    pw::db::Connection* Connection() const { return m_qryTills.connection(); }

    // The permission check of the dialog's guarded functions; until one is given,
    // every guarded function is refused.
    void SetAccessGuard(TAccessGuard* guard) { m_guard = guard ? guard : &m_refusing; }
    TAccessGuard& AccessGuard() const { return *m_guard; }

    // The window's part: Apply and Revert follow the unsaved state; the Selected Till
    // group follows the till list.
    std::function<void(bool changed)> OnChangedState;
    std::function<void()> OnTillShown;

private:
    template <class Step> void forEachPart(Step step) const;
    void tillShown() const;

    TOrvoSettings& m_settings;
    TTillSelector& m_tillSelector;
    TRefusingGuard m_refusing;
    TAccessGuard* m_guard = &m_refusing;
    QList<TSettingsPart*> m_parts;
    pw::db::Query m_qryTills;
    bool m_loading = false;
    bool m_changed = false;
};
