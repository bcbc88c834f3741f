#pragma once

#include "settingsdlg/settings_part.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class TDepartments;
class TDepartmentsItem;
class TSettingsDialogState;
class TTillsLinkDepartment;

// The departments the edited till offers, as ticks on a check list that shows only when
// the site has more than one department. A tick changes the till's existing links in
// memory (written at Apply); a department the till has no link to yet gets its link
// written at once.
class TDepartmentLinks : public QObject, public TSettingsPart
{
    Q_OBJECT

public:
    // The list and its group are the page's; the links are read and written through the connection.
    TDepartmentLinks(TSettingsDialogState& state, QGroupBox* group, QListWidget* list,
                     QObject* parent = nullptr);
    ~TDepartmentLinks() override;

    void AfterDisplayLocal(bool reload) override;
    void SaveStep(TSaveStep step) override;

    // Fills the check list for the edited till, or hides it with one department or none.
    void ShowDepartments();
    // After a person changed a tick.
    void chklstDepartmentClickCheck();

    TTillsLinkDepartment& Links() const { return *m_links; }
    // The department of a list entry; null for none.
    static TDepartmentsItem* DepartmentOf(const QListWidgetItem* entry);

private:
    TSettingsDialogState& m_state;
    QGroupBox* m_group;
    QPointer<QListWidget> m_list;
    std::unique_ptr<TTillsLinkDepartment> m_links;
    // The records the list's entries carry, replaced with the list.
    std::unique_ptr<TDepartments> m_departments;
};
