/*
 * Tests the error-reporting path from a thrown exception to the shown report window and its saved
 * RTF log. Guarded slots, a guarded run and a bare timer throw, and the handler builds the report
 * text from the exception plus the context fields set on ExceptionHandler. The platform doubles
 * stand in for the modal loop: they record each dialog's kind, caption, buttons and text, and can
 * run a test's own answer while the dialog is open. init gives every test fresh doubles and a
 * temporary log folder, and cleanup clears the folder list before that folder is deleted.
 */
#include "errors/exception_handler.h"
#include "errors/ezq_exception.h"
#include "errors/file_version.h"
#include "errors/guard.h"
#include "errors/guarded_application.h"
#include "errors/msg_dlg_lst.h"
#include "errors/report_log.h"
#include "platform_doubles.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <stdexcept>

namespace {

// Separator of 53 dashes that the report puts around each section heading; contextOfTheReport also
// expects it right after the last info line.
const QString kRule = QString(53, '-');
// The doubles' clock stands at 11 December 2026, 18:07.
const QString kLogName = QStringLiteral("20261211 1807.rtf");

// Gives an empty array when the file cannot be opened, so a missing log fails the comparison
// instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The part of every error report after the report's own lines.
QString systemPart()
{
    // Joined with '\n' and no trailing newline, because callers add the blank line that follows
    // it. Only the last line is read live from QSysInfo, so it is the one value that follows the
    // machine running the test.
    return QStringList{kRule,
                       "Application Information...",
                       kRule,
                       "Title: Platewatch",
                       "Version: " + TFileVersion::StampedVersion(),
                       kRule,
                       "Operating System Information...",
                       kRule,
                       "Computer Name: KITCHEN-1",
                       "Current User: cook",
                       "Platform: Debian GNU/Linux 12 (bookworm)",
                       "Version: " + QSysInfo::kernelVersion()}
        .join('\n');
}

} // namespace

// Qt Test runs each private slot as one case, calling init before and cleanup after every one.
class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exceptionFromAButtonIsReportedAndLogged();
    void contextOfTheReport();
    void standardExceptionsAreReportedToo();
    void failureWhileTheReportIsOpenOpensNoSecondReport();
    void reportThatFailsLeavesTheProgramRunning();
    void logGoesWhereItCanBeWritten();
    void logThatCannotBeWrittenIsSaid();
    void reportWindowKeysAndClicks();
    void rtfEscapesItsSpecialCharacters();
    void fileVersion();
    void reportOpensAtItsTopAndScrollsByKeypad();
    void reportAfterTheProgramFileWasMoved();

private:
    // Replaced in every init, so dialogs recorded by one case never count in the next.
    std::unique_ptr<pw::test::PlatformDoubles> m_doubles;
    // Deleting the QTemporaryDir also removes every log the case wrote.
    std::unique_ptr<QTemporaryDir> m_logs;
};

// Points all logs at the temporary folder so no case writes outside it; the display name is the
// caption the report dialog is expected to carry.
void TestErrorReport::init()
{
    m_doubles = std::make_unique<pw::test::PlatformDoubles>();
    m_logs = std::make_unique<QTemporaryDir>();
    pw::errors::setLogFolders({m_logs->path()});
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Platewatch"));
}

// The folder list is emptied before the directory is deleted, so nothing later can write a log
// into a path that no longer exists.
void TestErrorReport::cleanup()
{
    pw::errors::setLogFolders({});
    m_doubles.reset();
    m_logs.reset();
}

// The handler's guard reports what it let go; the program carries on.
void TestErrorReport::exceptionFromAButtonIsReportedAndLogged()
{
    QPushButton button(QStringLiteral("Done (4)"));
    // The lambda's exception never reaches the button; the guard catches it and hands it to the
    // report.
    pw::connectGuarded(&button, &QPushButton::clicked, &button,
                       [] { throw pw::Exception(QStringLiteral("Printer \"Labels\" is not installed")); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(m_doubles->modal.shown.size(), 1);
    const pw::platform::ShownDialog& shown = m_doubles->modal.last();
    QCOMPARE(shown.kind, QStringLiteral("TfrmMsgDlgLst"));
    QCOMPARE(shown.caption, QStringLiteral("Platewatch"));
    QCOMPARE(shown.buttons, QStringList{QStringLiteral("&Close")});
    // The log name is the doubles' clock as "yyyyMMdd hhmm" plus ".rtf".
    const QString logFile = QDir(m_logs->path()).absoluteFilePath(kLogName);
    // With no context set, the heading and "Raised In" show their defaults, and the saved-log line
    // comes last, after the system part.
    QCOMPARE(shown.text, QStringList({"An Error Has Occurred", "",
                                      "Error: Printer \"Labels\" is not installed", "", "Raised In: Not Set",
                                      "", systemPart(), "", "Log file has been saved to " + logFile})
                             .join('\n'));

    // The log is written before the saved-log line is added, which is why that line is absent from
    // the file while the report lines are present.
    const QByteArray rtf = readAll(logFile);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // The colour table's first entry is red, and the error line picks it with \cf1 and turns it
    // off with \cf0.
    QVERIFY(rtf.contains("\\red255\\green0\\blue0;"));
    QVERIFY(rtf.contains("\\cf1 \\b Error: Printer \"Labels\" is not installed\\b0\\cf0\\par"));
    QVERIFY(rtf.contains("\\b An Error Has Occurred\\b0\\par"));
    QVERIFY(rtf.contains("Computer Name: KITCHEN-1\\par"));
    QVERIFY(!rtf.contains("Log file has been saved"));

    // Still running: the next failures in the same minute keep the first log and
    // have logs of their own.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(m_doubles->modal.shown.size(), 3);
    // Names are sorted, and " (2)" sorts before ".rtf" because a space (0x20) comes before a dot
    // (0x2E); so the first log ends the list.
    QCOMPARE(QDir(m_logs->path()).entryList(QDir::Files),
             QStringList({"20261211 1807 (2).rtf", "20261211 1807 (3).rtf", kLogName}));
    QVERIFY(m_doubles->modal.last().text.endsWith(
        "Log file has been saved to " + QDir(m_logs->path()).absoluteFilePath("20261211 1807 (3).rtf")));
    // Later reports in the same minute take numbered names and leave the first file byte for byte
    // unchanged.
    QCOMPARE(readAll(logFile), rtf);
}

void TestErrorReport::contextOfTheReport()
{
    // These fields hold context for the next report only.
    ExceptionHandler->Heading = QStringLiteral("Failed to save global changes");
    ExceptionHandler->RaisedIn = QStringLiteral("TfrmSettings.SaveChanges");
    ExceptionHandler->ExtraMessage = QStringLiteral("The settings were not saved.");
    ExceptionHandler->Info = QStringList{QStringLiteral("Till: 3")};
    // Thrown from a timer, with no guarded connection, so it reaches the handler only through the
    // GuardedApplication made in main; QTRY_COMPARE keeps the event loop running until the dialog
    // is recorded.
    QTimer::singleShot(0, [] {
        throw EZQException(QStringLiteral("No value for DAY START"), {"Class: GLOBAL", "Key: DAY START"},
                           QStringLiteral("TSysDataItem.AsTime"));
    });
    QTRY_COMPARE(m_doubles->modal.shown.size(), 1);

    const QString report = m_doubles->modal.last().text;
    // The order is heading, error, Raised In from the exception, then the extra message, then
    // "Additional Information" with the handler's Info ahead of the exception's own lines, and
    // then the first separator.
    QVERIFY2(report.startsWith(
                 QStringList({"Failed to save global changes", "", "Error: No value for DAY START", "",
                              "Raised In: TSysDataItem.AsTime", "", "The settings were not saved.",
                              "Additional Information", "Till: 3", "Class: GLOBAL", "Key: DAY START", kRule})
                     .join('\n')),
             qPrintable(report));

    // The context was for that report only.
    QCOMPARE(ExceptionHandler->Heading, QStringLiteral("An Error Has Occurred"));
    // Each field is back at its default once that report was shown.
    QCOMPARE(ExceptionHandler->RaisedIn, QStringLiteral("Not Set"));
    QCOMPARE(ExceptionHandler->ExtraMessage, QString());
    QVERIFY(ExceptionHandler->Info.isEmpty());
}

void TestErrorReport::standardExceptionsAreReportedToo()
{
    // The message of a std::exception is taken from what(), with the same default heading and
    // Raised In as a pw::Exception.
    QPushButton button;
    pw::connectGuarded(&button, &QPushButton::clicked, &button,
                       [] { throw std::runtime_error("vector too long"); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(m_doubles->modal.shown.size(), 1);
    QVERIFY(m_doubles->modal.last().text.startsWith(
        QStringLiteral("An Error Has Occurred\n\nError: vector too long\n\nRaised In: Not Set\n")));
}

// Whatever fails inside the report's own event loop must not open a report over
// it: a report window that fails would otherwise stack reports without end.
void TestErrorReport::failureWhileTheReportIsOpenOpensNoSecondReport()
{
    // The answer runs while the report is open: it queues a throw on the dialog, delivers it at
    // once, and then closes the dialog with result 1.
    m_doubles->modal.answerWith([](QDialog& dialog) {
        QMetaObject::invokeMethod(
            &dialog, [] { throw pw::Exception(QStringLiteral("Paint failed")); }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents(&dialog);
        return 1;
    });
    QPushButton button;
    pw::connectGuarded(&button, &QPushButton::clicked, &button,
                       [] { throw pw::Exception(QStringLiteral("first")); });
    button.show();
    // The inner failure must yield exactly this critical log line; it opens no dialog.
    QTest::ignoreMessage(QtCriticalMsg, "Failed while an error report was open: Paint failed");
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(m_doubles->modal.shown.size(), 1);
    QVERIFY(m_doubles->modal.last().text.contains(QStringLiteral("Error: first")));

    // Once it is closed, the next failure has a report of its own.
    QTest::mouseClick(&button, Qt::LeftButton);
    // The open-report state ends when the first dialog returns, so the next click gets a new
    // dialog.
    QCOMPARE(m_doubles->modal.shown.size(), 2);
}

void TestErrorReport::reportThatFailsLeavesTheProgramRunning()
{
    // Every answer throws, standing in for a report window that cannot be shown.
    m_doubles->modal.answerWith([](QDialog&) -> int { throw std::runtime_error("no screen"); });
    ExceptionHandler->Heading = QStringLiteral("Failed to mark the order done");
    QPushButton button;
    pw::connectGuarded(&button, &QPushButton::clicked, &button,
                       [] { throw pw::Exception(QStringLiteral("boom")); });
    button.show();
    // The message names the report's own failure first and the failure being reported in brackets.
    QTest::ignoreMessage(QtCriticalMsg, "The error report itself failed: no screen (while reporting: boom)");
    QTest::mouseClick(&button, Qt::LeftButton);
    // The context is cleared even when showing the report failed.
    QCOMPARE(ExceptionHandler->Heading, QStringLiteral("An Error Has Occurred"));

    QTest::mouseClick(&button, Qt::LeftButton);
    // Both attempts are recorded, and the second has the default heading because the custom one
    // was used up by the first.
    QCOMPARE(m_doubles->modal.shown.size(), 2);
    QVERIFY(m_doubles->modal.last().text.startsWith(QStringLiteral("An Error Has Occurred\n\nError: boom")));
}

void TestErrorReport::logGoesWhereItCanBeWritten()
{
    // The program's folder of a machine-wide install cannot be written.
    pw::errors::setLogFolders({QStringLiteral("/proc/platewatch"), m_logs->path()});
    // The form is used directly, without the handler; the first folder cannot be written, so the
    // log falls back to the next folder in the list.
    TfrmMsgDlgLst form;
    form.AddLine(QStringLiteral("An Error Has Occurred"), true);
    form.ShowReport(mtError);
    const QString written = QDir(m_logs->path()).absoluteFilePath(kLogName);
    QVERIFY(form.LogSaved());
    QCOMPARE(form.LogFileName(), written);
    QVERIFY(m_doubles->modal.last().text.endsWith(QStringLiteral("\nLog file has been saved to ") + written));
    QVERIFY(QFile::exists(written));
}

void TestErrorReport::logThatCannotBeWrittenIsSaid()
{
    // With only an unwritable folder, the report still shows, and its last line says where saving
    // was tried.
    pw::errors::setLogFolders({QStringLiteral("/proc/platewatch")});
    QPushButton button;
    pw::connectGuarded(&button, &QPushButton::clicked, &button,
                       [] { throw pw::Exception(QStringLiteral("boom")); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(m_doubles->modal.shown.size(), 1);
    // section with -1 takes the text after the last newline, which is the saving line; the failure
    // reason follows ": ".
    const QString last = m_doubles->modal.last().text.section('\n', -1);
    QVERIFY2(
        last.startsWith(QStringLiteral("Log file could not be saved to /proc/platewatch/") + kLogName + ": "),
        qPrintable(last));
}

void TestErrorReport::reportWindowKeysAndClicks()
{
    TfrmMsgDlgLst form;
    // Fixed layout values that the window keeps on creation.
    QCOMPARE(form.size(), QSize(372, 312));
    QCOMPARE(form.objectName(), QStringLiteral("frmMsgDlgLst"));
    QCOMPARE(form.TchButton1->geometry(), QRect(148, 2, 75, 40));
    QCOMPARE(form.TchButton1->text(), QStringLiteral("&Close"));
    QCOMPARE(form.Image->geometry(), QRect(4, 6, 32, 32));
    QVERIFY(form.re->isReadOnly());
    // reNums has text already before it is shown.
    QVERIFY(!form.reNums->toPlainText().isEmpty());
    form.show();

    QCOMPARE(form.re->height(), 244);
    // F1 shrinks re from 244 to 175 and shows reNums 92 high below it; 175 + 92 = 267 = 244 + 23,
    // so the bottom edge stays put in both states.
    QTest::keyClick(form.re, Qt::Key_F1);
    QCOMPARE(form.re->height(), 175);
    QCOMPARE(form.reNums->geometry(), QRect(0, 175, 372, 92));
    // A click on reNums puts both heights back.
    QTest::mouseClick(form.reNums->viewport(), Qt::LeftButton);
    QCOMPARE(form.re->height(), 244);
    QCOMPARE(form.reNums->geometry(), QRect(0, 244, 372, 23));

    // Return closes the form with result 1.
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(form.isHidden());
    QCOMPARE(form.result(), 1);
}

void TestErrorReport::rtfEscapesItsSpecialCharacters()
{
    // The line holds a backslash, braces, an accented letter and a carriage return, one of each
    // special case the encoder handles.
    const QByteArray rtf =
        pw::errors::reportToRtf({{QStringLiteral("C:\\zq {new} caf\u00e9\rnext"), false, {}}});
    QVERIFY2(rtf.contains("C:\\\\zq \\{new\\} caf\\u233?\\line next\\par"), rtf.constData());
    // The document closes with its brace and a CRLF.
    QVERIFY(rtf.endsWith("}\r\n"));
}

// The window opens at the heading and error line; keypad 2 and 8 scroll the report.
void TestErrorReport::reportOpensAtItsTopAndScrollsByKeypad()
{
    // Forty info lines make the report taller than its view, so the scroll bar has room to move.
    QStringList info;
    for (int line = 1; line <= 40; ++line)
        info << QStringLiteral("Line item %1").arg(line);
    QList<int> positions;
    int maximum = 0;
    bool exposed = false;
    // Runs inside the modal call: it shows the form, waits until it is exposed, and records the
    // scroll position at opening, after two keypad 2 presses, and after one keypad 8.
    m_doubles->modal.answerWith([&](QDialog& dialog) {
        auto& form = static_cast<TfrmMsgDlgLst&>(dialog);
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        QScrollBar* bar = form.re->verticalScrollBar();
        maximum = bar->maximum();
        positions << bar->value();
        // Keys go to the focused widget and fall back to the form when no widget has focus.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(focused, Qt::Key_2, Qt::KeypadModifier);
        QTest::keyClick(focused, Qt::Key_2, Qt::KeypadModifier);
        positions << bar->value();
        QTest::keyClick(focused, Qt::Key_8, Qt::KeypadModifier);
        positions << bar->value();
        QTest::keyClick(focused, Qt::Key_Return);
        return dialog.result();
    });
    // nullptr is passed where the other calls pass a widget.
    pw::runGuarded(nullptr,
                   [&] { throw EZQException(QStringLiteral("Order 17 not found"), info, "TLabels.Print"); });
    QCOMPARE(m_doubles->modal.shown.size(), 1);
    QVERIFY(exposed);
    QVERIFY(maximum > 0);
    QCOMPARE(positions.size(), 3);
    // The report opens at the top, moves down on 2 and back up on 8 without going below 0.
    QCOMPARE(positions[0], 0);
    QVERIFY(positions[1] > 0);
    QVERIFY(positions[2] < positions[1] && positions[2] >= 0);
}

// An update moved the program file away while the program ran: the report still
// shows, with the version of the running program.
void TestErrorReport::reportAfterTheProgramFileWasMoved()
{
    // The running executable is renamed; the scope guard renames it back even if a check fails and
    // returns early.
    const QString program = QCoreApplication::applicationFilePath();
    const QString moved = program + QStringLiteral(".old");
    QVERIFY(QFile::rename(program, moved));
    const auto back = qScopeGuard([&] { QFile::rename(moved, program); });
    pw::runGuarded(nullptr, [] { throw pw::Exception(QStringLiteral("boom")); });
    QCOMPARE(m_doubles->modal.shown.size(), 1);
    // The report shows the stamped version, so it does not need the program file at its old path.
    QVERIFY(m_doubles->modal.last().text.contains("\nVersion: " + TFileVersion::StampedVersion() + "\n"));
}

void TestErrorReport::fileVersion()
{
    // Major is -1 until a file has been read.
    TFileVersion version;
    QCOMPARE(version.Major, -1);
    version.ReadFromFile(QCoreApplication::applicationFilePath());
    // The stamped version has four dotted numbers, which are expected to match the fields read
    // from the program file.
    const QStringList parts = TFileVersion::StampedVersion().split('.');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(version.VersionText, TFileVersion::StampedVersion());
    QCOMPARE((QList<int>{version.Major, version.Minor, version.Release, version.Build}),
             (QList<int>{parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()}));

    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("labels.txt"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has the marker but no number after it, so every field stays -1 and the text becomes
    // "?.?.?.?".
    file.write("PWVERSION:not a version\n");
    file.close();
    version.ReadFromFile(plain);
    QCOMPARE(version.VersionText, QStringLiteral("?.?.?.?"));
    QCOMPARE(version.Major, -1);
    QCOMPARE(version.Build, -1);

    const QString missing = dir.filePath(QStringLiteral("gone.exe"));
    // A missing file throws a pw::Exception that names the path; reaching QFAIL means nothing was
    // thrown.
    try {
        version.ReadFromFile(missing);
        QFAIL("a missing file was read");
    } catch (const pw::Exception& e) {
        QCOMPARE(e.message(), QStringLiteral("File ") + missing + QStringLiteral(" does not exist"));
    }
}

// The guarded application must be the application object, as in the program.
int main(int argc, char** argv)
{
    // The application object must exist before the cases run, and exceptions from its event loop
    // go to the handler, which contextOfTheReport relies on.
    pw::errors::GuardedApplication app(argc, argv);
    TestErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_report.moc"
