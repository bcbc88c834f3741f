/*
 * Tests the small settings controls: TNumEdit, TNumEditPro, TZqCheckBox, ChooseFolder and
 * TColourBox. Shown<Control> puts a control and a spare line edit in an active window, so the
 * tests can move focus in and out the way tabbing does. TNumEdit formats its text and takes its
 * value on those focus changes. PlatformDoubles stands in for message boxes and file dialogs, so
 * tests can script answers and count what was shown. TNumEditPro keeps its amount as an integer
 * scaled by 10000, so the text "12.50" reads as 125000.
 */
#include "errors/message_dialog.h"
#include "platform_doubles.h"
#include "settingsdlg/choose_folder.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/num_edit_pro.h"
#include "settingsdlg/zq_check_box.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A shown window with the control under test and a second box to move the focus to.
template <class Control> struct Shown
{
    // Declared first so it exists before the two children that use it as parent; Qt's parent
    // ownership deletes both children with it.
    QWidget window;
    Control* control = new Control(&window);
    QLineEdit* other = new QLineEdit(&window);

    Shown()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Starting with focus in the other box means enter() gives the control a real focus-in.
        other->setFocus(Qt::TabFocusReason);
    }
    void enter()
    {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
    }
    void leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!control->hasFocus());
    }
};

} // namespace

class TestNumEdit : public QObject
{
    Q_OBJECT

private slots:
    void numEditKeys_data();
    void numEditKeys();
    void numEditFormatsOnLeaving_data();
    void numEditFormatsOnLeaving();
    void numEditValueFollowsLeavingNotTyping();
    void numEditMinimumLength();
    void numEditKeepsItsValueForTextThatIsNoNumber();

    void numEditProStartsAtZeroWithTwoDecimals();
    void numEditProAboveMaximum();
    void numEditProDecimalsFull();
    void numEditProDigitReplacesLoneZero();
    void numEditProPoint_data();
    void numEditProPoint();
    void numEditProPastedPoint();
    void numEditProPastedTextThatIsNoAmount();
    void numEditProBelowMinimum();
    void numEditProLimits_data();
    void numEditProLimits();
    void numEditProMaximumBelowMinimum();

    void zqCheckBoxBoldWhenChecked();
    void zqCheckBoxUnderlinedUnderTheMouse();

    void chooseFolder();
    void colourBox();
};

// Each row sets the sign rule and extra allowed letters, types a string key by key and expects
// only the accepted keys in the text.
void TestNumEdit::numEditKeys_data()
{
    QTest::addColumn<bool>("allowNegative");
    QTest::addColumn<QString>("permitted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // With negatives allowed, '-', '.' and '+' all pass the key filter.
    QTest::newRow("digits and signs") << true << QString() << "-12.5+"
                                      << "-12.5+";
    QTest::newRow("letters dropped") << true << QString() << "1a2b"
                                     << "12";
    QTest::newRow("minus dropped without negatives") << false << QString() << "-7"
                                                     << "7";
    QTest::newRow("permitted letters") << true << "AB"
                                       << "1A2Bc"
                                       << "1A2B";
    // Only the point is accepted as a separator; a comma key is dropped.
    QTest::newRow("comma is no digit") << true << QString() << "1,5"
                                       << "15";
}

void TestNumEdit::numEditKeys()
{
    QFETCH(bool, allowNegative);
    QFETCH(QString, permitted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Created before the control so that any message it raises goes to the double.
    pw::test::PlatformDoubles doubles;
    Shown<TNumEdit> box;
    box.control->SetAllowNegative(allowNegative);
    box.control->SetPermittedAlpha(permitted);
    box.enter();
    // Entering can leave the old text in place, so the box is cleared before typing.
    box.control->clear();
    QTest::keyClicks(box.control, typed);
    QCOMPARE(box.control->text(), shown);
}

void TestNumEdit::numEditFormatsOnLeaving_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("whileIn");
    QTest::addColumn<QString>("afterLeaving");
    // 0.6 with two decimals becomes "0.60" on leaving; 15 as a percent becomes "15.00%".
    QTest::newRow("two decimals") << 0.6 << false << "0.6"
                                  << "0.60";
    QTest::newRow("percent") << 15.0 << true << "15"
                             << "15.00%";
}

// Entering shows the plain number, all selected; leaving formats it.
void TestNumEdit::numEditFormatsOnLeaving()
{
    QFETCH(double, value);
    QFETCH(bool, percent);
    QFETCH(QString, whileIn);
    QFETCH(QString, afterLeaving);
    pw::test::PlatformDoubles doubles;
    Shown<TNumEdit> box;
    box.control->SetDecimalPlaces(2);
    box.control->SetIsPercent(percent);
    box.control->SetValue(value);
    box.enter();
    QCOMPARE(box.control->text(), whileIn);
    // The whole plain text is selected on entry, so the first key replaces it.
    QCOMPARE(box.control->selectedText(), whileIn);
    box.leave();
    QCOMPARE(box.control->text(), afterLeaving);
    box.enter();
    QCOMPARE(box.control->text(), whileIn);
}

// Typed digits change Value only when focus leaves: 42.5 replaces 3 at that moment and is shown as
// "42.50". Emptying the box with Delete sets Value to 0 at once.
void TestNumEdit::numEditValueFollowsLeavingNotTyping()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEdit> box;
    box.control->SetDecimalPlaces(2);
    box.control->SetValue(3);
    box.enter();
    QTest::keyClicks(box.control, "42.5");
    QCOMPARE(box.control->Value(), 3.0);
    box.leave();
    QCOMPARE(box.control->Value(), 42.5);
    QCOMPARE(box.control->text(), QStringLiteral("42.50"));
    box.enter();
    // The re-entry selected all of "42.5", so Delete removes the whole text.
    QTest::keyClick(box.control, Qt::Key_Delete);
    QCOMPARE(box.control->text(), QString());
    QCOMPARE(box.control->Value(), 0.0);
}

// With a minimum length of 4, leaving after "12" shows one Error message and puts focus back with
// the text kept. Leaving an empty box shows nothing more.
void TestNumEdit::numEditMinimumLength()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEdit> box;
    box.control->SetMinLength(4);
    box.enter();
    box.control->clear();
    QTest::keyClicks(box.control, "12");
    // Scripted before the focus change, because the message is shown during the leave.
    doubles.modal.answer(mrOk);
    box.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(doubles.modal.shown.size(), 1);
    QCOMPARE(doubles.modal.last().kind, QStringLiteral("Error"));
    QCOMPARE(doubles.modal.last().text, QStringLiteral("A minimum of 4 character(s) must be entered."));
    QVERIFY(box.control->hasFocus());
    QCOMPARE(box.control->text(), QStringLiteral("12"));

    box.control->clear();
    box.leave();
    QCOMPARE(doubles.modal.shown.size(), 1);
}

// A text the keys allow but that reads as no number does not become 0 or fail: the
// box shows the number it had.
void TestNumEdit::numEditKeepsItsValueForTextThatIsNoNumber()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEdit> box;
    box.control->SetValue(5);
    box.enter();
    // "1-2" gets through the key filter but does not read as a number.
    QTest::keyClicks(box.control, "1-2");
    box.leave();
    QCOMPARE(box.control->Value(), 5.0);
    QCOMPARE(box.control->text(), QStringLiteral("5"));
    QCOMPARE(doubles.modal.shown.size(), 0);
}

// A new box has two decimals, minimum 0, a maximum of 999999999 whole units (scaled by 10000) and
// the text "0", and it raises no message.
void TestNumEdit::numEditProStartsAtZeroWithTwoDecimals()
{
    pw::test::PlatformDoubles doubles;
    TNumEditPro box;
    QCOMPARE(box.DecimalPlaces(), 2);
    QCOMPARE(box.MinValue(), std::int64_t(0));
    QCOMPARE(box.MaxValue(), std::int64_t(999999999) * 10000);
    QCOMPARE(box.text(), QStringLiteral("0"));
    QCOMPARE(box.Value(), std::int64_t(0));
    QCOMPARE(doubles.modal.shown.size(), 0);
}

// At the maximum, a further digit is refused and OnAboveMaxValue fires once. With the text
// selected, a 9 replaces it and gives 9 × 10000 = 90000.
void TestNumEdit::numEditProAboveMaximum()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEditPro> box;
    QSignalSpy above(box.control, &TNumEditPro::OnAboveMaxValue);
    box.control->SetValue(std::int64_t(999999999) * 10000);
    box.enter();
    box.control->deselect();
    // Moves the cursor to the end without selecting, so the next key appends.
    box.control->end(false);
    QTest::keyClick(box.control, Qt::Key_9);
    QCOMPARE(box.control->text(), QStringLiteral("999999999"));
    QCOMPARE(above.count(), 1);

    box.control->selectAll();
    QTest::keyClick(box.control, Qt::Key_9);
    QCOMPARE(box.control->text(), QStringLiteral("9"));
    QCOMPARE(box.control->Value(), std::int64_t(90000));
}

// With both decimals typed no digit goes in, not even one left of the point.
void TestNumEdit::numEditProDecimalsFull()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEditPro> box;
    box.enter();
    box.control->selectAll();
    QTest::keyClicks(box.control, "12.50");
    QCOMPARE(box.control->text(), QStringLiteral("12.50"));
    // A digit after the full decimals is refused, and so is one typed at the front after home().
    QTest::keyClick(box.control, Qt::Key_7);
    box.control->home(false);
    QTest::keyClick(box.control, Qt::Key_3);
    QCOMPARE(box.control->text(), QStringLiteral("12.50"));
    QCOMPARE(box.control->Value(), std::int64_t(125000));
    box.control->end(false);
    // Removing a decimal frees one place, so the 5 goes in.
    QTest::keyClick(box.control, Qt::Key_Backspace);
    QTest::keyClick(box.control, Qt::Key_5);
    QCOMPARE(box.control->text(), QStringLiteral("12.55"));
}

// The starting "0" stays on Return. A 5 replaces the lone zero instead of giving "05", and in "0a"
// the zero is appended while the letter is dropped, so "50" is 500000.
void TestNumEdit::numEditProDigitReplacesLoneZero()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEditPro> box;
    box.enter();
    box.control->deselect();
    box.control->end(false);
    QCOMPARE(box.control->text(), QStringLiteral("0"));
    QTest::keyClick(box.control, Qt::Key_Return);
    QCOMPARE(box.control->text(), QStringLiteral("0"));
    QTest::keyClick(box.control, Qt::Key_5);
    QCOMPARE(box.control->text(), QStringLiteral("5"));
    QTest::keyClicks(box.control, "0a");
    QCOMPARE(box.control->text(), QStringLiteral("50"));
    QCOMPARE(box.control->Value(), std::int64_t(500000));
}

void TestNumEdit::numEditProPoint_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A second point is ignored. With no decimals the point itself is dropped, and a leading point
    // gets a 0 before it.
    QTest::newRow("one point") << 2 << "1.2.3"
                               << "1.23";
    QTest::newRow("no decimals") << 0 << "4.5"
                                 << "45";
    QTest::newRow("point after zero") << 2 << ".5"
                                      << "0.5";
}

void TestNumEdit::numEditProPoint()
{
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    pw::test::PlatformDoubles doubles;
    Shown<TNumEditPro> box;
    box.control->SetDecimalPlaces(decimals);
    box.enter();
    box.control->deselect();
    box.control->end(false);
    QTest::keyClicks(box.control, typed);
    QCOMPARE(box.control->text(), shown);
}

// Setting the text directly, as pasting does: "." becomes "0." with the cursor after the point,
// and the amount goes from 70000 to 0.
void TestNumEdit::numEditProPastedPoint()
{
    pw::test::PlatformDoubles doubles;
    TNumEditPro box;
    box.SetValue(70000);
    box.setText(QStringLiteral("."));
    QCOMPARE(box.text(), QStringLiteral("0."));
    QCOMPARE(box.cursorPosition(), 2);
    QCOMPARE(box.Value(), std::int64_t(0));
}

// One message, and the text cut back until it reads.
void TestNumEdit::numEditProPastedTextThatIsNoAmount()
{
    pw::test::PlatformDoubles doubles;
    TNumEditPro box;
    // The message gives the range in whole units. The text is shortened from the end until it
    // reads, which gives "12", or 120000.
    box.setText(QStringLiteral("12x4"));
    QCOMPARE(doubles.modal.shown.size(), 1);
    QCOMPARE(doubles.modal.last().kind, QStringLiteral("Information"));
    QCOMPARE(doubles.modal.last().text,
             QStringLiteral("Please enter a number in the range \"0 to 999999999\""));
    QCOMPARE(box.text(), QStringLiteral("12"));
    QCOMPARE(box.Value(), std::int64_t(120000));

    // Nothing in "abc" reads, so it falls back to "0" and a second message.
    box.setText(QStringLiteral("abc"));
    QCOMPARE(doubles.modal.shown.size(), 2);
    QCOMPARE(box.text(), QStringLiteral("0"));
    QCOMPARE(box.Value(), std::int64_t(0));
}

// Raising the minimum to 10 also raises the amount, which was 0. After the text is set back to
// "0", a 5 that would replace the lone zero is refused, leaving "0" and firing OnBelowMinValue
// once.
void TestNumEdit::numEditProBelowMinimum()
{
    pw::test::PlatformDoubles doubles;
    Shown<TNumEditPro> box;
    QSignalSpy below(box.control, &TNumEditPro::OnBelowMinValue);
    box.control->SetMinValue(100000); // 10: also the amount now
    QCOMPARE(box.control->text(), QStringLiteral("10"));
    box.control->setText(QStringLiteral("0"));
    box.enter();
    box.control->deselect();
    box.control->end(false);
    QTest::keyClick(box.control, Qt::Key_5);
    QCOMPARE(box.control->text(), QStringLiteral("0"));
    QCOMPARE(below.count(), 1);
}

void TestNumEdit::numEditProLimits_data()
{
    QTest::addColumn<bool>("minimum");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("limitAfter");
    QTest::addColumn<QString>("textAfter");
    // Limits are given in the scaled form, so t is one whole unit.
    const qint64 t = 10000;
    // A rejected limit shows an Information message and leaves the old value: 0 for the minimum,
    // 999999999 units for the maximum. An accepted one also becomes the amount, so 25 × t shows
    // "25" and 500 × t shows "500".
    QTest::newRow("negative minimum")
        << true << -t << "Enter a number in the range 0 to 999999999" << qint64(0) << "0";
    QTest::newRow("negative maximum")
        << false << -t << "Enter a number in the range 0 to 999999999" << 999999999 * t << "0";
    QTest::newRow("minimum above maximum")
        << true << 1000000000 * t << "Cannot enter a minimum value that is bigger than the maximum value"
        << qint64(0) << "0";
    QTest::newRow("minimum raised") << true << 25 * t << QString() << 25 * t << "25";
    QTest::newRow("maximum lowered") << false << 500 * t << QString() << 500 * t << "500";
}

void TestNumEdit::numEditProLimits()
{
    QFETCH(bool, minimum);
    QFETCH(qint64, value);
    QFETCH(QString, message);
    QFETCH(qint64, limitAfter);
    QFETCH(QString, textAfter);
    pw::test::PlatformDoubles doubles;
    TNumEditPro box;
    if (minimum)
        box.SetMinValue(value);
    else
        box.SetMaxValue(value);
    // An empty expected message means the change must be accepted without any box.
    if (message.isEmpty()) {
        QCOMPARE(doubles.modal.shown.size(), 0);
    } else {
        QCOMPARE(doubles.modal.shown.size(), 1);
        QCOMPARE(doubles.modal.last().kind, QStringLiteral("Information"));
        QCOMPARE(doubles.modal.last().text, message);
    }
    QCOMPARE(minimum ? box.MinValue() : box.MaxValue(), limitAfter);
    QCOMPARE(box.text(), textAfter);
}

// A maximum of 40 below a minimum of 50 is rejected with a message, and the maximum stays at its
// default.
void TestNumEdit::numEditProMaximumBelowMinimum()
{
    pw::test::PlatformDoubles doubles;
    TNumEditPro box;
    box.SetMinValue(50 * 10000);
    box.SetMaxValue(40 * 10000);
    QCOMPARE(doubles.modal.last().text,
             QStringLiteral("Cannot enter a maximum value that is smaller then the minimun value"));
    QCOMPARE(box.MaxValue(), std::int64_t(999999999) * 10000);
}

// The bold font follows the checked state whether it is set in code, by a mouse click or by Space.
void TestNumEdit::zqCheckBoxBoldWhenChecked()
{
    Shown<TZqCheckBox> box;
    QVERIFY(!box.control->font().bold());
    box.control->setChecked(true);
    QVERIFY(box.control->font().bold());
    // Clicks near the left edge at half height, so the click reaches the check box itself.
    QTest::mouseClick(box.control, Qt::LeftButton, {}, QPoint(5, box.control->height() / 2));
    QVERIFY(!box.control->isChecked());
    QVERIFY(!box.control->font().bold());
    box.control->setFocus();
    QTest::keyClick(box.control, Qt::Key_Space);
    QVERIFY(box.control->isChecked());
    QVERIFY(box.control->font().bold());
}

// An enter event underlines the text and shows a pointing hand. A leave event removes the
// underline and drops the widget's own cursor, which WA_SetCursor being false confirms.
void TestNumEdit::zqCheckBoxUnderlinedUnderTheMouse()
{
    Shown<TZqCheckBox> box;
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, inside, box.control->mapToGlobal(inside));
    QApplication::sendEvent(box.control, &enter);
    QVERIFY(box.control->font().underline());
    QCOMPARE(box.control->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box.control, &leave);
    QVERIFY(!box.control->font().underline());
    QVERIFY(!box.control->testAttribute(Qt::WA_SetCursor));
}

// The double holds one scripted answer, which the first call returns; the second call returns an
// empty string. asked records the caption of each dialog opened.
void TestNumEdit::chooseFolder()
{
    pw::test::PlatformDoubles doubles;
    doubles.fileDialogs.answers = QStringList{QStringLiteral("/srv/backup")};
    QCOMPARE(ChooseFolder(QStringLiteral("/var/lib/initial"), nullptr), QStringLiteral("/srv/backup"));
    QCOMPARE(ChooseFolder(QStringLiteral("/srv/backup"), nullptr), QString());
    QCOMPARE(doubles.fileDialogs.asked, QStringList({"Select a folder", "Select a folder"}));
}

// Colours are the integers the suite stores (0x00BBGGRR); an unnamed one is kept.
void TestNumEdit::colourBox()
{
    TColourBox box;
    // In this layout 0x0000FF has only the red byte set.
    box.SetSelected(0x0000FF);
    QCOMPARE(box.currentText(), QStringLiteral("Red"));
    QCOMPARE(box.Selected(), 0x0000FF);
    QCOMPARE(TColourBox::ToColor(0x0000FF), QColor(Qt::red));
    box.SetSelected(0x123456);
    QCOMPARE(box.currentText(), QStringLiteral("Custom"));
    QCOMPARE(box.Selected(), 0x123456);
    const int count = box.count();
    // A second unnamed colour reuses the custom entry instead of adding one, so the count stays
    // the same.
    box.SetSelected(0x654321);
    QCOMPARE(box.count(), count);
    QCOMPARE(box.Selected(), 0x654321);
    // A value outside the 0x00BBGGRR range still maps to a named entry, here "Button Face".
    box.SetSelected(static_cast<int>(0xFF00000Fu));
    QCOMPARE(box.currentText(), QStringLiteral("Button Face"));
}

QTEST_MAIN(TestNumEdit)
#include "test_num_edit.moc"
