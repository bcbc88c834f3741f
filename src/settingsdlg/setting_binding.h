#pragma once

#include "settings/settings_keys.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class QWidget;
class TOrvoSettings;
class TSysDataItem;

// How a value travels between a control and its setting, by kind of control:
//   CheckBox     QCheckBox       the setting as a Boolean; "1" or "0"
//   Text         QLineEdit       the setting's text; the box's text
//   FixedList    QComboBox       the setting as an integer picks the item; the item's index (-1 for none)
//   PrinterList  QComboBox       the setting's text is the list's text (editable; the items are
//                                this computer's printers); the list's text
//   Spin         QSpinBox        the setting as an integer; the box's value
//   FloatSpin    QDoubleSpinBox  the setting as a float; the box's value as a float
//   Currency     TdbiCurrency    the setting as an amount of four decimals; the box's amount
//   Number       TNumEdit or     TNumEdit: the setting as a float; the box's value as a float.
//                TNumEditPro     TNumEditPro: the setting as an amount; the box's amount
//   Time         QTimeEdit       the setting's time of day; the box's time as "hh:mm:ss"
//   Colour       TColourBox      the setting as an integer picks the colour; the colour as an integer
enum class TBindKind
{
    CheckBox,
    Text,
    FixedList,
    PrinterList,
    Spin,
    FloatSpin,
    Currency,
    Number,
    Time,
    Colour
};

// A row's departure from its kind when the control is filled.
enum class TFillForm
{
    Kind,
    Float,
    Integer,
    Currency,
    // A setting that is not a whole number picks the first item and becomes 0.
    WholeNumberOrFirst
};

// A row's departure from its kind when the control is copied back.
enum class TStoreForm
{
    Kind,
    Float,
    // The float of the value without its sign.
    AbsoluteFloat,
    // The value rounded to a whole number.
    RoundedInteger,
    Currency,
    // The amount read from the box's text.
    CurrencyFromText,
    // The box's text as it stands.
    Text,
    // The item index kept to its low 7 bits (no item stores 127).
    Low7Bits,
    // Nothing: the control's own handler writes the setting the moment it changes.
    Own
};

// Which event of the control marks the dialog changed.
enum class TChangeEvent
{
    // The kind's change signal.
    AnyChange,
    // The drop-down list closing (colour lists), or a colour picked with the keys; not
    // each change while the list is open.
    CloseUp,
    // The control's own handler marks the change.
    Own,
    // Nothing: editing the control alone leaves the dialog unchanged, yet its value is
    // saved with the next save like any other.
    None
};

// One control bound to one setting.
struct TSettingBinding
{
    QWidget* control = nullptr;
    SettingKey key;
    TBindKind kind = TBindKind::Text;
    TFillForm fill = TFillForm::Kind;
    TStoreForm store = TStoreForm::Kind;
    TChangeEvent change = TChangeEvent::AnyChange;
};

// The item a binding edits: the GLOBAL item or the edited till's.
TSysDataItem* BoundItem(TOrvoSettings& settings, const SettingKey& key);

// A page's bindings, filled and copied back as a table.
class TBindingTable
{
public:
    TSettingBinding& Add(QWidget* control, const SettingKey& key, TBindKind kind);
    TSettingBinding& Add(const TSettingBinding& binding);

    const std::vector<TSettingBinding>& Rows() const { return m_rows; }
    const TSettingBinding* Find(const QWidget* control) const;
    TSettingBinding* Find(const QWidget* control);

    // Fills every row of the scope. A setting that cannot be read leaves its control
    // as it was and out of the next copy back (the stored text is kept rather than
    // overwritten by a value nobody saw); the others are filled all the same, and the
    // first failure is raised at the end.
    void Fill(TOrvoSettings& settings, SettingScope scope);
    // Takes every row of the scope out of the copy back until it is filled again: a
    // load that fails before it reaches the rows leaves none of them to be saved,
    // neither blank nor holding what an earlier load showed.
    void MarkUnfilled(SettingScope scope);
    // The control was filled by the latest load of its scope.
    bool Filled(const QWidget* control) const { return m_filled.contains(control); }
    // Copies back into its item every row of the scope that the latest load filled.
    void Store(TOrvoSettings& settings, SettingScope scope) const;
    // Gives every printer-name list this computer's printers; each keeps its text.
    void FillPrinterLists(const QStringList& printers) const;
    // Connects the change event of every row to the handler (guarded, for the receiver's life).
    void ConnectChanges(QObject* receiver, const std::function<void()>& onChange) const;

    static void FillRow(const TSettingBinding& row, TSysDataItem& item);
    static void StoreRow(const TSettingBinding& row, TSysDataItem& item);
    static void ConnectRow(const TSettingBinding& row, QObject* receiver,
                           const std::function<void()>& onChange);

private:
    std::vector<TSettingBinding> m_rows;
    QSet<const QWidget*> m_filled;
};
