#include "db/dialect.h"

#include "db/sqlite_procedures.h"

#include <QLocale>
#include <QRegularExpression>

namespace pw::db {

void Dialect::prepareConnection(QSqlDatabase&) const {}

std::unique_ptr<Dialect> Dialect::forEngine(Engine engine)
{
    if (engine == Engine::Sqlite)
        return std::make_unique<SqliteDialect>();
    // An ODBC data source is treated as SQL Server: the suite runs on nothing else.
    return std::make_unique<SqlServerDialect>();
}

QString Dialect::tableName(const QString& name) const
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : quotedName(name);
}

QString SqlServerDialect::dateTimeText(const QDateTime& value) const
{
    return value.toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
}

// The milliseconds after a colon, which the server reads as milliseconds.
QString SqlServerDialect::dateTimeMsText(const QDateTime& value) const
{
    return value.toString(QStringLiteral("yyyyMMdd HH:mm:ss:zzz"));
}

QString SqlServerDialect::selectTop1(const QString& selectRest) const
{
    return QStringLiteral("SELECT TOP 1 ") + selectRest;
}

QStringList SqlServerDialect::minuteWindowLines(const QString& column, const QDateTime& start,
                                                const QDateTime& end) const
{
    const QString format = QStringLiteral("yyyyMMdd HH:mm");
    return {QStringLiteral("(") + column + QStringLiteral(" > '") + start.toString(format) +
                QLatin1Char('\''),
            QStringLiteral("AND ") + column + QStringLiteral(" < '") + end.toString(format) +
                QStringLiteral("')")};
}

QStringList SqlServerDialect::inclusiveMinuteWindowLines(const QString& column, const QDateTime& start,
                                                         const QDateTime& end) const
{
    const QString format = QStringLiteral("yyyyMMdd HH:mm");
    return {QStringLiteral("(") + column + QStringLiteral(" >= '") + start.toString(format) +
                QLatin1Char('\''),
            QStringLiteral("AND ") + column + QStringLiteral(" <= '") + end.toString(format) +
                QStringLiteral("')")};
}

// "10 Mar 2026 18:00:00": the month by its English abbreviation whatever the
// workstation's language, which is the one the server reads.
QString SqlServerDialect::clockTimeText(const QDateTime& value) const
{
    return QLocale::c().toString(value, QStringLiteral("dd MMM yyyy HH:mm:ss"));
}

QString SqlServerDialect::identityInsertText(const QString& insertSql, const QString& idParam) const
{
    return insertSql + QStringLiteral(" SELECT :") + idParam + QStringLiteral(" = @@Identity");
}

// The bytes, which the server converts into whichever text or binary type the column has.
QVariant SqlServerDialect::textAsLongBinary(const QString& text) const
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(text.toLatin1());
}

QString SqlServerDialect::sysDataUpsertText() const
{
    return QStringLiteral(
        "IF NOT EXISTS (SELECT NULL FROM SysData WHERE Class=:SClass AND Item=:SItem) INSERT INTO SysData "
        "(Class, "
        "Item, Value, Value2) VALUES(:IClass,:IItem,:IValue,:IValue2) ELSE UPDATE SysData SET Value = "
        ":UValue,Value2 = :UValue2 WHERE Class=:UClass AND Item=:UItem");
}

QString SqlServerDialect::execProcedureText(const QString& procedure, const QString& arguments) const
{
    return QStringLiteral("EXEC ") + procedure + QLatin1Char(' ') + arguments;
}

QString SqlServerDialect::quotedName(const QString& name) const
{
    return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QStringLiteral("]]")) +
           QLatin1Char(']');
}

// The catalogue holds every kind of object; a copy is a table of that name.
QString SqlServerDialect::savedSettingsCopiesText() const
{
    return QStringLiteral(
        "SELECT sysobjects.name, sysobjects.crdate FROM sysobjects WHERE sysobjects.name like "
        "'SYSDATA_%' ORDER BY sysobjects.crdate DESC");
}

QString SqlServerDialect::copyTableText(const QString& target, const QString& source) const
{
    return QStringLiteral("SELECT * INTO ") + tableName(target) + QStringLiteral(" FROM ") +
           tableName(source);
}

QString SqlServerDialect::dropTillPostDatesText() const
{
    return QStringLiteral("IF EXISTS(SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = "
                          "'TEMPTILLPOSTDATES') DROP TABLE TEMPTILLPOSTDATES");
}

QString SqlServerDialect::collectTillPostDatesText() const
{
    return QStringLiteral("SELECT DISTINCT CAST(CONVERT(NVARCHAR, [DATE], 112) + ' 12:00:00' AS DATETIME) AS "
                          "CASHUPDATE INTO TEMPTILLPOSTDATES FROM TILLPOST");
}

QString SqlServerDialect::insertMissingCashPostsText() const
{
    return QStringLiteral(
        "INSERT INTO CASHPOST ([DATE], POSTED) (SELECT CASHUPDATE, 0 FROM TEMPTILLPOSTDATES LEFT  "
        "JOIN CASHPOST ON CASHPOST.[DATE] = TEMPTILLPOSTDATES.[CASHUPDATE] WHERE [DATE] IS NULL)");
}

QString SqlServerDialect::linkTillPostsText() const
{
    return QStringLiteral(
        "UPDATE TILLPOST SET FKCASHPOSTID=CASHPOST.CASHPOSTID FROM TILLPOST, CASHPOST WHERE "
        "(TILLPOST.[DATE] >= (CASHPOST.[DATE]-0.5)) AND (TILLPOST.[DATE] <= CASHPOST.[DATE]+0.5)");
}

// Stored as ISO text, which sorts and compares correctly as text.
QString SqliteDialect::dateTimeText(const QDateTime& value) const
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString SqliteDialect::dateTimeMsText(const QDateTime& value) const
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString SqliteDialect::selectTop1(const QString& selectRest) const
{
    return QStringLiteral("SELECT ") + selectRest + QStringLiteral(" LIMIT 1");
}

// As text, a bound without seconds sorts before every value stored on its minute,
// and one with seconds after its own value written with milliseconds; compared as
// day numbers, "05:00", "05:00:00" and "05:00:00.000" are the same instant, as
// SQL Server compares them.
QStringList SqliteDialect::minuteWindowLines(const QString& column, const QDateTime& start,
                                             const QDateTime& end) const
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString value = QStringLiteral("julianday(") + column + QLatin1Char(')');
    return {QStringLiteral("(") + value + QStringLiteral(" > julianday('") + start.toString(format) +
                QStringLiteral("')"),
            QStringLiteral("AND ") + value + QStringLiteral(" < julianday('") + end.toString(format) +
                QStringLiteral("'))")};
}

QStringList SqliteDialect::inclusiveMinuteWindowLines(const QString& column, const QDateTime& start,
                                                      const QDateTime& end) const
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString value = QStringLiteral("julianday(") + column + QLatin1Char(')');
    return {QStringLiteral("(") + value + QStringLiteral(" >= julianday('") + start.toString(format) +
                QStringLiteral("')"),
            QStringLiteral("AND ") + value + QStringLiteral(" <= julianday('") + end.toString(format) +
                QStringLiteral("'))")};
}

QString SqliteDialect::clockTimeText(const QDateTime& value) const
{
    return dateTimeText(value);
}

// The command reads the new key from the driver after the INSERT.
QString SqliteDialect::identityInsertText(const QString& insertSql, const QString&) const
{
    return insertSql;
}

// The schema declares such columns as text; a blob would read back the same but no
// longer compare or sort with the text values beside it.
QVariant SqliteDialect::textAsLongBinary(const QString& text) const
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// No unique index on (Class, Item) is assumed: update what is there, insert when
// nothing was. The command runs both statements in one transaction.
QString SqliteDialect::sysDataUpsertText() const
{
    return QStringLiteral(
        "UPDATE SysData SET Value = :UValue,Value2 = :UValue2 WHERE Class=:UClass AND Item=:UItem;\n"
        "INSERT INTO SysData (Class, Item, Value, Value2) SELECT :IClass,:IItem,:IValue,:IValue2 "
        "WHERE NOT EXISTS (SELECT NULL FROM SysData WHERE Class=:SClass AND Item=:SItem)");
}

QString SqliteDialect::execProcedureText(const QString& procedure, const QString& arguments) const
{
    return QStringLiteral("SELECT ") + procedure + QLatin1Char('(') + arguments + QLatin1Char(')');
}

void SqliteDialect::prepareConnection(QSqlDatabase& db) const
{
    registerSqliteProcedures(db);
}

QString SqliteDialect::quotedName(const QString& name) const
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// SQLite keeps no creation date; the catalogue's row order is the order the
// tables were made in.
QString SqliteDialect::savedSettingsCopiesText() const
{
    return QStringLiteral("SELECT name, NULL AS crdate FROM sqlite_master WHERE type = 'table' AND name LIKE "
                          "'SYSDATA_%' ORDER BY rowid DESC");
}

QString SqliteDialect::copyTableText(const QString& target, const QString& source) const
{
    return QStringLiteral("CREATE TABLE ") + tableName(target) + QStringLiteral(" AS SELECT * FROM ") +
           tableName(source);
}

QString SqliteDialect::dropTillPostDatesText() const
{
    return QStringLiteral("DROP TABLE IF EXISTS TEMPTILLPOSTDATES");
}

// Date-times are stored as "yyyy-MM-dd hh:mm:ss" text; the noon and the half-day
// window are written in the same form, so that they compare as text.
QString SqliteDialect::collectTillPostDatesText() const
{
    return QStringLiteral("CREATE TABLE TEMPTILLPOSTDATES AS SELECT DISTINCT strftime('%Y-%m-%d 12:00:00', "
                          "\"DATE\") AS CASHUPDATE FROM TILLPOST");
}

QString SqliteDialect::insertMissingCashPostsText() const
{
    return QStringLiteral(
        "INSERT INTO CASHPOST (\"DATE\", POSTED) SELECT CASHUPDATE, 0 FROM TEMPTILLPOSTDATES "
        "LEFT JOIN CASHPOST ON CASHPOST.\"DATE\" = TEMPTILLPOSTDATES.CASHUPDATE WHERE "
        "CASHPOST.\"DATE\" IS NULL");
}

QString SqliteDialect::linkTillPostsText() const
{
    return QStringLiteral("UPDATE TILLPOST SET FKCASHPOSTID = CASHPOST.CASHPOSTID FROM CASHPOST WHERE "
                          "TILLPOST.\"DATE\" >= datetime(CASHPOST.\"DATE\", '-12 hours') AND "
                          "TILLPOST.\"DATE\" <= datetime(CASHPOST.\"DATE\", '+12 hours')");
}

} // namespace pw::db
