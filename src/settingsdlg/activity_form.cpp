/*
 * Builds the progress window: four three-pixel blue panels frame a bold, word-wrapped message
 * above a progress bar with range 0 to 100, and the whole is centred on the primary screen.
 * Callers set the range, then advance the bar through StepBy or StepMessage. StepMessage also
 * shows the window and runs pending events other than user input, so the window repaints while
 * long work runs on the same thread.
 */
#include "settingsdlg/activity_form.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace {

constexpr int kFrame = 3;

QWidget* framePanel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::blue);
    panel->setPalette(palette);
    return panel;
}

} // namespace

TfrmActivity::TfrmActivity(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmActivity"));
    setFixedSize(263, 71);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* top = framePanel(this, "pnlTop");
    QWidget* bottom = framePanel(this, "pnlBottom");
    QWidget* left = framePanel(this, "pnlLeft");
    QWidget* right = framePanel(this, "pnlRight");
    top->setFixedHeight(kFrame);
    bottom->setFixedHeight(kFrame);
    left->setFixedWidth(kFrame);
    right->setFixedWidth(kFrame);
    // The top and bottom panels span all three columns, and the side panels span rows 1 and 2.
    // That leaves column 1 for the message in row 1, which stretches, and for the bar in row 2.
    layout->addWidget(top, 0, 0, 1, 3);
    layout->addWidget(left, 1, 0, 2, 1);
    layout->addWidget(right, 1, 2, 2, 1);
    layout->addWidget(bottom, 3, 0, 1, 3);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblMsg->setFont(bold);
    layout->addWidget(lblMsg, 1, 1);

    prg1 = new QProgressBar(this);
    prg1->setObjectName(QStringLiteral("prg1"));
    prg1->setRange(0, 100);
    prg1->setValue(0);
    prg1->setTextVisible(false);
    layout->addWidget(prg1, 2, 1);
    layout->setRowStretch(1, 1);

    // rect() is already the fixed 263 by 71 size, so the window's centre lands on the centre of
    // the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmActivity::SetMax(int value)
{
    if (prg1->maximum() != value)
        prg1->setMaximum(value);
}

void TfrmActivity::SetMin(int value)
{
    if (prg1->minimum() != value)
        prg1->setMinimum(value);
}

void TfrmActivity::StepBy(int value)
{
    // StepBy(5) twice advances 5 only once, and StepBy(0) at first does nothing, since the last
    // step starts at 0.
    if (value == m_lastStepBy)
        return;
    m_lastStepBy = value;
    Advance(value);
}

void TfrmActivity::StepMessage(const QString& text)
{
    if (!text.isEmpty())
        lblMsg->setText(text);
    if (StepOnMessage)
        Advance(1);
    ShowProgress();
    ProcessMessages();
}

// The window repaints; a click or key meanwhile waits until the work is done, so
// that nothing starts in the middle of it.
void TfrmActivity::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmActivity::ShowProgress()
{
    if (!isVisible())
        show();
}

// As a progress bar moves: never outside its range.
void TfrmActivity::Advance(int steps)
{
    // With a range of 0 to 100 and a value of 98, Advance(5) gives 100; a negative step stops at
    // the minimum.
    prg1->setValue(qBound(prg1->minimum(), prg1->value() + steps, prg1->maximum()));
}
