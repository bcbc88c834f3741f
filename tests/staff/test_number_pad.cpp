/*
 * Checks the number pad widget's typing rules, its signals, its enabled and decimal-key state, its
 * layout and its colours. Each key sequence is driven twice through one helper: once by clicking
 * the key widgets and once by HandleKey with Windows virtual-key codes. The helper maps the same
 * key string to both paths, so the two must agree. The tests read the pad back through
 * ValueAsString, Value, DecimalEnabled and DecimalVisible: the typed text, whether a shown value
 * is replaced by the next digit, the MaxValue clamp, and the set of enabled keys. Geometry is only
 * expected on pads that have a parent widget.
 */
#include "platform_doubles.h"
#include "staff/number_pad.h"
#include "staff/tch_button.h"

#include <QtTest>

namespace {

// Which path press drives: a mouse click on the key widget, or HandleKey.
enum class Via
{
    Touch,
    Keyboard
};

// Windows virtual-key codes: the numeric keypad's digits and decimal point, escape, backspace.
int keyboardCode(QChar key)
{
    // 96 + digit gives the keypad digits 96 to 105; "." is 110, "C" is escape 27, and any other
    // character, meaning "B", is backspace 8.
    if (key.isDigit())
        return 96 + key.digitValue();
    if (key == QLatin1Char('.'))
        return 110;
    if (key == QLatin1Char('C'))
        return 27;
    return 8;
}

TNPButton padKey(QChar key)
{
    // np0 + digit relies on the ten digit keys being consecutive from np0; other characters fall
    // through to npBack, as in keyboardCode.
    if (key.isDigit())
        return static_cast<TNPButton>(np0 + key.digitValue());
    if (key == QLatin1Char('.'))
        return npDecimal;
    if (key == QLatin1Char('C'))
        return npClear;
    return npBack;
}

// Digits, "." for the decimal key, "C" for clear and "B" for backspace, touched on the
// buttons or typed on the keyboard.
void press(TNumberPad& pad, const QString& keys, Via via)
{
    for (QChar key : keys) {
        // HandleKey must report each code as known, or the row fails at that key; a click on a
        // disabled key does nothing, unlike HandleKey.
        if (via == Via::Keyboard)
            QVERIFY(pad.HandleKey(keyboardCode(key)));
        else
            QTest::mouseClick(pad.Key(padKey(key)), Qt::LeftButton);
    }
}

QStringList captionsInOrder(const TNumberPad& pad)
{
    QStringList captions;
    // Direct children in creation order, which the pad makes row by row: 7 8 9, 4 5 6, 1 2 3, then
    // 0 . C BS.
    for (const TTchButton* key : pad.findChildren<TTchButton*>(Qt::FindDirectChildrenOnly))
        captions.append(key->Caption());
    return captions;
}

} // namespace

class TestNumberPad : public QObject
{
    Q_OBJECT

private slots:
    void newPad();
    void keySequences_data();
    void keySequences();
    void eventsInOrder_data();
    void eventsInOrder();
    void settingTheSameTextChangesNothing();
    void valueReadsNumbersOnly_data();
    void valueReadsNumbersOnly();
    void keyboardActsOnDisabledKeys();
    void handleKeyAnswers_data();
    void handleKeyAnswers();
    void enabling();
    void decimalEnabledFollowsAllowDecimal();
    void allowingDecimalAfterAPointTakesNoSecond();
    void layout_data();
    void layout();
    void decimalKeyComesAndGoesWithThePoint();
    void nothingLaidOutWithoutParent();
    void keysFollowColourAndFont();
};

void TestNumberPad::newPad()
{
    TNumberPad pad;
    // A new pad is 225 by 75 with MaxValue 0, which the sequence rows show means no limit; it
    // shows "0" and enables all 13 keys, the 13 low bits of 0x1FFF.
    QCOMPARE(pad.size(), QSize(225, 75));
    QCOMPARE(pad.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(pad.MaxValue(), 0.0);
    QCOMPARE(pad.Value(), 0.0);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("0"));
    QCOMPARE(pad.EnabledButtons(), TNPButtons::All());
    QCOMPARE(pad.EnabledButtons().bits(), std::uint16_t(0x1FFF));
    QVERIFY(pad.AllowDecimal());
    QVERIFY(pad.DecimalEnabled());
    QVERIFY(pad.DecimalVisible());
    QCOMPARE(captionsInOrder(pad),
             QStringList({"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "C", "BS"}));
    // Each digit key carries its digit in the Tag property; Clear has none.
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(pad.Key(static_cast<TNPButton>(np0 + digit))->property("Tag").toInt(), digit);
    QVERIFY(!pad.Key(npClear)->property("Tag").isValid());
}

void TestNumberPad::keySequences_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<bool>("allowDecimal");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("decimal");

    struct Row
    {
        const char* name;
        bool allowDecimal;
        double maxValue;
        const char* keys;
        const char* text;
        double value;
        bool decimal;
    };
    // Fields are allowDecimal, MaxValue, keys, expected text, value, and whether the decimal key
    // is enabled and visible. With MaxValue 100, "150" is clamped at the third digit to "100" and
    // a fourth digit leaves it there; ".5" on a fresh "0" gives "0.5", but after backspacing to ""
    // a point gives just ".".
    const Row rows[] = {
        {"a fresh pad replaces its 0", true, 0, "4", "4", 4, true},
        {"digits append", true, 0, "123", "123", 123, true},
        {"leading zeros stay once typing began", true, 0, "07", "07", 7, true},
        {"MaxValue 100: 1, 5", true, 100, "15", "15", 15, true},
        {"MaxValue 100: 1, 5, 0 gives 100", true, 100, "150", "100", 100, true},
        {"MaxValue 100: a digit more stays 100", true, 100, "1509", "100", 100, true},
        {"MaxValue 100: 100 itself", true, 100, "100", "100", 100, true},
        {"a point hides the decimal key", true, 0, "12.5", "12.5", 12.5, false},
        {"a second point is refused", true, 0, "1.5.", "1.5", 1.5, false},
        {"a point on a fresh 0", true, 0, ".5", "0.5", 0.5, false},
        {"BS twice from 12.5 brings the key back", true, 0, "12.5BB", "12", 12, true},
        {"BS empties a short text", true, 0, "4B", "", 0, true},
        {"BS on a fresh 0 keeps it fresh", true, 0, "B4", "4", 4, true},
        {"BS down to a lone point", true, 0, ".BB.5", ".5", 0.5, false},
        {"C shows 0 and makes it fresh", true, 0, "12C5", "5", 5, true},
        {"C on a 0 already shown leaves typing going on", true, 0, "0C5", "05", 5, true},
        {"C clears a point", true, 0, "1.5C", "0", 0, true},
        {"no decimal allowed", false, 0, "1.2", "12", 12, false},
    };
    for (const Row& row : rows) {
        for (Via via : {Via::Touch, Via::Keyboard}) {
            // Each row becomes two, named with " (touched)" or " (keyboard)".
            const QByteArray name = QByteArray(row.name) + (via == Via::Touch ? " (touched)" : " (keyboard)");
            QTest::newRow(name.constData())
                << int(via) << row.allowDecimal << row.maxValue << QString::fromLatin1(row.keys)
                << QString::fromLatin1(row.text) << row.value << row.decimal;
        }
    }
}

void TestNumberPad::keySequences()
{
    QFETCH(int, via);
    QFETCH(bool, allowDecimal);
    QFETCH(double, maxValue);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, decimal);

    pw::test::PlatformDoubles doubles;
    QWidget parent;
    // Parented, so the pad places its keys as it would on a form.
    auto* pad = new TNumberPad(&parent);
    pad->SetAllowDecimal(allowDecimal);
    pad->SetMaxValue(maxValue);
    press(*pad, keys, static_cast<Via>(via));
    QCOMPARE(pad->ValueAsString(), text);
    QCOMPARE(pad->Value(), value);
    QCOMPARE(pad->DecimalEnabled(), decimal);
    QCOMPARE(pad->DecimalVisible(), decimal);
}

void TestNumberPad::eventsInOrder_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("events");
    // Events read "changed value text", "number digit" and so on, each value change coming before
    // the key's own event. Clear on a "0" already shown sends only clear; backspace from "3" gives
    // value 0 with empty text.
    QTest::newRow("digit") << "3" << QStringList{"changed 3 3", "number 3"};
    QTest::newRow("decimal") << "3." << QStringList{"changed 3 3", "number 3", "changed 3 3.", "decimal"};
    QTest::newRow("clear") << "3C" << QStringList{"changed 3 3", "number 3", "changed 0 0", "clear"};
    QTest::newRow("clear on 0") << "C" << QStringList{"clear"};
    QTest::newRow("backspace") << "3B" << QStringList{"changed 3 3", "number 3", "changed 0 ", "backspace"};
    // With MaxValue 5, typing 9 changes value and text to 5, while the number event still carries
    // the 9 pressed.
    QTest::newRow("clamped digit") << "9" << QStringList{"changed 5 5", "number 9"};
}

void TestNumberPad::eventsInOrder()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, events);
    pw::test::PlatformDoubles doubles;
    TNumberPad pad;
    pad.SetMaxValue(5);
    QStringList seen;
    connect(&pad, &TNumberPad::OnValueChanged, [&](double number, const QString& text) {
        seen.append(QStringLiteral("changed %1 %2").arg(number).arg(text));
    });
    connect(&pad, &TNumberPad::OnNumberClick,
            [&](int digit) { seen.append(QStringLiteral("number %1").arg(digit)); });
    connect(&pad, &TNumberPad::OnDecimalClick, [&] { seen.append(QStringLiteral("decimal")); });
    connect(&pad, &TNumberPad::OnClearClick, [&] { seen.append(QStringLiteral("clear")); });
    connect(&pad, &TNumberPad::OnBackspaceClick, [&] { seen.append(QStringLiteral("backspace")); });
    press(pad, keys, Via::Touch);
    QCOMPARE(seen, events);
}

void TestNumberPad::settingTheSameTextChangesNothing()
{
    TNumberPad pad;
    int changes = 0;
    connect(&pad, &TNumberPad::OnValueChanged, [&] { ++changes; });
    // SetValue counts as one change and leaves the value fresh.
    pad.SetValue(12);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("12"));
    QCOMPARE(changes, 1);
    // A set value is fresh: the next digit replaces it.
    pad.HandleKey(51);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("3"));
    // 51 replaced the fresh "12" with "3" and 52 appends to give "34": three changes in all.
    pad.HandleKey(52);
    QCOMPARE(changes, 3);
    // The same text again: no event, and typing carries on from it.
    pad.SetValueAsString(QStringLiteral("34"));
    QCOMPARE(changes, 3);
    pad.HandleKey(53);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("345"));
    // A value with decimals is shown with its point, which disables the decimal key as a typed
    // point would.
    pad.SetValue(12.5);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("12.5"));
    QVERIFY(!pad.DecimalEnabled());
}

void TestNumberPad::valueReadsNumbersOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Text is kept exactly as given; Value reads it as a number where it can, so "12." is 12 and
    // "007" is 7, while empty, "." or letters give 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("a lone point") << "." << 0.0;
    QTest::newRow("a trailing point") << "12." << 12.0;
    QTest::newRow("letters") << "YES" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("decimals") << "0.25" << 0.25;
}

void TestNumberPad::valueReadsNumbersOnly()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    TNumberPad pad;
    pad.SetValueAsString(text);
    QCOMPARE(pad.ValueAsString(), text);
    QCOMPARE(pad.Value(), value);
}

void TestNumberPad::keyboardActsOnDisabledKeys()
{
    pw::test::PlatformDoubles doubles;
    TNumberPad pad;
    pad.SetEnabledButtons(TNPButtons::All().without(np5).without(npBack));
    QVERIFY(!pad.Key(np5)->isEnabled());
    // Touching a disabled key does nothing; the keyboard still types it.
    QTest::mouseClick(pad.Key(np5), Qt::LeftButton);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("0"));
    // 101 is keypad 5 and 53 the main-row 5, both typed though the 5 key is disabled; backspace 8
    // then removes one.
    QVERIFY(pad.HandleKey(101));
    QVERIFY(pad.HandleKey(53));
    QCOMPARE(pad.ValueAsString(), QStringLiteral("55"));
    QVERIFY(pad.HandleKey(8));
    QCOMPARE(pad.ValueAsString(), QStringLiteral("5"));
    // Except the point, which needs the decimal key.
    pad.SetEnabledButtons(TNPButtons::All().without(npDecimal));
    QVERIFY(!pad.DecimalEnabled());
    // 190, the full stop, is still reported known but types nothing while the decimal key is off.
    QVERIFY(pad.HandleKey(190));
    QCOMPARE(pad.ValueAsString(), QStringLiteral("5"));
}

void TestNumberPad::handleKeyAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("text");
    // Typed after "12".
    QTest::newRow("backspace 8") << 8 << true << "1";
    QTest::newRow("escape 27") << 27 << true << "0";
    QTest::newRow("main 0, 48") << 48 << true << "120";
    QTest::newRow("main 9, 57") << 57 << true << "129";
    QTest::newRow("keypad 0, 96") << 96 << true << "120";
    QTest::newRow("keypad 9, 105") << 105 << true << "129";
    QTest::newRow("keypad decimal 110") << 110 << true << "12.";
    QTest::newRow("full stop 190") << 190 << true << "12.";
    // Codes the pad does not handle return false and leave "12" alone.
    QTest::newRow("enter 13") << 13 << false << "12";
    QTest::newRow("A 65") << 65 << false << "12";
    QTest::newRow("keypad / 111") << 111 << false << "12";
    QTest::newRow("comma 188") << 188 << false << "12";
}

void TestNumberPad::handleKeyAnswers()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QFETCH(QString, text);
    TNumberPad pad;
    // 49 and 50, the main-row 1 and 2, type "12" on the fresh pad.
    pad.HandleKey(49);
    pad.HandleKey(50);
    QCOMPARE(pad.HandleKey(code), known);
    QCOMPARE(pad.ValueAsString(), text);
}

void TestNumberPad::enabling()
{
    QWidget parent;
    auto* pad = new TNumberPad(&parent);
    // Only 1, 2, Clear and the decimal key are enabled; the decimal key stays visible because it
    // is in the set.
    pad->SetEnabledButtons({np1, np2, npClear, npDecimal});
    QVERIFY(pad->Key(np1)->isEnabled());
    QVERIFY(!pad->Key(np3)->isEnabled());
    QVERIFY(!pad->Key(npBack)->isEnabled());
    QVERIFY(pad->DecimalVisible());

    // A disabled pad disables and hides its keys; enabled again, they follow the set.
    pad->setEnabled(false);
    for (int i = 0; i < kNumberPadKeys; ++i)
        QVERIFY(!pad->Key(static_cast<TNPButton>(i))->isEnabledTo(pad));
    QVERIFY(!pad->DecimalVisible());
    // While the pad is disabled the decimal key is hidden and 0 widens to two columns, 2 × (225 /
    // 3) = 150; enabled again it is back to one, 75.
    QCOMPARE(pad->Key(np0)->width(), 2 * (225 / 3));
    pad->setEnabled(true);
    QVERIFY(pad->Key(np1)->isEnabledTo(pad));
    QVERIFY(pad->Key(npClear)->isEnabledTo(pad));
    QVERIFY(!pad->Key(np3)->isEnabledTo(pad));
    QVERIFY(pad->DecimalEnabled());
    QVERIFY(pad->DecimalVisible());
    QCOMPARE(pad->Key(np0)->width(), 225 / 3);

    // The pad's switch is its own: a disabled form around it changes nothing.
    parent.setEnabled(false);
    parent.setEnabled(true);
    QVERIFY(pad->Key(np1)->isEnabled());
    QVERIFY(!pad->Key(np3)->isEnabled());
}

void TestNumberPad::decimalEnabledFollowsAllowDecimal()
{
    TNumberPad pad;
    // Turning the decimal key off removes npDecimal from the enabled set and hides it; turning it
    // on adds it back.
    pad.SetDecimalEnabled(false);
    QVERIFY(!pad.EnabledButtons().contains(npDecimal));
    QVERIFY(!pad.DecimalVisible());
    pad.SetDecimalEnabled(true);
    QVERIFY(pad.EnabledButtons().contains(npDecimal));
    QVERIFY(pad.DecimalEnabled());
    QVERIFY(pad.DecimalVisible());

    pad.SetAllowDecimal(false);
    QVERIFY(!pad.DecimalEnabled());
    QVERIFY(!pad.DecimalVisible());
    // Without the decimal point allowed, the key may be shown but never works.
    pad.SetDecimalEnabled(true);
    QVERIFY(!pad.DecimalEnabled());
    QVERIFY(pad.DecimalVisible());
    // 110 is the keypad point, refused while decimals are not allowed; once allowed, it types "0."
    // on the fresh pad.
    pad.HandleKey(110);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("0"));

    pad.SetAllowDecimal(true);
    QVERIFY(pad.DecimalEnabled());
    pad.HandleKey(110);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("0."));
}

void TestNumberPad::allowingDecimalAfterAPointTakesNoSecond()
{
    TNumberPad pad;
    // The text already holds a point, so allowing decimals afterwards leaves the key disabled and
    // a second point refused.
    pad.SetValueAsString(QStringLiteral("1.5"));
    pad.SetAllowDecimal(true);
    QVERIFY(!pad.DecimalEnabled());
    pad.HandleKey(110);
    QCOMPARE(pad.ValueAsString(), QStringLiteral("1.5"));
}

void TestNumberPad::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QRect>>("rects"); // 7, 9, 3, 0, ".", C, BS

    // On 225 by 75 the columns are 75 wide and the five rows 15 high; 0, "." and C share the
    // fourth row and BS spans the fifth. On 100 by 52 the typed point hides the decimal key, so 0
    // spans two columns (66) while the hidden key keeps its place.
    QTest::newRow("new pad, 225 x 75")
        << QSize(225, 75) << "0"
        << QList<QRect>{{0, 0, 75, 15},   {150, 0, 75, 15},  {150, 30, 75, 15}, {0, 45, 75, 15},
                        {75, 45, 75, 15}, {150, 45, 75, 15}, {0, 60, 225, 15}};
    // Columns 33, 33 and 34; rows of 10 with the fourth taking the rest.
    QTest::newRow("100 x 52, point typed")
        << QSize(100, 52) << "12.5"
        << QList<QRect>{{0, 0, 33, 10},   {66, 0, 34, 10},  {66, 20, 34, 10}, {0, 30, 66, 12},
                        {33, 30, 33, 12}, {66, 30, 34, 12}, {0, 42, 100, 10}};
}

void TestNumberPad::layout()
{
    QFETCH(QSize, size);
    QFETCH(QString, value);
    QFETCH(QList<QRect>, rects);
    QWidget parent;
    auto* pad = new TNumberPad(&parent);
    pad->resize(size);
    pad->SetValueAsString(value);
    // Keys in the same order as the expected rectangles.
    const TNPButton keys[] = {np7, np9, np3, np0, npDecimal, npClear, npBack};
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(pad->Key(keys[i])->geometry(), rects[i]);
}

void TestNumberPad::decimalKeyComesAndGoesWithThePoint()
{
    pw::test::PlatformDoubles doubles;
    QWidget parent;
    auto* pad = new TNumberPad(&parent);
    press(*pad, QStringLiteral("12.5"), Via::Touch);
    QVERIFY(!pad->DecimalVisible());
    // With the decimal key hidden 0 spans two columns (150 wide); once two backspaces remove "5"
    // and ".", it is back to 75.
    QCOMPARE(pad->Key(np0)->geometry(), QRect(0, 45, 150, 15));
    press(*pad, QStringLiteral("BB"), Via::Touch);
    QCOMPARE(pad->ValueAsString(), QStringLiteral("12"));
    QVERIFY(pad->DecimalVisible());
    QVERIFY(pad->DecimalEnabled());
    QCOMPARE(pad->Key(np0)->geometry(), QRect(0, 45, 75, 15));
}

void TestNumberPad::nothingLaidOutWithoutParent()
{
    TNumberPad pad;
    pad.resize(300, 100);
    // Unparented, the resize does not place the keys: BS is still at 0,0, 75 by 25. Once parented,
    // the 300 by 100 pad is laid out and BS fills the fifth row, at y = 4 × 20 = 80.
    QCOMPARE(pad.Key(npBack)->geometry(), QRect(0, 0, 75, 25));
    QWidget parent;
    pad.setParent(&parent);
    QCOMPARE(pad.Key(npBack)->geometry(), QRect(0, 80, 300, 20));
    // The parent is detached before it goes out of scope, since it would otherwise delete the
    // stack-allocated pad as its child.
    pad.setParent(nullptr);
}

void TestNumberPad::keysFollowColourAndFont()
{
    QWidget parent;
    auto* pad = new TNumberPad(&parent);
    // Colour, font colour and the pad's font must reach every key; findChildren here searches all
    // descendants, not only direct children.
    pad->SetColor(QColor(0, 0, 128));
    pad->SetFontColor(Qt::yellow);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    pad->setFont(font);
    for (const TTchButton* key : pad->findChildren<TTchButton*>()) {
        QCOMPARE(key->Color(), QColor(0, 0, 128));
        QCOMPARE(key->FontColor(), QColor(Qt::yellow));
        QCOMPARE(key->font().pixelSize(), 19);
        QVERIFY(key->font().bold());
    }
}

QTEST_MAIN(TestNumberPad)
#include "test_number_pad.moc"
