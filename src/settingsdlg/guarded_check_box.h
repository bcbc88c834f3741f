#pragma once

#include <QCheckBox>

#include <functional>

// A check box that a person may only tick or clear when the guard allows it at that
// moment; the mouse and the keyboard ask alike. Setting it from the program asks nothing.
class TGuardedCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    std::function<bool()> AllowToggle;

protected:
    void nextCheckState() override
    {
        if (AllowToggle && !AllowToggle())
            return;
        QCheckBox::nextCheckState();
    }
};
