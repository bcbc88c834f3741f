/*
 * Reads signed decimal text into a count of ten-thousandths with no floating point. It first
 * checks the text's shape, then builds an unsigned magnitude digit by digit against a limit that
 * is one higher for negatives, and applies the sign last.
 */
#include "db/decimal_ticks.h"

#include <limits>

namespace pw::db {
namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

DecimalRead readDecimalTicks(QStringView text, QChar separator, std::int64_t& ticks)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const QStringView whole = text.sliced(wholeStart, i - wholeStart);
    QStringView decimals;
    if (i < text.size() && text[i] == separator) {
        const qsizetype decimalStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        decimals = text.sliced(decimalStart, i - decimalStart);
    }
    // A text with no digits at all, such as "-" or ".", is not a decimal.
    if (i != text.size() || (whole.isEmpty() && decimals.isEmpty()))
        return DecimalRead::NotDecimal;

    // Worked on the magnitude as unsigned so that the most negative count has one too.
    const std::uint64_t limit =
        std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1u : 0u);
    std::uint64_t magnitude = 0;
    for (const QChar c : whole) {
        magnitude = magnitude * 10 + std::uint64_t(c.digitValue());
        // Checked after each whole digit, so the multiplication by 10000 below cannot go past the
        // limit.
        if (magnitude > limit / 10000)
            return DecimalRead::OutOfRange;
    }
    magnitude *= 10000;
    std::uint64_t fraction = 0;
    for (int d = 0; d < 4; ++d)
        fraction = fraction * 10 + (d < decimals.size() ? std::uint64_t(decimals[d].digitValue()) : 0);
    // Only the fifth decimal decides rounding: "0.00005" gives 1 tick, while "0.000049" gives 0.
    if (decimals.size() > 4 && decimals[4] >= QLatin1Char('5'))
        ++fraction;
    // Written as a subtraction so that the check itself cannot overflow, since rounding up may
    // push the total past the limit.
    if (fraction > limit - magnitude)
        return DecimalRead::OutOfRange;
    magnitude += fraction;
    // Negating in unsigned arithmetic turns a magnitude of 2^63 into the most negative count.
    ticks = negative ? static_cast<std::int64_t>(std::uint64_t(0) - magnitude)
                     : static_cast<std::int64_t>(magnitude);
    return DecimalRead::Ok;
}

} // namespace pw::db
