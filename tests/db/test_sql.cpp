/*
 * Runs the database layer against a SQLite test database and checks typed field reads and their
 * range errors, day-count conversions, cursor movement, lookup by field name, bookmarks, locate,
 * named parameter markers, identity inserts, the SysData upsert, nested transactions and the text
 * each dialect builds. Most slots build a fresh TestDatabase, fill rows through its insert helper,
 * then run SQL through Query or Command and compare what comes back. Each slot with a matching
 * _data slot runs once per row that slot adds, reading the columns back with QFETCH. The helpers
 * below open a query, select one expression, add printers, and fill the ten markers of the upsert
 * text.
 */
#include "db/command.h"
#include "db/connection.h"
#include "db/day_count.h"
#include "db/db_error.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/transaction.h"

#include "test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace pw::db;
using pw::test::TestDatabase;

namespace {

// Opens a SELECT on the test database.
void openSql(Query& query, const QString& sql)
{
    // The text must be set before open, which runs it; navigation shows that open leaves the
    // cursor on the first row with bof set.
    query.setSql(sql);
    query.open();
}

// The value of one expression, named V, as the driver hands it over.
Field selectedValue(TestDatabase& db, const QString& expression)
{
    // Naming the expression V lets every read find it under one name, so the range errors in
    // outOfRangeReads all end with "for field 'V'".
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT ") + expression + QStringLiteral(" AS V"));
    return query.fieldByName(QStringLiteral("V"));
}

// Three printers, named so that they sort A, C, E.
void addPrinters(TestDatabase& db)
{
    // Inserted out of order so that any test reading A, C, E proves ORDER BY did the sorting.
    // PageLength holds the character code of the name ('C' is 67), which gives locate a numeric
    // column to match.
    for (const char* name : {"C", "A", "E"})
        db.insert(QStringLiteral("Printers"), {{QStringLiteral("Name"), QString::fromLatin1(name)},
                                               {QStringLiteral("PageLength"), int(name[0])}});
}

// Nine named markers. setIdentityInsert adds an output parameter for the new key after them, which
// identityInsertReadsKeyBack reads back.
const QString printerInsert = QStringLiteral(
    "INSERT INTO Printers (Category,FooterHeight,Model,Name,PageLength,PageWidth,Type, PrintLateVoucher, "
    "ExtendedProductionSlip) VALUES (:Category,:FooterHeight,:Model,:Name,:PageLength,:PageWidth,:Type, "
    ":PrintLateVoucher, :ExtendedProductionSlip)");

// The existence check uses the insert item, and the update uses the update item.
// sysDataUpsertIsOneTransaction passes different items so that the update finds a row while the
// insert is refused. Class is GLOBAL in all three parts.
void setSysDataParameters(Command& command, const QString& updateItem, const QString& insertItem,
                          const QString& value, const QString& value2)
{
    // byName throws DbError for a name the command text lacks (see missingParameterNamesIt), so a
    // misspelt marker fails here rather than binding nothing.
    Parameters& p = command.parameters();
    p.byName(QStringLiteral("SClass")).setValue(QStringLiteral("GLOBAL"));
    p.byName(QStringLiteral("SItem")).setValue(insertItem);
    p.byName(QStringLiteral("UClass")).setValue(QStringLiteral("GLOBAL"));
    p.byName(QStringLiteral("UItem")).setValue(updateItem);
    p.byName(QStringLiteral("UValue")).setValue(value);
    p.byName(QStringLiteral("UValue2")).setValue(value2);
    p.byName(QStringLiteral("IClass")).setValue(QStringLiteral("GLOBAL"));
    p.byName(QStringLiteral("IItem")).setValue(insertItem);
    p.byName(QStringLiteral("IValue")).setValue(value);
    p.byName(QStringLiteral("IValue2")).setValue(value2);
}

} // namespace

// Each private slot is one QtTest case, run in declaration order, and no slot shares a database
// with another.
class TestSql : public QObject
{
    Q_OBJECT

private slots:
    void typedReads_data();
    void typedReads();
    void outOfRangeReads_data();
    void outOfRangeReads();
    void dayCounts_data();
    void dayCounts();
    void dayCountsOutsideTheCalendar_data();
    void dayCountsOutsideTheCalendar();
    void navigation();
    void emptyResult();
    void fieldsByName_data();
    void fieldsByName();
    void missingFieldNamesIt();
    void bookmarkFindsRowThatMoved();
    void bookmarkOfVanishedRow();
    void locate_data();
    void locate();
    void markers_data();
    void markers();
    void nameUsedTwiceBindsBoth();
    void missingParameterNamesIt();
    void quoteInValueRoundTrips();
    void dateTimeParameterComparesWithLiteral();
    void selectChangesNoRows();
    void identityInsertReadsKeyBack();
    void identityInsertTextOnSqlServer();
    void sysDataUpsert_data();
    void sysDataUpsert();
    void sysDataUpsertIsOneTransaction();
    void transactionsNest();
    void failedInnerScopeStopsTheOuterCommit();
    void sqlServerTexts_data();
    void sqlServerTexts();
    void sqliteFormsRun();
    void sqliteInclusiveWindowRuns();
    void attendTotalsProcedureRuns();
    void driverErrorReachesCaller();
};

// Each row gives an SQL expression, the typed read to apply to its result, and the value that read
// must return.
void TestSql::typedReads_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("expected");

    // SQL doubles a quote inside a literal; the read must hand back a single quote.
    QTest::newRow("text") << "'O''Brien'"
                          << "string" << QVariant(QStringLiteral("O'Brien"));
    // A string made of one NUL character reads as empty, and the next row shows that a string read
    // stops at the first NUL.
    QTest::newRow("lone NUL reads empty") << "char(0)"
                                          << "string" << QVariant(QString());
    QTest::newRow("text ends at NUL") << "'ab' || char(0) || 'cd'"
                                      << "string" << QVariant(QStringLiteral("ab"));
    QTest::newRow("null text") << "NULL"
                               << "string" << QVariant(QString());
    QTest::newRow("number as text") << "12"
                                    << "string" << QVariant(QStringLiteral("12"));
    QTest::newRow("integer") << "42"
                             << "integer" << QVariant(42);
    // Text read as an integer has its surrounding blanks ignored.
    QTest::newRow("integer from text") << "' 17 '"
                                       << "integer" << QVariant(17);
    // NULL reads as 0, false, an empty string or day 0, depending on the read; it never throws.
    QTest::newRow("null integer") << "NULL"
                                  << "integer" << QVariant(0);
    // 3000000000 exceeds 2^31 - 1 = 2147483647, so only the 64-bit read holds it; outOfRangeReads
    // checks that the 32-bit read throws.
    QTest::newRow("integer past 2^31") << "3000000000"
                                       << "large integer" << QVariant(qint64(3000000000));
    QTest::newRow("large integer from text") << "'-3000000000'"
                                             << "large integer" << QVariant(qint64(-3000000000));
    QTest::newRow("float") << "12.5"
                           << "float" << QVariant(12.5);
    QTest::newRow("float from integer") << "3"
                                        << "float" << QVariant(3.0);
    // Currency is held as a whole number of ten-thousandths: 12.3456 × 10000 = 123456, and -0.5
    // gives -5000.
    QTest::newRow("currency") << "12.3456"
                              << "currency" << QVariant(qint64(123456));
    QTest::newRow("negative currency") << "-0.5"
                                       << "currency" << QVariant(qint64(-5000));
    // 0.00005 is half of one unit and rounds up to 1 rather than truncating to 0.
    QTest::newRow("currency rounds") << "0.00005"
                                     << "currency" << QVariant(qint64(1));
    // 1234567.89015 × 10000 = 12345678901.5, which rounds to 12345678902.
    QTest::newRow("currency from text") << "'1234567.89015'"
                                        << "currency" << QVariant(qint64(12345678902));
    QTest::newRow("large currency from text") << "'92233720368.5477'"
                                              << "currency" << QVariant(qint64(922337203685477));
    // Read from text, the extremes map exactly onto the qint64 limits: 9223372036854775807 / 10000
    // = 922337203685477.5807. A double holds only about 15 to 17 significant digits, so these
    // values could not pass through one.
    QTest::newRow("largest currency") << "'922337203685477.5807'"
                                      << "currency" << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest currency") << "'-922337203685477.5808'"
                                       << "currency" << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("boolean 1") << "1"
                               << "boolean" << QVariant(true);
    QTest::newRow("boolean 0") << "0"
                               << "boolean" << QVariant(false);
    // Text booleans accept 'True' and 'Y' as true; '0' is false like the number 0.
    QTest::newRow("boolean True") << "'True'"
                                  << "boolean" << QVariant(true);
    QTest::newRow("boolean Y") << "'Y'"
                               << "boolean" << QVariant(true);
    QTest::newRow("boolean text 0") << "'0'"
                                    << "boolean" << QVariant(false);
    QTest::newRow("boolean null") << "NULL"
                                  << "boolean" << QVariant(false);
    // 2024-03-01 is day 45352 counted from 1899-12-30, and 18:30 adds 18.5 / 24 ≈ 0.7708 of a day.
    // Text with or without milliseconds parses the same way.
    QTest::newRow("date-time text") << "'2024-03-01 18:30:00'"
                                    << "datetime" << QVariant(45352.0 + 18.5 / 24.0);
    QTest::newRow("date-time with ms") << "'2024-03-01 06:00:00.000'"
                                       << "datetime" << QVariant(45352.25);
    QTest::newRow("the epoch") << "'1899-12-30 00:00:00'"
                               << "datetime" << QVariant(0.0);
    QTest::newRow("date only") << "'1900-01-01'"
                               << "datetime" << QVariant(2.0);
    // Before the epoch the time of day is added in the negative direction: 1899-12-29 is day -1,
    // and 06:00 makes it -1.25, not -0.75.
    QTest::newRow("before the epoch") << "'1899-12-29 06:00:00'"
                                      << "datetime" << QVariant(-1.25);
    QTest::newRow("null date-time") << "NULL"
                                    << "datetime" << QVariant(0.0);
}

// Runs the expression of the row through the read its read column names and compares the result
// with the expected value.
void TestSql::typedReads()
{
    QFETCH(QString, expression);
    QFETCH(QString, read);
    QFETCH(QVariant, expected);

    TestDatabase db;
    const Field field = selectedValue(db, expression);
    // The read column selects the accessor. A name that matches none reaches QFAIL, so a mistyped
    // data row cannot pass silently.
    if (read == QLatin1String("string"))
        QCOMPARE(field.asString(), expected.toString());
    else if (read == QLatin1String("integer"))
        QCOMPARE(field.asInteger(), expected.toInt());
    else if (read == QLatin1String("large integer"))
        QCOMPARE(field.asLargeInt(), expected.toLongLong());
    else if (read == QLatin1String("float"))
        QCOMPARE(field.asFloat(), expected.toDouble());
    else if (read == QLatin1String("currency"))
        QCOMPARE(qint64(field.asCurrency()), expected.toLongLong());
    else if (read == QLatin1String("boolean"))
        QCOMPARE(field.asBoolean(), expected.toBool());
    else if (read == QLatin1String("datetime"))
        QVERIFY2(qAbs(field.asDateTime() - expected.toDouble()) < 1e-9,
                 qPrintable(QString::number(field.asDateTime(), 'f', 10)));
    else
        QFAIL("unknown read");
}

// A value the read cannot hold is an error naming the field and the value, never
// a wrapped-around number.
void TestSql::outOfRangeReads_data()
{
    // The message names the value as the field held it. Text stays as written ('1e20'), while a
    // numeric result shows in the driver's double form ('9.3e+18').
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("message");

    QTest::newRow("integer past 2^31") << "3000000000"
                                       << "integer"
                                       << "'3000000000' is out of the integer range for field 'V'";
    // -2147483649 is one below the 32-bit minimum of -2147483648.
    QTest::newRow("integer below -2^31") << "-2147483649"
                                         << "integer"
                                         << "'-2147483649' is out of the integer range for field 'V'";
    QTest::newRow("integer text 1e20") << "'1e20'"
                                       << "integer"
                                       << "'1e20' is out of the integer range for field 'V'";
    // NaN is reported as not a valid value, while a finite number that is too large is reported as
    // out of range; infinity counts as out of range for the 64-bit read.
    QTest::newRow("integer text nan") << "'nan'"
                                      << "integer"
                                      << "'nan' is not a valid integer value for field 'V'";
    QTest::newRow("large integer past 2^63") << "9.3e18"
                                             << "large integer"
                                             << "'9.3e+18' is out of the large integer range for field 'V'";
    QTest::newRow("large integer text inf") << "'inf'"
                                            << "large integer"
                                            << "'inf' is out of the large integer range for field 'V'";
    // The currency limit is about 9.22e14, so 1e15 exceeds it.
    QTest::newRow("currency text 1e15") << "'1e15'"
                                        << "currency"
                                        << "'1e15' is out of the currency range for field 'V'";
    QTest::newRow("currency text 1e20") << "'1e20'"
                                        << "currency"
                                        << "'1e20' is out of the currency range for field 'V'";
    QTest::newRow("currency number 1e15") << "1e15"
                                          << "currency"
                                          << "'1e+15' is out of the currency range for field 'V'";
    // One ten-thousandth above the largest value that typedReads accepts.
    QTest::newRow("currency one past the largest")
        << "'922337203685477.5808'"
        << "currency"
        << "'922337203685477.5808' is out of the currency range for field 'V'";
    // For currency and float reads, NaN and the infinities get the floating-point message rather
    // than the range message.
    QTest::newRow("currency text nan") << "'nan'"
                                       << "currency"
                                       << "'nan' is not a valid floating point value for field 'V'";
    QTest::newRow("currency text inf") << "'inf'"
                                       << "currency"
                                       << "'inf' is not a valid floating point value for field 'V'";
    QTest::newRow("float text -inf") << "'-inf'"
                                     << "float"
                                     << "'-inf' is not a valid floating point value for field 'V'";
    QTest::newRow("huge day count") << "1e300"
                                    << "datetime"
                                    << "'1e+300' is not a valid date and time for field 'V'";
    // 2958466 is 1 January 10000, the first day after the last day the calendar holds (see
    // dayCountsOutsideTheCalendar).
    QTest::newRow("day count past 9999") << "2958466"
                                         << "datetime"
                                         << "'2958466' is not a valid date and time for field 'V'";
}

void TestSql::outOfRangeReads()
{
    QFETCH(QString, expression);
    QFETCH(QString, read);
    QFETCH(QString, message);

    TestDatabase db;
    const Field field = selectedValue(db, expression);
    // Every row must throw. Falling through to QFAIL means a read returned a value instead. Any
    // read name other than the four listed is treated as a date-time read.
    try {
        if (read == QLatin1String("integer"))
            field.asInteger();
        else if (read == QLatin1String("large integer"))
            field.asLargeInt();
        else if (read == QLatin1String("currency"))
            field.asCurrency();
        else if (read == QLatin1String("float"))
            field.asFloat();
        else
            field.asDateTime();
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), message);
    }
}

// Each row pairs a date-time with its day count from 1899-12-30.
void TestSql::dayCounts_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("days");

    QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    // 1 January 1900 is day 2, and noon adds 0.5.
    QTest::newRow("noon of 1 Jan 1900") << QDateTime(QDate(1900, 1, 1), QTime(12, 0)) << 2.5;
    // 2024-02-29 is day 45351, and 18:00 adds 0.75.
    QTest::newRow("2024 leap day evening") << QDateTime(QDate(2024, 2, 29), QTime(18, 0)) << 45351.75;
    QTest::newRow("before the epoch") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    QTest::newRow("five in the morning") << QDateTime(QDate(1899, 12, 30), QTime(5, 0)) << 5.0 / 24.0;
    // Twelve minutes are 12 / 1440 = 1 / 120 of a day.
    QTest::newRow("twelve minutes past midnight")
        << QDateTime(QDate(1899, 12, 30), QTime(0, 12)) << 1.0 / 120.0;
}

// Checks the conversion in both directions, then the time built from the fraction alone.
void TestSql::dayCounts()
{
    QFETCH(QDateTime, when);
    QFETCH(double, days);
    QCOMPARE(toDayCount(when), days);
    QCOMPARE(fromDayCount(days), when);
    // days - trunc(days) keeps the sign of days: -1.25 gives -0.25, and that must still give
    // 06:00. So timeFromDayFraction uses the size of the fraction, not its sign.
    QCOMPARE(timeFromDayFraction(days - std::trunc(days)), when.time());
}

// A day count no calendar holds gives no date instead of undefined arithmetic.
void TestSql::dayCountsOutsideTheCalendar_data()
{
    // Each row gives a day count and whether fromDayCount turns it into a valid QDateTime.
    QTest::addColumn<double>("days");
    QTest::addColumn<bool>("valid");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("1e300") << 1e300 << false;
    QTest::newRow("-1e300") << -1e300 << false;
    // 2958465.5 is noon on 31 December 9999, the last day that is valid.
    QTest::newRow("31 December 9999") << 2958465.5 << true;
    QTest::newRow("1 January 10000") << 2958466.0 << false;
    // -693593.5 is noon on 1 January 0001; one day earlier, -693594, is invalid.
    QTest::newRow("1 January 0001, noon") << -693593.5 << true;
    QTest::newRow("the day before 1 January 0001") << -693594.0 << false;
}

void TestSql::dayCountsOutsideTheCalendar()
{
    QFETCH(double, days);
    QFETCH(bool, valid);
    QCOMPARE(fromDayCount(days).isValid(), valid);
    if (!valid) {
        // A Field built directly from a QVariant, without a query, applies the same check, and
        // asDateTime throws for a day count with no date.
        const Field field(QStringLiteral("TimeDue"), QVariant(days));
        QVERIFY_THROWS_EXCEPTION(DbError, field.asDateTime());
    }
    // The time part is valid for any finite count, including 1e300, even though no date exists for
    // it. Only NaN and infinity give an invalid time.
    QCOMPARE(timeFromDayFraction(days).isValid(), std::isfinite(days));
}

// Moves the cursor across three sorted rows and checks the flags and record numbers at each end.
void TestSql::navigation()
{
    TestDatabase db;
    addPrinters(db);
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT Name FROM Printers ORDER BY Name"));
    auto name = [&query] { return query.fieldByName(QStringLiteral("Name")).asString(); };

    QCOMPARE(query.recordCount(), 3);
    // bof is already true on the first row right after open, before any prior().
    QVERIFY(query.bof());
    QVERIFY(!query.eof());
    QCOMPARE(name(), QStringLiteral("A"));
    query.next();
    QVERIFY(!query.bof());
    QCOMPARE(name(), QStringLiteral("C"));
    query.next();
    QCOMPARE(name(), QStringLiteral("E"));
    QVERIFY(!query.eof());
    query.next(); // past the end stays on the last row
    QVERIFY(query.eof());
    QCOMPARE(name(), QStringLiteral("E"));
    query.prior();
    QVERIFY(!query.eof());
    QCOMPARE(name(), QStringLiteral("C"));
    query.prior();
    query.prior(); // before the start stays on the first row
    QVERIFY(query.bof());
    QCOMPARE(name(), QStringLiteral("A"));
    query.last();
    QCOMPARE(name(), QStringLiteral("E"));
    // recNo counts from 1, so the last of three rows is 3.
    QCOMPARE(query.recNo(), 3);
    query.first();
    QCOMPARE(name(), QStringLiteral("A"));
    QCOMPARE(query.recNo(), 1);

    // The usual loop visits every row once.
    QStringList seen;
    // next on the last row sets eof without moving, and the loop stops there, so E is read once.
    for (query.first(); !query.eof(); query.next())
        seen << name();
    QCOMPARE(seen, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E")}));
}

// An empty result leaves the query active, with bof and eof both true and recNo 0.
void TestSql::emptyResult()
{
    TestDatabase db;
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT Name FROM Printers"));
    QVERIFY(query.active());
    QVERIFY(query.isEmpty());
    QVERIFY(query.eof());
    QVERIFY(query.bof());
    QCOMPARE(query.recordCount(), 0);
    QCOMPARE(query.recNo(), 0);
    query.next();
    QVERIFY(query.eof());
    // On an empty result the column can still be looked up by name and reads as null instead of
    // throwing.
    QVERIFY(query.fieldByName(QStringLiteral("Name")).isNull());
}

// Lookup by name ignores case and matches a column whether the query or the caller adds the table
// prefix. It also matches aliases and bracketed names that contain a blank.
void TestSql::fieldsByName_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Both columns are selected with their table prefix.
    const QString qualified = QStringLiteral("SELECT Employee.EmpNum, Employee.LastName FROM Employee");
    QTest::newRow("qualified as selected") << qualified << "Employee.EmpNum"
                                           << "7";
    QTest::newRow("bare") << qualified << "EmpNum"
                          << "7";
    QTest::newRow("any case") << qualified << "EMPLOYEE.empnum"
                              << "7";
    QTest::newRow("second column") << qualified << "lastname"
                                   << "Ng";
    QTest::newRow("bare any case") << QStringLiteral("SELECT EmpNum, LastName FROM Employee") << "empNUM"
                                   << "7";
    // The select is bare and the lookup adds the prefix; the lookup still finds the column.
    QTest::newRow("qualified name of a bare column")
        << QStringLiteral("SELECT EmpNum, LastName FROM Employee") << "Employee.EmpNum"
        << "7";
    QTest::newRow("alias") << QStringLiteral("SELECT EmpNum AS Emp, LastName FROM Employee") << "emp"
                           << "7";
    QTest::newRow("column with a blank")
        << QStringLiteral("SELECT Tills.[Computer Name], TillID FROM Tills") << "Tills.[computer name]"
        << "K1";
}

// Inserts one Employee row and one Tills row so that every data row has a match.
void TestSql::fieldsByName()
{
    QFETCH(QString, sql);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TestDatabase db;
    db.insert(QStringLiteral("Employee"),
              {{QStringLiteral("EmpNum"), 7}, {QStringLiteral("LastName"), "Ng"}});
    db.insert(QStringLiteral("Tills"),
              {{QStringLiteral("TillID"), 7}, {QStringLiteral("Computer Name"), "K1"}});
    Query query(&db.connection());
    openSql(query, sql);
    QCOMPARE(query.fieldByName(name).asString(), expected);
}

// An unknown name throws, and the message quotes the name as the caller gave it.
void TestSql::missingFieldNamesIt()
{
    TestDatabase db;
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT EmpNum FROM Employee"));
    try {
        query.fieldByName(QStringLiteral("Wages"));
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), QStringLiteral("Field 'Wages' not found"));
    }
}

// The bookmark is taken on C, the second row. After B is inserted the order is A, B, C, E, and the
// bookmark must land on C at row 3, not on B at row 2, its old position.
void TestSql::bookmarkFindsRowThatMoved()
{
    TestDatabase db;
    addPrinters(db);
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT PrintersID, Name FROM Printers ORDER BY Name"));
    QVERIFY(query.locate(QStringLiteral("Name"), QStringLiteral("C")));
    const Bookmark mark = query.bookmark();
    QVERIFY(mark.isValid());

    // A row sorting first arrives: "C" is now the third row.
    db.insert(QStringLiteral("Printers"), {{QStringLiteral("Name"), "B"}});
    // Closing and reopening runs the SQL again and puts the cursor back on the first row, A.
    query.close();
    query.open();
    QCOMPARE(query.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("A"));
    QVERIFY(query.gotoBookmark(mark));
    QCOMPARE(query.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("C"));
    QCOMPARE(query.recNo(), 3);
    QVERIFY(!query.eof());
    QVERIFY(!query.bof());
}

void TestSql::bookmarkOfVanishedRow()
{
    TestDatabase db;
    addPrinters(db);
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT PrintersID, Name FROM Printers ORDER BY Name"));
    // next moves to C, which is then deleted.
    query.next();
    const Bookmark mark = query.bookmark();
    db.exec(QStringLiteral("DELETE FROM Printers WHERE Name = 'C'"));
    // open runs the query again on an already-open query; the cursor returns to row 1.
    query.open();
    // When the bookmarked row is gone, gotoBookmark returns false and leaves the cursor on row 1,
    // where open put it.
    QVERIFY(!query.gotoBookmark(mark));
    QCOMPARE(query.recNo(), 1);
}

// Each row gives a field, a value to locate and the Name of the row that must be found.
void TestSql::locate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("found"); // the row's Name, empty when none

    QTest::newRow("text any case") << "Name" << QVariant(QStringLiteral("e")) << "E";
    // int('C') is 67, the PageLength that addPrinters gave printer C.
    QTest::newRow("number") << "PageLength" << QVariant(int('C')) << "C";
    // The number as text, "69", matches the numeric column of E.
    QTest::newRow("number as text") << "PageLength" << QVariant(QString::number(int('E'))) << "E";
    // A QDateTime value matches the text '2024-03-01 18:30:00' in Stamp, which only row E holds;
    // the other rows hold NULL there.
    QTest::newRow("date-time stored as text")
        << "Stamp" << QVariant(QDateTime(QDate(2024, 3, 1), QTime(18, 30))) << "E";
    QTest::newRow("missing") << "Name" << QVariant(QStringLiteral("Z")) << "";
}

void TestSql::locate()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, found);

    TestDatabase db;
    addPrinters(db);
    Query query(&db.connection());
    openSql(query,
            QStringLiteral("SELECT Name, PageLength, CASE Name WHEN 'E' THEN '2024-03-01 18:30:00' END "
                           "AS Stamp FROM Printers ORDER BY Name"));
    // Moving to C first means a failed locate can be seen to stay on C rather than jump to the
    // first row.
    query.next(); // a failed locate must not move
    QCOMPARE(query.locate(field, value), !found.isEmpty());
    QCOMPARE(query.fieldByName(QStringLiteral("Name")).asString(),
             found.isEmpty() ? QStringLiteral("C") : found);
}

// toPositional turns each :name marker into ? and lists the names in order, one entry per marker.
void TestSql::markers_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("plain") << "SELECT * FROM T WHERE A=:A AND B = :b_2"
                           << "SELECT * FROM T WHERE A=? AND B = ?" << QStringList{"A", "b_2"};
    // A name used twice appears twice in the list, once for each ? it replaced.
    QTest::newRow("name used twice") << "UPDATE T SET A=:X WHERE B=:X"
                                     << "UPDATE T SET A=? WHERE B=?" << QStringList{"X", "X"};
    // A colon inside single quotes, double quotes or brackets is not a marker. A doubled quote ''
    // stays inside the literal, so :no is still quoted text.
    QTest::newRow("inside quotes") << "SELECT 'at 10:30', \"a:b\", [c:d] FROM T WHERE E=:E AND F='It''s :no'"
                                   << "SELECT 'at 10:30', \"a:b\", [c:d] FROM T WHERE E=? AND F='It''s :no'"
                                   << QStringList{"E"};
    QTest::newRow("inside comments") << "SELECT :A -- not :B\n/* nor :C */ FROM T"
                                     << "SELECT ? -- not :B\n/* nor :C */ FROM T" << QStringList{"A"};
    // A double colon is a cast, not a marker.
    QTest::newRow("double colon") << "SELECT x::int, :Y"
                                  << "SELECT x::int, ?" << QStringList{"Y"};
    // @@Identity stays as it is, while :IDField before it becomes a marker.
    QTest::newRow("T-SQL identity") << "INSERT INTO T (A) VALUES (:A) SELECT :IDField = @@Identity"
                                    << "INSERT INTO T (A) VALUES (?) SELECT ? = @@Identity"
                                    << QStringList{"A", "IDField"};
}

void TestSql::markers()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);

    const PositionalSql result = toPositional(sql);
    QCOMPARE(result.sql, positional);
    QCOMPARE(result.names, names);
}

// :N and :n are the same parameter, and ':N' is quoted text, so the text holds two parameters: N
// and Name.
void TestSql::nameUsedTwiceBindsBoth()
{
    TestDatabase db;
    addPrinters(db);
    Command command(&db.connection());
    command.setCommandText(QStringLiteral(
        "UPDATE Printers SET PageLength = :N, PageWidth = :n WHERE Name = :Name OR Name = ':N'"));
    QCOMPARE(command.parameters().count(), 2);
    // One value for N binds both of its positions, PageLength and PageWidth.
    command.parameters().byName(QStringLiteral("N")).setValue(66);
    // byName ignores case, so "NAME" finds the Name marker.
    command.parameters().byName(QStringLiteral("NAME")).setValue(QStringLiteral("A"));
    // execute returns the rows changed; only printer A matches.
    QCOMPARE(command.execute(), 1);
    QCOMPARE(db.count(QStringLiteral("Printers"), QStringLiteral("PageLength = 66 AND PageWidth = 66")), 1);
}

// A Command with no connection still parses its text into parameters.
void TestSql::missingParameterNamesIt()
{
    Command command;
    command.setCommandText(QStringLiteral("SELECT :A"));
    try {
        command.parameters().byName(QStringLiteral("B"));
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), QStringLiteral("Parameter 'B' not found"));
    }
}

// The apostrophe is passed as a bound value, not spliced into the SQL, and a non-ASCII first name
// checks the text encoding.
void TestSql::quoteInValueRoundTrips()
{
    TestDatabase db;
    Command command(&db.connection());
    command.setCommandText(
        QStringLiteral("INSERT INTO Employee (FirstName, LastName) VALUES (:First, :Last)"));
    command.parameters().byName(QStringLiteral("First")).setValue(QStringLiteral("Seán"));
    command.parameters().byName(QStringLiteral("Last")).setValue(QStringLiteral("O'Brien"));
    QCOMPARE(command.execute(), 1);

    Query query(&db.connection());
    // The two lines form valid SQL only if setSql puts a separator between them; the test relies
    // on that.
    query.setSql(QStringList{QStringLiteral("SELECT FirstName, LastName FROM Employee"),
                             QStringLiteral("WHERE LastName = :Last")});
    query.parameters().byName(QStringLiteral("Last")).setValue(QStringLiteral("O'Brien"));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldByName(QStringLiteral("LastName")).asString(), QStringLiteral("O'Brien"));
    QCOMPARE(query.fieldByName(QStringLiteral("FirstName")).asString(), QStringLiteral("Seán"));
}

// A QDateTime parameter must be stored as the same yyyy-MM-dd HH:mm:ss text that literals produce,
// with no milliseconds.
void TestSql::dateTimeParameterComparesWithLiteral()
{
    TestDatabase db;
    const QDateTime cooked(QDate(2024, 3, 1), QTime(18, 30, 5));
    Command command(&db.connection());
    command.setCommandText(QStringLiteral("INSERT INTO Invoices (TimeStampCooked) VALUES (:Cooked)"));
    command.parameters().byName(QStringLiteral("Cooked")).setValue(cooked);
    command.execute();

    // Stored in the form the other programs' rows and the literals have.
    QCOMPARE(db.scalar(QStringLiteral("SELECT TimeStampCooked FROM Invoices")).toString(),
             QStringLiteral("2024-03-01 18:30:05"));
    const Dialect& dialect = db.connection().dialect();
    // A window one second each side of the stored time, written with dateTimeLiteral, finds
    // exactly the row. So literals and bound values compare as text of the same form.
    QCOMPARE(db.count(QStringLiteral("Invoices"), QStringLiteral("TimeStampCooked >= ") +
                                                      dialect.dateTimeLiteral(cooked.addSecs(-1)) +
                                                      QStringLiteral(" AND TimeStampCooked < ") +
                                                      dialect.dateTimeLiteral(cooked.addSecs(1))),
             1);
    Query query(&db.connection());
    openSql(query, QStringLiteral("SELECT TimeStampCooked FROM Invoices"));
    // asQDateTime parses the stored text back to the exact value that was bound.
    QCOMPARE(query.fieldByName(QStringLiteral("TimeStampCooked")).asQDateTime(), cooked);
}

// execSql returns the number of rows changed: 3 for the update, and 0 for a SELECT even though it
// returns three rows.
void TestSql::selectChangesNoRows()
{
    TestDatabase db;
    addPrinters(db);
    Query query(&db.connection());
    query.setSql(QStringLiteral("UPDATE Printers SET PageWidth = 1"));
    QCOMPARE(query.execSql(), 3);
    query.setSql(QStringLiteral("SELECT * FROM Printers"));
    QCOMPARE(query.execSql(), 0);
}

void TestSql::identityInsertReadsKeyBack()
{
    TestDatabase db;
    addPrinters(db);
    Command command(&db.connection());
    // With no key name given, setIdentityInsert adds an output parameter of type Int named
    // IDField.
    command.setIdentityInsert(printerInsert);
    const Parameter& id = command.parameters().byName(QStringLiteral("IDField"));
    QCOMPARE(id.direction, ParamDirection::Output);
    QCOMPARE(id.dataType, QMetaType::Int);
    // All nine input markers must have values; zero serves every numeric column.
    for (const char* name : {"Category", "FooterHeight", "Model", "PageLength", "PageWidth", "Type",
                             "PrintLateVoucher", "ExtendedProductionSlip"})
        command.parameters().byName(QLatin1String(name)).setValue(0);
    command.parameters().byName(QStringLiteral("Name")).setValue(QStringLiteral("Labels"));

    QCOMPARE(command.execute(), 1);
    const qint64 key = command.parameters().byName(QStringLiteral("IDField")).value.toLongLong();
    QCOMPARE(key,
             db.scalar(QStringLiteral("SELECT PrintersID FROM Printers WHERE Name = 'Labels'")).toLongLong());
    // Three printers already exist, so the new key is 4.
    QCOMPARE(key, 4);

    // The same command runs again; IDField is refreshed on each execute and now reads 5.
    command.parameters().byName(QStringLiteral("Name")).setValue(QStringLiteral("Bar"));
    command.execute();
    QCOMPARE(command.parameters().byName(QStringLiteral("IDField")).value.toLongLong(), 5);
}

// A Provider value in the connection string is enough to choose the SQL Server dialect, and no
// connection is opened.
void TestSql::identityInsertTextOnSqlServer()
{
    // The dialect follows the connection string; nothing is opened.
    Connection connection;
    connection.setConnectionString(
        QStringLiteral("Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Data Source=x"));
    Command command(&connection);
    command.setIdentityInsert(
        QStringLiteral("INSERT INTO TillsLinkDepartments (Active,fkTillsID,fkDepartmentID) VALUES "
                       "(:Active,:fkTillsID,:fkDepartmentID)"),
        QStringLiteral("TillsLinkDepartmentID"));
    // For SQL Server the key is read back by appending SELECT :key = @@Identity to the insert.
    QCOMPARE(
        command.commandText(),
        QStringLiteral("INSERT INTO TillsLinkDepartments (Active,fkTillsID,fkDepartmentID) VALUES "
                       "(:Active,:fkTillsID,:fkDepartmentID) SELECT :TillsLinkDepartmentID = @@Identity"));
    // The three markers of the insert come first, and the key parameter is added fourth as an
    // output.
    QCOMPARE(command.parameters().count(), 4);
    QCOMPARE(command.parameters()[3].name, QStringLiteral("TillsLinkDepartmentID"));
    QCOMPARE(command.parameters()[3].direction, ParamDirection::Output);
}

// Each row gives the number of GLOBAL / DAY START rows that exist beforehand and the Value2 to
// write.
void TestSql::sysDataUpsert_data()
{
    QTest::addColumn<int>("existing"); // rows already holding GLOBAL / DAY START
    QTest::addColumn<QString>("value2");

    QTest::newRow("missing is inserted") << 0 << "C:\\Labels";
    QTest::newRow("one row is updated") << 1 << "C:\\Labels";
    QTest::newRow("both rows sharing the key are updated") << 2 << "C:\\Labels";
    // Value2 is a single NUL character; sysDataUpsert checks that it is stored as one byte.
    QTest::newRow("empty value as NUL") << 1 << QString(QChar(0));
}

void TestSql::sysDataUpsert()
{
    QFETCH(int, existing);
    QFETCH(QString, value2);

    TestDatabase db;
    // Pre-existing rows get the values 04:00, then 05:00.
    for (int i = 0; i < existing; ++i)
        db.insert(QStringLiteral("SysData"),
                  {{QStringLiteral("Class"), "GLOBAL"},
                   {QStringLiteral("Item"), "DAY START"},
                   {QStringLiteral("Value"), QStringLiteral("0%1:00").arg(4 + i)}});
    // These two rows share one part of the key each, and they must stay unchanged, so the upsert
    // has to match on Class and Item together.
    db.insert(QStringLiteral("SysData"), {{QStringLiteral("Class"), "GLOBAL"},
                                          {QStringLiteral("Item"), "DAY END"},
                                          {QStringLiteral("Value"), "23:00"}});
    db.insert(QStringLiteral("SysData"), {{QStringLiteral("Class"), "1"},
                                          {QStringLiteral("Item"), "DAY START"},
                                          {QStringLiteral("Value"), "03:00"}});

    Command command(&db.connection());
    command.setCommandText(db.connection().dialect().sysDataUpsertText());
    QCOMPARE(command.parameters().count(), 10);
    setSysDataParameters(command, QStringLiteral("DAY START"), QStringLiteral("DAY START"),
                         QStringLiteral("05:00"), value2);
    // The rows changed are the rows updated, or one when the key was missing and a row was
    // inserted: 0 → 1, 1 → 1, 2 → 2.
    QCOMPARE(command.execute(), qMax(existing, 1));

    const QString key = QStringLiteral("Class = 'GLOBAL' AND Item = 'DAY START'");
    QCOMPARE(db.count(QStringLiteral("SysData"), key), qMax(existing, 1));
    QCOMPARE(db.count(QStringLiteral("SysData"), key + QStringLiteral(" AND Value = '05:00'")),
             qMax(existing, 1));
    // The matching rows, plus the two rows that share only one part of the key.
    QCOMPARE(db.count(QStringLiteral("SysData")), qMax(existing, 1) + 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT Value FROM SysData WHERE Item = 'DAY END'")).toString(),
             QStringLiteral("23:00"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Value FROM SysData WHERE Class = '1'")).toString(),
             QStringLiteral("03:00"));

    Query query(&db.connection());
    // length(CAST(... AS BLOB)) counts the bytes stored: 9 for C:\Labels, and 1 for the lone NUL,
    // which shows it was stored rather than dropped.
    openSql(query,
            QStringLiteral("SELECT Value2, length(CAST(Value2 AS BLOB)) AS Stored FROM SysData WHERE ") +
                key);
    QCOMPARE(query.fieldByName(QStringLiteral("Stored")).asInteger(), value2.size());
    // A string read stops at the first NUL, so the NUL value reads back empty.
    QCOMPARE(query.fieldByName(QStringLiteral("Value2")).asString(),
             value2 == QString(QChar(0)) ? QString() : value2);
}

// The upsert runs its update and its insert in one transaction, so a failing insert must also undo
// the update.
void TestSql::sysDataUpsertIsOneTransaction()
{
    TestDatabase db;
    db.insert(QStringLiteral("SysData"), {{QStringLiteral("Class"), "GLOBAL"},
                                          {QStringLiteral("Item"), "DAY START"},
                                          {QStringLiteral("Value"), "04:00"}});
    // Straight to SQLite: a trigger body is one statement holding semicolons.
    QSqlQuery trigger(db.connection().database());
    QVERIFY(
        trigger.exec(QStringLiteral("CREATE TRIGGER NoFail BEFORE INSERT ON SysData WHEN NEW.Item = 'FAIL' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    // The update part changes a row, then the insert part fails: nothing may stay.
    Command command(&db.connection());
    command.setCommandText(db.connection().dialect().sysDataUpsertText());
    // The update item DAY START matches the existing row, while the insert item FAIL trips the
    // trigger.
    setSysDataParameters(command, QStringLiteral("DAY START"), QStringLiteral("FAIL"),
                         QStringLiteral("05:00"), QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(DbError, command.execute());
    // The value is still 04:00, not 05:00, and only one row exists, so the update was rolled back.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Value FROM SysData WHERE Item = 'DAY START'")).toString(),
             QStringLiteral("04:00"));
    QCOMPARE(db.count(QStringLiteral("SysData")), 1);

    // The connection is usable afterwards, outside any transaction.
    db.exec(QStringLiteral("UPDATE SysData SET Value = '06:00'"));
    // SQLite refuses BEGIN while a transaction is open, so transaction() succeeding shows that the
    // failed upsert left none open.
    QVERIFY(db.connection().database().transaction());
    QVERIFY(db.connection().database().rollback());
}

// A statement that runs several statements in a transaction of its own joins the
// caller's: one BEGIN, one outcome.
void TestSql::transactionsNest()
{
    // The same refusing trigger lets a later upsert fail inside the outer transaction.
    TestDatabase db;
    QSqlQuery trigger(db.connection().database());
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER NoFail BEFORE INSERT ON SysData WHEN NEW.Item = "
                                        "'FAIL' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    Command upsert(&db.connection());
    upsert.setCommandText(db.connection().dialect().sysDataUpsertText());
    QStringList undone;
    {
        // The first Transaction on a connection is the outermost one and becomes the active
        // transaction for that connection.
        Transaction outer(&db.connection());
        QVERIFY(outer.outermost());
        QCOMPARE(Transaction::active(&db.connection()), &outer);
        // The rollback callbacks record the order in which they run.
        outer.onRollback([&] { undone << QStringLiteral("first"); });
        setSysDataParameters(upsert, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("1"),
                             QString());
        upsert.execute();
        // The engine was never asked for a transaction inside its transaction.
        QCOMPARE(db.connection().database().lastError().type(), QSqlError::NoError);
        {
            // A second Transaction on the same connection joins the outer one, so its commit does
            // not commit anything to the database.
            Transaction inner(&db.connection());
            QVERIFY(!inner.outermost());
            inner.onRollback([&] { undone << QStringLiteral("second"); });
            inner.commit();
        }
        // The row from the first upsert is visible inside the open transaction.
        QCOMPARE(db.count(QStringLiteral("SysData")), 1);
        setSysDataParameters(upsert, QStringLiteral("FAIL"), QStringLiteral("FAIL"), QStringLiteral("2"),
                             QString());
        // The failing upsert throws. The scope then ends without outer.commit(), which rolls back
        // everything.
        QVERIFY_THROWS_EXCEPTION(DbError, upsert.execute());
        // Left without commit: everything goes, the last registered undone first.
    }
    // The earlier row is gone, and both callbacks ran, the inner one first, even though the inner
    // scope had committed.
    QCOMPARE(db.count(QStringLiteral("SysData")), 0);
    QCOMPARE(undone, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    // Once the outermost scope has ended, the connection has no active transaction.
    QCOMPARE(Transaction::active(&db.connection()), nullptr);

    // The connection takes a new transaction, which commits.
    Transaction again(&db.connection());
    setSysDataParameters(upsert, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("3"), QString());
    upsert.execute();
    again.commit();
    QCOMPARE(db.count(QStringLiteral("SysData")), 1);
    QCOMPARE(db.connection().database().lastError().type(), QSqlError::NoError);
}

// A caller that swallowed a joined scope's failure cannot commit the rest of the work.
void TestSql::failedInnerScopeStopsTheOuterCommit()
{
    // Both inserts go to the same connection, inside one outer transaction.
    TestDatabase db;
    Transaction outer(&db.connection());
    db.exec(QStringLiteral("INSERT INTO IPADDRESS (ADDRESS) VALUES ('10.0.0.1')"));
    try {
        // This scope ends by a throw without commit, which marks the shared transaction as failed.
        Transaction inner(&db.connection());
        db.exec(QStringLiteral("INSERT INTO IPADDRESS (ADDRESS) VALUES ('10.0.0.2')"));
        throw DbError(QStringLiteral("lost"));
    } catch (const DbError&) {
    }
    try {
        // The outer commit throws even though the failure was caught, and it rolls back the whole
        // transaction.
        outer.commit();
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), QStringLiteral("Nothing was saved: a part of the work failed"));
    }
    // The outer scope's own insert is gone as well.
    QCOMPARE(db.count(QStringLiteral("IPADDRESS")), 0);
}

// Each row compares text a SQL Server dialect built with the text it must build.
void TestSql::sqlServerTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // The dialect is constructed on its own, with no connection.
    const SqlServerDialect d;
    const QDateTime when(QDate(2024, 3, 1), QTime(8, 5, 9));
    // SQL Server takes date-times as yyyyMMdd HH:mm:ss, with no separators in the date.
    QTest::newRow("date-time") << d.dateTimeText(when) << "20240301 08:05:09";
    QTest::newRow("date-time literal") << d.dateTimeLiteral(when) << "'20240301 08:05:09'";
    QTest::newRow("evening") << d.dateTimeText(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)))
                             << "20231231 23:59:59";
    // selectTop1 receives the text after SELECT and inserts TOP 1 in front of it.
    QTest::newRow("top 1") << d.selectTop1(QStringLiteral("* FROM Tills WHERE TillID = 1"))
                           << "SELECT TOP 1 * FROM Tills WHERE TillID = 1";
    QTest::newRow("identity insert")
        << d.identityInsertText(printerInsert, QStringLiteral("IDField"))
        << "INSERT INTO Printers (Category,FooterHeight,Model,Name,PageLength,PageWidth,Type, "
           "PrintLateVoucher, "
           "ExtendedProductionSlip) VALUES "
           "(:Category,:FooterHeight,:Model,:Name,:PageLength,:PageWidth,:Type, "
           ":PrintLateVoucher, :ExtendedProductionSlip) SELECT :IDField = @@Identity";
    QTest::newRow("SysData insert or update")
        << d.sysDataUpsertText()
        << "IF NOT EXISTS (SELECT NULL FROM SysData WHERE Class=:SClass AND Item=:SItem) INSERT INTO SysData "
           "(Class, "
           "Item, Value, Value2) VALUES(:IClass,:IItem,:IValue,:IValue2) ELSE UPDATE SysData SET Value = "
           ":UValue,Value2 = :UValue2 WHERE Class=:UClass AND Item=:UItem";
    // The procedure name and the arguments are joined by one space, and the arguments are used as
    // given.
    QTest::newRow("EXEC") << d.execProcedureText(QStringLiteral("job_UpdateSingleAttendTotals"),
                                                 QStringLiteral("42"))
                          << "EXEC job_UpdateSingleAttendTotals 42";
    QTest::newRow("EXEC mixed") << d.execProcedureText(QStringLiteral("job_X"), QStringLiteral("7,'A',1"))
                                << "EXEC job_X 7,'A',1";
    // The window is returned as two lines at minute precision, with an inclusive >= start and <=
    // end; the lines are joined with | only for comparison.
    QTest::newRow("inclusive minute window")
        << d.inclusiveMinuteWindowLines(QStringLiteral("indatetime"), when, when.addDays(1))
               .join(QLatin1Char('|'))
        << "(indatetime >= '20240301 08:05'|AND indatetime <= '20240302 08:05')";
    // The clock time uses an English three-letter month, 01 Mar 2024.
    QTest::newRow("clock time, English month") << d.clockTimeText(when) << "01 Mar 2024 08:05:09";
    // With no arguments, the trailing space after the name remains.
    QTest::newRow("EXEC without arguments")
        << d.execProcedureText(QStringLiteral("job_X"), QString()) << "EXEC job_X ";
}

void TestSql::sqlServerTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// TestDatabase gives a SQLite dialect. Of the three times, 09:00 falls before 09:30, and ORDER BY
// puts 10:00 ahead of the next day's row.
void TestSql::sqliteFormsRun()
{
    TestDatabase db;
    const Dialect& dialect = db.connection().dialect();
    QCOMPARE(dialect.engine(), Engine::Sqlite);
    for (const char* due : {"2024-03-01 09:00:00", "2024-03-01 10:00:00", "2024-03-02 08:00:00"})
        db.insert(QStringLiteral("Invoices"), {{QStringLiteral("TimeDue"), QString::fromLatin1(due)}});

    Query query(&db.connection());
    openSql(query, dialect.selectTop1(QStringLiteral("TimeDue FROM Invoices WHERE TimeDue >= ") +
                                      dialect.dateTimeLiteral(QDateTime(QDate(2024, 3, 1), QTime(9, 30))) +
                                      QStringLiteral(" ORDER BY TimeDue")));
    // Exactly one row proves that the SQLite form of selectTop1 limits the result.
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldByName(QStringLiteral("TimeDue")).asString(), QStringLiteral("2024-03-01 10:00:00"));
}

// Both bounds of the inclusive window hold a value stamped on their minute, with or
// without seconds and milliseconds; the minute after the end does not.
void TestSql::sqliteInclusiveWindowRuns()
{
    TestDatabase db;
    const Dialect& dialect = db.connection().dialect();
    // On SQLite the clock time takes the ISO form, unlike the SQL Server form above.
    QCOMPARE(dialect.clockTimeText(QDateTime(QDate(2024, 3, 1), QTime(8, 5, 9))),
             QStringLiteral("2024-03-01 08:05:09"));
    // The rows include one second before the start minute, the start minute with milliseconds, a
    // time inside the window, the end minute without seconds, and one second after it.
    for (const char* in : {"2024-03-01 04:59:59", "2024-03-01 05:00:00.000", "2024-03-01 18:00:00",
                           "2024-03-02 05:00", "2024-03-02 05:00:01"})
        db.insert(QStringLiteral("Attend"),
                  {{QStringLiteral("EmpNum"), 1}, {QStringLiteral("InDateTime"), in}});
    Query query(&db.connection());
    QStringList lines{QStringLiteral("SELECT InDateTime FROM Attend WHERE")};
    lines.append(dialect.inclusiveMinuteWindowLines(QStringLiteral("InDateTime"),
                                                    QDateTime(QDate(2024, 3, 1), QTime(5, 0)),
                                                    QDateTime(QDate(2024, 3, 2), QTime(5, 0))));
    lines.append(QStringLiteral("ORDER BY InDateTime"));
    query.setSql(lines);
    query.open();
    QStringList found;
    for (query.first(); !query.eof(); query.next())
        found.append(query.fieldByName(QStringLiteral("InDateTime")).asString());
    // The rows expected are the three from the start minute to the exact end minute; 04:59:59 and
    // 05:00:01 are left out.
    QCOMPARE(found, (QStringList{"2024-03-01 05:00:00.000", "2024-03-01 18:00:00", "2024-03-02 05:00"}));
}

// The first row worked 08:00 to 16:30 and is clocked out; the second has no out time.
void TestSql::attendTotalsProcedureRuns()
{
    TestDatabase db;
    const qint64 shift =
        db.insert(QStringLiteral("Attend"), {{QStringLiteral("EmpNum"), 3},
                                             {QStringLiteral("InDateTime"), "2024-03-01 08:00:00"},
                                             {QStringLiteral("OutDateTime"), "2024-03-01 16:30:00"},
                                             {QStringLiteral("HourlyRate"), 20.0},
                                             {QStringLiteral("ClockedOut"), 1}});
    const qint64 open =
        db.insert(QStringLiteral("Attend"), {{QStringLiteral("EmpNum"), 4},
                                             {QStringLiteral("InDateTime"), "2024-03-01 09:00:00"},
                                             {QStringLiteral("HourlyRate"), 20.0}});
    Query query(&db.connection());
    // The row key is passed as the procedure argument text, giving EXEC
    // job_UpdateSingleAttendTotals 1, and so on.
    for (const qint64 row : {shift, open}) {
        query.setSql(db.connection().dialect().execProcedureText(
            QStringLiteral("job_UpdateSingleAttendTotals"), QString::number(row)));
        query.execSql();
    }
    openSql(query,
            QStringLiteral(
                "SELECT InvoiceLink, HrsWorked, TimeWages, TotalOwed FROM Attend ORDER BY InvoiceLink"));
    // 8.5 hours are stored as a date-time on day 2, the time read as 08:30 on 1 January 1900.
    QCOMPARE(query.fieldByName(QStringLiteral("HrsWorked")).asString(),
             QStringLiteral("1900-01-01 08:30:00"));
    // 8.5 hours × 20.0 = 170.0, which is 1700000 in ten-thousandths.
    QCOMPARE(query.fieldByName(QStringLiteral("TimeWages")).asCurrency(), 1700000);
    QCOMPARE(query.fieldByName(QStringLiteral("TotalOwed")).asCurrency(), 1700000);
    query.next(); // still clocked in: nothing to total yet
    QVERIFY(query.fieldByName(QStringLiteral("HrsWorked")).isNull());
    QCOMPARE(query.fieldByName(QStringLiteral("TimeWages")).asCurrency(), 0);

    // A call the stand-in does not take fails like a wrong EXEC would.
    query.setSql(db.connection().dialect().execProcedureText(QStringLiteral("job_UpdateSingleAttendTotals"),
                                                             QString()));
    QVERIFY_THROWS_EXCEPTION(DbError, query.execSql());
}

// A driver failure surfaces as DbError with the driver's text, which names the table.
void TestSql::driverErrorReachesCaller()
{
    TestDatabase db;
    Query query(&db.connection());
    query.setSql(QStringLiteral("SELECT Anything FROM NoSuchTable"));
    try {
        query.open();
        QFAIL("no error");
    } catch (const DbError& e) {
        QVERIFY2(e.message().contains(QLatin1String("NoSuchTable")), qPrintable(e.message()));
    }
    // A failed open leaves the query inactive.
    QVERIFY(!query.active());
}

// Builds a main that runs TestSql without a GUI application. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSql)
#include "test_sql.moc"
