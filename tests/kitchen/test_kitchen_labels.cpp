/*
 * Tests kitchen label printing by building order rows in a test database, running TKitchenLabels
 * against printer doubles, and comparing what was drawn with the lines the tests expect. The
 * category, price and line helpers insert CatMenu, Prices, PricesLinkPrinters and LineItem rows
 * that the label query joins. init creates fresh doubles, a database, the global GenericDB and a
 * settings lambda before each test, and cleanup tears them down in reverse order. Expected lines
 * come from labelLines, which pads the left column through the same TPrintObject layout the
 * printer uses. Tests that read stored settings set the global OrvoSettings and clear it again.
 */
#include "db/generic_db.h"
#include "errors/exception.h"
#include "kitchen/kitchen_labels.h"
#include "kitchen/print_object.h"
#include "platform/platform.h"
#include "platform_doubles.h"
#include "settings/orvo_settings.h"
#include "test_database.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QtTest>

using pw::platform::PdfJobRecord;
using pw::platform::PrintedText;

namespace {

// Font family every label line is expected to use; column() lays out with it and
// threeProductsSideBySide checks each drawn text against it.
const QString Narrow = QStringLiteral("Arial Narrow");

} // namespace

// The label printing run: an order's products from the database, laid out on the
// PDF printer double (203 dots per inch, 4 x 2 inch labels, 20-pixel border).
class TestKitchenLabels : public QObject
{
    Q_OBJECT

private:
    // Replaced before every test, so each test starts with no jobs and no selected printer;
    // printers() and job() read through it.
    std::unique_ptr<pw::test::PlatformDoubles> doubles;
    std::unique_ptr<pw::test::TestDatabase> db;
    // Wraps the test database's connection and is published as the global GenericDB in init;
    // cleanup clears the global before destroying this object.
    std::unique_ptr<TGenericDB> genericDb;
    // The lambda given to TKitchenLabels returns this member as it is when called, so tests may
    // change it after init and before printing.
    TLabelSettings settings;
    std::unique_ptr<TKitchenLabels> labels;
    // Counter that gives each inserted price a distinct code and recipe number; init sets it back
    // to 1.
    int nextCode = 1;

    pw::platform::PdfPrinters& printers() { return doubles->printers; }
    // Only valid once at least one job has been recorded; tests call it after printing.
    const PdfJobRecord& job() { return printers().jobs.front(); }

    int category(const QString& description)
    {
        // The value insert returns becomes the category's CatMenuCode passed to price().
        return static_cast<int>(
            db->insert(QStringLiteral("CatMenu"), {{QStringLiteral("Description"), description}}));
    }

    // A price with its label text, linked to `links` printers; returns its code.
    QString price(const QVariant& labelDesc, const QString& size, int catMenuCode, int links = 1)
    {
        // With nextCode at 1 the price gets code "P1" and recipe 101, and nextCode moves on to 2;
        // the recipe, not the code, is what the link rows refer to.
        const QString code = QStringLiteral("P%1").arg(nextCode);
        const int recipe = 100 + nextCode++;
        db->insert(QStringLiteral("Prices"), {{QStringLiteral("Code"), code},
                                              {QStringLiteral("LabelDesc"), labelDesc},
                                              {QStringLiteral("Size"), size},
                                              {QStringLiteral("CatMenuCode"), catMenuCode},
                                              {QStringLiteral("Recipe"), recipe}});
        // With links 0 no link row is written, so the query's join on PricesLinkPrinters drops the
        // price; with 3, three rows for printers 1 to 3 point at the same recipe.
        for (int i = 1; i <= links; ++i)
            db->insert(QStringLiteral("PricesLinkPrinters"),
                       {{QStringLiteral("fkPricesID"), recipe}, {QStringLiteral("fkPrintersID"), i}});
        return code;
    }

    // A LineItem row ties a price code to an invoice, which is the order number PrintLabels is
    // given.
    void line(int invoiceNum, int lineNum, const QString& code)
    {
        db->insert(QStringLiteral("LineItem"), {{QStringLiteral("InvoiceNum"), invoiceNum},
                                                {QStringLiteral("LineNum"), lineNum},
                                                {QStringLiteral("Code"), code}});
    }

    // The left column as the layout pads it (320 device pixels), measured on a printer
    // like the label printer.
    QString column(const QString& text, int size, bool bold)
    {
        // A separate printer double with the same resolution is swapped in for measuring, so the
        // padding matches the label printer's device pixels without adding a job to the doubles
        // the test inspects.
        pw::platform::PdfPrinters probe;
        probe.resolution = printers().resolution;
        pw::platform::Printers* previous = pw::platform::setPrinters(&probe);
        TPrintObject print;
        print.Start();
        // Bold maps to fsBold; otherwise no font style flags are set.
        print.SetFontInformation(Narrow, size, bold ? TPrintObject::TFontStyles(TPrintObject::fsBold) : 0u);
        const QString result = print.FormatColumn(text, QStringLiteral(" "), 320);
        print.Finish();
        // The previous printers are restored only after Finish, so the probe is no longer in use
        // when the label run resumes with the doubles.
        pw::platform::setPrinters(previous);
        return result;
    }

    // The three per-product texts of a label; the order and item lines are built in labelLines.
    struct Product
    {
        QString labelDesc, size, extras;
    };

    // The five lines of a label, left product alone or with a right one.
    QStringList labelLines(int orderNum, const Product& left, int k, int count,
                           const Product* right = nullptr)
    {
        // Lines are order, description (12 point bold), size, extras (8 point) and item, all in
        // the Narrow font.
        const QString order = QStringLiteral("Order #: %1").arg(orderNum);
        const auto item = [count](int position) {
            return QStringLiteral("Item %1 of %2").arg(position).arg(count);
        };
        // The left product's text is padded to the column and the right one's appended unpadded;
        // e.g. labelLines(1234, special, 1, 3, &margherita) ends with "Item 1 of 3" padded
        // followed by "Item 2 of 3".
        return {column(order, 10, false) + (right ? order : QString()),
                column(left.labelDesc, 12, true) + (right ? right->labelDesc : QString()),
                column(left.size, 10, false) + (right ? right->size : QString()),
                column(left.extras, 8, false) + (right ? right->extras : QString()),
                column(item(k), 10, false) + (right ? item(k + 1) : QString())};
    }

private slots:
    void init()
    {
        doubles = std::make_unique<pw::test::PlatformDoubles>();
        // Includes the name init puts in settings.PrinterName, so the default run finds its
        // printer.
        printers().installed = QStringList{QStringLiteral("Kitchen Zebra"), QStringLiteral("Office Laser")};
        db = std::make_unique<pw::test::TestDatabase>();
        genericDb = std::make_unique<TGenericDB>(&db->connection());
        // TKitchenLabels and the checks on GenericDB->Query use this global, so it must be set
        // before labels is created and printing starts.
        GenericDB = genericDb.get();
        settings = TLabelSettings{};
        settings.PrinterName = QStringLiteral("Kitchen Zebra");
        labels = std::make_unique<TKitchenLabels>([this] { return settings; });
        // Reset here as well as in the declaration, since the test object lives across all test
        // functions.
        nextCode = 1;
    }

    void cleanup()
    {
        labels.reset();
        GenericDB = nullptr;
        genericDb.reset();
        db.reset();
        doubles.reset();
    }

    void selectTextIsExact()
    {
        // The invoice number is written into the text; the join on PricesLinkPrinters and the
        // LabelDesc filters are what the later tests on unlinked and empty products depend on.
        QCOMPARE(TKitchenLabels::LabelSql(42),
                 QStringLiteral(
                     "SELECT LineItem.LineNum, Prices.LabelDesc, Prices.[Size], Catmenu.Description "
                     "FROM Prices JOIN LineItem ON LineItem.Code = Prices.Code JOIN CatMenu ON "
                     "Prices.CatMenuCode = CatMenu.CatMenuCode JOIN PricesLinkPrinters ON Prices.Recipe "
                     "= PricesLinkPrinters.fkPricesID WHERE LineItem.InvoiceNum = 42 AND LabelDesc IS "
                     "NOT NULL AND LabelDesc <> '' GROUP BY LineItem.LineNum, Prices.LabelDesc, "
                     "Prices.[Size], Catmenu.Description"));
    }

    // The rows show the limit of 25 characters counted over the comma-joined text; once anything
    // is cut, ",..." is appended.
    void extrasText_data()
    {
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QString>("text");
        const QString twenty1 = QStringLiteral("Extra Mozzarella 20c");
        const QString twenty2 = QStringLiteral("Roasted Red Peppers!");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one") << QStringList{QStringLiteral("Olives")} << QStringLiteral("Olives");
        QTest::newRow("three short ones fit")
            << QStringList{QStringLiteral("Cheese"), QStringLiteral("Ham"), QStringLiteral("Pineapple")}
            << QStringLiteral("Cheese,Ham,Pineapple");
        // twenty1 is 20 characters and its comma makes 21, so only the 4 characters "Roas" of the
        // second extra fit before ",...".
        QTest::newRow("two of 20 characters")
            << QStringList{twenty1, twenty2} << twenty1 + QStringLiteral(",Roas,...");
        QTest::newRow("first longer than 25") << QStringList{QStringLiteral("Double Smoked Streaky Bacon")}
                                              << QStringLiteral("Double Smoked Streaky Bac,...");
        // 24 characters plus the comma make 25, so none of "Ham" fits; its comma stays and ",..."
        // follows it.
        QTest::newRow("no room left for the second")
            << QStringList{QStringLiteral("Twenty Four Characters!!"), QStringLiteral("Ham")}
            << QStringLiteral("Twenty Four Characters!!,,...");
        // The commas make the text longer than the extras' own characters, yet "B" is lost.
        QTest::newRow("a lost extra is still marked")
            << QStringList{QStringLiteral("Twenty Three Characters"), QStringLiteral("A"),
                           QStringLiteral("B")}
            << QStringLiteral("Twenty Three Characters,A,,...");
    }
    void extrasText()
    {
        QFETCH(QStringList, extras);
        QFETCH(QString, text);
        // ExtrasText is static, so this runs without database rows or printing.
        QCOMPARE(TKitchenLabels::ExtrasText(extras), text);
    }

    // On a queue whose page has an unprintable top border, every line of a label
    // is below the one before it: none overprints another.
    void linesDoNotOverlapBelowATopBorder_data()
    {
        QTest::addColumn<int>("topBorder");
        QTest::newRow("20-pixel top border") << 20;
        QTest::newRow("50-pixel top border") << 50;
    }
    // The border moves the printable area down; positions are in printable-area coordinates, so
    // the first line must still be at y 0.
    void linesDoNotOverlapBelowATopBorder()
    {
        QFETCH(int, topBorder);
        printers().resolution = 203;
        printers().borderPixels = QMargins(20, topBorder, 20, 20);
        // Turns on the waiter line, which is why six texts are expected on the page.
        settings.WaiterDetails = true;
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(7, 1, price(QStringLiteral("Margherita"), QStringLiteral("Large"), pizzas));
        line(7, 2, price(QStringLiteral("Cheese"), QString(), category(QStringLiteral("Extra"))));
        labels->PrintLabels(7, 1234, QStringLiteral("O'Brien"));

        // A real PDF QPrinter at the double's 203 dpi gives font heights in the same device pixels
        // as the recorded positions.
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setResolution(203);
        const QList<PrintedText> texts = job().textsOnPage(1);
        QCOMPARE(texts.size(), 6);
        QCOMPARE(texts.first().pos.y(), 0); // the first line at the top of the printable area
        for (qsizetype i = 1; i < texts.size(); ++i) {
            QFont font(texts[i - 1].family);
            font.setPointSize(texts[i - 1].pointSize);
            font.setBold(texts[i - 1].bold);
            // A line's bottom is its y plus the height of its own font; the next line may start
            // exactly there but not above it.
            const int bottom = texts[i - 1].pos.y() + QFontMetrics(font, &probe).height();
            QVERIFY2(texts[i].pos.y() >= bottom,
                     qPrintable(QStringLiteral("line %1 starts at %2, line %3 ends at %4")
                                    .arg(i + 1)
                                    .arg(texts[i].pos.y())
                                    .arg(i)
                                    .arg(bottom)));
        }
    }

    // Order 7's six lines become three labels: the special collects the three items after it as
    // its extras, and Margherita and Hawaiian stand alone, numbered 1 to 3.
    void threeProductsSideBySide()
    {
        const int pizzas = category(QStringLiteral("Pizzas"));
        const int extras = category(QStringLiteral(" extra "));
        const int none = category(QStringLiteral("None"));
        line(7, 1, price(QStringLiteral("O'Brien's Special"), QStringLiteral("Large"), pizzas, 2));
        line(7, 2, price(QStringLiteral("Cheese"), QString(), extras));
        line(7, 3, price(QStringLiteral("Ham"), QString(), none));
        line(7, 4, price(QStringLiteral("Pineapple"), QString(), extras));
        line(7, 5, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));
        line(7, 6, price(QStringLiteral("Hawaiian"), QStringLiteral("Medium"), pizzas));
        // A line on order 8 must not reach the labels, which is why the total stays at 3.
        line(8, 1, price(QStringLiteral("Other order"), QStringLiteral("Small"), pizzas));

        labels->PrintLabels(7, 1234);

        // The query has been closed again once printing returns.
        QVERIFY(!GenericDB->Query.active());
        QCOMPARE(printers().selected, QStringList{QStringLiteral("Kitchen Zebra")});
        QCOMPARE(printers().currentPrinter(), QStringLiteral("Kitchen Zebra"));
        QCOMPARE(printers().jobs.size(), std::size_t(1));
        QVERIFY(job().finished);
        QCOMPARE(job().printer, QStringLiteral("Kitchen Zebra"));
        // Three labels two to a page make two pages, the second holding Hawaiian alone.
        QCOMPARE(job().pageCount, 2);

        const Product special{QStringLiteral("O'Brien's Special"), QStringLiteral("Large"),
                              QStringLiteral("Cheese,Ham,Pineapple")};
        const Product margherita{QStringLiteral("Margherita"), QStringLiteral("Small"), QString()};
        const Product hawaiian{QStringLiteral("Hawaiian"), QStringLiteral("Medium"), QString()};
        QCOMPARE(job().linesOnPage(1), labelLines(1234, special, 1, 3, &margherita));
        QCOMPARE(job().linesOnPage(2), labelLines(1234, hawaiian, 3, 3));

        // Every line at the margin: 0.6 inch is pixel 121, 101 into the printable area;
        // the first at the top, the fonts as the label has them.
        const QList<PrintedText> page1 = job().textsOnPage(1);
        // Font sizes per line index, in the order labelLines builds them.
        const QList<int> sizes{10, 12, 10, 8, 10};
        int lastY = -1;
        for (int i = 0; i < page1.size(); ++i) {
            QCOMPARE(page1[i].pos.x(), 101);
            QCOMPARE(page1[i].family, Narrow);
            QCOMPARE(page1[i].pointSize, sizes[i]);
            // Only the description line, index 1, is bold.
            QCOMPARE(page1[i].bold, i == 1);
            QVERIFY(page1[i].pos.y() > lastY);
            lastY = page1[i].pos.y();
        }
        QCOMPARE(page1[0].pos.y(), 0);
        QCOMPARE(job().textsOnPage(2)[0].pos.y(), 0);
    }

    // With SideBySide off each label takes its own page, so three products make three pages and no
    // right-hand text is appended.
    void oneProductPerLabelWhenNotSideBySide()
    {
        settings.SideBySide = false;
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(3, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));
        line(3, 2, price(QStringLiteral("Hawaiian"), QStringLiteral("Medium"), pizzas));
        line(3, 3, price(QStringLiteral("Veggie"), QStringLiteral("Large"), pizzas));

        labels->PrintLabels(3, 55);

        QCOMPARE(job().pageCount, 3);
        QCOMPARE(job().linesOnPage(2),
                 labelLines(55, Product{QStringLiteral("Hawaiian"), QStringLiteral("Medium"), {}}, 2, 3));
        QCOMPARE(job().linesOnPage(3).at(4), column(QStringLiteral("Item 3 of 3"), 10, false));
    }

    // When the order starts with items in an extras category, the first one heads a label and is
    // also listed among the extras together with the next; Margherita then makes a second label.
    void firstItemAnExtraLabelsItself()
    {
        const int pizzas = category(QStringLiteral("Pizzas"));
        const int extras = category(QStringLiteral("EXTRA"));
        line(9, 1, price(QStringLiteral("Garlic Dip"), QStringLiteral("Tub"), extras));
        line(9, 2, price(QStringLiteral("Chilli Dip"), QString(), extras));
        line(9, 3, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));
        settings.SideBySide = false;

        labels->PrintLabels(9, 21);

        QCOMPARE(job().pageCount, 2);
        QCOMPARE(job().linesOnPage(1), labelLines(21,
                                                  Product{QStringLiteral("Garlic Dip"), QStringLiteral("Tub"),
                                                          QStringLiteral("Garlic Dip,Chilli Dip")},
                                                  1, 2));
    }

    // The same cut as the "two of 20 characters" row of extrasText, seen here on the label's
    // extras line at 8 points.
    void longExtrasAreCut()
    {
        const int pizzas = category(QStringLiteral("Pizzas"));
        const int extras = category(QStringLiteral("Extra"));
        line(4, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));
        line(4, 2, price(QStringLiteral("Extra Mozzarella 20c"), QString(), extras));
        line(4, 3, price(QStringLiteral("Roasted Red Peppers!"), QString(), extras));

        labels->PrintLabels(4, 8);

        QCOMPARE(job().linesOnPage(1).at(3),
                 column(QStringLiteral("Extra Mozzarella 20c,Roas,..."), 8, false));
    }

    // Three link rows for one price still give one label, "Item 1 of 1"; the query's GROUP BY
    // keeps the product from repeating.
    void productLinkedToTwoPrintersIsOneLabel()
    {
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(5, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas, 3));

        labels->PrintLabels(5, 9);

        QCOMPARE(job().pageCount, 1);
        QCOMPARE(job().linesOnPage(1).at(4), column(QStringLiteral("Item 1 of 1"), 10, false));
    }

    // Null LabelDesc, empty LabelDesc and a price with no link rows are all filtered out by the
    // query, so no printer is selected or opened, and the query is closed afterwards.
    void orderWithoutLabelTextsTouchesNoPrinter()
    {
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(6, 1, price(QVariant(), QStringLiteral("Small"), pizzas));
        line(6, 2, price(QString(), QStringLiteral("Small"), pizzas));
        line(6, 3, price(QStringLiteral("Not linked"), QStringLiteral("Small"), pizzas, 0));

        labels->PrintLabels(6, 10);

        QVERIFY(printers().untouched());
        QVERIFY(!GenericDB->Query.active());
    }

    // An empty printer name ends the run quietly: no exception is expected and no printer is
    // touched.
    void emptyPrinterSettingPrintsNothing()
    {
        settings.PrinterName.clear();
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(6, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));

        labels->PrintLabels(6, 10);

        QVERIFY(printers().untouched());
    }

    // The message uses "\r" as its line separator; the installed names follow the heading one per
    // line, or a single sentence when the list is empty.
    void missingPrinterIsReported_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("message");
        const QString head =
            QStringLiteral("Failed to find the label printer [LPT1] in the list of available windows "
                           "printers\r\rAvailable printers are...\r\r");
        QTest::newRow("printers listed")
            << QStringList{QStringLiteral("Kitchen Zebra"), QStringLiteral("Office Laser")}
            << head + QStringLiteral("Kitchen Zebra\rOffice Laser\r");
        // Matching the printer name is case-sensitive: "lpt1" does not satisfy "LPT1".
        QTest::newRow("a name differing in case is not it")
            << QStringList{QStringLiteral("lpt1")} << head + QStringLiteral("lpt1\r");
        QTest::newRow("no printers") << QStringList{}
                                     << head + QStringLiteral("No windows printers available");
    }
    void missingPrinterIsReported()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, message);
        printers().installed = installed;
        // Default settings make the run look for "LPT1", which none of the rows installs under
        // that exact name.
        settings = TLabelSettings{}; // "PLABEL DEV" left at "LPT1"
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(2, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));

        try {
            labels->PrintLabels(2, 3);
            QFAIL("PrintLabels should raise");
        } catch (const pw::Exception& e) {
            QCOMPARE(e.message(), message);
        }
        // The failure comes before any job is opened or printer selected, and the query is closed
        // even though the run raised.
        QVERIFY(printers().jobs.empty());
        QVERIFY(printers().selected.isEmpty());
        QVERIFY(!GenericDB->Query.active());
    }

    // The waiter line appears only when WaiterDetails is on and a name is given.
    void waiterLine_data()
    {
        QTest::addColumn<bool>("waiterDetails");
        QTest::addColumn<QString>("waiter");
        QTest::addColumn<bool>("printed");
        QTest::newRow("on with a name") << true << QStringLiteral("O'Brien") << true;
        QTest::newRow("on without a name") << true << QString() << false;
        QTest::newRow("off with a name") << false << QStringLiteral("O'Brien") << false;
    }
    void waiterLine()
    {
        QFETCH(bool, waiterDetails);
        QFETCH(QString, waiter);
        QFETCH(bool, printed);
        settings.WaiterDetails = waiterDetails;
        TProductsEx products;
        products.Add(QStringLiteral("Margherita"), QStringLiteral("Small"));
        products.Add(QStringLiteral("Hawaiian"), QStringLiteral("Large"));

        // Products are passed in directly, so no database rows are needed; two products side by
        // side make one page.
        labels->PrintProductLabels(12, products, waiter);

        const QStringList lines = job().linesOnPage(1);
        QCOMPARE(lines.size(), printed ? 6 : 5);
        if (printed) {
            const QString text = QStringLiteral("Wtr:O'Brien");
            // The waiter text fills both columns, padded on the left and appended on the right,
            // and is the sixth text drawn.
            QCOMPARE(lines.at(5), column(text, 10, false) + text);
            QCOMPARE(job().texts.at(5).pointSize, 10);
        }
    }

    // With SideBySide off, two products need two pages, so the hook throws when the second page is
    // started.
    void jobIsFinishedWhenPrintingFails()
    {
        settings.SideBySide = false;
        printers().beforeNewPage = [](int) {
            throw pw::Exception(QStringLiteral("The printer is out of labels"));
        };
        TProductsEx products;
        products.Add(QStringLiteral("Margherita"), QStringLiteral("Small"));
        products.Add(QStringLiteral("Hawaiian"), QStringLiteral("Large"));

        try {
            labels->PrintProductLabels(12, products, QString());
            QFAIL("PrintProductLabels should raise");
        } catch (const pw::Exception& e) {
            // The printer's exception reaches the caller with its message unchanged.
            QCOMPARE(e.message(), QStringLiteral("The printer is out of labels"));
        }
        QCOMPARE(printers().jobs.size(), std::size_t(1));
        // The job is still finished after the throw, and the first page keeps all five lines of
        // its label.
        QVERIFY(job().finished);
        QCOMPARE(job().linesOnPage(1).size(), 5);
    }

    // Each row inserts SysData items under the till's class and lists the settings expected back.
    void settingsAreTheTillsOwn_data()
    {
        QTest::addColumn<QVariantMap>("rows"); // key -> value in the till's class
        QTest::addColumn<QString>("printer");
        QTest::addColumn<float>("margin");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<bool>("waiterDetails");
        // With no stored items the defaults apply: "LPT1", a 0.6 inch margin, side by side on and
        // waiter details off.
        QTest::newRow("defaults") << QVariantMap{} << QStringLiteral("LPT1") << 0.6f << true << false;
        QTest::newRow("stored") << QVariantMap{{QStringLiteral("PLABEL DEV"),
                                                QStringLiteral("Kitchen Zebra")},
                                               {QStringLiteral("PRINT LABEL MARGIN"), QStringLiteral("0.25")},
                                               {QStringLiteral("PRINT SIDEBYSIDE"), QStringLiteral("0")},
                                               {QStringLiteral("WAITER DETAILS"), QStringLiteral("Yes")}}
                                << QStringLiteral("Kitchen Zebra") << 0.25f << false << true;
        // A stored value made of a single NUL character reads back as an empty printer name, which
        // leaves the other settings at their defaults.
        QTest::newRow("saved empty printer") << QVariantMap{{QStringLiteral("PLABEL DEV"), QString(QChar(0))}}
                                             << QString() << 0.6f << true << false;
    }
    void settingsAreTheTillsOwn()
    {
        QFETCH(QVariantMap, rows);
        QFETCH(QString, printer);
        QFETCH(float, margin);
        QFETCH(bool, sideBySide);
        QFETCH(bool, waiterDetails);
        db->insert(QStringLiteral("Tills"), {{QStringLiteral("TillID"), 3},
                                             {QStringLiteral("Computer Name"), QStringLiteral("KITCHEN")}});
        // The same keys in another class are not the till's.
        for (const QString& cls : {QStringLiteral("GLOBAL"), QStringLiteral("4")})
            db->insert(QStringLiteral("SysData"),
                       {{QStringLiteral("Class"), cls},
                        {QStringLiteral("Item"), QStringLiteral("PLABEL DEV")},
                        {QStringLiteral("Value"), QStringLiteral("Office Laser")}});
        // The till's class is its TillID written as text, "3" for till 3.
        for (auto it = rows.begin(); it != rows.end(); ++it)
            db->insert(QStringLiteral("SysData"), {{QStringLiteral("Class"), QStringLiteral("3")},
                                                   {QStringLiteral("Item"), it.key()},
                                                   {QStringLiteral("Value"), it.value()}});
        TOrvoSettings orvo;
        orvo.SetAdoConnection(&db->connection());
        orvo.TillID = 3;
        orvo.Local->Populate(3);
        // LabelSettingsFromOrvoSettings reads the till's values through this global.
        OrvoSettings = &orvo;

        const TLabelSettings read = LabelSettingsFromOrvoSettings();
        // Cleared before the comparisons: a failing QCOMPARE returns from the test, which would
        // otherwise leave the global pointing at the destroyed local.
        OrvoSettings = nullptr;
        QCOMPARE(read.PrinterName, printer);
        QCOMPARE(read.MarginInches, margin);
        QCOMPARE(read.SideBySide, sideBySide);
        QCOMPARE(read.WaiterDetails, waiterDetails);
    }

    void startUpInstanceReadsTheSettingsStore()
    {
        db->insert(QStringLiteral("Tills"), {{QStringLiteral("TillID"), 3}});
        const QList<QPair<QString, QString>> rows{
            {QStringLiteral("PLABEL DEV"), QStringLiteral("Kitchen Zebra")},
            {QStringLiteral("PRINT LABEL MARGIN"), QStringLiteral("0.25")},
            {QStringLiteral("PRINT SIDEBYSIDE"), QStringLiteral("0")}};
        for (const auto& [key, value] : rows)
            db->insert(QStringLiteral("SysData"), {{QStringLiteral("Class"), QStringLiteral("3")},
                                                   {QStringLiteral("Item"), key},
                                                   {QStringLiteral("Value"), value}});
        TOrvoSettings orvo;
        orvo.SetAdoConnection(&db->connection());
        orvo.TillID = 3;
        orvo.Local->Populate(3);
        OrvoSettings = &orvo;
        const int pizzas = category(QStringLiteral("Pizzas"));
        line(11, 1, price(QStringLiteral("Margherita"), QStringLiteral("Small"), pizzas));
        line(11, 2, price(QStringLiteral("Hawaiian"), QStringLiteral("Large"), pizzas));

        // Built without a settings function, this instance takes its settings from the store
        // behind OrvoSettings.
        TKitchenLabels startUpLabels;
        startUpLabels.PrintLabels(11, 40);
        // Cleared before the comparisons for the same reason as in settingsAreTheTillsOwn.
        OrvoSettings = nullptr;

        QCOMPARE(job().printer, QStringLiteral("Kitchen Zebra"));
        // Two pages because the stored "PRINT SIDEBYSIDE" of "0" puts each of the two products on
        // its own label.
        QCOMPARE(job().pageCount, 2);
        QCOMPARE(job().texts.first().pos.x(), 50 - 20); // 0.25 inch at 203 dpi is pixel 50
    }

    void databaseErrorsPropagate()
    {
        // Without the link table the label query fails; the error surfaces as pw::Exception before
        // any printer is selected or opened.
        db->exec(QStringLiteral("DROP TABLE PricesLinkPrinters"));
        QVERIFY_THROWS_EXCEPTION(pw::Exception, labels->PrintLabels(1, 1));
        QVERIFY(printers().untouched());
    }
};

// Supplies main(), which runs every private slot of TestKitchenLabels, with init and cleanup
// around each test.
QTEST_MAIN(TestKitchenLabels)
#include "test_kitchen_labels.moc"
