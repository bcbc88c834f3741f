/*
 * Builds settings pages out of group boxes whose controls are each added to a binding table as
 * they are made, so the TSettingsPart steps for showing and storing a scope each become one call
 * on that table. A derived page's constructor calls Group for each box and then the control
 * builders, which all go through Bound: make the control in the group, add it as a form row, and
 * add it to the table with its key and kind. Row lets the page adjust a bound row afterwards, and
 * ConnectBindings, called once the rows exist, routes their changes to the dialog state.
 */
#include "settingsdlg/settings_page.h"

#include "db/currency.h"
#include "settings/dbi_currency.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/num_edit_pro.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <limits>
#include <stdexcept>

TSettingsPage::TSettingsPage(TSettingsDialogState& state, const QString& name, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(name);
}

// Each of these overrides only passes its scope to the binding table, so a derived page that
// overrides one and skips this version leaves its bound rows unfilled or unstored.
void TSettingsPage::MarkUnshown(SettingScope scope)
{
    m_bindings.MarkUnfilled(scope);
}

void TSettingsPage::DisplayGlobal(TOrvoSettings& settings)
{
    m_bindings.Fill(settings, SettingScope::Global);
}

void TSettingsPage::DisplayLocal(TOrvoSettings& settings)
{
    m_bindings.Fill(settings, SettingScope::Local);
}

void TSettingsPage::StoreGlobal(TOrvoSettings& settings)
{
    m_bindings.Store(settings, SettingScope::Global);
}

void TSettingsPage::StoreLocal(TOrvoSettings& settings)
{
    m_bindings.Store(settings, SettingScope::Local);
}

void TSettingsPage::FillPrinterLists(const QStringList& printers)
{
    m_bindings.FillPrinterLists(printers);
}

void TSettingsPage::ConnectBindings()
{
    // A change in any connected row calls the dialog state's OnAnyChange; the shown derived pages
    // call this last in their constructors, after every row is added.
    m_bindings.ConnectChanges(this, [this] { m_state.OnAnyChange(); });
}

QGroupBox* TSettingsPage::Group(const QString& name, const QString& title, QWidget* parent)
{
    // Without a given parent the group is made a child of the page itself.
    auto* group = new QGroupBox(title, parent ? parent : this);
    group->setObjectName(name);
    // A form layout made with the group as its parent becomes the group's layout, which Rows
    // relies on.
    new QFormLayout(group);
    return group;
}

QFormLayout* TSettingsPage::Rows(QGroupBox* group)
{
    // The static_cast holds only for groups made by Group; a group with another layout, or none,
    // must not be passed.
    return static_cast<QFormLayout*>(group->layout());
}

void TSettingsPage::addRow(QGroupBox* group, const QString& label, QWidget* control)
{
    // An empty label gives the control the whole row, which is how CheckBox places a box that
    // carries its own caption.
    if (label.isEmpty()) {
        Rows(group)->addRow(control);
        return;
    }
    auto* caption = new QLabel(label, group);
    // The buddy lets the label's shortcut move focus to the control.
    caption->setBuddy(control);
    Rows(group)->addRow(caption, control);
}

TSettingBinding& TSettingsPage::Row(QWidget* control)
{
    // Find gives null for a control not made by one of the builders, and that is thrown as a logic
    // error rather than returned.
    TSettingBinding* row = m_bindings.Find(control);
    if (!row)
        throw std::logic_error("the control is not bound");
    return *row;
}

QCheckBox* TSettingsPage::CheckBox(QGroupBox* group, const QString& name, const QString& caption,
                                   const SettingKey& key)
{
    // The caption goes on the box itself and the label stays empty, so the box spans the row.
    auto* box = Bound<QCheckBox>(group, name, QString(), key, TBindKind::CheckBox);
    box->setText(caption);
    return box;
}

QLineEdit* TSettingsPage::TextBox(QGroupBox* group, const QString& name, const QString& label,
                                  const SettingKey& key)
{
    return Bound<QLineEdit>(group, name, label, key, TBindKind::Text);
}

QComboBox* TSettingsPage::FixedList(QGroupBox* group, const QString& name, const QString& label,
                                    const SettingKey& key, const QStringList& items)
{
    auto* list = Bound<QComboBox>(group, name, label, key, TBindKind::FixedList);
    list->addItems(items);
    return list;
}

QComboBox* TSettingsPage::PrinterList(QGroupBox* group, const QString& name, const QString& label,
                                      const SettingKey& key)
{
    auto* list = Bound<QComboBox>(group, name, label, key, TBindKind::PrinterList);
    // A printer of another computer can be named too: the list is only a choice.
    list->setEditable(true);
    // NoInsert keeps a typed name out of the item list, so the list still holds only the printers
    // put there by FillPrinterLists.
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QSpinBox* TSettingsPage::SpinBox(QGroupBox* group, const QString& name, const QString& label,
                                 const SettingKey& key, int minimum, int maximum)
{
    auto* spin = Bound<QSpinBox>(group, name, label, key, TBindKind::Spin);
    // Both limits 0 selects the full int range; any other pair is used as given, e.g. 1 and 99
    // allow only 1 to 99.
    if (minimum == 0 && maximum == 0)
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        spin->setRange(minimum, maximum);
    return spin;
}

TdbiCurrency* TSettingsPage::CurrencyBox(QGroupBox* group, const QString& name, const QString& label,
                                         const SettingKey& key, int decimals, std::int64_t maximumWhole)
{
    auto* box = Bound<TdbiCurrency>(group, name, label, key, TBindKind::Currency);
    box->SetDecimalPlaces(decimals);
    // The maximum is given in whole units and turned into the box's ticks, e.g. 100000 becomes
    // 100000 * kTicksPerUnit.
    box->SetMaxValue(maximumWhole * pw::db::Currency::kTicksPerUnit);
    return box;
}

TNumEdit* TSettingsPage::NumberBox(QGroupBox* group, const QString& name, const QString& label,
                                   const SettingKey& key, int decimals)
{
    auto* box = Bound<TNumEdit>(group, name, label, key, TBindKind::Number);
    box->SetDecimalPlaces(decimals);
    return box;
}

TNumEditPro* TSettingsPage::AmountBox(QGroupBox* group, const QString& name, const QString& label,
                                      const SettingKey& key, int decimals, std::int64_t maximumWhole)
{
    // Bound with the same kind as NumberBox, so the table fills and stores both alike.
    auto* box = Bound<TNumEditPro>(group, name, label, key, TBindKind::Number);
    box->SetDecimalPlaces(decimals);
    box->SetMaxValue(maximumWhole * pw::db::Currency::kTicksPerUnit);
    // A maximum below the current one becomes the amount: the box starts empty of it.
    box->SetValue(0);
    return box;
}

QTimeEdit* TSettingsPage::TimeBox(QGroupBox* group, const QString& name, const QString& label,
                                  const SettingKey& key)
{
    auto* box = Bound<QTimeEdit>(group, name, label, key, TBindKind::Time);
    // Two-digit 24-hour hours and minutes, with no seconds.
    box->setDisplayFormat(QStringLiteral("HH:mm"));
    return box;
}

TColourBox* TSettingsPage::ColourList(QGroupBox* group, const QString& name, const QString& label,
                                      const SettingKey& key)
{
    return Bound<TColourBox>(group, name, label, key, TBindKind::Colour);
}

QStringList MonitorListItems()
{
    return {QStringLiteral("Primary"), QStringLiteral("Secondary"), QStringLiteral("Tertiary")};
}

QString PictureFileFilter()
{
    // Filters are separated by ";;" as Qt's file dialogs expect; the combined picture filter comes
    // first, then each single type, then all files.
    return QStringLiteral("All pictures (*.bmp *.jpg *.jpeg *.png *.gif *.ico);;Bitmaps (*.bmp);;JPEG images "
                          "(*.jpg *.jpeg);;PNG images (*.png);;All files (*)");
}
