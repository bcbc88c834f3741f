#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace pw::kitchen {

// The window system's own message box with the error icon and an OK button,
// run through the platform's modal seam. "\r" in the text breaks the line.
void ShowStandardError(const QString& text);

// The same box for a failure that may mend itself: the caller closes it as soon as
// the failure is over, so that nobody has to be at the screen to answer it.
class TStandardErrorBox
{
public:
    // Returns when the box is closed, by a person or by Close().
    void Show(const QString& text);
    bool IsOpen() const { return !m_box.isNull(); }
    void Close();

private:
    QPointer<QMessageBox> m_box;
};

} // namespace pw::kitchen
