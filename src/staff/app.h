#pragma once

#include "staff/access_guard.h"
#include "staff/access_ports.h"
#include "staff/access_settings.h"

#include <QDateTime>
#include <QString>

#include <functional>

class TAttend;
class TEmployee;

namespace pw::db {
class Connection;
class Dialect;
} // namespace pw::db

// What the permission check works with.
struct TAppServices
{
    pw::db::Connection* Connection = nullptr; // dmOrvo->con
    TAccessSettingsSource Settings;           // none: AccessSettingsFromOrvoSettings
    TAccessPorts Ports;                       // every port is required
};

// The staff permission check: may the person at the screen perform an activity?
// The person identifies by password or fingerprint; the employee's category must
// hold the right for the activity code, the employee must be active and, unless
// the code is "AT020", clocked in (a clock-in is offered on the way). A granted
// check of a code with LogThis writes a row to the Activity log. A refusal always
// tells the person why, except when they cancelled or rights messages are off.
class TApp : public TAccessGuard
{
public:
    explicit TApp(TAppServices services);
    ~TApp() override;
    TApp(const TApp&) = delete;
    TApp& operator=(const TApp&) = delete;

    pw::db::Connection* Connection() const { return m_services.Connection; }

    // The full check. `empNum` names the employee to check (no prompt then) and
    // comes back as the employee granted; `invoiceLink` is the employee's shift of
    // the trading day (0: none) as it was before any clock-in. `actText` is added to
    // the code's description in the log; `employee`, when given, receives a copy of
    // the employee identified. Database failures are raised to the caller.
    bool GetAccess(const QString& actCode, QString& empNum, int& invoiceLink, bool checkClockIn,
                   const QString& actText, bool invoicePassword, TEmployee* employee);
    // The check as the program's guarded functions ask it: anyone may identify, the
    // clock-in is offered, the normal password. Database failures are raised.
    bool GetAccess(const QString& actCode) override;
    // The same, with a failure reported here and answered false.
    bool HasAccess(const QString& actCode);

    // Asks for a password and loads its employee, with the current shift, into the
    // record (or a record of its own). The password accepted, or empty when none was
    // (the person was told why, or cancelled). A password past its life has to be
    // changed first; the new one is returned then.
    QString GetPassword(const QString& prompt, TAttend* attend, bool invoicePassword);
    // Identifies the employee by fingerprint and loads the record (or one of its own);
    // the employee's normal password, or empty when nobody was identified.
    QString GetFingerPrint(const QString& prompt, TEmployee* employee);
    // Who is at the screen, without any rights check: the employee number, or empty.
    QString GetEmpNum(const QString& prompt, bool invoicePassword);
    // The active employee with the password: category and number. Otherwise the
    // person is told and the password is cleared.
    void FindEmployeeByPassword(QString& password, QString& category, QString& empNum, bool invoicePassword);
    // Makes the employee choose a new password that no employee uses in that column
    // (their own current one included) and stores it with today's change date.
    bool ChangePassword(TAttend& attend, bool invoicePassword);
    // One Activity row; nothing without an employee number.
    void LogActivity(int tillID, const QString& actText, const QString& empNum, const QString& actCode);

    // The statement LogActivity runs: the values as quoted literals with their quotes
    // doubled, the text cut to 50 characters, the time to the millisecond.
    static QString ActivityInsertSql(const pw::db::Dialect& dialect, int tillID, const QString& actText,
                                     const QString& empNum, const QString& actCode, const QDateTime& at);

    // Appended to the logged text of "IN010".
    int InvoiceNumber = 0;
    double InvoiceAmount = 0.0;
    // When false a refusal for missing rights is silent.
    bool ShowNoRightsMessage = true;
    // After every granted check: employee number, activity text, the shift's invoice
    // link and the activity code. What it raises is ignored.
    std::function<void(const QString& empNum, const QString& actText, int invoiceLink,
                       const QString& actCode)>
        OnAccessGranted;
    // The employee of the last granted check; with "GEN PERSIST USER" on, later checks
    // run for this employee without asking.
    QString LastEmpNum;

private:
    TAccessSettings Settings() const;
    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons = mbOK);
    // Asks who is at the screen; false when nobody identified (they were told why).
    bool Identify(const TAccessSettings& settings, const QString& prompt, TAttend& attend,
                  bool invoicePassword);
    // True when the reader matched an employee, whose record is then loaded (empty
    // when it no longer loads). Failures are reported here and answered false.
    bool MatchFingerPrint(const QString& prompt, TEmployee& employee);
    bool PasswordExpired(const TAttend& attend, bool invoicePassword, int lifeDays) const;
    bool PasswordInUse(const QString& column, const QString& password) const;
    QString LoggedText(const QString& actCode, const QString& actText) const;

    TAppServices m_services;
};
