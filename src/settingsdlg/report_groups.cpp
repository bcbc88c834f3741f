/*
 * Reads and writes the head-office percentages in the reportgroup table. LoadReportGroupRecords
 * copies every row into TReportGroups values. SaveReportGroupRecords prepares the one update
 * statement, then for each group rebinds its parameters through BindReportGroup and executes it.
 * The parameter names in ReportGroupUpdateSql and in BindReportGroup must therefore match.
 */
#include "settingsdlg/report_groups.h"

#include "db/parameters.h"
#include "db/query.h"

bool TReportGroups::IsDefault() const
{
    // The match ignores case, so "Default" also qualifies, but a description with surrounding
    // spaces does not.
    return Description.toUpper() == QLatin1String("DEFAULT");
}

QStringList ReportGroupUpdateSql()
{
    return {QStringLiteral("UPDATE [ReportGroup] SET [Advertising] = :Advertising,"),
            QStringLiteral("[Royalty] = :Royalty WHERE [ReportGroupID] = :ID ")};
}

void BindReportGroup(pw::db::Parameters& parameters, const TReportGroups& group)
{
    parameters.byName(QStringLiteral("Advertising")).setValue(group.Advertising);
    parameters.byName(QStringLiteral("Royalty")).setValue(group.Royalty);
    parameters.byName(QStringLiteral("ID")).setValue(group.ReportGroupID);
}

std::vector<TReportGroups> LoadReportGroupRecords(pw::db::Connection* connection)
{
    pw::db::Query query(connection);
    query.setSql(QStringLiteral("SELECT * FROM [reportgroup]"));
    query.open();
    std::vector<TReportGroups> groups;
    // An empty table gives an empty vector.
    for (query.first(); !query.eof(); query.next()) {
        TReportGroups group;
        group.ReportGroupID = query.fieldByName(QStringLiteral("ReportGroupID")).asInteger();
        group.Description = query.fieldByName(QStringLiteral("Description")).asString();
        group.Royalty = query.fieldByName(QStringLiteral("Royalty")).asFloat();
        group.Advertising = query.fieldByName(QStringLiteral("Advertising")).asFloat();
        groups.push_back(group);
    }
    return groups;
}

void SaveReportGroupRecords(pw::db::Connection* connection, const std::vector<TReportGroups>& groups)
{
    pw::db::Query update(connection);
    // The SQL is set once, outside the loop; each pass only rebinds values. An empty vector
    // executes nothing.
    update.setSql(ReportGroupUpdateSql());
    for (const TReportGroups& group : groups) {
        BindReportGroup(update.parameters(), group);
        update.execSql();
    }
}
