/*
 * Turns report lines into an RTF document and saves it under a free name in the first log folder
 * that accepts it. The folders are the application's own folder followed by its data folders,
 * unless setLogFolders has replaced them. saveReportLog claims a name through reserveFreeName,
 * writes the file through QSaveFile, and returns the outcome, the path used or intended, and the
 * first error met.
 */
#include "errors/report_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace pw::errors {
namespace {

QStringList& overriddenFolders()
{
    static QStringList folders;
    return folders;
}

QByteArray rtfEscaped(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\r' || u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // RTF takes a signed 16-bit code, then a stand-in for readers without Unicode.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

// Reports of the same minute share a name: a later one takes the name with " (2)",
// " (3)", ... before its extension rather than replacing the earlier report. The name
// is claimed by creating the file, so two reports never pick the same one.
QString reserveFreeName(const QDir& folder, const QString& fileName, QString& error)
{
    const QFileInfo name(fileName);
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString path =
            folder.absoluteFilePath(copy == 1 ? fileName : base + QStringLiteral(" (%1)").arg(copy) + suffix);
        QFile claim(path);
        // NewOnly fails when the file already exists, so the create is both the check and the
        // claim. The empty file stays behind as the marker.
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // If the open failed on a name that does not exist, the folder refused the write rather
        // than the name being taken, so trying further names would not help.
        if (!claim.exists()) {
            error = claim.errorString();
            return {};
        }
    }
    error = QStringLiteral("every name for the report is taken");
    return {};
}

} // namespace

QByteArray reportToRtf(const QList<TReportLine>& lines)
{
    // Colours are numbered in order of first use, starting at 1, because the table opens with an
    // empty entry for the default colour.
    QList<QColor> colours;
    for (const TReportLine& line : lines) {
        if (line.colour.isValid() && !colours.contains(line.colour))
            colours.append(line.colour);
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
    rtf += "{\\colortbl ;";
    for (const QColor& colour : colours)
        rtf += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) +
               "\\blue" + QByteArray::number(colour.blue()) + ';';
    rtf += "}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    for (const TReportLine& line : lines) {
        // For example, lines coloured red, none, blue and red give table entries red 1 and blue 2,
        // and the lines get \cf1, nothing, \cf2 and \cf1, each reset with \cf0.
        const int colourIndex =
            line.colour.isValid() ? static_cast<int>(colours.indexOf(line.colour)) + 1 : 0;
        if (colourIndex > 0)
            rtf += "\\cf" + QByteArray::number(colourIndex) + ' ';
        if (line.bold)
            rtf += "\\b ";
        rtf += rtfEscaped(line.text);
        if (line.bold)
            rtf += "\\b0";
        if (colourIndex > 0)
            rtf += "\\cf0";
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

QStringList logFolders()
{
    if (!overriddenFolders().isEmpty())
        return overriddenFolders();
    QStringList folders{QCoreApplication::applicationDirPath()};
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

void setLogFolders(const QStringList& folders)
{
    overriddenFolders() = folders;
}

TSavedLog saveReportLog(const QString& fileName, const QByteArray& content)
{
    TSavedLog result;
    for (const QString& folder : logFolders()) {
        if (folder.isEmpty())
            continue;
        // The first usable folder names the file even if nothing is written, so a failure message
        // can still say where the log was meant to go.
        if (result.fileName.isEmpty())
            result.fileName = QDir::toNativeSeparators(QDir(folder).absoluteFilePath(fileName));
        if (!QDir().mkpath(folder)) {
            if (result.error.isEmpty())
                result.error =
                    QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
            continue;
        }
        QString error;
        const QString path = reserveFreeName(QDir(folder), fileName, error);
        if (!path.isEmpty()) {
            QSaveFile file(path);
            // QSaveFile puts content at path only on commit, so a failed write leaves no
            // half-written report there.
            if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) {
                result.saved = true;
                result.fileName = QDir::toNativeSeparators(path);
                result.error.clear();
                return result;
            }
            error = file.errorString();
            // Removes the empty file that reserveFreeName left as its claim.
            QFile::remove(path);
        }
        // Only the first error is kept, and a later folder's success clears it.
        if (result.error.isEmpty())
            result.error = error;
    }
    if (result.error.isEmpty())
        result.error = QStringLiteral("there is no folder to write it to");
    return result;
}

} // namespace pw::errors
