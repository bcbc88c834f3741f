/*
 * Runs the staff permission check in front of guarded functions. GetAccess loads the activity code
 * and finds the employee from a given number, the last employee granted or a prompt made by
 * Identify. It then checks rights, the active flag and clock-in, logs the grant when the code
 * asks, notifies OnAccessGranted and remembers the employee in LastEmpNum. Settings are read
 * afresh on each check, and every dialog goes through the borrowed ports that the constructor
 * requires. GetEmpNum identifies an employee by fingerprint or password without any rights check.
 */
#include "staff/app.h"

#include "db/connection.h"
#include "db/day_count.h"
#include "db/query.h"
#include "errors/exception.h"
#include "platform/platform.h"
#include "settings/text_utils.h"
#include "staff/act_codes.h"
#include "staff/attend.h"
#include "staff/capitalise_words.h"
#include "staff/fingerprint_scan.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// A check for this code never makes the employee clock in.
const QString kAttendanceCode = QStringLiteral("AT020");
// The logged text of this code carries the invoice's number and amount.
const QString kInvoiceCode = QStringLiteral("IN010");
// The Activity column holds this many characters.
constexpr int kActivityTextLength = 50;
// 86,400,000 milliseconds; PasswordExpired divides by it to count whole days.
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

QString passwordColumn(bool invoicePassword)
{
    // Passing the negated flag names the other kind of password.
    return invoicePassword ? QStringLiteral("InvoicePassword") : QStringLiteral("Password");
}

QString quoted(const QString& value)
{
    return QLatin1Char('\'') + QuotedSqlValue(value) + QLatin1Char('\'');
}

QString employeeName(const TEmployee& employee)
{
    // Shaped as "User <last>, <first> [<category>]".
    return QStringLiteral("User ") + employee.LastName() + QStringLiteral(", ") + employee.FirstName() +
           QStringLiteral(" [") + employee.Category() + QLatin1Char(']');
}

} // namespace

TApp::TApp(TAppServices services) : m_services(std::move(services))
{
    const TAccessPorts& ports = m_services.Ports;
    // All four ports are required here, so later calls use them without null checks.
    if (!ports.Messages || !ports.Passwords || !ports.Fingerprint || !ports.Clock)
        throw pw::Exception(QStringLiteral("The staff permission check needs its dialogs"));
}

TApp::~TApp() = default;

TAccessSettings TApp::Settings() const
{
    // An injected source wins over the global settings.
    return m_services.Settings ? m_services.Settings() : AccessSettingsFromOrvoSettings();
}

int TApp::Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return m_services.Ports.Messages->Message(text, type, buttons);
}

bool TApp::GetAccess(const QString& actCode)
{
    QString empNum;
    int invoiceLink = 0;
    // The empty number makes the check identify someone, or reuse the last employee when
    // PersistUser is on; clock-in is checked, no text is added and the normal password is asked
    // for.
    return GetAccess(actCode, empNum, invoiceLink, true, QString(), false, nullptr);
}

bool TApp::HasAccess(const QString& actCode)
{
    // A std::exception becomes a message and a refusal; anything else propagates.
    try {
        return GetAccess(actCode);
    } catch (const std::exception& e) {
        Message(QStringLiteral("Could not get employee access.\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TApp.HasAccess"),
                mtInformation);
        return false;
    }
}

bool TApp::GetAccess(const QString& actCode, QString& empNum, int& invoiceLink, bool checkClockIn,
                     const QString& actText, bool invoicePassword, TEmployee* employee)
{
    // Reset first, so every refusal leaves it 0.
    invoiceLink = 0;
    // Read once, so the whole check uses the same settings.
    const TAccessSettings settings = Settings();
    TAttend attend;
    attend.SetAdoConnection(m_services.Connection);
    attend.SetDayStart(settings.DayStart);
    TActCodesItem activity;
    activity.SetAdoConnection(m_services.Connection);

    // An unknown code refuses before anyone is asked for a password.
    if (!activity.Load(actCode)) {
        Message(QStringLiteral("There are no activities associated with Activity Code: ") + actCode,
                mtInformation);
        return false;
    }
    // Example: description "Refund" with actText "42" gives "Refund:42", capitalised for the
    // prompt and logged as it is.
    const QString activityText =
        actText.isEmpty() ? activity.Descriptn() : activity.Descriptn() + QLatin1Char(':') + actText;

    // A number passed in wins over the remembered one.
    if (empNum.isEmpty() && settings.PersistUser)
        empNum = LastEmpNum;
    // A known number loads the record directly, without a password.
    if (!empNum.isEmpty())
        attend.LoadBy(QStringLiteral("Employee.EmpNum"), empNum);
    else if (!Identify(settings, CapitaliseWords(activityText), attend, invoicePassword))
        return false;

    // Copied before the checks, so the caller gets the record even when access is refused.
    if (employee)
        employee->Clone(attend);
    if (attend.Empty()) {
        Message(
            QStringLiteral("Failed to load an attendance record for the current employee for one of the "
                           "following reasons\r\r1: The employee does not exist.\r2: The employee has not "
                           "clocked in yet\r3: The entered password does not belong to any employee"),
            mtInformation);
        return false;
    }
    if (!attend.HasRights(actCode)) {
        // ShowNoRightsMessage off refuses silently.
        if (ShowNoRightsMessage)
            Message(employeeName(attend) + QStringLiteral(" does not have rights \r") + activity.Descriptn(),
                    mtInformation);
        return false;
    }
    if (!attend.Active()) {
        Message(employeeName(attend) + QStringLiteral(" is marked inactive."), mtInformation);
        return false;
    }

    empNum = attend.EmpNum();
    invoiceLink = attend.InvoiceLink();
    // Clock-in is needed only when the employee is clocked out, the code is not the attendance
    // code and the caller asked; any result but ClockedIn refuses.
    if (attend.ClockedOut() && actCode != kAttendanceCode && checkClockIn &&
        m_services.Ports.Clock->ClockInEmployee(empNum) != TClockIn::ClockedIn)
        return false;
    // A clock-in on the way made the shift this check runs in.
    if (attend.InvoiceLink() == 0) {
        // The caller's copy is refreshed as well.
        attend.Reload();
        if (employee)
            employee->Clone(attend);
    }

    if (activity.LogThis())
        LogActivity(settings.TillID, LoggedText(actCode, activityText), empNum, actCode);
    // The listener gets the link as read after any reload.
    if (OnAccessGranted) {
        try {
            OnAccessGranted(empNum, activityText, attend.InvoiceLink(), activity.ActCode());
        } catch (...) {
            // Whoever listens cannot take back an access already granted.
        }
    }
    QCoreApplication::processEvents();
    // Set only on a grant, so the next check with PersistUser starts from this employee.
    LastEmpNum = empNum;
    return true;
}

bool TApp::Identify(const TAccessSettings& settings, const QString& prompt, TAttend& attend,
                    bool invoicePassword)
{
    // The invoice password applies only when the caller asks for it and the site uses invoice
    // passwords.
    const bool invoice = invoicePassword && settings.InvoicePasswords;
    // A non-empty password means GetPassword loaded the record into attend.
    if (!settings.UseFingerprint)
        return !GetPassword(prompt, &attend, invoice).isEmpty();
    // Fingerprints switched on but no scan window refuses rather than falling back to a password.
    if (!m_services.Ports.Fingerprint->Available()) {
        Message(QStringLiteral("Fingerprints not available at this time"), mtInformation);
        return false;
    }
    // A match goes on even for an employee who has no password, or whose record no
    // longer loads: the next step says so.
    return MatchFingerPrint(prompt, attend);
}

QString TApp::GetPassword(const QString& prompt, TAttend* attend, bool invoicePassword)
{
    try {
        TAttend own;
        // The caller's record when given, otherwise a local one that is discarded afterwards.
        TAttend& record = attend ? *attend : own;
        record.SetAdoConnection(m_services.Connection);
        const QString column = passwordColumn(invoicePassword);
        const QString shownPrompt =
            invoicePassword ? prompt + QStringLiteral("\r(Invoice Password Needed)") : prompt;

        QString entered;
        if (!m_services.Ports.Passwords->AskPassword(shownPrompt, entered))
            return QString();
        if (!record.LoadBy(column, entered)) {
            // The password is looked up in the other column to tell the employee which kind was
            // typed; the record is then marked empty.
            if (PasswordInUse(passwordColumn(!invoicePassword), entered)) {
                Message(invoicePassword ? QStringLiteral("The password entered is your normal password.\r\r"
                                                         "Please use your invoicing password.")
                                        : QStringLiteral("The password entered is your Invoice password.\r\r"
                                                         "Please use your normal password."),
                        mtError);
                record.SetEmpty(true);
            } else {
                Message(QStringLiteral("The password entered is not associated with any existing employee\r\r"
                                       "Check your password and try again"),
                        mtError);
            }
            return QString();
        }

        // The life in days is read from the settings again here.
        if (!PasswordExpired(record, invoicePassword, Settings().ForcePasswordChangeDays))
            return entered;
        // Anything but Yes refuses, so an expired password alone never grants access.
        if (Message(
                QStringLiteral("Your password needs to be changed\rIf you don't change it now you will not "
                               "be able to continue\r\rChange it now"),
                mtConfirmation, mbYes | mbNo | mbCancel) != mrYes)
            return QString();
        if (!ChangePassword(record, invoicePassword))
            return QString();
        // The new password, just written, is returned.
        return invoicePassword ? record.InvoicePassword() : record.Password();
    } catch (const std::exception& e) {
        Message(QStringLiteral("Orvo failed to get the employee password\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\r\rException Raised In: TApp.GetPassword"),
                mtError);
        return QString();
    }
}

// Whole days since the change, to the millisecond, counted as the suite stores
// times: without regard to a change of clocks in between.
bool TApp::PasswordExpired(const TAttend& attend, bool invoicePassword, int lifeDays) const
{
    // A life of 0 or less never expires.
    if (lifeDays <= 0)
        return false;
    const double changed =
        invoicePassword ? attend.DateInvoicePasswordChanged() : attend.DatePasswordChanged();
    const double now = pw::db::toDayCount(pw::platform::now());
    // Example: with a life of 30, a change 29.9999 days ago gives 29 whole days, not expired; 30.0
    // days gives 30, expired.
    const qint64 elapsedMs = std::llround((now - changed) * static_cast<double>(kMsPerDay));
    return elapsedMs / kMsPerDay >= lifeDays;
}

bool TApp::PasswordInUse(const QString& column, const QString& password) const
{
    pw::db::Query query(m_services.Connection);
    // Only the column name is concatenated, and passwordColumn supplies it; the password itself is
    // bound as a parameter.
    query.setSql(QStringLiteral("SELECT NULL FROM Employee WHERE ") + column +
                 QStringLiteral(" = :Password"));
    query.parameters().byName(QStringLiteral("Password")).setValue(password);
    query.open();
    return !query.isEmpty();
}

bool TApp::ChangePassword(TAttend& attend, bool invoicePassword)
{
    const QString column = passwordColumn(invoicePassword);
    QString password;
    // Asks until a password no employee has in this column is given, or the prompt is cancelled;
    // the employee's current password also counts as in use.
    for (;;) {
        if (!m_services.Ports.Passwords->AskNewPassword(password))
            return false;
        if (!PasswordInUse(column, password))
            break;
        Message(QStringLiteral("The password entered is invalid"), mtError);
    }
    const double now = pw::db::toDayCount(pw::platform::now());
    if (invoicePassword) {
        attend.SetInvoicePassword(password);
        attend.SetDateInvoicePasswordChanged(now);
    } else {
        attend.SetPassword(password);
        attend.SetDatePasswordChanged(now);
    }
    // A connection is set only when the record has none.
    if (!attend.AdoConnection())
        attend.SetAdoConnection(m_services.Connection);
    attend.SetModified(true);
    attend.Update();
    return true;
}

bool TApp::MatchFingerPrint(const QString& prompt, TEmployee& employee)
{
    try {
        employee.SetAdoConnection(m_services.Connection);
        QString empNum;
        // True asks the reader to match active employees only.
        const int result = m_services.Ports.Fingerprint->GetUser(empNum, prompt, true);
        if (result == TFingerPrintScan::NoMatch) {
            Message(QStringLiteral(
                        "The fingerprint detected is not associated with\rany existing or active employee"),
                    mtError);
            return false;
        }
        // NothingToMatch reads as a cancelled scan.
        if (result == TFingerPrintScan::NothingToMatch) {
            Message(QStringLiteral("Scan cancelled!"), mtInformation);
            return false;
        }
        // A match that gave no number refuses without a message.
        if (empNum.isEmpty())
            return false;
        // The result of Load is not checked; an employee that does not load is left for the caller
        // to report.
        employee.Load(empNum);
        return true;
    } catch (const std::exception& e) {
        Message(QStringLiteral("Orvo failed to match the employee fingerprint\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\r\rException Raised In: TApp.GetFingerPrint"),
                mtError);
        return false;
    }
}

QString TApp::GetFingerPrint(const QString& prompt, TEmployee* employee)
{
    TEmployee own;
    TEmployee& record = employee ? *employee : own;
    // The matched employee's password, or empty when no match was made.
    return MatchFingerPrint(prompt, record) ? record.Password() : QString();
}

QString TApp::GetEmpNum(const QString& prompt, bool invoicePassword)
{
    const TAccessSettings settings = Settings();
    const bool invoice = invoicePassword && settings.InvoicePasswords;
    const QString shownPrompt = CapitaliseWords(prompt);

    // The fingerprint is used only when it is switched on and the reader exists; otherwise the
    // password prompt is used instead.
    if (settings.UseFingerprint && m_services.Ports.Fingerprint->ReaderCreated()) {
        // The employee the reader matched, not whoever else shares that employee's password.
        TEmployee employee;
        if (!MatchFingerPrint(shownPrompt, employee))
            return QString();
        if (employee.Empty()) {
            Message(QStringLiteral(
                        "The fingerprint detected is not associated with\rany existing or active employee"),
                    mtError);
            return QString();
        }
        if (!employee.Active()) {
            Message(QStringLiteral("This employee record has been marked inactive."), mtInformation);
            return QString();
        }
        return employee.EmpNum();
    }

    // No record is passed, so the employee is found again from the password below.
    QString password = GetPassword(shownPrompt, nullptr, invoice);
    if (password.isEmpty())
        return QString();
    QString category;
    QString empNum;
    // The password is cleared when no active employee has it.
    FindEmployeeByPassword(password, category, empNum, invoice);
    if (empNum.isEmpty() && !password.isEmpty())
        Message(QStringLiteral("Invalid password"), mtInformation);
    return empNum;
}

void TApp::FindEmployeeByPassword(QString& password, QString& category, QString& empNum, bool invoicePassword)
{
    pw::db::Query query(m_services.Connection);
    query.setSql(QStringLiteral("SELECT empnum, category, active FROM employee WHERE ") +
                 passwordColumn(invoicePassword).toLower() + QStringLiteral("=:Password"));
    query.parameters().byName(QStringLiteral("Password")).setValue(password);
    query.open();
    // Only the first row is read, and only an active employee is accepted.
    if (!query.isEmpty() && query.fieldByName(QStringLiteral("Active")).asBoolean()) {
        category = query.fieldByName(QStringLiteral("Category")).asString();
        empNum = query.fieldByName(QStringLiteral("EmpNum")).asString();
        return;
    }
    Message(QStringLiteral("This employee record has been marked inactive."), mtInformation);
    password.clear();
}

QString TApp::LoggedText(const QString& actCode, const QString& actText) const
{
    // Only the invoice code gets the invoice number and the amount in the current locale's
    // currency, such as "... #1234 $12.50".
    if (actCode != kInvoiceCode)
        return actText;
    return actText + QStringLiteral(" #") + QString::number(InvoiceNumber) + QLatin1Char(' ') +
           QLocale().toCurrencyString(InvoiceAmount);
}

void TApp::LogActivity(int tillID, const QString& actText, const QString& empNum, const QString& actCode)
{
    // Nothing is logged without an employee.
    if (empNum.isEmpty())
        return;
    pw::db::Query insert(m_services.Connection);
    insert.setSql(ActivityInsertSql(m_services.Connection->dialect(), tillID, actText, empNum, actCode,
                                    pw::platform::now()));
    insert.execSql();
}

QString TApp::ActivityInsertSql(const pw::db::Dialect& dialect, int tillID, const QString& actText,
                                const QString& empNum, const QString& actCode, const QDateTime& at)
{
    // Colon-separated with milliseconds, such as 14:05:09:123.
    const QString time = at.toString(QStringLiteral("HH:mm:ss:zzz"));
    // The date comes from the dialect, the station is the till ID as quoted text, and the activity
    // text is cut to the column's 50 characters.
    return QStringLiteral(
               "INSERT INTO Activity (Employee, Station, ActCode, Activity, Date, Time ) VALUES(") +
           quoted(empNum) + QStringLiteral(", ") + quoted(QString::number(tillID)) + QStringLiteral(", ") +
           quoted(actCode) + QStringLiteral(", ") + quoted(actText.left(kActivityTextLength)) +
           QStringLiteral(", '") + dialect.dateTimeMsText(at) + QStringLiteral("', ") + quoted(time) +
           QLatin1Char(')');
}
