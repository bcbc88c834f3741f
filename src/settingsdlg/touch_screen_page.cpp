/*
 * Builds the Touch Screen settings page, binding the panel sizes, button options and logo flags to
 * keys through the base page's helpers, and handles the logo path by hand. DisplayLocal fills the
 * bound controls, then shows the stored path and its preview. StoreLocal writes the path back only
 * when the latest display showed it and the text now differs. m_logoShown ties those two together
 * and MarkUnshown clears it for the local scope. The loaded picture is kept in m_logo and refitted
 * to the preview box on each resize.
 */
#include "settingsdlg/touch_screen_page.h"

#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "settings/orvo_settings.h"
#include "settings/text_utils.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

// The helpers create, label and bind each control to its key; the logo path box is made by hand
// because it has no binding.
TTouchScreenPage::TTouchScreenPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabTouchScreen"), parent)
{
    QGroupBox* category =
        Group(QStringLiteral("grpCategoryButtons"), QStringLiteral("Category Buttons Panel"));
    spinCatRows =
        SpinBox(category, QStringLiteral("spinCatRows"), QStringLiteral("Rows"), LocalKey::TsCatRows, 0, 0);
    spinCatCols =
        SpinBox(category, QStringLiteral("spinCatCols"), QStringLiteral("Cols"), LocalKey::TsCatCols, 0, 0);
    QGroupBox* menu = Group(QStringLiteral("grpMenuButtons"), QStringLiteral("Menu/Sizes Buttons Panel"));
    spinMenuRows =
        SpinBox(menu, QStringLiteral("spinMenuRows"), QStringLiteral("Rows"), LocalKey::TsMenuRows, 0, 0);
    spinMenuCols =
        SpinBox(menu, QStringLiteral("spinMenuCols"), QStringLiteral("Cols"), LocalKey::TsMenuCols, 0, 0);
    QGroupBox* images = Group(QStringLiteral("grpButtonImages"), QStringLiteral("Button Images"));
    chkDisplayButtonImages = CheckBox(images, QStringLiteral("chkDisplayButtonImages"),
                                      QStringLiteral("Display"), LocalKey::TsDispBtnImages);
    QGroupBox* fontSize = Group(QStringLiteral("grpButtonFontSize"), QStringLiteral("Button Font Size"));
    cboBtnFontSize = FixedList(fontSize, QStringLiteral("cboBtnFontSize"), QString(), LocalKey::BtnFontSize,
                               {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    QGroupBox* other = Group(QStringLiteral("grpOther"), QStringLiteral("Other"));
    chkKeepListOpen = CheckBox(other, QStringLiteral("chkKeepListOpen"), QStringLiteral("Keep List Open"),
                               LocalKey::KeepListOpen);
    chkOverlapButtons = CheckBox(other, QStringLiteral("chkOverlapButtons"),
                                 QStringLiteral("Overlap Buttons"), LocalKey::OverlapButtons);
    chkTchTracker = CheckBox(other, QStringLiteral("chkTchTracker"),
                             QStringLiteral("Use Large Order Scroller"), LocalKey::GridTracker);

    grpLogo = Group(QStringLiteral("grpLogo"), QStringLiteral("Logo"));
    txtLogoPath = new QLineEdit(grpLogo);
    txtLogoPath->setObjectName(QStringLiteral("txtLogoPath"));
    // Being read-only, the box changes only through the browse button or the clear prompt that the
    // event filter opens on a click.
    txtLogoPath->setReadOnly(true);
    txtLogoPath->setToolTip(QStringLiteral("Click to clear"));
    txtLogoPath->installEventFilter(this);
    btnBrowseLogoPath = new QPushButton(QStringLiteral("..."), grpLogo);
    btnBrowseLogoPath->setObjectName(QStringLiteral("btnBrowseLogoPath"));
    btnBrowseLogoPath->setFixedWidth(28);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtLogoPath);
    pathRow->addWidget(btnBrowseLogoPath);
    auto* pathLabel = new QLabel(QStringLiteral("Filename"), grpLogo);
    pathLabel->setBuddy(txtLogoPath);
    Rows(grpLogo)->addRow(pathLabel, pathRow);
    chkLogoStretch =
        CheckBox(grpLogo, QStringLiteral("chkLogoStretch"), QStringLiteral("Stretch"), LocalKey::LogoStretch);
    chkDisplayLogo =
        CheckBox(grpLogo, QStringLiteral("chkDisplayLogo"), QStringLiteral("Display"), LocalKey::DisplayLogo);

    grpPreview = new QGroupBox(QStringLiteral("Preview"), this);
    grpPreview->setObjectName(QStringLiteral("grpPreview"));
    imgLogo = new QLabel(grpPreview);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setMinimumSize(1, 1);
    // With the Ignored policy the pixmap's size never pushes the layout wider; the label takes the
    // room the group gives and showPreview fits the picture to it.
    imgLogo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Stays hidden until a readable picture has been loaded.
    imgLogo->hide();
    auto* previewLayout = new QVBoxLayout(grpPreview);
    previewLayout->addWidget(imgLogo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(category, 0, 0);
    layout->addWidget(menu, 1, 0);
    layout->addWidget(images, 2, 0);
    layout->addWidget(fontSize, 3, 0);
    // Other spans rows 0 and 1 of column 1 and Logo spans rows 2 and 3; the preview spans all four
    // rows of column 2, the only column that stretches.
    layout->addWidget(other, 0, 1, 2, 1);
    layout->addWidget(grpLogo, 2, 1, 2, 1);
    layout->addWidget(grpPreview, 0, 2, 4, 1);
    layout->setColumnStretch(2, 1);

    pw::connectGuarded(btnBrowseLogoPath, &QPushButton::clicked, this, [this] { btnBrowseLogoPathClick(); });
    // The path box is not a bound control, so its edits are reported to the dialog state here; the
    // setText calls in SetLogo fire this too.
    pw::connectGuarded(txtLogoPath, &QLineEdit::textChanged, this, [this] { State().OnAnyChange(); });
    // Comes after every bound control above has been made.
    ConnectBindings();
}

void TTouchScreenPage::MarkUnshown(SettingScope scope)
{
    // For the local scope the page also forgets that a logo path was shown, so StoreLocal writes
    // nothing until the next display.
    TSettingsPage::MarkUnshown(scope);
    if (scope == SettingScope::Local)
        m_logoShown = false;
}

void TTouchScreenPage::DisplayLocal(TOrvoSettings& settings)
{
    // A failure in the bound controls is held back until the logo and m_logoShown are updated,
    // then rethrown, so the path box never keeps another till's logo.
    std::exception_ptr failure;
    try {
        TSettingsPage::DisplayLocal(settings);
    } catch (...) {
        failure = std::current_exception();
    }
    // On an unreadable picture SetLogo puts back the earlier text, which the comparison below
    // catches.
    const QString stored = settings.Local->LogoPath();
    SetLogo(stored);
    if (txtLogoPath->text() != stored) {
        // A stored picture that cannot be read is reported but stays the till's, as a
        // missing one does: putting back the path shown before would save it over this one.
        txtLogoPath->setText(stored);
        m_logo = QPixmap();
        imgLogo->hide();
    }
    // From here StoreLocal may write this path back.
    m_logoShown = true;
    if (failure)
        std::rethrow_exception(failure);
}

void TTouchScreenPage::StoreLocal(TOrvoSettings& settings)
{
    TSettingsPage::StoreLocal(settings);
    // Only a path that changed is written, so an unchanged one keeps its stored pieces;
    // a path no display showed (another till's, or none) is not this till's to write.
    if (m_logoShown && settings.Local->LogoPath() != txtLogoPath->text())
        settings.Local->SetLogoPath(txtLogoPath->text());
}

void TTouchScreenPage::SetLogo(const QString& path)
{
    // An empty path clears the picture, hides the preview and empties the box.
    if (path.isEmpty()) {
        m_logo = QPixmap();
        imgLogo->hide();
        txtLogoPath->clear();
        return;
    }
    // Kept so that a picture that cannot be read restores the text shown before.
    const QString before = txtLogoPath->text();
    txtLogoPath->setText(path);
    // The file test uses the path as LocalPath resolves it; a missing file leaves the path shown
    // with no picture.
    const QString file = LocalPath(path);
    if (!QFileInfo(file).isFile()) {
        m_logo = QPixmap();
        imgLogo->hide();
        return;
    }
    QImageReader reader(file);
    const QImage image = reader.read();
    // The reader's error goes into the message; the previous text is put back and the previous
    // picture stays.
    if (image.isNull()) {
        MessageDlgEx(QStringLiteral("Could not load logo image. Reason: ") + reader.errorString() +
                         QStringLiteral("\rRaised in TfrmSettings.SetLogo"),
                     mtInformation, mbOK);
        txtLogoPath->setText(before);
        return;
    }
    m_logo = QPixmap::fromImage(image);
    showPreview();
    imgLogo->show();
}

void TTouchScreenPage::showPreview()
{
    // Nothing to fit when no picture is loaded.
    if (m_logo.isNull())
        return;
    // Room is the content size less 16 on each side, at least 1x1 and never more than the picture,
    // so it never enlarges. Example: contents 200x150 give 184x134; a 400x100 logo bounds that to
    // 184x100, and keeping the aspect it becomes 184x46.
    const QSize room = grpPreview->contentsRect().size() - QSize(16, 16);
    imgLogo->setPixmap(m_logo.scaled(room.expandedTo(QSize(1, 1)).boundedTo(m_logo.size()),
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TTouchScreenPage::resizeEvent(QResizeEvent* event)
{
    // The base resize runs first, then the picture is refitted to the group's new size.
    pw::runGuarded(this, [&] {
        TSettingsPage::resizeEvent(event);
        showPreview();
    });
}

void TTouchScreenPage::btnBrowseLogoPathClick()
{
    try {
        // This placeholder text is cleared so the file dialog does not start from it.
        if (txtLogoPath->text() == QLatin1String("Path to logo"))
            txtLogoPath->clear();
        const QString chosen = pw::platform::fileDialogs().openFileName(
            this, QStringLiteral("Open"), LocalPath(txtLogoPath->text()), PictureFileFilter());
        // A cancelled dialog returns an empty name and keeps the current logo.
        if (!chosen.isEmpty())
            SetLogo(QDir::toNativeSeparators(chosen));
        // The dialog state is marked changed whether or not a file was chosen.
        State().MarkChanged();
    } catch (const std::exception& e) {
        MessageDlgEx(QStringLiteral("Could not load image. Reason: ") + pw::messageOf(e) +
                         QStringLiteral("\rRaised in TfrmSettings.btnBrowseLogoPathClick"),
                     mtInformation, mbOK);
    }
}

void TTouchScreenPage::txtLogoPathClick()
{
    // Only a Yes clears the path and the picture.
    if (MessageDlgEx(QStringLiteral("Clear the image path?"), mtConfirmation, mbYes | mbNo) == mrYes)
        SetLogo(QString());
}

bool TTouchScreenPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the path box opens the prompt; returning true keeps the event
    // from the line edit.
    if (watched == txtLogoPath && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pw::runGuarded(this, [this] { txtLogoPathClick(); });
        return true;
    }
    // Every other event goes to the base filter.
    return TSettingsPage::eventFilter(watched, event);
}
