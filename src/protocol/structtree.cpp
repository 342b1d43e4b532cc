// Loading the tree, selection, renumbering, locations, moving a node's row
// and pasting a copied subtree with its result rows.

#include "protocol/structtree.h"

#include "base/dataset/dataset.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/structscopes.h"
#include "shell/settings.h"
#include "verdicts/resulttable.h"

#include <algorithm>

namespace vorlix
{

struct TStructTree::NodeRow {
    int id = 0;
    int type = 0;
    QVariant parentId;
    QVariant sort;
    QString description;
    QString location;
    int selected = 0;
    int pagebreaks = 0;
    int printintoc = 0;
    int printtitle = 0;
};

namespace
{

    // Top-level rows have no parent, or -1 (0 too, for the look-ups).
    bool parentMatches(const QVariant& parent, int parentId, bool zeroIsNone)
    {
        if (parentId == -1 || (zeroIsNone && parentId == 0))
            return !parent.isValid() || parent.toInt() == -1 || (zeroIsNone && parent.toInt() == 0);
        return parent.isValid() && parent.toInt() == parentId;
    }

    bool sortLess(const QVariant& a, const QVariant& b)
    {
        if (!a.isValid() || !b.isValid())
            return !a.isValid() && b.isValid();
        return a.toInt() < b.toInt();
    }

} // namespace

TStructTree::TStructTree(TPData& data)
    : ProtData(data)
    , StructData(*data.prot_struct_client)
    , m_top(std::make_unique<StructItem>())
{
    LoadTree();
}

TStructTree::~TStructTree() = default;

std::vector<TStructTree::NodeRow> TStructTree::ReadRows(DataSet& ds) const
{
    std::vector<NodeRow> rows;
    if (!ds.Active())
        return rows;
    auto index = [&ds](const char* name) {
        const Field* f = ds.FindField(QString::fromLatin1(name));
        return f ? f->Index() : -1;
    };
    const int id = index("id"), type = index("type"), parent = index("parent_node_id"), sort = index("sort"),
              description = index("description"), location = index("location"), selected = index("selected"),
              pagebreaks = index("pagebreaks"), printintoc = index("printintoc"),
              printtitle = index("printtitle");
    auto value = [&ds](int row, int field) { return field < 0 ? QVariant() : ds.ValueAt(row, field); };
    for (int r = 0; r < ds.RecordCount(); ++r) {
        NodeRow row;
        row.id = value(r, id).toInt();
        row.type = value(r, type).toInt();
        row.parentId = value(r, parent);
        row.sort = value(r, sort);
        row.description = value(r, description).toString();
        row.location = value(r, location).toString();
        row.selected = value(r, selected).toInt();
        row.pagebreaks = value(r, pagebreaks).toInt();
        row.printintoc = value(r, printintoc).toInt();
        row.printtitle = value(r, printtitle).toInt();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<StructItem*> TStructTree::Items() const
{
    std::vector<StructItem*> items;
    std::function<void(StructItem*)> walk = [&](StructItem* item) {
        for (int i = 0; i < item->ChildCount(); ++i) {
            items.push_back(item->Child(i));
            walk(item->Child(i));
        }
    };
    walk(m_top.get());
    return items;
}

StructItem* TStructTree::FindItem(int nodeId) const
{
    for (StructItem* item : Items())
        if (item->Node && item->Node->Id == nodeId)
            return item;
    return nullptr;
}

StructItem* TStructTree::AddItem(StructItem* parent, const QString& text)
{
    if (!parent)
        parent = m_top.get();
    if (Observer)
        Observer->BeginInsert(parent, parent->ChildCount());
    auto item = std::make_unique<StructItem>();
    item->Text = text;
    item->m_parent = parent;
    StructItem* added = item.get();
    parent->m_children.push_back(std::move(item));
    if (Observer)
        Observer->EndInsert();
    return added;
}

void TStructTree::RemoveItem(StructItem* item)
{
    StructItem* parent = item->Parent();
    if (!parent)
        return;
    if (m_selected && item->Contains(m_selected))
        m_selected = nullptr;
    const int row = item->Row();
    if (Observer)
        Observer->BeginRemove(parent, row);
    parent->m_children.erase(parent->m_children.begin() + row);
    if (Observer)
        Observer->EndRemove();
}

void TStructTree::MoveItem(StructItem* item, StructItem* newParent)
{
    StructItem* parent = item->Parent();
    if (!parent || !newParent || item->Contains(newParent))
        return;
    if (Observer)
        Observer->BeginMove(item, newParent);
    auto it = parent->m_children.begin() + item->Row();
    std::unique_ptr<StructItem> owned = std::move(*it);
    parent->m_children.erase(it);
    owned->m_parent = newParent;
    newParent->m_children.push_back(std::move(owned));
    if (Observer)
        Observer->EndMove();
}

void TStructTree::Changed(StructItem* item)
{
    if (Observer && item)
        Observer->ItemChanged(item);
}

std::unique_ptr<TResultTable> TStructTree::MakeTable(int kind, const QString& title) const
{
    const DataSet& header = *ProtData.prot_client;
    auto value = [&header](const char* name) {
        const Field* f
            = header.Active() && !header.IsEmpty() ? header.FindField(QString::fromLatin1(name)) : nullptr;
        return f ? f->AsInteger() : 0;
    };
    auto table = std::make_unique<TResultTable>(kind, value("net_id"), value("kableFELV"),
        value("picture_view") == 1, ProtData.DataProt().Connection(),
        TResultTable::TitlesOf(ProtData.Settings()));
    if (!title.isEmpty())
        table->SetTitle(title);
    return table;
}

int TStructTree::RootId() const
{
    for (int i = 0; i < m_top->ChildCount(); ++i)
        if (m_top->Child(i)->IsRoot())
            return m_top->Child(i)->Node->Id;
    return -1;
}

bool TStructTree::LocateNode(int id)
{
    return StructData.Active() && StructData.Locate(QStringLiteral("id"), id);
}

// --- loading ---

bool TStructTree::LoadTree()
{
    if (Observer)
        Observer->BeginReset();
    m_selected = nullptr;
    m_top->m_children.clear();
    bool ok = true;
    try {
        LoadLevel(-1, nullptr);
    } catch (const std::exception&) {
        ok = false;
    }
    for (StructItem* item : Items())
        item->Expanded = true;
    if (Observer)
        Observer->EndReset();
    return ok;
}

void TStructTree::LoadLevel(int parentId, StructItem* parent)
{
    std::vector<NodeRow> rows = ReadRows(StructData);
    std::erase_if(
        rows, [parentId](const NodeRow& r) { return !parentMatches(r.parentId, parentId, parentId == 0); });
    std::stable_sort(rows.begin(), rows.end(),
        [](const NodeRow& a, const NodeRow& b) { return sortLess(a.sort, b.sort); });
    for (const NodeRow& r : rows) {
        StructItem* item = AddItem(parent, r.description);
        item->Node = std::make_unique<ProtStructNode>(r.id, r.type,
            r.type < 1000 ? MakeTable(r.type, r.description) : nullptr, r.selected, r.location, r.pagebreaks,
            r.printintoc, r.printtitle);
        SetNodeImageAndCheck(item);
        if (r.type > 999)
            LoadLevel(r.id, item);
    }
}

void TStructTree::SetNodeImageAndCheck(StructItem* item)
{
    if (!item || !item->Node)
        return;
    item->ImageIndex = StructImageIndex(item->Node->NodeType);
    item->Check = PageBreakCheckState(item->Node->PageBreaks);
    Changed(item);
}

void TStructTree::SelectRememberedNode(DataSet& header)
{
    StructItem* first = FirstItem();
    int node = first && first->Node ? first->Node->Id : -1;
    int kind = -1;
    if (header.Active() && !header.IsEmpty()) {
        // The values as saved: opening the structure already pointed the
        // header's filters at its first row.
        QVariant nodeFilter = header.FieldByName(QStringLiteral("node_filter")).Value();
        QVariant kindFilter = header.FieldByName(QStringLiteral("kind_filter")).Value();
        const auto saved = SelectRows(ProtData.DataProt().Connection(),
            QStringLiteral("SELECT node_filter, kind_filter FROM prot WHERE id = ?"),
            { header.FieldByName(QStringLiteral("id")).Value() });
        if (!saved.empty()) {
            nodeFilter = saved.front().isNull(0) ? QVariant() : saved.front().value(0);
            kindFilter = saved.front().value(1);
        }
        if (nodeFilter.isValid())
            node = nodeFilter.toInt();
        kind = kindFilter.toInt();
    }
    StructItem* found = FindNodeForFilter(first, node, kind);
    Select(found ? found : first);
}

StructItem* TStructTree::FindNodeForFilter(StructItem* start, int nodeId, int kind) const
{
    if (!start)
        return nullptr;
    const std::vector<StructItem*> items = Items();
    auto it = std::find(items.begin(), items.end(), start);
    for (; it != items.end(); ++it) {
        if ((*it)->Node && (*it)->Node->Id == nodeId) {
            StructItem* child = FindChildOfType(*it, kind);
            return child ? child : *it;
        }
    }
    return nullptr;
}

StructItem* TStructTree::FindChildOfType(const StructItem* item, int type)
{
    if (!item)
        return nullptr;
    for (int i = 0; i < item->ChildCount(); ++i)
        if (item->Child(i)->NodeType() == type)
            return item->Child(i);
    return nullptr;
}

// --- selection ---

void TStructTree::Select(StructItem* item)
{
    if (item == m_selected)
        return;
    // Leaving a table keeps its grid row, so it reopens there.
    DataSet& values = *ProtData.m_values_client;
    if (m_selected && m_selected->IsTable() && values.Active() && values.RecNo() > 0)
        m_selected->Node->RowNo = values.RecNo();
    m_selected = item;
    if (Observer)
        Observer->SelectionChanged(item);
    AfterSelectionChange();
}

void TStructTree::AfterSelectionChange(bool force)
{
    StructItem* item = m_selected;
    if (!item || !item->Node) {
        if (ShowResultTable)
            ShowResultTable(nullptr);
        return;
    }
    ProtStructNode& node = *item->Node;
    const bool current = StructData.Active() && !StructData.IsEmpty()
        && StructData.FieldByName(QStringLiteral("id")).AsInteger() == node.Id;
    if (!current)
        LocateNode(node.Id);
    else if (force)
        ProtData.prot_struct_clientAfterScroll(StructData);
    if (node.Table) {
        const DataSet& header = *ProtData.prot_client;
        if (header.Active() && !header.IsEmpty())
            node.Table->SetParams(node.Table->Kind, header.FieldByName(QStringLiteral("net_id")).AsInteger(),
                header.FieldByName(QStringLiteral("kableFELV")).AsInteger(),
                header.FieldByName(QStringLiteral("picture_view")).AsInteger());
    }
    if (ShowResultTable)
        ShowResultTable(node.Table.get());
    DataSet& values = *ProtData.m_values_client;
    if (node.RowNo > 0 && values.Active() && values.RecordCount() >= node.RowNo)
        values.SetRecNo(node.RowNo);
}

// --- keeping the dataset in step ---

bool TStructTree::RenumberNodes()
{
    StructItem* first = FirstItem();
    if (!first)
        return false;
    if (ProtData.Settings().StructAutoSort)
        SortChildren(first, false);
    if (StructData.Active()) {
        // Locating each row must neither refilter the result rows nor stamp the header per node.
        HandlerDetach scroll(StructData.AfterScroll);
        HandlerDetach edit(StructData.BeforeEdit);
        BuildLocations(first);
        int counter = 1;
        for (StructItem* item : Items()) {
            if (!item->Node || item->Node->Id <= 0 || !LocateNode(item->Node->Id))
                continue;
            const ProtStructNode& node = *item->Node;
            const std::pair<const char*, QVariant> values[]
                = { { "sort", counter }, { "selected", node.RowNo }, { "location", node.Location },
                      { "pagebreaks", node.PageBreaks } };
            ++counter;
            for (const auto& [name, value] : values) {
                Field& field = StructData.FieldByName(QString::fromLatin1(name));
                if (field.Value() == field.Convert(value))
                    continue;
                if (!StructData.Editing() && !StructData.Edit())
                    break;
                field.SetValue(value);
            }
            if (StructData.Editing())
                StructData.Post();
        }
    }
    ProtData.BeginProtocolEdit();
    return true;
}

void TStructTree::BuildLocations(StructItem* item)
{
    if (!item || !item->IsContainer())
        return;
    const StructItem* parent = item->Parent();
    if (parent && parent->IsRoot())
        item->Node->Location.clear();
    else if (parent && parent->IsContainer()) {
        const QString& above = parent->Node->Location;
        item->Node->Location = (above.size() > 3 ? above : QString()) + parent->Text + QStringLiteral(" / ");
    }
    for (int i = 0; i < item->ChildCount(); ++i)
        BuildLocations(item->Child(i));
}

bool TStructTree::MoveNode(int nodeId, int newParentId, int newParentType)
{
    if (nodeId == newParentId || !LocateNode(nodeId))
        return false;
    if (!StructData.Editing() && !StructData.Edit())
        return false;
    if (newParentId > 0)
        StructData.FieldByName(QStringLiteral("parent_node_id")).SetValue(newParentId);
    if (newParentType > 0)
        StructData.FieldByName(QStringLiteral("parent_node_type")).SetValue(newParentType);
    if (StructData.Post())
        return true;
    Prompt::current().error(StructData.LastError());
    StructData.Cancel();
    return false;
}

// --- pasting ---

void TStructTree::PasteSubtree(
    DataSet& rows, int sourceParentId, int nodeId, StructItem* target, DataSet* values, int targetContainerId)
{
    if (!target)
        return;
    const std::vector<NodeRow> all = ReadRows(rows);
    std::vector<NodeRow> level;
    std::copy_if(all.begin(), all.end(), std::back_inserter(level),
        [sourceParentId](const NodeRow& r) { return parentMatches(r.parentId, sourceParentId, true); });
    std::stable_sort(level.begin(), level.end(),
        [](const NodeRow& a, const NodeRow& b) { return sortLess(a.sort, b.sort); });
    if (nodeId > 0)
        std::erase_if(level, [nodeId](const NodeRow& r) { return r.id != nodeId; });
    const bool sourceIsRoot = sourceParentId <= 0
        || std::any_of(all.begin(), all.end(),
            [sourceParentId](const NodeRow& r) { return r.id == sourceParentId && r.type == 1000; });

    for (const NodeRow& r : level) {
        const bool container = r.type >= 1000;
        int lastLp = -1;
        StructItem* made = nullptr;
        int madeId = -1;
        const int existing = container ? -1 : FindNodeIdOfKind(r.type, targetContainerId);
        if (existing > 0) {
            lastLp = LastLpOfTable(r.type, targetContainerId);
        } else {
            // A pasted root arrives as a building.
            const int type = r.type == 1000 ? 1001 : r.type;
            madeId = ProtData.AddStructNode(r.description, type, targetContainerId, target->NodeType(),
                r.pagebreaks, r.printintoc, r.printtitle);
            if (madeId < 0) {
                Prompt::current().error(ProtData.LastError());
                continue;
            }
            made = AddItem(target, r.description);
            std::unique_ptr<TResultTable> table;
            if (type < 1000) {
                table = MakeTable(type, r.description);
                table->ShowSymbol = true;
            }
            made->Node = std::make_unique<ProtStructNode>(madeId, type, std::move(table), r.selected,
                r.location, r.pagebreaks, r.printintoc, r.printtitle);
            SetNodeImageAndCheck(made);
        }
        if (!container && values)
            CopyTableRows(*values, sourceParentId, sourceIsRoot, r.type, targetContainerId, lastLp);
        if (container && made)
            PasteSubtree(rows, r.id, -1, made, values, madeId);
    }
}

int TStructTree::FindNodeIdOfKind(int kind, int containerId) const
{
    for (const NodeRow& r : ReadRows(StructData))
        if (r.type == kind && parentMatches(r.parentId, containerId, true))
            return r.id;
    return -1;
}

int TStructTree::LastLpOfTable(int kind, int containerId) const
{
    DataSet& values = *ProtData.m_values_client;
    if (!values.Active())
        return -1;
    const bool atRoot = containerId == -1 || containerId == 0 || containerId == RootId();
    ControlsOff controls(values);
    const DataSet::Bookmark current = values.GetBookmark();
    const bool filtered = values.Filtered();
    values.SetFiltered(false);
    const int type = values.FieldByName(QStringLiteral("type_id")).Index();
    const int structId = values.FieldByName(QStringLiteral("struct_id")).Index();
    const int lp = values.FieldByName(QStringLiteral("lp")).Index();
    std::optional<int> last;
    for (int row = 0; row < values.RecordCount(); ++row) {
        const QVariant t = values.ValueAt(row, type);
        const QVariant s = values.ValueAt(row, structId);
        if (!t.isValid() || t.toInt() != kind)
            continue;
        if (atRoot ? s.isValid() : (!s.isValid() || s.toInt() != containerId))
            continue;
        const int v = values.ValueAt(row, lp).toInt();
        last = last ? std::max(*last, v) : v;
    }
    values.SetFiltered(filtered);
    if (current)
        values.GotoBookmark(current);
    return last.value_or(-1);
}

void TStructTree::CopyTableRows(
    DataSet& values, int sourceContainerId, bool sourceIsRoot, int kind, int targetContainerId, int lastLp)
{
    DataSet& rows = *ProtData.m_values_client;
    if (!values.Active() || !rows.Active())
        return;
    ControlsOff sourceControls(values);
    ControlsOff rowControls(rows);
    FlagSet quiet(ProtData.QuietMode, true);
    FlagSet noHandlers(ProtData.NoLineHandlers, true);
    const bool emptySource = sourceIsRoot || sourceContainerId == -1 || sourceContainerId == 0;
    const bool targetIsRoot
        = StructData.Lookup(QStringLiteral("id"), targetContainerId, QStringLiteral("type")).toInt() == 1000;
    const int target = targetIsRoot ? -1 : targetContainerId;

    ViewScope view(
        values,
        [kind, emptySource, sourceContainerId](DataSet& ds) {
            const Field* type = ds.FindField(QStringLiteral("type_id"));
            const Field* container = ds.FindField(QStringLiteral("struct_id"));
            if (!type || type->IsNull() || type->AsInteger() != kind || !container)
                return false;
            return emptySource ? container->IsNull()
                               : !container->IsNull() && container->AsInteger() == sourceContainerId;
        },
        QStringLiteral("lp"));
    try {
        for (values.First(); !values.Eof(); values.Next()) {
            if (lastLp > 0)
                ++lastLp;
            if (!ProtData.CopyLineFrom(values, target, lastLp) || !rows.Post()) {
                if (rows.Editing())
                    rows.Cancel();
                return; // this table's copy ends; the rows copied stay
            }
        }
    } catch (const DataSetError&) {
        if (rows.Editing())
            rows.Cancel();
    }
}

} // namespace vorlix
