/*
 * Maps one ActCodes row onto TActCodesItem. Load finds the row by code with a quoted literal and
 * copies its columns through LoadFromDataSet. Update prepares a parameterised UPDATE and Delete a
 * DELETE by code, and each then calls the base item's method of the same name with the command
 * set.
 */
#include "staff/act_codes.h"

#include "errors/exception.h"
#include "errors/message_dialog.h"
#include "settings/text_utils.h"

namespace {

// Builds a SQL string literal: QuotedSqlValue handles the inside and the single quotes go around
// it.
QString quoted(const QString& value)
{
    return QLatin1Char('\'') + QuotedSqlValue(value) + QLatin1Char('\'');
}

} // namespace

void TActCodesItem::Clear()
{
    // The base item is cleared first, then the code and the lockout flag.
    TCollectionDBItem::Clear();
    m_actCode.clear();
    m_lockedOut = false;
}

void TActCodesItem::Clone(const TRootCollectionItem&)
{
    ShowInfoMsg(QStringLiteral("TActCodesItem.Clone not implemented yet"));
}

bool TActCodesItem::LoadFromDataSet(pw::db::Query& dataset)
{
    // A false from the base stops before any column is read.
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    m_actCode = dataset.fieldByName(QStringLiteral("ActCode")).asString();
    m_forceLog = dataset.fieldByName(QStringLiteral("ForceLog")).asBoolean();
    m_tempFlag = dataset.fieldByName(QStringLiteral("TempFlag")).asBoolean();
    m_logThis = dataset.fieldByName(QStringLiteral("LogThis")).asBoolean();
    m_reqPermiss = dataset.fieldByName(QStringLiteral("ReqPermiss")).asBoolean();
    m_descriptn = dataset.fieldByName(QStringLiteral("Descriptn")).asString();
    m_lockedOut = dataset.fieldByName(QStringLiteral("LockedOut")).asBoolean();
    return true;
}

bool TActCodesItem::Load(const QString& actCode)
{
    // The item is marked not empty before the query, whatever it finds.
    SetEmpty(false);
    AdoQuery.close();
    AdoQuery.setSql(QStringList{QStringLiteral("SELECT * FROM ActCodes"),
                                QStringLiteral("WHERE ActCode = ") + quoted(actCode)});
    AdoQuery.open();
    // LoadFromDataSet runs only when a row came back; the query is closed either way.
    const bool found = !AdoQuery.isEmpty() && LoadFromDataSet(AdoQuery);
    AdoQuery.close();
    return found;
}

int TActCodesItem::Update()
{
    // An unmodified item that is not new returns 0 without touching the database.
    if (!Modified() && !IsNew())
        return 0;
    if (m_actCode.isEmpty())
        throw pw::Exception(
            QStringLiteral("TActCodesItem.ActCode is not set\rRaised in : TActCodesItem.Update"));
    AdoCommand.setParamCheck(true);
    AdoCommand.setCommandText(
        QStringLiteral("UPDATE ActCodes SET ForceLog=:ForceLog, TempFlag=:TempFlag, LogThis=:LogThis, "
                       "Reqpermiss=:Reqpermiss, "
                       "Descriptn=:Descriptn, LockedOut=:LockedOut WHERE ActCode = :ActCode"));
    // The parameters are filled after the command text that names them has been set.
    pw::db::Parameters& params = AdoCommand.parameters();
    params.byName(QStringLiteral("ForceLog")).setValue(m_forceLog);
    params.byName(QStringLiteral("TempFlag")).setValue(m_tempFlag);
    params.byName(QStringLiteral("LogThis")).setValue(m_logThis);
    params.byName(QStringLiteral("Reqpermiss")).setValue(m_reqPermiss);
    params.byName(QStringLiteral("Descriptn")).setValue(m_descriptn);
    params.byName(QStringLiteral("LockedOut")).setValue(m_lockedOut);
    params.byName(QStringLiteral("ActCode")).setValue(m_actCode);
    return TCollectionDBItem::Update();
}

int TActCodesItem::Delete()
{
    // Deletes by the item's code as a literal rather than a parameter.
    AdoCommand.setCommandText(QStringLiteral("DELETE FROM ActCodes WHERE ActCode = ") + quoted(m_actCode));
    return TCollectionDBItem::Delete();
}

QString TActCodesItem::GetDisplayString() const
{
    // Example: description "Refund" and code "RF010" give "Refund - RF010".
    return m_descriptn + QStringLiteral(" - ") + m_actCode;
}
