/*
 * Turns a structure tree into the command list for a meter's memory. Build frames the list and
 * starts BuildStructRecords, which walks siblings in a loop and children by recursion, with p
 * holding one number per level. Tables go to AddTable, which asks the reader for their rows and
 * adds one record per row. The first read failure is kept in m_error, stops the walk and makes
 * Build hand out an empty list.
 */
#include "meterlink/structcommands.h"

#include "base/dataset/sqlexec.h"
#include "database/database.h"
#include "meters/metrel.h"
#include "protocol/structnode.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vorlix
{

MeterStructCommands::CircuitReader MeterStructCommands::DatabaseRows(TDataProt& dataProt, int protId)
{
    // The returned reader keeps a reference to dataProt, which must outlive it.
    return [&dataProt, protId](int nodeId, int kind, QList<Circuit>* rows, QString* error) {
        if (!dataProt.Connected()) {
            *error = QStringLiteral("no database connection");
            return false;
        }
        const Dialect dialect = dataProt.DatabaseDialect();
        QSqlQuery node(dataProt.Connection());
        node.setForwardOnly(true);
        if (!ExecWithValues(node, dialect,
                QStringLiteral("SELECT parent_node_id, parent_node_type FROM prot_struct "
                               "WHERE prot_id = :ProtId AND id = :NodeId"),
                { { QStringLiteral("ProtId"), protId }, { QStringLiteral("NodeId"), nodeId } })) {
            *error = node.lastError().text();
            return false;
        }
        // A node the database does not hold yet has no rows there either.
        if (!node.next())
            return true;
        const QVariant parentId = node.value(0);
        // Rows of a table under the root may have no struct_id at all, so there NULL is accepted
        // beside the parent's id.
        const bool underRoot = node.value(1).toInt() == 1000;
        QSqlQuery q(dataProt.Connection());
        q.setForwardOnly(true);
        const QString sql = QStringLiteral("SELECT id, circuit, symbol FROM m_values WHERE p_id = :ProtId AND "
                                           "type_id = :Kind AND (struct_id = :StructId%1) ORDER BY lp")
                                .arg(underRoot ? QStringLiteral(" OR struct_id IS NULL") : QString());
        // A NULL parent id is bound as 0, since a comparison with NULL would match no row.
        if (!ExecWithValues(q, dialect, sql,
                { { QStringLiteral("ProtId"), protId }, { QStringLiteral("Kind"), kind },
                    { QStringLiteral("StructId"), parentId.isNull() ? QVariant(0) : parentId } })) {
            *error = q.lastError().text();
            return false;
        }
        while (q.next())
            rows->append({ q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString() });
        return true;
    };
}

MeterStructCommands::MeterStructCommands(CircuitReader reader)
    : m_reader(std::move(reader))
{
}

bool MeterStructCommands::Build(const StructItem* start, QStringList* commands, QString* error)
{
    Commands = { QStringLiteral("MFM;1") };
    m_error.clear();
    // The first node is at 1;0;0;0; and its first child at 1;1;0;0;, where 0 means the level is
    // not used.
    QList<int> p(LevelCount, 0);
    p[0] = 1;
    if (start)
        BuildStructRecords(start, LevelCount, p, 0);
    if (!m_error.isEmpty()) {
        *error = m_error;
        // The records built before the failure are dropped in both lists, so a caller that ignores
        // the result has nothing to send.
        Commands.clear();
        commands->clear();
        return false;
    }
    Commands << QStringLiteral("MFM;0") << QStringLiteral("MEX");
    *commands = Commands;
    return true;
}

QString MeterStructCommands::PositionText(int count, const QList<int>& p)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::number(p.value(i)) + QLatin1Char(';');
    return text;
}

bool MeterStructCommands::BuildStructRecords(const StructItem* item, int count, QList<int> p, int d)
{
    if (d >= count)
        return false;
    // The siblings in a loop: a long level costs no stack.
    for (; item && m_error.isEmpty(); ++p[d]) {
        const int code = d == 0 ? 1 : 3;
        if (item->IsContainer()) {
            Commands << TMetrel::FrameStructRecord(PositionText(count, p), code,
                SendIds ? std::optional<qint64>(item->Node->Id) : std::nullopt, item->Text, 0);
            // Children below the last level are left out, as p has no number for them.
            if (item->ChildCount() > 0 && d + 1 < count) {
                // Children get a copy, so p still holds this item's own position when the loop
                // moves on.
                QList<int> q = p;
                q[d + 1] = 1;
                BuildStructRecords(item->Child(0), count, q, d + 1);
            }
        } else if (item->IsTable() && SendCircuits) {
            AddTable(item, count, p, d);
        }
        // Without a parent there are no siblings to move to, and the walk ends after this item.
        const StructItem* parent = item->Parent();
        const int next = item->Row() + 1;
        item = parent && next < parent->ChildCount() ? parent->Child(next) : nullptr;
    }
    return true;
}

void MeterStructCommands::AddTable(const StructItem* item, int count, const QList<int>& p, int d)
{
    const int kind = item->Node->NodeType;
    const qsizetype blank = item->Text.indexOf(QLatin1Char(' '));
    // The text up to the first blank: "Zs - loop" gives "Zs", and a text without a blank gives an
    // empty symbol.
    const QString symbol = blank < 0 ? QString() : item->Text.left(blank).trimmed();
    Commands << TMetrel::FrameStructRecord(PositionText(count, p), d == 0 ? 1 : 3,
        SendIds ? std::optional<qint64>(item->Node->Id) : std::nullopt, symbol, kind);
    QList<Circuit> rows;
    QString error;
    if (!m_reader(item->Node->Id, kind, &rows, &error)) {
        // An empty message becomes "?", because Build takes an empty m_error for success.
        m_error = error.isEmpty() ? QStringLiteral("?") : error;
        return;
    }
    // A table on the last level leaves its rows no level of their own.
    if (d + 1 >= count)
        return;
    QList<int> q = p;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const Circuit& row = rows.at(n);
        // Rows are numbered from 1 in the order read: the third row of a table at 2;1;0;0; gets
        // 2;1;3;0;.
        q[d + 1] = int(n + 1);
        const QString name = CircuitSource == 0 && !row.symbol.isEmpty() ? row.symbol : row.circuit;
        Commands << TMetrel::FrameStructRecord(
            PositionText(count, q), 6, SendIds ? std::optional<qint64>(row.id) : std::nullopt, name, kind);
    }
}

} // namespace vorlix
