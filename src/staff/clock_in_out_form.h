#pragma once

#include "till/pos_form.h"

#include <QDateTime>

class QDateEdit;
class QLabel;
class QTimeEdit;
class TTchButton;

// "Clock Employee In / Out": confirms or changes a clock time.
class TfrmClockInOut : public TfrmPosForm
{
    Q_OBJECT

public:
    explicit TfrmClockInOut(QWidget* parent = nullptr);

    // The time shown when the form opens (invalid: today at the current time), and
    // after OK the date and time picked.
    const QDateTime& ClockDateTime() const { return m_clockDateTime; }
    void SetClockDateTime(const QDateTime& value) { m_clockDateTime = value; }
    bool AllowDate() const;
    void SetAllowDate(bool on);
    bool AllowTime() const;
    void SetAllowTime(bool on);
    QString Prompt() const;
    void SetPrompt(const QString& prompt);

    QLabel* lblPrompt = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* Label3 = nullptr;
    QTimeEdit* dtpTime = nullptr;
    TTchButton* btnOK = nullptr;
    TTchButton* btnCancel = nullptr;

protected:
    void FormShow() override;

private:
    void btnOKClick();

    QDateTime m_clockDateTime;
};
