/*
 * Shows an EditableQuery in a table view. QueryTableModel turns the query's records into rows,
 * with one extra row while a record is being inserted. Its columns follow a GridColumn list, or
 * every field of the query when that list is empty. The model resets when the query's rows are
 * reset and repaints a single row when that row is edited. DbGrid owns the model and keeps the
 * view's current row and the query's current row in step both ways, using m_following so that
 * neither change echoes back. It sizes the columns from their GridColumn widths and handles
 * Ctrl+Delete, Escape and focus loss against the query's edit state.
 */
#include "till/db_grid.h"

#include "db/field.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace pw::till {

// Only OK counts as a yes; Cancel, or closing the box, returns false.
bool ConfirmDeleteRecord()
{
    return MessageDlgEx(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) == mrOk;
}

// Only std::exception is caught, and its message is shown. The caller cannot tell that the action
// failed unless the action sets a flag of its own, as setData does.
void RunDataAction(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        ShowErrorMsg(pw::messageOf(e));
    }
}

QueryTableModel::QueryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The whole swap happens inside one reset, so views never see the old row count beside the new
// query. Dropping the old query's connections stops its signals from reaching this model.
void QueryTableModel::setDataSet(EditableQuery* data)
{
    beginResetModel();
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data) {
        pw::connectGuarded(m_data.data(), &EditableQuery::rowsReset, this, &QueryTableModel::resetRows);
        pw::connectGuarded(m_data.data(), &EditableQuery::rowEdited, this, [this](int row) {
            // A row outside the current row count is ignored.
            if (row >= 0 && row < rowCount())
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
    }
    endResetModel();
}

void QueryTableModel::setColumns(const QList<GridColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void QueryTableModel::resetRows()
{
    beginResetModel();
    endResetModel();
}

QString QueryTableModel::fieldOf(int column) const
{
    // When a column list is set, an index outside it gives an empty name rather than falling back
    // to the query's fields.
    if (!m_columns.isEmpty())
        return column >= 0 && column < m_columns.size() ? m_columns[column].field : QString();
    const QStringList names = m_data ? m_data->fieldNames() : QStringList{};
    return column >= 0 && column < names.size() ? names[column] : QString();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_data || !m_data->active())
        return 0;
    // An inactive query gives 0 rows. For example, 5 records while inserting give 6 rows.
    return m_data->recordCount() + (m_data->state() == DataSetState::Insert ? 1 : 0);
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_columns.isEmpty())
        return static_cast<int>(m_columns.size());
    return m_data ? static_cast<int>(m_data->fieldNames().size()) : 0;
}

void QueryTableModel::setRowColour(std::function<QColor(int row)> colour)
{
    beginResetModel();
    m_rowColour = std::move(colour);
    endResetModel();
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_data || !index.isValid())
        return {};
    if (role == Qt::BackgroundRole) {
        // When the callback gives an invalid colour, the row keeps the view's own background.
        const QColor colour = m_rowColour ? m_rowColour(index.row()) : QColor();
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The column is found by field name on every call, so the order of the GridColumn list need
    // not match the order of the query's fields.
    const int column = m_data->query().findField(fieldOf(index.column()));
    const QVariant value = m_data->valueAt(index.row(), column);
    if (role == Qt::EditRole)
        return value;
    if (!m_columns.isEmpty() && index.column() < m_columns.size() && m_columns[index.column()].getText)
        return m_columns[index.column()].getText(value);
    return db::Field(QString(), value).asString();
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString();
    if (!m_columns.isEmpty() && section < m_columns.size())
        return m_columns[section].title.isEmpty() ? m_columns[section].field : m_columns[section].title;
    return fieldOf(section);
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Cells are editable only in a grid that is not read-only, and only while the query either
    // edits on its own or is already editing.
    if (!m_readOnly && m_data && (m_data->autoEdit() || m_data->editing()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool QueryTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_data || role != Qt::EditRole || m_readOnly)
        return false;
    // When setCurrentRow or setValue throws, `written` stays false, the error is shown, and the
    // view keeps the old value.
    bool written = false;
    RunDataAction([&] {
        m_data->setCurrentRow(index.row());
        m_data->setValue(fieldOf(index.column()), value);
        written = true;
    });
    return written;
}

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setShowGrid(true);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Each row is the font's height plus 6 px high.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void DbGrid::setDataSet(EditableQuery* data)
{
    if (dataSet())
        disconnect(dataSet(), nullptr, this, nullptr);
    m_model.setDataSet(data);
    if (data) {
        pw::connectGuarded(data, &EditableQuery::currentChanged, this, &DbGrid::followDataSet);
        pw::connectGuarded(data, &EditableQuery::rowsReset, this, &DbGrid::applyColumnWidths);
    }
    applyColumnWidths();
}

void DbGrid::setColumns(const QList<GridColumn>& columns)
{
    m_model.setColumns(columns);
    applyColumnWidths();
}

void DbGrid::setReadOnly(bool on)
{
    m_model.setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

// Wide enough for the column's characters in the cells' font and for its whole
// title in the header's own (often larger, bold) font.
void DbGrid::applyColumnWidths()
{
    const int charWidth = fontMetrics().averageCharWidth();
    const QList<GridColumn>& columns = m_model.columns();
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidth(c, std::max(columns[c].width * charWidth + 8, horizontalHeader()->sectionSizeHint(c)));
}

void DbGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    // The widths depend on the font's character width, so they are worked out again whenever the
    // font changes.
    if (e->type() == QEvent::FontChange)
        pw::runGuarded(this, [this] { applyColumnWidths(); });
}

void DbGrid::followDataSet(int row)
{
    if (m_following)
        return;
    m_following = true;
    // Keeps the column the view is on, or column 0 when nothing is current.
    if (row >= 0 && row < m_model.rowCount())
        setCurrentIndex(m_model.index(row, qMax(0, currentIndex().column())));
    m_following = false;
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Only a change of row reaches the query; moving between columns of the same row leaves the
    // query where it is.
    if (m_following || !dataSet() || !current.isValid() || current.row() == previous.row())
        return;
    m_following = true;
    RunDataAction([&] { dataSet()->setCurrentRow(current.row()); });
    m_following = false;
    // Posting the row that was left reads the rows again; show the row the query is on.
    if (currentIndex().row() != dataSet()->currentRow())
        followDataSet(dataSet()->currentRow());
}

void DbGrid::keyPressEvent(QKeyEvent* e)
{
    pw::runGuarded(this, [&] {
        if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && dataSet() &&
            !readOnly()) {
            // The key is used up even when the confirmation is cancelled, so Ctrl+Delete never
            // reaches the view.
            if (!m_confirmDelete || ConfirmDeleteRecord())
                RunDataAction([this] { dataSet()->remove(); });
            return;
        }
        // While a cell editor is open, Escape goes to the view so that it closes the editor. Only
        // with no editor open does Escape cancel the query's edit.
        if (e->key() == Qt::Key_Escape && dataSet() && dataSet()->editing() && !editingCell()) {
            dataSet()->cancel();
            return;
        }
        QTableView::keyPressEvent(e);
    });
}

// An inserted row nobody typed into is dropped when focus moves to another
// control of the form; another window taking the focus leaves it alone.
void DbGrid::focusOutEvent(QFocusEvent* e)
{
    pw::runGuarded(this, [&] {
        QTableView::focusOutEvent(e);
        if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
            return;
        EditableQuery* data = dataSet();
        if (data && data->state() == DataSetState::Insert && !data->modified() && !editingCell())
            data->cancel();
    });
}

} // namespace pw::till
