/*
 * Carries one appliance between the program's objects table and the tester databases. Program rows
 * are read by column position into a reset record; writes gather their columns in a ColumnValues
 * and are refused without a customer. customer_id belongs to the database in use: the program's
 * customer id on one side, the tester's own client key when an appliance is written to or read
 * from a tester, so callers have to swap it when they cross over. The step word of a Benning row
 * also gives class and standard, and the sequence text is the first choice for a Megger test
 * group.
 */
#include "pat/mobject.h"

#include "pat/recordsupport.h"


#include <cmath>

namespace vorlix
{

using namespace pat;

namespace
{

    // Insert order after customer_id (Update: id_txt first, then the rest).
    void programColumns(const TMObject& o, ColumnValues& columns, bool withCode)
    {
        // Insert passes true; Update has already added id_txt itself and passes false, so that the
        // column is not listed twice.
        if (withCode)
            columns.text(QStringLiteral("id_txt"), o.id_txt);
        columns.text(QStringLiteral("description"), o.description);
        columns.text(QStringLiteral("address"), o.address);
        columns.text(QStringLiteral("voltage"), o.voltage);
        columns.integer(QStringLiteral("type"), o.type);
        columns.text(QStringLiteral("serial_number"), o.serial_number);
        columns.text(QStringLiteral("appliance_class"), o.appliance_class);
        columns.real(QStringLiteral("nominal_power"), o.nominal_power);
        columns.real(QStringLiteral("line_length"), o.line_length);
        columns.integer(QStringLiteral("line_cross"), o.line_cross, 1);
        columns.integer(QStringLiteral("conductors_number"), o.conductors_number, 1);
        columns.real(QStringLiteral("output_voltage"), o.output_voltage);
        columns.text(QStringLiteral("test_stadard"), o.test_stadard);
        columns.integer(QStringLiteral("test_interval"), o.test_interval, 1);
        columns.date(QStringLiteral("test_date"), o.test_date);
        columns.date(QStringLiteral("test_nextdate"), o.test_nextdate);
        columns.real(QStringLiteral("nominal_current"), o.nominal_current);
        columns.real(QStringLiteral("impedance_voltage"), o.impedance_voltage);
        columns.text(QStringLiteral("benning_sequence"), o.benning_sequence);
        columns.text(QStringLiteral("trafo_couplage"), o.trafo_couplage);
    }

    bool set(const QVariant& v) { return v.isValid() && !v.isNull(); }

    // MeggerSeconds of now. The zone's offset is looked up once a minute:
    // asking the time zone for every appliance costs more than its insert.
    qint64 nowInMeggerSeconds()
    {
        thread_local bool known = false;
        thread_local qint64 offsetAt = 0;
        thread_local int offset = 0;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Looked up on the first call, after 60 seconds, and when the clock was set back, which
        // would otherwise keep the old offset in use for long. After a daylight saving change the
        // offset can lag by up to a minute.
        if (!known || now < offsetAt || now - offsetAt >= 60) {
            known = true;
            offset = QDateTime::currentDateTime().offsetFromUtc();
            offsetAt = now;
        }
        // Epoch seconds plus the offset give the local wall clock read as UTC, as in
        // MeggerSeconds: 1700000000 in a zone one hour ahead becomes 1700003600.
        return now + offset;
    }

} // namespace

QString TMObject::ClassOfSteps(qint64 steps)
{
    const quint32 word = quint32(steps);
    if (word & 0x200000)
        return QStringLiteral("I");
    if (word & 0x400000)
        return QStringLiteral("II");
    if (word & 0x800000)
        return QStringLiteral("III");
    return QStringLiteral("I");
}

// One bit of the mask is enough. 0x404000 gives "VDE 0751-1" here and "II" in ClassOfSteps, as the
// two read separate bits; 0 gives "VDE 0701-0702".
QString TMObject::StandardOfSteps(qint64 steps)
{
    // The medical sequences; 0x2000000 is the bit all four of them carry.
    constexpr quint32 medical = 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x2000000 | 0x4000000 | 0x8000000 | 0x10000000
        | 0x20000000;
    return (quint32(steps) & medical) ? QStringLiteral("VDE 0751-1") : QStringLiteral("VDE 0701-0702");
}

// Relabels the local date and time as UTC without converting: 01:00 on 1 January 1970 gives 3600
// whatever the time zone. toUTC() would shift it by the zone's offset.
qint64 TMObject::MeggerSeconds(const QDateTime& local)
{
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

namespace
{

    // fromRow reads by position, so a column added or moved here needs its index changed there.
    const QString ObjectColumns = QStringLiteral(
        "SELECT id, customer_id, description, address, voltage, id_txt, type, serial_number, appliance_class, "
        "nominal_power, line_length, line_cross, conductors_number, output_voltage, test_stadard, test_interval, "
        "test_date, test_nextdate, nominal_current, impedance_voltage, benning_sequence, trafo_couplage FROM objects");

    // A record reused for the next appliance must carry nothing of the last
    // one into a tester: a NULL column reads as not set.
    void fromRow(const QVariantList& r, TMObject& o)
    {
        // Not a column but a setting of the caller, so it has to survive the reset below.
        const bool siteSetting = o.MeggerCustomerLocation;
        o = TMObject();
        o.MeggerCustomerLocation = siteSetting;
        o.id = r[0].toLongLong();
        const auto text = [&r](int i, QString& field) {
            if (set(r[i]))
                field = r[i].toString();
        };
        const auto integer = [&r](int i, auto& field) {
            if (set(r[i]))
                field = r[i].toInt();
        };
        const auto real = [&r](int i, double& field) {
            if (set(r[i]))
                field = r[i].toDouble();
        };
        const auto date = [&r](int i, QDateTime& field) {
            if (set(r[i]))
                field = DateTimeValue(r[i]);
        };
        if (set(r[1]))
            o.customer_id = r[1].toLongLong();
        text(2, o.description);
        text(3, o.address);
        text(4, o.voltage);
        text(5, o.id_txt);
        integer(6, o.type);
        text(7, o.serial_number);
        text(8, o.appliance_class);
        real(9, o.nominal_power);
        real(10, o.line_length);
        // A real in the table; halves go to the even neighbour.
        if (set(r[11]))
            o.line_cross = int(std::nearbyint(r[11].toDouble()));
        integer(12, o.conductors_number);
        real(13, o.output_voltage);
        text(14, o.test_stadard);
        integer(15, o.test_interval);
        date(16, o.test_date);
        date(17, o.test_nextdate);
        real(18, o.nominal_current);
        real(19, o.impedance_voltage);
        text(20, o.benning_sequence);
        text(21, o.trafo_couplage);
    }

} // namespace

int TMObject::Load(const QSqlDatabase& db, int key)
{
    if (key < 0 || !db.isOpen())
        return -1;
    std::vector<QVariantList> rows;
    if (!ProgramSelect(db, ObjectColumns + QStringLiteral(" WHERE id = ?"), { key }, &rows) || rows.size() != 1)
        return -1;
    fromRow(rows.front(), *this);
    return id == key ? key : -1;
}

// Rows are appended as they arrive, so callers must match by id and not by the position of a key.
// An error empties the result even when some rows had already been read.
std::vector<TMObject> TMObject::LoadMany(const QSqlDatabase& db, const QList<int>& keys)
{
    std::vector<TMObject> loaded;
    loaded.reserve(size_t(keys.size()));
    if (!db.isOpen() || !ProgramSelectByIds(db, ObjectColumns, keys, [&loaded](const QVariantList& row) {
            fromRow(row, loaded.emplace_back());
        }))
        return {};
    return loaded;
}

int TMObject::Save(const QSqlDatabase& db, int key)
{
    if (id < 0) {
        id = Insert(db);
        return int(id);
    }
    // An update answers key, or -1 when it was refused or failed.
    return Update(db, key);
}

int TMObject::Insert(const QSqlDatabase& db)
{
    if (!db.isOpen() || customer_id <= 0)
        return -1;
    ColumnValues columns;
    columns.add(QStringLiteral("customer_id"), customer_id);
    programColumns(*this, columns, true);
    return ProgramInsert(db, QStringLiteral("objects"), columns);
}

int TMObject::Update(const QSqlDatabase& db, int key)
{
    if (key < 0 || !db.isOpen() || customer_id <= 0)
        return -1;
    ColumnValues columns;
    columns.add(QStringLiteral("id_txt"), id_txt);
    columns.add(QStringLiteral("customer_id"), customer_id);
    programColumns(*this, columns, false);
    return ProgramUpdate(db, QStringLiteral("objects"), columns, key) ? key : -1;
}

int TMObject::FindByCode(const QSqlDatabase& db, const QString& code) const
{
    return ProgramFindCode(db, QStringLiteral("objects"), QStringLiteral("id_txt"), code);
}

qint64 TMObject::FindInMegger(TesterDb& db, const QString& code) const
{
    return TesterFindCode(db, QStringLiteral("Asset"), QStringLiteral("AssetIndex"), QStringLiteral("AssetId"), code);
}

// The key is ignored: a record whose id is 0 or more is taken as already in the tester, and
// nothing is written.
qint64 TMObject::SaveToMegger(TesterDb& db, qint64)
{
    if (id < 0)
        id = InsertIntoMegger(db);
    return id;
}

// Adds the asset with its site and test group. With MeggerCustomerLocation set the client's only
// site is used; otherwise, or when there is no single one, the appliance gets a site under its own
// code. Failed() is asked between the steps, because a failed query would otherwise look like an
// empty answer and lead to surplus rows.
qint64 TMObject::InsertIntoMegger(TesterDb& db)
{
    if (customer_id <= 0 || id_txt.isEmpty())
        return -1;
    qint64 location = -1;
    // Sites of the client before this asset: one is its site; none, and the one added here is.
    qsizetype sites = -1;
    if (MeggerCustomerLocation && MeggerSites && MeggerSites->contains(customer_id)) {
        location = MeggerSites->value(customer_id);
    } else if (MeggerCustomerLocation) {
        std::vector<TesterRow> rows;
        if (db.Select(QStringLiteral("SELECT LocationIndex FROM Location WHERE ClientIndex = ?"), { customer_id }, &rows)) {
            // No row: the site added below becomes the client's and sites turns 1. One row: it is
            // used. Three rows: none is chosen, a site is added and sites turns -1. Only the first
            // two cases are kept in MeggerSites.
            sites = qsizetype(rows.size());
            if (rows.size() == 1)
                location = rows.front().value(0).toLongLong();
        }
    }
    if (db.Failed())
        return -1;
    if (location <= 0) {
        ColumnValues site;
        site.add(QStringLiteral("ClientIndex"), customer_id);
        site.text(QStringLiteral("Address1"), address);
        site.add(QStringLiteral("LocationId"), id_txt);
        location = TesterInsert(db, QStringLiteral("Location"), site);
        if (db.Failed())
            return -1;
        // A site added with the setting off ends at -1 as well, since it belongs to this appliance
        // alone; kept, it would be handed to the client's next one.
        sites = sites == 0 ? 1 : -1;
    }
    if (MeggerSites && sites == 1 && location > 0)
        MeggerSites->insert(customer_id, location);
    // Without a test sequence too: the class's group ("E-SC1", "E-SC2"), so
    // that the tester tests the appliance and its results read back.
    const qint64 group = FindTestGroupInMegger(db, benning_sequence);
    if (db.Failed())
        return -1;
    ColumnValues asset(8);
    if (location > 0)
        asset.add(QStringLiteral("LocationIndex"), location);
    asset.add(QStringLiteral("AssetId"), id_txt);
    asset.text(QStringLiteral("Description"), description);
    asset.text(QStringLiteral("RoomId"), voltage);
    asset.text(QStringLiteral("SerialNumber"), serial_number);
    asset.add(QStringLiteral("DateTimeAdded"), nowInMeggerSeconds());
    asset.integer(QStringLiteral("RetestFrequency"), test_interval, 1);
    // No group found stays NULL: the tester takes -1 for a group of its own.
    if (group > 0)
        asset.add(QStringLiteral("TestGroupIndex"), group);
    return TesterInsert(db, QStringLiteral("Asset"), asset);
}

// Looks for a group named like code, then for the class's own. An empty code with class "I" asks
// only for "E-SC1"; an unknown code with class "II" asks for "E-SC2" next. For other classes
// second stays code, and if that is empty too the answer is -1 without a query.
qint64 TMObject::FindTestGroupInMegger(TesterDb& db, const QString& code) const
{
    const auto one = [&db](const QString& groupCode) -> qint64 {
        std::vector<TesterRow> rows;
        if (db.Select(QStringLiteral("SELECT TestGroupIndex FROM TestGroup WHERE TestGroupId = ?"), { groupCode },
                &rows)
            && rows.size() == 1)
            return rows.front().value(0).toLongLong();
        return -1;
    };
    const qint64 direct = code.isEmpty() ? -1 : one(code);
    // A failed select also gives -1, so Failed() is what stops it from passing for a missing
    // group.
    if (direct >= 0 || db.Failed())
        return direct;
    QString second = code;
    if (appliance_class == QLatin1String("I"))
        second = QStringLiteral("E-SC1");
    else if (appliance_class == QLatin1String("II"))
        second = QStringLiteral("E-SC2");
    return second.isEmpty() ? -1 : one(second);
}

qint64 TMObject::FindInBenning(TesterDb& db, const QString& code) const
{
    return TesterFindCode(db, QStringLiteral("Geraete"), QStringLiteral("Geraete_Index"), QStringLiteral("Geraete_ID"),
        code);
}

qint64 TMObject::LoadFromBenning(TesterDb& db, qint64 key)
{
    if (key < 0)
        return -1;
    std::vector<TesterRow> rows;
    if (!db.Select(QStringLiteral("SELECT Geraete_Index, Geraete_ID, Geraete_Kunden_Index, Geraete_Bezeichnung, "
                                  "Geraete_SN, Geraete_Nennleistung, Geraete_Leitungslaenge, Geraete_U_Ausgang, "
                                  "Geraete_Pruefintervall, Geraete_Pruefdatum, Geraete_Datum_Naechste_Pruefung, "
                                  "Geraete_Leitungsquerschnitt, Geraete_Anz_Leiter, Geraete_Pruefablauf, "
                                  "Geraete_Pruefablauf_Index FROM Geraete WHERE Geraete_Index = ?"),
            { key }, &rows)
        || rows.size() != 1)
        return -1;
    const TesterRow& r = rows.front();
    id = r[0].toLongLong();
    if (set(r[1]))
        id_txt = r[1].toString();
    if (set(r[2]))
        customer_id = r[2].toLongLong();
    if (set(r[3]))
        description = r[3].toString();
    type = 1;
    if (set(r[4]))
        serial_number = r[4].toString();
    if (set(r[5]))
        nominal_power = r[5].toDouble();
    if (set(r[6]))
        line_length = r[6].toDouble();
    if (set(r[7]))
        output_voltage = r[7].toDouble();
    if (set(r[8]))
        test_interval = r[8].toInt();
    if (set(r[9]))
        test_date = DateTimeValue(r[9]);
    if (set(r[10]))
        test_nextdate = DateTimeValue(r[10]);
    // Whole numbers here: the fraction is cut off.
    if (set(r[11]))
        line_cross = int(std::trunc(r[11].toDouble()));
    if (set(r[12]))
        conductors_number = int(std::trunc(r[12].toDouble()));
    // Not part of this select, so they are reset instead of keeping values of an earlier load.
    nominal_current = -1.0;
    impedance_voltage = -1.0;
    // Both parts are needed. Steps 4 and index 3 give "4003", which SetSequence splits again into
    // 4 and 3; the index has to stay below 1000 for that.
    if (set(r[13]) && set(r[14]))
        benning_sequence = QString::number(r[13].toLongLong() * 1000 + r[14].toLongLong());
    trafo_couplage.clear();
    // NULL steps count as 0 and so give class "I" and "VDE 0701-0702".
    const qint64 steps = set(r[13]) ? r[13].toLongLong() : 0;
    appliance_class = ClassOfSteps(steps);
    test_stadard = StandardOfSteps(steps);
    return id == key ? key : -1;
}

qint64 TMObject::SaveToBenning(TesterDb& db, qint64)
{
    if (id < 0)
        id = InsertIntoBenning(db);
    return id;
}

qint64 TMObject::InsertIntoBenning(TesterDb& db)
{
    if (customer_id <= 0 || id_txt.isEmpty())
        return -1;
    ColumnValues columns(14);
    columns.add(QStringLiteral("Geraete_ID"), id_txt);
    columns.integer(QStringLiteral("Geraete_Kunden_Index"), customer_id, 1);
    columns.text(QStringLiteral("Geraete_Bezeichnung"), description);
    columns.text(QStringLiteral("Geraete_SN"), serial_number);
    columns.real(QStringLiteral("Geraete_Nennleistung"), nominal_power);
    columns.real(QStringLiteral("Geraete_Leitungslaenge"), line_length);
    columns.integer(QStringLiteral("Geraete_Leitungsquerschnitt"), line_cross, 1);
    columns.integer(QStringLiteral("Geraete_Anz_Leiter"), conductors_number, 1);
    columns.real(QStringLiteral("Geraete_U_Ausgang"), output_voltage);
    columns.integer(QStringLiteral("Geraete_Pruefintervall"), test_interval, 1);
    // SetSequence clears its earlier result, so a reused record does not hand on the last
    // appliance's sequence.
    sequence.SetSequence(benning_sequence);
    // The four columns go in together or not at all: a text that matches no sequence, or an id
    // such as 4000 with index 0, leaves them out.
    if (sequence.SequenceIndex > 0) {
        columns.add(QStringLiteral("Geraete_Pruefoptionen"), sequence.TestOptions);
        columns.add(QStringLiteral("Geraete_Pruefablauf_Name"), sequence.SequenceName);
        columns.add(QStringLiteral("Geraete_Pruefablauf"), sequence.SequenceSteps);
        columns.add(QStringLiteral("Geraete_Pruefablauf_Index"), sequence.SequenceIndex);
    }
    return TesterInsert(db, QStringLiteral("Geraete"), columns);
}

} // namespace vorlix
