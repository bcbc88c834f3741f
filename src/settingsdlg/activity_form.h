#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// What a long operation shows of its progress.
class TActivityProgress
{
public:
    virtual ~TActivityProgress() = default;
    virtual void SetMax(int value) = 0;
    virtual void SetMin(int value) = 0;
    // Advances by n when n differs from the last n given (0 at first).
    virtual void StepBy(int value) = 0;
    // Shows the text (when not empty), advances one step when StepOnMessage is
    // set, shows the window and lets it repaint.
    virtual void StepMessage(const QString& text) = 0;
    virtual void SetStepOnMessage(bool on) = 0;
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
    // Lets the window repaint.
    virtual void ProcessMessages() = 0;
};

// A small borderless window on top of the others with a message above a progress bar.
class TfrmActivity : public QWidget, public TActivityProgress
{
    Q_OBJECT

public:
    explicit TfrmActivity(QWidget* parent = nullptr);

    void SetMax(int value) override;
    void SetMin(int value) override;
    void StepBy(int value) override;
    void StepMessage(const QString& text) override;
    void SetStepOnMessage(bool on) override { StepOnMessage = on; }
    void ShowProgress() override;
    void HideProgress() override { hide(); }
    void ProcessMessages() override;

    bool StepOnMessage = false;

    QLabel* lblMsg = nullptr;
    QProgressBar* prg1 = nullptr;

private:
    void Advance(int steps);

    int m_lastStepBy = 0;
};
