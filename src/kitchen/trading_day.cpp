/*
 * Gives the start and end of the trading day that holds `now`, each read from one
 * SettingTradingDayWindow built from `dayStart` and `now`.
 */
#include "kitchen/trading_day.h"

#include "staff/trading_day_window.h"

namespace pw::kitchen {

QDateTime TradingDayStart(double dayStart, const QDateTime& now)
{
    return SettingTradingDayWindow(dayStart, now).Start;
}

QDateTime TradingDayEnd(double dayStart, const QDateTime& now)
{
    return SettingTradingDayWindow(dayStart, now).End;
}

} // namespace pw::kitchen
