#pragma once

#include "settingsdlg/report_groups.h"
#include "settingsdlg/settings_page.h"

#include <QComboBox>

#include <vector>

// A list that says when its drop-down is about to open.
class TDropDownList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void dropDown();
};

// All Computers › "Head Office Settings": the advertising and royalty percentages of
// each report group. The boxes edit the shown group's record, written back with every
// save; the group named DEFAULT (in any letter case) is the store's own, so its
// percentages are also the head-office settings "HO ADVERT" and "HO ROYALTY".
class THeadOfficePage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit THeadOfficePage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void MarkUnshown(SettingScope scope) override;
    void BeforeDisplayGlobal() override;
    void StoreGlobal(TOrvoSettings& settings) override;
    void SaveStep(TSaveStep step) override;

    // Reads the groups afresh and shows the first.
    void LoadReportGroups();
    void ShowReportGroup(int index);
    // Keeps the boxes' percentages in the group's record when it is the one shown.
    void StoreReportGroup(int index);
    const std::vector<TReportGroups>& ReportGroups() const { return m_groups; }

    QGroupBox* grpHeadOffice;
    TDropDownList* cboReportGroup;
    TdbiCurrency* numAdvertising;
    TdbiCurrency* numRoyalty;

private:
    void numPercentageChange();
    void cboReportGroupDropDown();

    std::vector<TReportGroups> m_groups;
    // The groups were read by the latest display: only then are they written back.
    bool m_groupsShown = false;
};
