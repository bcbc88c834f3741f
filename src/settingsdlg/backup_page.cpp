/*
 * Keeps the two database backup folders of Program Settings, each as a read-only path box with a
 * browse button and an "Auto" box. All of them are bound to global settings keys. The browse
 * button fills a path from the folder chooser and refuses a folder the other path already holds. A
 * left click inside a path box is caught by the page's event filter, which offers to clear that
 * path.
 */
#include "settingsdlg/backup_page.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "settingsdlg/choose_folder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

TBackupPage::TBackupPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramBackup"), parent)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("grpBackup"));
    group->setFlat(true);
    auto* grid = new QGridLayout(group);
    auto* autoHeader = new QLabel(QStringLiteral("Auto"), group);
    grid->addWidget(autoHeader, 0, 3, Qt::AlignHCenter);

    // Builds one row of the grid. Row 0 holds the "Auto" header, so the paths take rows 1 and 2.
    // The pointer references set the page's members.
    const auto pathRow = [&](int row, const QString& number, const SettingKey& pathKey,
                             const SettingKey& autoKey, QLineEdit*& path, QPushButton*& browse,
                             QCheckBox*& automatic) {
        path = new QLineEdit(group);
        path->setObjectName(QStringLiteral("txtBackupPath") + number);
        path->setReadOnly(true);
        path->setToolTip(QStringLiteral("Click to clear path"));
        // The box is read-only, so it changes only through the browse button or the clear prompt.
        // The filter lets the page see the clicks.
        path->installEventFilter(this);
        browse = new QPushButton(QStringLiteral("..."), group);
        browse->setObjectName(QStringLiteral("btnBrowseDir") + number);
        browse->setFixedWidth(28);
        automatic = new QCheckBox(group);
        automatic->setObjectName(QStringLiteral("chkAutoBackPath") + number);
        auto* label = new QLabel(QStringLiteral("Backup path %1:").arg(number), group);
        label->setBuddy(path);
        grid->addWidget(label, row, 0);
        grid->addWidget(path, row, 1);
        grid->addWidget(browse, row, 2);
        grid->addWidget(automatic, row, 3, Qt::AlignHCenter);
        // The bindings tie both boxes to their settings keys. They must all be added before
        // ConnectBindings runs at the end of the constructor.
        m_bindings.Add(path, pathKey, TBindKind::Text);
        m_bindings.Add(automatic, autoKey, TBindKind::CheckBox);
    };
    pathRow(1, QStringLiteral("1"), GlobalKey::Backuppath1, GlobalKey::Autobacuppath1, txtBackupPath1,
            btnBrowseDir1, chkAutoBackPath1);
    pathRow(2, QStringLiteral("2"), GlobalKey::Backuppath2, GlobalKey::Autobackuppath2, txtBackupPath2,
            btnBrowseDir2, chkAutoBackPath2);
    // Column 1 holds the path boxes, so they take any spare width.
    grid->setColumnStretch(1, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 0, 0);
    // The empty stretching row 1 keeps the group at the top of the page.
    layout->setRowStretch(1, 1);

    pw::connectGuarded(btnBrowseDir1, &QPushButton::clicked, this, [this] { btnBrowseDir1Click(); });
    pw::connectGuarded(btnBrowseDir2, &QPushButton::clicked, this, [this] { btnBrowseDir2Click(); });
    ConnectBindings();
}

void TBackupPage::btnBrowseDir1Click()
{
    browse(txtBackupPath1, txtBackupPath2);
}

void TBackupPage::btnBrowseDir2Click()
{
    browse(txtBackupPath2, txtBackupPath1);
}

void TBackupPage::browse(QLineEdit* chosen, const QLineEdit* other)
{
    chosen->setText(ChooseFolder(QString(), this));
    // The paths are compared as plain text, after ChooseFolder has turned their separators into
    // the system's own.
    if (other->text() == chosen->text()) {
        MessageDlgEx(QStringLiteral("This path has already been specified"), mtInformation, mbOK);
        chosen->clear();
    }
}

void TBackupPage::BackupPathClick(QLineEdit* sender)
{
    // An empty box has nothing to clear, so no question is asked.
    if (sender->text().isEmpty())
        return;
    if (MessageDlgEx(QStringLiteral("This will remove the backup path. Are you sure?"), mtConfirmation,
                     mbYes | mbNo) == mrYes)
        sender->clear();
}

bool TBackupPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on one of the two path boxes is handled here. Every other event
    // goes on to the base class.
    if ((watched == txtBackupPath1 || watched == txtBackupPath2) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* box = static_cast<QLineEdit*>(watched);
        pw::runGuarded(this, [this, box] { BackupPathClick(box); });
        // Returning true consumes the release, so the line edit does not handle it as well.
        return true;
    }
    return TSettingsPage::eventFilter(watched, event);
}
