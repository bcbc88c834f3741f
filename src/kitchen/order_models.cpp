/*
 * Two table models over snapshot rows for the kitchen grids. TInvoicesModel computes some cells as
 * they are drawn: the cashier's name from the first and last name fields, and the lead time and
 * lapsed spans from the order's times. It answers the colour roles by passing each row's invoice
 * number, due time and cooked time, with the view flag and food-prep value, to CalcCellColors.
 * Those two values come from SetColourContext, so a reload calls it before resetting the rows.
 * TLineItemsModel only formats the quantity.
 */
#include "kitchen/order_models.h"

#include "db/field.h"
#include "platform/platform.h"

#include <cstdlib>

namespace pw::kitchen {

// Entries are field, header and width, in the order of ColumnIndex. LeadTime and Lapsed share the
// header "Lapsed"; the screen shows only one of them at a time.
TInvoicesModel::TInvoicesModel(QObject* parent)
    : TSnapshotModel({{QStringLiteral("OrderNum"), QStringLiteral("Order #"), 5},
                      {QStringLiteral("Telephone"), QStringLiteral("Telephone"), 10},
                      {QStringLiteral("NotifyName"), QStringLiteral("Customer"), 14},
                      {QStringLiteral("CashierName"), QStringLiteral("Cashier"), 14},
                      {QStringLiteral("LeadTime"), QStringLiteral("Lapsed"), 10},
                      {QStringLiteral("Lapsed"), QStringLiteral("Lapsed"), 10}},
                     parent)
{
}

void TInvoicesModel::SetColourContext(bool finishedView, double foodPrep)
{
    m_finishedView = finishedView;
    m_foodPrep = foodPrep;
}

QVariant TInvoicesModel::data(const QModelIndex& index, int role) const
{
    // Rows past the snapshot give an empty value rather than reading out of range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case HighlightBrushRole:
    case HighlightFontRole: {
        // The highlight roles ask for the selected-row colours. The two brush roles take the
        // background and the other two take the font colour.
        const bool highlighted = role == HighlightBrushRole || role == HighlightFontRole;
        const TCellColours colours = Colours(index.row(), highlighted);
        const QColor& colour =
            (role == Qt::BackgroundRole || role == HighlightBrushRole) ? colours.brush : colours.font;
        // An invalid colour becomes a null variant, so the view keeps its own colour for that
        // cell.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return TSnapshotModel::data(index, role);
    }
}

qint64 TInvoicesModel::InvoiceNum(int row) const
{
    // The raw value goes through db::Field, which gives the same conversion a query field would
    // give.
    return db::Field(QStringLiteral("InvoiceNum"), value(row, QStringLiteral("InvoiceNum"))).asLargeInt();
}

int TInvoicesModel::OrderNum(int row) const
{
    return db::Field(QStringLiteral("OrderNum"), value(row, QStringLiteral("OrderNum"))).asInteger();
}

QDateTime TInvoicesModel::dateTime(int row, const QString& field) const
{
    return db::Field::toDateTime(value(row, field));
}

TColourRow TInvoicesModel::ColourRow(int row) const
{
    return {InvoiceNum(row), dateTime(row, QStringLiteral("TimeDue")),
            dateTime(row, QStringLiteral("TimeStampCooked"))};
}

TCellColours TInvoicesModel::Colours(int row, bool highlighted) const
{
    // The current time is read on every call, so a row turns late on a repaint without the list
    // being reloaded.
    return CalcCellColors(ColourRow(row), m_finishedView, platform::now(), m_foodPrep, highlighted);
}

QString TInvoicesModel::DurationText(qint64 milliseconds)
{
    // As a time of day: a negative span shows its size, a span over a day its remainder.
    const qint64 ms = std::llabs(milliseconds);
    // Example: -90 minutes is -5400000 ms; its absolute value gives hours 1 and minutes 30, so
    // "01:30". A span of 26 h 5 min is 93900000 ms, which gives 26 % 24 = 2 and 5, so "02:05".
    const qint64 hours = (ms / 3600000) % 24;
    const qint64 minutes = (ms / 60000) % 60;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString TInvoicesModel::cellText(int row, const Column& column) const
{
    if (column.field == QLatin1String("CashierName")) {
        // Both parts are trimmed and joined by one space, so a missing name still yields that
        // space.
        const QString first = db::Field({}, value(row, QStringLiteral("Firstname"))).asString().trimmed();
        const QString last = db::Field({}, value(row, QStringLiteral("Lastname"))).asString().trimmed();
        return first + QLatin1Char(' ') + last;
    }
    if (column.field == QLatin1String("Lapsed") || column.field == QLatin1String("LeadTime")) {
        const QDateTime ordered = dateTime(row, QStringLiteral("Date"));
        // Lapsed runs from the order's date to now, and LeadTime from that date to the cooked
        // stamp. A row without a cooked stamp, such as one still being prepared, gets an empty
        // LeadTime cell.
        const QDateTime until = column.field == QLatin1String("Lapsed")
                                    ? platform::now()
                                    : dateTime(row, QStringLiteral("TimeStampCooked"));
        if (!ordered.isValid() || !until.isValid())
            return {};
        return DurationText(ordered.msecsTo(until));
    }
    return TSnapshotModel::cellText(row, column);
}

TLineItemsModel::TLineItemsModel(QObject* parent)
    : TSnapshotModel({{QStringLiteral("Quantity"), QStringLiteral("Qty"), 4, Qt::AlignCenter},
                      {QStringLiteral("Code"), QStringLiteral("Code"), 8},
                      {QStringLiteral("Size"), QStringLiteral("Size"), 8},
                      {QStringLiteral("ItemDesc"), QStringLiteral("Description"), 31}},
                     parent)
{
}

QString TLineItemsModel::cellText(int row, const Column& column) const
{
    if (column.field == QLatin1String("Quantity")) {
        const QVariant quantity = value(row, column.field);
        // With 'g' and 15 digits, 2.0 shows as "2" and 1.5 as "1.5"; a null quantity gives an
        // empty cell.
        return quantity.isNull() ? QString() : QString::number(quantity.toDouble(), 'g', 15);
    }
    return TSnapshotModel::cellText(row, column);
}

} // namespace pw::kitchen
