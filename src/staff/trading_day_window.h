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
