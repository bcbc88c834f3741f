/*
 * Finds, edits and stores a connection string in the platform registry, then opens a Connection
 * with it. SetApplicationName gives the key path, and SetDefaults builds the string offered when
 * none is stored yet. Connect reads the stored string through GetConnectionString, which may show
 * messages and the editor first. It records failure or success under the connection's own value
 * names, and a remembered failure makes the next start show the editor again. Each registry method
 * rebuilds the value names first, so a changed FConnectionName is always picked up.
 */
#include "db/zq_ado_connection.h"

#include "db/connection.h"
#include "db/connection_dialog.h"
#include "errors/exception.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"

TZqAdoConnection::TZqAdoConnection() : FCompanyName(QStringLiteral("Zenquil")) {}

void TZqAdoConnection::SetApplicationName(const QString& name)
{
    FApplicationName = name;
    // The key path is built from the company name and the application name; an application named
    // "App" gives "\Software\", then the company, then "\App".
    FRegistryName.KeyPath = QStringLiteral("\\Software\\") + FCompanyName + QLatin1Char('\\') + name;
}

QString TZqAdoConnection::BuildConnectionString(const TConnectionDefaults& d)
{
    QString provider;
    QString extra;
    switch (d.Kind) {
    case ckSqlServer:
        provider = QStringLiteral("SQLOLEDB.1");
        break;
    case ckFoxProTables:
        provider = QStringLiteral("MSDASQL.1");
        // The driver options are wrapped in double quotes so their own semicolons stay inside the
        // single Extended Properties value instead of ending it.
        extra = QStringLiteral("Extended Properties=") + QLatin1Char('"') +
                QStringLiteral("Driver={Microsoft Visual FoxPro Driver};SourceDB=") + d.SourceFolder +
                QLatin1Char(';') + QStringLiteral("SourceType=DBF;") +
                QStringLiteral("Exclusive=No;BackgroundFetch=Yes;Collate=Machine;Null=No;Deleted=Yes;") +
                QLatin1Char('"');
        break;
    case ckAccess:
        provider = QStringLiteral("MSDASQL.1");
        extra =
            QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb);UID=admin;UserCommitSync=Yes;Threads=3;"
                           "SafeTransactions=0;PageTimeout=5;MaxScanRows=8;MaxBufferSize=2048;FIL=MS Access;"
                           "DriverId=25;DefaultDir=") +
            d.SourceFolder + QLatin1Char(';') + QStringLiteral("DBQ=") + d.DatabaseFile + QLatin1Char(';');
        break;
    }
    // Every field is written even when empty, and the kind's extra part comes last. A kind outside
    // the three cases leaves both the provider and the extra part empty.
    return QStringLiteral("Provider=") + provider + QLatin1Char(';') +
           QStringLiteral("Persist Security Info=True;") + QStringLiteral("User ID=") + d.UserID +
           QLatin1Char(';') + QStringLiteral("Password=") + d.Password + QLatin1Char(';') +
           QStringLiteral("Initial Catalog=") + d.InitialCatalog + QLatin1Char(';') +
           QStringLiteral("Data Source=") + d.DataSource + QLatin1Char(';') + extra;
}

void TZqAdoConnection::SetDefaults(const TConnectionDefaults& defaults)
{
    FDefaults = defaults;
    // FConnectionString is the text the editor starts from when no string has been stored yet.
    FConnectionString = BuildConnectionString(defaults);
}

bool TZqAdoConnection::Connect(pw::db::Connection& connection)
{
    try {
        connection.close();
        const QString text = GetConnectionString();
        // Marked failed before the attempt: a start killed while it waits for the
        // server is remembered as failed, so the next one offers the dialog.
        SetLastAttemptFailed(true);
        // GetConnectionString runs inside the try, so a registry failure or a refused edit also
        // marks the attempt as failed before the exception goes on to the caller.
        connection.setConnectionString(text);
        connection.open();
        SetLastAttemptFailed(false);
        return true;
    } catch (...) {
        SetLastAttemptFailed(true);
        throw;
    }
}

bool TZqAdoConnection::ConnectWithDefaults(pw::db::Connection& connection, int index)
{
    TConnectionDefaults defaults;
    // Only profile 0 sets the application and connection names; profiles 1 and 2 keep whatever
    // names were set before the call.
    switch (index) {
    case 0:
        SetApplicationName(QStringLiteral("Orvo"));
        FConnectionName = QStringLiteral("Msde");
        defaults = {
            ckSqlServer, QStringLiteral("orvo"), QString(), QStringLiteral("bbSql"), kShopServerAddress, {},
            {}};
        break;
    case 1:
        defaults = {
            ckSqlServer, QStringLiteral("sa"), QString(), kLocalCatalog, QStringLiteral("127.0.0.1"), {}, {}};
        break;
    case 2:
        defaults = {ckFoxProTables, {}, {}, {}, {}, QStringLiteral("c:\\zq"), {}};
        break;
    default:
        throw pw::Exception(QStringLiteral("No connection defaults specified"));
    }
    SetDefaults(defaults);
    return Connect(connection);
}

void TZqAdoConnection::BuildValueNames()
{
    // The connection name prefixes both value names, so several connections of one application
    // share a key: "Main" gives "Main-ConnectionString" and "Main-Failed".
    FRegistryName.ConnectionStringValue =
        FConnectionName + QLatin1Char('-') + QStringLiteral("ConnectionString");
    FRegistryName.FailedValue = FConnectionName + QLatin1Char('-') + QStringLiteral("Failed");
}

QString TZqAdoConnection::GetConnectionString()
{
    BuildValueNames();
    pw::platform::Registry& registry = pw::platform::registry();
    if (!registry.openKey(FRegistryName.KeyPath, true))
        return {};
    const QString profile =
        QLatin1Char('[') + FApplicationName + QLatin1Char(':') + FConnectionName + QLatin1Char(']');
    // With no stored string, the editor starts from the string built by SetDefaults.
    if (!registry.valueExists(FRegistryName.KeyPath, FRegistryName.ConnectionStringValue)) {
        ShowInfoMsg(QStringLiteral("Use the following window to specify a connection string for ") + profile);
        PromptConnectionString();
    } else if (LastAttemptFailed()) {
        // The message dialog turns each \r into a line break, so the pair leaves a blank line
        // between the two sentences.
        ShowInfoMsg(QStringLiteral("The last attempt to connect to ") + profile + QStringLiteral(" failed") +
                    QStringLiteral("\r\r") +
                    QStringLiteral("Use the next window to verify the connection settings are correct"));
        FConnectionString = registry.readString(FRegistryName.KeyPath, FRegistryName.ConnectionStringValue)
                                .value_or(QString());
        PromptConnectionString();
    }
    // The value is read again because the editor may just have stored a new one; when nothing is
    // stored, the result is empty.
    return registry.readString(FRegistryName.KeyPath, FRegistryName.ConnectionStringValue)
        .value_or(QString());
}

void TZqAdoConnection::PromptConnectionString()
{
    SaveConnectionString(EditConnectionString(FConnectionString));
}

void TZqAdoConnection::SaveConnectionString(const QString& text)
{
    BuildValueNames();
    pw::platform::Registry& registry = pw::platform::registry();
    if (!registry.openKey(FRegistryName.KeyPath, true))
        return;
    // The stored string offered and confirmed unchanged is left as it was written.
    if (registry.readString(FRegistryName.KeyPath, FRegistryName.ConnectionStringValue) == text)
        return;
    registry.writeString(FRegistryName.KeyPath, FRegistryName.ConnectionStringValue, text);
}

bool TZqAdoConnection::LastAttemptFailed()
{
    BuildValueNames();
    pw::platform::Registry& registry = pw::platform::registry();
    if (!registry.openKey(FRegistryName.KeyPath, true))
        throw pw::Exception(QStringLiteral("Failed to open the registry key ") + FRegistryName.KeyPath);
    // A missing value counts as no failure, so the first start goes straight to the editor only
    // when no string is stored.
    return registry.readBool(FRegistryName.KeyPath, FRegistryName.FailedValue).value_or(false);
}

void TZqAdoConnection::SetLastAttemptFailed(bool failed)
{
    BuildValueNames();
    pw::platform::Registry& registry = pw::platform::registry();
    if (!registry.openKey(FRegistryName.KeyPath, true))
        throw pw::Exception(QStringLiteral("Failed to open the registry key ") + FRegistryName.KeyPath);
    registry.writeBool(FRegistryName.KeyPath, FRegistryName.FailedValue, failed);
}
