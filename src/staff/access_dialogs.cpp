/*
 * Implements the permission check's ports with the suite's dialogs. Messages go straight to
 * MessageDlgEx, each password prompt makes its own form on the stack, the fingerprint port
 * forwards to the scan window frmFingerPrint when it exists, and the clock-in port only tells the
 * employee to clock in at a till.
 */
#include "staff/access_dialogs.h"

#include "staff/confirm_pwd_form.h"
#include "staff/fingerprint_form.h"
#include "staff/password_form.h"

int TDialogAccessMessages::Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageDlgEx(text, type, buttons);
}

bool TDialogPasswordPrompts::AskPassword(const QString& prompt, QString& entered)
{
    TfrmPassword form;
    // Some sites give passwords with a point in them.
    form.SetAllowDecimal(true);
    // A cancelled form leaves entered as it was.
    if (!form.Execute(prompt, QString()))
        return false;
    entered = form.EnteredText();
    return true;
}

bool TDialogPasswordPrompts::AskNewPassword(QString& password)
{
    TfrmConfirmPwd form;
    // Only OK counts; any other modal result is a cancel.
    if (form.ShowModal() != mrOk)
        return false;
    password = form.Password();
    return true;
}

bool TFormFingerprintSignIn::Available() const
{
    return frmFingerPrint != nullptr;
}

bool TFormFingerprintSignIn::ReaderCreated() const
{
    return frmFingerPrint && frmFingerPrint->ControlCreated();
}

int TFormFingerprintSignIn::GetUser(QString& empNum, const QString& prompt, bool activeOnly)
{
    // With no scan window the answer is NothingToMatch, which the check reports as a cancelled
    // scan.
    if (!frmFingerPrint)
        return TFingerPrintScan::NothingToMatch;
    return frmFingerPrint->GetUser(empNum, prompt, activeOnly);
}

int TNoClockIn::ClockInEmployee(const QString& empNum)
{
    m_messages.Message(
        QStringLiteral("Employee ") + empNum +
            QStringLiteral(" has not clocked in yet.\r\rThis station cannot clock employees in: "
                           "please clock in at a till, then try again."),
        mtInformation, mbOK);
    // 0 is never ClockedIn, so the guarded function does not run.
    return 0;
}
