#include "settingsdlg/choose_folder.h"

#include "platform/platform.h"

#include <QDir>

QString ChooseFolder(const QString& /*initialPath*/, QWidget* owner)
{
    // Stored the way the suite's other programs write paths on this system.
    return QDir::toNativeSeparators(
        pw::platform::fileDialogs().chooseFolder(owner, QStringLiteral("Select a folder"), QString()));
}
