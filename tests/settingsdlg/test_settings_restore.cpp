/*
 * Checks the restore of a saved settings copy. It covers the helpers that turn a copy's table name
 * into a version and display text, the SQL Server forms of the listing and copy statements, and
 * the search for the back-office program. It also runs TSettingsRestore::Execute end to end with
 * doubles for the permission check, the prompts and the program end, plus a temporary program
 * folder. Each case checks the outcome returned, the questions asked, the changes to VersionInfo
 * and SysData, and whether the back-office program was started and this one ended. The traced
 * order is: permission, back-office file, choosing a copy, two questions, the copy, the start, the
 * end.
 */
#include "db/db_error.h"
#include "db/dialect.h"
#include "settingsdlg/restore_settings_form.h"
#include "settingsdlg/settings_restore.h"
#include "settingsdlg/version_text.h"
#include "settingsdlg_fixture.h"
#include "staff/tch_button.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using pw::test::ScriptedGuard;
using pw::test::ScriptedPrompts;
using pw::test::SettingsDlgFixture;

namespace {

// Expected when the permission was granted but no back-office program is found.
const QString kNoBackOffice = QStringLiteral("BackOffice was not found in the current application "
                                             "folder.\rSettings restore cannot be completed without "
                                             "BackOffice. Restore Cancelled");
const QString kAreYouSure = QStringLiteral("Are you sure you want to revert your system settings?");

// Builds the second question's text with the copy's shown version in the middle. For example,
// SYSDATA_OLD gives OLD and SYSDATA_1205120345 gives 2.5.12.345.
QString confirmation(const QString& shownVersion)
{
    return QStringLiteral(
               "Orvo will now restore System Settings, and revert your\rOrvo Settings to version: ") +
           shownVersion +
           QStringLiteral(
               ". BackOffice will be restarted to complete\rthe restoration of your system settings.");
}

// The program's folder, with the back-office program in it unless told otherwise.
struct ProgramFolder
{
    // The directory is removed with its contents when the folder goes out of scope, so each case
    // gets a fresh folder.
    QTemporaryDir dir;
    // Creates an empty file with the given name. An empty name leaves the folder empty, which is
    // how a case gets a folder without the program.
    explicit ProgramFolder(const QString& backOffice = QStringLiteral("BackOffice.EXE"))
    {
        if (!backOffice.isEmpty()) {
            QFile file(dir.filePath(backOffice));
            // Only the file's existence matters; nothing is written to it.
            file.open(QIODevice::WriteOnly);
        }
    }
    QString path() const { return dir.path(); }
    // The path the restore is expected to start, whether or not the file was created.
    QString backOffice() const { return QDir(dir.path()).absoluteFilePath(QStringLiteral("BackOffice.EXE")); }
};

// Records that the program was asked to end.
struct RecordingEnd final : TProgramEnd
{
    // Counts Terminate calls instead of ending the test program.
    int terminated = 0;
    void Terminate() override { ++terminated; }
};

// The settings now in use, and a saved copy with settings of its own.
struct Settings : SettingsDlgFixture
{
    Settings()
    {
        // Sets up the version in use and two SysData rows, one global and one for class "1". Every
        // case that must leave the settings alone compares against these.
        db.exec(QStringLiteral("INSERT INTO VersionInfo (Ver) VALUES ('1300000000')"));
        db.exec(QStringLiteral("INSERT INTO SysData (Class, Item, Value, Value2) VALUES "
                               "('GLOBAL', 'DAY START', '06:00', ''), ('1', 'INV MONITOR', '2', '')"));
    }

    // A copy with the columns of SysData; `day` is its "DAY START".
    void addCopy(const QString& name, const QString& day = QStringLiteral("04:30"))
    {
        // The table name becomes a quoted identifier with any double quotes doubled, so
        // SYSDATA_O'Brien or a lower-case name is created exactly as given.
        const QString table = QLatin1Char('"') +
                              QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                              QLatin1Char('"');
        db.exec(
            QStringLiteral("CREATE TABLE %1 (\"Class\" TEXT NOT NULL, Item TEXT NOT NULL, \"Value\" TEXT, "
                           "Value2 TEXT)")
                .arg(table));
        // Each copy holds only its DAY START row, so after a restore SysData holds that row and
        // nothing else.
        db.exec(QStringLiteral("INSERT INTO %1 VALUES ('GLOBAL', 'DAY START', '%2', '')").arg(table, day));
    }

    QString version() { return scalar(QStringLiteral("SELECT Ver FROM VersionInfo")).toString(); }
    // Returns the rows as Class/Item=Value, ordered by Class and then Item. Value2 is left out.
    QStringList sysData()
    {
        QStringList rows;
        pw::db::Query query(&dm.con);
        query.setSql(QStringLiteral("SELECT Class, Item, Value FROM SysData ORDER BY Class, Item"));
        query.open();
        for (query.first(); !query.eof(); query.next())
            rows.append(query.fieldByName(QStringLiteral("Class")).asString() + QLatin1Char('/') +
                        query.fieldByName(QStringLiteral("Item")).asString() + QLatin1Char('=') +
                        query.fieldByName(QStringLiteral("Value")).asString());
        return rows;
    }
    // This is in the sysData order, where class "1" sorts before "GLOBAL".
    const QStringList before{QStringLiteral("1/INV MONITOR=2"), QStringLiteral("GLOBAL/DAY START=06:00")};

    // The names the catalogue query lists, in its order.
    QStringList listed(const QStringList& sql)
    {
        // Runs the statements handed to the chooser, exactly as the restore gives them, and reads
        // the name column of each row.
        QStringList names;
        pw::db::Query query(&dm.con);
        query.setSql(sql);
        query.open();
        for (query.first(); !query.eof(); query.next())
            names.append(query.fieldByName(QStringLiteral("name")).asString());
        return names;
    }
};

} // namespace

class TestSettingsRestore : public QObject
{
    Q_OBJECT

private slots:
    void versionToString_data();
    void versionToString();
    void savedCopyTexts_data();
    void savedCopyTexts();
    void sqlServerForms();
    void findBackOffice_data();
    void findBackOffice();
    void refusedAccessDoesNothing();
    void noBackOfficeCancels();
    void questionsAnsweredNo_data();
    void questionsAnsweredNo();
    void restoresTheChosenCopy_data();
    void restoresTheChosenCopy();
    void failingCopyLeavesSettings();
    void backOfficeThatDoesNotStart();
    void noCopiesShowsNothing();
    void restoreFormListsCopies();
    void chosenByKeysOnTheShownForm();
    void looksInTheProgramsOwnFolder();
};

void TestSettingsRestore::versionToString_data()
{
    QTest::addColumn<qint64>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5.12.345") << qint64(1205120345) << QStringLiteral("2.5.12.345");
    QTest::newRow("1.0.0.0") << qint64(1100000000) << QStringLiteral("1.0.0.0");
    QTest::newRow("0.0.0.0") << qint64(1000000000) << QStringLiteral("0.0.0.0");
    QTest::newRow("past 32 bits") << qint64(2305120345) << QStringLiteral("13.5.12.345");
    QTest::newRow("all nines") << qint64(1999999999) << QStringLiteral("9.99.99.9999");
}

void TestSettingsRestore::versionToString()
{
    QFETCH(qint64, version);
    QFETCH(QString, text);
    QCOMPARE(VersionToString(version), text);
}

void TestSettingsRestore::savedCopyTexts_data()
{
    // The columns are the copy's table name, the version read from it, the text the copy list
    // shows, and the version shown in the confirmation.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("version") << "SYSDATA_1205120345"
                             << "1205120345"
                             << "Orvo 2.5.12.345"
                             << "2.5.12.345";
    // The SYSDATA_ prefix is matched regardless of case.
    QTest::newRow("lower case") << "sysdata_1205120345"
                                << "1205120345"
                                << "Orvo 2.5.12.345"
                                << "2.5.12.345";
    // A word that is not a number stays as it is in all four forms.
    QTest::newRow("a word") << "SYSDATA_OLD"
                            << "OLD"
                            << "OLD"
                            << "OLD";
    // The list reads a 32-bit integer, the confirmation a floating-point number.
    QTest::newRow("past 32 bits") << "SYSDATA_2305120345"
                                  << "2305120345"
                                  << "2305120345"
                                  << "13.5.12.345";
    QTest::newRow("too big for any integer") << "SYSDATA_1e30"
                                             << "1e30"
                                             << "1e30"
                                             << "1e30";
    // Every SYSDATA_ in the name is removed, not only the first, which leaves 1205120345.
    QTest::newRow("every SYSDATA_ goes") << "SYSDATA_SysData_1205120345"
                                         << "1205120345"
                                         << "Orvo 2.5.12.345"
                                         << "2.5.12.345";
}

void TestSettingsRestore::savedCopyTexts()
{
    QFETCH(QString, table);
    QFETCH(QString, version);
    QFETCH(QString, listed);
    QFETCH(QString, shown);
    QCOMPARE(SavedCopyVersion(table), version);
    QCOMPARE(SavedCopyListText(table), listed);
    // The restore form's text for a row must match the plain helper's.
    QCOMPARE(TfrmRestoreSettings::qrynameGetText(table), listed);
    QCOMPARE(SavedCopyShownVersion(version), shown);
}

void TestSettingsRestore::sqlServerForms()
{
    const pw::db::SqlServerDialect sql;
    // On SQL Server, copies are listed from sysobjects by name pattern, newest creation date
    // first.
    QCOMPARE(
        sql.savedSettingsCopiesText(),
        QStringLiteral("SELECT sysobjects.name, sysobjects.crdate FROM sysobjects WHERE sysobjects.name like "
                       "'SYSDATA_%' ORDER BY sysobjects.crdate DESC"));
    // A plain identifier is written into SELECT INTO as it is, without brackets.
    QCOMPARE(sql.copyTableText(QStringLiteral("SYSDATA"), QStringLiteral("SYSDATA_1205120345")),
             QStringLiteral("SELECT * INTO SYSDATA FROM SYSDATA_1205120345"));
    // A name that is not a plain identifier is quoted, never read as SQL.
    QCOMPARE(
        sql.copyTableText(QStringLiteral("SYSDATA"), QStringLiteral("SYSDATA_O'Brien]; DROP TABLE Tills")),
        QStringLiteral("SELECT * INTO SYSDATA FROM [SYSDATA_O'Brien]]; DROP TABLE Tills]"));
}

void TestSettingsRestore::findBackOffice_data()
{
    // The file placed in the folder, and whether FindBackOffice must return its absolute path. Any
    // other program gives an empty string.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("found");
    QTest::newRow("as named") << "BackOffice.EXE" << true;
#ifndef Q_OS_WIN
    // Only outside Windows is the name without its extension also accepted.
    QTest::newRow("without an extension") << "BackOffice" << true;
#endif
    QTest::newRow("another program") << "Invoicing.EXE" << false;
}

void TestSettingsRestore::findBackOffice()
{
    QFETCH(QString, file);
    QFETCH(bool, found);
    const ProgramFolder folder(file);
    const QString path = FindBackOffice(folder.path());
    QCOMPARE(path, found ? QDir(folder.path()).absoluteFilePath(file) : QString());

    // A folder of that name is not the program.
    const ProgramFolder other(QString{});
    QVERIFY(QDir(other.path()).mkdir(QStringLiteral("BackOffice.EXE")));
    QCOMPARE(FindBackOffice(other.path()), QString());
}

void TestSettingsRestore::refusedAccessDoesNothing()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    const ProgramFolder folder;
    ScriptedGuard guard;
    // A refused permission stops Execute before anything else: no message, no copy listing, no
    // program started or ended, and SysData unchanged.
    guard.grant = false;
    ScriptedPrompts prompts;
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::NoAccess);
    QCOMPARE(guard.asked, QStringList{QStringLiteral("GL110")});
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(prompts.catalogueQueries.isEmpty());
    QVERIFY(f.doubles.shell.started.isEmpty());
    QCOMPARE(end.terminated, 0);
    QCOMPARE(f.sysData(), f.before);
}

void TestSettingsRestore::noBackOfficeCancels()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    // The folder is empty, and the back-office file is checked before any copy is listed.
    const ProgramFolder folder(QString{});
    ScriptedGuard guard;
    ScriptedPrompts prompts;
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::NoBackOffice);
    QCOMPARE(guard.asked, QStringList{QStringLiteral("GL110")});
    // Exactly one message is shown: an Information with OK only.
    QCOMPARE(prompts.texts(), QStringList{kNoBackOffice});
    QCOMPARE(prompts.messages[0].type, mtInformation);
    QCOMPARE(prompts.messages[0].buttons, TMsgDlgButtons(mbOK));
    QVERIFY(prompts.catalogueQueries.isEmpty());
    QCOMPARE(end.terminated, 0);
    QCOMPARE(f.sysData(), f.before);
}

void TestSettingsRestore::questionsAnsweredNo_data()
{
    // The scripted answers in order, and how many questions get asked. A No to the first question
    // stops there; Yes then Cancel stops at the second.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::newRow("not sure") << QList<int>{mrNo} << 1;
    QTest::newRow("confirmation cancelled") << QList<int>{mrYes, mrCancel} << 2;
}

void TestSettingsRestore::questionsAnsweredNo()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    const ProgramFolder folder;
    ScriptedGuard guard;
    ScriptedPrompts prompts;
    prompts.answers.assign(answers.begin(), answers.end());
    // The chooser is handed the listing statements and returns the table it picks.
    prompts.choose = [](const QStringList&) { return QStringLiteral("SYSDATA_OLD"); };
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::NotConfirmed);
    QCOMPARE(prompts.messages.size(), questions);
    QCOMPARE(prompts.messages[0].text, kAreYouSure);
    QCOMPARE(prompts.messages[0].type, mtWarning);
    QCOMPARE(prompts.messages[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    if (questions == 2) {
        // The confirmation names the chosen copy by its shown version, OLD for SYSDATA_OLD.
        QCOMPARE(prompts.messages[1].text, confirmation(QStringLiteral("OLD")));
        QCOMPARE(prompts.messages[1].type, mtConfirmation);
        QCOMPARE(prompts.messages[1].buttons, TMsgDlgButtons(mbOK | mbCancel));
    }
    // Neither VersionInfo nor SysData is touched when either question is turned down.
    QCOMPARE(f.version(), QStringLiteral("1300000000"));
    QCOMPARE(f.sysData(), f.before);
    QVERIFY(f.doubles.shell.started.isEmpty());
    QCOMPARE(end.terminated, 0);
}

void TestSettingsRestore::restoresTheChosenCopy_data()
{
    // The copy picked, its version as the confirmation shows it, and its version as written to
    // VersionInfo. The last is the raw text taken from the name, not the dotted form.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("named by a word") << "SYSDATA_OLD"
                                     << "OLD"
                                     << "OLD";
    QTest::newRow("lower case") << "sysdata_1205120345"
                                << "2.5.12.345"
                                << "1205120345";
    QTest::newRow("past 32 bits") << "SYSDATA_2305120345"
                                  << "13.5.12.345"
                                  << "2305120345";
    // A single quote in the table name must reach the copy without breaking its SQL.
    QTest::newRow("quote in the name") << "SYSDATA_O'Brien"
                                       << "O'Brien"
                                       << "O'Brien";
}

void TestSettingsRestore::restoresTheChosenCopy()
{
    QFETCH(QString, table);
    QFETCH(QString, shown);
    QFETCH(QString, recorded);
    Settings f;
    // An older copy is made first with a different DAY START, so picking the wrong copy would show
    // up in SysData.
    f.addCopy(QStringLiteral("SYSDATA_1100000000"), QStringLiteral("03:00"));
    f.addCopy(table);
    const ProgramFolder folder;
    ScriptedGuard guard;
    ScriptedPrompts prompts;
    // Yes to the warning, then OK to the confirmation.
    prompts.answers = {mrYes, mrOk};
    QStringList listed;
    prompts.choose = [&](const QStringList& sql) -> std::optional<QString> {
        listed = f.listed(sql);
        return table;
    };
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::Restored);

    // Newest first: the copy made last leads the list.
    QCOMPARE(listed, (QStringList{table, QStringLiteral("SYSDATA_1100000000")}));
    QCOMPARE(prompts.texts(), (QStringList{kAreYouSure, confirmation(shown)}));
    QCOMPARE(f.version(), recorded);
    // SysData is replaced as a whole by the copy: the class "1" row in use is gone and DAY START
    // takes the copy's 04:30.
    QCOMPARE(f.sysData(), QStringList{QStringLiteral("GLOBAL/DAY START=04:30")});
    // The back-office program is started once, maximised, from the program folder, and this
    // program is ended once.
    QCOMPARE(f.doubles.shell.started, QList<QStringList>{QStringList{folder.backOffice()}});
    QCOMPARE(f.doubles.shell.startedWindows,
             QList<pw::platform::ProgramWindow>{pw::platform::ProgramWindow::Maximised});
    QCOMPARE(end.terminated, 1);
}

// The copy went between listing and restoring: the settings in use stay as they were.
void TestSettingsRestore::failingCopyLeavesSettings()
{
    // No copy is added, so SYSDATA_GONE names a table that does not exist.
    Settings f;
    const ProgramFolder folder;
    ScriptedGuard guard;
    ScriptedPrompts prompts;
    prompts.answers = {mrYes, mrOk};
    prompts.choose = [](const QStringList&) { return QStringLiteral("SYSDATA_GONE"); };
    RecordingEnd end;
    TSettingsRestore restore(guard, prompts, f.genericDb, end, folder.path());
    // The database error reaches the caller. Neither the version nor SysData changes, nothing is
    // started, and this program is not ended.
    QVERIFY_THROWS_EXCEPTION(pw::db::DbError, restore.Execute());
    QCOMPARE(f.version(), QStringLiteral("1300000000"));
    QCOMPARE(f.sysData(), f.before);
    QVERIFY(f.doubles.shell.started.isEmpty());
    QCOMPARE(end.terminated, 0);
}

void TestSettingsRestore::backOfficeThatDoesNotStart()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    // The shell double reports that starting the program failed.
    f.doubles.shell.answer = false;
    const ProgramFolder folder;
    ScriptedGuard guard;
    ScriptedPrompts prompts;
    prompts.answers = {mrYes, mrOk};
    prompts.choose = [](const QStringList&) { return QStringLiteral("SYSDATA_OLD"); };
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::StartFailed);
    QCOMPARE(f.doubles.shell.started.size(), 1);
    // A third message, an error, says the settings were restored. The restore stays done, with
    // VersionInfo at OLD, and this program is still ended.
    QCOMPARE(prompts.messages.size(), 3);
    QCOMPARE(
        prompts.messages[2].text,
        QStringLiteral("Your system settings have been restored, but BackOffice could not be started.\rStart "
                       "BackOffice to complete the restoration of your system settings."));
    QCOMPARE(prompts.messages[2].type, mtError);
    QCOMPARE(f.version(), QStringLiteral("OLD"));
    QCOMPARE(end.terminated, 1);
}

void TestSettingsRestore::noCopiesShowsNothing()
{
    Settings f;
    const ProgramFolder folder;
    ScriptedGuard guard;
    // These are the dialog-based prompts. With no copies to list, no dialog is shown at all and
    // Execute returns NothingChosen.
    TDialogRestorePrompts prompts;
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::NothingChosen);
    QVERIFY(f.doubles.modal.shown.isEmpty());
    QCOMPARE(f.sysData(), f.before);
    QCOMPARE(end.terminated, 0);
}

void TestSettingsRestore::restoreFormListsCopies()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    f.addCopy(QStringLiteral("SYSDATA_2305120345"));
    // This copy is added last, so it leads the newest-first list, shown by its dotted version. The
    // copy above 32 bits is listed as its plain digits.
    f.addCopy(QStringLiteral("sysdata_1205120345"), QStringLiteral("05:15"));
    TfrmRestoreSettings form;
    form.QryStrings = QStringList{f.dm.con.dialect().savedSettingsCopiesText()};
    QStringList titles;
    QStringList names;
    QStringList dates;
    bool navigatorHidden = false;
    bool readOnly = false;
    // Inspects the form while it is modal: the column titles, each row's name and date, the hidden
    // navigator and the read-only grid. It then picks row 1 and returns OK.
    f.doubles.modal.answerWith([&](QDialog&) {
        const QAbstractItemModel* model = form.grid->model();
        for (int c = 0; c < model->columnCount(); ++c)
            titles.append(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int r = 0; r < model->rowCount(); ++r) {
            names.append(model->index(r, 0).data().toString());
            dates.append(model->index(r, 1).data().toString());
        }
        navigatorHidden = form.nav->isHidden();
        readOnly = form.grid->readOnly();
        form.qry->setCurrentRow(1);
        return int(mrOk);
    });
    QVERIFY(form.Execute());
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("TfrmRestoreSettings"));
    QCOMPARE(f.doubles.modal.last().buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Cancel")}));
    QCOMPARE(form.pnlTop->Caption(), QStringLiteral("Restore Orvo Settings"));
    QVERIFY(form.HasBorder());
    QVERIFY(navigatorHidden);
    QVERIFY(readOnly);
    QCOMPARE(titles, (QStringList{QStringLiteral("Name"), QStringLiteral("Date")}));
    QCOMPARE(names, (QStringList{QStringLiteral("Orvo 2.5.12.345"), QStringLiteral("2305120345"),
                                 QStringLiteral("OLD")}));
    // SQLite keeps no creation date.
    QCOMPARE(dates, (QStringList{QString(), QString(), QString()}));
}

void TestSettingsRestore::chosenByKeysOnTheShownForm()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"), QStringLiteral("05:45"));
    // SYSDATA_1205120345 is made last, so it is the first row, and Down moves to SYSDATA_OLD.
    f.addCopy(QStringLiteral("SYSDATA_1205120345"));
    const ProgramFolder folder;
    QString focused;
    // The form is really shown and activated so the keys go where a person's would. If the window
    // never becomes active, mrNone is returned.
    f.doubles.modal.answerWith([&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            return int(mrNone);
        // The grid holds focus when the form opens.
        QWidget* target = QApplication::focusWidget();
        focused = target ? target->objectName() : QString();
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return dialog.result();
    });
    // Answers for the warning and the confirmation that follow the form, which is shown[0].
    f.doubles.modal.answer(mrYes);
    f.doubles.modal.answer(mrOk);
    ScriptedGuard guard;
    TDialogRestorePrompts prompts;
    RecordingEnd end;
    QCOMPARE(TSettingsRestore(guard, prompts, f.genericDb, end, folder.path()).Execute(),
             TRestoreOutcome::Restored);
    QCOMPARE(focused, QStringLiteral("grid"));
    QCOMPARE(f.doubles.modal.shown.size(), 3);
    QCOMPARE(f.doubles.modal.shown[1].kind, QStringLiteral("Warning"));
    QCOMPARE(f.doubles.modal.shown[1].text, kAreYouSure);
    QCOMPARE(f.doubles.modal.shown[1].buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(f.doubles.modal.shown[2].kind, QStringLiteral("Confirm"));
    QCOMPARE(f.doubles.modal.shown[2].text, confirmation(QStringLiteral("OLD")));
    QCOMPARE(f.doubles.modal.shown[2].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    // The row reached with Down is the one restored, with its 05:45 DAY START.
    QCOMPARE(f.version(), QStringLiteral("OLD"));
    QCOMPARE(f.sysData(), QStringList{QStringLiteral("GLOBAL/DAY START=05:45")});
    QCOMPARE(end.terminated, 1);
}

// The test program's folder holds no back-office program.
void TestSettingsRestore::looksInTheProgramsOwnFolder()
{
    Settings f;
    f.addCopy(QStringLiteral("SYSDATA_OLD"));
    ScriptedGuard guard;
    // A null parent is passed, and the prompts go through the modal dialogs instead of a scripted
    // double. After GL110 is granted, the only message is an Information with OK only.
    QCOMPARE(RestoreSavedSettings(nullptr, guard), TRestoreOutcome::NoBackOffice);
    QCOMPARE(guard.asked, QStringList{QStringLiteral("GL110")});
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(f.doubles.modal.last().text, kNoBackOffice);
    QCOMPARE(f.doubles.modal.last().buttons, QStringList{QStringLiteral("OK")});
}

QTEST_MAIN(TestSettingsRestore)
#include "test_settings_restore.moc"
