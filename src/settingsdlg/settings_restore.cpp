/*
 * Restores the settings table from a copy saved in the database, after a permission check, a check
 * that the back-office program is in the program folder, the person's choice of copy and two
 * confirmations. Prompts and the ending of the program are reached through interfaces, so Execute
 * runs the same steps whichever implementations answer; RestoreSavedSettings supplies the dialog
 * ones and the application folder. Once the version and table are replaced in one transaction, the
 * back-office program is started and this program ends, whether or not that start succeeded.
 */
#include "settingsdlg/settings_restore.h"

#include "db/connection.h"
#include "db/generic_db.h"
#include "db/transaction.h"
#include "platform/platform.h"
#include "settings/text_utils.h"
#include "settingsdlg/restore_settings_form.h"
#include "settingsdlg/version_text.h"
#include "staff/access_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kBackOffice = QStringLiteral("BackOffice.EXE");

} // namespace

int TDialogRestorePrompts::Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageDlgEx(text, type, buttons);
}

// The form lists the copies found by the catalogue query; a form that is not accepted gives no
// value, an accepted one the table name it selected.
std::optional<QString> TDialogRestorePrompts::ChooseCopy(const QStringList& catalogueSql)
{
    TfrmRestoreSettings form(m_parent);
    form.QryStrings = catalogueSql;
    if (!form.Execute())
        return std::nullopt;
    return form.SelectedTable;
}

void TApplicationEnd::Terminate()
{
    // Every loop ends, a modal dialog's as well as the main window's.
    QCoreApplication::exit(0);
}

// Where programs carry no extension, the back-office program may be installed without one.
QString FindBackOffice(const QString& folder)
{
    const QDir dir(folder);
    QStringList names{kBackOffice};
#ifndef Q_OS_WIN
    // completeBaseName drops the extension, so "BackOffice.EXE" is tried first and then
    // "BackOffice"; the first regular file found wins, and a folder of that name does not count.
    names.append(QFileInfo(kBackOffice).completeBaseName());
#endif
    for (const QString& name : names) {
        const QFileInfo file(dir.filePath(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

TSettingsRestore::TSettingsRestore(TAccessGuard& access, TRestorePrompts& prompts, TGenericDB& db,
                                   TProgramEnd& end, QString programFolder)
    : m_access(access), m_prompts(prompts), m_db(db), m_end(end), m_programFolder(std::move(programFolder))
{
}

TRestoreOutcome TSettingsRestore::Execute()
{
    // Every check and question comes before any database change, so each early return leaves the
    // settings untouched.
    if (!m_access.GetAccess(QStringLiteral("GL110")))
        return TRestoreOutcome::NoAccess;
    // Checked before the copies are listed, so the person is not taken through the questions for a
    // restore that could not be completed.
    if (FindBackOffice(m_programFolder).isEmpty()) {
        m_prompts.Message(
            QStringLiteral("BackOffice was not found in the current application folder.\rSettings "
                           "restore cannot be completed without BackOffice. Restore Cancelled"),
            mtInformation, mbOK);
        return TRestoreOutcome::NoBackOffice;
    }
    const std::optional<QString> chosen =
        m_prompts.ChooseCopy({m_db.Connection->dialect().savedSettingsCopiesText()});
    if (!chosen)
        return TRestoreOutcome::NothingChosen;
    const QString name = *chosen;
    // Any answer but Yes stops here.
    if (m_prompts.Message(QStringLiteral("Are you sure you want to revert your system settings?"), mtWarning,
                          mbYes | mbNo) != mrYes)
        return TRestoreOutcome::NotConfirmed;
    const QString version = SavedCopyVersion(name);
    if (m_prompts.Message(
            QStringLiteral("Orvo will now restore System Settings, and revert your\rOrvo Settings to "
                           "version: ") +
                SavedCopyShownVersion(version) +
                QStringLiteral(". BackOffice will be restarted to complete\rthe restoration of your "
                               "system settings."),
            mtConfirmation, mbOK | mbCancel) != mrOk)
        return TRestoreOutcome::NotConfirmed;

    // A database failure throws out of Execute here, so the back-office program is not started and
    // Terminate is not reached.
    RestoreTables(name, version);

    TRestoreOutcome outcome = TRestoreOutcome::Restored;
    // Looked up again rather than reusing the first check; an empty path skips the start attempt.
    const QString backOffice = FindBackOffice(m_programFolder);
    if (backOffice.isEmpty() ||
        !pw::platform::shell().startProgram(backOffice, {}, pw::platform::ProgramWindow::Maximised)) {
        // The settings are restored already: the person must know that the rest is still to do.
        m_prompts.Message(
            QStringLiteral("Your system settings have been restored, but BackOffice could not be "
                           "started.\rStart BackOffice to complete the restoration of your system "
                           "settings."),
            mtError, mbOK);
        outcome = TRestoreOutcome::StartFailed;
    }
    // Reached for both Restored and StartFailed, so this program ends even when the person must
    // start the back-office program.
    m_end.Terminate();
    return outcome;
}

// One transaction: a copy that fails leaves the settings and the recorded version as they were.
void TSettingsRestore::RestoreTables(const QString& name, const QString& version)
{
    pw::db::Transaction transaction(m_db.Connection);
    // With no WHERE clause every row of VersionInfo takes the copy's version.
    m_db.ExecSQL(QStringLiteral("UPDATE [VersionInfo] SET Ver = '") + QuotedSqlValue(version) +
                 QStringLiteral("' "));
    // The current SYSDATA is dropped before the dialect's copy statement for SYSDATA and the
    // chosen table runs.
    m_db.ExecSQL(QStringLiteral("DROP TABLE SYSDATA"));
    m_db.ExecSQL(m_db.Connection->dialect().copyTableText(QStringLiteral("SYSDATA"), name));
    // Reached only if all three statements returned; a throw from any of them skips the commit.
    transaction.commit();
}

TRestoreOutcome RestoreSavedSettings(QWidget* parent, TAccessGuard& access)
{
    // Without a connection the restore fails before any prompt is shown.
    if (!GenericDB)
        throw pw::Exception(
            QStringLiteral("The settings cannot be restored: there is no database connection"));
    TDialogRestorePrompts prompts(parent);
    TApplicationEnd end;
    return TSettingsRestore(access, prompts, *GenericDB, end, QCoreApplication::applicationDirPath())
        .Execute();
}
