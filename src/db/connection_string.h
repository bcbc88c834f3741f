#pragma once

#include <QList>
#include <QString>

namespace pw::db {

// The engines the program talks to.
enum class Engine
{
    SqlServer,
    Odbc,
    Sqlite
};

// The limits used when a connection string does not set them: ADO's own defaults.
inline constexpr int kDefaultConnectTimeout = 15;
inline constexpr int kDefaultCommandTimeout = 30;

// What it takes to open a connection with Qt SQL, derived from an ADO-style
// connection string ("Provider=SQLOLEDB.1;User ID=...;...").
struct ConnectionTarget
{
    Engine engine = Engine::SqlServer;
    QString driver;       // Qt SQL driver name: "QODBC" or "QSQLITE"
    QString databaseName; // the ODBC connection text without credentials, or the SQLite file
    QString userName;
    QString password;
    QString server;                              // what messages call the server (never a credential)
    int connectTimeout = kDefaultConnectTimeout; // seconds to wait for the server at login
    int commandTimeout = kDefaultCommandTimeout; // seconds to wait for any one statement
};

// One "name=value" piece of a connection string.
struct ConnectionPiece
{
    QString key;              // trimmed
    QString value;            // what it means: its quotes, or the ODBC braces around it, taken off
    qsizetype start = 0;      // where the piece begins in the text (its name)
    qsizetype valueStart = 0; // where its value is written (at its quote or brace, if any)
    qsizetype valueEnd = 0;   // one past the written value (after its closing quote or brace)
    QChar enclosure;          // '"', '\'' or '{' around the written value; none for a plain one
};
using ConnectionPieces = QList<ConnectionPiece>;

// Splits "a=b;c=d" into its pieces, keeping their order. A value may be enclosed in
// double or single quotes (a doubled quote stands for itself) or in ODBC braces ("}}"
// stands for "}"), and may then hold semicolons. Throws DbError naming the fault by
// its place, never by the text there, which may be part of a password.
ConnectionPieces parseConnectionString(const QString& text);

// The value of the first piece with the key, compared without regard to case; empty when none has it.
QString pieceValue(const ConnectionPieces& pieces, const QString& key);
bool hasPiece(const ConnectionPieces& pieces, const QString& key);

// How a value must be written after "key=" so that it reads back exactly as given.
QString writtenValue(const QString& value);

// Throws DbError naming what is wrong: an unknown provider, a malformed string,
// a missing data source, a time limit that is not a number of seconds.
ConnectionTarget resolveConnectionString(const QString& text);

// The same text with the value of every password ("Password", "PWD", "... Password")
// replaced by asterisks, at any depth of nesting (an ODBC text inside "Extended
// Properties"). Reads the text as parseConnectionString does; where that fails, every
// password-like piece from the fault on is hidden to the end of the text. Never throws.
QString maskPassword(const QString& text);

// The ODBC driver used for SQL Server when the string does not name one.
QString defaultSqlServerOdbcDriver();

// The complete ODBC connection text of an ODBC target: its databaseName with the
// user and password added as UID and PWD (braced when they hold separators),
// unless the text already carries them.
QString odbcConnectText(const ConnectionTarget& target);

// What QODBC must be given so that the text it hands the driver manager means
// exactly odbcText. QODBC puts "DSN=" before a text naming no driver or server and
// "FILEDSN=" before any text that mentions ".dsn"; it adds ";UID=" and ";PWD=" with
// the user and password as they are given, and looks at neither for ".dsn".
struct QodbcArguments
{
    QString databaseName;
    QString userName;
    QString password;
};
// Throws DbError when the text cannot be passed unchanged (a data source name holding ".dsn").
QodbcArguments qodbcArguments(const QString& odbcText);

// The text QODBC (Qt 6.4) builds from its arguments for SQLDriverConnect.
QString qodbcConnectText(const QodbcArguments& arguments);

} // namespace pw::db
