/*
 * Stores a meter in the program's meters table and fills one from a tester's database. The two
 * loaders set defaults first, let the tester's values replace them and leave id at -1. A caller
 * can then look for a matching row with Find, whose result it has to put into id itself, since
 * Save inserts while id is below 0.
 */
#include "pat/mmeter.h"

#include "pat/recordsupport.h"

namespace vorlix
{

using namespace pat;

namespace
{

    const QString TesterDescription = QStringLiteral("Tester urządzeń przenośnych"); // untranslated: stored

    void columnsOf(const TMMeter& m, ColumnValues& columns)
    {
        // Insert and Update share this list, so a column added here is written by both.
        columns.add(QStringLiteral("type"), m.type);
        columns.text(QStringLiteral("description"), m.description);
        columns.text(QStringLiteral("serial"), m.serial);
        columns.integer(QStringLiteral("leg_datecheck"), m.leg_datecheck);
        columns.date(QStringLiteral("leg_date"), m.leg_date);
        columns.text(QStringLiteral("leg_doc"), m.leg_doc);
        columns.integer(QStringLiteral("leg_print"), m.leg_print);
        columns.integer(QStringLiteral("notactive"), m.notactive);
        columns.integer(QStringLiteral("add2newprot"), m.add2newprot);
    }

} // namespace

int TMMeter::Find(const QSqlDatabase& db, const QString& serial, const QString& type) const
{
    if (serial.isEmpty() && type.isEmpty())
        return -1;
    std::vector<QVariantList> rows;
    // The serial wins: with both given, type is not compared at all. Among several matches the
    // lowest id is taken.
    const bool ok = serial.isEmpty()
        ? ProgramSelect(
            db, QStringLiteral("SELECT id FROM meters WHERE type = ? ORDER BY id"), { type }, &rows)
        : ProgramSelect(
            db, QStringLiteral("SELECT id FROM meters WHERE serial = ? ORDER BY id"), { serial }, &rows);
    if (!ok || rows.empty())
        return -1;
    return rows.front().value(0).toInt();
}

int TMMeter::Save(const QSqlDatabase& db, int key)
{
    if (id < 0) {
        id = Insert(db);
        return int(id);
    }
    Update(db, key);
    return int(id);
}

int TMMeter::Insert(const QSqlDatabase& db)
{
    ColumnValues columns;
    columnsOf(*this, columns);
    return ProgramInsert(db, QStringLiteral("meters"), columns);
}

int TMMeter::Update(const QSqlDatabase& db, int key)
{
    if (key < 0)
        return -1;
    ColumnValues columns;
    columnsOf(*this, columns);
    return ProgramUpdate(db, QStringLiteral("meters"), columns, key) ? key : -1;
}

qint64 TMMeter::LoadFromMegger(TesterDb& db)
{
    id = -1;
    description = TesterDescription;
    type = QStringLiteral("Megger PAT");
    // Only a single row with a non-null value overwrites *field. With Model missing, type
    // therefore stays "Megger PAT".
    const auto parameter = [&db](const QString& name, QString* field) {
        std::vector<TesterRow> rows;
        if (db.Select(QStringLiteral("SELECT Value FROM CurrentParameters WHERE Name = ?"), { name }, &rows)
            && rows.size() == 1 && !rows.front().value(0).isNull() && rows.front().value(0).isValid())
            *field = rows.front().value(0).toString();
    };
    parameter(QStringLiteral("Model"), &type);
    parameter(QStringLiteral("SerialNumber"), &serial);
    return id;
}

qint64 TMMeter::LoadFromBenning(TesterDb& db, qint64 resultKey)
{
    id = -1;
    description = TesterDescription;
    type = QStringLiteral("Bennint PAT");
    std::vector<TesterRow> rows;
    // One result row names the tester; without it the default type above remains.
    if (db.Select(QStringLiteral("SELECT Ergebnisse_Messgeraet FROM Ergebnisse WHERE Ergebnisse_Index = ?"),
            { resultKey }, &rows)
        && rows.size() == 1 && rows.front().value(0).isValid())
        type = rows.front().value(0).toString();
    // Cleared because this select yields no serial, so that a Find with this record's serial and
    // type goes by the type.
    serial.clear();
    return id;
}

} // namespace vorlix
