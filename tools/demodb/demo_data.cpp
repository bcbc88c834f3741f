/*
 * Builds a complete SQLite demo database for the suite, with every time placed relative to a given
 * clock so that the data looks current whenever it is created. createDemoDatabase removes or
 * refuses an existing file, applies the schema and then calls the write functions in one
 * transaction: menu and printers, tills, access rights, staff, attendance, orders with line items,
 * cash-ups and saved settings copies. Each write function inserts through one shared Writer, which
 * keeps the first failure and skips everything after it, so the caller checks for an error only
 * once and then rolls back. Row ids returned by earlier inserts (staff, shifts, the till) become
 * foreign keys in later rows, and several links rely on rows being inserted in a fixed order. A
 * fixed-seed Dice makes the same inputs produce the same order contents and history totals.
 */
#include "demo_data.h"

#include "db/schema/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace pw::demodb {

namespace {

// The suite's trading day starts at its default "DAY START"; the demo stores no
// GLOBAL settings, so the programs fall back to the same time.
const QTime kDayStart(5, 0);

// Orders of the current trading day: cooked, late, due, not yet due, voided.
constexpr int kCookedOrders = 16;
// Late orders have an oven time but no cooked time, and their due times already lie in the past.
constexpr int kLateOrders = 7;
constexpr int kDueOrders = 5;
constexpr int kUpcomingOrders = 10;
// The last two of the upcoming orders get no oven time.
constexpr int kUpcomingWithoutOven = 2;
// The + 1 is the single voided order that planOrders adds: 16 + 7 + 5 + 10 + 1 = 39. planOrders
// uses this count to space early orders after the start of the day.
constexpr int kTodayOrders = kCookedOrders + kLateOrders + kDueOrders + kUpcomingOrders + 1;

// Every time the demo stores is text in this format, with seconds and without a zone.
QString timeText(const QDateTime& value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// An absent stamp becomes a null QVariant, so its column is stored as NULL rather than as an empty
// text.
QVariant timeValue(const std::optional<QDateTime>& value)
{
    return value ? QVariant(timeText(*value)) : QVariant();
}

// An empty text as the suite's table classes store it.
QString nulText()
{
    // A string of one NUL character, which is not the same as an empty QString.
    return QString(1, QChar(u'\0'));
}

// These numbers are the CatMenuCode that each Prices row stores. They follow the order in which
// the kCategories rows are inserted, starting at 1.
enum Category
{
    Pizza = 1,
    Burgers,
    Sides,
    Drinks,
    Extra,
    Instruction
};

// CatMenu rows in CatMenuCode order; the label printing treats EXTRA and NONE
// rows as belonging to the product before them.
const char* const kCategories[] = {"PIZZA", "BURGERS", "SIDES", "DRINKS", "EXTRA", "NONE"};

// These are bits in Product::printers and also the Printers ids written to PricesLinkPrinters. 1
// and 2 are the first two printers that writeMenu inserts. NoPrinter sets no bit, so the product
// gets no link row.
enum PrinterLink
{
    NoPrinter = 0,
    KitchenPrinter = 1,
    OvenPrinter = 2
};

// One menu item. Its position in kProducts, plus one, becomes its Recipe and the Prices id that
// the printer links refer to.
struct Product
{
    const char* code;
    const char* itemDesc;
    const char* label; // nullptr: the product has no label text
    const char* size;
    Category category;
    int printers; // PrinterLink bits
};

const Product kProducts[] = {
    {"PZMARS", "Margherita Small", "Margherita", "Small", Pizza, KitchenPrinter | OvenPrinter},
    {"PZMARM", "Margherita Medium", "Margherita", "Med", Pizza, KitchenPrinter | OvenPrinter},
    {"PZMARL", "Margherita Large", "Margherita", "Large", Pizza, KitchenPrinter | OvenPrinter},
    {"PZHAWM", "Hawaiian Medium", "Hawaiian", "Med", Pizza, KitchenPrinter | OvenPrinter},
    {"PZHAWL", "Hawaiian Large", "Hawaiian", "Large", Pizza, KitchenPrinter | OvenPrinter},
    {"PZPEPM", "Pepperoni Medium", "Pepperoni", "Med", Pizza, KitchenPrinter | OvenPrinter},
    {"PZPEPL", "Pepperoni Large", "Pepperoni", "Large", Pizza, KitchenPrinter | OvenPrinter},
    {"PZVEGM", "Veggie Supreme Medium", "Veggie Supreme", "Med", Pizza, KitchenPrinter | OvenPrinter},
    {"BGCLAS", "Classic Burger", "Classic Burger", "Reg", Burgers, KitchenPrinter},
    {"BGCHSE", "Cheese Burger", "Cheese Burger", "Reg", Burgers, KitchenPrinter},
    {"BGCHKN", "Chicken Burger", "Chicken Burger", "Reg", Burgers, KitchenPrinter},
    {"SDCHPR", "Chips Regular", "Chips", "Reg", Sides, KitchenPrinter},
    {"SDCHPL", "Chips Large", "Chips", "Large", Sides, KitchenPrinter},
    {"SDWNG6", "Chicken Wings x6", "Wings x6", "", Sides, KitchenPrinter},
    {"DRCOLA", "Cola 330ml", "", "", Drinks, NoPrinter},
    {"DRWATR", "Still Water 500ml", nullptr, "", Drinks, NoPrinter},
    {"EXCHSE", "Extra Cheese", "Cheese", "", Extra, KitchenPrinter | OvenPrinter},
    {"EXHAM", "Extra Ham", "Ham", "", Extra, KitchenPrinter | OvenPrinter},
    {"EXPINE", "Extra Pineapple", "Pineapple", "", Extra, KitchenPrinter | OvenPrinter},
    {"EXMUSH", "Extra Mushroom", "Mushroom", "", Extra, KitchenPrinter | OvenPrinter},
    {"EXJALA", "Extra Jalapeno", "Jalapeno", "", Extra, KitchenPrinter | OvenPrinter},
    {"EXBACN", "Extra Bacon", "Bacon", "", Extra, KitchenPrinter},
    {"INNOON", "No Onions", "No Onions", "", Instruction, KitchenPrinter},
};
// The products are counted from the array itself, so adding a product changes the Recipe numbering
// but needs no other count updated.
constexpr int kProductCount = int(std::size(kProducts));

// Positions in kProducts by kind, for composing orders.
const int kPizzas[] = {0, 1, 2, 3, 4, 5, 6, 7};
// The index tables below must be kept in step with the positions in kProducts.
const int kBurgers[] = {8, 9, 10};
const int kSides[] = {11, 12, 13};
const int kDrinks[] = {14, 15};
const int kPizzaExtras[] = {16, 17, 18, 19, 20};
// Extra Cheese is shared with pizzas. The last entry is the "No Onions" instruction, so a burger
// can also get an instruction line.
const int kBurgerExtras[] = {16, 21, 22};

// Customer names are cycled by order index, so the 21st order reuses the first name.
const char* const kCustomers[] = {
    "Naledi Khumalo", "Ryan D'Angelo", "Aisha Patel",   "Johan Botha",    "Lerato Mahlangu",
    "Kevin O'Connor", "Fatima Adams",  "Thabo Nkosi",   "Megan Pillay",   "Ahmed Cassim",
    "Zanele Dube",    "Chris Fourie",  "Priya Reddy",   "Lindiwe Zulu",   "Marco Rossi",
    "Nomsa Sithole",  "Grant Jacobs",  "Yusuf Ebrahim", "Carla Ferreira", "Bongani Mthembu",
};

// Line counts of consecutive orders; every count from 1 to 6 occurs.
const int kLineCounts[] = {2, 1, 3, 6, 2, 4, 1, 3, 5, 2, 1, 3};

// Deterministic, so the same clock always gives the same database.
class Dice
{
public:
    // This is a linear congruential step. The unsigned multiply wraps modulo 2^32, and bits 16 to
    // 30 are reduced to the range 0 to sides - 1. For example, roll(10) gives 0 to 9. sides must
    // be positive.
    int roll(int sides)
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) & 0x7fff) % sides;
    }
    // N comes from the array type, so pick can only return one of the listed positions.
    template <std::size_t N> int pick(const int (&from)[N]) { return from[roll(int(N))]; }

private:
    // Every Dice starts from this seed. writeOrders and writeCashupHistory each create their own,
    // so each sees the same sequence every run, independent of the other.
    quint32 m_state = 20240501u;
};

// Inserts rows with bound values; after the first failure every further insert
// is skipped and the failure is kept for the caller.
class Writer
{
public:
    // The Writer holds a copy of the connection handle, and every statement it runs uses that same
    // connection and transaction.
    explicit Writer(const QSqlDatabase& db) : m_db(db) {}

    // Builds, for example, INSERT INTO CatMenu ("Description") VALUES (?) and binds the values by
    // position, so values must have the same count and order as columns. Column names are
    // double-quoted because some contain spaces, such as "Computer Name"; the table name is used
    // as given. The method returns the new row id, or -1 when it fails or is skipped.
    qint64 insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        // Once a failure has been recorded, no further statements run, so later rows never refer
        // to ids that were not created.
        if (!m_error.isEmpty())
            return -1;
        QStringList quoted;
        for (const QString& column : columns)
            quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
        const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                            quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                            QLatin1Char(')');
        QSqlQuery query(m_db);
        if (!query.prepare(sql)) {
            m_error = QStringLiteral("Could not prepare an insert into ") + table + QStringLiteral(": ") +
                      query.lastError().text();
            return -1;
        }
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            m_error = QStringLiteral("Could not insert into ") + table + QStringLiteral(": ") +
                      query.lastError().text();
            return -1;
        }
        // This id is what the callers store as foreign keys in later rows.
        return query.lastInsertId().toLongLong();
    }

    // Runs a statement without values (a table of its own); skipped after a failure.
    void exec(const QString& sql)
    {
        // The statement is skipped in the same way as insert after an earlier failure.
        if (!m_error.isEmpty())
            return;
        QSqlQuery query(m_db);
        if (!query.exec(sql))
            m_error =
                QStringLiteral("Could not run \"") + sql + QStringLiteral("\": ") + query.lastError().text();
    }

    // An empty text means that no statement has failed so far.
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_error;
};

// Timestamps of one invoice. status 2 marks the voided order, and previousDay marks orders of the
// day before, which are numbered and linked to a different shift.
struct OrderPlan
{
    QDateTime date;
    QDateTime due;
    std::optional<QDateTime> oven;
    std::optional<QDateTime> cooked;
    int status = 0;
    bool previousDay = false;
};

// Employee row ids, as returned by Writer::insert.
struct Staff
{
    qint64 manager = 0;
    qint64 cashierOBrien = 0;
    qint64 cashierVanDerMerwe = 0;
    qint64 driver = 0;
    qint64 cook = 0;
    qint64 inactive = 0;
    qint64 supervisor = 0;
    qint64 trainee = 0;
};

// Attend row ids. todayCashiers is used round-robin as each of today's orders' CashierLink.
struct Shifts
{
    qint64 yesterdayCashier = 0;
    std::vector<qint64> todayCashiers;
    qint64 driver = 0;
};

// The order of inserts matters here. The CatMenu rows go first, in kCategories order, so their ids
// match Category. Printers 1 and 2 must be Kitchen and Pizza Oven for PrinterLink, and writeTills
// refers to printers 3 and 4.
void writeMenu(Writer& out)
{
    for (const char* description : kCategories)
        out.insert(QStringLiteral("CatMenu"), {QStringLiteral("Description")},
                   {QString::fromUtf8(description)});

    // Printer 1 is the kitchen slip printer, 2 the pizza oven's; both are production printers.
    const QStringList printerColumns = {QStringLiteral("Name"),
                                        QStringLiteral("Category"),
                                        QStringLiteral("Model"),
                                        QStringLiteral("Type"),
                                        QStringLiteral("PageLength"),
                                        QStringLiteral("PageWidth"),
                                        QStringLiteral("FooterHeight"),
                                        QStringLiteral("PrintLateVoucher"),
                                        QStringLiteral("ExtendedProductionSlip")};
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Kitchen"), 1, 0, 1, 26, 40, 3, 1, 1});
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Pizza Oven"), 1, 0, 1, 26, 40, 3, 0, 0});
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Front Counter"), 0, 0, 2, 26, 48, 5, 0, 0});
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Card Machine"), 2, 1, 1, 26, 32, 2, 0, 0});
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Bar Invoices"), 0, 0, 1, 26, 40, 5, 1, 0});
    out.insert(QStringLiteral("Printers"), printerColumns,
               {QStringLiteral("Drive-Thru Card"), 2, 1, 1, 26, 32, 2, 0, 0});

    // fkPricesID reuses recipe, i + 1, as this Prices row's id, since the rows are inserted in
    // kProducts order.
    for (int i = 0; i < kProductCount; ++i) {
        const Product& product = kProducts[i];
        const int recipe = i + 1;
        out.insert(QStringLiteral("Prices"),
                   {QStringLiteral("Code"), QStringLiteral("LabelDesc"), QStringLiteral("Size"),
                    QStringLiteral("CatMenuCode"), QStringLiteral("Recipe")},
                   {QString::fromUtf8(product.code),
                    product.label ? QVariant(QString::fromUtf8(product.label)) : QVariant(),
                    QString::fromUtf8(product.size), int(product.category), recipe});
        // One link row is written for each bit that is set. A Margherita gets rows for printers 1
        // and 2, Extra Bacon only for printer 1, and the drinks get none.
        for (int printer : {KitchenPrinter, OvenPrinter}) {
            if (product.printers & printer)
                out.insert(QStringLiteral("PricesLinkPrinters"),
                           {QStringLiteral("fkPricesID"), QStringLiteral("fkPrintersID")}, {recipe, printer});
        }
    }

    // These department ids, 1 to 3, are what TillsLinkDepartments refers to in writeTills.
    const char* const departments[] = {"Pizza", "Burgers", "Beverages"};
    for (const char* department : departments)
        out.insert(QStringLiteral("Departments"), {QStringLiteral("Description")},
                   {QString::fromUtf8(department)});

    // Two report groups, each with its own Royalty and Advertising figures.
    out.insert(QStringLiteral("reportgroup"),
               {QStringLiteral("Description"), QStringLiteral("Royalty"), QStringLiteral("Advertising")},
               {QStringLiteral("DEFAULT"), 6.0, 2.0});
    out.insert(QStringLiteral("reportgroup"),
               {QStringLiteral("Description"), QStringLiteral("Royalty"), QStringLiteral("Advertising")},
               {QStringLiteral("DELIVERY"), 5.0, 1.5});
}

// The given computer name, trimmed and upper-cased, becomes till 1. Its printer links make this
// computer the kitchen till.
void writeTills(Writer& out, const QString& computerName)
{
    const QStringList columns = {QStringLiteral("TillID"), QStringLiteral("Computer Name"),
                                 QStringLiteral("HD Serial"), QStringLiteral("Login Name")};
    const QString thisComputer = computerName.trimmed().toUpper();
    const qint64 thisTill =
        out.insert(QStringLiteral("Tills"), columns,
                   {1, thisComputer, QStringLiteral("1A2B-3C4D"), QStringLiteral("KITCHEN")});
    const QString counter = QStringLiteral("COUNTER2");
    // The second till is skipped when this computer already has its name, so no two tills share a
    // computer name. For example, " counter2 " becomes "COUNTER2" and only one till is written.
    if (thisComputer != counter)
        out.insert(QStringLiteral("Tills"), columns,
                   {2, counter, QStringLiteral("5E6F-7A8B"), QStringLiteral("FRONT")});

    // No label printer at the kitchen till: marking an order done prints nothing.
    out.insert(
        QStringLiteral("SysData"),
        {QStringLiteral("Class"), QStringLiteral("Item"), QStringLiteral("Value"), QStringLiteral("Value2")},
        {QStringLiteral("1"), QStringLiteral("PLABEL DEV"), nulText(), nulText()});

    const QStringList linkColumns = {QStringLiteral("fkTillsID"),       QStringLiteral("fkPrintersID"),
                                     QStringLiteral("Device"),          QStringLiteral("DirectToPort"),
                                     QStringLiteral("Copies"),          QStringLiteral("ReportFileName"),
                                     QStringLiteral("PrintLinePrices"), QStringLiteral("PrintKitchenTotals")};
    // thisTill is -1 if the insert failed, but in that case every later insert is skipped as well.
    // The three links are to printers 1 (Kitchen), 3 (Front Counter, with line prices and kitchen
    // totals) and 4.
    out.insert(QStringLiteral("TillsLinkPrinters"), linkColumns,
               {thisTill, KitchenPrinter, nulText(), 0, 1, QString(), 0, 0});
    out.insert(QStringLiteral("TillsLinkPrinters"), linkColumns,
               {thisTill, 3, nulText(), 0, 1, QString(), 1, 1});
    // The card machine (printer 4) prints one copy, whatever the link says.
    out.insert(QStringLiteral("TillsLinkPrinters"), linkColumns,
               {thisTill, 4, nulText(), 1, 1, QString(), 0, 0});

    // Till 1 (the till number here) offers pizzas and burgers, not the beverages.
    for (int department = 1; department <= 3; ++department)
        out.insert(QStringLiteral("TillsLinkDepartments"),
                   {QStringLiteral("fkTillsID"), QStringLiteral("fkDepartmentID"), QStringLiteral("Active")},
                   {1, QString::number(department), department < 3 ? 1 : 0});

    // A single address row for the local machine.
    out.insert(QStringLiteral("IPADDRESS"), {QStringLiteral("Address")}, {QStringLiteral("127.0.0.1")});
    // 1.0.0.0 as the suite numbers its versions.
    out.insert(QStringLiteral("VersionInfo"), {QStringLiteral("Ver")}, {QStringLiteral("1100000000")});
}

// Writes the employee categories, the action codes and which category holds which code. Every code
// requires permission, so a category's rights are exactly its Permiss rows.
void writeAccess(Writer& out)
{
    const QStringList categoryColumns = {QStringLiteral("Category"), QStringLiteral("Descriptn")};
    out.insert(QStringLiteral("EmpCat"), categoryColumns, {QStringLiteral("MGR"), QStringLiteral("Manager")});
    out.insert(QStringLiteral("EmpCat"), categoryColumns, {QStringLiteral("CSH"), QStringLiteral("Cashier")});
    out.insert(QStringLiteral("EmpCat"), categoryColumns, {QStringLiteral("DRV"), QStringLiteral("Driver")});
    out.insert(QStringLiteral("EmpCat"), categoryColumns, {QStringLiteral("KIT"), QStringLiteral("Kitchen")});
    out.insert(QStringLiteral("EmpCat"), categoryColumns,
               {QStringLiteral("SUP"), QStringLiteral("Supervisor")});
    // A category without a single right.
    out.insert(QStringLiteral("EmpCat"), categoryColumns, {QStringLiteral("TRN"), QStringLiteral("Trainee")});

    struct Code
    {
        const char* code;
        const char* description;
        bool logThis;
    };
    // Only the two settings codes have LogThis set.
    const Code codes[] = {
        {"GL020", "ACCESS SETTINGS", true},
        {"GL110", "RESTORE SETTINGS", true},
        {"CA150", "EXCLUDE EXTERNAL LOCATION SALES", false},
        {"CL010", "CHANGE CLOCK TIMES", false},
        {"AT020", "ATTENDANCE", false},
        {"IN010", "INVOICING", false},
    };
    for (const Code& code : codes)
        out.insert(QStringLiteral("ActCodes"),
                   {QStringLiteral("ActCode"), QStringLiteral("Descriptn"), QStringLiteral("ForceLog"),
                    QStringLiteral("TempFlag"), QStringLiteral("LogThis"), QStringLiteral("ReqPermiss"),
                    QStringLiteral("LockedOut")},
                   {QString::fromUtf8(code.code), QString::fromUtf8(code.description), 0, 0,
                    code.logThis ? 1 : 0, 1, 0});

    struct Right
    {
        const char* category;
        const char* code;
    };
    // The manager holds all six codes. The trainee category appears nowhere here, which is what
    // leaves it without rights.
    const Right rights[] = {
        {"MGR", "AT020"}, {"MGR", "CA150"}, {"MGR", "CL010"}, {"MGR", "GL020"}, {"MGR", "GL110"},
        {"MGR", "IN010"}, {"CSH", "AT020"}, {"CSH", "IN010"}, {"DRV", "AT020"}, {"KIT", "AT020"},
        {"SUP", "AT020"}, {"SUP", "GL020"}, {"SUP", "IN010"},
    };
    for (const Right& right : rights)
        out.insert(QStringLiteral("Permiss"), {QStringLiteral("EmpCat"), QStringLiteral("AccessCode")},
                   {QString::fromUtf8(right.category), QString::fromUtf8(right.code)});
}

// Each employee is hired 400 days before the clock's date and changed both passwords 10 days
// before it. All of them share one address, and none is a waiter. The returned ids feed
// writeShifts.
Staff writeEmployees(Writer& out, const QDateTime& now)
{
    const QStringList columns = {QStringLiteral("FirstName"),
                                 QStringLiteral("LastName"),
                                 QStringLiteral("Category"),
                                 QStringLiteral("Password"),
                                 QStringLiteral("InvoicePassword"),
                                 QStringLiteral("Active"),
                                 QStringLiteral("DoesDeliveries"),
                                 QStringLiteral("Waiter"),
                                 QStringLiteral("HourlyRate"),
                                 QStringLiteral("KmRate"),
                                 QStringLiteral("Telephone"),
                                 QStringLiteral("Street"),
                                 QStringLiteral("Suburb"),
                                 QStringLiteral("Date"),
                                 QStringLiteral("DatePasswordChanged"),
                                 QStringLiteral("DateInvoicePasswordChanged")};
    const QString hired = timeText(QDateTime(now.date().addDays(-400), QTime(9, 0), Qt::UTC));
    const QString changed = timeText(QDateTime(now.date().addDays(-10), QTime(9, 0), Qt::UTC));

    // Returns the Employee row id, or -1 if the insert failed or was skipped.
    const auto add = [&](const char* first, const char* last, const char* category, const char* password,
                         const char* invoicePassword, bool active, bool driver, double rate, double kmRate,
                         const char* phone) {
        return out.insert(QStringLiteral("Employee"), columns,
                          {QString::fromUtf8(first), QString::fromUtf8(last), QString::fromUtf8(category),
                           QString::fromUtf8(password), QString::fromUtf8(invoicePassword), active ? 1 : 0,
                           driver ? 1 : 0, 0, rate, kmRate, QString::fromUtf8(phone),
                           QStringLiteral("12 Main Road"), QStringLiteral("Rondebosch"), hired, changed,
                           changed});
    };

    Staff staff;
    staff.manager =
        add("Thandi", "Mokoena", "MGR", kManagerPassword, "1112", true, false, 95.0, 0.0, "082 555 0101");
    staff.cashierOBrien =
        add("Siobhan", "O'Brien", "CSH", "2222", "2223", true, false, 55.0, 0.0, "082 555 0102");
    staff.cashierVanDerMerwe =
        add("Pieter", "van der Merwe", "CSH", "3333", "3334", true, false, 55.0, 0.0, "082 555 0103");
    // Only the driver does deliveries and has a kilometre rate.
    staff.driver = add("Sipho", "Dlamini", "DRV", "4444", "4445", true, true, 45.0, 3.5, "082 555 0104");
    staff.cook = add("Maria", "Santos", "KIT", "5555", "5556", true, false, 60.0, 0.0, "082 555 0105");
    // This employee is inactive, and no shift is written for them.
    staff.inactive = add("James", "Naidoo", "CSH", "6666", "6667", false, false, 55.0, 0.0, "082 555 0106");
    staff.supervisor = add("Ayesha", "Khan", "SUP", "7777", "7778", true, false, 75.0, 0.0, "082 555 0107");
    staff.trainee = add("Lwazi", "Ndlovu", "TRN", "8888", "8889", true, false, 40.0, 0.0, "082 555 0108");
    return staff;
}

// Writes yesterday's closed shift, today's open shifts and the trainee's finished shift. The
// Attend ids of the cashiers and the driver are returned for writeOrders.
Shifts writeShifts(Writer& out, const Staff& staff, const QDateTime& now, const QDateTime& dayStart)
{
    const QStringList openColumns = {QStringLiteral("EmpNum"),     QStringLiteral("InDateTime"),
                                     QStringLiteral("HourlyRate"), QStringLiteral("KmRate"),
                                     QStringLiteral("OdoStart"),   QStringLiteral("Float")};
    // A moment of the current trading day, which starts strictly after its first second.
    const auto minutesAgo = [&](qint64 minutes) {
        // The max keeps the time after the day start, and the min, applied last, keeps it from
        // being after now. For example, with now at 05:20 and the day starting at 05:00,
        // minutesAgo(270) would be 00:50 and becomes 05:00:01.
        return std::min(std::max(now.addSecs(-60 * minutes), dayStart.addSecs(1)), now);
    };
    const auto clockIn = [&](qint64 empNum, qint64 minutes, double rate, double kmRate, int odo,
                             double floatAmount) {
        const QDateTime in = minutesAgo(minutes);
        return out.insert(QStringLiteral("Attend"), openColumns,
                          {empNum, timeText(in), rate, kmRate, odo, floatAmount});
    };

    Shifts shifts;
    // Yesterday's closed and cashed-up shift of the cashier, for yesterday's orders.
    const QDateTime yesterdayIn = dayStart.addDays(-1).addSecs(6 * 3600);
    // The shift starts six hours after the previous day start and lasts 8.5 hours. For example,
    // 11:00 to 19:30 when the day starts at 05:00.
    const QDateTime yesterdayOut = yesterdayIn.addSecs(8 * 3600 + 30 * 60);
    // The hours worked are stored as the time 08:30 on 1899-12-30. The wages are 8.5 × 55 = 467.5,
    // and the shift is marked cashed up and clocked out.
    shifts.yesterdayCashier = out.insert(
        QStringLiteral("Attend"),
        {QStringLiteral("EmpNum"), QStringLiteral("InDateTime"), QStringLiteral("OutDateTime"),
         QStringLiteral("HrsWorked"), QStringLiteral("HourlyRate"), QStringLiteral("TimeWages"),
         QStringLiteral("TotalOwed"), QStringLiteral("CashedUp"), QStringLiteral("ClockedOut")},
        {staff.cashierOBrien, timeText(yesterdayIn), timeText(yesterdayOut),
         timeText(QDateTime(QDate(1899, 12, 30), QTime(8, 30), Qt::UTC)), 55.0, 467.5, 467.5, 1, 1});

    // These rows have no OutDateTime, so they stay open. The manager is the third cashier in the
    // round-robin.
    shifts.todayCashiers.push_back(clockIn(staff.cashierOBrien, 270, 55.0, 0.0, 0, 0.0));
    shifts.todayCashiers.push_back(clockIn(staff.cashierVanDerMerwe, 180, 55.0, 0.0, 0, 0.0));
    shifts.todayCashiers.push_back(clockIn(staff.manager, 300, 95.0, 0.0, 0, 0.0));
    // The driver's shift also stores an odometer start and a float of 200.
    shifts.driver = clockIn(staff.driver, 120, 45.0, 3.5, 45210, 200.0);
    // The cook's Attend id is not needed later.
    clockIn(staff.cook, 315, 60.0, 0.0, 0, 0.0);

    // The trainee worked a short shift earlier today and has gone home; the
    // supervisor has not clocked in at all.
    const QDateTime traineeIn = minutesAgo(240);
    // If both times are clamped to the same early second, the max makes clock-out equal to
    // clock-in instead of earlier than it.
    const QDateTime traineeOut = std::max(minutesAgo(60), traineeIn);
    out.insert(
        QStringLiteral("Attend"),
        {QStringLiteral("EmpNum"), QStringLiteral("InDateTime"), QStringLiteral("OutDateTime"),
         QStringLiteral("HrsWorked"), QStringLiteral("HourlyRate"), QStringLiteral("ClockedOut")},
        {staff.trainee, timeText(traineeIn), timeText(traineeOut),
         timeText(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addSecs(traineeIn.secsTo(traineeOut))),
         40.0, 1});
    // Hours worked are the elapsed seconds added to 1899-12-30 00:00. For example, a 180-minute
    // shift becomes 03:00; it becomes 00:00 when both times were clamped.
    return shifts;
}

// The current trading day's orders, relative to now, then two of the day before.
std::vector<OrderPlan> planOrders(const QDateTime& now, const QDateTime& dayStart)
{
    // Negative counts give times before now.
    const auto minutes = [&](qint64 count) { return now.addSecs(60 * count); };
    std::vector<OrderPlan> plans;

    // The first cooked order is placed at now - 300 min, due at now - 275, in the oven at now -
    // 285 and cooked at now - 281. The cooked offset cycles through -6, -3, 0, +3 and +6 minutes
    // around the due time.
    for (int i = 0; i < kCookedOrders; ++i) {
        OrderPlan plan;
        plan.date = minutes(-(300 - 15 * i));
        plan.due = plan.date.addSecs(25 * 60);
        plan.oven = plan.due.addSecs(-10 * 60);
        plan.cooked = plan.due.addSecs(60 * 3 * ((i % 5) - 2));
        plans.push_back(plan);
    }
    // The last late order, i = 6, is placed at now - 40 and was due at now - 11. None of the late
    // orders has a cooked time.
    for (int i = 0; i < kLateOrders; ++i) {
        OrderPlan plan;
        plan.date = minutes(-(70 - 5 * i));
        plan.due = minutes(-(35 - 4 * i));
        plan.oven = plan.date.addSecs(10 * 60);
        plans.push_back(plan);
    }
    // These orders are due between now and four minutes ago.
    for (int i = 0; i < kDueOrders; ++i) {
        OrderPlan plan;
        plan.due = minutes(-i);
        plan.date = plan.due.addSecs(-25 * 60);
        plan.oven = plan.date.addSecs(8 * 60);
        plans.push_back(plan);
    }
    // The last upcoming order, i = 9, is placed at now - 2 and due at now + 59.
    for (int i = 0; i < kUpcomingOrders; ++i) {
        OrderPlan plan;
        plan.date = minutes(-(20 - 2 * i));
        plan.due = minutes(5 + 6 * i);
        if (i < kUpcomingOrders - kUpcomingWithoutOven)
            plan.oven = plan.date.addSecs(3 * 60);
        plans.push_back(plan);
    }
    // The voided order has status 2 and neither an oven time nor a cooked time.
    OrderPlan voided;
    voided.date = minutes(-50);
    voided.due = minutes(-25);
    voided.status = 2;
    plans.push_back(voided);

    // Keep every order of today inside the trading day even just after it began,
    // spreading those that would fall before it over its first minutes.
    std::sort(plans.begin(), plans.end(),
              [](const OrderPlan& a, const OrderPlan& b) { return a.date < b.date; });
    // step is at most 30 seconds, and it shrinks so that 39 spread orders fit before now. With the
    // day 10 minutes old, room is 600 s and step is 600 / 40 = 15 s, so the earliest order can
    // start no sooner than 05:00:15. Dates that are already later stay unchanged. Due times are
    // never moved.
    const qint64 room = std::max<qint64>(0, dayStart.secsTo(now));
    const qint64 step = std::min<qint64>(30, room / (kTodayOrders + 1));
    for (std::size_t i = 0; i < plans.size(); ++i) {
        OrderPlan& plan = plans[i];
        plan.date = std::min(std::max(plan.date, dayStart.addSecs(step * qint64(i + 1))), now);
        // Oven and cooked stamps are pulled into the range from the order's new date to now, so
        // they never come before the order or after the clock.
        for (std::optional<QDateTime>* stamp : {&plan.oven, &plan.cooked}) {
            if (*stamp)
                **stamp = std::min(std::max(**stamp, plan.date), now);
        }
    }

    // Yesterday's two orders are inserted after the sort and the spreading, at positions 0 and 1.
    // They are placed at 7 and 8 hours after the previous day start. They therefore come first in
    // writeOrders and are untouched by the clamping.
    for (int i = 0; i < 2; ++i) {
        OrderPlan plan;
        plan.previousDay = true;
        plan.date = dayStart.addDays(-1).addSecs(3600 * (7 + i));
        plan.due = plan.date.addSecs(30 * 60);
        plan.oven = plan.date.addSecs(15 * 60);
        plan.cooked = plan.due;
        plans.insert(plans.begin() + i, plan);
    }
    return plans;
}

// Draws products with the given Dice until exactly lineCount lines exist, then writes them in
// order with line numbers starting at 1.
void writeLineItems(Writer& out, Dice& dice, qint64 invoiceNum, int lineCount)
{
    std::vector<int> lines;
    while (int(lines.size()) < lineCount) {
        // room is the number of lines still free. No branch adds more than that, so the loop stops
        // exactly at lineCount.
        const int room = lineCount - int(lines.size());
        // Out of 10, rolls 0 to 4 give a pizza, 5 and 6 a burger, 7 and 8 a side, and 9 a drink.
        const int kind = dice.roll(10);
        if (kind < 5) {
            lines.push_back(dice.pick(kPizzas));
            // A pizza brings 0 to 2 extras, limited to the room left after the pizza itself. The
            // extras are taken from consecutive positions, so one pizza never repeats an extra.
            const int extras = std::min(room - 1, dice.roll(3));
            for (int e = 0; e < extras; ++e)
                lines.push_back(kPizzaExtras[(dice.roll(5) + e) % int(std::size(kPizzaExtras))]);
        } else if (kind < 7) {
            lines.push_back(dice.pick(kBurgers));
            // A burger gets an extra one time in three, and only if there is room for it.
            if (room > 1 && dice.roll(3) == 0)
                lines.push_back(dice.pick(kBurgerExtras));
        } else if (kind < 9) {
            lines.push_back(dice.pick(kSides));
        } else {
            lines.push_back(dice.pick(kDrinks));
        }
    }

    for (int n = 0; n < lineCount; ++n) {
        const Product& product = kProducts[lines[std::size_t(n)]];
        // Sides and drinks get a quantity of 1 or 2. Every other line, extras and instructions
        // included, has a quantity of 1.
        const bool single = product.category != Sides && product.category != Drinks;
        out.insert(QStringLiteral("LineItem"),
                   {QStringLiteral("InvoiceNum"), QStringLiteral("LineNum"), QStringLiteral("Quantity"),
                    QStringLiteral("Code"), QStringLiteral("ItemDesc"), QStringLiteral("Size")},
                   {invoiceNum, n + 1, single ? 1.0 : double(1 + dice.roll(2)),
                    QString::fromUtf8(product.code), QString::fromUtf8(product.itemDesc),
                    QString::fromUtf8(product.size)});
    }
}

// Writes one invoice per planned order, in plan order, with its line items. One Dice is shared
// across all orders, so each order's items depend on how many rolls the orders before it used.
void writeOrders(Writer& out, const Shifts& shifts, const QDateTime& now, const QDateTime& dayStart)
{
    const QStringList columns = {
        QStringLiteral("Date"),          QStringLiteral("OrderNum"),    QStringLiteral("Telephone"),
        QStringLiteral("NotifyName"),    QStringLiteral("TimeDue"),     QStringLiteral("TimeStampCooked"),
        QStringLiteral("OvenTimeStamp"), QStringLiteral("Status"),      QStringLiteral("CashierLink"),
        QStringLiteral("DriverLink"),    QStringLiteral("ClosedTable"), QStringLiteral("TransType")};

    Dice dice;
    int todayCount = 0;
    int index = 0;
    for (const OrderPlan& plan : planOrders(now, dayStart)) {
        // Yesterday's orders are 101 and 102, and today's also start at 101, so order numbers
        // restart each day.
        const int orderNum = plan.previousDay ? 101 + index : 101 + todayCount++;
        // The round-robin counts yesterday's two orders as well, so today's first order goes to
        // the third entry in todayCashiers.
        const qint64 cashier = plan.previousDay
                                   ? shifts.yesterdayCashier
                                   : shifts.todayCashiers[std::size_t(index) % shifts.todayCashiers.size()];
        // Every fourth order of today goes out with the driver; the rest are collected.
        const bool delivery = !plan.previousDay && index % 4 == 3;
        // The phone number is 1200 + 37 × index, padded to four digits. For example, index 2 gives
        // "082 555 1274". TransType 2 marks a delivery and 1 a collection. Only deliveries get the
        // driver's shift id, and ClosedTable is always 1.
        const qint64 invoiceNum =
            out.insert(QStringLiteral("Invoices"), columns,
                       {timeText(plan.date), orderNum,
                        QStringLiteral("082 555 %1").arg(1200 + index * 37, 4, 10, QLatin1Char('0')),
                        QString::fromUtf8(kCustomers[std::size_t(index) % std::size(kCustomers)]),
                        timeText(plan.due), timeValue(plan.cooked), timeValue(plan.oven), plan.status,
                        cashier, delivery ? shifts.driver : 0, 1, delivery ? 2 : 1});
        // Line counts cycle through kLineCounts by order index.
        writeLineItems(out, dice, invoiceNum, kLineCounts[std::size_t(index) % std::size(kLineCounts)]);
        ++index;
    }
}

// Writes yesterday's posted shop cash-up and till cash-up, plus today's open till shift. This must
// run before writeCashupHistory, because FKCASHPOSTID 1 expects the first CASHPOST row to be the
// one inserted here.
void writeCashups(Writer& out, const QDateTime& now, const QDateTime& dayStart)
{
    // Yesterday's till shift, cashed up into yesterday's shop cash-up, and today's open shift.
    const QDateTime yesterdayNoon(dayStart.date().addDays(-1), QTime(12, 0), Qt::UTC);
    // The card and cash totals add up: 3250 + 4875.5 = 8125.5. The net sales figure is 8125.5 /
    // 1.15, rounded.
    out.insert(QStringLiteral("CASHPOST"),
               {QStringLiteral("DATE"), QStringLiteral("POSTED"), QStringLiteral("Cash"),
                QStringLiteral("CrCards"), QStringLiteral("TotSales"), QStringLiteral("NetSales"),
                QStringLiteral("CashupTotal")},
               {timeText(yesterdayNoon), 1, 3250.0, 4875.5, 8125.5, 7065.65, 8125.5});
    // This till shift is dated 15 hours after the previous day start (20:00 when the day starts at
    // 05:00). It is inactive and linked to cash-up 1.
    out.insert(QStringLiteral("TILLPOST"),
               {QStringLiteral("TILLID"), QStringLiteral("TILLISACTIVE"), QStringLiteral("DATE"),
                QStringLiteral("FKCASHPOSTID"), QStringLiteral("Cash"), QStringLiteral("CrCards"),
                QStringLiteral("TotSales"), QStringLiteral("NetSales"), QStringLiteral("CashupTotal")},
               {1, 0, timeText(dayStart.addDays(-1).addSecs(15 * 3600)), 1, 3250.0, 4875.5, 8125.5, 7065.65,
                8125.5});
    // The open shift is marked active and has no cash-up id. Its date is five hours before now,
    // clamped to today's start.
    out.insert(QStringLiteral("TILLPOST"),
               {QStringLiteral("TILLID"), QStringLiteral("TILLISACTIVE"), QStringLiteral("DATE"),
                QStringLiteral("FKCASHPOSTID")},
               {1, 1, timeText(std::min(std::max(now.addSecs(-5 * 3600), dayStart), now)), 0});
}

// Three weeks of till shifts before yesterday, two a day. The older days are
// cashed up into the shop's daily cash-up with the shifts' totals; the last two
// are not linked yet, as a site that only now turns on one shop cash-up a day has them.
void writeCashupHistory(Writer& out, const QDateTime& dayStart)
{
    // back runs from 22 down to 2, giving 21 days. Days 22 to 4 before the day start are linked,
    // and days 3 and 2 are not.
    constexpr int kDays = 21;
    constexpr int kUnlinkedDays = 2;
    const QStringList totals = {
        QStringLiteral("Cash"),      QStringLiteral("CrCards"),     QStringLiteral("TotSales"),
        QStringLiteral("Discounts"), QStringLiteral("NetSales"),    QStringLiteral("Vat"),
        QStringLiteral("NetoVat"),   QStringLiteral("CashupTotal"), QStringLiteral("Gratuity")};
    // This Dice is separate from the one in writeOrders, so the history does not depend on how
    // many orders were drawn.
    Dice dice;
    for (int back = kDays + 1; back >= 2; --back) {
        const QDate day = dayStart.date().addDays(-back);
        const bool linked = back > kUnlinkedDays + 1;
        QVector<double> dayTotals(totals.size(), 0.0);
        QVector<QVariantList> shifts;
        for (int till = 1; till <= 2; ++till) {
            // Cash is 1500 to 3475 in steps of 25, sometimes plus 0.50. Cards are 2000 to 4975,
            // and discounts are 0 to 45.
            const double cash = 1500 + 25 * dice.roll(80) + 0.5 * dice.roll(2);
            const double cards = 2000 + 25 * dice.roll(120);
            const double discounts = 5 * dice.roll(10);
            const double sales = cash + cards + discounts;
            const double net = sales - discounts;
            // Net sales equal cash plus cards. VAT is the 15% share of a VAT-inclusive net,
            // rounded to cents. For example, a net of 5000 gives a VAT of 652.17 and a NetoVat of
            // 4347.83. values follows the order of the totals columns.
            const double vat = std::round(net * 15 / 115 * 100) / 100;
            const QVariantList values = {cash, cards,     sales,        discounts,          net,
                                         vat,  net - vat, cash + cards, 2.5 * dice.roll(40)};
            for (int i = 0; i < totals.size(); ++i)
                dayTotals[i] += values[i].toDouble();
            // Till 1 closes between 14:00 and 16:50, varying by day, and till 2 at 22:30.
            const QTime time = till == 1 ? QTime(14 + back % 3, 10 * (back % 6)) : QTime(22, 30);
            shifts.append(QVariantList{till, 0, timeText(QDateTime(day, time, Qt::UTC))} + values);
        }
        // 0 marks a shift that is not linked to a shop cash-up.
        QVariant cashPost = 0;
        if (linked) {
            // The day's shop cash-up is dated noon and holds the sum of both tills for every
            // total.
            QVariantList values{timeText(QDateTime(day, QTime(12, 0), Qt::UTC)), 1};
            for (double total : dayTotals)
                values.append(total);
            cashPost =
                out.insert(QStringLiteral("CASHPOST"),
                           QStringList{QStringLiteral("DATE"), QStringLiteral("POSTED")} + totals, values);
        }
        for (QVariantList& shift : shifts) {
            // Position 3 is FKCASHPOSTID, which comes after TILLID, TILLISACTIVE and DATE in the
            // column list below.
            shift.insert(3, cashPost);
            out.insert(QStringLiteral("TILLPOST"),
                       QStringList{QStringLiteral("TILLID"), QStringLiteral("TILLISACTIVE"),
                                   QStringLiteral("DATE"), QStringLiteral("FKCASHPOSTID")} +
                           totals,
                       shift);
        }
    }
}

// Two saved copies of the settings table, as the back-office keeps them before an
// upgrade: one named by the version it belongs to (0.9.5.12), and an old one.
void writeSavedSettings(Writer& out)
{
    const struct
    {
        const char* table;
        const char* dayStart;
    } copies[] = {{"SYSDATA_OLD", "06:00"}, {"SYSDATA_1009050012", "05:30"}};
    // These tables are created here with four text columns. Each copy holds a DAY START that
    // differs from kDayStart's 05:00, plus an empty PLABEL DEV entry like the live settings.
    for (const auto& copy : copies) {
        const QString table = QString::fromLatin1(copy.table);
        out.exec(
            QStringLiteral("CREATE TABLE ") + table +
            QStringLiteral(" (\"Class\" TEXT NOT NULL, Item TEXT NOT NULL, \"Value\" TEXT, Value2 TEXT)"));
        const QStringList columns{QStringLiteral("Class"), QStringLiteral("Item"), QStringLiteral("Value"),
                                  QStringLiteral("Value2")};
        out.insert(table, columns,
                   {QStringLiteral("GLOBAL"), QStringLiteral("DAY START"), QString::fromLatin1(copy.dayStart),
                    nulText()});
        out.insert(table, columns, {QStringLiteral("1"), QStringLiteral("PLABEL DEV"), nulText(), nulText()});
    }
}

// Sets *error only when a pointer is given, and always returns false, so callers can return its
// result directly.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// Returns true only when the whole file has been written and committed. On any failure the file is
// removed and error receives a message naming the file.
bool createDemoDatabase(const QString& file, const QDateTime& now, const QString& computerName,
                        QString* error, bool replace)
{
    // The native path form is used only in the messages.
    const QString shownName = QDir::toNativeSeparators(file);
    if (file.isEmpty())
        return fail(error, QStringLiteral("The demo database was not created: no file name was given"));
    // An existing file is kept unless replace is set. If it cannot be removed, nothing else is
    // attempted.
    if (QFileInfo::exists(file)) {
        if (!replace)
            return fail(error, QStringLiteral("The demo database was not created: the file \"") + shownName +
                                   QStringLiteral("\" already exists"));
        QFile existing(file);
        if (!existing.remove())
            return fail(error, QStringLiteral("The demo database was not created: the file \"") + shownName +
                                   QStringLiteral("\" could not be removed: ") + existing.errorString());
    }

    // Wall-clock times without a zone, so that a change to or from summer time
    // never shifts the trading day.
    const QDateTime clock(now.date(), now.time(), Qt::UTC);
    // Before 05:00 the trading day belongs to the previous date. For example, 02:30 on the 10th
    // gives a day start of 05:00 on the 9th.
    const QDate day = clock.time() < kDayStart ? clock.date().addDays(-1) : clock.date();
    const QDateTime dayStart(day, kDayStart, Qt::UTC);

    // A fresh UUID gives each call its own connection name, so it cannot clash with another
    // connection in the process.
    const QString connectionName =
        QStringLiteral("pw_demodb_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString failure;
    {
        // The handle lives inside this block, so it is gone before removeDatabase runs, as Qt
        // requires for a connection to be removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        if (!db.open()) {
            failure = QStringLiteral("Could not create the database file: ") + db.lastError().text();
        } else {
            QString schemaError;
            // The schema is applied before the transaction, and the demo rows are then written as
            // one unit.
            if (!db::applySqliteSchema(db, &schemaError)) {
                failure = schemaError;
            } else if (!db.transaction()) {
                failure = QStringLiteral("Could not start a transaction: ") + db.lastError().text();
            } else {
                Writer out(db);
                // This call order is required. Printers must exist before the till links, staff
                // ids before shifts, and shift ids before orders. writeCashups must run first
                // among the cash-up writers.
                writeMenu(out);
                writeTills(out, computerName);
                writeAccess(out);
                const Staff staff = writeEmployees(out, clock);
                const Shifts shifts = writeShifts(out, staff, clock, dayStart);
                writeOrders(out, shifts, clock, dayStart);
                writeCashups(out, clock, dayStart);
                writeCashupHistory(out, dayStart);
                writeSavedSettings(out);
                // Writer errors are checked once here; every insert after the first failure has
                // already been skipped.
                failure = out.error();
                if (failure.isEmpty() && !db.commit())
                    failure = QStringLiteral("Could not commit the demo data: ") + db.lastError().text();
                // A failed commit is rolled back as well as a failed write.
                if (!failure.isEmpty())
                    db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);

    if (!failure.isEmpty()) {
        // The file is also removed when opening or applying the schema failed, so a partial
        // database is never left behind.
        QFile::remove(file);
        return fail(error, QStringLiteral("The demo database \"") + shownName +
                               QStringLiteral("\" was not created: ") + failure);
    }
    return true;
}

} // namespace pw::demodb
