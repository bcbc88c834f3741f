#pragma once

#include "till/pos_form.h"

class QKeyEvent;
class TNumberPad;
class TTchButton;

// A modal number pad: the pad, OK and Cancel, and a top area for what descendants
// add. The form sees every key before its controls do.
class TfrmNumPad : public TfrmPosForm
{
    Q_OBJECT

public:
    explicit TfrmNumPad(QWidget* parent = nullptr);
    ~TfrmNumPad() override;

    // The touch-screen look shows the pad; every other look is a keyboard dialog without it.
    void SetFormLook(TFormLook look) override;

    QWidget* pnlTop = nullptr;
    TNumberPad* numPad = nullptr;
    TTchButton* btnOK = nullptr;
    TTchButton* btnCancel = nullptr;

protected:
    // The form's key-down handler, before the control with the focus; true when the
    // key was taken and goes no further.
    virtual bool FormKeyDown(const QKeyEvent& event);
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Puts a control of fixed height into the top area, which grows by its height.
    void InsertInTop(int index, QWidget* control);
    // The client height the shown panels and the pad take.
    void FitClientHeight();
    // Whether keyboard keys are fed to the pad.
    void SetKeysGoToPad(bool on) { m_keysGoToPad = on; }

private:
    bool m_keysGoToPad = true;
    int m_padHeight = 0;
};
