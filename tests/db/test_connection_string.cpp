/*
 * Tests the connection-string layer. It checks how ADO-style strings resolve into a target
 * (engine, Qt driver, ODBC text, credentials, time limits), how bad strings are rejected, how
 * passwords are masked and values quoted, and what text reaches QODBC. The pure tests call
 * resolveConnectionString, maskPassword, writtenValue, odbcConnectText and qodbcArguments directly
 * and compare their results exactly. The network tests open real connections against a silent
 * socket, a closed port and a fake TDS server, and check timing and error text; they skip when the
 * Qt ODBC driver is missing. Throughout, error messages and masked text are checked never to
 * contain the password.
 */
#include "db/command.h"
#include "db/connection.h"
#include "db/connection_string.h"
#include "db/db_error.h"
#include "db/odbc_statement.h"
#include "db/statement.h"
#include "fake_tds_server.h"
#include "secret_strings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace pw::db;

// Registers Engine with the meta-type system so it can be a QTest column.
Q_DECLARE_METATYPE(pw::db::Engine)

namespace {

// The suite's usual SQL Server string; it is reused by the resolving, time-limit and masking rows.
const QString orvoProfile =
    QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;Password=kvw;"
                   "Initial Catalog=bbSql;Data Source=10.0.0.5;");

// What QODBC (Qt 6.4) does with its database name, user and password before handing
// them to the driver manager (see QODBCDriver::open).
QString asQodbcSendsIt(const QodbcArguments& arguments)
{
    // Mirrors QODBC's choice. A name containing ".dsn" anywhere, in any case, becomes FILEDSN; one
    // holding DRIVER= or SERVER= goes through as it is; anything else gets DSN= in front. For
    // example, "kitchen.dsn" becomes "FILEDSN=kitchen.dsn".
    const QString& db = arguments.databaseName;
    QString text;
    if (db.contains(QLatin1String(".dsn"), Qt::CaseInsensitive))
        text = QStringLiteral("FILEDSN=") + db;
    else if (db.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
             db.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
        text = db;
    else
        text = QStringLiteral("DSN=") + db;
    // A non-empty user or password is appended after a ";"; when empty, nothing is appended.
    if (!arguments.userName.isEmpty())
        text += QStringLiteral(";UID=") + arguments.userName;
    if (!arguments.password.isEmpty())
        text += QStringLiteral(";PWD=") + arguments.password;
    return text;
}

// The pieces of an ODBC text as "KEY=value", sorted: what the driver reads from it.
QStringList odbcMeaning(const QString& text)
{
    // Key case is ignored by upper-casing, and piece order by sorting; values and duplicate pieces
    // still count.
    QStringList pieces;
    for (const ConnectionPiece& piece : parseConnectionString(text))
        pieces << piece.key.toUpper() + QLatin1Char('=') + piece.value;
    pieces.sort();
    return pieces;
}

// A port on this computer where nothing listens.
quint16 closedPort()
{
    // Lets the system pick a free local port, notes it and closes the listener; returns 0 when it
    // cannot listen, which callers check.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString sqlServerOn(quint16 port, const QString& extra = {})
{
    // Uses the host,port form of Data Source; the password here is the one the network tests look
    // for in error messages. `extra` goes after the trailing semicolon.
    return QStringLiteral("Provider=SQLOLEDB.1;User ID=orvo;Password=Secret99;Initial Catalog=bbSql;"
                          "Data Source=127.0.0.1,%1;")
               .arg(port) +
           extra;
}

} // namespace

class TestConnectionString : public QObject
{
    Q_OBJECT

private slots:
    void resolvesGoodStrings_data();
    void resolvesGoodStrings();
    void resolvesSqliteFile();
    void timeLimits_data();
    void timeLimits();
    void rejectsBadStrings_data();
    void rejectsBadStrings();
    void missingSqliteFileIsNotCreated();
    void masksPasswords_data();
    void masksPasswords();
    void generatedStringsNeverShowThePassword();
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
    void odbcTextCarriesCredentials_data();
    void odbcTextCarriesCredentials();
    void qodbcGetsTheTextUnchanged_data();
    void qodbcGetsTheTextUnchanged();
    void dataSourceNamedLikeAFileIsRefused();
    void silentServerFailsWithinTheConnectTimeout_data();
    void silentServerFailsWithinTheConnectTimeout();
    void closedPortFailsAtOnce_data();
    void closedPortFailsAtOnce();
    void sessionOpensWithRowCountsOn();
    void statementsCarryTheCommandTimeout();
    void silentStatementFailsWithinTheCommandTimeout_data();
    void silentStatementFailsWithinTheCommandTimeout();
    void rowCountsTheServerKeepsToItselfStayUnknown_data();
    void rowCountsTheServerKeepsToItselfStayUnknown();
};

// Rows give a string, the expected engine, the ODBC text, and the user and password, which leave
// the text and travel separately.
void TestConnectionString::resolvesGoodStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<pw::db::Engine>("engine");
    QTest::addColumn<QString>("odbc");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

#ifndef Q_OS_WIN
    // Off Windows, SQL Server providers map to the FreeTDS driver with the default port 1433, TDS
    // 7.4, UTF-8 and Timeout set to the command limit of 30.
    QTest::newRow("suite default on FreeTDS") << orvoProfile << Engine::SqlServer
                                              << "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;DATABASE=bbSql;"
                                                 "TDS_Version=7.4;ClientCharset=UTF-8;Timeout=30;"
                                              << "orvo"
                                              << "kvw";
    // "host,port" is split into separate SERVER and PORT pieces.
    QTest::newRow("FreeTDS with host,port")
        << "Provider=SQLOLEDB;User ID=sa;Password=;Initial Catalog=bbSql;Data Source=db.shop.lan,1500"
        << Engine::SqlServer
        << "DRIVER={FreeTDS};SERVER=db.shop.lan;PORT=1500;DATABASE=bbSql;TDS_Version=7.4;ClientCharset=UTF-8;"
           "Timeout=30;"
        << "sa"
        << "";
    // A backslash-named instance gets no PORT, so FreeTDS looks the port up itself.
    QTest::newRow("FreeTDS named instance finds its own port")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Initial Catalog=bbSql;Data "
           "Source=10.0.0.5\\SQLEXPRESS"
        << Engine::SqlServer
        << "DRIVER={FreeTDS};SERVER=10.0.0.5\\SQLEXPRESS;DATABASE=bbSql;TDS_Version=7.4;ClientCharset=UTF-8;"
           "Timeout=30;"
        << "orvo"
        << "kvw";
    // Integrated Security=SSPI becomes Trusted_Connection=Yes, with no user or password.
    QTest::newRow("SQLNCLI11")
        << "Provider=SQLNCLI11;Integrated Security=SSPI;Initial Catalog=bbSql;Data Source=till1"
        << Engine::SqlServer
        << "DRIVER={FreeTDS};SERVER=till1;PORT=1433;DATABASE=bbSql;Trusted_Connection=Yes;TDS_Version=7.4;"
           "ClientCharset=UTF-8;Timeout=30;"
        << ""
        << "";
#endif
    // An explicit Driver piece replaces the FreeTDS mapping: SERVER keeps "host,port" as written
    // and none of the FreeTDS extras are added.
    QTest::newRow("Driver= override keeps host,port")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Initial Catalog=bbSql;Data Source=db1,1500;"
           "Driver={ODBC Driver 18 for SQL Server}"
        << Engine::SqlServer << "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1,1500;DATABASE=bbSql;"
        << "orvo"
        << "kvw";
    // An unbraced driver name is wrapped in braces in the ODBC text.
    QTest::newRow("MSOLEDBSQL with an unbraced driver")
        << "Provider=MSOLEDBSQL.1;User ID=orvo;Password=kvw;Initial Catalog=bbSql;Data Source=db1;Driver=SQL "
           "Server"
        << Engine::SqlServer << "DRIVER={SQL Server};SERVER=db1;DATABASE=bbSql;"
        << "orvo"
        << "kvw";
    // Inside a double-quoted value, a doubled quote stands for one quote, so the password resolves
    // to k;v"w.
    QTest::newRow("quoted password holding a semicolon")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=\"k;v\"\"w\";Data Source=db1;Driver={SQL Server}"
        << Engine::SqlServer << "DRIVER={SQL Server};SERVER=db1;"
        << "orvo"
        << "k;v\"w";
    // A value that only starts with a brace is not a braced value; it is taken literally.
    QTest::newRow("password only starting with a brace")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password={kv}w;Data Source=db1;Driver={SQL Server}"
        << Engine::SqlServer << "DRIVER={SQL Server};SERVER=db1;"
        << "orvo"
        << "{kv}w";
    // MSDASQL pieces pass through verbatim with their braces, plus a trailing semicolon; a PWD
    // there stays in the text, so the password field is empty.
    QTest::newRow("MSDASQL braced value holding a semicolon")
        << "Provider=MSDASQL;Driver={My;Driver};Server=db1;PWD={a;b}}c}" << Engine::Odbc
        << "Driver={My;Driver};Server=db1;PWD={a;b}}c};"
        << ""
        << "";
    // The quoted Extended Properties content becomes the ODBC text, and the empty ADO pieces are
    // dropped.
    QTest::newRow("MSDASQL with Extended Properties")
        << "Provider=MSDASQL.1;Persist Security Info=True;User ID=;Password=;Initial Catalog=;Data Source=;"
           "Extended Properties=\"Driver={Microsoft Visual FoxPro Driver};SourceDB=c:\\zq;SourceType=DBF;"
           "Exclusive=No;BackgroundFetch=Yes;Collate=Machine;Null=No;Deleted=Yes;\""
        << Engine::Odbc
        << "Driver={Microsoft Visual FoxPro Driver};SourceDB=c:\\zq;SourceType=DBF;Exclusive=No;"
           "BackgroundFetch=Yes;Collate=Machine;Null=No;Deleted=Yes;"
        << ""
        << "";
    // For MSDASQL, Data Source becomes DSN and Initial Catalog becomes DATABASE.
    QTest::newRow("MSDASQL data source name and catalog")
        << "Provider=MSDASQL.1;User ID=sa;Password=pw;Initial Catalog=bbSql;Data Source=Kitchen"
        << Engine::Odbc << "DSN=Kitchen;DATABASE=bbSql;"
        << "sa"
        << "pw";
    // Pieces ADO does not know pass through in order, the empty DBQ included.
    QTest::newRow("MSDASQL Access pieces")
        << "Provider=MSDASQL.1;Persist Security Info=True;User ID=;Password=;Initial Catalog=;Data Source=;"
           "DRIVER=Microsoft Access Driver (*.mdb);UID=admin;DefaultDir=c:\\zq;DBQ=;"
        << Engine::Odbc << "DRIVER=Microsoft Access Driver (*.mdb);UID=admin;DefaultDir=c:\\zq;DBQ=;"
        << ""
        << "";
}

void TestConnectionString::resolvesGoodStrings()
{
    QFETCH(QString, text);
    QFETCH(pw::db::Engine, engine);
    QFETCH(QString, odbc);
    QFETCH(QString, user);
    QFETCH(QString, password);

    const ConnectionTarget target = resolveConnectionString(text);
    QCOMPARE(target.engine, engine);
    // Every row resolves to QODBC, whatever the engine.
    QCOMPARE(target.driver, QStringLiteral("QODBC"));
    QCOMPARE(target.databaseName, odbc);
    QCOMPARE(target.userName, user);
    QCOMPARE(target.password, password);
}

void TestConnectionString::resolvesSqliteFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    // The file is created first so the row does not depend on whether resolving checks that it
    // exists.
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();

    const ConnectionTarget target =
        resolveConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + file);
    QCOMPARE(target.engine, Engine::Sqlite);
    QCOMPARE(target.driver, QStringLiteral("QSQLITE"));
    QCOMPARE(target.databaseName, file);
}

// ADO's defaults are 15 seconds to connect and 30 per command; keys match in any case with blanks
// around them, and 0 falls back to the default.
void TestConnectionString::timeLimits_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("command");
    QTest::newRow("ADO's defaults") << QString() << 15 << 30;
    QTest::newRow("both set") << "Connect Timeout=2;Command Timeout=45" << 2 << 45;
    QTest::newRow("blanks and any case") << "connect timeout = 7 ;COMMAND TIMEOUT= 9" << 7 << 9;
    QTest::newRow("0, ADO's no limit, is the default") << "Connect Timeout=0;Command Timeout=0" << 15 << 30;
}

void TestConnectionString::timeLimits()
{
    QFETCH(QString, extra);
    QFETCH(int, connect);
    QFETCH(int, command);
    // Each row is applied to a SQL Server string and to an MSDASQL data-source string; both end in
    // ';', so `extra` can be appended directly.
    for (const QString& text :
         {orvoProfile + extra, QStringLiteral("Provider=MSDASQL.1;Data Source=Kitchen;") + extra}) {
        const ConnectionTarget target = resolveConnectionString(text);
        QCOMPARE(target.connectTimeout, connect);
        QCOMPARE(target.commandTimeout, command);
        // ADO's own pieces never reach the ODBC driver; FreeTDS has a limit of its own.
        QVERIFY2(!target.databaseName.contains(QLatin1String("Connect Timeout"), Qt::CaseInsensitive) &&
                     !target.databaseName.contains(QLatin1String("Command Timeout"), Qt::CaseInsensitive),
                 qPrintable(target.databaseName));
        // FreeTDS gets the command limit as its own Timeout, which must be the last piece.
        if (target.databaseName.contains(QLatin1String("FreeTDS")))
            QVERIFY2(target.databaseName.endsWith(QStringLiteral(";Timeout=%1;").arg(command)),
                     qPrintable(target.databaseName));
    }
}

// Piece numbers count from 1 and character positions from 1, pointing at the start of the piece.
// For example, the 20-character provider piece plus the 13-character password piece put piece 3 at
// character 34.
void TestConnectionString::rejectsBadStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown provider")
        << "Provider=Microsoft.Jet.OLEDB.4.0;Password=kvw;Data Source=c:\\zq\\orvo.mdb"
        << "Unknown provider \"Microsoft.Jet.OLEDB.4.0\" in the connection string";
    QTest::newRow("no provider") << "User ID=orvo;Password=kvw;Data Source=10.0.0.5"
                                 << "The connection string names no provider";
    // A string of blanks only counts as empty.
    QTest::newRow("empty") << "  "
                           << "The connection string is empty";
    // A message names the place of the fault, never the text there, which may be
    // part of a password.
    QTest::newRow("piece without value")
        << "Provider=SQLOLEDB.1;Password=kvw;User ID;Data Source=10.0.0.5"
        << "Malformed connection string: piece 3 (at character 34) has no value";
    // An unquoted semicolon cuts the password short, so its tail becomes a piece with no '='; only
    // its place is reported.
    QTest::newRow("password with an unquoted semicolon")
        << "Provider=SQLOLEDB.1;Password=kvw;xyzzy;Data Source=10.0.0.5"
        << "Malformed connection string: piece 3 (at character 34) has no value";
    QTest::newRow("value without name")
        << "Provider=SQLOLEDB.1;Password=kvw;=10.0.0.5"
        << "Malformed connection string: piece 3 (at character 34) has a value but no name";
    // The position given is where the piece starts, not where the quote opens.
    QTest::newRow("unclosed quote")
        << "Provider=SQLOLEDB.1;Data Source=10.0.0.5;Password=\"kvw"
        << "Malformed connection string: the value of piece 3 (at character 42) has no closing quote";
    QTest::newRow("text after quote") << "Provider=SQLOLEDB.1;Password='kvw' xyzzy;Data Source=10.0.0.5"
                                      << "Malformed connection string: the value of piece 2 (at character "
                                         "21) goes on after its closing quote";
    // The timeouts must be whole, non-negative numbers; words and negatives are both refused.
    QTest::newRow("connect timeout in words")
        << "Provider=SQLOLEDB.1;Password=kvw;Data Source=10.0.0.5;Connect Timeout=soon"
        << "The connection string's \"Connect Timeout\" is not a whole number of seconds";
    QTest::newRow("negative command timeout")
        << "Provider=SQLOLEDB.1;Password=kvw;Data Source=10.0.0.5;Command Timeout=-5"
        << "The connection string's \"Command Timeout\" is not a whole number of seconds";
    // Each engine has its own required piece: a server for SQL Server, a driver or data source for
    // ODBC, and a file for SQLite.
    QTest::newRow("SQL Server without server")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Initial Catalog=bbSql"
        << "The connection string names no server (Data Source)";
    QTest::newRow("ODBC without source")
        << "Provider=MSDASQL.1;User ID=orvo;Password=kvw;Initial Catalog=bbSql"
        << "The ODBC connection string names no driver or data source";
    QTest::newRow("SQLite without file")
        << "Provider=SQLite;Password=kvw"
        << "The connection string names no SQLite database file (Data Source)";
}

void TestConnectionString::rejectsBadStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Each message is compared exactly and must not contain the password or the stray word from
    // the row.
    try {
        resolveConnectionString(text);
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), message);
        QVERIFY(!e.message().contains(QLatin1String("kvw")));
        QVERIFY(!e.message().contains(QLatin1String("xyzzy")));
    }
}

// QSQLITE creates a missing file when it opens one, so the check matters: opening must fail first
// and leave no file behind.
void TestConnectionString::missingSqliteFileIsNotCreated()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing.db"));
    Connection connection;
    connection.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + file);
    try {
        connection.open();
        QFAIL("opened a missing database");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), QStringLiteral("The SQLite database file \"%1\" does not exist").arg(file));
    }
    QVERIFY(!connection.connected());
    QVERIFY(!QFile::exists(file));
}

// Masking puts eight asterisks in place of each password value and keeps the rest, spacing
// included; an empty password stays empty.
void TestConnectionString::masksPasswords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");

    QTest::newRow("suite default")
        << orvoProfile
        << "Provider=SQLOLEDB.1;Persist Security Info=True;User ID=orvo;Password=********;"
           "Initial Catalog=bbSql;Data Source=10.0.0.5;";
    QTest::newRow("empty password stays empty") << "User ID=sa;Password=;Data Source=x"
                                                << "User ID=sa;Password=;Data Source=x";
    // The key matches in any case, and the blanks around the value are kept.
    QTest::newRow("any case") << "password = abc ;Data Source=x"
                              << "password = ******** ;Data Source=x";
    QTest::newRow("quoted with semicolon") << "Password='a;b';User ID=x"
                                           << "Password=********;User ID=x";
    QTest::newRow("braced ODBC PWD") << "DSN=k;PWD={se;cr}}et};UID=sa"
                                     << "DSN=k;PWD=********;UID=sa";
    // Masking also reaches into Extended Properties, whether that value is quoted or braced.
    QTest::newRow("inside Extended Properties")
        << "Provider=MSDASQL;Extended Properties=\"DSN=k;UID=sa;PWD=secret\";Password=kvw"
        << "Provider=MSDASQL;Extended Properties=\"DSN=k;UID=sa;PWD=********\";Password=********";
    QTest::newRow("quoted PWD inside quoted Extended Properties")
        << "Provider=MSDASQL;Extended Properties=\"DSN=k;PWD=\"\"se;cr\"\"\"\"et\"\";UID=sa\";User ID=x"
        << "Provider=MSDASQL;Extended Properties=\"DSN=k;PWD=********;UID=sa\";User ID=x";
    QTest::newRow("Extended Properties in braces")
        << "Provider=MSDASQL;Extended Properties={DSN=k;PWD={se;cr}}}}et}};UID=sa};User ID=x"
        << "Provider=MSDASQL;Extended Properties={DSN=k;PWD=********;UID=sa};User ID=x";
    // When a quote or brace is left open, or an unquoted semicolon splits the value, everything
    // from the password value to the end is replaced by the mask.
    QTest::newRow("an open quote swallows a later password")
        << "Provider=SQLOLEDB;Data Source=\"db1;Password=secret;User ID=sa"
        << "Provider=SQLOLEDB;Data Source=\"db1;Password=********";
    // A password piece is found even inside another piece's braced value.
    QTest::newRow("a value braced around a password")
        << "Provider=SQLOLEDB;Data Source={db1;Password=secret};User ID=sa"
        << "Provider=SQLOLEDB;Data Source={db1;Password=********};User ID=sa";
    QTest::newRow("a password opening a brace it never closes")
        << "User ID=sa;Password={se;cret;Data Source=db1"
        << "User ID=sa;Password=********";
    QTest::newRow("a password whose braces do not enclose it")
        << "User ID=sa;Password={se;cr}et;Data Source=db1"
        << "User ID=sa;Password=********";
    QTest::newRow("a password with an unquoted semicolon") << "User ID=sa;Password=se;cret;Data Source=db1"
                                                           << "User ID=sa;Password=********";
    // Any key ending in "Password" is masked, as is the ODBC key PWD.
    QTest::newRow("any key ending in Password")
        << "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=secret;Data Source=x"
        << "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=********;Data Source=x";
    // Unlike resolving, masking does not throw on broken text.
    QTest::newRow("broken text never throws") << "Data Source=x;Password=\"abc"
                                              << "Data Source=x;Password=********";
    QTest::newRow("no password") << "Provider=SQLite;Data Source=/tmp/a.db"
                                 << "Provider=SQLite;Data Source=/tmp/a.db";
}

void TestConnectionString::masksPasswords()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(maskPassword(text), masked);
}

void TestConnectionString::generatedStringsNeverShowThePassword()
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // Draws 2000 generated strings from a fixed seed, so a failure can be repeated.
    pw::test::SecretStringGenerator generator(20240610);
    for (int i = 0; i < 2000; ++i) {
        const pw::test::SecretString made = generator.next();
        const QString masked = maskPassword(made.text);
        // Testing for any digit at all relies on generated strings having digits only in their
        // passwords.
        QVERIFY2(!masked.contains(digit), qPrintable(made.text + QStringLiteral("  ->  ") + masked));
        // Resolving may throw on a generated string; only the message's content is checked, never
        // whether it threw.
        try {
            resolveConnectionString(made.text);
        } catch (const DbError& e) {
            for (const QString& run : pw::test::SecretStringGenerator::digitRuns(made.password))
                QVERIFY2(!e.message().contains(run),
                         qPrintable(made.text + QStringLiteral("  ->  ") + e.message()));
        }
    }
}

void TestConnectionString::writtenValuesReadBack_data()
{
    QTest::addColumn<QString>("value");
    // The values cover braces, both quote kinds, a semicolon, blanks, '=' and an empty value; each
    // row is named after its value.
    for (const char* value :
         {"kvw", "{kvw}", "{kv}w", "k;v\"w", "\"kvw\"", "'kvw'", " kvw ", "k=v", "}{", ""})
        QTest::newRow(value) << QString::fromLatin1(value);
}

void TestConnectionString::writtenValuesReadBack()
{
    QFETCH(QString, value);
    // writtenValue must give text that reads back exactly, both through the piece parser and
    // through a full resolve. Driver={SQL Server} is there so the resolve takes the
    // explicit-driver path on every system.
    const QString text = QStringLiteral("Provider=SQLOLEDB.1;Password=") + writtenValue(value) +
                         QStringLiteral(";Data Source=db1;Driver={SQL Server}");
    QCOMPARE(pieceValue(parseConnectionString(text), QStringLiteral("Password")), value);
    QCOMPARE(resolveConnectionString(text).password, value);
}

// odbcConnectText appends UID and PWD to the resolved text. A value holding ';' or '}', or
// starting with '{', is wrapped in braces with each '}' doubled; for example, p;w}d becomes
// {p;w}}d}.
void TestConnectionString::odbcTextCarriesCredentials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("odbc");

    QTest::newRow("added at the end")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=kvw;Data Source=db1;Driver={SQL Server}"
        << "DRIVER={SQL Server};SERVER=db1;UID=orvo;PWD=kvw;";
    QTest::newRow("separators braced")
        << "Provider=SQLOLEDB.1;User ID=O'Brien;Password=\"p;w}d\";Data Source=db1;Driver={SQL Server}"
        << "DRIVER={SQL Server};SERVER=db1;UID=O'Brien;PWD={p;w}}d};";
    // A wholly braced ADO password resolves to a;b and is braced again for ODBC.
    QTest::newRow("braced ADO password")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password={a;b};Data Source=db1;Driver={SQL Server}"
        << "DRIVER={SQL Server};SERVER=db1;UID=orvo;PWD={a;b};";
    QTest::newRow("password starting with a brace")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password={kv}w;Data Source=db1;Driver={SQL Server}"
        << "DRIVER={SQL Server};SERVER=db1;UID=orvo;PWD={{kv}}w};";
    // The quotes protect the braces, so they are part of the password and get doubled inside new
    // braces.
    QTest::newRow("quoted password in braces keeps them")
        << "Provider=SQLOLEDB.1;User ID=orvo;Password=\"{kvw}\";Data Source=db1;Driver={SQL Server}"
        << "DRIVER={SQL Server};SERVER=db1;UID=orvo;PWD={{kvw}}};";
    QTest::newRow("no credentials") << "Provider=MSDASQL;Data Source=Kitchen"
                                    << "DSN=Kitchen;";
    // A UID already in the ODBC text wins, so ADO's User ID is dropped, but the ADO password is
    // still added.
    QTest::newRow("ODBC text's own UID kept")
        << "Provider=MSDASQL;User ID=sa;Password=pw;Extended Properties=\"DSN=Kitchen;UID=admin\""
        << "DSN=Kitchen;UID=admin;PWD=pw;";
}

void TestConnectionString::odbcTextCarriesCredentials()
{
    QFETCH(QString, text);
    QFETCH(QString, odbc);
    QCOMPARE(odbcConnectText(resolveConnectionString(text)), odbc);
}

// Each row is an ODBC text. In some of them ".dsn" appears in a server, catalog, password or user,
// which QODBC's check would take for a file data source.
void TestConnectionString::qodbcGetsTheTextUnchanged_data()
{
    QTest::addColumn<QString>("odbc");
    QTest::newRow("driver") << "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1433;UID=orvo;PWD=kvw;";
    QTest::newRow("data source name") << "DSN=Kitchen;DATABASE=bbSql;UID=sa;";
    QTest::newRow("data source name and server") << "DSN=Kitchen;SERVER=db1;";
    QTest::newRow("file data source") << "FILEDSN=c:\\zq\\kitchen.dsn;UID=sa;";
    // QODBC would read these as file data sources.
    QTest::newRow("server holding .dsn")
        << "DRIVER={FreeTDS};SERVER=shop.dsn.lan;PORT=1433;DATABASE=bbSql;UID=orvo;PWD=kvw;";
    QTest::newRow("catalog holding .DSN")
        << "DRIVER={SQL Server};SERVER=db1;DATABASE=orders.DSN;UID=orvo;PWD={k;w};";
    QTest::newRow("password holding .dsn") << "DRIVER={SQL Server};SERVER=db1;UID=orvo;PWD={pass.dsn;word};";
    QTest::newRow("user holding .dsn, no password") << "DRIVER={SQL Server};SERVER=db1;UID=kitchen.dsn;";
    QTest::newRow("no credentials") << "DRIVER={SQL Server};SERVER=db1.dsn;Trusted_Connection=Yes;";
    QTest::newRow("data source name and a catalog holding .dsn") << "DSN=Kitchen;DATABASE=a.dsn;UID=sa;";
}

void TestConnectionString::qodbcGetsTheTextUnchanged()
{
    QFETCH(QString, odbc);
    // qodbcArguments splits the text into the database name, user and password given to QODBC;
    // asQodbcSendsIt rebuilds what QODBC then sends.
    const QString sent = asQodbcSendsIt(qodbcArguments(odbc));
    // Texts without ".dsn", or genuinely FILEDSN, must come back character for character.
    if (!odbc.contains(QLatin1String(".dsn"), Qt::CaseInsensitive) ||
        odbc.startsWith(QLatin1String("FILEDSN="))) {
        QCOMPARE(sent, odbc);
        return;
    }
    QVERIFY2(!sent.startsWith(QLatin1String("FILEDSN="), Qt::CaseInsensitive), qPrintable(sent));
    // The other texts may be rearranged, but they must not become FILEDSN and must carry the same
    // pieces.
    QStringList expected = odbcMeaning(odbc);
    QStringList actual = odbcMeaning(sent);
    if (!odbc.contains(QLatin1String("PWD="))) // an empty PWD says nothing
        actual.removeAll(QStringLiteral("PWD="));
    QCOMPARE(actual, expected);
    // The first of DSN and DRIVER is the one the driver manager uses.
    QCOMPARE(sent.section(QLatin1Char('='), 0, 0), odbc.section(QLatin1Char('='), 0, 0));
}

void TestConnectionString::dataSourceNamedLikeAFileIsRefused()
{
    try {
        // A DSN named like a file cannot get past QODBC's check, so it is refused; the message
        // must still leave out the password.
        qodbcArguments(QStringLiteral("DSN=kitchen.dsn;UID=sa;PWD=kvw;"));
        QFAIL("no error");
    } catch (const DbError& e) {
        QVERIFY(!e.message().contains(QLatin1String("kvw")));
    }
}

void TestConnectionString::silentServerFailsWithinTheConnectTimeout_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("limit");
    // The second row also shows that a catalog holding ".dsn" still reaches the driver and runs
    // into the connect limit.
    QTest::newRow("Connect Timeout=2") << "Connect Timeout=2;" << 2;
    QTest::newRow("Connect Timeout=4, catalog holding .dsn")
        << "Connect Timeout=4;Initial Catalog=shop.dsn;" << 4;
}

void TestConnectionString::silentServerFailsWithinTheConnectTimeout()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    QFETCH(QString, extra);
    QFETCH(int, limit);
    // Accepts every connection (the system does, from its backlog) and never says a word.
    QTcpServer silent;
    // Nothing reads from this listener, so after the handshake the client waits for a login answer
    // that never comes.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    Connection connection;
    connection.setConnectionString(sqlServerOn(silent.serverPort(), extra));
    QElapsedTimer timer;
    timer.start();
    try {
        connection.open();
        QFAIL("connected to a server that never answers");
    } catch (const DbError& e) {
        const qint64 elapsed = timer.elapsed();
        // The window runs from half a second before the limit to two seconds after it; for
        // example, a limit of 2 allows 1500 to 4000 ms.
        QVERIFY2(elapsed >= limit * 1000 - 500 && elapsed <= (limit + 2) * 1000,
                 qPrintable(QString::number(elapsed)));
        // The server is named as written in Data Source (host,port), followed by the limit and
        // which timeout ran out.
        QVERIFY2(e.message().startsWith(QStringLiteral("No answer from the server \"127.0.0.1,%1\" within %2 "
                                                       "seconds (Connect Timeout): ")
                                            .arg(silent.serverPort())
                                            .arg(limit)),
                 qPrintable(e.message()));
        QVERIFY2(!e.message().contains(QLatin1String("Secret99")), qPrintable(e.message()));
    }
    QVERIFY(!connection.connected());
}

void TestConnectionString::closedPortFailsAtOnce_data()
{
    QTest::addColumn<QString>("extra");
    // Rows add nothing, a catalog holding ".dsn", and a quoted password holding ".dsn" and a
    // semicolon.
    QTest::newRow("plain") << QString();
    // The driver itself is reached, not a file data source named after the catalog.
    QTest::newRow("catalog holding .dsn") << "Initial Catalog=shop.dsn;";
    QTest::newRow("password holding .dsn and a semicolon") << "Password=\"Secret99.dsn;x\";";
}

void TestConnectionString::closedPortFailsAtOnce()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    QFETCH(QString, extra);
    // A port of 0 means no free port could be found, so the test stops there.
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    Connection connection;
    connection.setConnectionString(sqlServerOn(port, extra));
    QElapsedTimer timer;
    timer.start();
    try {
        connection.open();
        QFAIL("connected to nothing");
    } catch (const DbError& e) {
        // A refused connection must fail well inside two seconds rather than wait for the connect
        // limit.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(e.message().startsWith(
                     QStringLiteral("Could not connect to the server \"127.0.0.1,%1\": ").arg(port)),
                 qPrintable(e.message()));
        // FreeTDS itself answered: the text was not taken for a file data source.
        QVERIFY2(e.message().contains(QLatin1String("[FreeTDS]")), qPrintable(e.message()));
        QVERIFY2(!e.message().contains(QLatin1String("Secret99")), qPrintable(e.message()));
    }
    QVERIFY(!connection.connected());
}

void TestConnectionString::sessionOpensWithRowCountsOn()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    // The fake server records plain batches and procedure calls separately, and port 0 means it
    // failed to listen.
    pw::test::FakeTdsServer server;
    QVERIFY(server.port() != 0);
    Connection connection;
    connection.setConnectionString(sqlServerOn(server.port(), QStringLiteral("Connect Timeout=5;")));
    connection.open();
    QVERIFY(connection.connected());
    // A plain batch: inside a procedure call (a prepared statement) the SET would end with the call.
    QVERIFY2(server.batches().contains(QStringLiteral("SET NOCOUNT OFF")),
             qPrintable(server.batches().join('|')));
    // calls() holds the procedure calls; none of them may carry the NOCOUNT setting.
    QVERIFY(server.calls().filter(QStringLiteral("NOCOUNT")).isEmpty());
}

void TestConnectionString::statementsCarryTheCommandTimeout()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    pw::test::FakeTdsServer server;
    // Each round opens a fresh connection, so the default of 30 and an explicit 7 are each checked
    // on their own string.
    for (const auto& [extra, seconds] :
         {std::pair{QString(), 30}, std::pair{QStringLiteral("Command Timeout=7;"), 7}}) {
        Connection connection;
        connection.setConnectionString(
            sqlServerOn(server.port(), QStringLiteral("Connect Timeout=5;") + extra));
        connection.open();
        QSqlQuery query(connection.database());
        connection.prepare(query, QStringLiteral("UPDATE Invoices SET Status = 0"));
        // prepare sets the statement's ODBC query timeout from the command limit, and
        // odbcQueryTimeout reads it back.
        QCOMPARE(odbcQueryTimeout(query), std::optional<int>(seconds));
        connection.close();
    }
}

void TestConnectionString::silentStatementFailsWithinTheCommandTimeout_data()
{
    QTest::addColumn<bool>("cancelAnswered");
    QTest::addColumn<int>("longest");
    // The driver cancels the statement at the limit and waits as long again for the
    // server to confirm; a server that says nothing more is then given up.
    QTest::newRow("the server confirms the cancel") << true << 2000;
    QTest::newRow("the server says nothing more") << false << 4000;
}

void TestConnectionString::silentStatementFailsWithinTheCommandTimeout()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    QFETCH(bool, cancelAnswered);
    QFETCH(int, longest);
    pw::test::FakeTdsServer server;
    // The server answers nothing to a WAITFOR batch; the second argument says whether it still
    // confirms the cancel.
    server.stayQuietOn(QStringLiteral("WAITFOR"), cancelAnswered);
    Connection connection;
    connection.setConnectionString(
        sqlServerOn(server.port(), QStringLiteral("Connect Timeout=5;Command Timeout=2;")));
    connection.open();
    Parameters none;
    QElapsedTimer timer;
    timer.start();
    try {
        runStatement(connection, QStringLiteral("WAITFOR DELAY '01:00:00'"), none, nullptr);
        QFAIL("a statement the server never answered succeeded");
    } catch (const DbError& e) {
        const qint64 elapsed = timer.elapsed();
        // The lower bound of 1750 ms allows slack below the 2 second limit; the upper bound adds
        // two seconds to the longest wait the row expects.
        QVERIFY2(elapsed >= 1750 && elapsed <= longest + 2000, qPrintable(QString::number(elapsed)));
        QVERIFY2(e.message().startsWith(
                     QStringLiteral(
                         "No answer from the server \"127.0.0.1,%1\" within 2 seconds (Command Timeout): ")
                         .arg(server.port())),
                 qPrintable(e.message()));
        QVERIFY(!e.message().contains(QLatin1String("Secret99")));
    }
}

void TestConnectionString::rowCountsTheServerKeepsToItselfStayUnknown_data()
{
    // Rows give the count the fake server reports and what execute should return; -1 means the
    // server sends no count.
    QTest::addColumn<int>("reported");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("three rows") << 3 << std::optional<int>(3);
    QTest::newRow("no row") << 0 << std::optional<int>(0);
    QTest::newRow("not said (NOCOUNT)") << -1 << std::optional<int>();
}

void TestConnectionString::rowCountsTheServerKeepsToItselfStayUnknown()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        QSKIP("The Qt ODBC driver is not installed");
    QFETCH(int, reported);
    QFETCH(std::optional<int>, expected);
    pw::test::FakeTdsServer server;
    // UPDATE batches get the given count back from the fake server, or no count when it is -1.
    server.countRows(QStringLiteral("UPDATE"), reported);
    Connection connection;
    connection.setConnectionString(sqlServerOn(server.port(), QStringLiteral("Connect Timeout=5;")));
    connection.open();
    Command command(&connection);
    command.setCommandText(QStringLiteral("UPDATE Invoices SET TimeStampCooked = NULL WHERE InvoiceNum = 7"));
    // An unsent count comes back as an empty optional rather than 0.
    QCOMPARE(command.execute(), expected);
    // adoRowCount turns an unknown count into -1 and leaves known counts as they are.
    QCOMPARE(adoRowCount(command.execute()), expected.value_or(-1));
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, since no widget is used here.
QTEST_GUILESS_MAIN(TestConnectionString)
#include "test_connection_string.moc"
