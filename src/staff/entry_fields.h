#pragma once

class QLineEdit;

// Letters typed, pasted or set into the field arrive in upper case.
void SetUpperCase(QLineEdit& edit);

// The field shows a star for every character and gives nothing away to copy.
void SetStarEcho(QLineEdit& edit);
