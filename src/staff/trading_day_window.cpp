/*
 * Works out the start and end of the trading day that a moment falls in.
 */
#include "staff/trading_day_window.h"

#include "db/day_count.h"

TTradingDayWindow TradingDayWindow(double dayStart, const QDateTime& at)
{
    const QTime start = pw::db::timeFromDayFraction(dayStart);
    // With a day start of 05:00, a moment at 02:30 on the 10th gives the 9th at 05:00 to the 10th
    // at 05:00.
    const QDate day = at.time() < start ? at.date().addDays(-1) : at.date();
    // Both ends start as copies of `at`, and only their date and time are then replaced.
    TTradingDayWindow window{at, at};
    window.Start.setDate(day);
    window.Start.setTime(start);
    window.End.setDate(day.addDays(1));
    window.End.setTime(start);
    return window;
}

TTradingDayWindow SettingTradingDayWindow(double dayStartSetting, const QDateTime& at)
{
    return TradingDayWindow(dayStartSetting == 0.0 ? 5.0 / 24.0 : dayStartSetting, at);
}
