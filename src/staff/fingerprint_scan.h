#pragma once

#include <QString>
#include <QTimer>

#include <memory>

class TEmployees;

namespace pw::db {
class Connection;
}

namespace pw::platform {
class FingerprintReader;
}

// What fingerprint sign-in asks of its window.
class TFingerPrintView
{
public:
    virtual ~TFingerPrintView() = default;
    // The request shown above the reader.
    virtual void SetMessage(const QString& text) = 0;
    // The reader's state, shown below it.
    virtual void SetStatus(const QString& text) = 0;
    // Shows the window modally until the person closes it.
    virtual void ShowModal() = 0;
    // Shows the window without waiting for it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Closes the window as a person does, so the close query runs first.
    virtual void Close() = 0;
    virtual bool IsVisible() const = 0;
    virtual void BringToFront() = 0;
};

// Fingerprint sign-in: the employees with their stored templates, and the scan
// that identifies an employee by a finger on the reader. The reader compares two
// templates at a time; the matching against the employees is done here, one
// comparison per employee with a template, the last one matched tried first.
class TFingerPrintScan
{
public:
    // GetUser's results.
    static constexpr int NoMatch = 0;
    static constexpr int Matched = 1;
    static constexpr int NothingToMatch = 2; // capture stopped, reader not installed or not connected

    // The connection is borrowed; the employees are loaded through it.
    TFingerPrintScan(TFingerPrintView& view, pw::db::Connection* connection);
    ~TFingerPrintScan();
    TFingerPrintScan(const TFingerPrintScan&) = delete;
    TFingerPrintScan& operator=(const TFingerPrintScan&) = delete;

    // Takes the platform's reader when one is installed (a reader that cannot be
    // had leaves the scan without one, silently), and only then makes and fills
    // the employee list.
    void Create();
    // Whether there is a reader.
    bool ControlCreated() const { return m_reader != nullptr; }
    // The employees to match against; none without a reader.
    TEmployees* Employees() const { return m_employees.get(); }

    // Identifies the employee whose finger is on the reader; `empNum` is set on a match.
    int GetUser(QString& empNum, const QString& prompt, bool activeOnly);

    // The active employees, afresh.
    void PopulateEmployees();
    // Appends the inactive employees for one search.
    void AddInactiveEmployees();
    void RemoveInactiveEmployees();
    // Any failure answers false.
    bool IsDeviceConnected();

    // The reader's status code as text; "Unknown" for a code it does not name.
    static QString StatusText(int status);
    const QString& Status() const { return m_status; }
    bool ShownOnce() const { return m_shownOnce; }

    // The window's events.
    void FormActivate();
    void FormCloseQuery();
    void FormShow() { m_shownOnce = true; }

    // A capture nobody answers is stopped after this long, as Cancel stops it.
    int CaptureTimeLimitMs = 60000;

private:
    void SetStatus(const QString& text);
    void InitialiseReader();
    // Adds and loads one employee per number the condition selects, after emptying
    // the list when afresh; a failure is reported as raised in the named step.
    void LoadEmployees(const QString& status, const QString& condition, bool afresh, const QString& raisedIn);
    // Steps from the capture to the closing of the window; `result` as far as it got.
    void Scan(QString& empNum, bool activeOnly, int& result);
    bool Match(const QString& sample, QString& empNum);
    void CloseIfVisible();

    TFingerPrintView& m_view;
    pw::db::Connection* m_connection;
    pw::platform::FingerprintReader* m_reader = nullptr;
    std::unique_ptr<TEmployees> m_employees;
    QString m_status;
    bool m_shownOnce = false;
    bool m_scanning = false;
    QTimer m_captureLimit;
};
