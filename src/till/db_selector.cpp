/*
 * A modal picker built on TfrmPosForm: a title panel, a navigator and a grid over qry, and OK,
 * Cancel and Close buttons in the bottom panel. Execute runs DoRefresh to reopen QryStrings and
 * then shows the form modally. FormShow chooses which buttons appear from Buttons and gives focus
 * to the grid. An event filter on the form and, from show time, on each child lets FormKeyDown act
 * on Enter, Escape, Insert and Delete before the focused control does. AllowEdit and EditInPlace
 * together decide whether the navigator shows and whether grid cells can be edited.
 */
#include "till/db_selector.h"

#include "db/dm_orvo.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "staff/tch_button.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// This only sizes and styles the button; SetAllowEdit and the bottom panel's Arrange in FormShow
// position it.
TTchButton* makeButton(QWidget* parent, const char* name, const QString& caption, int width, int height)
{
    auto* button = new TTchButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->resize(width, height);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    button->setFont(font);
    return button;
}

} // namespace

// CreateHandler::Own makes the base skip creating an employee.
TfrmDbSelector::TfrmDbSelector(QWidget* parent) : TfrmPosForm(parent, CreateHandler::Own)
{
    setObjectName(QStringLiteral("frmDbSelector"));
    SetClientSize(286, 289);

    // Without dmOrvo, the query starts with no connection.
    qry = new pw::till::EditableQuery(dmOrvo ? &dmOrvo->con : nullptr, this);
    qry->setObjectName(QStringLiteral("qry"));

    // TfrmPosForm::Build gives pnlMain this QVBoxLayout, holding a stretch and then pnlBottom.
    auto* layout = static_cast<QVBoxLayout*>(pnlMain->layout());
    pnlTop = new TZQPanel(pnlMain);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QStringLiteral("DB Selector"));
    pnlTop->setFixedHeight(17);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(13);
    bold.setBold(true);
    pnlTop->setFont(bold);
    // Index 0 places the title above the stretch.
    layout->insertWidget(0, pnlTop);

    nav = new pw::till::DbNavigator(pnlMain);
    nav->setObjectName(QStringLiteral("nav"));
    nav->setFixedHeight(25);
    // The names are indexed by TNavigateBtn value, in the same order as the navigator's buttons.
    const char* navNames[] = {"navFirst",  "navPrior", "navNext", "navLast",  "navInsert",
                              "navDelete", "navEdit",  "navPost", "navCancel"};
    for (int i = pw::till::nbFirst; i <= pw::till::nbCancel; ++i)
        nav->button(static_cast<pw::till::TNavigateBtn>(i))->setObjectName(QString::fromLatin1(navNames[i]));
    nav->setDataSet(qry);
    layout->insertWidget(1, nav);

    grid = new pw::till::DbGrid(pnlMain);
    grid->setObjectName(QStringLiteral("grid"));
    grid->horizontalHeader()->setFont(bold);
    grid->setDataSet(qry);
    // The grid fills what the panels leave; the stretch of the base layout goes.
    delete layout->takeAt(2);
    layout->insertWidget(2, grid, 1);

    btnOK = makeButton(pnlBottom, "btnOK", QStringLiteral("&OK"), 64, 24);
    btnCancel = makeButton(pnlBottom, "btnCancel", QStringLiteral("&Cancel"), 64, 24);
    btnClose = makeButton(pnlBottom, "btnClose", QStringLiteral("Close"), 75, 25);
    pnlBottom->SetHorizSpacing(19);
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, [this] { btnOKClick(); });
    pw::connectGuarded(btnCancel, &TTchButton::OnClick, this, [this] { btnCancelClick(); });

    // The form's create handler.
    QryStrings.clear();
    // With m_editInPlace still true, this leaves the grid editable and sets OK and Cancel side by
    // side around the panel's centre.
    SetAllowEdit(true);
    Buttons = mbOK | mbCancel;

    // Only the form is filtered here; its children are added in FormShow.
    installEventFilter(this);
}

TfrmDbSelector::~TfrmDbSelector() = default;

void TfrmDbSelector::SetAllowEdit(bool on)
{
    m_allowEdit = on;
    if (on) {
        btnCancel->setVisible(true);
        nav->setVisible(true);
        qry->setAutoEdit(true);
        // The grid is writable only when editing is allowed and editing in place is on.
        grid->setReadOnly(!m_editInPlace);
        // Example: on a 286-wide panel, Cancel starts at 148 and a 64-wide OK at 143 - 64 = 79,
        // ending at 143, which leaves a 5-pixel gap at the centre.
        btnCancel->move(pnlBottom->width() / 2 + 5, btnCancel->y());
        btnOK->move(btnCancel->x() - (btnOK->width() + 5), btnOK->y());
    } else {
        btnCancel->setVisible(false);
        btnOK->move(pnlBottom->width() / 2 - btnOK->width() / 2, btnOK->y());
        nav->setVisible(false);
        qry->setAutoEdit(false);
        grid->setReadOnly(true);
    }
}

void TfrmDbSelector::SetEditInPlace(bool on)
{
    m_editInPlace = on;
    // This is the same rule as in SetAllowEdit, so neither setter can leave the grid writable
    // unless both flags are on.
    grid->setReadOnly(!(m_allowEdit && m_editInPlace));
}

// Hooks for descendants; the base only reports whether editing is allowed, and FormKeyDown ignores
// the returned value.
bool TfrmDbSelector::CtrlEnterPressed()
{
    return m_allowEdit;
}
bool TfrmDbSelector::InsertPressed()
{
    return m_allowEdit;
}
bool TfrmDbSelector::DeletePressed()
{
    return m_allowEdit;
}

// Called after each successful open, before the result is worked out; the base does nothing.
void TfrmDbSelector::AfterRefresh(pw::till::EditableQuery&) {}

bool TfrmDbSelector::DoRefresh()
{
    bool result = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // disableControls and enableControls bracket the reopen; the catch does not rethrow, so both
    // paths reach enableControls.
    qry->disableControls();
    // A mark is taken only from an active query, so a first refresh leaves it invalid and no row
    // is sought afterwards.
    pw::db::Bookmark mark;
    try {
        if (QryStrings.isEmpty())
            throw pw::Exception(QStringLiteral("TfrmDbSelector.QryStrings has not been set"));
        if (qry->active())
            mark = qry->bookmark();
        qry->close();
        qry->setSql(QryStrings);
        qry->open();
        AfterRefresh(*qry);
        // True only when the reopened query returned rows.
        result = !qry->isEmpty();
    } catch (const std::exception& e) {
        MessageDlgEx(QStringLiteral("Failed to refresh the query\r\rReason: ") + pw::messageOf(e) +
                         QStringLiteral("\r\rRaised In: TfrmDbSelector.DoRefresh"),
                     mtError, mbOK);
        result = false;
    }
    // This also runs after a failure, returning to the old row when the query could find it.
    if (mark.isValid())
        qry->gotoBookmark(mark);
    qry->enableControls();
    QApplication::restoreOverrideCursor();
    return result;
}

bool TfrmDbSelector::Execute()
{
    if (!DoRefresh())
        return false;
    // A form that is already visible is hidden, so the modal run starts from a hidden form.
    if (isVisible())
        hide();
    return ShowModal() == mrOk;
}

void TfrmDbSelector::btnOKClick()
{
    CloseWith(mrOk);
}

void TfrmDbSelector::btnCancelClick()
{
    CloseWith(mrCancel);
}

void TfrmDbSelector::FormShow()
{
    TfrmPosForm::FormShow();
    // Buttons is a set of flags; Close appears only when neither OK nor Cancel is chosen.
    btnOK->setVisible((Buttons & mbOK) != 0);
    btnCancel->setVisible((Buttons & mbCancel) != 0);
    btnClose->setVisible(Buttons == 0);
    pnlBottom->Arrange();
    // This is done at show time, so every child that exists then is watched, including ones a
    // descendant adds after the constructor.
    WatchKeys(this);
    // The list is worked from the keypad: arrows move through it, Enter picks.
    grid->setFocus();
}

// Picking from an empty list is not a choice.
void TfrmDbSelector::FormClose(int& modalResult)
{
    // This runs after the modal loop, so even an OK close becomes Cancel when there is no row to
    // pick.
    if (!qry->active() || qry->isEmpty())
        modalResult = mrCancel;
}

bool TfrmDbSelector::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While a row or a cell is being edited, Enter belongs to the editor; returning false
        // leaves the key to it.
        if (qry->editing() || grid->editingCell())
            return false;
        // Ctrl+Enter goes to the hook instead of closing the form.
        if (modifiers & Qt::ControlModifier)
            CtrlEnterPressed();
        else
            btnOKClick();
        return true;
    case Qt::Key_Escape:
        // Escape closes with Cancel even in the middle of an edit, because no editing check comes
        // before it.
        CloseWith(mrCancel);
        return true;
    case Qt::Key_Insert:
        // Insert and Delete count as handled whatever the hooks return.
        InsertPressed();
        return true;
    case Qt::Key_Delete:
        DeletePressed();
        return true;
    default:
        return false;
    }
}

// The form sees the keys before its controls; they still reach the focused control.
void TfrmDbSelector::WatchKeys(QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TfrmDbSelector::eventFilter(QObject* watched, QEvent* e)
{
    // Clearing on release lets the same key, pressed again, be acted on.
    if (e->type() == QEvent::KeyRelease)
        m_lastKey = {};
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // A key a child passes on to its parent comes by again: it is acted on once.
        const SeenKey seen{e, key->key(), key->timestamp()};
        if (!(seen == m_lastKey)) {
            m_lastKey = seen;
            // runGuarded keeps an exception in FormKeyDown from leaving the event filter; the
            // result is ignored, so the event still goes on to the base filter.
            pw::runGuarded(this, [&] { FormKeyDown(key->key(), key->modifiers()); });
        }
    }
    return TfrmPosForm::eventFilter(watched, e);
}
