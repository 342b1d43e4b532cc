/*
 * Carries one performer from a tester's result to the users table. The two readers differ only in
 * their statement and share one helper, which resets id so that a following Save inserts. Insert
 * and Update write through one common column list. Save does not look for an existing performer of
 * the same last name, so a caller that wants no second row has to look first.
 */
#include "pat/muser.h"

#include "pat/recordsupport.h"

namespace vorlix
{

using namespace pat;

namespace
{

    // One list serves Insert and Update, so a further column is added here once. id is left out:
    // an insert answers it and an update names its row by key.
    void columnsOf(const TMUser& u, ColumnValues& columns)
    {
        columns.add(QStringLiteral("lastname"), u.lastname);
        columns.text(QStringLiteral("firstname"), u.firstname);
        columns.text(QStringLiteral("firm"), u.firm);
        columns.text(QStringLiteral("street"), u.street);
        columns.text(QStringLiteral("zip"), u.zip);
        columns.text(QStringLiteral("post"), u.post);
        columns.text(QStringLiteral("nip"), u.nip);
        columns.text(QStringLiteral("leg_name"), u.leg_name);
        columns.text(QStringLiteral("leg_no"), u.leg_no);
        columns.text(QStringLiteral("password"), u.password);
        columns.integer(QStringLiteral("leg_datecheck"), u.leg_datecheck);
        columns.date(QStringLiteral("leg_date"), u.leg_date);
        columns.integer(QStringLiteral("add2newprot"), u.add2newprot);
        columns.text(QStringLiteral("func"), u.func);
        columns.text(QStringLiteral("leg_doc"), u.leg_doc);
        columns.integer(QStringLiteral("leg_print"), u.leg_print);
        columns.text(QStringLiteral("leg_name2"), u.leg_name2);
        columns.text(QStringLiteral("leg_no2"), u.leg_no2);
        columns.date(QStringLiteral("leg_date2"), u.leg_date2);
        columns.integer(QStringLiteral("isadmin"), u.isadmin);
        columns.text(QStringLiteral("leg_stamp"), u.leg_stamp);
        columns.integer(QStringLiteral("notactive"), u.notactive);
    }

    int readOperator(TMUser& u, TesterDb& db, const QString& statement, qint64 index)
    {
        if (index < 0)
            return -1;
        // An id kept from an earlier record would send the next Save to Update instead of Insert.
        u.id = -1;
        u.func = QStringLiteral("Wykonał"); // untranslated: stored function
        std::vector<TesterRow> rows;
        // Only a single row with a valid value sets the name.
        if (db.Select(statement, { index }, &rows) && rows.size() == 1 && rows.front().value(0).isValid())
            u.lastname = rows.front().value(0).toString();
        return -1;
    }

} // namespace

int TMUser::Save(const QSqlDatabase& db, int key)
{
    // The new key is kept in id, so a second Save of the same record updates.
    if (id < 0) {
        id = Insert(db);
        return int(id);
    }
    // key picks the row, while id is what is answered: with id 7 and key 9, row 9 is updated and 7
    // returned.
    Update(db, key);
    return int(id);
}

int TMUser::Insert(const QSqlDatabase& db)
{
    // The trim is for this test only; the name itself is passed on with its spaces.
    if (lastname.trimmed().isEmpty())
        return -1;
    ColumnValues columns;
    columnsOf(*this, columns);
    return ProgramInsert(db, QStringLiteral("users"), columns);
}

int TMUser::Update(const QSqlDatabase& db, int key)
{
    if (key < 0)
        return -1;
    ColumnValues columns;
    columnsOf(*this, columns);
    return ProgramUpdate(db, QStringLiteral("users"), columns, key) ? key : -1;
}

int TMUser::FindIdByLastname(const QSqlDatabase& db, const QString& name) const
{
    if (name.isEmpty())
        return -1;
    std::vector<QVariantList> rows;
    // A failed read gives -1 as well, so -1 alone does not prove that the name is free.
    if (!ProgramSelect(db, QStringLiteral("SELECT id FROM users WHERE lastname = ?"), { name }, &rows)
        || rows.size() != 1)
        return -1;
    return rows.front().value(0).toInt();
}

int TMUser::ReadFromMegger(TesterDb& db, qint64 testResultIndex)
{
    return readOperator(*this, db,
        QStringLiteral("SELECT UserName FROM TestResult WHERE TestResultIndex = ?"), testResultIndex);
}

int TMUser::ReadFromBenning(TesterDb& db, qint64 resultIndex)
{
    return readOperator(*this, db,
        QStringLiteral("SELECT Ergebnisse_Pruefername FROM Ergebnisse WHERE Ergebnisse_Index = ?"),
        resultIndex);
}

} // namespace vorlix
