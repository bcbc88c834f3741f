#pragma once

#include "settingsdlg/activity_form.h"
#include "settingsdlg/prompts.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TGenericDB;

// The 23 amounts a till shift's cash-up (TillPost) and a day's shop cash-up
// (CashPost) both carry, in the order the statements list them.
const QStringList& CashupTotalColumns();
// Sums the totals of the till posts linked to a cash-up.
QString CashPostTotalsSelectText(int cashPostID);
// Writes the totals (ten-thousandths, in the order of CashupTotalColumns) into a cash-up.
QString CashPostTotalsUpdateText(int cashPostID, const QList<std::int64_t>& totals);

// Makes every till shift belong to the shop cash-up of its calendar day: creates
// the missing daily cash-ups, links every till post to its day's, warns when some
// stay unlinked, and sets every cash-up's totals to the sums of its till posts.
class TCashupRelink
{
public:
    using ProgressFactory = std::function<std::unique_ptr<TActivityProgress>()>;

    TCashupRelink(TGenericDB& db, TPrompts& prompts, ProgressFactory progress);

    // Reports its own failure; true after a complete run.
    bool LinkAllTillsToDailyShopCashups();
    // Writes the sums of a cash-up's till posts into it; false (and the reason in
    // `failure`, when given) when that failed. Shows nothing.
    bool UpdateCashPostTotals(int cashPostID, QString* failure = nullptr);

private:
    void Link(TActivityProgress& progress);

    TGenericDB& m_db;
    TPrompts& m_prompts;
    ProgressFactory m_progress;
};

// The relink on the shared connection, with the suite's dialogs and progress window.
void LinkAllTillsToDailyShopCashups();
// The totals of one cash-up on the shared connection; false when they could not be written.
bool UpdateCashPostTotals(int cashPostID);
