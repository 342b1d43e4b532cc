/*
 * Moves one customer record between the program's customers table and the tester databases. The
 * loaders check the key and the row first and then fill the fields by column position; the writers
 * collect names and values in a ColumnValues, which becomes an insert or an update. The Save
 * methods choose by id alone: below 0 they insert and keep the new key, otherwise they update the
 * row of the key passed in. Methods that refuse a key or an empty code answer -1.
 */
#include "pat/mcustomer.h"

#include "pat/recordsupport.h"
#include "registers/objectregister.h"

namespace vorlix
{

using namespace pat;

namespace
{

    // The customer's columns after id_txt, as insert and update write them.
    void programColumns(const TMCustomer& c, ColumnValues& columns)
    {
        columns.text(QStringLiteral("firm"), c.firm);
        columns.text(QStringLiteral("street"), c.street);
        columns.text(QStringLiteral("zip"), c.zip);
        columns.text(QStringLiteral("post"), c.post);
        columns.text(QStringLiteral("firstname"), c.firstname);
        columns.text(QStringLiteral("lastname"), c.lastname);
        columns.text(QStringLiteral("phone"), c.phone);
        columns.text(QStringLiteral("fax"), c.fax);
        columns.text(QStringLiteral("email"), c.email);
        columns.text(QStringLiteral("address"), c.address);
    }

    // Address2 firm, Address1 street, Postcode zip, Address3 town.
    void meggerAddress(const TMCustomer& c, ColumnValues& columns)
    {
        columns.text(QStringLiteral("Address2"), c.firm);
        columns.text(QStringLiteral("Address1"), c.street);
        columns.text(QStringLiteral("Postcode"), c.zip);
        columns.text(QStringLiteral("Address3"), c.post);
    }

    void benningColumns(const TMCustomer& c, ColumnValues& columns)
    {
        columns.text(QStringLiteral("Ansprechpartner_Abteilung"), c.firm);
        columns.text(QStringLiteral("Kunden_Strasse"), c.street);
        columns.text(QStringLiteral("Kunden_PLZ"), c.zip);
        columns.text(QStringLiteral("Kunden_Wohnort"), c.post);
        columns.text(QStringLiteral("Kunden_Rufnummer"), c.phone);
        columns.text(QStringLiteral("Kunden_Fax"), c.fax);
        columns.text(QStringLiteral("Kunden_Email"), c.email);
    }

    // Each name becomes "name = ?" and the values are bound in the same order, those of the WHERE
    // last: two columns and a key give "UPDATE Kunden SET a = ?, b = ? WHERE Kunden_Index = ?"
    // with three values. Table, names and where become SQL text as they are, so data may come in
    // only through the values.
    bool testerUpdate(TesterDb& db, const QString& table, const ColumnValues& columns, const QString& where,
        const QVariantList& whereValues)
    {
        QStringList sets;
        for (const QString& name : columns.names)
            sets.append(name + QStringLiteral(" = ?"));
        return db.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where),
            columns.values + whereValues);
    }

} // namespace

QString TMCustomer::ComposeAddress(const QString& street, const QString& zip, const QString& post)
{
    // The vorlix:: is needed: without it the name would find this member itself and recurse
    // without end.
    return vorlix::ComposeAddress(street, zip, post);
}

namespace
{

    const QString CustomerColumns = QStringLiteral("SELECT id, id_txt, firm, address, street, zip, post, nip, firstname, "
                                                  "lastname, phone, fax, email FROM customers");

    void fromRow(const QVariantList& r, TMCustomer& c)
    {
        c.id = r[0].toInt();
        // The order follows CustomerColumns after id, so text i comes from r[i + 1]: i = 2 is
        // address, r[3]. A column added or moved there needs the same change here and in the count
        // of 12.
        QString* texts[] = { &c.id_txt, &c.firm, &c.address, &c.street, &c.zip, &c.post, &c.nip, &c.firstname,
            &c.lastname, &c.phone, &c.fax, &c.email };
        for (int i = 0; i < 12; ++i)
            *texts[i] = TextValue(r[i + 1]);
    }

} // namespace

int TMCustomer::Load(const QSqlDatabase& db, int key)
{
    if (key < 0)
        return -1;
    std::vector<QVariantList> rows;
    // The record is filled only after exactly one row has come back, so a failed load leaves its
    // fields as they were.
    if (!ProgramSelect(db, CustomerColumns + QStringLiteral(" WHERE id = ?"), { key }, &rows) || rows.size() != 1)
        return -1;
    fromRow(rows.front(), *this);
    return id == key ? key : -1;
}

QHash<int, TMCustomer> TMCustomer::LoadMany(const QSqlDatabase& db, const QList<int>& keys)
{
    QHash<int, TMCustomer> loaded;
    loaded.reserve(keys.size());
    // operator[] creates the entry that fromRow fills; a failed select discards what was
    // collected, so an empty hash means an error or no match.
    if (!ProgramSelectByIds(db, CustomerColumns, keys, [&loaded](const QVariantList& row) {
            fromRow(row, loaded[row[0].toInt()]);
        }))
        return {};
    return loaded;
}

int TMCustomer::FindByCode(const QSqlDatabase& db, const QString& code) const
{
    return ProgramFindCode(db, QStringLiteral("customers"), QStringLiteral("id_txt"), code);
}

int TMCustomer::Save(const QSqlDatabase& db, int key)
{
    if (id < 0) {
        id = Insert(db);
        return int(id);
    }
    Update(db, key);
    return int(id);
}

int TMCustomer::Insert(const QSqlDatabase& db)
{
    // Recomposed from its parts, so an address set by hand is replaced on insert; Update writes
    // address as it stands.
    address = ComposeAddress(street, zip, post);
    ColumnValues columns;
    columns.add(QStringLiteral("id_txt"), id_txt);
    programColumns(*this, columns);
    return ProgramInsert(db, QStringLiteral("customers"), columns);
}

int TMCustomer::Update(const QSqlDatabase& db, int key)
{
    if (key < 0)
        return -1;
    ColumnValues columns;
    columns.add(QStringLiteral("id_txt"), id_txt);
    programColumns(*this, columns);
    return ProgramUpdate(db, QStringLiteral("customers"), columns, key) ? key : -1;
}

std::optional<QStringList> TMCustomer::GetObjectIds(const QSqlDatabase& db, int type) const
{
    if (!db.isOpen())
        return std::nullopt;
    std::vector<QVariantList> rows;
    // 0 is a type to filter by like the others; only a negative type drops the condition.
    const bool ok = type >= 0
        ? ProgramSelect(db, QStringLiteral("SELECT id FROM objects WHERE customer_id = ? AND type = ? ORDER BY id"),
              { id, type }, &rows)
        : ProgramSelect(db, QStringLiteral("SELECT id FROM objects WHERE customer_id = ? ORDER BY id"), { id }, &rows);
    if (!ok)
        return std::nullopt;
    // No objects gives an empty list, which callers can tell from the nullopt of a closed database
    // or a failed select.
    QStringList ids;
    for (const QVariantList& row : rows)
        ids.append(QString::number(row.value(0).toLongLong()));
    return ids;
}

qint64 TMCustomer::FindInMegger(TesterDb& db, const QString& code) const
{
    return TesterFindCode(db, QStringLiteral("Client"), QStringLiteral("ClientIndex"), QStringLiteral("ClientId"), code);
}

qint64 TMCustomer::SaveToMegger(TesterDb& db, qint64 key)
{
    if (id < 0) {
        id = InsertIntoMegger(db);
        return id;
    }
    UpdateInMegger(db, key);
    return id;
}

qint64 TMCustomer::InsertIntoMegger(TesterDb& db)
{
    if (id_txt.isEmpty())
        return -1;
    ColumnValues client;
    client.add(QStringLiteral("ClientId"), id_txt);
    meggerAddress(*this, client);
    // Client goes first because its new key links the Location row. The pair counts as one: if
    // Location fails the answer is -1, although the Client insert went through.
    const qint64 clientIndex = TesterInsert(db, QStringLiteral("Client"), client);
    if (clientIndex <= 0)
        return -1;
    ColumnValues location;
    location.add(QStringLiteral("ClientIndex"), clientIndex);
    meggerAddress(*this, location);
    location.add(QStringLiteral("LocationId"), id_txt);
    const qint64 locationIndex = TesterInsert(db, QStringLiteral("Location"), location);
    return locationIndex > 0 ? clientIndex : -1;
}

qint64 TMCustomer::UpdateInMegger(TesterDb& db, qint64 key)
{
    if (key < 0 || id_txt.isEmpty())
        return -1;
    ColumnValues client;
    client.add(QStringLiteral("ClientId"), id_txt);
    meggerAddress(*this, client);
    if (!testerUpdate(db, QStringLiteral("Client"), client, QStringLiteral("ClientIndex = ?"), { key }))
        return -1;
    ColumnValues location;
    location.add(QStringLiteral("LocationId"), id_txt);
    meggerAddress(*this, location);
    // A client can have further sites: TMObject::InsertIntoMegger adds rows whose LocationId is
    // the appliance's code. Matching the customer's code as well keeps their addresses out of this
    // update.
    if (!testerUpdate(db, QStringLiteral("Location"), location, QStringLiteral("ClientIndex = ? AND LocationId = ?"),
            { key, id_txt }))
        return -1;
    return key;
}

qint64 TMCustomer::FindInBenning(TesterDb& db, const QString& code) const
{
    return TesterFindCode(db, QStringLiteral("Kunden"), QStringLiteral("Kunden_Index"), QStringLiteral("Kunden_Name"),
        code);
}

qint64 TMCustomer::LoadFromBenning(TesterDb& db, qint64 key)
{
    if (key < 0)
        return -1;
    std::vector<TesterRow> rows;
    if (!db.Select(QStringLiteral("SELECT Kunden_Index, Kunden_Name, Ansprechpartner_Abteilung, Kunden_Strasse, "
                                  "Kunden_PLZ, Kunden_Wohnort, Kunden_Rufnummer, Kunden_Fax, Kunden_Email "
                                  "FROM Kunden WHERE Kunden_Index = ? ORDER BY Kunden_Index"),
            { key }, &rows)
        || rows.empty())
        return -1;
    const TesterRow& r = rows.front();
    id = r[0].toLongLong();
    id_txt = TextValue(r[1]);
    // An empty Ansprechpartner_Abteilung falls back to the code: Kunden_Name "K7" gives firm "K7".
    // id_txt must therefore be set first.
    firm = TextValue(r[2]).isEmpty() ? id_txt : TextValue(r[2]);
    street = TextValue(r[3]);
    zip = TextValue(r[4]);
    post = TextValue(r[5]);
    // The select brings nothing for these three, so they are cleared to keep a reused record from
    // carrying another customer's values.
    nip.clear();
    firstname.clear();
    lastname.clear();
    phone = TextValue(r[6]);
    fax = TextValue(r[7]);
    email = TextValue(r[8]);
    address = ComposeAddress(street, zip, post);
    return id == key ? key : -1;
}

qint64 TMCustomer::SaveToBenning(TesterDb& db, qint64 key)
{
    if (id < 0) {
        id = InsertIntoBenning(db);
        return id;
    }
    UpdateInBenning(db, key);
    return id;
}

qint64 TMCustomer::InsertIntoBenning(TesterDb& db)
{
    if (id_txt.isEmpty())
        return -1;
    ColumnValues columns;
    columns.add(QStringLiteral("Kunden_Name"), id_txt);
    benningColumns(*this, columns);
    const qint64 key = TesterInsert(db, QStringLiteral("Kunden"), columns);
    // A key of 0 also counts as failure, so SaveToBenning then keeps -1 in id and the record still
    // stands for no row.
    return key > 0 ? key : -1;
}

qint64 TMCustomer::UpdateInBenning(TesterDb& db, qint64 key)
{
    if (key < 0 || id_txt.isEmpty())
        return -1;
    ColumnValues columns;
    columns.add(QStringLiteral("Kunden_Name"), id_txt);
    benningColumns(*this, columns);
    return testerUpdate(db, QStringLiteral("Kunden"), columns, QStringLiteral("Kunden_Index = ?"), { key }) ? key : -1;
}

} // namespace vorlix
