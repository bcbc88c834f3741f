/*
 * Builds the SQL that sums the till posts of a cash-up and writes those sums into it.
 * TCashupRelink runs the whole relink: dialect statements create the missing daily cash-ups and
 * link the till posts, a query warns about till posts still unlinked, and then every cash-up's
 * totals are recomputed one by one under a progress window. The free functions at the end run the
 * same work on the shared GenericDB connection with dialog prompts.
 */
#include "settingsdlg/cashup_relink.h"

#include "db/connection.h"
#include "db/currency.h"
#include "db/generic_db.h"
#include "errors/exception.h"

#include <QGuiApplication>

namespace {

// The hourglass for as long as the work runs.
class WaitCursor
{
public:
    // The constructor sets the override cursor and the destructor restores it, so an exception
    // also restores it. Copying is deleted so that each set is restored exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Throws instead of dereferencing a missing global connection.
TGenericDB& sharedDB()
{
    if (!GenericDB)
        throw pw::Exception(QStringLiteral("There is no database connection"));
    return *GenericDB;
}

} // namespace

const QStringList& CashupTotalColumns()
{
    // The order matters. The select reads and the update writes by walking this same list, so
    // total i always belongs to column i.
    static const QStringList columns{
        QStringLiteral("Coupons"),       QStringLiteral("Cheques"),    QStringLiteral("Cash"),
        QStringLiteral("CrCards"),       QStringLiteral("PettyCash"),  QStringLiteral("GRVs"),
        QStringLiteral("DrvFloat"),      QStringLiteral("FloatIssue"), QStringLiteral("Float"),
        QStringLiteral("Wages"),         QStringLiteral("AdditBank"),  QStringLiteral("TotSales"),
        QStringLiteral("Discounts"),     QStringLiteral("OverRings"),  QStringLiteral("NetSales"),
        QStringLiteral("DelivChg"),      QStringLiteral("Vat"),        QStringLiteral("NetoVat"),
        QStringLiteral("Debtors"),       QStringLiteral("Difference"), QStringLiteral("CashupTotal"),
        QStringLiteral("ExcludedSales"), QStringLiteral("Gratuity")};
    return columns;
}

// For cashPostID 7 this gives "SELECT sum(Coupons) AS Coupons, …, sum(Gratuity) AS Gratuity FROM
// TillPost WHERE fkCashPostID = 7;".
QString CashPostTotalsSelectText(int cashPostID)
{
    QStringList items;
    for (const QString& column : CashupTotalColumns()) {
        // The suite has always spelt this one so; names are not case-sensitive.
        if (column == QLatin1String("NetoVat"))
            items.append(QStringLiteral("sum(NetOVat) AS NetovAT"));
        else
            items.append(QStringLiteral("sum(") + column + QStringLiteral(") AS ") + column);
    }
    return QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM TillPost WHERE fkCashPostID = ") + QString::number(cashPostID) +
           QLatin1Char(';');
}

// Amounts are written with a decimal point whatever the workstation's locale: a
// decimal comma would break the statement.
QString CashPostTotalsUpdateText(int cashPostID, const QList<std::int64_t>& totals)
{
    const QStringList& columns = CashupTotalColumns();
    // A count mismatch throws before any text is built, so a partial UPDATE is never produced.
    if (totals.size() != columns.size())
        throw pw::Exception(QStringLiteral("%1 totals were given for %2 cashup columns")
                                .arg(totals.size())
                                .arg(columns.size()));
    QString text = QStringLiteral("UPDATE CashPost SET ");
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        // Each amount gets its text from pw::db::Currency.
        text += columns[i] + QStringLiteral(" = ") + pw::db::Currency{totals[i]}.toString();
    }
    return text + QStringLiteral(" WHERE CashPostID = ") + QString::number(cashPostID) + QLatin1Char(';');
}

TCashupRelink::TCashupRelink(TGenericDB& db, TPrompts& prompts, ProgressFactory progress)
    : m_db(db), m_prompts(prompts), m_progress(std::move(progress))
{
}

// Sums the till posts on the shared query, then writes the sums with a second statement. Any
// std::exception from either step becomes false, with its message in failure when one is given.
bool TCashupRelink::UpdateCashPostTotals(int cashPostID, QString* failure)
{
    try {
        m_db.OpenQuery(CashPostTotalsSelectText(cashPostID), pw::db::Query::ServerSide);
        QList<std::int64_t> totals;
        for (const QString& column : CashupTotalColumns())
            totals.append(m_db.Query.fieldByName(column).asCurrency());
        m_db.ExecSQL(CashPostTotalsUpdateText(cashPostID, totals));
        return true;
    } catch (const std::exception& e) {
        if (failure)
            *failure = pw::messageOf(e);
        return false;
    }
}

// m_progress must give a window here. Its range starts at 1, and each StepMessage moves it one
// step.
bool TCashupRelink::LinkAllTillsToDailyShopCashups()
{
    WaitCursor hourglass;
    std::unique_ptr<TActivityProgress> progress = m_progress();
    progress->SetMin(1);
    progress->StepBy(1);
    progress->SetStepOnMessage(true);
    progress->ShowProgress();
    try {
        Link(*progress);
        // The progress window is closed before the closing message appears, both here and in the
        // catch below.
        progress.reset();
        m_prompts.Message(QStringLiteral("Cashups have been updated."), mtInformation, mbOK);
        return true;
    } catch (const std::exception& e) {
        progress.reset();
        m_prompts.Message(
            QStringLiteral("An error occured while trying assign all tills to daily shop cashups. Reason: ") +
                pw::messageOf(e) + QStringLiteral("\rRaised in LinkAllTillsToDailyShopCashups"),
            mtInformation, mbOK);
        return false;
    }
}

void TCashupRelink::Link(TActivityProgress& progress)
{
    // Five statements from the connection's dialect run in this order. The drop text runs both
    // before the collect and after the insert, and the link runs last.
    const pw::db::Dialect& dialect = m_db.Connection->dialect();
    m_db.ExecSQL(dialect.dropTillPostDatesText());
    m_db.ExecSQL(dialect.collectTillPostDatesText());
    m_db.ExecSQL(dialect.insertMissingCashPostsText());
    m_db.ExecSQL(dialect.dropTillPostDatesText());
    m_db.ExecSQL(dialect.linkTillPostsText());

    // The shared query is closed before its SQL is replaced.
    m_db.Query.close();
    m_db.Query.setSql(
        QStringList{QStringLiteral("SELECT * FROM TILLPOST"),
                    QStringLiteral("LEFT JOIN CASHPOST ON CASHPOST.CASHPOSTID=TILLPOST.FKCASHPOSTID"),
                    QStringLiteral("WHERE CASHPOST.[DATE] IS NULL")});
    // Finds the till posts whose joined cash-up has no date. Finding any gives only a warning, and
    // the run goes on to the totals.
    m_db.Query.open();
    if (!m_db.Query.isEmpty()) {
        // The progress window stays on top: out of the way while the message is read.
        progress.HideProgress();
        m_prompts.Message(QStringLiteral("Not all Tillposts have been assigned to daily shop cashups\rPlease "
                                         "contact Brenlow support for assistance."),
                          mtInformation, mbOK);
    }
    m_db.Query.close();

    // A query of its own: the totals of each cash-up go through the shared one.
    pw::db::Query cashPosts(m_db.Connection);
    cashPosts.setSql(QStringLiteral("SELECT CASHPOSTID, [DATE] FROM CASHPOST"));
    cashPosts.open();
    // With 3 cash-ups the range is 1..4, and the loop's three StepMessage calls move it through
    // that range.
    progress.SetMax(cashPosts.recordCount() + 1);
    progress.ProcessMessages();
    int failed = 0;
    QString firstFailure;
    // A failed cash-up does not stop the loop. Only the count and the first reason are kept.
    for (cashPosts.first(); !cashPosts.eof(); cashPosts.next()) {
        QString failure;
        if (!UpdateCashPostTotals(cashPosts.fieldByName(QStringLiteral("CASHPOSTID")).asInteger(),
                                  &failure)) {
            // The post-increment sees 0 only on the first failure, so only that reason is stored.
            if (failed++ == 0)
                firstFailure = failure;
        }
        progress.StepMessage(QStringLiteral("Updating CashPosts..."));
    }
    // Every cash-up is tried; one that kept wrong totals is a failure of the run.
    if (failed > 0)
        throw pw::Exception(QStringLiteral("The totals of %1 of %2 cashups could not be updated: %3")
                                .arg(failed)
                                .arg(cashPosts.recordCount())
                                .arg(firstFailure));
}

// sharedDB throws before the relink starts, outside its try, so a missing connection is not
// reported by the relink's own message.
void LinkAllTillsToDailyShopCashups()
{
    TDialogPrompts prompts;
    TCashupRelink(sharedDB(), prompts, [] {
        return std::make_unique<TfrmActivity>();
    }).LinkAllTillsToDailyShopCashups();
}

// Without a connection it returns false and does not throw. The progress factory is null because
// UpdateCashPostTotals never uses it.
bool UpdateCashPostTotals(int cashPostID)
{
    if (!GenericDB)
        return false;
    TDialogPrompts prompts;
    return TCashupRelink(*GenericDB, prompts, nullptr).UpdateCashPostTotals(cashPostID);
}
