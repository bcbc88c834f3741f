#pragma once

#include <QComboBox>

// A list of named colours (the standard, extended and system colours of the suite's
// other programs) holding each as the integer the settings store: 0x00BBGGRR, or a
// system colour's number with the top byte set. A stored colour that is not in the
// list is added as "Custom", so saving keeps it.
class TColourBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TColourBox(QWidget* parent = nullptr);

    // The chosen colour; black when none is chosen.
    int Selected() const;
    void SetSelected(int colour);
    // The colour a stored value paints with (system colours as this system's palette).
    static QColor ToColor(int colour);

    void hidePopup() override;

signals:
    // The drop-down list closed, whether a colour was picked or not.
    void closeUp();
};
