/*
 * Shows a dialog that edits a connection string and builds the text it produces. The constructor
 * parses the given string into pieces and fills the fields before any signal is connected, with
 * m_loading set. Every field is then wired to fieldsChanged, which marks the dialog changed and
 * refreshes the label and the masked preview. ConnectionString returns the given text untouched
 * until a field changes, and from then on the text buildConnectionString makes.
 * EditConnectionString runs the dialog modally and returns the original text on cancel.
 */
#include "db/connection_dialog.h"

#include "db/connection.h"
#include "db/connection_string.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keys are matched case-insensitively by setValue and pieceValue, so "user id" in a given string
// is the same piece as kUser.
const QString kProvider = QStringLiteral("Provider");
const QString kDataSource = QStringLiteral("Data Source");
const QString kCatalog = QStringLiteral("Initial Catalog");
const QString kUser = QStringLiteral("User ID");
const QString kPassword = QStringLiteral("Password");

// A piece as the dialog writes it: its name, its value as written, and what that value means.
struct WrittenPiece
{
    QString key;
    // The value exactly as it stands in the text, quotes or braces included, reused verbatim while
    // the value is unchanged.
    QString written;
    // The decoded value, compared with the field's text to tell whether the piece must be
    // rewritten.
    QString value;
};
using Pieces = QList<WrittenPiece>;

// Sets the value where the string has it, keeping a piece as it was written while its
// value is unchanged; adds it at the end when it is new and not empty.
void setValue(Pieces& pieces, const QString& key, const QString& value)
{
    // The first piece with the key decides. An equal value keeps its written form; a different
    // one, even empty, is rewritten with the piece's own key spelling. An absent key is added only
    // for a non-empty value.
    for (auto& piece : pieces) {
        if (piece.key.compare(key, Qt::CaseInsensitive) == 0) {
            if (piece.value != value)
                piece = {piece.key, pw::db::writtenValue(value), value};
            return;
        }
    }
    if (!value.isEmpty())
        pieces.append({key, pw::db::writtenValue(value), value});
}

QString joined(const Pieces& pieces)
{
    QString text;
    // Every piece, the last included, ends with ';'.
    for (const auto& piece : pieces)
        text += piece.key + QLatin1Char('=') + piece.written + QLatin1Char(';');
    return text;
}

TConnectionDialog::Provider providerOf(const QString& provider)
{
    // Only the part before the first dot counts: "SQLOLEDB.1" gives SqlServer, "sqlite" gives
    // SqliteFile, and an empty or unknown provider also gives SqlServer.
    const QString name = provider.trimmed().section(QLatin1Char('.'), 0, 0).toUpper();
    if (name == QLatin1String("MSDASQL"))
        return TConnectionDialog::Odbc;
    if (name == QLatin1String("SQLITE"))
        return TConnectionDialog::SqliteFile;
    return TConnectionDialog::SqlServer;
}

} // namespace

TConnectionDialog::TConnectionDialog(const QString& connectionString, QWidget* parent)
    : QDialog(parent), cbProvider(new QComboBox(this)), lblServer(new QLabel(this)),
      edServer(new QLineEdit(this)), btnBrowse(new QPushButton(QStringLiteral("..."), this)),
      edCatalog(new QLineEdit(this)), edUser(new QLineEdit(this)), edPassword(new QLineEdit(this)),
      memConnectionString(new QPlainTextEdit(this)),
      btnTest(new QPushButton(QStringLiteral("Test Connection"), this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("Cancel"), this)), m_initial(connectionString)
{
    setObjectName(QStringLiteral("frmConnection"));
    setWindowTitle(QStringLiteral("Connection Properties"));
    cbProvider->setObjectName(QStringLiteral("cbProvider"));
    cbProvider->addItems(
        {QStringLiteral("SQL Server"), QStringLiteral("ODBC"), QStringLiteral("SQLite file")});
    edServer->setObjectName(QStringLiteral("edServer"));
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    edCatalog->setObjectName(QStringLiteral("edCatalog"));
    edUser->setObjectName(QStringLiteral("edUser"));
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    memConnectionString->setObjectName(QStringLiteral("memConnectionString"));
    memConnectionString->setReadOnly(true);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Provider"), cbProvider);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(edServer);
    serverRow->addWidget(btnBrowse);
    form->addRow(lblServer, serverRow);
    form->addRow(QStringLiteral("Catalog"), edCatalog);
    form->addRow(QStringLiteral("User name"), edUser);
    form->addRow(QStringLiteral("Password"), edPassword);
    form->addRow(QStringLiteral("Connection string"), memConnectionString);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnTest);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    try {
        // When parsing throws, m_pieces stays empty, so the initial provider below becomes
        // SqlServer.
        m_pieces = pw::db::parseConnectionString(connectionString);
    } catch (const pw::Exception&) {
        // A string we cannot read is shown (masked) as it is and replaced only when edited.
        m_readable = false;
    }
    m_initialProvider = providerOf(pw::db::pieceValue(m_pieces, kProvider));

    m_loading = true;
    // The enum values equal the combo box indices, so the provider selects its entry directly.
    cbProvider->setCurrentIndex(m_initialProvider);
    edServer->setText(pw::db::pieceValue(m_pieces, kDataSource));
    edCatalog->setText(pw::db::pieceValue(m_pieces, kCatalog));
    edUser->setText(pw::db::pieceValue(m_pieces, kUser));
    edPassword->setText(pw::db::pieceValue(m_pieces, kPassword));
    m_loading = false;
    // The preview now shows the masked given text, since m_changed is still false.
    showProvider();

    pw::connectGuarded(cbProvider, &QComboBox::currentIndexChanged, this, &TConnectionDialog::fieldsChanged);
    for (QLineEdit* edit : {edServer, edCatalog, edUser, edPassword})
        pw::connectGuarded(edit, &QLineEdit::textChanged, this, &TConnectionDialog::fieldsChanged);
    pw::connectGuarded(btnBrowse, &QPushButton::clicked, this, &TConnectionDialog::btnBrowseClick);
    pw::connectGuarded(btnTest, &QPushButton::clicked, this, &TConnectionDialog::btnTestClick);
    pw::connectGuarded(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    pw::connectGuarded(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TConnectionDialog::Provider TConnectionDialog::SelectedProvider() const
{
    // No selection (index -1) is clamped to 0 and reads as SqlServer.
    return static_cast<Provider>(qBound(0, cbProvider->currentIndex(), 2));
}

void TConnectionDialog::SetProvider(Provider provider)
{
    cbProvider->setCurrentIndex(provider);
}

void TConnectionDialog::fieldsChanged()
{
    if (m_loading)
        return;
    m_changed = true;
    showProvider();
}

void TConnectionDialog::showProvider()
{
    const Provider provider = SelectedProvider();
    const bool file = provider == SqliteFile;
    lblServer->setText(file               ? QStringLiteral("Database file")
                       : provider == Odbc ? QStringLiteral("Data source")
                                          : QStringLiteral("Server"));
    btnBrowse->setVisible(file);
    edCatalog->setEnabled(!file);
    edUser->setEnabled(!file);
    edPassword->setEnabled(!file);
    // The text on screen never shows the password itself.
    memConnectionString->setPlainText(pw::db::maskPassword(ConnectionString()));
}

QString TConnectionDialog::ConnectionString() const
{
    // Untouched fields give back the given text exactly, never a rebuilt equivalent.
    return m_changed ? buildConnectionString() : m_initial;
}

QString TConnectionDialog::buildConnectionString() const
{
    const Provider provider = SelectedProvider();
    Pieces pieces;
    // With the provider unchanged, the original pieces keep their order, spelling and written
    // values, sliced out of m_initial. Otherwise a fresh list starts: for SQL Server with server
    // "srv" and user "sa" it becomes "Provider=SQLOLEDB.1;Persist Security Info=True;User
    // ID=sa;Password=;Initial Catalog=;Data Source=srv;".
    if (m_readable && provider == m_initialProvider && !m_pieces.isEmpty()) {
        for (const pw::db::ConnectionPiece& piece : m_pieces)
            pieces.append(
                {piece.key, m_initial.mid(piece.valueStart, piece.valueEnd - piece.valueStart), piece.value});
    } else {
        auto add = [&pieces](const QString& key, const QString& value) {
            pieces.append({key, pw::db::writtenValue(value), value});
        };
        if (provider == SqliteFile) {
            add(kProvider, QStringLiteral("SQLite"));
        } else {
            add(kProvider, provider == Odbc ? QStringLiteral("MSDASQL.1") : QStringLiteral("SQLOLEDB.1"));
            add(QStringLiteral("Persist Security Info"), QStringLiteral("True"));
            add(kUser, QString());
            add(kPassword, QString());
            add(kCatalog, QString());
        }
    }
    // A SQLite file ignores these fields; pieces it already had stay as written.
    if (provider != SqliteFile) {
        setValue(pieces, kUser, edUser->text());
        setValue(pieces, kPassword, edPassword->text());
        setValue(pieces, kCatalog, edCatalog->text());
    }
    // Data Source goes last in a fresh list, being added when absent.
    setValue(pieces, kDataSource, edServer->text());
    return joined(pieces);
}

void TConnectionDialog::btnTestClick()
{
    // A separate Connection tests the text without touching the program's own connection; it is
    // closed on success and destroyed when the method returns.
    pw::db::Connection probe;
    probe.setConnectionString(ConnectionString());
    try {
        probe.open();
        probe.close();
    } catch (const pw::Exception& e) {
        // open keeps the password out of its message, so the reason can be shown as it is.
        ShowErrorMsg(QStringLiteral("Test connection failed.\rReason: ") + e.message());
        return;
    }
    ShowInfoMsg(QStringLiteral("Test connection succeeded."));
}

void TConnectionDialog::btnBrowseClick()
{
    // The browser starts in the folder of the file currently named.
    const QString file = pw::platform::fileDialogs().openFileName(
        this, QStringLiteral("Database file"), QFileInfo(edServer->text()).absolutePath(),
        QStringLiteral("SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)"));
    // A cancelled browse returns an empty name and leaves the field as it was.
    if (!file.isEmpty())
        edServer->setText(file);
}

QString EditConnectionString(const QString& connectionString)
{
    TConnectionDialog dialog(connectionString);
    // The runner gets the dialog with its class name, title, the masked given text and the button
    // captions.
    const int result = pw::platform::modalRunner().run(
        dialog, {QStringLiteral("TConnectionDialog"),
                 dialog.windowTitle(),
                 pw::db::maskPassword(connectionString),
                 {dialog.btnTest->text(), dialog.btnOK->text(), dialog.btnCancel->text()}});
    // Only an accepted dialog replaces the text; any other result returns the given text.
    return result == QDialog::Accepted ? dialog.ConnectionString() : connectionString;
}
