/*
 * Tests the platform layer: the settings registry that keeps each key's values in a profile file
 * under a root folder, the Linux lock file that lets only one copy run, the swappable services,
 * the key-code table and the shell's program start. The registry tests write profiles by hand,
 * then check what is read, the exact bytes written back and the file's permission bits, so each
 * depends on the file's layout. The lock tests need Linux, and the killed-holder case also needs
 * the flock tool; elsewhere they are skipped.
 */
#include "platform/platform.h"
#include "platform/qt/settings_registry.h"
#include "platform/virtual_keys.h"
#ifdef Q_OS_LINUX
#include "platform/linux/flock_instance.h"
#endif

#include "platform_doubles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using namespace pw::platform;

namespace {
// Registry key whose last two parts name the profile's folder and file under the registry root, as
// the location check below shows.
const QString orvoKey = QStringLiteral("\\Software\\Zenquil\\Orvo");
const QString stringValue = QStringLiteral("Msde-ConnectionString");

// Writes the profile file as a person would, in a fresh folder.
QString writeProfile(const QTemporaryDir& dir, const QByteArray& text)
{
    QDir(dir.path()).mkpath(QStringLiteral("Zenquil"));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Zenquil/Orvo.conf"));
    QFile file(path);
    // A failed open is ignored; the path is returned anyway, and later reads then find no file.
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat status
    {
    };
    // Only the permission bits are kept; 0 means stat failed, so a missing file never matches a
    // row's expected mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}
} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void registryKeepsValuesInOneFilePerKey();
    void registryMissingValues();
    void registryReadsTheProfileTheDemoWrites();
    void registryReadsHandWrittenProfiles_data();
    void registryReadsHandWrittenProfiles();
    void registryWritesOnlyItsOwnLine();
    void registryKeepsThePasswordFromOthers_data();
    void registryKeepsThePasswordFromOthers();
    void registryRefusesAValueALineCannotHold();
    void registryUnopenableFolder();
    void oneCopyAtATime();
    void lockOfAKilledCopyIsGone();
    void lockThatCannotBeTakenSaysWhy();
    void servicesSwapAndComeBack();
    void virtualKeys_data();
    void virtualKeys();
    void shellStartsAProgramOnItsOwn();
};

void TestPlatform::registryKeepsValuesInOneFilePerKey()
{
    QTemporaryDir dir;
    SettingsRegistry registry(dir.path());
    // The key's last two parts become the folder and file name under the root.
    QCOMPARE(registry.location(orvoKey), QDir(dir.path()).filePath(QStringLiteral("Zenquil/Orvo.conf")));
    // Opening without create fails while no file exists; opening with create makes one.
    QVERIFY(!registry.openKey(orvoKey, false));
    QVERIFY(registry.openKey(orvoKey, true));

    // Quotes, semicolons, an apostrophe and a comma check that the value survives the file's
    // quoting unchanged.
    const QString text =
        QStringLiteral("Provider=SQLOLEDB.1;User ID=O'Brien;Password=k\"v;w;Data Source=10.0.0.5,1433;");
    QVERIFY(registry.writeString(orvoKey, QStringLiteral("Msde-ConnectionString"), text));
    QVERIFY(registry.writeBool(orvoKey, QStringLiteral("Msde-Failed"), true));

    // A second object (a later start of the program) reads the same values.
    const SettingsRegistry again(dir.path());
    QVERIFY(again.valueExists(orvoKey, QStringLiteral("Msde-ConnectionString")));
    QCOMPARE(again.readString(orvoKey, QStringLiteral("Msde-ConnectionString")),
             std::optional<QString>(text));
    QCOMPARE(again.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>(true));
    // The second object was built before this write yet sees it, so reads go back to the file
    // rather than to a copy taken at construction.
    QVERIFY(registry.writeBool(orvoKey, QStringLiteral("Msde-Failed"), false));
    QCOMPARE(again.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>(false));
    QVERIFY(QFile::exists(registry.location(orvoKey)));
}

void TestPlatform::registryMissingValues()
{
    QTemporaryDir dir;
    SettingsRegistry registry(dir.path());
    QVERIFY(registry.writeString(orvoKey, QStringLiteral("Other"), QStringLiteral("x")));
    // A value never written and a key with no file both read as an empty optional.
    QVERIFY(!registry.valueExists(orvoKey, QStringLiteral("Msde-Failed")));
    QCOMPARE(registry.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>());
    QCOMPARE(registry.readString(orvoKey, QStringLiteral("Msde-ConnectionString")), std::optional<QString>());
    QCOMPARE(registry.readString(QStringLiteral("\\Software\\Zenquil\\Nothing"), QStringLiteral("Other")),
             std::optional<QString>());
}

void TestPlatform::registryReadsTheProfileTheDemoWrites()
{
    // The form scripts/demo writes into the system-wide file.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Zenquil")));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("Zenquil/Orvo.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A quoted value inside [General], the section the registry reads from.
    file.write(
        "[General]\n"
        "Msde-ConnectionString=\"Provider=SQLite;Data Source=/home/cook/.local/share/platewatch/demo.db\"\n"
        "Msde-Failed=0\n");
    file.close();

    const SettingsRegistry registry(dir.path());
    QCOMPARE(registry.readString(orvoKey, QStringLiteral("Msde-ConnectionString")),
             std::optional<QString>(
                 QStringLiteral("Provider=SQLite;Data Source=/home/cook/.local/share/platewatch/demo.db")));
    // A stored 0 reads as false.
    QCOMPARE(registry.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>(false));
}

void TestPlatform::registryReadsHandWrittenProfiles_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");
    const QString named = QStringLiteral("Provider=SQLOLEDB.1;User ID=orvo;Password=se;cr\"et;Initial "
                                         "Catalog=bbSql;Data Source=127.0.0.1\\SQLEXPRESS;");
    // Inside quotes the value keeps its own quote, its semicolons and the backslash before the
    // instance name, and none of them is read as an escape.
    QTest::newRow("in quotes, named instance")
        << QByteArray("Msde-ConnectionString=\"") + named.toUtf8() + "\"" << named;
    QTest::newRow("without quotes, named instance")
        << QByteArray("Msde-ConnectionString=") + named.toUtf8() << named;
    // Blanks around the name, the equals sign and the quoted value are dropped.
    QTest::newRow("blanks around") << QByteArray("  Msde-ConnectionString =  \"") + named.toUtf8() + "\"  "
                                   << named;
    // Unquoted, the two leading backslashes stay two backslashes in the value.
    QTest::newRow("UNC path") << QByteArray(
                                     "Msde-ConnectionString=Provider=SQLite;Data Source=\\\\shop\\orvo.db")
                              << QStringLiteral("Provider=SQLite;Data Source=\\\\shop\\orvo.db");
    // Only the outermost quotes are removed; the inner quotes and the semicolon between them stay.
    QTest::newRow("quotes of its own")
        << QByteArray("Msde-ConnectionString=\"Password=\"k;v\";Data Source=a\"")
        << QStringLiteral("Password=\"k;v\";Data Source=a");
    // A trailing carriage return is not part of the value.
    QTest::newRow("Windows line ends")
        << QByteArray("Msde-ConnectionString=\"a;b\\c\"\r") << QStringLiteral("a;b\\c");
}

void TestPlatform::registryReadsHandWrittenProfiles()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    QTemporaryDir dir;
    // A comment line before the tested line and a second value after it check that reading skips
    // the first and still finds the second.
    const QString path = writeProfile(dir, "; kitchen profile\n[General]\n" + line + "\nMsde-Failed=1\n");
    SettingsRegistry registry(dir.path());
    QCOMPARE(registry.readString(orvoKey, stringValue), std::optional<QString>(value));
    QCOMPARE(registry.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>(true));

    // What was read, written back, comes out the same.
    QVERIFY(registry.writeString(orvoKey, stringValue, *registry.readString(orvoKey, stringValue)));
    QCOMPARE(SettingsRegistry(dir.path()).readString(orvoKey, stringValue), std::optional<QString>(value));
    // Rewriting the value leaves the comment, the section line and the following value as they
    // were.
    QVERIFY(contents(path).startsWith("; kitchen profile\n[General]\n"));
    QVERIFY(contents(path).endsWith("\nMsde-Failed=1\n"));
}

void TestPlatform::registryWritesOnlyItsOwnLine()
{
    QTemporaryDir dir;
    const QString path = writeProfile(dir, "# written by hand\n"
                                           "[General]\n"
                                           "Other=\"x;y\\z\"\n"
                                           "Msde-Failed=0\n"
                                           "\n"
                                           "[Printers]\n"
                                           "Msde-Failed=7\n");
    SettingsRegistry registry(dir.path());
    // Msde-Failed changes in place in [General]; the one under [Printers] must stay 7.
    QVERIFY(registry.writeBool(orvoKey, QStringLiteral("Msde-Failed"), true));
    QVERIFY(
        registry.writeString(orvoKey, stringValue, QStringLiteral("Provider=SQLite;Data Source=/a b.db")));
    // The new value goes after the last line of [General], before its blank line, written in
    // quotes; Other keeps its backslash untouched.
    QCOMPARE(contents(path), QByteArray("# written by hand\n"
                                        "[General]\n"
                                        "Other=\"x;y\\z\"\n"
                                        "Msde-Failed=1\n"
                                        "Msde-ConnectionString=\"Provider=SQLite;Data Source=/a b.db\"\n"
                                        "\n"
                                        "[Printers]\n"
                                        "Msde-Failed=7\n"));
    // Values of another section are not the profile's.
    QCOMPARE(registry.readBool(orvoKey, QStringLiteral("Msde-Failed")), std::optional<bool>(true));
}

void TestPlatform::registryKeepsThePasswordFromOthers_data()
{
    QTest::addColumn<int>("before"); // 0: no file yet
    QTest::addColumn<int>("after");
    // In every row other users lose all their bits, while the group keeps its bits only where it
    // could already write, so 0644 becomes 0600 and 0666 becomes 0660.
    QTest::newRow("a new profile") << 0 << 0600;
    QTest::newRow("one every user could read") << 0644 << 0600;
    QTest::newRow("one shared with the kitchen group") << 0660 << 0660;
    QTest::newRow("one every user could write") << 0666 << 0660;
}

void TestPlatform::registryKeepsThePasswordFromOthers()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir dir;
    SettingsRegistry registry(dir.path());
    const QString path = registry.location(orvoKey);
    if (before != 0) {
        writeProfile(dir, "[General]\nMsde-Failed=0\n");
        // The mode is set after writing, so each row's file starts with exactly the mode listed.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
    }
    QVERIFY(registry.openKey(orvoKey, true));
    QVERIFY(registry.writeString(orvoKey, stringValue, QStringLiteral("Password=kvw")));
    // Checked after both a string write and a bool write, so each kind of write keeps the mode.
    QCOMPARE(int(modeOf(path)), after);
    QVERIFY(registry.writeBool(orvoKey, QStringLiteral("Msde-Failed"), true));
    QCOMPARE(int(modeOf(path)), after);
}

void TestPlatform::registryRefusesAValueALineCannotHold()
{
    QTemporaryDir dir;
    SettingsRegistry registry(dir.path());
    QVERIFY(registry.writeString(orvoKey, stringValue, QStringLiteral("kept")));
    // A newline would give the file a second line, here one setting Msde-Failed, so the write
    // fails and the old value stays.
    QVERIFY(!registry.writeString(orvoKey, stringValue, QStringLiteral("Password=a\nMsde-Failed=0")));
    QCOMPARE(registry.readString(orvoKey, stringValue), std::optional<QString>(QStringLiteral("kept")));
}

void TestPlatform::registryUnopenableFolder()
{
    // The folder cannot exist: a plain file stands where it would be.
    QTemporaryDir dir;
    // A plain file named etc means etc/xdg can never be made as a folder.
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("etc"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    SettingsRegistry registry(blocker + QStringLiteral("/xdg"));
    // Every write fails and every read gives nothing, without raising.
    QVERIFY(!registry.openKey(orvoKey, true));
    QVERIFY(!registry.writeString(orvoKey, QStringLiteral("Msde-ConnectionString"), QStringLiteral("x")));
    QVERIFY(!registry.writeBool(orvoKey, QStringLiteral("Msde-Failed"), true));
    QCOMPARE(registry.readString(orvoKey, QStringLiteral("Msde-ConnectionString")), std::optional<QString>());
}

void TestPlatform::oneCopyAtATime()
{
#ifdef Q_OS_LINUX
    using Outcome = SingleInstance::Outcome;
    QTemporaryDir dir;
    {
        FlockInstance first(dir.path());
        // Claims are by name within the folder; the lock file is the name plus .lock, as the check
        // after the scope shows.
        QCOMPARE(first.claim(QStringLiteral("platewatch")).outcome, Outcome::Claimed);
        // Every kitchen account can open the lock file.
        QCOMPARE(int(modeOf(first.lockFile(QStringLiteral("platewatch")))), 0644);
        FlockInstance second(dir.path());
        // A second object in the same process still finds the name taken, so the lock is held per
        // object rather than per process.
        QCOMPARE(second.claim(QStringLiteral("platewatch")).outcome, Outcome::OtherRunning);
        // A different name takes its own lock.
        QCOMPARE(FlockInstance(dir.path()).claim(QStringLiteral("other")).outcome, Outcome::Claimed);
    }
    // The first copy has ended: the file is still there, the lock is not.
    QVERIFY(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("platewatch.lock"))));
    // Leaving the scope destroyed both objects, which released the lock while the file stayed.
    QCOMPARE(FlockInstance(dir.path()).claim(QStringLiteral("platewatch")).outcome, Outcome::Claimed);
#else
    QSKIP("The lock file is the Linux form of the claim");
#endif
}

void TestPlatform::lockOfAKilledCopyIsGone()
{
#ifdef Q_OS_LINUX
    // The flock tool provides a second process that can hold the lock.
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("flock(1) is not installed");
    QTemporaryDir dir;
    FlockInstance probe(dir.path());
    const QString file = probe.lockFile(QStringLiteral("platewatch"));
    // Another process, of another account where the test may make one, holds the lock and is killed.
    QFile(file).open(QIODevice::WriteOnly);
    // Only root may hand the file to another account; otherwise the holder runs as the same user.
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
    // 0644 lets the holder, possibly of another account, open the file for reading.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
    // The shell opens the file, locks it, and becomes the sleeping holder itself,
    // so that killing it ends the only process that holds the file open.
    QProcess holder;
    holder.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 9<\"$0\" && %1 --shared 9 && exec sleep 30").arg(flock), file});
    QVERIFY(holder.waitForStarted(5000));
    QElapsedTimer held;
    held.start();
    // The holder may not yet have its lock when it has started, so the claim is retried every 20
    // ms for up to 5 seconds.
    while (FlockInstance(dir.path()).claim(QStringLiteral("platewatch")).outcome !=
               SingleInstance::Outcome::OtherRunning &&
           held.elapsed() < 5000)
        QThread::msleep(20);
    QCOMPARE(FlockInstance(dir.path()).claim(QStringLiteral("platewatch")).outcome,
             SingleInstance::Outcome::OtherRunning);
    // Killing the only process that holds the file open releases the lock, so the probe object can
    // then claim the name.
    holder.kill();
    QVERIFY(holder.waitForFinished(5000));
    QCOMPARE(probe.claim(QStringLiteral("platewatch")).outcome, SingleInstance::Outcome::Claimed);
#else
    QSKIP("The lock file is the Linux form of the claim");
#endif
}

void TestPlatform::lockThatCannotBeTakenSaysWhy()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    // A plain file given as the lock folder cannot contain a lock file.
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    FlockInstance instance(blocker);
    const SingleInstance::Claim claim = instance.claim(QStringLiteral("platewatch"));
    QCOMPARE(claim.outcome, SingleInstance::Outcome::Failed);
    // The reason names the lock file's full path and the system's error text.
    QCOMPARE(
        claim.reason,
        QStringLiteral("The lock file %1/platewatch.lock cannot be opened: Not a directory").arg(blocker));
#else
    QSKIP("The lock file is the Linux form of the claim");
#endif
}

void TestPlatform::servicesSwapAndComeBack()
{
    // The real services, kept so that each swap can be checked as undone.
    Clock& realClock = pw::platform::clock();
    Registry& realRegistry = registry();
    {
        FakeClock fake(QDateTime(QDate(2024, 3, 1), QTime(4, 59)));
        // setClock returns the clock it replaces, null when none was set; passing null puts the
        // real clock back.
        QCOMPARE(setClock(&fake), nullptr);
        QCOMPARE(&pw::platform::clock(), &fake);
        QCOMPARE(now(), QDateTime(QDate(2024, 3, 1), QTime(4, 59)));
        QCOMPARE(setClock(nullptr), &fake);
        QCOMPARE(&pw::platform::clock(), &realClock);
    }
    {
        // Constructing the doubles installs each of them as the current service, and destroying
        // them at the end of the scope restores the real clock and registry, as checked below.
        pw::test::PlatformDoubles doubles;
        QCOMPARE(&pw::platform::clock(), &doubles.clock);
        QCOMPARE(&registry(), &doubles.registry);
        QCOMPARE(&systemInfo(), &doubles.systemInfo);
        QCOMPARE(&modalRunner(), &doubles.modal);
        // now() follows the installed double's clock after it is advanced.
        doubles.clock.advanceSeconds(60);
        QCOMPARE(now(), doubles.clock.now());
    }
    QCOMPARE(&pw::platform::clock(), &realClock);
    QCOMPARE(&registry(), &realRegistry);
}

void TestPlatform::virtualKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    // Keypad digits give codes distinct from the main-row digit, while both Enter keys give one
    // code.
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
    QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << 100;
    QTest::newRow("keypad 8") << int(Qt::Key_8) << keypad << 104;
    QTest::newRow("main 4") << int(Qt::Key_4) << 0 << 52;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
    // Without Num Lock the keypad reports navigation keys, and the code follows the key Qt
    // reports.
    QTest::newRow("keypad 4 without Num Lock") << int(Qt::Key_Left) << keypad << 37;
    QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << keypad << 12;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 109;
    // The full stop maps to different codes on the keypad and on the main keys.
    QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << 110;
    QTest::newRow("full stop") << int(Qt::Key_Period) << 0 << 190;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
    // Shift does not change a letter's code.
    QTest::newRow("shift A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 65;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << 0 << 186;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << 144;
}

void TestPlatform::virtualKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QCOMPARE(WindowsVirtualKey(key, Qt::KeyboardModifiers(modifiers)), code);
}

void TestPlatform::shellStartsAProgramOnItsOwn()
{
#ifdef Q_OS_WIN
    QSKIP("needs a POSIX shell");
#else
    QTemporaryDir dir;
    const QString mark = QDir(dir.path()).filePath(QStringLiteral("started"));
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    QVERIFY(!sh.isEmpty());
    // Both window modes must start the program; the marker is removed first so that each pass
    // proves its own start.
    for (ProgramWindow window : {ProgramWindow::Normal, ProgramWindow::Maximised}) {
        QFile::remove(mark);
        // $0 is the marker path given after the script.
        QVERIFY(shell().startProgram(sh, {QStringLiteral("-c"), QStringLiteral("echo x > \"$0\""), mark},
                                     window));
        // QTRY_VERIFY waits and retries, since the started program may not have written the file
        // when startProgram returns.
        QTRY_VERIFY(QFile::exists(mark));
    }
    // A path that names no program makes startProgram return false.
    QVERIFY(!shell().startProgram(QDir(dir.path()).filePath(QStringLiteral("BackOffice")), {},
                                  ProgramWindow::Maximised));
#endif
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
