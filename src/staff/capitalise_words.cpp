/*
 * Walks a copy of the text once and decides for each character, from the one before it, whether a
 * word starts there. Only ASCII letters change case, shifted by their code offset.
 */
#include "staff/capitalise_words.h"

namespace {

bool isSeparator(QChar c)
{
    static const QString separators = QStringLiteral("\n\r !#$%&()*+-@^");
    return separators.contains(c);
}

bool isAsciiLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isAsciiUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

} // namespace

QString CapitaliseWords(const QString& text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // The test reads the copy as it is being changed, but separators are never letters, so no
        // case change can alter it. For example, "mc-DONALD" becomes "Mc-Donald".
        const bool startsWord = i == 0 || isSeparator(result.at(i - 1));
        if (startsWord && isAsciiLower(c))
            result[i] = QChar(c.unicode() - 'a' + 'A');
        else if (!startsWord && isAsciiUpper(c))
            result[i] = QChar(c.unicode() - 'A' + 'a');
    }
    return result;
}
