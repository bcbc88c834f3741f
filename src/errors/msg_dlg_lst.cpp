/*
 * Shows a report in a fixed 372 by 312 window: the report area re on top, the support numbers area
 * reNums below it, and a 45-pixel button panel at the foot. AddLine stores each line in m_lines
 * and renders it into re at once, so ReportText and SaveLog, which both read m_lines, match what
 * is shown. ShowReport adds application and system details for error reports, saves the log, then
 * runs the window modally through the platform's modal runner. Keys from the form and its filtered
 * children, and clicks on the numbers area, go to FormKeyDown and ToggleNumbers.
 */
#include "errors/msg_dlg_lst.h"

#include "errors/file_version.h"
#include "errors/guard.h"
#include "errors/message_look.h"
#include "platform/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// reNums gets the height that re and the 45-pixel panel leave: 312 - 45 - 244 = 23 pixels at the
// full report height.
const int kClientWidth = 372;
const int kClientHeight = 312;
const int kPanelHeight = 45;

// The maker's support line; placeholder numbers until the suite's are known.
const char* const kSupportNumbers = "For help with this error call Zenquil support:\n"
                                    "Office hours: 0000 000 000\n"
                                    "After hours: 0000 000 001\n"
                                    "Please have this report in front of you when you call.";

QFont arial13()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

QString rule()
{
    return QString(53, QLatin1Char('-'));
}

} // namespace

TfrmMsgDlgLst::TfrmMsgDlgLst(QWidget* parent)
    : QDialog(parent), re(new QTextEdit(this)), reNums(new QTextEdit(this)), Panel1(new QWidget(this)),
      Image(new QLabel(Panel1)), TchButton1(new QPushButton(QStringLiteral("&Close"), Panel1))
{
    setObjectName(QStringLiteral("frmMsgDlgLst"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setFixedSize(kClientWidth, kClientHeight);
    pw::errors::centreOnDialogScreen(*this);

    re->setObjectName(QStringLiteral("re"));
    re->setReadOnly(true);
    re->setFont(arial13());
    re->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    reNums->setObjectName(QStringLiteral("reNums"));
    reNums->setReadOnly(true);
    QFont numbersFont = arial13();
    numbersFont.setBold(true);
    reNums->setFont(numbersFont);
    QPalette numbersPalette = reNums->palette();
    numbersPalette.setColor(QPalette::Text, QColor(Qt::darkBlue));
    numbersPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    reNums->setPalette(numbersPalette);
    reNums->setPlainText(QString::fromLatin1(kSupportNumbers));
    // Clicks land on the text edit's viewport, not on the edit itself, so the filter is installed
    // there for eventFilter to see the press.
    reNums->viewport()->installEventFilter(this);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(4, 6, 32, 32);
    // The touch button of the staff layer sits above this library; a plain button does its work here.
    TchButton1->setObjectName(QStringLiteral("TchButton1"));
    // An x of 148 centres the 75-pixel button across the 372-pixel width: (372 - 75) / 2 = 148.5,
    // truncated.
    TchButton1->setGeometry(148, 2, 75, 40);
    pw::connectGuarded(TchButton1, &QPushButton::clicked, this, &TfrmMsgDlgLst::TchButton1Click);

    // Keys reach the form whichever area has the focus.
    for (QWidget* child :
         {static_cast<QWidget*>(re), static_cast<QWidget*>(reNums), static_cast<QWidget*>(TchButton1)})
        child->installEventFilter(this);

    placeAreas(kReportHeight);
}

// Only the split between re and reNums moves, and the panel always keeps the last 45 pixels. For
// example, with 175, reNums runs from 175 down to 267 and is 92 pixels tall.
void TfrmMsgDlgLst::placeAreas(int reportHeight)
{
    re->setGeometry(0, 0, kClientWidth, reportHeight);
    reNums->setGeometry(0, reportHeight, kClientWidth, kClientHeight - kPanelHeight - reportHeight);
    Panel1->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
}

void TfrmMsgDlgLst::AddLine(const QString& text, bool bold, const QColor& colour)
{
    m_lines.append({text, bold, colour});
    QTextCursor cursor(re->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only from the second line on, so the document has no empty first
    // paragraph and holds one block per entry.
    if (m_lines.size() > 1)
        cursor.insertBlock();
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (colour.isValid())
        format.setForeground(colour);
    QString shown = text;
    // A "\r" inside an entry becomes a soft line break within the same paragraph, so a multi-line
    // text such as ReportError's still counts as one entry.
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    cursor.insertText(shown, format);
}

// Entries are joined with "\n", and any "\r" inside an entry is kept as given. The modal runner
// receives this text.
QString TfrmMsgDlgLst::ReportText() const
{
    QStringList lines;
    for (const pw::errors::TReportLine& line : m_lines)
        lines.append(line.text);
    return lines.join(QLatin1Char('\n'));
}

void TfrmMsgDlgLst::addHeading(const QString& text)
{
    AddLine(rule(), true);
    AddLine(text, true);
    AddLine(rule(), true);
}

void TfrmMsgDlgLst::ShowReport(TMsgDlgType kind)
{
    // Every kind gets its icon, but only the error kind gets the two information sections and a
    // saved log.
    Image->setPixmap(MessageDlgIcon(kind).pixmap(32, 32));
    if (kind == mtError) {
        addHeading(QStringLiteral("Application Information..."));
        AddLine(QStringLiteral("Title: ") + QGuiApplication::applicationDisplayName());
        // The version of the running program: its file may have been moved or replaced
        // since it started (as an update does), and the report must not depend on it.
        AddLine(QStringLiteral("Version: ") + TFileVersion::StampedVersion());

        const pw::platform::SystemInfo& system = pw::platform::systemInfo();
        addHeading(QStringLiteral("Operating System Information..."));
        AddLine(QStringLiteral("Computer Name: ") + system.computerName());
        AddLine(QStringLiteral("Current User: ") + system.loginName());
        AddLine(QStringLiteral("Platform: ") + system.operatingSystem());
        AddLine(QStringLiteral("Version: ") + QSysInfo::kernelVersion());
        // The log is saved last, so the file holds both sections but not the line SaveLog then
        // adds saying where the file went.
        SaveLog();
    }
    // The report opens at its heading and error line, not at the log's name.
    re->moveCursor(QTextCursor::Start);
    re->verticalScrollBar()->setValue(0);
    pw::platform::modalRunner().run(
        *this, {QStringLiteral("TfrmMsgDlgLst"), windowTitle(), ReportText(), {TchButton1->text()}});
}

void TfrmMsgDlgLst::SaveLog()
{
    // Names have minute precision, so two reports in the same minute ask for the same name, and
    // saveReportLog then picks a numbered variant.
    const QString name =
        pw::platform::now().toString(QStringLiteral("yyyyMMdd HHmm")) + QStringLiteral(".rtf");
    const pw::errors::TSavedLog saved = pw::errors::saveReportLog(name, pw::errors::reportToRtf(m_lines));
    m_logFileName = saved.fileName;
    m_logSaved = saved.saved;
    AddLine(QString());
    // A log that cannot be written is part of the report, not a second failure.
    if (saved.saved)
        AddLine(QStringLiteral("Log file has been saved to ") + saved.fileName);
    else
        AddLine(QStringLiteral("Log file could not be saved to ") + saved.fileName + QStringLiteral(": ") +
                    saved.error,
                true);
}

void TfrmMsgDlgLst::ToggleNumbers()
{
    // Any height other than the full one switches back to full. Going from 244 to 175 shows 92
    // pixels of numbers, and going back shows 23.
    placeAreas(re->height() == kReportHeight ? kReportHeightShort : kReportHeight);
}

void TfrmMsgDlgLst::TchButton1Click()
{
    done(mrOk);
}

// keyPressEvent and eventFilter both call this, so the same keys work whether the form or a child
// has the focus. Keys it does not take fall through to the normal handling.
bool TfrmMsgDlgLst::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(mrOk);
        return true;
    case Qt::Key_F1:
        ToggleNumbers();
        return true;
    // The kitchen's keypad scrolls the report: 8 up, 2 down (arrows without Num Lock).
    case Qt::Key_8:
    case Qt::Key_Up:
        re->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_2:
    case Qt::Key_Down:
        re->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    default:
        return false;
    }
}

void TfrmMsgDlgLst::keyPressEvent(QKeyEvent* event)
{
    pw::runGuarded(this, [&] {
        if (!FormKeyDown(event->key()))
            QDialog::keyPressEvent(event);
    });
}

bool TfrmMsgDlgLst::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    pw::runGuarded(this, [&] {
        // A press anywhere on the numbers viewport toggles the split and is consumed, so it does
        // not place a cursor in that area.
        if (watched == reNums->viewport() && event->type() == QEvent::MouseButtonPress) {
            ToggleNumbers();
            consumed = true;
        } else if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key())) {
            consumed = true;
        } else {
            consumed = QDialog::eventFilter(watched, event);
        }
    });
    return consumed;
}
