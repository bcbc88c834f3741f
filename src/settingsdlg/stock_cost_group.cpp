/*
 * Shows the stored stock cost method as a pair of radio buttons and writes a new choice straight
 * into the global settings, marking the dialog changed. DisplayGlobal only checks a button; the
 * toggle handlers see the dialog state's Loading flag and write nothing back while it is set.
 */
#include "settingsdlg/stock_cost_group.h"

#include "errors/guard.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The stored values of StockCostCalc that select each button.
constexpr int kFixedCost = 0;
constexpr int kFifoCost = 1;

} // namespace

TStockCostGroup::TStockCostGroup(TSettingsDialogState& state, QWidget* parent)
    : QGroupBox(QStringLiteral("Stock cost calculation"), parent), m_state(state)
{
    setObjectName(QStringLiteral("grpStockCost"));
    radFixedCost = new QRadioButton(QStringLiteral("Use fixed stock cost"), this);
    radFixedCost->setObjectName(QStringLiteral("radFixedCost"));
    radFifoCost = new QRadioButton(QStringLiteral("Use FIFO for stock costing"), this);
    radFifoCost->setObjectName(QStringLiteral("radFifoCost"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(radFixedCost);
    layout->addWidget(radFifoCost);

    // toggled fires for the button turning off as well as the one turning on; choose ignores the
    // unchecked one, so a switch writes once.
    pw::connectGuarded(radFixedCost, &QRadioButton::toggled, this, [this](bool) { radFixedCostClick(); });
    pw::connectGuarded(radFifoCost, &QRadioButton::toggled, this, [this](bool) { radFifoCostClick(); });
}

void TStockCostGroup::DisplayGlobal(TOrvoSettings& settings)
{
    const int method = settings.Global->Key(GlobalKey::StockCostCalc)->AsInteger();
    if (method == kFixedCost)
        radFixedCost->setChecked(true);
    else if (method == kFifoCost)
        radFifoCost->setChecked(true);
}

void TStockCostGroup::radFixedCostClick()
{
    choose(radFixedCost, kFixedCost);
}

void TStockCostGroup::radFifoCostClick()
{
    choose(radFifoCost, kFifoCost);
}

void TStockCostGroup::choose(const QRadioButton* button, int method)
{
    // Showing the stored method writes nothing back.
    if (!button->isChecked() || m_state.Loading())
        return;
    m_state.Settings().Global->Key(GlobalKey::StockCostCalc)->SetAsInteger(method);
    m_state.MarkChanged();
}
