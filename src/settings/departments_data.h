#pragma once

#include "settings/collection_db.h"

#include <QString>

#include <memory>

// One row of Departments: a part of the site's menu a till may offer.
class TDepartmentsItem : public TCollectionDBItem
{
public:
    QString ClassName() const override { return QStringLiteral("TDepartmentsItem"); }

    // The key, handled as text (the links store it as text).
    const QString& Code() const { return m_code; }
    const QString& Description() const { return m_description; }
    void SetCode(const QString& value);
    void SetDescription(const QString& value);

    // Named "New Department" and the item's position; no code.
    void Clear() override;
    bool LoadFromDataSet(pw::db::Query& dataset) override;
    // Reads the department of the code; an unknown code leaves the item cleared.
    bool LoadByCode(const QString& code);

private:
    QString m_code;
    QString m_description;
};

// The departments of the site, by description.
class TDepartments : public TCollectionDB
{
public:
    TDepartments();

    TDepartmentsItem* Items(int index) const
    {
        return static_cast<TDepartmentsItem*>(TCollectionDB::Items(index));
    }
    TDepartmentsItem* Add() override { return static_cast<TDepartmentsItem*>(TCollectionDB::Add()); }

    // Every department; an empty table leaves the list as it was. The number of items.
    int LoadDepartments();
};

// One row of TillsLinkDepartments: whether a till offers a department.
class TTillsLinkDepartmentItem : public TCollectionDBItem
{
public:
    TTillsLinkDepartmentItem();
    ~TTillsLinkDepartmentItem() override;
    QString ClassName() const override { return QStringLiteral("TTillsLinkDepartmentItem"); }

    // The linked department's row; cleared (no code) when the link names no department.
    TDepartmentsItem* Department() const { return m_department.get(); }
    // The till number, not the Tills table's key.
    int fkTillsID() const { return m_fkTillsID; }
    // 0 until the link is stored.
    int TillsLinkDepartmentID() const { return m_tillsLinkDepartmentID; }
    bool Active() const { return m_active; }
    void SetfkTillsID(int value);
    void SetActive(bool value);

    void Clear() override;
    // Copying a link is not supported: says so.
    void Clone(const TRootCollectionItem& source) override;
    bool LoadFromDataSet(pw::db::Query& dataset) override;
    void SetAdoConnection(pw::db::Connection* connection) override;
    // Inserts (taking the new key) or updates the row when new or modified; rows affected.
    int Update() override;

    // The statements as the suite writes them; the dialect adds the key's read-back to the insert.
    static QString InsertSql();
    static QString UpdateSql();

private:
    std::unique_ptr<TDepartmentsItem> m_department;
    int m_fkTillsID = 0;
    int m_tillsLinkDepartmentID = 0;
    bool m_active = false;
};

// The department links of one till.
class TTillsLinkDepartment : public TCollectionDB
{
public:
    TTillsLinkDepartment();

    TTillsLinkDepartmentItem* Items(int index) const
    {
        return static_cast<TTillsLinkDepartmentItem*>(TCollectionDB::Items(index));
    }
    TTillsLinkDepartmentItem* Add() override
    {
        return static_cast<TTillsLinkDepartmentItem*>(TCollectionDB::Add());
    }

    // The links of the till number; the number of items.
    int LoadForTill(int tillID);
    // Writes every new or modified link, in order and all or none; rows affected.
    int SaveLinks();
};
