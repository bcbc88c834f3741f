#pragma once

#include "errors/message_dialog.h"

// What the settings dialog's maintenance actions ask of the person at the keyboard.
class TPrompts
{
public:
    virtual ~TPrompts() = default;
    // Shows one of the suite's messages; the modal result of the button pressed.
    virtual int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
};

// The suite's message dialog.
class TDialogPrompts : public TPrompts
{
public:
    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
};
