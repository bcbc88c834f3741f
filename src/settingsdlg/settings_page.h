#pragma once

#include "settingsdlg/setting_binding.h"
#include "settingsdlg/settings_part.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TColourBox;
class TNumEdit;
class TNumEditPro;
class QTimeEdit;
class TSettingsDialogState;
class TdbiCurrency;

// A page of the settings dialog. Its controls are bound to their settings by the
// rows of its binding table, which fill and copy back every bound control of a scope;
// controls with behaviour of their own keep their handlers in the page beside it.
// A page made by later work derives from this, declares its rows in its constructor
// with the builders below, ends it with ConnectBindings(), and overrides the
// TSettingsPart steps it has more to do in (calling this class's versions for its rows).
class TSettingsPage : public QWidget, public TSettingsPart
{
    Q_OBJECT

public:
    TSettingsPage(TSettingsDialogState& state, const QString& name, QWidget* parent = nullptr);

    const TBindingTable& Bindings() const { return m_bindings; }

    void MarkUnshown(SettingScope scope) override;
    void DisplayGlobal(TOrvoSettings& settings) override;
    void DisplayLocal(TOrvoSettings& settings) override;
    void StoreGlobal(TOrvoSettings& settings) override;
    void StoreLocal(TOrvoSettings& settings) override;
    void FillPrinterLists(const QStringList& printers) override;

protected:
    TSettingsDialogState& State() const { return m_state; }
    // The change event of every bound row (but those marked otherwise) marks the dialog changed.
    void ConnectBindings();

    // A titled group with its rows laid out as a form.
    QGroupBox* Group(const QString& name, const QString& title, QWidget* parent = nullptr);
    static QFormLayout* Rows(QGroupBox* group);

    // Controls made in a group and bound to their setting.
    QCheckBox* CheckBox(QGroupBox* group, const QString& name, const QString& caption, const SettingKey& key);
    QLineEdit* TextBox(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key);
    QComboBox* FixedList(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key,
                         const QStringList& items);
    QComboBox* PrinterList(QGroupBox* group, const QString& name, const QString& label,
                           const SettingKey& key);
    // Both limits 0: no limits.
    QSpinBox* SpinBox(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key,
                      int minimum, int maximum);
    TdbiCurrency* CurrencyBox(QGroupBox* group, const QString& name, const QString& label,
                              const SettingKey& key, int decimals, std::int64_t maximumWhole);
    TNumEdit* NumberBox(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key,
                        int decimals);
    // An amount box with a maximum (whole units).
    TNumEditPro* AmountBox(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key,
                           int decimals, std::int64_t maximumWhole);
    // A time of day shown as hours and minutes.
    QTimeEdit* TimeBox(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key);
    TColourBox* ColourList(QGroupBox* group, const QString& name, const QString& label,
                           const SettingKey& key);
    // The row of a bound control, to set its departures from the kind.
    TSettingBinding& Row(QWidget* control);

    TBindingTable m_bindings;

    // Any control made in a group with its label, and bound to its setting as the kind says.
    template <class Control>
    Control* Bound(QGroupBox* group, const QString& name, const QString& label, const SettingKey& key,
                   TBindKind kind)
    {
        auto* control = new Control(group);
        control->setObjectName(name);
        addRow(group, label, control);
        m_bindings.Add(control, key, kind);
        return control;
    }

private:
    void addRow(QGroupBox* group, const QString& label, QWidget* control);

    TSettingsDialogState& m_state;
};

// The items of the monitor lists.
QStringList MonitorListItems();
// The kinds of picture the file chooser offers for a logo or a preview.
QString PictureFileFilter();
