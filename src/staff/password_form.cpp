/*
 * Builds the password prompt from the number-pad text form: a header inserted at the top, star
 * echo on its text field, and the height refitted to fit the header.
 */
#include "staff/password_form.h"

#include "staff/entry_fields.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kHeaderHeight = 20;
}

TfrmPassword::TfrmPassword(QWidget* parent) : TfrmNumPad_Text(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Controlled Access"));
    lblHeader = new QLabel(QStringLiteral("A password is needed:"), pnlTop);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setFixedHeight(kHeaderHeight);
    InsertInTop(0, lblHeader);
    // The height is refitted last, after the header has been added.
    SetStarEcho(*txt);
    FitClientHeight();
}
