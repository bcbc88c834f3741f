#pragma once

#include "settings/form_settings.h"
#include "staff/attend.h"
#include "till/modal_form.h"
#include "till/zq_panels.h"

#include <QFrame>

#include <memory>

namespace pw::db {
class Connection;
}

// The base of the suite's small touch-screen forms: a bottom row of buttons laid
// out from the current form look, the look's border and font, and centring on
// the till's invoice monitor.
class TfrmPosForm : public TModalForm
{
    Q_OBJECT

public:
    explicit TfrmPosForm(QWidget* parent = nullptr);
    ~TfrmPosForm() override;

    pw::db::Connection* AdoConnection() const { return m_connection; }
    void SetAdoConnection(pw::db::Connection* connection) { m_connection = connection; }
    // The employee, with the attendance row of the current trading day, the form works for.
    TAttend* Emp() const { return m_emp.get(); }
    const QString& EmpNum() const { return m_empNum; }
    // Loads Emp by that number; an empty number loads nothing.
    virtual void SetEmpNum(const QString& empNum);
    TFormLook FormLook() const { return m_formLook; }
    virtual void SetFormLook(TFormLook look);
    virtual void ArrangeControlsPanel(TZqControlsPanel* panel);
    virtual void ApplyFormLook();
    bool ShowBorder() const { return m_showBorder; }
    void SetShowBorder(bool on);
    // True while the form has a dialog border; false when it has none.
    bool HasBorder() const;

    int ShowModal() override;

    QFrame* pnlMain = nullptr;
    TZqControlsPanel* pnlBottom = nullptr;

protected:
    // For descendants whose create and destroy handlers replace this form's:
    // they start without an employee.
    enum class CreateHandler
    {
        Base,
        Own
    };
    TfrmPosForm(QWidget* parent, CreateHandler handler);

    void FormShow() override;
    void FormClose(int& modalResult) override;
    void SetDialogBorder(bool on);

private:
    void Build();

    pw::db::Connection* m_connection = nullptr;
    std::unique_ptr<TAttend> m_emp;
    QString m_empNum;
    TFormLook m_formLook = flNormal;
    bool m_showBorder = false;
};
