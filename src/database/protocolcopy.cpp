// Copies of protocols: the child rows of one protocol copied to another,
// the renumbering of a copied or imported structure, and the whole copy of
// a protocol in one transaction.

#include "base/dataset/sqlexec.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSqlQuery>

#include <optional>

namespace vorlix
{

namespace
{

    // Returns false so that a caller can set the text and leave in one statement; error may be
    // null.
    bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    // A bound value in a place where the server cannot tell its type (a select list, a CASE).
    QString typed(Dialect dialect, const char* name, const char* type)
    {
        // SQLite treats a cast to TIMESTAMP as numeric and would reduce a date text to its year,
        // so for a file only INTEGER is cast. NUMBER as VARCHAR(255) thus gives ":NUMBER" for a
        // file and "CAST(:NUMBER AS VARCHAR(255))" for the server.
        if (dialect == Dialect::File && qstrcmp(type, "INTEGER") != 0)
            return QLatin1Char(':') + QLatin1String(name);
        return QStringLiteral("CAST(:%1 AS %2)").arg(QLatin1String(name), QLatin1String(type));
    }

    // An empty list always means failure, with the text already in *error. The emptiness test is
    // needed because asking for the columns of an unknown table is no SQL error in either dialect:
    // it just returns no rows.
    QStringList tableColumns(const QSqlDatabase& db, const QString& table, QString* error)
    {
        QStringList columns;
        QSqlQuery q(db);
        bool ok;
        if (DialectOf(db) == Dialect::File) {
            ok = q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(Dialect::File, table)));
            while (ok && q.next())
                columns << q.value(1).toString();
        } else {
            ok = q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns"
                                          " WHERE table_schema = current_schema() AND table_name = :T"
                                          " ORDER BY ordinal_position"));
            // PostgreSQL stores unquoted names in lower case, so the catalog is searched for the
            // lower-case name.
            BindValues(q, Dialect::Server, { { QStringLiteral("T"), table.toLower() } });
            ok = ok && q.exec();
            while (ok && q.next())
                columns << q.value(0).toString();
        }
        if (!ok)
            fail(error, DatabaseErrorText(q.lastError()));
        else if (columns.isEmpty())
            fail(error, QStringLiteral("Brak tabeli %1 w bazie danych").arg(table));
        return columns;
    }

    // The SQL of a copy: every column but id from the rows selected by
    // `where`, the columns named in `expressions` (lower case) taking their
    // expression instead.
    QString copySql(const QSqlDatabase& db, const QString& table, const QStringList& columns,
        const QHash<QString, QString>& expressions, const QString& where)
    {
        const Dialect dialect = DialectOf(db);
        QStringList names, values;
        // The columns come from the database itself, so a column added to the table later is
        // copied without a change here.
        for (const QString& column : columns) {
            const QString lower = column.toLower();
            // Left out so that the database gives each new row its own id.
            if (lower == QLatin1String("id"))
                continue;
            names << QuoteName(dialect, column);
            // The lookup uses the lower-case name, so a key with a capital letter would never
            // match and the source's value would be copied unnoticed.
            values << expressions.value(lower, QuoteName(dialect, column));
        }
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
            .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), where);
    }

    // Copies the rows of a child table from one protocol to another, in the source's order.
    bool copyChildRows(const QSqlDatabase& db, const QString& table, const QString& protocolColumn,
        const QString& sourceId, int targetId, QHash<QString, QString> expressions, QVariantMap params,
        QString* error)
    {
        // The base of all the child copies. Only the protocol column and the columns in
        // expressions differ from the source rows. It opens no transaction of its own: a caller
        // that copies several tables has to hold one around them. expressions and params are taken
        // by value because the target and source are added to them here.
        if (!db.isOpen())
            return fail(error, LoadStrOfText("Brak połączenia z bazą danych"));
        bool numeric = false;
        const int source = sourceId.trimmed().toInt(&numeric);
        // A source that is no number, an empty text included, or a target without an id counts as
        // success and leaves *error alone.
        if (!numeric || targetId <= 0)
            return true; // nothing to copy
        const QStringList columns = tableColumns(db, table, error);
        if (columns.isEmpty())
            return false;
        expressions.insert(protocolColumn, typed(DialectOf(db), "TARGET", "INTEGER"));
        params.insert(QStringLiteral("TARGET"), targetId);
        params.insert(QStringLiteral("SOURCE"), source);
        // Inserting in the order of the old ids lets the new ids rise in the same sequence, which
        // later reads ordered by id depend on.
        return ExecSql(db,
            copySql(db, table, columns, expressions,
                QStringLiteral("%1 = :SOURCE ORDER BY id").arg(protocolColumn)),
            params, error);
    }

} // namespace

// The copied rows still carry the source's struct_id. They point into the new structure only after
// RemapStructureNodes has run for the target, which CopyProtocolStructure does, so the values have
// to be copied before the structure.
bool TDataProt::CopyProtocolValues(const QString& sourceId, int targetId, QString* error)
{
    return copyChildRows(
        Connection(), QStringLiteral("m_values"), QStringLiteral("p_id"), sourceId, targetId, {}, {}, error);
}

// A source row with id 40 and no number is copied with node_id 40, so that children naming 40 as
// their parent can still be matched. The renumbering runs only if the rows were copied, and its
// failure fails the whole call.
bool TDataProt::CopyProtocolStructure(const QString& sourceId, int targetId, QString* error)
{
    // Nodes of older protocols carry no number: their own id serves until the renumbering.
    return copyChildRows(Connection(), QStringLiteral("prot_struct"), QStringLiteral("prot_id"), sourceId,
               targetId, { { QStringLiteral("node_id"), QStringLiteral("COALESCE(node_id, id)") } }, {},
               error)
        && RemapStructureNodes(targetId, error);
}

bool TDataProt::CopyProtocolMeters(const QString& sourceId, int targetId, QString* error)
{
    return copyChildRows(
        Connection(), QStringLiteral("p_meters"), QStringLiteral("p_id"), sourceId, targetId, {}, {}, error);
}

bool TDataProt::CopyProtocolUsers(const QString& sourceId, int targetId, QString* error)
{
    return copyChildRows(
        Connection(), QStringLiteral("p_users"), QStringLiteral("p_id"), sourceId, targetId, {}, {}, error);
}

bool TDataProt::CopyProtocolDocuments(const QString& sourceId, int targetId, QString* error)
{
    return copyChildRows(Connection(), QStringLiteral("documents"), QStringLiteral("prot_id"), sourceId,
        targetId, {}, {}, error);
}

bool TDataProt::CopyProtocolMethods(const QString& sourceId, int targetId, QString* error)
{
    return copyChildRows(
        Connection(), QStringLiteral("p_method"), QStringLiteral("p_id"), sourceId, targetId, {}, {}, error);
}

// Moves each next_date by shiftDays, forwards or backwards. With 0 no expression is set and the
// dates are copied as they stand.
bool TDataProt::CopyProtocolNextDates(const QString& sourceId, int targetId, int shiftDays, QString* error)
{
    QHash<QString, QString> expressions;
    QVariantMap params;
    if (shiftDays != 0) {
        // The time of day stays; NULL stays NULL.
        if (DatabaseDialect() == Dialect::File) {
            // SQLite's datetime() gives NULL for a text it cannot read; COALESCE then keeps the
            // stored value instead of losing it.
            expressions.insert(QStringLiteral("next_date"),
                QStringLiteral("COALESCE(datetime(next_date, :SHIFT), next_date)"));
            // A negative number brings its own sign, so only a positive one gets a plus: 30 gives
            // "+30 days", -5 gives "-5 days".
            params.insert(QStringLiteral("SHIFT"),
                QStringLiteral("%1%2 days")
                    .arg(shiftDays > 0 ? QStringLiteral("+") : QString())
                    .arg(shiftDays));
        } else {
            expressions.insert(QStringLiteral("next_date"),
                QStringLiteral("next_date + make_interval(days => CAST(:SHIFT AS INTEGER))"));
            params.insert(QStringLiteral("SHIFT"), shiftDays);
        }
    }
    return copyChildRows(Connection(), QStringLiteral("p_nextdates"), QStringLiteral("p_id"), sourceId,
        targetId, expressions, params, error);
}

// Makes each numbered node's node_id the id of its own row and moves parent links and result rows
// along. Rows 101 (node 7) and 102 (node 8, parent 7) become 101 (node 101) and 102 (node 102,
// parent 101); if 102 has a type below 1000, results with struct_id 7 move to 101. Once the
// numbers equal the row ids, another run writes nothing. No transaction is opened here, so undoing
// a partial change is up to the caller.
bool TDataProt::RemapStructureNodes(int protocolId, QString* error)
{
    if (!Connected() || protocolId <= 0)
        return true;
    QSqlDatabase db = Connection();
    struct Node {
        int id;
        std::optional<int> node, parent;
        int type;
    };
    std::vector<Node> nodes;
    {
        // The query lives in this block only, so it is finished before the updates on the same
        // connection begin.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = ExecWithValues(q, DatabaseDialect(),
            QStringLiteral("SELECT id, node_id, parent_node_id, type FROM prot_struct WHERE prot_id = :P ORDER BY id"),
            { { QStringLiteral("P"), protocolId } });
        auto optionalInt
            = [&](int i) { return q.isNull(i) ? std::nullopt : std::optional<int>(q.value(i).toInt()); };
        while (ok && q.next())
            nodes.push_back({ q.value(0).toInt(), optionalInt(1), optionalInt(2), q.value(3).toInt() });
        if (!ok || q.lastError().isValid())
            return fail(error, DatabaseErrorText(q.lastError()));
    }
    // Every old number is mapped before anything is written, so a row is moved once only.
    QHash<int, int> newIdOf;
    // If two rows carry the same old number, the first by id wins and links to that number go to
    // it.
    for (const Node& n : nodes)
        if (n.node && !newIdOf.contains(*n.node))
            newIdOf.insert(*n.node, n.id);
    // -1 stands for a NULL and for a number that no node of this protocol has. Both keep their
    // stored value below, so a parent outside the protocol is not cleared.
    auto mapped = [&](const std::optional<int>& old) { return old ? newIdOf.value(*old, -1) : -1; };

    QMap<int, int> containers; // old container number -> new, for the result rows
    std::vector<QVariant> ids, newNodes, newParents; // the nodes that change
    for (const Node& n : nodes) {
        const int newNode = mapped(n.node);
        const int newParent = mapped(n.parent);
        const QVariant node = newNode > 0 ? QVariant(newNode) : (n.node ? QVariant(*n.node) : QVariant());
        const QVariant parent
            = newParent > 0 ? QVariant(newParent) : (n.parent ? QVariant(*n.parent) : QVariant());
        // Only the parent of a node with a type below 1000 is entered; result rows that name any
        // other node keep their struct_id.
        if (newParent > 0 && n.type < 1000)
            containers.insert(*n.parent, newParent);
        // Rows that already have the right numbers are left out, NULL being compared with NULL.
        if (node == (n.node ? QVariant(*n.node) : QVariant())
            && parent == (n.parent ? QVariant(*n.parent) : QVariant()))
            continue;
        ids.push_back(n.id);
        newNodes.push_back(node);
        newParents.push_back(parent);
    }
    // Pairs that map a number to itself would only rewrite the same value. erase() returns the
    // next iterator, so the loop advances in just one of the two branches.
    for (auto it = containers.begin(); it != containers.end();)
        it = it.key() == it.value() ? containers.erase(it) : std::next(it);
    // The result rows: one statement, each row judged by its number before the change.
    QString resultsSql;
    QVariantMap resultParams { { QStringLiteral("P"), protocolId } };
    if (!containers.isEmpty()) {
        QStringList whens, olds;
        int i = 0;
        for (auto it = containers.cbegin(); it != containers.cend(); ++it, ++i) {
            whens << QStringLiteral("WHEN :O%1X THEN CAST(:N%1X AS INTEGER)").arg(i);
            olds << QStringLiteral(":I%1X").arg(i);
            resultParams.insert(QStringLiteral("O%1X").arg(i), it.key());
            resultParams.insert(QStringLiteral("N%1X").arg(i), it.value());
            resultParams.insert(QStringLiteral("I%1X").arg(i), it.key());
        }
        // With the pairs 7 to 8 and 8 to 9, separate updates could carry a row from 7 on to 9; a
        // single statement looks at the old value only. The CASE has no ELSE and would yield NULL
        // for other numbers, so the IN list must hold exactly the numbers of the WHEN branches.
        resultsSql = QStringLiteral("UPDATE m_values SET struct_id = CASE struct_id %1 END"
                                    " WHERE p_id = :P AND struct_id IN (%2)")
                         .arg(whens.join(QLatin1Char(' ')), olds.join(QStringLiteral(", ")));
    }
    if (ids.empty() && resultsSql.isEmpty())
        return true;
    const QString nodesSql
        = QStringLiteral("UPDATE prot_struct SET node_id = :NODE, parent_node_id = :PARENT WHERE id = :ID");
    if (DatabaseDialect() == Dialect::Server) {
        // The nodes from bound arrays and the result rows, together in one trip.
        std::vector<ServerStatement> writes;
        if (!ids.empty())
            writes.push_back({ QStringLiteral(
                                   "UPDATE prot_struct AS s SET node_id = v.node, parent_node_id = v.parent"
                                   " FROM unnest($1::int4[], $2::int4[], $3::int4[]) AS v(id, node, parent)"
                                   " WHERE s.id = v.id"),
                { ServerArrayLiteral(ids), ServerArrayLiteral(newNodes), ServerArrayLiteral(newParents) } });
        if (!resultsSql.isEmpty())
            if (auto numbered = WithNumberedValues(resultsSql, resultParams))
                writes.push_back({ std::move(numbered->first), std::move(numbered->second) });
        // If the result statement could not be converted to numbered values, the list is one short
        // and the pipeline is skipped. The single statements below then do the work, as they do
        // for a file. The same happens when the pipeline returns fewer results than statements.
        const size_t wanted = (ids.empty() ? 0 : 1) + (resultsSql.isEmpty() ? 0 : 1);
        if (writes.size() == wanted) {
            const std::vector<ServerResult> done = ExecServerPipeline(db, writes);
            if (done.size() == writes.size()) {
                // A statement that reports an error ends the call and is not tried again below.
                for (const ServerResult& r : done)
                    if (!r.ok)
                        return fail(error, r.error);
                return true;
            }
        }
    }
    // Each row is found by its id, which does not change, and all new numbers were worked out
    // beforehand, so the order of these updates does not matter.
    for (size_t n = 0; n < ids.size(); ++n) {
        QString text;
        if (!ExecSql(db, nodesSql,
                { { QStringLiteral("NODE"), newNodes[n] }, { QStringLiteral("PARENT"), newParents[n] },
                    { QStringLiteral("ID"), ids[n] } },
                &text))
            return fail(error, text);
    }
    return resultsSql.isEmpty() || ExecSql(db, resultsSql, resultParams, error);
}

// Returns the id of the copy, or -1 after showing the error; without a connection or with a source
// id below 1 it returns -1 silently. The header is inserted first because the child rows need its
// id. Number, header and children share one transaction, and the commit is reached only when every
// step has succeeded.
int TDataProt::CopyProtocol(int sourceId, const QDate& today)
{
    if (!Connected() || sourceId <= 0)
        return -1;
    QSqlDatabase db = Connection();
    QString error;
    int id = -1;
    {
        WriteTransaction transaction(db);
        // No value together with an empty error means that the query ran and found no row, so the
        // missing protocol gets its own message. A print date that is NULL still counts as found.
        std::optional<QVariant> printDate;
        if (!transaction.Active())
            error = transaction.LastError();
        else if (!(printDate = SelectValue(db, QStringLiteral("SELECT print_date FROM prot WHERE id = :ID"),
                       { { QStringLiteral("ID"), sourceId } }, &error))
            && error.isEmpty())
            error = LoadStrOfText("Protokół nr %1 nie istnieje w bazie danych").arg(sourceId);
        const QStringList columns
            = error.isEmpty() ? tableColumns(db, QStringLiteral("prot"), &error) : QStringList();
        if (error.isEmpty()) {
            // Read inside the write transaction, so that no other copy of the program can take the
            // same number before the commit. A negative result leaves the number text empty.
            const int number = LastProtocolNumberOfYear(today);
            const QString numberText = number >= 0 ? QString::number(number) : QString();
            const QDateTime day = WallClock(today);
            const Dialect dialect = DatabaseDialect();
            // What the copy does not take from the source: both dates become today, the number is
            // new and the printed mark is cleared. number_sort is worked out from the new number
            // and day, since the source's value would put the copy in the wrong place in the list.
            QHash<QString, QString> expressions {
                { QStringLiteral("print_date"), typed(dialect, "DAY1X", "TIMESTAMP") },
                { QStringLiteral("meas_date"), typed(dialect, "DAY2X", "TIMESTAMP") },
                { QStringLiteral("number_text"), typed(dialect, "NUMBER", "VARCHAR(255)") },
                { QStringLiteral("printed"), QStringLiteral("0") },
                { QStringLiteral("number_sort"), typed(dialect, "SORT", "INTEGER") },
            };
            QVariantMap params { { QStringLiteral("DAY1X"), day }, { QStringLiteral("DAY2X"), day },
                { QStringLiteral("NUMBER"), numberText },
                { QStringLiteral("SORT"), CalcNumberSort(numberText, day) },
                { QStringLiteral("SOURCE"), sourceId } };
            // Without a logged user the column has no expression, and the copy keeps the creator
            // of the source.
            if (m_settings.LoggedUserId > 0) {
                expressions.insert(QStringLiteral("user_createdby_id"), typed(dialect, "USER", "INTEGER"));
                params.insert(QStringLiteral("USER"), m_settings.LoggedUserId);
            }
            // RETURNING hands back the new id from the INSERT itself, so no second query has to
            // look for the row.
            const auto newId = SelectValue(db,
                copySql(db, QStringLiteral("prot"), columns, expressions, QStringLiteral("id = :SOURCE"))
                    + QStringLiteral(" RETURNING id"),
                params, &error);
            if (newId && error.isEmpty())
                id = newId->toInt();
        }
        if (id > 0) {
            const QDateTime sourceDate = DateTimeOfValue(*printDate);
            // The next dates keep their distance from the print date: a source printed on
            // 2024-03-01 and copied on 2024-03-11 gives 10 days, and a next date of 2029-03-05
            // becomes 2029-03-15. Without a valid print date the shift is 0.
            const int days = sourceDate.isValid() ? int(sourceDate.date().daysTo(today)) : 0;
            const QString source = QString::number(sourceId);
            // Result rows first: the structure's renumbering moves them along.
            const bool copied = CopyProtocolValues(source, id, &error)
                && CopyProtocolStructure(source, id, &error) && CopyProtocolMeters(source, id, &error)
                && CopyProtocolUsers(source, id, &error) && CopyProtocolDocuments(source, id, &error)
                && CopyProtocolMethods(source, id, &error) && CopyProtocolNextDates(source, id, days, &error);
            if (copied && !transaction.Commit())
                error = transaction.LastError();
            // Covers a failed child copy as well as a failed commit: the header's id must not be
            // returned for a protocol that was not stored.
            if (!error.isEmpty())
                id = -1;
        } else if (error.isEmpty()) {
            error = LoadStrOfText("Nie utworzono nagłówka kopii");
        }
    }
    // Shown after the block, when the transaction object no longer exists, so the message does not
    // wait for the user in the middle of it.
    if (id <= 0)
        Prompt::current().error(LoadStrOfText("Nie udało się skopiować protokołu."), error);
    return id;
}

} // namespace vorlix
