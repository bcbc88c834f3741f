#pragma once

#include <QString>

// The suite numbers its versions as one integer,
// V = 1000000000 + major * 100000000 + minor * 1000000 + release * 10000 + build;
// this is "major.minor.release.build" (1205120345 is "2.5.12.345").
QString VersionToString(qint64 version);

// The saved copies of the settings table are named "SYSDATA_" + version.

// The version part of a copy's name: the name with every "SYSDATA_" taken out, in any case.
QString SavedCopyVersion(const QString& tableName);
// What the list of copies shows for a name: "Orvo " and the dotted version when
// the version is a 32-bit integer, otherwise the version part as it is.
QString SavedCopyListText(const QString& tableName);
// The version as the restore's confirmation names it: dotted when it reads as a
// number, otherwise as it is.
QString SavedCopyShownVersion(const QString& version);
