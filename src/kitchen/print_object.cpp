/*
 * Places text, boxes and page decorations on a platform print job. Positions are taken in inches
 * from the physical page edge and drawn in device pixels relative to the printable origin, which
 * is the left and top border. Start opens the job and reads the printer's resolution, borders and
 * font metrics, and CalcPageMetrics runs again at each font change so that the line height follows
 * the font. WriteOut keeps CurrentY and FLastLineHeight to step from line to line and, with
 * AutoPaging, calls NewPage when a line would pass DetailBottom. NewPage and Finish print the
 * header, footer, boxes and page number through PrintPageDecorations, then put the caller's font
 * back.
 */
#include "kitchen/print_object.h"

#include "errors/exception.h"
#include "platform/platform.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

// Puts a value back when the scope ends, also when a printer call raised.
template <typename T> class Restore
{
public:
    // The target's current value is saved before it is overwritten, so the destructor gives the
    // caller back its own value.
    Restore(T& target, T value) : m_target(target), m_saved(target) { m_target = value; }
    ~Restore() { m_target = m_saved; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& m_target;
    T m_saved;
};

// Positions are kept in single-precision inches, so a sum that is a whole number of
// pixels can come out a hair below it; within a hundredth of a pixel it is that pixel,
// else the fraction is dropped.
int truncatedPixels(double pixels)
{
    // Example: 2.9999 pixels plus 0.01 truncates to 3, and 2.98 truncates to 2; a negative value
    // adds -0.01, so -2.9999 becomes -3.
    return static_cast<int>(std::trunc(pixels + std::copysign(0.01, pixels)));
}

} // namespace

TPrintObject::TPrintObject(QString title) : m_title(std::move(title)) {}

// A job left running (a caller that never reached Finish) is still handed to the
// print system by the job's own clean-up.
TPrintObject::~TPrintObject() = default;

pw::platform::PrintJob& TPrintObject::job() const
{
    // Every drawing and measuring call goes through here, so using the object before Start or
    // after Finish raises instead of touching a null job.
    if (!m_job)
        throw pw::Exception(QStringLiteral("No print job has been started"));
    return *m_job;
}

void TPrintObject::Start()
{
    // A null job means the printer could not start one, and the error names that printer.
    m_job = pw::platform::printers().startJob(m_title);
    if (!m_job)
        throw pw::Exception(QStringLiteral("Could not start printing on the printer [") +
                            pw::platform::printers().currentPrinter() + QStringLiteral("]"));
    // The page number, every header, footer and page-number line and both boxes are reset at each
    // Start, so a reused object begins a job with no decorations.
    FPageNumber = 1;
    AutoPaging = true;
    CalcPageMetrics();
    FPageNumberLine.Text.clear();
    for (TDecorationLine& line : FHeader)
        line.Text.clear();
    for (TDecorationLine& line : FFooter)
        line.Text.clear();
    FHeaderBox.On = false;
    FFooterBox.On = false;
    // Margins start at the printer's unprintable borders, converted to inches and back.
    SetMargins(PixelsToInchesY(FTopBorder), PixelsToInchesY(FBottomBorder), PixelsToInchesX(FLeftBorder),
               PixelsToInchesX(FRightBorder));
    // With CurrentY at 0, the first next-line write lands one line height below the sheet's top,
    // unless SetDetailArea moves it.
    Tab = 0;
    CurrentY = 0;
    FLastLineHeight = 0;
}

void TPrintObject::Finish()
{
    if (!m_job)
        return;
    try {
        // If the last page's decorations raise, the job is still finished and dropped before the
        // rethrow, so Printing() turns false and a later Finish does nothing.
        PrintPageDecorations();
    } catch (...) {
        m_job->finish();
        m_job.reset();
        throw;
    }
    // finish reports whether the print system took the job; the job is released either way before
    // any error is raised.
    const bool printed = m_job->finish();
    m_job.reset();
    if (!printed)
        throw pw::Exception(QStringLiteral("The printer [") + pw::platform::printers().currentPrinter() +
                            QStringLiteral("] could not print the job"));
}

void TPrintObject::CalcPageMetrics()
{
    // The metrics come from the job's current font, which is why SetFontInformation calls this
    // again.
    FTextMetrics = job().textMetrics();
    const pw::platform::PrinterGeometry g = job().geometry();
    FVerticalResolution = g.dpiY;
    FHorizontalResolution = g.dpiX;
    FLeftBorder = g.offsetX;
    FTopBorder = g.offsetY;
    FPhysicalWidth = g.physicalWidth;
    FPhysicalHeight = g.physicalHeight;
    FPhysicalWidthInches = PixelsToInchesX(FPhysicalWidth);
    FPhysicalHeightInches = PixelsToInchesY(FPhysicalHeight);
    // The right and bottom borders are what the offset and the printable area leave of the
    // physical size: a physical width of 5100, an offset of 100 and a printable width of 4900 give
    // a right border of 100.
    FRightBorder = FPhysicalWidth - FLeftBorder - g.printableWidth;
    FBottomBorder = FPhysicalHeight - FTopBorder - g.printableHeight;
    // Keeps each margin at least as wide as the border just read, without shrinking a margin the
    // caller set wider.
    RaiseMarginsToBorders();
}

void TPrintObject::RaiseMarginsToBorders()
{
    FTopMargin = std::max(FTopMargin, FTopBorder);
    FBottomMargin = std::max(FBottomMargin, FBottomBorder);
    FLeftMargin = std::max(FLeftMargin, FLeftBorder);
    FRightMargin = std::max(FRightMargin, FRightBorder);
}

void TPrintObject::SetMargins(float top, float bottom, float left, float right)
{
    // Margins that leave no width are replaced as a pair by the borders; a single zero or negative
    // margin falls back only to its own border.
    if (left + right >= FPhysicalWidthInches) {
        left = PixelsToInchesX(FLeftBorder);
        right = PixelsToInchesX(FRightBorder);
    }
    if (left <= 0)
        left = PixelsToInchesX(FLeftBorder);
    if (right <= 0)
        right = PixelsToInchesX(FRightBorder);
    if (top + bottom >= FPhysicalHeightInches) {
        top = PixelsToInchesY(FTopBorder);
        bottom = PixelsToInchesY(FBottomBorder);
    }
    if (top <= 0)
        top = PixelsToInchesY(FTopBorder);
    if (bottom <= 0)
        bottom = PixelsToInchesY(FBottomBorder);
    // Converted to pixels and never less than the border: 0.1 inch at 600 dpi is 60 pixels, which
    // a 100-pixel border raises to 100.
    FTopMargin = std::max(InchesToPixelsY(top), FTopBorder);
    FBottomMargin = std::max(InchesToPixelsY(bottom), FBottomBorder);
    FLeftMargin = std::max(InchesToPixelsX(left), FLeftBorder);
    FRightMargin = std::max(InchesToPixelsX(right), FRightBorder);
}

void TPrintObject::SetDetailArea(float top, float bottom)
{
    DetailTop = top;
    DetailBottom = bottom;
    // Set one line above the area, so the first next-line write (y = -1) steps one line height and
    // lands exactly at top.
    CurrentY = top - LineHeightInches();
    FLastLineHeight = 0;
}

void TPrintObject::SetFontInformation(const QString& name, int size, TFontStyles style)
{
    QFont font(name);
    // A size of 0 or less keeps the font's default point size.
    if (size > 0)
        font.setPointSize(size);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    job().setFont(font);
    // Recomputed so that LineHeightInches follows the new font.
    CalcPageMetrics();
}

void TPrintObject::WriteOut(const QString& text, float x, float y)
{
    // The left border is taken off at drawing, so x is never let below it; Tab is added after that
    // clamp.
    int px = x >= 0 ? InchesToPixelsX(x) : FLeftMargin;
    px = std::max(px, FLeftBorder);
    if (Tab > 0)
        px += InchesToPixelsX(Tab);

    int py = 0;
    // Any y above -0.01 counts as an absolute position, so a value rounded slightly below 0 still
    // means the top edge.
    if (y > -0.01f) {
        const int asked = InchesToPixelsY(y);
        py = std::max(asked, FTopBorder);
        // Text asked for below the sheet's bottom edge is pulled up to where the bottom border
        // starts.
        if (py > FPhysicalHeight)
            py = FPhysicalHeight - FBottomBorder;
        // Text asked for inside the top border is drawn at the border: the current
        // line is where it was drawn, so that the next line goes below it rather
        // than one line below the sheet's edge, over it.
        CurrentY = asked < FTopBorder ? PixelsToInchesY(py) : y;
        FLastLineHeight = LineHeightInches();
    } else if (y < -1.5f) {
        // -2: the line last written
        py = InchesToPixelsY(CurrentY);
        FLastLineHeight = std::max(FLastLineHeight, LineHeightInches());
    } else {
        // -1 (and any other negative position): the next line, one line height of the
        // current font lower, or of the line before when that was taller: a smaller
        // font must not overprint the bottom of a larger line.
        float step = std::max(LineHeightInches(), FLastLineHeight);
        // The new position is checked against DetailBottom before drawing. After NewPage, CurrentY
        // is one line height above DetailTop, so with the current font's step the line lands at
        // DetailTop.
        if (AutoPaging && CurrentY + step > DetailBottom) {
            NewPage();
            step = LineHeightInches();
        }
        py = InchesToPixelsY(CurrentY + step);
        CurrentY = CurrentY + step;
        FLastLineHeight = LineHeightInches();
    }
    // Drawing coordinates are relative to the printable origin, hence the borders taken off.
    job().drawText(px - FLeftBorder, py - FTopBorder, text);
}

void TPrintObject::WriteOutCentred(const QString& text, float y)
{
    // The midpoint between the borders less half the text's width; the x is absolute, so Tab is
    // held at 0 meanwhile and cannot shift the text.
    const int px = (FLeftBorder + FPhysicalWidth - FRightBorder) / 2 - TextWidthPixels(text) / 2;
    Restore<float> noTab(Tab, 0);
    WriteOut(text, PixelsToInchesX(px), y);
}

void TPrintObject::WriteOutRight(const QString& text, float y)
{
    const int px = FPhysicalWidth - FLeftBorder - FRightBorder - TextWidthPixels(text);
    Restore<float> noTab(Tab, 0);
    WriteOut(text, PixelsToInchesX(px), y);
}

QString TPrintObject::FormatColumn(QString text, const QString& suffix, int width) const
{
    // Too wide: characters are dropped from the end of the text, never from the suffix, until the
    // whole fits or the text is empty.
    if (TextWidthPixels(text + suffix) > width) {
        while (!text.isEmpty() && TextWidthPixels(text + suffix) > width)
            text.chop(1);
        return text + suffix;
    }
    QString blanks;
    int measured = TextWidthPixels(text + suffix);
    // Blanks are added one at a time while the width is below the column; the last one can pass
    // the width, and it is taken back below.
    while (measured < width) {
        const int wider = TextWidthPixels(text + blanks + QLatin1Char(' ') + suffix);
        if (wider <= measured)
            break; // a blank the font does not advance would never fill the column
        blanks += QLatin1Char(' ');
        measured = wider;
    }
    if (measured > width && !blanks.isEmpty())
        blanks.chop(1);
    return text + blanks + suffix;
}

void TPrintObject::NewPage()
{
    // The decorations go onto the page being left, before the job moves to the next one.
    PrintPageDecorations();
    // Reset so that the next next-line write lands at DetailTop on the new page.
    CurrentY = DetailTop - LineHeightInches();
    FLastLineHeight = 0;
    job().newPage();
    // Raised after the decorations, so they show the number of the page they are printed on.
    ++FPageNumber;
}

int TPrintObject::TextWidthPixels(const QString& text) const
{
    return job().textWidth(text);
}

float TPrintObject::LineHeightInches() const
{
    // Height plus the font's external leading, the gap between lines.
    return PixelsToInchesY(FTextMetrics.height + FTextMetrics.externalLeading);
}

int TPrintObject::InchesToPixelsX(double inches) const
{
    return truncatedPixels(FHorizontalResolution * inches);
}

int TPrintObject::InchesToPixelsY(double inches) const
{
    return truncatedPixels(FVerticalResolution * inches);
}

float TPrintObject::PixelsToInchesX(int pixels) const
{
    // A zero resolution, as before Start, gives 0 instead of a division by zero.
    return FHorizontalResolution > 0 ? static_cast<float>(pixels) / FHorizontalResolution : 0.0f;
}

float TPrintObject::PixelsToInchesY(int pixels) const
{
    return FVerticalResolution > 0 ? static_cast<float>(pixels) / FVerticalResolution : 0.0f;
}

void TPrintObject::DrawBox(float left, float top, float right, float bottom, int penWidth, int shade)
{
    // Box corners are absolute inches, shifted to the printable origin in the same way as text.
    const int l = InchesToPixelsX(left) - FLeftBorder;
    const int t = InchesToPixelsY(top) - FTopBorder;
    const int r = InchesToPixelsX(right) - FLeftBorder;
    const int b = InchesToPixelsY(bottom) - FTopBorder;
    job().drawBox(QRect(l, t, r - l, b - t), penWidth, shade);
}

void TPrintObject::SetHeaderInformation(int line, float y, const QString& text, TAlignment alignment,
                                        const QString& fontName, int size, TFontStyles style)
{
    // Header lines are numbered 1 to 5; any other number is ignored.
    if (line < 1 || line > static_cast<int>(FHeader.size()))
        return;
    FHeader[line - 1] = TDecorationLine{text, y, alignment, TFontInfo{fontName, size, style}};
}

void TPrintObject::SetFooterInformation(int line, float y, const QString& text, TAlignment alignment,
                                        const QString& fontName, int size, TFontStyles style)
{
    if (line < 1 || line > static_cast<int>(FFooter.size()))
        return;
    FFooter[line - 1] = TDecorationLine{text, y, alignment, TFontInfo{fontName, size, style}};
}

void TPrintObject::SetPageNumberInformation(float y, const QString& format, TAlignment alignment,
                                            const QString& fontName, int size, TFontStyles style)
{
    FPageNumberLine = TDecorationLine{format, y, alignment, TFontInfo{fontName, size, style}};
}

void TPrintObject::SetHeaderBox(float left, float top, float right, float bottom, int penWidth, int shade)
{
    // Setting a box turns it on, and only Start turns it off again.
    FHeaderBox = TBox{true, shade, penWidth, left, top, right, bottom};
}

void TPrintObject::SetFooterBox(float left, float top, float right, float bottom, int penWidth, int shade)
{
    FFooterBox = TBox{true, shade, penWidth, left, top, right, bottom};
}

TPrintObject::TFontInfo TPrintObject::CurrentFont() const
{
    const QFont font = job().font();
    TFontStyles style = 0;
    if (font.bold())
        style |= fsBold;
    if (font.italic())
        style |= fsItalic;
    if (font.underline())
        style |= fsUnderline;
    if (font.strikeOut())
        style |= fsStrikeOut;
    // Family names are cut to 30 characters.
    return TFontInfo{font.family().left(30), font.pointSize(), style};
}

void TPrintObject::SetFont(const TFontInfo& font)
{
    SetFontInformation(font.Name, font.Size, font.Style);
}

void TPrintObject::PrintLine(const TDecorationLine& line)
{
    SetFont(line.Font);
    switch (line.Alignment) {
    case alCentre:
        WriteOutCentred(line.Text, line.Y);
        break;
    case alRight:
        WriteOutRight(line.Text, line.Y);
        break;
    case alLeft:
        // Left-aligned decorations start at the left margin, since a negative x means the margin.
        WriteOut(line.Text, -1, line.Y);
        break;
    }
    // Returns to the font saved before the decorations began.
    SetFont(FSavedFont);
}

void TPrintObject::PrintBox(const TBox& box)
{
    // An unshaded box is a white one.
    DrawBox(box.Left, box.Top, box.Right, box.Bottom, box.PenWidth, box.Shade == 0 ? 255 : box.Shade);
}

void TPrintObject::PrintPageDecorations()
{
    // The caller's font is saved so that each decoration line can switch fonts and the body text
    // goes on in its own font.
    FSavedFont = CurrentFont();
    for (const TDecorationLine& line : FHeader)
        if (!line.Text.isEmpty())
            PrintLine(line);
    if (FHeaderBox.On)
        PrintBox(FHeaderBox);
    {
        // Footer lines are written with paging off, so a footer line at the next-line position
        // cannot start a new page from inside the page's own decorations.
        Restore<bool> noPaging(AutoPaging, false);
        for (const TDecorationLine& line : FFooter)
            if (!line.Text.isEmpty())
                PrintLine(line);
        if (FFooterBox.On)
            PrintBox(FFooterBox);
    }
    if (!FPageNumberLine.Text.isEmpty()) {
        TDecorationLine numbered = FPageNumberLine;
        // Every "%d" becomes the page number, so "Page %d" reads "Page 3" on the third page.
        numbered.Text.replace(QStringLiteral("%d"), QString::number(FPageNumber));
        PrintLine(numbered);
    }
    SetFont(FSavedFont);
}
