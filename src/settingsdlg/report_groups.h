#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pw::db {
class Connection;
class Parameters;
} // namespace pw::db

// One report group's head-office percentages, as the reportgroup table holds them.
struct TReportGroups
{
    int ReportGroupID = 0;
    QString Description;
    double Royalty = 0.0;
    double Advertising = 0.0;

    // The group whose percentages are the store's own head-office percentages.
    bool IsDefault() const;
};

// The statement that writes one group's percentages back, with the parameters
// :Advertising, :Royalty (floats) and :ID (integer).
QStringList ReportGroupUpdateSql();

// Gives the statement's parameters one group's values: the percentages as floats,
// the group's ID as an integer.
void BindReportGroup(pw::db::Parameters& parameters, const TReportGroups& group);

// Every report group, in the order the table returns them.
std::vector<TReportGroups> LoadReportGroupRecords(pw::db::Connection* connection);
// Writes every group's percentages, changed or not.
void SaveReportGroupRecords(pw::db::Connection* connection, const std::vector<TReportGroups>& groups);
