#include "staff/num_pad_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/virtual_keys.h"
#include "staff/number_pad.h"
#include "staff/tch_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 300;
constexpr int kPadHeight = 260;
constexpr int kTopHeight = 8;
constexpr int kVkEscape = 27;
const QColor kNavy(0, 0, 128);

} // namespace

TfrmNumPad::TfrmNumPad(QWidget* parent) : TfrmPosForm(parent)
{
    setObjectName(QStringLiteral("frmNumPad"));
    setWindowTitle(QStringLiteral("Number Pad"));

    auto* layout = static_cast<QVBoxLayout*>(pnlMain->layout());
    pnlTop = new QWidget(pnlMain);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(kTopHeight);
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(8, 4, 8, 4);
    topLayout->setSpacing(0);
    layout->insertWidget(0, pnlTop);

    numPad = new TNumberPad(pnlMain);
    numPad->setObjectName(QStringLiteral("numPad"));
    numPad->SetColor(kNavy);
    QFont padFont(QStringLiteral("Arial"));
    padFont.setPixelSize(19);
    padFont.setBold(true);
    numPad->setFont(padFont);
    numPad->SetFontColor(QApplication::palette().color(QPalette::ToolTipBase));
    numPad->SetEnabledButtons(TNPButtons::All());
    numPad->SetAllowDecimal(true);
    numPad->resize(kFormWidth, kPadHeight);
    m_padHeight = kPadHeight;
    // The pad takes the room the base form leaves between its top and its buttons.
    delete layout->takeAt(1);
    layout->insertWidget(1, numPad, 1);

    btnOK = NewTchButton(pnlBottom, "btnOK", QStringLiteral("OK"), mrOk);
    btnOK->SetDefault(true);
    btnCancel = NewTchButton(pnlBottom, "btnCancel", QStringLiteral("Cancel"), mrCancel);

    SetClientSize(kFormWidth, kTopHeight + kPadHeight + pnlBottom->height());
    // The form sees the keys of all its controls first, as a key preview does.
    qApp->installEventFilter(this);
}

TfrmNumPad::~TfrmNumPad()
{
    qApp->removeEventFilter(this);
}

void TfrmNumPad::InsertInTop(int index, QWidget* control)
{
    static_cast<QVBoxLayout*>(pnlTop->layout())->insertWidget(index, control);
    pnlTop->setFixedHeight(pnlTop->height() + control->height());
}

void TfrmNumPad::FitClientHeight()
{
    const int pad = numPad->isHidden() ? 0 : m_padHeight;
    SetClientSize(width(), pnlTop->height() + pad + pnlBottom->height() + 2 * pnlMain->frameWidth());
}

void TfrmNumPad::SetFormLook(TFormLook look)
{
    TfrmPosForm::SetFormLook(look);
    QFont font = FormSettings ? FormSettings->ButtonFont : numPad->font();
    font.setFamily(QStringLiteral("Arial"));
    if (numPad->Color() == kNavy)
        numPad->SetFontColor(QApplication::palette().color(QPalette::ToolTipBase));
    if (look == flTouchScreen) {
        pnlMain->setFrameStyle(QFrame::Box | QFrame::Plain);
        font.setPointSize(14);
        font.setBold(true);
        numPad->setFont(font);
        numPad->show();
    } else {
        SetDialogBorder(true);
        pnlMain->setFrameStyle(QFrame::NoFrame);
        numPad->setFont(font);
        numPad->hide();
    }
    FitClientHeight();
}

bool TfrmNumPad::FormKeyDown(const QKeyEvent& event)
{
    const int key = pw::platform::WindowsVirtualKey(event);
    if (key == kVkEscape) {
        // A pad showing a value is cleared first; an empty or hidden pad closes the form.
        if (numPad->isHidden() || numPad->Value() == 0)
            CloseWith(mrCancel);
        else
            numPad->HandleKey(key);
        return true;
    }
    return m_keysGoToPad && numPad->HandleKey(key);
}

bool TfrmNumPad::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // A key the control passes on reaches its parents too; a taken key goes no further,
        // and one not taken is not taken by the next visit either. A failed handler takes it.
        bool taken = true;
        pw::runGuarded(this, [&] { taken = FormKeyDown(*static_cast<QKeyEvent*>(e)); });
        if (taken)
            return true;
    }
    return TfrmPosForm::eventFilter(watched, e);
}
