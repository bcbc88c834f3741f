#include "settingsdlg/network_page.h"

#include "errors/guard.h"
#include "settings/orvo_settings.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

QStringList AddressLines(const QString& text)
{
    QStringList addresses;
    // A memo pasted from elsewhere may end its lines the Windows way.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString address = line.trimmed();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

TNetworkSettingsPage::TNetworkSettingsPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabNetworkSettings"), parent)
{
    grpIPAddresses = Group(QStringLiteral("grpIPAddresses"), QStringLiteral("IP Addresses"));
    memIPAddresses = new QPlainTextEdit(grpIPAddresses);
    memIPAddresses->setObjectName(QStringLiteral("memIPAddresses"));
    memIPAddresses->setTabChangesFocus(true);
    Rows(grpIPAddresses)->addRow(memIPAddresses);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpIPAddresses, 0, 0);
    layout->setColumnStretch(1, 1);

    pw::connectGuarded(memIPAddresses, &QPlainTextEdit::textChanged, this, [this] { State().OnAnyChange(); });
}

void TNetworkSettingsPage::MarkUnshown(SettingScope scope)
{
    TSettingsPage::MarkUnshown(scope);
    if (scope == SettingScope::Global)
        m_addressesShown = false;
}

void TNetworkSettingsPage::DisplayGlobal(TOrvoSettings& settings)
{
    TSettingsPage::DisplayGlobal(settings);
    memIPAddresses->setPlainText(settings.Global->IPAddresses.join(QLatin1Char('\n')));
    // A list the table could not give is not the site's to write back.
    m_addressesShown = settings.Global->IPAddressesRead;
}

void TNetworkSettingsPage::SaveGlobalLists(TOrvoSettings& settings)
{
    // A memo the display never reached, or filled without reading the table, would empty
    // the table or put back a list an earlier display showed.
    if (m_addressesShown)
        StoreIPAddresses(settings);
}

void TNetworkSettingsPage::StoreIPAddresses(TOrvoSettings& settings)
{
    TOrvoGlobalSettings& global = *settings.Global;
    global.IPAddresses = AddressLines(memIPAddresses->toPlainText());
    global.SaveIPAddresses();
}
