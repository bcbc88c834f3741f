#pragma once

#include "settings/collection_db.h"

// One ActCodes row: an activity code a permission check asks about, with the
// description that becomes the prompt and the logged text, and its flags.
// The suite's back office adds the codes; this class only reads and updates them.
class TActCodesItem : public TCollectionDBItem
{
public:
    QString ClassName() const override { return QStringLiteral("TActCodesItem"); }

    bool ForceLog() const { return m_forceLog; }
    bool TempFlag() const { return m_tempFlag; }
    // A granted check of this code is written to the Activity log.
    bool LogThis() const { return m_logThis; }
    bool ReqPermiss() const { return m_reqPermiss; }
    const QString& ActCode() const { return m_actCode; }
    const QString& Descriptn() const { return m_descriptn; }
    bool LockedOut() const { return m_lockedOut; }

    void SetForceLog(bool value) { SetField(m_forceLog, value); }
    void SetTempFlag(bool value) { SetField(m_tempFlag, value); }
    void SetLogThis(bool value) { SetField(m_logThis, value); }
    void SetReqPermiss(bool value) { SetField(m_reqPermiss, value); }
    void SetActCode(const QString& value) { SetField(m_actCode, value); }
    void SetDescriptn(const QString& value) { SetField(m_descriptn, value); }
    void SetLockedOut(bool value) { SetField(m_lockedOut, value); }

    // Empties the code and LockedOut; the other fields keep their values.
    void Clear() override;
    // Copying is not supported: says so and leaves the item as it is.
    void Clone(const TRootCollectionItem& source) override;
    // Stores the fields without marking the item modified.
    bool LoadFromDataSet(pw::db::Query& dataset) override;
    // False, and the fields as they were, when no row has the code.
    virtual bool Load(const QString& actCode);
    // Updates the row of the item's code when the item is modified or new; there is
    // no statement that adds a code.
    int Update() override;
    int Delete() override;
    // "<description> - <code>".
    QString GetDisplayString() const override;

private:
    bool m_forceLog = false;
    bool m_tempFlag = false;
    bool m_logThis = false;
    bool m_reqPermiss = false;
    QString m_actCode;
    QString m_descriptn;
    bool m_lockedOut = false;
};
