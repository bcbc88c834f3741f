#pragma once

#include "db/query.h"
#include "staff/clock_access.h"
#include "staff/clock_prompts.h"
#include "staff/employee_details.h"
#include "staff/trading_day_window.h"
#include "till/editable_query.h"

#include <QDate>
#include <QObject>

#include <functional>
#include <memory>

class TGenericDB;

namespace pw::db {
class Connection;
}

// The GLOBAL settings the clock reads afresh at every use.
struct TClockSettings
{
    double DayStart = 5.0 / 24.0;     // "DAY START"
    bool WaiterClockOutCheck = false; // "WTRCLOCKOUTCHECK": no clock-out with tables open
};
using TClockSettingsSource = std::function<TClockSettings()>;

// The clock settings as OrvoSettings holds them; the defaults when there are none.
TClockSettings ClockSettingsFromOrvoSettings();

// What the clock works with.
struct TEmpClockServices
{
    pw::db::Connection* Connection = nullptr; // dmOrvo->con
    TGenericDB* GenericDB = nullptr;          // none: the clock makes one of its own on the connection
    TClockAccess* Access = nullptr;           // App
    TClockPrompts* Prompts = nullptr;         // the clock-time, delivery and lookup dialogs
    TClockSettingsSource Settings;            // none: ClockSettingsFromOrvoSettings
};

// Where an employee stands in the current trading day (IsClockedIn, AttendStatusByLink).
enum TClockStatus
{
    csClockedIn = 1,
    csClockedOut = 2,
    csNoAttendance = 3
};

// What a clock operation did (ClockInEmployee, ToggleClock).
enum TClockResult
{
    crNothing = 0,
    crClockedIn = 1,
    crClockedOut = 2,
    crAlreadyClockedIn = 4
};

// Which buttons of the maintenance screen work for the current attendance row.
struct TClockButtons
{
    bool ChangeClockIn = false;
    bool ChangeClockOut = false;
    bool ClockIn = true;
    bool ClockOut = false;
    bool operator==(const TClockButtons&) const = default;
};

// Clocking employees in and out, without widgets: each shift is one Attend row,
// created by a clock-in and completed by a clock-out; drivers also record their
// odometer and the float they take. The maintenance screen lists the attendance
// rows of the trading day its date picker shows and corrects clock times.
class TEmpClock : public QObject
{
    Q_OBJECT

public:
    explicit TEmpClock(TEmpClockServices services, QObject* parent = nullptr);
    ~TEmpClock() override;

    // Clocks the employee in (with no number, the employee is chosen from the list).
    int ClockInEmployee(const QString& empNum);
    // Clocks out the shift with that link, or with link 0 the employee's shift of today.
    bool ClockOutEmployee(const QString& empNum, int invoiceLink);
    // Fills the details of the employee with that number, or of the one chosen from the
    // employees who may clock in; with the password check, the person must identify as them.
    bool SelectEmployee(const QString& empNum, TEmployeeDetails& details, bool checkPassword);
    // The employee's status in the current trading day. Without close, the command
    // object's query stays open on the deciding row.
    int IsClockedIn(const QString& empNum, bool close);
    int AttendStatusByLink(int invoiceLink, bool close);
    // Clocks the employee in, or after a confirmation out.
    int ToggleClock(const QString& empNum, bool checkPassword);
    // Lists the employees who may clock in and the attendance rows of the date's trading day.
    bool RefreshData();
    // The wages of the attendance row being edited, from its times, readings and rates.
    void CalcWages();

    // The buttons of the maintenance screen.
    void btnClockInClick();
    void btnChangeClockInClick();
    void btnChangeClockOutClick();
    void btnClockOutClick();
    TClockButtons Buttons() const;

    // The date picker; an invalid date is none.
    QDate Date() const { return m_date; }
    void SetDate(const QDate& date);
    // A clock-in after the first one through this object asks to confirm the time.
    bool ConfirmClockTime() const { return m_confirmClockTime; }
    void SetConfirmClockTime(bool on) { m_confirmClockTime = on; }
    const TEmployeeDetails& Details() const { return m_details; }
    // The trading day the date picker shows.
    TTradingDayWindow DateTradingDay() const;

    // The employees who may clock in, and the attendance rows of the date's trading day.
    pw::db::Query qryEmployee;
    pw::till::EditableQuery qryAttend;

signals:
    // The date picker was set by an operation.
    void dateChanged(const QDate& date);
    // The buttons may have to change.
    void buttonsChanged();

private:
    TClockSettings Settings() const;
    TGenericDB& Generic() const { return *m_genericDB; }
    pw::db::Connection& Connection() const;
    int StatusOfOpenRow(const QString& sql, bool close);
    bool RefreshEmployees();
    // The new shift's key.
    int InsertShift(const QDateTime& clockTime, const std::optional<TDeliveryRequest>& delivery);
    // A value of the current attendance row, with what is being edited.
    pw::db::Field AttendField(const char* name) const;
    static void FillDetails(const pw::db::Query& row, TEmployeeDetails& details);

    TEmpClockServices m_services;
    std::unique_ptr<TGenericDB> m_ownGenericDB;
    TGenericDB* m_genericDB = nullptr;
    pw::db::Query m_employee;
    TEmployeeDetails m_details;
    QDate m_date;
    bool m_confirmClockTime = false;
};
