#pragma once

#include "errors/message_dialog.h"

#include <QString>

// What the staff permission check asks of the person at the screen and of the other
// staff screens. The program's own are the suite's dialogs (access_dialogs.h); tests
// answer them with doubles.

// The suite's message dialog.
class TAccessMessages
{
public:
    virtual ~TAccessMessages() = default;
    // The modal result of the button pressed.
    virtual int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
};

// The password prompts.
class TPasswordPrompts
{
public:
    virtual ~TPasswordPrompts() = default;
    // The password typed under the prompt, in upper case; false when cancelled.
    virtual bool AskPassword(const QString& prompt, QString& entered) = 0;
    // A new password typed twice; false when cancelled.
    virtual bool AskNewPassword(QString& password) = 0;
};

// Fingerprint sign-in.
class TFingerprintSignIn
{
public:
    virtual ~TFingerprintSignIn() = default;
    // Whether this station has the scan window at all.
    virtual bool Available() const = 0;
    // Whether the scan window has a reader.
    virtual bool ReaderCreated() const = 0;
    // Identifies the employee whose finger is on the reader; `empNum` is set on a match.
    // The results are TFingerPrintScan's: NoMatch, Matched, NothingToMatch.
    virtual int GetUser(QString& empNum, const QString& prompt, bool activeOnly) = 0;
};

// Clocking an employee in on the way to a guarded function.
class TClockIn
{
public:
    // ClockInEmployee's result when the employee was clocked in.
    static constexpr int ClockedIn = 1;

    virtual ~TClockIn() = default;
    // Clocks the employee in at the current time, without asking to confirm it; the
    // clock's own dialogs (a driver's delivery settings) and messages may show.
    virtual int ClockInEmployee(const QString& empNum) = 0;
};

// The permission check's ports; each is borrowed.
struct TAccessPorts
{
    TAccessMessages* Messages = nullptr;
    TPasswordPrompts* Passwords = nullptr;
    TFingerprintSignIn* Fingerprint = nullptr;
    TClockIn* Clock = nullptr;
};
