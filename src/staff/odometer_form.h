#pragma once

#include "till/pos_form.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class TTchButton;
class TdbiCurrency;

// "Delivery Settings": a driver's odometer reading and the cash float taken, and
// the till shift that pays the float out.
class TfrmOdometer : public TfrmPosForm
{
    Q_OBJECT

public:
    explicit TfrmOdometer(QWidget* parent = nullptr);

    // Ten-thousandths: shown when the form opens, and after OK what was entered.
    std::int64_t Float() const { return m_float; }
    void SetFloat(std::int64_t value) { m_float = value; }
    double Reading() const { return m_reading; }
    void SetReading(double value) { m_reading = value; }
    // The till shift chosen to pay the float; 0 when none is.
    int Tillshift() const;

    // Shows the employee's current float.
    void SetEmpNum(const QString& empNum) override;
    void EnableFloat(bool on);
    // Asks for the float alone, with the prompt; true when confirmed.
    bool GetFloat(const QString& prompt);
    // "Not paid from till" and the active till shifts; reports its own failure.
    void PopulateTillsCombo();

    QLabel* lblPrompt = nullptr;
    QWidget* pnlOdometer = nullptr;
    QLabel* Label1 = nullptr;
    TdbiCurrency* numReading = nullptr;
    QGroupBox* grpFloat = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* pnlCurrentFloat = nullptr;
    QLabel* lblFloat = nullptr;
    TdbiCurrency* numFloat = nullptr;
    QLabel* lblTill = nullptr;
    QComboBox* cboTill = nullptr;
    TTchButton* btnOK = nullptr;
    TTchButton* btnCancel = nullptr;

protected:
    void FormShow() override;

private:
    void btnOKClick();
    void FitHeight();

    std::int64_t m_float = 0;
    double m_reading = 0;
};
