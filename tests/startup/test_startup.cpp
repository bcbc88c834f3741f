/*
 * Tests the kitchen program's start sequence by running TProgram::Start against platform doubles
 * and a throwaway shop database, then checking the outcome, its exit code, the recorded Steps list
 * and which process-wide objects exist. Each start test builds a StartupFixture, whose registry
 * profile is what Start connects with; some tests also register a till row or script a modal
 * answer first. The checks made after an inner block closes show that destroying the program
 * clears the globals it set. The last tests check the one-copy decision, the program-name helper
 * and the splash screen on their own.
 */
#include "db/dm_orvo.h"
#include "db/generic_db.h"
#include "errors/file_version.h"
#include "errors/message_dialog.h"
#include "kitchen/kitchen_labels.h"
#include "kitchen/main_form.h"
#include "platform_doubles.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"
#include "settingsdlg/settings_form.h"
#include "staff/app_instance.h"
#include "staff/employee.h"
#include "staff/fingerprint_form.h"
#include "startup/program.h"
#include "startup/splash_screen.h"
#include "test_database.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using pw::startup::StartExitCode;
using pw::startup::StartOutcome;
using pw::startup::TProgram;

namespace {

// Key under which the fixture stores the connection profile; endsAfterTheReportWithoutAConnection
// rewrites a value under the same key to break the connection.
const QString kKeyPath = QStringLiteral("\\Software\\Zenquil\\Orvo");

// A workstation whose connection profile points at a fresh shop database.
struct StartupFixture
{
    // Members are built in declaration order, so the doubles exist before the database and outlive
    // it.
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase db;

    // Points the profile at this fixture's database and records no earlier connection failure.
    StartupFixture()
    {
        doubles.registry.openKey(kKeyPath, true);
        doubles.registry.writeString(kKeyPath, "Msde-ConnectionString", db.connectionString());
        doubles.registry.writeBool(kKeyPath, "Msde-Failed", false);
    }

    // Adds a Tills row under the given id; without it GetTillID finds no till and Start ends with
    // NoTill, as endsQuietlyWithoutATill shows.
    void registerThisComputer(int tillID)
    {
        db.insert("Tills", {{"TillID", tillID},
                            {"Computer Name", "kitchen-1"},
                            {"HD Serial", "1A2B-3C4D"},
                            {"Login Name", "cook"}});
    }
};

// Every step name a full start records, in order; tests that end early compare a prefix, e.g.
// mid(0, 4) is dmOrvo through GetTillID.
const QStringList kAllSteps{"dmOrvo",       "SetConnected",  "GenericDB",      "GetTillID",
                            "OrvoSettings", "KitchenLabels", "frmMain",        "frmSplashScreen",
                            "frmSettings",  "frmTillID",     "frmFingerPrint", "Ready"};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyEnds();
    void startsOnARegisteredTill();
    void fingerprintFormLoadsEmployeesOnlyWithAReader_data();
    void fingerprintFormLoadsEmployeesOnlyWithAReader();
    void messageLoopUntilMainWindowCloses();
    void endsQuietlyWithoutATill();
    void endsAfterTheReportWithoutAConnection();
    void programFileName();
    void oneCopyClaim_data();
    void oneCopyClaim();
    void splashScreen();
};

// Runs first: the application title is still the program file's name.
void TestStartup::secondCopyEnds()
{
    StartupFixture f;
    f.registerThisComputer(3);
    const QString defaultTitle = QGuiApplication::applicationDisplayName();
    {
        TProgram program;
        // With true passed, the start goes through the first six steps and then stops with
        // AnotherCopyRunning, which counts as a normal end with exit code 0.
        const StartOutcome outcome = program.Start(true);
        QCOMPARE(outcome, StartOutcome::AnotherCopyRunning);
        QCOMPARE(StartExitCode(outcome), 0);
        // Connection, till and settings, as in any start; then it ends before its windows.
        QCOMPARE(program.Steps, kAllSteps.mid(0, 6) << "AnotherCopyRunning");
        QCOMPARE(program.TillID, 3);
        QVERIFY(!frmMain);
        QVERIFY(!frmSplashScreen);
        // The running copy is activated by the display name read before Start.
        QCOMPARE(f.doubles.singleInstance.activated, QStringList({defaultTitle}));
        QVERIFY(f.doubles.modal.shown.isEmpty());
    }
    // Destroying the program cleared the data module and settings it created.
    QVERIFY(!dmOrvo);
    QVERIFY(!OrvoSettings);
}

void TestStartup::startsOnARegisteredTill()
{
    StartupFixture f;
    f.registerThisComputer(2);
    {
        TProgram program;
        // A registered till and a good profile give every step and no modal dialog.
        QCOMPARE(program.Start(false), StartOutcome::Ready);
        QCOMPARE(program.Steps, kAllSteps);
        QVERIFY(f.doubles.modal.shown.isEmpty());
        QVERIFY(dmOrvo && dmOrvo->IsConnected());
        // GenericDB and the settings both use the data module's single connection.
        QVERIFY(GenericDB && GenericDB->Connection == &dmOrvo->con);
        QVERIFY(OrvoSettings);
        QCOMPARE(OrvoSettings->TillID, 2);
        QCOMPARE(OrvoSettings->AdoConnection(), &dmOrvo->con);
        // GLOBAL first, then this till's own class.
        QCOMPARE(OrvoSettings->Global->Key("DAY START")->Value(), QString("05:00"));
        QCOMPARE(OrvoSettings->Local->Key("PLABEL DEV")->Class(), QString("2"));
        QCOMPARE(OrvoSettings->Local->Till->TillID(), 2);
        QVERIFY(KitchenLabels);
        QVERIFY(frmMain);
        // Start builds the main form and the splash but leaves both hidden.
        QVERIFY(!frmMain->isVisible());
        // The settings dialog's guarded options ask the process's permission check.
        QVERIFY(frmSettings);
        QCOMPARE(&frmSettings->State().AccessGuard(), &AppGuard());
        QVERIFY(frmSplashScreen);
        QVERIFY(!frmSplashScreen->isVisible());
        // The splash ends on "Ready..." with its timer stopped.
        QCOMPARE(frmSplashScreen->lblStatus->text(), QString("Ready..."));
        QVERIFY(!frmSplashScreen->Timer1->isActive());
    }
    // Once the program is destroyed, each global checked here is null again.
    QVERIFY(!dmOrvo);
    QVERIFY(!GenericDB);
    QVERIFY(!OrvoSettings);
    QVERIFY(!KitchenLabels);
    QVERIFY(!frmMain);
}

void TestStartup::fingerprintFormLoadsEmployeesOnlyWithAReader_data()
{
    QTest::addColumn<bool>("readerInstalled");
    // One run with a fingerprint reader reported installed, one without.
    QTest::newRow("reader") << true;
    QTest::newRow("no reader") << false;
}

void TestStartup::fingerprintFormLoadsEmployeesOnlyWithAReader()
{
    QFETCH(bool, readerInstalled);
    StartupFixture f;
    f.registerThisComputer(1);
    // Two employees of one category, one active and one inactive, so the loaded list shows the
    // inactive one is left out.
    f.db.insert("EmpCat", {{"Category", "MGR"}, {"Descriptn", "Manager"}});
    f.db.insert("Employee", {{"LastName", "Mokoena"}, {"Category", "MGR"}, {"Active", 1}});
    f.db.insert("Employee", {{"LastName", "Naidoo"}, {"Category", "MGR"}, {"Active", 0}});
    f.doubles.fingerprint.installed = readerInstalled;
    {
        TProgram program;
        QCOMPARE(program.Start(false), StartOutcome::Ready);
        QVERIFY(frmFingerPrint);
        QVERIFY(!frmFingerPrint->isVisible());
        // The reader control is created only when the double reports a reader.
        QCOMPARE(frmFingerPrint->ControlCreated(), readerInstalled);
        const TEmployees* employees = frmFingerPrint->Scan().Employees();
        if (readerInstalled) {
            QVERIFY(employees);
            QCOMPARE(employees->Count(), 1);
            QCOMPARE(employees->Items(0)->LastName(), QString("Mokoena"));
        } else {
            // Without a reader no employee list is loaded at all.
            QVERIFY(!employees);
        }
        QVERIFY(f.doubles.modal.shown.isEmpty());
    }
    QVERIFY(!frmFingerPrint);
}

void TestStartup::messageLoopUntilMainWindowCloses()
{
    StartupFixture f;
    f.registerThisComputer(1);
    TProgram program;
    QCOMPARE(program.Start(false), StartOutcome::Ready);
    QString titleWhileRunning;
    // The zero-delay timer fires once Run has entered the event loop, so it reads the live main
    // window's title and sends keypad 0, after which Run is expected to return 0 with the window
    // hidden.
    QTimer::singleShot(0, [&] {
        titleWhileRunning = frmMain->windowTitle();
        QTest::keyClick(frmMain, Qt::Key_0, Qt::KeypadModifier);
    });
    QCOMPARE(program.Run(), 0);
    QVERIFY(!frmMain->isVisible());
    // The title is the fixed caption followed by the stamped file version.
    QCOMPARE(titleWhileRunning, "Order Preparation. Version: " + TFileVersion::StampedVersion());
}

void TestStartup::endsQuietlyWithoutATill()
{
    StartupFixture f;
    // No till is registered, so the till selection is offered; the scripted Cancel declines it.
    f.doubles.modal.answer(mrCancel);
    TProgram program;
    const StartOutcome outcome = program.Start(false);
    QCOMPARE(outcome, StartOutcome::NoTill);
    // A choice, not a failure: a kiosk start leaves it ended.
    QCOMPARE(StartExitCode(outcome), 0);
    QCOMPARE(program.Steps, kAllSteps.mid(0, 4));
    QVERIFY(program.TillID <= 0);
    // Only the till selection was offered; no message of its own.
    QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmTillIDSelect"}));
    // Nothing after GetTillID was built.
    QVERIFY(!OrvoSettings);
    QVERIFY(!frmMain);
}

void TestStartup::endsAfterTheReportWithoutAConnection()
{
    StartupFixture f;
    // The profile now names a database file that does not exist, so SetConnected fails.
    f.doubles.registry.writeString(kKeyPath, "Msde-ConnectionString",
                                   "Provider=SQLite;Data Source=" + f.db.folder() + "/gone.db");
    TProgram program;
    const StartOutcome outcome = program.Start(false);
    QCOMPARE(outcome, StartOutcome::NotConnected);
    // A failure: a kiosk start tries again, and the next start offers the dialog.
    QCOMPARE(StartExitCode(outcome), 1);
    QCOMPARE(program.Steps, kAllSteps.mid(0, 2));
    // Exactly one report is shown, holding the reason and the method that raised it.
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.last().text.startsWith("Connect to the orvo MSDE\rReason: "));
    QVERIFY(f.doubles.modal.last().text.endsWith("Raised In: TdmMain.SetConnected"));
    // The failure is written back to the registry as Msde-Failed true.
    QCOMPARE(f.doubles.registry.readBool(kKeyPath, "Msde-Failed"), std::optional<bool>(true));
    QVERIFY(!GenericDB);
    QVERIFY(!frmMain);
    QVERIFY(!frmSplashScreen);
}

void TestStartup::oneCopyClaim_data()
{
    using Outcome = pw::platform::SingleInstance::Outcome;
    // The outcome enum is carried as an int and cast back in the test.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("anotherCopy");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the only copy") << int(Outcome::Claimed) << false << QString();
    QTest::newRow("a copy runs already") << int(Outcome::OtherRunning) << true << QString();
    // A failed claim is shown as a heading, a carriage return, "Reason: " and the claim's own
    // message.
    QTest::newRow("no claim could be made")
        << int(Outcome::Failed) << false
        << "Cannot check whether another copy of the program is running\rReason: The lock file "
           "/tmp/platewatch.lock cannot be opened: Permission denied";
}

void TestStartup::oneCopyClaim()
{
    QFETCH(int, outcome);
    QFETCH(bool, anotherCopy);
    QFETCH(QString, shown);
    pw::test::PlatformDoubles doubles;
    // Only a Failed claim carries a message; the other two carry an empty one.
    const pw::platform::SingleInstance::Claim claim{
        static_cast<pw::platform::SingleInstance::Outcome>(outcome),
        outcome == int(pw::platform::SingleInstance::Outcome::Failed)
            ? QStringLiteral("The lock file /tmp/platewatch.lock cannot be opened: Permission denied")
            : QString()};
    // Only OtherRunning counts as another copy; a failed claim is reported as an error and then
    // treated as the only copy.
    QCOMPARE(pw::startup::AnotherCopyRunning(claim), anotherCopy);
    if (shown.isEmpty()) {
        QVERIFY(doubles.modal.shown.isEmpty());
    } else {
        QCOMPARE(doubles.modal.shown.size(), 1);
        QCOMPARE(doubles.modal.last().kind, QStringLiteral("Error"));
        QCOMPARE(doubles.modal.last().text, shown);
    }
}

void TestStartup::programFileName()
{
    // The directory part of the path is dropped.
    QCOMPARE(pw::startup::ProgramFileName("/opt/platewatch/bin/platewatch"), QString("platewatch"));
}

void TestStartup::splashScreen()
{
    // A new splash is hidden with its one-second timer stopped.
    TfrmSplashScreen splash;
    QCOMPARE(splash.windowTitle(), QString("Zenquil"));
    QCOMPARE(splash.size(), QSize(263, 256));
    QCOMPARE(splash.lblStatus->text(), QString("Progress Information Goes Here"));
    QVERIFY(!splash.Timer1->isActive());
    QCOMPARE(splash.Timer1->interval(), 1000);
    splash.SetNoOfSteps(4);
    QCOMPARE(splash.prg->maximum(), 4);
    // ShowStatus with true shows the splash, starts the timer and moves the progress bar from 0 to
    // 1.
    splash.ShowStatus("Connecting...", true);
    QVERIFY(splash.isVisible());
    QVERIFY(splash.Timer1->isActive());
    QCOMPARE(splash.lblStatus->text(), QString("Connecting..."));
    QCOMPARE(splash.prg->value(), 1);
    // With false only the text changes; progress stays at 1.
    splash.ShowStatus("Loading settings...", false);
    QCOMPARE(splash.prg->value(), 1);
    splash.StayOnTop = true;
    // A tick with StayOnTop set adds the stays-on-top flag and keeps the splash visible.
    splash.Timer1Timer();
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash.isVisible());
    // Closing the splash stops its timer.
    splash.close();
    QVERIFY(!splash.Timer1->isActive());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
