#pragma once

#include <QString>
#include <QStringList>

namespace pw::platform {

// How the window of a started program first shows.
enum class ProgramWindow
{
    Normal,
    Maximised
};

// Handing work to other programs of the workstation.
class Shell
{
public:
    virtual ~Shell() = default;
    // Opens a document, or a web or mail-to address, with the program the system associates with it.
    virtual bool openDocument(const QString& path) = 0;
    // Starts a program on its own, without waiting for it; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments, ProgramWindow window) = 0;
};

} // namespace pw::platform
