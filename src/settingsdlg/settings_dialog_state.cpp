/*
 * Holds the settings dialog's shared state: the settings being edited, the Tills query positioned
 * on the shown till, the registered parts and the changed flag. Loading runs every part through
 * MarkUnshown, its display hooks and DisplayGlobal or DisplayLocal. Saving has each part store
 * into the settings and writes the global, local and printer collections. It then lets the parts
 * run their extra save steps in a fixed order. Steps are wrapped in FirstFailure so one part's
 * error does not stop the rest.
 */
#include "settingsdlg/settings_dialog_state.h"

#include "errors/exception_handler.h"
#include "errors/message_dialog.h"
#include "errors/support_texts.h"
#include "platform/platform.h"
#include "platform/wait_cursor.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/till_selector.h"

#include <exception>

namespace {

// Runs the steps in order whatever fails; the first failure is raised at the end.
class FirstFailure
{
public:
    template <class Step> void run(Step step)
    {
        try {
            step();
        } catch (...) {
            if (!m_failure)
                m_failure = std::current_exception();
        }
    }
    void raise() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::exception_ptr m_failure;
};

} // namespace

void SetFailureReport(const QString& heading, const QString& place)
{
    if (ExceptionHandler) {
        ExceptionHandler->Heading = heading;
        ExceptionHandler->RaisedIn = QStringLiteral("TfrmSettings.") + place;
    }
}

TSettingsDialogState::TSettingsDialogState(TOrvoSettings& settings, pw::db::Connection* connection,
                                           TTillSelector& tillSelector)
    : m_settings(settings), m_tillSelector(tillSelector), m_qryTills(connection)
{
}

TSettingsDialogState::~TSettingsDialogState() = default;

void TSettingsDialogState::AddPart(TSettingsPart* part)
{
    m_parts.append(part);
}

template <class Step> void TSettingsDialogState::forEachPart(Step step) const
{
    for (TSettingsPart* part : m_parts)
        step(*part);
}

int TSettingsDialogState::EditedTillID() const
{
    // The edited till is the one whose settings the Local collection holds. It can differ from
    // ProgramTillID, the till this program runs as.
    return m_settings.Local->Till->TillID();
}

int TSettingsDialogState::ProgramTillID() const
{
    return m_settings.TillID;
}

void TSettingsDialogState::tillShown() const
{
    if (OnTillShown)
        OnTillShown();
}

// ---- Creation and loading

void TSettingsDialogState::Create()
{
    // m_loading is cleared only after the program's till is located. SetChanged(false) also tells
    // any OnChangedState listener that nothing is pending.
    ReopenTills();
    LocateTill(ProgramTillID());
    m_loading = false;
    SetChanged(false);
}

void TSettingsDialogState::ReopenTills()
{
    pw::platform::WaitCursor wait;
    // The current row's TillID is read before closing so the reopened query can return to the same
    // row. A value of 0 means no row and skips the locate.
    int tillID = 0;
    if (m_qryTills.active() && !m_qryTills.isEmpty())
        tillID = m_qryTills.fieldByName(QStringLiteral("TillID")).asInteger();
    m_qryTills.close();
    m_qryTills.setSql(QStringList{QStringLiteral("SELECT * FROM Tills"), QStringLiteral("ORDER BY TillID")});
    try {
        m_qryTills.open();
        if (tillID > 0)
            m_qryTills.locate(QStringLiteral("TillID"), tillID);
    } catch (...) {
        // OnTillShown is called even when opening fails, so whatever shows the till can refresh;
        // the error is then rethrown.
        tillShown();
        throw;
    }
    tillShown();
}

void TSettingsDialogState::LocateTill(int tillID)
{
    ReopenTills();
    m_qryTills.locate(QStringLiteral("TillID"), tillID);
    tillShown();
}

int TSettingsDialogState::ShownTillID() const
{
    if (!m_qryTills.active() || m_qryTills.isEmpty())
        return 0;
    return m_qryTills.fieldByName(QStringLiteral("TillID")).asInteger();
}

QString TSettingsDialogState::ShownComputerName() const
{
    if (!m_qryTills.active() || m_qryTills.isEmpty())
        return QString();
    return m_qryTills.fieldByName(QStringLiteral("Computer Name")).asString();
}

void TSettingsDialogState::LoadAll(bool reload)
{
    // The till's settings are shown even when the global ones could not be: what a
    // display did not fill is never copied back (TSettingsPart::MarkUnshown), so
    // nothing unseen is saved.
    FirstFailure failure;
    failure.run([&] { ReopenTills(); });
    failure.run([&] { DisplayGlobalSettings(reload); });
    failure.run([&] { DisplayLocalSettings(reload, EditedTillID()); });
    // The flag is cleared before any failure is raised, so a partial load does not leave the
    // dialog marked changed.
    SetChanged(false);
    failure.raise();
}

bool TSettingsDialogState::DisplayGlobalSettings(bool reload)
{
    LoadingScope loading(*this);
    pw::platform::WaitCursor wait;
    // Every part is marked unshown before anything can fail. A failure anywhere later then keeps
    // unshown global values out of the next save.
    forEachPart([](TSettingsPart& part) { part.MarkUnshown(SettingScope::Global); });
    forEachPart([](TSettingsPart& part) { part.BeforeDisplayGlobal(); });
    ReportingFailure(
        QStringLiteral("Failed to display the global POS settings"), QStringLiteral("DisplayGlobalSettings"),
        [&] {
            if (reload)
                m_settings.Global->Populate();
            FirstFailure failure;
            // Each part's display runs as its own FirstFailure step, so one failing page still
            // lets the rest display. The first error goes on to ReportingFailure.
            forEachPart([&](TSettingsPart& part) { failure.run([&] { part.DisplayGlobal(m_settings); }); });
            failure.raise();
        });
    forEachPart([&](TSettingsPart& part) { part.AfterDisplayGlobal(reload); });
    return true;
}

bool TSettingsDialogState::DisplayLocalSettings(bool reload, int tillID)
{
    LoadingScope loading(*this);
    pw::platform::WaitCursor wait;
    forEachPart([](TSettingsPart& part) { part.MarkUnshown(SettingScope::Local); });
    if (reload)
        m_settings.Local->Populate(tillID);
    // Locating after Populate moves the query's row to the till whose settings were just loaded.
    LocateTill(tillID);
    const QStringList printers = pw::platform::printers().installedPrinters();
    // Printer lists are refilled before DisplayLocal, so each list already holds this computer's
    // printers when its text is set.
    forEachPart([&](TSettingsPart& part) { part.FillPrinterLists(printers); });
    ReportingFailure(
        QStringLiteral("Failed to display the local POS settings for Till ") + QString::number(tillID),
        QStringLiteral("DisplayLocalSettings"), [&] {
            FirstFailure failure;
            forEachPart([&](TSettingsPart& part) { failure.run([&] { part.DisplayLocal(m_settings); }); });
            forEachPart([&](TSettingsPart& part) { failure.run([&] { part.AfterDisplayLocal(reload); }); });
            failure.raise();
        });
    return true;
}

// ---- Saving

bool TSettingsDialogState::SaveChanges()
{
    pw::platform::WaitCursor wait;

    // FormLook is stored and checked before any UpdateAll runs. A value outside 0 to 2 aborts the
    // whole save with nothing written.
    forEachPart([&](TSettingsPart& part) { part.StoreFormLook(m_settings); });
    const int formLook = m_settings.Local->Key(LocalKey::FormLook)->AsInteger();
    if (formLook < 0 || formLook > 2) {
        MessageDlgEx(
            QStringLiteral("There appears to a problem with the FormLook setting and could potentially "
                           "corrupt the settings about to be saved\r\rPlease contact the Zenquil "
                           "support team on ") +
                QString::fromLatin1(pw::support::kTelephone) + QStringLiteral(" for assistance"),
            mtError, mbOK);
        return false;
    }

    forEachPart([&](TSettingsPart& part) { part.StoreGlobal(m_settings); });
    forEachPart([&](TSettingsPart& part) { part.SaveGlobalLists(m_settings); });
    ReportingFailure(QStringLiteral("Failed to save global changes"), QStringLiteral("SaveChanges"),
                     [&] { m_settings.Global->UpdateAll(); });

    forEachPart([&](TSettingsPart& part) { part.StoreLocal(m_settings); });
    ReportingFailure(QStringLiteral("Failed to save local changes"), QStringLiteral("SaveChanges"),
                     [&] { m_settings.Local->UpdateAll(); });

    ReportingFailure(
        QStringLiteral("Failed to save [Available Printers] changes"), QStringLiteral("SaveChanges"), [&] {
            // Available printers are written only when a printer is new or modified, and the
            // parts' AvailablePrinters step runs only in that case.
            if (m_settings.Printers->NewCount() > 0 || m_settings.Printers->ModifiedCount() > 0) {
                m_settings.Printers->UpdateAll();
                forEachPart([](TSettingsPart& part) { part.SaveStep(TSaveStep::AvailablePrinters); });
            }
        });
    ReportingFailure(
        QStringLiteral("Failed to save [Local Printer] changes"), QStringLiteral("SaveChanges"), [&] {
            m_settings.Local->LocalPrinters->UpdateAll();
            forEachPart([](TSettingsPart& part) { part.SaveStep(TSaveStep::LocalPrinterLinks); });
        });
    // Report groups and department links are saved by the parts themselves, after all the settings
    // collections.
    forEachPart([](TSettingsPart& part) { part.SaveStep(TSaveStep::ReportGroups); });
    forEachPart([](TSettingsPart& part) { part.SaveStep(TSaveStep::DepartmentLinks); });

    SetChanged(false);
    return true;
}

// ---- Change tracking

void TSettingsDialogState::SetChanged(bool value)
{
    m_changed = value;
    if (OnChangedState)
        OnChangedState(value);
}

bool TSettingsDialogState::HasChanges() const
{
    const TOrvoGlobalSettings& global = *m_settings.Global;
    // Unsaved global items count as changes even when no control has marked the dialog changed.
    return global.ModifiedCount() > 0 || global.NewCount() > 0 || m_changed;
}

void TSettingsDialogState::MarkChanged()
{
    // Controls filled during a load fire their change signals; ignoring those keeps a display from
    // marking the dialog changed.
    if (m_loading)
        return;
    LocateTill(EditedTillID());
    SetChanged(true);
}

// ---- Tills

void TSettingsDialogState::SelectTill()
{
    ReportingFailure(QStringLiteral("Failed to select a till"), QStringLiteral("btnSelectTillIDClick"), [&] {
        // A new display happens only when a different till is picked. Picking the till already
        // shown changes nothing.
        if (m_tillSelector.Execute() && m_tillSelector.SelectedTillID() != ShownTillID())
            DisplayLocalSettings(true, m_tillSelector.SelectedTillID());
        // When the selector's own-till choice differs from the running program's, only a message
        // is shown; ProgramTillID is not changed here.
        if (m_tillSelector.ThisTillID() != ProgramTillID())
            MessageDlgEx(QStringLiteral("Orvo will only change from TillID ") +
                             QString::number(ProgramTillID()) + QStringLiteral(" to ") +
                             QString::number(m_tillSelector.ThisTillID()) +
                             QStringLiteral(" when re-started"),
                         mtInformation, mbOK);
    });
}

void TSettingsDialogState::ShowThisTill()
{
    DisplayLocalSettings(true, ProgramTillID());
}

void TSettingsDialogState::CopyTillSettings()
{
    if (MessageDlgEx(
            QStringLiteral("This will copy the specific computer settings from another\rtill to this one, "
                           "replacing the current settings (screen settings, invoicing settings)\r\rAre "
                           "you sure you want to continue?"),
            mtWarning, mbYes | mbNo) != mrYes)
        return;
    // The edited till's record is set aside, SelectTill loads the other till's settings, and the
    // record is put back. The copied settings then belong to the edited till.
    TTillsItem edited;
    edited.Clone(*m_settings.Local->Till);
    SelectTill();
    m_settings.Local->Till->Clone(edited);
    // Only the settings are copied: the printer links shown and saved stay the edited till's.
    m_settings.Local->LocalPrinters->LoadForTill(EditedTillID());
    DisplayLocalSettings(false, EditedTillID());
    const QString cls = QString::number(EditedTillID());
    TOrvoLocalSettings& local = *m_settings.Local;
    // Every local item gets the edited till's ID as its class and is marked modified. The next
    // save then writes all of them under the edited till.
    for (int i = 0; i < local.Count(); ++i) {
        local.Items(i)->SetClass(cls);
        local.Items(i)->SetModified(true);
    }
    SetChanged(true);
}

// ---- Closing

bool TSettingsDialogState::CloseQuery()
{
    if (!HasChanges())
        return true;
    // Yes closes only if the save succeeds. No redisplays the settings without repopulating and
    // then closes.
    switch (MessageDlgEx(QStringLiteral("Save Changes?"), mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes:
        return SaveChanges();
    case mrNo:
        LoadAll(false);
        return true;
    default:
        // Cancel, or the question closed some other way: the edits stay on screen.
        return false;
    }
}

void TSettingsDialogState::Close()
{
    // If another till was being edited, the Local collection is repopulated for the program's own
    // till, so the running program keeps its own settings.
    if (ProgramTillID() != EditedTillID())
        m_settings.Local->Populate(ProgramTillID());
}
