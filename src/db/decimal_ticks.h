#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>

namespace pw::db {

enum class DecimalRead
{
    Ok,
    NotDecimal, // not an optional sign, digits and at most one separator with digits
    OutOfRange  // more than a 64-bit count of ten-thousandths holds
};

// A decimal amount written out ("-12.5", "+0.00005", "7.", ".25") as a count of
// ten-thousandths, read digit by digit so that no binary rounding creeps in; a
// fifth decimal of 5 or more rounds away from zero.
DecimalRead readDecimalTicks(QStringView text, QChar separator, std::int64_t& ticks);

} // namespace pw::db
