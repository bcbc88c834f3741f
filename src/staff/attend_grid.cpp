/*
 * Describes how attendance rows are shown in a grid: which dataset fields appear, in what order
 * and under which headings, how their values are turned into text, and which rows are tinted. Each
 * formatter wraps the raw cell value in a nameless Field for its typed reading and gives empty
 * text for a null value, so blank cells never reach the conversions.
 */
#include "staff/attend_grid.h"

#include "db/day_count.h"
#include "db/field.h"
#include "errors/message_dialog.h"
#include "settings/dbi_currency.h"

#include <QLocale>

namespace {

pw::db::Field field(const QVariant& value)
{
    // No field name is needed: the Field serves only to convert the value.
    return pw::db::Field(QString(), value);
}

QString dateAtTime(const QVariant& value)
{
    if (field(value).isNull())
        return {};
    return QLocale().toString(field(value).asQDateTime(), QStringLiteral("dd MMM yyyy 'at' HH:mm"));
}

// Hours and minutes of the time of day; the stored value counts from a base date.
QString hoursMinutes(const QVariant& value)
{
    if (field(value).isNull())
        return {};
    // Example: a stored 0.3125 of a day is 7.5 hours, shown as "07:30".
    return pw::db::timeFromDayFraction(field(value).asDateTime()).toString(QStringLiteral("HH:mm"));
}

QString money(const QVariant& value)
{
    if (field(value).isNull())
        return {};
    return TdbiCurrency::FormatAmount(QStringLiteral("%m"), field(value).asCurrency());
}

QString yesNo(const QVariant& value)
{
    if (field(value).isNull())
        return {};
    // The text is True or False, not the locale's yes or no.
    return field(value).asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QList<pw::till::GridColumn> AttendGridColumns()
{
    // Columns appear in this order; a formatter is given only where the raw value needs one, and
    // the others have none.
    return {
        {QStringLiteral("EMPNUM"), 5, QStringLiteral("Emp#")},
        {QStringLiteral("InDateTime"), 18, QStringLiteral("Start time"), dateAtTime},
        {QStringLiteral("OutDateTime"), 18, QStringLiteral("End time"), dateAtTime},
        {QStringLiteral("TIMEWAGES"), 10, QStringLiteral("Time Wages"), money},
        {QStringLiteral("HRSWORKED"), 10, QStringLiteral("Time Worked"), hoursMinutes},
        {QStringLiteral("HOURLYRATE"), 10, QStringLiteral("Hourly Rate"), money},
        {QStringLiteral("TRAVLWAGES"), 10, QStringLiteral("Travel Wages"), money},
        {QStringLiteral("ODOSTART"), 10, QStringLiteral("Odo start")},
        {QStringLiteral("ODOEND"), 10, QStringLiteral("Odo end")},
        {QStringLiteral("KMSTRAVLLD"), 10, QStringLiteral("Kms Travelled")},
        {QStringLiteral("KMRATE"), 10, QStringLiteral("Km Rate"), money},
        {QStringLiteral("FLOAT"), 10, QStringLiteral("Float"), money},
        {QStringLiteral("DRIVERCASH"), 10, QStringLiteral("Cash"), money},
        {QStringLiteral("TOTORDERS"), 10, QStringLiteral("Orders value")},
        {QStringLiteral("ORDERCOUNT"), 10, QStringLiteral("Num orders")},
        {QStringLiteral("TIPS"), 10, QStringLiteral("Tips"), money},
        {QStringLiteral("PDALREADY"), 10, QStringLiteral("Already paid")},
        {QStringLiteral("CashedUp"), 5, QString(), yesNo},
        {QStringLiteral("ClockedOut"), 5, QString(), yesNo},
    };
}

QColor AttendRowColour(const pw::till::EditableQuery& attend, int row)
{
    const int column = attend.query().findField(QStringLiteral("ClockedOut"));
    // Rows of closed shifts take the button face colour; an open shift gets an invalid QColor.
    return field(attend.valueAt(row, column)).asBoolean() ? buttonFaceColour() : QColor();
}
