/*
 * Tests the cash-up relink end to end. It checks the SQL Server text of the four relink statements
 * and the text of the totals select and update. It also runs relinks on a fixture SQLite database,
 * where till posts gather onto one noon cash-up per calendar day and each cash-up's totals are
 * recomputed from its posts. Every run goes through the Cashups fixture, whose relink writes each
 * progress-window call and each message box into one shared log, so a test can check both the data
 * and the order of UI events. Failures are forced with triggers that abort updates, and the
 * activity form is tested alone for layout and step counting.
 */
#include "db/dialect.h"
#include "demo_database.h"
#include "settingsdlg/activity_form.h"
#include "settingsdlg/cashup_relink.h"
#include "settingsdlg_fixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using pw::test::ScriptedPrompts;
using pw::test::SettingsDlgFixture;

namespace {

// Expected prompt texts; lines inside a message are split with \r.
const QString kUpdated = QStringLiteral("Cashups have been updated.");
const QString kNotAllLinked = QStringLiteral("Not all Tillposts have been assigned to daily shop "
                                             "cashups\rPlease contact Brenlow support for assistance.");
// A failure message is kFailedStart, then the reason from the database, then kFailedEnd, so tests
// match only the two ends and search the middle for the trigger's text.
const QString kFailedStart =
    QStringLiteral("An error occured while trying assign all tills to daily shop cashups. Reason: ");
const QString kFailedEnd = QStringLiteral("\rRaised in LinkAllTillsToDailyShopCashups");

// Records what the relink did with its progress window, in order, into a log that
// outlives the window.
class RecordingProgress final : public TActivityProgress
{
public:
    // Keeps a reference, not a copy: Cashups declares log before relink, so the log is built first
    // and destroyed last, after any window the relink still holds.
    explicit RecordingProgress(QStringList& log) : m_log(log) {}
    // Logging on destruction shows exactly when the relink let go of its window, for example
    // before or after the final message box.
    ~RecordingProgress() override { m_log.append(QStringLiteral("closed")); }
    void SetMax(int value) override { m_log.append(QStringLiteral("max %1").arg(value)); }
    void SetMin(int value) override { m_log.append(QStringLiteral("min %1").arg(value)); }
    void StepBy(int value) override { m_log.append(QStringLiteral("step by %1").arg(value)); }
    void StepMessage(const QString& text) override { m_log.append(QStringLiteral("message ") + text); }
    // The expected logs read "step on message 1", so true prints as 1.
    void SetStepOnMessage(bool on) override { m_log.append(QStringLiteral("step on message %1").arg(on)); }
    void ShowProgress() override { m_log.append(QStringLiteral("show")); }
    void HideProgress() override { m_log.append(QStringLiteral("hide")); }
    // ProcessMessages is logged as "repaint", marking where the relink lets the UI catch up.
    void ProcessMessages() override { m_log.append(QStringLiteral("repaint")); }

private:
    QStringList& m_log;
};

// One fresh fixture per test; prompts and progress share log, so window events and message boxes
// interleave in true order.
struct Cashups : SettingsDlgFixture
{
    ScriptedPrompts prompts;
    QStringList log;
    // Members are initialised in declaration order, so prompts and log exist before relink takes
    // them; the factory builds a new recording window for each run.
    TCashupRelink relink{genericDb, prompts, [this] { return std::make_unique<RecordingProgress>(log); }};

    Cashups()
    {
        // Each prompt adds "message box" to the same log, so tests can see whether the window
        // closed or hid before it.
        prompts.onMessage = [this] { log.append(QStringLiteral("message box")); };
    }

    // A trigger that refuses changes, as a locked table would (its body holds semicolons).
    void addTrigger(const QString& sql)
    {
        // Runs on the raw connection rather than the fixture's helpers, as the comment above
        // explains.
        QSqlQuery query(db.connection().database());
        // On failure QVERIFY2 returns only from this helper; the test is marked failed but its
        // caller goes on.
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }

    // Gratuity is cash / 10, so a second column carries distinct sums; the returned key is what
    // linkOf matches against SHIFTNUM.
    qint64 tillPost(const QString& date, double cash, double netoVat = 0, int tillID = 1)
    {
        return db.insert(QStringLiteral("TILLPOST"), {{QStringLiteral("TILLID"), tillID},
                                                      {QStringLiteral("DATE"), date},
                                                      {QStringLiteral("Cash"), cash},
                                                      {QStringLiteral("NetoVat"), netoVat},
                                                      {QStringLiteral("Gratuity"), cash / 10}});
    }
    // Defaults to a posted cash-up holding stale totals (Cash 999, Coupons 12.5), so a test can
    // see whether a relink overwrote them.
    qint64 cashPost(const QString& date, int posted = 1, double cash = 999)
    {
        return db.insert(QStringLiteral("CASHPOST"), {{QStringLiteral("DATE"), date},
                                                      {QStringLiteral("POSTED"), posted},
                                                      {QStringLiteral("Cash"), cash},
                                                      {QStringLiteral("Coupons"), 12.5}});
    }
    // Null or 0 when the post is unlinked; callers compare it to cash-up ids.
    QVariant linkOf(qint64 shift)
    {
        return scalar(QStringLiteral("SELECT FKCASHPOSTID FROM TILLPOST WHERE SHIFTNUM = %1").arg(shift));
    }
    // Ordered by id, so cash-ups the relink inserts come after those a test created.
    QStringList cashPostDates()
    {
        QStringList dates;
        pw::db::Query query(&dm.con);
        query.setSql(QStringLiteral("SELECT \"DATE\" FROM CASHPOST ORDER BY CASHPOSTID"));
        query.open();
        for (query.first(); !query.eof(); query.next())
            dates.append(query.fieldByName(QStringLiteral("DATE")).asString());
        return dates;
    }
};

// Every total of every cash-up against the sums of its till posts.
QStringList totalsThatDiffer(pw::db::Connection& connection)
{
    QStringList differ;
    pw::db::Query query(&connection);
    for (const QString& column : CashupTotalColumns()) {
        // Both sides are rounded to 4 places, the precision of the integer totals, and COALESCE
        // makes a cash-up with no posts match only when its total is 0. Each mismatch is reported
        // as "column id", so an empty list means every total agrees.
        query.setSql(QStringLiteral("SELECT CASHPOSTID FROM CASHPOST WHERE ROUND(%1, 4) <> ROUND((SELECT "
                                    "COALESCE(SUM(TILLPOST.%1), 0) FROM TILLPOST WHERE FKCASHPOSTID = "
                                    "CASHPOSTID), 4)")
                         .arg(column));
        query.open();
        for (query.first(); !query.eof(); query.next())
            differ.append(column + QLatin1Char(' ') + query.field(0).asString());
    }
    return differ;
}

} // namespace

class TestCashupRelink : public QObject
{
    Q_OBJECT

private slots:
    void sqlServerForms();
    void totalsStatements();
    void totalsWrittenWithAPointInAnyLocale();
    void withoutTillPostsEveryTotalIsZero();
    void postsOfOneDayShareItsNoon();
    void existingNoonCashupIsReused();
    void cashupNotAtNoonGetsANoonOne();
    void unlinkedTillPostIsReported();
    void failingStatementReportsAndStops();
    void failingTotalsAreNotSuccess();
    void updateCashPostTotalsShowsNothing();
    void demoDatabaseTotalsMatch();
    void activityWindow();
    void activitySteps_data();
    void activitySteps();
};

// Compares statement text only; no SQL Server is contacted.
void TestCashupRelink::sqlServerForms()
{
    const pw::db::SqlServerDialect sql;
    QCOMPARE(sql.dropTillPostDatesText(),
             QStringLiteral("IF EXISTS(SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = "
                            "'TEMPTILLPOSTDATES') DROP TABLE TEMPTILLPOSTDATES"));
    // Style 112 renders the date as yyyymmdd, and ' 12:00:00' is appended, so every post of one
    // day maps to that day's noon.
    QCOMPARE(
        sql.collectTillPostDatesText(),
        QStringLiteral("SELECT DISTINCT CAST(CONVERT(NVARCHAR, [DATE], 112) + ' 12:00:00' AS DATETIME) AS "
                       "CASHUPDATE INTO TEMPTILLPOSTDATES FROM TILLPOST"));
    // The left join with WHERE [DATE] IS NULL inserts a noon cash-up only where none exists at
    // that exact time, and new ones are unposted.
    QCOMPARE(sql.insertMissingCashPostsText(),
             QStringLiteral(
                 "INSERT INTO CASHPOST ([DATE], POSTED) (SELECT CASHUPDATE, 0 FROM TEMPTILLPOSTDATES LEFT  "
                 "JOIN CASHPOST ON CASHPOST.[DATE] = TEMPTILLPOSTDATES.[CASHUPDATE] WHERE [DATE] IS "
                 "NULL)"));
    // Date arithmetic is in days, so 0.5 links a post to any cash-up within twelve hours either
    // way.
    QCOMPARE(
        sql.linkTillPostsText(),
        QStringLiteral("UPDATE TILLPOST SET FKCASHPOSTID=CASHPOST.CASHPOSTID FROM TILLPOST, CASHPOST WHERE "
                       "(TILLPOST.[DATE] >= (CASHPOST.[DATE]-0.5)) AND (TILLPOST.[DATE] <= "
                       "CASHPOST.[DATE]+0.5)"));
}

void TestCashupRelink::totalsStatements()
{
    // One total per column; the update below takes a list of the same length.
    QCOMPARE(CashupTotalColumns().size(), 23);
    QCOMPARE(
        CashPostTotalsSelectText(17),
        QStringLiteral(
            "SELECT sum(Coupons) AS Coupons, sum(Cheques) AS Cheques, sum(Cash) AS Cash, sum(CrCards) AS "
            "CrCards, sum(PettyCash) AS PettyCash, sum(GRVs) AS GRVs, sum(DrvFloat) AS DrvFloat, "
            "sum(FloatIssue) AS FloatIssue, sum(Float) AS Float, sum(Wages) AS Wages, sum(AdditBank) AS "
            "AdditBank, sum(TotSales) AS TotSales, sum(Discounts) AS Discounts, sum(OverRings) AS OverRings, "
            "sum(NetSales) AS NetSales, sum(DelivChg) AS DelivChg, sum(Vat) AS Vat, sum(NetOVat) AS NetovAT, "
            "sum(Debtors) AS Debtors, sum(Difference) AS Difference, sum(CashupTotal) AS CashupTotal, "
            "sum(ExcludedSales) AS ExcludedSales, sum(Gratuity) AS Gratuity FROM TillPost WHERE fkCashPostID "
            "= 17;"));
    // Totals are whole ten-thousandths, written out as decimals without trailing zeros.
    QList<std::int64_t> totals(23, 0);
    totals[0] = 125000;   // 12.5
    totals[2] = -1;       // -0.0001
    totals[17] = 8125500; // 812.55
    totals[22] = 30000;   // 3
    QCOMPARE(
        CashPostTotalsUpdateText(17, totals),
        QStringLiteral(
            "UPDATE CashPost SET Coupons = 12.5, Cheques = 0, Cash = -0.0001, CrCards = 0, PettyCash = 0, "
            "GRVs = 0, DrvFloat = 0, FloatIssue = 0, Float = 0, Wages = 0, AdditBank = 0, TotSales = 0, "
            "Discounts = 0, OverRings = 0, NetSales = 0, DelivChg = 0, Vat = 0, NetoVat = 812.55, Debtors = "
            "0, Difference = 0, CashupTotal = 0, ExcludedSales = 0, Gratuity = 3 WHERE CashPostID = 17;"));
}

void TestCashupRelink::totalsWrittenWithAPointInAnyLocale()
{
    // Saves the default locale so it can be restored.
    const QLocale previous;
    // German uses a comma as the decimal separator, which the update text must not pick up.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 10050 ten-thousandths is 1.005.
    QList<std::int64_t> totals(23, 10050);
    const QString text = CashPostTotalsUpdateText(3, totals);
    // Restored before any check, so a failing check cannot leave the German default for later
    // tests.
    QLocale::setDefault(previous);
    QVERIFY2(text.contains(QStringLiteral("Coupons = 1.005, Cheques = 1.005")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char(',') + QStringLiteral("005")));
}

void TestCashupRelink::withoutTillPostsEveryTotalIsZero()
{
    Cashups f;
    f.cashPost(QStringLiteral("2024-05-02 12:00:00"));
    f.cashPost(QStringLiteral("2024-05-03 12:00:00"));
    // Two cash-ups and no till posts: the run still succeeds and zeroes their stale 999 and 12.5.
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.db.count(QStringLiteral("CASHPOST")), 2);
    QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM CASHPOST WHERE Cash = 0 AND Coupons = 0")).toInt(),
             2);
    QCOMPARE(totalsThatDiffer(f.dm.con), QStringList());
    QCOMPARE(f.prompts.texts(), QStringList{kUpdated});
    QCOMPARE(f.prompts.messages[0].type, mtInformation);
    QCOMPARE(f.prompts.messages[0].buttons, TMsgDlgButtons(mbOK));
    // Both "Updating CashPosts..." messages come from the two cash-ups, and "closed" comes before
    // "message box", so the window is gone before the success prompt.
    QCOMPARE(f.log, (QStringList{"min 1", "step by 1", "step on message 1", "show", "max 3", "repaint",
                                 "message Updating CashPosts...", "message Updating CashPosts...", "closed",
                                 "message box"}));
    // The relink must not leave a busy cursor behind.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCashupRelink::postsOfOneDayShareItsNoon()
{
    Cashups f;
    // The 09:00 and 23:00 posts share one day's noon; the next morning's post gets its own.
    const qint64 morning = f.tillPost(QStringLiteral("2024-05-03 09:00:00"), 100.5, 13.1);
    const qint64 night = f.tillPost(QStringLiteral("2024-05-03 23:00:00"), 200.25, 26.2, 2);
    const qint64 nextDay = f.tillPost(QStringLiteral("2024-05-04 08:15:00"), 50);
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.cashPostDates(),
             (QStringList{QStringLiteral("2024-05-03 12:00:00"), QStringLiteral("2024-05-04 12:00:00")}));
    // Both cash-ups were created by the relink, so both are unposted.
    QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM CASHPOST WHERE POSTED = 0")).toInt(), 2);
    const QVariant may3 =
        f.scalar(QStringLiteral("SELECT CASHPOSTID FROM CASHPOST WHERE \"DATE\" LIKE '2024-05-03%'"));
    QCOMPARE(f.linkOf(morning), may3);
    QCOMPARE(f.linkOf(night), may3);
    QVERIFY(f.linkOf(nextDay) != may3);
    QCOMPARE(f.scalar(QStringLiteral("SELECT Cash FROM CASHPOST WHERE CASHPOSTID = %1").arg(may3.toInt()))
                 .toDouble(),
             300.75);
    QCOMPARE(totalsThatDiffer(f.dm.con), QStringList());
    QCOMPARE(f.prompts.texts(), QStringList{kUpdated});
    // The work table is gone again.
    QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TEMPTILLPOSTDATES'"))
                 .toInt(),
             0);
}

void TestCashupRelink::existingNoonCashupIsReused()
{
    Cashups f;
    const qint64 existing = f.cashPost(QStringLiteral("2024-05-03 12:00:00"));
    const qint64 shift = f.tillPost(QStringLiteral("2024-05-03 10:00:00"), 80);
    // A cash-up already at noon is matched by the insert's join, so no new one is made and its
    // POSTED flag stays 1.
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.db.count(QStringLiteral("CASHPOST")), 1);
    QCOMPARE(f.linkOf(shift).toLongLong(), existing);
    QCOMPARE(f.scalar(QStringLiteral("SELECT POSTED FROM CASHPOST")).toInt(), 1);
    // The stale 999 is replaced by the one post's 80.
    QCOMPARE(f.scalar(QStringLiteral("SELECT Cash FROM CASHPOST")).toDouble(), 80.0);

    // A second run changes nothing.
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.db.count(QStringLiteral("CASHPOST")), 1);
    QCOMPARE(f.linkOf(shift).toLongLong(), existing);
}

void TestCashupRelink::cashupNotAtNoonGetsANoonOne()
{
    Cashups f;
    // 08:00 is not noon, so the relink adds a noon cash-up beside it.
    const qint64 morning = f.cashPost(QStringLiteral("2024-05-03 08:00:00"));
    const qint64 shift = f.tillPost(QStringLiteral("2024-05-03 18:00:00"), 80);
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.cashPostDates(),
             (QStringList{QStringLiteral("2024-05-03 08:00:00"), QStringLiteral("2024-05-03 12:00:00")}));
    // Within half a day of both: either may take it.
    const qint64 link = f.linkOf(shift).toLongLong();
    // The post at 18:00 is ten hours from 08:00 and six from noon, both within half a day; morning
    // + 1 is the id the inserted noon cash-up is expected to get.
    QVERIFY(link == morning || link == morning + 1);
    QCOMPARE(totalsThatDiffer(f.dm.con), QStringList());
}

void TestCashupRelink::unlinkedTillPostIsReported()
{
    Cashups f;
    f.tillPost(QStringLiteral("2024-05-03 10:00:00"), 80);
    // This post has no date, so no cash-up is within half a day of it and its link stays at 77.
    f.db.insert(QStringLiteral("TILLPOST"),
                {{QStringLiteral("TILLID"), 3}, {QStringLiteral("FKCASHPOSTID"), 77}});
    // An unlinked post is only reported; the run still counts as a success.
    QVERIFY(f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.prompts.texts(), (QStringList{kNotAllLinked, kUpdated}));
    QCOMPARE(f.prompts.messages[0].type, mtInformation);
    // The window on top makes way for the message and comes back with the next step.
    const qsizetype warned = f.log.indexOf(QStringLiteral("message box"));
    // The window hides right before the warning and reappears with the next step message.
    QCOMPARE(f.log.at(warned - 1), QStringLiteral("hide"));
    QVERIFY(f.log.indexOf(QStringLiteral("message Updating CashPosts...")) > warned);
    QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TILLPOST WHERE FKCASHPOSTID = 77")).toInt(), 1);
}

void TestCashupRelink::failingStatementReportsAndStops()
{
    Cashups f;
    const qint64 shift = f.tillPost(QStringLiteral("2024-05-03 10:00:00"), 80);
    // Aborts every update of TILLPOST, so the link step itself fails.
    f.addTrigger(QStringLiteral("CREATE TRIGGER TillPostLocked BEFORE UPDATE ON TILLPOST BEGIN "
                                "SELECT RAISE(ABORT, 'till posts are locked'); END"));
    // A failed step makes the run return false with a single prompt, and no success text follows.
    QVERIFY(!f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.prompts.messages.size(), 1);
    const QString text = f.prompts.messages[0].text;
    QVERIFY2(text.startsWith(kFailedStart) && text.endsWith(kFailedEnd), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("till posts are locked")), qPrintable(text));
    QCOMPARE(f.prompts.messages[0].type, mtInformation);
    QCOMPARE(f.prompts.messages[0].buttons, TMsgDlgButtons(mbOK));
    // The window was closed before the message, and no totals were touched.
    QCOMPARE(f.log.mid(f.log.size() - 2), (QStringList{"closed", "message box"}));
    // No totals step ran after the failure.
    QVERIFY(!f.log.contains(QStringLiteral("message Updating CashPosts...")));
    // The post stayed unlinked; null or 0 both read as 0.
    QCOMPARE(f.linkOf(shift).toInt(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCashupRelink::failingTotalsAreNotSuccess()
{
    Cashups f;
    f.tillPost(QStringLiteral("2024-05-02 10:00:00"), 10);
    f.tillPost(QStringLiteral("2024-05-03 10:00:00"), 20);
    f.tillPost(QStringLiteral("2024-05-04 10:00:00"), 30);
    // Only the cash-up of the middle day is blocked, so one of three totals updates fails.
    f.addTrigger(
        QStringLiteral("CREATE TRIGGER CashPostLocked BEFORE UPDATE ON CASHPOST WHEN OLD.\"DATE\" LIKE "
                       "'2024-05-03%' BEGIN SELECT RAISE(ABORT, 'this cashup is locked'); END"));
    QVERIFY(!f.relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(f.prompts.messages.size(), 1);
    const QString text = f.prompts.messages[0].text;
    // The reason counts failed cash-ups against all cash-ups.
    QVERIFY2(
        text.startsWith(kFailedStart + QStringLiteral("The totals of 1 of 3 cashups could not be updated: ")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("this cashup is locked")) && text.endsWith(kFailedEnd),
             qPrintable(text));
    // The others were still brought up to date.
    QCOMPARE(f.log.count(QStringLiteral("message Updating CashPosts...")), 3);
    // 10 + 30 = 40 from the two unblocked days.
    QCOMPARE(f.scalar(QStringLiteral("SELECT SUM(Cash) FROM CASHPOST WHERE \"DATE\" NOT LIKE '2024-05-03%'"))
                 .toDouble(),
             40.0);
}

void TestCashupRelink::updateCashPostTotalsShowsNothing()
{
    Cashups f;
    const qint64 id = f.cashPost(QStringLiteral("2024-05-03 12:00:00"));
    // Makes the stored Cash stale so the recomputation is visible.
    f.db.exec(QStringLiteral("UPDATE CASHPOST SET Cash = 5"));
    f.db.insert(QStringLiteral("TILLPOST"), {{QStringLiteral("DATE"), QStringLiteral("2024-05-03 10:00:00")},
                                             {QStringLiteral("FKCASHPOSTID"), id},
                                             {QStringLiteral("Cash"), 1.25}});
    // Sums the cash-up's posts and writes them back: 5 becomes 1.25.
    QVERIFY(UpdateCashPostTotals(int(id)));
    QCOMPARE(f.scalar(QStringLiteral("SELECT Cash FROM CASHPOST")).toDouble(), 1.25);

    f.db.exec(QStringLiteral("DROP TABLE TILLPOST"));
    // Without TILLPOST the sum fails and the call returns false.
    QVERIFY(!UpdateCashPostTotals(int(id)));
    // The failure is reported only through the return value, with no dialog.
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestCashupRelink::demoDatabaseTotalsMatch()
{
    pw::test::PlatformDoubles doubles;
    // The demo database is built for a fixed moment, so its contents are the same on each run.
    const pw::test::DemoDatabaseFile demo(QDateTime(QDate(2024, 5, 1), QTime(19, 30)));
    pw::db::Connection connection;
    connection.setConnectionString(demo.connectionString());
    connection.open();
    TGenericDB db(&connection);
    ScriptedPrompts prompts;
    // Uses the real activity form rather than the recorder.
    TCashupRelink relink(db, prompts, [] { return std::make_unique<TfrmActivity>(); });
    QVERIFY(relink.LinkAllTillsToDailyShopCashups());
    QCOMPARE(prompts.texts(), QStringList{kUpdated});
    QCOMPARE(totalsThatDiffer(connection), QStringList());

    // Each till post belongs to the noon of its own calendar day.
    pw::db::Query query(&connection);
    // Counts posts whose cash-up is noon on the first ten characters, the date part, of the post's
    // own timestamp.
    query.setSql(
        QStringLiteral("SELECT COUNT(*) FROM TILLPOST JOIN CASHPOST ON CASHPOSTID = FKCASHPOSTID WHERE "
                       "CASHPOST.\"DATE\" = substr(TILLPOST.\"DATE\", 1, 10) || ' 12:00:00'"));
    query.open();
    const int linked = query.field(0).asInteger();
    query.setSql(QStringLiteral("SELECT COUNT(*) FROM TILLPOST"));
    query.open();
    QCOMPARE(linked, query.field(0).asInteger());
    // Guards against an empty demo database passing the equality trivially.
    QVERIFY(linked > 20);
}

void TestCashupRelink::activityWindow()
{
    TfrmActivity form;
    QCOMPARE(form.size(), QSize(263, 71));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const char* name : {"pnlTop", "pnlBottom", "pnlLeft", "pnlRight"}) {
        const QWidget* panel = form.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(panel);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::blue));
    }
    QVERIFY(form.lblMsg->font().bold());
    QCOMPARE(form.lblMsg->font().family(), QStringLiteral("Arial"));
    QVERIFY(form.lblMsg->wordWrap());
    QCOMPARE(form.prg1->minimum(), 0);
    QCOMPARE(form.prg1->maximum(), 100);
    QCOMPARE(form.prg1->value(), 0);
    // Stepping on messages is off by default.
    QVERIFY(!form.StepOnMessage);

    // StepMessage shows the form and sets the text but does not advance while StepOnMessage is
    // off.
    form.StepMessage(QStringLiteral("Updating CashPosts..."));
    QVERIFY(form.isVisible());
    QCOMPARE(form.lblMsg->text(), QStringLiteral("Updating CashPosts..."));
    QCOMPARE(form.prg1->value(), 0);
    form.StepOnMessage = true;
    // An empty message keeps the previous text yet still advances by one once StepOnMessage is on.
    form.StepMessage(QString());
    QCOMPARE(form.lblMsg->text(), QStringLiteral("Updating CashPosts..."));
    QCOMPARE(form.prg1->value(), 1);
}

void TestCashupRelink::activitySteps_data()
{
    // A sequence of StepBy calls and the bar value they should leave.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("value");
    QTest::newRow("one step") << QList<int>{1} << 1;
    // A step equal to the one just before it is not added again, but a changed step is, so 2, 1, 2
    // gives 5.
    QTest::newRow("the same step twice counts once") << QList<int>{1, 1} << 1;
    QTest::newRow("a different step counts") << QList<int>{1, 2} << 3;
    QTest::newRow("back again counts") << QList<int>{2, 1, 2} << 5;
    // 60 + 70 = 130, held at the bar's maximum of 100.
    QTest::newRow("never past the maximum") << QList<int>{60, 70} << 100;
}

void TestCashupRelink::activitySteps()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, value);
    TfrmActivity form;
    for (int step : steps)
        form.StepBy(step);
    QCOMPARE(form.prg1->value(), value);
}

// Creates the application object the widget tests need, then runs every slot.
QTEST_MAIN(TestCashupRelink)
#include "test_cashup_relink.moc"
