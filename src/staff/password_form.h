#pragma once

#include "staff/num_pad_text_form.h"

// The password prompt of the staff permission check: a star for every character.
class TfrmPassword : public TfrmNumPad_Text
{
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;
};
