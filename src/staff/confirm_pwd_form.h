#pragma once

#include "till/pos_form.h"

class QLabel;
class QLineEdit;
class TTchButton;

// The new password, typed twice; OK only when both read the same.
class TfrmConfirmPwd : public TfrmPosForm
{
    Q_OBJECT

public:
    explicit TfrmConfirmPwd(QWidget* parent = nullptr);

    // After OK, the accepted new password.
    const QString& Password() const { return m_password; }

    // A dialog border in every look.
    void SetFormLook(TFormLook look) override;

    QLabel* Label1 = nullptr;
    QLineEdit* txt1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txt2 = nullptr;
    TTchButton* btnOK = nullptr;
    TTchButton* btnCancel = nullptr;

protected:
    void FormShow() override;

private:
    void txtChange();
    void btnOKClick();

    QString m_password;
    bool m_trimming = false;
};
