#pragma once

#include "db/dm_orvo.h"
#include "db/transaction.h"
#include "platform_doubles.h"
#include "settings/form_settings.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/till_selector.h"
#include "test_database.h"

#include <QVariant>

namespace pw::test {

// Picks tills as a test says, and counts how often it was shown.
struct FakeTillSelector final : TTillSelector
{
    bool chosen = false; // OK rather than Cancel
    int selected = 0;
    int thisTill = 2;
    int shown = 0;

    bool Execute() override
    {
        ++shown;
        return chosen;
    }
    int SelectedTillID() const override { return selected; }
    int ThisTillID() const override { return thisTill; }
};

// A shop with three registered tills behind the data module's connection: this
// computer (KITCHEN-1) is till 2, the front till 5 and the bar till 7. Every GLOBAL
// key and every key of tills 2 and 5 is in the database; OrvoSettings is loaded for
// till 2 as start-up loads it.
struct SettingsFixture
{
    PlatformDoubles doubles;
    TestDatabase db;
    TdmOrvo dm;
    TFormSettingsInstance formSettings;
    TOrvoSettings settings;

    SettingsFixture()
    {
        dm.con.setConnectionString(db.connectionString());
        dm.con.open();
        dmOrvo = &dm;
        addTill(2, QStringLiteral("KITCHEN-1"));
        addTill(5, QStringLiteral("FRONT-1"));
        addTill(7, QStringLiteral("BAR-1"));
        settings.SetAdoConnection(&dm.con);
        settings.TillID = 2;
        // One transaction: a few hundred rows written one by one would wait on the disk.
        pw::db::Transaction transaction(&dm.con);
        settings.Global->Populate();
        settings.Global->UpdateAll();
        for (int till : {5, 2}) {
            settings.Local->Populate(till);
            settings.Local->UpdateAll();
        }
        transaction.commit();
        settings.Local->Populate(2);
        OrvoSettings = &settings;
        doubles.printers.installed = QStringList{QStringLiteral("Label Printer"), QStringLiteral("Receipts")};
    }
    ~SettingsFixture()
    {
        OrvoSettings = nullptr;
        dmOrvo = nullptr;
    }
    SettingsFixture(const SettingsFixture&) = delete;
    SettingsFixture& operator=(const SettingsFixture&) = delete;

    void addTill(int tillID, const QString& computer)
    {
        db.insert(QStringLiteral("Tills"), {{QStringLiteral("TillID"), tillID},
                                            {QStringLiteral("Computer Name"), computer},
                                            {QStringLiteral("HD Serial"), QStringLiteral("0001-0002")},
                                            {QStringLiteral("Login Name"), QStringLiteral("waiter")}});
    }

    // The stored text of a setting; an invalid value when there is no row.
    QVariant stored(const QString& cls, const SettingKey& key)
    {
        return db.scalar(QStringLiteral("SELECT Value FROM SysData WHERE Class = '%1' AND Item = '%2'")
                             .arg(cls, key.name()));
    }
    QVariant stored2(const QString& cls, const SettingKey& key)
    {
        return db.scalar(QStringLiteral("SELECT Value2 FROM SysData WHERE Class = '%1' AND Item = '%2'")
                             .arg(cls, key.name()));
    }
    void store(const QString& cls, const SettingKey& key, const QString& value)
    {
        db.exec(QStringLiteral("UPDATE SysData SET Value = '%3' WHERE Class = '%1' AND Item = '%2'")
                    .arg(cls, key.name(), value));
    }
    void removeSetting(const QString& cls, const SettingKey& key)
    {
        db.exec(
            QStringLiteral("DELETE FROM SysData WHERE Class = '%1' AND Item = '%2'").arg(cls, key.name()));
    }
};

} // namespace pw::test
