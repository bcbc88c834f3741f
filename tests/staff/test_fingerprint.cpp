// Fingerprint sign-in: the scan and its matching against the employees, driven
// through a recording window and the simulated reader, and the scan window shown
// for real with keys typed into it.
#include "db/dm_orvo.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "staff/employee.h"
#include "staff/fingerprint_codec.h"
#include "staff/fingerprint_form.h"
#include "staff/fingerprint_scan.h"
#include "staff_fixture.h"
#include "till/zq_panels.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The prompt every GetUser call passes; kMessage is the text the view's message is then expected
// to hold, a fixed lead-in followed by this prompt.
const QString kPrompt = QStringLiteral("Access Settings");
const QString kMessage = QStringLiteral("A Finger Print Is Needed Access Settings");

// The template the reader gives for a finger.
QString finger(const char* bytes)
{
    // Builds template text from raw bytes with the codec, so the same bytes give the same text
    // whether enrolled through addEnrolled or delivered by the reader; in these tests equal bytes
    // verify as a match and different bytes as none.
    return FingerPrintTemplateText(QByteArray(bytes));
}

// A window that records what the scan asks of it.
class RecordingView final : public TFingerPrintView
{
public:
    // Must be set before Show or Close is called, since both forward to it; create() sets it
    // before Create runs.
    TFingerPrintScan* scan = nullptr;
    // Every window request in order; several tests compare the whole list.
    QStringList calls;
    // Every SetStatus is kept in order, while message keeps only the last text set.
    QStringList statuses;
    QString message;
    bool visible = false;

    void SetMessage(const QString& text) override { message = text; }
    void SetStatus(const QString& text) override { statuses << text; }
    // Only records and returns at once, so GetUser carries on without a real dialog.
    void ShowModal() override { calls << QStringLiteral("ShowModal"); }
    void Show() override
    {
        calls << QStringLiteral("Show");
        visible = true;
        // Forwards to FormShow so the scan's show handling runs as it would on a real window's
        // show event.
        scan->FormShow();
    }
    void Hide() override
    {
        calls << QStringLiteral("Hide");
        visible = false;
    }
    void Close() override
    {
        calls << QStringLiteral("Close");
        // FormCloseQuery runs before visible is cleared, so the scan handles the close while the
        // window still counts as visible; closing during a capture is how one row of
        // stoppedCaptureKeepsItsStatus ends a scan.
        scan->FormCloseQuery();
        visible = false;
    }
    bool IsVisible() const override { return visible; }
    void BringToFront() override { calls << QStringLiteral("BringToFront"); }
};

// A reader whose buffer cannot be cleared.
class JammedReader final : public pw::platform::FingerprintReader
{
public:
    bool isInstalled() const override { return true; }
    bool Initialise() override { return true; }
    // Only ClearBuffer fails; installation, initialisation and the connection check all succeed,
    // so the failure comes from inside a scan rather than from creation.
    void ClearBuffer() override { throw pw::Exception(QStringLiteral("The reader is jammed")); }
    QString Capture() override { return {}; }
    bool Verify() override { return false; }
    void SetSample(const QString&) override {}
    void SetReference(const QString&) override {}
    void StopCapture() override {}
    bool IsConnected() override { return true; }
};

// Staff in a fresh database behind the data module, the simulated reader, and
// the scan made once the test has set up its employees.
struct FingerPrintFixture : StaffFixture
{
    // Declaration order matters: scan is declared last, so it is destroyed first, before the view
    // and data module it was built with.
    TdmOrvo dm;
    RecordingView view;
    std::unique_ptr<TFingerPrintScan> scan;

    // The MGR category must exist before addEnrolled, which files every employee under it. The
    // data module opens the fixture's database and is published through the global dmOrvo, which
    // the destructor resets to null so nothing keeps pointing at the destroyed module.
    FingerPrintFixture()
    {
        addCategory(QStringLiteral("MGR"), QStringLiteral("Manager"));
        dm.con.setConnectionString(db.connectionString());
        dm.con.open();
        dmOrvo = &dm;
    }
    ~FingerPrintFixture() { dmOrvo = nullptr; }

    // The simulated reader from the platform doubles; tests set installed, connected, queued
    // statuses and fingers on it before create or GetUser.
    pw::platform::SimulatedFingerprintReader& reader() { return doubles.fingerprint; }

    // An employee with the finger enrolled (none when empty); the number.
    QString addEnrolled(const QString& lastName, const QString& fingerTemplate, bool active = true)
    {
        // Active is stored as 1 or 0; the template is stored encoded from its bytes, and an empty
        // template leaves the FingerPrint column out. The return is addEmployee's number as text,
        // the form GetUser reports matches in.
        QVariantMap more{{QStringLiteral("Active"), active ? 1 : 0}};
        if (!fingerTemplate.isEmpty())
            more.insert(QStringLiteral("FingerPrint"),
                        EncodeFingerPrint(FingerPrintTemplateBytes(fingerTemplate)));
        return QString::number(addEmployee(lastName, QStringLiteral("MGR"), more));
    }

    TFingerPrintScan& create()
    {
        // Create runs here rather than in the fixture's constructor so tests add employees first,
        // since it loads the list; view.scan is set before Create so any Show or Close the view
        // gets already reaches this scan.
        scan = std::make_unique<TFingerPrintScan>(view, &dm.con);
        view.scan = scan.get();
        scan->Create();
        return *scan;
    }

    // The next modal show opens the window for real; once it is active, `work` acts
    // on it. A window the work left open is closed without a result.
    void showForReal(std::function<void()> work)
    {
        // Replaces the next modal show. The work is posted with a zero timer so it runs inside
        // exec's event loop once the dialog is up; if the window never becomes active the work is
        // skipped, and a dialog still visible is ended with mrNone so exec returns and the test
        // cannot hang.
        doubles.modal.answerWith([work = std::move(work)](QDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog, work] {
                if (QTest::qWaitForWindowActive(&dialog))
                    work();
                if (dialog.isVisible())
                    dialog.done(mrNone);
            });
            return dialog.exec();
        });
    }

    QStringList lastNames() const
    {
        QStringList names;
        // Names in the scan's list order, which tests compare to see a match move to the front and
        // inactive employees taken back out.
        for (int i = 0; i < scan->Employees()->Count(); ++i)
            names << scan->Employees()->Items(i)->LastName();
        return names;
    }

    int readerCalls(const char* name) const
    {
        // Counts one method's entries in the reader's call log, e.g. 2 for Verify after a scan
        // that tried two employees.
        return static_cast<int>(doubles.fingerprint.calls.count(QString::fromLatin1(name)));
    }
};

// Keys typed where a person's typing goes: into the widget that has the focus.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // QVERIFY returns from this function on failure, so no key is sent to a null widget.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

class TestFingerPrint : public QObject
{
    Q_OBJECT

private slots:
    void statusText_data();
    void statusText();
    void createLoadsActiveEmployeesOnly();
    void noReaderLoadsNothingAndScansNothing();
    void readerNotConnected();
    void fillingFailureShowsItsMessage();
    void scanStatusesInOrder();
    void stoppedCaptureKeepsItsStatus_data();
    void stoppedCaptureKeepsItsStatus();
    void matchMovesToFront();
    void employeeWithoutTemplateSkipped();
    void noMatch();
    void searchWithInactiveLeavesNoneBehind_data();
    void searchWithInactiveLeavesNoneBehind();
    void inactiveLoadFailureShowsItsMessage();
    void failureDuringScanClosesWindow();
    void captureEndsAfterTimeLimit();
    void secondRequestWhileWaitingIsRefused();
    void neverShownWindowShownForTheQuestion();
    void activationWhileWaitingLeavesReaderAlone();

    void formLayout();
    void formWithoutReader();
    void formNotInstalledClosedWithEscape();
    void formNotConnectedInitialisesOnActivation();
    void formCancelWhileAwaiting_data();
    void formCancelWhileAwaiting();
    void formMatchesAndCloses();
    void formDetachesFromReader();
};

void TestFingerPrint::statusText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // Codes with their own text, each expected verbatim from StatusText.
    const QList<std::pair<int, const char*>> named = {
        {1036, "Finger good"},
        {1037, "Finger bad"},
        {1038, "Image received"},
        {1039, "Ready to fill buffer"},
        {1040, "FT Image Info"},
        {1041, "FT Features Info"},
        {1042, "Waiting for image"},
        {1043, "FT Registering"},
        {1044, "FT Verifying"},
        {1045, "Feature good"},
        {1046, "Feature Bad"},
        {1047, "Image good"},
        {1048, "Image bad"},
        {1052, "User verified"},
        {1053, "User Registered"},
        {1055, "User Declined"},
        {1056, "Kill thread"},
        {1057, "Register thread finished"},
        {1058, "Verify thread finished"},
    };
    for (const auto& [status, text] : named)
        QTest::addRow("%d", status) << status << QString::fromLatin1(text);
    // Codes beside named ones (1035 below the first, 1049 to 1051, 1054, 1059 above the last) plus
    // 0, -1 and 32767 all expect "Unknown", so gaps inside the range are not read as named codes.
    for (int status : {1035, 1049, 1050, 1051, 1054, 1059, 0, -1, 32767})
        QTest::addRow("%d unknown", status) << status << QStringLiteral("Unknown");
}

void TestFingerPrint::statusText()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(TFingerPrintScan::StatusText(status), text);
}

void TestFingerPrint::createLoadsActiveEmployeesOnly()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("O'Brien"), finger("\x01\x02"));
    // Naidoo is inactive and is left out; Santos has no template yet is still listed, so a missing
    // template does not keep an employee out of the load.
    f.addEnrolled(QStringLiteral("Naidoo"), finger("\x03"), false);
    f.addEnrolled(QStringLiteral("Santos"), QString());
    TFingerPrintScan& scan = f.create();
    QVERIFY(scan.ControlCreated());
    QCOMPARE(f.lastNames(), QStringList({"O'Brien", "Santos"}));
    // The stored template reads back through the encoding as the same text it was enrolled with.
    QCOMPARE(scan.Employees()->Items(0)->FingerPrint(), finger("\x01\x02"));
    QCOMPARE(f.view.statuses, QStringList({"Populating employees...", "Idle"}));
    QVERIFY(f.doubles.modal.shown.isEmpty());
    // Nothing is asked of the reader until a scan.
    QVERIFY(f.reader().calls.isEmpty());
}

void TestFingerPrint::noReaderLoadsNothingAndScansNothing()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    // With no reader installed, Create makes no control and no list; GetUser still shows the modal
    // question with the message and status, returns NothingToMatch, and never touches the reader.
    f.reader().installed = false;
    TFingerPrintScan& scan = f.create();
    QVERIFY(!scan.ControlCreated());
    QVERIFY(!scan.Employees());
    QString empNum = QStringLiteral("7");
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QCOMPARE(f.view.message, kMessage);
    QCOMPARE(scan.Status(), QStringLiteral("Not installed"));
    QCOMPARE(f.view.calls, QStringList({"ShowModal"}));
    QVERIFY(f.reader().calls.isEmpty());
    QVERIFY(!scan.IsDeviceConnected());
}

void TestFingerPrint::readerNotConnected()
{
    FingerPrintFixture f;
    f.reader().connected = false;
    TFingerPrintScan& scan = f.create();
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QCOMPARE(scan.Status(), QStringLiteral("Not connected"));
    // A window never shown is shown for the question and hidden again.
    QCOMPARE(f.view.calls, QStringList({"Show", "Hide", "ShowModal"}));
    // The connection check is the only reader call, so nothing is initialised or captured when it
    // fails.
    QCOMPARE(f.reader().calls, QStringList({"IsConnected"}));
}

void TestFingerPrint::fillingFailureShowsItsMessage()
{
    FingerPrintFixture f;
    // Dropping the table makes the employee load in Create fail; the control is still created with
    // an empty list, and the failure comes out as one Information dialog whose reason must name
    // the table in any letter case.
    f.db.exec(QStringLiteral("DROP TABLE Employee"));
    TFingerPrintScan& scan = f.create();
    QVERIFY(scan.ControlCreated());
    QCOMPARE(scan.Employees()->Count(), 0);
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    const pw::platform::ShownDialog& shown = f.doubles.modal.last();
    QCOMPARE(shown.kind, QStringLiteral("Information"));
    QVERIFY2(shown.text.startsWith(QStringLiteral("Could not populate the user list.\rReason: ")),
             qPrintable(shown.text));
    QVERIFY(shown.text.contains(QStringLiteral("EMPLOYEE"), Qt::CaseInsensitive));
    // The parts are separated by carriage returns, and the last one names the routine that raised
    // the failure.
    QVERIFY(shown.text.endsWith(QStringLiteral("\rRaised in TfrmFingerPrint.PopulateEmployees;")));
    QCOMPARE(scan.Status(), QStringLiteral("Idle"));
}

void TestFingerPrint::scanStatusesInOrder()
{
    FingerPrintFixture f;
    const QString mokoena = f.addEnrolled(QStringLiteral("Mokoena"), finger("\x11\x22\x33"));
    TFingerPrintScan& scan = f.create();
    // Statuses from Create are cleared so only the scan's own remain.
    f.view.statuses.clear();
    // Queued statuses arrive during capture: 1042 shows as "Waiting for image" and 1050, a code
    // with no text, as "Unknown", both between "Awaiting fingerprint" and "Searching...".
    f.reader().deliverStatus(1042);
    f.reader().deliverStatus(1050);
    f.reader().deliverFinger(finger("\x11\x22\x33"));
    // Starts as "99" to show the result overwrites it with Mokoena's number.
    QString empNum = QStringLiteral("99");
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, mokoena);
    QCOMPARE(f.view.statuses, QStringList({"Initialising...", "Clearing buffer...", "Awaiting fingerprint",
                                           "Waiting for image", "Unknown", "Searching...", "Idle"}));
    // The first Show and Hide come from the connection check on a window not shown before; the
    // second Show opens it for the scan and Close ends it.
    QCOMPARE(f.view.calls, QStringList({"Show", "Hide", "Show", "Close"}));
    // The enrolled template goes in as the reference and the scan as the sample before Verify;
    // StopCapture comes last, after the match.
    QCOMPARE(f.reader().calls,
             QStringList({"IsConnected", "Initialise", "IsConnected", "ClearBuffer", "Capture",
                          "SetReference", "SetSample", "Verify", "StopCapture"}));
    QVERIFY(!f.view.visible);
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestFingerPrint::stoppedCaptureKeepsItsStatus_data()
{
    QTest::addColumn<bool>("byTheWindow");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("calls");
    // Both rows expect the status left as it was when capture stopped: the window's own "Awaiting
    // fingerprint", or "Image bad" from code 1048 delivered just before the reader's stop.
    QTest::newRow("window closed") << true << "Awaiting fingerprint" << QStringList({"Show", "Close"});
    QTest::newRow("reader stopped") << false << "Image bad" << QStringList({"Show", "Close"});
}

void TestFingerPrint::stoppedCaptureKeepsItsStatus()
{
    QFETCH(bool, byTheWindow);
    QFETCH(QString, status);
    QFETCH(QStringList, calls);
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    TFingerPrintScan& scan = f.create();
    QVERIFY(scan.IsDeviceConnected());
    // IsDeviceConnected has already done the first Show and Hide, so clearing here leaves only the
    // scan's Show and Close.
    f.view.calls.clear();
    if (byTheWindow) {
        // Closing the window while the reader waits ends the capture; in the other row the reader
        // reports the stop itself.
        f.reader().duringCapture([&] { f.view.Close(); });
    } else {
        f.reader().deliverStatus(1048);
        f.reader().deliverStop();
    }
    // The finger is queued after the stop, so it is never taken: no Verify, result NothingToMatch,
    // and empNum emptied from "5".
    f.reader().deliverFinger(finger("\x01"));
    QString empNum = QStringLiteral("5");
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QVERIFY(empNum.isEmpty());
    QCOMPARE(scan.Status(), status);
    QCOMPARE(f.view.calls, calls);
    QCOMPARE(f.readerCalls("Verify"), 0);
    // The finger after the stop waits for the next capture.
    QCOMPARE(f.reader().pending(), 1);
}

void TestFingerPrint::matchMovesToFront()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x0A\x0B"));
    const QString santos = f.addEnrolled(QStringLiteral("Santos"), finger("\x0C\x0D"));
    TFingerPrintScan& scan = f.create();
    QCOMPARE(f.lastNames(), QStringList({"Mokoena", "Santos"}));

    // Santos is second, so this scan verifies Mokoena then Santos (2 Verify) and moves Santos to
    // the front.
    f.reader().deliverFinger(finger("\x0C\x0D"));
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, santos);
    QCOMPARE(f.lastNames(), QStringList({"Santos", "Mokoena"}));
    QCOMPARE(f.readerCalls("Verify"), 2);

    // After the move the same finger matches on the first try: one Verify and the order unchanged.
    f.reader().calls.clear();
    f.reader().deliverFinger(finger("\x0C\x0D"));
    empNum.clear();
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, santos);
    QCOMPARE(f.readerCalls("Verify"), 1);
    QCOMPARE(f.lastNames(), QStringList({"Santos", "Mokoena"}));
}

void TestFingerPrint::employeeWithoutTemplateSkipped()
{
    FingerPrintFixture f;
    // Santos, first in the list, has no template and gets neither SetReference nor Verify, so each
    // count is 1, both for Khan.
    f.addEnrolled(QStringLiteral("Santos"), QString());
    const QString khan = f.addEnrolled(QStringLiteral("Khan"), finger("\x44"));
    TFingerPrintScan& scan = f.create();
    f.reader().deliverFinger(finger("\x44"));
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, khan);
    QCOMPARE(f.readerCalls("SetReference"), 1);
    QCOMPARE(f.readerCalls("Verify"), 1);
}

void TestFingerPrint::noMatch()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    f.addEnrolled(QStringLiteral("Santos"), finger("\x02"));
    TFingerPrintScan& scan = f.create();
    // A finger unlike both enrolled ones is verified against each (2 Verify), gives NoMatch and
    // empties empNum from "12", leaving the order, the Idle status and the hidden window as they
    // were.
    f.reader().deliverFinger(finger("\x03"));
    QString empNum = QStringLiteral("12");
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NoMatch);
    QVERIFY(empNum.isEmpty());
    QCOMPARE(f.readerCalls("Verify"), 2);
    QCOMPARE(f.lastNames(), QStringList({"Mokoena", "Santos"}));
    QCOMPARE(scan.Status(), QStringLiteral("Idle"));
    QVERIFY(!f.view.visible);
}

void TestFingerPrint::searchWithInactiveLeavesNoneBehind_data()
{
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("matched");
    // Naidoo is inactive yet matches; the "nobody" row expects an empty number because
    // numbers.value of an absent key gives an empty string.
    QTest::newRow("inactive matched") << finger("\x22") << TFingerPrintScan::Matched << "Naidoo";
    QTest::newRow("active matched") << finger("\x11") << TFingerPrintScan::Matched << "Mokoena";
    QTest::newRow("nobody") << finger("\x77") << TFingerPrintScan::NoMatch << "";
}

void TestFingerPrint::searchWithInactiveLeavesNoneBehind()
{
    QFETCH(QString, scanned);
    QFETCH(int, result);
    QFETCH(QString, matched);
    FingerPrintFixture f;
    QMap<QString, QString> numbers;
    numbers[QStringLiteral("Mokoena")] = f.addEnrolled(QStringLiteral("Mokoena"), finger("\x11"));
    // Two active and two inactive employees; Create loads only the two active ones.
    numbers[QStringLiteral("Naidoo")] = f.addEnrolled(QStringLiteral("Naidoo"), finger("\x22"), false);
    numbers[QStringLiteral("Ndlovu")] = f.addEnrolled(QStringLiteral("Ndlovu"), finger("\x33"), false);
    f.addEnrolled(QStringLiteral("Santos"), finger("\x44"));
    TFingerPrintScan& scan = f.create();
    f.view.statuses.clear();

    // Twice, so inactive employees added by one search cannot pile up for the next.
    for (int round = 0; round < 2; ++round) {
        f.reader().deliverFinger(scanned);
        QString empNum;
        // With false as the last argument, GetUser adds inactive employees for the search (the
        // "Adding inactive employees..." status); after each round the list is back to the two
        // active ones, whether or not an inactive one matched.
        QCOMPARE(scan.GetUser(empNum, kPrompt, false), result);
        QCOMPARE(empNum, numbers.value(matched));
        QCOMPARE(f.lastNames().size(), 2);
        for (int i = 0; i < scan.Employees()->Count(); ++i)
            QVERIFY(scan.Employees()->Items(i)->Active());
        QCOMPARE(scan.Status(), QStringLiteral("Idle"));
    }
    QVERIFY(f.view.statuses.contains(QStringLiteral("Adding inactive employees...")));
}

void TestFingerPrint::inactiveLoadFailureShowsItsMessage()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x11"));
    TFingerPrintScan& scan = f.create();
    // The table is dropped after Create has loaded Mokoena, so only adding inactive employees
    // fails, with a dialog naming AddInactiveEmployees.
    f.db.exec(QStringLiteral("DROP TABLE Employee"));
    f.reader().deliverFinger(finger("\x11"));
    QString empNum;
    // The employees already in the list are still searched.
    QCOMPARE(scan.GetUser(empNum, kPrompt, false), TFingerPrintScan::Matched);
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.last().text.startsWith(
        QStringLiteral("Could not populate the user list.\rReason: ")));
    QVERIFY(f.doubles.modal.last().text.endsWith(
        QStringLiteral("\rRaised in TfrmFingerPrint.AddInactiveEmployees;")));
    QCOMPARE(scan.Status(), QStringLiteral("Idle"));
}

void TestFingerPrint::failureDuringScanClosesWindow()
{
    JammedReader jammed; // outlives the scan that holds it
    FingerPrintFixture f;
    // The scan keeps the reader in place at its creation: putting the simulated one back before
    // GetUser still leaves the scan failing in the jammed ClearBuffer.
    pw::platform::setFingerprintReader(&jammed);
    TFingerPrintScan& scan = f.create();
    pw::platform::setFingerprintReader(&f.reader());
    QVERIFY(scan.ControlCreated());
    QString empNum = QStringLiteral("3");
    // A failure inside a scan gives NoMatch, not NothingToMatch, empties empNum, shows the reason
    // with the routine name and closes the window.
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NoMatch);
    QVERIFY(empNum.isEmpty());
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(f.doubles.modal.last().text,
             QStringLiteral("Could not determine the user\rReason: The reader is jammed\rRaised in "
                            "TfrmFingerPrint.GetUser"));
    QVERIFY(!f.view.visible);
    QCOMPARE(f.view.calls.constLast(), QStringLiteral("Close"));
    QCOMPARE(scan.Status(), QStringLiteral("Idle"));
}

void TestFingerPrint::captureEndsAfterTimeLimit()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    TFingerPrintScan& scan = f.create();
    // A 20 ms limit and a reader that waits with nothing queued, so only the time limit ends the
    // capture and GetUser returns NothingToMatch.
    scan.CaptureTimeLimitMs = 20;
    f.reader().waitsWhenIdle = true;
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QVERIFY(!f.reader().capturing());
    QCOMPARE(f.readerCalls("StopCapture"), 2); // the time limit, then the window's close
    QVERIFY(!f.view.visible);
}

void TestFingerPrint::secondRequestWhileWaitingIsRefused()
{
    FingerPrintFixture f;
    const QString mokoena = f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    TFingerPrintScan& scan = f.create();
    int nestedResult = -1;
    // The nested GetUser runs while the outer one waits on the capture; it is refused with
    // NothingToMatch and brings the window to the front instead of starting a second capture, so
    // Capture runs once and the outer scan still matches.
    f.reader().duringCapture([&] {
        QString nested;
        nestedResult = scan.GetUser(nested, kPrompt, true);
    });
    f.reader().deliverFinger(finger("\x01"));
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, mokoena);
    QCOMPARE(nestedResult, TFingerPrintScan::NothingToMatch);
    QCOMPARE(f.readerCalls("Capture"), 1);
    QVERIFY(f.view.calls.contains(QStringLiteral("BringToFront")));
}

void TestFingerPrint::neverShownWindowShownForTheQuestion()
{
    FingerPrintFixture f;
    TFingerPrintScan& scan = f.create();
    // The first check shows and hides the never-shown window; once ShownOnce is set, later checks
    // make no window calls but still ask the reader, so a disconnect is seen on the next check.
    QVERIFY(scan.IsDeviceConnected());
    QCOMPARE(f.view.calls, QStringList({"Show", "Hide"}));
    QVERIFY(scan.ShownOnce());
    QVERIFY(scan.IsDeviceConnected());
    QCOMPARE(f.view.calls, QStringList({"Show", "Hide"}));
    f.reader().connected = false;
    QVERIFY(!scan.IsDeviceConnected());
}

void TestFingerPrint::activationWhileWaitingLeavesReaderAlone()
{
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    TFingerPrintScan& scan = f.create();
    // An activation during the capture does not initialise the reader again; Initialise stays at
    // the scan's single call.
    f.reader().duringCapture([&] { scan.FormActivate(); });
    f.reader().deliverFinger(finger("\x01"));
    QString empNum;
    QCOMPARE(scan.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(f.readerCalls("Initialise"), 1);
    // Shown and not scanning: an activation makes the reader ready.
    f.view.Show();
    scan.FormActivate();
    // Shown and idle, the activation initialises again, so the count reaches 2 and the status
    // reads "Initialising...".
    QCOMPARE(f.readerCalls("Initialise"), 2);
    QCOMPARE(scan.Status(), QStringLiteral("Initialising..."));
    f.reader().connected = false;
    scan.FormActivate();
    // With the reader disconnected, the same activation reports "Not connected" instead.
    QCOMPARE(scan.Status(), QStringLiteral("Not connected"));
}

// The window

void TestFingerPrint::formLayout()
{
    FingerPrintFixture f;
    TfrmFingerPrint form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Scan"));
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // A 116 by 384 tool window; the panels stack down it: message 0 to 89, reader 89 to 289 set in
    // by 8 on each side (8 + 100 + 8 = 116), status 310 to 343 and buttons 343 to 384, ending at
    // the form's height.
    QCOMPARE(form.size(), QSize(116, 384));
    QCOMPARE(form.pnlMessage->geometry(), QRect(0, 0, 116, 89));
    QVERIFY(form.lblMessage->wordWrap());
    QVERIFY(form.lblMessage->font().bold());
    QVERIFY(form.ControlCreated());
    QVERIFY(form.pnlReader);
    QCOMPARE(form.pnlReader->geometry(), QRect(8, 89, 100, 200));
    QCOMPARE(form.pnlStatus->geometry(), QRect(0, 310, 116, 33));
    QCOMPARE(form.lblStatus->font().pixelSize(), 13);
    QCOMPARE(form.pnlButtons->geometry(), QRect(0, 343, 116, 41));
    QCOMPARE(form.btnCancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(form.btnCancel->font().family(), QStringLiteral("Arial"));
    QVERIFY(form.btnCancel->font().bold());
    QCOMPARE(form.btnCancel->font().pointSize(), 16);
    QVERIFY(form.pnlButtons->rect().contains(form.btnCancel->geometry()));
    // The 5-second timer runs only while the window is shown: show starts it and close stops it.
    QCOMPARE(form.Timer1->interval(), 5000);
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.lblStatus->text(), QStringLiteral("Idle"));

    form.show();
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.Scan().ShownOnce());
    form.close();
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Timer1->isActive());
}

void TestFingerPrint::formWithoutReader()
{
    FingerPrintFixture f;
    f.reader().installed = false;
    TfrmFingerPrint form;
    // Without a reader no reader panel or employee list is made, and the reader's OnStatus hook
    // stays unset.
    QVERIFY(!form.ControlCreated());
    QVERIFY(!form.pnlReader);
    QVERIFY(!form.Scan().Employees());
    QVERIFY(!f.reader().OnStatus);
}

void TestFingerPrint::formNotInstalledClosedWithEscape()
{
    FingerPrintFixture f;
    f.reader().installed = false;
    TfrmFingerPrint form;
    QString seen;
    // The work reads the status while the real dialog is up, then presses Escape in it.
    f.showForReal([&] {
        seen = form.lblStatus->text();
        typeKey(Qt::Key_Escape);
    });
    QString empNum;
    QCOMPARE(form.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QCOMPARE(seen, QStringLiteral("Not installed"));
    QVERIFY(!form.isVisible());
    // Escape ends the dialog with mrCancel; the recorded show holds the form's class name as kind,
    // its caption, the message and status joined by a carriage return, and its single button.
    QCOMPARE(form.result(), int(mrCancel));
    const pw::platform::ShownDialog& shown = f.doubles.modal.last();
    QCOMPARE(shown.kind, QStringLiteral("TfrmFingerPrint"));
    QCOMPARE(shown.caption, QStringLiteral("Scan"));
    QCOMPARE(shown.text, kMessage + QStringLiteral("\rNot installed"));
    QCOMPARE(shown.buttons, QStringList({"&Cancel"}));
    QCOMPARE(form.lblMessage->text(), kMessage);
}

void TestFingerPrint::formNotConnectedInitialisesOnActivation()
{
    FingerPrintFixture f;
    f.reader().connected = false;
    TfrmFingerPrint form;
    QStringList seen;
    f.showForReal([&] {
        seen << form.lblStatus->text();
        // Clicking Cancel ends the not-connected dialog.
        QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    });
    QString empNum;
    QCOMPARE(form.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QCOMPARE(seen, QStringList({"Not connected"}));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(mrCancel));
    // One Initialise happens even though the reader is not connected.
    QCOMPARE(f.readerCalls("Initialise"), 1);
    QCOMPARE(f.doubles.modal.last().text, kMessage + QStringLiteral("\rNot connected"));
}

void TestFingerPrint::formCancelWhileAwaiting_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Escape, Space on the focused Cancel button, and Return must each close the window during the
    // capture.
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("space on Cancel") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestFingerPrint::formCancelWhileAwaiting()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FingerPrintFixture f;
    f.addEnrolled(QStringLiteral("Mokoena"), finger("\x01"));
    TfrmFingerPrint form;
    QString statusWhileWaiting;
    QWidget* focused = nullptr;
    bool stoppedByKey = false;
    // A key that does not close the window leaves the capture to its time limit.
    form.Scan().CaptureTimeLimitMs = 5000;
    f.reader().waitsWhenIdle = true;
    f.reader().deliverStatus(1042);
    // Inside the capture: wait for the window, note the status and focus, type the key, then check
    // at once whether capture has stopped, so the stop is the key's and not the time limit's.
    f.reader().duringCapture([&] {
        if (!QTest::qWaitForWindowActive(&form))
            return;
        statusWhileWaiting = form.lblStatus->text();
        focused = QApplication::focusWidget();
        typeKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        stoppedByKey = !f.reader().capturing();
    });
    QString empNum = QStringLiteral("4");
    QCOMPARE(form.GetUser(empNum, kPrompt, true), TFingerPrintScan::NothingToMatch);
    QCOMPARE(statusWhileWaiting, QStringLiteral("Waiting for image"));
    // Cancel holds the focus, which is where the Space row's key lands.
    QCOMPARE(focused, form.btnCancel);
    QVERIFY(stoppedByKey);
    QVERIFY(empNum.isEmpty());
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Timer1->isActive());
    // The status keeps "Waiting for image" from code 1042 after the close rather than going back
    // to Idle, and StopCapture ran exactly once.
    QCOMPARE(form.lblStatus->text(), QStringLiteral("Waiting for image"));
    QCOMPARE(f.readerCalls("StopCapture"), 1);
    QVERIFY(!f.reader().capturing());
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestFingerPrint::formMatchesAndCloses()
{
    FingerPrintFixture f;
    const QString santos = f.addEnrolled(QStringLiteral("Santos"), finger("\x05\x06"));
    TfrmFingerPrint form;
    bool visibleWhileWaiting = false;
    QString messageWhileWaiting;
    f.reader().duringCapture([&] {
        // While the reader waits, the window is visible with its timer running and shows kMessage;
        // after the match it is hidden, back to "Idle", with no dialog.
        visibleWhileWaiting = form.isVisible() && form.Timer1->isActive();
        messageWhileWaiting = form.lblMessage->text();
    });
    f.reader().deliverFinger(finger("\x05\x06"));
    QString empNum;
    QCOMPARE(form.GetUser(empNum, kPrompt, true), TFingerPrintScan::Matched);
    QCOMPARE(empNum, santos);
    QVERIFY(visibleWhileWaiting);
    QCOMPARE(messageWhileWaiting, kMessage);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.lblStatus->text(), QStringLiteral("Idle"));
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestFingerPrint::formDetachesFromReader()
{
    FingerPrintFixture f;
    {
        TfrmFingerPrint form;
        // While the form exists the reader's OnStatus hook reaches it, and code 1052 shows as
        // "User verified"; destroying the form clears the hook.
        QVERIFY(f.reader().OnStatus);
        f.reader().OnStatus(1052);
        QCOMPARE(form.lblStatus->text(), QStringLiteral("User verified"));
    }
    QVERIFY(!f.reader().OnStatus);
}

QTEST_MAIN(TestFingerPrint)
#include "test_fingerprint.moc"
