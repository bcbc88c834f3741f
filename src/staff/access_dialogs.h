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

// The scan window made at start-up (frmFingerPrint), when there is one.
class TFormFingerprintSignIn final : public TFingerprintSignIn
{
public:
    bool Available() const override;
    bool ReaderCreated() const override;
    int GetUser(QString& empNum, const QString& prompt, bool activeOnly) override;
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
