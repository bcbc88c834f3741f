#pragma once

#include <QDateTime>

// The trading day a moment falls in: from the day-start time on the day it began
// to the same time on the next day. Only the time of day of the day start counts;
// a day start of 00:00 gives the calendar day.
struct TTradingDayWindow
{
    QDateTime Start;
    QDateTime End;
};

// At a time of day before the day start, the trading day is the one that began the day before.
TTradingDayWindow TradingDayWindow(double dayStart, const QDateTime& at);

// The trading day by the GLOBAL "DAY START" setting as the order list and the clock
// status read it: a setting of exactly midnight is taken as unset and stands for
// 05:00, because the shops trade past midnight.
TTradingDayWindow SettingTradingDayWindow(double dayStartSetting, const QDateTime& at);
