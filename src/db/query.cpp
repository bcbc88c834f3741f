/*
 * Holds a whole result in memory and moves a cursor over it as a dataset does: first, next, prior,
 * last, record numbers, bookmarks and locate. Changing the connection, setting SQL, opening and
 * executing all close first, which clears the rows and resets the position. open then fills
 * m_result through runStatement and moves to the first row. The position is m_row together with
 * the m_bof and m_eof flags, and every field read takes its value from the row at m_row. Field
 * lookup by name ignores case, bracket quoting and a table prefix.
 */
#include "db/query.h"

#include "db/connection.h"
#include "db/db_error.h"

namespace pw::db {

void Query::setConnection(Connection* connection)
{
    close();
    m_connection = connection;
}

void Query::setSql(const QStringList& lines)
{
    close();
    m_sql = lines;
    m_params.deriveFrom(sqlText());
}

Connection& Query::requireConnection() const
{
    if (!m_connection)
        throw DbError(QStringLiteral("The query has no connection"));
    return *m_connection;
}

void Query::open()
{
    close();
    ResultSet result;
    // The result is kept only once runStatement returns. If it throws, the query stays closed with
    // no rows.
    runStatement(requireConnection(), sqlText(), m_params, &result);
    m_result = std::move(result);
    m_active = true;
    first();
}

void Query::close()
{
    m_active = false;
    m_result = ResultSet{};
    m_row = 0;
    m_eof = m_bof = true;
}

RowCount Query::execSql()
{
    close();
    // Passing no result set runs the statement for its row count only, and the query stays closed.
    return runStatement(requireConnection(), sqlText(), m_params, nullptr);
}

void Query::first()
{
    m_row = 0;
    m_bof = true;
    // bof stays true on the first row. On an empty result eof is set at once, so a loop that runs
    // until eof makes no passes.
    m_eof = isEmpty();
}

void Query::last()
{
    // On an empty result the row stays 0 and both flags end up true.
    m_row = isEmpty() ? 0 : recordCount() - 1;
    m_eof = true;
    m_bof = isEmpty();
}

void Query::next()
{
    if (isEmpty()) {
        m_eof = true;
        return;
    }
    m_bof = false;
    // At the last row, next keeps the position and sets eof: with 3 rows, next from row 2 stays on
    // row 2 and eof becomes true.
    if (m_row + 1 < recordCount())
        ++m_row;
    else
        m_eof = true;
}

void Query::prior()
{
    if (isEmpty()) {
        m_bof = true;
        return;
    }
    m_eof = false;
    // At the first row, prior keeps row 0 and sets bof.
    if (m_row > 0)
        --m_row;
    else
        m_bof = true;
}

void Query::setRecNo(int recNo)
{
    if (isEmpty())
        return;
    // Record numbers start at 1 and are clamped: with 5 rows, setRecNo(0) goes to row 0 and
    // setRecNo(9) to row 4. Both flags are cleared.
    m_row = qBound(0, recNo - 1, recordCount() - 1);
    m_eof = m_bof = false;
}

int Query::findField(const QString& name) const
{
    // "o.[Total]" gives the bare name "Total", which matches a column named Total, o.[Total] or
    // x.Total; the first matching column wins.
    const QString bare = name.section(QLatin1Char('.'), -1).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    for (int i = 0; i < m_result.columns.size(); ++i) {
        const QString& column = m_result.columns[i];
        if (column.compare(name, Qt::CaseInsensitive) == 0 ||
            column.compare(bare, Qt::CaseInsensitive) == 0 ||
            column.section(QLatin1Char('.'), -1).compare(bare, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Query::currentValue(int column) const
{
    // An empty result or an unknown column gives a null QVariant, which a Field reads as null.
    if (isEmpty() || column < 0)
        return {};
    return m_result.rows[m_row][column];
}

Field Query::fieldByName(const QString& name) const
{
    const int index = findField(name);
    if (index < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(m_result.columns[index], currentValue(index));
}

Field Query::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(m_result.columns[index], currentValue(index));
}

Bookmark Query::bookmark() const
{
    if (isEmpty())
        return {};
    // The bookmark keeps the row's values as well as its index, so the row can be found again
    // after rows have moved.
    return Bookmark{m_row, m_result.rows[m_row]};
}

bool Query::gotoBookmark(const Bookmark& mark)
{
    if (!mark.isValid() || isEmpty())
        return false;
    // The same position when it still holds the same row; else the row wherever it went.
    if (mark.row < recordCount() && m_result.rows[mark.row] == mark.values) {
        setRecNo(mark.row + 1);
        return true;
    }
    for (int i = 0; i < recordCount(); ++i) {
        if (m_result.rows[i] == mark.values) {
            setRecNo(i + 1);
            return true;
        }
    }
    return false;
}

bool Query::locate(const QString& fieldName, const QVariant& value, Qt::CaseSensitivity cs)
{
    const int column = findField(fieldName);
    if (column < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(fieldName));
    for (int i = 0; i < recordCount(); ++i) {
        const QVariant& candidate = m_result.rows[i][column];
        // How values are compared depends on their kind. Date-times are parsed from the stored
        // value. Texts compare through asString, so a stored text cut at a NUL can match, and only
        // this path uses cs. Other kinds use QVariant equality.
        bool equal = false;
        if (value.typeId() == QMetaType::QDateTime)
            equal = Field::toDateTime(candidate) == value.toDateTime(); // stored as text on SQLite
        else if (candidate.typeId() == QMetaType::QString || value.typeId() == QMetaType::QString)
            equal = Field(QString(), candidate).asString().compare(value.toString(), cs) == 0;
        else
            equal = candidate == value;
        if (equal) {
            // The first matching row wins. When nothing matches, the position is left unchanged.
            setRecNo(i + 1);
            return true;
        }
    }
    return false;
}

} // namespace pw::db
