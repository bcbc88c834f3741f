#pragma once

#include "platform/shell.h"

namespace pw::platform {

// Records what would have been opened or started.
class FakeShell final : public Shell
{
public:
    QStringList opened;
    QList<QStringList> started; // program first, then its arguments
    QList<ProgramWindow> startedWindows;
    bool answer = true;

    bool openDocument(const QString& path) override
    {
        opened.append(path);
        return answer;
    }
    bool startProgram(const QString& program, const QStringList& arguments, ProgramWindow window) override
    {
        started.append(QStringList{program} + arguments);
        startedWindows.append(window);
        return answer;
    }
};

} // namespace pw::platform
