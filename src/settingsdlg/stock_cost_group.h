#pragma once

#include "settingsdlg/settings_part.h"

#include <QGroupBox>

class QRadioButton;
class TSettingsDialogState;

// The "Stock cost calculation" group of Program Settings › "Reports": fixed cost or
// FIFO. A choice is written into the settings at once (the next save writes it to the
// database), so neither Revert nor the save copies the buttons.
class TStockCostGroup : public QGroupBox, public TSettingsPart
{
    Q_OBJECT

public:
    explicit TStockCostGroup(TSettingsDialogState& state, QWidget* parent = nullptr);

    // 0 checks fixed cost, 1 FIFO; any other value leaves both buttons as they were.
    void DisplayGlobal(TOrvoSettings& settings) override;

    void radFixedCostClick();
    void radFifoCostClick();

    QRadioButton* radFixedCost;
    QRadioButton* radFifoCost;

private:
    void choose(const QRadioButton* button, int method);

    TSettingsDialogState& m_state;
};
