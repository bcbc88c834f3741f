/*
 * Tests for the permission check in TApp, run through an AccessFixture. The fixture seeds
 * categories, activity codes, employees and shifts into a fresh database and wires TApp to
 * recording doubles. Each test queues answers (typed passwords, dialog replies, new passwords,
 * fingerprint results, clock-in outcomes), then calls GetAccess or a neighbouring entry point. It
 * then checks the messages shown, the prompts asked, the out-parameters and the rows written to
 * Activity and Employee. Settings reach TApp through a lambda that is called on each use, so a
 * test may change f.settings after construction and before the check.
 */
#include "access_doubles.h"
#include "staff_fixture.h"

#include "db/day_count.h"
#include "db/dialect.h"
#include "settings/orvo_settings.h"
#include "staff/app.h"
#include "staff/attend.h"
#include "staff/capitalise_words.h"

#include <QLocale>
#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Shown when an employee number, whether given or matched by fingerprint, loads no attendance
// record. givenEmployeeNumber and fingerprint compare it in full.
const QString kNoRecord = QStringLiteral(
    "Failed to load an attendance record for the current employee for one of the following reasons\r\r1: The "
    "employee does not exist.\r2: The employee has not clocked in yet\r3: The entered password does not "
    "belong "
    "to any employee");
// The confirmation offered when a password has outlived ForcePasswordChangeDays. The forced-change
// tests expect it as the first message.
const QString kForceChange = QStringLiteral("Your password needs to be changed\rIf you don't change it now "
                                            "you will not be able to continue\r\rChange it "
                                            "now");

// The shop's staff and activity codes, and the permission check with its ports as doubles.
// The manager holds every code but XX002; the cook holds none; the supervisor holds
// GL020 but is inactive; the trainee holds GL020 and has not clocked in today.
struct AccessFixture : StaffFixture
{
    FakeAccessMessages messages;
    FakePasswordPrompts passwords;
    FakeFingerprintSignIn fingerprint;
    FakeClockIn clock;
    // Read through the Settings lambda below on each call, so changes made after the fixture is
    // built still apply.
    TAccessSettings settings;
    std::unique_ptr<TApp> app;
    // Employee numbers as the database assigned them, plus the manager's open shift, whose link a
    // granted check reports as the invoice link.
    qint64 manager = 0;
    qint64 managerShift = 0;
    qint64 cook = 0;
    qint64 supervisor = 0;
    qint64 trainee = 0;

    AccessFixture()
    {
        // Logged activity rows carry this as the station, which is where the |3| in expected rows
        // comes from.
        settings.TillID = 3;
        // The set-up writes many rows; none of them has to survive a crash of the machine.
        db.exec("PRAGMA synchronous = OFF");
        // MGR lacks XX002 and no other category lists it, so every employee is refused XX002.
        addCategory("MGR", "Manager", {"GL020", "GL110", "IN010", "AT020", "XX001"});
        addCategory("KIT", "Kitchen");
        addCategory("TRN", "Trainee", {"GL020"});
        // The last argument sets LogThis. XX001 has it off, so granting XX001 writes no Activity
        // row.
        addActCode("GL020", "ACCESS SETTINGS", true);
        addActCode("AT020", "CLOCK IN OR OUT", true);
        addActCode("IN010", "VOID AN INVOICE", true);
        addActCode("XX001", "OPEN THE CASH DRAWER", false);
        addActCode("XX002", "CHANGE PRICES", true);
        // Two days old, so both manager passwords count as fresh for any ForcePasswordChangeDays
        // above 2. The other employees are left with no change date.
        const QString recently = stamp(at(today().addDays(-2), QTime(9, 0)));
        manager = addEmployee("Mokoena", "MGR",
                              {{"FirstName", "Thandi"},
                               {"Password", "1111"},
                               {"InvoicePassword", "1112"},
                               {"DatePasswordChanged", recently},
                               {"DateInvoicePasswordChanged", recently}});
        // The manager's only shift. Granted checks for the manager report this link.
        managerShift = clockIn(manager, "2026-03-10 08:00:00");
        cook = addEmployee("Santos", "KIT",
                           {{"FirstName", "Maria"}, {"Password", "5555"}, {"InvoicePassword", "5556"}});
        clockIn(cook, "2026-03-10 09:00:00");
        supervisor =
            addEmployee("Khan", "MGR", {{"FirstName", "Ayesha"}, {"Password", "7777"}, {"Active", 0}});
        // The supervisor has a shift like the manager and the cook, and differs only by Active 0.
        clockIn(supervisor, "2026-03-10 09:00:00");
        // The trainee gets no clockIn, so a check by the trainee for a code other than AT020 goes
        // through the clock-in port first.
        trainee = addEmployee("Ndlovu", "TRN", {{"FirstName", "Lwazi"}, {"Password", "8888"}});

        TAppServices services;
        services.Connection = con();
        services.Settings = [this] { return settings; };
        services.Ports = {&messages, &passwords, &fingerprint, &clock};
        // app is declared after the doubles, so it is destroyed first and never outlives the ports
        // it points at.
        app = std::make_unique<TApp>(std::move(services));
    }

    void addActCode(const QString& code, const QString& description, bool logThis)
    {
        db.insert("ActCodes", {{"ActCode", code}, {"Descriptn", description}, {"LogThis", logThis ? 1 : 0}});
    }

    // A check as the program's guarded functions ask it, with the password typed.
    bool check(const QString& code, const std::optional<QString>& typed = std::nullopt)
    {
        // With no typed password nothing is queued, so the prompt gets cancel unless the test
        // queued a password earlier.
        if (typed)
            passwords.passwords.push_back(typed);
        return app->GetAccess(code);
    }

    int logged() { return db.count("Activity"); }
    // The logged rows as "employee|station|code|text|date|time".
    QStringList activity()
    {
        QStringList rows;
        QSqlQuery query(db.connection().database());
        // Date and Time are quoted as identifiers. ORDER BY ActivityID returns rows in the order
        // they were written.
        query.exec("SELECT Employee, Station, ActCode, Activity, \"Date\", \"Time\" FROM Activity ORDER BY "
                   "ActivityID");
        while (query.next()) {
            QStringList values;
            // Six values, one per selected column, joined with | in select-list order.
            for (int i = 0; i < 6; ++i)
                values.append(query.value(i).toString());
            rows.append(values.join('|'));
        }
        return rows;
    }
    QString stored(const QString& column, qint64 empNum)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM Employee WHERE EmpNum = %2").arg(column).arg(empNum))
            .toString();
    }
};

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

class TestAccessCheck : public QObject
{
    Q_OBJECT

private slots:
    void capitaliseWords_data();
    void capitaliseWords();
    void unknownActivityCode();
    void grantedCheckIsLogged_data();
    void grantedCheckIsLogged();
    void refusals_data();
    void refusals();
    void noRightsMessageSwitchedOff();
    void givenEmployeeNumber();
    void invoicePassword_data();
    void invoicePassword();
    void passwordAge_data();
    void passwordAge();
    void forcedChangeRefusesPasswordsInUse_data();
    void forcedChangeRefusesPasswordsInUse();
    void forcedChangeCancelled();
    void clockIn_data();
    void clockIn();
    void persistUser_data();
    void persistUser();
    void activityText_data();
    void activityText();
    void invoiceActivityCarriesNumberAndAmount();
    void activityInsertOnSqlServer();
    void fingerprint_data();
    void fingerprint();
    void accessGrantedListener();
    void failures();
    void getEmpNum_data();
    void getEmpNum();
    void settingsFromTheStore();
};

void TestAccessCheck::capitaliseWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A hyphen starts a new word, so the letter after it is raised. A colon does not, so the text
    // after it is lowered.
    QTest::newRow("colon joins, hyphen separates") << "ACCESS SETTINGS:MONTH-END"
                                                   << "Access Settings:month-End";
    QTest::newRow("quote joins") << "o'BRIEN"
                                 << "O'brien";
    QTest::newRow("two blanks") << "  x"
                                << "  X";
    QTest::newRow("every separator") << "a\nb\rc d!e#f$g%h&i(j)k*l+m-n@o^p"
                                     << "A\nB\rC D!E#F$G%H&I(J)K*L+M-N@O^P";
    // Digits, points, commas and slashes do not start a word, so every letter after the 2 is
    // lowered.
    QTest::newRow("digits, points, commas, slashes join") << "2ND.PART,REST/MORE"
                                                          << "2nd.part,rest/more";
    // Only ASCII letters change case. É and é keep theirs, while the ASCII letters around them
    // follow the usual rules, which is why the final É stays upper.
    QTest::newRow("letters outside ASCII untouched")
        << QString::fromUtf8("ÉCOLE éTÉ") << QString::fromUtf8("École étÉ");
    QTest::newRow("empty") << ""
                           << "";
}

void TestAccessCheck::capitaliseWords()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CapitaliseWords(text), expected);
}

void TestAccessCheck::unknownActivityCode()
{
    AccessFixture f;
    // ZZ999 has no ActCodes row, so the check stops before any prompt even though a password was
    // queued.
    QVERIFY(!f.check("ZZ999", QString("1111")));
    QCOMPARE(f.messages.texts(),
             QStringList({"There are no activities associated with Activity Code: ZZ999"}));
    QCOMPARE(f.messages.shown.first().type, mtInformation);
    QCOMPARE(f.messages.shown.first().buttons, TMsgDlgButtons(mbOK));
    QVERIFY(f.passwords.prompts.isEmpty());
    QCOMPARE(f.logged(), 0);
    // A refused check leaves no remembered user.
    QVERIFY(f.app->LastEmpNum.isEmpty());
}

void TestAccessCheck::grantedCheckIsLogged_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("logged");
    QTest::newRow("GL020, logged") << "GL020"
                                   << "Access Settings" << true;
    QTest::newRow("code without LogThis") << "XX001"
                                          << "Open The Cash Drawer" << false;
}

void TestAccessCheck::grantedCheckIsLogged()
{
    QFETCH(QString, code);
    QFETCH(QString, prompt);
    QFETCH(bool, logged);
    AccessFixture f;
    // Milliseconds are set so the expected row shows how they are written: after a dot in the date
    // column, after a colon in the time column.
    f.doubles.clock.set(QDateTime(StaffFixture::today(), QTime(18, 4, 5, 42)));
    f.passwords.passwords.push_back(QString("1111"));
    QString empNum;
    int invoiceLink = -1;
    TAttend employee;
    // The long form: clock-in checking on, no extra text, normal password, and a TAttend to fill.
    // empNum starts empty, so the password prompt runs.
    QVERIFY(f.app->GetAccess(code, empNum, invoiceLink, true, QString(), false, &employee));
    // The prompt is the code's description passed through CapitaliseWords.
    QCOMPARE(f.passwords.prompts, QStringList({prompt}));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(empNum, number(f.manager));
    QCOMPARE(invoiceLink, int(f.managerShift));
    QCOMPARE(employee.EmpNum(), number(f.manager));
    QCOMPARE(employee.InvoiceLink(), int(f.managerShift));
    QCOMPARE(f.app->LastEmpNum, number(f.manager));
    // The manager already has a shift, so clock-in is not asked even with checkClockIn on.
    QVERIFY(f.clock.asked.isEmpty());
    // The logged text is the description as stored, in upper case, not the capitalised prompt. The
    // XX001 row expects no Activity row at all.
    QCOMPARE(f.activity(), logged ? QStringList({number(f.manager) + "|3|" + code +
                                                 "|ACCESS SETTINGS|2026-03-10 18:04:05.042|18:04:05:042"})
                                  : QStringList());
}

void TestAccessCheck::refusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed"); // empty: cancelled
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("type");
    // Nothing is queued, so the prompt returns cancel and no message is shown. The type 0 is never
    // compared.
    QTest::newRow("cancelled") << "GL020"
                               << "" << false << "" << 0;
    QTest::newRow("unknown password") << "GL020"
                                      << "4321" << false
                                      << "The password entered is not associated with any existing "
                                         "employee\r\rCheck your password and try again"
                                      << int(mtError);
    // With InvoicePasswords on, typing the invoice password where the normal one is wanted is
    // named as such rather than treated as unknown. The next row checks the reverse case.
    QTest::newRow("invoice password for the normal one")
        << "GL020"
        << "1112" << false
        << "The password entered is your Invoice password.\r\rPlease use your normal password."
        << int(mtError);
    QTest::newRow("normal password for the invoice one")
        << "GL020"
        << "1111" << true
        << "The password entered is your normal password.\r\rPlease use your invoicing password."
        << int(mtError);
    QTest::newRow("no rights") << "GL020"
                               << "5555" << false
                               << "User Santos, Maria [KIT] does not have rights \rACCESS SETTINGS"
                               << int(mtInformation);
    // No category holds XX002, so even the manager is refused it.
    QTest::newRow("right held by nobody")
        << "XX002"
        << "1111" << false << "User Mokoena, Thandi [MGR] does not have rights \rCHANGE PRICES"
        << int(mtInformation);
    // Inactive and no-rights refusals show as information, while password mistakes show as errors.
    QTest::newRow("inactive") << "GL020"
                              << "7777" << false << "User Khan, Ayesha [MGR] is marked inactive."
                              << int(mtInformation);
}

void TestAccessCheck::refusals()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(bool, invoice);
    QFETCH(QString, message);
    QFETCH(int, type);
    AccessFixture f;
    // On for every row so that the two cross-password rows can tell which password was typed.
    f.settings.InvoicePasswords = true;
    if (!typed.isEmpty())
        f.passwords.passwords.push_back(typed);
    QString empNum;
    int invoiceLink = -1;
    QVERIFY(!f.app->GetAccess(code, empNum, invoiceLink, true, QString(), invoice, nullptr));
    QCOMPARE(f.messages.texts(), message.isEmpty() ? QStringList() : QStringList({message}));
    if (!message.isEmpty()) {
        QCOMPARE(int(f.messages.shown.first().type), type);
        QCOMPARE(f.messages.shown.first().buttons, TMsgDlgButtons(mbOK));
    }
    // invoiceLink starts at -1 and must come back 0 on every refusal, including a cancel.
    QCOMPARE(invoiceLink, 0);
    QCOMPARE(f.logged(), 0);
    QVERIFY(f.clock.asked.isEmpty());
    QVERIFY(f.app->LastEmpNum.isEmpty());
}

void TestAccessCheck::noRightsMessageSwitchedOff()
{
    AccessFixture f;
    // Only the no-rights dialog is silenced. The inactive refusal below still shows its message.
    f.app->ShowNoRightsMessage = false;
    QVERIFY(!f.check("GL020", QString("5555")));
    QVERIFY(f.messages.shown.isEmpty());
    // Other refusals still say why.
    QVERIFY(!f.check("GL020", QString("7777")));
    QCOMPARE(f.messages.texts(), QStringList({"User Khan, Ayesha [MGR] is marked inactive."}));
}

void TestAccessCheck::givenEmployeeNumber()
{
    AccessFixture f;
    QString empNum = number(f.manager);
    int invoiceLink = 0;
    // A non-empty empNum skips the password prompt. The manager's rights and shift are checked
    // directly, and the grant is logged.
    QVERIFY(f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), false, nullptr));
    QVERIFY(f.passwords.prompts.isEmpty());
    QCOMPARE(f.logged(), 1);

    empNum = "9999";
    TEmployee employee;
    employee.SetLastName("Someone");
    // An unknown number loads no record, so the check refuses with kNoRecord and clears the fields
    // of the employee object passed in.
    QVERIFY(!f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), false, &employee));
    QCOMPARE(f.messages.texts(), QStringList({kNoRecord}));
    QVERIFY(employee.LastName().isEmpty());
    QVERIFY(f.passwords.prompts.isEmpty());
    // Still one row: the refusal logs nothing.
    QCOMPARE(f.logged(), 1);
}

void TestAccessCheck::invoicePassword_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    // With the setting off, an invoice check takes the normal password and the prompt has no
    // suffix. With it on, the prompt gains a second line and only the invoice password matches.
    QTest::newRow("setting off: the normal password") << false << "1111"
                                                      << "Access Settings";
    QTest::newRow("setting on: the invoice password") << true << "1112"
                                                      << "Access Settings\r(Invoice Password Needed)";
}

void TestAccessCheck::invoicePassword()
{
    QFETCH(bool, setting);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    AccessFixture f;
    f.settings.InvoicePasswords = setting;
    f.passwords.passwords.push_back(typed);
    QString empNum;
    int invoiceLink = 0;
    QVERIFY(f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), true, nullptr));
    QCOMPARE(f.passwords.prompts, QStringList({prompt}));
    QCOMPARE(empNum, number(f.manager));
}

void TestAccessCheck::passwordAge_data()
{
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("agoMinutes"); // -1: never changed
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<bool>("demanded");
    // Minutes per day, 1440. So 30 * day is 43200 minutes, and 30 * day - 60 is 43140, one hour
    // short of a 30-day life.
    const int day = 24 * 60;
    QTest::newRow("30 days, changed 30 days ago") << 30 << 30 * day << false << true;
    QTest::newRow("30 days, changed 29 days 23 hours ago") << 30 << 30 * day - 60 << false << false;
    QTest::newRow("30 days, changed 100 days ago") << 30 << 100 * day << false << true;
    // A NULL change date counts as expired.
    QTest::newRow("30 days, never changed") << 30 << -1 << false << true;
    QTest::newRow("invoice password, 30 days ago") << 30 << 30 * day << true << true;
    QTest::newRow("invoice password, 29 days 23 hours ago") << 30 << 30 * day - 60 << true << false;
    // A life of 0 or below turns expiry off however old the password is.
    QTest::newRow("0: never expires") << 0 << 1000 * day << false << false;
    QTest::newRow("negative: never expires") << -5 << 1000 * day << false << false;
}

void TestAccessCheck::passwordAge()
{
    QFETCH(int, life);
    QFETCH(int, agoMinutes);
    QFETCH(bool, invoice);
    QFETCH(bool, demanded);
    AccessFixture f;
    // The fixture clock's fixed 18:00, not the wall clock, so the stamps written below are exact.
    const QDateTime now = f.doubles.clock.now();
    const QString column = invoice ? "DateInvoicePasswordChanged" : "DatePasswordChanged";
    // Writes the chosen change column as a stamp agoMinutes before the fixture clock, or NULL for
    // -1. The other column keeps its two-day-old value.
    f.db.exec(QStringLiteral("UPDATE Employee SET %1 = %2 WHERE EmpNum = %3")
                  .arg(column, agoMinutes < 0
                                   ? QString("NULL")
                                   : "'" + StaffFixture::stamp(now.addSecs(-60LL * agoMinutes)) + "'")
                  .arg(f.manager));
    f.settings.ForcePasswordChangeDays = life;
    // On in every row so that the invoice rows prompt for and match the invoice password.
    f.settings.InvoicePasswords = true;
    f.passwords.passwords.push_back(QString(invoice ? "1112" : "1111"));
    // mrNo declines the change. A demanded change then refuses the check, and no new password is
    // asked.
    f.messages.answers.push_back(mrNo);
    QString empNum;
    int invoiceLink = 0;
    // Granted exactly when no change was demanded.
    QCOMPARE(f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), invoice, nullptr), !demanded);
    if (demanded) {
        QCOMPARE(f.messages.texts(), QStringList({kForceChange}));
        QCOMPARE(f.messages.shown.first().type, mtConfirmation);
        QCOMPARE(f.messages.shown.first().buttons, TMsgDlgButtons(mbYes | mbNo | mbCancel));
        QCOMPARE(f.logged(), 0);
    } else {
        QVERIFY(f.messages.shown.isEmpty());
    }
    QCOMPARE(f.passwords.newPasswordAsked, 0);
}

void TestAccessCheck::forcedChangeRefusesPasswordsInUse_data()
{
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("others");
    QTest::addColumn<QString>("column");
    QTest::newRow("normal password") << false << "1111"
                                     << "1111"
                                     << "5555"
                                     << "Password";
    QTest::newRow("invoice password") << true << "1112"
                                      << "1112"
                                      << "5556"
                                      << "InvoicePassword";
}

void TestAccessCheck::forcedChangeRefusesPasswordsInUse()
{
    QFETCH(bool, invoice);
    QFETCH(QString, typed);
    QFETCH(QString, own);
    QFETCH(QString, others);
    QFETCH(QString, column);
    AccessFixture f;
    // The clock is moved so the stored change time can be compared to the second.
    f.doubles.clock.set(QDateTime(StaffFixture::today(), QTime(18, 30, 15)));
    // A one-day life with passwords changed two days ago demands a change at once.
    f.settings.ForcePasswordChangeDays = 1;
    f.settings.InvoicePasswords = true;
    f.passwords.passwords.push_back(typed);
    f.messages.answers.push_back(mrYes);
    // The employee's own, another employee's, then one nobody uses, with a quote in it.
    f.passwords.newPasswords = {own, others, QString("O'NEW")};
    QString empNum;
    int invoiceLink = 0;
    // Each rejected entry is followed by another request: three new passwords asked, two invalid
    // messages after the confirmation, and the third one stored.
    QVERIFY(f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), invoice, nullptr));
    QCOMPARE(f.passwords.newPasswordAsked, 3);
    QCOMPARE(f.messages.texts(), QStringList({kForceChange, "The password entered is invalid",
                                              "The password entered is invalid"}));
    QCOMPARE(f.messages.shown.at(1).type, mtError);
    // The quote is stored as typed.
    QCOMPARE(f.stored(column, f.manager), QString("O'NEW"));
    // Reads the stored change date back as a day count through julianday, converts it with
    // fromDayCount, and compares it with the clock time at which the check ran.
    const QDateTime changed = pw::db::fromDayCount(
        f.db.scalar("SELECT julianday(Date" + column +
                    "Changed) - 2415018.5 FROM Employee WHERE EmpNum = " + number(f.manager))
            .toDouble());
    QCOMPARE(changed.toString("yyyy-MM-dd HH:mm:ss"), QString("2026-03-10 18:30:15"));
    // One Activity row: after a completed change the check goes on to grant and log.
    QCOMPARE(f.logged(), 1);

    // The new password signs in with no change asked.
    f.messages.shown.clear();
    empNum.clear();
    f.passwords.passwords.push_back(QString("O'NEW"));
    // The new change time is now, inside the one-day life, so no change is demanded and
    // newPasswordAsked stays at 3.
    QVERIFY(f.app->GetAccess("GL020", empNum, invoiceLink, true, QString(), invoice, nullptr));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.passwords.newPasswordAsked, 3);
}

void TestAccessCheck::forcedChangeCancelled()
{
    AccessFixture f;
    f.settings.ForcePasswordChangeDays = 1;
    // Yes to the change, then cancel at the new-password prompt. The check is refused and the old
    // password stays stored.
    f.messages.answers.push_back(mrYes);
    f.passwords.newPasswords = {std::nullopt};
    QVERIFY(!f.check("GL020", QString("1111")));
    QCOMPARE(f.stored("Password", f.manager), QString("1111"));
    QCOMPARE(f.messages.texts(), QStringList({kForceChange}));
    QCOMPARE(f.logged(), 0);
}

void TestAccessCheck::clockIn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("checkClockIn");
    QTest::addColumn<int>("clockResult"); // -1: no clock-in expected
    QTest::addColumn<bool>("granted");
    // A check for AT020 itself never calls the clock-in port.
    QTest::newRow("AT020: no clock-in") << "AT020" << true << -1 << true;
    QTest::newRow("clock-in not wanted") << "GL020" << false << -1 << true;
    // Results 0 and 4 both refuse the check. Only 1 grants.
    QTest::newRow("clock-in cancelled") << "GL020" << true << 0 << false;
    QTest::newRow("already clocked in meanwhile") << "GL020" << true << 4 << false;
    QTest::newRow("clocked in") << "GL020" << true << 1 << true;
}

void TestAccessCheck::clockIn()
{
    QFETCH(QString, code);
    QFETCH(bool, checkClockIn);
    QFETCH(int, clockResult);
    QFETCH(bool, granted);
    AccessFixture f;
    // Moves AT020 from the manager category to the trainee's, so the trainee holds both GL020 and
    // AT020 and serves every row.
    f.db.exec(
        QStringLiteral("UPDATE Permiss SET EmpCat = 'TRN' WHERE EmpCat = 'MGR' AND AccessCode = 'AT020'"));
    qint64 shift = 0;
    // On result 1 the double writes a real shift, as a clock-in would, so the record TApp reloads
    // afterwards has a link.
    f.clock.action = [&](const QString& empNum) {
        if (clockResult == 1)
            shift = f.clockIn(empNum.toLongLong(), "2026-03-10 18:00:00");
        return clockResult;
    };
    // The trainee has no shift of its own, which is what makes a GL020 check reach the clock port.
    f.passwords.passwords.push_back(QString("8888"));
    QString empNum;
    int invoiceLink = -1;
    TAttend employee;
    QCOMPARE(f.app->GetAccess(code, empNum, invoiceLink, checkClockIn, QString(), false, &employee), granted);
    QCOMPARE(f.clock.asked, clockResult < 0 ? QStringList() : QStringList({number(f.trainee)}));
    // invoiceLink comes back 0 even when the clock-in made a shift. Only the TAttend carries the
    // new link.
    QCOMPARE(invoiceLink, 0);
    QCOMPARE(f.logged(), granted ? 1 : 0);
    if (granted)
        QCOMPARE(employee.InvoiceLink(), int(shift)); // the record reloaded after the clock-in
    QVERIFY(f.messages.shown.isEmpty());
}

void TestAccessCheck::persistUser_data()
{
    QTest::addColumn<bool>("persist");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestAccessCheck::persistUser()
{
    QFETCH(bool, persist);
    AccessFixture f;
    // With PersistUser, the employee from the first granted check is reused by later checks.
    f.settings.PersistUser = persist;
    QVERIFY(f.check("GL020", QString("1111")));
    // Without persistence the second check prompts again, so a password is queued for it.
    if (!persist)
        f.passwords.passwords.push_back(QString("1111"));
    QVERIFY(f.check("GL020"));
    QCOMPARE(f.passwords.prompts.size(), persist ? 1 : 2);
    QCOMPARE(f.activity().size(), 2);
    QVERIFY(f.activity().at(1).startsWith(number(f.manager) + "|3|GL020|"));
    // The rights still count for the kept employee.
    QVERIFY(!f.check("XX002"));
    QCOMPARE(f.passwords.prompts.size(), persist ? 1 : 3);
}

void TestAccessCheck::activityText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("actText");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("prompt");
    // Sixty characters. Only the first fifty reach the Activity column, while the prompt shows all
    // sixty capitalised.
    const QString sixty = QString("ABCDEFGHIJ").repeated(6);
    QTest::newRow("60 characters: the first 50") << sixty << "" << sixty.left(50) << CapitaliseWords(sixty);
    QTest::newRow("quote") << "O'BRIEN'S TILL"
                           << ""
                           << "O'BRIEN'S TILL"
                           << "O'brien's Till";
    // The extra text is appended after a colon, both in the log and in the prompt.
    QTest::newRow("with an extra text") << "ACCESS SETTINGS"
                                        << "MONTH-END"
                                        << "ACCESS SETTINGS:MONTH-END"
                                        << "Access Settings:month-End";
    // Description, colon and extra text come to 31 characters before the 40 X, so the cut to 50
    // keeps 19 X. The quote lies inside the kept part.
    QTest::newRow("extra text with a quote, cut")
        << "ACCESS SETTINGS"
        << "SIOBHAN O'BRIEN" + QString(40, 'X')
        << ("ACCESS SETTINGS:SIOBHAN O'BRIEN" + QString(40, 'X')).left(50)
        << "Access Settings:siobhan O'brien" + QString(40, 'x');
}

void TestAccessCheck::activityText()
{
    QFETCH(QString, description);
    QFETCH(QString, actText);
    QFETCH(QString, logged);
    QFETCH(QString, prompt);
    AccessFixture f;
    // The description is written with its quotes doubled so that the UPDATE itself parses.
    f.db.exec("UPDATE ActCodes SET Descriptn = '" + QString(description).replace("'", "''") +
              "' WHERE ActCode = 'GL020'");
    f.passwords.passwords.push_back(QString("1111"));
    QString empNum;
    int invoiceLink = 0;
    QString told;
    // The listener receives the full text, uncut, while the Activity column holds at most 50
    // characters.
    f.app->OnAccessGranted = [&](const QString&, const QString& text, int, const QString&) { told = text; };
    QVERIFY(f.app->GetAccess("GL020", empNum, invoiceLink, true, actText, false, nullptr));
    QCOMPARE(f.passwords.prompts, QStringList({prompt}));
    QCOMPARE(f.db.scalar("SELECT Activity FROM Activity").toString(), logged);
    QCOMPARE(told, actText.isEmpty() ? description : description + ":" + actText);
}

void TestAccessCheck::invoiceActivityCarriesNumberAndAmount()
{
    AccessFixture f;
    // A default-constructed QLocale copies the current default, so it can be restored after the
    // check.
    const QLocale previous;
    // The expected amount text assumes a US English default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Number and amount are added only to the IN010 text. They are still set for the GL020 check
    // below, which logs its description alone.
    f.app->InvoiceNumber = 4711;
    f.app->InvoiceAmount = 12.5;
    QVERIFY(f.check("IN010", QString("1111")));
    QLocale::setDefault(previous);
    QCOMPARE(f.db.scalar("SELECT Activity FROM Activity").toString(),
             QString("VOID AN INVOICE #4711 $12.50"));
    // Other codes log the text alone.
    QVERIFY(f.check("GL020", QString("1111")));
    QCOMPARE(f.db.scalar("SELECT Activity FROM Activity WHERE ActCode = 'GL020'").toString(),
             QString("ACCESS SETTINGS"));
}

void TestAccessCheck::activityInsertOnSqlServer()
{
    const pw::db::SqlServerDialect dialect;
    const QDateTime at(QDate(2026, 3, 10), QTime(9, 5, 7, 42));
    // ActivityInsertSql cuts the text to 50 characters before doubling quotes. O'BRIEN is 7
    // characters, so 43 X remain, and the quote is doubled only in the SQL literal. The date uses
    // the compact year-month-day form, and milliseconds follow a colon.
    QCOMPARE(
        TApp::ActivityInsertSql(dialect, 7, "O'BRIEN" + QString(50, 'X'), "12", "GL020", at),
        QString("INSERT INTO Activity (Employee, Station, ActCode, Activity, Date, Time ) VALUES('12', '7', "
                "'GL020', 'O''BRIEN" +
                QString(43, 'X') + "', '20260310 09:05:07:042', '09:05:07:042')"));

    // The SQLite form runs, and an activity without an employee writes nothing.
    AccessFixture f;
    f.doubles.clock.set(at);
    // An empty employee number writes no row.
    f.app->LogActivity(7, "O'BRIEN", "", "GL020");
    QCOMPARE(f.logged(), 0);
    // Quotes in the employee number and in the code are stored as given.
    f.app->LogActivity(7, "O'BRIEN", "O'1", "GL'20");
    QCOMPARE(f.activity(), QStringList({"O'1|7|GL'20|O'BRIEN|2026-03-10 09:05:07.042|09:05:07:042"}));
}

void TestAccessCheck::fingerprint_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("matched"); // "manager", "nobody" or "gone"
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("type");
    // With Available false the scanner is not asked, and the check refuses whatever result is set.
    QTest::newRow("no scan window") << false << 1 << "manager" << false
                                    << "Fingerprints not available at this time" << int(mtInformation);
    // As the rows use them: 2 refuses with a cancel notice, 0 is no match, and 1 is a match.
    QTest::newRow("cancelled or no reader")
        << true << 2 << "" << false << "Scan cancelled!" << int(mtInformation);
    QTest::newRow("no match")
        << true << 0 << "" << false
        << "The fingerprint detected is not associated with\rany existing or active employee" << int(mtError);
    QTest::newRow("matched") << true << 1 << "manager" << true << "" << 0;
    // The manager's passwords are set to NULL, to show that a fingerprint match grants with no
    // password on file.
    QTest::newRow("matched, without a password") << true << 1 << "nobody" << true << "" << 0;
    // The scanner reports a number with no employee row, so loading the record fails with
    // kNoRecord.
    QTest::newRow("matched, no longer on file")
        << true << 1 << "gone" << false << kNoRecord << int(mtInformation);
}

void TestAccessCheck::fingerprint()
{
    QFETCH(bool, available);
    QFETCH(int, result);
    QFETCH(QString, matched);
    QFETCH(bool, granted);
    QFETCH(QString, message);
    QFETCH(int, type);
    AccessFixture f;
    f.settings.UseFingerprint = true;
    f.fingerprint.available = available;
    f.fingerprint.result = result;
    if (matched == "nobody")
        f.db.exec("UPDATE Employee SET Password = NULL, InvoicePassword = NULL WHERE EmpNum = " +
                  number(f.manager));
    f.fingerprint.matchedEmpNum = matched == "gone" ? QString("9999") : number(f.manager);
    // No password is queued, so a grant can only come from the fingerprint.
    QCOMPARE(f.check("GL020"), granted);
    QVERIFY(f.passwords.prompts.isEmpty());
    // When available, the scanner gets the capitalised description as its prompt and is asked for
    // active employees only.
    QCOMPARE(f.fingerprint.prompts, available ? QStringList({"Access Settings"}) : QStringList());
    QCOMPARE(f.fingerprint.activeOnly, available ? QList<bool>({true}) : QList<bool>());
    QCOMPARE(f.messages.texts(), message.isEmpty() ? QStringList() : QStringList({message}));
    if (!message.isEmpty())
        QCOMPARE(int(f.messages.shown.first().type), type);
    QCOMPARE(f.logged(), granted ? 1 : 0);
}

void TestAccessCheck::accessGrantedListener()
{
    AccessFixture f;
    QStringList calls;
    // Receives employee number, text, shift link and code. It throws to show that a failing
    // listener neither refuses the grant nor shows a message.
    f.app->OnAccessGranted = [&](const QString& empNum, const QString& text, int link, const QString& code) {
        calls.append(QStringList({empNum, text, QString::number(link), code}).join('|'));
        throw pw::Exception("listener failed");
    };
    QVERIFY(f.check("GL020", QString("1111")));
    QCOMPARE(calls,
             QStringList({number(f.manager) + "|ACCESS SETTINGS|" + number(f.managerShift) + "|GL020"}));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.app->LastEmpNum, number(f.manager));
    // Refusals do not call it.
    QVERIFY(!f.check("GL020", QString("5555")));
    QCOMPARE(calls.size(), 1);
}

void TestAccessCheck::failures()
{
    {
        // The password prompt fails: reported, refused, the check goes on working.
        AccessFixture f;
        // AskPassword throws a pw::Exception. The check reports it as an error naming GetPassword
        // and refuses.
        f.passwords.failAsking = true;
        QVERIFY(!f.check("GL020"));
        QCOMPARE(f.messages.texts(),
                 QStringList({"Orvo failed to get the employee password\rReason: The prompt could not be "
                              "shown\r\rException Raised In: TApp.GetPassword"}));
        QCOMPARE(f.messages.shown.first().type, mtError);
    }
    {
        // A failure outside the prompts reaches the caller of GetAccess; HasAccess reports it.
        AccessFixture f;
        // Dropping ActCodes makes the code lookup fail. GetAccess lets that exception through,
        // while HasAccess catches it and reports it as information.
        f.db.exec("DROP TABLE ActCodes");
        QVERIFY_THROWS_EXCEPTION(pw::Exception, f.check("GL020"));
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(!f.app->HasAccess("GL020"));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().text.startsWith("Could not get employee access.\rReason: "));
        QVERIFY(f.messages.shown.first().text.endsWith("\rRaised in TApp.HasAccess"));
        QCOMPARE(f.messages.shown.first().type, mtInformation);
    }
    {
        // A fingerprint search that fails is reported and refused.
        AccessFixture f;
        f.settings.UseFingerprint = true;
        f.fingerprint.result = 1;
        f.fingerprint.matchedEmpNum = number(f.manager);
        // Dropping EmpCat makes the work after a fingerprint match fail. This path catches the
        // error, names GetFingerPrint and refuses.
        f.db.exec("DROP TABLE EmpCat");
        QVERIFY(!f.check("GL020"));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().text.startsWith(
            "Orvo failed to match the employee fingerprint\rReason: "));
        QVERIFY(f.messages.shown.first().text.endsWith("\r\rException Raised In: TApp.GetFingerPrint"));
    }
}

void TestAccessCheck::getEmpNum_data()
{
    QTest::addColumn<bool>("fingerprint");
    QTest::addColumn<bool>("reader");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // "manager", "quote" or ""
    QTest::addColumn<QString>("message");
    QTest::newRow("password") << false << false << "1111"
                              << "manager"
                              << "";
    QTest::newRow("password with a quote") << false << false << "O'1"
                                           << "quote"
                                           << "";
    QTest::newRow("cancelled") << false << false << ""
                               << ""
                               << "";
    // An inactive employee yields an empty number and a message of its own.
    QTest::newRow("inactive employee") << false << false << "7777"
                                       << ""
                                       << "This employee record has been marked inactive.";
    QTest::newRow("fingerprint") << true << true << ""
                                 << "manager"
                                 << "";
    // With UseFingerprint on but no reader created, GetEmpNum falls back to the password prompt.
    QTest::newRow("fingerprint on, no reader: password") << true << false << "1111"
                                                         << "manager"
                                                         << "";
}

void TestAccessCheck::getEmpNum()
{
    QFETCH(bool, fingerprint);
    QFETCH(bool, reader);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    AccessFixture f;
    // An employee whose password contains a quote, to show that the password lookup finds it.
    const qint64 quote = f.addEmployee("O'Brien", "KIT", {{"FirstName", "Siobhan"}, {"Password", "O'1"}});
    f.settings.UseFingerprint = fingerprint;
    f.fingerprint.readerCreated = reader;
    f.fingerprint.result = 1;
    f.fingerprint.matchedEmpNum = number(f.manager);
    if (!typed.isEmpty())
        f.passwords.passwords.push_back(typed);
    // The prompt arrives capitalised. The slash joins words, so out stays lower case.
    const QString empNum = f.app->GetEmpNum("To Clock in/out employee", false);
    QCOMPARE(empNum, expected == "manager" ? number(f.manager)
                     : expected == "quote" ? number(quote)
                                           : QString());
    QCOMPARE(f.messages.texts(), message.isEmpty() ? QStringList() : QStringList({message}));
    // Each row uses only one of the two prompt lists: the fingerprint's when a reader exists,
    // otherwise the password one.
    const QStringList prompts = fingerprint && reader ? f.fingerprint.prompts : f.passwords.prompts;
    QCOMPARE(prompts, QStringList({"To Clock In/out Employee"}));
    // Identifying an employee this way logs nothing.
    QCOMPARE(f.logged(), 0);
}

void TestAccessCheck::settingsFromTheStore()
{
    StaffFixture f;
    // A Tills row for till 4, so the local settings can be populated for it.
    f.db.insert("Tills", {{"TillID", 4}, {"Computer Name", "KITCHEN-4"}});
    TOrvoSettings store;
    store.SetAdoConnection(f.con());
    store.TillID = 4;
    store.Global->Populate();
    store.Local->Populate(4);
    // AccessSettingsFromOrvoSettings reads this global. The scope guard clears it on every exit,
    // including the early return of a failed comparison.
    OrvoSettings = &store;
    const auto restore = qScopeGuard([] { OrvoSettings = nullptr; });
    store.Global->Key("DAY START")->SetValue("06:30");
    store.Global->Key("GEN INV PASSWORD")->SetAsBoolean(true);
    store.Global->Key("GEN FORCE PWD CHANGE")->SetAsInteger(45);
    store.Local->Key("GEN PERSIST USER")->SetAsBoolean(true);
    store.Local->Key("GEN USE FINGERPRINT BO")->SetAsBoolean(true);

    TAccessSettings settings = AccessSettingsFromOrvoSettings();
    // DAY START 06:30 becomes a fraction of a day: 6.5 hours over 24, about 0.2708.
    QCOMPARE(settings.DayStart, 6.5 / 24.0);
    QVERIFY(settings.InvoicePasswords);
    QCOMPARE(settings.ForcePasswordChangeDays, 45);
    QVERIFY(settings.PersistUser);
    // The back-office fingerprint key counts only when the till is marked BackOffice, as the next
    // lines show.
    QVERIFY(!settings.UseFingerprint);
    QCOMPARE(settings.TillID, 4);
    store.Local->BackOffice = true;
    QVERIFY(AccessSettingsFromOrvoSettings().UseFingerprint);

    OrvoSettings = nullptr;
    // With no store set, the conversion throws.
    QVERIFY_THROWS_EXCEPTION(pw::Exception, AccessSettingsFromOrvoSettings());
}

// QTEST_MAIN builds the application object and runs each private slot, feeding each test the rows
// of its _data function.
QTEST_MAIN(TestAccessCheck)
#include "test_access_check.moc"
