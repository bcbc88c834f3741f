#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pw::platform {

// A settings file of the registry off Windows, read and written as a person writes
// it: "key=value" lines in a "[General]" section (or before any section), the value
// taken as written to the end of the line, without the double quotes around it when
// it has them. Backslashes, semicolons and quotes inside a value mean nothing special,
// so a hand-written connection string reads back exactly. Writing a value changes its
// line only; every other line, comments included, stays as it was.
class IniFile
{
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // Reads the file; a missing file reads as empty. False when it exists but cannot be read.
    bool load();
    std::optional<QString> value(const QString& key) const;
    // Strings are written in double quotes, numbers without; false for a value a line cannot hold.
    bool setString(const QString& key, const QString& value);
    bool setNumber(const QString& key, int value);
    // Replaces the file at once. A new file is readable and writable by its owner only;
    // a rewritten one stays so too, unless its group may write it (several accounts
    // sharing the profile), which it then keeps. Others never keep any right.
    bool save();

    // What value() makes of the text after "=".
    static QString valueOf(const QString& written);

private:
    // The line of the key in the general section, or -1.
    qsizetype lineOf(const QString& key) const;
    bool setLine(const QString& key, const QString& line);

    QString m_path;
    QStringList m_lines;
};

} // namespace pw::platform
