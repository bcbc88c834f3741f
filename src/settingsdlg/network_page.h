#pragma once

#include "settingsdlg/settings_page.h"

class QPlainTextEdit;

// All Computers › "Network Settings": the site's IP address list, one address a line.
class TNetworkSettingsPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TNetworkSettingsPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void MarkUnshown(SettingScope scope) override;
    void DisplayGlobal(TOrvoSettings& settings) override;
    // Rewrites the address table at once from the memo's lines, once they were shown.
    void SaveGlobalLists(TOrvoSettings& settings) override;
    void StoreIPAddresses(TOrvoSettings& settings);

    QGroupBox* grpIPAddresses;
    QPlainTextEdit* memIPAddresses;

private:
    bool m_addressesShown = false;
};

// The addresses of a memo's text: every line with something on it, without the
// blanks around it.
QStringList AddressLines(const QString& text);
