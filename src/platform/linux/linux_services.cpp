/*
 * Supplies the Linux objects behind systemInfo() and singleInstance(). SystemInfo answers
 * Windows-shaped questions from POSIX calls, /proc/cpuinfo, and Qt's QSysInfo, QStorageInfo and
 * QNetworkInterface. Directories that exist only on Windows map to fixed Linux paths, and the only
 * drive reported is "C". Each object is a function-local static, built on first call and shared
 * for the rest of the process.
 */
#include "platform/real_services.h"

#include "platform/linux/flock_instance.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStorageInfo>
#include <QSysInfo>

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace pw::platform::real {
namespace {

class LinuxSystemInfo final : public SystemInfo
{
public:
    QString computerName() const override
    {
        // Only the first label of the host name is kept: "till3.kitchen.local" gives "till3".
        return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    }

    QString loginName() const override
    {
        // getlogin gives null or empty text when there is no controlling terminal. The USER
        // variable comes next, and "unknown" is the last resort.
        const char* name = getlogin();
        if (name && *name)
            return QString::fromLocal8Bit(name);
        QString user = qEnvironmentVariable("USER");
        return user.isEmpty() ? QStringLiteral("unknown") : user;
    }

    // The volume holding the root file system stands in for drive C; its serial
    // is the file system's identifier. Any other root (a server name) cannot be read.
    std::optional<std::uint32_t> volumeSerial(const QString& rootPath) const override
    {
        if (!isLocalRoot(rootPath))
            return std::nullopt;
        struct statvfs info
        {
        };
        if (statvfs("/", &info) != 0)
            return std::nullopt;
        // f_fsid is narrowed to 32 bits, keeping only its low bits where it is wider.
        return static_cast<std::uint32_t>(info.f_fsid);
    }

    QString volumeName(const QString& rootPath) const override
    {
        if (!isLocalRoot(rootPath))
            return {};
        return QStorageInfo::root().name();
    }

    QString operatingSystem() const override { return QSysInfo::prettyProductName(); }

    ProcessorInfo processor() const override
    {
        ProcessorInfo info;
        info.architecture = QSysInfo::currentCpuArchitecture();
        info.count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
        info.pageSize = static_cast<int>(sysconf(_SC_PAGESIZE));
        // No separate allocation granularity is read here, so the page size is reported for it
        // too.
        info.allocationGranularity = info.pageSize;
        QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
        if (cpuinfo.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
                if (line.startsWith("model name")) {
                    // The name is the trimmed text after the first colon of the first "model name"
                    // line. When there is no such line, the architecture name is used.
                    info.name = QString::fromLatin1(line.mid(line.indexOf(':') + 1)).trimmed();
                    break;
                }
            }
        }
        if (info.name.isEmpty())
            info.name = info.architecture;
        return info;
    }

    MemoryStatus memory() const override
    {
        MemoryStatus status;
        struct sysinfo info
        {
        };
        if (sysinfo(&info) != 0)
            return status;
        // sysinfo counts memory in units of mem_unit bytes. Multiplying by a 64-bit unit keeps
        // large totals from overflowing.
        const std::uint64_t unit = info.mem_unit;
        status.totalPhysBytes = info.totalram * unit;
        // Buffer memory counts as available along with free memory.
        status.availPhysBytes = (info.freeram + info.bufferram) * unit;
        status.totalPageFileBytes = info.totalswap * unit;
        status.availPageFileBytes = info.freeswap * unit;
        status.totalVirtualBytes = status.totalPhysBytes + status.totalPageFileBytes;
        status.availVirtualBytes = status.availPhysBytes + status.availPageFileBytes;
        if (status.totalPhysBytes > 0)
            status.memoryLoadPercent =
                static_cast<int>(100 - (status.availPhysBytes * 100) / status.totalPhysBytes);
        return status;
    }

    QString ipAddress() const override
    {
        // Returns the first IPv4 address, in interface order, that is not loopback. IPv6 addresses
        // are skipped. The loopback text is returned when no such address exists.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
        return QStringLiteral("127.0.0.1");
    }

    QString windowsDirectory() const override { return QStringLiteral("/etc"); }
    QString systemDirectory() const override { return QStringLiteral("/usr/lib"); }
    QString tempPath() const override { return QDir::tempPath(); }
    QString logicalDrives() const override { return QStringLiteral("C"); }

private:
    static bool isLocalRoot(const QString& rootPath)
    {
        // Empty text, "/" and "C:\" in any case all name the local root.
        return rootPath.isEmpty() || rootPath == QLatin1String("/") ||
               rootPath.compare(QLatin1String("C:\\"), Qt::CaseInsensitive) == 0;
    }
};

} // namespace

SystemInfo& systemInfo()
{
    static LinuxSystemInfo instance;
    return instance;
}

SingleInstance& singleInstance()
{
    // Uses the default lock folder, so a copy run by any account finds the same lock file.
    static FlockInstance instance;
    return instance;
}

} // namespace pw::platform::real
