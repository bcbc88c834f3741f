#pragma once

#include "db/dm_orvo.h"
#include "db/generic_db.h"
#include "platform_doubles.h"
#include "settingsdlg/settings_restore.h"
#include "staff/access_guard.h"
#include "test_database.h"

#include <QList>

#include <deque>
#include <functional>
#include <optional>

namespace pw::test {

// A fresh database behind the data module's connection and GenericDB, with every
// platform service a double.
struct SettingsDlgFixture
{
    PlatformDoubles doubles;
    TestDatabase db;
    TdmOrvo dm;
    TGenericDB genericDb{&dm.con};

    SettingsDlgFixture()
    {
        dm.con.setConnectionString(db.connectionString());
        dm.con.open();
        dmOrvo = &dm;
        GenericDB = &genericDb;
    }
    ~SettingsDlgFixture()
    {
        GenericDB = nullptr;
        dmOrvo = nullptr;
    }
    SettingsDlgFixture(const SettingsDlgFixture&) = delete;
    SettingsDlgFixture& operator=(const SettingsDlgFixture&) = delete;

    QVariant scalar(const QString& sql) { return db.scalar(sql); }
};

// The messages and the choice of copy, answered from a script and recorded.
class ScriptedPrompts final : public TRestorePrompts
{
public:
    struct Shown
    {
        QString text;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    };
    QList<Shown> messages;
    std::deque<int> answers; // modal results, in order; mrOk once they run out
    QList<QStringList> catalogueQueries;
    std::function<std::optional<QString>(const QStringList&)> choose;
    std::function<void()> onMessage; // runs as each message shows

    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override
    {
        messages.append({text, type, buttons});
        if (onMessage)
            onMessage();
        if (answers.empty())
            return mrOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> ChooseCopy(const QStringList& catalogueSql) override
    {
        catalogueQueries.append(catalogueSql);
        return choose ? choose(catalogueSql) : std::nullopt;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Shown& shown : messages)
            result.append(shown.text);
        return result;
    }
};

// A permission check that answers as told and records what it was asked.
class ScriptedGuard final : public TAccessGuard
{
public:
    bool grant = true;
    QStringList asked;
    bool GetAccess(const QString& activityCode) override
    {
        asked.append(activityCode);
        return grant;
    }
};

} // namespace pw::test
