#pragma once

#include "till/db_grid.h"

#include <QColor>
#include <QList>

// The columns of the attendance list of the clock maintenance screen, with their
// widths, titles and display formats.
QList<pw::till::GridColumn> AttendGridColumns();

// Clocked-out shifts show in the button-face colour; the rest in the grid's own.
QColor AttendRowColour(const pw::till::EditableQuery& attend, int row);
