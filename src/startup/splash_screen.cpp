/*
 * Builds the fixed 263×256 frameless splash window: blue edge strips, a white panel holding a
 * painted logo and a thin progress bar, a status label under it, and a one-second timer.
 * ShowStatus shows the window on its first call, sets the text, can advance the bar by one, and
 * pumps events so that the change is drawn while the start blocks. A non-spontaneous show puts up
 * the wait cursor and starts the timer, and closing undoes both. Each timer tick matches the
 * window's stay-on-top flag to StayOnTop.
 */
#include "startup/splash_screen.h"

#include "errors/guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

TfrmSplashScreen* frmSplashScreen = nullptr;

namespace {

// A plain QWidget paints its palette's Window colour only with auto-fill on, so each strip needs
// setAutoFillBackground to show as blue.
QWidget* strip(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette blue = panel->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    panel->setPalette(blue);
    return panel;
}

// The product's mark: a plate with the program's name under it.
QPixmap logo(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // For the 237×197 label the plate is 197*3/5 = 118 px wide at x = (237-118)/2 = 59 and y = 12.
    // The inner ring sits 19 px in on each side, and the name goes 8 px under the plate's bottom
    // edge, from y 137 to y 167, inside the label's height.
    const int diameter = qMin(size.width(), size.height()) * 3 / 5;
    const QRect plate((size.width() - diameter) / 2, 12, diameter, diameter);
    painter.setPen(QPen(QColor(0, 51, 153), 4));
    painter.drawEllipse(plate);
    painter.drawEllipse(plate.adjusted(diameter / 6, diameter / 6, -diameter / 6, -diameter / 6));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, plate.bottom() + 8, size.width(), 30), Qt::AlignCenter,
                     QStringLiteral("Platewatch"));
    return pixmap;
}

} // namespace

TfrmSplashScreen::TfrmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setWindowTitle(QStringLiteral("Zenquil"));
    setFixedSize(263, 256);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    // The four 3 px strips frame the whole window: the bottom strip's y of 253 and the right
    // strip's x of 260 are the window's size less 3.
    panelTopBorder = strip(this, QStringLiteral("panelTopBorder"), QRect(0, 0, 263, 3));
    panelBottomBorder = strip(this, QStringLiteral("panelBottomBorder"), QRect(0, 253, 263, 3));
    panelLeftBorder = strip(this, QStringLiteral("panelLeftBorder"), QRect(0, 0, 3, 256));
    panelRightBorder = strip(this, QStringLiteral("panelRightBorder"), QRect(260, 0, 3, 256));

    pnlInner = new QWidget(this);
    pnlInner->setObjectName(QStringLiteral("pnlInner"));
    pnlInner->setGeometry(12, 12, 239, 205);
    pnlInner->setAutoFillBackground(true);
    QPalette white = pnlInner->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlInner->setPalette(white);
    Image1 = new QLabel(pnlInner);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, 237, 197);
    Image1->setAlignment(Qt::AlignCenter);
    // The logo takes its size from the label, so the label's geometry has to be set before this
    // line.
    Image1->setPixmap(logo(Image1->size()));
    prg = new QProgressBar(pnlInner);
    prg->setObjectName(QStringLiteral("prg"));
    prg->setGeometry(1, 198, 237, 6);
    // The range stays 0 to 100 until SetNoOfSteps replaces the maximum.
    prg->setRange(0, 100);
    prg->setValue(0);
    prg->setTextVisible(false);

    lblStatus = new QLabel(QStringLiteral("Progress Information Goes Here"), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(3, 219, 257, 34);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    pw::connectGuarded(Timer1, &QTimer::timeout, this, &TfrmSplashScreen::Timer1Timer);

    // Centred on the screen's full geometry; with no screen the window stays where it was made.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

TfrmSplashScreen::~TfrmSplashScreen()
{
    // Restores the cursor in case the window is destroyed without being closed, so the wait cursor
    // does not stay up afterwards.
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
    if (frmSplashScreen == this)
        frmSplashScreen = nullptr;
}

void TfrmSplashScreen::SetNoOfSteps(int steps)
{
    m_noOfSteps = steps;
    // Each ShowStatus call with step set adds one to the bar, so the bar fills after this many
    // stepped calls.
    prg->setMaximum(steps);
}

void TfrmSplashScreen::ShowStatus(const QString& text, bool step)
{
    // Any failure while updating the status is swallowed, so a status message can never stop the
    // start.
    try {
        if (!isVisible())
            show();
        lblStatus->setText(text);
        if (step)
            prg->setValue(prg->value() + 1);
        // Pumping events here lets the label and the bar repaint even though the caller is still
        // busy.
        QCoreApplication::processEvents();
    } catch (...) {
    }
}

void TfrmSplashScreen::showEvent(QShowEvent* event)
{
    pw::runGuarded(this, [&] {
        QWidget::showEvent(event);
        // Only a show that the program itself asks for runs FormShow; a show sent by the window
        // system does not.
        if (!event->spontaneous())
            FormShow();
    });
}

void TfrmSplashScreen::closeEvent(QCloseEvent* event)
{
    pw::runGuarded(this, [&] {
        FormClose();
        QWidget::closeEvent(event);
    });
}

void TfrmSplashScreen::FormShow()
{
    // setOverrideCursor pushes onto Qt's cursor stack, so the flag allows one push per close; a
    // second push would leave the wait cursor up after FormClose pops once.
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_cursorSet = true;
    }
    Timer1->start();
    QCoreApplication::processEvents();
}

void TfrmSplashScreen::FormClose()
{
    Timer1->stop();
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

void TfrmSplashScreen::Timer1Timer()
{
    // Changing window flags hides a widget, so when the flag already matches nothing is done, and
    // otherwise the window is shown again only if it was visible before.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop == StayOnTop)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, StayOnTop);
    if (visible)
        show();
}
