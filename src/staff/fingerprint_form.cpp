/*
 * Builds the fixed-size scan window and routes the scan's view calls to its widgets. The
 * constructor lays out the panels, then has the scan take the reader and load employees. Show and
 * hide events start and stop a keep-in-front timer, and activation lets the scan reinitialise an
 * idle reader. Every close path stops the capture before the dialog is dismissed with a cancel
 * result.
 */
#include "staff/fingerprint_form.h"

#include "db/dm_orvo.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "till/zq_panels.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfrmFingerPrint* frmFingerPrint = nullptr;

namespace {

// Panels stack from the top: message 0 to 89, reader 89 to 289 centred at x 8, status 310 to 343
// (384 less 41 less 33), buttons 343 to the bottom.
constexpr int kClientWidth = 116;
constexpr int kClientHeight = 384;
constexpr int kMessageHeight = 89;
constexpr int kReaderWidth = 100;
constexpr int kReaderHeight = 200;
constexpr int kStatusHeight = 33;
constexpr int kButtonsHeight = 41;
constexpr int kKeepInFrontMs = 5000;

// The panel gets a layout with 2-pixel margins and one centred, wrapping label, so the label
// follows the panel's size.
QLabel* makeLabel(QWidget* panel, const char* name)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label);
    return label;
}

// Null when the data module has not been made; the scan then has no connection.
pw::db::Connection* dataModuleConnection()
{
    return dmOrvo ? &dmOrvo->con : nullptr;
}

} // namespace

TfrmFingerPrint::TfrmFingerPrint(QWidget* parent)
    : QDialog(parent, Qt::Tool), m_scan(*this, dataModuleConnection())
{
    setObjectName(QStringLiteral("frmFingerPrint"));
    setWindowTitle(QStringLiteral("Scan"));
    setFixedSize(kClientWidth, kClientHeight);

    pnlMessage = new QWidget(this);
    pnlMessage->setObjectName(QStringLiteral("pnlMessage"));
    pnlMessage->setGeometry(0, 0, kClientWidth, kMessageHeight);
    lblMessage = makeLabel(pnlMessage, "lblMessage");
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);

    pnlButtons = new TZqControlsPanel(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setGeometry(0, kClientHeight - kButtonsHeight, kClientWidth, kButtonsHeight);
    pnlButtons->SetAlign(alBottom);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSize(16);
    buttonFont.setBold(true);
    btnCancel->setFont(buttonFont);
    btnCancel->resize(kReaderWidth, kButtonsHeight - 8);
    pnlButtons->Arrange();
    pw::connectGuarded(btnCancel, &QPushButton::clicked, this, [this] { close(); });

    pnlStatus = new QWidget(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setGeometry(0, kClientHeight - kButtonsHeight - kStatusHeight, kClientWidth, kStatusHeight);
    lblStatus = makeLabel(pnlStatus, "lblStatus");
    QFont statusFont = lblStatus->font();
    statusFont.setPixelSize(13);
    lblStatus->setFont(statusFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kKeepInFrontMs);
    pw::connectGuarded(Timer1, &QTimer::timeout, this, &TfrmFingerPrint::Timer1Timer);

    // This runs last because loading employees reports progress through SetStatus, which writes
    // lblStatus.
    m_scan.Create();
    if (m_scan.ControlCreated()) {
        pnlReader = new QFrame(this);
        pnlReader->setObjectName(QStringLiteral("pnlReader"));
        pnlReader->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pnlReader->setGeometry((kClientWidth - kReaderWidth) / 2, kMessageHeight, kReaderWidth,
                               kReaderHeight);
    }
}

TfrmFingerPrint::~TfrmFingerPrint() = default;

void TfrmFingerPrint::SetMessage(const QString& text)
{
    lblMessage->setText(text);
}

void TfrmFingerPrint::SetStatus(const QString& text)
{
    lblStatus->setText(text);
}

void TfrmFingerPrint::ShowModal()
{
    // Clears any earlier result. The runner gets the class name, the title, the message and status
    // joined by a carriage return, and the button caption.
    setResult(mrNone);
    const pw::platform::ShownDialog shown{QString::fromLatin1(metaObject()->className()),
                                          windowTitle(),
                                          lblMessage->text() + QLatin1Char('\r') + lblStatus->text(),
                                          {btnCancel->text()}};
    pw::platform::modalRunner().run(*this, shown);
}

void TfrmFingerPrint::Show()
{
    show();
    BringToFront();
}

void TfrmFingerPrint::Hide()
{
    hide();
}

void TfrmFingerPrint::Close()
{
    close();
}

bool TfrmFingerPrint::IsVisible() const
{
    return isVisible();
}

void TfrmFingerPrint::BringToFront()
{
    raise();
    activateWindow();
}

void TfrmFingerPrint::Timer1Timer()
{
    if (isVisible())
        BringToFront();
}

bool TfrmFingerPrint::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        pw::runGuarded(this, [&] { m_scan.FormActivate(); });
    return QDialog::event(e);
}

void TfrmFingerPrint::showEvent(QShowEvent* e)
{
    pw::runGuarded(this, [&] {
        QDialog::showEvent(e);
        // A show from the window system, such as a restore, leaves position and timer alone; a
        // requested show centres the window on its screen and starts the timer.
        if (e->spontaneous())
            return;
        if (const QScreen* shownOn = screen())
            move(shownOn->geometry().center() - rect().center());
        m_scan.FormShow();
        Timer1->start();
    });
}

void TfrmFingerPrint::hideEvent(QHideEvent* e)
{
    pw::runGuarded(this, [&] {
        QDialog::hideEvent(e);
        // Only a requested hide stops the timer.
        if (!e->spontaneous())
            Timer1->stop();
    });
}

// The base would dismiss the dialog through reject(), which comes back here.
void TfrmFingerPrint::closeEvent(QCloseEvent* e)
{
    // The close query stops a waiting capture. The base is not called; the result becomes cancel,
    // and accepting lets the window hide.
    pw::runGuarded(this, [&] { m_scan.FormCloseQuery(); });
    setResult(mrCancel);
    e->accept();
}

void TfrmFingerPrint::keyPressEvent(QKeyEvent* e)
{
    pw::runGuarded(this, [&] {
        // Escape closes directly, so it also reaches closeEvent.
        if (e->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QDialog::keyPressEvent(e);
    });
}

void TfrmFingerPrint::reject()
{
    pw::runGuarded(this, [&] { close(); });
}
