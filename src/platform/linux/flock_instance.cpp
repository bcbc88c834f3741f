#include "platform/linux/flock_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pw::platform {

FlockInstance::~FlockInstance()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString FlockInstance::lockFile(const QString& programName) const
{
    // A separator in the name would point elsewhere.
    QString name = programName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(m_folder).filePath(name + QStringLiteral(".lock"));
}

SingleInstance::Claim FlockInstance::claim(const QString& programName)
{
    if (m_descriptor >= 0)
        return {};
    const QString path = lockFile(programName);
    const QByteArray file = QFile::encodeName(path);
    // Reading is all a lock needs, and an existing file of another account may be
    // opened for reading where creating over it is refused (protected /tmp).
    int descriptor = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = ::open(file.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor >= 0)
            ::fchmod(descriptor, 0644); // past the umask: every account must be able to open it
        else if (errno == EEXIST)
            descriptor = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        const int error = errno;
        return {Outcome::Failed, QStringLiteral("The lock file %1 cannot be opened: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(error)))};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor; // held open, and so locked, until the process ends
        return {};
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return {Outcome::OtherRunning, {}};
    return {Outcome::Failed, QStringLiteral("The lock file %1 cannot be locked: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

} // namespace pw::platform
