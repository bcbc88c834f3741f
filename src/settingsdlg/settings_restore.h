#pragma once

#include "settingsdlg/prompts.h"

#include <QStringList>

#include <optional>

class QWidget;
class TAccessGuard;
class TGenericDB;

// What the restore asks of people: the messages, and which saved copy to restore.
class TRestorePrompts : public TPrompts
{
public:
    // Lists the saved copies with the catalogue query and lets the person pick one:
    // the chosen table's name as stored, or nothing (no copies, or cancelled).
    virtual std::optional<QString> ChooseCopy(const QStringList& catalogueSql) = 0;
};

// The suite's message dialog and the list of saved copies, over `parent`.
class TDialogRestorePrompts final : public TRestorePrompts
{
public:
    explicit TDialogRestorePrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    std::optional<QString> ChooseCopy(const QStringList& catalogueSql) override;

private:
    QWidget* m_parent;
};

// Ends this program once the back-office program has taken over.
class TProgramEnd
{
public:
    virtual ~TProgramEnd() = default;
    virtual void Terminate() = 0;
};

// Leaves every event loop of the application, so that the program ends.
class TApplicationEnd final : public TProgramEnd
{
public:
    void Terminate() override;
};

// How a restore ended.
enum class TRestoreOutcome
{
    NoAccess,      // the permission check said no (and said why)
    NoBackOffice,  // the back-office program is not in the program's folder
    NothingChosen, // no copies, or the list was left with Cancel
    NotConfirmed,  // one of the two questions was answered no
    Restored,      // restored; the back-office program started and this program ends
    StartFailed,   // restored, but the back-office program did not start; this program ends
};

// The back-office program in `folder`: its path, or empty when it is not there.
QString FindBackOffice(const QString& folder);

// Restores a saved copy of the settings table: sets the suite's recorded version
// back to the copy's, replaces SysData by the copy, starts the back-office
// program to complete the restoration and ends this program.
class TSettingsRestore
{
public:
    TSettingsRestore(TAccessGuard& access, TRestorePrompts& prompts, TGenericDB& db, TProgramEnd& end,
                     QString programFolder);

    // A database failure while restoring is raised to the caller, with nothing changed.
    TRestoreOutcome Execute();

private:
    void RestoreTables(const QString& name, const QString& version);

    TAccessGuard& m_access;
    TRestorePrompts& m_prompts;
    TGenericDB& m_db;
    TProgramEnd& m_end;
    QString m_programFolder;
};

// The restore with the suite's dialogs and the program's own folder, over `parent`.
TRestoreOutcome RestoreSavedSettings(QWidget* parent, TAccessGuard& access);
