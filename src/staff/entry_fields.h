#pragma once

class QLineEdit;

// Letters typed, pasted or set into the field arrive in upper case.
void SetUpperCase(QLineEdit& edit);

// The field shows a star for every character and gives nothing away to copy.
void SetStarEcho(QLineEdit& edit);

// Gives the field the focus with its text selected, or with the caret after the text.
// A dialog that opens selects the text of its focused field; on a form about to open,
// the choice is made again once it has opened.
void FocusEntry(QLineEdit& edit, bool selectAll);
