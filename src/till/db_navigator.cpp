/*
 * A row of nine tool buttons that drives an editable query: first, prior, next, last, insert,
 * delete, edit, post and cancel. Each click goes through BtnClick, which asks before a delete and
 * runs the query call through RunDataAction so that a failure is shown. updateButtons works out
 * which buttons are enabled from the query's active, editing, empty and current-row values. It
 * runs after each click and, once setDataSet has connected them, whenever the query signals a
 * state change, a current-row change or a rows reset.
 */
#include "till/db_navigator.h"

#include "errors/guard.h"
#include "till/db_grid.h"

#include <QHBoxLayout>

namespace pw::till {
namespace {

// How a button looks: the symbol is its default text, the caption replaces it when captions are
// on, and the hint is its tooltip.
struct ButtonLook
{
    const char* symbol;
    const char* caption;
    const char* hint;
};

// Indexed by TNavigateBtn value from nbFirst to nbCancel, so these entries must stay in the enum's
// order.
const ButtonLook kLooks[] = {
    {"|<", "First", "Move to first record"},
    {"<", "Prior", "Move to prior record"},
    {">", "Next", "Move to next record"},
    {">|", "Last", "Move to last record"},
    {"+", "Insert", "Insert new record"},
    {"-", "Delete", "Delete current record"},
    {"^", "Edit", "Edit current record"},
    {"\u2713", "Post", "Post changes of current record"},
    {"x", "Cancel", "Cancel changes made to current record"},
};

} // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = nbFirst; i <= nbCancel; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(kLooks[i].symbol));
        button->setToolTip(QString::fromLatin1(kLooks[i].hint));
        button->setFixedSize(25, 25);
        // With no focus policy, clicking a button leaves keyboard focus on the control that
        // already had it.
        button->setFocusPolicy(Qt::NoFocus);
        // Each lambda captures its own button by value, so every click reports the right button.
        const auto which = static_cast<TNavigateBtn>(i);
        pw::connectGuarded(button, &QToolButton::clicked, this, [this, which] { BtnClick(which); });
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    // The trailing stretch keeps the buttons packed at the left edge.
    layout->addStretch();
    // With no data set yet, active is false and every button starts disabled.
    updateButtons();
}

void DbNavigator::setDataSet(EditableQuery* data)
{
    // Dropping every connection from the old query to this navigator stops updates from a query it
    // no longer drives.
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data) {
        pw::connectGuarded(m_data.data(), &EditableQuery::stateChanged, this, &DbNavigator::updateButtons);
        pw::connectGuarded(m_data.data(), &EditableQuery::currentChanged, this, &DbNavigator::updateButtons);
        pw::connectGuarded(m_data.data(), &EditableQuery::rowsReset, this, &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::setVisibleButtons(const QList<TNavigateBtn>& buttons)
{
    // A button is shown only when it is in the list; the order of the list has no effect on the
    // layout.
    for (int i = nbFirst; i <= nbCancel; ++i)
        m_buttons[i]->setVisible(buttons.contains(static_cast<TNavigateBtn>(i)));
}

void DbNavigator::setShowCaptions(bool on)
{
    for (int i = nbFirst; i <= nbCancel; ++i) {
        m_buttons[i]->setText(on ? QString::fromLatin1(kLooks[i].caption)
                                 : QString::fromUtf8(kLooks[i].symbol));
        m_buttons[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}

void DbNavigator::setButtonSize(int width, int height)
{
    for (QToolButton* button : m_buttons)
        button->setFixedSize(width, height);
}

void DbNavigator::BtnClick(TNavigateBtn which)
{
    if (!m_data)
        return;
    // The confirmation comes before RunDataAction, so a refused delete never touches the query.
    if (which == nbDelete && m_confirmDelete && !ConfirmDeleteRecord())
        return;
    RunDataAction([this, which] {
        switch (which) {
        case nbFirst:
            m_data->first();
            break;
        case nbPrior:
            m_data->prior();
            break;
        case nbNext:
            m_data->next();
            break;
        case nbLast:
            m_data->last();
            break;
        case nbInsert:
            m_data->insert();
            break;
        case nbDelete:
            m_data->remove();
            break;
        case nbEdit:
            m_data->edit();
            break;
        case nbPost:
            m_data->post();
            break;
        case nbCancel:
            m_data->cancel();
            break;
        }
    });
    // This runs even when the action failed, so the buttons match whatever state the query was
    // left in.
    updateButtons();
}

void DbNavigator::updateButtons()
{
    const bool active = m_data && m_data->active();
    const bool editing = active && m_data->editing();
    const bool browsing = active && !editing;
    const bool hasRows = active && !m_data->isEmpty();
    const int row = active ? m_data->currentRow() : -1;
    // Example: with recordCount 5 and currentRow 0, atFirst is true and atLast is false, so First
    // and Prior are off and Next and Last are on; at row 4, 4 >= 4 makes atLast true. An empty or
    // inactive query counts as being at both ends.
    const bool atFirst = !hasRows || row <= 0;
    const bool atLast = !hasRows || row >= m_data->recordCount() - 1;
    m_buttons[nbFirst]->setEnabled(browsing && !atFirst);
    m_buttons[nbPrior]->setEnabled(browsing && !atFirst);
    m_buttons[nbNext]->setEnabled(browsing && !atLast);
    m_buttons[nbLast]->setEnabled(browsing && !atLast);
    m_buttons[nbInsert]->setEnabled(browsing);
    m_buttons[nbDelete]->setEnabled(browsing && hasRows);
    m_buttons[nbEdit]->setEnabled(browsing && hasRows);
    // Post and Cancel are enabled only during an edit or insert, and every browsing button is off
    // then.
    m_buttons[nbPost]->setEnabled(editing);
    m_buttons[nbCancel]->setEnabled(editing);
}

} // namespace pw::till
