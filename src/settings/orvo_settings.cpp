/*
 * Holds the suite's settings in SysData-backed groups, plus the one process-wide object that owns
 * them. Each keyed group loads its SysData class ("GLOBAL", "MENUVERSIONS", or the till number as
 * text), adds any known key that is missing with its default, and keeps a pointer to every key's
 * item. Typed accessors then find items by name; Key throws when a key was never kept. The global
 * group also reads and rewrites the IPADDRESS table. The local group loads the till's record
 * before its settings and printer links. TOrvoSettings passes one connection to all four groups,
 * so SetAdoConnection must come before any Populate.
 */
#include "settings/orvo_settings.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/transaction.h"
#include "errors/exception.h"
#include "errors/ezq_exception.h"
#include "errors/message_dialog.h"
#include "settings/text_utils.h"

#include <QFileInfo>

#include <exception>

TOrvoSettings* OrvoSettings = nullptr;

namespace {

const QString kGlobalClass = QStringLiteral("GLOBAL");
const QString kMenuVersionsClass = QStringLiteral("MENUVERSIONS");

// The bit value of each pick-list flag; flag 3 is 16, not 8, as the suite stores it.
constexpr int kPicklistBits[] = {1, 2, 4, 16};

bool logoFileExists(const QString& path)
{
    // An empty path counts as missing without asking the file system. A directory at that path
    // also gives false.
    return !path.isEmpty() && QFileInfo(LocalPath(path)).isFile();
}

} // namespace

// ---- TKeyedSysData

TSysDataItem* TKeyedSysData::Key(const SettingKey& key) const
{
    return Key(key.name());
}

TSysDataItem* TKeyedSysData::Key(const QString& key) const
{
    const auto found = m_keys.constFind(key);
    if (found == m_keys.constEnd())
        throw pw::Exception(QStringLiteral("The setting \"%1\" is not loaded").arg(key));
    return found.value();
}

void TKeyedSysData::Clear()
{
    // Both Clear and ClearValues drop the kept pointers, so no reference to a freed item remains
    // in m_keys.
    m_keys.clear();
    TSysData::Clear();
}

void TKeyedSysData::ClearValues()
{
    TSysData::ClearValues();
    m_keys.clear();
}

// ---- TOrvoGlobalSettings

TSysDataItem* TOrvoGlobalSettings::Setting(const QString& key, const QString& defaultValue)
{
    return FindOrAdd(kGlobalClass, key, defaultValue);
}

void TOrvoGlobalSettings::Populate()
{
    Load(kGlobalClass);
    for (const SettingKey& key : GlobalSettingKeys())
        KeepKey(key.name(), Setting(key.name(), QString::fromLatin1(key.defaultValue)));
    PopulateIPAddresses();
}

void TOrvoGlobalSettings::PopulateIPAddresses()
{
    // IPAddressesRead is set to true only after the open succeeds. An empty table returns before
    // the list is cleared, so the old list is kept.
    IPAddressesRead = false;
    try {
        pw::db::Query query(AdoConnection());
        query.setSql(QStringLiteral("SELECT * FROM IPADDRESS"));
        query.open();
        IPAddressesRead = true;
        if (query.isEmpty())
            return;
        IPAddresses.clear();
        for (query.first(); !query.eof(); query.next())
            IPAddresses.append(query.fieldByName(QStringLiteral("Address")).asString());
    } catch (const std::exception& e) {
        // The failure is shown to the user and not rethrown, so the caller keeps running with the
        // previous list.
        MessageDlgEx(QStringLiteral("Could not load the list of IP addresses.\rReason: ") + pw::messageOf(e) +
                         QStringLiteral("\rRaised in TOrvoGlobalSettings.PopulateIPAddresses"),
                     mtInformation, mbOK);
    }
}

bool TOrvoGlobalSettings::SaveIPAddresses()
{
    try {
        // One transaction: a failure part way leaves the table's list as it was, not cut short.
        pw::db::Transaction transaction(AdoConnection());
        pw::db::Query query(AdoConnection());
        query.setSql(QStringLiteral("DELETE FROM IPADDRESS"));
        // Every row is deleted and then each address is inserted, so saving an empty list empties
        // the table.
        query.execSql();
        for (const QString& address : IPAddresses) {
            query.setSql(
                QStringList{QStringLiteral("INSERT INTO IPADDRESS"), QStringLiteral("(ADDRESS)"),
                            QStringLiteral("VALUES('") + QuotedSqlValue(address) + QStringLiteral("');")});
            query.execSql();
        }
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        MessageDlgEx(QStringLiteral("Could not save the IP addresses. Reason: ") + pw::messageOf(e) +
                         QStringLiteral("\rRaised in TOrvoGlobalSettings.SaveIPAddresses"),
                     mtInformation, mbOK);
        return false;
    }
}

TPicklistColumns TOrvoGlobalSettings::PicklistColumns()
{
    const int stored = Key(GlobalKey::PicklistColumns)->AsInteger();
    TPicklistColumns columns;
    // Example: a stored 18 is 16 + 2, which sets flag 1 (pcSize) and flag 3 (pcPrice) and leaves
    // flags 0 and 2 clear.
    for (size_t flag = 0; flag < columns.size(); ++flag)
        columns[flag] = (stored & kPicklistBits[flag]) != 0;
    return columns;
}

void TOrvoGlobalSettings::SetPicklistColumns(TPicklistColumns columns)
{
    TSysDataItem* item = Key(GlobalKey::PicklistColumns);
    int value = 0;
    // The item holds the running sum. With code and price selected it is written as 0, then 1,
    // then 17.
    item->SetAsInteger(value);
    for (size_t flag = 0; flag < columns.size(); ++flag) {
        if (!columns[flag])
            continue;
        value += kPicklistBits[flag];
        item->SetAsInteger(value);
    }
}

// ---- TOrvoLocalSettings

TOrvoLocalSettings::TOrvoLocalSettings()
    : Till(std::make_unique<TTillsItem>()), LocalPrinters(std::make_unique<TOrvoPrinters>())
{
}

TOrvoLocalSettings::~TOrvoLocalSettings() = default;

void TOrvoLocalSettings::SetAdoConnection(pw::db::Connection* connection)
{
    TKeyedSysData::SetAdoConnection(connection);
    LocalPrinters->SetAdoConnection(connection);
    Till->SetAdoConnection(connection);
}

void TOrvoLocalSettings::ClearValues()
{
    TKeyedSysData::ClearValues();
    LocalPrinters->Clear();
}

void TOrvoLocalSettings::Populate(int tillID)
{
    Till->LoadByTillID(tillID);
    // The till record is read first: a till number with no registered till throws before any
    // setting is read.
    if (Till->TillID() <= 0)
        throw EZQException(
            QStringLiteral("Cannot call TOrvoLocalSettings.Populate without setting TOrvoLocalSettings.Till"),
            QStringLiteral("TOrvoLocalSettings.Populate"));
    // The till number itself is the SysData class, for example till 7 reads class "7".
    const QString cls = QString::number(tillID);
    Load(cls);
    for (const SettingKey& key : LocalSettingKeys()) {
        TSysDataItem* item = FindOrAdd(cls, key.name(), QString::fromLatin1(key.defaultValue));
        KeepKey(key.name(), item);
        // A logo that is not there is not shown; the next save stores that.
        if (key.name() == LocalKey::DisplayLogo.name() && item->AsBoolean())
            item->SetAsBoolean(logoFileExists(LogoPath()));
    }
    LocalPrinters->LoadForTill(tillID);
}

QString TOrvoLocalSettings::LogoPath() const
{
    const TSysDataItem* item = Key(LocalKey::LogoPath);
    // A saved empty piece is a lone NUL, which is no part of the path.
    if (IsNulText(item->Value2()))
        return UpToNul(item->Value());
    // Example: a 60-character path is stored as its first 50 characters in Value and the other 10
    // in Value2, and is joined back here.
    return UpToNul(item->Value()) + UpToNul(item->Value2());
}

void TOrvoLocalSettings::SetLogoPath(const QString& path)
{
    TSysDataItem* item = Key(LocalKey::LogoPath);
    // Anything past 100 characters is dropped: a 120-character path keeps only its first 100.
    item->SetValue(path.left(50));
    item->SetValue2(path.mid(50, 50));
}

TFormLook TOrvoLocalSettings::FormLook()
{
    // For the back office, the stored look is never read.
    if (BackOffice)
        return flKeyboard;
    // A number some other program or a damaged row left is no look: the default is.
    const int stored = Key(LocalKey::FormLook)->AsInteger();
    switch (stored) {
    case flKeyboard:
    case flTouchScreen:
    case flNormal:
        return static_cast<TFormLook>(stored);
    default:
        return flKeyboard;
    }
}

void TOrvoLocalSettings::SetFormLook(TFormLook look)
{
    // The enum's number is what gets stored, and FormLook reads it back the same way.
    Key(LocalKey::FormLook)->SetAsInteger(look);
}

// ---- TOrvoMenuUpdateSettings

TSysDataItem* TOrvoMenuUpdateSettings::Setting(const QString& key, const QString& defaultValue)
{
    return FindOrAdd(kMenuVersionsClass, key, defaultValue);
}

void TOrvoMenuUpdateSettings::Populate()
{
    Load(kMenuVersionsClass);
    for (const SettingKey& key : MenuVersionSettingKeys())
        KeepKey(key.name(), Setting(key.name(), QString::fromLatin1(key.defaultValue)));
}

// ---- TOrvoSettings

TOrvoSettings::TOrvoSettings()
{
    Local = std::make_unique<TOrvoLocalSettings>();
    Global = std::make_unique<TOrvoGlobalSettings>();
    MenuUpdate = std::make_unique<TOrvoMenuUpdateSettings>();
    Printers = std::make_unique<T_Printers>();
}

TOrvoSettings::~TOrvoSettings()
{
    // The groups are freed in this explicit order. The connection is only referred to and is never
    // freed here.
    Global.reset();
    Local.reset();
    MenuUpdate.reset();
    Printers.reset();
}

void TOrvoSettings::SetAdoConnection(pw::db::Connection* connection)
{
    // The connection is kept so AdoConnection can return it, and the same pointer goes to every
    // group.
    m_connection = connection;
    Local->SetAdoConnection(connection);
    Global->SetAdoConnection(connection);
    MenuUpdate->SetAdoConnection(connection);
    Printers->SetAdoConnection(connection);
}
