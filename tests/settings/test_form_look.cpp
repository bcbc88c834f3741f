// Form look values, the amount edit and the two text helpers.
#include "settings/dbi_currency.h"
#include "settings/form_settings.h"
#include "settings/text_utils.h"

#include "errors/message_look.h"

#include <QFocusEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// Copies the default locale when the guard is made and puts it back when the guard goes out of
// scope. A case that switches to de_DE therefore leaves en_US, or whatever was set before, for the
// next case.
struct LocaleGuard
{
    QLocale saved;
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

// Delivers the focus event directly with sendEvent, so the edit runs its focus-in and focus-out
// handling without a shown window or real focus.
void sendFocus(QWidget& widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class TestFormLook : public QObject
{
    Q_OBJECT

private slots:
    // Only the message font and the panel height change with the look; the button values checked
    // below are the same for all three looks.
    void valuesByLook_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("messageFont");
        QTest::addColumn<int>("messageSize");
        QTest::addColumn<bool>("messageBold");
        QTest::addColumn<int>("panelHeight");
        QTest::newRow("keyboard") << int(flKeyboard) << "Tahoma" << 8 << false << 45;
        QTest::newRow("touch screen") << int(flTouchScreen) << "Arial" << 10 << true << 45;
        QTest::newRow("normal") << int(flNormal) << "Tahoma" << 8 << false << 40;
    }
    void valuesByLook()
    {
        QFETCH(int, look);
        QFETCH(QString, messageFont);
        QFETCH(int, messageSize);
        QFETCH(bool, messageBold);
        QFETCH(int, panelHeight);
        // Starting from normal and calling SetLook checks that the look set last decides the
        // values, not the one given to the constructor.
        TFormSettings settings(flNormal);
        settings.SetLook(static_cast<TFormLook>(look));
        QCOMPARE(int(settings.Look()), look);
        QCOMPARE(settings.MessageFont.family(), messageFont);
        QCOMPARE(settings.MessageFont.pointSize(), messageSize);
        QCOMPARE(settings.MessageFont.bold(), messageBold);
        QCOMPARE(settings.PanelHeight, panelHeight);
        QCOMPARE(settings.ButtonFont.family(), QStringLiteral("Tahoma"));
        QCOMPARE(settings.ButtonFont.pointSize(), 8);
        QCOMPARE(settings.ButtonWidth, 64);
        QCOMPARE(settings.ButtonHeight, 24);
        QCOMPARE(settings.ButtonSpacing, 19);
        QCOMPARE(settings.MessageAlignment, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(settings.ButtonFontColour, QColor(Qt::black));
    }

    void theProcessLookReachesTheMessageDialogs()
    {
        const pw::errors::TMessageLook saved = pw::errors::messageLook();
        TFormSettings settings(flKeyboard);
        // SetLook pushes the message font into the error dialogs' look only for the settings
        // object that FormSettings points at.
        FormSettings = &settings;
        settings.SetLook(flTouchScreen);
        QCOMPARE(pw::errors::messageLook().messageFontName, QStringLiteral("Arial"));
        QCOMPARE(pw::errors::messageLook().messageFontSize, 10);
        settings.SetLook(flNormal);
        QCOMPARE(pw::errors::messageLook().messageFontName, QStringLiteral("Tahoma"));
        // The pointer and the dialog look are restored so that later cases start from the state
        // this case found.
        FormSettings = nullptr;
        pw::errors::messageLook() = saved;
    }

    void theProcessInstanceIsNormalWhileItLives()
    {
        const pw::errors::TMessageLook saved = pw::errors::messageLook();
        {
            // For as long as the instance lives, FormSettings points at normal-look settings; once
            // the instance is destroyed, the pointer is null again.
            TFormSettingsInstance instance;
            QVERIFY(FormSettings);
            QCOMPARE(int(FormSettings->Look()), int(flNormal));
            QCOMPARE(FormSettings->PanelHeight, 40);
            QCOMPARE(pw::errors::messageLook().messageFontName, QStringLiteral("Tahoma"));
        }
        QVERIFY(!FormSettings);
        pw::errors::messageLook() = saved;
    }

    void typing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<qint64>("maxValue");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Counts charRefused signals, one for each key the edit rejected.
        QTest::addColumn<int>("refused");
        QTest::newRow("third decimal") << "en_US" << 2 << qint64(0) << "12.345"
                                       << "12.34" << 1;
        QTest::newRow("second separator") << "en_US" << 2 << qint64(0) << "1.2."
                                          << "1.2" << 1;
        // Values carry four decimal places, as typedTextIsTheValue shows, so 1000000 is 100.00:
        // "100" is 1000000 and fits, while the next '0' would make 10000000 and is refused.
        QTest::newRow("maximum 100") << "en_US" << 2 << qint64(1000000) << "1000"
                                     << "100" << 1;
        QTest::newRow("minus") << "en_US" << 2 << qint64(0) << "-5"
                               << "5" << 1;
        QTest::newRow("letters and blanks") << "en_US" << 2 << qint64(0) << "1a 2"
                                            << "12" << 2;
        // With zero decimals the separator itself is refused, so "1.5" becomes "15".
        QTest::newRow("no decimals") << "en_US" << 0 << qint64(0) << "1.5"
                                     << "15" << 1;
        QTest::newRow("no decimals, separator first") << "en_US" << 0 << qint64(0) << ".5"
                                                      << "5" << 1;
        // 80000 is 8.00, so '9' (90000) is refused and '7' is kept.
        QTest::newRow("above the maximum first") << "en_US" << 2 << qint64(80000) << "97"
                                                 << "7" << 1;
        // -1 decimals puts no limit on the number of decimals typed.
        QTest::newRow("no limit") << "en_US" << -1 << qint64(0) << "1.23456"
                                  << "1.23456" << 0;
        // Under de_DE the comma is the separator and the dot is refused.
        QTest::newRow("comma separator") << "de_DE" << 2 << qint64(0) << "3.1,4"
                                         << "31,4" << 1;
    }
    void typing()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(qint64, maxValue);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, refused);
        LocaleGuard guard;
        QLocale::setDefault(QLocale(locale));
        TdbiCurrency edit;
        edit.SetDecimalPlaces(decimals);
        edit.SetMaxValue(maxValue);
        // Starts from empty text so that every key in the row is judged on its own.
        edit.clear();
        QSignalSpy refusals(&edit, &TdbiCurrency::charRefused);
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), text);
        QCOMPARE(refusals.size(), refused);
    }

    // The limit is checked on the text as it will be, with the digit where the caret is.
    void theMaximumCountsWhereTheCaretIs()
    {
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        TdbiCurrency edit;
        edit.SetMaxValue(2500000);
        edit.setText("20");
        QSignalSpy refusals(&edit, &TdbiCurrency::charRefused);
        // With the caret at 0 and a maximum of 250.00, '3' would give "320", which is 3200000 and
        // refused, while '1' gives "120", which is 1200000 and kept.
        edit.setCursorPosition(0);
        QTest::keyClick(&edit, '3');
        QCOMPARE(edit.text(), QStringLiteral("20"));
        QCOMPARE(refusals.size(), 1);
        QTest::keyClick(&edit, '1');
        QCOMPARE(edit.text(), QStringLiteral("120"));
    }

    // Past the largest amount a digit is refused like one over the maximum, and the
    // value never turns negative.
    void typingPastTheLargestAmount()
    {
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        TdbiCurrency edit;
        edit.SetDecimalPlaces(-1);
        edit.clear();
        QSignalSpy refusals(&edit, &TdbiCurrency::charRefused);
        // The largest int64, 9223372036854775807, is 922337203685477.5807 at four decimals, which
        // leaves 15 integer digits. The sixteenth '1' and the four after it are refused.
        QTest::keyClicks(&edit, QString(20, QLatin1Char('1')));
        QCOMPARE(edit.text(), QString(15, QLatin1Char('1')));
        QCOMPARE(refusals.size(), 5);
        // Fifteen ones scaled by 10000 give 1111111111111110000.
        QCOMPARE(edit.Value(), std::int64_t(1111111111111110000));
        // Exact to the last decimal, however large.
        QTest::keyClicks(&edit, ".9999");
        QCOMPARE(edit.Value(), std::int64_t(1111111111111119999));
        edit.SetValue(std::numeric_limits<std::int64_t>::max());
        QCOMPARE(edit.text(), QStringLiteral("922337203685477.5807"));
        QCOMPARE(edit.Value(), std::numeric_limits<std::int64_t>::max());
    }

    void typedTextIsTheValue()
    {
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        TdbiCurrency edit;
        edit.clear();
        QTest::keyClicks(&edit, "12.34");
        QCOMPARE(edit.Value(), std::int64_t(123400));
        // Backspace removes the '4', leaving 12.3, which is 123000.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.Value(), std::int64_t(123000));
        edit.SetValue(5000000);
        // A whole amount is shown with no trailing decimals.
        QCOMPARE(edit.text(), QStringLiteral("500"));
    }

    void aBadTextKeepsTheValue()
    {
        TdbiCurrency edit;
        edit.SetValue(25000);
        // Two separators make the text unparsable; ParseText returns false and the earlier value
        // stays.
        QVERIFY(!edit.ParseText("1.2.3"));
        QCOMPARE(edit.Value(), std::int64_t(25000));
        // Other characters around a number, such as a symbol or letter, do not make the text fail.
        QVERIFY(edit.ParseText("R -7.5x"));
        QVERIFY(edit.ParseText(""));
    }

    void parseTextKeepsOnlyALeadingSign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("leading minus") << "-7.5" << qint64(-75000);
        // The currency symbol and the group separator are dropped: 1234.50 gives 12345000.
        QTest::newRow("currency symbol") << "$1,234.50" << qint64(12345000);
        // A minus that is not first is dropped, so "1-2" reads as 12.
        QTest::newRow("inner minus dropped") << "1-2" << qint64(120000);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void parseTextKeepsOnlyALeadingSign()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        TdbiCurrency edit;
        QVERIFY(edit.ParseText(text));
        // Signals are blocked so that the value compared is the one ParseText produced, not a
        // reaction to the text change.
        edit.blockSignals(true);
        edit.setText(text);
        QCOMPARE(qint64(edit.Value()), value);
    }

    void leavingFormatsAndEnteringShowsThePlainNumber()
    {
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        TdbiCurrency edit;
        edit.SetIsCurrency(true);
        edit.SetFormatOnExit("%m");
        // Setting an exit format formats the current value at once, so even 0 shows as "$0.00".
        QCOMPARE(edit.text(), QStringLiteral("$0.00"));
        sendFocus(edit, QEvent::FocusIn);
        edit.clear();
        QTest::keyClicks(&edit, "12.5");
        sendFocus(edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), QStringLiteral("$12.50"));
        QCOMPARE(edit.Value(), std::int64_t(125000));
        sendFocus(edit, QEvent::FocusIn);
        // On focus in, the edit shows the plain number as typed, without symbol or padding, and
        // selects it all.
        QCOMPARE(edit.text(), QStringLiteral("12.5"));
        QCOMPARE(edit.selectedText(), QStringLiteral("12.5"));
    }

    void formatPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("currency") << "%m"
                                  << "$1,234.50";
        QTest::newRow("fixed") << "%.3f"
                               << "1234.500";
        QTest::newRow("thousands") << "%n"
                                   << "1,234.50";
        // "%%" gives a literal percent sign, and text around the pattern is copied as it stands.
        QTest::newRow("words around") << "Total: %.2f%%"
                                      << "Total: 1234.50%";
        QTest::newRow("width") << "[%10.1f]"
                               << "[    1234.5]";
        QTest::newRow("width past any box") << "[%4000000000.2f]"
                                            << "[" + QString(255 - 7, QLatin1Char(' ')) + "1234.50]";
        // The huge precision is capped, so the result stays a short fixed string instead of
        // billions of zeros.
        QTest::newRow("precision past any amount") << "%.4000000000f"
                                                   << "1234.500000000000000000";
    }
    void formatPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        LocaleGuard guard;
        QLocale::setDefault(QLocale("en_US"));
        QCOMPARE(TdbiCurrency::FormatAmount(pattern, 12345000), text);
    }

    void textHelpers()
    {
        QCOMPARE(ReverseText("abc"), QStringLiteral("cba"));
        QCOMPARE(ReverseText(""), QString());
        // Matching ignores case, so both "a" and "A" are replaced.
        QCOMPARE(ReplaceText("a-A-a", "a", "b"), QStringLiteral("b-b-b"));
        // Doubling a single quote, as an SQL string literal needs it.
        QCOMPARE(ReplaceText("O'Brien", "'", "''"), QStringLiteral("O''Brien"));
    }
};

QTEST_MAIN(TestFormLook)
#include "test_form_look.moc"
