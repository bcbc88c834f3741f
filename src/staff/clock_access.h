#pragma once

#include <QString>

// What the clock screens ask of the staff permission check: who is at the keyboard,
// and whether that person may do something.
class TClockAccess
{
public:
    virtual ~TClockAccess() = default;
    // The employee who identified by password or fingerprint, without any rights
    // check; empty when nobody did (the person was told why, or cancelled).
    virtual QString GetEmpNum(const QString& prompt) = 0;
    // The full permission check for an activity code, with its own messages.
    virtual bool HasAccess(const QString& activityCode) = 0;
};
