/*
 * Lists the registered tills from "SELECT * FROM tills" and shows this computer's till ID.
 * SetTillIDProperty finds the row whose COMPUTER NAME matches the local computer name, ignoring
 * case, keeps its TILLID in m_id, and shows it in lblTillID, or "Not Set" on red when the ID is 0.
 * It runs through RefreshData on show, after each post and delete, and on OK. An insert from the
 * navigator opens TfrmTillIDSetup, and its values fill and post the new row; otherwise the insert
 * is cancelled. The query has no connection until SetAdoConnection gives it one.
 */
#include "till/till_id_form.h"

#include "db/dm_orvo.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "staff/tch_button.h"
#include "till/till_id.h"
#include "till/till_id_setup.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

} // namespace

TfrmTillID::TfrmTillID(QWidget* parent) : TModalForm(parent)
{
    setObjectName(QStringLiteral("frmTillID"));
    setWindowTitle(QStringLiteral("Till ID"));
    SetClientSize(287, 232);

    qryTills = new pw::till::EditableQuery(nullptr, this);
    qryTills->setObjectName(QStringLiteral("qryTills"));
    // TillsID is set as the key field for the query's edits.
    qryTills->setKeyField(QStringLiteral("TillsID"));

    GroupBox1 = new QGroupBox(QStringLiteral("Registered Tills"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 287, 185);
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    groupLayout->setSpacing(0);

    dbnav = new pw::till::DbNavigator(GroupBox1);
    dbnav->setObjectName(QStringLiteral("dbnav"));
    dbnav->setFixedHeight(37);
    // The buttons appear in the navigator's own order, not in the order listed here.
    dbnav->setVisibleButtons({pw::till::nbPrior, pw::till::nbInsert, pw::till::nbDelete, pw::till::nbNext});
    dbnav->setShowCaptions(true);
    dbnav->setButtonSize(70, 37);
    dbnav->button(pw::till::nbPrior)->setObjectName(QStringLiteral("dbnavPrior"));
    dbnav->button(pw::till::nbInsert)->setObjectName(QStringLiteral("dbnavInsert"));
    dbnav->button(pw::till::nbDelete)->setObjectName(QStringLiteral("dbnavDelete"));
    dbnav->button(pw::till::nbNext)->setObjectName(QStringLiteral("dbnavNext"));
    dbnav->setDataSet(qryTills);
    groupLayout->addWidget(dbnav);

    wwDBGrid1 = new pw::till::DbGrid(GroupBox1);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setColumns({{QStringLiteral("TillID"), 10, QStringLiteral("TillID")},
                           {QStringLiteral("Computer Name"), 30, QStringLiteral("Computer Name")}});
    wwDBGrid1->setConfirmDelete(true);
    wwDBGrid1->setDataSet(qryTills);
    groupLayout->addWidget(wwDBGrid1, 1);

    Label2 = new QLabel(QStringLiteral("This Computers Till ID:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(4, 188);
    lblTillID = new QLabel(QStringLiteral("Not Set"), this);
    lblTillID->setObjectName(QStringLiteral("lblTillID"));
    lblTillID->setAutoFillBackground(true);
    lblTillID->move(112, 188);

    btnOK = new TTchButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->SetCaption(QStringLiteral("&OK"));
    btnOK->setGeometry(106, 204, 75, 25);

    // The ID is worked out again before the form closes with OK.
    pw::connectGuarded(btnOK, &TTchButton::OnClick, this, [this] {
        SetTillIDProperty();
        CloseWith(mrOk);
    });
    pw::connectGuarded(qryTills, &pw::till::EditableQuery::afterInsert, this,
                       &TfrmTillID::qryTillsAfterInsert);
    // After each post or delete, the ID and its label are worked out again.
    pw::connectGuarded(qryTills, &pw::till::EditableQuery::afterPost, this, [this] { SetTillIDProperty(); });
    pw::connectGuarded(qryTills, &pw::till::EditableQuery::afterDelete, this,
                       [this] { SetTillIDProperty(); });
}

void TfrmTillID::SetAdoConnection(pw::db::Connection* connection)
{
    m_connection = connection;
    qryTills->setConnection(connection);
}

void TfrmTillID::FormShow()
{
    // The form is centred on its owner's window frame; without an owner its position is left as it
    // is.
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // The result is ignored; RefreshData reports its own failure.
    RefreshData();
}

bool TfrmTillID::RefreshData()
{
    bool result = false;
    qryTills->disableControls();
    try {
        // An open query is run again; on the first show the SQL is set and the query opened.
        if (qryTills->active()) {
            qryTills->requery();
        } else {
            qryTills->setSql({QStringLiteral("SELECT * FROM tills")});
            qryTills->open();
        }
        SetTillIDProperty();
        result = true;
    } catch (const std::exception& e) {
        MessageDlgEx(QStringLiteral("Could not get the list of registered tills\rReason: ") +
                         pw::messageOf(e) + QStringLiteral("\r\rException Raised In: TfrmTillID.RefreshData"),
                     mtError, mbOK);
    }
    qryTills->enableControls();
    return result;
}

bool TfrmTillID::SetTillIDProperty()
{
    // m_id is reset first, so every failure path shows "Not Set".
    m_id = 0;
    // A closed query is opened once here. RefreshData calls back into this method only after the
    // query is active, so the recursion stops after one level.
    if (!qryTills->active() && !RefreshData()) {
        ShowTillID();
        return false;
    }
    bool result = false;
    qryTills->disableControls();
    // locate moves the current row, so the user's row is kept and returned to afterwards.
    const pw::db::Bookmark mark = qryTills->bookmark();
    try {
        // When no row matches, m_id stays 0 but the method still returns true.
        if (qryTills->locate(QStringLiteral("COMPUTER NAME"), GetLocalComputerName(), Qt::CaseInsensitive))
            m_id = qryTills->query().fieldByName(QStringLiteral("TILLID")).asInteger();
        result = true;
    } catch (const std::exception& e) {
        MessageDlgEx(QStringLiteral("Could not set the Till ID property\rReason: ") + pw::messageOf(e) +
                         QStringLiteral("\r\rException Raised In: TfrmTillID.SetTillIDProperty"),
                     mtError, mbOK);
    }
    if (mark.isValid())
        qryTills->gotoBookmark(mark);
    qryTills->enableControls();
    ShowTillID();
    return result;
}

void TfrmTillID::ShowTillID()
{
    QPalette palette = lblTillID->palette();
    if (m_id == 0) {
        lblTillID->setText(QStringLiteral("Not Set"));
        palette.setColor(QPalette::Window, Qt::red);
    } else {
        lblTillID->setText(QString::number(m_id));
        palette.setColor(QPalette::Window, buttonFaceColour());
    }
    lblTillID->setPalette(palette);
    lblTillID->adjustSize();
}

void TfrmTillID::qryTillsAfterInsert()
{
    try {
        TfrmTillIDSetup setup(this);
        // The application's data module connection takes precedence over the form's own
        // connection.
        setup.SetAdoConnection(dmOrvo ? &dmOrvo->con : m_connection);
        if (setup.ShowModal() == mrOk) {
            qryTills->setValue(QStringLiteral("LOGIN NAME"), setup.UserName());
            qryTills->setValue(QStringLiteral("TILLID"), setup.TillID());
            qryTills->setValue(QStringLiteral("COMPUTER NAME"), setup.ComputerName());
            qryTills->setValue(QStringLiteral("HD SERIAL"), setup.HDSerial());
            qryTills->post();
        }
        // A posted row has left Insert; a cancelled setup leaves the blank row in Insert, and it
        // is dropped here.
        if (qryTills->state() == pw::till::DataSetState::Insert)
            qryTills->cancel();
    } catch (const std::exception& e) {
        // The blank row is dropped before the error is shown.
        if (qryTills->state() == pw::till::DataSetState::Insert)
            qryTills->cancel();
        MessageDlgEx(
            QStringLiteral("Orvo failed to insert the till information for this computer\rReason: ") +
                pw::messageOf(e) + QStringLiteral("\r\rException Raised In: TfrmTillID.qryTillsAfterInsert"),
            mtError, mbOK);
    }
}
