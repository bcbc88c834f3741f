/*
 * Runs the staff clock: selecting an employee, clocking in or out, and editing the attendance rows
 * of one trading day. Two queries hold the screen's state: qryEmployee lists those who may clock
 * in, and qryAttend holds the day's attendance rows. RefreshData reloads both for m_date, and
 * every move or reload of qryAttend emits buttonsChanged so the view reads Buttons() again. Status
 * checks go through one shared generic query, whose found row ClockOutEmployee then reads.
 * Questions to the person go through the Prompts service, identity and rights through Access.
 */
#include "staff/emp_clock.h"

#include "db/command.h"
#include "db/connection.h"
#include "db/currency.h"
#include "db/day_count.h"
#include "db/generic_db.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "settings/orvo_settings.h"
#include "settings/settings_keys.h"
#include "staff/clock_sql.h"
#include "staff/open_tables.h"
#include "staff/shift_wages.h"
#include "till/till_id.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// The messages of the clock-in button close by themselves after this many seconds.
constexpr int kClockMessageSeconds = 5;

// Uses \r as the line break: a summary line, the exception's reason, and the method named as the
// origin.
QString failureText(const QString& whatFailed, const std::exception& e, const QString& raisedIn)
{
    return whatFailed + QStringLiteral("\rReason: ") + pw::messageOf(e) +
           QStringLiteral("\r\rException Raised In: ") + raisedIn;
}

} // namespace

// Without the global settings object, the default-constructed TClockSettings are returned.
TClockSettings ClockSettingsFromOrvoSettings()
{
    TClockSettings settings;
    if (!OrvoSettings || !OrvoSettings->Global)
        return settings;
    TOrvoGlobalSettings& global = *OrvoSettings->Global;
    settings.DayStart = global.Key(GlobalKey::DayStart)->AsTime();
    settings.WaiterClockOutCheck = global.Key(GlobalKey::Wtrclockoutcheck)->AsBoolean();
    return settings;
}

TEmpClock::TEmpClock(TEmpClockServices services, QObject* parent)
    : QObject(parent), qryEmployee(services.Connection), qryAttend(services.Connection, this),
      m_services(std::move(services)), m_employee(m_services.Connection)
{
    // A missing connection, access check or prompts throws before any query is used. Without a
    // supplied GenericDB, one is made and owned on the same connection.
    if (!m_services.Connection)
        throw pw::Exception(QStringLiteral("TfrmEmpClock has no database connection"));
    if (!m_services.Access || !m_services.Prompts)
        throw pw::Exception(QStringLiteral("TfrmEmpClock needs the permission check and its dialogs"));
    m_genericDB = m_services.GenericDB;
    if (!m_genericDB) {
        m_ownGenericDB = std::make_unique<TGenericDB>(m_services.Connection);
        m_genericDB = m_ownGenericDB.get();
    }
    qryAttend.setObjectName(QStringLiteral("qryAttend"));
    // InvoiceLink is the attendance key that every single-row statement addresses.
    qryAttend.setKeyField(QStringLiteral("InvoiceLink"));
    qryAttend.setAutoEdit(false);
    // Every scroll and every new read of the rows may change which buttons work.
    pw::connectGuarded(&qryAttend, &pw::till::EditableQuery::currentChanged, this,
                       [this] { emit buttonsChanged(); });
    pw::connectGuarded(&qryAttend, &pw::till::EditableQuery::rowsReset, this,
                       [this] { emit buttonsChanged(); });
    // The screen starts on today's date; DateTradingDay turns it into a window.
    m_date = pw::platform::now().date();
}

TEmpClock::~TEmpClock() = default;

pw::db::Connection& TEmpClock::Connection() const
{
    return *m_services.Connection;
}

TClockSettings TEmpClock::Settings() const
{
    // An injected settings callback wins. Otherwise the global store is read on every call, so a
    // changed day start applies to the next query.
    return m_services.Settings ? m_services.Settings() : ClockSettingsFromOrvoSettings();
}

void TEmpClock::SetDate(const QDate& date)
{
    // Setting the same date again emits nothing.
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged(date);
}

TTradingDayWindow TEmpClock::DateTradingDay() const
{
    const double dayStart = Settings().DayStart;
    const QDate date = m_date.isValid() ? m_date : pw::platform::now().date();
    // The window is anchored at the chosen date at the day-start time, not at now as in
    // IsClockedIn. An invalid date falls back to today.
    return TradingDayWindow(dayStart, QDateTime(date, pw::db::timeFromDayFraction(dayStart)));
}

void TEmpClock::FillDetails(const pw::db::Query& row, TEmployeeDetails& details)
{
    details.EmpNum = row.fieldByName(QStringLiteral("EMPNUM")).asString();
    // The name is stored last name first, joined by a comma and a blank.
    details.Name = row.fieldByName(QStringLiteral("LASTNAME")).asString() + QStringLiteral(", ") +
                   row.fieldByName(QStringLiteral("FIRSTNAME")).asString();
    details.HourlyRate = row.fieldByName(QStringLiteral("HourlyRate")).asCurrency();
    details.KmRate = row.fieldByName(QStringLiteral("KmRate")).asCurrency();
    details.DoesDeliveries = row.fieldByName(QStringLiteral("DoesDeliveries")).asBoolean();
}

bool TEmpClock::SelectEmployee(const QString& empNum, TEmployeeDetails& details, bool checkPassword)
{
    const pw::db::Query* chosen = nullptr;
    // A given number is read directly and no list is offered. An empty number offers the list of
    // those who may clock in, and the choice is found again in qryEmployee by locate.
    if (!empNum.isEmpty()) {
        m_employee.close();
        m_employee.setSql(pw::staff::EmployeeSql(empNum));
        m_employee.open();
        // Offering the list after this would offer other people: whoever was asked
        // for is the one to clock, or nobody.
        if (m_employee.isEmpty()) {
            ShowErrorMsg(QStringLiteral("The employee ") + empNum + QStringLiteral(" could not be found"));
            return false;
        }
        chosen = &m_employee;
    } else {
        if (!RefreshEmployees())
            return false;
        if (qryEmployee.isEmpty()) {
            ShowInfoMsg(
                QStringLiteral("There are no employees available to clock in.\rIt appears all (if any) "
                               "employees are already clocked in"));
            return false;
        }
        const QString picked = m_services.Prompts->LookupEmployee(qryEmployee.sql());
        // Returns false without a message both when nothing was chosen and when the choice is no
        // longer in the list read just before.
        if (picked.isEmpty() || !qryEmployee.locate(QStringLiteral("EMPNUM"), picked))
            return false;
        chosen = &qryEmployee;
    }
    if (checkPassword) {
        const QString identified =
            m_services.Access->GetEmpNum(QStringLiteral("To Clock in/out by this employee"));
        if (identified.isEmpty())
            return false;
        // The identified person must be the selected one. Identifying only checks and never
        // switches to another employee.
        if (identified != chosen->fieldByName(QStringLiteral("EMPNUM")).asString()) {
            ShowInfoMsg(QStringLiteral("This password does not match the selected employee."));
            return false;
        }
    }
    FillDetails(*chosen, details);
    return true;
}

// The list of who may clock in, read again if it is open, else with the rest of the screen.
bool TEmpClock::RefreshEmployees()
{
    if (!qryEmployee.active())
        return RefreshData();
    qryEmployee.open();
    return true;
}

int TEmpClock::StatusOfOpenRow(const QString& sql, bool close)
{
    // Opens the shared generic query client-side, and only its last row decides. No rows gives
    // csNoAttendance; a last row with ClockedOut true gives csClockedOut; otherwise csClockedIn.
    Generic().OpenQuery(sql, pw::db::Query::ClientSide);
    int status = csNoAttendance;
    if (!Generic().Query.isEmpty()) {
        Generic().Query.last();
        status = Generic().Query.fieldByName(QStringLiteral("ClockedOut")).asBoolean() ? csClockedOut
                                                                                       : csClockedIn;
    }
    // Left open when close is false, so the caller can read the found row from Generic().Query.
    if (close)
        Generic().Query.close();
    return status;
}

int TEmpClock::IsClockedIn(const QString& empNum, bool close)
{
    // Unlike the screen's date, the status uses the trading day around the current moment.
    const TTradingDayWindow today = SettingTradingDayWindow(Settings().DayStart, pw::platform::now());
    return StatusOfOpenRow(pw::staff::ClockStatusSql(Connection().dialect(), empNum, today), close);
}

int TEmpClock::AttendStatusByLink(int invoiceLink, bool close)
{
    return StatusOfOpenRow(pw::staff::AttendByLinkSql(invoiceLink), close);
}

int TEmpClock::InsertShift(const QDateTime& clockTime, const std::optional<TDeliveryRequest>& delivery)
{
    std::optional<pw::staff::TShiftStart> start;
    if (delivery)
        start = pw::staff::TShiftStart{delivery->Reading, delivery->Float};
    pw::db::Command command(&Connection());
    // Runs the INSERT as an identity insert and reads the new row's key back from the IDField
    // parameter. That key links the float payment to the shift.
    command.setIdentityInsert(
        pw::staff::ClockInSql(Connection().dialect(), m_details, clockTime, start).join(QLatin1Char('\n')));
    command.execute();
    return command.parameters().byName(QStringLiteral("IDField")).value.toInt();
}

int TEmpClock::ClockInEmployee(const QString& empNum)
{
    // Without a number nobody is held yet, whoever was handled last.
    if (empNum.isEmpty() || m_details.EmpNum != empNum) {
        if (!SelectEmployee(empNum, m_details, false))
            return crNothing;
    }
    // An absent or clocked-out shift both allow a new one; only an open shift blocks.
    if (IsClockedIn(m_details.EmpNum, true) == csClockedIn)
        return crAlreadyClockedIn;
    if (!m_date.isValid())
        SetDate(pw::platform::now().date());

    QDateTime clockTime = pw::platform::now();
    // The first clock-in after btnClockInClick skips this confirmation, because the flag is
    // cleared there and set again below. Later calls ask, with date and time both locked, so the
    // person can only confirm.
    if (m_confirmClockTime) {
        TClockTimeRequest request;
        request.Prompt = QStringLiteral("Clock In Employee");
        // Combines the screen's date with the current time of day.
        request.ClockDateTime = QDateTime(m_date, clockTime.time());
        request.AllowDate = false;
        request.AllowTime = false;
        if (!m_services.Prompts->ClockTime(request))
            return crNothing;
        clockTime = request.ClockDateTime;
    }
    m_confirmClockTime = true;

    std::optional<TDeliveryRequest> delivery;
    // Drivers also give the odometer reading and float. Cancelling that dialog abandons the
    // clock-in before anything is written.
    if (m_details.DoesDeliveries) {
        TDeliveryRequest request;
        request.EmpNum = m_details.EmpNum;
        request.EnableFloat = true;
        if (!m_services.Prompts->DeliverySettings(request))
            return crNothing;
        delivery = request;
    }

    try {
        const int invoiceLink = InsertShift(clockTime, delivery);
        // The float belongs to the shift it is taken on: the CASHUP row carries that shift's link.
        if (delivery && delivery->Tillshift > 0 &&
            !PayFloatFromTill(delivery->Tillshift, invoiceLink, m_details.EmpNum,
                              pw::db::Currency{delivery->Float}.toDouble()))
            ShowInfoMsg(QStringLiteral("Error: The float was not paid from the till!"));
    } catch (const std::exception& e) {
        // Any exception from the insert or the payment becomes one message and crNothing, so
        // callers never see it.
        ShowErrorMsg(failureText(QStringLiteral("Could not create a new entry for employee number: ") +
                                     m_details.EmpNum,
                                 e, QStringLiteral("TfrmEmpClock.ClockInEmployee")));
        return crNothing;
    }
    return crClockedIn;
}

bool TEmpClock::ClockOutEmployee(const QString& empNum, int invoiceLink)
{
    // The guard closes the shared generic query on every return path, because the status lookups
    // below leave it open on purpose.
    const auto closeQuery = qScopeGuard([this] { Generic().Query.close(); });
    try {
        // A positive link checks exactly that row. Otherwise the employee's newest row of today is
        // used.
        const int status =
            invoiceLink > 0 ? AttendStatusByLink(invoiceLink, false) : IsClockedIn(empNum, false);
        if (status == csNoAttendance) {
            ShowInfoMsg(QStringLiteral("Employee ") + empNum + QStringLiteral(" has not clocked in today"));
            return false;
        }
        // The row found is the one completed, whatever the dialogs below read meanwhile.
        const int shift = Generic().Query.fieldByName(QStringLiteral("InvoiceLink")).asInteger();

        TClockTimeRequest time;
        // An already clocked-out row can be clocked out again, which rewrites its out time and
        // odometer end.
        time.Prompt = status == csClockedIn ? QStringLiteral("Clock Out Employee")
                                            : QStringLiteral("Re-Clock Out Employee");
        time.ClockDateTime = pw::platform::now();
        if (!m_services.Prompts->ClockTime(time))
            return false;

        TEmployeeDetails details;
        // Read only for DoesDeliveries, and the result is not checked. If selection fails, details
        // keep their defaults and the delivery dialog is skipped.
        SelectEmployee(empNum, details, false);
        TDeliveryRequest delivery;
        delivery.EmpNum = empNum;
        // The float is locked at clock-out; only the end reading is asked.
        delivery.EnableFloat = false;
        if (details.DoesDeliveries && !m_services.Prompts->DeliverySettings(delivery))
            return false;

        pw::db::Command command(&Connection());
        command.setCommandText(pw::staff::ClockOutSql());
        pw::db::Parameters& params = command.parameters();
        params.byName(QStringLiteral("OutDateTime")).setValue(time.ClockDateTime);
        params.byName(QStringLiteral("OdoEnd"))
            .setValue(details.DoesDeliveries ? qint64(std::llround(delivery.Reading)) : qint64(0));
        params.byName(QStringLiteral("ClockedOut")).setValue(true);
        params.byName(QStringLiteral("InvoiceLink")).setValue(shift);
        // Zero rows changed means the row vanished after it was found. Throwing routes that into
        // the same failure message.
        if (command.execute() == 0)
            throw pw::Exception(QStringLiteral("The attendance row ") + QString::number(shift) +
                                QStringLiteral(" no longer exists"));
        // Reports its own failure; the clock-out itself is stored.
        Generic().ExecStoredProc(QStringLiteral("job_UpdateSingleAttendTotals"), {shift},
                                 pw::db::Query::ClientSide);
        return true;
    } catch (const std::exception& e) {
        ShowErrorMsg(failureText(QStringLiteral("Could not clock out employee ") + empNum, e,
                                 QStringLiteral("TfrmEmpClock.ClockOutEmployee")));
        return false;
    }
}

int TEmpClock::ToggleClock(const QString& empNum, bool checkPassword)
{
    // When requested, the password check happens inside selection, before any status is read.
    if (!SelectEmployee(empNum, m_details, checkPassword))
        return crNothing;
    // From here on the employee is the one selected, also when chosen from the list.
    const QString number = m_details.EmpNum;
    if (IsClockedIn(number, true) != csClockedIn)
        return ClockInEmployee(number);
    // The clock-out is confirmed first and the open-tables rule checked after, so a refusal comes
    // after the Yes.
    if (MessageDlgEx(QStringLiteral("This will clockout employee ") + number + QStringLiteral(". Continue?"),
                     mtConfirmation, mbYes | mbNo) != mrYes)
        return crNothing;
    // Open tables block a clock-out only when the waiter clock-out check is on.
    if (Settings().WaiterClockOutCheck && EmployeeHasOpenTables(number, Generic())) {
        ShowInfoMsg(QStringLiteral("This employee may not be clocked out as they still have tables open."));
        return crNothing;
    }
    return ClockOutEmployee(number, 0) ? crClockedOut : crNothing;
}

bool TEmpClock::RefreshData()
{
    bool refreshed = true;
    // Controls stay disabled for the whole reload and are enabled again on either outcome.
    qryAttend.disableControls();
    try {
        const TTradingDayWindow day = DateTradingDay();
        const pw::db::Dialect& dialect = Connection().dialect();
        qryEmployee.close();
        qryEmployee.setSql(pw::staff::EmployeesToClockInSql(dialect, day));
        qryEmployee.open();
        // When the list was open, its current row is remembered before the SQL changes and sought
        // again after the reopen.
        const pw::db::Bookmark mark = qryAttend.active() ? qryAttend.bookmark() : pw::db::Bookmark{};
        qryAttend.setSql(pw::staff::AttendListSql(dialect, day));
        qryAttend.open();
        if (mark.isValid())
            qryAttend.gotoBookmark(mark);
    } catch (const std::exception& e) {
        // On failure the attendance list is closed, so no partly read rows show.
        qryAttend.close();
        ShowErrorMsg(failureText(QStringLiteral("Could not refresh the employee table"), e,
                                 QStringLiteral("TfrmEmpClock.RefreshData")));
        refreshed = false;
    }
    qryAttend.enableControls();
    // Emitted on both outcomes, so the buttons also follow a closed list.
    emit buttonsChanged();
    return refreshed;
}

void TEmpClock::CalcWages()
{
    // Computed from the row's current values, including those just edited, and written back into
    // the same edit. Amounts convert from Currency ticks to doubles for the fields.
    const TShiftWages wages =
        CalcShiftWages(AttendField("INDATETIME").asDateTime(), AttendField("OUTDATETIME").asDateTime(),
                       AttendField("HOURLYRATE").asCurrency(), AttendField("ODOSTART").asInteger(),
                       AttendField("ODOEND").asInteger(), AttendField("KMRATE").asCurrency());
    qryAttend.setValue(QStringLiteral("HRSWORKED"), pw::db::fromDayCount(wages.HrsWorked));
    qryAttend.setValue(QStringLiteral("TIMEWAGES"), pw::db::Currency{wages.TimeWages}.toDouble());
    qryAttend.setValue(QStringLiteral("KMSTRAVLLD"), wages.KmsTravlld);
    qryAttend.setValue(QStringLiteral("TRAVLWAGES"), pw::db::Currency{wages.TravlWages}.toDouble());
}

pw::db::Field TEmpClock::AttendField(const char* name) const
{
    return pw::db::Field(QString::fromLatin1(name), qryAttend.value(QString::fromLatin1(name)));
}

TClockButtons TEmpClock::Buttons() const
{
    TClockButtons buttons;
    // With no open list, no rows or no current row, the default-constructed buttons are returned.
    if (!qryAttend.active() || qryAttend.isEmpty() || qryAttend.currentRow() < 0)
        return buttons;
    // The clock-in time can be changed on any row. Clock-out is offered only for an open shift,
    // and changing the clock-out only for a completed one.
    const bool clockedOut = AttendField("ClockedOut").asBoolean();
    buttons.ChangeClockIn = true;
    buttons.ChangeClockOut = clockedOut;
    buttons.ClockOut = !clockedOut;
    return buttons;
}

void TEmpClock::btnClockInClick()
{
    // The identified person is the one toggled, so ToggleClock is told not to check a password
    // again.
    const QString empNum = m_services.Access->GetEmpNum(QStringLiteral("To Clock in/out employee"));
    if (empNum.isEmpty())
        return;
    // The button clocks in at the current time without asking; ClockInEmployee sets the flag back
    // afterwards.
    m_confirmClockTime = false;
    QString message;
    switch (ToggleClock(empNum, false)) {
    case crClockedIn:
        message = QStringLiteral("Employee ") + empNum + QStringLiteral(" clocked in");
        break;
    case crClockedOut:
        message = QStringLiteral("Employee ") + empNum + QStringLiteral(" clocked out");
        break;
    case crAlreadyClockedIn:
        message = QStringLiteral("Employee ") + empNum + QStringLiteral(" is already clocked in");
        break;
    default:
        break;
    }
    if (!message.isEmpty())
        MessageDlgEx(message, mtInformation, mbOK, QString(), 0, kClockMessageSeconds);
    RefreshData();
}

void TEmpClock::btnChangeClockInClick()
{
    // Both change buttons check the same activity code, and HasAccess shows its own messages.
    if (!m_services.Access->HasAccess(QStringLiteral("CL010")))
        return;
    // With no rows this falls back to a normal clock-in from the employee list, refreshing only
    // when it succeeds.
    if (!qryAttend.active() || qryAttend.isEmpty()) {
        if (ClockInEmployee(QString()) == crClockedIn)
            RefreshData();
        return;
    }
    if (!SelectEmployee(AttendField("EMPNUM").asString(), m_details, false))
        return;
    TClockTimeRequest time;
    time.Prompt = QStringLiteral("Change Employee Clock In Time");
    // The current in time is offered with the date locked, so only the time of day can change.
    time.ClockDateTime = AttendField("INDATETIME").asQDateTime();
    time.AllowDate = false;
    if (!m_services.Prompts->ClockTime(time))
        return;
    TDeliveryRequest delivery;
    delivery.Reading = AttendField("ODOSTART").asInteger();
    delivery.Float = AttendField("FLOAT").asCurrency();
    // Changing a float already given pays nothing out of a till.
    delivery.PayFromTill = false;
    if (m_details.DoesDeliveries) {
        if (!m_services.Prompts->DeliverySettings(delivery))
            return;
    } else {
        // Non-drivers have reading and float zeroed on every edit, whatever the row held.
        delivery.Reading = 0;
        delivery.Float = 0;
    }
    // A failed write leaves nothing half edited in the list.
    const auto cancelEdit = qScopeGuard([this] { qryAttend.cancel(); });
    qryAttend.edit();
    qryAttend.setValue(QStringLiteral("INDATETIME"), time.ClockDateTime);
    qryAttend.setValue(QStringLiteral("FLOAT"), pw::db::Currency{delivery.Float}.toDouble());
    qryAttend.setValue(QStringLiteral("ODOSTART"), qint64(std::llround(delivery.Reading)));
    // A completed shift has its wages worked out again from the new in time before posting. An
    // open one has no out time to work from.
    if (AttendField("CLOCKEDOUT").asBoolean())
        CalcWages();
    qryAttend.post();
    emit buttonsChanged();
}

void TEmpClock::btnChangeClockOutClick()
{
    if (!m_services.Access->HasAccess(QStringLiteral("CL010")))
        return;
    if (!qryAttend.active() || qryAttend.isEmpty())
        return;
    // Passing the row's key clocks out that exact row again, open or not.
    if (ClockOutEmployee(AttendField("EMPNUM").asString(), AttendField("InvoiceLink").asInteger()))
        RefreshData();
}

void TEmpClock::btnClockOutClick()
{
    if (!qryAttend.active() || qryAttend.isEmpty())
        return;
    // Link 0 makes ClockOutEmployee find the employee's newest row of today rather than the
    // selected row. The list is refreshed only after success.
    if (ClockOutEmployee(AttendField("EMPNUM").asString(), 0))
        RefreshData();
}
