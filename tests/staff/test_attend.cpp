/*
 * Checks how TAttend finds an employee's current shift. The pure helpers TradingDayWindow and
 * AttendanceSql are tested first with table-driven rows. After that, ShiftFixture inserts clock-in
 * rows into a test database, and the tests call Load, LoadBy, LoadByInvoiceLink or Reload. They
 * compare the loaded fields, the SQL left on AdoQuery, and whether that query is still active.
 * Money fields read back as integers scaled by 10000 and times as day counts, so the expectations
 * are written in those units. Failure cases check exception texts, that no override cursor
 * remains, and that the object is left empty.
 */
#include "db/connection.h"
#include "db/day_count.h"
#include "db/db_error.h"
#include "errors/exception.h"
#include "staff/attend.h"
#include "staff_fixture.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

// Each string is one line of the expected statement after its first line, so the list compares
// line by line with AdoQuery.sql(). With the head line at index 0 and these ten at 1 to 10, index
// 11 is the WHERE line that other tests read.
const QStringList kSelectLines = {
    "Attend.InvoiceLink, Attend.InDateTime, Attend.OutDateTime,",
    "Attend.HrsWorked, Attend.KmsTravlld, Attend.OdoStart, Attend.OdoEnd,",
    "Attend.Float, Attend.DriverCash, Attend.TotOrders, Attend.OrderCount,",
    "Attend.TimeWages, Attend.TravlWages, Attend.ExDriver, Attend.Tips,",
    "Attend.PdAlready, Attend.CashedUp, Attend.ClockedOut, Attend.TotalOwed,",
    "Attend.DeliveryWages, Attend.KmsTravlld, Attend.OnDelivery",
    "FROM Employee JOIN Attend ON",
    "Employee.Empnum = Attend.Empnum",
    "JOIN EmpCat ON",
    "Employee.Category = EmpCat.Category",
};

// A manager who may be on shift; the clock stands where the test puts it.
struct ShiftFixture : StaffFixture
{
    qint64 manager = 0;
    // Bound to the fixture's connection in the constructor, so each test starts with an unloaded
    // TAttend that can query the test database.
    TAttend attend;

    ShiftFixture()
    {
        // The category is added before the employee who names it; the loaded row joins EmpCat on
        // Category, which is how Descriptn later reads "Manager".
        addCategory("MGR", "Manager", {"GL020"});
        // The quote in the password lets loadByPasswordWithQuote check that it is doubled in the
        // SQL, and lets cloneCopiesAttendance check that it survives a copy.
        manager = addEmployee("Mokoena", "MGR", {{"Password", "PA'SS"}});
        attend.SetAdoConnection(con());
    }

    QString number() const { return QString::number(manager); }
};

} // namespace

class TestAttend : public QObject
{
    Q_OBJECT

private slots:
    void tradingDayWindow_data();
    void tradingDayWindow();
    void attendanceSqlOnSqlServer();
    void laterClockInIsLoaded();
    void onlyYesterdaysRowLoadsEmployeeAlone();
    void clockInAtWindowBounds_data();
    void clockInAtWindowBounds();
    void loadByPasswordWithQuote();
    void loadByNothing_data();
    void loadByNothing();
    void loadByInvoiceLink_data();
    void loadByInvoiceLink();
    void missingConnection();
    void reloadPicksUpClockIn();
    void cursorAndQueryRestoredWhenLoadFails();
    void clearKeepsDayStart();
    void cloneCopiesAttendance();
};

// Each row gives the day start as a fraction of a day (5.0 / 24 is 05:00), the moment asked about,
// and the expected window. A moment before that time of day falls in the window that began
// yesterday, and a moment at or after it falls in the one that began today. Each window ends at
// the next day's start.
void TestAttend::tradingDayWindow_data()
{
    QTest::addColumn<double>("dayStart");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    const QDate today = StaffFixture::today();
    const auto at = [](const QDate& day, int h, int m, int s = 0, int ms = 0) {
        return QDateTime(day, QTime(h, m, s, ms));
    };
    QTest::newRow("05:00, at 03:00") << 5.0 / 24 << at(today, 3, 0) << at(today.addDays(-1), 5, 0)
                                     << at(today, 5, 0);
    QTest::newRow("05:00, at 05:00") << 5.0 / 24 << at(today, 5, 0) << at(today, 5, 0)
                                     << at(today.addDays(1), 5, 0);
    QTest::newRow("05:00, a moment before")
        << 5.0 / 24 << at(today, 4, 59, 59, 999) << at(today.addDays(-1), 5, 0) << at(today, 5, 0);
    QTest::newRow("00:00 is the calendar day")
        << 0.0 << at(today, 0, 0) << at(today, 0, 0) << at(today.addDays(1), 0, 0);
    QTest::newRow("00:00, late evening")
        << 0.0 << at(today, 23, 59) << at(today, 0, 0) << at(today.addDays(1), 0, 0);
    // toDayCount yields a whole date plus a fraction, and only the fraction matters here. So 06:30
    // acts as the day start, and 06:29 today still belongs to yesterday's window.
    QTest::newRow("only the time of day counts")
        << pw::db::toDayCount(at(QDate(2020, 1, 1), 6, 30)) << at(today, 6, 29)
        << at(today.addDays(-1), 6, 30) << at(today, 6, 30);
    // 02:00 on 1 Jan is before 05:00, so the window began on 31 Dec of the previous year.
    QTest::newRow("across the end of a year") << 5.0 / 24 << at(QDate(2027, 1, 1), 2, 0)
                                              << at(QDate(2026, 12, 31), 5, 0) << at(QDate(2027, 1, 1), 5, 0);
}

void TestAttend::tradingDayWindow()
{
    QFETCH(double, dayStart);
    QFETCH(QDateTime, at);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    const TTradingDayWindow window = TradingDayWindow(dayStart, at);
    QCOMPARE(window.Start, start);
    QCOMPARE(window.End, end);
}

// On SQL Server the single-row limit is TOP 1 in the head, and the bounds are written as yyyyMMdd
// hh:mm, so an end of 05:00:30 becomes 05:00. A filter and a window are joined by AND. An empty
// filter leaves WHERE alone before the window, and with no window the filter stands by itself
// before ORDER BY.
void TestAttend::attendanceSqlOnSqlServer()
{
    const pw::db::SqlServerDialect server;
    const TTradingDayWindow window{QDateTime(QDate(2026, 3, 9), QTime(5, 0)),
                                   QDateTime(QDate(2026, 3, 10), QTime(5, 0, 30))};
    const QStringList head = QStringList{"SELECT TOP 1 Employee.*, EmpCat.Descriptn,"} + kSelectLines;
    // Both comparisons are strict, so a row stamped exactly on either bound is outside.
    const QStringList window1 = {"(indatetime > '20260309 05:00'", "AND indatetime < '20260310 05:00')"};
    const QStringList order = {"ORDER BY InDateTime DESC"};
    QCOMPARE(TAttend::AttendanceSql(server, "WHERE Employee.EmpNum = '12'", window),
             head + QStringList({"WHERE Employee.EmpNum = '12'", "AND"}) + window1 + order);
    QCOMPARE(TAttend::AttendanceSql(server, "WHERE Attend.InvoiceLink = 7", std::nullopt),
             head + QStringList{"WHERE Attend.InvoiceLink = 7"} + order);
    QCOMPARE(TAttend::AttendanceSql(server, QString(), window),
             head + QStringList{"WHERE"} + window1 + order);
}

// Of the manager's two rows today, the 14:00 one is loaded even though the 09:00 row was inserted
// after it, because rows are ordered by InDateTime descending. Santos's 17:00 row is newer still
// but fails the EmpNum filter.
void TestAttend::laterClockInIsLoaded()
{
    ShiftFixture f;
    const QDate today = StaffFixture::today();
    const qint64 later = f.clockIn(f.manager, f.stamp(f.at(today, QTime(14, 0))),
                                   {{"Float", 200.0},
                                    {"OdoStart", 45210},
                                    {"HrsWorked", "1899-12-30 02:30:00"},
                                    {"KmsTravlld", 12.5},
                                    {"OnDelivery", 1},
                                    {"Tips", 35.75}});
    f.clockIn(f.manager, f.stamp(f.at(today, QTime(9, 0))), {{"ClockedOut", 1}});
    // Another employee's later shift is not this one's.
    f.clockIn(f.addEmployee("Santos", "MGR"), f.stamp(f.at(today, QTime(17, 0))));

    QVERIFY(f.attend.Load(f.number()));
    QCOMPARE(f.attend.InvoiceLink(), int(later));
    QCOMPARE(pw::db::fromDayCount(f.attend.InDateTime()), f.at(today, QTime(14, 0)));
    QVERIFY(!f.attend.ClockedOut());
    // Currency reads back in units of 1/10000: Float 200.0 gives 2000000 and Tips 35.75 gives
    // 357500.
    QCOMPARE(f.attend.Float(), std::int64_t(2000000));
    QCOMPARE(f.attend.Tips(), std::int64_t(357500));
    QCOMPARE(f.attend.OdoStart(), 45210);
    QCOMPARE(f.attend.KmsTravlld(), 12.5);
    // HrsWorked stored as 02:30 on 1899-12-30 reads as the fraction 2.5 / 24, since that date is
    // day zero of the count.
    QCOMPARE(f.attend.HrsWorked(), 2.5 / 24);
    QVERIFY(f.attend.OnDelivery());
    QCOMPARE(f.attend.OutDateTime(), 0.0);
    QCOMPARE(f.attend.LastName(), QStringLiteral("Mokoena"));
    QCOMPARE(f.attend.Descriptn(), QStringLiteral("Manager"));
    QCOMPARE(f.attend.EmpNum(), f.number());
    // The newest row alone, as the engine writes it; the query is closed.
    QCOMPARE(f.attend.AdoQuery.sql().first(), QStringLiteral("SELECT Employee.*, EmpCat.Descriptn,"));
    QCOMPARE(f.attend.AdoQuery.sql().last(), QStringLiteral("ORDER BY InDateTime DESC LIMIT 1"));
    QVERIFY(!f.attend.AdoQuery.active());
}

// Yesterday's 10:00 row is outside today's window, yet Load still succeeds on the employee alone.
// The name is filled while link, InDateTime and ClockedOut keep their empty values, and the last
// query run ends at the bare EmpNum filter.
void TestAttend::onlyYesterdaysRowLoadsEmployeeAlone()
{
    ShiftFixture f;
    f.clockIn(f.manager, f.stamp(f.at(StaffFixture::today().addDays(-1), QTime(10, 0))));
    QVERIFY(f.attend.Load(f.number()));
    QVERIFY(!f.attend.Empty());
    QCOMPARE(f.attend.LastName(), QStringLiteral("Mokoena"));
    QCOMPARE(f.attend.InvoiceLink(), 0);
    QVERIFY(f.attend.ClockedOut());
    QCOMPARE(f.attend.InDateTime(), 0.0);
    QCOMPARE(f.attend.AdoQuery.sql().last(), "WHERE Employee.EmpNum = '" + f.number() + "'");
}

// SQL Server compares the bounds, written to the minute, as date-times: a clock-in
// stamped exactly on the day start belongs to neither trading day.
void TestAttend::clockInAtWindowBounds_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<bool>("inside");
    const QString today = StaffFixture::today().toString(Qt::ISODate);
    const QString yesterday = StaffFixture::today().addDays(-1).toString(Qt::ISODate);
    // With the clock at 03:00 the window runs from yesterday 05:00 to today 05:00, and these
    // stamps sit on its end. With the clock at 05:00 the window starts on them. Whichever way
    // 05:00 is spelled, the strict comparisons leave it out.
    for (const char* time : {"05:00:00", "05:00:00.000", "05:00"}) {
        const QString stored = today + ' ' + QString::fromLatin1(time);
        QTest::addRow("%s at 03:00", time) << stored << QTime(3, 0) << false;
        QTest::addRow("%s at 05:00", time) << stored << QTime(5, 0) << false;
    }
    QTest::newRow("yesterday 05:00:00 at 03:00") << yesterday + " 05:00:00" << QTime(3, 0) << false;
    // One millisecond past yesterday's start is strictly greater, so the row is in.
    QTest::newRow("yesterday 05:00:00.001 at 03:00") << yesterday + " 05:00:00.001" << QTime(3, 0) << true;
    QTest::newRow("04:59:59.999 at 03:00") << today + " 04:59:59.999" << QTime(3, 0) << true;
    // At 05:00 today's window has begun, so 04:59:59 lies in yesterday's window and is not loaded.
    QTest::newRow("04:59:59 at 05:00") << today + " 04:59:59" << QTime(5, 0) << false;
    QTest::newRow("05:00:00.001 at 05:00") << today + " 05:00:00.001" << QTime(5, 0) << true;
    QTest::newRow("05:00:01 at 05:00") << today + " 05:00:01" << QTime(5, 0) << true;
    QTest::newRow("05:00:30 with the day start at 05:00:30")
        << today + " 05:00:30" << QTime(6, 0) << true; // the bound is the minute
}

void TestAttend::clockInAtWindowBounds()
{
    QFETCH(QString, stamp);
    QFETCH(QTime, clock);
    QFETCH(bool, inside);
    ShiftFixture f;
    f.doubles.clock.set(f.at(StaffFixture::today(), clock));
    // Only the tagged row moves the day start to 05:00:30, and it is set before Load so that Load
    // uses it.
    if (QString(QTest::currentDataTag()).contains("day start at"))
        f.attend.SetDayStart(pw::db::toDayFraction(QTime(5, 0, 30)));
    const qint64 link = f.clockIn(f.manager, stamp);
    QVERIFY(f.attend.Load(f.number()));
    // A row outside the window leaves the employee-only result: link 0 and clocked out.
    QCOMPARE(f.attend.InvoiceLink(), inside ? int(link) : 0);
    QCOMPARE(f.attend.ClockedOut(), !inside);
}

void TestAttend::loadByPasswordWithQuote()
{
    ShiftFixture f;
    const qint64 link = f.clockIn(f.manager, f.stamp(f.at(StaffFixture::today(), QTime(8, 0))));
    QVERIFY(f.attend.LoadBy("Password", "PA'SS"));
    QCOMPARE(f.attend.InvoiceLink(), int(link));
    // Index 11 is the WHERE line; the quote in the value is doubled inside the literal.
    QCOMPARE(f.attend.AdoQuery.sql().at(11), QStringLiteral("WHERE Password = 'PA''SS'"));
}

void TestAttend::loadByNothing_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("no column") << QString() << "1";
    QTest::newRow("no such employee") << "Employee.EmpNum"
                                      << "999";
    QTest::newRow("no such password") << "Password"
                                      << "O'Brien";
}

// A successful Load comes first, so each row shows that a failed LoadBy clears the earlier
// attendance instead of keeping it. The rows cover an empty column name, an unknown number and an
// unknown password containing a quote.
void TestAttend::loadByNothing()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    ShiftFixture f;
    f.clockIn(f.manager, f.stamp(f.at(StaffFixture::today(), QTime(8, 0))));
    QVERIFY(f.attend.Load(f.number()));
    QVERIFY(!f.attend.LoadBy(column, value));
    QVERIFY(f.attend.Empty());
    QVERIFY(f.attend.EmpNum().isEmpty());
    QCOMPARE(f.attend.InvoiceLink(), 0);
    QVERIFY(f.attend.ClockedOut());
}

void TestAttend::loadByInvoiceLink_data()
{
    QTest::addColumn<int>("which"); // 0: link 0, 1: today's row, 2: yesterday's row, 3: a link with no row
    // limit says whether today's trading day window restricts the lookup; yesterday's row is found
    // only without it.
    QTest::addColumn<bool>("limit");
    QTest::addColumn<bool>("found");
    QTest::newRow("link 0") << 0 << false << false;
    QTest::newRow("today's row, limited") << 1 << true << true;
    QTest::newRow("yesterday's row, limited") << 2 << true << false;
    QTest::newRow("yesterday's row, not limited") << 2 << false << true;
    QTest::newRow("no such row") << 3 << false << false;
}

void TestAttend::loadByInvoiceLink()
{
    QFETCH(int, which);
    QFETCH(bool, limit);
    QFETCH(bool, found);
    ShiftFixture f;
    const QDate today = StaffFixture::today();
    const qint64 todays = f.clockIn(f.manager, f.stamp(f.at(today, QTime(8, 0))), {{"OdoStart", 100}});
    const qint64 yesterdays = f.clockIn(f.manager, f.stamp(f.at(today.addDays(-1), QTime(8, 0))),
                                        {{"OdoStart", 50}, {"ClockedOut", 1}});
    const int link = QList<int>{0, int(todays), int(yesterdays), 999}.at(which);
    TCollectionDBItem::resetExecutedCommands();
    QCOMPARE(f.attend.LoadByInvoiceLink(link, limit), found);
    QCOMPARE(f.attend.Empty(), !found);
    QCOMPARE(f.attend.InvoiceLink(), found ? link : 0);
    // OdoStart tells which row was loaded: 100 for today's, 50 for yesterday's.
    QCOMPARE(f.attend.OdoStart(), found ? (which == 1 ? 100 : 50) : 0);
    if (found) {
        QCOMPARE(f.attend.LastName(), QStringLiteral("Mokoena"));
        QCOMPARE(f.attend.AdoQuery.sql().at(11), "WHERE Attend.InvoiceLink = " + QString::number(link));
    } else {
        QVERIFY(f.attend.EmpNum().isEmpty());
    }
}

// Without a connection, both load calls throw with a message naming the AdoConnection property.
// Reload, with nothing loaded, reports the unset EmpNum instead.
void TestAttend::missingConnection()
{
    pw::test::PlatformDoubles doubles;
    TAttend attend;
    QCOMPARE(exceptionText([&] { attend.LoadByInvoiceLink(3, true); }),
             QStringLiteral("TAttend.AdoConnection property not set"));
    QCOMPARE(exceptionText([&] { attend.Load("3"); }),
             QStringLiteral("TAttend.AdoConnection property not set"));
    QCOMPARE(exceptionText([&] { attend.Reload(); }),
             QStringLiteral("EmpNum property is not set in TClocking"));
}

// Reload queries again for the EmpNum kept from the first Load, so a clock-in inserted after that
// Load is picked up.
void TestAttend::reloadPicksUpClockIn()
{
    ShiftFixture f;
    QVERIFY(f.attend.Load(f.number()));
    QCOMPARE(f.attend.InvoiceLink(), 0);
    const qint64 link = f.clockIn(f.manager, f.stamp(f.at(StaffFixture::today(), QTime(17, 59))));
    QVERIFY(f.attend.Reload());
    QCOMPARE(f.attend.InvoiceLink(), int(link));
    QCOMPARE(f.attend.EmpNum(), f.number());
}

// The load query fails on the noTables connection with DbError. The test checks that no override
// cursor is left and the query is not active after the throw, and that LoadByInvoiceLink leaves
// the object empty.
void TestAttend::cursorAndQueryRestoredWhenLoadFails()
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase noTables(false);
    TAttend attend;
    attend.SetAdoConnection(&noTables.connection());
    QVERIFY_THROWS_EXCEPTION(pw::db::DbError, attend.Load("1"));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(!attend.AdoQuery.active());
    QVERIFY_THROWS_EXCEPTION(pw::db::DbError, attend.LoadByInvoiceLink(1, true));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(attend.Empty());
}

// A new TAttend starts with a 05:00 day start (5 / 24), clocked out and with link 0. Clear resets
// the attendance but keeps a day start set earlier, here 0.25, which is 06:00.
void TestAttend::clearKeepsDayStart()
{
    TAttend attend;
    QCOMPARE(attend.DayStart(), 5.0 / 24);
    QVERIFY(attend.ClockedOut());
    QCOMPARE(attend.InvoiceLink(), 0);
    attend.SetDayStart(0.25);
    attend.Clear();
    QCOMPARE(attend.DayStart(), 0.25);
    QVERIFY(attend.ClockedOut());
    QVERIFY(attend.Empty());
}

// Clone copies the attendance, the day start and employee fields such as Password; DriverCash
// 120.5 reads as 1205000. The day start is set on the source so that the copy can be seen to take
// it.
void TestAttend::cloneCopiesAttendance()
{
    ShiftFixture f;
    const qint64 link = f.clockIn(f.manager, f.stamp(f.at(StaffFixture::today(), QTime(8, 0))),
                                  {{"OnDelivery", 1}, {"DriverCash", 120.5}, {"OdoStart", 7}});
    f.attend.SetDayStart(0.25);
    QVERIFY(f.attend.Load(f.number()));
    TAttend copy;
    copy.Clone(f.attend);
    QCOMPARE(copy.InvoiceLink(), int(link));
    QCOMPARE(copy.InDateTime(), f.attend.InDateTime());
    QVERIFY(copy.OnDelivery());
    QCOMPARE(copy.DriverCash(), std::int64_t(1205000));
    QCOMPARE(copy.OdoStart(), 7);
    QVERIFY(!copy.ClockedOut());
    QCOMPARE(copy.DayStart(), 0.25);
    QCOMPARE(copy.Password(), QStringLiteral("PA'SS"));
    QCOMPARE(copy.Modified(), f.attend.Modified());

    // A plain employee record takes the employee part.
    TEmployee employee;
    employee.Clone(f.attend);
    QCOMPARE(employee.EmpNum(), f.number());
    QCOMPARE(employee.Descriptn(), QStringLiteral("Manager"));
}

QTEST_MAIN(TestAttend)
#include "test_attend.moc"
