#pragma once

#include "staff/employee.h"
#include "staff/trading_day_window.h"

#include <optional>

namespace pw::db {
class Dialect;
}

// An employee together with the latest attendance row (shift) of the current
// trading day. Without such a row InvoiceLink is 0 and ClockedOut is true.
class TAttend : public TEmployee
{
public:
    TAttend();
    QString ClassName() const override { return QStringLiteral("TAttend"); }

    // The attendance row's key; 0 when no row is loaded.
    int InvoiceLink() const { return m_invoiceLink; }
    double InDateTime() const { return m_inDateTime; }
    double OutDateTime() const { return m_outDateTime; }
    int OdoEnd() const { return m_odoEnd; }
    int OdoStart() const { return m_odoStart; }
    double KmsTravlld() const { return m_kmsTravlld; }
    double HrsWorked() const { return m_hrsWorked; }
    std::int64_t Float() const { return m_float; }
    std::int64_t DriverCash() const { return m_driverCash; }
    double TotOrders() const { return m_totOrders; }
    double OrderCount() const { return m_orderCount; }
    std::int64_t TimeWages() const { return m_timeWages; }
    std::int64_t TravlWages() const { return m_travlWages; }
    double ExDriver() const { return m_exDriver; }
    std::int64_t Tips() const { return m_tips; }
    std::int64_t PdAlready() const { return m_pdAlready; }
    bool CashedUp() const { return m_cashedUp; }
    bool ClockedOut() const { return m_clockedOut; }
    std::int64_t TotalOwed() const { return m_totalOwed; }
    std::int64_t DeliveryWages() const { return m_deliveryWages; }
    // The trading day's start time (only the time of day counts); 05:00 at creation.
    double DayStart() const { return m_dayStart; }
    void SetDayStart(double value) { m_dayStart = value; }
    bool OnDelivery() const { return m_onDelivery; }

    // The attendance fields reset, ClockedOut true; DayStart stays.
    void Clear() override;
    void Clone(const TRootCollectionItem& source) override;
    // The attendance fields only when the dataset has an InvoiceLink column.
    bool LoadFromDataSet(pw::db::Query& dataset) override;
    bool Load(const QString& empNum) override;
    // The employee whose column holds the value, with the newest attendance row of
    // the current trading day; without one, the employee alone.
    virtual bool LoadBy(const QString& column, const QString& value);
    // The attendance row with that key, if asked only inside the current trading day.
    virtual bool LoadByInvoiceLink(int invoiceLink, bool limitToTradingDay);
    // Loads the record's own employee again.
    virtual bool Reload();

    // The trading day the clock stands in, by DayStart.
    TTradingDayWindow CurrentTradingDay() const;

    // The employee with the newest attendance row matching the condition (a "WHERE ..."
    // line, or empty), kept inside the window when one is given.
    static QStringList AttendanceSql(const pw::db::Dialect& dialect, const QString& condition,
                                     const std::optional<TTradingDayWindow>& window);

private:
    static const std::vector<TRecordColumn<TAttend>>& AttendColumns();
    bool LoadAttendance(const QString& condition, bool limitToTradingDay);

    int m_invoiceLink = 0;
    double m_inDateTime = 0;
    double m_outDateTime = 0;
    int m_odoEnd = 0;
    int m_odoStart = 0;
    double m_kmsTravlld = 0;
    double m_hrsWorked = 0;
    std::int64_t m_float = 0;
    std::int64_t m_driverCash = 0;
    double m_totOrders = 0;
    double m_orderCount = 0;
    std::int64_t m_timeWages = 0;
    std::int64_t m_travlWages = 0;
    double m_exDriver = 0;
    std::int64_t m_tips = 0;
    std::int64_t m_pdAlready = 0;
    bool m_cashedUp = false;
    bool m_clockedOut = true;
    std::int64_t m_totalOwed = 0;
    std::int64_t m_deliveryWages = 0;
    double m_dayStart = 5.0 / 24.0;
    bool m_onDelivery = false;
};
