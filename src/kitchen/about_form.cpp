/*
 * Shows a fixed 592 by 533 about box on a white background, clipped to rounded corners and framed
 * by 25-pixel blue strips that paintEvent draws. The constructor lays out every label with
 * placeholder text, then FormCreate fills in the version, disk serial, computer name, operating
 * system, processor, memory and IP address. The three underlined support labels act as links:
 * eventFilter turns a mouse release on one into its click method, which opens the address through
 * the platform shell. Escape, Enter and the close button all close the box.
 */
#include "kitchen/about_form.h"

#include "errors/guard.h"
#include "errors/support_texts.h"
#include "kitchen/program_version.h"
#include "platform/platform.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace support = pw::support;

namespace {

// This is the width of each edge strip, and layout coordinates start inside it, at kStrip plus a
// margin.
constexpr int kStrip = 25;

QLabel* valueLabel(QWidget* parent, const QString& name, int x, int y)
{
    // "Unknown" stays shown for any value that FormCreate does not replace.
    auto* label = new QLabel(QStringLiteral("Unknown"), parent);
    label->setObjectName(name);
    label->setGeometry(x, y, 380, 18);
    return label;
}

void captionLabel(QWidget* parent, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(12, y, 130, 18);
}

QLabel* linkLabel(QWidget* parent, const QString& name, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(12, y, 480, 18);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: navy"));
    return label;
}

QString megabytes(std::uint64_t bytes)
{
    // Rounds to the nearest whole 1048576-byte unit. For example, 8589934592 bytes shows as "8192
    // MB", and 1572864 bytes (1.5 units) rounds to "2 MB".
    return QString::number(std::llround(static_cast<double>(bytes) / 1048576.0)) + QStringLiteral(" MB");
}

} // namespace

TfrmAboutZQ::TfrmAboutZQ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAboutZQ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(592, 533);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QPainterPath shape;
    shape.addRoundedRect(rect(), 4, 4);
    // The rounded rectangle has 4-pixel corners and is turned into a polygon, because the window
    // mask takes a region.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));

    // Content starts 12 pixels inside the left strip, at 37. The boxes span 592 - 2 * 37 = 518
    // pixels, so they end equally far inside the right strip.
    const int left = kStrip + 12;
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(left, kStrip + 10, 48, 48);
    ProgramIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));

    lblProductName = new QLabel(QStringLiteral("Product Name"), this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblProductName->setGeometry(left + 60, kStrip + 10, 420, 24);
    QFont big = lblProductName->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblProductName->setFont(big);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(left + 60, kStrip + 38, 420, 18);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);

    lblNotice = new QLabel(QString::fromLatin1(support::kNotice), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setGeometry(left, kStrip + 66, 592 - 2 * left, 36);
    lblNotice->setWordWrap(true);

    grpSystemInfo = new QGroupBox(QStringLiteral("System Information"), this);
    grpSystemInfo->setObjectName(QStringLiteral("grpSystemInfo"));
    grpSystemInfo->setGeometry(left, kStrip + 108, 592 - 2 * left, 200);
    // An empty caption leaves its row bare, and the fourth row holds lblOSVersion beneath the
    // operating system line.
    const char* const captions[] = {"HD Serial No:", "Computer Name:", "Operating System:", "",
                                    "Processor:",    "Memory:",        "Free Memory:",      "IP Address:"};
    for (int i = 0; i < 8; ++i) {
        if (*captions[i])
            captionLabel(grpSystemInfo, QString::fromLatin1(captions[i]), 22 + 21 * i);
    }
    lblHDSerial = valueLabel(grpSystemInfo, QStringLiteral("lblHDSerial"), 146, 22);
    lblCompName = valueLabel(grpSystemInfo, QStringLiteral("lblCompName"), 146, 43);
    lblOS = valueLabel(grpSystemInfo, QStringLiteral("lblOS"), 146, 64);
    lblOSVersion = valueLabel(grpSystemInfo, QStringLiteral("lblOSVersion"), 146, 85);
    lblProcessor = valueLabel(grpSystemInfo, QStringLiteral("lblProcessor"), 146, 106);
    lblMemory = valueLabel(grpSystemInfo, QStringLiteral("lblMemory"), 146, 127);
    lblFreeMemory = valueLabel(grpSystemInfo, QStringLiteral("lblFreeMemory"), 146, 148);
    lblIPAddress = valueLabel(grpSystemInfo, QStringLiteral("lblIPAddress"), 146, 169);

    grpSupport = new QGroupBox(QStringLiteral("Support"), this);
    grpSupport->setObjectName(QStringLiteral("grpSupport"));
    grpSupport->setGeometry(left, kStrip + 316, 592 - 2 * left, 126);
    Label17 = linkLabel(grpSupport, QStringLiteral("Label17"), QString::fromLatin1(support::kWebPage), 22);
    Label6 = linkLabel(grpSupport, QStringLiteral("Label6"), QString::fromLatin1(support::kEmail), 43);
    Label18 =
        linkLabel(grpSupport, QStringLiteral("Label18"), QString::fromLatin1(support::kProductPage), 64);
    lblOfficeHours = new QLabel(QString::fromLatin1(support::kOfficeHours), grpSupport);
    lblOfficeHours->setGeometry(12, 85, 480, 18);
    lblAfterHours = new QLabel(QString::fromLatin1(support::kAfterHours), grpSupport);
    lblAfterHours->setGeometry(12, 104, 480, 18);
    // QLabel has no click signal, so this filter is what makes the three labels act as links.
    for (QLabel* link : {Label17, Label6, Label18})
        link->installEventFilter(this);

    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The button is centred at x = (592 - 75) / 2 = 258. Its y of 533 - 25 - 36 = 472 ends it at
    // 500, which is 8 pixels above the bottom strip.
    btnClose->setGeometry((592 - 75) / 2, 533 - kStrip - 36, 75, 28);
    pw::connectGuarded(btnClose, &QPushButton::clicked, this, &TfrmAboutZQ::btnCloseClick);

    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    // Called last, once every label it writes to exists.
    FormCreate();
}

TfrmAboutZQ::~TfrmAboutZQ() = default;

QString TfrmAboutZQ::SerialText(quint32 serial)
{
    // Gives upper-case hex split after four digits, so 0x1A2B3C4D becomes "1A2B-3C4D".
    const QString hex = QString::number(serial, 16).toUpper();
    return hex.left(4) + QLatin1Char('-') + hex.mid(4, 4);
}

void TfrmAboutZQ::FormCreate()
{
    const TtvAPIThing api;
    lblVersion->setText(QStringLiteral("Version: ") + GetProgramVersion());
    TVolumeInfo volume;
    api.ReadVolumeInfo(QLatin1Char('C'), volume);
    lblHDSerial->setText(SerialText(volume.SerialNumber));
    lblCompName->setText(api.ComputerName());
    const pw::platform::SystemInfo& info = pw::platform::systemInfo();
    lblOS->setText(info.operatingSystem());
    // Only Windows has service packs.
    lblOSVersion->setText(QString());
    lblProcessor->setText(info.processor().name.trimmed());
    const pw::platform::MemoryStatus memory = info.memory();
    lblMemory->setText(megabytes(memory.totalPhysBytes));
    lblFreeMemory->setText(megabytes(memory.availPhysBytes));
    lblIPAddress->setText(info.ipAddress());
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(QStringLiteral("About ") + title);
    lblProductName->setText(title);
}

void TfrmAboutZQ::FormKeyPress(int key)
{
    // keyPressEvent passes 27 for Escape and 13 for Enter or Return, so each of them closes the
    // box.
    if (key == 27 || key == 13)
        close();
}

void TfrmAboutZQ::keyPressEvent(QKeyEvent* event)
{
    pw::runGuarded(this, [&] {
        // Escape, Return and Enter are taken here before QDialog's own key handling. Every other
        // key goes on to it.
        switch (event->key()) {
        case Qt::Key_Escape:
            FormKeyPress(27);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FormKeyPress(13);
            return;
        default:
            QDialog::keyPressEvent(event);
        }
    });
}

void TfrmAboutZQ::btnOKClick()
{
    close();
}
void TfrmAboutZQ::btnCloseClick()
{
    close();
}

void TfrmAboutZQ::Label17Click()
{
    pw::platform::shell().openDocument(QString::fromLatin1(support::kWebPage));
}

void TfrmAboutZQ::Label6Click()
{
    pw::platform::shell().openDocument(QStringLiteral("mailto:") + QString::fromLatin1(support::kEmail));
}

void TfrmAboutZQ::Label18Click()
{
    pw::platform::shell().openDocument(QString::fromLatin1(support::kProductPage));
}

bool TfrmAboutZQ::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    pw::runGuarded(this, [&] {
        // A link acts on release, as for a click. The event still goes on to the base filter,
        // whose result is returned.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == Label17)
                Label17Click();
            else if (watched == Label6)
                Label6Click();
            else if (watched == Label18)
                Label18Click();
        }
        handled = QDialog::eventFilter(watched, event);
    });
    return handled;
}

// The coloured strips along the edges stand in for the suite's border pictures.
void TfrmAboutZQ::paintEvent(QPaintEvent* event)
{
    // The strips are painted after the dialog's own background, so they lie over its edges. Where
    // two strips meet, the corner is filled twice in the same colour.
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QColor strip(0, 51, 153);
    painter.fillRect(0, 0, width(), kStrip, strip);
    painter.fillRect(0, height() - kStrip, width(), kStrip, strip);
    painter.fillRect(0, 0, kStrip, height(), strip);
    painter.fillRect(width() - kStrip, 0, kStrip, height(), strip);
}
