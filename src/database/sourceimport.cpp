// One protocol of the second database copied into the open one.

#include "database/sourceimport.h"

#include "base/dataset/field.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "database/bckdataprot.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "shell/messages.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <set>

namespace vorlix
{

namespace
{

    // Carries an error text out to the catch in ImportProtocol, where an empty one is replaced by
    // a general message.
    struct Failure {
        QString text;
    };
    struct Stopped {
    };

    // A row read from a database: its columns by lower-case name, in order.
    struct Row {
        QStringList names;
        QVariantList values;
        // The name has to be in lower case, as the search is case-sensitive and rows() lowers the
        // names. A column the row lacks gives the same invalid QVariant as NULL.
        QVariant operator[](const char* name) const
        {
            const int i = names.indexOf(QLatin1String(name));
            return i < 0 ? QVariant() : values.at(i);
        }
        int Int(const char* name) const { return (*this)[name].toInt(); }
    };

    std::vector<Row> rows(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        if (ok) {
            BindValues(q, DialectOf(db), params);
            ok = q.exec();
        }
        if (!ok)
            throw Failure { DatabaseErrorText(q.lastError()) };
        std::vector<Row> result;
        const QSqlRecord record = q.record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i).toLower();
        while (q.next()) {
            Row row { names, {} };
            for (int i = 0; i < record.count(); ++i)
                row.values << (q.isNull(i) ? QVariant() : q.value(i));
            result.push_back(std::move(row));
        }
        // next() returns false both at the end and on a failed fetch; without this test a broken
        // read would pass for a shorter result.
        if (q.lastError().isValid())
            throw Failure { DatabaseErrorText(q.lastError()) };
        return result;
    }

    std::optional<Row> first(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        auto all = rows(db, sql, params);
        return all.empty() ? std::nullopt : std::optional<Row>(std::move(all.front()));
    }

    // Takes the first column of the first row; which row that is depends on the ORDER BY in sql.
    // No row gives -1.
    int firstId(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        const auto row = first(db, sql, params);
        return row ? row->values.at(0).toInt() : -1;
    }

    // Turns the -1 of a failed lookup into NULL for binding: 17 stays 17, while 0 and -1 are
    // written as NULL.
    QVariant id(int value)
    {
        return value > 0 ? QVariant(value) : QVariant();
    }

} // namespace

// The working state of one ImportProtocol call: both connections, the progress count and the
// column lists read so far. Its methods throw on a database error, so the steps that call them
// need no error checks.
class SourceImport::Run
{
public:
    Run(SourceImport& owner, QSqlDatabase source, QSqlDatabase target)
        : o(owner)
        , src(source)
        , dst(target)
        , dialect(DialectOf(target))
    {
    }

    // A copy of the row in the target's table: every column the target has
    // but id and those in skip, values of `set` instead; the new id.
    int Insert(const QString& table, const Row& row, const QVariantMap& set, const QStringList& skip = {})
    {
        if (!columns.contains(table))
            columns.insert(table, dst.record(table));
        const QSqlRecord& target = columns[table];
        if (target.isEmpty())
            throw Failure { QStringLiteral("Brak tabeli %1 w bazie danych").arg(table) };
        QStringList names, marks;
        QVariantMap params;
        for (int i = 0; i < target.count(); ++i) {
            const QString name = target.fieldName(i).toLower();
            // The target gives the id, returned by RETURNING; the source's number may already
            // belong to another row there.
            if (name == QLatin1String("id") || skip.contains(name))
                continue;
            QVariant value;
            // A value in set wins over the row's even when it is NULL, which is how a copied
            // user's password is emptied. A column found in neither is left out of the INSERT, so
            // the database gives its default.
            if (set.contains(name))
                value = set.value(name);
            else if (const int at = row.names.indexOf(name); at >= 0)
                value = row.values.at(at);
            else
                continue;
            // A file keeps dates as text; the server wants them as dates.
            const int type = target.field(i).metaType().id();
            // Only a text bound for a date column is converted, and an empty one becomes NULL.
            if (value.metaType().id() == QMetaType::QString
                && (type == QMetaType::QDateTime || type == QMetaType::QDate))
                value
                    = value.toString().isEmpty() ? QVariant() : QVariant(DateTimeFromText(value.toString()));
            // Marks run C0X, C1X and so on. The closing X keeps one from being the start of
            // another: C1 would begin C10, but C1X does not begin C10X.
            const QString mark = QStringLiteral("C%1X").arg(names.size());
            names << QuoteName(dialect, name);
            marks << QLatin1Char(':') + mark;
            params.insert(mark, value);
        }
        QString error;
        const auto newId = SelectValue(dst,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
                .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            params, &error);
        if (!newId || !error.isEmpty())
            throw Failure { error };
        return newId->toInt();
    }

    // Counts and reports before asking for a stop, so the position shown includes the row just
    // written. The throw leaves ImportProtocol's transaction without its Commit.
    void Step()
    {
        ++position;
        if (o.Progress)
            o.Progress(position, maximum);
        if (o.StopRequested && o.StopRequested())
            throw Stopped {};
    }

    // The target row with the same value of field, or a copy of the source row.
    int Match(const QString& table, const Row& source, const QString& field, const QString& extraWhere = {},
        const QVariantMap& extraParams = {}, const QVariantMap& set = {}, bool* added = nullptr)
    {
        QVariantMap params = extraParams;
        params.insert(QStringLiteral("V"), source[field.toLatin1().constData()]);
        // extraWhere lands straight after :V, so it has to begin with a space. The lowest id wins
        // when several rows share the value. NULL equals nothing in SQL, so a row with NULL in
        // field is copied, not matched.
        const int found = firstId(dst,
            QStringLiteral("SELECT id FROM %1 WHERE %2 = :V%3 ORDER BY id").arg(table, field, extraWhere),
            params);
        if (found > 0)
            return found;
        // The flag is only raised here, not lowered, so one bool can gather several calls, as
        // customers and objects do.
        if (added)
            *added = true;
        return Insert(table, source, set);
    }

    // An unset reference arrives as 0 and gives nullopt without a query, the same answer as for an
    // id with no row.
    std::optional<Row> Source(const QString& table, int key)
    {
        if (key <= 0)
            return std::nullopt;
        return first(src, QStringLiteral("SELECT * FROM %1 WHERE id = :ID").arg(table),
            { { QStringLiteral("ID"), key } });
    }

    std::vector<Row> Children(const QString& table, const QString& column, int protId)
    {
        return rows(src, QStringLiteral("SELECT * FROM %1 WHERE %2 = :P ORDER BY id").arg(table, column),
            { { QStringLiteral("P"), protId } });
    }

    SourceImport& o;
    QSqlDatabase src, dst;
    Dialect dialect;
    // Columns of the target's tables by table name. Insert asks the database once per table, as a
    // protocol can have many rows in one.
    QHash<QString, QSqlRecord> columns;
    int position = 0;
    int maximum = 0;
};

SourceImport::SourceImport(TDataProt& target, TbckDataProt& source)
    : m_target(target)
    , m_source(source)
{
}

// Reads the protocol from the source, settles the question of the norms, then writes inside one
// transaction: catalogue records, header, nodes, devices, results and the other child rows. The
// order matters, because later rows carry ids obtained by earlier steps.
int SourceImport::ImportProtocol(int sourceId, int newNumber, int statusId)
{
    m_error.clear();
    if (!m_source.IsOpen() || !m_target.Connected()) {
        m_error = QStringLiteral("Baza danych nie jest otwarta.");
        return -1;
    }
    Run r(*this, m_source.Connection(), m_target.Connection());
    int newId = -1;
    // Local until the commit, so that a protocol rolled back leaves CustomersAdded and
    // ProtectionsAdded as they were.
    bool customers = false, protections = false;
    try {
        const auto header = r.Source(QStringLiteral("prot"), sourceId);
        if (!header)
            throw Failure { LoadStrOfText("Protokołu nie ma w bazie źródłowej.") };
        const auto values = r.Children(QStringLiteral("m_values"), QStringLiteral("p_id"), sourceId);
        const auto nodes = r.Children(QStringLiteral("prot_struct"), QStringLiteral("prot_id"), sourceId);
        const auto meters = r.Children(QStringLiteral("p_meters"), QStringLiteral("p_id"), sourceId);
        const auto users = r.Children(QStringLiteral("p_users"), QStringLiteral("p_id"), sourceId);
        const auto nextDates = r.Children(QStringLiteral("p_nextdates"), QStringLiteral("p_id"), sourceId);
        const auto documents = r.Children(QStringLiteral("documents"), QStringLiteral("prot_id"), sourceId);
        r.maximum = int(values.size() + nodes.size() + meters.size() + users.size() + nextDates.size()
                        + documents.size())
            + 6;

        // Lighting norms the target lacks: asked before anything is written.
        const auto missingNorms = rows(r.src,
            QStringLiteral("SELECT DISTINCT n.reference FROM m_values v INNER JOIN osw_groups g ON g.id = "
                           "v.vinteger1 INNER JOIN osw_norms n ON n.id = g.norm_id WHERE v.p_id = :P AND "
                           "v.type_id = 8 AND v.isgroup = 1 AND v.vinteger1 > 0"),
            { { QStringLiteral("P"), sourceId } });
        QString missing;
        // Norms are compared by reference, since ids belong to one database only. The question is
        // put before the transaction starts, so none is held open while the user reads.
        for (const Row& norm : missingNorms)
            if (firstId(r.dst, QStringLiteral("SELECT id FROM osw_norms WHERE reference = :R ORDER BY id"),
                    { { QStringLiteral("R"), norm.values.at(0) } })
                < 0)
                missing += norm.values.at(0).toString() + QLatin1Char('\n');
        if (!missing.isEmpty() && !Prompt::current().confirm(LoadStr(21670) + missing)) {
            // Sets this apart from a stop through StopRequested, which also returns -1 with an
            // empty LastError().
            Declined = true;
            throw Stopped {};
        }

        // Lives inside the try block, so a throw destroys it before the handlers run, and without
        // Commit the protocol's rows do not stay.
        WriteTransaction transaction(r.dst);
        if (!transaction.Active())
            throw Failure { transaction.LastError() };
        r.Step();

        int customerId = -1, objectId = -1, typeId = -1, status = -1;
        if (const auto c = r.Source(QStringLiteral("customers"), header->Int("customer_id")))
            customerId
                = r.Match(QStringLiteral("customers"), *c, QStringLiteral("firm"), {}, {}, {}, &customers);
        r.Step();
        // Objects are matched within the customer: "Hala 1" of customer 5 is no match for "Hala 1"
        // of customer 9. A copied object gets the target's customer_id in place of the source's
        // number.
        if (const auto ob = r.Source(QStringLiteral("objects"), header->Int("object_id")))
            objectId = r.Match(QStringLiteral("objects"), *ob, QStringLiteral("description"),
                QStringLiteral(" AND customer_id = :CUST"), { { QStringLiteral("CUST"), customerId } },
                { { QStringLiteral("customer_id"), customerId } }, &customers);
        r.Step();
        // Types up to 3 cross with their number unchanged; type 4 and above are looked up by
        // description and take the target's id.
        if (header->Int("type_id") > 3)
            if (const auto t = r.Source(QStringLiteral("p_type"), header->Int("type_id")))
                typeId = r.Match(QStringLiteral("p_type"), *t, QStringLiteral("description"));
        if (const auto s = r.Source(QStringLiteral("p_status"), header->Int("status_id")))
            status = r.Match(QStringLiteral("p_status"), *s, QStringLiteral("description"));
        r.Step();

        QVariantMap set;
        if (customerId > 0)
            set.insert(QStringLiteral("customer_id"), customerId);
        if (objectId > 0)
            set.insert(QStringLiteral("object_id"), objectId);
        if (typeId > 0)
            set.insert(QStringLiteral("type_id"), typeId);
        if (status > 0)
            set.insert(QStringLiteral("status_id"), status);
        // Has to come after the matched status: the second insert under status_id replaces the
        // first, so the caller's choice wins.
        if (statusId > 0)
            set.insert(QStringLiteral("status_id"), statusId);
        if (newNumber > 0) {
            // One value serves both print_date and the sort key, so they agree even if midnight
            // passes in between.
            const QDateTime today = WallClock(QDate::currentDate());
            set.insert(QStringLiteral("number_text"), QString::number(newNumber));
            set.insert(QStringLiteral("print_date"), today);
            set.insert(
                QStringLiteral("number_sort"), m_target.CalcNumberSort(QString::number(newNumber), today));
        }
        newId = r.Insert(QStringLiteral("prot"), *header, set);

        // Structure first, so that every node number is known before a result row is written.
        QHash<int, int> nodeOf;
        std::vector<std::pair<int, const Row*>> written;
        for (const Row& node : nodes) {
            // Both node numbers wait as NULL, because a parent may stand later in the list than
            // its child and have no new id yet. The second pass fills them.
            const int newRow = r.Insert(QStringLiteral("prot_struct"), node,
                { { QStringLiteral("prot_id"), newId }, { QStringLiteral("node_id"), QVariant() },
                    { QStringLiteral("parent_node_id"), QVariant() } });
            // A node without a node_id goes by its row id. Row 40 with node_id 7, inserted as 912,
            // is recorded as 7 -> 912; with node_id NULL it would be 40 -> 912.
            const QVariant old = node["node_id"].isNull() ? node["id"] : node["node_id"];
            nodeOf.insert(old.toInt(), newRow);
            written.emplace_back(newRow, &node);
            r.Step();
        }
        // With 7 -> 912 recorded, a parent_node_id of 7 becomes 912. NULL stays NULL, and a number
        // that no copied node had passes unchanged.
        auto mapped = [&](const QVariant& old) {
            return old.isNull() ? QVariant() : QVariant(nodeOf.value(old.toInt(), old.toInt()));
        };
        // nodeOf is complete by now, so parents resolve in any order. The old number must be
        // worked out as in the first pass, or the lookup misses.
        for (const auto& [newRow, node] : written) {
            const QVariant old = (*node)["node_id"].isNull() ? (*node)["id"] : (*node)["node_id"];
            QString error;
            if (!ExecSql(r.dst,
                    QStringLiteral("UPDATE prot_struct SET node_id = :N, parent_node_id = :P WHERE id = :I"),
                    { { QStringLiteral("N"), mapped(old) },
                        { QStringLiteral("P"), mapped((*node)["parent_node_id"]) },
                        { QStringLiteral("I"), newRow } },
                    &error))
                throw Failure { error };
        }
        // The header went in before its nodes, still with the old filter, so the number can only
        // be translated now.
        if (!(*header)["node_filter"].isNull() && !nodeOf.isEmpty()) {
            QString error;
            if (!ExecSql(r.dst, QStringLiteral("UPDATE prot SET node_filter = :N WHERE id = :I"),
                    { { QStringLiteral("N"), mapped((*header)["node_filter"]) },
                        { QStringLiteral("I"), newId } },
                    &error))
                throw Failure { error };
        }

        // Protective devices the target lacks arrive with their characteristic points.
        std::set<QString> devices;
        for (const Row& v : values) {
            const int kind = v.Int("type_id");
            // The set drops repeats, so ten results that name one device lead to a single lookup
            // and at most one copy.
            if ((kind == 4 || kind == 31) && v.Int("vinteger1") == 0 && !v["string1"].isNull())
                devices.insert(v["string1"].toString());
        }
        for (const QString& description : devices) {
            const QVariantMap d { { QStringLiteral("D"), description } };
            if (firstId(r.dst,
                    QStringLiteral(
                        "SELECT id FROM protections WHERE type = 0 AND description = :D ORDER BY id"),
                    d)
                > 0)
                continue;
            const auto device = first(
                r.src, QStringLiteral("SELECT * FROM protections WHERE description = :D ORDER BY id"), d);
            if (!device)
                continue;
            // The points are found by the device's old id and written with this new one, so the
            // device has to go in first.
            const int deviceId = r.Insert(QStringLiteral("protections"), *device, {});
            for (const Row& point : r.Children(
                     QStringLiteral("protections_ia"), QStringLiteral("protection_id"), device->Int("id")))
                r.Insert(QStringLiteral("protections_ia"), point,
                    { { QStringLiteral("protection_id"), deviceId } });
            protections = true;
        }

        for (const Row& v : values) {
            QVariantMap vset { { QStringLiteral("p_id"), newId },
                { QStringLiteral("struct_id"), mapped(v["struct_id"]) } };
            const int kind = v.Int("type_id");
            // Searched by description, after the devices above were copied, so that those are
            // found as well. A miss becomes NULL through id() and replaces the source's ref1.
            if ((kind == 4 || kind == 31) && !v["string1"].isNull())
                // A device the target does not know is no reference at all.
                vset.insert(QStringLiteral("ref1"),
                    id(firstId(r.dst,
                        QStringLiteral("SELECT id FROM protections WHERE description = :D ORDER BY id"),
                        { { QStringLiteral("D"), v["string1"] } })));
            // Here vinteger1 and vinteger2 are source ids of a lighting group and value. They are
            // translated through the reference texts of norm, group and value. A result that fails
            // this condition keeps both columns as they were.
            if (kind == 8 && v.Int("isgroup") == 1 && v.Int("ref1") > 0 && v.Int("vinteger1") > 0
                && v.Int("vinteger2") > 0) {
                int group = -1, value = -1;
                const auto refs = first(r.src,
                    QStringLiteral(
                        "SELECT n.reference, g.reference, w.reference FROM osw_values w INNER JOIN "
                        "osw_groups g ON g.id = w.group_id INNER JOIN osw_norms n ON n.id = g.norm_id "
                        "WHERE w.id = :W"),
                    { { QStringLiteral("W"), v["vinteger2"] } });
                // All three columns are called reference, so they are taken by position: 0 norm, 1
                // group, 2 value. By name, operator[] would give the norm's each time.
                if (refs) {
                    const int norm = firstId(r.dst,
                        QStringLiteral("SELECT id FROM osw_norms WHERE reference = :R ORDER BY id"),
                        { { QStringLiteral("R"), refs->values.at(0) } });
                    // Each level is searched only beneath the one just found, so an equal
                    // reference under another norm is not taken.
                    group = norm > 0
                        ? firstId(r.dst,
                            QStringLiteral("SELECT id FROM osw_groups WHERE norm_id = :N AND reference = :R "
                                           "ORDER BY id"),
                            { { QStringLiteral("N"), norm }, { QStringLiteral("R"), refs->values.at(1) } })
                        : -1;
                    value = group > 0
                        ? firstId(r.dst,
                            QStringLiteral("SELECT id FROM osw_values WHERE group_id = :G AND reference = :R "
                                           "ORDER BY id"),
                            { { QStringLiteral("G"), group }, { QStringLiteral("R"), refs->values.at(2) } })
                        : -1;
                }
                // Both or neither: source ids 12 and 85 may become 30 and 211, but if no value is
                // found under group 30, both are NULL. Results of a norm the user agreed to go
                // without end up the same way.
                const bool found = group > 0 && value > 0;
                vset.insert(QStringLiteral("vinteger1"), found ? QVariant(group) : QVariant());
                vset.insert(QStringLiteral("vinteger2"), found ? QVariant(value) : QVariant());
            }
            r.Insert(QStringLiteral("m_values"), v, vset);
            r.Step();
        }

        for (const Row& m : meters) {
            int meterId = -1;
            // Type and serial must both match a meter not marked notactive; otherwise the meter is
            // copied. When the source has no such meter, meter_id is written as NULL.
            if (const auto meter = r.Source(QStringLiteral("meters"), m.Int("meter_id")))
                meterId = r.Match(QStringLiteral("meters"), *meter, QStringLiteral("type"),
                    QStringLiteral(" AND serial = :SER AND notactive <> 1"),
                    { { QStringLiteral("SER"), (*meter)["serial"] } });
            r.Insert(QStringLiteral("p_meters"), m,
                { { QStringLiteral("p_id"), newId }, { QStringLiteral("meter_id"), id(meterId) } });
            r.Step();
        }
        for (const Row& u : users) {
            int userId = -1;
            // The last name alone is compared. The values in set apply to a new row only; a user
            // already in the target keeps what is stored there.
            if (const auto user = r.Source(QStringLiteral("users"), u.Int("user_id")))
                // A performer from elsewhere never brings an access level or a password.
                userId = r.Match(QStringLiteral("users"), *user, QStringLiteral("lastname"),
                    QStringLiteral(" AND notactive <> 1"), {},
                    { { QStringLiteral("isadmin"), 0 }, { QStringLiteral("password"), QVariant() } });
            r.Insert(QStringLiteral("p_users"), u,
                { { QStringLiteral("p_id"), newId }, { QStringLiteral("user_id"), id(userId) } });
            r.Step();
        }
        for (const Row& n : nextDates) {
            r.Insert(QStringLiteral("p_nextdates"), n, { { QStringLiteral("p_id"), newId } });
            r.Step();
        }
        for (const Row& d : documents) {
            r.Insert(QStringLiteral("documents"), d, { { QStringLiteral("prot_id"), newId } });
            r.Step();
        }
        if (!transaction.Commit())
            throw Failure { transaction.LastError() };
    } catch (const Failure& f) {
        // An empty LastError() stands for a stop or a refusal, so a failure without a text needs
        // one. newId may already hold a number here, but its row was not committed, hence the -1.
        m_error = f.text.isEmpty() ? LoadStrOfText("Błąd bazy danych") : f.text;
        return -1;
    } catch (const Stopped&) {
        return -1;
    }
    // Reached only after the commit. The flags and the id list gather over several calls and are
    // not cleared here.
    CustomersAdded = CustomersAdded || customers;
    ProtectionsAdded = ProtectionsAdded || protections;
    ImportedIds << QString::number(newId);
    return newId;
}

} // namespace vorlix
