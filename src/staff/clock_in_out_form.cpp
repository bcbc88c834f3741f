/*
 * Builds the clock-time dialog by hand: a prompt and date and time pickers on the base form's main
 * panel, and OK and Cancel in its bottom panel. The stored date-time fills the pickers each time
 * the form shows. Only OK writes the picked values back, so a cancelled showing leaves the stored
 * value as it was. Date and time can each be locked by disabling its picker.
 */
#include "staff/clock_in_out_form.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "staff/tch_button.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 320;
constexpr int kFieldsHeight = 110;

} // namespace

TfrmClockInOut::TfrmClockInOut(QWidget* parent) : TfrmPosForm(parent)
{
    setObjectName(QStringLiteral("frmClockInOut"));
    setWindowTitle(QStringLiteral("Clock Employee In / Out"));

    auto* fields = new QWidget(pnlMain);
    fields->setObjectName(QStringLiteral("pnlFields"));
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(12, 8, 12, 8);
    lblPrompt = new QLabel(fields);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    lblPrompt->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label2 = new QLabel(QStringLiteral("Date"), fields);
    Label2->setObjectName(QStringLiteral("Label2"));
    dtpDate = new QDateEdit(fields);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    dtpDate->setCalendarPopup(true);
    Label2->setBuddy(dtpDate);
    Label3 = new QLabel(QStringLiteral("Time"), fields);
    Label3->setObjectName(QStringLiteral("Label3"));
    dtpTime = new QTimeEdit(fields);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm"));
    Label3->setBuddy(dtpTime);
    grid->addWidget(lblPrompt, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(dtpDate, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(dtpTime, 2, 1);
    // The fields take the room the base form leaves above its buttons.
    auto* layout = static_cast<QVBoxLayout*>(pnlMain->layout());
    // Item 0 of the base layout is taken out and its layout item deleted. The fields panel is then
    // inserted at that position with stretch factor 1.
    delete layout->takeAt(0);
    layout->insertWidget(0, fields, 1);

    btnOK = NewTchButton(pnlBottom, "btnOK", QStringLiteral("&OK"), mrOk);
    btnOK->SetDefault(true);
    btnCancel = NewTchButton(pnlBottom, "btnCancel", QStringLiteral("&Cancel"), mrCancel);
    btnCancel->SetCancel(true);

    SetShowBorder(true);
    // The height is the fixed 110 for the fields plus whatever the bottom panel already measures,
    // so the buttons keep their size.
    SetClientSize(kFormWidth, kFieldsHeight + pnlBottom->height());
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, &TfrmClockInOut::btnOKClick);
}

bool TfrmClockInOut::AllowDate() const
{
    return dtpDate->isEnabled();
}

void TfrmClockInOut::SetAllowDate(bool on)
{
    dtpDate->setEnabled(on);
}

bool TfrmClockInOut::AllowTime() const
{
    return dtpTime->isEnabled();
}

void TfrmClockInOut::SetAllowTime(bool on)
{
    dtpTime->setEnabled(on);
}

QString TfrmClockInOut::Prompt() const
{
    return lblPrompt->text();
}

void TfrmClockInOut::SetPrompt(const QString& prompt)
{
    lblPrompt->setText(prompt);
}

void TfrmClockInOut::FormShow()
{
    TfrmPosForm::FormShow();
    // An invalid stored time means now. It is read at each showing, so a form kept between calls
    // still shows the current moment.
    const QDateTime shown = m_clockDateTime.isValid() ? m_clockDateTime : pw::platform::now();
    dtpDate->setDate(shown.date());
    dtpTime->setTime(shown.time());
    // The first picker that can be changed takes the keys; with none, the OK button does.
    if (dtpDate->isEnabled())
        dtpDate->setFocus();
    else if (dtpTime->isEnabled())
        dtpTime->setFocus();
}

void TfrmClockInOut::btnOKClick()
{
    // Joins the two pickers into one date-time. A locked picker still contributes the value
    // FormShow put into it.
    m_clockDateTime = QDateTime(dtpDate->date(), dtpTime->time());
}
