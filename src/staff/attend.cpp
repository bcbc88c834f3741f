/*
 * Loads an employee record together with the newest shift (Attend row) of the current trading day,
 * and keeps the shift fields in step with the employee fields. One column table drives the
 * clearing, copying and reading of the shift fields, so a column added there is handled by all
 * three. Loads build a joined Employee, Attend and EmpCat query through AttendanceSql, open it in
 * LoadAttendance and read the single newest row with LoadFromDataSet. When no shift matches,
 * LoadBy falls back to the employee alone.
 */
#include "staff/attend.h"

#include "db/connection.h"
#include "errors/exception.h"
#include "platform/platform.h"
#include "platform/wait_cursor.h"
#include "settings/text_utils.h"

#include <QScopeGuard>

TAttend::TAttend() = default;

const std::vector<TRecordColumn<TAttend>>& TAttend::AttendColumns()
{
    using K = TColumnKind;
    using A = TAttend;
    // Each entry ties a dataset column to a member and says how to read it; DayStart is not
    // listed, so Clear leaves it alone and Clone copies it separately.
    static const std::vector<TRecordColumn<TAttend>> columns = {
        {"InvoiceLink", K::Integer, &A::m_invoiceLink},
        {"InDateTime", K::DateTime, &A::m_inDateTime},
        {"OutDateTime", K::DateTime, &A::m_outDateTime},
        {"OdoEnd", K::Integer, &A::m_odoEnd},
        {"OdoStart", K::Integer, &A::m_odoStart},
        {"KmsTravlld", K::Float, &A::m_kmsTravlld},
        {"HrsWorked", K::DateTime, &A::m_hrsWorked},
        {"Float", K::Currency, &A::m_float},
        {"DriverCash", K::Currency, &A::m_driverCash},
        {"TotOrders", K::Float, &A::m_totOrders},
        {"OrderCount", K::Float, &A::m_orderCount},
        {"TimeWages", K::Currency, &A::m_timeWages},
        {"TravlWages", K::Currency, &A::m_travlWages},
        {"ExDriver", K::Float, &A::m_exDriver},
        {"Tips", K::Currency, &A::m_tips},
        {"PdAlready", K::Currency, &A::m_pdAlready},
        {"CashedUp", K::Boolean, &A::m_cashedUp},
        {"ClockedOut", K::Boolean, &A::m_clockedOut},
        {"TotalOwed", K::Currency, &A::m_totalOwed},
        {"DeliveryWages", K::Currency, &A::m_deliveryWages},
        {"OnDelivery", K::Boolean, &A::m_onDelivery},
    };
    return columns;
}

QStringList TAttend::AttendanceSql(const pw::db::Dialect& dialect, const QString& condition,
                                   const std::optional<TTradingDayWindow>& window)
{
    QStringList rest = {
        QStringLiteral("Employee.*, EmpCat.Descriptn,"),
        QStringLiteral("Attend.InvoiceLink, Attend.InDateTime, Attend.OutDateTime,"),
        QStringLiteral("Attend.HrsWorked, Attend.KmsTravlld, Attend.OdoStart, Attend.OdoEnd,"),
        QStringLiteral("Attend.Float, Attend.DriverCash, Attend.TotOrders, Attend.OrderCount,"),
        QStringLiteral("Attend.TimeWages, Attend.TravlWages, Attend.ExDriver, Attend.Tips,"),
        QStringLiteral("Attend.PdAlready, Attend.CashedUp, Attend.ClockedOut, Attend.TotalOwed,"),
        QStringLiteral("Attend.DeliveryWages, Attend.KmsTravlld, Attend.OnDelivery"),
        QStringLiteral("FROM Employee JOIN Attend ON"),
        QStringLiteral("Employee.Empnum = Attend.Empnum"),
        QStringLiteral("JOIN EmpCat ON"),
        QStringLiteral("Employee.Category = EmpCat.Category"),
    };
    // The condition must start with WHERE, because the window below joins on with AND. Example:
    // condition "WHERE Attend.InvoiceLink = 9" with a window gives that line, then "AND", then the
    // dialect's window lines on indatetime.
    if (!condition.isEmpty())
        rest.append(condition);
    if (window) {
        rest.append(condition.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral("AND"));
        rest.append(dialect.minuteWindowLines(QStringLiteral("indatetime"), window->Start, window->End));
    }
    rest.append(QStringLiteral("ORDER BY InDateTime DESC"));
    // The newest row alone; the dialect says how, which may add a line of its own.
    return dialect.selectTop1(rest.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
}

TTradingDayWindow TAttend::CurrentTradingDay() const
{
    return TradingDayWindow(m_dayStart, pw::platform::now());
}

void TAttend::Clear()
{
    TEmployee::Clear();
    pw::staff::ClearColumns(*this, AttendColumns());
    // Set after the column reset so that a record without a shift reads as clocked out, as the
    // class promises.
    m_clockedOut = true;
}

void TAttend::Clone(const TRootCollectionItem& source)
{
    TEmployee::Clone(source);
    const auto* attend = dynamic_cast<const TAttend*>(&source);
    // A plain employee source copies only the employee fields; the shift fields here keep their
    // current values.
    if (!attend)
        return;
    pw::staff::CopyColumns(*this, *attend, AttendColumns());
    m_dayStart = attend->m_dayStart;
}

bool TAttend::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TEmployee::LoadFromDataSet(dataset))
        return false;
    // A query of the employee alone has no InvoiceLink column, so the shift fields are left
    // untouched then.
    if (dataset.findField(QStringLiteral("InvoiceLink")) >= 0)
        pw::staff::ReadColumns(*this, dataset, AttendColumns());
    return true;
}

bool TAttend::LoadAttendance(const QString& condition, bool limitToTradingDay)
{
    const pw::platform::WaitCursor wait;
    // The guard closes the query on every exit, exceptions included; it runs only after
    // LoadFromDataSet has read the row.
    const auto closeQuery = qScopeGuard([this] { AdoQuery.close(); });
    AdoQuery.close();
    AdoQuery.setSql(AttendanceSql(AdoConnection()->dialect(), condition,
                                  limitToTradingDay ? std::optional(CurrentTradingDay()) : std::nullopt));
    AdoQuery.open();
    return !AdoQuery.isEmpty() && LoadFromDataSet(AdoQuery);
}

bool TAttend::LoadBy(const QString& column, const QString& value)
{
    // Marked empty before anything else, including the empty-column refusal below.
    SetEmpty(true);
    if (column.isEmpty())
        return false;
    RequireConnection(QStringLiteral("TAttend"));
    // Example: column "Employee.EmpNum" and value 12 give "WHERE Employee.EmpNum = '12'", searched
    // inside the current trading day only.
    if (LoadAttendance(QStringLiteral("WHERE ") + column + QStringLiteral(" = '") + QuotedSqlValue(value) +
                           QLatin1Char('\''),
                       true))
        return true;
    // Not clocked in this trading day: the employee alone.
    return LoadByField(column, value);
}

bool TAttend::Load(const QString& empNum)
{
    return LoadBy(QStringLiteral("Employee.EmpNum"), empNum);
}

bool TAttend::LoadByInvoiceLink(int invoiceLink, bool limitToTradingDay)
{
    RequireConnection(QStringLiteral("TAttend"));
    SetEmpty(true);
    // 0 stands for no shift, so no query is run; unlike LoadBy there is no fallback to the
    // employee alone.
    if (invoiceLink <= 0)
        return false;
    return LoadAttendance(QStringLiteral("WHERE Attend.InvoiceLink = ") + QString::number(invoiceLink),
                          limitToTradingDay);
}

bool TAttend::Reload()
{
    const QString empNum = EmpNum();
    if (empNum.isEmpty())
        throw pw::Exception(QStringLiteral("EmpNum property is not set in TClocking"));
    return Load(empNum);
}
