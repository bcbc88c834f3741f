/*
 * Supplies the Windows versions of the system-information and single-instance services:
 * WindowsSystemInfo answers through Win32 calls, with Qt for the system name, the network
 * addresses and the registry-held processor name, and MutexInstance claims the program's name with
 * a named mutex and finds another copy's window by title. The two helpers turn buffer-filling
 * calls and drive roots into the forms these calls need. systemInfo() and singleInstance() each
 * hand out one object, built on the first call and shared by every later caller, so a claim made
 * through one caller is seen by all.
 */
#include "platform/real_services.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSettings>
#include <QSysInfo>

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <lmcons.h>

#ifdef _MSC_VER
#pragma comment(lib, "advapi32.lib")
#pragma comment(lib, "user32.lib")
#endif

namespace pw::platform::real {
namespace {

// A folder from a call that fills a buffer and returns the length it wrote (0 on failure).
template <typename Call> QString folderFrom(Call call)
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = call(buffer, static_cast<DWORD>(MAX_PATH + 1));
    // These calls return the size they need, which is more than MAX_PATH + 1 here, when the buffer
    // is too short, so that counts as failure just like 0; a fitting result is the length without
    // the NUL.
    if (length == 0 || length > MAX_PATH)
        return {};
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length));
}

// "C:" or "C:/" become "C:\": the volume calls want a root with its closing backslash.
std::wstring volumeRoot(const QString& rootPath)
{
    // An empty path means drive C, and slashes turn into backslashes, so "D:" and "D:/" both
    // become "D:\".
    QString root = rootPath.isEmpty() ? QStringLiteral("C:\\") : rootPath;
    root.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!root.endsWith(QLatin1Char('\\')))
        root += QLatin1Char('\\');
    return root.toStdWString();
}

class WindowsSystemInfo final : public SystemInfo
{
public:
    QString computerName() const override
    {
        wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
        DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
        // On success size holds the length without the closing NUL.
        if (!GetComputerNameW(buffer, &size))
            return {};
        return QString::fromWCharArray(buffer, static_cast<qsizetype>(size));
    }

    QString loginName() const override
    {
        wchar_t buffer[UNLEN + 1] = {};
        DWORD size = UNLEN + 1;
        // On success size counts the closing NUL as well.
        if (!GetUserNameW(buffer, &size) || size == 0)
            return {};
        // The count includes the NUL, so a four-letter name arrives with size 5 and four
        // characters are kept.
        return QString::fromWCharArray(buffer, static_cast<qsizetype>(size - 1));
    }

    std::optional<std::uint32_t> volumeSerial(const QString& rootPath) const override
    {
        const std::wstring root = volumeRoot(rootPath);
        DWORD serial = 0;
        // Fails for a drive that does not exist or has no medium in it, giving no serial rather
        // than 0.
        if (!GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
            return std::nullopt;
        return static_cast<std::uint32_t>(serial);
    }

    QString volumeName(const QString& rootPath) const override
    {
        const std::wstring root = volumeRoot(rootPath);
        wchar_t name[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
            return {};
        // The buffer starts zeroed and the call ends the name with a NUL, so reading up to the
        // first NUL gives the label; an unlabelled volume gives an empty string.
        return QString::fromWCharArray(name);
    }

    // Qt reads the real version, where GetVersionEx answers what the manifest allows.
    QString operatingSystem() const override { return QSysInfo::prettyProductName(); }

    ProcessorInfo processor() const override
    {
        SYSTEM_INFO system{};
        GetSystemInfo(&system);
        ProcessorInfo info;
        // Known Windows architecture codes map to fixed names; any other code falls back to Qt's
        // name for the CPU.
        switch (system.wProcessorArchitecture) {
        case PROCESSOR_ARCHITECTURE_AMD64:
            info.architecture = QStringLiteral("x86_64");
            break;
        case PROCESSOR_ARCHITECTURE_INTEL:
            info.architecture = QStringLiteral("i386");
            break;
        case PROCESSOR_ARCHITECTURE_ARM:
            info.architecture = QStringLiteral("arm");
            break;
#ifdef PROCESSOR_ARCHITECTURE_ARM64
        case PROCESSOR_ARCHITECTURE_ARM64:
            info.architecture = QStringLiteral("arm64");
            break;
#endif
        default:
            info.architecture = QSysInfo::currentCpuArchitecture();
            break;
        }
        info.count = static_cast<int>(system.dwNumberOfProcessors);
        info.pageSize = static_cast<int>(system.dwPageSize);
        info.allocationGranularity = static_cast<int>(system.dwAllocationGranularity);
        // The marketing name lives only in the registry.
        const QSettings cpu(
            QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
            QSettings::NativeFormat);
        info.name = cpu.value(QStringLiteral("ProcessorNameString")).toString().trimmed();
        // With the registry value missing or blank the name falls back to the architecture, such
        // as "x86_64", so it is never left empty when the architecture is known.
        if (info.name.isEmpty())
            info.name = info.architecture;
        return info;
    }

    MemoryStatus memory() const override
    {
        MemoryStatus status;
        MEMORYSTATUSEX memory{};
        // GlobalMemoryStatusEx fails unless dwLength holds the structure's size; on failure the
        // default MemoryStatus is returned untouched.
        memory.dwLength = sizeof(memory);
        if (!GlobalMemoryStatusEx(&memory))
            return status;
        status.memoryLoadPercent = static_cast<int>(memory.dwMemoryLoad);
        status.totalPhysBytes = memory.ullTotalPhys;
        status.availPhysBytes = memory.ullAvailPhys;
        status.totalPageFileBytes = memory.ullTotalPageFile;
        status.availPageFileBytes = memory.ullAvailPageFile;
        status.totalVirtualBytes = memory.ullTotalVirtual;
        status.availVirtualBytes = memory.ullAvailVirtual;
        return status;
    }

    QString ipAddress() const override
    {
        // The first non-loopback IPv4 address in the order Qt lists them; with none, the loopback
        // text, so the result is never empty.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
        return QStringLiteral("127.0.0.1");
    }

    QString windowsDirectory() const override
    {
        return folderFrom([](wchar_t* buffer, DWORD size) { return GetWindowsDirectoryW(buffer, size); });
    }

    QString systemDirectory() const override
    {
        return folderFrom([](wchar_t* buffer, DWORD size) { return GetSystemDirectoryW(buffer, size); });
    }

    QString tempPath() const override
    {
        // GetTempPathW takes the size first; the lambda swaps the arguments to match the order
        // folderFrom passes them.
        return folderFrom([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    }

    QString logicalDrives() const override
    {
        const DWORD drives = GetLogicalDrives();
        QString letters;
        // Bit 0 is drive A, bit 1 drive B and so on; a mask of 13 (bits 0, 2 and 3) gives "ACD".
        for (int bit = 0; bit < 26; ++bit) {
            if (drives & (DWORD(1) << bit))
                letters += QLatin1Char(static_cast<char>('A' + bit));
        }
        return letters;
    }
};

// A named mutex claims the program's name for the session; the other copy's
// window is found by its title among the top-level windows of other processes.
class MutexInstance final : public SingleInstance
{
public:
    MutexInstance() = default;
    MutexInstance(const MutexInstance&) = delete;
    MutexInstance& operator=(const MutexInstance&) = delete;
    ~MutexInstance() override
    {
        if (m_mutex)
            CloseHandle(m_mutex);
    }

    Claim claim(const QString& programName) override
    {
        // Once a handle is held the stored outcome is repeated; a failed claim leaves no handle,
        // so a later call tries again.
        if (m_mutex)
            return m_claim;
        // A backslash in a mutex name would name a namespace.
        QString name = programName;
        // For example "A\B" becomes "A_B".
        name.replace(QLatin1Char('\\'), QLatin1Char('_'));
        const std::wstring wide = name.toStdWString();
        // The handle stays open for the life of the process, so the name stays taken;
        // the system closes it when the process ends, however it ends.
        m_mutex = CreateMutexW(nullptr, FALSE, wide.c_str());
        // Read at once, before any other call can overwrite the thread's last error.
        const DWORD error = GetLastError();
        // When the name already exists the call still returns a handle, which is kept and closed
        // by the destructor; a new mutex leaves m_claim at its default, Claimed.
        if (m_mutex && error == ERROR_ALREADY_EXISTS)
            m_claim = {Outcome::OtherRunning, {}};
        else if (!m_mutex && error == ERROR_ACCESS_DENIED) // held by a copy of another account
            m_claim = {Outcome::OtherRunning, {}};
        else if (!m_mutex)
            m_claim = {
                Outcome::Failed,
                QStringLiteral("The mutex %1 cannot be made: %2").arg(name, qt_error_string(int(error)))};
        return m_claim;
    }

    bool activateOther(const QString& windowTitle) override
    {
        if (windowTitle.isEmpty())
            return false;
        const std::wstring title = windowTitle.toStdWString();
        const DWORD self = GetCurrentProcessId();
        HWND window = nullptr;
        // With no parent, FindWindowExW walks top-level windows with exactly this title, each
        // search starting after the previous match, so the program's own windows are skipped and
        // the first one of another process is used.
        while ((window = FindWindowExW(nullptr, window, nullptr, title.c_str())) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == self)
                continue;
            // A minimised window is restored; any other is brought to the front.
            if (IsIconic(window))
                ShowWindow(window, SW_RESTORE);
            else
                SetForegroundWindow(window);
            return true;
        }
        return false;
    }

private:
    HANDLE m_mutex = nullptr;
    Claim m_claim;
};

} // namespace

SystemInfo& systemInfo()
{
    // A function-local static: built once, on first use, with C++ guaranteeing that construction
    // happens only once even across threads.
    static WindowsSystemInfo instance;
    return instance;
}

SingleInstance& singleInstance()
{
    static MutexInstance instance;
    return instance;
}

} // namespace pw::platform::real
