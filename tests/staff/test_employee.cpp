/*
 * Tests for the employee record, its list type and the fingerprint text codec. Most tests build a
 * StaffFixture database, seed EmpCat, Permiss and Employee rows, and attach a TEmployee to f.con()
 * with SetAdoConnection before any Load, Update or Delete. Each test then checks the object's
 * state, the SQL text left in AdoQuery or AdoCommand, and the rows read back directly through
 * f.db. Command counts rely on the static counter in TCollectionDBItem, so it is reset before the
 * step being counted. The codec tests run without a database and compare encoded text with raw
 * bytes in both directions.
 */
#include "db/connection.h"
#include "db/day_count.h"
#include "db/db_error.h"
#include "errors/exception.h"
#include "staff/employee.h"
#include "staff/fingerprint_codec.h"
#include "staff_fixture.h"

#include <QtTest>

namespace {

// Exact UPDATE text that TEmployee must produce: every column is a named parameter and EmpNum
// appears only in the WHERE clause, so the write targets the loaded row by number.
// TEmployee::UpdateSql() and the command text after an update are both compared with this string,
// so adding or reordering a column in TEmployee means editing it here in the same order.
const QString kUpdateSql = QStringLiteral(
    "UPDATE Employee SET Active=:Active, Category=:Category, Date=:Date, "
    "DateInvoicePasswordChanged=:DateInvoicePasswordChanged, DatePasswordChanged=:DatePasswordChanged, "
    "DiscDate=:DiscDate, DoesDeliveries=:DoesDeliveries, Waiter=:Waiter, FirstName=:FirstName, Flat=:Flat, "
    "HourlyRate=:HourlyRate, InvoicePassword=:InvoicePassword, KmRate=:KmRate, KmsPrDeliv=:KmsPrDeliv, "
    "Lastname=:Lastname, LastWorked=:LastWorked, MtdDelAmt=:MtdDelAmt, MtdKms=:MtdKms, MtdNumDel=:MtdNumDel, "
    "MtdHrs=:MtdHrs, MtdTimeW=:MtdTimeW, MtdTips=:MtdTips, MtdTravelW=:MtdTravelW, Password=:Password, "
    "PayRatePerDelivery=:PayRatePerDelivery, PctDisc=:PctDisc, PctMax=:PctMax, PostCode=:PostCode, "
    "RandDisc=:RandDisc, ShiftDisc=:ShiftDisc, Street=:Street, Suburb=:Suburb, Telephone=:Telephone, "
    "Telephone2=:Telephone2, ShToDate=:ShToDate, YtdHrs=:YtdHrs, YtdKms=:YtdKms, YtdNumDel=:YtdNumDel, "
    "YtdDelAmt=:YtdDelAmt, YtdTimeW=:YtdTimeW, YtdTips=:YtdTips, YtdTravelW=:YtdTravelW, "
    "MonthlyMaxSpend=:MonthlyMaxSpend, MaxDiscPct=:MaxDiscPct, MaxDiscValue=:MaxDiscValue, "
    "MaxDiscValueAny=:MaxDiscValueAny, MaxDiscPctAny=:MaxDiscPctAny, FingerPrint=:FingerPrint, "
    "KIColour=:KIColour WHERE EmpNum=:EmpNum");

// Expected insert when the connection string selects the server dialect: EmpNum is left out of the
// column list, and the trailing SELECT assigns the new identity to :EmpNum, which the test checks
// is bound as an output parameter.
const QString kInsertSqlOnSqlServer = QStringLiteral(
    "INSERT INTO Employee (Active, Category, Date, DateInvoicePasswordChanged, DatePasswordChanged, "
    "DiscDate, "
    "DoesDeliveries, Waiter, FirstName, Flat, HourlyRate, InvoicePassword, KmRate, KmsPrDeliv, Lastname, "
    "LastWorked, MtdDelAmt, MtdKms, MtdNumDel, MtdHrs, MtdTimeW, MtdTips, MtdTravelW, Password, "
    "PayRatePerDelivery, PctDisc, PctMax, PostCode, RandDisc, ShiftDisc, Street, Suburb, Telephone, "
    "Telephone2, "
    "ShToDate, YtdHrs, YtdKms, YtdNumDel, YtdDelAmt, YtdTimeW, YtdTips, YtdTravelW, MonthlyMaxSpend, "
    "MaxDiscPct, "
    "MaxDiscValue, MaxDiscValueAny, MaxDiscPctAny, FingerPrint, KIColour) VALUES (:Active, :Category, :Date, "
    ":DateInvoicePasswordChanged, :DatePasswordChanged, :DiscDate, :DoesDeliveries, :Waiter, :FirstName, "
    ":Flat, "
    ":HourlyRate, :InvoicePassword, :KmRate, :KmsPrDeliv, :Lastname, :LastWorked, :MtdDelAmt, :MtdKms, "
    ":MtdNumDel, :MtdHrs, :MtdTimeW, :MtdTips, :MtdTravelW, :Password, :PayRatePerDelivery, :PctDisc, "
    ":PctMax, "
    ":PostCode, :RandDisc, :ShiftDisc, :Street, :Suburb, :Telephone, :Telephone2, :ShToDate, :YtdHrs, "
    ":YtdKms, "
    ":YtdNumDel, :YtdDelAmt, :YtdTimeW, :YtdTips, :YtdTravelW, :MonthlyMaxSpend, :MaxDiscPct, :MaxDiscValue, "
    ":MaxDiscValueAny, :MaxDiscPctAny, :FingerPrint, :KIColour) SELECT :EmpNum = @@Identity");

// Each int is narrowed to char, so values 0x80 to 0xFF keep their bit pattern even though char may
// be signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(static_cast<char>(v));
    return result;
}

// A template the reader might give, with every byte value in it.
QByteArray everyByte()
{
    QByteArray result;
    for (int v = 0; v < 256; ++v)
        result.append(static_cast<char>(v));
    return result;
}

// An employee row with every column holding a value.
QVariantMap fullRow()
{
    // Fractional amounts here come back from Load as int64 scaled by 10000, and the fingerprint is
    // stored already encoded, in the form the column holds.
    return {{"MaxDiscPctAny", 12.5},
            {"MaxDiscValueAny", 150.25},
            {"KIColour", 255},
            {"Waiter", 1},
            {"Active", 1},
            {"Category", "CSH"},
            {"Date", "2024-02-01 09:00:00"},
            {"DiscDate", "2025-12-01 00:00:00"},
            {"DateInvoicePasswordChanged", "2026-02-01 10:15:00"},
            {"DatePasswordChanged", "2026-02-02 11:30:45"},
            {"DoesDeliveries", 1},
            {"FirstName", "Siobhan"},
            {"Flat", "4B"},
            {"HourlyRate", 55.5},
            {"InvoicePassword", "2223"},
            {"KmRate", 3.25},
            {"KmsPrDeliv", 7.5},
            {"LastName", "O'Brien"},
            {"LastWorked", "2026-03-09 22:10:00"},
            {"MtdDelAmt", 1234.5},
            {"MtdKms", 321.0},
            {"MtdNumDel", 41.0},
            {"MtdHrs", 96.5},
            {"MtdTimeW", 5307.5},
            {"MtdTips", 410.75},
            {"MtdTravelW", 1043.25},
            {"Password", "2222"},
            {"PayRatePerDelivery", 12.0},
            {"PctDisc", 10.0},
            {"PctMax", 15.0},
            {"PostCode", "7700"},
            {"RandDisc", 20.0},
            {"ShiftDisc", 50.0},
            {"Street", "12 Main Road"},
            {"Suburb", "Rondebosch"},
            {"Telephone", "082 555 0102"},
            {"Telephone2", "021 555 0102"},
            {"ShToDate", 3.0},
            {"YtdHrs", 480.0},
            {"YtdKms", 1520.0},
            {"YtdNumDel", 210.0},
            {"YtdDelAmt", 6020.0},
            {"YtdTimeW", 26400.0},
            {"YtdTips", 2100.5},
            {"YtdTravelW", 4940.0},
            {"MonthlyMaxSpend", 500.0},
            {"MaxDiscValue", 100.0},
            {"MaxDiscPct", 25.0},
            {"FingerPrint", EncodeFingerPrint(bytes({0x01, 0x02, 0xFE}))}};
}

} // namespace

// Each _data slot supplies rows to the test slot of the same name, and QtTest runs that test once
// per row.
class TestEmployee : public QObject
{
    Q_OBJECT

private slots:
    void loadReadsEveryColumn();
    void loadStatements();
    void notFound_data();
    void notFound();
    void loadNeedsConnection();
    void loadedPasswordsCountAsChanges_data();
    void loadedPasswordsCountAsChanges();
    void updateAfterLoadWritesRowBackUnchanged();
    void setterMarksOnlyChanges();
    void changedColumnIsSaved();
    void newEmployeeIsInsertedAndNumbered();
    void insertTextOnSqlServer();
    void deleteWritesNumberUnquoted();
    void deleteOfUnsavedEmployeeSendsNothing();
    void hasRights_data();
    void hasRights();
    void categoryWithoutRightsAsksEveryTime();
    void accessCodeErrors();
    void cloneCopiesEverythingAsIs();
    void employeesList();

    void codecKnownValues_data();
    void codecKnownValues();
    void codecRoundTrips_data();
    void codecRoundTrips();
    void decodingStopsOutsideAlphabet_data();
    void decodingStopsOutsideAlphabet();
    void fingerPrintColumn();
};

// The category description is not an Employee column; it comes from the EmpCat row joined on
// Category, so the fixture needs the CSH category first.
void TestEmployee::loadReadsEveryColumn()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.db.insert("Employee", fullRow());
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QVERIFY(!e.Empty());
    QCOMPARE(e.EmpNum(), QString::number(number));
    QCOMPARE(e.LastName(), QStringLiteral("O'Brien"));
    QCOMPARE(e.FirstName(), QStringLiteral("Siobhan"));
    QCOMPARE(e.Descriptn(), QStringLiteral("Cashier"));
    QCOMPARE(e.Category(), QStringLiteral("CSH"));
    QVERIFY(e.Active());
    QVERIFY(e.Waiter());
    QVERIFY(e.DoesDeliveries());
    QCOMPARE(e.KIColour(), 255);
    // Money columns are fixed point with four decimals: 12.5 becomes 125000, 150.25 becomes
    // 1502500 and 55.5 becomes 555000, while KmsPrDeliv and MaxDiscPct stay doubles.
    QCOMPARE(e.MaxDiscPctAny(), std::int64_t(125000));
    QCOMPARE(e.MaxDiscValueAny(), std::int64_t(1502500));
    QCOMPARE(e.HourlyRate(), std::int64_t(555000));
    QCOMPARE(e.MtdTips(), std::int64_t(4107500));
    QCOMPARE(e.KmsPrDeliv(), 7.5);
    QCOMPARE(e.Password(), QStringLiteral("2222"));
    QCOMPARE(e.InvoicePassword(), QStringLiteral("2223"));
    // Dates are held as day counts; fromDayCount turns them back into a QDateTime, and the
    // comparison shows seconds survive the trip.
    QCOMPARE(pw::db::fromDayCount(e.DatePasswordChanged()), QDateTime(QDate(2026, 2, 2), QTime(11, 30, 45)));
    QCOMPARE(pw::db::fromDayCount(e.LastWorked()), QDateTime(QDate(2026, 3, 9), QTime(22, 10)));
    QCOMPARE(FingerPrintTemplateBytes(e.FingerPrint()), bytes({0x01, 0x02, 0xFE}));
    QCOMPARE(e.Telephone2(), QStringLiteral("021 555 0102"));
    QCOMPARE(e.YtdTips(), std::int64_t(21005000));
    QCOMPARE(e.MaxDiscPct(), 25.0);
}

// The amounts read as plain numbers keep four decimals.
void TestEmployee::loadStatements()
{
    // Worked rounding: 12.34567 times 10000 is 123456.7, which is stored as 123457.
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number =
        f.addEmployee("O'Brien", "CSH", {{"MaxDiscPctAny", 12.34567}, {"Password", "PA'SS"}});
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    // Load builds its SQL as text and quotes the number as a string literal; the query is closed
    // once the fields are copied.
    QCOMPARE(e.AdoQuery.sql(),
             (QStringList{"SELECT Employee.*, EmpCat.Descriptn", "FROM Employee JOIN EmpCat",
                          "ON Employee.Category = EmpCat.Category",
                          "WHERE EmpNum = '" + QString::number(number) + "'"}));
    QCOMPARE(e.MaxDiscPctAny(), std::int64_t(123457));
    QVERIFY(!e.AdoQuery.active());

    // LoadByField doubles a single quote inside the literal, so a last name or password with an
    // apostrophe still matches its own row.
    QVERIFY(e.LoadByField("LastName", "O'Brien"));
    QCOMPARE(e.AdoQuery.sql().last(), QStringLiteral("WHERE LastName = 'O''Brien'"));
    QCOMPARE(e.EmpNum(), QString::number(number));
    QVERIFY(e.LoadByField("Password", "PA'SS"));
    QCOMPARE(e.LastName(), QStringLiteral("O'Brien"));
}

void TestEmployee::notFound_data()
{
    QTest::addColumn<QString>("column"); // empty: Load by number
    QTest::addColumn<QString>("value");
    QTest::newRow("no such number") << QString() << "999";
    // The orphan has a category with no EmpCat row; the inner JOIN drops it, so Load fails even
    // though the Employee row exists.
    QTest::newRow("category without an EmpCat row") << QString() << "orphan";
    QTest::newRow("no such password") << "Password"
                                      << "0000";
    QTest::newRow("a quote in the value") << "LastName"
                                          << "D'Angelo";
}

// The known employee is loaded first, so a failed load must also clear the fields, the Empty state
// and the Modified flag left by the earlier success.
void TestEmployee::notFound()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 known = f.addEmployee("Mokoena", "CSH", {{"Password", "1111"}});
    const qint64 orphan = f.addEmployee("Nobody", "GONE", {{"Password", "9999"}});
    // Row numbers are only known once inserted, so the placeholder is swapped for the orphan's
    // real number.
    if (value == QLatin1String("orphan"))
        value = QString::number(orphan);
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(known)));
    const bool found = column.isEmpty() ? e.Load(value) : e.LoadByField(column, value);
    QVERIFY(!found);
    QVERIFY(e.Empty());
    QVERIFY(e.EmpNum().isEmpty());
    QVERIFY(e.LastName().isEmpty());
    QVERIFY(e.Password().isEmpty());
    QVERIFY(!e.Active());
    QVERIFY(!e.Modified());
}

// With no connection, Load, LoadByField and Update all throw the same message.
void TestEmployee::loadNeedsConnection()
{
    TEmployee e;
    QCOMPARE(exceptionText([&] { e.Load("1"); }), QStringLiteral("TEmployee.AdoConnection property not set"));
    QCOMPARE(exceptionText([&] { e.LoadByField("Password", "1"); }),
             QStringLiteral("TEmployee.AdoConnection property not set"));
    // A change is made first so the Update call has something to write.
    e.SetFirstName("Pat");
    QCOMPARE(exceptionText([&] { e.Update(); }), QStringLiteral("TEmployee.AdoConnection property not set"));
}

// After Load, any nonempty password, invoice password or password-change date leaves the record
// marked Modified; an ordinary column such as Flat does not.
void TestEmployee::loadedPasswordsCountAsChanges_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("modified");
    QTest::newRow("no password") << "Flat" << QVariant("4B") << false;
    QTest::newRow("a password") << "Password" << QVariant("1111") << true;
    QTest::newRow("an invoice password") << "InvoicePassword" << QVariant("1112") << true;
    QTest::newRow("a password change date")
        << "DatePasswordChanged" << QVariant("2026-01-01 08:00:00") << true;
    QTest::newRow("an invoice password change date")
        << "DateInvoicePasswordChanged" << QVariant("2026-01-01 08:00:00") << true;
}

void TestEmployee::loadedPasswordsCountAsChanges()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, modified);
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    // Only the named column gets the row's value; every other column is left to the fixture's
    // defaults.
    const qint64 number = f.addEmployee("Mokoena", "CSH", {{column, value}});
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QCOMPARE(e.Modified(), modified);
    QVERIFY(!e.IsNew());
}

// Loading the full row sets Modified through its passwords, so Update writes one statement;
// comparing the whole row before and after shows every column, scaled amounts, dates and
// fingerprint text included, is written back without change.
void TestEmployee::updateAfterLoadWritesRowBackUnchanged()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.db.insert("Employee", fullRow());
    const QString select = "SELECT * FROM Employee WHERE EmpNum = " + QString::number(number);
    const QVariantList before = f.row(select);
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QVERIFY(e.Modified());
    // The counter is static and shared by all items, so it is zeroed to count only this update.
    TCollectionDBItem::resetExecutedCommands();
    QCOMPARE(e.Update(), 1);
    QCOMPARE(TCollectionDBItem::executedCommands(), 1);
    QCOMPARE(e.AdoCommand.commandText(), kUpdateSql);
    QCOMPARE(f.row(select), before);
    QVERIFY(!e.Modified());
    QVERIFY(!e.IsNew());

    // Neither modified nor new: nothing is sent.
    QCOMPARE(e.Update(), 0);
    QCOMPARE(TCollectionDBItem::executedCommands(), 1);
}

// ClearFlags drops the Modified flag set by the loaded password, so later setters start from a
// clean state.
void TestEmployee::setterMarksOnlyChanges()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.addEmployee("Mokoena", "CSH", {{"Password", "1111"}});
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    e.ClearFlags();
    // Setting the password to its stored value, the invoice password to empty and the change date
    // to 0 leaves Modified false, as does this first-name setter; only the new password value sets
    // it.
    e.SetPassword("1111");
    e.SetInvoicePassword(QString());
    e.SetDatePasswordChanged(0);
    e.SetFirstName("Pat");
    QVERIFY(!e.Modified());
    e.SetPassword("1234");
    QVERIFY(e.Modified());
}

// Values with quotes travel as parameters; an empty date is stored as NULL.
void TestEmployee::changedColumnIsSaved()
{
    // The fixture's employee has no password, so the fresh load is unmodified and only the setters
    // below create the change.
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.addEmployee("Mokoena", "CSH");
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QVERIFY(!e.Modified());
    e.SetLastName("O'Brien");
    // 555050 divided by 10000 is 55.505, the value read back from the column.
    e.SetHourlyRate(555050);
    e.SetDatePasswordChanged(pw::db::toDayCount(QDateTime(QDate(2026, 3, 1), QTime(7, 45, 10))));
    QCOMPARE(e.Update(), 1);
    const QString where = "EmpNum = " + QString::number(number);
    QCOMPARE(f.db.count("Employee", where + " AND LastName = 'O''Brien'"), 1);
    QCOMPARE(f.db.scalar("SELECT HourlyRate FROM Employee WHERE " + where).toDouble(), 55.505);
    QCOMPARE(f.db.scalar("SELECT DatePasswordChanged FROM Employee WHERE " + where).toString(),
             QStringLiteral("2026-03-01 07:45:10"));
    // Columns never set stay NULL after the update, and the row count of one shows the save
    // updated rather than inserted.
    QVERIFY(f.db.scalar("SELECT LastWorked FROM Employee WHERE " + where).isNull());
    QVERIFY(f.db.scalar("SELECT FingerPrint FROM Employee WHERE " + where).isNull());
    QCOMPARE(f.db.count("Employee"), 1);
}

// With no Load, the record is new and has no number; the first Update inserts it and fills EmpNum
// with the number the database gave it.
void TestEmployee::newEmployeeIsInsertedAndNumbered()
{
    StaffFixture f;
    f.addCategory("KIT", "Kitchen");
    f.addEmployee("Mokoena", "KIT");
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.IsNew());
    QVERIFY(e.EmpNum().isEmpty());
    e.SetFirstName("Maria");
    e.SetLastName("O'Brien");
    e.SetCategory("KIT");
    e.SetActive(true);
    e.SetPassword("5555");
    QCOMPARE(e.Update(), 1);
    QVERIFY(!e.IsNew());
    // The fixture's employee was inserted earlier, so the new row holds the highest number.
    QCOMPARE(e.EmpNum(), f.db.scalar("SELECT MAX(EmpNum) FROM Employee").toString());
    QCOMPARE(f.db.count("Employee"), 2);

    // The next save updates the row it was given, by its number.
    e.SetFirstName("Mary");
    QCOMPARE(e.Update(), 1);
    QCOMPARE(f.db.count("Employee"), 2);
    QCOMPARE(f.db.scalar("SELECT FirstName FROM Employee WHERE EmpNum = " + e.EmpNum()).toString(),
             QStringLiteral("Mary"));
    TEmployee reread;
    reread.SetAdoConnection(f.con());
    QVERIFY(reread.Load(e.EmpNum()));
    QCOMPARE(reread.LastName(), QStringLiteral("O'Brien"));
    QCOMPARE(reread.Password(), QStringLiteral("5555"));
}

// The Connection is never opened, so Update throws DbError after building its command; the command
// text and parameters can still be inspected.
void TestEmployee::insertTextOnSqlServer()
{
    QCOMPARE(TEmployee::UpdateSql(), kUpdateSql);
    // The dialect follows the connection string; nothing is opened, so the statement fails once written.
    pw::db::Connection server;
    server.setConnectionString(QStringLiteral("Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Data Source=x"));
    TEmployee e;
    e.SetAdoConnection(&server);
    e.SetFirstName("Pat");
    QVERIFY_THROWS_EXCEPTION(pw::db::DbError, e.Update());
    QCOMPARE(e.AdoCommand.commandText(), kInsertSqlOnSqlServer);
    const pw::db::Parameter& id = e.AdoCommand.parameters().byName("EmpNum");
    QCOMPARE(id.direction, pw::db::ParamDirection::Output);
    // The template goes to the server as bytes.
    QCOMPARE(server.dialect().textAsLongBinary("A0").typeId(), QMetaType::QByteArray);
    QVERIFY(server.dialect().textAsLongBinary(QString()).isNull());
}

// DELETE puts the number in the SQL without quotes, unlike Load's quoted literal, and removes only
// the loaded row.
void TestEmployee::deleteWritesNumberUnquoted()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.addEmployee("Mokoena", "CSH");
    const qint64 other = f.addEmployee("Santos", "CSH");
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QCOMPARE(e.Delete(), 1);
    QCOMPARE(e.AdoCommand.commandText(), "DELETE FROM Employee WHERE EmpNum = " + QString::number(number));
    QCOMPARE(f.db.count("Employee"), 1);
    QCOMPARE(f.db.scalar("SELECT EmpNum FROM Employee").toLongLong(), other);
    // The object stays, with what it held.
    QCOMPARE(e.LastName(), QStringLiteral("Mokoena"));
}

// A record that was never loaded or saved has nothing to delete: Delete returns 0 and the counter
// shows no command ran.
void TestEmployee::deleteOfUnsavedEmployeeSendsNothing()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    f.addEmployee("Mokoena", "CSH");
    TEmployee e;
    e.SetAdoConnection(f.con());
    TCollectionDBItem::resetExecutedCommands();
    QCOMPARE(e.Delete(), 0);
    QCOMPARE(TCollectionDBItem::executedCommands(), 0);
    QCOMPARE(f.db.count("Employee"), 1);
}

// Access codes match regardless of letter case, and a category holding a quote must still find its
// Permiss rows.
void TestEmployee::hasRights_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("granted");
    QTest::newRow("held, other letter case") << "MGR"
                                             << "gl020" << true;
    QTest::newRow("held, same case") << "MGR"
                                     << "GL110" << true;
    QTest::newRow("not held") << "CSH"
                              << "GL020" << false;
    QTest::newRow("a quote in the category") << "CHEF'S"
                                             << "CL010" << true;
    QTest::newRow("no Permiss rows") << "TRN"
                                     << "GL020" << false;
}

// The third addCategory argument seeds Permiss rows for that category.
void TestEmployee::hasRights()
{
    QFETCH(QString, category);
    QFETCH(QString, code);
    QFETCH(bool, granted);
    StaffFixture f;
    f.addCategory("MGR", "Manager", {"GL020", "GL110", "AT020"});
    f.addCategory("CSH", "Cashier", {"AT020"});
    f.addCategory("CHEF'S", "Chef's table", {"CL010"});
    f.addCategory("TRN", "Trainee");
    const qint64 number = f.addEmployee("O'Brien", category);
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QCOMPARE(e.HasRights(code), granted);
}

// An empty access-code list is not kept: after a Permiss row is added, HasRights sees it without a
// refresh.
void TestEmployee::categoryWithoutRightsAsksEveryTime()
{
    StaffFixture f;
    f.addCategory("TRN", "Trainee");
    f.addCategory("MGR", "Manager", {"GL110", "GL020", "AT020"});
    const qint64 trainee = f.addEmployee("Ndlovu", "TRN");
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(trainee)));
    QVERIFY(!e.HasRights("GL020"));
    QVERIFY(e.AccessCodes().isEmpty());
    f.db.insert("Permiss", {{"EmpCat", "TRN"}, {"AccessCode", "GL020"}});
    QVERIFY(e.HasRights("GL020"));

    // A list once read stays until refreshed, also across loads.
    const qint64 manager = f.addEmployee("Mokoena", "MGR");
    QVERIFY(e.Load(QString::number(manager)));
    QCOMPARE(e.AccessCodes(), QStringList{"GL020"});
    e.RefreshAccessCodes();
    QCOMPARE(e.AccessCodes(), (QStringList{"AT020", "GL020", "GL110"}));
}

// HasRights fetches codes through RefreshAccessCodes, so its error carries the suffix naming that
// method, after a carriage return.
void TestEmployee::accessCodeErrors()
{
    StaffFixture f;
    TEmployee e;
    QCOMPARE(
        exceptionText([&] { e.HasRights("GL020"); }),
        QStringLiteral("TEmployee.AdoConnection property not set\rRaised in : TEmployee.RefreshAccessCodes"));
    e.SetAdoConnection(f.con());
    // With a connection but no loaded employee, Category is empty and the refresh refuses to run.
    QCOMPARE(exceptionText([&] { e.RefreshAccessCodes(); }),
             QStringLiteral("TEmployee.Category is not set\rRaised in : TEmployee.RefreshAccessCodes"));
}

// HasRights fills the source's access-code list and ClearFlags drops the Modified flag from the
// loaded passwords before cloning.
void TestEmployee::cloneCopiesEverythingAsIs()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier", {"AT020", "IN010"});
    const qint64 number = f.db.insert("Employee", fullRow());
    TEmployee source;
    source.SetAdoConnection(f.con());
    QVERIFY(source.Load(QString::number(number)));
    QVERIFY(source.HasRights("IN010"));
    source.ClearFlags();

    TEmployee copy;
    // Clone carries over the connection, the fields, the access-code list and the joined
    // description; the copy is neither new nor modified.
    copy.Clone(source);
    QVERIFY(!copy.Modified());
    QVERIFY(!copy.IsNew());
    QVERIFY(!copy.Empty());
    QCOMPARE(copy.AdoConnection(), f.con());
    QCOMPARE(copy.EmpNum(), source.EmpNum());
    QCOMPARE(copy.LastName(), QStringLiteral("O'Brien"));
    QCOMPARE(copy.Password(), QStringLiteral("2222"));
    QCOMPARE(copy.DatePasswordChanged(), source.DatePasswordChanged());
    QCOMPARE(copy.MtdTips(), source.MtdTips());
    QCOMPARE(copy.FingerPrint(), source.FingerPrint());
    QCOMPARE(copy.AccessCodes(), (QStringList{"AT020", "IN010"}));
    QCOMPARE(copy.Descriptn(), QStringLiteral("Cashier"));
    QCOMPARE(copy.KIColour(), 255);
}

// PopulateFromSQL takes the statement as a list of lines and returns how many rows became items;
// each item gets the list's connection.
void TestEmployee::employeesList()
{
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    f.addEmployee("Mokoena", "CSH");
    f.addEmployee("O'Brien", "CSH", {{"Password", "2222"}});
    TEmployees employees;
    employees.SetAdoConnection(f.con());
    QCOMPARE(employees.PopulateFromSQL({"SELECT * FROM Employee ORDER BY LastName"}), 2);
    QCOMPARE(employees.Items(0)->LastName(), QStringLiteral("Mokoena"));
    QCOMPARE(employees.Items(1)->LastName(), QStringLiteral("O'Brien"));
    QCOMPARE(employees.Items(1)->AdoConnection(), f.con());
    // The loaded password counts as a change, as it does for a single record.
    QCOMPARE(employees.ModifiedCount(), 1);
    QCOMPARE(employees.NewCount(), 0);
}

// Fixed pairs pin the encoding in both directions; empty bytes and empty text map to each other.
void TestEmployee::codecKnownValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one byte") << bytes({0x28}) << "A0";
    QTest::newRow("three bytes, most significant bit first") << bytes({0x00, 0x10, 0x83}) << "0123";
    QTest::newRow("the last digits") << bytes({0xFF, 0xFF, 0xFF}) << "////";
    QTest::newRow("a digit from each part of the alphabet") << bytes({0x29, 0x6D, 0x3E}) << "AMq+";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestEmployee::codecKnownValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(EncodeFingerPrint(bytes), text);
    QCOMPARE(DecodeFingerPrint(text), bytes);
}

void TestEmployee::codecRoundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0") << QByteArray();
    QTest::newRow("1") << bytes({0x00});
    QTest::newRow("2") << bytes({0xFF, 0x01});
    QTest::newRow("3") << bytes({0x80, 0x7F, 0x00});
    QTest::newRow("4") << bytes({0xDE, 0xAD, 0xBE, 0xEF});
    QTest::newRow("5") << bytes({0x01, 0x23, 0x45, 0x67, 0x89});
    QTest::newRow("6") << bytes({0xAB, 0xCD, 0xEF, 0x00, 0xFF, 0x10});
    QTest::newRow("7") << bytes({0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77});
    QTest::newRow("every byte value") << everyByte();
}

// Encoded length is the bit count divided by six, rounded up: one byte gives (8 + 5) / 6 = 2
// characters, four bytes give (32 + 5) / 6 = 6.
void TestEmployee::codecRoundTrips()
{
    QFETCH(QByteArray, bytes);
    const QString text = EncodeFingerPrint(bytes);
    QCOMPARE(text.size(), (bytes.size() * 8 + 5) / 6);
    QCOMPARE(DecodeFingerPrint(text), bytes);
    // The template text helpers must also round-trip, as SetFingerPrint takes that form.
    QCOMPARE(FingerPrintTemplateBytes(FingerPrintTemplateText(bytes)), bytes);
}

// Decoding stops at the first character outside the alphabet and keeps only whole bytes from the
// characters before it: two characters carry 12 bits, giving one byte, and a bad first character
// gives nothing.
void TestEmployee::decodingStopsOutsideAlphabet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("padding sign") << "AB=CD" << bytes({0x28});
    QTest::newRow("blank") << "AB CD" << bytes({0x28});
    QTest::newRow("first character") << "-ABCD" << QByteArray();
    QTest::newRow("letter outside ASCII") << QString::fromUtf8("ABé0") << bytes({0x28});
}

void TestEmployee::decodingStopsOutsideAlphabet()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DecodeFingerPrint(text), bytes);
}

// The column holds the encoded text; an employee without a template has NULL there.
void TestEmployee::fingerPrintColumn()
{
    // The fixture's employee starts with no template, so FingerPrint is empty after Load.
    StaffFixture f;
    f.addCategory("CSH", "Cashier");
    const qint64 number = f.addEmployee("O'Brien", "CSH");
    const QString where = " FROM Employee WHERE EmpNum = " + QString::number(number);
    TEmployee e;
    e.SetAdoConnection(f.con());
    QVERIFY(e.Load(QString::number(number)));
    QVERIFY(e.FingerPrint().isEmpty());
    // SetFingerPrint takes the template text form; the column then holds the EncodeFingerPrint
    // form, stored with SQLite's text type.
    e.SetFingerPrint(FingerPrintTemplateText(everyByte()));
    QCOMPARE(e.Update(), 1);
    QCOMPARE(f.db.scalar("SELECT FingerPrint" + where).toString(), EncodeFingerPrint(everyByte()));
    QCOMPARE(f.db.scalar("SELECT typeof(FingerPrint)" + where).toString(), QStringLiteral("text"));

    TEmployee reread;
    reread.SetAdoConnection(f.con());
    QVERIFY(reread.Load(QString::number(number)));
    QCOMPARE(FingerPrintTemplateBytes(reread.FingerPrint()), everyByte());

    // Clearing the template writes NULL rather than an empty string.
    reread.SetFingerPrint(QString());
    QCOMPARE(reread.Update(), 1);
    QVERIFY(f.db.scalar("SELECT FingerPrint" + where).isNull());
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestEmployee)
#include "test_employee.moc"
