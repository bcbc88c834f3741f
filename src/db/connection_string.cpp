#include "db/connection_string.h"

#include "db/db_error.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace pw::db {
namespace {

// Where and why a text could not be read.
struct ScanFault
{
    qsizetype at = -1; // where the faulty piece begins; -1 when there is none
    QString message;
};

// "piece 3 (at character 29)": a place, never the text there.
QString placeOf(int pieceNumber, qsizetype at)
{
    return QStringLiteral("piece %1 (at character %2)").arg(pieceNumber).arg(at + 1);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Walks the pieces of a connection string up to its first fault.
ConnectionPieces scanPieces(const QString& text, ScanFault& fault)
{
    ConnectionPieces pieces;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (text[i] == QLatin1Char(';') || text[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        const int number = int(pieces.size()) + 1;
        ConnectionPiece piece;
        piece.start = i;
        while (i < n && text[i] != QLatin1Char('=') && text[i] != QLatin1Char(';'))
            ++i;
        piece.key = text.mid(piece.start, i - piece.start).trimmed();
        if (i >= n || text[i] != QLatin1Char('=')) {
            fault = {piece.start, placeOf(number, piece.start) + QStringLiteral(" has no value")};
            return pieces;
        }
        if (piece.key.isEmpty()) {
            fault = {piece.start, placeOf(number, piece.start) + QStringLiteral(" has a value but no name")};
            return pieces;
        }
        ++i; // '='
        while (i < n && isBlank(text[i]))
            ++i;
        piece.valueStart = i;
        const QChar first = i < n ? text[i] : QChar();
        if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
            piece.enclosure = first;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == first) {
                    if (i + 1 < n && text[i + 1] == first) { // a doubled quote stands for itself
                        piece.value += first;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                piece.value += text[i++];
            }
            if (!closed) {
                fault = {piece.start, QStringLiteral("the value of ") + placeOf(number, piece.start) +
                                          QStringLiteral(" has no closing quote")};
                return pieces;
            }
            piece.valueEnd = i;
            while (i < n && isBlank(text[i]))
                ++i;
            if (i < n && text[i] != QLatin1Char(';')) {
                fault = {piece.start, QStringLiteral("the value of ") + placeOf(number, piece.start) +
                                          QStringLiteral(" goes on after its closing quote")};
                return pieces;
            }
        } else {
            qsizetype end = -1;
            if (first == QLatin1Char('{')) {
                // An ODBC value in braces may hold semicolons; "}}" stands for "}".
                QString inner;
                qsizetype j = i + 1;
                bool closed = false;
                while (j < n) {
                    if (text[j] == QLatin1Char('}')) {
                        if (j + 1 < n && text[j + 1] == QLatin1Char('}')) {
                            inner += QLatin1Char('}');
                            j += 2;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    inner += text[j++];
                }
                qsizetype after = j + 1;
                while (after < n && isBlank(text[after]))
                    ++after;
                // Braces that do not enclose the whole value are just part of it.
                if (closed && (after >= n || text[after] == QLatin1Char(';'))) {
                    end = j + 1;
                    piece.enclosure = first;
                    piece.value = inner;
                }
            }
            if (end < 0) {
                end = i;
                while (end < n && text[end] != QLatin1Char(';'))
                    ++end;
                while (end > i && text[end - 1].isSpace())
                    --end;
                piece.value = text.mid(i, end - i);
            }
            piece.valueEnd = end;
            i = end;
            while (i < n && text[i] != QLatin1Char(';'))
                ++i;
        }
        pieces.append(piece);
    }
    return pieces;
}

bool isSqlServerProvider(const QString& provider)
{
    const QString p = provider.section(QLatin1Char('.'), 0, 0).toUpper();
    return p == QLatin1String("SQLOLEDB") || p.startsWith(QLatin1String("SQLNCLI")) ||
           p.startsWith(QLatin1String("MSOLEDBSQL"));
}

bool isOdbcProvider(const QString& provider)
{
    return provider.section(QLatin1Char('.'), 0, 0).compare(QLatin1String("MSDASQL"), Qt::CaseInsensitive) ==
           0;
}

bool isPasswordKey(const QString& key)
{
    return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
           key.endsWith(QLatin1String("Password"), Qt::CaseInsensitive);
}

// A literal value written into an ODBC text: inside braces when it holds a
// separator or a brace, or starts or ends with a blank.
QString odbcLiteral(const QString& value)
{
    if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
        value.contains(QLatin1Char('}')) || value.startsWith(QLatin1Char(' ')) ||
        value.endsWith(QLatin1Char(' '))) {
        QString escaped = value;
        escaped.replace(QLatin1String("}"), QLatin1String("}}"));
        return QLatin1Char('{') + escaped + QLatin1Char('}');
    }
    return value;
}

// A value written inside the given quotes or braces, with those doubled inside it.
QString enclosed(const QString& value, QChar enclosure)
{
    if (enclosure.isNull())
        return value;
    QString inner = value;
    if (enclosure == QLatin1Char('{')) {
        inner.replace(QLatin1String("}"), QLatin1String("}}"));
        return QLatin1Char('{') + inner + QLatin1Char('}');
    }
    inner.replace(enclosure, QString(2, enclosure));
    return enclosure + inner + enclosure;
}

// The pieces of an ODBC text, or none when it cannot be read.
ConnectionPieces odbcPieces(const QString& odbc)
{
    ScanFault fault;
    const ConnectionPieces pieces = scanPieces(odbc, fault);
    return fault.at < 0 ? pieces : ConnectionPieces{};
}

QString withClosingSemicolon(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed.endsWith(QLatin1Char(';')) ? trimmed : trimmed + QLatin1Char(';');
}

// A time limit in seconds. ADO reads 0 as "wait for ever", which a kitchen screen
// never does: it means the default here.
int secondsOf(const ConnectionPieces& pieces, const QString& key, int fallback)
{
    if (!hasPiece(pieces, key))
        return fallback;
    const QString text = pieceValue(pieces, key).trimmed();
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 0 || text.startsWith(QLatin1Char('+')))
        throw DbError(
            QStringLiteral("The connection string's \"%1\" is not a whole number of seconds").arg(key));
    return seconds == 0 ? fallback : seconds;
}

void readLimits(const ConnectionPieces& pieces, ConnectionTarget& target)
{
    target.connectTimeout = secondsOf(pieces, QStringLiteral("Connect Timeout"), kDefaultConnectTimeout);
    target.commandTimeout = secondsOf(pieces, QStringLiteral("Command Timeout"), kDefaultCommandTimeout);
}

ConnectionTarget sqlServerTarget(const ConnectionPieces& pieces)
{
    const QString server = pieceValue(pieces, QStringLiteral("Data Source")).trimmed();
    if (server.isEmpty())
        throw DbError(QStringLiteral("The connection string names no server (Data Source)"));
    ConnectionTarget target;
    target.engine = Engine::SqlServer;
    target.driver = QStringLiteral("QODBC");
    target.server = maskPassword(server);
    target.userName = pieceValue(pieces, QStringLiteral("User ID"));
    target.password = pieceValue(pieces, QStringLiteral("Password"));
    readLimits(pieces, target);
    QString driver = pieceValue(pieces, QStringLiteral("Driver")).trimmed();
    if (driver.isEmpty())
        driver = defaultSqlServerOdbcDriver();
    const bool freeTds = driver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive);

    QString odbc = QStringLiteral("DRIVER=%1;").arg(enclosed(driver, QLatin1Char('{')));
    if (freeTds) {
        // FreeTDS wants the port on its own; "host,port" is SQL Server's own way of
        // naming one, which Microsoft's drivers read as it is. A named instance
        // ("host\SQLEXPRESS") finds its port through the server's browser service.
        QString host = server;
        QString port;
        if (host.contains(QLatin1Char(','))) {
            port = host.section(QLatin1Char(','), 1).trimmed();
            host = host.section(QLatin1Char(','), 0, 0).trimmed();
        }
        if (port.isEmpty() && !host.contains(QLatin1Char('\\')))
            port = QStringLiteral("1433");
        odbc += QStringLiteral("SERVER=%1;").arg(odbcLiteral(host));
        if (!port.isEmpty())
            odbc += QStringLiteral("PORT=%1;").arg(odbcLiteral(port));
    } else {
        odbc += QStringLiteral("SERVER=%1;").arg(odbcLiteral(server));
    }
    const QString catalog = pieceValue(pieces, QStringLiteral("Initial Catalog")).trimmed();
    if (!catalog.isEmpty())
        odbc += QStringLiteral("DATABASE=%1;").arg(odbcLiteral(catalog));
    if (pieceValue(pieces, QStringLiteral("Integrated Security"))
            .trimmed()
            .compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0)
        odbc += QStringLiteral("Trusted_Connection=Yes;");
    // FreeTDS's own limit for what it asks the server itself once logged in (the
    // type information QODBC reads while opening), which no ODBC attribute reaches.
    if (freeTds)
        odbc += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;Timeout=%1;").arg(target.commandTimeout);
    target.databaseName = odbc;
    return target;
}

ConnectionTarget odbcTarget(const ConnectionPieces& pieces)
{
    ConnectionTarget target;
    target.engine = Engine::Odbc;
    target.driver = QStringLiteral("QODBC");
    target.userName = pieceValue(pieces, QStringLiteral("User ID"));
    target.password = pieceValue(pieces, QStringLiteral("Password"));
    readLimits(pieces, target);
    const QString dsn = pieceValue(pieces, QStringLiteral("Data Source")).trimmed();
    QString odbc = withClosingSemicolon(pieceValue(pieces, QStringLiteral("Extended Properties")));
    if (odbc.isEmpty()) {
        // The ODBC part is whatever is not ADO's own.
        static const QStringList adoKeys{
            QStringLiteral("Provider"),        QStringLiteral("Persist Security Info"),
            QStringLiteral("User ID"),         QStringLiteral("Password"),
            QStringLiteral("Initial Catalog"), QStringLiteral("Data Source"),
            QStringLiteral("Connect Timeout"), QStringLiteral("Command Timeout")};
        for (const auto& piece : pieces) {
            if (!adoKeys.contains(piece.key, Qt::CaseInsensitive))
                odbc += piece.key + QLatin1Char('=') + odbcLiteral(piece.value) + QLatin1Char(';');
        }
    }
    const ConnectionPieces inner = odbcPieces(odbc);
    const bool namesSource = hasPiece(inner, QStringLiteral("DSN")) ||
                             hasPiece(inner, QStringLiteral("DRIVER")) ||
                             hasPiece(inner, QStringLiteral("FILEDSN"));
    // ADO's Data Source of this provider is the ODBC data source name.
    if (!dsn.isEmpty() && !namesSource)
        odbc = QStringLiteral("DSN=%1;").arg(odbcLiteral(dsn)) + odbc;
    else if (!namesSource)
        throw DbError(QStringLiteral("The ODBC connection string names no driver or data source"));
    const QString catalog = pieceValue(pieces, QStringLiteral("Initial Catalog")).trimmed();
    if (!catalog.isEmpty() && !hasPiece(inner, QStringLiteral("DATABASE")))
        odbc += QStringLiteral("DATABASE=%1;").arg(odbcLiteral(catalog));
    target.databaseName = odbc;
    // What a message may call the server: the data source, else the ODBC text's own.
    const ConnectionPieces named = odbcPieces(odbc);
    for (const char* key : {"SERVER", "DSN", "FILEDSN", "DRIVER"}) {
        if (target.server.isEmpty())
            target.server = maskPassword(pieceValue(named, QLatin1String(key)).trimmed());
    }
    return target;
}

ConnectionTarget sqliteTarget(const ConnectionPieces& pieces)
{
    const QString file = pieceValue(pieces, QStringLiteral("Data Source")).trimmed();
    if (file.isEmpty())
        throw DbError(QStringLiteral("The connection string names no SQLite database file (Data Source)"));
    // Opening a missing file would quietly create an empty database.
    if (!QFileInfo(file).isFile())
        throw DbError(
            QStringLiteral("The SQLite database file \"%1\" does not exist").arg(maskPassword(file)));
    ConnectionTarget target;
    target.engine = Engine::Sqlite;
    target.driver = QStringLiteral("QSQLITE");
    target.databaseName = file;
    target.server = maskPassword(file);
    readLimits(pieces, target);
    return target;
}

const QString kMask = QStringLiteral("********");

// Whether the text names any driver or server, or a file data source (QODBC's own test).
bool namesDriverOrServer(const QString& text)
{
    return text.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("SERVER="), Qt::CaseInsensitive);
}

bool mentionsDsnFile(const QString& text)
{
    return text.contains(QLatin1String(".dsn"), Qt::CaseInsensitive);
}

// The pieces of two ODBC texts say the same: the same keys with the same values, and
// the same first of DSN, DRIVER and FILEDSN (whichever comes first is the one used).
// An empty PWD that the other lacks says nothing.
bool sameOdbcMeaning(const QString& expected, const QString& actual)
{
    ScanFault faultA;
    ScanFault faultB;
    const ConnectionPieces a = scanPieces(expected, faultA);
    ConnectionPieces b = scanPieces(actual, faultB);
    if (faultA.at >= 0 || faultB.at >= 0)
        return false;
    if (!hasPiece(a, QStringLiteral("PWD"))) {
        b.removeIf([](const ConnectionPiece& p) {
            return p.key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 && p.value.isEmpty();
        });
    }
    auto normalised = [](const ConnectionPieces& pieces) {
        QStringList list;
        for (const ConnectionPiece& p : pieces)
            list.append(p.key.toUpper() + QLatin1Char('=') + p.value);
        list.sort();
        return list;
    };
    auto firstSource = [](const ConnectionPieces& pieces) {
        for (const ConnectionPiece& p : pieces) {
            const QString key = p.key.toUpper();
            if (key == QLatin1String("DSN") || key == QLatin1String("DRIVER") ||
                key == QLatin1String("FILEDSN"))
                return key;
        }
        return QString();
    };
    return normalised(a) == normalised(b) && firstSource(a) == firstSource(b);
}

} // namespace

QString pieceValue(const ConnectionPieces& pieces, const QString& key)
{
    for (const auto& piece : pieces) {
        if (piece.key.compare(key, Qt::CaseInsensitive) == 0)
            return piece.value;
    }
    return {};
}

bool hasPiece(const ConnectionPieces& pieces, const QString& key)
{
    return std::any_of(pieces.cbegin(), pieces.cend(), [&key](const ConnectionPiece& piece) {
        return piece.key.compare(key, Qt::CaseInsensitive) == 0;
    });
}

QString writtenValue(const QString& value)
{
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.startsWith(QLatin1Char('"')) ||
                             value.startsWith(QLatin1Char('\'')) || value.startsWith(QLatin1Char('{')) ||
                             value != value.trimmed();
    return needsQuotes ? enclosed(value, QLatin1Char('"')) : value;
}

QString defaultSqlServerOdbcDriver()
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

ConnectionPieces parseConnectionString(const QString& text)
{
    ScanFault fault;
    ConnectionPieces pieces = scanPieces(text, fault);
    if (fault.at >= 0)
        throw DbError(QStringLiteral("Malformed connection string: ") + fault.message);
    return pieces;
}

ConnectionTarget resolveConnectionString(const QString& text)
{
    if (text.trimmed().isEmpty())
        throw DbError(QStringLiteral("The connection string is empty"));
    const ConnectionPieces pieces = parseConnectionString(text);
    if (!hasPiece(pieces, QStringLiteral("Provider")))
        throw DbError(QStringLiteral("The connection string names no provider"));
    const QString provider = pieceValue(pieces, QStringLiteral("Provider")).trimmed();
    if (isSqlServerProvider(provider))
        return sqlServerTarget(pieces);
    if (isOdbcProvider(provider))
        return odbcTarget(pieces);
    if (provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return sqliteTarget(pieces);
    // A quote or brace left open can pull a password into any value a message shows.
    throw DbError(
        QStringLiteral("Unknown provider \"%1\" in the connection string").arg(maskPassword(provider)));
}

QString maskPassword(const QString& text)
{
    ScanFault fault;
    const ConnectionPieces pieces = scanPieces(text, fault);
    // Where everything to the end is hidden: a value whose extent is open to doubt
    // (an open quote or brace) may hold a password, or the rest of one.
    static const QRegularExpression passwordKey(QStringLiteral("(password|pwd)\\s*="),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endsWithPasswordKey(QStringLiteral("(password|pwd)\\s*=\\s*$"),
                                                        QRegularExpression::CaseInsensitiveOption);
    qsizetype hideFrom = -1;
    for (const ConnectionPiece& piece : pieces) {
        if (isPasswordKey(piece.key) && piece.enclosure.isNull() &&
            piece.value.startsWith(QLatin1Char('{'))) {
            hideFrom = piece.valueStart;
            break;
        }
        // A quote opened too early closes at the quote that opens a password.
        if (!piece.enclosure.isNull() && piece.value.contains(endsWithPasswordKey)) {
            hideFrom = piece.valueEnd;
            break;
        }
    }
    if (fault.at >= 0 && hideFrom < 0) {
        // What could not be read may be the tail of a password before it (one with
        // an unquoted ";", or one a quote closed early), or hold one after it: all
        // from the last password before the fault, else the first after it, is hidden.
        for (auto it = passwordKey.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedStart() >= fault.at && hideFrom >= 0)
                break;
            hideFrom = match.capturedEnd();
        }
    }
    QString result = hideFrom < 0 ? text : text.left(hideFrom) + kMask;
    // From the back, so that the earlier positions stay right.
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        const ConnectionPiece& piece = *it;
        if (hideFrom >= 0 && piece.valueEnd > hideFrom)
            continue;
        const qsizetype length = piece.valueEnd - piece.valueStart;
        if (isPasswordKey(piece.key)) {
            if (!piece.value.trimmed().isEmpty())
                result.replace(piece.valueStart, length, kMask);
        } else if (piece.value.contains(QLatin1Char('='))) {
            // A value may be a whole connection text of its own ("Extended Properties").
            const QString inner = maskPassword(piece.value);
            if (inner != piece.value)
                result.replace(piece.valueStart, length, enclosed(inner, piece.enclosure));
        }
    }
    return result;
}

QString odbcConnectText(const ConnectionTarget& target)
{
    QString text = withClosingSemicolon(target.databaseName);
    const ConnectionPieces pieces = odbcPieces(text);
    if (!target.userName.isEmpty() && !hasPiece(pieces, QStringLiteral("UID")))
        text += QStringLiteral("UID=%1;").arg(odbcLiteral(target.userName));
    if (!target.password.isEmpty() && !hasPiece(pieces, QStringLiteral("PWD")))
        text += QStringLiteral("PWD=%1;").arg(odbcLiteral(target.password));
    return text;
}

QString qodbcConnectText(const QodbcArguments& arguments)
{
    const QString& db = arguments.databaseName;
    QString text = mentionsDsnFile(db)       ? QStringLiteral("FILEDSN=") + db
                   : namesDriverOrServer(db) ? db
                                             : QStringLiteral("DSN=") + db;
    if (!arguments.userName.isEmpty())
        text += QStringLiteral(";UID=") + arguments.userName;
    if (!arguments.password.isEmpty())
        text += QStringLiteral(";PWD=") + arguments.password;
    return text;
}

QodbcArguments qodbcArguments(const QString& odbcText)
{
    auto startsWithKey = [](const QString& text, const char* key) {
        return text.startsWith(QLatin1String(key), Qt::CaseInsensitive);
    };
    auto asDatabaseName = [&startsWithKey](const QString& text) {
        if (mentionsDsnFile(text))
            return startsWithKey(text, "FILEDSN=") ? text.mid(8) : text;
        if (namesDriverOrServer(text))
            return text;
        return startsWithKey(text, "DSN=") ? text.mid(4) : text;
    };

    QodbcArguments arguments;
    if (!mentionsDsnFile(odbcText) || startsWithKey(odbcText, "FILEDSN=")) {
        arguments.databaseName = asDatabaseName(odbcText);
    } else {
        // A server, catalog or password that merely contains ".dsn" would make QODBC
        // read the text as a file data source. QODBC does not look at what it adds
        // after ";PWD=", so the pieces holding ".dsn" follow the password there.
        ScanFault fault;
        ConnectionPieces pieces = scanPieces(odbcText, fault);
        QStringList head;
        QStringList tail;
        QString carrier;
        bool carrierIsPassword = true;
        const auto pwd = std::find_if(pieces.cbegin(), pieces.cend(), [](const ConnectionPiece& p) {
            return p.key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0;
        });
        const auto uid = std::find_if(pieces.cbegin(), pieces.cend(), [](const ConnectionPiece& p) {
            return p.key.compare(QLatin1String("UID"), Qt::CaseInsensitive) == 0;
        });
        const auto carrierPiece = pwd != pieces.cend() ? pwd : uid;
        carrierIsPassword = carrierPiece == pwd;
        for (auto it = pieces.cbegin(); it != pieces.cend(); ++it) {
            const QString written = odbcText.mid(it->start, it->valueEnd - it->start);
            if (it == carrierPiece)
                carrier = odbcText.mid(it->valueStart, it->valueEnd - it->valueStart);
            else
                (mentionsDsnFile(written) ? tail : head).append(written);
        }
        const QString carried = carrier + QLatin1Char(';') + tail.join(QLatin1Char(';'));
        arguments.databaseName = asDatabaseName(head.join(QLatin1Char(';')));
        (carrierIsPassword ? arguments.password : arguments.userName) = carried;
    }
    if (!sameOdbcMeaning(odbcText, qodbcConnectText(arguments)))
        throw DbError(QStringLiteral("The ODBC connection text cannot be handed to the driver as written: "
                                     "a data source or driver name holds \".dsn\""));
    return arguments;
}

} // namespace pw::db
