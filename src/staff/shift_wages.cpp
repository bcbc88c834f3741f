/*
 * Computes shift pay in ten-thousandths. Hours worked come from the clock times and travel from
 * the odometer readings. Both products go through roundedAmount, which refuses results that cannot
 * fit a 64-bit amount.
 */
#include "staff/shift_wages.h"

#include "db/day_count.h"
#include "errors/exception.h"
#include "errors/message_dialog.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace {

// Ten-thousandths from a product that must still fit a currency amount.
std::int64_t roundedAmount(double value)
{
    // Just under the largest 64-bit value (about 9.22e18), so llround cannot overflow.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(value) || std::fabs(value) >= limit)
        throw pw::Exception(QStringLiteral("The amount is too large"));
    return static_cast<std::int64_t>(std::llround(value));
}

} // namespace

std::int64_t GetHourlyWages(std::int64_t rate, double timeWorked)
{
    try {
        if (!std::isfinite(timeWorked))
            throw pw::Exception(QStringLiteral("The time worked is not a time"));
        const QTime time = pw::db::timeFromDayFraction(timeWorked);
        // Seconds are dropped. For example, 0.3125 of a day is 7:30, which gives 7.5 hours; at a
        // rate of 200000 that comes to 1500000.
        const double hours = time.hour() + time.minute() / 60.0;
        return roundedAmount(hours * static_cast<double>(rate));
    } catch (const std::exception& e) {
        ShowErrorMsg(QStringLiteral("Could not calculate the hourly wages. Defaulting to zero\rReason: ") +
                     pw::messageOf(e) +
                     QStringLiteral("\r\rException Raised In: TfrmEmpClock.GetHourlyWages"));
        return 0;
    }
}

TShiftWages CalcShiftWages(double inDateTime, double outDateTime, std::int64_t hourlyRate, int odoStart,
                           int odoEnd, std::int64_t kmRate)
{
    TShiftWages wages;
    // This is negative when the clock-out lies before the clock-in.
    wages.HrsWorked = outDateTime - inDateTime;
    wages.TimeWages = GetHourlyWages(hourlyRate, wages.HrsWorked);
    // Gives the wage the same sign as the time span.
    if (outDateTime < inDateTime)
        wages.TimeWages = -wages.TimeWages;
    // Subtracting in double means two extreme int readings cannot overflow.
    wages.KmsTravlld = static_cast<double>(odoEnd) - static_cast<double>(odoStart);
    // An exception thrown here is not caught in this function, so it reaches the caller.
    wages.TravlWages = roundedAmount(wages.KmsTravlld * static_cast<double>(kmRate));
    return wages;
}
