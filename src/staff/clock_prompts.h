#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

// A clock time for a person to confirm or change.
struct TClockTimeRequest
{
    QString Prompt;
    QDateTime ClockDateTime; // invalid: today at the current time
    bool AllowDate = true;
    bool AllowTime = true;
};

// A driver's delivery settings: the odometer reading and the cash float.
struct TDeliveryRequest
{
    QString EmpNum;          // whose current float is shown; empty: none
    bool EnableFloat = true; // the float can be given
    bool PayFromTill = true; // the float can be paid out of a till shift
    double Reading = 0;      // shown first, then what was entered
    std::int64_t Float = 0;  // ten-thousandths; shown first, then what was entered
    int Tillshift = 0;       // the till shift chosen to pay the float; 0: none
};

// What the clock operations ask of the person at the screen besides messages.
class TClockPrompts
{
public:
    virtual ~TClockPrompts() = default;
    // True when confirmed; ClockDateTime then holds the time.
    virtual bool ClockTime(TClockTimeRequest& request) = 0;
    // True when confirmed; Reading, Float and Tillshift then hold what was entered.
    virtual bool DeliverySettings(TDeliveryRequest& request) = 0;
    // The employee number chosen from the employees the SQL lists; empty when none was chosen.
    virtual QString LookupEmployee(const QStringList& sql) = 0;
};
