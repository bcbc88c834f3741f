#pragma once

#include "staff/fingerprint_scan.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TZqControlsPanel;

// The scan window of fingerprint sign-in: the request, the reader's area and
// status, and Cancel. It lives from start-up to the end and is hidden between
// scans; a scan shows it without blocking and closes it at the end. Closing it
// in any way (Cancel, escape, the close box) stops a waiting capture.
class TfrmFingerPrint : public QDialog, private TFingerPrintView
{
    Q_OBJECT

public:
    // Takes the platform's reader and, when there is one, loads the active
    // employees through the data module's connection.
    explicit TfrmFingerPrint(QWidget* parent = nullptr);
    ~TfrmFingerPrint() override;

    // See TFingerPrintScan::GetUser: 0 no match, 1 matched, 2 nothing to match.
    int GetUser(QString& empNum, const QString& prompt, bool activeOnly)
    {
        return m_scan.GetUser(empNum, prompt, activeOnly);
    }
    // Whether the reader was had at creation.
    bool ControlCreated() const { return m_scan.ControlCreated(); }
    TFingerPrintScan& Scan() { return m_scan; }

    QWidget* pnlMessage = nullptr;
    QLabel* lblMessage = nullptr;
    // The reader's area; only with a reader.
    QFrame* pnlReader = nullptr;
    QWidget* pnlStatus = nullptr;
    QLabel* lblStatus = nullptr;
    TZqControlsPanel* pnlButtons = nullptr;
    QPushButton* btnCancel = nullptr;
    // Keeps the shown window in front.
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Every way a dialog is dismissed goes through closing, which stops a capture.
    void reject() override;

private:
    void SetMessage(const QString& text) override;
    void SetStatus(const QString& text) override;
    void ShowModal() override;
    void Show() override;
    void Hide() override;
    void Close() override;
    bool IsVisible() const override;
    void BringToFront() override;

    void Timer1Timer();

    TFingerPrintScan m_scan;
};

// The one scan window, made at start-up; null before and after.
extern TfrmFingerPrint* frmFingerPrint;
