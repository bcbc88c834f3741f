#pragma once

#include "errors/exception.h"
#include "platform_doubles.h"
#include "test_database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>

// The message of the exception the action raises.
inline QString exceptionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const pw::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(no exception)");
}

// A fresh database with the platform doubles; the clock stands on 10 March 2026 at 18:00.
struct StaffFixture
{
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase db;

    static QDate today() { return QDate(2026, 3, 10); }
    static QDateTime at(const QDate& day, const QTime& time) { return QDateTime(day, time); }

    StaffFixture() { doubles.clock.set(at(today(), QTime(18, 0))); }
    StaffFixture(const StaffFixture&) = delete;
    StaffFixture& operator=(const StaffFixture&) = delete;

    pw::db::Connection* con() { return &db.connection(); }

    // A category with its description and the codes it may perform.
    void addCategory(const QString& category, const QString& description, const QStringList& codes = {})
    {
        db.insert(QStringLiteral("EmpCat"), {{"Category", category}, {"Descriptn", description}});
        for (const QString& code : codes)
            db.insert(QStringLiteral("Permiss"), {{"EmpCat", category}, {"AccessCode", code}});
    }

    // An active employee; the number the database gave.
    qint64 addEmployee(const QString& lastName, const QString& category, const QVariantMap& more = {})
    {
        QVariantMap row{{"FirstName", "Pat"}, {"LastName", lastName}, {"Category", category}, {"Active", 1}};
        row.insert(more);
        return db.insert(QStringLiteral("Employee"), row);
    }

    // An attendance row clocked in at the stored text, still on shift unless `more` says otherwise.
    qint64 clockIn(qint64 empNum, const QString& inDateTime, const QVariantMap& more = {})
    {
        QVariantMap row{{"EmpNum", empNum}, {"InDateTime", inDateTime}, {"ClockedOut", 0}};
        row.insert(more);
        return db.insert(QStringLiteral("Attend"), row);
    }

    static QString stamp(const QDateTime& value)
    {
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Every column of a row as stored.
    QVariantList row(const QString& sql)
    {
        QSqlQuery query(db.connection().database());
        if (!query.exec(sql) || !query.next())
            return {};
        QVariantList values;
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i));
        return values;
    }
};
