/*
 * Checks whether an employee still has open tables in two steps. The first query finds the
 * employee's open shift and reads its InvoiceLink. The second looks for tables carrying that link.
 * Both queries run on the caller's shared query object, which is closed again on every exit.
 */
#include "staff/open_tables.h"

#include "db/connection.h"
#include "db/generic_db.h"
#include "errors/exception.h"
#include "errors/message_dialog.h"
#include "staff/clock_sql.h"

#include <QScopeGuard>

bool EmployeeHasOpenTables(const QString& empNum, TGenericDB& genericDB)
{
    // An empty employee number answers false without touching the database.
    if (empNum.isEmpty())
        return false;
    const auto closeQuery = qScopeGuard([&] { genericDB.Query.close(); });
    try {
        genericDB.OpenQuery(
            pw::staff::OpenShiftSql(genericDB.Connection->dialect(), empNum).join(QLatin1Char('\n')),
            pw::db::Query::ClientSide);
        // No open shift means no open tables.
        if (genericDB.Query.isEmpty())
            return false;
        // Only the first row's link is used.
        const int link = genericDB.Query.fieldByName(QStringLiteral("InvoiceLink")).asInteger();
        genericDB.OpenQuery(pw::staff::OpenTablesSql(link).join(QLatin1Char('\n')),
                            pw::db::Query::ClientSide);
        return !genericDB.Query.isEmpty();
    } catch (const std::exception& e) {
        ShowInfoMsg(QStringLiteral("Could not determine if the employee has open tables. Reason: ") +
                    pw::messageOf(e) + QStringLiteral("\rRaised in [modTables] EmployeeHasOpenTables"));
        return false;
    }
}
