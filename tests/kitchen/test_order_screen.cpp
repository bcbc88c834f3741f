/*
 * Tests the kitchen order screen in two layers. First come the free helpers: trading-day limits,
 * the SQL builders, lateness, cell colours, the keypad map and button heights. Then a TOrderScreen
 * is driven through KitchenFixture against a real SQLite database, with a fake clock and settings,
 * a fake modal box and a label-printer record. Each screen test adds orders, builds the screen and
 * calls Show for the first query. It then calls KeyDown, ClickDisplayButton or the timer slots
 * directly instead of letting timers fire. Last it checks the models, State(), the database rows
 * and the printed labels.
 */
#include "kitchen_fixture.h"

#include "db/dialect.h"
#include "db/query.h"
#include "errors/exception.h"
#include "kitchen/button_sizes.h"
#include "kitchen/late_colouring.h"
#include "kitchen/order_sql.h"
#include "kitchen/trading_day.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>

using pw::test::KitchenFixture;
using namespace pw::kitchen;

namespace {

// One minute as a fraction of a day, the unit the prep-time arguments take: 12 * kMinute is the
// twelve minutes of food prep used below.
constexpr double kMinute = 1.0 / (24.0 * 60.0);

// Builds the preparing-view statement line by line as the screen is expected to set it. start and
// end are already-formatted date-time literals pasted between quotes, and monitor adds the oven
// condition. finishedSql reuses the first eight lines, up to the upper date bound.
QStringList expectedPreparing(const QString& start, const QString& end, bool monitor)
{
    QStringList lines{"SELECT Invoices.InvoiceNum, Invoices.Date, Invoices.OrderNum,",
                      "       Invoices.Telephone, Invoices.NotifyName, Invoices.TimeDue,",
                      "       Employee.Firstname, Employee.Lastname, TimeStampCooked",
                      "FROM Invoices, Attend, Employee",
                      "WHERE Invoices.CashierLink = Attend.InvoiceLink",
                      "   AND Attend.EmpNum = Employee.EmpNum",
                      "   AND Invoices.Date >= '" + start + "'",
                      "   AND Invoices.Date < '" + end + "'",
                      "   AND TimeStampCooked is NULL"};
    // Only with the preparation monitor on must an order have an oven stamp to be listed.
    if (monitor)
        lines << "   AND OvenTimeStamp is not NULL";
    lines << "   AND Status = 0"
          << "ORDER BY TimeDue";
    return lines;
}

// What the database says when the statement is run on its own.
QString reasonFor(pw::db::Connection& connection, const QStringList& sql)
{
    // Runs the statement on a fresh query so the expected failure text can hold the database's own
    // message. An empty result means the statement succeeded, which the failure tests rule out
    // before relying on it.
    try {
        pw::db::Query query(&connection);
        query.setSql(sql);
        query.open();
    } catch (const pw::Exception& e) {
        return e.message();
    }
    return {};
}

} // namespace

// Each private slot is one Qt Test case. A slot with a _data twin runs once per row that twin
// adds, and QTEST_MAIN runs them all.
class TestOrderScreen : public QObject
{
    Q_OBJECT
private slots:
    void tradingDay_data();
    void tradingDay();
    void preparingSql_data();
    void preparingSql();
    void finishedSql();
    void sqlServerTexts();
    void lateness_data();
    void lateness();
    void cellColours_data();
    void cellColours();
    void gridRowsColouredAndCalculated();
    void finishedViewColouredByCookedTime();
    void keypadTable_data();
    void keypadTable();
    void buttonHeights_data();
    void buttonHeights();
    void markSelectedStampsAndPrints();
    void invoiceNumbersPast32Bits();
    void undoInFinishedViewPrintsNothing();
    void markOfVanishedOrderPrintsNothing();
    void markOfOrderNoLongerWaiting_data();
    void markOfOrderNoLongerWaiting();
    void failedLabelRunStillRefreshes();
    void heldKeysRepeatOnlyMoves_data();
    void heldKeysRepeatOnlyMoves();
    void lineItemsOfVanishedOrderGoBackToTheList();
    void lineItemsAndMoves();
    void displayButtonRebinds();
    void countdownReturnsAtSixteenthTick();
    void countdownPausedWhileLineItemsShow();
    void emptyListIgnoresKeys();
    void cashierWithoutAttendOrEmployee();
    void prepMonitorSetting();
    void selectionKeptByKey();
    void settingsReadAtEachQuery();
    void failureMessages_data();
    void failureMessages();
    void failedSwitchAndLineItems();
    void refreshesGoOnBehindTheFailureBox();
    void recoversAfterDatabaseCameBack();
    void markAfterLostConnectionIsNotDone();
};

void TestOrderScreen::tradingDay_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<double>("dayStart");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    // Day starts are fractions of a day, so 5.0 / 24 is 05:00. KitchenFixture::at(time, days)
    // places a time on the fixture's day shifted by days. A time before the day start belongs to
    // the trading day that began yesterday, as the 02:00 and 04:59:59 rows show, while 05:00
    // itself opens the new day.
    const QTime five(5, 0);
    QTest::newRow("02:00 belongs to yesterday")
        << QTime(2, 0) << 5.0 / 24 << KitchenFixture::at(five, -1) << KitchenFixture::at(five);
    QTest::newRow("05:00 opens today")
        << five << 5.0 / 24 << KitchenFixture::at(five) << KitchenFixture::at(five, 1);
    QTest::newRow("04:59:59 still yesterday")
        << QTime(4, 59, 59) << 5.0 / 24 << KitchenFixture::at(five, -1) << KitchenFixture::at(five);
    // A day start of 0.0 does not give midnight limits: both of these rows expect 05:00, so 02:00
    // falls in yesterday's day and 06:00 in today's.
    QTest::newRow("midnight day start is 05:00")
        << QTime(2, 0) << 0.0 << KitchenFixture::at(five, -1) << KitchenFixture::at(five);
    QTest::newRow("midnight day start at 06:00")
        << QTime(6, 0) << 0.0 << KitchenFixture::at(five) << KitchenFixture::at(five, 1);
    // Whole days are ignored, so 3.0 + 6.5 / 24 acts as 06:30. At 06:00 that start has not come
    // yet, so the day began at 06:30 yesterday.
    QTest::newRow("06:30 start, whole days ignored")
        << QTime(6, 0) << 3.0 + 6.5 / 24 << KitchenFixture::at(QTime(6, 30), -1)
        << KitchenFixture::at(QTime(6, 30));
}

void TestOrderScreen::tradingDay()
{
    QFETCH(QTime, now);
    QFETCH(double, dayStart);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    // Start and end are checked together. The end is the next day start, matching the >= and <
    // bounds in the preparing statement.
    const QDateTime at = KitchenFixture::at(now);
    QCOMPARE(TradingDayStart(dayStart, at), start);
    QCOMPARE(TradingDayEnd(dayStart, at), end);
}

void TestOrderScreen::preparingSql_data()
{
    QTest::addColumn<bool>("monitor");
    QTest::newRow("no preparation monitor") << false;
    QTest::newRow("preparation monitor") << true;
}

// Both day limits go in as the connection's date-time literals.
void TestOrderScreen::preparingSql()
{
    QFETCH(bool, monitor);
    KitchenFixture f;
    // At 02:00 the trading day began at 05:00 the day before, so both limits are 05:00, one day
    // apart. They are written in the fixture connection's dash-separated literal form.
    f.doubles.clock.set(KitchenFixture::at(QTime(2, 0)));
    f.settings.PrepMonitorActive = monitor;
    auto screen = f.makeScreen();
    // Called directly, without Show, to build the statement. The empty modal record confirms the
    // query ran without raising the failure box.
    screen->QueryPreparingInvoices();
    QCOMPARE(screen->qryInvoices.sql(),
             expectedPreparing("2026-12-10 05:00:00", "2026-12-11 05:00:00", monitor));
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestOrderScreen::finishedSql()
{
    KitchenFixture f;
    f.settings.PrepMonitorActive = true; // no oven condition in this view
    auto screen = f.makeScreen();
    // With the fixture's default clock the trading day is the later one. The joins and day limits
    // stay, but the cooked test is reversed and the list is sorted latest due first.
    screen->QueryFinishedInvoices();
    // mid(0, 8) keeps the SELECT, FROM, join conditions and both date bounds, and drops everything
    // from the cooked condition on.
    QStringList expected = expectedPreparing("2026-12-11 05:00:00", "2026-12-12 05:00:00", false).mid(0, 8);
    expected << "   AND TimeStampCooked IS NOT NULL"
             << "   AND Status = 0"
             << "ORDER BY TimeDue DESC";
    QCOMPARE(screen->qryInvoices.sql(), expected);
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestOrderScreen::sqlServerTexts()
{
    // The SQL Server dialect writes date-time literals in its own form, without dashes. The
    // builders paste those texts as given, so only the literals differ between dialects.
    const pw::db::SqlServerDialect server;
    const QDateTime start = TradingDayStart(5.0 / 24, KitchenFixture::at(QTime(2, 0)));
    const QDateTime end = TradingDayEnd(5.0 / 24, KitchenFixture::at(QTime(2, 0)));
    QCOMPARE(PreparingInvoicesSql(server.dateTimeText(start), server.dateTimeText(end), true),
             expectedPreparing("20261210 05:00:00", "20261211 05:00:00", true));
    // The mark updates only a row still uncooked and not voided, so a stale mark from another
    // station matches nothing. Several tests below rely on this guard.
    QCOMPARE(
        MarkDoneSql(server.dateTimeText(KitchenFixture::at(QTime(18, 7, 5))), 42),
        QString("UPDATE Invoices SET TimeStampCooked = '20261211 18:07:05' WHERE Invoices.InvoiceNum = 42"
                " AND TimeStampCooked is NULL AND Status = 0"));
    // Undo has no such guard: it clears the stamp whatever state the row is in.
    QCOMPARE(UndoDoneSql(42),
             QString("UPDATE Invoices SET TimeStampCooked = null WHERE Invoices.InvoiceNum = 42"));
    // Line items come back in LineNum order, which lineItemsAndMoves relies on when it adds lines
    // out of order.
    QCOMPARE(LineItemsSql(42), QStringList({"SELECT Quantity, Code, ItemDesc, Size", "FROM LineItem",
                                            "WHERE LineItem.InvoiceNum = 42", "ORDER BY LineNum ASC"}));
}

void TestOrderScreen::lateness_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<double>("foodPrep");
    QTest::addColumn<int>("expected");
    const double twelve = 12 * kMinute;
    const double five = 5 * kMinute;
    // With the order due at 18:00 it is NotDue before 18:00 and Due from 18:00. It turns Late at
    // 18:07 with twelve minutes of prep, or at 18:03 with five. Each row pins one edge to the
    // second.
    QTest::newRow("17:59 not due") << QTime(17, 59, 59) << twelve << int(TLateness::NotDue);
    QTest::newRow("18:00 due") << QTime(18, 0) << twelve << int(TLateness::Due);
    QTest::newRow("18:06:59 due") << QTime(18, 6, 59) << twelve << int(TLateness::Due);
    QTest::newRow("18:07 late") << QTime(18, 7) << twelve << int(TLateness::Late);
    QTest::newRow("five minutes: 18:02 due") << QTime(18, 2, 59) << five << int(TLateness::Due);
    QTest::newRow("five minutes: 18:03 late") << QTime(18, 3) << five << int(TLateness::Late);
}

void TestOrderScreen::lateness()
{
    QFETCH(QTime, now);
    QFETCH(double, foodPrep);
    QFETCH(int, expected);
    // The due time is fixed at 18:00 on the fixture's day, and only now and the prep time vary.
    QCOMPARE(int(Lateness(KitchenFixture::at(now), KitchenFixture::at(QTime(18, 0)), foodPrep)), expected);
}

void TestOrderScreen::cellColours_data()
{
    QTest::addColumn<int>("invoiceNum");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("font");
    QTest::addColumn<bool>("hasDue");
    const QColor none;
    // Unselected due and late rows get a yellow or red background with black text. Selected rows
    // swap this into a black background with the state's colour as the text. A row not yet due
    // gets no colour either way, held as an invalid QColor.
    QTest::newRow("17:59") << 1 << QTime(17, 59) << false << none << none << true;
    QTest::newRow("17:59 selected") << 1 << QTime(17, 59) << true << none << none << true;
    QTest::newRow("18:00") << 1 << QTime(18, 0) << false << QColor(Qt::yellow) << QColor(Qt::black) << true;
    QTest::newRow("18:06 selected") << 1 << QTime(18, 6) << true << QColor(Qt::black) << QColor(Qt::yellow)
                                    << true;
    QTest::newRow("18:07") << 1 << QTime(18, 7) << false << QColor(Qt::red) << QColor(Qt::black) << true;
    QTest::newRow("18:07 selected") << 1 << QTime(18, 7) << true << QColor(Qt::black) << QColor(Qt::red)
                                    << true;
    // With invoice number 0 a selected row shows black on white and an unselected one shows
    // nothing, whatever the time.
    QTest::newRow("no row, selected")
        << 0 << QTime(18, 7) << true << QColor(Qt::black) << QColor(Qt::white) << true;
    QTest::newRow("no row") << 0 << QTime(18, 7) << false << none << none << true;
    // A due time that was never written reads as day 0: long overdue.
    QTest::newRow("no due time") << 1 << QTime(17, 0) << false << QColor(Qt::red) << QColor(Qt::black)
                                 << false;
}

void TestOrderScreen::cellColours()
{
    QFETCH(int, invoiceNum);
    QFETCH(QTime, now);
    QFETCH(bool, highlighted);
    QFETCH(QColor, brush);
    QFETCH(QColor, font);
    QFETCH(bool, hasDue);
    // When hasDue is false the due time is a default QDateTime, which the note above says counts
    // as long overdue, so it is red even at 17:00.
    const TColourRow row{invoiceNum, hasDue ? KitchenFixture::at(QTime(18, 0)) : QDateTime(), {}};
    // The second argument is false in every row. The twelve-minute prep makes 18:07 late here, as
    // in lateness.
    const TCellColours colours =
        CalcCellColors(row, false, KitchenFixture::at(now), 12 * kMinute, highlighted);
    QCOMPARE(colours.brush, brush);
    QCOMPARE(colours.font, font);
}

// The grid's model gives the colours and calculated fields of each row, as of now.
void TestOrderScreen::gridRowsColouredAndCalculated()
{
    KitchenFixture f;
    // At 18:00, order 7 (due 18:00) is Due and order 8 (due 18:30) is not yet due, so only row 0
    // is coloured.
    f.doubles.clock.set(KitchenFixture::at(QTime(18, 0)));
    f.addOrder(7, QTime(18, 0));
    KitchenFixture::Order later;
    later.due = KitchenFixture::at(QTime(18, 30));
    // A name with an apostrophe checks that quoted text reaches the model unchanged.
    later.name = "Sean O'Brien";
    f.addOrder(8, later);
    auto screen = f.makeScreen();
    screen->Show();
    auto& model = screen->InvoicesModel();
    QCOMPARE(model.rowCount(), 2);
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };
    QCOMPARE(cell(0, TInvoicesModel::colOrderNum).toString(), QString("7"));
    QCOMPARE(cell(1, TInvoicesModel::colNotifyName).toString(), QString("Sean O'Brien"));
    QCOMPARE(cell(0, TInvoicesModel::colCashierName).toString(), QString("Anna O'Brien"));
    // Lapsed reads 00:30 at 18:00 and 00:37 at 18:07 with no refresh in between. It and the
    // colours are worked out from the clock each time data() is called.
    QCOMPARE(cell(0, TInvoicesModel::colLapsed).toString(), QString("00:30"));
    QCOMPARE(cell(0, TInvoicesModel::colOrderNum, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    QVERIFY(!cell(1, TInvoicesModel::colOrderNum, Qt::BackgroundRole).isValid());
    // Worked out as drawn: seven minutes on the row is late.
    f.doubles.clock.set(KitchenFixture::at(QTime(18, 7)));
    QCOMPARE(cell(0, TInvoicesModel::colOrderNum, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // HighlightFontRole gives the text colour for the row drawn selected, which for a late row is
    // red, as in cellColours.
    QCOMPARE(cell(0, TInvoicesModel::colOrderNum, TInvoicesModel::HighlightFontRole).value<QColor>(),
             QColor(Qt::red));
    QCOMPARE(cell(0, TInvoicesModel::colLapsed).toString(), QString("00:37"));
    QCOMPARE(model.headerData(TInvoicesModel::colLapsed, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("Lapsed"));
    // The preparing view shows Lapsed and hides the lead-time column, and
    // finishedViewColouredByCookedTime expects the reverse.
    QVERIFY(screen->State().LapsedVisible);
    QVERIFY(!screen->State().LeadTimeVisible);
}

void TestOrderScreen::finishedViewColouredByCookedTime()
{
    KitchenFixture f;
    // onTime keeps the default due time and is cooked before it. lateOne is cooked eight minutes
    // after its 17:50 due time.
    KitchenFixture::Order onTime;
    onTime.cooked = KitchenFixture::at(QTime(17, 55));
    f.addOrder(1, onTime);
    KitchenFixture::Order lateOne;
    lateOne.due = KitchenFixture::at(QTime(17, 50));
    lateOne.cooked = KitchenFixture::at(QTime(17, 58));
    f.addOrder(2, lateOne);
    auto screen = f.makeScreen();
    screen->Show();
    // Keypad 6 switches to the finished view, which changes the captions and turns the mark button
    // into Undo.
    screen->KeyDown(102);
    QVERIFY(screen->State().FShowingFinished);
    QCOMPARE(screen->State().ViewStatusCaption, QString("Already Prepared"));
    QCOMPARE(screen->State().BtnMarkCaption, QString("Undo (4)"));
    QVERIFY(!screen->State().LapsedVisible);
    QVERIFY(screen->State().LeadTimeVisible);
    auto& model = screen->InvoicesModel();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1, 2})); // latest due first
    // In this view the colour comes from the cooked time against the due time, not from the clock.
    // 17:55 before its due time stays uncoloured, while 17:58 against 17:50 is red.
    QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // Lead time runs up to the cooked time: 17:55 gives 00:25, from the same start that made
    // Lapsed 00:30 at 18:00.
    QCOMPARE(model.data(model.index(0, TInvoicesModel::colLeadTime), Qt::DisplayRole).toString(),
             QString("00:25"));
}

void TestOrderScreen::keypadTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("action");
    // Only the keypad codes named with an action act. Keypad 1, 3, 7, Enter and the main-row 4 all
    // map to kaNone.
    QTest::newRow("0 quits") << 96 << int(TOrderScreen::kaQuit);
    QTest::newRow("1") << 97 << int(TOrderScreen::kaNone);
    QTest::newRow("2 down") << 98 << int(TOrderScreen::kaMoveDown);
    QTest::newRow("3") << 99 << int(TOrderScreen::kaNone);
    QTest::newRow("4 marks") << 100 << int(TOrderScreen::kaMark);
    QTest::newRow("5 displays") << 101 << int(TOrderScreen::kaDisplay);
    QTest::newRow("6 switches") << 102 << int(TOrderScreen::kaSwitchView);
    QTest::newRow("7") << 103 << int(TOrderScreen::kaNone);
    QTest::newRow("8 up") << 104 << int(TOrderScreen::kaMoveUp);
    QTest::newRow("Enter") << 13 << int(TOrderScreen::kaNone);
    QTest::newRow("main 4") << 52 << int(TOrderScreen::kaNone);
}

void TestOrderScreen::keypadTable()
{
    QFETCH(int, key);
    QFETCH(int, action);
    // KeypadAction is called on the class, so the map is checked without a screen.
    QCOMPARE(int(TOrderScreen::KeypadAction(key)), action);
}

void TestOrderScreen::buttonHeights_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    // The height is panel divided by count, rounded half to even. 603 / 6 = 100.5 goes down to
    // 100, while 609 / 6 = 101.5 goes up to 102.
    QTest::newRow("exact") << 600 << 6 << 100;
    QTest::newRow("below half") << 601 << 6 << 100;
    QTest::newRow("above half") << 604 << 6 << 101;
    QTest::newRow("half to even down") << 603 << 6 << 100; // 100.5
    QTest::newRow("half to even up") << 609 << 6 << 102;   // 101.5
    // A count of 0 yields 0 instead of a division by zero.
    QTest::newRow("no controls") << 600 << 0 << 0;
}

void TestOrderScreen::buttonHeights()
{
    QFETCH(int, panel);
    QFETCH(int, count);
    QFETCH(int, height);
    QCOMPARE(ButtonHeight(panel, count), height);
}

void TestOrderScreen::markSelectedStampsAndPrints()
{
    KitchenFixture f;
    const int first = f.addOrder(101, QTime(18, 0));
    const int second = f.addOrder(102, QTime(18, 20));
    auto screen = f.makeScreen();
    screen->Show();
    // Keypad 2 moves the selection to the second row, order 102 due 18:20, so the mark must not
    // hit the first row.
    screen->KeyDown(98);
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 102);
    // The cooked stamp takes the clock's time at the press, here 18:07:30.
    f.doubles.clock.set(KitchenFixture::at(QTime(18, 7, 30)));
    screen->KeyDown(100);
    // GenericDB->Query holds the last statement run, here the guarded update for the selected
    // invoice.
    QCOMPARE(GenericDB->Query.sqlText(),
             "UPDATE Invoices SET TimeStampCooked = '2026-12-11 18:07:30' WHERE Invoices.InvoiceNum = " +
                 QString::number(second) + " AND TimeStampCooked is NULL AND Status = 0");
    QCOMPARE(f.cooked(second).toString(), QString("2026-12-11 18:07:30"));
    QVERIFY(f.cooked(first).isNull());
    // The label callback gets the invoice number and the order number, once, and only for the
    // stamped order.
    QCOMPARE(f.printed, (QList<QPair<int, int>>{{second, 102}}));
    // After the mark the list is read again, so the stamped order drops off and the refresh timer
    // is running.
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({101}));
    QVERIFY(screen->timerRefreshData().isActive());
}

// SQLite lets invoice numbers grow past 2^31: the order chosen is the order stamped,
// labelled and undone, not one whose number wrapped around.
void TestOrderScreen::invoiceNumbersPast32Bits()
{
    KitchenFixture f;
    f.addOrder(101, QTime(18, 0));
    f.addOrder(102, QTime(18, 20));
    // Shifts every invoice past the 32-bit range. The first order's invoice becomes 3000000000, a
    // value an int cannot hold.
    f.db.exec(QStringLiteral("UPDATE Invoices SET InvoiceNum = InvoiceNum + 2999999999"));
    QList<QPair<qint64, int>> printed;
    // A screen built by hand with a label callback that takes qint64, so a cut-down number would
    // show up in printed.
    TOrderScreen screen(
        &f.db.connection(), [&f] { return f.settings; },
        [&](qint64 invoice, int order) {
            printed.append({invoice, order});
        });
    screen.Show();
    QCOMPARE(screen.InvoicesModel().InvoiceNum(0), qint64(3000000000));
    screen.KeyDown(100);
    // The stamp lands on the row with the wide number, and exactly one invoice is left uncooked.
    QVERIFY(!f.db.scalar(QStringLiteral("SELECT TimeStampCooked FROM Invoices WHERE InvoiceNum = 3000000000"))
                 .isNull());
    QCOMPARE(f.db.count(QStringLiteral("Invoices"), QStringLiteral("TimeStampCooked IS NULL")), 1);
    QCOMPARE(printed, (QList<QPair<qint64, int>>{{3000000000, 101}}));

    // Switching to the finished view and pressing 4 undoes that mark through the same wide number,
    // leaving both invoices uncooked.
    screen.KeyDown(102);
    screen.KeyDown(100);
    QCOMPARE(f.db.count(QStringLiteral("Invoices"), QStringLiteral("TimeStampCooked IS NULL")), 2);
}

void TestOrderScreen::undoInFinishedViewPrintsNothing()
{
    KitchenFixture f;
    KitchenFixture::Order done;
    done.cooked = KitchenFixture::at(QTime(18, 1));
    // Cooked at 18:01, the order is absent from the preparing list and appears only in the
    // finished view.
    const int invoice = f.addOrder(201, done);
    auto screen = f.makeScreen();
    screen->Show();
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
    screen->KeyDown(102);
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({201}));
    // In the finished view keypad 4 runs the unguarded undo statement and prints no labels.
    screen->KeyDown(100);
    QCOMPARE(GenericDB->Query.sqlText(),
             "UPDATE Invoices SET TimeStampCooked = null WHERE Invoices.InvoiceNum = " +
                 QString::number(invoice));
    QVERIFY(f.cooked(invoice).isNull());
    QVERIFY(f.printed.isEmpty());
    // The list is read again in the same view, now empty. Switching back to preparing then shows
    // the undone order.
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
    QVERIFY(screen->State().FShowingFinished);
    screen->KeyDown(102);
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({201}));
}

void TestOrderScreen::markOfVanishedOrderPrintsNothing()
{
    KitchenFixture f;
    const int invoice = f.addOrder(1, QTime(18, 0));
    auto screen = f.makeScreen();
    screen->Show();
    // The row is deleted while the screen still lists it. The guarded update matches nothing, so
    // no label is printed and the refresh drops the order.
    f.db.exec(QStringLiteral("DELETE FROM Invoices WHERE InvoiceNum = %1").arg(invoice));
    screen->KeyDown(100);
    QVERIFY(f.printed.isEmpty());
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
}

// The list on screen was read a while ago: by the time the cook presses 4 the
// order may have been stamped at another station (or by this one before its
// refresh) or voided at the till. It is not stamped again and gets no labels.
void TestOrderScreen::markOfOrderNoLongerWaiting_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("cookedAfter");
    // cookedAfter is the stamp expected afterwards. The other station's 18:05:00 stays rather than
    // moving to the clock's time, and a voided order stays unstamped, whose null reads as an empty
    // string.
    QTest::newRow("stamped at another station")
        << "UPDATE Invoices SET TimeStampCooked = '2026-12-11 18:05:00'"
        << "2026-12-11 18:05:00";
    QTest::newRow("voided at the till") << "UPDATE Invoices SET Status = 2"
                                        << "";
}

void TestOrderScreen::markOfOrderNoLongerWaiting()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, cookedAfter);
    KitchenFixture f;
    const int invoice = f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 10));
    auto screen = f.makeScreen();
    screen->Show();
    // The change is made after Show, so the screen still lists and selects order 1 when 4 is
    // pressed.
    f.db.exec(meanwhile + QStringLiteral(" WHERE InvoiceNum = %1").arg(invoice));
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 1);
    screen->KeyDown(100);
    QCOMPARE(f.cooked(invoice).toString(), cookedAfter);
    QVERIFY(f.printed.isEmpty());
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({2})); // read again
    // Finding nothing to mark is not treated as a failure, so no box is shown.
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

// The label run fails after the order was stamped: the failure goes to the caller,
// and the list is read again all the same, so that the next press is not a second
// mark of the same order. Another station whose list still shows the order
// neither moves its cooked time nor prints its labels again.
void TestOrderScreen::failedLabelRunStillRefreshes()
{
    KitchenFixture f;
    const int invoice = f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 10));
    // other is a second station on the same database, using the fixture's printer record. It is
    // shown before the mark, so its list still holds order 1.
    auto other = f.makeScreen();
    other->Show();
    int runs = 0;
    // This station's callback counts its calls and throws, so the label run fails after the update
    // has gone through.
    auto screen = std::make_unique<TOrderScreen>(
        &f.db.connection(), [&] { return f.settings; },
        [&](int, int) {
            ++runs;
            throw pw::Exception("Label printer out of paper");
        });
    screen->Show();
    // The exception leaves KeyDown after exactly one label run. The stamp made at the default
    // clock time, 18:07, stays in the database.
    QVERIFY_THROWS_EXCEPTION(pw::Exception, screen->KeyDown(100));
    QCOMPARE(runs, 1);
    QCOMPARE(f.cooked(invoice).toString(), QString("2026-12-11 18:07:00"));
    // Refreshed all the same: the stamped order is off the list, the next press is another order's.
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({2}));
    QVERIFY(screen->timerRefreshData().isActive());

    // The other station still shows it; its press changes nothing.
    f.doubles.clock.set(KitchenFixture::at(QTime(18, 9)));
    // Two minutes later the other station presses 4 on its stale row. The guarded update keeps
    // 18:07:00, its printer record stays empty, and its list is read again without the order.
    QCOMPARE(KitchenFixture::selectedOrder(*other), 1);
    other->KeyDown(100);
    QCOMPARE(f.cooked(invoice).toString(), QString("2026-12-11 18:07:00"));
    QVERIFY(f.printed.isEmpty());
    QCOMPARE(KitchenFixture::orderNums(*other), QList<int>({2}));
}

// A key held down repeats. Moving may run on; mark, display, switch and quit act once.
void TestOrderScreen::heldKeysRepeatOnlyMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("marked");
    QTest::addColumn<bool>("lineItems");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("row");
    // Each row gives the result of one press and four repeats: how many orders are marked, whether
    // items show, whether the finished view shows, and the selected row when no items show.
    QTest::newRow("4 marks one order") << 100 << 1 << false << false << 0;
    QTest::newRow("5 shows the items once") << 101 << 0 << true << false << 0;
    // The finished view has no cooked orders here, so its selected row is -1.
    QTest::newRow("6 switches once") << 102 << 0 << false << true << -1;
    // Down starts at row 0 and stops at row 3, the last of four rows. Up cannot go above row 0.
    QTest::newRow("2 runs down the list") << 98 << 0 << false << false << 3;
    QTest::newRow("8 runs up the list") << 104 << 0 << false << false << 0;
}

void TestOrderScreen::heldKeysRepeatOnlyMoves()
{
    QFETCH(int, key);
    QFETCH(int, marked);
    QFETCH(bool, lineItems);
    QFETCH(bool, finished);
    QFETCH(int, row);
    KitchenFixture f;
    for (int order = 1; order <= 4; ++order)
        f.addLine(f.addOrder(order, QTime(18, order)), 1, "MARG", "Margherita");
    auto screen = f.makeScreen();
    bool closeRequested = false;
    QObject::connect(screen.get(), &TOrderScreen::closeRequested, [&] { closeRequested = true; });
    screen->Show();
    screen->KeyDown(key);
    // The second argument marks the press as an auto-repeat, which only the move keys act on.
    for (int repeat = 0; repeat < 4; ++repeat)
        screen->KeyDown(key, true);
    QCOMPARE(f.printed.size(), marked);
    QCOMPARE(f.db.count("Invoices", "TimeStampCooked IS NOT NULL"), marked);
    QCOMPARE(screen->State().LineItemsShown, lineItems);
    QCOMPARE(screen->State().FShowingFinished, finished);
    if (!lineItems)
        QCOMPARE(screen->InvoiceRow(), row);
    // Keypad 0 held after another key does not end the program; pressed, it does.
    screen->KeyDown(96, true);
    QVERIFY(!closeRequested);
    screen->KeyDown(96);
    QVERIFY(closeRequested);
}

// The items on screen are those of the order keypad 4 marks. When that order
// leaves the list (marked at another station), the screen goes back to the list.
void TestOrderScreen::lineItemsOfVanishedOrderGoBackToTheList()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    const int shown = f.addOrder(2, QTime(18, 10));
    f.addLine(shown, 1, "MARG", "Margherita");
    f.addOrder(3, QTime(18, 20));
    auto screen = f.makeScreen();
    screen->Show();
    // Keypad 2 selects order 2, the one with a line, before the button shows its items.
    screen->KeyDown(98);
    screen->ClickDisplayButton();
    const auto& state = screen->State();
    QVERIFY(state.LineItemsShown);
    QVERIFY(state.BtnDisplayEnabled);

    // Still listed: the items stay, with their order selected wherever it moved.
    f.addOrder(4, QTime(17, 50));
    // Calling the refresh timer's slot runs one timed refresh. The new, earlier order pushes order
    // 2 down a row, but the items stay and the selection follows the order.
    screen->timerRefreshDataTimer();
    QVERIFY(state.LineItemsShown);
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 2);

    f.db.exec(QStringLiteral("UPDATE Invoices SET TimeStampCooked = '2026-12-11 18:06:00' "
                             "WHERE InvoiceNum = %1")
                  .arg(shown));
    // Once order 2 is stamped it leaves the preparing list, so the refresh closes the items and
    // restores the list's buttons and captions.
    screen->timerRefreshDataTimer();
    QVERIFY(!state.LineItemsShown);
    QCOMPARE(state.BtnDisplayCaption, QString("Display (5)"));
    QVERIFY(state.BtnMarkEnabled);
    QVERIFY(state.BtnSwitchViewEnabled);
    QVERIFY(state.BtnDisplayEnabled);
    // The display button shows items again with its next click.
    QCOMPARE(state.DisplayBinding, TDisplayBinding::BtnDisplayClick);
    screen->ClickDisplayButton();
    QVERIFY(state.LineItemsShown);
}

void TestOrderScreen::lineItemsAndMoves()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    const int invoice = f.addOrder(2, QTime(18, 10));
    // Lines go in with LineNum 2, 1 and 3. The optional last argument is the quantity, so the
    // chips line has 2 and the drink 1.5.
    f.addLine(invoice, 2, "CHIPS", "Chips", 2);
    f.addLine(invoice, 1, "MARG", "Margherita");
    f.addLine(invoice, 3, "COKE", "Coke 330ml", 1.5);
    auto screen = f.makeScreen();
    screen->Show();
    QCOMPARE(screen->State().BtnDisplayCaption, QString("Display (5)"));
    // Keypad 2 selects order 2 and keypad 5 shows its items. While they show, mark and switch are
    // disabled and the display button reads Back.
    screen->KeyDown(98);
    screen->KeyDown(101);
    const auto& state = screen->State();
    QVERIFY(state.LineItemsShown);
    QCOMPARE(state.BtnDisplayCaption, QString("Back (5)"));
    QVERIFY(!state.BtnMarkEnabled);
    QVERIFY(!state.BtnSwitchViewEnabled);
    QCOMPARE(screen->qryLineItem.sql(), LineItemsSql(invoice));
    auto& lines = screen->LineItemsModel();
    QCOMPARE(lines.rowCount(), 3);
    const auto cell = [&](int row, int column) {
        return lines.data(lines.index(row, column), Qt::DisplayRole).toString();
    };
    // Rows follow LineNum, so Margherita (LineNum 1) comes first and the chips line second. The
    // quantity 1.5 is shown as it is stored.
    QCOMPARE(cell(0, 3), QString("Margherita"));
    QCOMPARE(cell(1, 0), QString("2"));
    QCOMPARE(cell(2, 0), QString("1.5"));
    QCOMPARE(lines.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Description"));
    // 2 and 8 now move through the line items; the order stays selected.
    QCOMPARE(screen->LineItemRow(), 0);
    // Moves inside the items stop at the last row, 2, and do not wrap.
    screen->KeyDown(98);
    screen->KeyDown(98);
    QCOMPARE(screen->LineItemRow(), 2);
    screen->KeyDown(98);
    QCOMPARE(screen->LineItemRow(), 2);
    screen->KeyDown(104);
    QCOMPARE(screen->LineItemRow(), 1);
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 2);
    // Keypad 5 again goes back to the list, and keypad 8 then moves the order selection from order
    // 2 to order 1.
    screen->KeyDown(101);
    QVERIFY(!state.LineItemsShown);
    QCOMPARE(state.BtnDisplayCaption, QString("Display (5)"));
    QVERIFY(state.BtnMarkEnabled);
    QVERIFY(state.BtnSwitchViewEnabled);
    screen->KeyDown(104);
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 1);
}

// The button swaps its handler on every click; a keypad 5 in between leaves
// the next click to hide the items and the one after to change nothing.
void TestOrderScreen::displayButtonRebinds()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    auto screen = f.makeScreen();
    screen->Show();
    const auto& state = screen->State();
    // The first click shows the items and rebinds the button to BackClick. The second click hides
    // them and rebinds it to BtnDisplayClick.
    screen->ClickDisplayButton();
    QVERIFY(state.LineItemsShown);
    QCOMPARE(state.DisplayBinding, TDisplayBinding::BackClick);
    screen->ClickDisplayButton();
    QVERIFY(!state.LineItemsShown);
    QCOMPARE(state.DisplayBinding, TDisplayBinding::BtnDisplayClick);
    // Keypad 5 shows the items without touching the binding, so the button stays on
    // BtnDisplayClick while items are shown.
    screen->KeyDown(101);
    QVERIFY(state.LineItemsShown);
    screen->ClickDisplayButton();
    QVERIFY(!state.LineItemsShown);
    screen->ClickDisplayButton();
    QVERIFY(!state.LineItemsShown);
    QCOMPARE(state.DisplayBinding, TDisplayBinding::BtnDisplayClick);
}

void TestOrderScreen::countdownReturnsAtSixteenthTick()
{
    KitchenFixture f;
    auto screen = f.makeScreen();
    screen->Show();
    const auto& state = screen->State();
    // Captions use \r as the line break. The bracketed number is the key when no countdown runs.
    QCOMPARE(state.BtnSwitchViewCaption, QString("Switch\r View (6)"));
    // Switching to the finished view starts a one-second return timer, whose ticks are driven by
    // hand here.
    screen->KeyDown(102);
    QVERIFY(screen->TmrShowUnprepared().isActive());
    QCOMPARE(screen->TmrShowUnprepared().interval(), 1000);
    for (int tick = 1; tick <= 15; ++tick) {
        screen->TmrShowUnpreparedTimer();
        // After tick n the caption shows 16 - n, from 15 down to 1, and the view stays finished.
        QCOMPARE(state.BtnSwitchViewCaption, QString("Switch\r View (%1)").arg(16 - tick));
        QCOMPARE(state.CountDownTicks, tick);
        QVERIFY(state.FShowingFinished);
    }
    // The sixteenth tick returns to the preparing view, restores the key captions and stops the
    // timer.
    screen->TmrShowUnpreparedTimer();
    QVERIFY(!state.FShowingFinished);
    QCOMPARE(state.ViewStatusCaption, QString("To be Prepared"));
    QCOMPARE(state.BtnMarkCaption, QString("Done (4)"));
    QCOMPARE(state.BtnSwitchViewCaption, QString("Switch\r View (6)"));
    QVERIFY(!screen->TmrShowUnprepared().isActive());
}

void TestOrderScreen::countdownPausedWhileLineItemsShow()
{
    KitchenFixture f;
    KitchenFixture::Order done;
    done.cooked = KitchenFixture::at(QTime(18, 1));
    f.addOrder(1, done);
    auto screen = f.makeScreen();
    screen->Show();
    screen->KeyDown(102);
    // Three ticks leave CountDownTicks at 3.
    for (int tick = 0; tick < 3; ++tick)
        screen->TmrShowUnpreparedTimer();
    // Showing line items stops the countdown. Going back restarts it without resetting the count,
    // so the next tick makes 4 and the caption 16 - 4 = 12.
    screen->KeyDown(101);
    QVERIFY(screen->State().LineItemsShown);
    QVERIFY(!screen->TmrShowUnprepared().isActive());
    screen->KeyDown(101);
    QVERIFY(screen->TmrShowUnprepared().isActive());
    screen->TmrShowUnpreparedTimer();
    QCOMPARE(screen->State().CountDownTicks, 4);
    QCOMPARE(screen->State().BtnSwitchViewCaption, QString("Switch\r View (12)"));
}

void TestOrderScreen::emptyListIgnoresKeys()
{
    KitchenFixture f;
    auto screen = f.makeScreen();
    screen->Show();
    QVERIFY(!screen->State().BtnDisplayEnabled);
    // With no rows, mark, display and both moves do nothing. No statement goes through
    // GenericDB->Query, no label is printed, no items open, and the row stays -1.
    for (int key : {100, 101, 98, 104})
        screen->KeyDown(key);
    QVERIFY(GenericDB->Query.sql().isEmpty());
    QVERIFY(f.printed.isEmpty());
    QVERIFY(!screen->State().LineItemsShown);
    QCOMPARE(screen->State().BtnDisplayCaption, QString("Display (5)"));
    QCOMPARE(screen->InvoiceRow(), -1);
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestOrderScreen::cashierWithoutAttendOrEmployee()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    KitchenFixture::Order noAttend;
    // The third argument is the invoice's cashier link. Here 9999 matches no Attend row, and
    // orphanShift is an Attend row whose employee matches no Employee, so the joins drop both
    // orders.
    f.addOrder(2, noAttend, 9999);
    const qint64 orphanShift = f.db.insert("Attend", {{"EmpNum", 8888}});
    f.addOrder(3, noAttend, orphanShift);
    KitchenFixture::Order cooked;
    cooked.cooked = KitchenFixture::at(QTime(18, 1));
    f.addOrder(4, cooked, 9999);
    f.addOrder(5, cooked, orphanShift);
    auto screen = f.makeScreen();
    screen->Show();
    // Only order 1 has the full Attend and Employee chain. The finished view drops the two broken
    // cooked orders the same way.
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
    screen->KeyDown(102);
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
}

void TestOrderScreen::prepMonitorSetting()
{
    KitchenFixture f;
    KitchenFixture::Order notInOven;
    // An empty oven time leaves OvenTimeStamp null.
    notInOven.oven = {};
    const int invoice = f.addOrder(1, notInOven);
    f.addOrder(2, QTime(18, 5));
    KitchenFixture::Order voided;
    // Status 2 fails the Status = 0 condition, so the order is out of both views.
    voided.status = 2;
    f.addOrder(3, voided);
    KitchenFixture::Order yesterday;
    // Taken at 17:30 the day before, which is before this trading day's start.
    yesterday.date = KitchenFixture::at(QTime(17, 30), -1);
    f.addOrder(4, yesterday);
    f.settings.PrepMonitorActive = true;
    auto screen = f.makeScreen();
    screen->Show();
    // With the monitor on, order 2 is the only live order of the day that has an oven stamp.
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({2}));
    f.settings.PrepMonitorActive = false;
    // RefreshData uses the changed setting, so with the monitor off order 1 is listed as well.
    screen->RefreshData();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1, 2}));
    // Cooked without ever being in the oven, it is listed as finished all the same.
    f.settings.PrepMonitorActive = true;
    f.db.exec(
        QStringLiteral("UPDATE Invoices SET TimeStampCooked = '2026-12-11 18:02:00' WHERE InvoiceNum = %1")
            .arg(invoice));
    screen->KeyDown(102);
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
}

void TestOrderScreen::selectionKeptByKey()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    f.addOrder(2, QTime(18, 10));
    f.addOrder(3, QTime(18, 20));
    auto screen = f.makeScreen();
    screen->Show();
    // Keypad 2 selects order 2 on row 1.
    screen->KeyDown(98);
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 2);
    f.addOrder(4, QTime(17, 50)); // lists first and pushes the others down
    screen->timerRefreshDataTimer();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({4, 1, 2, 3}));
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 2);
    // The selection follows the order rather than the row index: order 2 now sits on row 2.
    QCOMPARE(screen->InvoiceRow(), 2);
    // An order that left the list gives the selection back to the first row.
    f.db.exec("UPDATE Invoices SET Status = 1 WHERE OrderNum = 2");
    // Status 1 takes order 2 out of the list, so the selection falls back to row 0, which holds
    // order 4.
    screen->RefreshData();
    QCOMPARE(KitchenFixture::selectedOrder(*screen), 4);
}

void TestOrderScreen::settingsReadAtEachQuery()
{
    KitchenFixture f;
    // At 05:30 with the default 05:00 day start, the day began at 05:00 today, so the order taken
    // at 05:10 is listed.
    f.doubles.clock.set(KitchenFixture::at(QTime(5, 30)));
    KitchenFixture::Order early;
    early.date = KitchenFixture::at(QTime(5, 10));
    early.due = KitchenFixture::at(QTime(5, 40));
    f.addOrder(1, early);
    // Changes to f.settings below take effect at the next RefreshData, without a new screen.
    auto screen = f.makeScreen();
    screen->Show();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
    f.settings.DayStart = 6.0 / 24; // the day now began yesterday at 06:00 and ends 06:00 today
    screen->RefreshData();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
    f.settings.DayStart = 5.25 / 24; // 05:15: after the order was taken
    screen->RefreshData();
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
}

void TestOrderScreen::failureMessages_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("whatFailed");
    QTest::addColumn<QString>("raisedIn");
    // raisedIn is the place the box names, which depends on the view whose refresh failed.
    QTest::newRow("preparing") << false << "Failed to refresh invoices that are being prepared"
                               << "TFrmPlatewatch.QueryPreparingInvoices";
    QTest::newRow("finished") << true << "Failed to refresh finished invoices"
                              << "TFrmPlatewatch.QueryFinishedInvoices";
}

void TestOrderScreen::failureMessages()
{
    QFETCH(bool, finished);
    QFETCH(QString, whatFailed);
    QFETCH(QString, raisedIn);
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    KitchenFixture::Order cooked;
    cooked.cooked = KitchenFixture::at(QTime(18, 1));
    f.addOrder(2, cooked);
    auto screen = f.makeScreen();
    screen->Show();
    if (finished)
        screen->KeyDown(102);
    QCOMPARE(screen->InvoicesModel().rowCount(), 1);
    // Renaming Employee breaks the join while the connection stays open, so the refresh query
    // fails with a database error.
    f.db.exec("ALTER TABLE Employee RENAME TO Staff");
    // The expected reason is whatever the database reports for the screen's own statement.
    const QString reason = reasonFor(f.db.connection(), screen->qryInvoices.sql());
    QVERIFY(!reason.isEmpty());
    screen->RefreshData();
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    const auto& shown = f.doubles.modal.last();
    QCOMPARE(shown.kind, QString("Error"));
    QCOMPARE(shown.buttons, QStringList({"OK"}));
    // The parts are joined with \r, with an empty line before the place that raised the error.
    QCOMPARE(shown.text, whatFailed + "\rReason: " + reason + "\r\rException Raised In: " + raisedIn);
    // The list stays empty until a refresh succeeds; the timer runs again.
    QCOMPARE(screen->InvoicesModel().rowCount(), 0);
    QVERIFY(!screen->State().BtnDisplayEnabled);
    QVERIFY(screen->timerRefreshData().isActive());
    QCOMPARE(screen->State().FShowingFinished, finished);
    f.db.exec("ALTER TABLE Staff RENAME TO Employee");
    screen->RefreshData();
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(screen->InvoicesModel().rowCount(), 1);
    // A failing statement on a live connection is not counted as a lost connection.
    QVERIFY(!screen->Recovery().Lost());
}

// A failed query does not stop the switch: the view changes as if it had
// worked. A failed line-item query is left to the caller and keeps the order list.
void TestOrderScreen::failedSwitchAndLineItems()
{
    KitchenFixture f;
    KitchenFixture::Order done;
    done.cooked = KitchenFixture::at(QTime(18, 1));
    f.addOrder(1, done);
    auto screen = f.makeScreen();
    screen->Show();
    const auto& state = screen->State();
    f.db.exec("ALTER TABLE Employee RENAME TO Staff");
    // The switch goes ahead even though the finished query fails. One box is shown, the captions
    // change and the countdown starts.
    screen->KeyDown(102);
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.last().text.startsWith("Failed to refresh finished invoices\rReason: "));
    QVERIFY(state.FShowingFinished);
    QCOMPARE(state.ViewStatusCaption, QString("Already Prepared"));
    QCOMPARE(state.BtnMarkCaption, QString("Undo (4)"));
    QVERIFY(screen->TmrShowUnprepared().isActive());
    f.db.exec("ALTER TABLE Staff RENAME TO Employee");
    screen->RefreshData();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));

    f.db.exec("ALTER TABLE LineItem RENAME TO Lines");
    // Renaming LineItem makes keypad 5's query fail. The exception goes to the caller, no second
    // box appears, and the screen stays on the order list.
    QVERIFY_THROWS_EXCEPTION(pw::Exception, screen->KeyDown(101));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(!state.LineItemsShown);
    QCOMPARE(state.BtnDisplayCaption, QString("Display (5)"));
    QVERIFY(state.BtnMarkEnabled);
    // The finished view still counts back to the preparing list.
    QVERIFY(screen->TmrShowUnprepared().isActive());
}

// The refresh timer runs on while the failure box is open: refreshes go on behind
// it, a failing one opens no second box, and the first good one closes the box,
// with nobody at the screen.
void TestOrderScreen::refreshesGoOnBehindTheFailureBox()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    auto screen = f.makeScreen();
    // The refresh timer runs from construction, before Show, every ten seconds.
    QVERIFY(screen->timerRefreshData().isActive());
    QCOMPARE(screen->timerRefreshData().interval(), 10000);
    screen->Show();
    // The refresh in Show stamps the status line with the clock's time to the second.
    QCOMPARE(screen->State().RefreshStatus, QString("Last refresh at 18:07:00"));
    f.db.exec("ALTER TABLE Employee RENAME TO Staff");
    bool activeWhileOpen = false;
    QStringList statusWhileOpen;
    int closedWith = -1;
    // The fake modal calls this while the failure box counts as open, so refreshes can run from
    // inside it. The value returned is the box's result.
    f.doubles.modal.answerWith([&](QDialog& box) {
        activeWhileOpen = screen->timerRefreshData().isActive();
        statusWhileOpen << screen->State().RefreshStatus;
        // A failing refresh at 18:08:10 keeps the failing-since time, shown to the minute, and
        // opens no second box.
        f.doubles.clock.set(KitchenFixture::at(QTime(18, 8, 10)));
        screen->timerRefreshDataTimer();
        statusWhileOpen << screen->State().RefreshStatus;
        f.db.exec("ALTER TABLE Staff RENAME TO Employee");
        // The good refresh reports success and closes the box with Ok, which box.result() reads
        // back.
        screen->timerRefreshDataTimer();
        statusWhileOpen << screen->State().RefreshStatus;
        closedWith = box.result();
        return closedWith;
    });
    screen->RefreshData();
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.allAnswered());
    QVERIFY(activeWhileOpen);
    QCOMPARE(statusWhileOpen, QStringList({"Refresh failing since 18:07", "Refresh failing since 18:07",
                                           "Last refresh at 18:08:10"}));
    QCOMPARE(closedWith, int(QMessageBox::Ok));
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
    QVERIFY(screen->timerRefreshData().isActive());
}

// The server went away (here: the connection dropped and the file gone), then came back.
void TestOrderScreen::recoversAfterDatabaseCameBack()
{
    KitchenFixture f;
    f.addOrder(1, QTime(18, 0));
    auto screen = f.makeScreen();
    screen->Show();
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));

    const QString file = f.db.file();
    const QString away = file + ".away";
    // Closing the connection and moving the SQLite file away makes both the query and any reopen
    // fail.
    f.db.connection().close();
    QVERIFY(QFile::rename(file, away));
    screen->timerRefreshDataTimer();
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QVERIFY(f.doubles.modal.last().text.startsWith(
        "Failed to refresh invoices that are being prepared\rReason: "));
    // This failure marks the connection lost and empties the list, and the status line switches to
    // the unreachable wording.
    QVERIFY(screen->Recovery().Lost());
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());

    QCOMPARE(screen->State().RefreshStatus, QString("Database unreachable since 18:07"));

    // Still away: the attempt to open it again fails. The outage was reported; the
    // status line keeps telling since when.
    f.doubles.clock.set(KitchenFixture::at(QTime(18, 9)));
    screen->timerRefreshDataTimer();
    // The retry fails again without a new box. The since time stays 18:07 and the refresh timer
    // keeps running.
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(screen->State().RefreshStatus, QString("Database unreachable since 18:07"));
    QVERIFY(screen->timerRefreshData().isActive());

    QVERIFY(QFile::rename(away, file));
    // With the file back, the timed refresh reopens the connection, lists order 1 and leaves the
    // lost state, without any box.
    screen->timerRefreshDataTimer();
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(screen->State().RefreshStatus, QString("Last refresh at 18:09:00"));
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1}));
    QVERIFY(f.db.connection().connected());
    QVERIFY(!screen->Recovery().Lost());
}

void TestOrderScreen::markAfterLostConnectionIsNotDone()
{
    KitchenFixture f;
    const int invoice = f.addOrder(1, QTime(18, 0));
    auto screen = f.makeScreen();
    screen->Show();
    const QString file = f.db.file();
    f.db.connection().close();
    QVERIFY(QFile::rename(file, file + ".away"));
    // The mark fails on the lost connection. The exception reaches the caller, nothing is printed,
    // and the list is not read again.
    QVERIFY_THROWS_EXCEPTION(pw::Exception, screen->KeyDown(100));
    QVERIFY(f.printed.isEmpty());
    QVERIFY(screen->Recovery().Lost());
    QCOMPARE(KitchenFixture::orderNums(*screen), QList<int>({1})); // not taken off the list
    QVERIFY(QFile::rename(file + ".away", file));
    {
        // A separate connection confirms that no stamp reached the file.
        pw::db::Connection check;
        check.setConnectionString(f.db.connectionString());
        check.open();
        pw::db::Query query(&check);
        query.setSql("SELECT TimeStampCooked FROM Invoices WHERE InvoiceNum = " + QString::number(invoice));
        query.open();
        QVERIFY(query.fieldByName("TimeStampCooked").isNull());
    }
    // Back again: the mark goes through on the reopened connection.
    screen->KeyDown(100);
    // The press after the file came back reopened the connection, stamped the order, printed once
    // and refreshed the list to empty.
    QCOMPARE(f.printed.size(), 1);
    QVERIFY(!f.cooked(invoice).isNull());
    QVERIFY(KitchenFixture::orderNums(*screen).isEmpty());
}

// QTEST_MAIN builds main around the class. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOrderScreen)
#include "test_order_screen.moc"
