#pragma once

#include "settings/collection_db.h"
#include "staff/record_columns.h"

#include <QStringList>

#include <cstdint>

// One Employee row, with its category's description, the activity codes the
// category may perform (from Permiss) and the rights test every permission check
// uses. Currency fields hold ten-thousandths; date-time fields hold day counts.
//
// Every setter marks the record modified only when the value changes. Loading
// stores the passwords and their change dates as their setters do, so a loaded
// employee with a password counts as modified and a save writes the row back.
class TEmployee : public TCollectionDBItem
{
public:
    TEmployee();
    QString ClassName() const override { return QStringLiteral("TEmployee"); }

    std::int64_t MaxDiscPctAny() const { return m_maxDiscPctAny; }
    std::int64_t MaxDiscValueAny() const { return m_maxDiscValueAny; }
    int KIColour() const { return m_kiColour; }
    bool Waiter() const { return m_waiter; }
    bool Active() const { return m_active; }
    const QString& Category() const { return m_category; }
    double Date() const { return m_date; }
    double DiscDate() const { return m_discDate; }
    double DateInvoicePasswordChanged() const { return m_dateInvoicePasswordChanged; }
    double DatePasswordChanged() const { return m_datePasswordChanged; }
    bool DoesDeliveries() const { return m_doesDeliveries; }
    // Given by the server when a new employee is saved; empty until then.
    const QString& EmpNum() const { return m_empNum; }
    const QString& FirstName() const { return m_firstName; }
    const QString& Flat() const { return m_flat; }
    std::int64_t HourlyRate() const { return m_hourlyRate; }
    const QString& InvoicePassword() const { return m_invoicePassword; }
    std::int64_t KmRate() const { return m_kmRate; }
    double KmsPrDeliv() const { return m_kmsPrDeliv; }
    const QString& LastName() const { return m_lastName; }
    double LastWorked() const { return m_lastWorked; }
    double MtdDelAmt() const { return m_mtdDelAmt; }
    double MtdKms() const { return m_mtdKms; }
    double MtdNumDel() const { return m_mtdNumDel; }
    double MtdHrs() const { return m_mtdHrs; }
    double MtdTimeW() const { return m_mtdTimeW; }
    std::int64_t MtdTips() const { return m_mtdTips; }
    double MtdTravelW() const { return m_mtdTravelW; }
    const QString& Password() const { return m_password; }
    std::int64_t PayRatePerDelivery() const { return m_payRatePerDelivery; }
    double PctDisc() const { return m_pctDisc; }
    std::int64_t PctMax() const { return m_pctMax; }
    const QString& PostCode() const { return m_postCode; }
    std::int64_t RandDisc() const { return m_randDisc; }
    std::int64_t ShiftDisc() const { return m_shiftDisc; }
    const QString& Street() const { return m_street; }
    const QString& Suburb() const { return m_suburb; }
    const QString& Telephone() const { return m_telephone; }
    const QString& Telephone2() const { return m_telephone2; }
    double ShToDate() const { return m_shToDate; }
    double YtdHrs() const { return m_ytdHrs; }
    double YtdKms() const { return m_ytdKms; }
    double YtdNumDel() const { return m_ytdNumDel; }
    double YtdDelAmt() const { return m_ytdDelAmt; }
    double YtdTimeW() const { return m_ytdTimeW; }
    std::int64_t YtdTips() const { return m_ytdTips; }
    double YtdTravelW() const { return m_ytdTravelW; }
    std::int64_t MonthlyMaxSpend() const { return m_monthlyMaxSpend; }
    std::int64_t MaxDiscValue() const { return m_maxDiscValue; }
    double MaxDiscPct() const { return m_maxDiscPct; }
    // The reader's template, one character per byte; empty when none is enrolled.
    const QString& FingerPrint() const { return m_fingerPrint; }
    // The codes the category may perform, as last read from Permiss.
    const QStringList& AccessCodes() const { return m_accessCodes; }
    // The category's description (read only).
    const QString& Descriptn() const { return m_descriptn; }

    void SetMaxDiscPctAny(std::int64_t value) { SetField(m_maxDiscPctAny, value); }
    void SetMaxDiscValueAny(std::int64_t value) { SetField(m_maxDiscValueAny, value); }
    void SetKIColour(int value) { SetField(m_kiColour, value); }
    void SetWaiter(bool value) { SetField(m_waiter, value); }
    void SetActive(bool value) { SetField(m_active, value); }
    void SetCategory(const QString& value) { SetField(m_category, value); }
    void SetDate(double value) { SetField(m_date, value); }
    void SetDiscDate(double value) { SetField(m_discDate, value); }
    void SetDateInvoicePasswordChanged(double value) { SetField(m_dateInvoicePasswordChanged, value); }
    void SetDatePasswordChanged(double value) { SetField(m_datePasswordChanged, value); }
    void SetDoesDeliveries(bool value) { SetField(m_doesDeliveries, value); }
    void SetFirstName(const QString& value) { SetField(m_firstName, value); }
    void SetFlat(const QString& value) { SetField(m_flat, value); }
    void SetHourlyRate(std::int64_t value) { SetField(m_hourlyRate, value); }
    void SetInvoicePassword(const QString& value) { SetField(m_invoicePassword, value); }
    void SetKmRate(std::int64_t value) { SetField(m_kmRate, value); }
    void SetKmsPrDeliv(double value) { SetField(m_kmsPrDeliv, value); }
    void SetLastName(const QString& value) { SetField(m_lastName, value); }
    void SetLastWorked(double value) { SetField(m_lastWorked, value); }
    void SetMtdDelAmt(double value) { SetField(m_mtdDelAmt, value); }
    void SetMtdKms(double value) { SetField(m_mtdKms, value); }
    void SetMtdNumDel(double value) { SetField(m_mtdNumDel, value); }
    void SetMtdHrs(double value) { SetField(m_mtdHrs, value); }
    void SetMtdTimeW(double value) { SetField(m_mtdTimeW, value); }
    void SetMtdTips(std::int64_t value) { SetField(m_mtdTips, value); }
    void SetMtdTravelW(double value) { SetField(m_mtdTravelW, value); }
    void SetPassword(const QString& value) { SetField(m_password, value); }
    void SetPayRatePerDelivery(std::int64_t value) { SetField(m_payRatePerDelivery, value); }
    void SetPctDisc(double value) { SetField(m_pctDisc, value); }
    void SetPctMax(std::int64_t value) { SetField(m_pctMax, value); }
    void SetPostCode(const QString& value) { SetField(m_postCode, value); }
    void SetRandDisc(std::int64_t value) { SetField(m_randDisc, value); }
    void SetShiftDisc(std::int64_t value) { SetField(m_shiftDisc, value); }
    void SetStreet(const QString& value) { SetField(m_street, value); }
    void SetSuburb(const QString& value) { SetField(m_suburb, value); }
    void SetTelephone(const QString& value) { SetField(m_telephone, value); }
    void SetTelephone2(const QString& value) { SetField(m_telephone2, value); }
    void SetShToDate(double value) { SetField(m_shToDate, value); }
    void SetYtdHrs(double value) { SetField(m_ytdHrs, value); }
    void SetYtdKms(double value) { SetField(m_ytdKms, value); }
    void SetYtdNumDel(double value) { SetField(m_ytdNumDel, value); }
    void SetYtdDelAmt(double value) { SetField(m_ytdDelAmt, value); }
    void SetYtdTimeW(double value) { SetField(m_ytdTimeW, value); }
    void SetYtdTips(std::int64_t value) { SetField(m_ytdTips, value); }
    void SetYtdTravelW(double value) { SetField(m_ytdTravelW, value); }
    void SetMonthlyMaxSpend(std::int64_t value) { SetField(m_monthlyMaxSpend, value); }
    void SetMaxDiscValue(std::int64_t value) { SetField(m_maxDiscValue, value); }
    void SetMaxDiscPct(double value) { SetField(m_maxDiscPct, value); }
    void SetFingerPrint(const QString& value) { SetField(m_fingerPrint, value); }

    // Empties every field except AccessCodes.
    void Clear() override;
    // Copies every field as it is, AccessCodes and Descriptn included, without marking the record modified.
    void Clone(const TRootCollectionItem& source) override;
    // Descriptn only when the dataset has the column; FingerPrint only when the column holds text.
    bool LoadFromDataSet(pw::db::Query& dataset) override;
    // The employee with that number, if its category has an EmpCat row.
    virtual bool Load(const QString& empNum);
    // The first employee whose column holds the value.
    virtual bool LoadByField(const QString& column, const QString& value);
    // Writes the row when the record is modified or new; a record without EmpNum is
    // inserted and takes the number the server gives. Rows affected.
    int Update() override;
    // Deletes the row; the object stays. Rows affected.
    int Delete() override;
    void RefreshAccessCodes();
    // Letter case is ignored. Reads AccessCodes first when the list is empty.
    bool HasRights(const QString& activityCode);

    // The statements Update runs, as the suite's other programs write them.
    static QString UpdateSql();
    static QString InsertSql();

protected:
    // Loads the record from a query over Employee joined to EmpCat; the record is marked empty first.
    bool LoadWhere(const QString& condition);
    void RequireConnection(const QString& className) const;

private:
    static const std::vector<TRecordColumn<TEmployee>>& Columns();

    std::int64_t m_maxDiscPctAny = 0;
    std::int64_t m_maxDiscValueAny = 0;
    int m_kiColour = 0;
    bool m_waiter = false;
    bool m_active = false;
    QString m_category;
    double m_date = 0;
    double m_discDate = 0;
    double m_dateInvoicePasswordChanged = 0;
    double m_datePasswordChanged = 0;
    bool m_doesDeliveries = false;
    QString m_empNum;
    QString m_firstName;
    QString m_flat;
    std::int64_t m_hourlyRate = 0;
    QString m_invoicePassword;
    std::int64_t m_kmRate = 0;
    double m_kmsPrDeliv = 0;
    QString m_lastName;
    double m_lastWorked = 0;
    double m_mtdDelAmt = 0;
    double m_mtdKms = 0;
    double m_mtdNumDel = 0;
    double m_mtdHrs = 0;
    double m_mtdTimeW = 0;
    std::int64_t m_mtdTips = 0;
    double m_mtdTravelW = 0;
    QString m_password;
    std::int64_t m_payRatePerDelivery = 0;
    double m_pctDisc = 0;
    std::int64_t m_pctMax = 0;
    QString m_postCode;
    std::int64_t m_randDisc = 0;
    std::int64_t m_shiftDisc = 0;
    QString m_street;
    QString m_suburb;
    QString m_telephone;
    QString m_telephone2;
    double m_shToDate = 0;
    double m_ytdHrs = 0;
    double m_ytdKms = 0;
    double m_ytdNumDel = 0;
    double m_ytdDelAmt = 0;
    double m_ytdTimeW = 0;
    std::int64_t m_ytdTips = 0;
    double m_ytdTravelW = 0;
    std::int64_t m_monthlyMaxSpend = 0;
    std::int64_t m_maxDiscValue = 0;
    double m_maxDiscPct = 0;
    QString m_fingerPrint;
    QStringList m_accessCodes;
    QString m_descriptn;
};

// A list of employees.
class TEmployees : public TCollectionDB
{
public:
    TEmployees();
    TEmployee* Items(int index) const { return static_cast<TEmployee*>(TCollectionDB::Items(index)); }
};
