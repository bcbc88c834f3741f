/*
 * Builds the delivery settings dialog, which edits an odometer reading, a cash float and the till
 * shift that pays the float out. The caller sets Reading and Float (and SetEmpNum for the current
 * float), then shows the form. FormShow loads those values into the editors and refills the till
 * list. OK copies the editors back in btnOKClick, which the button runs before the dialog closes,
 * so Cancel leaves both values as they were. GetFloat reuses the same dialog with the odometer row
 * swapped for a prompt label.
 */
#include "staff/odometer_form.h"

#include "db/connection.h"
#include "db/currency.h"
#include "db/query.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settings/dbi_currency.h"
#include "staff/clock_sql.h"
#include "staff/tch_button.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kFormWidth = 340;
constexpr int kOdometerHeight = 40;
constexpr int kPromptHeight = 40;
// What the float group and the margins take besides the odometer panel or the prompt.
constexpr int kRest = 116;
// Readings and floats are whole numbers up to a million.
constexpr std::int64_t kLargest = std::int64_t(1000000) * pw::db::Currency::kTicksPerUnit;

// Whole-number amount editor used for both the reading and the float, capped at kLargest ticks.
TdbiCurrency* makeNumber(QWidget* parent, const char* name)
{
    auto* edit = new TdbiCurrency(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDecimalPlaces(0);
    edit->SetMaxValue(kLargest);
    return edit;
}

// Formats a tick amount for the read-only current-float panel.
QString money(std::int64_t value)
{
    return TdbiCurrency::FormatAmount(QStringLiteral("%m"), value);
}

} // namespace

TfrmOdometer::TfrmOdometer(QWidget* parent) : TfrmPosForm(parent)
{
    setObjectName(QStringLiteral("frmOdometer"));
    setWindowTitle(QStringLiteral("Delivery Settings"));

    auto* content = new QWidget(pnlMain);
    content->setObjectName(QStringLiteral("pnlContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(12, 4, 12, 4);
    contentLayout->setSpacing(2);

    // Hidden except while GetFloat runs; it takes the place of the odometer row.
    lblPrompt = new QLabel(content);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    lblPrompt->setFixedHeight(kPromptHeight);
    lblPrompt->hide();
    contentLayout->addWidget(lblPrompt);

    pnlOdometer = new QWidget(content);
    pnlOdometer->setObjectName(QStringLiteral("pnlOdometer"));
    pnlOdometer->setFixedHeight(kOdometerHeight);
    auto* odometerLayout = new QHBoxLayout(pnlOdometer);
    odometerLayout->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Odometer Reading"), pnlOdometer);
    Label1->setObjectName(QStringLiteral("Label1"));
    numReading = makeNumber(pnlOdometer, "numReading");
    Label1->setBuddy(numReading);
    odometerLayout->addWidget(Label1);
    odometerLayout->addWidget(numReading);
    contentLayout->addWidget(pnlOdometer);

    grpFloat = new QGroupBox(QStringLiteral("Float"), content);
    grpFloat->setObjectName(QStringLiteral("grpFloat"));
    auto* floatLayout = new QGridLayout(grpFloat);
    floatLayout->setContentsMargins(8, 2, 8, 4);
    floatLayout->setVerticalSpacing(2);
    Label2 = new QLabel(QStringLiteral("Current Float"), grpFloat);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Shows zero until SetEmpNum finds the employee's float.
    pnlCurrentFloat = new QLabel(money(0), grpFloat);
    pnlCurrentFloat->setObjectName(QStringLiteral("pnlCurrentFloat"));
    pnlCurrentFloat->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlCurrentFloat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFloat = new QLabel(QStringLiteral("Amount"), grpFloat);
    lblFloat->setObjectName(QStringLiteral("lblFloat"));
    numFloat = makeNumber(grpFloat, "numFloat");
    lblFloat->setBuddy(numFloat);
    lblTill = new QLabel(QStringLiteral("Paid from Till"), grpFloat);
    lblTill->setObjectName(QStringLiteral("lblTill"));
    cboTill = new QComboBox(grpFloat);
    cboTill->setObjectName(QStringLiteral("cboTill"));
    lblTill->setBuddy(cboTill);
    floatLayout->addWidget(Label2, 0, 0);
    floatLayout->addWidget(pnlCurrentFloat, 0, 1);
    floatLayout->addWidget(lblFloat, 1, 0);
    floatLayout->addWidget(numFloat, 1, 1);
    floatLayout->addWidget(lblTill, 2, 0);
    floatLayout->addWidget(cboTill, 2, 1);
    contentLayout->addWidget(grpFloat);

    // The content takes the room the base form leaves above its buttons.
    auto* layout = static_cast<QVBoxLayout*>(pnlMain->layout());
    // Removes the first item of the base form's main layout and puts the content in its place with
    // stretch 1, so it takes the free height.
    delete layout->takeAt(0);
    layout->insertWidget(0, content, 1);

    btnOK = NewTchButton(pnlBottom, "btnOK", QStringLiteral("OK"), mrOk);
    btnOK->SetDefault(true);
    btnCancel = NewTchButton(pnlBottom, "btnCancel", QStringLiteral("Cancel"), mrCancel);
    btnCancel->SetCancel(true);

    SetShowBorder(true);
    // The starting height assumes the odometer row is visible; FitHeight recomputes it on every
    // show.
    SetClientSize(kFormWidth, kOdometerHeight + pnlBottom->height() + kRest);
    // OnClick is emitted after the button has set the dialog result but before the modal loop
    // ends, so the values are copied while the form is still open.
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, &TfrmOdometer::btnOKClick);
}

int TfrmOdometer::Tillshift() const
{
    // Index 0 is the "Not paid from till" entry and -1 means an empty list; both count as no till
    // shift.
    if (cboTill->currentIndex() <= 0)
        return 0;
    return cboTill->currentData().toInt();
}

void TfrmOdometer::SetEmpNum(const QString& empNum)
{
    try {
        TfrmPosForm::SetEmpNum(empNum);
        // With no employee, or one who is clocked out, the current float is treated as zero.
        const bool clockedOut = !Emp() || Emp()->ClockedOut();
        const std::int64_t current = clockedOut ? 0 : Emp()->Float();
        pnlCurrentFloat->setText(money(current));
        // When the employee already holds a float, the editor's label becomes "Add" instead of
        // "Amount".
        lblFloat->setText(current == 0 ? QStringLiteral("Amount") : QStringLiteral("Add"));
    } catch (const std::exception& e) {
        // The failure is reported and not rethrown, so the panel and label keep whatever they
        // showed before.
        ShowInfoMsg(QStringLiteral("Could not determine the employee's current float.\rReason: ") +
                    pw::messageOf(e) + QStringLiteral("\rRaised in TfrmOdometer.SetEmpNum"));
    }
}

void TfrmOdometer::EnableFloat(bool on)
{
    // Only the entry controls change; the current-float panel and its label stay enabled.
    for (QWidget* control : {static_cast<QWidget*>(numFloat), static_cast<QWidget*>(lblFloat),
                             static_cast<QWidget*>(lblTill), static_cast<QWidget*>(cboTill)})
        control->setEnabled(on);
}

void TfrmOdometer::PopulateTillsCombo()
{
    // The placeholder is added before the query, so it is still present if loading fails.
    cboTill->clear();
    cboTill->addItem(QStringLiteral("Not paid from till"), 0);
    try {
        if (!AdoConnection())
            throw pw::Exception(QStringLiteral("TfrmPosForm.AdoConnection property has not been set"));
        pw::db::Query query(AdoConnection());
        query.setSql(pw::staff::ActiveTillShiftsSql());
        query.open();
        const QLocale locale;
        // Each row's SHIFTNUM is stored as item data, which Tillshift returns. For example, shift
        // 12 on till 3 is listed as "Shift # 12, <date>, Till # 3".
        for (query.first(); !query.eof(); query.next()) {
            const int shift = query.fieldByName(QStringLiteral("SHIFTNUM")).asInteger();
            const QDate date = query.fieldByName(QStringLiteral("DATE")).asQDateTime().date();
            cboTill->addItem(QStringLiteral("Shift # %1,").arg(shift) +
                                 locale.toString(date, QStringLiteral(" dd MMM yyyy")) +
                                 QStringLiteral(", Till # %1")
                                     .arg(query.fieldByName(QStringLiteral("TILLID")).asInteger()),
                             shift);
        }
    } catch (const std::exception& e) {
        ShowInfoMsg(QStringLiteral("Could not populate the till list. Reason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TfrmOdometer.PopulateTillsCombo"));
    }
    // Always selects the placeholder, so a reopened form never keeps an earlier till choice.
    cboTill->setCurrentIndex(0);
}

void TfrmOdometer::FitHeight()
{
    // Uses the height of whichever row is showing: the prompt while GetFloat runs, otherwise the
    // odometer row.
    const int top = pnlOdometer->isHidden() ? lblPrompt->height() : pnlOdometer->height();
    SetClientSize(width(), top + pnlBottom->height() + kRest);
}

void TfrmOdometer::FormShow()
{
    TfrmPosForm::FormShow();
    FitHeight();
    // The reading is kept as a double, but the editor works in ticks. With ten-thousandths, a
    // reading of 12345 becomes 123450000.
    numReading->SetValue(pw::db::Currency::fromDouble(m_reading).ticks);
    numFloat->SetValue(m_float);
    // Runs after the values are loaded. It resets the till choice to the placeholder on every
    // show.
    PopulateTillsCombo();
    // When the float controls are disabled and the odometer row is hidden, no editor takes the
    // focus.
    if (!pnlOdometer->isHidden())
        numReading->setFocus();
    else if (numFloat->isEnabled())
        numFloat->setFocus();
}

void TfrmOdometer::btnOKClick()
{
    // Converts the editor's ticks back to a plain reading, the reverse of the conversion in
    // FormShow.
    m_reading = pw::db::Currency{numReading->Value()}.toDouble();
    m_float = numFloat->Value();
}

bool TfrmOdometer::GetFloat(const QString& prompt)
{
    // Must happen before ShowModal so that FormShow sizes the form to the prompt and focuses the
    // float editor.
    pnlOdometer->hide();
    lblPrompt->setText(prompt);
    lblPrompt->show();
    // Puts the odometer row back when ShowModal returns or throws, so the next normal show is
    // unaffected.
    const auto restore = qScopeGuard([this] {
        pnlOdometer->show();
        lblPrompt->hide();
    });
    return ShowModal() == mrOk;
}
