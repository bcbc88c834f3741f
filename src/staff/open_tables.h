#pragma once

#include <QString>

class TGenericDB;

// Whether the employee's open shift still has delivery tables open. Uses the
// command object's query and closes it; a failure is reported and answers false.
bool EmployeeHasOpenTables(const QString& empNum, TGenericDB& genericDB);
