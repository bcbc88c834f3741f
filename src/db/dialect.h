#pragma once

#include "db/connection_string.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace pw::db {

class Parameters;

// Every SQL form on which the engines differ lives in one dialect object per engine.
class Dialect
{
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;

    // The text inside the quotes of a date-time literal.
    virtual QString dateTimeText(const QDateTime& value) const = 0;
    QString dateTimeLiteral(const QDateTime& value) const
    {
        return QLatin1Char('\'') + dateTimeText(value) + QLatin1Char('\'');
    }
    // The same to the millisecond, as the activity log stamps its rows.
    virtual QString dateTimeMsText(const QDateTime& value) const = 0;

    // "SELECT <rest>" limited to its first row.
    virtual QString selectTop1(const QString& selectRest) const = 0;

    // A strict window on a date-time column as two lines, "(<column> > <start>" and
    // "AND <column> < <end>)", with both bounds written to the minute and compared as
    // date-times: a value stamped exactly on a bound lies outside.
    virtual QStringList minuteWindowLines(const QString& column, const QDateTime& start,
                                          const QDateTime& end) const = 0;
    // The same window with both bounds included: "(<column> >= <start>" and "AND <column> <= <end>)".
    virtual QStringList inclusiveMinuteWindowLines(const QString& column, const QDateTime& start,
                                                   const QDateTime& end) const = 0;

    // The text inside the quotes of a clock-in time as the clock screens write it.
    virtual QString clockTimeText(const QDateTime& value) const = 0;

    // An INSERT that also hands back the new row's identity in an output parameter.
    virtual QString identityInsertText(const QString& insertSql, const QString& idParam) const = 0;

    // The value of a long binary parameter that holds text (a null value when the text
    // is empty).
    virtual QVariant textAsLongBinary(const QString& text) const = 0;

    // Inserts or updates one SysData row, with the parameters SClass, SItem,
    // IClass, IItem, IValue, IValue2, UValue, UValue2, UClass and UItem.
    virtual QString sysDataUpsertText() const = 0;

    // Runs a stored procedure with its arguments already written as SQL values ("7,'A',1").
    virtual QString execProcedureText(const QString& procedure, const QString& arguments) const = 0;

    // Does the engine run several statements of one text as one batch?
    virtual bool runsBatches() const = 0;

    // Called once a connection of this engine is open.
    virtual void prepareConnection(QSqlDatabase& db) const;
    // Statements run once on every new session, before any other.
    virtual QStringList sessionStatements() const { return {}; }

    // A table name as a statement writes it: bare when it is a plain identifier,
    // quoted otherwise, so that a name from the catalogue is never read as SQL.
    QString tableName(const QString& name) const;

    // The saved copies of the settings table ("SYSDATA_" + version): the columns
    // name and crdate (when the engine keeps a creation date), newest first.
    virtual QString savedSettingsCopiesText() const = 0;
    // Makes a new table `target` with the columns and rows of `source`.
    virtual QString copyTableText(const QString& target, const QString& source) const = 0;

    // The relink of till shifts to daily shop cash-ups, in the order it runs them:
    // drops its work table when it is there,
    virtual QString dropTillPostDatesText() const = 0;
    // makes the work table with the noon of every calendar day that has till posts,
    virtual QString collectTillPostDatesText() const = 0;
    // adds a cash-up, not posted, for every such noon that has none,
    virtual QString insertMissingCashPostsText() const = 0;
    // and links every till post to a cash-up whose noon lies within half a day of it.
    virtual QString linkTillPostsText() const = 0;

    static std::unique_ptr<Dialect> forEngine(Engine engine);

protected:
    // A name in the engine's quotes, the quote character inside it doubled.
    virtual QString quotedName(const QString& name) const = 0;
};

class SqlServerDialect final : public Dialect
{
public:
    Engine engine() const override { return Engine::SqlServer; }
    QString dateTimeText(const QDateTime& value) const override;
    QString dateTimeMsText(const QDateTime& value) const override;
    QString selectTop1(const QString& selectRest) const override;
    QStringList minuteWindowLines(const QString& column, const QDateTime& start,
                                  const QDateTime& end) const override;
    QStringList inclusiveMinuteWindowLines(const QString& column, const QDateTime& start,
                                           const QDateTime& end) const override;
    QString clockTimeText(const QDateTime& value) const override;
    QString identityInsertText(const QString& insertSql, const QString& idParam) const override;
    QVariant textAsLongBinary(const QString& text) const override;
    QString sysDataUpsertText() const override;
    QString execProcedureText(const QString& procedure, const QString& arguments) const override;
    bool runsBatches() const override { return true; }
    QString savedSettingsCopiesText() const override;
    QString copyTableText(const QString& target, const QString& source) const override;
    QString dropTillPostDatesText() const override;
    QString collectTillPostDatesText() const override;
    QString insertMissingCashPostsText() const override;
    QString linkTillPostsText() const override;

protected:
    QString quotedName(const QString& name) const override;
    // A server or login set to NOCOUNT reports no row counts, and a write that
    // cannot tell whether it found its row is of no use to the kitchen or a grid.
    QStringList sessionStatements() const override { return {QStringLiteral("SET NOCOUNT OFF")}; }
};

class SqliteDialect final : public Dialect
{
public:
    Engine engine() const override { return Engine::Sqlite; }
    QString dateTimeText(const QDateTime& value) const override;
    QString dateTimeMsText(const QDateTime& value) const override;
    QString selectTop1(const QString& selectRest) const override;
    QStringList minuteWindowLines(const QString& column, const QDateTime& start,
                                  const QDateTime& end) const override;
    QStringList inclusiveMinuteWindowLines(const QString& column, const QDateTime& start,
                                           const QDateTime& end) const override;
    QString clockTimeText(const QDateTime& value) const override;
    QString identityInsertText(const QString& insertSql, const QString& idParam) const override;
    QVariant textAsLongBinary(const QString& text) const override;
    QString sysDataUpsertText() const override;
    QString execProcedureText(const QString& procedure, const QString& arguments) const override;
    bool runsBatches() const override { return false; }
    // Registers the stand-ins for the suite's stored procedures.
    void prepareConnection(QSqlDatabase& db) const override;
    QString savedSettingsCopiesText() const override;
    QString copyTableText(const QString& target, const QString& source) const override;
    QString dropTillPostDatesText() const override;
    QString collectTillPostDatesText() const override;
    QString insertMissingCashPostsText() const override;
    QString linkTillPostsText() const override;

protected:
    QString quotedName(const QString& name) const override;
};

} // namespace pw::db
