/*
 * Tests how the data module and its ADO-style connector choose, offer, store and report a
 * connection string. Platform doubles stand in for the registry and for modal dialogs. Each test
 * queues answers on the scripted modal runner, usually an OK for the information box and then an
 * action for the connection dialog. It then creates a data module or a connector, calls
 * SetConnected or ConnectWithDefaults, and checks the dialogs recorded in `shown` and the values
 * left under the registry key. A failed flag is written at the start of an attempt and is left at
 * 0 only after a successful open, which DyingRegistry uses to show that a killed start is
 * remembered. The remaining tests drive TConnectionDialog directly to check parsing, editing,
 * testing and password masking.
 */
#include "db/connection_dialog.h"
#include "db/connection_string.h"
#include "db/dm_orvo.h"
#include "db/zq_ado_connection.h"
#include "errors/exception.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "platform/qt/settings_registry.h"
#include "platform_doubles.h"
#include "secret_strings.h"
#include "test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Registry key path the connector stores under; builtInProfiles also compares it with
// RegistryName().KeyPath.
const QString kKey = QStringLiteral("\\Software\\Zenquil\\Orvo");
// Name of the registry value holding the stored connection string.
const QString kStringValue = QStringLiteral("Msde-ConnectionString");
// Name of the registry value holding the failed flag, read back with toInt as 0 or 1.
const QString kFailedValue = QStringLiteral("Msde-Failed");

// What the data module offers on a computer that has never connected.
const QString kOrvoDefault = QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;"
                                            "Password=kvw;Initial Catalog=bbSql;Data Source=192.168.0.10;");

// Information text shown before the dialog when no string is stored yet.
const QString kFirstStartMessage =
    QStringLiteral("Use the following window to specify a connection string for [Orvo:Msde]");
// Information text shown instead when the failed flag is set; the parts are separated by carriage
// returns, not newlines.
const QString kLastAttemptMessage =
    QStringLiteral("The last attempt to connect to [Orvo:Msde] failed\r\r"
                   "Use the next window to verify the connection settings are correct");

// Must match what TConnectionDialog builds for its SqliteFile provider, trailing semicolon
// included, because tests compare the stored registry value with this text.
QString sqliteString(const QString& file)
{
    return QStringLiteral("Provider=SQLite;Data Source=") + file + ';';
}

// Answers the connection dialog by pointing it at a SQLite file, noting what it was offered.
pw::platform::ScriptedModalRunner::Action pointAt(const QString& file, QString* offered)
{
    // The file is captured by value and `offered` by pointer, so the caller's QString must live
    // until the runner calls the action.
    return [file, offered](QDialog& dialog) {
        // A reference dynamic_cast throws std::bad_cast if the runner hands over another dialog,
        // so a change in dialog order fails loudly.
        auto& connection = dynamic_cast<TConnectionDialog&>(dialog);
        *offered = connection.ConnectionString();
        connection.SetProvider(TConnectionDialog::SqliteFile);
        connection.edServer->setText(file);
        // Accepted makes the caller take the edited SQLite string as the choice.
        return int(QDialog::Accepted);
    };
}

// Not an error of the program: the end of the process, as when it is killed.
struct ProcessKilled
{
};

// The registry of a process that is killed as soon as it has marked its attempt
// to connect: what was written by then stays, nothing after it happens.
class DyingRegistry final : public pw::platform::Registry
{
public:
    // Holds the real registry by reference, so that object must outlive the wrapper.
    explicit DyingRegistry(pw::platform::Registry& real) : m_real(real) {}
    // Set by the first writeBool, whether or not that write succeeded; tests read it to confirm
    // the kill point was reached.
    bool killed = false;

    // Key opens and writes go through alive(), so after the kill they throw instead of reaching
    // the real registry; reads pass straight through because they change nothing.
    bool openKey(const QString& keyPath, bool create) override
    {
        return alive() && m_real.openKey(keyPath, create);
    }
    bool valueExists(const QString& keyPath, const QString& name) const override
    {
        return m_real.valueExists(keyPath, name);
    }
    std::optional<QString> readString(const QString& keyPath, const QString& name) const override
    {
        return m_real.readString(keyPath, name);
    }
    bool writeString(const QString& keyPath, const QString& name, const QString& value) override
    {
        return alive() && m_real.writeString(keyPath, name, value);
    }
    std::optional<bool> readBool(const QString& keyPath, const QString& name) const override
    {
        return m_real.readBool(keyPath, name);
    }
    bool writeBool(const QString& keyPath, const QString& name, bool value) override
    {
        // The write happens before `killed` is set, so the marking bool reaches the real registry
        // and only the calls after it throw.
        const bool written = alive() && m_real.writeBool(keyPath, name, value);
        killed = true;
        return written;
    }

private:
    // Returns true so it can lead an && chain, and throws ProcessKilled once `killed` is set.
    bool alive() const
    {
        if (killed)
            throw ProcessKilled{};
        return true;
    }
    pw::platform::Registry& m_real;
};

} // namespace

// Qt Test runs each private slot as one test; every slot ending in _data fills the table that
// QFETCH reads in the slot of the same name.
class TestConnectionProfile : public QObject
{
    Q_OBJECT

private slots:
    void defaultStrings_data();
    void defaultStrings();
    void firstStartOffersTheDefaultAndStoresTheChoice();
    void cancellingTheDialogStoresTheOfferedString();
    void failedOpenIsReportedWithoutThePasswordAndOfferedAgain();
    void unopenableRegistryKeyIsTheReason_data();
    void unopenableRegistryKeyIsTheReason();
    void killedStartIsRememberedAsFailed();
    void handWrittenProfileIsNeverRewrittenUnchanged();
    void generatedStringsNeverShowThePassword();
    void dialogTakesTypedKeys();
    void builtInProfiles_data();
    void builtInProfiles();
    void unknownProfileTouchesNothing();
    void dialogEditsInPlaceAndShowsNoPassword();
    void dialogCancelReturnsTheGivenString();
    void dialogTestsWithoutClosing();
};

// Each row gives a connection kind, an optional database file and the expected string; `common`
// fixes the order User ID, Password, Initial Catalog, Data Source.
void TestConnectionProfile::defaultStrings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QString>("expected");
    const QString common = QStringLiteral("Persist Security Info=True;User ID=u;Password=p;Initial Catalog=c;"
                                          "Data Source=s;");
    QTest::newRow("SQL Server") << int(ckSqlServer) << QString()
                                << QStringLiteral("Provider=SQLOLEDB.1;") + common;
    QTest::newRow("FoxPro tables")
        << int(ckFoxProTables) << QString()
        << QStringLiteral("Provider=MSDASQL.1;") + common +
               QStringLiteral("Extended Properties=\"Driver={Microsoft Visual FoxPro Driver};SourceDB=c:\\zq;"
                              "SourceType=DBF;Exclusive=No;BackgroundFetch=Yes;Collate=Machine;Null=No;"
                              "Deleted=Yes;\"");
    // Without a file, DBQ is still written, with an empty value rather than left out.
    QTest::newRow("Access without a file")
        << int(ckAccess) << QString()
        << QStringLiteral("Provider=MSDASQL.1;") + common +
               QStringLiteral(
                   "DRIVER=Microsoft Access Driver (*.mdb);UID=admin;UserCommitSync=Yes;Threads=3;"
                   "SafeTransactions=0;PageTimeout=5;MaxScanRows=8;MaxBufferSize=2048;FIL=MS Access;"
                   "DriverId=25;DefaultDir=c:\\zq;DBQ=;");
    QTest::newRow("Access") << int(ckAccess) << QStringLiteral("orvo.mdb")
                            << QStringLiteral("Provider=MSDASQL.1;") + common +
                                   QStringLiteral(
                                       "DRIVER=Microsoft Access Driver (*.mdb);UID=admin;"
                                       "UserCommitSync=Yes;Threads=3;SafeTransactions=0;PageTimeout=5;"
                                       "MaxScanRows=8;MaxBufferSize=2048;FIL=MS Access;DriverId=25;"
                                       "DefaultDir=c:\\zq;DBQ=orvo.mdb;");
    // A kind outside the listed ones is not rejected: the provider is left empty and the common
    // pieces are still produced.
    QTest::newRow("unknown kind") << 7 << QString() << QStringLiteral("Provider=;") + common;
}

void TestConnectionProfile::defaultStrings()
{
    QFETCH(int, kind);
    QFETCH(QString, databaseFile);
    QFETCH(QString, expected);
    // The field order follows from the expected text: u becomes User ID, p becomes Password, c
    // becomes Initial Catalog, s becomes Data Source, and the folder fills SourceDB or DefaultDir.
    TConnectionDefaults defaults{static_cast<TConnectionKind>(kind),
                                 QStringLiteral("u"),
                                 QStringLiteral("p"),
                                 QStringLiteral("c"),
                                 QStringLiteral("s"),
                                 QStringLiteral("c:\\zq"),
                                 databaseFile};
    TZqAdoConnection connector;
    connector.SetDefaults(defaults);
    QCOMPARE(connector.ConnectionString(), expected);
}

void TestConnectionProfile::firstStartOffersTheDefaultAndStoresTheChoice()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    QString offered;
    // The answers are consumed in order, so the OK for the first-start message must be queued
    // before the dialog action.
    doubles.modal.answer(mrOk);
    doubles.modal.answerWith(pointAt(database.file(), &offered));

    TdmOrvo dm;
    // With an empty registry, this shows the first-start message, offers the module's default in
    // the dialog, stores the chosen SQLite string and opens it.
    dm.SetConnected();

    QVERIFY(dm.IsConnected());
    QCOMPARE(doubles.modal.shown.size(), 2);
    QCOMPARE(doubles.modal.shown[0].kind, QStringLiteral("Information"));
    QCOMPARE(doubles.modal.shown[0].text, kFirstStartMessage);
    QCOMPARE(doubles.modal.shown[0].buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(doubles.modal.classNames[1], QStringLiteral("TConnectionDialog"));
    QCOMPARE(offered, kOrvoDefault);
    QCOMPARE(doubles.registry.value(kKey, kStringValue).toString(), sqliteString(database.file()));
    // After a successful open, the flag reads back as 0.
    QCOMPARE(doubles.registry.value(kKey, kFailedValue).toInt(), 0);

    // A string that works is not shown again.
    TdmOrvo next;
    next.SetConnected();
    QVERIFY(next.IsConnected());
    // The count is unchanged: a stored string with no failed flag connects without any dialog.
    QCOMPARE(doubles.modal.shown.size(), 2);
}

void TestConnectionProfile::cancellingTheDialogStoresTheOfferedString()
{
    pw::test::PlatformDoubles doubles;
    doubles.modal.answer(mrOk);
    // Rejecting the dialog returns the offered string unchanged, and that string is still what
    // gets stored.
    doubles.modal.answer(QDialog::Rejected);
    TdmOrvo dm;
    TZqAdoConnection connector;
    // The connector gets the module's defaults and names, so it writes under the same key the
    // module uses.
    connector.SetDefaults(dm.Defaults());
    connector.SetApplicationName(QStringLiteral("Orvo"));
    connector.SetConnectionName(QStringLiteral("Msde"));

    QCOMPARE(connector.GetConnectionString(), kOrvoDefault);
    QCOMPARE(doubles.registry.value(kKey, kStringValue).toString(), kOrvoDefault);
    // allAnswered shows that both queued answers were consumed, so both the message and the dialog
    // appeared.
    QVERIFY(doubles.modal.allAnswered());
}

void TestConnectionProfile::failedOpenIsReportedWithoutThePasswordAndOfferedAgain()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    const QString missing = database.folder() + QStringLiteral("/moved.db");
    // Points at a file that does not exist and adds credentials, so the report's masking can be
    // checked.
    const QString stored = sqliteString(missing) + QStringLiteral("User ID=orvo;Password=kvw;");
    doubles.registry.writeString(kKey, kStringValue, stored);

    {
        TdmOrvo dm;
        // A stored string with no failed flag is opened directly; the failure brings up the error
        // report and no dialog.
        dm.SetConnected();
        QVERIFY(!dm.IsConnected());
    }
    QCOMPARE(doubles.modal.shown.size(), 1);
    const pw::platform::ShownDialog report = doubles.modal.shown[0];
    QCOMPARE(report.kind, QStringLiteral("Error"));
    // Layout of the report: a title, then "Reason:" with the error, then the masked connection
    // string, a blank line, and where the error was raised.
    QVERIFY2(report.text.startsWith(QStringLiteral("Connect to the orvo MSDE\rReason: ")),
             qPrintable(report.text));
    QVERIFY2(report.text.endsWith(
                 QStringLiteral("\rConnection String: ") + sqliteString(missing) +
                 QStringLiteral("User ID=orvo;Password=********;\r\rRaised In: TdmMain.SetConnected")),
             qPrintable(report.text));
    QVERIFY(!report.text.contains(QStringLiteral("kvw")));
    // The failed attempt leaves the flag at 1.
    QCOMPARE(doubles.registry.value(kKey, kFailedValue).toInt(), 1);

    // The next start says so and offers the stored string for correcting.
    QString offered;
    // Because the flag is set, the next start shows the last-attempt message and then the dialog,
    // so two answers are queued.
    doubles.modal.answer(mrOk);
    doubles.modal.answerWith(pointAt(database.file(), &offered));
    {
        TdmOrvo dm;
        dm.SetConnected();
        QVERIFY(dm.IsConnected());
    }
    // Three entries: the earlier report, then the message and the dialog of this start.
    QCOMPARE(doubles.modal.shown.size(), 3);
    QCOMPARE(doubles.modal.shown[1].kind, QStringLiteral("Information"));
    QCOMPARE(doubles.modal.shown[1].text, kLastAttemptMessage);
    // The dialog is offered the stored string with the password in clear; only reports and the
    // dialog's display box mask it.
    QCOMPARE(offered, stored);
    QCOMPARE(doubles.registry.value(kKey, kFailedValue).toInt(), 0);

    // Only a successful open cleared the flag, so the start after that asks nothing.
    TdmOrvo third;
    third.SetConnected();
    QVERIFY(third.IsConnected());
    QCOMPARE(doubles.modal.shown.size(), 3);
}

void TestConnectionProfile::unopenableRegistryKeyIsTheReason_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("no profile yet") << false;
    // A key that can be read but not written (HKEY_LOCAL_MACHINE for an account
    // without administrator rights) is not open either: nothing chosen is lost silently.
    QTest::newRow("a stored profile that cannot be written") << true;
}

// setBlocked makes the double refuse to open the key. The reason is reported with an empty
// connection string even when one is stored, and no dialog is shown.
void TestConnectionProfile::unopenableRegistryKeyIsTheReason()
{
    QFETCH(bool, stored);
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    if (stored)
        doubles.registry.writeString(kKey, kStringValue, sqliteString(database.file()));
    // Blocking comes after the write, so the stored row holds a real value when the start runs.
    doubles.registry.setBlocked(true);
    TdmOrvo dm;
    dm.SetConnected();
    QVERIFY(!dm.IsConnected());
    QCOMPARE(doubles.modal.shown.size(), 1);
    QCOMPARE(doubles.modal.shown[0].text,
             QStringLiteral(
                 "Connect to the orvo MSDE\rReason: Failed to open the registry key \\Software\\Zenquil\\Orvo"
                 "\rConnection String: \r\rRaised In: TdmMain.SetConnected"));
}

// The index picks a built-in set of defaults; in every row the password is empty.
void TestConnectionProfile::builtInProfiles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("offered");
    QTest::newRow("0: shop server") << 0
                                    << QStringLiteral(
                                           "Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;"
                                           "Password=;Initial Catalog=bbSql;Data Source=192.168.0.10;");
    QTest::newRow("1: this computer")
        << 1
        << QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=sa;"
                          "Password=;Initial Catalog=bbSqlLocal;Data Source=127.0.0.1;");
    QTest::newRow("2: FoxPro tables")
        << 2
        << QStringLiteral("Provider=MSDASQL.1;Persist Security Info=True;User ID=;Password=;Initial Catalog=;"
                          "Data Source=;Extended Properties=\"Driver={Microsoft Visual FoxPro Driver};"
                          "SourceDB=c:\\zq;SourceType=DBF;Exclusive=No;BackgroundFetch=Yes;Collate=Machine;"
                          "Null=No;Deleted=Yes;\"");
}

// Each profile runs the first-start path: the information box, the dialog offered the profile's
// string, the stored choice, then an opened connection.
void TestConnectionProfile::builtInProfiles()
{
    QFETCH(int, index);
    QFETCH(QString, offered);
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    QString seen;
    doubles.modal.answer(mrOk);
    doubles.modal.answerWith(pointAt(database.file(), &seen));
    TZqAdoConnection connector;
    if (index != 0) { // profile 0 names the application itself; the others keep what they are given
        connector.SetApplicationName(QStringLiteral("Orvo"));
        connector.SetConnectionName(QStringLiteral("Msde"));
    }
    pw::db::Connection connection;

    QVERIFY(connector.ConnectWithDefaults(connection, index));
    QVERIFY(connection.connected());
    QCOMPARE(seen, offered);
    // Profile 0 sets no names here, yet it ends up with the same key path, so the profile itself
    // supplies the names.
    QCOMPARE(connector.RegistryName().KeyPath, kKey);
    QCOMPARE(doubles.modal.shown[0].text, kFirstStartMessage);
    QCOMPARE(doubles.registry.value(kKey, kStringValue).toString(), sqliteString(database.file()));
}

// Profiles 0 to 2 exist; 3 and -1 must throw before anything is touched. The already open test
// connection keeps its string and state, and no dialog appears.
void TestConnectionProfile::unknownProfileTouchesNothing()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    TZqAdoConnection connector;
    const QString before = database.connection().connectionString();
    // QVERIFY_THROWS_EXCEPTION checks only the exception type; the try block that follows also
    // checks the message.
    QVERIFY_THROWS_EXCEPTION(pw::Exception, connector.ConnectWithDefaults(database.connection(), 3));
    try {
        connector.ConnectWithDefaults(database.connection(), -1);
        QFAIL("profile -1 was accepted");
    } catch (const pw::Exception& e) {
        QCOMPARE(e.message(), QStringLiteral("No connection defaults specified"));
    }
    QVERIFY(database.connection().connected());
    QCOMPARE(database.connection().connectionString(), before);
    QVERIFY(doubles.modal.shown.isEmpty());
}

void TestConnectionProfile::dialogEditsInPlaceAndShowsNoPassword()
{
    // The constructor parses the string into the provider and the edit fields, password included.
    TConnectionDialog dialog(kOrvoDefault);
    QCOMPARE(dialog.SelectedProvider(), TConnectionDialog::SqlServer);
    QCOMPARE(dialog.edServer->text(), QStringLiteral("192.168.0.10"));
    QCOMPARE(dialog.edCatalog->text(), QStringLiteral("bbSql"));
    QCOMPARE(dialog.edUser->text(), QStringLiteral("orvo"));
    QCOMPARE(dialog.edPassword->text(), QStringLiteral("kvw"));

    dialog.edServer->setText(QStringLiteral("KITCHEN\\SQLEXPRESS"));
    // A password holding a semicolon is written double-quoted so the parser reads it back as one
    // value; the other pieces keep their original order.
    dialog.edPassword->setText(QStringLiteral("k;w"));
    const QString edited =
        QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;"
                       "Password=\"k;w\";Initial Catalog=bbSql;Data Source=KITCHEN\\SQLEXPRESS;");
    QCOMPARE(dialog.ConnectionString(), edited);
    // The read-only box shows the same string with the password replaced by eight asterisks.
    QCOMPARE(dialog.memConnectionString->toPlainText(),
             QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;Password=********;"
                            "Initial Catalog=bbSql;Data Source=KITCHEN\\SQLEXPRESS;"));

    // With the SqliteFile provider, edServer holds the file path, the built string keeps only
    // Provider and Data Source, and the password field is disabled.
    dialog.SetProvider(TConnectionDialog::SqliteFile);
    dialog.edServer->setText(QStringLiteral("/srv/orvo.db"));
    QCOMPARE(dialog.ConnectionString(), QStringLiteral("Provider=SQLite;Data Source=/srv/orvo.db;"));
    QVERIFY(!dialog.edPassword->isEnabled());
}

void TestConnectionProfile::dialogCancelReturnsTheGivenString()
{
    pw::test::PlatformDoubles doubles;
    // The edit is made and then rejected, so EditConnectionString must return its argument
    // unchanged.
    doubles.modal.answerWith([](QDialog& dialog) {
        dynamic_cast<TConnectionDialog&>(dialog).edServer->setText(QStringLiteral("elsewhere"));
        return int(QDialog::Rejected);
    });
    QCOMPARE(EditConnectionString(kOrvoDefault), kOrvoDefault);
    // The runner records the dialog's buttons in order: Test Connection, OK, Cancel.
    QCOMPARE(doubles.modal.last().buttons, (QStringList{QStringLiteral("Test Connection"),
                                                        QStringLiteral("OK"), QStringLiteral("Cancel")}));
    // The text the dialog gives the runner must not carry the password.
    QVERIFY(!doubles.modal.last().text.contains(QStringLiteral("kvw")));
}

void TestConnectionProfile::dialogTestsWithoutClosing()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    const QString missing = database.folder() + QStringLiteral("/none.db");
    bool stayedOpen = false;
    // The action shows the dialog so that isVisible means something. It tests a missing file and
    // then the real one; each click adds an outcome box without closing the dialog, and finally
    // clicks OK.
    doubles.modal.answerWith([&](QDialog& dialog) {
        auto& connection = dynamic_cast<TConnectionDialog&>(dialog);
        dialog.show();
        connection.SetProvider(TConnectionDialog::SqliteFile);
        connection.edServer->setText(missing);
        connection.btnTest->click();
        connection.edServer->setText(database.file());
        connection.btnTest->click();
        // A result of 0 means the dialog has been neither accepted nor rejected, so the Test
        // clicks left it open.
        stayedOpen = dialog.isVisible() && dialog.result() == 0;
        connection.btnOK->click();
        return dialog.result();
    });
    QCOMPARE(EditConnectionString(kOrvoDefault), sqliteString(database.file()));
    QVERIFY(stayedOpen);
    // The first entry is the dialog itself, recorded before the action ran; the next two are the
    // outcomes of the two Test clicks.
    QCOMPARE(doubles.modal.shown.size(), 3);
    QCOMPARE(doubles.modal.shown[1].kind, QStringLiteral("Error"));
    QVERIFY2(doubles.modal.shown[1].text.startsWith(QStringLiteral("Test connection failed.\rReason: ")),
             qPrintable(doubles.modal.shown[1].text));
    QVERIFY(doubles.modal.shown[1].text.contains(missing));
    QCOMPARE(doubles.modal.shown[2].kind, QStringLiteral("Information"));
    QCOMPARE(doubles.modal.shown[2].text, QStringLiteral("Test connection succeeded."));
}

void TestConnectionProfile::killedStartIsRememberedAsFailed()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase database;
    const QString stored = sqliteString(database.file());
    // The stored string works and the flag is false, so a flag of 1 afterwards can only come from
    // the mark written before the attempt.
    doubles.registry.writeString(kKey, kStringValue, stored);
    doubles.registry.writeBool(kKey, kFailedValue, false);
    {
        // The process dies at the first moment of the attempt that may take long.
        DyingRegistry dying(doubles.registry);
        // This swaps the process-wide registry; it must be restored before `dying` leaves scope,
        // or the platform would keep a pointer to a destroyed object.
        pw::platform::setRegistry(&dying);
        TdmOrvo dm;
        // The first writeBool, the mark, reaches the real registry; every later write or key open
        // throws ProcessKilled.
        dm.SetConnected();
        pw::platform::setRegistry(&doubles.registry);
        QVERIFY(dying.killed);
    }
    QCOMPARE(doubles.registry.value(kKey, kFailedValue).toInt(), 1);
    // Clears the record so that first() below is the first box of the next start.
    doubles.modal.shown.clear();

    // The next start says the last attempt failed and offers the stored string.
    QString offered;
    doubles.modal.answer(mrOk);
    doubles.modal.answerWith(pointAt(database.file(), &offered));
    TdmOrvo next;
    next.SetConnected();
    QVERIFY(next.IsConnected());
    QCOMPARE(doubles.modal.shown.first().text, kLastAttemptMessage);
    QCOMPARE(offered, stored);
    QCOMPARE(doubles.registry.value(kKey, kFailedValue).toInt(), 0);
}

void TestConnectionProfile::handWrittenProfileIsNeverRewrittenUnchanged()
{
    pw::test::PlatformDoubles doubles;
    // Uses a real SettingsRegistry over an INI file in a temporary folder rather than the double,
    // so the bytes on disk can be checked.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Zenquil")));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Zenquil/Orvo.conf"));
    // Written by hand as the README shows it, without quotes, a named instance and a
    // password with a backslash; the last start failed.
    const QByteArray line = "Msde-ConnectionString=Provider=SQLOLEDB.1;User ID=orvo;Password=k\\vw;"
                            "Initial Catalog=bbSql;Data Source=127.0.0.1\\SQLEXPRESS,1;Connect Timeout=1";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings keeps ungrouped keys under [General]; Msde-Failed=1 makes the start show the
        // last-attempt message and the dialog.
        file.write("[General]\n" + line + "\nMsde-Failed=1\n");
    }
    pw::platform::SettingsRegistry profile(dir.path());
    pw::platform::setRegistry(&profile);
    QString offered;
    doubles.modal.answer(mrOk);
    // The action rejects the dialog, so the stored value is used as it stands and nothing new
    // should be chosen or written.
    doubles.modal.answerWith([&offered](QDialog& dialog) {
        offered = dynamic_cast<TConnectionDialog&>(dialog).ConnectionString();
        return int(QDialog::Rejected);
    });
    TdmOrvo dm;
    dm.SetConnected();
    pw::platform::setRegistry(&doubles.registry);

    // The offered text equals everything after the first '=' on the line, so the raw value was
    // read without quoting changes.
    QCOMPARE(offered, QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    // The file still starts with the original line byte for byte, so the unchanged string was not
    // written back in some other form.
    QVERIFY2(after.startsWith("[General]\n" + line + "\n"), after.constData());
    // The connection failed, so the flag is still 1.
    QVERIFY2(after.contains("\nMsde-Failed=1\n"), after.constData());
    // The report shows the server as written and hides the password.
    QVERIFY(!dm.IsConnected());
    QVERIFY2(doubles.modal.last().text.contains(QStringLiteral("127.0.0.1\\SQLEXPRESS,1")),
             qPrintable(doubles.modal.last().text));
    QVERIFY(!doubles.modal.last().text.contains(QStringLiteral("k\\vw")));
}

void TestConnectionProfile::generatedStringsNeverShowThePassword()
{
    pw::test::PlatformDoubles doubles;
    // Each generated string carries a password; digitRuns gives the runs of digits in it, and
    // `shows` tells whether any run appears in a text.
    pw::test::SecretStringGenerator generator(7);
    static const QRegularExpression digit(QStringLiteral("\\d"));
    for (int i = 0; i < 60; ++i) {
        const pw::test::SecretString made = generator.next();
        const QStringList runs = pw::test::SecretStringGenerator::digitRuns(made.password);
        auto shows = [&runs](const QString& text) {
            return std::any_of(runs.cbegin(), runs.cend(),
                               [&text](const QString& run) { return text.contains(run); });
        };
        // The start-up report.
        doubles.registry.writeString(kKey, kStringValue, made.text);
        // With the flag false, the start goes straight to the attempt, so the only box shown is
        // the failure report.
        doubles.registry.writeBool(kKey, kFailedValue, false);
        doubles.modal.shown.clear();
        TdmOrvo dm;
        dm.SetConnected();
        QVERIFY(!dm.IsConnected());
        QCOMPARE(doubles.modal.shown.size(), 1);
        QVERIFY2(!shows(doubles.modal.last().text),
                 qPrintable(made.text + "  ->  " + doubles.modal.last().text));
        // The dialog's connection-string box, what the dialog tells the modal runner,
        // and its "Test Connection" failure.
        doubles.modal.shown.clear();
        // The check for any digit in the box relies on generated strings having digits only in
        // their passwords; Test is clicked so that its failure box can be checked as well.
        doubles.modal.answerWith([&](QDialog& dialog) {
            auto& connection = dynamic_cast<TConnectionDialog&>(dialog);
            const QString box = connection.memConnectionString->toPlainText();
            if (box.contains(digit))
                QTest::qFail(qPrintable(made.text + "  ->  " + box), __FILE__, __LINE__);
            connection.btnTest->click();
            return int(QDialog::Rejected);
        });
        EditConnectionString(made.text);
        // Two entries: the dialog itself, then the failed Test report.
        QCOMPARE(doubles.modal.shown.size(), 2);
        QVERIFY2(!doubles.modal.shown[0].text.contains(digit), qPrintable(doubles.modal.shown[0].text));
        QVERIFY2(!shows(doubles.modal.shown[1].text),
                 qPrintable(made.text + "  ->  " + doubles.modal.shown[1].text));
        // Stops at the first failing round so the log holds one example rather than sixty.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestConnectionProfile::dialogTakesTypedKeys()
{
    pw::test::PlatformDoubles doubles;
    TConnectionDialog dialog(kOrvoDefault);
    // Key events need a shown, exposed window; otherwise the typed keys would not reach the field.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.edPassword->setFocus();
    // selectAll makes the typed text replace the stored password instead of adding to it.
    dialog.edPassword->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("{se;cret}"));
    QCOMPARE(dialog.edPassword->text(), QStringLiteral("{se;cret}"));
    QCOMPARE(dialog.edPassword->echoMode(), QLineEdit::Password);
    // The braces are part of the password and stay so.
    QCOMPARE(pw::db::resolveConnectionString(dialog.ConnectionString()).password,
             QStringLiteral("{se;cret}"));
    QVERIFY(!dialog.memConnectionString->toPlainText().contains(QStringLiteral("cret")));
    // Return triggers the dialog's default button, OK, so the result becomes Accepted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A stored braced password shows without the braces that only hold it together.
    TConnectionDialog again(dialog.ConnectionString());
    QCOMPARE(again.edPassword->text(), QStringLiteral("{se;cret}"));
    // Here the value is wholly enclosed in braces, so the braces only delimit it and are dropped.
    TConnectionDialog braced(QStringLiteral("Provider=SQLOLEDB.1;Password={se;cret};Data Source=db1"));
    QCOMPARE(braced.edPassword->text(), QStringLiteral("se;cret"));
}

// QTEST_MAIN creates a QApplication, which widgets need; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestConnectionProfile)
#include "test_connection_profile.moc"
