#pragma once

#include "db/parameters.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace pw::db {

class Connection;

// The rows of a result, read in full.
struct ResultSet
{
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

// The rows a statement changed as the driver reported them; empty when the driver
// did not say, which is not the same as none.
using RowCount = std::optional<int>;

// ADO's way of giving a row count: -1 when the driver did not say.
inline int adoRowCount(RowCount rows)
{
    return rows.value_or(-1);
}

// Runs a text with its parameters on a connection: one statement, or, on an
// engine that does not run batches, each statement of it in one transaction.
// Returns the rows affected (summed over the statements, unknown when any is);
// when `result` is given it receives the last result set. Throws DbError with the
// driver's reason.
RowCount runStatement(Connection& connection, const QString& text, Parameters& params, ResultSet* result);

} // namespace pw::db
