#pragma once

#include "platform/single_instance.h"

namespace pw::platform {

// Claims the program's name with a lock on "<folder>/<name>.lock", a file every
// account can open (it is made readable by all), so a copy started by any kitchen
// user finds a copy run by another. The system releases the lock when its holder
// ends, even when it is killed: a lock is never left behind.
class FlockInstance final : public SingleInstance
{
public:
    explicit FlockInstance(QString folder = QStringLiteral("/tmp")) : m_folder(std::move(folder)) {}
    ~FlockInstance() override;
    FlockInstance(const FlockInstance&) = delete;
    FlockInstance& operator=(const FlockInstance&) = delete;

    Claim claim(const QString& programName) override;
    // No window of another process is looked for off Windows.
    bool activateOther(const QString&) override { return false; }

    QString lockFile(const QString& programName) const;

private:
    QString m_folder;
    int m_descriptor = -1;
};

} // namespace pw::platform
