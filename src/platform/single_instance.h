#pragma once

#include <QString>

namespace pw::platform {

// One copy of the program per workstation.
class SingleInstance
{
public:
    enum class Outcome
    {
        Claimed,      // this is the only copy
        OtherRunning, // another copy holds the name
        Failed,       // the claim could not be made at all; `reason` says why
    };
    struct Claim
    {
        Outcome outcome = Outcome::Claimed;
        QString reason;
    };

    virtual ~SingleInstance() = default;
    // Claims the program's name for the life of the process; the system lets it go
    // when the process ends, however it ends.
    virtual Claim claim(const QString& programName) = 0;
    // Brings the other copy's window with that title to the front; false when none has it.
    virtual bool activateOther(const QString& windowTitle) = 0;
};

} // namespace pw::platform
