/*
 * Reads and writes printer definitions and the links that attach printers to tills. A printer item
 * stands for one Printers row. It inserts when its key is below 1 and updates otherwise, taking
 * the new key from the identity parameter "IDField". The printer list loads by name and deletes a
 * printer from both the table and the list. A link item stands for one TillsLinkPrinters row and
 * is saved the same way. The link list loads a till's links through a join with Tills, and can
 * find or delete links by printer. TOrvoPrintersItem is a link that also owns the printer it names
 * and loads it through the connection it shares.
 */
#include "settings/printers_data.h"

#include "errors/message_dialog.h"
#include "settings/text_utils.h"

namespace {

// The platform's plain message: no icon, an OK button.
void showPlainMessage(const QString& text)
{
    MessageDlgEx(text, mtCustom, mbOK);
}

QString nulIfEmpty(const QString& text)
{
    // Empty text is sent as NulText instead of an empty string. Blank names and devices are saved
    // that way.
    return text.isEmpty() ? NulText() : text;
}

} // namespace

// ---- T_PrintersItem

void T_PrintersItem::SetName(const QString& value)
{
    // The name is trimmed before it is stored, so "  Bar  " becomes "Bar".
    SetField(m_name, TrimBlanks(value));
}
void T_PrintersItem::SetCategory(quint8 value)
{
    SetField(m_category, value);
}
void T_PrintersItem::SetModel(int value)
{
    SetField(m_model, value);
}
void T_PrintersItem::SetType(int value)
{
    SetField(m_type, value);
}
void T_PrintersItem::SetPageLength(int value)
{
    SetField(m_pageLength, value);
}
void T_PrintersItem::SetPageWidth(int value)
{
    SetField(m_pageWidth, value);
}
void T_PrintersItem::SetFooterHeight(int value)
{
    SetField(m_footerHeight, value);
}
void T_PrintersItem::SetPrintLateVoucher(bool value)
{
    SetField(m_printLateVoucher, value);
}
void T_PrintersItem::SetExtendedProductionSlip(bool value)
{
    SetField(m_extendedProductionSlip, value);
}

void T_PrintersItem::Clear()
{
    TCollectionDBItem::Clear();
    m_category = 0;
    m_footerHeight = 0;
    m_model = 0;
    // The name ends in the item's position with no space, for example "New Printer2".
    m_name = QStringLiteral("New Printer") + QString::number(Index());
    m_pageLength = 26;
    m_pageWidth = 0;
    // A key of -1 marks a printer that is not stored, so the next Update inserts it.
    m_printersID = -1;
    m_type = 0;
    m_printLateVoucher = false;
    m_extendedProductionSlip = false;
}

void T_PrintersItem::Clone(const TRootCollectionItem&)
{
    showPlainMessage(QStringLiteral("T_PrintersItem.Clone not implemented yet"));
}

bool T_PrintersItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    // Category is narrowed to 8 bits: a stored 300 reads as 44.
    m_category = static_cast<quint8>(dataset.fieldByName(QStringLiteral("Category")).asInteger());
    m_footerHeight = dataset.fieldByName(QStringLiteral("FooterHeight")).asInteger();
    m_model = dataset.fieldByName(QStringLiteral("Model")).asInteger();
    m_name = TrimBlanks(dataset.fieldByName(QStringLiteral("Name")).asString());
    m_pageLength = dataset.fieldByName(QStringLiteral("PageLength")).asInteger();
    m_pageWidth = dataset.fieldByName(QStringLiteral("PageWidth")).asInteger();
    m_printersID = dataset.fieldByName(QStringLiteral("PrintersID")).asInteger();
    m_type = dataset.fieldByName(QStringLiteral("Type")).asInteger();
    m_printLateVoucher = dataset.fieldByName(QStringLiteral("PrintLateVoucher")).asBoolean();
    m_extendedProductionSlip = dataset.fieldByName(QStringLiteral("ExtendedProductionSlip")).asBoolean();
    return true;
}

bool T_PrintersItem::LoadByID(int printersID)
{
    SetEmpty(true);
    // The numeric id is placed inside quotes, so it is compared as a text literal.
    return LoadFromSQL(QStringList{QStringLiteral("SELECT * FROM Printers WHERE PrintersID = '") +
                                   QString::number(printersID) + "'"});
}

int T_PrintersItem::Delete()
{
    // The current key is used, so a printer that was never stored (key -1) matches no row.
    AdoCommand.setCommandText(QStringLiteral("DELETE FROM PRINTERS WHERE PrintersID = ") +
                              QString::number(m_printersID));
    return TCollectionDBItem::Delete();
}

QString T_PrintersItem::InsertSql()
{
    return QStringLiteral(
        "INSERT INTO Printers (Category,FooterHeight,Model,Name,PageLength,PageWidth,Type, "
        "PrintLateVoucher, ExtendedProductionSlip) VALUES (:Category,:FooterHeight,:Model,:Name,"
        ":PageLength,:PageWidth,:Type, :PrintLateVoucher, :ExtendedProductionSlip)");
}

QString T_PrintersItem::UpdateSql(int printersID)
{
    return QStringLiteral("UPDATE Printers SET Category     = :Category,FooterHeight = :FooterHeight,Model "
                          "       = :Model,Name         = :Name,PageLength   = :PageLength,PageWidth    = "
                          ":PageWidth,PrintLateVoucher = :PrintLateVoucher,Type         = :Type, "
                          "ExtendedProductionSlip = :ExtendedProductionSlip WHERE PrintersID = ") +
           QString::number(printersID);
}

int T_PrintersItem::Update()
{
    if (!Modified() && !IsNew())
        return 0;
    AdoCommand.setParamCheck(true);
    // Any key below 1 means insert, which covers both the -1 from Clear and 0.
    const bool inserting = m_printersID < 1;
    if (inserting)
        AdoCommand.setIdentityInsert(InsertSql(), QStringLiteral("IDField"));
    else
        AdoCommand.setCommandText(UpdateSql(m_printersID));
    pw::db::Parameters& params = AdoCommand.parameters();
    // Category is widened to int for the parameter.
    params.byName(QStringLiteral("Category")).setValue(static_cast<int>(m_category));
    params.byName(QStringLiteral("FooterHeight")).setValue(m_footerHeight);
    params.byName(QStringLiteral("Model")).setValue(m_model);
    // The name is trimmed again before sending, and a blank name goes out as NulText.
    params.byName(QStringLiteral("Name")).setValue(nulIfEmpty(TrimBlanks(m_name)));
    params.byName(QStringLiteral("PageLength")).setValue(m_pageLength);
    params.byName(QStringLiteral("PageWidth")).setValue(m_pageWidth);
    params.byName(QStringLiteral("Type")).setValue(m_type);
    params.byName(QStringLiteral("PrintLateVoucher")).setValue(m_printLateVoucher);
    params.byName(QStringLiteral("ExtendedProductionSlip")).setValue(m_extendedProductionSlip);
    const int rows = TCollectionDBItem::Update();
    // The new key is taken only when the insert reported a row.
    if (rows > 0 && inserting) {
        // The key from before the insert is kept so a rollback can restore that exact value.
        const int keyBefore = m_printersID;
        m_printersID = params.byName(QStringLiteral("IDField")).value.toInt();
        // A rolled-back insert made no row: the next save inserts again.
        OnRollback([this, keyBefore] { m_printersID = keyBefore; });
    }
    return rows;
}

// ---- T_Printers

T_Printers::T_Printers() : TCollectionDB(ItemClass<T_PrintersItem>()) {}

int T_Printers::LoadPrinters()
{
    AdoQuery.close();
    AdoQuery.setSql(QStringLiteral("SELECT * FROM Printers ORDER BY Name Asc"));
    AdoQuery.open();
    // An empty table skips Populate, so the list keeps the items it had. The query is left open
    // here.
    if (!AdoQuery.isEmpty())
        Populate(&AdoQuery);
    return Count();
}

void T_Printers::DeletePrinter(int index)
{
    // The database row goes first: after Delete(index) the item is no longer in the list. Link
    // rows that name this printer are not touched here.
    Items(index)->Delete();
    Delete(index);
}

// ---- TTillsLinkPrintersItem

void TTillsLinkPrintersItem::SetfkTillsID(int value)
{
    SetField(m_fkTillsID, value);
}
void TTillsLinkPrintersItem::SetfkPrintersID(int value)
{
    SetField(m_fkPrintersID, value);
}
void TTillsLinkPrintersItem::SetDevice(const QString& value)
{
    SetField(m_device, value);
}
void TTillsLinkPrintersItem::SetDirectToPort(bool value)
{
    SetField(m_directToPort, value);
}
void TTillsLinkPrintersItem::SetCopies(int value)
{
    SetField(m_copies, value);
}
void TTillsLinkPrintersItem::SetReportFileName(const QString& value)
{
    SetField(m_reportFileName, value);
}

void TTillsLinkPrintersItem::SetPrintLinePrices(bool value)
{
    m_printLinePrices = value;
    // Unlike the other setters, this one assigns the value and marks the item modified directly.
    SetModified(true);
}

void TTillsLinkPrintersItem::SetPrintKitchenTotals(bool value)
{
    m_printKitchenTotals = value;
    SetModified(true);
}

void TTillsLinkPrintersItem::Clear()
{
    TCollectionDBItem::Clear();
    // A cleared link prints one copy and has no till, printer or stored key (all -1).
    m_copies = 1;
    m_device.clear();
    m_directToPort = false;
    m_fkPrintersID = -1;
    m_fkTillsID = -1;
    m_reportFileName.clear();
    m_tillsLinkPrintersID = -1;
    m_printLinePrices = false;
    m_printKitchenTotals = false;
}

void TTillsLinkPrintersItem::Clone(const TRootCollectionItem&)
{
    showPlainMessage(QStringLiteral("TTillsLinkPrintersItem.Clone not implemented"));
}

bool TTillsLinkPrintersItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    m_copies = dataset.fieldByName(QStringLiteral("Copies")).asInteger();
    m_device = TrimBlanks(dataset.fieldByName(QStringLiteral("Device")).asString());
    m_directToPort = dataset.fieldByName(QStringLiteral("DirectToPort")).asBoolean();
    m_fkPrintersID = dataset.fieldByName(QStringLiteral("fkPrintersID")).asInteger();
    m_fkTillsID = dataset.fieldByName(QStringLiteral("fkTillsID")).asInteger();
    m_reportFileName = TrimBlanks(dataset.fieldByName(QStringLiteral("ReportFileName")).asString());
    // TillsLinkPrintersID is the row's key, and Update uses it to choose between insert and
    // update.
    m_tillsLinkPrintersID = dataset.fieldByName(QStringLiteral("TillsLinkPrintersID")).asInteger();
    m_printKitchenTotals = dataset.fieldByName(QStringLiteral("PrintKitchenTotals")).asBoolean();
    m_printLinePrices = dataset.fieldByName(QStringLiteral("PrintLinePrices")).asBoolean();
    return true;
}

int TTillsLinkPrintersItem::Delete()
{
    int rows = 0;
    // Only a stored link (key above 0) sends a DELETE; an unstored link reports 0 rows.
    if (m_tillsLinkPrintersID > 0) {
        AdoCommand.setCommandText(
            QStringLiteral("DELETE FROM TillsLinkPrinters WHERE TillsLinkPrintersID = ") +
            QString::number(m_tillsLinkPrintersID));
        rows = TCollectionDBItem::Delete();
    }
    // The link leaves its list; a standalone link stays with whoever made it.
    if (TRootCollection* owner = Collection())
        owner->Delete(Index());
    return rows;
}

QString TTillsLinkPrintersItem::InsertSql()
{
    return QStringLiteral(
        "INSERT INTO TillsLinkPrinters (Copies,Device,DirectToPort,fkPrintersID,fkTillsID,"
        "ReportFileName,PrintLinePrices,PrintKitchenTotals) VALUES (:Copies,:Device,:DirectToPort,"
        ":fkPrintersID,:fkTillsID,:ReportFileName,:PrintLinePrices,:PrintKitchenTotals)");
}

QString TTillsLinkPrintersItem::UpdateSql(int tillsLinkPrintersID)
{
    return QStringLiteral("UPDATE TillsLinkPrinters SET Copies       = :Copies,Device       = :Device,"
                          "DirectToPort = :DirectToPort,fkPrintersID = :fkPrintersID,fkTillsID    = "
                          ":fkTillsID,ReportFileName = :ReportFileName, PrintLinePrices = "
                          ":PrintLinePrices, PrintKitchenTotals = :PrintKitchenTotals WHERE "
                          "TillsLinkPrintersID = ") +
           QString::number(tillsLinkPrintersID);
}

int TTillsLinkPrintersItem::Update()
{
    if (!Modified() && !IsNew())
        return 0;
    AdoCommand.setParamCheck(true);
    // As for printers, a key below 1 means insert.
    const bool inserting = m_tillsLinkPrintersID < 1;
    if (inserting)
        AdoCommand.setIdentityInsert(InsertSql(), QStringLiteral("IDField"));
    else
        AdoCommand.setCommandText(UpdateSql(m_tillsLinkPrintersID));
    pw::db::Parameters& params = AdoCommand.parameters();
    params.byName(QStringLiteral("Copies")).setValue(m_copies);
    // Device is trimmed and a blank one is sent as NulText; ReportFileName is sent as it is.
    params.byName(QStringLiteral("Device")).setValue(nulIfEmpty(TrimBlanks(m_device)));
    params.byName(QStringLiteral("DirectToPort")).setValue(m_directToPort);
    params.byName(QStringLiteral("fkPrintersID")).setValue(m_fkPrintersID);
    params.byName(QStringLiteral("fkTillsID")).setValue(m_fkTillsID);
    params.byName(QStringLiteral("ReportFileName")).setValue(m_reportFileName);
    params.byName(QStringLiteral("PrintLinePrices")).setValue(m_printLinePrices);
    params.byName(QStringLiteral("PrintKitchenTotals")).setValue(m_printKitchenTotals);
    const int rows = TCollectionDBItem::Update();
    if (inserting) {
        const int keyBefore = m_tillsLinkPrintersID;
        // The key from before the insert is kept so a rollback can put it back.
        m_tillsLinkPrintersID = params.byName(QStringLiteral("IDField")).value.toInt();
        // A rolled-back insert made no row: the next save inserts again.
        OnRollback([this, keyBefore] { m_tillsLinkPrintersID = keyBefore; });
    }
    return rows;
}

// ---- TTillsLinkPrinters

TTillsLinkPrinters::TTillsLinkPrinters(TItemFactoryOf<TTillsLinkPrintersItem> itemClass)
    : TCollectionDB(AnyItemFactory(std::move(itemClass)))
{
}

int TTillsLinkPrinters::LoadForTill(int tillID)
{
    // The till number selects the Tills row whose TillID matches. The links kept are those whose
    // fkTillsID equals that row's TillsID.
    return PopulateFromSQL(
        QStringList{QStringLiteral("SELECT TillsLinkPrinters.* FROM TillsLinkPrinters JOIN Tills ON"),
                    QStringLiteral("fkTillsID = TillsID"),
                    QStringLiteral("WHERE Tills.TillID = '") + QString::number(tillID) + "'"});
}

int TTillsLinkPrinters::IndexOfPrinter(int printersID) const
{
    // A linear search that returns the first link for the printer, or -1 when none matches.
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->fkPrintersID() == printersID)
            return i;
    }
    return -1;
}

int TTillsLinkPrinters::DeleteForPrinter(int printersID)
{
    // Deletes every link row for the printer in the database in one statement. Items already in
    // this list stay.
    AdoCommand.setCommandText(QStringLiteral("DELETE FROM TillsLinkPrinters WHERE fkPrintersID = ") +
                              QString::number(printersID));
    return ExecuteAdoCommand();
}

// ---- TOrvoPrintersItem

TOrvoPrintersItem::TOrvoPrintersItem() : m_printer(std::make_unique<T_PrintersItem>()) {}

TOrvoPrintersItem::~TOrvoPrintersItem() = default;

void TOrvoPrintersItem::Clear()
{
    // The link fields are cleared first, then the owned printer.
    TTillsLinkPrintersItem::Clear();
    m_printer->Clear();
}

void TOrvoPrintersItem::Clone(const TRootCollectionItem&)
{
    ShowInfoMsg(QStringLiteral("TOrvoPrintersItem.Clone not implemented"));
}

bool TOrvoPrintersItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TTillsLinkPrintersItem::LoadFromDataSet(dataset))
        return false;
    // The printer is loaded with its own query, by the link's fkPrintersID, once for each link
    // read.
    m_printer->LoadByID(fkPrintersID());
    return true;
}

void TOrvoPrintersItem::SetAdoConnection(pw::db::Connection* connection)
{
    TTillsLinkPrintersItem::SetAdoConnection(connection);
    // The owned printer gets the same connection, because LoadFromDataSet queries through it.
    m_printer->SetAdoConnection(connection);
}
