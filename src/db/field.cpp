/*
 * Turns one column's QVariant into the typed values callers ask for, and raises DbError on damaged
 * data instead of returning a wrapped or meaningless number. Both integer reads go through
 * readWhole, which rounds doubles, bounds unsigned values and parses text first as an integer and
 * then as a double; asInteger then narrows the result to int. asCurrency reads a text amount
 * exactly and otherwise scales asFloat by 10000. Date-time reads go through the static toDateTime,
 * and asDateTime turns its result into a day count. A null value reads as zero, false, empty text
 * or an invalid date-time.
 */
#include "db/field.h"

#include "db/day_count.h"
#include "db/db_error.h"
#include "db/decimal_ticks.h"

#include <cmath>
#include <limits>

namespace pw::db {
namespace {

// A text column reads back up to its first NUL, as the suite's other programs read it.
QString upToNul(QString text)
{
    // Cutting at the first NUL turns the suite's lone-NUL empty text into an empty string and
    // drops anything after it.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// The whole numbers a double can hold that a 64-bit integer holds too: 2^63 itself
// is one past the largest.
constexpr double kInt64Bound = 9223372036854775808.0;

// The argument must already be rounded. 2^63 is exact as a double, so the upper test is strict,
// and -2^63 is allowed. NaN fails both tests.
bool fitsInt64(double rounded)
{
    return rounded >= -kInt64Bound && rounded < kInt64Bound;
}

} // namespace

QString Field::asString() const
{
    if (isNull())
        return {};
    // Date-times are shown to the second with no milliseconds, and booleans as True or False.
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (m_value.typeId() == QMetaType::Bool)
        return m_value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return upToNul(m_value.toString());
}

QString Field::valueText() const
{
    // Doubles are shown with 15 significant digits, so an error names a value such as 3e+19 rather
    // than a long fixed-point form.
    if (m_value.typeId() == QMetaType::Double || m_value.typeId() == QMetaType::Float)
        return QString::number(m_value.toDouble(), 'g', 15);
    return upToNul(m_value.toString()).trimmed();
}

DbError Field::outOfRange(const QString& type) const
{
    return DbError(
        QStringLiteral("'%1' is out of the %2 range for field '%3'").arg(valueText(), type, m_name));
}

int Field::asInteger() const
{
    // The value is read at 64 bits first, so 3000000000 raises an "integer" range error instead of
    // wrapping to a negative int.
    const qint64 value = readWhole(QStringLiteral("integer"));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw outOfRange(QStringLiteral("integer"));
    return static_cast<int>(value);
}

qint64 Field::asLargeInt() const
{
    return readWhole(QStringLiteral("large integer"));
}

qint64 Field::readWhole(const QString& type) const
{
    if (isNull())
        return 0;
    // std::round rounds halves away from zero: 2.5 reads as 3 and -2.5 as -3.
    const auto fromDouble = [&](double value) {
        const double rounded = std::round(value);
        if (!fitsInt64(rounded))
            throw outOfRange(type);
        return static_cast<qint64>(rounded);
    };
    const auto notANumber = [&] {
        return DbError(
            QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(valueText(), m_name));
    };
    switch (m_value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // NaN is checked first because fitsInt64 would reject it, and it would then be reported as
        // out of range instead of not a number.
        if (std::isnan(m_value.toDouble()))
            throw notANumber();
        return fromDouble(m_value.toDouble());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
        // Unsigned values above 9223372036854775807 cannot become a qint64 without wrapping.
        if (m_value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw outOfRange(type);
        return static_cast<qint64>(m_value.toULongLong());
    case QMetaType::QString: {
        bool ok = false;
        // Text is read through asString, so it stops at a NUL. The integer parse comes first so
        // that all 64 bits stay exact. Only if it fails is the text read as a double, so "12.6"
        // gives 13 and "1e3" gives 1000.
        const QString text = asString().trimmed();
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            return v;
        const double d = text.toDouble(&ok);
        if (!ok || std::isnan(d))
            throw notANumber();
        return fromDouble(d);
    }
    default: {
        // Other kinds rely on QVariant's own conversion; a kind it cannot convert is reported as
        // not a number.
        bool ok = false;
        const qint64 v = m_value.toLongLong(&ok);
        if (!ok)
            throw notANumber();
        return v;
    }
    }
}

double Field::asFloat() const
{
    if (isNull())
        return 0.0;
    // A date-time read as a float gives the same day count that asDateTime returns.
    if (m_value.typeId() == QMetaType::QDateTime)
        return toDayCount(m_value.toDateTime());
    bool ok = false;
    const double v =
        m_value.typeId() == QMetaType::QString ? asString().trimmed().toDouble(&ok) : m_value.toDouble(&ok);
    // The suite's databases hold no infinities or NaNs: such a value is damage, not a number.
    if (!ok || !std::isfinite(v))
        throw DbError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                          .arg(valueText(), m_name));
    return v;
}

std::int64_t Field::asCurrency() const
{
    if (!isNull() && m_value.typeId() == QMetaType::QString) {
        // An amount held as text is read digit by digit: no binary rounding on the way.
        std::int64_t ticks = 0;
        // Text such as "12.3456" becomes 123456 ticks without passing through a double.
        switch (readDecimalTicks(asString().trimmed(), QLatin1Char('.'), ticks)) {
        case DecimalRead::Ok:
            return ticks;
        case DecimalRead::OutOfRange:
            throw outOfRange(QStringLiteral("currency"));
        case DecimalRead::NotDecimal:
            break; // an exponent or the like: read as a float below
        }
    }
    // A numeric amount is scaled to ten-thousandths and rounded: 1.23456 becomes 12346 ticks.
    const double ticks = std::round(asFloat() * 10000.0);
    if (!fitsInt64(ticks))
        throw outOfRange(QStringLiteral("currency"));
    return static_cast<std::int64_t>(ticks);
}

bool Field::asBoolean() const
{
    if (isNull())
        return false;
    // Text is true when it starts with T or Y in either case, or when it parses as a non-zero
    // number. "N", "0" and text that is not a number give false.
    if (m_value.typeId() == QMetaType::QString) {
        const QString text = asString().trimmed();
        if (text.isEmpty())
            return false;
        const QChar c = text[0].toUpper();
        if (c == QLatin1Char('T') || c == QLatin1Char('Y'))
            return true;
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok && v != 0.0;
    }
    // Other kinds compare their numeric value with zero, so a bool true or any non-zero integer
    // reads as true.
    return m_value.toDouble() != 0.0;
}

QDateTime Field::toDateTime(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // Numbers are taken as day counts, the same form asDateTime returns, and a bare date starts at
    // midnight.
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return fromDayCount(value.toDouble());
    default:
        break;
    }
    const QString text = upToNul(value.toString().trimmed());
    if (text.isEmpty())
        return {};
    // The formats are tried in this order and the first valid parse wins. Text that matches none
    // of them gives an invalid date-time.
    for (const char* format :
         {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
          "yyyy-MM-dd HH:mm", "yyyyMMdd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime parsed = QDateTime::fromString(text, QLatin1String(format));
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

QDateTime Field::asQDateTime() const
{
    const QDateTime result = toDateTime(m_value);
    // An invalid result counts as an error only when there was text to parse; null or empty values
    // return an invalid date-time without raising.
    if (!result.isValid() && !isNull() && !asString().isEmpty())
        throw DbError(
            QStringLiteral("'%1' is not a valid date and time for field '%2'").arg(asString(), m_name));
    return result;
}

double Field::asDateTime() const
{
    const QDateTime value = asQDateTime();
    // An invalid result, from a null or empty value, becomes 0.
    return value.isValid() ? toDayCount(value) : 0.0;
}

} // namespace pw::db
