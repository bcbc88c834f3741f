#pragma once

#include "db/dm_orvo.h"
#include "db/generic_db.h"
#include "errors/message_dialog.h"
#include "staff/clock_access.h"
#include "staff/clock_prompts.h"
#include "staff/emp_clock.h"
#include "staff_fixture.h"

#include <QList>
#include <QQueue>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <memory>

// The permission check as the clock sees it: the people who identify, in turn,
// and the rights it grants; what was asked is kept.
struct FakeClockAccess final : TClockAccess
{
    QQueue<QString> identified; // the next GetEmpNum answers; empty: nobody
    bool granted = true;
    QStringList prompts;
    QStringList codes;

    QString GetEmpNum(const QString& prompt) override
    {
        prompts.append(prompt);
        return identified.isEmpty() ? QString() : identified.dequeue();
    }
    bool HasAccess(const QString& activityCode) override
    {
        codes.append(activityCode);
        return granted;
    }
};

// The clock's dialogs answered by the test; every question is kept as it was asked.
struct FakeClockPrompts final : TClockPrompts
{
    QList<TClockTimeRequest> times;
    QList<TDeliveryRequest> deliveries;
    QList<QStringList> lookups;
    // The answers; an unset one cancels.
    std::function<bool(TClockTimeRequest&)> clockTime;
    std::function<bool(TDeliveryRequest&)> delivery;
    QString lookup;

    bool ClockTime(TClockTimeRequest& request) override
    {
        times.append(request);
        return clockTime && clockTime(request);
    }
    bool DeliverySettings(TDeliveryRequest& request) override
    {
        deliveries.append(request);
        return delivery && delivery(request);
    }
    QString LookupEmployee(const QStringList& sql) override
    {
        lookups.append(sql);
        return lookup;
    }
    int asked() const { return int(times.size() + deliveries.size() + lookups.size()); }
};

// A fresh shop database behind the data module (as the float payment uses it),
// GenericDB on it, and a clock with the doubles above. The clock stands on
// 10 March 2026 at 18:00; the trading day starts at 05:00.
struct ClockFixture : StaffFixture
{
    TdmOrvo dm;
    std::unique_ptr<TGenericDB> generic;
    FakeClockAccess access;
    FakeClockPrompts prompts;
    TClockSettings settings;
    std::unique_ptr<TEmpClock> clock;

    ClockFixture()
    {
        dm.con.setConnectionString(db.connectionString());
        dm.con.open();
        dmOrvo = &dm;
        generic = std::make_unique<TGenericDB>(&dm.con);
        GenericDB = generic.get();
        addCategory(QStringLiteral("WTR"), QStringLiteral("Waiter"));
        addCategory(QStringLiteral("DRV"), QStringLiteral("Driver"));
        clock = std::make_unique<TEmpClock>(services());
    }
    ~ClockFixture()
    {
        clock.reset();
        GenericDB = nullptr;
        dmOrvo = nullptr;
    }
    ClockFixture(const ClockFixture&) = delete;
    ClockFixture& operator=(const ClockFixture&) = delete;

    TEmpClockServices services()
    {
        TEmpClockServices s;
        s.Connection = &dm.con;
        s.GenericDB = generic.get();
        s.Access = &access;
        s.Prompts = &prompts;
        s.Settings = [this] { return settings; };
        return s;
    }

    static QDateTime at(int hour, int minute, int dayOffset = 0)
    {
        return QDateTime(today().addDays(dayOffset), QTime(hour, minute));
    }

    // A waiter at 20 an hour (and 1.50 a kilometre); the number the database gave.
    QString waiter(const QString& lastName = QStringLiteral("Santos"), const QVariantMap& more = {})
    {
        QVariantMap row{{"HourlyRate", 20.0}, {"KmRate", 1.5}};
        row.insert(more);
        return QString::number(addEmployee(lastName, QStringLiteral("WTR"), row));
    }
    // A driver at 25 an hour and 2 a kilometre.
    QString driver(const QString& lastName = QStringLiteral("Dlamini"))
    {
        return QString::number(addEmployee(lastName, QStringLiteral("DRV"),
                                           {{"HourlyRate", 25.0}, {"KmRate", 2.0}, {"DoesDeliveries", 1}}));
    }
    // A shift clocked in at the time and still open unless `more` says otherwise.
    qint64 shift(const QString& empNum, const QDateTime& in, const QVariantMap& more = {})
    {
        return clockIn(empNum.toLongLong(), stamp(in), more);
    }
    qint64 closedShift(const QString& empNum, const QDateTime& in, const QDateTime& out)
    {
        return shift(empNum, in, {{"OutDateTime", stamp(out)}, {"ClockedOut", 1}});
    }
    int shifts(const QString& empNum)
    {
        return db.count(QStringLiteral("Attend"), QStringLiteral("EmpNum = ") + empNum);
    }
    // A column of the attendance row.
    QVariant attend(qint64 link, const QString& column)
    {
        return db.scalar(QStringLiteral("SELECT ") + column +
                         QStringLiteral(" FROM Attend WHERE InvoiceLink = ") + QString::number(link));
    }
    qint64 newestLink()
    {
        return db.scalar(QStringLiteral("SELECT MAX(InvoiceLink) FROM Attend")).toLongLong();
    }

    // Every insert into the table fails with the reason.
    void failInserts(const QString& table, const QString& reason)
    {
        QSqlQuery query(db.connection().database());
        if (!query.exec(QStringLiteral(
                            "CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, '%2'); END")
                            .arg(table, reason)))
            qFatal("the trigger could not be made");
    }

    // The texts the message dialogs showed, in order.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& shown : doubles.modal.shown)
            texts.append(shown.text);
        return texts;
    }
};
