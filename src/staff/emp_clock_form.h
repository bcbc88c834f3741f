#pragma once

#include "staff/emp_clock.h"
#include "till/modal_form.h"

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class TClockFormPrompts;
class TTchButton;
class TZqControlsPanel;

namespace pw::till {
class DbGrid;
}

// "Employee Clock In / Out Maintenance": clocking in and out, and the attendance
// rows of a day with their clock times to correct. The permission check makes it
// without showing it, to clock an employee in (ClockInEmployee).
class TfrmEmpClock : public TModalForm
{
    Q_OBJECT

public:
    // On the data module's connection, with the process's permission check.
    explicit TfrmEmpClock(TClockAccess& access, QWidget* parent = nullptr);
    // With the given services; the clock dialogs are the form's own when none are given.
    TfrmEmpClock(TEmpClockServices services, QWidget* parent);
    ~TfrmEmpClock() override;

    int ClockInEmployee(const QString& empNum) { return m_clock->ClockInEmployee(empNum); }
    void SetConfirmClockTime(bool on) { m_clock->SetConfirmClockTime(on); }
    TEmpClock& Clock() { return *m_clock; }
    // The form's own clock dialogs; none when others were given.
    TClockFormPrompts* Prompts() const { return m_prompts.get(); }

    void dtpDateChange();
    // After every scroll and refresh: which buttons work for the current row.
    void qryAttendAfterScroll();
    void btnChangeClockInClick();
    void btnChangeClockOutClick();
    void btnClockInClick();
    void btnClockOutClick();
    void btnCloseClick();
    void btnCancelClick();

    QWidget* panelTop = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* dtpDate = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    pw::till::DbGrid* wwDBGrid1 = nullptr;
    TZqControlsPanel* ZqControlsPanel1 = nullptr;
    TTchButton* btnChangeClockIn = nullptr;
    TTchButton* btnChangeClockOut = nullptr;
    TTchButton* btnClockIn = nullptr;
    TTchButton* btnClockOut = nullptr;
    TZqControlsPanel* ZqControlsPanel2 = nullptr;
    TTchButton* btnClose = nullptr;

protected:
    void FormShow() override;

private:
    void Build();
    void ShowDate(const QDate& date);

    std::unique_ptr<TClockFormPrompts> m_prompts;
    std::unique_ptr<TEmpClock> m_clock;
};
