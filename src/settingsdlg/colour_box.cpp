/*
 * Fills a combo box with the suite's named colours, each with a swatch icon and the stored integer
 * as its item data. ToColor turns a stored integer into a QColor: plain colours by splitting their
 * bytes, system colours through the application palette by way of systemRole. SetSelected looks up
 * a value by its item data. A value that has no name goes into one "Custom" entry at the end,
 * which is reused for the next such value.
 */
#include "settingsdlg/colour_box.h"

#include "errors/guard.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <iterator>

namespace {

// A display name and the integer the settings store for it.
struct NamedColour
{
    const char* name;
    int value;
};

// The top byte is set, so the value is negative as an int. It is combined with a system colour's
// number in the low bits.
constexpr int kSystemColour = static_cast<int>(0xFF000000u);

// In the order the lists of the suite show them.
const NamedColour kColours[] = {
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    {"Money Green", 0xC0DCC0},
    {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"Medium Gray", 0xA4A0A0},
    {"Scroll Bar", kSystemColour | 0},
    {"Background", kSystemColour | 1},
    {"Active Caption", kSystemColour | 2},
    {"Inactive Caption", kSystemColour | 3},
    {"Menu", kSystemColour | 4},
    {"Window", kSystemColour | 5},
    {"Window Frame", kSystemColour | 6},
    {"Menu Text", kSystemColour | 7},
    {"Window Text", kSystemColour | 8},
    {"Caption Text", kSystemColour | 9},
    {"Active Border", kSystemColour | 10},
    {"Inactive Border", kSystemColour | 11},
    {"Application Workspace", kSystemColour | 12},
    {"Highlight", kSystemColour | 13},
    {"Highlight Text", kSystemColour | 14},
    {"Button Face", kSystemColour | 15},
    {"Button Shadow", kSystemColour | 16},
    {"Gray Text", kSystemColour | 17},
    {"Button Text", kSystemColour | 18},
    {"Inactive Caption Text", kSystemColour | 19},
    {"Button Highlight", kSystemColour | 20},
    {"3D Dark Shadow", kSystemColour | 21},
    {"3D Light", kSystemColour | 22},
    {"Info Text", kSystemColour | 23},
    {"Info Background", kSystemColour | 24},
    {"Hot Light", kSystemColour | 26},
    {"Gradient Active Caption", kSystemColour | 27},
    {"Gradient Inactive Caption", kSystemColour | 28},
    {"Menu Highlight", kSystemColour | 29},
    {"Menu Bar", kSystemColour | 30},
};

// Maps a system colour's number to a palette role. Any number not listed falls back to Button, and
// 13, for example, gives Highlight.
QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 5:
    case 24:
        return QPalette::Base;
    case 7:
    case 8:
    case 23:
        return QPalette::Text;
    case 9:
    case 14:
        return QPalette::HighlightedText;
    case 2:
    case 13:
    case 26:
    case 27:
    case 29:
        return QPalette::Highlight;
    case 16:
    case 17:
        return QPalette::Mid;
    case 18:
        return QPalette::ButtonText;
    case 20:
    case 22:
        return QPalette::Light;
    case 6:
    case 21:
        return QPalette::Shadow;
    default:
        return QPalette::Button;
    }
}

// Builds a 16×12 swatch with a one-pixel black border. The rectangle uses width−1 and height−1 so
// that the border stays inside the pixmap.
QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

} // namespace

TColourBox::TColourBox(QWidget* parent) : QComboBox(parent)
{
    // Each entry's item data is the stored integer, so findData can find a saved value again.
    for (const NamedColour& colour : kColours)
        addItem(swatch(ToColor(colour.value)), QString::fromLatin1(colour.name), colour.value);
}

QColor TColourBox::ToColor(int colour)
{
    // The palette is read at the time of the call, so the swatches show the palette as it was when
    // the box was built.
    if ((colour & kSystemColour) == kSystemColour)
        return QApplication::palette().color(systemRole(colour & 0xFF));
    // For example, 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int TColourBox::Selected() const
{
    return currentIndex() < 0 ? 0 : currentData().toInt();
}

void TColourBox::SetSelected(int colour)
{
    // Looks up the stored integer among the item data.
    int index = findData(colour);
    if (index < 0) {
        // One custom entry, the last, holding the latest colour that has no name.
        if (count() == static_cast<int>(std::size(kColours)))
            addItem(QStringLiteral("Custom"));
        index = count() - 1;
        setItemIcon(index, swatch(ToColor(colour)));
        setItemData(index, colour);
    }
    setCurrentIndex(index);
}

void TColourBox::hidePopup()
{
    QComboBox::hidePopup();
    // The signal is emitted after the base class has closed the list.
    emit closeUp();
}
