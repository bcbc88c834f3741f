/*
 * Moves values between dialog controls and the settings items bound to them. A TBindingTable holds
 * one row per control. Fill finds each row's item through BoundItem, has FillRow set the control
 * from it and remembers which controls it filled. Store then copies only those filled controls
 * back through StoreRow. StoreRow applies the row's store form first and falls back to the
 * control's kind only for TStoreForm::Kind. ConnectChanges wires each row's change signal to one
 * handler. The anonymous-namespace helpers do the type checks and the text, time and number
 * conversions.
 */
#include "settingsdlg/setting_binding.h"

#include "db/currency.h"
#include "db/day_count.h"
#include "errors/exception.h"
#include "errors/guard.h"
#include "settings/dbi_currency.h"
#include "settings/orvo_settings.h"
#include "settings/text_utils.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/num_edit_pro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <cmath>
#include <exception>

namespace {

// Casts the row's control to the type its kind expects. A mismatch, including a null control,
// raises an exception naming the setting and the expected class.
template <class Control> Control* control(const TSettingBinding& row)
{
    auto* typed = qobject_cast<Control*>(row.control);
    if (!typed)
        throw pw::Exception(
            QStringLiteral("The control bound to \"%1\" is not a %2")
                .arg(row.key.name(), QString::fromLatin1(Control::staticMetaObject.className())));
    return typed;
}

// The text of a setting as a person reads it: a saved empty text is a lone NUL.
QString shownText(const TSysDataItem& item)
{
    return UpToNul(item.Value());
}

// A text goes back only when it differs from what was shown, so that a saved empty
// text (the lone NUL) is not rewritten at every save.
void storeText(TSysDataItem& item, const QString& text)
{
    // Example: an item holding only the NUL shows as "". An untouched empty box then compares
    // equal, and the item stays as stored.
    if (shownText(item) != text)
        item.SetValue(text);
}

// A time goes back only when it differs from what the setting reads as, so that a
// setting written "05:00" by another program is not rewritten at every save.
void storeTime(TSysDataItem& item, const QTime& time)
{
    try {
        if (pw::db::timeFromDayFraction(item.AsTime()) == time)
            return;
    } catch (const std::exception&) {
        // Unreadable: the box's time replaces it.
    }
    item.SetAsTime(pw::db::toDayFraction(time));
}

double readFloat(const QString& text, const SettingKey& key)
{
    double value = 0.0;
    // ParseFloat reports failure through its result rather than throwing. The failure is turned
    // into a conversion error that names both the text and the setting key.
    if (!TSysDataItem::ParseFloat(text, value))
        throw pw::EConvertError(
            QStringLiteral("'%1' is not a valid floating point value (%2)").arg(text, key.name()));
    return value;
}

void fillNumber(const TSettingBinding& row, TSysDataItem& item)
{
    // A TNumEditPro holds an amount in currency ticks, so a Float-filled setting is converted to
    // ticks first. Any other fill form reads the item directly as currency.
    if (auto* pro = qobject_cast<TNumEditPro*>(row.control)) {
        pro->SetValue(row.fill == TFillForm::Float ? pw::db::Currency::fromDouble(item.AsFloat()).ticks
                                                   : item.AsCurrency());
        return;
    }
    auto* box = control<TNumEdit>(row);
    // A plain TNumEdit is filled as an integer only for the Integer fill form. Every other form,
    // Currency included, fills it from the item's float.
    if (row.fill == TFillForm::Integer)
        box->SetValue(item.AsInteger());
    else
        box->SetValue(item.AsFloat());
}

double numberValue(const TSettingBinding& row)
{
    if (auto* pro = qobject_cast<TNumEditPro*>(row.control))
        return pw::db::Currency{pro->Value()}.toDouble();
    return control<TNumEdit>(row)->Value();
}

QString controlText(const TSettingBinding& row)
{
    // cleanText drops the spin box's prefix, suffix and surrounding spaces, so only the number is
    // stored or parsed.
    if (auto* spin = qobject_cast<QSpinBox*>(row.control))
        return spin->cleanText();
    return control<QLineEdit>(row)->text();
}

void fillFixedList(const TSettingBinding& row, TSysDataItem& item)
{
    auto* list = control<QComboBox>(row);
    // Example: a stored "abc" fails toInt, so the item is rewritten as 0 and the first entry is
    // picked. A stored "3" passes and stays 3.
    if (row.fill == TFillForm::WholeNumberOrFirst) {
        bool whole = false;
        UpToNul(item.Value()).trimmed().toInt(&whole);
        if (!whole)
            item.SetAsInteger(0);
    }
    const int index = item.AsInteger();
    // An index outside the list clears the selection instead of picking an item. Examples: 5 in a
    // three-item list, or any negative value.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

TSysDataItem* BoundItem(TOrvoSettings& settings, const SettingKey& key)
{
    // Only the key's scope picks the collection: the GLOBAL items, the edited till's local items,
    // or the menu-update items.
    switch (key.scope) {
    case SettingScope::Global:
        return settings.Global->Key(key);
    case SettingScope::Local:
        return settings.Local->Key(key);
    case SettingScope::MenuVersions:
        return settings.MenuUpdate->Key(key);
    }
    return nullptr;
}

TSettingBinding& TBindingTable::Add(QWidget* control, const SettingKey& key, TBindKind kind)
{
    TSettingBinding row;
    row.control = control;
    row.key = key;
    row.kind = kind;
    // Both overloads append the same way. The returned reference lets the caller set the fill,
    // store and change forms afterwards. It stays valid only until the next Add, because push_back
    // may reallocate the vector.
    return Add(row);
}

TSettingBinding& TBindingTable::Add(const TSettingBinding& binding)
{
    m_rows.push_back(binding);
    return m_rows.back();
}

const TSettingBinding* TBindingTable::Find(const QWidget* control) const
{
    for (const TSettingBinding& row : m_rows) {
        if (row.control == control)
            return &row;
    }
    return nullptr;
}

TSettingBinding* TBindingTable::Find(const QWidget* control)
{
    for (TSettingBinding& row : m_rows) {
        if (row.control == control)
            return &row;
    }
    return nullptr;
}

void TBindingTable::FillRow(const TSettingBinding& row, TSysDataItem& item)
{
    // Each case checks the control's type through control<>. A binding whose widget does not match
    // its kind throws here rather than being skipped.
    switch (row.kind) {
    case TBindKind::CheckBox:
        control<QCheckBox>(row)->setChecked(item.AsBoolean());
        break;
    case TBindKind::Text:
        control<QLineEdit>(row)->setText(shownText(item));
        break;
    case TBindKind::FixedList:
        fillFixedList(row, item);
        break;
    case TBindKind::PrinterList:
        control<QComboBox>(row)->setEditText(shownText(item));
        break;
    case TBindKind::Spin:
        control<QSpinBox>(row)->setValue(item.AsInteger());
        break;
    case TBindKind::FloatSpin:
        control<QDoubleSpinBox>(row)->setValue(item.AsFloat());
        break;
    case TBindKind::Currency: {
        auto* box = control<TdbiCurrency>(row);
        // Example: an Integer-filled setting of 5 becomes 5 × kTicksPerUnit ticks. Widening to
        // int64 before multiplying keeps large integers from overflowing int.
        box->SetValue(row.fill == TFillForm::Integer
                          ? std::int64_t(item.AsInteger()) * pw::db::Currency::kTicksPerUnit
                          : item.AsCurrency());
        break;
    }
    case TBindKind::Number:
        fillNumber(row, item);
        break;
    case TBindKind::Time:
        control<QTimeEdit>(row)->setTime(pw::db::timeFromDayFraction(item.AsTime()));
        break;
    case TBindKind::Colour:
        control<TColourBox>(row)->SetSelected(item.AsInteger());
        break;
    }
}

void TBindingTable::StoreRow(const TSettingBinding& row, TSysDataItem& item)
{
    // Store forms override the kind. Kind breaks out to the second switch, Own leaves the item
    // untouched, and every other form writes the item and returns.
    switch (row.store) {
    case TStoreForm::Kind:
        break;
    case TStoreForm::Own:
        return;
    case TStoreForm::Text:
        storeText(item, controlText(row));
        return;
    case TStoreForm::CurrencyFromText:
        item.SetAsCurrency(pw::db::Currency::fromDouble(readFloat(controlText(row), row.key)).ticks);
        return;
    case TStoreForm::Low7Bits:
        // Example: no item selected gives index -1, which the mask turns into 127. Index 3 stays
        // 3.
        item.SetAsInteger(control<QComboBox>(row)->currentIndex() & 0x7F);
        return;
    case TStoreForm::Float:
    case TStoreForm::AbsoluteFloat:
    case TStoreForm::RoundedInteger:
    case TStoreForm::Currency: {
        double value = 0.0;
        // Currency boxes hold ticks, so their value is converted to a double first. Other controls
        // go through numberValue, which handles both number editors.
        if (row.kind == TBindKind::Currency)
            value = pw::db::Currency{control<TdbiCurrency>(row)->Value()}.toDouble();
        else
            value = numberValue(row);
        if (row.store == TStoreForm::Float)
            item.SetAsFloat(value);
        else if (row.store == TStoreForm::AbsoluteFloat)
            item.SetAsFloat(std::fabs(value));
        else if (row.store == TStoreForm::RoundedInteger)
            item.SetAsInteger(static_cast<int>(std::lround(value)));
        else
            item.SetAsCurrency(pw::db::Currency::fromDouble(value).ticks);
        return;
    }
    }
    switch (row.kind) {
    case TBindKind::CheckBox:
        item.SetAsBoolean(control<QCheckBox>(row)->isChecked());
        break;
    case TBindKind::Text:
        storeText(item, control<QLineEdit>(row)->text());
        break;
    case TBindKind::FixedList:
        item.SetAsInteger(control<QComboBox>(row)->currentIndex());
        break;
    case TBindKind::PrinterList:
        storeText(item, control<QComboBox>(row)->currentText());
        break;
    case TBindKind::Spin:
        item.SetAsInteger(control<QSpinBox>(row)->value());
        break;
    case TBindKind::FloatSpin:
        item.SetAsFloat(control<QDoubleSpinBox>(row)->value());
        break;
    case TBindKind::Currency:
        item.SetAsCurrency(control<TdbiCurrency>(row)->Value());
        break;
    case TBindKind::Number:
        if (auto* pro = qobject_cast<TNumEditPro*>(row.control))
            item.SetAsCurrency(pro->Value());
        else
            item.SetAsFloat(control<TNumEdit>(row)->Value());
        break;
    case TBindKind::Time:
        storeTime(item, control<QTimeEdit>(row)->time());
        break;
    case TBindKind::Colour:
        item.SetAsInteger(control<TColourBox>(row)->Selected());
        break;
    }
}

void TBindingTable::ConnectRow(const TSettingBinding& row, QObject* receiver,
                               const std::function<void()>& onChange)
{
    auto changed = [onChange] { onChange(); };
    // Own and None rows get no connection here, so editing them alone never calls onChange.
    if (row.change == TChangeEvent::Own || row.change == TChangeEvent::None)
        return;
    if (row.change == TChangeEvent::CloseUp) {
        auto* list = control<TColourBox>(row);
        pw::connectGuarded(list, &TColourBox::closeUp, receiver, changed);
        // A colour picked with the keys while the list is closed is a change too; it
        // would otherwise be dropped unasked when the dialog closes.
        pw::connectGuarded(list, &QComboBox::activated, receiver, [onChange](int) { onChange(); });
        return;
    }
    switch (row.kind) {
    case TBindKind::CheckBox:
        pw::connectGuarded(control<QCheckBox>(row), &QCheckBox::toggled, receiver,
                           [onChange](bool) { onChange(); });
        break;
    // Number and Currency controls are cast to QLineEdit here, so their editor classes must derive
    // from it or this throws.
    case TBindKind::Text:
    case TBindKind::Number:
    case TBindKind::Currency:
        pw::connectGuarded(control<QLineEdit>(row), &QLineEdit::textChanged, receiver,
                           [onChange](const QString&) { onChange(); });
        break;
    case TBindKind::FixedList:
    case TBindKind::Colour:
        pw::connectGuarded(control<QComboBox>(row), &QComboBox::currentIndexChanged, receiver,
                           [onChange](int) { onChange(); });
        break;
    case TBindKind::PrinterList:
        pw::connectGuarded(control<QComboBox>(row), &QComboBox::currentTextChanged, receiver,
                           [onChange](const QString&) { onChange(); });
        break;
    case TBindKind::Spin:
        pw::connectGuarded(control<QSpinBox>(row), &QSpinBox::valueChanged, receiver,
                           [onChange](int) { onChange(); });
        break;
    case TBindKind::FloatSpin:
        pw::connectGuarded(control<QDoubleSpinBox>(row), &QDoubleSpinBox::valueChanged, receiver,
                           [onChange](double) { onChange(); });
        break;
    case TBindKind::Time:
        pw::connectGuarded(control<QTimeEdit>(row), &QTimeEdit::timeChanged, receiver,
                           [onChange](QTime) { onChange(); });
        break;
    }
}

void TBindingTable::Fill(TOrvoSettings& settings, SettingScope scope)
{
    // Clearing the marks first means a row whose fill throws stays out of the next Store. It does
    // not keep the mark from an earlier load.
    MarkUnfilled(scope);
    std::exception_ptr failure;
    for (const TSettingBinding& row : m_rows) {
        if (row.key.scope != scope)
            continue;
        try {
            FillRow(row, *BoundItem(settings, row.key));
            // The control is marked only after FillRow returns, so a failed fill is never copied
            // back.
            m_filled.insert(row.control);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TBindingTable::MarkUnfilled(SettingScope scope)
{
    for (const TSettingBinding& row : m_rows) {
        if (row.key.scope == scope)
            m_filled.remove(row.control);
    }
}

void TBindingTable::Store(TOrvoSettings& settings, SettingScope scope) const
{
    for (const TSettingBinding& row : m_rows) {
        // Rows of the other scope, and rows the latest Fill did not reach, are skipped and leave
        // their items as loaded.
        if (row.key.scope == scope && Filled(row.control))
            StoreRow(row, *BoundItem(settings, row.key));
    }
}

void TBindingTable::FillPrinterLists(const QStringList& printers) const
{
    for (const TSettingBinding& row : m_rows) {
        if (row.kind != TBindKind::PrinterList)
            continue;
        auto* list = control<QComboBox>(row);
        // The text is read before clear() and restored afterwards, because clearing the list would
        // otherwise drop the printer name shown.
        const QString shown = list->currentText();
        list->clear();
        list->addItems(printers);
        list->setEditText(shown);
    }
}

void TBindingTable::ConnectChanges(QObject* receiver, const std::function<void()>& onChange) const
{
    for (const TSettingBinding& row : m_rows)
        ConnectRow(row, receiver, onChange);
}
