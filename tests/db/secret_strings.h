#pragma once

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace pw::test {

// A connection string holding a password, as a person or another program may write it.
struct SecretString
{
    QString text;
    QString password;
};

// Makes connection strings with passwords in every form the parser reads: quoted,
// braced, plain, inside a quoted or braced "Extended Properties", under any
// password-like key, and sometimes broken (a quote or brace left open, the text cut
// short). A password is made of digits and separators, and nothing else in the
// strings holds a digit: any digit left in a masked text is part of a password.
// The strings connect nowhere but this computer: SQL Server on "localhost" without a
// port, ODBC data source names that do not exist, SQLite files that do not exist.
class SecretStringGenerator
{
public:
    explicit SecretStringGenerator(quint32 seed) : m_random(seed) {}

    SecretString next()
    {
        SecretString made;
        made.password = password();
        QStringList pieces;
        const int provider = bounded(3);
        if (provider == 0) {
            pieces << QStringLiteral("Provider=SQLOLEDB") << QStringLiteral("Data Source=localhost")
                   << QStringLiteral("Initial Catalog=") + word();
        } else if (provider == 1) {
            pieces << QStringLiteral("Provider=MSDASQL") << QStringLiteral("Data Source=") + word();
        } else {
            pieces << QStringLiteral("Provider=SQLite")
                   << QStringLiteral("Data Source=/nonexistent/") + word() + QStringLiteral(".db");
        }
        pieces << QStringLiteral("User ID=") + word();
        const int at = 1 + bounded(int(pieces.size()));
        pieces.insert(at, passwordPiece(made.password));
        made.text = pieces.join(QLatin1Char(';')) + (bounded(2) ? QStringLiteral(";") : QString());
        if (bounded(10) < 3)
            made.text = broken(made.text, at, pieces);
        return made;
    }

    // The runs of digits of a password that a message must never show.
    static QStringList digitRuns(const QString& password)
    {
        QStringList runs;
        static const QRegularExpression run(QStringLiteral("\\d{4,}"));
        auto it = run.globalMatch(password);
        while (it.hasNext())
            runs << it.next().captured();
        return runs;
    }

private:
    int bounded(int n) { return int(m_random.bounded(quint32(n))); }

    QString word()
    {
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        QString text;
        const int length = 3 + bounded(6);
        for (int i = 0; i < length; ++i)
            text += letters[bounded(int(letters.size()))];
        return text;
    }

    QString digits()
    {
        QString text;
        const int length = 4 + bounded(3);
        for (int i = 0; i < length; ++i)
            text += QChar(QLatin1Char('0' + bounded(10)));
        return text;
    }

    QString password()
    {
        static const QString separators = QStringLiteral(";\"'{}= ");
        QString text = digits();
        const int more = bounded(3);
        for (int i = 0; i < more; ++i)
            text += separators[bounded(int(separators.size()))] + digits();
        if (bounded(4) == 0)
            text.prepend(separators[bounded(int(separators.size()))]);
        return text;
    }

    static QString quoted(const QString& value, QChar quote)
    {
        QString inner = value;
        inner.replace(quote, QString(2, quote));
        return quote + inner + quote;
    }

    static QString braced(const QString& value)
    {
        QString inner = value;
        inner.replace(QLatin1String("}"), QLatin1String("}}"));
        return QLatin1Char('{') + inner + QLatin1Char('}');
    }

    static bool canBePlain(const QString& value)
    {
        return !value.contains(QLatin1Char(';')) && value == value.trimmed() &&
               !value.startsWith(QLatin1Char('"')) && !value.startsWith(QLatin1Char('\'')) &&
               !value.startsWith(QLatin1Char('{'));
    }

    QString written(const QString& value)
    {
        switch (bounded(4)) {
        case 0:
            return quoted(value, QLatin1Char('"'));
        case 1:
            return quoted(value, QLatin1Char('\''));
        case 2:
            return braced(value);
        default:
            return canBePlain(value) ? value : quoted(value, QLatin1Char('"'));
        }
    }

    QString passwordPiece(const QString& password)
    {
        static const QStringList keys{QStringLiteral("Password"), QStringLiteral("PWD"),
                                      QStringLiteral("pwd "), QStringLiteral("Jet OLEDB:Database Password")};
        const int form = bounded(5);
        if (form < 3)
            return keys[bounded(int(keys.size()))] + QLatin1Char('=') + written(password);
        const QString inner = QStringLiteral("DSN=") + word() + QStringLiteral(";UID=") + word() +
                              QStringLiteral(";PWD=") + written(password) + QLatin1Char(';');
        return QStringLiteral("Extended Properties=") +
               (form == 3 ? quoted(inner, QLatin1Char('"')) : braced(inner));
    }

    // The same text with one fault a person makes.
    QString broken(const QString& text, int passwordAt, const QStringList& pieces)
    {
        const qsizetype passwordStart = pieces.mid(0, passwordAt).join(QLatin1Char(';')).size() + 1;
        switch (bounded(4)) {
        case 0: { // the closing quote or brace of the last value left off
            QString cut = text;
            while (cut.endsWith(QLatin1Char(';')))
                cut.chop(1);
            return cut.left(cut.size() - 1);
        }
        case 1: { // a quote opened early and never closed
            QString opened = text;
            const qsizetype equals = opened.indexOf(QLatin1Char('='));
            return opened.insert(equals + 1, QLatin1Char('"'));
        }
        case 2: { // a brace opened early and never closed
            QString opened = text;
            const qsizetype equals = opened.indexOf(QLatin1Char('='));
            return opened.insert(equals + 1, QLatin1Char('{'));
        }
        default: // cut short somewhere in or after the password
            return text.left(passwordStart + bounded(int(text.size() - passwordStart)) + 1);
        }
    }

    QRandomGenerator m_random;
};

} // namespace pw::test
