#pragma once

#include "db/day_count.h"
#include "db/parameters.h"
#include "db/query.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// The columns of a staff record as a table, so that loading, clearing, copying
// and saving each walk one list instead of repeating fifty lines apiece.
enum class TColumnKind
{
    Text,
    Integer,
    Boolean,
    Float,
    Currency, // ten-thousandths
    DateTime  // a day count; 0 is no date
};

template <class Record> struct TRecordColumn
{
    using Member = std::variant<QString Record::*, int Record::*, bool Record::*, double Record::*,
                                std::int64_t Record::*>;
    const char* name; // the column, and the parameter that saves it
    TColumnKind kind;
    Member member;
    // Loading a changed value marks the record modified, as its setter does.
    bool loadMarksModified = false;
};

namespace pw::staff {

template <class Record> void ClearColumns(Record& record, const std::vector<TRecordColumn<Record>>& columns)
{
    for (const auto& column : columns)
        std::visit([&](auto member) { record.*member = {}; }, column.member);
}

template <class Record>
void CopyColumns(Record& target, const Record& source, const std::vector<TRecordColumn<Record>>& columns)
{
    for (const auto& column : columns)
        std::visit([&](auto member) { target.*member = source.*member; }, column.member);
}

template <class Record>
void ReadColumns(Record& record, const db::Query& dataset, const std::vector<TRecordColumn<Record>>& columns)
{
    for (const auto& column : columns) {
        const db::Field field = dataset.fieldByName(QString::fromLatin1(column.name));
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                T value{};
                if constexpr (std::is_same_v<T, QString>)
                    value = field.asString();
                else if constexpr (std::is_same_v<T, int>)
                    value = field.asInteger();
                else if constexpr (std::is_same_v<T, bool>)
                    value = field.asBoolean();
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    value = field.asCurrency();
                else
                    value = column.kind == TColumnKind::DateTime ? field.asDateTime() : field.asFloat();
                if (column.loadMarksModified && !(record.*member == value))
                    record.SetModified(true);
                record.*member = std::move(value);
            },
            column.member);
    }
}

// A date of 0 (no date) is saved as NULL, which reads back as 0: a row written
// back unchanged keeps its empty dates instead of gaining 30 December 1899.
inline QVariant DateTimeParameter(double days)
{
    return days == 0.0 ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(db::fromDayCount(days));
}

template <class Record>
void WriteParameters(const Record& record, db::Parameters& params,
                     const std::vector<TRecordColumn<Record>>& columns)
{
    for (const auto& column : columns) {
        db::Parameter& param = params.byName(QString::fromLatin1(column.name));
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                const T& value = record.*member;
                if constexpr (std::is_same_v<T, std::int64_t>)
                    param.setValue(static_cast<double>(value) / 10000.0);
                else if constexpr (std::is_same_v<T, double>)
                    param.setValue(column.kind == TColumnKind::DateTime ? DateTimeParameter(value)
                                                                        : QVariant(value));
                else
                    param.setValue(QVariant::fromValue(value));
            },
            column.member);
    }
}

} // namespace pw::staff
