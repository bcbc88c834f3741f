#pragma once

#include "staff/employee_details.h"
#include "staff/trading_day_window.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace pw::db {
class Dialect;
}

// The SQL of the clock screens, as the suite's other programs write it. Values
// from people and the database have their quotes doubled.
namespace pw::staff {

// A driver's shift starts with an odometer reading and a float (ten-thousandths).
struct TShiftStart
{
    double Reading = 0;
    std::int64_t Float = 0;
};

// The new attendance row of a clock-in; without a shift start the reading and float are 0.
QStringList ClockInSql(const db::Dialect& dialect, const TEmployeeDetails& details,
                       const QDateTime& clockTime, const std::optional<TShiftStart>& start);

// The employee's attendance rows in the trading day, oldest first: the last one
// tells whether the employee is clocked in.
QString ClockStatusSql(const db::Dialect& dialect, const QString& empNum, const TTradingDayWindow& day);
// One attendance row by its key.
QString AttendByLinkSql(int invoiceLink);
// Completes a shift: OutDateTime, OdoEnd and ClockedOut by parameter, for the row InvoiceLink.
QString ClockOutSql();

// One employee by number.
QString EmployeeSql(const QString& empNum);
// The active employees without an open shift in the trading day: those who may clock in.
QStringList EmployeesToClockInSql(const db::Dialect& dialect, const TTradingDayWindow& day);
// The attendance rows that began in the trading day, both ends included.
QStringList AttendListSql(const db::Dialect& dialect, const TTradingDayWindow& day);

// The employee's newest shift still open and not cashed up.
QStringList OpenShiftSql(const db::Dialect& dialect, const QString& empNum);
// The open delivery tables of a shift.
QStringList OpenTablesSql(int invoiceLink);

// The active till shifts, a float can be paid from.
QStringList ActiveTillShiftsSql();

} // namespace pw::staff
