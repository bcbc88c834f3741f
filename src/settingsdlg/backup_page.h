#pragma once

#include "settingsdlg/settings_page.h"

class QPushButton;

// Program Settings › "Backup": the two folders the database is backed up to, each
// chosen with the system's folder chooser and cleared by a click in its box.
class TBackupPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TBackupPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    // Asks for the folder of one path; a cancelled chooser empties it. The same folder
    // as the other path is refused.
    void btnBrowseDir1Click();
    void btnBrowseDir2Click();
    // A click in a read-only path box offers to clear it.
    void BackupPathClick(QLineEdit* sender);

    QLineEdit* txtBackupPath1;
    QPushButton* btnBrowseDir1;
    QCheckBox* chkAutoBackPath1;
    QLineEdit* txtBackupPath2;
    QPushButton* btnBrowseDir2;
    QCheckBox* chkAutoBackPath2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void browse(QLineEdit* chosen, const QLineEdit* other);
};
