// The result rows of a protocol for its printout (frx_values_new_view):
// every node with the rows of its table, a node without rows as one empty
// row, ordered by the node's sort and then the rows' numbers.

#include "base/dataset/filestatement.h"
#include "base/dataset/keptfilestatement.h"
#include "printout/fastform.h"
#include "printout/sectiondescriptor.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <list>
#include <memory>

namespace vorlix::printout
{

using namespace report;

QString ValuesNewViewSql(bool server)
{
    const QString isgroup = server
        ? QStringLiteral("COALESCE(m_values.isgroup, 0)")
        : QStringLiteral("CASE WHEN m_values.isgroup IS NULL THEN 0 ELSE m_values.isgroup END");
    // The file database finds the rows of a node through the keys of the
    // protocol's rows alone, then each row by its id: an index of the whole
    // rows for the join would copy every value once more.
    auto rowsOn = [server](const QString& join) {
        if (server)
            return QStringLiteral("m_values ON (%1)").arg(join);
        return QStringLiteral("row_keys ON (%1) LEFT JOIN main.m_values ON m_values.id = row_keys.id")
            .arg(QString(join).replace(QLatin1String("m_values."), QLatin1String("row_keys.")));
    };
    auto select = [&](const QString& sort, const QString& group, const QString& join, const QString& where) {
        return QStringLiteral("SELECT prot_struct.id AS prot_struct_id, prot_struct.type AS prot_struct_type,"
                              " %1 AS prot_struct_sort, prot_struct.location AS prot_struct_location,"
                              " prot_struct.description AS prot_struct_description,"
                              " prot_struct.doc AS prot_struct_doc,"
                              " prot_struct.pagebreaks AS prot_struct_pagebreaks,"
                              " prot_struct.printintoc AS prot_struct_printintoc,"
                              " prot_struct.printtitle AS prot_struct_printtitle,"
                              " prot_struct.node_id AS prot_struct_node_id,"
                              " prot_struct.prot_id AS prot_struct_prot_id,"
                              " prot_struct.parent_node_id AS prot_struct_parent_node_id,"
                              " prot_struct.parent_node_type AS prot_struct_parent_node_type,"
                              " %2 AS m_values_isgroup, m_values.*"
                              " FROM prot_struct LEFT JOIN %3"
                              " WHERE %4")
            .arg(sort, group, rowsOn(join), where);
    };
    // Every join keeps m_values to the node's own protocol: container node
    // ids repeat across protocols. The root and the other nodes join alike,
    // in one select: the file database builds its index of the rows for
    // such a join once.
    const QString nodes
        = select(QStringLiteral("CASE WHEN prot_struct.type = 1000 THEN -1 ELSE prot_struct.sort END"),
            QStringLiteral("CASE WHEN prot_struct.type = 1000 THEN 0 ELSE %1 END").arg(isgroup),
            QStringLiteral(
                "m_values.p_id = prot_struct.prot_id AND m_values.struct_id = prot_struct.parent_node_id"
                " AND m_values.type_id = prot_struct.type"),
            QStringLiteral("prot_struct.prot_id = :ProtNo"));
    const QString rootTables = select(QStringLiteral("prot_struct.sort"), isgroup,
        QStringLiteral("m_values.p_id = prot_struct.prot_id AND m_values.type_id = prot_struct.type"
                       " AND m_values.struct_id IS NULL"),
        QStringLiteral("prot_struct.type < 1000 AND prot_struct.parent_node_type = 1000"
                       " AND prot_struct.prot_id = :ProtNo2"));
    // Rows of a node keep together in both dialects: a node's empty row (no
    // lp) before its result rows.
    const QString all = QStringLiteral("SELECT * FROM (%1 UNION ALL %2) v"
                                       " ORDER BY prot_struct_sort, prot_struct_type, prot_struct_id,"
                                       " CASE WHEN id IS NULL THEN 0 ELSE 1 END, lp, id")
                            .arg(nodes, rootTables);
    if (server)
        return all;
    // The file database joins the protocol's own nodes and the keys of its
    // rows, each read once by the protocol: through the tables it would
    // search every protocol's rows of a kind for each node.
    return QStringLiteral(
               "WITH prot_struct AS MATERIALIZED (SELECT * FROM main.prot_struct WHERE prot_id = :ProtNo),"
               " row_keys AS MATERIALIZED (SELECT id, p_id, struct_id, type_id FROM main.m_values WHERE p_id "
               "= :ProtNo) ")
        + all;
}

namespace
{

    // The view's columns of a node in its order, the third its sort.
    const QString NodesSqlText = QStringLiteral(
        "SELECT id AS prot_struct_id, type AS prot_struct_type, sort AS prot_struct_sort,"
        " location AS prot_struct_location, description AS prot_struct_description,"
        " doc AS prot_struct_doc, pagebreaks AS prot_struct_pagebreaks,"
        " printintoc AS prot_struct_printintoc, printtitle AS prot_struct_printtitle,"
        " node_id AS prot_struct_node_id, prot_id AS prot_struct_prot_id,"
        " parent_node_id AS prot_struct_parent_node_id, parent_node_type AS prot_struct_parent_node_type"
        " FROM prot_struct WHERE prot_id = :ProtNo");
    enum NodeColumn { NodeId, NodeType, NodeSort, NodeParentId = 11, NodeParentType = 12, NodeColumns = 13 };
    // A view row's cells before its result row's: the node's and the flag of group rows.
    constexpr qsizetype RowLead = NodeColumns + 1;
    const QString RowsSqlText = QStringLiteral("SELECT * FROM m_values WHERE p_id = :ProtNo");

    constexpr qint64 RootType = 1000;

    // A value the view joins or orders by, where it is a whole number or
    // NULL: there the database's comparisons are these.
    struct Key {
        bool known = false; // false for NULL, which orders first
        qint64 value = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    // The rows are wide and read whole before they are joined: by then the
    // first ones have left the processor's caches. The cells a walk over them
    // reads are asked for a few rows ahead, so that it does not wait for each.
    constexpr size_t Ahead = 3;
    void prefetchCells(const QVariantList& row, std::initializer_list<qsizetype> columns)
    {
        for (const qsizetype c : columns)
            if (c < row.size())
                __builtin_prefetch(row.constData() + c);
    }
    // The cells left for the node's, and the row's flag of group rows.
    void prefetchLead(const QVariantList& row, qsizetype isgroup)
    {
        constexpr qsizetype PerLine = qsizetype(64 / sizeof(QVariant));
        for (qsizetype c = 0; c < RowLead && c < row.size(); c += PerLine)
            __builtin_prefetch(row.constData() + c, 1);
        prefetchCells(row, { RowLead - 1, isgroup });
    }

    // The cell's type told where the cell keeps it, without a call for each key.
    bool ReadKey(const QVariant& v, Key& key)
    {
        key = {};
        const auto* type = v.data_ptr().typeInterface();
        if (type == QMetaType::fromType<qlonglong>().iface()) {
            key = { true, *static_cast<const qlonglong*>(v.constData()) };
            return true;
        }
        return type == QMetaType::fromType<QString>().iface()
            && static_cast<const QString*>(v.constData())->isNull();
    }

    // One row of the view: a node with one of its rows or none, and what
    // the rows are ordered by. root: the root node, whose sort reads -1 and
    // its table's flag of group rows 0.
    struct ViewRow {
        Key sort, type;
        qint64 node = 0;
        bool hasRow = false;
        Key lp, id;
        const QVariantList* nodeCells = nullptr;
        int row = -1;
        bool root = false;
        auto order() const { return std::tie(sort, type, node, hasRow, lp, id); }
    };

    // A table's cells named in a text of the printout's template.
    void AddNamedColumns(const QString& text, QSet<QString>& columns)
    {
        static const QRegularExpression named(QStringLiteral("frx_values_new_view\\.\"(\\w+)\""));
        for (auto it = named.globalMatch(text); it.hasNext();)
            columns.insert(it.next().captured(1).toLower());
    }

    QStringList Numbered(const char* stem, int from, int to)
    {
        QStringList names;
        for (int n = from; n <= to; ++n)
            names << QString::fromLatin1(stem) + QString::number(n);
        return names;
    }

    // The columns of a kind's rows its printout reads; none for a kind the
    // printout has no section for, whose rows are then read whole.
    const QHash<int, QSet<QString>>& ColumnsOfKinds()
    {
        static const QHash<int, QSet<QString>> kinds = [] {
            // Every table's: the keys, its group rows' cells and what the
            // script reads of each row.
            const QStringList everyKind { "id", "lp", "lp_txt", "p_id", "type_id", "struct_id", "isgroup",
                "ref1", "symbol", "result", "circuit", "description", "value1", "value2", "value3",
                "string1" };
            // Cells composed in code rather than in the section's texts.
            const QHash<QString, QStringList> composed {
                { QStringLiteral("PAT"), { "string1", "string2" } },
                { QStringLiteral("TOOLS"), Numbered("value", 1, 6) + Numbered("string", 1, 4) },
                { QStringLiteral("SPAW"), Numbered("value", 1, 14) + Numbered("string", 1, 3) },
            };
            // The group rows of illuminance tables, in code too.
            const QHash<int, QStringList> groupCells {
                { 8, Numbered("value", 1, 16) + QStringList { "vinteger1" } },
                { 25, { "value7", "value8", "vinteger1" } },
            };
            QHash<int, QSet<QString>> out;
            for (const SectionDescriptor& row : SectionTable()) {
                QSet<QString>& columns = out[row.kindId];
                columns.unite(QSet<QString>(everyKind.begin(), everyKind.end()));
                const SectionDescriptor& d = SectionDescriptorOf(row.prefix);
                for (const ColumnSpec& c : d.columns)
                    for (const QString* text : { &c.data, &c.header.text, &c.units.text })
                        AddNamedColumns(*text, columns);
                AddNamedColumns(d.legend, columns);
                for (const QString& c : composed.value(row.prefix))
                    columns.insert(c);
                for (const QString& c : groupCells.value(row.kindId))
                    columns.insert(c);
            }
            return out;
        }();
        return kinds;
    }

    // The select of the rows' columns the printout of these kinds reads;
    // the whole rows where a kind is not known.
    QString PrintedRowsSql(const QSet<qint64>& kinds)
    {
        const auto& known = ColumnsOfKinds();
        QSet<QString> columns;
        for (const qint64 kind : kinds) {
            if (kind >= RootType)
                continue; // containers print no rows of their own
            const auto it = known.constFind(int(kind));
            if (it == known.constEnd())
                return RowsSqlText;
            columns.unite(*it);
        }
        if (columns.isEmpty())
            return RowsSqlText;
        QStringList sorted(columns.begin(), columns.end());
        sorted.sort();
        return QStringLiteral("SELECT %1 FROM m_values WHERE p_id = :ProtNo")
            .arg(sorted.join(QStringLiteral(", ")));
    }

    // The selects of the last few column sets a thread printed, kept
    // prepared: printouts of a batch or of one protocol again mostly ask for
    // the same few, and preparing a select costs as much as a small table.
    KeptFileStatement& KeptRowsSelect(const QString& sql)
    {
        if (sql == RowsSqlText)
            return KeptFileStatement::Of(sql);
        constexpr size_t Kept = 8;
        thread_local std::list<KeptFileStatement> kept; // the last used first
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->Sql() == sql) {
                kept.splice(kept.begin(), kept, it);
                return kept.front();
            }
        kept.emplace_front(sql);
        if (kept.size() > Kept)
            kept.pop_back();
        return kept.front();
    }

    // The protocol's nodes and rows as one state of the file, as the view's
    // one statement reads them; each row with lead cells before its own,
    // left for its node's, so that it is neither made twice nor moved cell
    // by cell into the view's row it prints in. printedOnly: the rows'
    // columns the printout of the nodes' kinds reads.
    bool ReadNodesAndRows(const QSqlDatabase& db, int protocolId, qsizetype lead, bool printedOnly,
        QStringList& nodeFields, std::vector<QVariantList>& nodes, QStringList& rowFields,
        std::vector<QVariantList>& rows)
    {
        sqlite3* handle = FileStatement::Handle(db);
        if (!handle || !FileStatement(handle, QStringLiteral("SAVEPOINT values_view")).Run())
            return false;
        const QVariantMap one { { QStringLiteral("ProtNo"), protocolId } };
        bool read = SqlDataset::ReadFileRows(db, KeptFileStatement::Of(NodesSqlText), one, nodeFields, nodes);
        QString sql = RowsSqlText;
        if (read && printedOnly && nodeFields.size() == NodeColumns) {
            QSet<qint64> kinds;
            Key type;
            for (const QVariantList& node : nodes)
                if (ReadKey(node[NodeType], type) && type.known)
                    kinds.insert(type.value);
            sql = PrintedRowsSql(kinds);
        }
        read = read && SqlDataset::ReadFileRows(db, KeptRowsSelect(sql), one, rowFields, rows, lead);
        return FileStatement(handle, QStringLiteral("RELEASE values_view")).Run() && read;
    }

} // namespace

bool JoinValuesView(const QSqlDatabase& db, int protocolId, SqlDataset& view, bool printedOnly)
{
    QStringList nodeFields, rowFields;
    std::vector<QVariantList> nodes, rows;
    if (!ReadNodesAndRows(db, protocolId, RowLead, printedOnly, nodeFields, nodes, rowFields, rows)
        || nodeFields.size() != NodeColumns)
        return false;
    // A row's column named as one of the node's would make two fields of one name.
    const QString group = QStringLiteral("m_values_isgroup");
    for (const QString& f : std::as_const(rowFields))
        if (f.compare(group, Qt::CaseInsensitive) == 0 || nodeFields.contains(f, Qt::CaseInsensitive))
            return false;
    qsizetype rowId = rowFields.indexOf(QLatin1String("id")), lp = rowFields.indexOf(QLatin1String("lp")),
              structId = rowFields.indexOf(QLatin1String("struct_id")),
              typeId = rowFields.indexOf(QLatin1String("type_id")),
              isgroup = rowFields.indexOf(QLatin1String("isgroup"));
    if (std::min({ rowId, lp, structId, typeId, isgroup }) < 0)
        return false;
    for (qsizetype* column : { &rowId, &lp, &structId, &typeId, &isgroup })
        *column += RowLead;

    // The rows of a table under a node, and those of a table at the root.
    QHash<std::pair<qint64, qint64>, std::vector<int>> underNode;
    QHash<qint64, std::vector<int>> atRoot;
    for (int r = 0; r < int(rows.size()); ++r) {
        if (size_t(r) + Ahead < rows.size())
            prefetchCells(rows[size_t(r) + Ahead], { rowId, lp, structId, typeId, isgroup });
        const QVariantList& row = rows[size_t(r)];
        Key parent, type, other;
        if (!ReadKey(row[structId], parent) || !ReadKey(row[typeId], type) || !ReadKey(row[lp], other)
            || !ReadKey(row[rowId], other) || !ReadKey(row[isgroup], other))
            return false;
        if (!type.known)
            continue;
        if (!parent.known)
            atRoot[type.value].push_back(r);
        else
            underNode[{ parent.value, type.value }].push_back(r);
    }

    std::vector<ViewRow> joined;
    joined.reserve(rows.size() + nodes.size());
    std::vector<int> uses(rows.size());
    auto addAll = [&](const QVariantList& node, const Key& type, bool root, const std::vector<int>* of) {
        ViewRow v;
        v.root = root;
        v.nodeCells = &node;
        if (root)
            v.sort = { true, -1 };
        else
            ReadKey(node[NodeSort], v.sort);
        v.type = type;
        v.node = node[NodeId].toLongLong();
        if (!of || of->empty())
            return joined.push_back(v);
        v.hasRow = true;
        for (const int r : *of) {
            ReadKey(rows[size_t(r)][lp], v.lp);
            ReadKey(rows[size_t(r)][rowId], v.id);
            v.row = r;
            ++uses[size_t(r)];
            joined.push_back(v);
        }
    };
    for (const QVariantList& node : nodes) {
        Key id, type, sort, parent, parentType;
        if (!ReadKey(node[NodeId], id) || !id.known || !ReadKey(node[NodeType], type)
            || !ReadKey(node[NodeSort], sort) || !ReadKey(node[NodeParentId], parent)
            || !ReadKey(node[NodeParentType], parentType))
            return false;
        // Every node with the rows of its table under its parent.
        const bool root = type.known && type.value == RootType;
        const auto under = !parent.known || !type.known ? underNode.constEnd()
                                                        : underNode.constFind({ parent.value, type.value });
        addAll(node, type, root, under == underNode.constEnd() ? nullptr : &*under);
        // A table placed at the root also with the rows kept without a node.
        if (type.known && type.value < RootType && parentType.known && parentType.value == RootType) {
            const auto of = atRoot.constFind(type.value);
            addAll(node, type, false, of == atRoot.constEnd() ? nullptr : &*of);
        }
    }
    // Nodes and rows are mostly kept in their order already.
    const auto before = [](const ViewRow& a, const ViewRow& b) { return a.order() < b.order(); };
    if (!std::is_sorted(joined.begin(), joined.end(), before))
        std::stable_sort(joined.begin(), joined.end(), before);

    const QVariant null = FileStatement::NullValue();
    const QVariant zero(qlonglong(0)), rootSort(qlonglong(-1));
    const qsizetype width = RowLead + rowFields.size();
    std::vector<QVariantList> cells;
    cells.reserve(joined.size());
    for (size_t k = 0; k < joined.size(); ++k) {
        if (k + Ahead < joined.size() && joined[k + Ahead].row >= 0)
            prefetchLead(rows[size_t(joined[k + Ahead].row)], isgroup);
        const ViewRow& v = joined[k];
        QVariantList c;
        if (v.row < 0) {
            c.reserve(width);
            c.append(*v.nodeCells);
            c.append(zero);
            c.resize(width, null);
        } else {
            // A row's cells taken where it is printed last (most print once).
            QVariantList& row = rows[size_t(v.row)];
            const QVariant flag = v.root || row[isgroup].isNull() ? zero : row[isgroup];
            if (--uses[size_t(v.row)] == 0)
                c = std::move(row);
            else
                c = row;
            // The lead cells are empty: the node's are made in place rather than assigned.
            QVariant* lead = c.data();
            for (const QVariant& cell : *v.nodeCells) {
                std::destroy_at(lead);
                std::construct_at(lead++, cell);
            }
            c[NodeColumns] = flag;
        }
        if (v.root)
            c[NodeSort] = rootSort;
        cells.push_back(std::move(c));
    }
    view.openRows(nodeFields + QStringList { group } + rowFields, std::move(cells));
    return true;
}

bool OpenValuesView(const QSqlDatabase& db, bool server, int protocolId, SqlDataset& view, bool printedOnly)
{
    if (!server && JoinValuesView(db, protocolId, view, printedOnly))
        return true;
    return view.open(db, ValuesNewViewSql(server),
        { { QStringLiteral("ProtNo"), protocolId }, { QStringLiteral("ProtNo2"), protocolId } });
}

} // namespace vorlix::printout
