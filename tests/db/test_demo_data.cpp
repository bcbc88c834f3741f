/*
 * Tests the demo database generator by building a fresh database for a fixed moment and checking
 * what it holds. Each test makes a DemoDatabase, which calls pw::demodb::createDemoDatabase into a
 * temporary directory and opens the result under its own SQLite connection. Most checks are direct
 * SQL counts and row lists. Others replay the kitchen screen's order query, or load records
 * through TAttend and TActCodesItem over a pw::db::Connection with the test clock set to the same
 * moment. The last two tests call createDemoDatabase directly to check how it refuses an existing
 * file and how it fails on a bad path.
 */
#include "db/connection.h"
#include "db/day_count.h"
#include "demo_data.h"
#include "platform_doubles.h"
#include "staff/act_codes.h"
#include "staff/attend.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

// Boundary of the trading day: moments before 05:00 belong to the previous calendar day's trading
// day.
const QTime kDayStart(5, 0);

QString isoText(const QDateTime& value)
{
    // The layout is fixed-width and zero-padded, so comparing these strings in SQL follows time
    // order, as long as the stored values use the same layout.
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A demo database written for one moment, opened for reading.
class DemoDatabase
{
public:
    // Records whether creation succeeded instead of failing, so each test checks created() first
    // and reports error(). The open result is not checked here, so a failed open would only show
    // up as a fatal query error.
    explicit DemoDatabase(const QDateTime& now, const QString& computerName = QStringLiteral("kitchen-pc"))
        : m_now(now)
    {
        m_file = m_dir.filePath(QStringLiteral("demo.db"));
        QString error;
        // The error out-parameter is copied into m_error so the test can print it after a failed
        // creation.
        m_created = pw::demodb::createDemoDatabase(m_file, now, computerName, &error);
        m_error = error;
        // A UUID makes the connection name unique, so two instances can be open at once, as in
        // thisComputerIsTillOne.
        m_name = QStringLiteral("demo-") + QUuid::createUuid().toString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_file);
        db.open();
    }
    // Drops the named connection. db() only hands out temporary handles, so none should still be
    // held here.
    ~DemoDatabase() { QSqlDatabase::removeDatabase(m_name); }

    bool created() const { return m_created; }
    const QString& file() const { return m_file; }
    const QString& error() const { return m_error; }
    // Passing false fetches the registered connection without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // rows. Any SQL error ends the whole test run through qFatal, printing the statement and the
    // driver's message.
    QVariant scalar(const QString& sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return query.next() ? query.value(0) : QVariant();
    }

    // Returns every row, each as a list of all its columns, in the order the SQL produces them.
    QList<QVariantList> rows(const QString& sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        QList<QVariantList> result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            result.append(row);
        }
        return result;
    }

    // The trading day around the moment the database was written for.
    QDateTime dayStart() const
    {
        // Example: 2024-05-01 04:59:59 is before 05:00, so the day starts at 2024-04-30 05:00. At
        // exactly 05:00 the comparison is false, so the day starts at 2024-05-01 05:00.
        const QDate day = m_now.time() < kDayStart ? m_now.date().addDays(-1) : m_now.date();
        return QDateTime(day, kDayStart);
    }

    // The kitchen screen's order list of the current trading day.
    QList<QVariantList> orderList(bool finished, bool ovenMonitor) const
    {
        // Joins each invoice to its cashier's attendance row and employee, so an invoice whose
        // CashierLink resolves to nothing drops out of the list. The date window is half-open:
        // from dayStart inclusive to the next day's start exclusive.
        QStringList sql = {
            "SELECT Invoices.InvoiceNum, Invoices.Date, Invoices.OrderNum,",
            "       Invoices.Telephone, Invoices.NotifyName, Invoices.TimeDue,",
            "       Employee.Firstname, Employee.Lastname, TimeStampCooked",
            "FROM Invoices, Attend, Employee",
            "WHERE Invoices.CashierLink = Attend.InvoiceLink",
            "   AND Attend.EmpNum = Employee.EmpNum",
            "   AND Invoices.Date >= '" + isoText(dayStart()) + "'",
            "   AND Invoices.Date < '" + isoText(dayStart().addDays(1)) + "'",
        };
        // The finished list takes cooked orders, newest due first. The waiting list takes uncooked
        // ones, earliest due first, and the oven-monitor variant also requires an oven timestamp.
        // Both keep only Status 0.
        if (finished) {
            sql << "   AND TimeStampCooked IS NOT NULL"
                << "   AND Status = 0"
                << "ORDER BY TimeDue DESC";
        } else {
            sql << "   AND TimeStampCooked is NULL";
            if (ovenMonitor)
                sql << "   AND OvenTimeStamp is not NULL";
            sql << "   AND Status = 0"
                << "ORDER BY TimeDue";
        }
        // Fragments are joined with newlines so keywords at the start and end of adjacent
        // fragments stay separated.
        return rows(sql.join(QLatin1Char('\n')));
    }

private:
    // The moment the database was generated for; dayStart() is derived from it.
    QDateTime m_now;
    // Owns the directory that holds m_file; the directory and file are removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_file;
    QString m_name;
    QString m_error;
    bool m_created = false;
};

// The reference moment for most tests; several expected counts below are only shown to hold for
// this moment.
const QDateTime kEvening(QDate(2024, 5, 1), QTime(19, 30));

} // namespace

class TestDemoData : public QObject
{
    Q_OBJECT

private slots:
    void aTradingDayOfOrders();
    void everyCashierResolves();
    void thisComputerIsTillOne();
    void oneToSixLinesPerOrder();
    void noLabelPrinterAtTillOne();
    // QtTest runs orderListsAtAnyHour once for each row that this function adds.
    void orderListsAtAnyHour_data();
    void orderListsAtAnyHour();
    void dueAndLateOrdersAtTheEvening();
    void labelTextsAndExtras();
    void staffAndRights();
    void staffThroughTheRecords_data();
    void staffThroughTheRecords();
    void activityCodes();
    void savedSettingsAndCashupHistory();
    void refusesAnExistingFile();
    void failureLeavesNoFile();
};

void TestDemoData::aTradingDayOfOrders()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    const int invoices = demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Invoices")).toInt();
    // A range is accepted here rather than an exact count of invoices.
    QVERIFY2(invoices >= 35 && invoices <= 45, qPrintable(QString::number(invoices)));
    // Order numbers and invoice numbers both follow the order times within the day.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Invoices a JOIN Invoices b "
                                        "ON a.InvoiceNum < b.InvoiceNum AND a.Date > b.Date"))
                 .toInt(),
             0);
}

void TestDemoData::everyCashierResolves()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // Uses the same join as orderList. The join must yield as many rows as there are invoices, so
    // no invoice is lost from the kitchen list through an unresolved cashier.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Invoices, Attend, Employee "
                                        "WHERE Invoices.CashierLink = Attend.InvoiceLink "
                                        "AND Attend.EmpNum = Employee.EmpNum"))
                 .toInt(),
             demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Invoices")).toInt());
}

void TestDemoData::thisComputerIsTillOne()
{
    // The name is passed in mixed case, yet the query matches the upper-case form.
    DemoDatabase demo(kEvening, QStringLiteral("Kitchen-PC"));
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    QCOMPARE(demo.rows(QStringLiteral("SELECT TillID FROM Tills WHERE \"Computer Name\" = 'KITCHEN-PC'")),
             (QList<QVariantList>{{1}}));
    // Exactly one till carries ID 1.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Tills WHERE TillID = 1")).toInt(), 1);

    // A computer that happens to carry the second till's name is still only till 1.
    DemoDatabase clash(kEvening, QStringLiteral("counter2"));
    QVERIFY2(clash.created(), qPrintable(clash.error()));
    QCOMPARE(clash.rows(QStringLiteral("SELECT TillID FROM Tills WHERE \"Computer Name\" = 'COUNTER2'")),
             (QList<QVariantList>{{1}}));
}

void TestDemoData::oneToSixLinesPerOrder()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // The LEFT JOIN keeps invoices that have no lines. COUNT of a LineItem column gives 0 for
    // them, which the range check below rejects.
    const QList<QVariantList> perInvoice = demo.rows(
        QStringLiteral("SELECT COUNT(LineItem.InvoiceNum), MIN(LineNum), MAX(LineNum) "
                       "FROM Invoices LEFT JOIN LineItem ON LineItem.InvoiceNum = Invoices.InvoiceNum "
                       "GROUP BY Invoices.InvoiceNum"));
    QSet<int> counts;
    for (const QVariantList& row : perInvoice) {
        const int count = row[0].toInt();
        QVERIFY2(count >= 1 && count <= 6, qPrintable(QString::number(count)));
        QCOMPARE(row[1].toInt(), 1);
        // The lowest line number must be 1 and the highest must equal the count; for example, an
        // order of 4 lines runs from LineNum 1 to 4.
        QCOMPARE(row[2].toInt(), count);
        counts.insert(count);
    }
    // Every size from one to six lines occurs at least once across the day.
    QCOMPARE(counts, (QSet<int>{1, 2, 3, 4, 5, 6}));
    // Every line names a product of the price list.
    QCOMPARE(demo.scalar(QStringLiteral(
                             "SELECT COUNT(*) FROM LineItem WHERE Code NOT IN (SELECT Code FROM Prices)"))
                 .toInt(),
             0);
}

void TestDemoData::noLabelPrinterAtTillOne()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // A one-character string holding NUL is the value expected in both columns.
    const QString nul(1, QChar(u'\0'));
    QCOMPARE(demo.rows(QStringLiteral(
                 "SELECT Value, Value2 FROM SysData WHERE Class = '1' AND Item = 'PLABEL DEV'")),
             (QList<QVariantList>{{nul, nul}}));
    // Every other setting is left to its default.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM SysData")).toInt(), 1);
}

// The rows straddle the 05:00 boundary: the exact second, one second before it, and 02:00, which
// falls in the previous calendar day's trading day.
void TestDemoData::orderListsAtAnyHour_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::newRow("evening") << kEvening;
    QTest::newRow("noon") << QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    QTest::newRow("after midnight") << QDateTime(QDate(2024, 5, 2), QTime(2, 0));
    QTest::newRow("minutes after the day starts") << QDateTime(QDate(2024, 5, 1), QTime(5, 3, 20));
    QTest::newRow("the second the day starts") << QDateTime(QDate(2024, 5, 1), QTime(5, 0));
    QTest::newRow("just before the day starts") << QDateTime(QDate(2024, 5, 1), QTime(4, 59, 59));
}

void TestDemoData::orderListsAtAnyHour()
{
    QFETCH(QDateTime, now);
    DemoDatabase demo(now);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // 22 orders wait (two not yet in the oven), 16 are done; a voided order and
    // yesterday's two show in neither list.
    QCOMPARE(demo.orderList(false, false).size(), 22);
    QCOMPARE(demo.orderList(false, true).size(), 20);
    QCOMPARE(demo.orderList(true, false).size(), 16);
    // Nothing lies in the future of the moment the database was written for.
    const QString nowText = isoText(now);
    // SQL comparisons with NULL are not true, so uncooked or not-yet-in-oven rows never count as
    // lying in the future.
    for (const char* column : {"Date", "OvenTimeStamp", "TimeStampCooked"})
        QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Invoices WHERE %1 > '%2'")
                                 .arg(QString::fromLatin1(column), nowText))
                     .toInt(),
                 0);
    // No shift's clock-in lies after the moment either.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Attend WHERE InDateTime > '%1'").arg(nowText))
                 .toInt(),
             0);
}

void TestDemoData::dueAndLateOrdersAtTheEvening()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // The kitchen's colours at minute precision with the default twelve minutes
    // of preparation: due from the due minute, late from seven minutes after it.
    const QString format = QStringLiteral("yyyyMMdd HH:mm");
    const QString reference = kEvening.toString(format);
    int upcoming = 0;
    int due = 0;
    int late = 0;
    for (const QVariantList& row : demo.orderList(false, false)) {
        const QDateTime timeDue =
            QDateTime::fromString(row[5].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString d = timeDue.toString(format);
        // h is six minutes after the due minute. Since reference <= h still counts as due,
        // lateness starts at the seventh minute.
        const QString h = timeDue.addSecs(6 * 60).toString(format);
        // Example at 19:30: an order due at 19:31 is upcoming, one due at 19:24 (h 19:30) is due,
        // and one due at 19:23 (h 19:29) is late. 10+5+7 gives the 22 waiting orders.
        if (reference < d)
            ++upcoming;
        else if (reference <= h)
            ++due;
        else
            ++late;
    }
    QCOMPARE(upcoming, 10);
    QCOMPARE(due, 5);
    QCOMPARE(late, 7);
}

void TestDemoData::labelTextsAndExtras()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // The label printing's query, for every order: drinks carry no label text or
    // printer link and never appear; extras come after a product of their order.
    int labelled = 0;
    int extras = 0;
    for (const QVariantList& invoice : demo.rows(QStringLiteral("SELECT InvoiceNum FROM Invoices"))) {
        // Only lines with a non-empty LabelDesc and a printer link reach the result. GROUP BY
        // collapses the duplicate rows that several printer links for one recipe would produce.
        const QList<QVariantList> lines = demo.rows(
            "SELECT LineItem.LineNum, Prices.LabelDesc, Prices.[Size], Catmenu.Description FROM Prices JOIN "
            "LineItem ON LineItem.Code = Prices.Code JOIN CatMenu ON Prices.CatMenuCode = "
            "CatMenu.CatMenuCode JOIN "
            "PricesLinkPrinters ON Prices.Recipe = PricesLinkPrinters.fkPricesID WHERE LineItem.InvoiceNum "
            "= " +
            invoice[0].toString() +
            " AND LabelDesc IS NOT NULL AND LabelDesc <> '' GROUP BY LineItem.LineNum, Prices.LabelDesc, "
            "Prices.[Size], Catmenu.Description ORDER BY LineItem.LineNum");
        // Becomes true at the first non-extra line of the order. An EXTRA or NONE line before that
        // fails the check, which names the invoice.
        bool product = false;
        for (const QVariantList& line : lines) {
            const QString category = line[3].toString();
            QVERIFY(category != QLatin1String("DRINKS"));
            if (category == QLatin1String("EXTRA") || category == QLatin1String("NONE")) {
                QVERIFY2(product, qPrintable(invoice[0].toString()));
                ++extras;
            } else {
                product = true;
            }
            ++labelled;
        }
    }
    // Lower bounds only: these totals are not expected to be exact.
    QVERIFY(labelled > 40);
    QVERIFY(extras > 5);
}

void TestDemoData::staffAndRights()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // The apostrophe in the name is doubled inside the SQL literal.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE LastName = 'O''Brien'")).toInt(),
             1);
    // Exactly these six activity codes exist, compared in sorted order.
    QCOMPARE(demo.rows(QStringLiteral("SELECT ActCode FROM ActCodes ORDER BY ActCode")),
             (QList<QVariantList>{{"AT020"}, {"CA150"}, {"CL010"}, {"GL020"}, {"GL110"}, {"IN010"}}));
    // The manager holds GL020 and is on shift inside today's trading day, so the
    // settings open without a clock-in.
    const QString start = demo.dayStart().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString end = demo.dayStart().addDays(1).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Exactly one row must come back: the manager's shift, with ClockedOut 0.
    QCOMPARE(demo.rows(QStringLiteral("SELECT Employee.LastName, Attend.ClockedOut FROM Employee "
                                      "JOIN Attend ON Employee.Empnum = Attend.Empnum "
                                      "JOIN EmpCat ON Employee.Category = EmpCat.Category "
                                      "JOIN Permiss ON Permiss.EmpCat = Employee.Category "
                                      "WHERE Employee.Password = '%1' AND Permiss.AccessCode = 'GL020' "
                                      "AND (indatetime > '%2' AND indatetime < '%3')")
                           .arg(QString::fromLatin1(pw::demodb::kManagerPassword), start, end)),
             (QList<QVariantList>{{"Mokoena", 0}}));
    // GL020 appears in exactly two permission rows.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Permiss WHERE AccessCode = 'GL020'")).toInt(),
             2);
    QVERIFY(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Printers")).toInt() >= 2);
    // The settings dialog's printer pages: each category has printers, till 1 links to each
    // category, and the site has more than one department.
    QCOMPARE(demo.rows(QStringLiteral("SELECT Category, COUNT(*) FROM Printers GROUP BY Category")),
             (QList<QVariantList>{{0, 2}, {1, 2}, {2, 2}}));
    QCOMPARE(demo.rows(QStringLiteral("SELECT DISTINCT Category FROM Printers JOIN TillsLinkPrinters ON "
                                      "fkPrintersID = PrintersID JOIN Tills ON fkTillsID = TillsID WHERE "
                                      "TillID = 1 ORDER BY Category")),
             (QList<QVariantList>{{0}, {1}, {2}}));
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Departments")).toInt(), 3);
    // Of the three departments, till 1 has two active links.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TillsLinkDepartments WHERE fkTillsID = 1 "
                                        "AND Active = 1"))
                 .toInt(),
             2);
}

// One row per employee for each moment. onShift means not clocked out; shiftToday means a shift is
// linked within the current trading day; settingsRights lists which of the four settings codes the
// person holds.
void TestDemoData::staffThroughTheRecords_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("onShift");
    QTest::addColumn<bool>("shiftToday");
    QTest::addColumn<QStringList>("settingsRights"); // of GL020, GL110, CA150, CL010
    const QStringList all = {"GL020", "GL110", "CA150", "CL010"};
    // The moments cover the evening, just after the day start, and 02:00, which belongs to the
    // previous calendar day's trading day.
    const QList<std::pair<const char*, QDateTime>> moments = {
        {"evening", kEvening},
        {"just after the day start", QDateTime(kEvening.date(), QTime(5, 10))},
        {"after midnight", QDateTime(kEvening.date(), QTime(2, 0))},
    };
    for (const auto& [when, now] : moments) {
        QTest::addRow("manager, %s", when) << now << "1111"
                                           << "Mokoena"
                                           << "Manager" << true << true << true << all;
        QTest::addRow("cashier O'Brien, %s", when) << now << "2222"
                                                   << "O'Brien"
                                                   << "Cashier" << true << true << true << QStringList();
        QTest::addRow("driver, %s", when) << now << "4444"
                                          << "Dlamini"
                                          << "Driver" << true << true << true << QStringList();
        QTest::addRow("cook, %s", when) << now << "5555"
                                        << "Santos"
                                        << "Kitchen" << true << true << true << QStringList();
        QTest::addRow("inactive, %s", when) << now << "6666"
                                            << "Naidoo"
                                            << "Cashier" << false << false << false << QStringList();
        // The supervisor holds GL020 but has no shift today, and the trainee has clocked out of
        // today's shift, so each exercises a different branch from the manager.
        QTest::addRow("supervisor, not clocked in, %s", when)
            << now << "7777"
            << "Khan"
            << "Supervisor" << true << false << false << QStringList{"GL020"};
        QTest::addRow("trainee, clocked out, %s", when)
            << now << "8888"
            << "Ndlovu"
            << "Trainee" << true << false << true << QStringList();
    }
}

// The permission check finds each demo employee by password, with today's shift.
void TestDemoData::staffThroughTheRecords()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, password);
    QFETCH(QString, lastName);
    QFETCH(QString, category);
    QFETCH(bool, active);
    QFETCH(bool, onShift);
    QFETCH(bool, shiftToday);
    QFETCH(QStringList, settingsRights);
    pw::test::PlatformDoubles doubles;
    DemoDatabase demo(now);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // The doubled clock is set to the same moment the database was written for, so code under test
    // that reads it sees the same trading day as the data.
    doubles.clock.set(now);
    pw::db::Connection connection;
    // The application's connection opens the generated file through an SQLite connection string.
    connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + demo.file());
    connection.open();

    TAttend attend;
    attend.SetAdoConnection(&connection);
    // Finds the employee by the Password column, as the permission check does.
    QVERIFY(attend.LoadBy(QStringLiteral("Password"), password));
    QCOMPARE(attend.LastName(), lastName);
    QCOMPARE(attend.Descriptn(), category);
    QCOMPARE(attend.Active(), active);
    QCOMPARE(attend.ClockedOut(), !onShift);
    // A non-zero InvoiceLink marks a shift in today's trading day.
    QCOMPARE(attend.InvoiceLink() != 0, shiftToday);
    if (shiftToday)
        QVERIFY(pw::db::fromDayCount(attend.InDateTime()) > demo.dayStart());
    QVERIFY(!attend.InvoicePassword().isEmpty());
    // The invoice password must be present and must differ from the login password.
    QVERIFY(attend.InvoicePassword() != password);
    // Each of the four codes is checked both ways: HasRights is true exactly when the code is
    // listed for this row.
    for (const QString code : {"GL020", "GL110", "CA150", "CL010"})
        QVERIFY2(attend.HasRights(code) == settingsRights.contains(code), qPrintable(code));
}

void TestDemoData::activityCodes()
{
    pw::test::PlatformDoubles doubles;
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    pw::db::Connection connection;
    connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + demo.file());
    connection.open();
    // Each code must load and carry a description. Only GL020 and GL110 are flagged to be logged.
    for (const QString code : {"GL020", "GL110", "CA150", "CL010", "AT020", "IN010"}) {
        TActCodesItem item;
        item.SetAdoConnection(&connection);
        QVERIFY2(item.Load(code), qPrintable(code));
        QVERIFY(!item.Descriptn().isEmpty());
        QCOMPARE(item.LogThis(), code == QLatin1String("GL020") || code == QLatin1String("GL110"));
    }
    // The trainee category holds no permissions at all.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM Permiss WHERE EmpCat = 'TRN'")).toInt(), 0);
}

void TestDemoData::savedSettingsAndCashupHistory()
{
    DemoDatabase demo(kEvening);
    QVERIFY2(demo.created(), qPrintable(demo.error()));
    // Two saved copies of the settings table with its columns, the version-named one made last.
    QCOMPARE(demo.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE "
                                      "'SYSDATA_%' ORDER BY rowid DESC")),
             (QList<QVariantList>{{"SYSDATA_1009050012"}, {"SYSDATA_OLD"}}));
    // The older copy keeps its own DAY START row.
    QCOMPARE(demo.rows(QStringLiteral("SELECT Class, Item, Value FROM SYSDATA_OLD WHERE Item = 'DAY START'")),
             (QList<QVariantList>{{"GLOBAL", "DAY START", "06:00"}}));
    // Three weeks of two shifts a day before yesterday; all but the last two days cashed up,
    // each daily cash-up at noon holding its shifts' totals.
    QCOMPARE(
        demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TILLPOST WHERE \"DATE\" < '2024-04-30'")).toInt(),
        42);
    // Five till postings have FKCASHPOSTID 0, meaning they are linked to no cash-up.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TILLPOST WHERE FKCASHPOSTID = 0")).toInt(), 5);
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM CASHPOST WHERE \"DATE\" NOT LIKE '% 12:00:00'"))
                 .toInt(),
             0);
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM CASHPOST")).toInt(), 20);
    // Correlated check that each cash-up's Cash equals the sum of its linked till postings to the
    // cent. A cash-up with no postings gives a NULL sum, and the comparison is then not true, so
    // it is not counted.
    QCOMPARE(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM CASHPOST WHERE ROUND(Cash, 2) <> ROUND((SELECT "
                                        "SUM(Cash) FROM TILLPOST WHERE FKCASHPOSTID = CASHPOSTID), 2)"))
                 .toInt(),
             0);
}

void TestDemoData::refusesAnExistingFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("keep.db"));
    {
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    QString error;
    // Without the overwrite flag, an existing file makes creation fail, with the path shown in
    // native separators.
    QVERIFY(!pw::demodb::createDemoDatabase(file, kEvening, QStringLiteral("kitchen-pc"), &error));
    QCOMPARE(error, QStringLiteral("The demo database was not created: the file \"") +
                        QDir::toNativeSeparators(file) + QStringLiteral("\" already exists"));
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // The refused file keeps its original contents.
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
    // Closing first lets the same QFile be opened again below.
    existing.close();

    // The trailing true allows replacing the file, which must then start with SQLite's file
    // header.
    QVERIFY2(pw::demodb::createDemoDatabase(file, kEvening, QStringLiteral("kitchen-pc"), &error, true),
             qPrintable(error));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QVERIFY(existing.readAll().startsWith("SQLite format 3"));
}

void TestDemoData::failureLeavesNoFile()
{
    QTemporaryDir dir;
    // The parent directory "missing" does not exist, so writing the file must fail.
    const QString file = dir.filePath(QStringLiteral("missing/demo.db"));
    QString error;
    QVERIFY(!pw::demodb::createDemoDatabase(file, kEvening, QStringLiteral("kitchen-pc"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("The demo database \"") + QDir::toNativeSeparators(file) +
                              QStringLiteral("\" was not created: ")),
             qPrintable(error));
    // No partial file may be left at the target path.
    QVERIFY(!QFile::exists(file));
}

// Builds a main around a QCoreApplication, since no GUI is needed. The moc include is required
// because Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestDemoData)
#include "test_demo_data.moc"
