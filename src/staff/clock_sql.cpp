/*
 * Builds the clock screens' SQL as text, one function per statement; statements of several lines
 * come back as lists of lines. String values are embedded as quoted literals through quoted().
 * Date literals, top-1 selects and minute-window clauses are left to the dialect. Only the
 * clock-out update uses named parameters.
 */
#include "staff/clock_sql.h"

#include "db/currency.h"
#include "db/dialect.h"
#include "settings/text_utils.h"

#include <QLocale>

namespace pw::staff {
namespace {

QString quoted(const QString& value)
{
    // Every string value in these statements passes through here, so the quoting rule lives in one
    // place.
    return QLatin1Char('\'') + QuotedSqlValue(value) + QLatin1Char('\'');
}

// Amounts and readings are plain numbers with a decimal point whatever the
// regional settings: a decimal comma would split a value in two.
QString amount(std::int64_t ticks)
{
    // Ticks are ten-thousandths, as for the shift float, and are formatted through Currency.
    return db::Currency{ticks}.toString();
}

QString number(double value)
{
    // Adding 0.0 turns a negative zero into plain zero, so -0 is written as 0. The shortest form
    // writes 12345.6 as 12345.6, with no padding digits.
    return QString::number(value + 0.0, 'g', QLocale::FloatingPointShortest);
}

QStringList splitLines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

} // namespace

QStringList ClockInSql(const db::Dialect& dialect, const TEmployeeDetails& details,
                       const QDateTime& clockTime, const std::optional<TShiftStart>& start)
{
    // The first four values follow the column list: employee number, clock time as the dialect's
    // text, then the hourly and km rates.
    const QString head = QStringLiteral("VALUES(") + quoted(details.EmpNum) + QLatin1Char(',') +
                         quoted(dialect.clockTimeText(clockTime)) + QLatin1Char(',') +
                         amount(details.HourlyRate) + QLatin1Char(',') + amount(details.KmRate);
    // Either branch closes the parenthesis that head opened.
    const QString tail = start ? QLatin1Char(',') + number(start->Reading) + QLatin1Char(',') +
                                     amount(start->Float) + QLatin1Char(')')
                               : QStringLiteral(", 0, 0)");
    return {QStringLiteral("INSERT INTO attend"),
            QStringLiteral("(empnum, indatetime, hourlyrate, kmrate, odostart, float)"), head + tail};
}

QString ClockStatusSql(const db::Dialect& dialect, const QString& empNum, const TTradingDayWindow& day)
{
    // Both ends are strict here, unlike AttendListSql, so a row starting exactly at the window's
    // start or end is not counted.
    return QStringLiteral("SELECT * FROM Attend WHERE EmpNum = ") + quoted(empNum) +
           QStringLiteral(" AND (InDateTime > ") + dialect.dateTimeLiteral(day.Start) +
           QStringLiteral(" AND InDateTime < ") + dialect.dateTimeLiteral(day.End) +
           QStringLiteral(") ORDER BY InvoiceLink");
}

QString AttendByLinkSql(int invoiceLink)
{
    return QStringLiteral("SELECT * FROM Attend WHERE InvoiceLink = ") + QString::number(invoiceLink);
}

QString ClockOutSql()
{
    return QStringLiteral("UPDATE Attend SET OutDateTime = :OutDateTime, OdoEnd = :OdoEnd, "
                          "ClockedOut = :ClockedOut WHERE InvoiceLink = :InvoiceLink");
}

QString EmployeeSql(const QString& empNum)
{
    return QStringLiteral("SELECT * FROM employee WHERE empnum = ") + quoted(empNum);
}

QStringList EmployeesToClockInSql(const db::Dialect& dialect, const TTradingDayWindow& day)
{
    // A correlated sub-select looks, for each employee row, for an open shift (ClockedOut = 0)
    // begun inside the day's window. NOT EXISTS then keeps only employees with none. The selected
    // NULL is irrelevant; only the existence of a row counts.
    const QString openShift = dialect.selectTop1(
        QStringLiteral("NULL FROM Attend WHERE EmpNum = Employee.EmpNum AND ClockedOut = 0 AND ") +
        dialect.minuteWindowLines(QStringLiteral("InDateTime"), day.Start, day.End).join(QLatin1Char(' ')) +
        QStringLiteral(" ORDER BY InvoiceLink DESC"));
    return {QStringLiteral("SELECT empnum, doesdeliveries, lastname, firstname, hourlyrate, kmrate"),
            QStringLiteral("FROM employee JOIN empcat"),
            QStringLiteral("ON employee.category = empcat.category"),
            QStringLiteral("WHERE Active <> 0"),
            QStringLiteral("AND NOT EXISTS (") + openShift + QLatin1Char(')'),
            QStringLiteral("ORDER by empnum ASC")};
}

QStringList AttendListSql(const db::Dialect& dialect, const TTradingDayWindow& day)
{
    QStringList lines{QStringLiteral("SELECT *"), QStringLiteral("FROM attend")};
    const QStringList window =
        dialect.inclusiveMinuteWindowLines(QStringLiteral("indatetime"), day.Start, day.End);
    // WHERE is put on the first window line and the remaining lines follow unchanged.
    // window.first() needs the dialect to return at least one line.
    lines.append(QStringLiteral("WHERE ") + window.first());
    lines.append(window.mid(1));
    lines.append(QStringLiteral("ORDER by empnum ASC"));
    return lines;
}

QStringList OpenShiftSql(const db::Dialect& dialect, const QString& empNum)
{
    // The top-1 select is built with embedded line breaks and split back into lines, so the result
    // is a list like the other builders'.
    return splitLines(dialect.selectTop1(QStringLiteral("* FROM ATTEND\nWHERE EMPNUM=") + quoted(empNum) +
                                         QStringLiteral("\nAND CLOCKEDOUT=0 AND CASHEDUP=0\n"
                                                        "ORDER BY [INDATETIME] DESC")));
}

QStringList OpenTablesSql(int invoiceLink)
{
    // The shift's attendance key is written unquoted as an integer and matched against DRIVERLINK.
    return {QStringLiteral("SELECT INVOICENUM FROM INVOICES"),
            QStringLiteral("WHERE DRIVERLINK=") + QString::number(invoiceLink),
            QStringLiteral("AND INVOICES.CLOSEDTABLE = 0 AND INVOICES.TRANSTYPE = 4")};
}

QStringList ActiveTillShiftsSql()
{
    return {QStringLiteral("SELECT * FROM TILLPOST"), QStringLiteral("WHERE TILLISACTIVE<>0"),
            QStringLiteral("ORDER BY SHIFTNUM ASC")};
}

} // namespace pw::staff
