/*
 * Drives the clock-in screens as a user would: TfrmClockInOut for a clock time, TfrmOdometer for a
 * driver's odometer reading, float and till shift, and TfrmEmpClock for clocking employees in and
 * for the maintenance grid. showForReal registers a callback that runs while the dialog is up,
 * checking its widgets and typing keys into it. The test then calls ShowModal, or the method that
 * opens the dialog, and compares what comes back. The modal double records each dialog's kind,
 * caption, buttons and text, and can be given an answer instead. ClockFixture supplies the
 * database, clock and employees; DeliveryFixture adds till shifts and an English locale.
 */
#include "clock_fixture.h"
#include "settings/dbi_currency.h"
#include "show_for_real.h"
#include "staff/clock_form_prompts.h"
#include "staff/clock_in_out_form.h"
#include "staff/emp_clock_form.h"
#include "staff/odometer_form.h"
#include "staff/tch_button.h"
#include "till/db_grid.h"
#include "till/db_selector.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTimeEdit>
#include <QtTest>

namespace {

using pw::test::showForReal;
using pw::test::type;
using pw::test::typeKey;

// Formats currency as the forms do. FormatAmount takes integer units of 1/10000, so 112.5 is
// passed as 1125000.
QString money(double amount)
{
    return TdbiCurrency::FormatAmount(QStringLiteral("%m"), std::int64_t(amount * 10000));
}

// The tests read English month names and the dollar sign, whatever the machine's language.
struct EnglishLocale
{
    // Initialised from the default locale before the constructor body replaces it, so the
    // destructor puts the machine's locale back.
    QLocale previous;
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(previous); }
};

// A shop with two till shifts open (and one closed) and a driver on shift with a float.
struct DeliveryFixture : ClockFixture
{
    // Kept as a member so the English locale lasts as long as the fixture and covers every form a
    // test builds with it.
    EnglishLocale english;
    QString driverNum = driver();

    // Shifts 12 and 14 are active on 10 Mar 2026 and shift 9 is not. deliverySettingsTyped expects
    // only the two active ones in the till combo, after "Not paid from till".
    DeliveryFixture()
    {
        db.insert("TILLPOST",
                  {{"SHIFTNUM", 12}, {"TILLID", 1}, {"TILLISACTIVE", 1}, {"DATE", "2026-03-10 00:00:00"}});
        db.insert("TILLPOST",
                  {{"SHIFTNUM", 9}, {"TILLID", 2}, {"TILLISACTIVE", 0}, {"DATE", "2026-03-09 00:00:00"}});
        db.insert("TILLPOST",
                  {{"SHIFTNUM", 14}, {"TILLID", 3}, {"TILLISACTIVE", 1}, {"DATE", "2026-03-10 00:00:00"}});
    }
};

// Reads the texts in index order so a whole combo list compares in one QCOMPARE.
QStringList items(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

} // namespace

class TestClockForms : public QObject
{
    Q_OBJECT

private slots:
    void clockTimeTyped();
    void clockTimeEscapeKeepsTheTime();
    void clockTimeConfirmedAsOffered();
    void deliverySettingsTyped();
    void deliveryReadingLimit();
    void deliveryCurrentFloat_data();
    void deliveryCurrentFloat();
    void deliveryTillListWithoutShifts();
    void deliveryTillListFailure();
    void deliveryFloatDisabled();
    void deliveryFloatAlone();
    void permissionCheckClockInShowsNothing();
    void driverCancelsDeliveryDialog();
    void driverFloatWithoutTillShift();
    void employeeChosenFromTheLookup();
    void maintenanceScreenListsTodaysShifts();
};

// With the date disabled, focus starts on the time picker. Typing 0745 then Enter turns 09:00 into
// 07:45 on the same day, and ShowModal returns mrOk.
void TestClockForms::clockTimeTyped()
{
    ClockFixture f;
    TfrmClockInOut form;
    form.SetPrompt(QStringLiteral("Change Employee Clock In Time"));
    form.SetClockDateTime(ClockFixture::at(9, 0));
    form.SetAllowDate(false);
    QCOMPARE(form.windowTitle(), QStringLiteral("Clock Employee In / Out"));
    QCOMPARE(form.btnOK->Caption(), QStringLiteral("&OK"));
    QCOMPARE(form.btnCancel->Caption(), QStringLiteral("&Cancel"));
    showForReal(f.doubles.modal, [&](QDialog&) {
        QVERIFY(form.HasBorder());
        QCOMPARE(form.lblPrompt->text(), QStringLiteral("Change Employee Clock In Time"));
        QCOMPARE(form.dtpDate->date(), ClockFixture::today());
        QVERIFY(!form.dtpDate->isEnabled());
        QCOMPARE(QApplication::focusWidget(), form.dtpTime);
        QCOMPARE(form.dtpTime->time(), QTime(9, 0));
        type(QStringLiteral("0745"));
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.ClockDateTime(), ClockFixture::at(7, 45));
}

// With the date allowed, focus lands on the date picker. Down edits it, but Escape cancels, and
// ClockDateTime still holds the 09:00 set before.
void TestClockForms::clockTimeEscapeKeepsTheTime()
{
    ClockFixture f;
    TfrmClockInOut form;
    form.SetClockDateTime(ClockFixture::at(9, 0));
    showForReal(f.doubles.modal, [&](QDialog&) {
        QCOMPARE(QApplication::focusWidget(), form.dtpDate);
        typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Escape);
    });
    QCOMPARE(form.ShowModal(), int(mrCancel));
    QCOMPARE(form.ClockDateTime(), ClockFixture::at(9, 0));
}

// A time offered without pickers is confirmed with Enter, to the second.
void TestClockForms::clockTimeConfirmedAsOffered()
{
    ClockFixture f;
    f.doubles.clock.set(QDateTime(ClockFixture::today(), QTime(18, 0, 37)));
    TClockFormPrompts prompts(&f.dm.con, nullptr);
    TClockTimeRequest request;
    request.Prompt = QStringLiteral("Clock In Employee");
    request.AllowDate = false;
    request.AllowTime = false;
    showForReal(f.doubles.modal, [&](QDialog&) {
        // AllowTime false disables the time picker, so Enter alone accepts the offered 18:00:37.
        // The recorded dialog carries the form's caption and its button captions with their
        // ampersands.
        QVERIFY(!prompts.ClockInOutForm().dtpTime->isEnabled());
        typeKey(Qt::Key_Return);
    });
    QVERIFY(prompts.ClockTime(request));
    QCOMPARE(request.ClockDateTime, QDateTime(ClockFixture::today(), QTime(18, 0, 37)));
    QCOMPARE(f.doubles.modal.last().caption, QStringLiteral("Clock Employee In / Out"));
    QCOMPARE(f.doubles.modal.last().buttons, (QStringList{"&OK", "&Cancel"}));
}

// Tab moves focus from reading to float to till. Typing 5.5 into numFloat drops the decimal point,
// so it shows 55 and Float reads 550000, which is 55 in units of 1/10000. Two Downs from "Not paid
// from till" reach the third entry, shift 14.
void TestClockForms::deliverySettingsTyped()
{
    DeliveryFixture f;
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    form.SetEmpNum(f.driverNum);
    showForReal(f.doubles.modal, [&](QDialog&) {
        QCOMPARE(items(*form.cboTill), (QStringList{"Not paid from till", "Shift # 12, 10 Mar 2026, Till # 1",
                                                    "Shift # 14, 10 Mar 2026, Till # 3"}));
        QCOMPARE(form.cboTill->currentIndex(), 0);
        QCOMPARE(form.height(), form.pnlOdometer->height() + form.pnlBottom->height() + 116);
        QCOMPARE(QApplication::focusWidget(), form.numReading);
        type(QStringLiteral("48213"));
        typeKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.numFloat);
        type(QStringLiteral("5.5"));
        QCOMPARE(form.numFloat->text(), QStringLiteral("55"));
        typeKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.cboTill);
        typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.Reading(), 48213.0);
    QCOMPARE(form.Float(), std::int64_t(550000));
    QCOMPARE(form.Tillshift(), 14);
}

// Typing the eight digits 10000001 reads back as 1000000.0.
void TestClockForms::deliveryReadingLimit()
{
    DeliveryFixture f;
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    showForReal(f.doubles.modal, [&](QDialog&) {
        type(QStringLiteral("10000001"));
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.Reading(), 1000000.0);
}

// shown is the float the form displays, which is the driver's float only while still on shift. A
// clocked-out shift with 250 therefore shows 0, and the label reads "Add" only when the shown
// float is above zero.
void TestClockForms::deliveryCurrentFloat_data()
{
    QTest::addColumn<bool>("onShift");
    QTest::addColumn<double>("floatTaken");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("label");
    QTest::newRow("on shift with a float") << true << 250.0 << 250.0 << "Add";
    QTest::newRow("on shift without a float") << true << 0.0 << 0.0 << "Amount";
    QTest::newRow("clocked out") << false << 250.0 << 0.0 << "Amount";
}

void TestClockForms::deliveryCurrentFloat()
{
    QFETCH(bool, onShift);
    QFETCH(double, floatTaken);
    QFETCH(double, shown);
    QFETCH(QString, label);
    DeliveryFixture f;
    f.shift(f.driverNum, ClockFixture::at(9, 0), {{"Float", floatTaken}, {"ClockedOut", onShift ? 0 : 1}});
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    form.SetEmpNum(f.driverNum);
    QCOMPARE(form.pnlCurrentFloat->text(), money(shown));
    QCOMPARE(form.lblFloat->text(), label);
    // SetEmpNum looks up the float without any dialog appearing.
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

// With TILLPOST empty, only the "Not paid from till" entry is offered and Tillshift reads 0.
void TestClockForms::deliveryTillListWithoutShifts()
{
    ClockFixture f;
    f.db.exec("DELETE FROM TILLPOST");
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    form.PopulateTillsCombo();
    QCOMPARE(items(*form.cboTill), QStringList{"Not paid from till"});
    QCOMPARE(form.Tillshift(), 0);
}

void TestClockForms::deliveryTillListFailure()
{
    ClockFixture f;
    // Renaming the table makes the till query fail. PopulateTillsCombo reports it as an
    // Information message with the reason and the place it was raised, joined by \r, and keeps the
    // single default entry selected.
    f.db.exec("ALTER TABLE TILLPOST RENAME TO TILLPOST_GONE");
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    form.PopulateTillsCombo();
    QCOMPARE(items(*form.cboTill), QStringList{"Not paid from till"});
    QCOMPARE(form.cboTill->currentIndex(), 0);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QVERIFY(f.doubles.modal.last().text.startsWith("Could not populate the till list. Reason: "));
    QVERIFY(f.doubles.modal.last().text.endsWith("\rRaised in TfrmOdometer.PopulateTillsCombo"));

    // A form with no connection reports the failed float lookup from SetEmpNum in the same message
    // layout.
    TfrmOdometer without;
    without.SetEmpNum(QStringLiteral("7"));
    QCOMPARE(
        f.doubles.modal.last().text,
        QStringLiteral("Could not determine the employee's current float.\rReason: TfrmPosForm.AdoConnection "
                       "property has not been set\rRaised in TfrmOdometer.SetEmpNum"));
}

void TestClockForms::deliveryFloatDisabled()
{
    DeliveryFixture f;
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    // EnableFloat(false) disables the float, its label and the till controls, so Tab from the
    // reading skips numFloat and Float stays 0.
    form.EnableFloat(false);
    for (QWidget* control : {static_cast<QWidget*>(form.numFloat), static_cast<QWidget*>(form.lblFloat),
                             static_cast<QWidget*>(form.lblTill), static_cast<QWidget*>(form.cboTill)})
        QVERIFY(!control->isEnabled());
    showForReal(f.doubles.modal, [&](QDialog&) {
        type(QStringLiteral("48300"));
        typeKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != form.numFloat);
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.Reading(), 48300.0);
    QCOMPARE(form.Float(), std::int64_t(0));
}

// GetFloat hides the odometer panel and shows its prompt only while the dialog is up; afterwards
// the panel is shown and the prompt hidden again. Typing 300 gives Float 3000000.
void TestClockForms::deliveryFloatAlone()
{
    DeliveryFixture f;
    TfrmOdometer form;
    form.SetAdoConnection(&f.dm.con);
    showForReal(f.doubles.modal, [&](QDialog&) {
        QVERIFY(form.pnlOdometer->isHidden());
        QCOMPARE(form.lblPrompt->text(), QStringLiteral("Float for the evening"));
        QCOMPARE(form.height(), form.pnlBottom->height() + form.lblPrompt->height() + 116);
        QCOMPARE(QApplication::focusWidget(), form.numFloat);
        type(QStringLiteral("300"));
        typeKey(Qt::Key_Return);
    });
    QVERIFY(form.GetFloat(QStringLiteral("Float for the evening")));
    QCOMPARE(form.Float(), std::int64_t(3000000));
    QVERIFY(!form.pnlOdometer->isHidden());
    QVERIFY(form.lblPrompt->isHidden());
}

// The permission check makes the screen without showing it and clocks the employee in.
void TestClockForms::permissionCheckClockInShowsNothing()
{
    ClockFixture f;
    const QString number = f.waiter();
    TfrmEmpClock form(f.access);
    // With confirmation off, no clock-time dialog opens for a waiter, so no modal is recorded and
    // exactly one shift is written.
    form.SetConfirmClockTime(false);
    QCOMPARE(form.ClockInEmployee(number), int(crClockedIn));
    QCOMPARE(f.shifts(number), 1);
    QVERIFY(f.doubles.modal.shown.isEmpty());
    QVERIFY(!form.isVisible());
}

// A driver's clock-in opens the Delivery Settings dialog first. Answering it with mrCancel makes
// ClockInEmployee return crNothing and write no shift.
void TestClockForms::driverCancelsDeliveryDialog()
{
    ClockFixture f;
    const QString number = f.driver();
    TfrmEmpClock form(f.access);
    f.doubles.modal.answer(mrCancel);
    QCOMPARE(form.ClockInEmployee(number), int(crNothing));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().caption, QStringLiteral("Delivery Settings"));
    QCOMPARE(f.doubles.modal.last().buttons, (QStringList{"OK", "Cancel"}));
    QCOMPARE(f.shifts(number), 0);
}

// With no till shift open the float can only be "Not paid from till": the shift starts
// with its float and nothing is paid out.
void TestClockForms::driverFloatWithoutTillShift()
{
    ClockFixture f;
    const QString number = f.driver();
    TfrmEmpClock form(f.access);
    QStringList tills;
    showForReal(f.doubles.modal, [&](QDialog& dialog) {
        // The dialog shown is the odometer form, so its till list can be read before typing a
        // reading of 48213 and a float of 500.
        auto& odometer = static_cast<TfrmOdometer&>(dialog);
        tills = items(*odometer.cboTill);
        type(QStringLiteral("48213"));
        typeKey(Qt::Key_Tab);
        type(QStringLiteral("500"));
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ClockInEmployee(number), int(crClockedIn));
    QCOMPARE(tills, QStringList{"Not paid from till"});
    // The reading and float are stored on the newest Attend row.
    QCOMPARE(f.attend(f.newestLink(), "OdoStart").toInt(), 48213);
    QCOMPARE(f.attend(f.newestLink(), "Float").toDouble(), 500.0);
    QCOMPARE(f.db.count("CASHUP"), 0);
}

// An empty number makes ClockInEmployee open the employee lookup with both waiters. Down then
// Enter picks the second row, O'Brien, who is clocked in and whose details name reads "O'Brien,
// Pat".
void TestClockForms::employeeChosenFromTheLookup()
{
    ClockFixture f;
    f.waiter(QStringLiteral("Santos"));
    const QString second = f.waiter(QStringLiteral("O'Brien"));
    TfrmEmpClock form(f.access);
    QStringList titles;
    showForReal(f.doubles.modal, [&](QDialog& dialog) {
        auto& lookup = static_cast<TfrmDbSelector&>(dialog);
        for (int c = 0; c < lookup.grid->model()->columnCount(); ++c)
            titles.append(lookup.grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        QCOMPARE(lookup.grid->model()->rowCount(), 2);
        lookup.grid->setFocus();
        typeKey(Qt::Key_Down);
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ClockInEmployee(QString()), int(crClockedIn));
    // The titles are the lookup's raw column headers, lower-case names included.
    QCOMPARE(titles, (QStringList{"Emp #", "lastname", "firstname"}));
    QCOMPARE(f.shifts(second), 1);
    QCOMPARE(form.Clock().Details().Name, QStringLiteral("O'Brien, Pat"));
}

// Today holds the waiter's open 09:00 shift with rate 20 and the driver's 08:00 to 12:30 shift,
// which is closed and updated to 04:30 worked, 112.5 wages and rate 25. The waiter's 10:00 shift
// is a day earlier, so only the first two rows appear until the date picker moves back.
void TestClockForms::maintenanceScreenListsTodaysShifts()
{
    ClockFixture f;
    EnglishLocale english;
    const QString waiter = f.waiter(QStringLiteral("Santos"));
    const QString driver = f.driver(QStringLiteral("Dlamini"));
    f.shift(waiter, ClockFixture::at(9, 0), {{"HourlyRate", 20.0}});
    const qint64 closed = f.closedShift(driver, ClockFixture::at(8, 0), ClockFixture::at(12, 30));
    f.db.exec("UPDATE Attend SET HrsWorked = '1900-01-01 04:30:00', TimeWages = 112.5, HourlyRate = 25 WHERE "
              "InvoiceLink = " +
              QString::number(closed));
    f.shift(waiter, ClockFixture::at(10, 0, -1));

    TfrmEmpClock form(f.access);
    QTableView* grid = form.wwDBGrid1;
    QList<QStringList> todays;
    QList<QVariant> colours;
    QList<bool> changeOutEnabled;
    QStringList yesterdays;
    bool closedByKey = false;
    // Values are gathered into outer variables inside the callback and compared after ShowModal
    // returns.
    showForReal(f.doubles.modal, [&](QDialog&) {
        QVERIFY(form.windowState() & Qt::WindowMaximized);
        QCOMPARE(form.windowTitle(), QStringLiteral("Employee Clock In / Out Maintenance"));
        QCOMPARE(form.GroupBox1->title(), QStringLiteral("Employees Currently Clocked In"));
        QVERIFY(form.btnClockOut->isHidden());
        QCOMPARE(form.dtpDate->date(), ClockFixture::today());
        QCOMPARE(grid->model()->rowCount(), 2);
        QStringList titles;
        for (int column = 0; column < 6; ++column)
            titles.append(grid->model()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(titles,
                 (QStringList{"Emp#", "Start time", "End time", "Time Wages", "Time Worked", "Hourly Rate"}));
        for (int row = 0; row < 2; ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column)
                cells.append(grid->model()->index(row, column).data().toString());
            todays.append(cells);
            colours.append(grid->model()->index(row, 0).data(Qt::BackgroundRole));
        }

        // The keys move through the rows, and the buttons follow the row.
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentIndex().row(), 0);
        changeOutEnabled.append(form.btnChangeClockOut->isEnabled());
        typeKey(Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 1);
        changeOutEnabled.append(form.btnChangeClockOut->isEnabled());
        QVERIFY(form.btnChangeClockIn->isEnabled());
        QVERIFY(form.btnClockIn->isEnabled());

        // Another day in the picker lists that day's rows.
        form.dtpDate->setFocus();
        // Down on the date picker steps back one day, and the grid then lists yesterday's single
        // row.
        typeKey(Qt::Key_Down);
        QCOMPARE(form.dtpDate->date(), ClockFixture::today().addDays(-1));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            yesterdays.append(grid->model()->index(row, 1).data().toString());
        // Alt+C closes the form, which ShowModal reports as mrCancel.
        typeKey(Qt::Key_C, Qt::AltModifier);
        closedByKey = !form.isVisible();
    });
    QCOMPARE(form.ShowModal(), int(mrCancel));
    QVERIFY(closedByKey);
    QCOMPARE(todays.size(), 2);
    // The open shift shows no end time or time worked and zero wages. The closed one shows 04:30,
    // the time of day of its stored HrsWorked.
    QCOMPARE(todays[0], (QStringList{waiter, "10 Mar 2026 at 09:00", "", money(0), "", money(20)}));
    QCOMPARE(todays[1], (QStringList{driver, "10 Mar 2026 at 08:00", "10 Mar 2026 at 12:30", money(112.5),
                                     "04:30", money(25)}));
    // Only the closed shift's row has the button-face background; the open row has no background
    // value.
    QCOMPARE(colours, (QList<QVariant>{QVariant(), QVariant(buttonFaceColour())}));
    // Change clock-out is disabled on the open row and enabled on the closed one.
    QCOMPARE(changeOutEnabled, (QList<bool>{false, true}));
    QCOMPARE(yesterdays, QStringList{"09 Mar 2026 at 10:00"});
}

QTEST_MAIN(TestClockForms)
#include "test_clock_forms.moc"
