/*
 * TEmployee maps one Employee row to fields through a static column table. That table drives
 * reading rows, writing parameters, clearing, copying and building the INSERT and UPDATE
 * statements, so a column added there is bound and saved with no other change. FingerPrint and
 * EmpNum are handled apart: the fingerprint is decoded on load and encoded into a long binary on
 * save, and the number is the key an insert produces. Loads go through a join with EmpCat to pick
 * up the category description. HasRights loads the category's access codes the first time it is
 * needed.
 */
#include "staff/employee.h"

#include "db/connection.h"
#include "errors/exception.h"
#include "settings/text_utils.h"
#include "staff/fingerprint_codec.h"

namespace {

const QString kFingerPrint = QStringLiteral("FingerPrint");
const QString kEmpNum = QStringLiteral("EmpNum");

// The saved columns in the order the suite's statements list them; FingerPrint
// goes before the last one and is encoded apart.
QStringList savedColumnNames(const std::vector<TRecordColumn<TEmployee>>& columns)
{
    QStringList names;
    for (const auto& column : columns)
        names.append(QString::fromLatin1(column.name));
    // With the table as listed, FingerPrint lands between MaxDiscPctAny and KIColour.
    names.insert(names.size() - 1, kFingerPrint);
    return names;
}

} // namespace

TEmployee::TEmployee() = default;

const std::vector<TRecordColumn<TEmployee>>& TEmployee::Columns()
{
    using K = TColumnKind;
    using E = TEmployee;
    // The order of this list is the column order of the generated statements, and its last entry
    // is the one FingerPrint is placed before.
    static const std::vector<TRecordColumn<TEmployee>> columns = {
        {"Active", K::Boolean, &E::m_active},
        {"Category", K::Text, &E::m_category},
        {"Date", K::DateTime, &E::m_date},
        {"DateInvoicePasswordChanged", K::DateTime, &E::m_dateInvoicePasswordChanged, true},
        {"DatePasswordChanged", K::DateTime, &E::m_datePasswordChanged, true},
        {"DiscDate", K::DateTime, &E::m_discDate},
        {"DoesDeliveries", K::Boolean, &E::m_doesDeliveries},
        {"Waiter", K::Boolean, &E::m_waiter},
        {"FirstName", K::Text, &E::m_firstName},
        {"Flat", K::Text, &E::m_flat},
        {"HourlyRate", K::Currency, &E::m_hourlyRate},
        {"InvoicePassword", K::Text, &E::m_invoicePassword, true},
        {"KmRate", K::Currency, &E::m_kmRate},
        {"KmsPrDeliv", K::Float, &E::m_kmsPrDeliv},
        {"Lastname", K::Text, &E::m_lastName},
        {"LastWorked", K::DateTime, &E::m_lastWorked},
        {"MtdDelAmt", K::Float, &E::m_mtdDelAmt},
        {"MtdKms", K::Float, &E::m_mtdKms},
        {"MtdNumDel", K::Float, &E::m_mtdNumDel},
        {"MtdHrs", K::Float, &E::m_mtdHrs},
        {"MtdTimeW", K::Float, &E::m_mtdTimeW},
        {"MtdTips", K::Currency, &E::m_mtdTips},
        {"MtdTravelW", K::Float, &E::m_mtdTravelW},
        {"Password", K::Text, &E::m_password, true},
        {"PayRatePerDelivery", K::Currency, &E::m_payRatePerDelivery},
        {"PctDisc", K::Float, &E::m_pctDisc},
        {"PctMax", K::Currency, &E::m_pctMax},
        {"PostCode", K::Text, &E::m_postCode},
        {"RandDisc", K::Currency, &E::m_randDisc},
        {"ShiftDisc", K::Currency, &E::m_shiftDisc},
        {"Street", K::Text, &E::m_street},
        {"Suburb", K::Text, &E::m_suburb},
        {"Telephone", K::Text, &E::m_telephone},
        {"Telephone2", K::Text, &E::m_telephone2},
        {"ShToDate", K::Float, &E::m_shToDate},
        {"YtdHrs", K::Float, &E::m_ytdHrs},
        {"YtdKms", K::Float, &E::m_ytdKms},
        {"YtdNumDel", K::Float, &E::m_ytdNumDel},
        {"YtdDelAmt", K::Float, &E::m_ytdDelAmt},
        {"YtdTimeW", K::Float, &E::m_ytdTimeW},
        {"YtdTips", K::Currency, &E::m_ytdTips},
        {"YtdTravelW", K::Float, &E::m_ytdTravelW},
        {"MonthlyMaxSpend", K::Currency, &E::m_monthlyMaxSpend},
        {"MaxDiscPct", K::Float, &E::m_maxDiscPct},
        {"MaxDiscValue", K::Currency, &E::m_maxDiscValue},
        {"MaxDiscValueAny", K::Currency, &E::m_maxDiscValueAny},
        // Kept as an amount, but saved as a plain number as the suite does.
        {"MaxDiscPctAny", K::Currency, &E::m_maxDiscPctAny},
        {"KIColour", K::Integer, &E::m_kiColour},
    };
    return columns;
}

QString TEmployee::UpdateSql()
{
    // Each saved column becomes "Name=:Name", giving "UPDATE Employee SET Active=:Active, …,
    // FingerPrint=:FingerPrint, KIColour=:KIColour WHERE EmpNum=:EmpNum". EmpNum appears only in
    // the WHERE clause, so Update sets it separately.
    QStringList assignments;
    for (const QString& name : savedColumnNames(Columns()))
        assignments.append(name + QStringLiteral("=:") + name);
    return QStringLiteral("UPDATE Employee SET ") + assignments.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE EmpNum=:EmpNum");
}

QString TEmployee::InsertSql()
{
    // EmpNum is not in the column list, so the insert leaves the key to the database and Update
    // reads it back. This gives "INSERT INTO Employee (Active, …) VALUES (:Active, …)".
    const QStringList names = savedColumnNames(Columns());
    return QStringLiteral("INSERT INTO Employee (") + names.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (:") + names.join(QStringLiteral(", :")) + QLatin1Char(')');
}

void TEmployee::Clear()
{
    TCollectionDBItem::Clear();
    pw::staff::ClearColumns(*this, Columns());
    m_empNum.clear();
    m_fingerPrint.clear();
    m_descriptn.clear();
}

void TEmployee::Clone(const TRootCollectionItem& source)
{
    TCollectionDBItem::Clone(source);
    // A source of another class copies only what the base Clone copies.
    const auto* employee = dynamic_cast<const TEmployee*>(&source);
    if (!employee)
        return;
    pw::staff::CopyColumns(*this, *employee, Columns());
    m_empNum = employee->m_empNum;
    m_fingerPrint = employee->m_fingerPrint;
    m_accessCodes = employee->m_accessCodes;
    m_descriptn = employee->m_descriptn;
}

bool TEmployee::LoadFromDataSet(pw::db::Query& dataset)
{
    // When the base load fails, no column is read and the record keeps its previous values.
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    pw::staff::ReadColumns(*this, dataset, Columns());
    m_empNum = dataset.fieldByName(kEmpNum).asString();
    // Descriptn exists only in rows from the EmpCat join. With any other dataset, m_descriptn
    // keeps its previous value.
    if (dataset.findField(QStringLiteral("Descriptn")) >= 0)
        m_descriptn = dataset.fieldByName(QStringLiteral("Descriptn")).asString();
    const QString stored = dataset.fieldByName(kFingerPrint).asString();
    // An empty stored value leaves m_fingerPrint as it was.
    if (!stored.isEmpty())
        m_fingerPrint = FingerPrintTemplateText(DecodeFingerPrint(stored));
    return true;
}

void TEmployee::RequireConnection(const QString& className) const
{
    if (!AdoConnection())
        throw pw::Exception(className + QStringLiteral(".AdoConnection property not set"));
}

bool TEmployee::LoadWhere(const QString& condition)
{
    RequireConnection(QStringLiteral("TEmployee"));
    SetEmpty(true);
    AdoQuery.close();
    AdoQuery.setSql(QStringList{QStringLiteral("SELECT Employee.*, EmpCat.Descriptn"),
                                QStringLiteral("FROM Employee JOIN EmpCat"),
                                QStringLiteral("ON Employee.Category = EmpCat.Category"), condition});
    AdoQuery.open();
    // An empty result skips LoadFromDataSet and returns false.
    const bool found = !AdoQuery.isEmpty() && LoadFromDataSet(AdoQuery);
    // The rows hold passwords; nothing keeps them once the record has its copy.
    AdoQuery.close();
    return found;
}

bool TEmployee::Load(const QString& empNum)
{
    // The number goes into the statement through QuotedSqlValue, between single quotes.
    return LoadWhere(QStringLiteral("WHERE EmpNum = '") + QuotedSqlValue(empNum) + QLatin1Char('\''));
}

bool TEmployee::LoadByField(const QString& column, const QString& value)
{
    // The column is written into the statement unchanged, so it must be a column name of the
    // joined tables. Only the value goes through QuotedSqlValue.
    return LoadWhere(QStringLiteral("WHERE ") + column + QStringLiteral(" = '") + QuotedSqlValue(value) +
                     QLatin1Char('\''));
}

int TEmployee::Update()
{
    // With no change and no new record, Update returns 0 rows and never touches the database.
    if (!Modified() && !IsNew())
        return 0;
    RequireConnection(QStringLiteral("TEmployee"));
    AdoCommand.setParamCheck(true);
    // The number is an output of the last insert; an update after it sends it in.
    AdoCommand.parameters().clear();
    // An insert is chosen by an empty number, not by IsNew, so a saved record flagged as new is
    // updated.
    const bool inserting = m_empNum.isEmpty();
    if (inserting) {
        // EmpNum becomes an output parameter filled by the insert and read after it runs.
        AdoCommand.setIdentityInsert(InsertSql(), kEmpNum);
    } else {
        AdoCommand.setCommandText(UpdateSql());
        AdoCommand.parameters().byName(kEmpNum).setValue(m_empNum);
    }
    pw::db::Parameters& params = AdoCommand.parameters();
    // Fills a parameter for every table column. FingerPrint is not in the table, so it is set just
    // below.
    pw::staff::WriteParameters(*this, params, Columns());
    // A long binary holding the encoded text, or null, as the suite's other programs store it.
    params.byName(kFingerPrint)
        .setValue(AdoConnection()->dialect().textAsLongBinary(
            m_fingerPrint.isEmpty() ? QString()
                                    : EncodeFingerPrint(FingerPrintTemplateBytes(m_fingerPrint))));
    // The base Update runs the prepared statement and returns the number of rows affected.
    const int rows = TCollectionDBItem::Update();
    if (inserting && rows > 0) {
        // Only an insert that affected a row takes the generated number; one that affected none
        // leaves m_empNum empty.
        m_empNum = params.byName(kEmpNum).value.toString();
        // A rolled-back insert made no row: the next save inserts again.
        OnRollback([this] { m_empNum.clear(); });
    }
    return rows;
}

int TEmployee::Delete()
{
    // A record never saved has no row. The number is written into the statement
    // unquoted, so only a whole number may go there.
    if (m_empNum.isEmpty())
        return 0;
    bool whole = false;
    // For example "12" gives 12, while "12a" or an empty text fails the whole-number check and
    // throws.
    const qlonglong number = m_empNum.toLongLong(&whole);
    if (!whole)
        throw pw::Exception(QStringLiteral("TEmployee.EmpNum \"") + m_empNum +
                            QStringLiteral("\" is not an employee number\rRaised in : TEmployee.Delete"));
    AdoCommand.setCommandText(QStringLiteral("DELETE FROM Employee WHERE EmpNum = ") +
                              QString::number(number));
    return TCollectionDBItem::Delete();
}

void TEmployee::RefreshAccessCodes()
{
    // The list is cleared before the checks, so after any throw it stays empty and the next
    // HasRights queries again.
    m_accessCodes.clear();
    if (!AdoConnection())
        throw pw::Exception(QStringLiteral(
            "TEmployee.AdoConnection property not set\rRaised in : TEmployee.RefreshAccessCodes"));
    if (m_category.isEmpty())
        throw pw::Exception(
            QStringLiteral("TEmployee.Category is not set\rRaised in : TEmployee.RefreshAccessCodes"));
    pw::db::Query query(AdoConnection());
    query.setSql(
        QStringList{QStringLiteral("SELECT AccessCode"), QStringLiteral("FROM Permiss"),
                    QStringLiteral("WHERE EmpCat = '") + QuotedSqlValue(m_category) + QLatin1Char('\''),
                    QStringLiteral("ORDER BY AccessCode")});
    query.open();
    for (; !query.eof(); query.next())
        m_accessCodes.append(query.fieldByName(QStringLiteral("AccessCode")).asString());
}

bool TEmployee::HasRights(const QString& activityCode)
{
    // An empty list counts as not loaded. For a category with no codes in Permiss, every call
    // queries again.
    if (m_accessCodes.isEmpty())
        RefreshAccessCodes();
    // Codes match regardless of letter case, so "abc" finds "ABC".
    return m_accessCodes.contains(activityCode, Qt::CaseInsensitive);
}

// A database collection whose items are TEmployee records.
TEmployees::TEmployees() : TCollectionDB(ItemClass<TEmployee>()) {}
