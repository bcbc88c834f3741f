#pragma once

#include "staff/access_ports.h"

// The permission check's ports as the suite's dialogs, each made when it is needed
// and freed afterwards.

// MessageDlgEx.
class TDialogAccessMessages final : public TAccessMessages
{
public:
    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
};

// "Controlled Access" (TfrmPassword) and "New Password" (TfrmConfirmPwd).
class TDialogPasswordPrompts final : public TPasswordPrompts
{
public:
    bool AskPassword(const QString& prompt, QString& entered) override;
    bool AskNewPassword(QString& password) override;
};

// A station without the fingerprint scan window: nobody can sign in by fingerprint.
class TNoFingerprintSignIn final : public TFingerprintSignIn
{
public:
    bool Available() const override { return false; }
    bool ReaderCreated() const override { return false; }
    int GetUser(QString&, const QString&, bool) override { return NothingToMatch; }
};

// A station that cannot clock employees in: the employee is told to clock in at a till.
class TNoClockIn final : public TClockIn
{
public:
    explicit TNoClockIn(TAccessMessages& messages) : m_messages(messages) {}
    int ClockInEmployee(const QString& empNum) override;

private:
    TAccessMessages& m_messages;
};
