#pragma once

#include "settingsdlg/settings_page.h"

// Program Settings › "Picklists": whether pick lists are used, and which columns the
// keyboard interface's pick list shows (one setting holding the columns as bits).
class TPicklistsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TPicklistsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void MarkUnshown(SettingScope scope) override;
    void DisplayGlobal(TOrvoSettings& settings) override;
    void StoreGlobal(TOrvoSettings& settings) override;

    QCheckBox* chkEnablePicklist;
    QGroupBox* grpPicklistColumns;
    QCheckBox* chkPLPrice;
    QCheckBox* chkPLSize;
    QCheckBox* chkPLCode;

private:
    // The columns were read; columns that could not be read are not written back
    // over the stored value nobody saw.
    bool m_columnsShown = false;
};
