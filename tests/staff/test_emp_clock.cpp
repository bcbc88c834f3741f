/*
 * Qt Test suite for the employee clock: the SQL texts it builds for SQL Server, clocking in and
 * out, picking an employee, wage arithmetic, open-table checks and the form's buttons. Most tests
 * build a fresh ClockFixture and seed employees and Attend rows through it. They set its fake
 * clock and prompt answers, call one TEmpClock method, then read back database rows, recorded
 * prompts, modal dialogs and button flags. The only state shared between tests is the dialect
 * constant, plus the default locale, which one test changes and then restores. Slots with a _data
 * twin run once per table row.
 */
#include "clock_fixture.h"
#include "db/day_count.h"
#include "db/dialect.h"
#include "errors/timer_form.h"
#include "staff/clock_sql.h"
#include "staff/open_tables.h"
#include "staff/shift_wages.h"

#include <QtTest>

#include <cmath>

using namespace pw::staff;

namespace {

// One dialect object used by every test that builds SQL for SQL Server; being const, no test can
// alter what another sees.
const pw::db::SqlServerDialect kSqlServer;

// Trading day from 05:00 on the date to 05:00 the next morning: for 10 Mar 2026 the status query
// expects '20260310 05:00:00' and '20260311 05:00:00'.
TTradingDayWindow dayOf(const QDate& date)
{
    return TTradingDayWindow{QDateTime(date, QTime(5, 0)), QDateTime(date.addDays(1), QTime(5, 0))};
}

// Money is held in ten-thousandths: 205000 prints as 20.5 and 12500 as 1.25 in the clock-in SQL
// below.
TEmployeeDetails someone(const QString& empNum)
{
    return TEmployeeDetails{QStringLiteral("Santos, Maria"), empNum, 205000, 12500, false};
}

// Confirms the clock time as it was offered.
bool confirm(TClockTimeRequest&)
{
    return true;
}

} // namespace

// Slots are grouped by area: SQL texts, status and clock-in, employee selection, wages, clock-out,
// open tables and toggling, then the form's buttons and edits.
class TestEmpClock : public QObject
{
    Q_OBJECT

private slots:
    void sqlServerTexts_data();
    void sqlServerTexts();
    void clockTimeAndNumbersWhateverTheLocale();

    void clockStatus_data();
    void clockStatus();
    void clockInAsThePermissionCheckDoes();
    void clockInWhenOnlyShiftIsClockedOut();
    void clockInWhenAlreadyClockedIn();
    void secondClockInConfirmsTheTime();
    void driverCancelsDeliverySettings();
    void driverClockInWithFloat_data();
    void driverClockInWithFloat();
    void floatNotPaidIsReported();
    void clockInFailureIsReported();
    void clockInWithoutNumberOffersTheList();

    void selectUnknownEmployee();
    void selectWithNobodyToClockIn();
    void selectWithPasswordCheck_data();
    void selectWithPasswordCheck();
    void employeeListOfThePickersDay();
    void attendanceListOfThePickersDay();
    void refreshFailureIsReported();

    void hourlyWages_data();
    void hourlyWages();
    void hourlyWagesOfNoTime();
    void shiftWages();

    void clockOutFillsTheRowAndRunsTheTotals();
    void clockOutPrompts_data();
    void clockOutPrompts();
    void clockOutWithoutShift();
    void clockOutCancelled_data();
    void clockOutCancelled();

    void openTables_data();
    void openTables();
    void toggleClock_data();
    void toggleClock();

    void clockInButtonMessagesCloseBySelves();
    void clockInButtonWithNobody();
    void buttons_data();
    void buttons();
    void changeClockInNeedsTheRight();
    void changeClockInOfAClockedOutShift();
    void changeClockInOfADriver();
    void changeClockOutRecloses();
};

// Each row pairs a builder's output, split into lines, with the exact expected lines; builders
// that return one string are wrapped in a one-element list so every row compares the same type.
void TestEmpClock::sqlServerTexts_data()
{
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");
    // Seconds are kept: inserts print this as '10 Mar 2026 18:00:05', while the trading-day
    // queries use the '20260310 05:00' form.
    const QDateTime clockTime(QDate(2026, 3, 10), QTime(18, 0, 5));

    // With no driver details, odostart and float are both written as " 0" with a leading space,
    // not as 0.
    QTest::newRow("clock in") << ClockInSql(kSqlServer, someone("7"), clockTime, std::nullopt)
                              << QStringList{"INSERT INTO attend",
                                             "(empnum, indatetime, hourlyrate, kmrate, odostart, float)",
                                             "VALUES('7','10 Mar 2026 18:00:05',20.5,1.25, 0, 0)"};
    // TShiftStart carries the odometer reading, then the float in ten-thousandths: 5000000 is
    // written as 500.
    QTest::newRow("clock in, driver")
        << ClockInSql(kSqlServer, someone("7"), clockTime, TShiftStart{12345, 5000000})
        << QStringList{"INSERT INTO attend", "(empnum, indatetime, hourlyrate, kmrate, odostart, float)",
                       "VALUES('7','10 Mar 2026 18:00:05',20.5,1.25,12345,500)"};
    // A quote in the employee number is doubled, so O'B becomes 'O''B' inside the literal.
    QTest::newRow("clock in, quote") << ClockInSql(kSqlServer, someone("O'B"), clockTime, std::nullopt)
                                     << QStringList{
                                            "INSERT INTO attend",
                                            "(empnum, indatetime, hourlyrate, kmrate, odostart, float)",
                                            "VALUES('O''B','10 Mar 2026 18:00:05',20.5,1.25, 0, 0)"};
    // The status query uses strict bounds on both ends of the window and orders by InvoiceLink, so
    // the last row read is the one with the highest key.
    QTest::newRow("status")
        << QStringList{ClockStatusSql(kSqlServer, "7", dayOf(QDate(2026, 3, 10)))}
        << QStringList{"SELECT * FROM Attend WHERE EmpNum = '7' AND (InDateTime > '20260310 05:00:00' AND "
                       "InDateTime < '20260311 05:00:00') ORDER BY InvoiceLink"};
    // AttendByLinkSql and EmployeeSql take no dialect argument, unlike the other builders.
    QTest::newRow("status by link") << QStringList{AttendByLinkSql(42)}
                                    << QStringList{"SELECT * FROM Attend WHERE InvoiceLink = 42"};
    QTest::newRow("employee") << QStringList{EmployeeSql("O'Brien")}
                              << QStringList{"SELECT * FROM employee WHERE empnum = 'O''Brien'"};
    // The window here drops the seconds. Anyone with a row still not clocked out inside the window
    // is excluded, as is anyone inactive. The inner join on empcat drops employees whose category
    // has no match.
    QTest::newRow("employees to clock in")
        << EmployeesToClockInSql(kSqlServer, dayOf(QDate(2026, 3, 10)))
        << QStringList{"SELECT empnum, doesdeliveries, lastname, firstname, hourlyrate, kmrate",
                       "FROM employee JOIN empcat",
                       "ON employee.category = empcat.category",
                       "WHERE Active <> 0",
                       "AND NOT EXISTS (SELECT TOP 1 NULL FROM Attend WHERE EmpNum = Employee.EmpNum AND "
                       "ClockedOut = 0 AND (InDateTime > '20260310 05:00' AND InDateTime < '20260311 05:00') "
                       "ORDER BY InvoiceLink DESC)",
                       "ORDER by empnum ASC"};
    // Unlike the status query, both bounds are inclusive, so a shift starting at exactly 05:00 on
    // either end of the day is listed.
    QTest::newRow("attendance list") << AttendListSql(kSqlServer, dayOf(QDate(2026, 3, 10)))
                                     << QStringList{"SELECT *", "FROM attend",
                                                    "WHERE (indatetime >= '20260310 05:00'",
                                                    "AND indatetime <= '20260311 05:00')",
                                                    "ORDER by empnum ASC"};
    // The open shift is the newest row that is neither clocked out nor cashed up, with no
    // trading-day limit.
    QTest::newRow("open shift") << OpenShiftSql(kSqlServer, "7")
                                << QStringList{"SELECT TOP 1 * FROM ATTEND", "WHERE EMPNUM='7'",
                                               "AND CLOCKEDOUT=0 AND CASHEDUP=0",
                                               "ORDER BY [INDATETIME] DESC"};
    // An open table is an invoice linked to the shift's key through DRIVERLINK, not yet closed,
    // and of TRANSTYPE 4.
    QTest::newRow("open tables") << OpenTablesSql(42)
                                 << QStringList{"SELECT INVOICENUM FROM INVOICES", "WHERE DRIVERLINK=42",
                                                "AND INVOICES.CLOSEDTABLE = 0 AND INVOICES.TRANSTYPE = 4"};
    QTest::newRow("till shifts") << ActiveTillShiftsSql()
                                 << QStringList{"SELECT * FROM TILLPOST", "WHERE TILLISACTIVE<>0",
                                                "ORDER BY SHIFTNUM ASC"};
}

// Whole lists are compared, so a change in where a statement is split into lines fails as surely
// as a change in its words.
void TestEmpClock::sqlServerTexts()
{
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

// The server reads English month names and a decimal point, whatever the workstation's language.
void TestEmpClock::clockTimeAndNumbersWhateverTheLocale()
{
    // A default-constructed QLocale is the current default, saved here so the scope guard can put
    // it back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QCOMPARE returns from the function on failure, and the guard still restores the locale, so a
    // failing check here cannot leave German formatting for later tests.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    // A fractional reading (12.5) and a float of 1234567 must come out as 12.5 and 123.4567 with
    // points. A German default would otherwise bring commas and German month names.
    const QStringList sql = ClockInSql(kSqlServer, someone("7"), QDateTime(QDate(2026, 5, 1), QTime(7, 5, 9)),
                                       TShiftStart{12.5, 1234567});
    QCOMPARE(sql.last(), QStringLiteral("VALUES('7','01 May 2026 07:05:09',20.5,1.25,12.5,123.4567)"));
}

void TestEmpClock::clockStatus_data()
{
    QTest::addColumn<QVariantList>("rows"); // (in, out or invalid) pairs, in key order
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("status");
    // An invalid QDateTime in the second slot marks a row that was never clocked out.
    const auto open = [](const QDateTime& in) { return QVariant(QVariantList{in, QDateTime()}); };
    const auto closed = [](const QDateTime& in, const QDateTime& out) {
        return QVariant(QVariantList{in, out});
    };
    using F = ClockFixture;
    // The third argument of ClockFixture::at shifts the day: at(22, 0, -1) is 22:00 the evening
    // before.
    QTest::newRow("no shift") << QVariantList{} << F::at(18, 0) << int(csNoAttendance);
    QTest::newRow("on shift") << QVariantList{open(F::at(9, 0))} << F::at(18, 0) << int(csClockedIn);
    QTest::newRow("clocked out") << QVariantList{closed(F::at(9, 0), F::at(12, 0))} << F::at(18, 0)
                                 << int(csClockedOut);
    QTest::newRow("out, then in again") << QVariantList{closed(F::at(9, 0), F::at(12, 0)), open(F::at(13, 0))}
                                        << F::at(18, 0) << int(csClockedIn);
    // The row with the higher key decides, not the earliest clock-in: the open 09:00 row loses to
    // the closed 13:00 one.
    QTest::newRow("in, then the later row out")
        << QVariantList{open(F::at(9, 0)), closed(F::at(13, 0), F::at(14, 0))} << F::at(18, 0)
        << int(csClockedOut);
    // 04:30 falls before the 05:00 boundary, so it belongs to the previous trading day and counts
    // as no attendance.
    QTest::newRow("yesterday's trading day")
        << QVariantList{open(F::at(4, 30))} << F::at(18, 0) << int(csNoAttendance);
    // A shift started at 22:00 the day before is still in the same trading day at 02:00, because
    // the day runs until 05:00.
    QTest::newRow("after midnight, same trading day")
        << QVariantList{open(F::at(22, 0, -1))} << F::at(2, 0) << int(csClockedIn);
}

void TestEmpClock::clockStatus()
{
    QFETCH(QVariantList, rows);
    QFETCH(QDateTime, now);
    QFETCH(int, status);
    ClockFixture f;
    // The trading day the status follows is taken from the fake clock, so each row can move "now".
    f.doubles.clock.set(now);
    const QString number = f.waiter();
    qint64 last = 0; // the deciding row is the one with the highest key
    for (const QVariant& row : rows) {
        const QVariantList times = row.toList();
        // Both helpers return the key of the row they insert, so after the loop last holds the key
        // of the final row.
        last = times[1].toDateTime().isValid()
                   ? f.closedShift(number, times[0].toDateTime(), times[1].toDateTime())
                   : f.shift(number, times[0].toDateTime());
    }
    // With true the query is closed after the check, which the next line verifies.
    QCOMPARE(f.clock->IsClockedIn(number, true), status);
    QVERIFY(!f.generic->Query.active());
    // Left open, the query stands on the deciding row.
    QCOMPARE(f.clock->IsClockedIn(number, false), status);
    // With no attendance there is no row to stand on, so the key is only checked otherwise.
    if (status != csNoAttendance)
        QCOMPARE(f.generic->Query.fieldByName("InvoiceLink").asLargeInt(), last);
}

// A first clock-in through a fresh clock asks no question and shows no dialog; it writes one row
// at the fake clock's time, to the second.
void TestEmpClock::clockInAsThePermissionCheckDoes()
{
    ClockFixture f;
    const QString number = f.waiter();
    f.doubles.clock.set(QDateTime(ClockFixture::today(), QTime(18, 0, 7)));

    QCOMPARE(f.clock->ClockInEmployee(number), int(crClockedIn));

    QCOMPARE(f.shifts(number), 1);
    const qint64 link = f.newestLink();
    QCOMPARE(f.attend(link, "InDateTime").toString(), QStringLiteral("2026-03-10 18:00:07"));
    QCOMPARE(f.attend(link, "OdoStart").toInt(), 0);
    QCOMPARE(f.attend(link, "Float").toDouble(), 0.0);
    // Rates come from the waiter's record and are stored as money values, 20.0 and 1.5, not in
    // ten-thousandths.
    QCOMPARE(f.attend(link, "HourlyRate").toDouble(), 20.0);
    QCOMPARE(f.attend(link, "KmRate").toDouble(), 1.5);
    QCOMPARE(f.attend(link, "ClockedOut").toInt(), 0);
    QCOMPARE(f.prompts.asked(), 0);
    QVERIFY(f.doubles.modal.shown.isEmpty());
    QCOMPARE(f.clock->IsClockedIn(number, true), int(csClockedIn));
}

// A clocked-out shift earlier in the day does not block a new one. The new row gets a higher key,
// and the morning row stays clocked out.
void TestEmpClock::clockInWhenOnlyShiftIsClockedOut()
{
    ClockFixture f;
    const QString number = f.waiter();
    const qint64 morning = f.closedShift(number, ClockFixture::at(8, 0), ClockFixture::at(12, 0));
    QCOMPARE(f.clock->ClockInEmployee(number), int(crClockedIn));
    QCOMPARE(f.shifts(number), 2);
    QVERIFY(f.newestLink() > morning);
    QCOMPARE(f.attend(morning, "ClockedOut").toInt(), 1);
}

// An employee already on shift gets crAlreadyClockedIn with no new row and no dialog.
void TestEmpClock::clockInWhenAlreadyClockedIn()
{
    ClockFixture f;
    const QString number = f.waiter();
    f.shift(number, ClockFixture::at(9, 0));
    QCOMPARE(f.clock->ClockInEmployee(number), int(crAlreadyClockedIn));
    QCOMPARE(f.shifts(number), 1);
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

// A second clock-in through the same object shows the time on the picker's date to confirm.
void TestEmpClock::secondClockInConfirmsTheTime()
{
    ClockFixture f;
    const QString first = f.waiter(QStringLiteral("Santos"));
    const QString second = f.waiter(QStringLiteral("Naidoo"));
    QCOMPARE(f.clock->ClockInEmployee(first), int(crClockedIn));
    // After a successful clock-in the object asks to confirm later clock times.
    QVERIFY(f.clock->ConfirmClockTime());
    // Moving the picker to yesterday makes the offered time 18:00 on that date, which is the fake
    // clock's time of day on the picker's date.
    f.clock->SetDate(ClockFixture::today().addDays(-1));

    // The fixture's default time prompt declines, so nothing is inserted and crNothing comes back.
    // The offered time allowed neither date nor time to be edited.
    QCOMPARE(f.clock->ClockInEmployee(second), int(crNothing));
    QCOMPARE(f.prompts.times.size(), 1);
    const TClockTimeRequest& asked = f.prompts.times.first();
    QCOMPARE(asked.ClockDateTime, ClockFixture::at(18, 0, -1));
    QVERIFY(!asked.AllowDate);
    QVERIFY(!asked.AllowTime);
    QCOMPARE(f.shifts(second), 0);

    // With the time confirmed as offered, the row is written with yesterday's date at 18:00.
    f.prompts.clockTime = confirm;
    QCOMPARE(f.clock->ClockInEmployee(second), int(crClockedIn));
    QCOMPARE(f.attend(f.newestLink(), "InDateTime").toString(), QStringLiteral("2026-03-09 18:00:00"));
}

// A driver is asked for delivery settings, with the float and till payment enabled. The default
// answer cancels, so neither an Attend nor a CASHUP row is written.
void TestEmpClock::driverCancelsDeliverySettings()
{
    ClockFixture f;
    const QString number = f.driver();
    QCOMPARE(f.clock->ClockInEmployee(number), int(crNothing));
    QCOMPARE(f.prompts.deliveries.size(), 1);
    QCOMPARE(f.prompts.deliveries.first().EmpNum, number);
    QVERIFY(f.prompts.deliveries.first().EnableFloat);
    QVERIFY(f.prompts.deliveries.first().PayFromTill);
    QCOMPARE(f.shifts(number), 0);
    QCOMPARE(f.db.count("CASHUP"), 0);
}

void TestEmpClock::driverClockInWithFloat_data()
{
    QTest::addColumn<int>("tillShift");
    QTest::addColumn<int>("cashups");
    // Till shift 0 means the float is not paid from the till, so no CASHUP row is expected.
    QTest::newRow("not paid from till") << 0 << 0;
    QTest::newRow("paid from shift 12") << 12 << 1;
}

// The float is paid out for the shift it is taken on: CASHUP carries the new row's link,
// not the link of an earlier shift of the day.
void TestEmpClock::driverClockInWithFloat()
{
    QFETCH(int, tillShift);
    QFETCH(int, cashups);
    ClockFixture f;
    const QString number = f.driver();
    const qint64 morning = f.closedShift(number, ClockFixture::at(8, 0), ClockFixture::at(12, 0));
    // The prompt fills the start reading, a float of 5000000 (500.00) and the till shift to pay it
    // from.
    f.prompts.delivery = [&](TDeliveryRequest& request) {
        request.Reading = 48213;
        request.Float = 5000000;
        request.Tillshift = tillShift;
        return true;
    };
    QCOMPARE(f.clock->ClockInEmployee(number), int(crClockedIn));
    const qint64 link = f.newestLink();
    QVERIFY(link != morning);
    QCOMPARE(f.attend(link, "OdoStart").toInt(), 48213);
    QCOMPARE(f.attend(link, "Float").toDouble(), 500.0);
    // The driver's rate is 25.0, 250000 in ten-thousandths.
    QCOMPARE(f.attend(link, "HourlyRate").toDouble(), 25.0);
    QCOMPARE(f.db.count("CASHUP"), cashups);
    if (cashups == 0)
        return;
    // The CASHUP row carries the till shift and the day at midnight. Its amount is negative, as
    // money paid out: 500 becomes -500.0.
    QCOMPARE(f.row("SELECT SHIFTNUM, DATE, CLASS, NUMBER, NAME, AMOUNT FROM CASHUP"),
             (QVariantList{12, "2026-03-10 00:00:00", "FloatIssue", link, "Paid out to " + number, -500.0}));
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

// The float of 1000000 is 100.00. A failing CASHUP insert does not undo the clock-in: the shift
// stays and two messages follow, the error reason and then an information note.
void TestEmpClock::floatNotPaidIsReported()
{
    ClockFixture f;
    const QString number = f.driver();
    f.failInserts("CASHUP", "till locked");
    f.prompts.delivery = [](TDeliveryRequest& request) {
        request.Float = 1000000;
        request.Tillshift = 3;
        return true;
    };
    QCOMPARE(f.clock->ClockInEmployee(number), int(crClockedIn));
    QCOMPARE(f.shifts(number), 1);
    QCOMPARE(f.messages().size(), 2);
    QVERIFY(f.messages().first().startsWith("Could not save the float details into the till. Reason: "));
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(f.doubles.modal.last().text, QStringLiteral("Error: The float was not paid from the till!"));
}

// When the Attend insert fails, the result is crNothing and there is one Error dialog. Its text
// joins the cause, the reason and the method name with carriage returns.
void TestEmpClock::clockInFailureIsReported()
{
    ClockFixture f;
    const QString number = f.waiter();
    f.failInserts("Attend", "disk full");
    QCOMPARE(f.clock->ClockInEmployee(number), int(crNothing));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Error"));
    const QString text = f.doubles.modal.last().text;
    QVERIFY2(text.startsWith("Could not create a new entry for employee number: " + number + "\rReason: "),
             qPrintable(text));
    QVERIFY(text.contains("disk full"));
    QVERIFY(text.endsWith("\r\rException Raised In: TfrmEmpClock.ClockInEmployee"));
}

// Without a number the employee comes from the list of those who may clock in, also
// when the clock still holds someone from before.
void TestEmpClock::clockInWithoutNumberOffersTheList()
{
    ClockFixture f;
    const QString held = f.waiter(QStringLiteral("Santos"));
    const QString chosen = f.waiter(QStringLiteral("Naidoo"));
    // Clocking in the first employee leaves the clock holding that employee and turns on time
    // confirmation, hence confirm is installed below.
    QCOMPARE(f.clock->ClockInEmployee(held), int(crClockedIn));
    f.prompts.clockTime = confirm;

    // An empty number opens the lookup list. The fixture's default lookup picks nobody, so nothing
    // is clocked.
    QCOMPARE(f.clock->ClockInEmployee(QString()), int(crNothing));
    QCOMPARE(f.prompts.lookups.size(), 1);
    QCOMPARE(f.shifts(chosen), 0);

    // Once the lookup returns chosen, that employee is clocked in and Details switches to them.
    // The held employee's single shift is untouched.
    f.prompts.lookup = chosen;
    QCOMPARE(f.clock->ClockInEmployee(QString()), int(crClockedIn));
    QCOMPARE(f.shifts(chosen), 1);
    QCOMPARE(f.clock->Details().EmpNum, chosen);
    QCOMPARE(f.clock->Details().Name, QStringLiteral("Naidoo, Pat"));
    QCOMPARE(f.shifts(held), 1);
}

// Whoever was asked for is the one to clock, or nobody: no list of other people is offered.
void TestEmpClock::selectUnknownEmployee()
{
    ClockFixture f;
    f.waiter();
    TEmployeeDetails details;
    // The false third argument skips the password check. An unknown number gives an Error naming
    // it as given, no lookup, and details left empty.
    QVERIFY(!f.clock->SelectEmployee(QStringLiteral("O'Brien"), details, false));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Error"));
    QCOMPARE(f.doubles.modal.last().text, QStringLiteral("The employee O'Brien could not be found"));
    QVERIFY(f.prompts.lookups.isEmpty());
    QVERIFY(details.EmpNum.isEmpty());
}

// The only employee is already on shift, so the list of those who may clock in is empty. This
// gives an Information message and no lookup.
void TestEmpClock::selectWithNobodyToClockIn()
{
    ClockFixture f;
    f.shift(f.waiter(), ClockFixture::at(9, 0));
    TEmployeeDetails details;
    QVERIFY(!f.clock->SelectEmployee(QString(), details, false));
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(
        f.doubles.modal.last().text,
        QStringLiteral("There are no employees available to clock in.\rIt appears all (if any) employees are "
                       "already clocked in"));
    QVERIFY(f.prompts.lookups.isEmpty());
}

void TestEmpClock::selectWithPasswordCheck_data()
{
    QTest::addColumn<QString>("identifies"); // "self", "other" or nobody
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("the employee") << "self" << true << QString();
    QTest::newRow("someone else") << "other" << false
                                  << QStringLiteral("This password does not match the selected employee.");
    QTest::newRow("nobody") << QString() << false << QString();
}

// The access double answers the password prompt with whoever is queued. An empty queue identifies
// nobody, which fails with no message of its own.
void TestEmpClock::selectWithPasswordCheck()
{
    QFETCH(QString, identifies);
    QFETCH(bool, selected);
    QFETCH(QString, message);
    ClockFixture f;
    const QString number = f.driver();
    const QString other = f.waiter();
    if (identifies == "self")
        f.access.identified.enqueue(number);
    else if (identifies == "other")
        f.access.identified.enqueue(other);
    TEmployeeDetails details;
    QCOMPARE(f.clock->SelectEmployee(number, details, true), selected);
    // The password prompt is shown once whatever the outcome.
    QCOMPARE(f.access.prompts, QStringList{"To Clock in/out by this employee"});
    QCOMPARE(f.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!selected)
        return;
    QCOMPARE(details.EmpNum, number);
    QCOMPARE(details.Name, QStringLiteral("Dlamini, Pat"));
    // Driver rates in ten-thousandths: 250000 is 25 an hour and 20000 is 2 per unit of distance.
    QCOMPARE(details.HourlyRate, std::int64_t(250000));
    QCOMPARE(details.KmRate, std::int64_t(20000));
    QVERIFY(details.DoesDeliveries);
}

// The list of who may clock in follows the trading day the picker shows: someone on
// shift since this morning is not in it, someone who left yesterday without clocking
// out is.
void TestEmpClock::employeeListOfThePickersDay()
{
    // The setup covers each case: on shift today, clocked out today, an open shift from yesterday
    // at 17:00, a driver with no shifts, an inactive employee, and one whose category "XXX" has no
    // match in empcat.
    ClockFixture f;
    const QString onShift = f.waiter(QStringLiteral("OnShift"));
    f.shift(onShift, ClockFixture::at(9, 0));
    const QString clockedOut = f.waiter(QStringLiteral("ClockedOut"));
    f.closedShift(clockedOut, ClockFixture::at(8, 0), ClockFixture::at(12, 0));
    const QString forgot = f.waiter(QStringLiteral("Forgot"));
    f.shift(forgot, ClockFixture::at(17, 0, -1));
    const QString fresh = f.driver(QStringLiteral("Fresh"));
    f.waiter(QStringLiteral("Inactive"), {{"Active", 0}});
    f.addEmployee(QStringLiteral("NoCategory"), QStringLiteral("XXX"));

    QVERIFY(f.clock->RefreshData());
    QStringList listed;
    for (f.clock->qryEmployee.first(); !f.clock->qryEmployee.eof(); f.clock->qryEmployee.next())
        listed.append(f.clock->qryEmployee.fieldByName("empnum").asString());
    // Only the clocked-out, forgotten and fresh employees may clock in: the active shift, the
    // inactive record and the unmatched category are all left out.
    QCOMPARE(listed, (QStringList{clockedOut, forgot, fresh}));

    // In yesterday's window, 05:00 on the 9th to 05:00 on the 10th, the forgotten 17:00 shift is
    // open, but today's 09:00 shift is outside.
    f.clock->SetDate(ClockFixture::today().addDays(-1));
    QVERIFY(f.clock->RefreshData());
    QVERIFY(!f.clock->qryEmployee.locate("empnum", forgot));
    QVERIFY(f.clock->qryEmployee.locate("empnum", onShift));
}

// Both ends of the trading day are in the list.
void TestEmpClock::attendanceListOfThePickersDay()
{
    // Rows at 04:59 and 05:01 fall just outside the day on each side; 05:00 today, 05:00 tomorrow
    // and the overnight shift fall inside, giving three.
    ClockFixture f;
    const QString early = f.waiter(QStringLiteral("Early"));
    const QString late = f.waiter(QStringLiteral("Late"));
    f.shift(early, ClockFixture::at(4, 59));
    const qint64 atStart = f.shift(early, ClockFixture::at(5, 0));
    const qint64 night = f.closedShift(late, ClockFixture::at(23, 0), ClockFixture::at(2, 0, 1));
    const qint64 atEnd = f.shift(late, ClockFixture::at(5, 0, 1));
    f.shift(late, ClockFixture::at(5, 1, 1));

    QVERIFY(f.clock->RefreshData());
    QList<qint64> links;
    for (int row = 0; row < f.clock->qryAttend.recordCount(); ++row) {
        f.clock->qryAttend.setCurrentRow(row);
        links.append(f.clock->qryAttend.value("InvoiceLink").toLongLong());
    }
    QCOMPARE(links.size(), 3);
    QCOMPARE(links.first(), atStart);
    QVERIFY(links.contains(night) && links.contains(atEnd));
}

// A good refresh first enables ChangeClockIn. Renaming the Attend table then makes the next
// refresh fail.
void TestEmpClock::refreshFailureIsReported()
{
    ClockFixture f;
    f.shift(f.waiter(), ClockFixture::at(9, 0));
    QVERIFY(f.clock->RefreshData());
    QVERIFY(f.clock->Buttons().ChangeClockIn);
    QSignalSpy buttons(f.clock.get(), &TEmpClock::buttonsChanged);
    f.db.exec("ALTER TABLE Attend RENAME TO AttendGone");

    QVERIFY(!f.clock->RefreshData());
    // On failure the buttons signal fires and every button returns to the TClockButtons default.
    QVERIFY(!buttons.isEmpty());
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Error"));
    const QString text = f.doubles.modal.last().text;
    QVERIFY2(text.startsWith("Could not refresh the employee table\rReason: "), qPrintable(text));
    QVERIFY(text.endsWith("\r\rException Raised In: TfrmEmpClock.RefreshData"));
    QCOMPARE(f.clock->Buttons(), TClockButtons{});
}

void TestEmpClock::hourlyWages_data()
{
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<double>("time");
    QTest::addColumn<qint64>("wages");
    // hm turns hours, minutes and seconds into a fraction of a day, the day-count form the wage
    // function takes.
    const auto hm = [](int h, int m, int s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; };
    // 8.5 hours at 200000 (20 an hour) gives 1700000.
    QTest::newRow("8 h 30 at 20") << qint64(200000) << hm(8, 30) << qint64(1700000);
    // Only the time of day counts: 1 day and 1 hour pays as 1 hour.
    QTest::newRow("25 h counts 1 h") << qint64(200000) << 1.0 + hm(1, 0) << qint64(200000);
    QTest::newRow("seconds ignored") << qint64(200000) << hm(8, 30, 59) << qint64(1700000);
    // 20 minutes at 123400 is a third of it, 41133.33, kept as 41133.
    QTest::newRow("20 min at 12.34") << qint64(123400) << hm(0, 20) << qint64(41133);
    QTest::newRow("stored after 1900-01-01") << qint64(200000) << 2.0 + hm(8, 30) << qint64(1700000);
    // A negative value still pays its time of day, 8:30 here, as the rows for whole days above
    // also show.
    QTest::newRow("negative, time of day counts") << qint64(200000) << -hm(8, 30) << qint64(1700000);
}

void TestEmpClock::hourlyWages()
{
    QFETCH(qint64, rate);
    QFETCH(double, time);
    QFETCH(qint64, wages);
    // The platform doubles record any modal dialog, so valid input can be checked to raise none.
    pw::test::PlatformDoubles doubles;
    QCOMPARE(GetHourlyWages(rate, time), wages);
    QVERIFY(doubles.modal.shown.isEmpty());
}

void TestEmpClock::hourlyWagesOfNoTime()
{
    pw::test::PlatformDoubles doubles;
    // NaN yields zero and an Error dialog whose text ends with the method name.
    QCOMPARE(GetHourlyWages(200000, std::nan("")), std::int64_t(0));
    QCOMPARE(doubles.modal.last().kind, QStringLiteral("Error"));
    QVERIFY(doubles.modal.last().text.startsWith(
        "Could not calculate the hourly wages. Defaulting to zero\rReason: "));
    QVERIFY(doubles.modal.last().text.endsWith("\r\rException Raised In: TfrmEmpClock.GetHourlyWages"));
}

void TestEmpClock::shiftWages()
{
    // In and out are deliberately reversed first: out at 09:30 minus in at 18:00 is -8.5 hours, so
    // -1700000 at 20 an hour.
    const double in = pw::db::toDayCount(ClockFixture::at(18, 0));
    const double out = pw::db::toDayCount(ClockFixture::at(9, 30));
    // Readings 100 to 150 give 50 travelled, and 50 at 15000 gives 750000, whatever the sign of
    // the time.
    const TShiftWages early = CalcShiftWages(in, out, 200000, 100, 150, 15000);
    QCOMPARE(early.TimeWages, std::int64_t(-1700000));
    QVERIFY(early.HrsWorked < 0);
    QCOMPARE(early.KmsTravlld, 50.0);
    QCOMPARE(early.TravlWages, std::int64_t(750000));

    // In the right order the time pays 1700000 and the worked time reads 8:30. Equal readings give
    // no travel pay.
    const TShiftWages day = CalcShiftWages(out, in, 200000, 0, 0, 15000);
    QCOMPARE(day.TimeWages, std::int64_t(1700000));
    QCOMPARE(pw::db::fromDayCount(day.HrsWorked).time(), QTime(8, 30));
    QCOMPARE(day.TravlWages, std::int64_t(0));
}

void TestEmpClock::clockOutFillsTheRowAndRunsTheTotals()
{
    ClockFixture f;
    const QString number = f.waiter();
    // The row is seeded with a rate of 20, so 09:00 to 17:30 comes to 8.5 hours, and 170 once
    // totals run.
    const qint64 link = f.shift(number, ClockFixture::at(9, 0), {{"HourlyRate", 20.0}});
    f.prompts.clockTime = [](TClockTimeRequest& request) {
        request.ClockDateTime = ClockFixture::at(17, 30);
        return true;
    };
    // A link of 0 makes the clock find the employee's open shift by number. A waiter is not asked
    // for delivery settings, and the query is closed afterwards.
    QVERIFY(f.clock->ClockOutEmployee(number, 0));
    QCOMPARE(f.attend(link, "OutDateTime").toString(), QStringLiteral("2026-03-10 17:30:00"));
    QCOMPARE(f.attend(link, "ClockedOut").toInt(), 1);
    QCOMPARE(f.attend(link, "OdoEnd").toInt(), 0);
    // What the totals procedure works out from the clock times.
    QCOMPARE(f.attend(link, "TimeWages").toDouble(), 170.0);
    QCOMPARE(f.attend(link, "TotalOwed").toDouble(), 170.0);
    QVERIFY(f.prompts.deliveries.isEmpty());
    QVERIFY(!f.generic->Query.active());
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestEmpClock::clockOutPrompts_data()
{
    QTest::addColumn<bool>("clockedOut");
    QTest::addColumn<bool>("byLink");
    QTest::addColumn<QString>("prompt");
    // An already clocked-out shift can only be reached by its link; its prompt reads "Re-Clock Out
    // Employee".
    QTest::newRow("on shift") << false << false << "Clock Out Employee";
    QTest::newRow("on shift, by link") << false << true << "Clock Out Employee";
    QTest::newRow("clocked out, by link") << true << true << "Re-Clock Out Employee";
}

void TestEmpClock::clockOutPrompts()
{
    QFETCH(bool, clockedOut);
    QFETCH(bool, byLink);
    QFETCH(QString, prompt);
    ClockFixture f;
    const QString number = f.driver();
    const qint64 link = clockedOut ? f.closedShift(number, ClockFixture::at(9, 0), ClockFixture::at(12, 0))
                                   : f.shift(number, ClockFixture::at(9, 0), {{"OdoStart", 48000}});
    f.prompts.clockTime = confirm;
    f.prompts.delivery = [](TDeliveryRequest& request) {
        request.Reading = 48120;
        return true;
    };
    // The offered time is the fake clock's 18:00, with date and time editable. The driver's
    // delivery prompt has the float disabled, and its reading is stored as OdoEnd.
    QVERIFY(f.clock->ClockOutEmployee(number, byLink ? int(link) : 0));
    QCOMPARE(f.prompts.times.size(), 1);
    QCOMPARE(f.prompts.times.first().Prompt, prompt);
    QCOMPARE(f.prompts.times.first().ClockDateTime, ClockFixture::at(18, 0));
    QVERIFY(f.prompts.times.first().AllowDate);
    QVERIFY(f.prompts.times.first().AllowTime);
    QCOMPARE(f.prompts.deliveries.size(), 1);
    QCOMPARE(f.prompts.deliveries.first().EmpNum, number);
    QVERIFY(!f.prompts.deliveries.first().EnableFloat);
    QCOMPARE(f.attend(link, "OdoEnd").toInt(), 48120);
    QCOMPARE(f.attend(link, "OutDateTime").toString(), QStringLiteral("2026-03-10 18:00:00"));
}

// Without an open shift there is an Information message, no time prompt, and the query is closed
// again.
void TestEmpClock::clockOutWithoutShift()
{
    ClockFixture f;
    const QString number = f.waiter();
    QVERIFY(!f.clock->ClockOutEmployee(number, 0));
    QCOMPARE(f.messages(), QStringList{"Employee " + number + " has not clocked in today"});
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QVERIFY(f.prompts.times.isEmpty());
    QVERIFY(!f.generic->Query.active());
}

void TestEmpClock::clockOutCancelled_data()
{
    QTest::addColumn<bool>("timeConfirmed");
    // The default time prompt cancels; with the time confirmed, the driver's default delivery
    // prompt cancels instead. Either way the row stays open with no out time.
    QTest::newRow("clock time cancelled") << false;
    QTest::newRow("delivery settings cancelled") << true;
}

void TestEmpClock::clockOutCancelled()
{
    QFETCH(bool, timeConfirmed);
    ClockFixture f;
    const QString number = f.driver();
    const qint64 link = f.shift(number, ClockFixture::at(9, 0));
    if (timeConfirmed)
        f.prompts.clockTime = confirm;
    QVERIFY(!f.clock->ClockOutEmployee(number, 0));
    QCOMPARE(f.attend(link, "ClockedOut").toInt(), 0);
    QVERIFY(f.attend(link, "OutDateTime").isNull());
    QVERIFY(!f.generic->Query.active());
}

void TestEmpClock::openTables_data()
{
    QTest::addColumn<bool>("onShift");
    QTest::addColumn<int>("closedTable");
    QTest::addColumn<int>("transType");
    QTest::addColumn<bool>("open");
    // Only a table invoice (TransType 4), not yet closed, on a shift still open counts. An empty
    // employee number is never reported as having open tables.
    QTest::newRow("table open") << true << 0 << 4 << true;
    QTest::newRow("table closed") << true << 1 << 4 << false;
    QTest::newRow("not a table") << true << 0 << 1 << false;
    QTest::newRow("shift over") << false << 0 << 4 << false;
}

void TestEmpClock::openTables()
{
    QFETCH(bool, onShift);
    QFETCH(int, closedTable);
    QFETCH(int, transType);
    QFETCH(bool, open);
    ClockFixture f;
    const QString number = f.waiter();
    const qint64 link = onShift ? f.shift(number, ClockFixture::at(9, 0))
                                : f.closedShift(number, ClockFixture::at(9, 0), ClockFixture::at(12, 0));
    f.db.insert("Invoices", {{"DriverLink", link}, {"ClosedTable", closedTable}, {"TransType", transType}});
    QCOMPARE(EmployeeHasOpenTables(number, *f.generic), open);
    QVERIFY(!f.generic->Query.active());
    QVERIFY(!EmployeeHasOpenTables(QString(), *f.generic));
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestEmpClock::toggleClock_data()
{
    QTest::addColumn<bool>("onShift");
    QTest::addColumn<bool>("check");
    // answer is what the modal double returns to the clock-out confirmation; check turns on
    // WaiterClockOutCheck.
    QTest::addColumn<int>("answer"); // to the confirmation
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    const QString confirmText = QStringLiteral("This will clockout employee %1. Continue?");
    QTest::newRow("not on shift: clocks in") << false << false << 0 << int(crClockedIn) << QStringList{};
    QTest::newRow("on shift: clocks out")
        << true << false << int(mrYes) << int(crClockedOut) << QStringList{confirmText};
    QTest::newRow("on shift, answered No")
        << true << false << int(mrNo) << int(crNothing) << QStringList{confirmText};
    QTest::newRow("open table, checked")
        << true << true << int(mrYes) << int(crNothing)
        << QStringList{confirmText, "This employee may not be clocked out as they still have tables open."};
}

void TestEmpClock::toggleClock()
{
    QFETCH(bool, onShift);
    QFETCH(bool, check);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    ClockFixture f;
    f.settings.WaiterClockOutCheck = check;
    const QString number = f.waiter();
    if (onShift) {
        const qint64 link = f.shift(number, ClockFixture::at(9, 0));
        // Every on-shift row gets an open table invoice, but it only blocks clock-out when the
        // check setting is on.
        f.db.insert("Invoices", {{"DriverLink", link}, {"ClosedTable", 0}, {"TransType", 4}});
    }
    // Rows that never reach the confirmation leave this answer unused.
    f.doubles.modal.answer(answer);
    f.prompts.clockTime = confirm;
    QCOMPARE(f.clock->ToggleClock(number, false), result);
    // The expected texts carry %1 for the employee number, filled in here before comparing.
    for (QString& message : messages)
        message.replace(QStringLiteral("%1"), number);
    QCOMPARE(f.messages(), messages);
    if (!messages.isEmpty())
        QCOMPARE(f.doubles.modal.shown.first().kind, QStringLiteral("Confirm"));
    // A clock-out leaves the employee clocked out. A clock-in, or an on-shift employee whose
    // clock-out was refused or blocked, stays clocked in; otherwise there is no attendance.
    const int expected = result == crClockedOut             ? csClockedOut
                         : result == crClockedIn || onShift ? csClockedIn
                                                            : csNoAttendance;
    QCOMPARE(f.clock->IsClockedIn(number, true), expected);
}

// The clock-in button's messages close by themselves after five seconds.
void TestEmpClock::clockInButtonMessagesCloseBySelves()
{
    ClockFixture f;
    const QString number = f.waiter();
    // Queued twice because each button click asks for the password again.
    f.access.identified.enqueue(number);
    f.access.identified.enqueue(number);
    QList<int> timeouts;
    // Records the timer form's Timeout only while its timer runs, 0 otherwise, and answers OK so
    // the flow goes on.
    const auto timeout = [&](QDialog& dialog) {
        auto& form = static_cast<TfrmTimerForm&>(dialog);
        timeouts.append(form.Timer1->isActive() ? form.Timeout : 0);
        return int(mrOk);
    };
    // Even with confirmation on, the button's clock-in asks no time, as the empty prompt list
    // shows.
    f.clock->SetConfirmClockTime(true);
    f.doubles.modal.answerWith(timeout);
    f.clock->btnClockInClick();
    QCOMPARE(f.access.prompts, QStringList{"To Clock in/out employee"});
    QVERIFY(f.prompts.times.isEmpty());
    QCOMPARE(f.messages(), QStringList{"Employee " + number + " clocked in"});
    QCOMPARE(f.clock->qryAttend.recordCount(), 1);

    f.prompts.clockTime = confirm;
    // The second click finds the employee on shift: Yes answers the clock-out confirmation, then
    // the timeout handler takes the message.
    f.doubles.modal.answer(mrYes);
    f.doubles.modal.answerWith(timeout);
    f.clock->btnClockInClick();
    QCOMPARE(f.messages().last(), "Employee " + number + " clocked out");
    QCOMPARE(timeouts, (QList<int>{5, 5}));
    // After clocking out, the attendance row is closed, so ChangeClockOut is enabled.
    QVERIFY(f.clock->Buttons().ChangeClockOut);
}

// With no one identified by the password prompt, the click does nothing more: no dialog and no
// Attend row.
void TestEmpClock::clockInButtonWithNobody()
{
    ClockFixture f;
    f.waiter();
    f.clock->btnClockInClick();
    QCOMPARE(f.access.prompts.size(), 1);
    QVERIFY(f.doubles.modal.shown.isEmpty());
    QCOMPARE(f.db.count("Attend"), 0);
}

void TestEmpClock::buttons_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("changeIn");
    QTest::addColumn<bool>("changeOut");
    QTest::addColumn<bool>("clockOut");
    // Flags are matched in TClockButtons' order against changeIn, changeOut, a third flag true in
    // every row, and clockOut.
    QTest::newRow("no row") << QString() << false << false << false;
    QTest::newRow("on shift") << "open" << true << false << true;
    QTest::newRow("clocked out") << "closed" << true << true << false;
}

void TestEmpClock::buttons()
{
    QFETCH(QString, row);
    QFETCH(bool, changeIn);
    QFETCH(bool, changeOut);
    QFETCH(bool, clockOut);
    ClockFixture f;
    const QString number = f.waiter();
    if (row == "open")
        f.shift(number, ClockFixture::at(9, 0));
    else if (row == "closed")
        f.closedShift(number, ClockFixture::at(9, 0), ClockFixture::at(12, 0));
    QVERIFY(f.clock->RefreshData());
    QCOMPARE(f.clock->Buttons(), (TClockButtons{changeIn, changeOut, true, clockOut}));
}

void TestEmpClock::changeClockInNeedsTheRight()
{
    ClockFixture f;
    const qint64 link = f.shift(f.waiter(), ClockFixture::at(9, 0));
    QVERIFY(f.clock->RefreshData());
    // With access refused, both edits ask for code CL010 and stop before any prompt, leaving the
    // row as it was.
    f.access.granted = false;
    f.clock->btnChangeClockInClick();
    f.clock->btnChangeClockOutClick();
    QCOMPARE(f.access.codes, (QStringList{"CL010", "CL010"}));
    QCOMPARE(f.prompts.asked(), 0);
    QCOMPARE(f.attend(link, "InDateTime").toString(), QStringLiteral("2026-03-10 09:00:00"));
}

void TestEmpClock::changeClockInOfAClockedOutShift()
{
    ClockFixture f;
    const QString number = f.waiter();
    const qint64 link = f.closedShift(number, ClockFixture::at(9, 0), ClockFixture::at(17, 30));
    // Seeding a waiter's shift with a reading and a float shows that changing the clock-in clears
    // both to 0.
    f.db.exec("UPDATE Attend SET HourlyRate = 20, OdoStart = 5, \"Float\" = 100");
    QVERIFY(f.clock->RefreshData());
    f.prompts.clockTime = [](TClockTimeRequest& request) {
        request.ClockDateTime = ClockFixture::at(8, 0);
        return true;
    };
    // The offered time is the current 09:00, with only the time editable. Moving it to 08:00 makes
    // the shift 9.5 hours at 20, which is 190.
    f.clock->btnChangeClockInClick();
    QCOMPARE(f.prompts.times.size(), 1);
    QCOMPARE(f.prompts.times.first().Prompt, QStringLiteral("Change Employee Clock In Time"));
    QCOMPARE(f.prompts.times.first().ClockDateTime, ClockFixture::at(9, 0));
    QVERIFY(!f.prompts.times.first().AllowDate);
    QVERIFY(f.prompts.times.first().AllowTime);
    QVERIFY(f.prompts.deliveries.isEmpty());
    QCOMPARE(f.attend(link, "InDateTime").toString(), QStringLiteral("2026-03-10 08:00:00"));
    QCOMPARE(f.attend(link, "OdoStart").toInt(), 0);
    QCOMPARE(f.attend(link, "Float").toDouble(), 0.0);
    QCOMPARE(f.attend(link, "TimeWages").toDouble(), 190.0);
    QCOMPARE(QTime::fromString(f.attend(link, "HrsWorked").toString().right(8), "HH:mm:ss"), QTime(9, 30));
    // The list stays on the edited row and is no longer in edit mode.
    QCOMPARE(f.clock->qryAttend.value("InvoiceLink").toLongLong(), link);
    QVERIFY(!f.clock->qryAttend.editing());
}

void TestEmpClock::changeClockInOfADriver()
{
    ClockFixture f;
    const QString number = f.driver();
    const qint64 link = f.shift(number, ClockFixture::at(9, 0), {{"OdoStart", 48000}, {"Float", 250.0}});
    QVERIFY(f.clock->RefreshData());
    f.prompts.clockTime = confirm;
    // The driver's delivery prompt is prefilled from the row: reading 48000 and float 250 as
    // 2500000, with till payment off. The default answer cancels it.
    f.clock->btnChangeClockInClick();
    QCOMPARE(f.prompts.deliveries.size(), 1);
    QCOMPARE(f.prompts.deliveries.first().Reading, 48000.0);
    QCOMPARE(f.prompts.deliveries.first().Float, std::int64_t(2500000));
    QVERIFY(!f.prompts.deliveries.first().PayFromTill);
    QCOMPARE(f.attend(link, "InDateTime").toString(), QStringLiteral("2026-03-10 09:00:00"));

    f.prompts.delivery = [](TDeliveryRequest& request) {
        request.Reading = 47990;
        request.Float = 3000000;
        request.Tillshift = 12;
        return true;
    };
    // New reading and float are stored, wages stay 0 on the open shift, and no CASHUP row is
    // written even with a till shift given.
    f.clock->btnChangeClockInClick();
    QCOMPARE(f.attend(link, "OdoStart").toInt(), 47990);
    QCOMPARE(f.attend(link, "Float").toDouble(), 300.0);
    QVERIFY(f.attend(link, "TimeWages").toDouble() == 0.0);
    QCOMPARE(f.db.count("CASHUP"), 0);
}

void TestEmpClock::changeClockOutRecloses()
{
    ClockFixture f;
    const QString number = f.waiter();
    const qint64 link = f.closedShift(number, ClockFixture::at(9, 0), ClockFixture::at(12, 0));
    f.shift(number, ClockFixture::at(13, 0));
    QVERIFY(f.clock->RefreshData());
    // The closed morning row is made current; the afternoon row stays open.
    QVERIFY(f.clock->qryAttend.locate("InvoiceLink", link));
    f.prompts.clockTime = [](TClockTimeRequest& request) {
        request.ClockDateTime = ClockFixture::at(12, 30);
        return true;
    };
    f.clock->btnChangeClockOutClick();
    QCOMPARE(f.prompts.times.first().Prompt, QStringLiteral("Re-Clock Out Employee"));
    QCOMPARE(f.attend(link, "OutDateTime").toString(), QStringLiteral("2026-03-10 12:30:00"));
    // The employee is still clocked in because the open afternoon row has the higher key.
    QCOMPARE(f.clock->IsClockedIn(number, true), int(csClockedIn));
    // The list was read again and is back on the row.
    QCOMPARE(f.clock->qryAttend.value("InvoiceLink").toLongLong(), link);
    QVERIFY(f.clock->qryAttend.value("OutDateTime").toString().endsWith("12:30:00"));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEmpClock)
#include "test_emp_clock.moc"
