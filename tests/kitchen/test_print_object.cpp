/*
 * Tests the label print object against a PDF printer double, which records each job's title,
 * pages, drawn texts and boxes so that pixel positions can be checked after Finish. Each test
 * builds a print object, calls Start to read the printer's geometry, and draws with WriteOut,
 * DrawBox and the header, footer and page-number settings. It then calls Finish before reading the
 * record through job(). Positions are recorded relative to the printable area, so most expected
 * values are an inch figure times 203, truncated, less the 20-pixel left or top border. A few
 * tests call the platform's painter job and resolution choice directly instead of going through
 * the print object.
 */
#include "errors/exception.h"
#include "kitchen/print_object.h"
#include "platform/qt/painter_print_job.h"
#include "platform_doubles.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QtTest>

using pw::platform::PdfJobRecord;
using pw::platform::PrintedText;

// The print object on the PDF printer double: 203 dots per inch, a 4 x 2 inch label
// and a 20-pixel unprintable border unless a test says otherwise.
class TestPrintObject : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for each test by init and destroyed by cleanup, so recorded jobs and printer
    // settings never carry over from one test to the next.
    std::unique_ptr<pw::test::PlatformDoubles> doubles;

    // Tests read this only after Start has made a job; before that the list of jobs is empty.
    const PdfJobRecord& job() const { return doubles->printers.jobs.front(); }

private slots:
    void init() { doubles = std::make_unique<pw::test::PlatformDoubles>(); }
    // Destroying the doubles puts the real platform services back, as the platform test checks for
    // the clock and registry.
    void cleanup() { doubles.reset(); }

    void startReadsGeometryFromPrinter()
    {
        // 4 x 2 inches at 203 dpi gives 812 x 406 pixels; the borders differ on every side so that
        // each side is checked on its own.
        doubles->printers.pageInches = QSizeF(4.0, 2.0);
        doubles->printers.borderPixels = QMargins(20, 12, 30, 16);
        TPrintObject print(QStringLiteral("Geometry"));
        print.Start();
        QCOMPARE(print.ResolutionX(), 203);
        QCOMPARE(print.ResolutionY(), 203);
        QCOMPARE(print.PhysicalWidth(), 812);
        QCOMPARE(print.PhysicalHeight(), 406);
        QCOMPARE(print.PhysicalWidthInches(), 4.0f);
        QCOMPARE(print.PhysicalHeightInches(), 2.0f);
        QCOMPARE(print.LeftBorder(), 20);
        QCOMPARE(print.TopBorder(), 12);
        QCOMPARE(print.RightBorder(), 30);
        QCOMPARE(print.BottomBorder(), 16);
        // Start sets the margins to the borders.
        QCOMPARE(print.LeftMargin(), 20);
        QCOMPARE(print.TopMargin(), 12);
        QCOMPARE(print.RightMargin(), 30);
        QCOMPARE(print.BottomMargin(), 16);
        // Start also resets paging and the pen: automatic paging is on, and CurrentY and Tab are
        // zero.
        QVERIFY(print.AutoPaging);
        QCOMPARE(print.CurrentY, 0.0f);
        QCOMPARE(print.Tab, 0.0f);
        print.Finish();
        // Finish must close the job and leave a non-empty PDF named after the title passed to the
        // constructor.
        QVERIFY(job().finished);
        QCOMPARE(job().title, QStringLiteral("Geometry"));
        QVERIFY(QFileInfo(job().file).size() > 0);
    }

    // The geometry a Qt printer reports, as real printers deliver it: margins that are
    // whole points come back as whole pixels.
    void painterJobReadsPrinterGeometry()
    {
        // Built by hand rather than through the doubles, so this test sees the geometry Qt itself
        // reports.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(doubles->printers.folder() + QStringLiteral("/geometry.pdf"));
        // At 144 dpi one point is two pixels, so the 9, 18 and 6 point margins become 18, 36 and
        // 12 pixels and the page becomes 576 x 288.
        printer->setResolution(144);
        printer->setPageLayout(
            QPageLayout(QPageSize(QSizeF(4, 2), QPageSize::Inch, {}, QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(9, 18, 6, 0), QPageLayout::Point, QMarginsF()));
        auto job = pw::platform::PainterPrintJob::start(std::move(printer));
        QVERIFY(job);
        const pw::platform::PrinterGeometry g = job->geometry();
        QCOMPARE(g.dpiX, 144);
        QCOMPARE(g.dpiY, 144);
        QCOMPARE(g.physicalWidth, 576);
        QCOMPARE(g.physicalHeight, 288);
        QCOMPARE(g.offsetX, 18);
        QCOMPARE(g.offsetY, 36);
        // Printable width drops the left and right margins (576 - 18 - 12 = 546); the height drops
        // only the 36-pixel top, because the bottom margin is zero.
        QCOMPARE(g.printableWidth, 576 - 18 - 12);
        QCOMPARE(g.printableHeight, 288 - 36);
        QVERIFY(job->finish());
    }

    // Rows give the resolutions a queue lists and the resolution the job should be laid out at.
    void queueResolution_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("chosen");
        QTest::newRow("one") << QList<int>{300} << 300;
        // 203 is chosen whenever it is listed, even beside 300 and 600; with nothing listed it is
        // still the answer, while a lone 300 is taken as it is.
        QTest::newRow("the print head's beside finer modes") << QList<int>{300, 203, 600} << 203;
        QTest::newRow("none listed") << QList<int>{} << 203;
    }
    void queueResolution()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, chosen);
        QCOMPARE(pw::platform::queueLayoutResolution(supported), chosen);
    }

    // A queue's printer starts at 1200 dpi on A4; set up from the queue it lays the job
    // out on the label at the label printer's resolution, so 320 pixels stay 1.58 inches.
    void queueDefaultsGiveTheLabelGeometry()
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(doubles->printers.folder() + QStringLiteral("/queue.pdf"));
        const QPageSize label(QSizeF(4, 2), QPageSize::Inch, QStringLiteral("w288h144"),
                              QPageSize::ExactMatch);
        // Afterwards the printer must report 203 dpi on the 4 x 2 inch page; ExactMatch keeps the
        // named size from being replaced by a nearby standard one.
        pw::platform::useQueueDefaults(*printer, 203, label);
        auto job = pw::platform::PainterPrintJob::start(std::move(printer));
        QVERIFY(job);
        const pw::platform::PrinterGeometry g = job->geometry();
        QCOMPARE(g.dpiX, 203);
        QCOMPARE(g.dpiY, 203);
        QCOMPARE(g.physicalWidth, 812);
        QCOMPARE(g.physicalHeight, 406);
        QVERIFY(job->finish());
    }

    // Inch-to-pixel conversion multiplies by 203 and truncates toward zero, so 0.6 gives 121, not
    // 122, and -0.6 gives -121.
    void conversionsTruncate_data()
    {
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("pixels");
        QTest::newRow("0.6 inch is 121.8") << 0.6 << 121;
        QTest::newRow("1 inch") << 1.0 << 203;
        QTest::newRow("0.5 inch is 101.5") << 0.5 << 101;
        QTest::newRow("negative toward zero") << -0.6 << -121;
    }
    void conversionsTruncate()
    {
        QFETCH(double, inches);
        QFETCH(int, pixels);
        TPrintObject print;
        print.Start();
        QCOMPARE(print.InchesToPixelsX(static_cast<float>(inches)), pixels);
        QCOMPARE(print.InchesToPixelsY(static_cast<float>(inches)), pixels);
        // The reverse conversion divides by the resolution: 203 pixels across and 406 down are
        // exactly 1 and 2 inches.
        QCOMPARE(print.PixelsToInchesX(203), 1.0f);
        QCOMPARE(print.PixelsToInchesY(406), 2.0f);
        print.Finish();
    }

    void writeOutPlacesTextFromPageEdge()
    {
        TPrintObject print;
        print.Start();
        // The detail area runs from the top to the sheet's full 2 inches, so no line here starts a
        // new page.
        print.SetDetailArea(0, 2);
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 10, 0);
        // 0.6 inch is pixel 121 from the sheet's edge, 101 into the printable area.
        print.WriteOut(QStringLiteral("first"), 0.6f, 0);
        const float firstHeight = print.LineHeightInches();
        // A smaller font for the next line: it goes below the taller first line.
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 8, TPrintObject::fsBold);
        const float lineHeight = print.LineHeightInches();
        QVERIFY(lineHeight < firstHeight);
        // A Y of -1 asks for the next line; -2 keeps the line just written, so "same line" shares
        // the second line's Y at 1 inch across.
        print.WriteOut(QStringLiteral("second"), 0.6f, -1);
        print.WriteOut(QStringLiteral("same line"), 1.0f, -2);
        const float secondY = print.CurrentY;
        // A larger font: its own line height counts.
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 12, 0);
        const float thirdHeight = print.LineHeightInches();
        print.WriteOut(QStringLiteral("third"), 0.6f, -1);
        print.Finish();

        const QList<PrintedText> texts = job().texts;
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[0].pos, QPoint(101, 0)); // Y = 0 is moved down to the top border
        QCOMPARE(texts[0].family, QStringLiteral("Arial Narrow"));
        QCOMPARE(texts[0].pointSize, 10);
        QVERIFY(!texts[0].bold);
        // The next line is one 10-point line below the first as it was drawn, at the border.
        const float border = print.PixelsToInchesY(20);
        // The border's inch position plus firstHeight is converted and truncated, then the
        // 20-pixel border is taken off; the check beside it allows the one pixel this can differ
        // from converting firstHeight alone.
        const int expectedY = print.InchesToPixelsY(border + firstHeight) - 20;
        QVERIFY(qAbs(expectedY - print.InchesToPixelsY(firstHeight)) <= 1);
        QCOMPARE(texts[1].pos, QPoint(101, expectedY));
        QCOMPARE(texts[1].pointSize, 8);
        QVERIFY(texts[1].bold);
        // The smaller second font does not shorten the step: CurrentY moves by the first line's
        // height, the taller of the two.
        QCOMPARE(secondY, border + firstHeight);
        QCOMPARE(texts[2].pos, QPoint(203 - 20, expectedY));
        // The larger third font steps by its own height from the second line's Y, then loses the
        // border like the other lines.
        QCOMPARE(texts[3].pos, QPoint(101, print.InchesToPixelsY(secondY + thirdHeight) - 20));

        // The line height is the 8-point font's height plus leading at 203 dpi.
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPointSize(8);
        font.setBold(true);
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setResolution(203);
        const QFontMetrics fm(font, &probe);
        // Leading counts only when it is positive; one pixel of slack covers the round trip
        // through inches.
        QVERIFY(qAbs(print.InchesToPixelsY(lineHeight) - (fm.height() + qMax(0, fm.leading()))) <= 1);
    }

    void writeOutPositions_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("tab");
        QTest::addColumn<QPoint>("drawnAt");
        // A negative X starts at the left margin, which Start set to the 20-pixel border, so the
        // text is drawn at 0; a Y of 1 inch is 203 - 20.
        QTest::newRow("left margin when X negative") << -1.0f << 1.0f << 0.0f << QPoint(0, 203 - 20);
        // 0.05 inch is 10 pixels, inside the 20-pixel border, so it is raised to 20 and drawn at
        // 0.
        QTest::newRow("X inside the border is raised to it") << 0.05f << 0.5f << 0.0f << QPoint(0, 101 - 20);
        // Tab and X are converted separately: 121 + 101 = 222, one less than converting 1.1 inches
        // at once (223), then 20 comes off.
        QTest::newRow("tab is added") << 0.6f << 0.5f << 0.5f << QPoint(121 + 101 - 20, 101 - 20);
        // 2 inches is 406 pixels, the sheet's height: not beyond it, so kept.
        QTest::newRow("Y at the sheet's height") << 1.0f << 2.0f << 0.0f << QPoint(203 - 20, 406 - 20);
        // 3 inches is 609 pixels, beyond the 406-pixel sheet, so Y is clamped to 386 (the sheet
        // less its 20-pixel bottom border) and drawn at 366 once the top border is taken off.
        QTest::newRow("Y beyond the sheet is its last printable line")
            << 1.0f << 3.0f << 0.0f << QPoint(203 - 20, 406 - 20 - 20);
    }
    void writeOutPositions()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, tab);
        QFETCH(QPoint, drawnAt);
        TPrintObject print;
        print.Start();
        print.SetTab(tab);
        print.WriteOut(QStringLiteral("text"), x, y);
        // CurrentY keeps the Y asked for even when the drawn position was clamped, as the 3-inch
        // row shows.
        QCOMPARE(print.CurrentY, y);
        print.Finish();
        QCOMPARE(job().texts.size(), 1);
        QCOMPARE(job().texts[0].pos, drawnAt);
    }

    void centredAndRightIgnoreTab()
    {
        // A 30-pixel right border makes the page's left and right sides differ.
        doubles->printers.borderPixels = QMargins(20, 20, 30, 20);
        TPrintObject print;
        print.Start();
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 10, 0);
        print.SetTab(1.0f);
        const QString text = QStringLiteral("Centre me");
        // Measured in the current font before drawing, for the expected positions below.
        const int width = print.TextWidthPixels(text);
        print.WriteOutCentred(text, 0.5f);
        print.WriteOutRight(text, 1.0f);
        // Neither centred nor right-aligned output adds the 1-inch tab, and neither changes it.
        QCOMPARE(print.Tab, 1.0f);
        print.Finish();

        // The centre of the span from 20 to 782 pixels is 401, less half the text width; the
        // right-aligned text is expected at 812 less both 20 and 30 and the width.
        const int centredX = (20 + 812 - 30) / 2 - width / 2;
        const int rightX = 812 - 20 - 30 - width;
        QCOMPARE(job().texts.size(), 2);
        // The drawn X goes through an inch round trip, so it may fall one pixel short of the exact
        // figure checked on the next line.
        QCOMPARE(job().texts[0].pos.x(), print.InchesToPixelsX(print.PixelsToInchesX(centredX)) - 20);
        QVERIFY(qAbs(job().texts[0].pos.x() - (centredX - 20)) <= 1);
        QCOMPARE(job().texts[1].pos.x(), print.InchesToPixelsX(print.PixelsToInchesX(rightX)) - 20);
        QVERIFY(qAbs(job().texts[1].pos.x() - (rightX - 20)) <= 1);
    }

    void formatColumnPadsAndCuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("short text is padded") << QStringLiteral("Order #: 12") << 320;
        QTest::newRow("empty text is all blanks") << QString() << 320;
        QTest::newRow("long text is cut")
            << QStringLiteral("Extra Large Meat Feast Pizza with Garlic") << 320;
        QTest::newRow("narrow column") << QStringLiteral("Margherita") << 40;
    }
    void formatColumnPadsAndCuts()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        TPrintObject print;
        print.Start();
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 12, TPrintObject::fsBold);
        const QString suffix = QStringLiteral(" ");
        // The result must end with the suffix and fit the width; the branch below uses the
        // unpadded text to decide whether it should have been cut or padded.
        const QString result = print.FormatColumn(text, suffix, width);
        QVERIFY(result.endsWith(suffix));
        QVERIFY2(print.TextWidthPixels(result) <= width, qPrintable(result));
        if (print.TextWidthPixels(text + suffix) > width) {
            // Cut: the longest start of the text that fits with the suffix.
            const QString kept = result.chopped(suffix.size());
            QVERIFY(text.startsWith(kept));
            QVERIFY(kept.size() < text.size());
            QVERIFY(print.TextWidthPixels(text.left(kept.size() + 1) + suffix) > width);
        } else {
            // Padded: one more blank would pass the column's width.
            QVERIFY(result.startsWith(text));
            // Everything after the text is blanks and the suffix, so an empty text gives a result
            // made only of those.
            QCOMPARE(result.mid(text.size()).trimmed(), QString());
            QVERIFY(result.size() > text.size() + suffix.size());
            QVERIFY(print.TextWidthPixels(result + QLatin1Char(' ')) > width);
        }
        print.Finish();
    }

    void setMarginsFallsBackToBorders_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<int>("leftPixels");
        QTest::addColumn<int>("rightPixels");
        // A left plus right of 10 inches passes the 8-inch width, so both sides fall back to the
        // 20 and 30 pixel borders.
        QTest::newRow("5 and 5 on an 8-inch page") << 5.0f << 5.0f << 20 << 30;
        // A sum exactly equal to the width also falls back to the borders.
        QTest::newRow("4 and 4 reach the width") << 4.0f << 4.0f << 20 << 30;
        // 1 and 0.5 inch are 203 and 101 pixels, both outside the borders, so they are kept.
        QTest::newRow("1 and 0.5") << 1.0f << 0.5f << 203 << 101;
        QTest::newRow("zero and negative are borders") << 0.0f << -1.0f << 20 << 30;
        // 0.05 and 0.1 inch are 10 and 20 pixels, each inside its border, so they are raised to 20
        // and 30.
        QTest::newRow("inside the border is raised") << 0.05f << 0.1f << 20 << 30;
    }
    void setMarginsFallsBackToBorders()
    {
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(int, leftPixels);
        QFETCH(int, rightPixels);
        doubles->printers.pageInches = QSizeF(8.0, 10.0);
        doubles->printers.borderPixels = QMargins(20, 15, 30, 25);
        TPrintObject print;
        print.Start();
        // Arguments run top, bottom, left, right: the 1 and 0.5 inch top and bottom give 203 and
        // 101 pixels in every row.
        print.SetMargins(1.0f, 0.5f, left, right);
        QCOMPARE(print.LeftMargin(), leftPixels);
        QCOMPARE(print.RightMargin(), rightPixels);
        QCOMPARE(print.TopMargin(), 203);
        QCOMPARE(print.BottomMargin(), 101);
        // A top and bottom of 10 inches reach the 10-inch height, so both fall back to the 15 and
        // 25 pixel borders.
        print.SetMargins(6.0f, 4.0f, 1.0f, 1.0f);
        QCOMPARE(print.TopMargin(), 15);
        QCOMPARE(print.BottomMargin(), 25);
        print.Finish();
    }

    void detailAreaAndAutoPaging()
    {
        TPrintObject print;
        print.Start();
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 10, 0);
        const float lineHeight = print.LineHeightInches();
        // The bottom sits two and a half lines below the top, so exactly two lines fit before
        // paging.
        print.SetDetailArea(0.5f, 0.5f + 2.5f * lineHeight);
        // Setting the area puts CurrentY one line above its top, so the next line written lands at
        // the top.
        QCOMPARE(print.CurrentY, 0.5f - lineHeight);
        print.ResetCurrentLine();
        // ResetCurrentLine puts CurrentY at the top itself, so each following line starts one line
        // lower.
        QCOMPARE(print.CurrentY, 0.5f);
        // Lines 1 and 2 fit below the top line; line 3 passes the bottom and starts page 2.
        for (int i = 1; i <= 3; ++i)
            print.WriteOut(QStringLiteral("line %1").arg(i), 0.6f, -1);
        QCOMPARE(print.PageNumber(), 2);
        print.Finish();

        QCOMPARE(job().pageCount, 2);
        QCOMPARE(job().linesOnPage(1), QStringList({QStringLiteral("line 1"), QStringLiteral("line 2")}));
        QCOMPARE(job().linesOnPage(2), QStringList{QStringLiteral("line 3")});
        // A new page starts one line above the detail area, so its first line is at the top.
        QCOMPARE(job().textsOnPage(2)[0].pos.y(), print.InchesToPixelsY(0.5f) - 20);
    }

    void autoPagingOffKeepsThePage()
    {
        TPrintObject print;
        print.Start();
        // The detail area is far shorter than three lines; with paging off, every line stays on
        // page 1 past its bottom.
        print.SetDetailArea(0, 0.1f);
        print.SetAutoPaging(false);
        for (int i = 1; i <= 3; ++i)
            print.WriteOut(QStringLiteral("line %1").arg(i), 0.6f, -1);
        print.Finish();
        QCOMPARE(job().pageCount, 1);
        QCOMPARE(job().texts.size(), 3);
    }

    void decorationsOnEveryPage()
    {
        TPrintObject print;
        print.Start();
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 10, 0);
        print.SetHeaderInformation(1, 0.1f, QStringLiteral("Kitchen"), TPrintObject::alCentre,
                                   QStringLiteral("Liberation Sans"), 14, TPrintObject::fsBold);
        print.SetFooterInformation(2, 1.8f, QStringLiteral("Footer"), TPrintObject::alLeft,
                                   QStringLiteral("Liberation Sans"), 8, 0);
        // The page-number text is a %d format; the checks below expect it filled with each page's
        // number.
        print.SetPageNumberInformation(1.8f, QStringLiteral("Page %d"), TPrintObject::alRight,
                                       QStringLiteral("Liberation Sans"), 8, TPrintObject::fsItalic);
        // The box goes on every page: 0.2, 0.2, 1.2 and 0.7 inches give 40, 40, 243 and 142
        // pixels, with a pen width of 2 and a shade of 0.
        print.SetHeaderBox(0.2f, 0.2f, 1.2f, 0.7f, 2, 0);
        print.WriteOut(QStringLiteral("body 1"), 0.6f, 1.0f);
        print.NewPage();
        print.WriteOut(QStringLiteral("body 2"), 0.6f, 1.0f);
        print.Finish();

        for (int page = 1; page <= 2; ++page) {
            const QStringList lines = job().linesOnPage(page);
            // Body text comes first, so the decorations are drawn after a page's content, in
            // header, footer, page-number order.
            QCOMPARE(lines, QStringList({QStringLiteral("body %1").arg(page), QStringLiteral("Kitchen"),
                                         QStringLiteral("Footer"), QStringLiteral("Page %1").arg(page)}));
            const QList<PrintedText> texts = job().textsOnPage(page);
            QCOMPARE(texts[1].family, QStringLiteral("Liberation Sans"));
            QCOMPARE(texts[1].pointSize, 14);
            QVERIFY(texts[1].bold);
            // The left margin equals the 20-pixel border, so the footer lands at 0.
            QCOMPARE(texts[2].pos.x(), 0); // the left margin
            QVERIFY(texts[3].italic);
        }
        // The body font comes back after the decorations.
        QCOMPARE(doubles->printers.jobs.front().pageCount, 2);
        QCOMPARE(job().boxes.size(), 2);
        // The box runs from 40 to 243 across and from 40 to 142 down; less the 20-pixel borders
        // that is 20, 20, 203 wide and 102 high.
        QCOMPARE(job().boxes[0].box, QRect(40 - 20, 40 - 20, 243 - 40, 142 - 40));
        QCOMPARE(job().boxes[0].greyShade, 255); // unshaded is white
        QCOMPARE(job().boxes[0].penWidth, 2);
    }

    void fontComesBackAfterDecorations()
    {
        TPrintObject print;
        print.Start();
        print.SetFontInformation(QStringLiteral("Arial Narrow"), 10, 0);
        print.SetHeaderInformation(1, 0.1f, QStringLiteral("Head"), TPrintObject::alLeft,
                                   QStringLiteral("Liberation Sans"), 14, TPrintObject::fsBold);
        // NewPage draws page 1's decorations in the header's font; the body written afterwards
        // must be back in the body font.
        print.NewPage();
        print.WriteOut(QStringLiteral("body"), 0.6f, 1.0f);
        print.Finish();
        // The body is the first text on page 2, ahead of that page's header.
        const PrintedText body = job().textsOnPage(2)[0];
        QCOMPARE(body.text, QStringLiteral("body"));
        QCOMPARE(body.family, QStringLiteral("Arial Narrow"));
        QCOMPARE(body.pointSize, 10);
        QVERIFY(!body.bold);
    }

    void drawBoxGreyFill()
    {
        TPrintObject print;
        print.Start();
        // Arguments are left, top, right and bottom in inches, then pen width and grey shade.
        print.DrawBox(0.6f, 0.5f, 1.0f, 1.0f, 1, 192);
        print.Finish();
        QCOMPARE(job().boxes.size(), 1);
        // 0.6, 0.5 and 1.0 inch are 121, 101 and 203 pixels, so the box sits at 101, 81 after the
        // 20-pixel borders and is 82 wide and 102 high.
        QCOMPARE(job().boxes[0].box, QRect(101, 101 - 20, 203 - 121, 203 - 101));
        QCOMPARE(job().boxes[0].greyShade, 192);
    }

    void startFailsWhenPrinterRefuses()
    {
        doubles->printers.refuseJobs = true;
        // The printer's name must appear, in brackets, in the error that Start raises.
        doubles->printers.setCurrentPrinter(QStringLiteral("Broken"));
        TPrintObject print;
        try {
            print.Start();
            QFAIL("Start should raise");
        } catch (const pw::Exception& e) {
            QCOMPARE(e.message(), QStringLiteral("Could not start printing on the printer [Broken]"));
        }
        // After a failed Start the object reports no print in progress, and Finish is expected to
        // return without raising.
        QVERIFY(!print.Printing());
        print.Finish(); // nothing to end
    }
};

QTEST_MAIN(TestPrintObject)
#include "test_print_object.moc"
