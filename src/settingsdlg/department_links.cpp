/*
 * Shows the departments as a checkable list for the till being edited and keeps that till's
 * department links in step with the ticks. ShowDepartments loads the links and the departments.
 * Each list entry holds a raw pointer to its department record. A tick outside loading rewrites
 * the links from every entry, and SaveStep writes them only at the department-links step of a
 * save.
 */
#include "settingsdlg/department_links.h"

#include "errors/guard.h"
#include "settings/departments_data.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>

TDepartmentLinks::TDepartmentLinks(TSettingsDialogState& state, QGroupBox* group, QListWidget* list,
                                   QObject* parent)
    : QObject(parent), m_state(state), m_group(group), m_list(list),
      m_links(std::make_unique<TTillsLinkDepartment>())
{
    m_links->SetAdoConnection(state.Connection());
    // setCheckState in ShowDepartments also fires itemChanged. The Loading check skips those
    // calls, because ShowDepartments holds a LoadingScope while it fills the list.
    pw::connectGuarded(list, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!m_state.Loading())
            chklstDepartmentClickCheck();
    });
}

TDepartmentLinks::~TDepartmentLinks()
{
    // The entries point into the records: a list that outlives them lets go of them first.
    if (m_list) {
        // Clearing happens only while the list still exists. The blocker keeps the clear from
        // reaching the itemChanged handler.
        const QSignalBlocker quiet(m_list.data());
        m_list->clear();
    }
}

TDepartmentsItem* TDepartmentLinks::DepartmentOf(const QListWidgetItem* entry)
{
    // The entry's UserRole holds the department record as a void pointer. A null entry gives null.
    return entry ? static_cast<TDepartmentsItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TDepartmentLinks::AfterDisplayLocal(bool /*reload*/)
{
    // The links are read again on every display: Revert drops ticks not yet saved.
    ShowDepartments();
}

void TDepartmentLinks::SaveStep(TSaveStep step)
{
    // Every other save step is ignored.
    if (step == TSaveStep::DepartmentLinks)
        m_links->SaveLinks();
}

void TDepartmentLinks::ShowDepartments()
{
    TSettingsDialogState::LoadingScope loading(m_state);
    m_links->LoadForTill(m_state.EditedTillID());
    // Drawing is switched off while the list is filled and switched on again on both exits.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    // The old records are replaced only after the list was cleared, because its entries pointed
    // into them.
    m_departments = std::make_unique<TDepartments>();
    m_departments->SetAdoConnection(m_state.Connection());
    m_departments->LoadDepartments();
    // With one department or none, the group is hidden and the list stays empty.
    if (m_departments->Count() <= 1) {
        m_group->hide();
        m_list->setUpdatesEnabled(true);
        return;
    }
    m_group->show();
    for (int i = 0; i < m_departments->Count(); ++i) {
        TDepartmentsItem* department = m_departments->Items(i);
        auto* entry = new QListWidgetItem(department->Description(), m_list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(department)));
        bool active = false;
        // The loop does not stop at a match, so the last matching link sets the tick. A department
        // with no link shows unticked.
        for (int l = 0; l < m_links->Count(); ++l) {
            if (m_links->Items(l)->Department()->Code() == department->Code())
                active = m_links->Items(l)->Active();
        }
        entry->setCheckState(active ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setUpdatesEnabled(true);
}

void TDepartmentLinks::chklstDepartmentClickCheck()
{
    // Any single change revisits every entry, not only the one that changed.
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* entry = m_list->item(row);
        const TDepartmentsItem* department = DepartmentOf(entry);
        const bool ticked = entry->checkState() == Qt::Checked;
        TTillsLinkDepartmentItem* link = nullptr;
        for (int l = 0; l < m_links->Count() && !link; ++l) {
            if (m_links->Items(l)->Department()->Code() == department->Code())
                link = m_links->Items(l);
        }
        if (link) {
            // An existing link only takes the tick and is marked modified.
            link->SetActive(ticked);
            link->SetModified(true);
            continue;
        }
        // A department with no link gets a new one for the edited till. It is filled from the
        // department and the tick, then Update is called.
        link = m_links->Add();
        link->Clear();
        link->SetIsNew(true);
        link->SetfkTillsID(m_state.EditedTillID());
        link->Department()->SetCode(department->Code());
        link->Department()->SetDescription(department->Description());
        link->SetActive(ticked);
        link->Update();
    }
    // The dialog is marked changed once, after all the rows have been handled.
    m_state.MarkChanged();
}
