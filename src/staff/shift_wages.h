#pragma once

#include <cstdint>

// Hours and minutes of the time of day of a time worked (whole days and seconds
// do not count) at the hourly rate, in ten-thousandths. Reports a time or an
// amount it cannot work with and answers 0.
std::int64_t GetHourlyWages(std::int64_t rate, double timeWorked);

// The totals of a completed shift, from its clock times (day counts), odometer
// readings and rates (ten-thousandths).
struct TShiftWages
{
    double HrsWorked = 0;       // the clock-out less the clock-in
    std::int64_t TimeWages = 0; // negative when the clock-out lies before the clock-in
    double KmsTravlld = 0;
    std::int64_t TravlWages = 0;
};

TShiftWages CalcShiftWages(double inDateTime, double outDateTime, std::int64_t hourlyRate, int odoStart,
                           int odoEnd, std::int64_t kmRate);
