/*
 * Loads the site's departments and the links that say which departments a till offers, and writes
 * the links back. Department rows come in either one at a time, by code, or all together sorted by
 * description. Each link owns a department item: loading a link runs a second query for the
 * department whose code is stored in the link's fkDepartmentID. Saving a link inserts it when its
 * key is 0 and updates it otherwise. The link's connection is passed to its department, so it must
 * be set before links are loaded.
 */
#include "settings/departments_data.h"

#include "errors/message_dialog.h"
#include "settings/text_utils.h"

// ---- TDepartmentsItem

void TDepartmentsItem::SetCode(const QString& value)
{
    SetField(m_code, value);
}

void TDepartmentsItem::SetDescription(const QString& value)
{
    SetField(m_description, value);
}

void TDepartmentsItem::Clear()
{
    TCollectionDBItem::Clear();
    // The description ends in the item's position with no space: the item at index 3 gets "New
    // Department3".
    m_description = QStringLiteral("New Department") + QString::number(Index());
    m_code.clear();
}

bool TDepartmentsItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    // Stored text is trimmed on the way in, so padded database values compare equal to typed ones.
    m_description = TrimBlanks(dataset.fieldByName(QStringLiteral("Description")).asString());
    m_code = TrimBlanks(dataset.fieldByName(QStringLiteral("Code")).asString());
    return true;
}

bool TDepartmentsItem::LoadByCode(const QString& code)
{
    // The code is escaped with QuotedSqlValue and placed inside single quotes, so it is matched as
    // text.
    return LoadFromSQL(QStringList{QStringLiteral("SELECT * FROM Departments WHERE Code = '") +
                                   QuotedSqlValue(code) + QLatin1Char('\'')});
}

// ---- TDepartments

TDepartments::TDepartments() : TCollectionDB(ItemClass<TDepartmentsItem>()) {}

int TDepartments::LoadDepartments()
{
    AdoQuery.close();
    AdoQuery.setSql(QStringLiteral("SELECT * FROM Departments ORDER BY Description Asc"));
    AdoQuery.open();
    // Populate is skipped for an empty result, which is why the list keeps whatever items it
    // already had.
    if (!AdoQuery.isEmpty())
        Populate(&AdoQuery);
    AdoQuery.close();
    return Count();
}

// ---- TTillsLinkDepartmentItem

TTillsLinkDepartmentItem::TTillsLinkDepartmentItem() : m_department(std::make_unique<TDepartmentsItem>()) {}

TTillsLinkDepartmentItem::~TTillsLinkDepartmentItem() = default;

void TTillsLinkDepartmentItem::SetfkTillsID(int value)
{
    SetField(m_fkTillsID, value);
}

void TTillsLinkDepartmentItem::SetActive(bool value)
{
    SetField(m_active, value);
}

void TTillsLinkDepartmentItem::Clear()
{
    TCollectionDBItem::Clear();
    // The owned department is cleared too, so a cleared link has no department code until it is
    // loaded again.
    m_department->Clear();
    m_active = false;
    // A till of -1 means none is set, and a key of 0 means the row is not stored, so Update
    // inserts it.
    m_fkTillsID = -1;
    m_tillsLinkDepartmentID = 0;
}

void TTillsLinkDepartmentItem::Clone(const TRootCollectionItem&)
{
    ShowInfoMsg(QStringLiteral("TTillsLinkDepartmentItem.Clone not implemented"));
}

bool TTillsLinkDepartmentItem::LoadFromDataSet(pw::db::Query& dataset)
{
    if (!TCollectionDBItem::LoadFromDataSet(dataset))
        return false;
    m_tillsLinkDepartmentID = dataset.fieldByName(QStringLiteral("TillsLinkDepartmentID")).asInteger();
    m_active = dataset.fieldByName(QStringLiteral("Active")).asBoolean();
    m_fkTillsID = dataset.fieldByName(QStringLiteral("fkTillsID")).asInteger();
    // The department is looked up by the link's fkDepartmentID, read as text. Each link loaded
    // costs one more query.
    m_department->LoadByCode(dataset.fieldByName(QStringLiteral("fkDepartmentID")).asString());
    return true;
}

void TTillsLinkDepartmentItem::SetAdoConnection(pw::db::Connection* connection)
{
    TCollectionDBItem::SetAdoConnection(connection);
    // The department item gets the same connection because LoadFromDataSet queries through it.
    m_department->SetAdoConnection(connection);
}

QString TTillsLinkDepartmentItem::InsertSql()
{
    return QStringLiteral("INSERT INTO TillsLinkDepartments (Active,fkTillsID,fkDepartmentID) VALUES "
                          "(:Active,:fkTillsID,:fkDepartmentID)");
}

QString TTillsLinkDepartmentItem::UpdateSql()
{
    return QStringLiteral(
        "UPDATE TillsLinkDepartments SET Active=:Active,fkTillsID=:fkTillsID,"
        "fkDepartmentID=:fkDepartmentID WHERE TillsLinkDepartmentID=:TillsLinkDepartmentID");
}

int TTillsLinkDepartmentItem::Update()
{
    // An item that is neither modified nor new sends no statement and reports 0 rows.
    if (!Modified() && !IsNew())
        return 0;
    const QString key = QStringLiteral("TillsLinkDepartmentID");
    // Insert or update is decided by the stored key alone, not by IsNew.
    const bool inserting = m_tillsLinkDepartmentID == 0;
    AdoCommand.setParamCheck(true);
    if (inserting) {
        // The key's name is given so that the insert returns the new identity in that parameter.
        AdoCommand.setIdentityInsert(InsertSql(), key);
    } else {
        AdoCommand.setCommandText(UpdateSql());
        // The same name is the insert's output; here it is the key the update looks for.
        pw::db::Parameter& id = AdoCommand.parameters().byName(key);
        id.direction = pw::db::ParamDirection::Input;
        id.setValue(m_tillsLinkDepartmentID);
    }
    pw::db::Parameters& params = AdoCommand.parameters();
    params.byName(QStringLiteral("Active")).setValue(m_active);
    params.byName(QStringLiteral("fkTillsID")).setValue(m_fkTillsID);
    // The department's code is what gets stored, so a link with a cleared department writes an
    // empty code.
    params.byName(QStringLiteral("fkDepartmentID")).setValue(m_department->Code());
    const int rows = TCollectionDBItem::Update();
    if (inserting && rows > 0) {
        // The new key is read back only when a row was actually inserted.
        m_tillsLinkDepartmentID = params.byName(key).value.toInt();
        // A rolled-back insert made no row: the next save inserts again.
        OnRollback([this] { m_tillsLinkDepartmentID = 0; });
    }
    return rows;
}

// ---- TTillsLinkDepartment

TTillsLinkDepartment::TTillsLinkDepartment() : TCollectionDB(ItemClass<TTillsLinkDepartmentItem>()) {}

int TTillsLinkDepartment::LoadForTill(int tillID)
{
    AdoQuery.close();
    // The till number is added as a decimal number, so no quoting is needed.
    AdoQuery.setSql(QStringLiteral("SELECT * FROM [TillsLinkDepartments] WHERE [fkTillsID] = ") +
                    QString::number(tillID));
    try {
        AdoQuery.open();
        Populate(&AdoQuery);
    } catch (...) {
        // The query is closed before the error is rethrown, so a failed load does not leave it
        // open.
        AdoQuery.close();
        throw;
    }
    AdoQuery.close();
    return Count();
}

int TTillsLinkDepartment::SaveLinks()
{
    // Every link in order, all of them or none.
    return UpdateAll();
}
