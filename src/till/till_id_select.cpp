/*
 * Lists the rows of the Tills table in a selector grid and shows, in the top panel, the till ID
 * registered for the computer this program runs on. A new till comes from the navigator's insert:
 * the pending row is filled from the setup dialog and posted, and then the top panel is
 * recomputed. DoRefresh reloads the rows and calls UpdateThisTillID, which finds this computer's
 * row by name. OK copies the current row into SelectedTill before the base selector closes.
 */
#include "till/till_id_select.h"

#include "db/dm_orvo.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "staff/tch_button.h"
#include "till/till_id.h"
#include "till/till_id_setup.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmTillIDSelect::TfrmTillIDSelect(QWidget* parent) : TfrmDbSelector(parent)
{
    setObjectName(QStringLiteral("frmTillIDSelect"));
    setWindowTitle(QStringLiteral("Orvo Till ID's"));

    Label1 = new QLabel(QStringLiteral("This Till ID:"), pnlTop);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* topLayout = new QHBoxLayout(pnlTop);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(Label1);
    topLayout->addStretch();

    nav->setFixedWidth(225);
    grid->setColumns({{QStringLiteral("TillID"), 3, QStringLiteral("TillID")},
                      {QStringLiteral("Computer Name"), 13, QStringLiteral("Computer Name")},
                      {QStringLiteral("Login Name"), 13, QStringLiteral("Login Name")}});
    // A till is added through the navigator and the setup dialog; a registered
    // till's number or computer is never typed over in the list.
    SetEditInPlace(false);
    qry->setSql({QStringLiteral("SELECT * FROM Tills"), QStringLiteral("ORDER BY TillID")});
    qry->setKeyField(QStringLiteral("TillsID"));
    pw::connectGuarded(qry, &pw::till::EditableQuery::afterInsert, this, &TfrmTillIDSelect::DoInsert);

    // Read once here; UpdateThisTillID matches it against the Computer Name column without regard
    // to case.
    m_computerName = GetLocalComputerName();
    // SelectedTill receives the row chosen with OK and ThisTill the row of this computer; both
    // read through the grid query's connection.
    SelectedTill = std::make_unique<TTillsItem>();
    SelectedTill->SetAdoConnection(qry->connection());
    ThisTill = std::make_unique<TTillsItem>();
    ThisTill->SetAdoConnection(qry->connection());
    SetAllowEdit(false);
}

TfrmTillIDSelect::~TfrmTillIDSelect() = default;

bool TfrmTillIDSelect::DoRefresh()
{
    QryStrings = QStringList{QStringLiteral("SELECT * FROM Tills"), QStringLiteral("ORDER BY TillID")};
    const bool result = TfrmDbSelector::DoRefresh();
    UpdateThisTillID();
    return result;
}

void TfrmTillIDSelect::UpdateThisTillID()
{
    ThisTill->Clear();
    // Controls stay disabled while locate moves the cursor, and the bookmark lets the grid return
    // to the row the user was on.
    qry->disableControls();
    pw::db::Bookmark mark;
    std::exception_ptr failure;
    try {
        if (qry->active()) {
            mark = qry->bookmark();
            if (qry->locate(QStringLiteral("Computer Name"), m_computerName, Qt::CaseInsensitive))
                ThisTill->LoadFromDataSet(qry->query());
        }
    } catch (...) {
        // The failure is held back so the cursor, the OK button, the controls and the caption are
        // all restored before it is rethrown.
        failure = std::current_exception();
    }
    if (mark.isValid())
        qry->gotoBookmark(mark);
    btnOK->setEnabled(qry->active() && !qry->isEmpty());
    qry->enableControls();
    // Only an ID of 1 or more is shown as a number; anything else reads Not Set on red.
    if (ThisTill->TillID() >= 1) {
        pnlTop->SetCaption(QString::number(ThisTill->TillID()));
        pnlTop->SetColor(buttonFaceColour());
    } else {
        pnlTop->SetCaption(QStringLiteral("Not Set"));
        pnlTop->SetColor(Qt::red);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmTillIDSelect::DoInsert()
{
    try {
        TfrmTillIDSetup setup(this);
        // The dialog uses the shared data module's connection when it exists, and otherwise the
        // grid query's own.
        setup.SetAdoConnection(dmOrvo ? &dmOrvo->con : qry->connection());
        if (setup.ShowModal() == mrOk) {
            qry->setValue(QStringLiteral("LOGIN NAME"), setup.UserName());
            qry->setValue(QStringLiteral("TILLID"), setup.TillID());
            qry->setValue(QStringLiteral("COMPUTER NAME"), setup.ComputerName());
            qry->setValue(QStringLiteral("HD SERIAL"), setup.HDSerial());
            qry->post();
            UpdateThisTillID();
        }
        // Also reached when the dialog was cancelled: the row the navigator began is still pending
        // and is dropped here, so no blank till is left in the grid.
        if (qry->state() == pw::till::DataSetState::Insert)
            qry->cancel();
    } catch (const std::exception& e) {
        if (qry->state() == pw::till::DataSetState::Insert)
            qry->cancel();
        MessageDlgEx(QStringLiteral("Failed to insert the till information for this computer\rReason: ") +
                         pw::messageOf(e) +
                         QStringLiteral("\r\rException Raised In: TfrmTillIDSelect.DoInsert"),
                     mtError, mbOK);
    }
}

void TfrmTillIDSelect::btnOKClick()
{
    // Read before the base handler closes the form, while the cursor is still on the chosen row.
    SelectedTill->LoadFromDataSet(qry->query());
    TfrmDbSelector::btnOKClick();
}

void TfrmTillIDSelect::FormShow()
{
    TfrmDbSelector::FormShow();
    nav->button(pw::till::nbEdit)->setVisible(false);
}
