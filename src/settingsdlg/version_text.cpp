#include "settingsdlg/version_text.h"

#include "settings/text_utils.h"

#include <cmath>
#include <limits>

QString VersionToString(qint64 version)
{
    const qint64 n = version - 1000000000;
    const qint64 major = n / 100000000;
    const qint64 minor = (n % 100000000) / 1000000;
    const qint64 release = (n % 1000000) / 10000;
    const qint64 build = n % 10000;
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QString SavedCopyVersion(const QString& tableName)
{
    return ReplaceText(tableName, QStringLiteral("SYSDATA_"), QString());
}

// A version past 2147483647 is shown as its digits: the list reads a 32-bit integer.
QString SavedCopyListText(const QString& tableName)
{
    const QString version = SavedCopyVersion(tableName);
    bool isInteger = false;
    const int number = version.toInt(&isInteger);
    return isInteger ? QStringLiteral("Orvo ") + VersionToString(number) : version;
}

QString SavedCopyShownVersion(const QString& version)
{
    bool isNumber = false;
    const double number = version.toDouble(&isNumber);
    // Rounded half to even; a number no integer can hold is shown as it was written.
    constexpr double kLimit = 9.0e18;
    if (!isNumber || !std::isfinite(number) || std::fabs(number) > kLimit)
        return version;
    return VersionToString(static_cast<qint64>(std::nearbyint(number)));
}
