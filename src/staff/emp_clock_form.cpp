/*
 * Builds the clock maintenance screen and wires it to a TEmpClock that does all the clocking work;
 * the form only shows state and passes clicks on. The constructor fills in the services the caller
 * left empty, creates the clock, binds the grid to the clock's qryAttend and connects the signals.
 * Dates move both ways: a picker change sets the clock's date and refreshes it, while a date the
 * clock sets is shown with the picker's signals blocked so it is not sent back. Button states are
 * read from the clock's Buttons() whenever it signals buttonsChanged.
 */
#include "staff/emp_clock_form.h"

#include "db/dm_orvo.h"
#include "db/generic_db.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "staff/attend_grid.h"
#include "staff/clock_form_prompts.h"
#include "staff/tch_button.h"
#include "till/db_grid.h"
#include "till/zq_panels.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kTopHeight = 40;
constexpr int kSidePanelWidth = 150;
constexpr int kBottomHeight = 45;

// Throws when the data module does not exist yet. Because processServices runs as an argument of
// the delegating constructor, the access-only constructor fails before any part of the form is
// built.
pw::db::Connection* dataModuleConnection()
{
    if (!dmOrvo)
        throw pw::Exception(QStringLiteral("The data module has not been created"));
    return &dmOrvo->con;
}

// Only the connection and the permission check are set. GenericDB, Prompts and Settings stay empty
// for the other constructor and TEmpClock to fill.
TEmpClockServices processServices(TClockAccess& access)
{
    TEmpClockServices services;
    services.Connection = dataModuleConnection();
    services.Access = &access;
    return services;
}

} // namespace

TfrmEmpClock::TfrmEmpClock(TClockAccess& access, QWidget* parent)
    : TfrmEmpClock(processServices(access), parent)
{
}

TfrmEmpClock::TfrmEmpClock(TEmpClockServices services, QWidget* parent) : TModalForm(parent)
{
    // Build must come first, because ShowDate and the grid binding below use the widgets it
    // creates.
    Build();
    // The command object of the process when it works on this connection, else one of the clock's own.
    if (!services.GenericDB && GenericDB && GenericDB->Connection == services.Connection)
        services.GenericDB = GenericDB;
    // m_prompts is declared before m_clock, so it is destroyed after the clock and the clock never
    // outlives the prompts pointer it was given.
    if (!services.Prompts) {
        m_prompts = std::make_unique<TClockFormPrompts>(services.Connection, this);
        services.Prompts = m_prompts.get();
    }
    m_clock = std::make_unique<TEmpClock>(std::move(services));
    // This form's clock never asks to confirm the clock time, whatever the caller set on the
    // services.
    m_clock->SetConfirmClockTime(false);
    ShowDate(pw::platform::now().date());

    wwDBGrid1->setDataSet(&m_clock->qryAttend);
    // Each row's colour comes from the clock's attendance query, so it follows the rows
    // RefreshData loads.
    wwDBGrid1->tableModel().setRowColour(
        [this](int row) { return AttendRowColour(m_clock->qryAttend, row); });

    pw::connectGuarded(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    // Operations that move the date update only the picker's display; the clock already holds that
    // date.
    pw::connectGuarded(m_clock.get(), &TEmpClock::dateChanged, this, &TfrmEmpClock::ShowDate);
    pw::connectGuarded(m_clock.get(), &TEmpClock::buttonsChanged, this, &TfrmEmpClock::qryAttendAfterScroll);
    pw::connectGuarded(btnChangeClockIn, &TTchButton::OnClick, this, &TfrmEmpClock::btnChangeClockInClick);
    pw::connectGuarded(btnChangeClockOut, &TTchButton::OnClick, this, &TfrmEmpClock::btnChangeClockOutClick);
    pw::connectGuarded(btnClockIn, &TTchButton::OnClick, this, &TfrmEmpClock::btnClockInClick);
    pw::connectGuarded(btnClockOut, &TTchButton::OnClick, this, &TfrmEmpClock::btnClockOutClick);
    pw::connectGuarded(btnClose, &TTchButton::OnClick, this, &TfrmEmpClock::btnCloseClick);
    // Sets the starting button states before any attendance row is loaded.
    qryAttendAfterScroll();
}

TfrmEmpClock::~TfrmEmpClock()
{
    // The grid lets go of the rows before they go.
    wwDBGrid1->setDataSet(nullptr);
}

void TfrmEmpClock::Build()
{
    setObjectName(QStringLiteral("frmEmpClock"));
    setWindowTitle(QStringLiteral("Employee Clock In / Out Maintenance"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panelTop = new QWidget(this);
    panelTop->setObjectName(QStringLiteral("panelTop"));
    panelTop->setFixedHeight(kTopHeight);
    auto* topLayout = new QHBoxLayout(panelTop);
    topLayout->setContentsMargins(8, 4, 8, 4);
    Label2 = new QLabel(QStringLiteral("Date"), panelTop);
    Label2->setObjectName(QStringLiteral("Label2"));
    dtpDate = new QDateEdit(panelTop);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    dtpDate->setCalendarPopup(true);
    Label2->setBuddy(dtpDate);
    topLayout->addWidget(Label2);
    topLayout->addWidget(dtpDate);
    topLayout->addStretch();
    layout->addWidget(panelTop);

    GroupBox1 = new QGroupBox(QStringLiteral("Employees Currently Clocked In"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupLayout = new QHBoxLayout(GroupBox1);
    wwDBGrid1 = new pw::till::DbGrid(GroupBox1);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setReadOnly(true);
    wwDBGrid1->setColumns(AttendGridColumns());
    groupLayout->addWidget(wwDBGrid1, 1);
    ZqControlsPanel1 = new TZqControlsPanel(GroupBox1);
    ZqControlsPanel1->setObjectName(QStringLiteral("ZqControlsPanel1"));
    ZqControlsPanel1->SetBevelOuter(bvNone);
    ZqControlsPanel1->SetLayout(loVertical);
    ZqControlsPanel1->SetHorizAlignment(taCenter);
    ZqControlsPanel1->SetVertAlignment(vaTop);
    ZqControlsPanel1->SetVertSpacing(8);
    ZqControlsPanel1->setFixedWidth(kSidePanelWidth);
    // The buttons are 20 pixels narrower than the side panel: 150 - 20 = 130 wide and 50 high.
    const QSize sideButton(kSidePanelWidth - 20, 50);
    btnChangeClockIn = NewTchButton(ZqControlsPanel1, "btnChangeClockIn", QStringLiteral("Change Clock In"));
    btnChangeClockOut =
        NewTchButton(ZqControlsPanel1, "btnChangeClockOut", QStringLiteral("Change Clock Out"));
    btnClockIn = NewTchButton(ZqControlsPanel1, "btnClockIn", QStringLiteral("Clock In / Out"));
    btnClockOut = NewTchButton(ZqControlsPanel1, "btnClockOut", QStringLiteral("Clock Out"));
    for (TTchButton* button : {btnChangeClockIn, btnChangeClockOut, btnClockIn, btnClockOut})
        button->resize(sideButton);
    // Clock Out is built but hidden, and qryAttendAfterScroll still sets whether it is enabled.
    btnClockOut->hide();
    groupLayout->addWidget(ZqControlsPanel1);
    layout->addWidget(GroupBox1, 1);

    ZqControlsPanel2 = new TZqControlsPanel(this);
    ZqControlsPanel2->setObjectName(QStringLiteral("ZqControlsPanel2"));
    ZqControlsPanel2->SetBevelOuter(bvNone);
    ZqControlsPanel2->SetAlign(alBottom);
    ZqControlsPanel2->setFixedHeight(kBottomHeight);
    btnClose = NewTchButton(ZqControlsPanel2, "btnClose", QStringLiteral("&Close"));
    layout->addWidget(ZqControlsPanel2);
    resize(1024, 700);
}

void TfrmEmpClock::ShowDate(const QDate& date)
{
    // A date an operation sets is shown, not acted on.
    const QSignalBlocker quiet(dtpDate);
    dtpDate->setDate(date);
}

// ShowDate blocks the picker's signal, so dtpDateChange does not run here. The clock's date is set
// and refreshed directly. Each showing goes back to today, whatever date was picked before.
void TfrmEmpClock::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    const QDate today = pw::platform::now().date();
    ShowDate(today);
    m_clock->SetDate(today);
    m_clock->RefreshData();
    wwDBGrid1->setFocus();
}

// Runs only for changes made in the picker itself, because dates the clock sets arrive through
// ShowDate with signals blocked.
void TfrmEmpClock::dtpDateChange()
{
    m_clock->SetDate(dtpDate->date());
    m_clock->RefreshData();
}

// Called from the constructor and on every buttonsChanged from the clock. It copies all four flags
// of Buttons() onto the buttons.
void TfrmEmpClock::qryAttendAfterScroll()
{
    const TClockButtons buttons = m_clock->Buttons();
    btnChangeClockIn->setEnabled(buttons.ChangeClockIn);
    btnChangeClockOut->setEnabled(buttons.ChangeClockOut);
    btnClockIn->setEnabled(buttons.ClockIn);
    btnClockOut->setEnabled(buttons.ClockOut);
}

void TfrmEmpClock::btnChangeClockInClick()
{
    m_clock->btnChangeClockInClick();
}

void TfrmEmpClock::btnChangeClockOutClick()
{
    m_clock->btnChangeClockOutClick();
}

void TfrmEmpClock::btnClockInClick()
{
    m_clock->btnClockInClick();
}

void TfrmEmpClock::btnClockOutClick()
{
    m_clock->btnClockOutClick();
}

// Close and Cancel both end the form with mrCancel.
void TfrmEmpClock::btnCloseClick()
{
    CloseWith(mrCancel);
}

void TfrmEmpClock::btnCancelClick()
{
    CloseWith(mrCancel);
}
