/*
 * Passes each message to the suite's MessageDlgEx and returns its modal result.
 */
#include "settingsdlg/prompts.h"

int TDialogPrompts::Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageDlgEx(text, type, buttons);
}
