/*
 * Builds the global imaging page: two bound groups of settings and an unbound preview. The preview
 * is a picture label with two item labels laid over it; showPreviewColours copies the two colour
 * lists' selections and the transparency box onto those labels. It runs from the constructor,
 * after each global display, and from the three change handlers, which also report the change to
 * the shared state. Choosing a picture only replaces the preview's pixmap.
 */
#include "settingsdlg/imaging_page.h"

#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/settings_dialog_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TImagingPage::TImagingPage(TSettingsDialogState& state, QWidget* parent)
    : TSettingsPage(state, QStringLiteral("tabProgramImaging"), parent)
{
    grpGeneral = Group(QStringLiteral("grpImagingGeneral"), QStringLiteral("General"));
    QGroupBox* general = grpGeneral;
    cboImagingMonitor =
        FixedList(general, QStringLiteral("cboImagingMonitor"), QStringLiteral("Display monitor"),
                  GlobalKey::ImgMonitor, MonitorListItems());
    chkDisplayItemDetails = CheckBox(general, QStringLiteral("chkDisplayItemDetails"),
                                     QStringLiteral("Display Item Details"), GlobalKey::ImgDispDetails);
    colTextColour = ColourList(general, QStringLiteral("colTextColour"), QStringLiteral("Text colour"),
                               GlobalKey::ImgTxtColour);
    // Both colour rows use the Own change event; the handlers connected below refresh the preview
    // and call OnAnyChange.
    Row(colTextColour).change = TChangeEvent::Own;
    colBackgrndColour = ColourList(general, QStringLiteral("colBackgrndColour"),
                                   QStringLiteral("Background Colour"), GlobalKey::ImgBckColour);
    Row(colBackgrndColour).change = TChangeEvent::Own;
    numRotateImageDelay = NumberBox(general, QStringLiteral("numRotateImageDelay"),
                                    QStringLiteral("Rotate image delay (s)"), GlobalKey::ImgRotateDelay, 0);
    // Both delay boxes store their value with RoundedInteger.
    Row(numRotateImageDelay).store = TStoreForm::RoundedInteger;
    chkImgDisplayPrice = CheckBox(general, QStringLiteral("chkImgDisplayPrice"),
                                  QStringLiteral("Display price while scrolling"), GlobalKey::ImgDispPrice);

    grpInvoiceDisplay = Group(QStringLiteral("grpInvoiceDisplay"), QStringLiteral("Invoice display"));
    QGroupBox* invoice = grpInvoiceDisplay;
    txtImgInvItemMsg = TextBox(invoice, QStringLiteral("txtImgInvItemMsg"),
                               QStringLiteral("Invoice Item Message"), GlobalKey::ImgInvitemMsg);
    txtImagingMessage = TextBox(invoice, QStringLiteral("txtImagingMessage"),
                                QStringLiteral("Invoice Total Message"), GlobalKey::ImgMessage);
    // The total message row uses the None change event.
    Row(txtImagingMessage).change = TChangeEvent::None;
    numBrowseImageDelay = NumberBox(invoice, QStringLiteral("numBrowseImageDelay"),
                                    QStringLiteral("Browse image delay (s)"), GlobalKey::ImgBrowseDelay, 0);
    Row(numBrowseImageDelay).store = TStoreForm::RoundedInteger;
    chkTransparentText = CheckBox(invoice, QStringLiteral("chkTransparentText"),
                                  QStringLiteral("Transparent Text"), GlobalKey::ImgXparentTxt);
    Row(chkTransparentText).change = TChangeEvent::Own;
    // Hidden yet still bound, and showPreviewColours reads it, so a stored value still decides
    // whether the preview labels fill their background.
    chkTransparentText->hide();

    grpExample = new QGroupBox(QStringLiteral("Example"), this);
    grpExample->setObjectName(QStringLiteral("grpExample"));
    imgExample = new QLabel(grpExample);
    imgExample->setObjectName(QStringLiteral("imgExample"));
    // Scaled contents stretch the picture to the label; with the Ignored size policy the picture's
    // own size never grows the layout, and the minimum size keeps the preview visible.
    imgExample->setScaledContents(true);
    imgExample->setMinimumSize(200, 150);
    imgExample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The item lines are drawn over the picture, as the customer's screen draws them.
    lblItemDesc = new QLabel(QStringLiteral(" Item Description "), imgExample);
    lblItemDesc->setObjectName(QStringLiteral("lblItemDesc"));
    lblItemPrice = new QLabel(QStringLiteral(" Item Price "), imgExample);
    lblItemPrice->setObjectName(QStringLiteral("lblItemPrice"));
    // A layout set on the picture label itself places the two item labels at its top-left, over
    // the picture; the stretch keeps them at the top.
    auto* over = new QVBoxLayout(imgExample);
    over->addWidget(lblItemDesc, 0, Qt::AlignLeft);
    over->addWidget(lblItemPrice, 0, Qt::AlignLeft);
    over->addStretch();
    btnSelectImage = new QPushButton(QStringLiteral("Change Image"), grpExample);
    btnSelectImage->setObjectName(QStringLiteral("btnSelectImage"));
    auto* example = new QVBoxLayout(grpExample);
    example->addWidget(imgExample, 1);
    example->addWidget(btnSelectImage, 0, Qt::AlignRight);

    auto* layout = new QGridLayout(this);
    layout->addWidget(grpGeneral, 0, 0);
    layout->addWidget(grpInvoiceDisplay, 1, 0);
    // The preview spans rows 0 to 2 of the right column, which takes all spare width and so grows
    // with the page.
    layout->addWidget(grpExample, 0, 1, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    pw::connectGuarded(colTextColour, &QComboBox::currentIndexChanged, this,
                       [this](int) { colTextColourChange(); });
    pw::connectGuarded(colBackgrndColour, &QComboBox::currentIndexChanged, this,
                       [this](int) { colBackgrndColourChange(); });
    pw::connectGuarded(chkTransparentText, &QCheckBox::toggled, this,
                       [this](bool) { chkTransparentTextClick(); });
    pw::connectGuarded(btnSelectImage, &QPushButton::clicked, this, [this] { btnSelectImageClick(); });
    ConnectBindings();
    // Makes the preview match the lists' initial selections before any settings are displayed.
    showPreviewColours();
}

// The base display may throw; the failure is held so the preview is still refreshed from whatever
// the boxes were left showing, then rethrown so the caller sees it.
void TImagingPage::DisplayGlobal(TOrvoSettings& settings)
{
    std::exception_ptr failure;
    try {
        TSettingsPage::DisplayGlobal(settings);
    } catch (...) {
        failure = std::current_exception();
    }
    showPreviewColours();
    if (failure)
        std::rethrow_exception(failure);
}

void TImagingPage::showPreviewColours()
{
    // The colours come from the lists' current selections, not from the stored settings.
    const QColor text = TColourBox::ToColor(colTextColour->Selected());
    const QColor background = TColourBox::ToColor(colBackgrndColour->Selected());
    for (QLabel* label : {lblItemDesc, lblItemPrice}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Window, background);
        label->setPalette(palette);
        // With transparent text the labels paint no Window colour and the picture shows through
        // behind the text.
        label->setAutoFillBackground(!chkTransparentText->isChecked());
    }
}

void TImagingPage::colTextColourChange()
{
    showPreviewColours();
    State().OnAnyChange();
}

void TImagingPage::colBackgrndColourChange()
{
    showPreviewColours();
    State().OnAnyChange();
}

void TImagingPage::chkTransparentTextClick()
{
    showPreviewColours();
    State().OnAnyChange();
}

void TImagingPage::btnSelectImageClick()
{
    const QString file = pw::platform::fileDialogs().openFileName(this, QStringLiteral("Open"), QString(),
                                                                  PictureFileFilter());
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // A QImageReader, not a direct load, so its errorString can name the reason when reading
    // fails.
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        // The carriage return in the message starts a new line, as in the page's other messages.
        MessageDlgEx(QStringLiteral("Could not load image. Reason: ") + reader.errorString() +
                         QStringLiteral("\rRaised in TfrmSettings.btnSelectImageClick"),
                     mtInformation, mbOK);
        return;
    }
    // Only the preview changes: nothing is stored and no change is reported.
    imgExample->setPixmap(QPixmap::fromImage(image));
}
