#pragma once

#include "settingsdlg/settings_page.h"

#include <QPixmap>

class QLabel;
class TTchButton;
class QPushButton;

// Specific Computer › "Touch Screen": the till's button panels and its logo.
class TTouchScreenPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TTouchScreenPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    void MarkUnshown(SettingScope scope) override;
    void DisplayLocal(TOrvoSettings& settings) override;
    void StoreLocal(TOrvoSettings& settings) override;

    // Shows the path and, when the file is there and can be read, its picture; an
    // empty path clears both.
    void SetLogo(const QString& path);
    void btnBrowseLogoPathClick();
    // A click in the read-only path box offers to clear it.
    void txtLogoPathClick();

    QSpinBox* spinCatRows;
    QSpinBox* spinCatCols;
    QSpinBox* spinMenuRows;
    QSpinBox* spinMenuCols;
    QCheckBox* chkDisplayButtonImages;
    QComboBox* cboBtnFontSize;
    QCheckBox* chkKeepListOpen;
    QCheckBox* chkOverlapButtons;
    QCheckBox* chkTchTracker;
    QGroupBox* grpLogo;
    QLineEdit* txtLogoPath;
    QPushButton* btnBrowseLogoPath;
    QCheckBox* chkLogoStretch;
    QCheckBox* chkDisplayLogo;
    QGroupBox* grpPreview;
    QLabel* imgLogo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPreview();

    QPixmap m_logo;
    // The edited till's logo path was shown by the latest display: only then is it written back.
    bool m_logoShown = false;
};
