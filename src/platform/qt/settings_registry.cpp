/*
 * Maps registry-style key paths onto storage. On Windows with no folder set, the target is the
 * native registry under HKEY_LOCAL_MACHINE, reached through QSettings. Otherwise each key is one
 * .conf file below the folder, read and written with IniFile. location() chooses the target, and
 * every member branches on whether it names the native registry. Each read or write opens the
 * target afresh, so nothing is cached between calls.
 */
#include "platform/qt/settings_registry.h"

#include "platform/qt/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pw::platform {
namespace {

QStringList keyParts(const QString& keyPath)
{
    // "Software\Kitchen\Till" becomes the parts Kitchen and Till, and so the file
    // "<folder>/Kitchen/Till.conf". Doubled, leading or trailing backslashes give no empty parts.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // The "Software" level means nothing outside the Windows registry.
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

} // namespace

SettingsRegistry::SettingsRegistry(QString folder) : m_folder(std::move(folder))
{
    // An empty folder takes the platform default. On Windows that default is itself empty, which
    // selects the native registry.
    if (m_folder.isEmpty())
        m_folder = defaultFolder();
}

QString SettingsRegistry::defaultFolder()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QStringLiteral("/etc/xdg");
#endif
}

QString SettingsRegistry::location(const QString& keyPath) const
{
#ifdef Q_OS_WIN
    // A missing leading backslash is added: "Software\X" gives "HKEY_LOCAL_MACHINE\Software\X".
    if (m_folder.isEmpty())
        return QStringLiteral("HKEY_LOCAL_MACHINE") +
               (keyPath.startsWith(QLatin1Char('\\')) ? keyPath : QLatin1Char('\\') + keyPath);
#endif
    const QStringList parts = keyParts(keyPath);
    // A path made only of backslashes, or of "Software" alone, names no file, so every caller then
    // fails or reads nothing.
    if (parts.isEmpty())
        return {};
    return QDir(m_folder).filePath(parts.join(QLatin1Char('/')) + QStringLiteral(".conf"));
}

static bool isNative(const QString& location)
{
    return location.startsWith(QLatin1String("HKEY_"));
}

bool SettingsRegistry::openKey(const QString& keyPath, bool create)
{
    const QString where = location(keyPath);
    if (where.isEmpty())
        return false;
    if (isNative(where)) {
        // A key this account may read but not write (HKEY_LOCAL_MACHINE without
        // administrator rights) is not open: what the profile writes would be lost.
        QSettings settings(where, QSettings::NativeFormat);
        return settings.status() == QSettings::NoError && settings.isWritable();
    }
    QFileInfo file(where);
    // An existing file counts as open only when it can be both read and written.
    if (file.exists())
        return file.isReadable() && file.isWritable();
    if (!create)
        return false;
    // Creating a key makes its folders but not the file; the file appears on the first write.
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    QFileInfo folder(file.absolutePath());
    // The key counts as open when a first write could create the file in this folder.
    return folder.isWritable();
}

bool SettingsRegistry::valueExists(const QString& keyPath, const QString& name) const
{
    // A value exists only when it can be read, so a file that cannot be read reports no value.
    return readString(keyPath, name).has_value();
}

std::optional<QString> SettingsRegistry::readString(const QString& keyPath, const QString& name) const
{
    const QString where = location(keyPath);
    if (where.isEmpty())
        return std::nullopt;
    if (isNative(where)) {
        QSettings settings(where, QSettings::NativeFormat);
        if (!settings.contains(name))
            return std::nullopt;
        return settings.value(name).toString();
    }
    IniFile file(where);
    // A missing file loads as empty, and a file that cannot be read returns nothing; both give no
    // value.
    if (!file.load())
        return std::nullopt;
    return file.value(name);
}

bool SettingsRegistry::writeString(const QString& keyPath, const QString& name, const QString& value)
{
    const QString where = location(keyPath);
    if (where.isEmpty())
        return false;
    if (isNative(where)) {
        QSettings settings(where, QSettings::NativeFormat);
        settings.setValue(name, value);
        // sync() writes at once, so status() reflects this write.
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    IniFile file(where);
    // The file is reloaded before each write, so other lines written since are kept. A value
    // containing a line break fails at setString, and nothing is saved.
    return file.load() && file.setString(name, value) && file.save();
}

std::optional<bool> SettingsRegistry::readBool(const QString& keyPath, const QString& name) const
{
    const QString where = location(keyPath);
    if (where.isEmpty())
        return std::nullopt;
    std::optional<QString> text;
    if (isNative(where)) {
        QSettings settings(where, QSettings::NativeFormat);
        if (settings.contains(name))
            text = settings.value(name).toString();
    } else {
        IniFile file(where);
        if (file.load())
            text = file.value(name);
    }
    if (!text)
        return std::nullopt;
    const QString flag = text->trimmed();
    // The text is true when it is "true" in any case or parses as a nonzero integer. "1", "-2" and
    // "TRUE" are true; "yes" and "0" are false.
    return flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || flag.toInt() != 0;
}

bool SettingsRegistry::writeBool(const QString& keyPath, const QString& name, bool value)
{
    const QString where = location(keyPath);
    if (where.isEmpty())
        return false;
    if (isNative(where)) {
        QSettings settings(where, QSettings::NativeFormat);
        // Stored as 1 or 0, which readBool reads back through toInt().
        settings.setValue(name, value ? 1 : 0);
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    IniFile file(where);
    return file.load() && file.setNumber(name, value ? 1 : 0) && file.save();
}

} // namespace pw::platform
