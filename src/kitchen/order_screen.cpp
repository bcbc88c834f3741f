/*
 * Runs the kitchen screen's logic apart from its widgets. queryInvoices reloads the preparing or
 * finished list into qryInvoices and the invoices model, and keeps the selected order selected.
 * DisplayLineItems and HideLineItems swap between that list and the selected order's items.
 * MarkSelected stamps or clears the cooked time, prints labels for a new stamp, and then
 * refreshes. Everything the window shows sits in m_state and is re-read after each changed signal.
 * A 10 s timer refreshes the list, and a 1 s timer counts the finished view back to the preparing
 * one. Database failures go to m_recovery and are collected so that a run of them is reported in
 * one box.
 */
#include "kitchen/order_screen.h"

#include "db/connection.h"
#include "db/generic_db.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "kitchen/order_sql.h"
#include "kitchen/standard_message.h"
#include "kitchen/trading_day.h"
#include "platform/platform.h"
#include "platform/wait_cursor.h"

#include <utility>

using namespace pw::kitchen;

namespace {

// The display button's caption also marks the mode: any other caption means line items are on
// screen. That includes the initial "Back (5)" in TOrderScreenState.
const QString kDisplayCaption = QStringLiteral("Display (5)");
const QString kBackCaption = QStringLiteral("Back (5)");

// "\r" separates the lines of the message.
QString failureText(const QString& whatFailed, const QString& reason, const QString& raisedIn)
{
    return whatFailed + QStringLiteral("\rReason: ") + reason + QStringLiteral("\r\rException Raised In: ") +
           raisedIn;
}

} // namespace

TOrderScreen::TOrderScreen(pw::db::Connection* connection, TPrepSettingsSource settings,
                           TLabelPrinter printLabels, QObject* parent)
    : QObject(parent), qryInvoices(connection), qryLineItem(connection), m_connection(connection),
      m_settings(std::move(settings)), m_printLabels(std::move(printLabels)), m_recovery(connection),
      m_invoicesModel(this), m_lineItemsModel(this)
{
    m_invoicesModel.setObjectName(QStringLiteral("dsInvoices"));
    m_lineItemsModel.setObjectName(QStringLiteral("dsLineItems"));
    m_timerRefreshData.setObjectName(QStringLiteral("timerRefreshData"));
    // Only the refresh timer starts here. The countdown timer starts when the finished view opens
    // or its line items are hidden.
    m_timerRefreshData.setInterval(10000);
    m_tmrShowUnprepared.setObjectName(QStringLiteral("TmrShowUnprepared"));
    m_tmrShowUnprepared.setInterval(1000);
    pw::connectGuarded(&m_timerRefreshData, &QTimer::timeout, this, &TOrderScreen::timerRefreshDataTimer);
    pw::connectGuarded(&m_tmrShowUnprepared, &QTimer::timeout, this, &TOrderScreen::TmrShowUnpreparedTimer);
    m_timerRefreshData.start();
}

TOrderScreen::TKeypadAction TOrderScreen::KeypadAction(int virtualKey)
{
    // 96 to 105 are the Windows numeric-keypad keys 0 to 9. Key 0 quits, 2 and 8 move, 4 marks, 5
    // displays and 6 switches the view, matching the digits in the button captions.
    switch (virtualKey) {
    case 96:
        return kaQuit;
    case 98:
        return kaMoveDown;
    case 100:
        return kaMark;
    case 101:
        return kaDisplay;
    case 102:
        return kaSwitchView;
    case 104:
        return kaMoveUp;
    default:
        return kaNone;
    }
}

void TOrderScreen::KeyDown(int virtualKey, bool autoRepeat)
{
    const TKeypadAction action = KeypadAction(virtualKey);
    if (autoRepeat && action != kaMoveUp && action != kaMoveDown)
        return;
    switch (action) {
    case kaQuit:
        emit closeRequested();
        break;
    case kaMoveDown:
        MoveDown();
        break;
    case kaMark:
        MarkSelected();
        break;
    case kaDisplay:
        DisplayLineItems();
        break;
    case kaSwitchView:
        // With force false this toggles between the preparing and finished views.
        UpdateButtonStatus(false);
        break;
    case kaMoveUp:
        MoveUp();
        break;
    case kaNone:
        break;
    }
}

void TOrderScreen::Show()
{
    // Set before the forced call: the forced branch loads the preparing list, and the flip
    // afterwards leaves the flag false to match it.
    m_state.FShowingFinished = true;
    UpdateButtonStatus(true);
    // With the button still saying "Back (5)" this shows the order rows.
    DisplayLineItems();
}

void TOrderScreen::UpdateButtonStatus(bool force)
{
    try {
        m_state.BtnSwitchViewCaption = QStringLiteral("Switch\r View (6)");
        // Moving from the preparing view to the finished one restarts the countdown at tick 0. Any
        // forced call, or a call from the finished view, loads the preparing list and stops the
        // countdown.
        if (!m_state.FShowingFinished && !force) {
            queryInvoices(true);
            m_state.ViewStatusCaption = QStringLiteral("Already Prepared");
            m_state.BtnMarkCaption = QStringLiteral("Undo (4)");
            m_state.LapsedVisible = false;
            m_state.LeadTimeVisible = true;
            m_state.CountDownTicks = 0;
            m_tmrShowUnprepared.start();
        } else {
            m_tmrShowUnprepared.stop();
            queryInvoices(false);
            m_state.ViewStatusCaption = QStringLiteral("To be Prepared");
            m_state.BtnMarkCaption = QStringLiteral("Done (4)");
            m_state.LapsedVisible = true;
            m_state.LeadTimeVisible = false;
        }
        // The flag flips even if the query failed, so the captions and flag follow the view that
        // was asked for.
        m_state.FShowingFinished = !m_state.FShowingFinished;
    } catch (const std::exception& e) {
        noteRefreshFailure(failureText(QStringLiteral("Failed to update the button status"), pw::messageOf(e),
                                       QStringLiteral("TFrmPlatewatch.UpdateButtonStatus")));
    }
    // Listeners update before a possible error box, which is shown after this point.
    emit changed();
    reportRefreshFailure();
}

void TOrderScreen::QueryPreparingInvoices()
{
    queryInvoices(false);
    reportRefreshFailure();
}

void TOrderScreen::QueryFinishedInvoices()
{
    queryInvoices(true);
    reportRefreshFailure();
}

void TOrderScreen::queryInvoices(bool finished)
{
    const pw::platform::WaitCursor wait;
    // The selected order stays selected while it is still listed, wherever it moved.
    const qint64 selected = qryInvoices.isEmpty() ? 0 : m_invoicesModel.InvoiceNum(InvoiceRow());
    TPrepSettings settings;
    qryInvoices.close();
    try {
        // Without a settings source, the default TPrepSettings applies, which includes its
        // FoodPrep for colouring.
        settings = m_settings ? m_settings() : TPrepSettings{};
        m_recovery.EnsureOpen();
        const QDateTime now = pw::platform::now();
        const pw::db::Dialect& dialect = m_connection->dialect();
        // Bounds of the trading day containing now, formatted for this database's dialect.
        const QString start = dialect.dateTimeText(TradingDayStart(settings.DayStart, now));
        const QString end = dialect.dateTimeText(TradingDayEnd(settings.DayStart, now));
        qryInvoices.setSql(finished ? FinishedInvoicesSql(start, end)
                                    : PreparingInvoicesSql(start, end, settings.PrepMonitorActive));
        qryInvoices.open();
        noteRefreshSuccess();
    } catch (const std::exception& e) {
        // Closing leaves an empty result, so on failure the grid shows no rows rather than stale
        // ones.
        qryInvoices.close();
        const QString reason = pw::messageOf(e);
        m_recovery.NoteFailure(reason);
        noteRefreshFailure(
            finished ? failureText(QStringLiteral("Failed to refresh finished invoices"), reason,
                                   QStringLiteral("TFrmPlatewatch.QueryFinishedInvoices"))
                     : failureText(QStringLiteral("Failed to refresh invoices that are being prepared"),
                                   reason, QStringLiteral("TFrmPlatewatch.QueryPreparingInvoices")));
    }
    m_invoicesModel.SetColourContext(finished, settings.FoodPrep);
    m_invoicesModel.Reset(qryInvoices.result());
    if (selected > 0) {
        for (int row = 0; row < m_invoicesModel.rowCount(); ++row) {
            if (m_invoicesModel.InvoiceNum(row) == selected) {
                // recNo counts from 1: an order now at row 3 becomes record 4.
                qryInvoices.setRecNo(row + 1);
                break;
            }
        }
    }
    leaveLineItemsOfVanishedOrder();
    qryInvoicesAfterOpen();
    emit changed();
}

// Also after a failed open: an empty list offers no line items. Back always works.
void TOrderScreen::qryInvoicesAfterOpen()
{
    m_state.BtnDisplayEnabled = m_state.LineItemsShown || !qryInvoices.isEmpty();
}

bool TOrderScreen::listed(qint64 invoiceNum) const
{
    for (int row = 0; row < m_invoicesModel.rowCount(); ++row) {
        if (m_invoicesModel.InvoiceNum(row) == invoiceNum)
            return true;
    }
    return false;
}

// The items on screen must be those of the selected order, which the mark key
// acts on: once that order has left the list (marked or voided elsewhere), the
// screen goes back to the list, where the cook sees what is selected now.
void TOrderScreen::leaveLineItemsOfVanishedOrder()
{
    // Nothing to do while the list is on screen or while the shown order is still in the reloaded
    // list.
    if (!m_state.LineItemsShown || listed(m_lineItemsInvoice))
        return;
    HideLineItems();
    // Rebinds the button so its next click displays items again.
    m_state.DisplayBinding = TDisplayBinding::BtnDisplayClick;
}

void TOrderScreen::RefreshData()
{
    // Stopped and restarted around the query, so the next tick comes a full 10 s after this
    // refresh ends.
    m_timerRefreshData.stop();
    try {
        queryInvoices(m_state.FShowingFinished);
    } catch (const std::exception& e) {
        noteRefreshFailure(failureText(QStringLiteral("Failed to refresh data"), pw::messageOf(e),
                                       QStringLiteral("TFrmPlatewatch.RefreshData")));
    }
    // Running again before the failure is shown: the refreshes go on behind the box,
    // and the first one that reads the list closes it.
    m_timerRefreshData.start();
    reportRefreshFailure();
}

void TOrderScreen::noteRefreshFailure(const QString& text)
{
    // The first failure text of a run is kept; later ones replace nothing.
    if (m_pendingFailure.isEmpty())
        m_pendingFailure = text;
    // The status line gives the time of the run's first failure.
    if (!m_failingSince.isValid())
        m_failingSince = pw::platform::now();
    updateRefreshStatus();
}

void TOrderScreen::noteRefreshSuccess()
{
    m_pendingFailure.clear();
    m_failureReported = false;
    m_failingSince = QDateTime();
    m_lastGoodRefresh = pw::platform::now();
    updateRefreshStatus();
    // A good refresh ends the run and closes any box it left open.
    m_failureBox.Close();
}

void TOrderScreen::updateRefreshStatus()
{
    if (m_failingSince.isValid()) {
        const QString since = m_failingSince.toString(QStringLiteral("HH:mm"));
        // The wording depends on whether m_recovery considers the connection lost.
        m_state.RefreshStatus = m_recovery.Lost() ? QStringLiteral("Database unreachable since ") + since
                                                  : QStringLiteral("Refresh failing since ") + since;
    } else if (m_lastGoodRefresh.isValid()) {
        m_state.RefreshStatus =
            QStringLiteral("Last refresh at ") + m_lastGoodRefresh.toString(QStringLiteral("HH:mm:ss"));
    } else {
        m_state.RefreshStatus.clear();
    }
}

// A run of failed refreshes is reported once; the status line tells it goes on.
void TOrderScreen::reportRefreshFailure()
{
    // The pending text is cleared even when not shown, so a suppressed message never appears
    // later. In a run of three failures only the first opens the box, until a success resets
    // m_failureReported.
    const QString text = std::exchange(m_pendingFailure, QString());
    if (text.isEmpty() || m_failureReported || m_failureBox.IsOpen())
        return;
    m_failureReported = true;
    m_failureBox.Show(text);
}

void TOrderScreen::timerRefreshDataTimer()
{
    RefreshData();
}

bool TOrderScreen::lineItemsShownByCaption() const
{
    return m_state.BtnDisplayCaption != kDisplayCaption;
}

void TOrderScreen::MoveUp()
{
    (lineItemsShownByCaption() ? qryLineItem : qryInvoices).prior();
    emit changed();
}

void TOrderScreen::MoveDown()
{
    (lineItemsShownByCaption() ? qryLineItem : qryInvoices).next();
    emit changed();
}

int TOrderScreen::execUpdate(const QString& sql)
{
    try {
        m_recovery.EnsureOpen();
        // The returned count decides in MarkSelected whether labels print. A failure is recorded,
        // then passed on to the caller.
        return GenericDB->ExecSQL(sql);
    } catch (const std::exception& e) {
        m_recovery.NoteFailure(pw::messageOf(e));
        throw;
    }
}

void TOrderScreen::MarkSelected()
{
    if (qryInvoices.isEmpty())
        return;
    const qint64 invoiceNum = qryInvoices.fieldByName(QStringLiteral("InvoiceNum")).asLargeInt();
    if (m_state.FShowingFinished) {
        // Undo in the finished view clears the cooked stamp and prints nothing.
        execUpdate(UndoDoneSql(invoiceNum));
    } else {
        const int orderNum = qryInvoices.fieldByName(QStringLiteral("OrderNum")).asInteger();
        // The cooked time is now, in the dialect's date-time text.
        const QString cookedAt = m_connection->dialect().dateTimeText(pw::platform::now());
        // Labels only for an order this mark stamped: one gone from the table, already
        // stamped (at another station) or voided since the list was read gets none.
        // A server that keeps its counts to itself (NOCOUNT, -1) stamped it all the same.
        if (execUpdate(MarkDoneSql(cookedAt, invoiceNum)) != 0 && m_printLabels) {
            // The order is stamped whatever the printer does: it must leave the list
            // now, or the next press stamps it again and prints every label twice.
            try {
                m_printLabels(invoiceNum, orderNum);
            } catch (...) {
                // The list is refreshed before the print error propagates, so the stamped order
                // leaves the list.
                RefreshData();
                throw;
            }
        }
    }
    RefreshData();
}

bool TOrderScreen::CountDown()
{
    ++m_state.CountDownTicks;
    // Ticks 1 to 15 show 15 down to 1, for example tick 1 gives "(15)". Tick 16 returns false,
    // which ends the countdown.
    if (m_state.CountDownTicks <= 15) {
        m_state.BtnSwitchViewCaption = QStringLiteral("Switch\r View (") +
                                       QString::number(16 - m_state.CountDownTicks) + QLatin1Char(')');
        emit changed();
        return true;
    }
    return false;
}

void TOrderScreen::TmrShowUnpreparedTimer()
{
    if (!CountDown()) {
        m_tmrShowUnprepared.stop();
        // FShowingFinished is true here, so this switches back to the preparing list.
        UpdateButtonStatus(false);
    }
}

void TOrderScreen::DisplayLineItems()
{
    // While line items are shown, the same button hides them.
    if (m_state.BtnDisplayCaption != kDisplayCaption) {
        HideLineItems();
        return;
    }
    if (qryInvoices.isEmpty())
        return;
    // The countdown pauses while items are shown; HideLineItems restarts it.
    m_tmrShowUnprepared.stop();
    const qint64 invoiceNum = qryInvoices.fieldByName(QStringLiteral("InvoiceNum")).asLargeInt();
    try {
        m_recovery.EnsureOpen();
        qryLineItem.close();
        qryLineItem.setSql(pw::kitchen::LineItemsSql(invoiceNum));
        qryLineItem.open();
    } catch (const std::exception& e) {
        m_recovery.NoteFailure(pw::messageOf(e));
        qryLineItem.close();
        // The items grid is emptied and the screen stays on the list, since the caption and flags
        // are unchanged.
        m_lineItemsModel.Reset(qryLineItem.result());
        // The finished view keeps counting back to the preparing list.
        if (m_state.FShowingFinished)
            m_tmrShowUnprepared.start();
        emit changed();
        throw;
    }
    m_lineItemsModel.Reset(qryLineItem.result());
    // Remembered so that a later refresh can leave the items once this order drops off the list.
    m_lineItemsInvoice = invoiceNum;
    m_state.BtnDisplayCaption = kBackCaption;
    // Marking and switching views are off while items are shown; the mark key acts only on the
    // list.
    m_state.BtnMarkEnabled = false;
    m_state.BtnSwitchViewEnabled = false;
    m_state.LineItemsShown = true;
    qryInvoicesAfterOpen();
    emit changed();
}

void TOrderScreen::HideLineItems()
{
    // Switching on a running countdown must not put its next tick back.
    if (m_state.FShowingFinished && !m_tmrShowUnprepared.isActive())
        m_tmrShowUnprepared.start();
    m_state.BtnDisplayCaption = kDisplayCaption;
    m_state.BtnMarkEnabled = true;
    m_state.BtnSwitchViewEnabled = true;
    m_state.LineItemsShown = false;
    qryInvoicesAfterOpen();
    emit changed();
}

void TOrderScreen::BtnDisplayClick()
{
    DisplayLineItems();
    // Set after the call, so an error thrown by DisplayLineItems leaves the binding as it was.
    m_state.DisplayBinding = TDisplayBinding::BackClick;
}

void TOrderScreen::BackClick()
{
    HideLineItems();
    m_state.DisplayBinding = TDisplayBinding::BtnDisplayClick;
}

void TOrderScreen::ClickDisplayButton()
{
    if (m_state.DisplayBinding == TDisplayBinding::BtnDisplayClick)
        BtnDisplayClick();
    else
        BackClick();
}

void TOrderScreen::SelectInvoiceRow(int row)
{
    // Out-of-range rows and the already-current row are ignored, so no needless changed signal is
    // sent.
    if (row >= 0 && row < qryInvoices.recordCount() && row != InvoiceRow()) {
        qryInvoices.setRecNo(row + 1);
        emit changed();
    }
}

void TOrderScreen::SelectLineItemRow(int row)
{
    if (row >= 0 && row < qryLineItem.recordCount() && row != LineItemRow()) {
        qryLineItem.setRecNo(row + 1);
        emit changed();
    }
}
