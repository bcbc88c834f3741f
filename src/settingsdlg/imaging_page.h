#pragma once

#include "settingsdlg/settings_page.h"

class QLabel;
class QPushButton;
class TColourBox;
class TNumEdit;

// Program Settings › "Imaging": the customer-facing screen that shows the items as they
// are rung up, with a preview of its colours over a picture of one's choosing.
class TImagingPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TImagingPage(TSettingsDialogState& state, QWidget* parent = nullptr);

    // The preview's labels take the shown colours and transparency.
    void DisplayGlobal(TOrvoSettings& settings) override;

    void colTextColourChange();
    void colBackgrndColourChange();
    void chkTransparentTextClick();
    // A picture for the preview only: nothing is stored.
    void btnSelectImageClick();

    QGroupBox* grpGeneral;
    QComboBox* cboImagingMonitor;
    QCheckBox* chkDisplayItemDetails;
    TColourBox* colTextColour;
    TColourBox* colBackgrndColour;
    TNumEdit* numRotateImageDelay;
    QCheckBox* chkImgDisplayPrice;
    QGroupBox* grpInvoiceDisplay;
    QLineEdit* txtImgInvItemMsg;
    QLineEdit* txtImagingMessage;
    TNumEdit* numBrowseImageDelay;
    QCheckBox* chkTransparentText;
    QGroupBox* grpExample;
    QLabel* imgExample;
    QLabel* lblItemDesc;
    QLabel* lblItemPrice;
    QPushButton* btnSelectImage;

private:
    void showPreviewColours();
};
