/*
 * Tests the numeric pad form, the password form, the text entry form and the new password form
 * under the touch screen, keyboard and normal looks. Each test builds a PadFormFixture before its
 * form, so the look is in force while the form is constructed. It then either answers the next
 * modal show with a canned result, or opens the form for real and types into it inside a callback.
 * After ShowModal or Execute returns, the test checks the result, the entered text and the modal
 * show that the doubles recorded. The answer or callback must be set up before the show, because
 * each one applies only to the next modal show.
 */
#include "errors/message_dialog.h"
#include "platform_doubles.h"
#include "settings/form_settings.h"
#include "show_for_real.h"
#include "staff/confirm_pwd_form.h"
#include "staff/num_pad_form.h"
#include "staff/num_pad_text_form.h"
#include "staff/number_pad.h"
#include "staff/password_form.h"
#include "staff/tch_button.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace {

using pw::test::kLeftOpen;
using pw::test::kNeverActive;
using pw::test::type;
using pw::test::typeKey;

// The platform doubles and the process's form look, for the life of a test.
struct PadFormFixture
{
    // Records each modal show (its kind, caption, text and buttons) and can answer it; tests read
    // the records through modal.last() and modal.shown.
    pw::test::PlatformDoubles doubles;
    TFormSettings settings{flNormal};

    // Tests declare the fixture before the form, and locals are destroyed in reverse order, so the
    // global settings outlive every form that reads them.
    explicit PadFormFixture(TFormLook look = flNormal)
    {
        settings.SetLook(look);
        // Forms read the look through this process-wide pointer, so it must point at this
        // fixture's settings before any form is constructed.
        FormSettings = &settings;
    }
    // Clears the global so that a later test cannot read settings that have already been
    // destroyed.
    ~PadFormFixture() { FormSettings = nullptr; }
    // A copy's destructor would clear the global pointer while the original fixture is still
    // alive, so copying is forbidden.
    PadFormFixture(const PadFormFixture&) = delete;
    PadFormFixture& operator=(const PadFormFixture&) = delete;

    // The next modal show opens the form for real, for `work` to type into.
    void showForReal(std::function<void(QDialog&)> work)
    {
        // Only the next modal show is affected, so this call must come before the ShowModal or
        // Execute that it drives.
        pw::test::showForReal(doubles.modal, std::move(work));
    }
};

// On the opened form: the top area, the pad when it is shown, and the buttons at the bottom.
void verifyStacked(const TfrmNumPad& form)
{
    // contentsRect leaves out the frame, so these checks hold both for the touch look's one-pixel
    // frame and for no frame.
    const QRect inside = form.pnlMain->contentsRect();
    QCOMPARE(form.pnlTop->y(), inside.top());
    // The bottom panel must sit directly under the pad when the pad is shown, and otherwise under
    // the top panel.
    const QWidget* above = form.numPad->isHidden() ? form.pnlTop : static_cast<const QWidget*>(form.numPad);
    if (!form.numPad->isHidden())
        QCOMPARE(form.numPad->y(), form.pnlTop->geometry().bottom() + 1);
    QCOMPARE(form.pnlBottom->y(), above->geometry().bottom() + 1);
    QCOMPARE(form.pnlBottom->geometry().bottom(), inside.bottom());
    // The OK button's geometry is relative to the bottom panel, so it is shifted by the panel's
    // position into the same coordinates as the panel's geometry.
    QVERIFY(form.pnlBottom->geometry().contains(form.btnOK->geometry().translated(form.pnlBottom->pos())));
}

} // namespace

class TestPadForms : public QObject
{
    Q_OBJECT

private slots:
    void numPadFormLook_data();
    void numPadFormLook();
    void textFormLookKeepsBorder();
    void numPadTypedOnTheKeyboard();
    void numPadTouchLookEscapeClearsThenCancels();
    void passwordTypedInUpperCase_data();
    void passwordTypedInUpperCase();
    void passwordKeyboardLookEscapeCancelsAtOnce();
    void passwordTouchLookPadFillsFieldAndEscapeClears();
    void expectedTextEnablesOK();
    void okNeedsSomethingBesidesBlanks();
    void enteredTextShownAndOverwritten_data();
    void enteredTextShownAndOverwritten();
    void promptSizing_data();
    void promptSizing();
    void newPasswordTypedTwice();
    void newPasswordDifferentTextsKeepOKDisabled();
    void newPasswordFieldsEmptiedOnShow();
};

// The touch screen look drops the border and shows the pad in a one-pixel frame with a 14-point
// bold key font; the keyboard and normal looks keep the border, hide the pad and use no frame with
// an 8-point font.
void TestPadForms::numPadFormLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("padShown");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("touch screen") << int(flTouchScreen) << false << true << 1 << 14 << true;
    QTest::newRow("keyboard") << int(flKeyboard) << true << false << 0 << 8 << false;
    QTest::newRow("normal") << int(flNormal) << true << false << 0 << 8 << false;
}

void TestPadForms::numPadFormLook()
{
    QFETCH(int, look);
    QFETCH(bool, border);
    QFETCH(bool, padShown);
    QFETCH(int, frame);
    QFETCH(int, points);
    QFETCH(bool, bold);
    PadFormFixture f(static_cast<TFormLook>(look));
    TfrmNumPad form;
    QCOMPARE(form.btnOK->Caption(), QStringLiteral("OK"));
    QVERIFY(form.btnOK->Default());
    QCOMPARE(form.btnCancel->Caption(), QStringLiteral("Cancel"));
    QVERIFY(!form.btnCancel->Cancel());
    QCOMPARE(form.numPad->Color(), QColor(0, 0, 128));
    // The canned answer returns mrCancel without opening a window, but ShowModal has already laid
    // out the form, so the checks after it see the look's layout.
    f.doubles.modal.answer(mrCancel);
    QCOMPARE(form.ShowModal(), int(mrCancel));

    QCOMPARE(form.HasBorder(), border);
    QCOMPARE(!form.numPad->isHidden(), padShown);
    QCOMPARE(form.pnlMain->frameWidth(), frame);
    const int pad = padShown ? form.numPad->height() : 0;
    // A frame sits above and below the stack: for the touch look, frame 1 adds 2 pixels to the
    // panels and the pad.
    QCOMPARE(form.height(), form.pnlTop->height() + pad + form.pnlBottom->height() + 2 * frame);
    QCOMPARE(form.numPad->font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.numPad->font().pointSize(), points);
    QCOMPARE(form.numPad->font().bold(), bold);
    QCOMPARE(form.numPad->FontColor(), QApplication::palette().color(QPalette::ToolTipBase));
    // The pad's keys are buttons of the form while the pad is shown.
    const QStringList keys{"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "C", "BS"};
    // The recorded button list grows by the thirteen pad keys, in the order given, only when the
    // pad is visible.
    QCOMPARE(f.doubles.modal.last().buttons,
             QStringList({"OK", "Cancel"}) + (padShown ? keys : QStringList()));
}

// Unlike the bare pad (the touch screen row expects no border), the password form keeps its border
// in the touch look while still showing the pad.
void TestPadForms::textFormLookKeepsBorder()
{
    PadFormFixture f(flTouchScreen);
    TfrmPassword form;
    f.doubles.modal.answer(mrCancel);
    // Execute returns false when the show ends with mrCancel.
    QVERIFY(!form.Execute(QStringLiteral("Access Settings"), QString()));
    QVERIFY(form.HasBorder());
    QVERIFY(!form.numPad->isHidden());
    QCOMPARE(form.pnlMain->frameWidth(), 0);
    QCOMPARE(form.height(), form.pnlTop->height() + form.numPad->height() + form.pnlBottom->height());
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("TfrmPassword"));
    QCOMPARE(f.doubles.modal.last().caption, QStringLiteral("Controlled Access"));
    QCOMPARE(form.lblHeader->text(), QStringLiteral("A password is needed:"));
    // The header comes before the main top area in the top panel's layout order.
    QVERIFY(form.pnlTop->layout()->indexOf(form.lblHeader) < form.pnlTop->layout()->indexOf(form.pnlTopMain));
}

// The bare pad takes the keyboard's digits while it is hidden in the keyboard look.
void TestPadForms::numPadTypedOnTheKeyboard()
{
    PadFormFixture f(flNormal);
    TfrmNumPad form;
    f.showForReal([&](QDialog&) {
        // Trace: "12", then keypad 5 gives "125", Backspace gives "12", the point gives "12.", and
        // 7 gives "12.7".
        type(QStringLiteral("12"));
        typeKey(Qt::Key_5, Qt::KeypadModifier);
        typeKey(Qt::Key_Backspace);
        typeKey(Qt::Key_Period);
        typeKey(Qt::Key_7);
        QCOMPARE(form.numPad->ValueAsString(), QStringLiteral("12.7"));
        typeKey(Qt::Key_Return);
    });
    // The Return typed in the callback closes the form with mrOk, and Value then parses the same
    // text as a number.
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.numPad->Value(), 12.7);
}

// In the touch look, the first Escape resets the pad to "0" and leaves the form open; only the
// second Escape cancels.
void TestPadForms::numPadTouchLookEscapeClearsThenCancels()
{
    PadFormFixture f(flTouchScreen);
    TfrmNumPad form;
    bool openAfterFirstEscape = false;
    QString afterFirstEscape;
    f.showForReal([&](QDialog& dialog) {
        QVERIFY(!form.HasBorder());
        verifyStacked(form);
        // A keypad 4 followed by a click on the 2 key gives "42", so keyboard and mouse input
        // build the same value.
        typeKey(Qt::Key_4, Qt::KeypadModifier);
        QTest::mouseClick(form.numPad->Key(np2), Qt::LeftButton);
        QCOMPARE(form.numPad->ValueAsString(), QStringLiteral("42"));
        typeKey(Qt::Key_Escape);
        // Visibility is captured inside the callback, because once ShowModal returns the dialog is
        // closed either way.
        openAfterFirstEscape = dialog.isVisible();
        afterFirstEscape = form.numPad->ValueAsString();
        typeKey(Qt::Key_Escape);
    });
    QCOMPARE(form.ShowModal(), int(mrCancel));
    QVERIFY(openAfterFirstEscape);
    QCOMPARE(afterFirstEscape, QStringLiteral("0"));
}

void TestPadForms::passwordTypedInUpperCase_data()
{
    QTest::addColumn<bool>("allowDecimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entered");
    // With decimals not allowed the point is dropped ("ab.c1" becomes "ABC1"); letters and other
    // characters are kept and upper-cased.
    QTest::newRow("letters") << false << "o'brien"
                             << "O'BRIEN";
    QTest::newRow("a point dropped") << false << "ab.c1"
                                     << "ABC1";
    QTest::newRow("a point allowed") << true << "1.5x"
                                     << "1.5X";
}

void TestPadForms::passwordTypedInUpperCase()
{
    QFETCH(bool, allowDecimal);
    QFETCH(QString, typed);
    QFETCH(QString, entered);
    // The default look is normal, so the pad is hidden and typing goes straight to the field.
    PadFormFixture f;
    TfrmPassword form;
    form.SetAllowDecimal(allowDecimal);
    QCOMPARE(form.numPad->AllowDecimal(), allowDecimal);
    QString shown;
    f.showForReal([&](QDialog&) {
        // The field takes the focus on show, and OK stays disabled while the field is empty.
        QCOMPARE(QApplication::focusWidget(), form.txt);
        QVERIFY(!form.btnOK->isEnabled());
        type(typed);
        QCOMPARE(form.txt->text(), entered);
        shown = form.txt->displayText();
        QVERIFY(form.btnOK->isEnabled());
        typeKey(Qt::Key_Return);
    });
    QVERIFY(form.Execute(QStringLiteral("Access Settings"), QString()));
    QCOMPARE(form.EnteredText(), entered);
    // The field masks its display with one asterisk per character, so "O'BRIEN" shows seven
    // asterisks.
    QCOMPARE(shown, QString(entered.size(), QLatin1Char('*')));
    QCOMPARE(f.doubles.modal.last().text, QString());
}

// In the keyboard look a single Escape cancels, even with text typed, and nothing is kept as the
// entered text.
void TestPadForms::passwordKeyboardLookEscapeCancelsAtOnce()
{
    PadFormFixture f(flKeyboard);
    TfrmPassword form;
    f.showForReal([&](QDialog&) {
        QVERIFY(form.numPad->isHidden());
        verifyStacked(form);
        type(QStringLiteral("secret"));
        typeKey(Qt::Key_Escape);
    });
    QVERIFY(!form.Execute(QStringLiteral("Access Settings"), QString()));
    QCOMPARE(form.result(), int(mrCancel));
    QVERIFY(form.EnteredText().isEmpty());
}

void TestPadForms::passwordTouchLookPadFillsFieldAndEscapeClears()
{
    PadFormFixture f(flTouchScreen);
    TfrmPassword form;
    form.SetAllowDecimal(true);
    bool openAfterFirstEscape = false;
    // Starts non-empty, so an empty value afterwards proves that the callback ran and saw an
    // emptied field.
    QString fieldAfterFirstEscape = QStringLiteral("unset");
    f.showForReal([&](QDialog& dialog) {
        verifyStacked(form);
        // Clicks on 7, the point and 5 append to the field; the field keeps the focus and its
        // caret ends after the three characters.
        QTest::mouseClick(form.numPad->Key(np7), Qt::LeftButton);
        QTest::mouseClick(form.numPad->Key(npDecimal), Qt::LeftButton);
        QTest::mouseClick(form.numPad->Key(np5), Qt::LeftButton);
        QCOMPARE(form.txt->text(), QStringLiteral("7.5"));
        QCOMPARE(QApplication::focusWidget(), form.txt);
        QCOMPARE(form.txt->cursorPosition(), 3);
        // Keys go to the field, not to the pad.
        type(QStringLiteral("1"));
        QCOMPARE(form.txt->text(), QStringLiteral("7.51"));
        // The pad's own value is unchanged by the typed "1", so keyboard keys reach only the
        // field.
        QCOMPARE(form.numPad->ValueAsString(), QStringLiteral("7.5"));
        typeKey(Qt::Key_Escape);
        openAfterFirstEscape = dialog.isVisible();
        fieldAfterFirstEscape = form.txt->text();
        typeKey(Qt::Key_Escape);
    });
    QVERIFY(!form.Execute(QStringLiteral("Access Settings"), QString()));
    QVERIFY(openAfterFirstEscape);
    QCOMPARE(fieldAfterFirstEscape, QString());
    QVERIFY(form.EnteredText().isEmpty());
}

// OK is enabled only while the upper-cased field equals the expected text; the lower-case "yes"
// passed to Execute still matches "YES".
void TestPadForms::expectedTextEnablesOK()
{
    PadFormFixture f;
    TfrmNumPad_Text form;
    QStringList okStates;
    f.showForReal([&](QDialog&) {
        QCOMPARE(form.txt->text(), QString());
        for (const char* keys : {"y", "e", "s", "s"}) {
            type(QString::fromLatin1(keys));
            okStates.append(form.txt->text() + (form.btnOK->isEnabled() ? " on" : " off"));
        }
        typeKey(Qt::Key_Return);
        // Return with OK disabled ("YESS") leaves the form open; Backspace brings back "YES", and
        // the keypad Enter then closes it with OK.
        okStates.append(form.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        typeKey(Qt::Key_Backspace);
        okStates.append(form.txt->text() + (form.btnOK->isEnabled() ? " on" : " off"));
        typeKey(Qt::Key_Enter, Qt::KeypadModifier);
    });
    QVERIFY(form.Execute(QStringLiteral("Type YES to clear the orders"), QStringLiteral("yes")));
    QCOMPARE(okStates, QStringList({"Y off", "YE off", "YES on", "YESS off", "open", "YES on"}));
    QCOMPARE(form.EnteredText(), QStringLiteral("YES"));
}

// Blanks alone never enable OK, so the Return is ignored and Execute returns false.
void TestPadForms::okNeedsSomethingBesidesBlanks()
{
    PadFormFixture f;
    TfrmNumPad_Text form;
    bool okOnBlanks = true;
    f.showForReal([&](QDialog&) {
        type(QStringLiteral("  "));
        okOnBlanks = form.btnOK->isEnabled();
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.Execute(QStringLiteral("Number"), QString()), false);
    QVERIFY(!okOnBlanks);
    // The result is kLeftOpen rather than mrOk or mrCancel, so the Return neither accepted nor
    // cancelled the form.
    QCOMPARE(form.result(), kLeftOpen);
}

void TestPadForms::enteredTextShownAndOverwritten_data()
{
    QTest::addColumn<bool>("overWrite");
    QTest::addColumn<QString>("entered");
    // When overwriting, the preset "AB" is selected, so typing "c" replaces it with "C"; otherwise
    // the caret sits at the end and "ABC" results.
    QTest::newRow("selected, typing replaces it") << true << "C";
    QTest::newRow("caret at the end") << false << "ABC";
}

void TestPadForms::enteredTextShownAndOverwritten()
{
    QFETCH(bool, overWrite);
    QFETCH(QString, entered);
    PadFormFixture f;
    TfrmNumPad_Text form;
    // Overwriting the entered text is on by default.
    QVERIFY(form.OverWriteEnteredText());
    form.SetOverWriteEnteredText(overWrite);
    form.SetEnteredText(QStringLiteral("ab"));
    f.showForReal([&](QDialog&) {
        QCOMPARE(form.txt->text(), QStringLiteral("AB"));
        // Preset text counts as input, so OK is enabled on show without any typing.
        QVERIFY(form.btnOK->isEnabled());
        type(QStringLiteral("c"));
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.EnteredText(), entered);
}

void TestPadForms::promptSizing_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("grows");
    // A 39-character prompt keeps the label's designed height; a longer prompt or one containing a
    // carriage return makes the label taller.
    QTest::newRow("39 characters keep the designed height") << QString(39, QLatin1Char('x')) << false;
    QTest::newRow("40 characters and more wrap")
        << QStringLiteral("Please enter the number of covers for this table now") << true;
    QTest::newRow("a line break") << QStringLiteral("Pay\r(Invoice Password Needed)") << true;
}

void TestPadForms::promptSizing()
{
    QFETCH(QString, prompt);
    QFETCH(bool, grows);
    PadFormFixture f;
    TfrmPassword form;
    const int designedPrompt = form.lblPrompt->height();
    const int designedTop = form.pnlTop->height();
    const int designedMain = form.pnlTopMain->height();
    f.doubles.modal.answer(mrCancel);
    QVERIFY(!form.Execute(prompt, QString()));
    QCOMPARE(form.lblPrompt->height() > designedPrompt, grows);
    if (!grows)
        QCOMPARE(form.lblPrompt->height(), designedPrompt);
    // The main top area is sized as label plus text panel plus 5, and the top panel grows by the
    // same amount as the main area.
    QCOMPARE(form.pnlTopMain->height(), form.lblPrompt->height() + form.pnlText->height() + 5);
    QCOMPARE(form.pnlTop->height() - designedTop, form.pnlTopMain->height() - designedMain);
    QVERIFY(form.lblPrompt->wordWrap());
    QVERIFY(!form.lblPrompt->isHidden());
    // The carriage return forces the break and is removed from the text that the label shows.
    QVERIFY(!form.lblPrompt->text().contains(QLatin1Char('\r')));

    // A short prompt afterwards goes back to the designed height.
    f.doubles.modal.answer(mrCancel);
    form.Execute(QStringLiteral("Access Settings"), QString());
    QCOMPARE(form.lblPrompt->height(), designedPrompt);
    QCOMPARE(form.pnlTop->height(), designedTop);
}

// The new password form trims blanks and upper-cases its input, and enables OK only when both
// fields hold the same text.
void TestPadForms::newPasswordTypedTwice()
{
    PadFormFixture f;
    TfrmConfirmPwd form;
    QString first;
    QString shown;
    f.showForReal([&](QDialog&) {
        QCOMPARE(QApplication::focusWidget(), form.txt1);
        // " ab " becomes "AB", so the masked display shows two asterisks, not four.
        type(QStringLiteral(" ab "));
        first = form.txt1->text();
        shown = form.txt1->displayText();
        QVERIFY(!form.btnOK->isEnabled());
        typeKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.txt2);
        type(QStringLiteral("AB"));
        // The second field's "AB" equals the first field's trimmed, upper-cased text, so OK
        // becomes enabled.
        QVERIFY(form.btnOK->isEnabled());
        typeKey(Qt::Key_Return);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(first, QStringLiteral("AB"));
    QCOMPARE(shown, QStringLiteral("**"));
    QCOMPARE(form.Password(), QStringLiteral("AB"));
    QCOMPARE(f.doubles.modal.last().caption, QStringLiteral("New Password"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Enter The New Password"));
    QCOMPARE(form.Label2->text(), QStringLiteral("Confirm The New Password"));
    QVERIFY(form.HasBorder());
}

// "AB" against "ABC" keeps OK disabled, so Return leaves the form open; Backspace makes both "AB"
// and enables OK, then Escape cancels and no password is kept.
void TestPadForms::newPasswordDifferentTextsKeepOKDisabled()
{
    PadFormFixture f(flTouchScreen);
    TfrmConfirmPwd form;
    QStringList okStates;
    f.showForReal([&](QDialog&) {
        QVERIFY(form.HasBorder());
        type(QStringLiteral("ab"));
        typeKey(Qt::Key_Tab);
        type(QStringLiteral("abc"));
        okStates.append(form.btnOK->isEnabled() ? "on" : "off");
        typeKey(Qt::Key_Return);
        okStates.append(form.isVisible() ? "open" : "closed");
        typeKey(Qt::Key_Backspace);
        okStates.append(form.btnOK->isEnabled() ? "on" : "off");
        typeKey(Qt::Key_Escape);
    });
    QCOMPARE(form.ShowModal(), int(mrCancel));
    QCOMPARE(okStates, QStringList({"off", "open", "on"}));
    QVERIFY(form.Password().isEmpty());
}

// Both fields are emptied when the form is shown, even if they were filled beforehand, so OK
// starts disabled.
void TestPadForms::newPasswordFieldsEmptiedOnShow()
{
    PadFormFixture f;
    TfrmConfirmPwd form;
    form.txt1->setText(QStringLiteral("OLD"));
    form.txt2->setText(QStringLiteral("OLD"));
    bool okAtShow = true;
    // The answer runs at the show without opening a window, so it sees the form's state just after
    // the fields were emptied.
    f.doubles.modal.answerWith([&](QDialog&) {
        okAtShow = form.btnOK->isEnabled();
        return int(mrCancel);
    });
    QCOMPARE(form.ShowModal(), int(mrCancel));
    QVERIFY(form.txt1->text().isEmpty());
    QVERIFY(form.txt2->text().isEmpty());
    QVERIFY(!okAtShow);
}

QTEST_MAIN(TestPadForms)
#include "test_pad_forms.moc"
