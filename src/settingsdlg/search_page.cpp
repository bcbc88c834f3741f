/*
 * Builds the customer-search page: a group with a caption label followed by five check boxes, each
 * bound to a global setting. The group sits in the page's top-left corner, and the page's bindings
 * are connected last.
 */
#include "settingsdlg/search_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TSearchPage::TSearchPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramSearch"), parent)
{
    grpCustomerSearch = Group(QStringLiteral("grpCustomerSearch"), QStringLiteral("Customer Search"));
    QGroupBox* search = grpCustomerSearch;
    // The label has no setting behind it, so it is added as a plain row rather than through
    // CheckBox.
    Rows(search)->addRow(new QLabel(QStringLiteral("Include in customer search:"), search));
    chkSrchEmail =
        CheckBox(search, QStringLiteral("chkSrchEmail"), QStringLiteral("Email"), GlobalKey::Custsrchemail);
    chkSrchCell =
        CheckBox(search, QStringLiteral("chkSrchCell"), QStringLiteral("Cellphone"), GlobalKey::Custsrchcell);
    chkSrchFirstname = CheckBox(search, QStringLiteral("chkSrchFirstname"), QStringLiteral("First name"),
                                GlobalKey::Custsrchfirstname);
    chkSrchLastname = CheckBox(search, QStringLiteral("chkSrchLastname"), QStringLiteral("Last name"),
                               GlobalKey::Custsrchlastname);
    chkSrchCRM =
        CheckBox(search, QStringLiteral("chkSrchCRM"), QStringLiteral("CRM"), GlobalKey::Custsrchcrm);

    auto* layout = new QGridLayout(this);
    layout->addWidget(search, 0, 0);
    // Stretching the empty column and row keeps the group at its natural size instead of spreading
    // over the page.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    ConnectBindings();
}
