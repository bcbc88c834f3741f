#pragma once

#include <QString>

class QWidget;

// Asks for a folder with the system's folder chooser ("Select a folder", folders of
// the file system only, none chosen beforehand): its full path, or an empty text when
// the chooser was cancelled. The initial path is not offered.
QString ChooseFolder(const QString& initialPath, QWidget* owner);
