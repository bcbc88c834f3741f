/*
 * Builds the picklists page: an enable box bound to its setting, and three column boxes that are
 * not bound but filled from, and written to, the one stored column set by DisplayGlobal and
 * StoreGlobal. m_columnsShown ties the two together: StoreGlobal writes the columns only after
 * DisplayGlobal has filled the boxes, and MarkUnshown clears the flag again.
 */
#include "settingsdlg/picklists_page.h"

#include "errors/guard.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <exception>

TPicklistsPage::TPicklistsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramPicklists"), parent)
{
    QGroupBox* general = Group(QStringLiteral("grpPicklists"), QString());
    general->setFlat(true);
    chkEnablePicklist = CheckBox(general, QStringLiteral("chkEnablePicklist"),
                                 QStringLiteral("Enable Picklists"), GlobalKey::EnPicklist);

    grpPicklistColumns = Group(QStringLiteral("grpPicklistColumns"), QStringLiteral("Columns To Use"));
    Rows(grpPicklistColumns)
        ->addRow(new QLabel(QStringLiteral("Only applies to keyboard interface"), grpPicklistColumns));
    // Each column box is parented to the group and calls OnAnyChange when toggled, since no
    // binding reports its changes.
    const auto column = [this](const QString& name, const QString& caption) {
        auto* box = new QCheckBox(caption, grpPicklistColumns);
        box->setObjectName(name);
        Rows(grpPicklistColumns)->addRow(box);
        pw::connectGuarded(box, &QCheckBox::toggled, this, [this](bool) { State().OnAnyChange(); });
        return box;
    };
    chkPLPrice = column(QStringLiteral("chkPLPrice"), QStringLiteral("Price"));
    chkPLSize = column(QStringLiteral("chkPLSize"), QStringLiteral("Size"));
    chkPLCode = column(QStringLiteral("chkPLCode"), QStringLiteral("Code"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(general, 0, 0);
    layout->addWidget(grpPicklistColumns, 1, 0);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    ConnectBindings();
}

void TPicklistsPage::MarkUnshown(SettingScope scope)
{
    TSettingsPage::MarkUnshown(scope);
    if (scope == SettingScope::Global)
        m_columnsShown = false;
}

void TPicklistsPage::DisplayGlobal(TOrvoSettings& settings)
{
    // A failure in the bound rows is held, so the column boxes are still filled; it is rethrown at
    // the end.
    std::exception_ptr failure;
    try {
        TSettingsPage::DisplayGlobal(settings);
    } catch (...) {
        failure = std::current_exception();
    }
    // Stays false if reading the columns throws, so StoreGlobal will not overwrite the stored set
    // with boxes nobody loaded.
    m_columnsShown = false;
    const TPicklistColumns columns = settings.Global->PicklistColumns();
    chkPLCode->setChecked(columns[pcCode]);
    chkPLSize->setChecked(columns[pcSize]);
    chkPLPrice->setChecked(columns[pcPrice]);
    m_columnsShown = true;
    if (failure)
        std::rethrow_exception(failure);
}

void TPicklistsPage::StoreGlobal(TOrvoSettings& settings)
{
    TSettingsPage::StoreGlobal(settings);
    if (!m_columnsShown)
        return;
    TPicklistColumns columns;
    // The column without a box is always part of the list.
    columns[pcColumn2] = true;
    // With Code and Price ticked and Size clear, the set holds column 2, Code and Price, and Size
    // is off.
    columns[pcCode] = chkPLCode->isChecked();
    columns[pcSize] = chkPLSize->isChecked();
    columns[pcPrice] = chkPLPrice->isChecked();
    settings.Global->SetPicklistColumns(columns);
}
