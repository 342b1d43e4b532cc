/*
 * Builds the structure tree of the current transfer and supplies the titles and units of the raw
 * value columns by measurement type. LoadStructTree reads the transfer's rows with one query,
 * groups them by parent id and lets AddStructTreeChildren nest them from the top level, which has
 * parent -1. Each tree item carries its node's id, type and reference as item data, so a view can
 * get back to the database row. RawValueTitlesOf is independent of the tree and needs no database.
 */
#include "transfers/datatransfers.h"

#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"

#include <QSqlError>
#include <QSqlQuery>

#include <unordered_map>
#include <unordered_set>

namespace vorlix
{

namespace
{

    struct Node {
        int id;
        int parent;
        int type;
        QVariant ref;
        QString description;
    };

    // The root a download or reader names "Wyniki pomiarów" in the language of its day reads in the
    // language in force; any other name stays.
    QString RootInLanguage(const QString& stored)
    {
        // The stored name is compared with text 21910 in each of the three languages, so a root
        // saved under Polish still matches when German is in force.
        for (const Language language : { Language::Polish, Language::English, Language::German })
            if (stored == LoadStr(21910, language))
                return LoadStr(21910);
        return stored;
    }

    // Children by parent id, each in the order of the level numbers.
    using Children = std::unordered_map<int, std::vector<const Node*>>;

    // Depth first: an item is attached to its parent before its own children are added. The set of
    // placed ids is shared by the whole recursion, not kept per branch. Rows 1 (no parent), 2 and
    // 3 (parent 1) give item 1 with children 2 and 3.
    void AddStructTreeChildren(const Children& children, int parentId, QStandardItem* parentItem,
        QStandardItemModel& tree, std::unordered_set<int>& placed)
    {
        const auto it = children.find(parentId);
        if (it == children.end())
            return;
        for (const Node* node : it->second) {
            // A node listed as its own ancestor would nest without end: it is shown once.
            if (!placed.insert(node->id).second)
                continue;
            // Only top-level names go through the language lookup; a deeper node with the same
            // name keeps its stored text.
            auto* item
                = new QStandardItem(parentId == -1 ? RootInLanguage(node->description) : node->description);
            item->setEditable(false);
            item->setData(node->id, TransferNodeIdRole);
            item->setData(node->type, TransferNodeTypeRole);
            item->setData(node->ref, TransferNodeRefRole);
            // At the top level there is no parent item, so the model itself takes the row. Either
            // way the item gets an owner.
            if (parentItem)
                parentItem->appendRow(item);
            else
                tree.appendRow(item);
            AddStructTreeChildren(children, node->id, item, tree, placed);
        }
    }

} // namespace

// Names and units are parallel lists: entry i of both belongs to field value(i+1). For type 108,
// value1 is "U" in V and value2 is "F" in Hz. A new type needs as many units as names, because the
// edit form shows as many raw columns as there are units.
RawValueTitles RawValueTitlesOf(int typeId)
{
    const auto titles = [](std::initializer_list<const char*> names, const char* units) {
        RawValueTitles t;
        for (const char* name : names)
            t.names << QString::fromUtf8(name);
        t.units = QString::fromLatin1(units).split(QLatin1Char(','));
        return t;
    };
    switch (typeId) {
    case 6:
    case 7:
        return titles(
            { "Unom", "Uiso", "R1", "R2", "R3", "R", "T1", "T2", "T3" }, "V,V,MOhm,MOhm,MOhm,Ohm,s,s,s");
    case 9:
        return titles(
            { "ta 0.5xIdn sin+", "ta 0.5xIdn sin-", "ta 1xIdn sin+", "ta 1xIdn sin-", "ta 2xIdn sin+",
                "ta 2xIdn sin-", "ta 5xIdn sin+", "ta 5xIdn sin-", "ta 0.5xIdn Pulse+", "ta 0.5xIdn Pulse-",
                "ta 1xIdn Pulse+", "ta 1xIdn Pulse-", "ta 2xIdn Pulse+", "ta 2xIdn Pulse-", "ta 5xIdn Pulse+",
                "ta 5xIdn Pulse-", "Ia sin+", "Ia sin-", "Ia Pulse+", "Ia Pulse-" },
            "ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,ms,mA,mA,mA,mA");
    case 10:
        return titles({ "Idn", "Ul", "Ub", "Re", "Ia sin+", "Ia sin-", "ta 1xIdn sin+", "ta 1xIdn sin-" },
            "mA,V,V,kOhm,mA,mA,ms,ms");
    case 103:
        return titles({ "U", "F", "ta 0.5xIdn sin+", "ta 0.5xIdn sin-", "ta 1xIdn sin+", "ta 1xIdn sin-",
                          "ta 5xIdn sin+", "ta 5xIdn sin-" },
            "V,Hz,ms,ms,ms,ms,ms,ms");
    case 108:
    case 110:
        return titles({ "U", "F" }, "V,Hz");
    case 116:
    case 201:
        return titles({ "U", "F", "I", "Rc", "Rp", "ro", "a" }, "V,Hz,A,Ohm,Ohm,kOhm*m,m");
    // An unlisted type has no units, which hides all raw columns in the edit form.
    default:
        return {};
    }
}

// Returns false only when the query fails. Without a connection or a current transfer it returns
// true and leaves the tree empty, as it is cleared first.
bool TDataTransfers::LoadStructTree(QStandardItemModel& tree)
{
    tree.clear();
    if (!m_dataProt.Connected())
        return true;
    const int transferId = CurrentTransferId();
    if (transferId <= 0)
        return true;
    // One pass over the transfer's nodes; the tree is nested from memory.
    QSqlQuery query(m_dataProt.Connection());
    query.setForwardOnly(true);
    const bool read = query.prepare(QStringLiteral(
                          "SELECT id, parent_node_id, type, id_ref, description FROM transfers_struct "
                          "WHERE transfer_id = :TransferID ORDER BY level1_num, level2_num, level3_num, "
                          "level4_num, id"))
        && (query.bindValue(QStringLiteral(":TransferID"), transferId), query.exec());
    if (!read) {
        Report(LoadStrOfText("Nie można odczytać struktury transferu."), query.lastError().text());
        return false;
    }
    // The list must be complete before the grouping below, which keeps pointers into it; a later
    // push_back could move the nodes and leave those pointers dangling. A null parent is read as
    // -1, the key the nesting starts from.
    std::vector<Node> nodes;
    while (query.next())
        nodes.push_back({ query.value(0).toInt(), query.value(1).isNull() ? -1 : query.value(1).toInt(),
            query.value(2).toInt(), query.value(3), query.value(4).toString() });
    Children children;
    for (const Node& node : nodes)
        children[node.parent].push_back(&node);
    std::unordered_set<int> placed;
    AddStructTreeChildren(children, -1, nullptr, tree, placed);
    return true;
}

} // namespace vorlix
