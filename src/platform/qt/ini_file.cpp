#include "platform/qt/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pw::platform {
namespace {

bool isSection(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

bool isGeneral(const QString& trimmed)
{
    return trimmed.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
}

bool isComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

} // namespace

QString IniFile::valueOf(const QString& written)
{
    const QString value = written.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

bool IniFile::load()
{
    m_lines.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    m_lines = text.split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return true;
}

qsizetype IniFile::lineOf(const QString& key) const
{
    bool general = true; // lines before any section belong to it
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (isSection(trimmed)) {
            general = isGeneral(trimmed);
            continue;
        }
        if (!general || trimmed.isEmpty() || isComment(trimmed))
            continue;
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals > 0 && trimmed.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& key) const
{
    const qsizetype line = lineOf(key);
    if (line < 0)
        return std::nullopt;
    const QString& text = m_lines[line];
    return valueOf(text.mid(text.indexOf(QLatin1Char('=')) + 1));
}

bool IniFile::setString(const QString& key, const QString& value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    return setLine(key, key + QStringLiteral("=\"") + value + QLatin1Char('"'));
}

bool IniFile::setNumber(const QString& key, int value)
{
    return setLine(key, key + QLatin1Char('=') + QString::number(value));
}

bool IniFile::setLine(const QString& key, const QString& line)
{
    if (key.isEmpty() || key.contains(QLatin1Char('=')) || key.contains(QLatin1Char('\n')))
        return false;
    const qsizetype existing = lineOf(key);
    if (existing >= 0) {
        m_lines[existing] = line;
        return true;
    }
    // After the last line of the general section, else in a new one at the top.
    qsizetype header = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isGeneral(m_lines[i].trimmed()))
            header = i;
    }
    const bool anySection = std::any_of(m_lines.cbegin(), m_lines.cend(),
                                        [](const QString& l) { return isSection(l.trimmed()); });
    if (header < 0 && anySection) {
        m_lines.prepend(QString());
        m_lines.prepend(line);
        m_lines.prepend(QStringLiteral("[General]"));
        return true;
    }
    if (header < 0 && m_lines.isEmpty())
        m_lines.append(QStringLiteral("[General]"));
    qsizetype at = header < 0 ? 0 : header + 1;
    qsizetype lastFilled = at - 1;
    for (; at < m_lines.size() && !isSection(m_lines[at].trimmed()); ++at) {
        if (!m_lines[at].trimmed().isEmpty())
            lastFilled = at;
    }
    m_lines.insert(lastFilled + 1, line);
    return true;
}

bool IniFile::save()
{
    const QFileInfo existing(m_path);
    if (!existing.exists() && !QDir().mkpath(existing.absolutePath()))
        return false;
    QSaveFile file(m_path);
    // A folder that cannot take a new file still lets a writable file be rewritten in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
#ifdef Q_OS_UNIX
    // The profile holds a password: owner (and group, where it was given one) only.
    mode_t mode = S_IRUSR | S_IWUSR;
    if (existing.exists()) {
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(m_path).constData(), &status) == 0) {
            // A group that may write the file was given it on purpose (several kitchen
            // accounts sharing one profile); read rights alone are a default, not a choice.
            if (status.st_mode & S_IWGRP)
                mode |= S_IRGRP | S_IWGRP;
            // Keeps the group that was given the file; a file written in place keeps it anyway.
            if (::fchown(file.handle(), uid_t(-1), status.st_gid) != 0 && (status.st_mode & S_IRWXG) != 0)
                mode &= ~mode_t(S_IRGRP | S_IWGRP);
        }
    }
    if (::fchmod(file.handle(), mode) != 0 && !existing.exists())
        return false;
#endif
    QByteArray text;
    for (const QString& line : m_lines)
        text += line.toUtf8() + '\n';
    if (file.write(text) != text.size())
        return false;
    return file.commit();
}

} // namespace pw::platform
