/*
 * Changes protocols in the prot table and repairs their structure rows. SetFlag and SetStatus
 * treat each id alone: read the row, pass over one that already has the value, test the lock, then
 * the right, then write, and sort the id into the matching list of Outcome. No transaction spans
 * the ids, so earlier changes stay when a later one fails. RepairStructure, in contrast, does all
 * its steps in one transaction. Database errors are handed back as text.
 */
#include "registers/protactions.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix::ProtActions
{

namespace
{

    // found stays false both when the row is gone and when the query failed; only the error text
    // tells which. Creator and status are -1 for NULL, while flag keeps its QVariant so that NULL
    // can be told from 0.
    struct Header {
        bool found = false;
        QVariant flag;
        int creator = -1;
        int status = -1;
    };

    Header readHeader(TDataProt& database, int id, const QString& flagField, QString* error)
    {
        Header header;
        QSqlQuery q(database.Connection());
        // flagField is one of two fixed names, never outside text.
        const QString flag = flagField.isEmpty() ? QStringLiteral("NULL") : flagField;
        // Without a flag field, as SetStatus calls it, a literal NULL fills column 0, so creator
        // and status remain columns 1 and 2.
        if (!q.prepare(QStringLiteral("SELECT %1, user_createdby_id, status_id FROM prot WHERE id = :ID").arg(flag))) {
            *error = DatabaseErrorText(q.lastError());
            return header;
        }
        BindValues(q, database.DatabaseDialect(), { { QStringLiteral("ID"), id } });
        if (!q.exec()) {
            *error = DatabaseErrorText(q.lastError());
            return header;
        }
        if (q.next()) {
            header.found = true;
            header.flag = q.value(0);
            header.creator = q.isNull(1) ? -1 : q.value(1).toInt();
            header.status = q.isNull(2) ? -1 : q.value(2).toInt();
        }
        return header;
    }

    // The field name becomes part of the SQL text and cannot be bound, so callers must pass fixed
    // names: SetFlag checks its argument against two, and SetStatus passes a literal.
    bool updateField(TDataProt& database, int id, const QString& field, int value, QString* error)
    {
        return ExecSql(database.Connection(), QStringLiteral("UPDATE prot SET %1 = :V WHERE id = :ID").arg(field),
            { { QStringLiteral("V"), value }, { QStringLiteral("ID"), id } }, error);
    }

} // namespace

bool LockedElsewhere(TDataProt& database, int protocolId)
{
    // Without Sessions there is no own session id to leave out of the count, and the protocol is
    // taken as not locked.
    if (!database.Sessions)
        return false;
    QString error;
    const auto count = SelectValue(database.Connection(),
        QStringLiteral("SELECT count(*) FROM login_lockings WHERE table_name = :T AND record_id = :R"
                       " AND session_id <> :S"),
        { { QStringLiteral("T"), QStringLiteral("prot") }, { QStringLiteral("R"), protocolId },
            { QStringLiteral("S"), database.Sessions->SessionId } },
        &error);
    return count && count->toInt() > 0;
}

Outcome SetFlag(TDataProt& database, const QList<int>& ids, const QString& field, int value,
    const std::function<bool(int, int)>& mayChange)
{
    Outcome outcome;
    // Any other name ends the call with an empty Outcome before it can reach the SQL text.
    if (field != QLatin1String("printed") && field != QLatin1String("deleted"))
        return outcome;
    for (int id : ids) {
        QString error;
        const Header header = readHeader(database, id, field, &error);
        if (!header.found) {
            if (!error.isEmpty())
                outcome.errors << error;
            continue; // deleted meanwhile: passed over
        }
        // The NULL test is needed because toInt() turns NULL into 0: setting 0 on an empty flag
        // would otherwise be skipped. A protocol passed over here appears in none of the lists.
        if (!header.flag.isNull() && header.flag.toInt() == value)
            continue;
        // The lock is tested before the right, so a protocol that is both locked and forbidden is
        // reported as locked only.
        if (LockedElsewhere(database, id)) {
            outcome.locked << id;
            continue;
        }
        if (mayChange && !mayChange(header.creator, header.status)) {
            outcome.refused << id;
            continue;
        }
        if (updateField(database, id, field, value, &error))
            outcome.changed << id;
        else
            outcome.errors << error;
    }
    return outcome;
}

Outcome SetStatus(TDataProt& database, const QList<int>& ids, int targetStatus, int userId)
{
    Outcome outcome;
    for (int id : ids) {
        QString error;
        const Header header = readHeader(database, id, {}, &error);
        if (!header.found) {
            if (!error.isEmpty())
                outcome.errors << error;
            continue;
        }
        // Comes before the lock and right checks, so a protocol already in the target status is
        // never reported as locked or refused.
        if (header.status == targetStatus)
            continue;
        if (LockedElsewhere(database, id)) {
            outcome.locked << id;
            continue;
        }
        // With userId 7, a protocol created by 7 is judged by entry 5 and one created by 3 by
        // entry 6. One without a creator has -1 here and falls under 6 for any real user.
        const int entry = header.creator == userId ? 5 : 6;
        if (!database.CheckAccess(entry, userId, header.status, targetStatus)) {
            outcome.refused << id;
            continue;
        }
        if (updateField(database, id, QStringLiteral("status_id"), targetStatus, &error))
            outcome.changed << id;
        else
            outcome.errors << error;
    }
    return outcome;
}

Duplicates FindDuplicates(TDataProt& database)
{
    Duplicates found;
    QSqlQuery q(database.Connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT p1.id, p1.number_text, p1.print_date\n"
                               "FROM prot p1, prot p2\n"
                               "WHERE p1.number_text=p2.number_text\n"
                               "AND p1.print_date=p2.print_date\n"
                               "AND p1.type_id=p2.type_id\n"
                               "AND p1.id>p2.id"))) {
        found.error = DatabaseErrorText(q.lastError());
        return found;
    }
    // Each row is a pair, not a protocol. Equal protocols 4, 7 and 9 give the pairs 7-4, 9-4 and
    // 9-7, so count is 3 and ids holds 7 and 9 twice; 4, the lowest, is not listed. A NULL in a
    // compared column matches nothing.
    while (q.next()) {
        ++found.count;
        found.ids << q.value(0).toInt();
    }
    // next() returns false at the end and on a failure alike, so the error is checked after the
    // loop. Pairs read before a failure stay in the result.
    if (q.lastError().isValid())
        found.error = DatabaseErrorText(q.lastError());
    return found;
}

bool RepairStructure(TDataProt& database, int protocolId, QString* error)
{
    QSqlDatabase db = database.Connection();
    // Every early return below leaves without Commit, so the steps take effect together or not at
    // all.
    Transaction transaction(db);
    if (!transaction.Active()) {
        *error = transaction.LastError();
        return false;
    }
    const QVariantMap protocol { { QStringLiteral("P"), protocolId } };
    // Must run before the delete below: a self-parented node whose parent type is 1000 could be
    // taken for a stray there, but with a NULL parent it is spared.
    if (!ExecSql(db,
            QStringLiteral("UPDATE prot_struct SET parent_node_id = NULL, parent_node_type = 1000"
                           " WHERE prot_id = :P AND parent_node_id = node_id"),
            protocol, error))
        return false;
    QSqlQuery roots(db);
    roots.setForwardOnly(true);
    roots.prepare(QStringLiteral("SELECT id, node_id FROM prot_struct WHERE prot_id = :P AND type = 1000"));
    BindValues(roots, database.DatabaseDialect(), protocol);
    if (!roots.exec()) {
        *error = DatabaseErrorText(roots.lastError());
        return false;
    }
    // Strays are deleted only when exactly one root exists, since otherwise no single root could
    // be the right one. With root id 40 and node number 3, children naming parent 40 or 3 stay and
    // one naming 8 goes. If the number is NULL, the id is used for both.
    QList<int> rootIds;
    QVariant rootNumber;
    while (roots.next()) {
        rootIds << roots.value(0).toInt();
        rootNumber = roots.value(1);
    }
    // Children still naming the root by its old number are its own, not strays.
    if (rootIds.size() == 1 && rootIds.first() > 0
        && !ExecSql(db,
            QStringLiteral("DELETE FROM prot_struct WHERE prot_id = :P AND type <> 1000"
                           " AND parent_node_type = 1000 AND parent_node_id IS NOT NULL"
                           " AND parent_node_id <> :ROOT AND parent_node_id <> :ROOTNUMBER"),
            { { QStringLiteral("P"), protocolId }, { QStringLiteral("ROOT"), rootIds.first() },
                { QStringLiteral("ROOTNUMBER"), rootNumber.isNull() ? rootIds.first() : rootNumber.toInt() } },
            error))
        return false;
    // Node numbers become the rows' ids; the result rows and the children follow
    // their containers, so no table loses its rows.
    if (!database.RemapStructureNodes(protocolId, error))
        return false;
    if (!transaction.Commit()) {
        *error = transaction.LastError();
        return false;
    }
    return true;
}

} // namespace vorlix::ProtActions
