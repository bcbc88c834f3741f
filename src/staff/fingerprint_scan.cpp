#include "staff/fingerprint_scan.h"

#include "db/query.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "staff/employee.h"

#include <utility>

namespace {

const QString kIdle = QStringLiteral("Idle");

struct TStatusName
{
    int status;
    const char* text;
};

// The reader's status codes; the numbers between are not used by readers.
constexpr TStatusName kStatusNames[] = {
    {1036, "Finger good"},
    {1037, "Finger bad"},
    {1038, "Image received"},
    {1039, "Ready to fill buffer"},
    {1040, "FT Image Info"},
    {1041, "FT Features Info"},
    {1042, "Waiting for image"},
    {1043, "FT Registering"},
    {1044, "FT Verifying"},
    {1045, "Feature good"},
    {1046, "Feature Bad"},
    {1047, "Image good"},
    {1048, "Image bad"},
    {1052, "User verified"},
    {1053, "User Registered"},
    {1055, "User Declined"},
    {1056, "Kill thread"},
    {1057, "Register thread finished"},
    {1058, "Verify thread finished"},
};

// Clears a flag when the scope ends, however it ends.
class TFlagScope
{
public:
    explicit TFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TFlagScope() { m_flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

TFingerPrintScan::TFingerPrintScan(TFingerPrintView& view, pw::db::Connection* connection)
    : m_view(view), m_connection(connection)
{
    m_captureLimit.setSingleShot(true);
    pw::connectGuarded(&m_captureLimit, &QTimer::timeout, &m_captureLimit, [this] {
        if (m_reader)
            m_reader->StopCapture();
    });
}

TFingerPrintScan::~TFingerPrintScan()
{
    if (!m_reader)
        return;
    // The reader outlives the scan: it must report to nobody afterwards.
    m_reader->OnStatus = nullptr;
    if (m_scanning)
        m_reader->StopCapture();
}

void TFingerPrintScan::Create()
{
    m_reader = nullptr;
    m_employees.reset();
    try {
        pw::platform::FingerprintReader& reader = pw::platform::fingerprintReader();
        if (!reader.isInstalled())
            return;
        // The reader reports from its own event handling, which no exception may cross.
        reader.OnStatus = [this](short status) {
            pw::runGuarded(nullptr, [&] { SetStatus(StatusText(status)); });
        };
        m_reader = &reader;
    } catch (...) {
        // A workstation without a usable reader signs in by password; nothing to report.
        m_reader = nullptr;
        return;
    }
    try {
        m_employees = std::make_unique<TEmployees>();
        PopulateEmployees();
    } catch (const std::exception& e) {
        ShowInfoMsg(QStringLiteral("Could not create the Employee list.\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TfrmFingerPrint.FormCreate"));
    }
}

void TFingerPrintScan::SetStatus(const QString& text)
{
    m_status = text;
    m_view.SetStatus(text);
}

QString TFingerPrintScan::StatusText(int status)
{
    for (const TStatusName& name : kStatusNames) {
        if (name.status == status)
            return QString::fromLatin1(name.text);
    }
    return QStringLiteral("Unknown");
}

void TFingerPrintScan::LoadEmployees(const QString& status, const QString& condition, bool afresh,
                                     const QString& raisedIn)
{
    if (!m_employees)
        return;
    SetStatus(status);
    try {
        if (afresh)
            m_employees->Clear();
        pw::db::Query query(m_connection);
        query.setSql(QStringList{QStringLiteral("SELECT EMPNUM FROM EMPLOYEE"), condition});
        query.open();
        for (; !query.eof(); query.next()) {
            auto* employee = static_cast<TEmployee*>(m_employees->Add());
            employee->SetAdoConnection(m_connection);
            employee->Load(query.fieldByName(QStringLiteral("EMPNUM")).asString());
        }
    } catch (const std::exception& e) {
        ShowInfoMsg(QStringLiteral("Could not populate the user list.\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TfrmFingerPrint.") + raisedIn + QLatin1Char(';'));
    }
    SetStatus(kIdle);
}

void TFingerPrintScan::PopulateEmployees()
{
    LoadEmployees(QStringLiteral("Populating employees..."), QStringLiteral("WHERE ACTIVE<>0"), true,
                  QStringLiteral("PopulateEmployees"));
}

void TFingerPrintScan::AddInactiveEmployees()
{
    LoadEmployees(QStringLiteral("Adding inactive employees..."), QStringLiteral("WHERE ACTIVE=0"), false,
                  QStringLiteral("AddInactiveEmployees"));
}

void TFingerPrintScan::RemoveInactiveEmployees()
{
    if (!m_employees)
        return;
    for (int i = m_employees->Count() - 1; i >= 0; --i) {
        if (!m_employees->Items(i)->Active())
            m_employees->Delete(i);
    }
}

bool TFingerPrintScan::IsDeviceConnected()
{
    if (!m_reader)
        return false;
    // A reader may need its window on screen before it answers, so a window never
    // shown is shown for the question.
    const bool showForQuestion = !m_shownOnce && !m_view.IsVisible();
    bool connected = false;
    try {
        if (showForQuestion)
            m_view.Show();
        connected = m_reader->IsConnected();
    } catch (...) {
        connected = false;
    }
    if (showForQuestion) {
        try {
            m_view.Hide();
        } catch (...) {
            connected = false;
        }
    }
    return connected;
}

void TFingerPrintScan::InitialiseReader()
{
    SetStatus(QStringLiteral("Initialising..."));
    m_reader->Initialise();
    if (!IsDeviceConnected())
        SetStatus(QStringLiteral("Not connected"));
}

void TFingerPrintScan::FormActivate()
{
    // A scan initialises the reader as it shows the window; an activation while it
    // waits must not reset the reader under the capture.
    if (!m_reader || m_scanning || !m_view.IsVisible())
        return;
    InitialiseReader();
}

void TFingerPrintScan::FormCloseQuery()
{
    if (m_reader)
        m_reader->StopCapture();
}

void TFingerPrintScan::CloseIfVisible()
{
    if (m_view.IsVisible())
        m_view.Close();
}

int TFingerPrintScan::GetUser(QString& empNum, const QString& prompt, bool activeOnly)
{
    // One scan at a time: a second request while a finger is awaited finds the window in front.
    if (m_scanning) {
        m_view.BringToFront();
        return NothingToMatch;
    }
    int result = NoMatch;
    m_view.SetMessage(QStringLiteral("A Finger Print Is Needed ") + prompt);
    if (!m_reader) {
        SetStatus(QStringLiteral("Not installed"));
        m_view.ShowModal();
        return NothingToMatch;
    }
    if (!IsDeviceConnected()) {
        SetStatus(QStringLiteral("Not connected"));
        m_view.ShowModal();
        return NothingToMatch;
    }
    try {
        Scan(empNum, activeOnly, result);
        // A stopped capture keeps the status it had.
        if (result == NothingToMatch)
            return result;
    } catch (const std::exception& e) {
        // No failure leaves the window open.
        try {
            CloseIfVisible();
        } catch (...) {
            m_view.Hide();
        }
        ShowInfoMsg(QStringLiteral("Could not determine the user\rReason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TfrmFingerPrint.GetUser"));
    }
    SetStatus(kIdle);
    return result;
}

void TFingerPrintScan::Scan(QString& empNum, bool activeOnly, int& result)
{
    const TFlagScope scanning(m_scanning);
    empNum.clear();
    if (!m_view.IsVisible()) {
        m_view.Show();
        // The window's activation arrives later, while the capture waits; the reader
        // is made ready now, before its buffer is cleared.
        InitialiseReader();
    }
    SetStatus(QStringLiteral("Clearing buffer..."));
    m_reader->ClearBuffer();
    SetStatus(QStringLiteral("Awaiting fingerprint"));
    m_captureLimit.start(CaptureTimeLimitMs);
    QString sample;
    try {
        sample = m_reader->Capture();
    } catch (...) {
        m_captureLimit.stop();
        throw;
    }
    m_captureLimit.stop();
    if (sample.isEmpty()) {
        result = NothingToMatch;
        CloseIfVisible();
        return;
    }

    SetStatus(QStringLiteral("Searching..."));
    bool matched = false;
    std::exception_ptr failure;
    try {
        if (!activeOnly)
            AddInactiveEmployees();
        matched = Match(sample, empNum);
    } catch (...) {
        failure = std::current_exception();
    }
    if (matched)
        result = Matched;
    if (!activeOnly)
        RemoveInactiveEmployees();
    CloseIfVisible();
    if (failure)
        std::rethrow_exception(failure);
}

bool TFingerPrintScan::Match(const QString& sample, QString& empNum)
{
    if (!m_employees)
        return false;
    for (int i = 0; i < m_employees->Count(); ++i) {
        const TEmployee* employee = m_employees->Items(i);
        if (employee->FingerPrint().isEmpty())
            continue;
        m_reader->SetReference(employee->FingerPrint());
        m_reader->SetSample(sample);
        if (!m_reader->Verify())
            continue;
        empNum = employee->EmpNum();
        // A returning employee is found with the first comparison next time.
        if (i > 0)
            m_employees->Move(i, 0);
        return true;
    }
    return false;
}
