/*
 * Prints kitchen labels for one invoice: PrintLabels reads the invoice's labelled line items
 * through the shared GenericDB query and groups them into products with their extras. It then
 * hands them to PrintProductLabels, which prints one label per product, or two per page side by
 * side. The label settings come from the TLabelSettingsSource given at construction and are read
 * again on every print run. The printer must be among the installed printers, or the run throws
 * before any job is started.
 */
#include "kitchen/kitchen_labels.h"

#include "db/generic_db.h"
#include "errors/exception.h"
#include "kitchen/print_object.h"
#include "platform/platform.h"
#include "settings/text_utils.h"

#include <QScopeGuard>

// Stays null until it is set at start-up, and the callers in the main form check it before use.
TKitchenLabels* KitchenLabels = nullptr;

namespace {

const QChar CR(13);
const QString LabelFont = QStringLiteral("Arial Narrow");

// Lines are separated by CR. With no installed printers, the list part is a single line saying so.
QString missingPrinterMessage(const QString& printerName, const QStringList& installed)
{
    QString message = QStringLiteral("Failed to find the label printer [") + printerName +
                      QStringLiteral("] in the list of available windows printers") + CR + CR +
                      QStringLiteral("Available printers are...") + CR + CR;
    if (installed.isEmpty())
        return message + QStringLiteral("No windows printers available");
    for (const QString& name : installed)
        message += name + CR;
    return message;
}

} // namespace

// The default source is LabelSettingsFromOrvoSettings, which throws when the settings are not
// loaded yet.
TKitchenLabels::TKitchenLabels() : m_settings(&LabelSettingsFromOrvoSettings) {}

TKitchenLabels::TKitchenLabels(TLabelSettingsSource settings) : m_settings(std::move(settings)) {}

QString TKitchenLabels::LabelSql(qint64 invoiceNum)
{
    // The inner join on PricesLinkPrinters drops products linked to no printer. The GROUP BY turns
    // a line linked to several printers into one row. There is no ORDER BY, so PrintLabels
    // attaches extras in whatever order the rows come back.
    return QStringLiteral("SELECT LineItem.LineNum, Prices.LabelDesc, Prices.[Size], Catmenu.Description "
                          "FROM Prices JOIN LineItem ON LineItem.Code = Prices.Code "
                          "JOIN CatMenu ON Prices.CatMenuCode = CatMenu.CatMenuCode "
                          "JOIN PricesLinkPrinters ON Prices.Recipe = PricesLinkPrinters.fkPricesID "
                          "WHERE LineItem.InvoiceNum = ") +
           QString::number(invoiceNum) + QStringLiteral(" ") + QStringLiteral("AND LabelDesc IS NOT NULL ") +
           QStringLiteral("AND LabelDesc <> '' ") +
           QStringLiteral("GROUP BY LineItem.LineNum, Prices.LabelDesc, Prices.[Size], Catmenu.Description");
}

void TKitchenLabels::PrintLabels(qint64 invoiceNum, int orderNum, const QString& waiterName)
{
    if (!GenericDB)
        throw pw::Exception(QStringLiteral("Cannot print labels before the database is open"));
    TProductsEx products;
    {
        // The query is shared: read it to the end and close it before printing.
        pw::db::Query& query = GenericDB->Query;
        // Closes the shared query on every way out of this block: the early return, a throw, or
        // the normal end.
        const auto closer = qScopeGuard([&query] { query.close(); });
        GenericDB->OpenQuery(LabelSql(invoiceNum), pw::db::Query::ClientSide);
        // An invoice with no labelled lines prints nothing and does not touch the printer.
        if (query.isEmpty())
            return;
        TProductEx* current = nullptr;
        for (query.first(); !query.eof(); query.next()) {
            const QString labelDesc = query.fieldByName(QStringLiteral("LabelDesc")).asString();
            const QString size = query.fieldByName(QStringLiteral("Size")).asString();
            const QString category =
                TrimBlanks(query.fieldByName(QStringLiteral("Description")).asString()).toUpper();
            // The category is trimmed and upper-cased first, so " extra " counts as EXTRA. Any
            // other category starts a new product, and the extras that follow attach to it.
            if (category != QLatin1String("EXTRA") && category != QLatin1String("NONE")) {
                current = &products.Add(labelDesc, size);
                continue;
            }
            // An extra before any product labels itself.
            if (!current)
                current = &products.Add(labelDesc, size);
            current->Extras.append(labelDesc);
        }
    }
    // Printing starts only after the block above has closed the query.
    PrintProductLabels(orderNum, products, waiterName);
}

QString TKitchenLabels::ExtrasText(const QStringList& extras)
{
    if (extras.isEmpty())
        return QString();
    // Worked example: ["Cheese", "Bacon"] gives "Cheese" (6 characters). For q=1 the room is
    // 25-1-6=18, so the result is "Cheese,Bacon". If the first extra is 24 characters long, the
    // room for the second is 0. That extra is then dropped and ",..." is added.
    QString text = extras.first().left(25);
    bool cut = text.length() < extras.first().length();
    for (int q = 1; q < extras.size(); ++q) {
        const int room = 25 - q - static_cast<int>(text.length());
        const QString kept = room > 0 ? extras.at(q).left(room) : QString();
        cut = cut || kept.length() < extras.at(q).length();
        text += QLatin1Char(',') + kept;
    }
    // Compared with the kept characters rather than the text's length, so that the
    // commas cannot hide an extra that was left out.
    if (cut)
        text += QStringLiteral(",...");
    return text;
}

void TKitchenLabels::PrintProductLabels(int orderNum, const TProductsEx& products, const QString& waiterName)
{
    // The settings are read once per run. An empty printer name or no products returns with
    // nothing printed.
    const TLabelSettings settings = m_settings();
    if (settings.PrinterName.isEmpty() || products.Count() == 0)
        return;

    // The extras texts are worked out before the printer lookup, so a throw from the lookup
    // happens before any job begins.
    QStringList extrasTexts;
    for (int i = 0; i < products.Count(); ++i)
        extrasTexts.append(ExtrasText(products.Items(i).Extras));

    pw::platform::Printers& printers = pw::platform::printers();
    const QStringList installed = printers.installedPrinters();
    if (!installed.contains(settings.PrinterName))
        throw pw::Exception(missingPrinterMessage(settings.PrinterName, installed));
    printers.setCurrentPrinter(settings.PrinterName);

    TPrintObject print(QStringLiteral("Kitchen labels"));
    print.Start();
    try {
        print.SetMargins(0, 0, 0, 0);
        print.SetDetailArea(0, 30);
        print.SetAutoPaging(false);
        print.ResetCurrentLine();

        const int count = products.Count();
        const QString orderText = QStringLiteral("Order #: ") + QString::number(orderNum);
        const QString waiterText = QStringLiteral("Wtr:") + waiterName;
        int k = 1;
        // Worked example: with SideBySide on and 3 products, the first page holds items 1 and 2. k
        // becomes 3, a new page is started, and item 3 prints alone because 4 > 3. k then becomes
        // 4 and the loop ends, with no empty page after.
        while (k <= count) {
            const bool sideBySide = settings.SideBySide && k + 1 <= count;
            const TProductEx& left = products.Items(k - 1);
            const TProductEx* right = sideBySide ? &products.Items(k) : nullptr;
            const auto line = [&](int size, TPrintObject::TFontStyles style, const QString& leftText,
                                  const QString& rightText, float y) {
                print.SetFontInformation(LabelFont, size, style);
                // The left text goes through FormatColumn with ColumnWidthPixels. The right text
                // is appended only when two products share the page.
                QString text = print.FormatColumn(leftText, QStringLiteral(" "), ColumnWidthPixels);
                if (sideBySide)
                    text += rightText;
                print.WriteOut(text, settings.MarginInches, y);
            };
            const auto itemText = [count](int position) {
                return QStringLiteral("Item ") + QString::number(position) + QStringLiteral(" of ") +
                       QString::number(count);
            };

            line(10, 0, orderText, orderText, 0);
            line(12, TPrintObject::fsBold, left.LabelDesc, right ? right->LabelDesc : QString(), -1);
            line(10, 0, left.Size, right ? right->Size : QString(), -1);
            line(8, 0, extrasTexts.at(k - 1), right ? extrasTexts.at(k) : QString(), -1);
            // itemText(k + 1) is always built but is only printed when the page is side by side.
            line(10, 0, itemText(k), itemText(k + 1), -1);
            // The waiter line needs both the setting and a non-empty name.
            if (settings.WaiterDetails && !waiterName.isEmpty())
                line(10, 0, waiterText, waiterText, -1);

            k += sideBySide ? 2 : 1;
            if (k <= count)
                print.NewPage();
        }
    } catch (...) {
        // The job is ended whatever went wrong; the first failure is the one reported.
        try {
            print.Finish();
        } catch (...) {
        }
        throw;
    }
    // On success Finish runs here, once. On failure the catch block above has already run it.
    print.Finish();
}
