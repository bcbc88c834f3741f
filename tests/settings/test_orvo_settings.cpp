// The suite's settings objects: keys and defaults, the accessors with their own rules,
// the IP address list and the till's own settings.
#include "platform_doubles.h"
#include "settings/orvo_settings.h"
#include "settings/text_utils.h"
#include "test_database.h"

#include "errors/ezq_exception.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// Scans a key list for an exact Latin-1 match. An absent key gives "<missing>", so it can't pass
// as an empty default such as that of DIAL CODE.
QString defaultOf(SettingKeys keys, const char* key)
{
    for (const SettingKey& k : keys) {
        if (QLatin1String(k.key) == QLatin1String(key))
            return QString::fromLatin1(k.defaultValue);
    }
    return QStringLiteral("<missing>");
}

// The settings object on a fresh database with till 5 registered.
struct Fixture
{
    // Declared first, so it is built before, and destroyed after, the database and the settings
    // that may show messages.
    pw::test::PlatformDoubles doubles;
    pw::test::TestDatabase db;
    TOrvoSettings settings;
    // Row key of till 5's Tills row, which link tables take as fkTillsID, unlike the till number
    // 5.
    qint64 tillsID = 0;

    Fixture()
    {
        // Every save commits; the tests need no flush to disk.
        db.scalar("PRAGMA synchronous = OFF");
        // Local settings of a till load only when its Tills row exists; see the case for till 9.
        tillsID = db.insert("Tills", {{"TillID", 5}, {"Computer Name", "TILL5"}});
        settings.SetAdoConnection(&db.connection());
        settings.TillID = 5;
    }
    void setting(const QString& cls, const QString& key, const QString& value)
    {
        // Class is "GLOBAL", "MENUVERSIONS" or a till number as text, matching the settings object
        // that reads the row.
        db.insert("SysData", {{"Class", cls}, {"Item", key}, {"Value", value}, {"Value2", ""}});
    }
};

} // namespace

class TestOrvoSettings : public QObject
{
    Q_OBJECT

private slots:
    // The command counter is static, so it is reset before every case to count only that case's
    // commands.
    void init() { TCollectionDBItem::resetExecutedCommands(); }

    void theKeyListsAreComplete()
    {
        QCOMPARE(GlobalSettingKeys().size(), size_t(108));
        QCOMPARE(LocalSettingKeys().size(), size_t(86));
        QCOMPARE(MenuVersionSettingKeys().size(), size_t(5));
        const std::pair<SettingKeys, SettingScope> lists[] = {
            {GlobalSettingKeys(), SettingScope::Global},
            {LocalSettingKeys(), SettingScope::Local},
            {MenuVersionSettingKeys(), SettingScope::MenuVersions}};
        // For each list, every key must be unique (the set is as large as the list) and carry the
        // scope of its own list.
        for (const auto& [keys, scope] : lists) {
            QSet<QString> seen;
            for (const SettingKey& k : keys) {
                seen.insert(QString::fromLatin1(k.key));
                // A key in the wrong list would be looked up in the wrong settings object.
                QVERIFY2(k.scope == scope, k.key);
            }
            QCOMPARE(size_t(seen.size()), keys.size());
        }
        // The first and last keys pin the order of the lists as well as their contents.
        QCOMPARE(QString(GlobalSettingKeys().front().key), QStringLiteral("BUS BRANCH"));
        QCOMPARE(QString(GlobalSettingKeys().back().key), QStringLiteral("LASTUPDATECHECK"));
        QCOMPARE(QString(LocalSettingKeys().front().key), QStringLiteral("BTN FONT SIZE"));
        QCOMPARE(QString(LocalSettingKeys().back().key), QStringLiteral("CLI RING TIMEOUT"));
        QCOMPARE(QString(MenuVersionSettingKeys().front().key), QStringLiteral("ACTIVATEDATE"));
    }

    void defaults_data()
    {
        // 0 is the global list, 1 the local list and 2 the menu versions, in the order of the
        // array in defaults().
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("DAY START") << 0 << "DAY START"
                                   << "05:00";
        QTest::newRow("FOOD PREP") << 0 << "FOOD PREP"
                                   << "00:12";
        // Keys are matched exactly as written, including the double blank.
        QTest::newRow("ALTIMG  MIN") << 0 << "ALTIMG  MIN"
                                     << "0";
        QTest::newRow("BACKUPPATH1") << 0 << "BACKUPPATH1"
                                     << "c:\\mssql7\\backup";
        QTest::newRow("AUTOBACUPPATH1") << 0 << "AUTOBACUPPATH1"
                                        << "0";
        QTest::newRow("DELIV MSG") << 0 << "DELIV MSG"
                                   << "Driver %1 is on his %2 delivery";
        QTest::newRow("IMG TXT COLOUR") << 0 << "IMG TXT COLOUR"
                                        << "16777215";
        QTest::newRow("PICKLIST COLUMNS") << 0 << "PICKLIST COLUMNS"
                                          << "4";
        QTest::newRow("DIAL CODE") << 0 << "DIAL CODE"
                                   << "";
        QTest::newRow("POLELINE1") << 0 << "POLELINE1"
                                   << "Next customer please...";
        QTest::newRow("CHECKFORUPDATES") << 0 << "CHECKFORUPDATES"
                                         << "7";
        QTest::newRow("LOGO PATH") << 1 << "LOGO PATH"
                                   << "Images\\orvofinal.bmp";
        QTest::newRow("PRINT LABEL MARGIN") << 1 << "PRINT LABEL MARGIN"
                                            << "0.6";
        QTest::newRow("PLABEL DEV") << 1 << "PLABEL DEV"
                                    << "LPT1";
        QTest::newRow("TILL FLOAT") << 1 << "TILL FLOAT"
                                    << "500";
        QTest::newRow("IMAGING IP") << 1 << "IMAGING IP"
                                    << "127.0.0.1";
        QTest::newRow("PBAKB DEV") << 1 << "PBAKB DEV"
                                   << "";
        QTest::newRow("ACTIVATEDATE") << 2 << "ACTIVATEDATE"
                                      << "19000101";
    }
    void defaults()
    {
        QFETCH(int, list);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const SettingKeys keys[] = {GlobalSettingKeys(), LocalSettingKeys(), MenuVersionSettingKeys()};
        QCOMPARE(defaultOf(keys[list], key.toLatin1().constData()), value);
    }

    // Both defaults must be filled in, whatever their text.
    void theImplementersDefaultsAreNotEmpty()
    {
        QVERIFY(!defaultOf(GlobalSettingKeys(), "BUS BRANCH").isEmpty());
        QVERIFY(!defaultOf(GlobalSettingKeys(), "PHONE NUM").isEmpty());
    }

    void aFreshDatabaseGivesEveryDefaultAndTheFirstSaveInsertsAll()
    {
        Fixture f;
        TOrvoGlobalSettings& global = *f.settings.Global;
        global.Populate();
        // An empty table gives all 108 keys, every one new and holding its default.
        QCOMPARE(global.Count(), 108);
        QCOMPARE(global.NewCount(), 108);
        for (const SettingKey& k : GlobalSettingKeys())
            QCOMPARE(global.Key(k.key)->Value(), QString::fromLatin1(k.defaultValue));
        QCOMPARE(f.db.count("SysData"), 0); // loading writes nothing

        global.UpdateAll();
        // The first UpdateAll inserts each key with one command, 108 in all.
        QCOMPARE(TCollectionDBItem::executedCommands(), 108);
        QCOMPARE(f.db.count("SysData", "Class = 'GLOBAL'"), 108);
        QCOMPARE(f.db.scalar("SELECT Value FROM SysData WHERE Item = 'ALTIMG  MIN'").toString(),
                 QStringLiteral("0"));

        TCollectionDBItem::resetExecutedCommands();
        // The saved items are no longer new, so a second UpdateAll runs nothing.
        QCOMPARE(global.UpdateAll(), 0);
        QCOMPARE(TCollectionDBItem::executedCommands(), 0);

        TOrvoGlobalSettings again;
        again.SetAdoConnection(&f.db.connection());
        again.Populate();
        // A fresh object reading the saved rows finds every key stored, so it has nothing new or
        // changed to write.
        QCOMPARE(again.NewCount(), 0);
        QCOMPARE(again.ModifiedCount(), 0);
        QCOMPARE(again.UpdateAll(), 0);
        QCOMPARE(TCollectionDBItem::executedCommands(), 0);
        QCOMPARE(again.Key("DIAL CODE")->Value(), QString());
        QCOMPARE(again.Key("STORE MSG")->Value(), QStringLiteral("Thank you for your business"));
    }

    void storedValuesWinOverDefaults()
    {
        Fixture f;
        f.setting("GLOBAL", "DAY START", "06:30");
        f.settings.Global->Populate();
        // AsTime gives the time as a fraction of a day: 06:30 is 6.5/24, about 0.2708.
        QVERIFY(qAbs(f.settings.Global->Key("DAY START")->AsTime() - 6.5 / 24) < 1e-9);
        // One key came from the table, so 107 of the 108 are new.
        QCOMPARE(f.settings.Global->NewCount(), 107);
    }

    void anUnknownKeyIsRefused()
    {
        Fixture f;
        f.settings.Global->Populate();
        // An unknown key raises instead of returning a null item.
        QVERIFY_THROWS_EXCEPTION(pw::Exception, f.settings.Global->Key("NO SUCH KEY"));
    }

    void logoPathOf120CharactersKeepsTheFirst100()
    {
        Fixture f;
        f.settings.Local->Populate(5);
        QString path;
        for (int i = 0; i < 12; ++i)
            path += QStringLiteral("C:\\abcdef") + QString::number(i % 10);
        QCOMPARE(path.size(), 120);
        TOrvoLocalSettings& local = *f.settings.Local;
        local.SetLogoPath(path);
        // The path is split over two columns of 50 each; characters 100 to 119 are dropped.
        QCOMPARE(local.Key("LOGO PATH")->Value(), path.left(50));
        QCOMPARE(local.Key("LOGO PATH")->Value2(), path.mid(50, 50));
        QCOMPARE(local.LogoPath(), path.left(100));

        local.UpdateAll();
        TOrvoLocalSettings again;
        again.SetAdoConnection(&f.db.connection());
        again.Populate(5);
        // The 100-character path survives a save and a reload on a second object.
        QCOMPARE(again.LogoPath(), path.left(100));
    }

    void logoPathPiecesAreTrimmed()
    {
        Fixture f;
        f.settings.Local->Populate(5);
        TOrvoLocalSettings& local = *f.settings.Local;
        const QString path = QString(50, 'a') + QStringLiteral(" rest");
        local.SetLogoPath(path);
        // Each 50-character piece is trimmed before the pieces are joined, so " rest" becomes
        // "rest".
        QCOMPARE(local.LogoPath(), QString(50, 'a') + QStringLiteral("rest"));

        local.SetLogoPath("short.bmp");
        QCOMPARE(local.Key("LOGO PATH")->Value2(), QString());
        QCOMPARE(local.LogoPath(), QStringLiteral("short.bmp"));
        local.UpdateAll(); // the empty second piece is now a lone NUL
        // LogoPath leaves out that NUL, so the short path reads the same before and after the
        // save.
        QCOMPARE(local.Key("LOGO PATH")->Value2(), NulText());
        QCOMPARE(local.LogoPath(), QStringLiteral("short.bmp"));

        local.SetLogoPath("");
        local.UpdateAll();
        // An empty path reads back empty after a save, without any stored NUL.
        QCOMPARE(local.LogoPath(), QString());
    }

    void displayLogoFollowsTheLogoFile_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("missing file") << false;
        QTest::newRow("file there") << true;
    }
    void displayLogoFollowsTheLogoFile()
    {
        QFETCH(bool, fileThere);
        Fixture f;
        const QString logo = QDir(f.db.folder()).filePath("logo.bmp");
        if (fileThere) {
            QFile file(logo);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.setting("5", "LOGO PATH", logo);
        f.setting("5", "DISPLAY LOGO", "1");
        f.settings.Local->Populate(5);
        TSysDataItem* display = f.settings.Local->Key("DISPLAY LOGO");
        // With the logo file absent, Populate switches DISPLAY LOGO off and marks it changed, so
        // UpdateAll writes "0". When the file exists, nothing is marked.
        QCOMPARE(display->AsBoolean(), fileThere);
        QCOMPARE(display->Modified(), !fileThere);
        f.settings.Local->UpdateAll();
        QCOMPARE(
            f.db.scalar("SELECT Value FROM SysData WHERE Class = '5' AND Item = 'DISPLAY LOGO'").toString(),
            fileThere ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void picklistColumns()
    {
        Fixture f;
        f.settings.Global->Populate();
        TOrvoGlobalSettings& global = *f.settings.Global;
        // The default "4" reads as the set holding only pcColumn2.
        QCOMPARE(global.PicklistColumns(), TPicklistColumns().set(pcColumn2));
        // Clearing the flags first means that Modified reflects only the setter that follows.
        global.Key("PICKLIST COLUMNS")->ClearFlags();

        global.SetPicklistColumns(TPicklistColumns().set(pcCode).set(pcPrice));
        // The set is stored as the decimal text of its bits.
        QCOMPARE(global.Key("PICKLIST COLUMNS")->Value(), QStringLiteral("17"));
        QCOMPARE(global.PicklistColumns(), TPicklistColumns().set(pcCode).set(pcPrice));

        // Writing the same set again still passes through 0, so the item is marked.
        global.Key("PICKLIST COLUMNS")->ClearFlags();
        global.SetPicklistColumns(TPicklistColumns().set(pcCode).set(pcPrice));
        QVERIFY(global.Key("PICKLIST COLUMNS")->Modified());
    }

    void formLookUnderBackOffice()
    {
        Fixture f;
        f.setting("5", "FORM LOOK", "1");
        f.settings.Local->Populate(5);
        TOrvoLocalSettings& local = *f.settings.Local;
        // A stored "1" is the touch-screen look, while BackOffice forces the keyboard look
        // whatever is stored.
        QCOMPARE(local.FormLook(), flTouchScreen);
        local.BackOffice = true;
        QCOMPARE(local.FormLook(), flKeyboard);
        local.BackOffice = false;
        local.SetFormLook(flNormal);
        // Setting the normal look stores "2".
        QCOMPARE(local.Key("FORM LOOK")->Value(), QStringLiteral("2"));
        local.SetOpeningForm(1);
        QCOMPARE(local.OpeningForm(), 1);
    }

    // A stored number outside the looks reads as the default look, never as a cast.
    void formLookOutsideTheLooks_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("look");
        QTest::newRow("99") << "99" << int(flKeyboard);
        QTest::newRow("-1") << "-1" << int(flKeyboard);
        QTest::newRow("3, one past the last") << "3" << int(flKeyboard);
        QTest::newRow("2, the last") << "2" << int(flNormal);
    }
    void formLookOutsideTheLooks()
    {
        QFETCH(QString, stored);
        QFETCH(int, look);
        Fixture f;
        f.setting("5", "FORM LOOK", stored);
        f.settings.Local->Populate(5);
        // 2 is the last valid look; 3, -1 and 99 all fall back to flKeyboard.
        QCOMPARE(int(f.settings.Local->FormLook()), look);
    }

    void forwardingAccessors()
    {
        Fixture f;
        f.settings.Global->Populate();
        TOrvoGlobalSettings& global = *f.settings.Global;
        QVERIFY(!global.UseTradingDay());
        global.SetUseTradingDay(true);
        // These accessors forward to one key each, writing a true flag as "1" and false as "0".
        QCOMPARE(global.Key("USE TRADING DAY")->Value(), QStringLiteral("1"));
        QVERIFY(global.EnPicklist());
        QVERIFY(global.NoLockIfInvOutstanding() && global.NoLockIfTillsOpen() &&
                global.NoLockIfDriversUncashed());
        global.SetNoLockIfTillsOpen(false);
        QCOMPARE(global.Key("NO LOCK IF TILLS OPEN")->Value(), QStringLiteral("0"));
        global.SetBusBranch("O'Brien's Corner");
        // The quote in the branch name is kept as part of the value.
        QCOMPARE(global.BusBranch(), QStringLiteral("O'Brien's Corner"));
    }

    void localPopulateOfAnUnregisteredTillRaises()
    {
        Fixture f;
        // The SysData row for till 9 exists, but no Tills row does, so Populate must refuse.
        f.setting("9", "FORM LOOK", "1");
        try {
            f.settings.Local->Populate(9);
            QFAIL("no error");
        } catch (const EZQException& e) {
            QCOMPARE(e.message(),
                     QStringLiteral(
                         "Cannot call TOrvoLocalSettings.Populate without setting TOrvoLocalSettings.Till"));
            QCOMPARE(e.RaisedIn, QStringLiteral("TOrvoLocalSettings.Populate"));
        }
        // The refusal happens before any key is loaded.
        QCOMPARE(f.settings.Local->Count(), 0);
    }

    void localPopulateLoadsTheTillAndItsPrinters()
    {
        Fixture f;
        const qint64 printer = f.db.insert("Printers", {{"Name", "Kitchen"}, {"Category", 1}});
        f.db.insert("TillsLinkPrinters",
                    {{"fkTillsID", f.tillsID}, {"fkPrintersID", printer}, {"Device", "LBL"}});
        const qint64 other = f.db.insert("Tills", {{"TillID", 6}});
        // A link for till 6 uses the same printer; it must not appear among till 5's printers.
        f.db.insert("TillsLinkPrinters", {{"fkTillsID", other}, {"fkPrintersID", printer}});
        f.setting("5", "PLABEL DEV", "Zebra");
        f.settings.Local->Populate(5);
        TOrvoLocalSettings& local = *f.settings.Local;
        QCOMPARE(local.Till->ComputerName(), QStringLiteral("TILL5"));
        QCOMPARE(local.Count(), 86);
        QCOMPARE(local.Key("PLABEL DEV")->Value(), QStringLiteral("Zebra"));
        // Each local key takes the till number as its Class.
        QCOMPARE(local.Key("TS CAT COLS")->Class(), QStringLiteral("5"));
        QCOMPARE(local.LocalPrinters->Count(), 1);
        QCOMPARE(local.LocalPrinters->Items(0)->Device(), QStringLiteral("LBL"));
        QCOMPARE(local.LocalPrinters->Items(0)->Printer()->Name(), QStringLiteral("Kitchen"));
    }

    void menuVersions()
    {
        Fixture f;
        f.setting("MENUVERSIONS", "MENUVERSION_LIVE", "3");
        f.settings.MenuUpdate->Populate();
        QCOMPARE(f.settings.MenuUpdate->Count(), 5);
        // The stored live version is read; the other keys keep their defaults.
        QCOMPARE(f.settings.MenuUpdate->Key("MENUVERSION_LIVE")->AsInteger(), 3);
        QCOMPARE(f.settings.MenuUpdate->Key("ACTIVATEDATE")->Value(), QStringLiteral("19000101"));
    }

    void theConnectionReachesEveryPart()
    {
        Fixture f;
        pw::db::Connection* connection = &f.db.connection();
        // Setting the connection once on the top object reaches every nested settings and data
        // object.
        QCOMPARE(f.settings.AdoConnection(), connection);
        QCOMPARE(f.settings.Global->AdoConnection(), connection);
        QCOMPARE(f.settings.Local->AdoConnection(), connection);
        QCOMPARE(f.settings.Local->Till->AdoConnection(), connection);
        QCOMPARE(f.settings.Local->LocalPrinters->AdoConnection(), connection);
        QCOMPARE(f.settings.MenuUpdate->AdoConnection(), connection);
        QCOMPARE(f.settings.Printers->AdoConnection(), connection);
    }

    void ipAddressesLoadAndSave()
    {
        Fixture f;
        f.db.insert("IPADDRESS", {{"Address", "10.0.0.1"}});
        f.db.insert("IPADDRESS", {{"Address", "10.0.0.2"}});
        TOrvoGlobalSettings& global = *f.settings.Global;
        global.Populate();
        // Addresses are loaded in table order.
        QCOMPARE(global.IPAddresses, (QStringList{"10.0.0.1", "10.0.0.2"}));

        global.IPAddresses = QStringList{"192.168.1.9", "O'Brien's box"};
        QVERIFY(global.SaveIPAddresses());
        // A successful save shows no message.
        QVERIFY(f.doubles.modal.shown.isEmpty());
        QCOMPARE(f.db.count("IPADDRESS"), 2);
        global.IPAddresses = QStringList{"stale"};
        f.db.exec("DELETE FROM IPADDRESS WHERE 0");
        // The reload replaces "stale" with the two saved addresses, which shows that the save
        // wrote them.
        global.PopulateIPAddresses();
        QCOMPARE(global.IPAddresses, (QStringList{"192.168.1.9", "O'Brien's box"}));

        // An empty table leaves the list in memory as it was.
        f.db.exec("DELETE FROM IPADDRESS");
        global.PopulateIPAddresses();
        QCOMPARE(global.IPAddresses.size(), 2);
    }

    void ipAddressFailuresAreShown()
    {
        Fixture f;
        f.db.exec("DROP TABLE IPADDRESS");
        f.settings.Global->IPAddresses = QStringList{"kept"};
        // Without the table, the settings still load, and only the address list fails.
        f.settings.Global->Populate(); // the settings still load
        QCOMPARE(f.settings.Global->Count(), 108);
        QCOMPARE(f.settings.Global->IPAddresses, QStringList{"kept"});
        QCOMPARE(f.doubles.modal.shown.size(), 1);
        const QString loadText = f.doubles.modal.last().text;
        // Message parts are joined with "\r", with the reason from the database between them.
        QVERIFY2(loadText.startsWith("Could not load the list of IP addresses.\rReason: "),
                 qPrintable(loadText));
        QVERIFY(loadText.endsWith("\rRaised in TOrvoGlobalSettings.PopulateIPAddresses"));
        QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));

        // A failed save returns false and shows its own message.
        QVERIFY(!f.settings.Global->SaveIPAddresses());
        const QString saveText = f.doubles.modal.last().text;
        QVERIFY2(saveText.startsWith("Could not save the IP addresses. Reason: "), qPrintable(saveText));
        QVERIFY(saveText.endsWith("\rRaised in TOrvoGlobalSettings.SaveIPAddresses"));
    }

    void ipAddressMessagesInFull()
    {
        pw::test::PlatformDoubles doubles;
        // Neither operation has a connection, so the reason text is fixed and the whole message
        // can be compared.
        TOrvoGlobalSettings global; // no connection: both operations fail in a known way
        global.PopulateIPAddresses();
        QCOMPARE(doubles.modal.shown.size(), 1);
        QCOMPARE(doubles.modal.last().text,
                 QStringLiteral("Could not load the list of IP addresses.\rReason: The query has no "
                                "connection\rRaised in TOrvoGlobalSettings.PopulateIPAddresses"));
        QCOMPARE(doubles.modal.last().kind, QStringLiteral("Information"));
        // The information box has one button.
        QCOMPARE(doubles.modal.last().buttons.size(), 1);

        global.IPAddresses = QStringList{"10.0.0.1"};
        QVERIFY(!global.SaveIPAddresses());
        QCOMPARE(doubles.modal.last().text,
                 QStringLiteral("Could not save the IP addresses. Reason: The query has no "
                                "connection\rRaised in TOrvoGlobalSettings.SaveIPAddresses"));
        QCOMPARE(doubles.modal.last().kind, QStringLiteral("Information"));
        // A failed save leaves the list in memory as it was.
        QCOMPARE(global.IPAddresses, QStringList{"10.0.0.1"});
    }

    // The table is rewritten in one transaction: a refused address leaves the old list.
    void aFailedIpAddressSaveKeepsTheOldList()
    {
        Fixture f;
        f.db.insert("IPADDRESS", {{"Address", "10.0.0.1"}});
        // The trigger aborts only the insert of "bad", which comes after 10.0.0.7.
        f.db.scalar("CREATE TRIGGER refuse BEFORE INSERT ON IPADDRESS WHEN NEW.Address = 'bad' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        f.settings.Global->IPAddresses = QStringList{"10.0.0.7", "bad"};
        QVERIFY(!f.settings.Global->SaveIPAddresses());
        QCOMPARE(f.db.count("IPADDRESS"), 1);
        QCOMPARE(f.db.scalar("SELECT Address FROM IPADDRESS").toString(), QStringLiteral("10.0.0.1"));
    }
};

QTEST_MAIN(TestOrvoSettings)
#include "test_orvo_settings.moc"
