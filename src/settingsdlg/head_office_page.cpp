/*
 * Edits the advertising and royalty percentages of report groups. LoadReportGroups fills the
 * drop-down and m_groups in the same order, so a list index is an index into m_groups. Box edits
 * go into the shown group's record through StoreReportGroup, which also runs just before the
 * drop-down opens so the record holds the boxes' values before another group is shown. The DEFAULT
 * group's percentages are copied to two global keys both while editing and in StoreGlobal. The
 * records are written at the ReportGroups save step only while m_groupsShown says the latest
 * global display read them; MarkUnshown clears it.
 */
#include "settingsdlg/head_office_page.h"

#include "db/currency.h"
#include "errors/guard.h"
#include "settings/dbi_currency.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {

// One hundred currency units expressed in ticks, the upper bound of both percentage boxes, so
// 100.00 is the largest percentage that can be entered.
constexpr std::int64_t kHundredPercent = 100 * pw::db::Currency::kTicksPerUnit;

// The group's layout must already be a QFormLayout: the static_cast checks nothing.
TdbiCurrency* percentageBox(QGroupBox* group, const QString& name, const QString& label)
{
    auto* box = new TdbiCurrency(group);
    box->setObjectName(name);
    box->SetDecimalPlaces(2);
    box->SetMaxValue(kHundredPercent);
    auto* caption = new QLabel(label, group);
    caption->setBuddy(box);
    static_cast<QFormLayout*>(group->layout())->addRow(caption, box);
    return box;
}

// The records hold percentages as doubles and the boxes hold ticks; both conversions go through
// Currency, so rounding follows fromDouble.
std::int64_t toTicks(double value)
{
    return pw::db::Currency::fromDouble(value).ticks;
}

double fromTicks(std::int64_t value)
{
    return pw::db::Currency{value}.toDouble();
}

} // namespace

// The signal is emitted before the popup opens, so its handler still sees the group that is shown
// now and can store the boxes into it before a new one is picked.
void TDropDownList::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

THeadOfficePage::THeadOfficePage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabHeadOffice"), parent)
{
    grpHeadOffice = Group(QStringLiteral("grpHeadOffice"), QStringLiteral("Head Office"));
    cboReportGroup = new TDropDownList(grpHeadOffice);
    cboReportGroup->setObjectName(QStringLiteral("cboReportGroup"));
    auto* caption = new QLabel(QStringLiteral("Report Group"), grpHeadOffice);
    caption->setBuddy(cboReportGroup);
    Rows(grpHeadOffice)->addRow(caption, cboReportGroup);
    numAdvertising =
        percentageBox(grpHeadOffice, QStringLiteral("numAdvertising"), QStringLiteral("Advertising %"));
    numRoyalty = percentageBox(grpHeadOffice, QStringLiteral("numRoyalty"), QStringLiteral("Royalty %"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpHeadOffice, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // Picking a group only chooses what the boxes show: it is no edit.
    pw::connectGuarded(cboReportGroup, &QComboBox::currentIndexChanged, this,
                       [this](int index) { ShowReportGroup(index); });
    // Keeps the shown group's edits in its record before the drop-down lets another group replace
    // the boxes' values.
    pw::connectGuarded(cboReportGroup, &TDropDownList::dropDown, this, [this] { cboReportGroupDropDown(); });
    for (TdbiCurrency* box : {numAdvertising, numRoyalty})
        pw::connectGuarded(box, &QLineEdit::textChanged, this, [this] { numPercentageChange(); });
}

void THeadOfficePage::MarkUnshown(SettingScope scope)
{
    TSettingsPage::MarkUnshown(scope);
    // A cleared flag makes StoreGlobal and SaveStep skip the groups until the next global display
    // reads them again.
    if (scope == SettingScope::Global)
        m_groupsShown = false;
}

void THeadOfficePage::BeforeDisplayGlobal()
{
    LoadReportGroups();
}

void THeadOfficePage::LoadReportGroups()
{
    // While loading, StoreReportGroup returns at once, so clearing and refilling the list, which
    // moves the current index and rewrites the boxes, writes nothing into a record.
    TSettingsDialogState::LoadingScope loading(State());
    cboReportGroup->clear();
    m_groups.clear();
    m_groups = LoadReportGroupRecords(State().Connection());
    for (const TReportGroups& group : m_groups)
        cboReportGroup->addItem(group.Description);
    // With no groups nothing is shown and the boxes keep whatever values they already held.
    if (!m_groups.empty()) {
        cboReportGroup->setCurrentIndex(0);
        ShowReportGroup(0);
    }
    m_groupsShown = true;
}

void THeadOfficePage::ShowReportGroup(int index)
{
    // Out-of-range indexes, including the -1 a cleared list reports, are ignored.
    if (index < 0 || index >= static_cast<int>(m_groups.size()))
        return;
    TSettingsDialogState::LoadingScope loading(State());
    const TReportGroups& group = m_groups[static_cast<size_t>(index)];
    // Refreshes the list's caption from the record.
    cboReportGroup->setItemText(index, group.Description);
    numAdvertising->SetValue(toTicks(group.Advertising));
    numRoyalty->SetValue(toTicks(group.Royalty));
}

void THeadOfficePage::StoreReportGroup(int index)
{
    // Only the group the list currently shows takes the boxes' values, so boxes showing group A
    // never overwrite group B's record.
    if (State().Loading() || index < 0 || index != cboReportGroup->currentIndex() ||
        index >= static_cast<int>(m_groups.size()))
        return;
    TReportGroups& group = m_groups[static_cast<size_t>(index)];
    group.Advertising = fromTicks(numAdvertising->Value());
    group.Royalty = fromTicks(numRoyalty->Value());
    // Editing the DEFAULT group also updates the global head-office keys at once.
    if (group.IsDefault()) {
        TOrvoGlobalSettings& global = *State().Settings().Global;
        global.Key(GlobalKey::HoRoyalty)->SetAsFloat(group.Royalty);
        global.Key(GlobalKey::HoAdvert)->SetAsFloat(group.Advertising);
    }
}

void THeadOfficePage::StoreGlobal(TOrvoSettings& settings)
{
    // The head-office settings are the DEFAULT group's percentages, whichever group
    // is on screen: another group's percentages never become the store's own.
    if (!m_groupsShown)
        return;
    // The first DEFAULT group found is used; with none, the global keys are left untouched.
    for (const TReportGroups& group : m_groups) {
        if (!group.IsDefault())
            continue;
        settings.Global->Key(GlobalKey::HoRoyalty)->SetAsFloat(group.Royalty);
        settings.Global->Key(GlobalKey::HoAdvert)->SetAsFloat(group.Advertising);
        return;
    }
}

void THeadOfficePage::SaveStep(TSaveStep step)
{
    if (step == TSaveStep::ReportGroups && m_groupsShown)
        SaveReportGroupRecords(State().Connection(), m_groups);
}

// Every text change in either box lands in the shown group's record and is reported as a change.
void THeadOfficePage::numPercentageChange()
{
    StoreReportGroup(cboReportGroup->currentIndex());
    State().OnAnyChange();
}

void THeadOfficePage::cboReportGroupDropDown()
{
    StoreReportGroup(cboReportGroup->currentIndex());
}
