/*
 * Keeps rows of the SysData table as items keyed by a class and an item name, each holding two
 * text values, and reads and writes the first value as a boolean, integer, float, currency or
 * time. The setters trim the text and mark the item modified when it differs. The typed readers
 * put a default into an empty or lone-NUL value before parsing, and throw EConvertError when it
 * does not parse. Update checks the item, turns empty values into the lone NUL and binds the
 * upsert parameters before the base Update runs. TSysData loads one class's rows and finds or adds
 * items by class and item.
 */
#include "settings/sys_data.h"

#include "db/connection.h"
#include "db/currency.h"
#include "db/day_count.h"
#include "db/db_error.h"
#include "db/field.h"
#include "errors/exception.h"
#include "errors/ezq_exception.h"
#include "platform/platform.h"
#include "settings/text_utils.h"

#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

// Tries each time format in turn and returns the first valid one as a fraction of a day; "14:30"
// fails the first two formats and matches H:mm. Text that is no plain time is read as a full date
// and time and returned as a day count.
double parseTimeText(const QString& raw)
{
    const QString text = raw.trimmed();
    for (const char* format : {"H:mm:ss.zzz", "H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return pw::db::toDayFraction(time);
    }
    const QDateTime dateTime = pw::db::Field::toDateTime(text);
    if (dateTime.isValid())
        return pw::db::toDayCount(dateTime);
    // The message quotes the text as given, before trimming.
    throw pw::EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(raw));
}

} // namespace

void TSysDataItem::SetText(QString& field, const QString& value)
{
    // The comparison is made before trimming, so a field "x" given " x " is stored as "x" and
    // still marked modified.
    if (field == value)
        return;
    field = TrimBlanks(value);
    SetModified(true);
}

void TSysDataItem::SetClass(const QString& value)
{
    SetText(m_class, value);
}
void TSysDataItem::SetItem(const QString& value)
{
    SetText(m_item, value);
}
void TSysDataItem::SetValue(const QString& value)
{
    SetText(m_value, value);
}
void TSysDataItem::SetValue2(const QString& value)
{
    SetText(m_value2, value);
}

bool TSysDataItem::AsBoolean()
{
    // An empty or lone-NUL value is rewritten to "0" in the item itself, outside SetText, so it is
    // not marked modified.
    if (m_value.isEmpty() || IsNulText(m_value))
        m_value = QStringLiteral("0");
    const QChar first = m_value.at(0);
    // Only the first character counts, with no trimming: "Yes" and "true" give true, while "N",
    // "0" and " 1" give false.
    return QStringLiteral("1TYty").contains(first);
}

int TSysDataItem::AsInteger()
{
    if (m_value.isEmpty() || IsNulText(m_value))
        m_value = QStringLiteral("0");
    bool ok = false;
    // toInt reads base 10 only, so "1.5", "0x10" or a value outside int's range throws.
    const int value = m_value.trimmed().toInt(&ok);
    if (!ok)
        throw pw::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(m_value));
    return value;
}

bool TSysDataItem::ParseFloat(const QString& text, double& value)
{
    QString plain = text.trimmed();
    // Every comma becomes a point before parsing with the C locale: "3,5" gives 3.5, but "1,234.5"
    // becomes "1.234.5" and fails.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double parsed = QLocale::c().toDouble(plain, &ok);
    // Infinity and NaN count as failure, and value is left untouched.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString TSysDataItem::FloatText(double value)
{
    // Fifteen significant digits, the shortest form that reads back as written.
    return QString::number(value, 'g', 15);
}

double TSysDataItem::AsFloat()
{
    if (m_value.isEmpty() || IsNulText(m_value))
        m_value = QStringLiteral("0");
    double value = 0.0;
    if (!ParseFloat(m_value, value))
        throw pw::EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(m_value));
    return value;
}

std::int64_t TSysDataItem::AsCurrency()
{
    // Goes through AsFloat, so the same default and error apply before Currency::fromDouble turns
    // the number into ticks.
    return pw::db::Currency::fromDouble(AsFloat()).ticks;
}

double TSysDataItem::AsTime()
{
    if (m_value.isEmpty() || IsNulText(m_value))
        m_value = pw::platform::now().time().toString(QStringLiteral("HH:mm:ss"));
    return parseTimeText(m_value);
}

void TSysDataItem::SetAsBoolean(bool value)
{
    SetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TSysDataItem::SetAsInteger(int value)
{
    SetValue(QString::number(value));
}

void TSysDataItem::SetAsFloat(double value)
{
    SetValue(FloatText(value));
}

void TSysDataItem::SetAsCurrency(std::int64_t value)
{
    // Ticks go back to a double and are stored in FloatText form, as SetAsFloat does.
    SetAsFloat(pw::db::Currency{value}.toDouble());
}

void TSysDataItem::SetAsTime(double value)
{
    // The HH:mm:ss form drops any part of a second, so the value read back by AsTime can be
    // slightly smaller.
    SetValue(pw::db::timeFromDayFraction(value).toString(QStringLiteral("HH:mm:ss")));
}

bool TSysDataItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    // The columns are assigned directly rather than through SetText, so blanks and lone NULs stay
    // as stored and nothing here marks the item modified.
    m_value = dataset.fieldByName(QStringLiteral("Value")).asString();
    m_class = dataset.fieldByName(QStringLiteral("Class")).asString();
    m_value2 = dataset.fieldByName(QStringLiteral("Value2")).asString();
    m_item = dataset.fieldByName(QStringLiteral("Item")).asString();
    return true;
}

void TSysDataItem::Clear()
{
    TCollectionDBItem::Clear();
    m_class.clear();
    m_item.clear();
    m_value.clear();
    m_value2.clear();
}

int TSysDataItem::Update()
{
    // An unchanged item that is not new is not written. The result is 0 here and also after
    // writing, since the base Update's result is not passed on.
    if (!Modified() && !IsNew())
        return 0;
    const QString place = QStringLiteral("TSysDataItem.Update");
    if (m_class.isEmpty())
        throw EZQException(QStringLiteral("TSysDataItem.Class not set"), place);
    if (m_item.isEmpty())
        throw EZQException(QStringLiteral("TSysDataItem.Item not set"), place);
    if (!AdoConnection())
        throw pw::db::DbError(QStringLiteral("The command has no connection"));

    AdoCommand.setParamCheck(true);
    AdoCommand.setCommandText(AdoConnection()->dialect().sysDataUpsertText());
    // The suite's other programs expect a lone NUL, never a zero-length text.
    if (m_value.isEmpty())
        m_value = NulText();
    if (m_value2.isEmpty())
        m_value2 = NulText();
    // Class and item are bound three times and both values twice, once under each prefix the
    // upsert text names.
    pw::db::Parameters& params = AdoCommand.parameters();
    params.byName(QStringLiteral("SClass")).setValue(m_class);
    params.byName(QStringLiteral("SItem")).setValue(m_item);
    params.byName(QStringLiteral("UClass")).setValue(m_class);
    params.byName(QStringLiteral("UItem")).setValue(m_item);
    params.byName(QStringLiteral("UValue")).setValue(m_value);
    params.byName(QStringLiteral("UValue2")).setValue(m_value2);
    params.byName(QStringLiteral("IClass")).setValue(m_class);
    params.byName(QStringLiteral("IItem")).setValue(m_item);
    params.byName(QStringLiteral("IValue")).setValue(m_value);
    params.byName(QStringLiteral("IValue2")).setValue(m_value2);
    TCollectionDBItem::Update();
    return 0;
}

TSysData::TSysData(TItemFactoryOf<TSysDataItem> itemClass)
    : TCollectionDB(AnyItemFactory(std::move(itemClass)))
{
}

TSysDataItem* TSysData::Add()
{
    // The cast relies on the factory given to the constructor making TSysDataItem objects.
    return static_cast<TSysDataItem*>(TCollectionDB::Add());
}

TSysDataItem* TSysData::FindOrAdd(const QString& cls, const QString& key, const QString& defaultValue)
{
    // A linear search with exact, case-sensitive matching against the arguments as given, while
    // stored class and item have been trimmed by SetClass and SetItem.
    for (int i = 0; i < Count(); ++i) {
        TSysDataItem* item = Items(i);
        if (item->Class() == cls && item->Item() == key)
            return item;
    }
    // The new item holds the default value and is marked modified, but nothing reaches the
    // database until its Update runs.
    TSysDataItem* item = Add();
    item->SetClass(cls);
    item->SetItem(key);
    item->SetValue(defaultValue);
    return item;
}

void TSysData::Load(const QString& cls)
{
    // The class is pasted into the SQL text with its quotes doubled, so Cook's becomes 'Cook''s'.
    AdoQuery.setSql(QStringList{QStringLiteral("SELECT * FROM SysData"),
                                QStringLiteral("WHERE Class = '") + QuotedSqlValue(cls) + QLatin1Char('\''),
                                QStringLiteral("ORDER BY Item ASC, Value ASC, Value2 ASC")});
    AdoQuery.open();
    // An empty result leaves the collection as it was.
    if (!AdoQuery.isEmpty())
        Populate(&AdoQuery);
}
