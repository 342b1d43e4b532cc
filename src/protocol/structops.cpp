// What the structure form does to the tree: adding, renaming, deleting,
// the print settings of a node, pasting, sorting, moving and dropping.

#include "base/dataset/dataset.h"
#include "base/prompt.h"
#include "protocol/pdata.h"
#include "protocol/structscopes.h"
#include "protocol/structtree.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "verdicts/resulttable.h"

#include <algorithm>

namespace vorlix
{

namespace
{

    QString CannotAddHere()
    {
        return LoadStrOfText(
            "Na tym poziomie struktury nie można dodać tego obiektu.\nWybierz odpowiednie miejsce dodania.");
    }

} // namespace

// --- adding ---

StructItem* TStructTree::AddTreeNode(StructItem* parent, const QString& text, int type)
{
    QString caption = text;
    std::unique_ptr<TResultTable> table;
    if (type < 1000) {
        table = MakeTable(type, QString());
        if (caption.isEmpty())
            caption = table->Symbol + QStringLiteral(" - ") + table->Title;
        table->SetTitle(caption);
    }
    const bool hasParent = parent && parent->Node;
    const int document = type == StructNodeType::TextDocument ? 1 : 0;
    const int id = ProtData.AddStructNode(caption, type, hasParent ? parent->Node->Id : -1,
        hasParent ? parent->Node->NodeType : -1, 0, document, document);
    if (id < 0) {
        Prompt::current().error(ProtData.LastError());
        return nullptr;
    }
    StructItem* item = AddItem(parent, caption);
    item->Expanded = true;
    item->Node
        = std::make_unique<ProtStructNode>(id, type, std::move(table), -1, QString(), 0, document, document);
    SetNodeImageAndCheck(item);
    Select(item);
    return item;
}

bool TStructTree::AddRootNode()
{
    if (FirstItem())
        return false;
    AddTreeNode(nullptr, QStringLiteral("Wyniki pomiarów"),
        StructNodeType::Root); // untranslated: the root's stored name
    return true;
}

void TStructTree::SelectRootNode()
{
    Select(FirstItem());
}

void TStructTree::AddMeasTable(int kind)
{
    StructItem* item = m_selected;
    if (!item || !item->Node)
        return;
    StructItem* container = item->IsTable() ? item->Parent() : item;
    if (!container || !container->Node)
        return;
    if (StructItem* existing = FindChildOfType(container, kind))
        Select(existing);
    else
        AddTreeNode(container, QString(), kind);
    AfterSelectionChange();
}

bool TStructTree::AddContainerNode(const QString& text, int type)
{
    bool result = false;
    for (;;) {
        if (!m_selected)
            AddRootNode();
        if (!m_selected || !m_selected->Node)
            return false;
        const int selected = m_selected->Node->NodeType;
        if (selected >= 1000 && selected != type) {
            result = AddTreeNode(m_selected, text, type) != nullptr;
            break;
        }
        if ((selected > 0 && selected < 1000) || selected == type) {
            // One level up: the new node becomes a sibling.
            if (!m_selected->Parent() || m_selected->Parent() == m_top.get())
                return false;
            Select(m_selected->Parent());
            continue;
        }
        Prompt::current().information(CannotAddHere());
        return false;
    }
    if (result && ProtData.Settings().StructAutoSort)
        SortNodes();
    if (result && (type > 1000 || type == StructNodeType::TextDocument))
        AfterSelectionChange();
    return result;
}

StructItem* TStructTree::ContainerForNewContainer()
{
    for (;;) {
        StructItem* item = m_selected;
        if (!item || !item->Node)
            return nullptr;
        const int type = item->Node->NodeType;
        if (type >= 1000)
            return item;
        if (type <= 0) {
            Prompt::current().information(CannotAddHere());
            return nullptr;
        }
        if (!item->Parent() || item->Parent() == m_top.get())
            return nullptr;
        Select(item->Parent());
    }
}

// --- renaming ---

void TStructTree::EndRename(StructItem* item, const QString& text)
{
    if (item && item->Node && item->Node->NodeType >= 0) {
        ProtStructNode& node = *item->Node;
        if (node.Table) {
            // Every table's text starts with its kind's symbol.
            const QString prefix = node.Table->Symbol + QStringLiteral(" - ");
            QString title = text.isEmpty() ? prefix
                    + TResultTable::KindTitle(node.Table->Kind, TResultTable::TitlesOf(ProtData.Settings()))
                                           : text;
            if (!title.startsWith(prefix))
                title = prefix + title;
            node.Table->SetTitle(title);
            item->Text = title;
            Changed(item);
            AfterSelectionChange();
        } else {
            item->Text = text;
            Changed(item);
        }
        WriteNodeField(node.Id, "description", item->Text);
    }
    RenumberNodes();
}

bool TStructTree::WriteNodeField(int id, const char* field, const QVariant& value)
{
    if (!LocateNode(id) || StructData.Editing() || !StructData.Edit())
        return false;
    StructData.FieldByName(QString::fromLatin1(field)).SetValue(value);
    if (StructData.Post())
        return true;
    Prompt::current().error(StructData.LastError());
    StructData.Cancel();
    return false;
}

// --- deleting ---

bool TStructTree::DeleteSelectedNode(bool silent)
{
    StructItem* item = m_selected;
    if (!item)
        return false;
    if (!silent
        && Prompt::current().ask(Prompt::Icon::Question,
               LoadStrOfText("Czy na pewno usunąć element struktury: %1? Wszystkie elementy podrzędne oraz "
                             "przypisane do nich wyniki pomiarów zostaną usunięte!")
                   .arg(item->Text),
               Prompt::Ok | Prompt::Cancel, Prompt::Ok)
            != Prompt::Ok)
        return false;
    // Without the edit stamp nothing is deleted: neither the items nor their rows.
    if (!ProtData.BeginProtocolEdit())
        return false;
    {
        WaitCursor wait;
        std::function<void(StructItem*)> deleteRows = [&](StructItem* below) {
            for (int i = 0; i < below->ChildCount(); ++i)
                deleteRows(below->Child(i));
            DeleteNodeRows(below);
        };
        deleteRows(item);
    }
    StructItem* parent = item->Parent() != m_top.get() ? item->Parent() : nullptr;
    RemoveItem(item);
    Select(parent ? parent : FirstItem());
    return true;
}

void TStructTree::DeleteNodeRows(StructItem* item)
{
    if (!item->Node || !StructData.Active())
        return;
    const int type = item->Node->NodeType;
    // The after-scroll rule of the located row filters the result rows to its table.
    if (!LocateNode(item->Node->Id))
        return;
    DataSet& values = *ProtData.m_values_client;
    FlagSet quiet(ProtData.QuietMode, true);
    {
        ControlsOff controls(values);
        if (type > 0 && type < 1000 && values.Active()) {
            while (!values.IsEmpty()) {
                values.First();
                if (!values.Delete())
                    break;
            }
        }
    }
    if (LocateNode(item->Node->Id))
        StructData.Delete();
}

// --- print settings ---

void TStructTree::SetPrintField(const char* field, int ProtStructNode::*member, int v)
{
    StructItem* item = m_selected;
    if (!item || !item->Node || item->Node.get()->*member == v)
        return;
    if (!WriteNodeField(item->Node->Id, field, v))
        return;
    item->Node.get()->*member = v;
    SetNodeImageAndCheck(item);
}

void TStructTree::SetPageBreaks(int v)
{
    SetPrintField("pagebreaks", &ProtStructNode::PageBreaks, v);
}

void TStructTree::SetPrintInToc(int v)
{
    SetPrintField("printintoc", &ProtStructNode::PrintInToc, v);
}

void TStructTree::SetPrintTitle(int v)
{
    SetPrintField("printtitle", &ProtStructNode::PrintTitle, v);
}

// --- pasting ---

void TStructTree::PasteNodes(const QStringList& parts)
{
    if (parts.size() < 4)
        return;
    StructItem* target = m_selected;
    if (!target || !target->Node)
        return;
    if (target->IsTable())
        target = target->Parent();
    if (!target || !target->Node)
        return;
    bool ok = false;
    int node = parts.at(0).toInt(&ok);
    if (!ok)
        node = -1;
    int parent = parts.at(1).toInt(&ok);
    if (!ok)
        parent = -1;
    DataSet rows;
    DataSet values;
    if (!LoadDataPacket || !LoadDataPacket(parts.at(2), rows) || !LoadDataPacket(parts.at(3), values))
        return;
    if (rows.Locate(QStringLiteral("id"), node) && rows.FieldByName(QStringLiteral("type")).AsInteger() > 0)
        PasteSubtree(rows, parent, node, target, &values, target->Node->Id);
}

// --- order ---

void TStructTree::SortChildren(StructItem* item, bool explicitSort)
{
    if (!item)
        return;
    if (Observer)
        Observer->BeginLayout();
    std::function<void(StructItem*)> sort = [&](StructItem* parent) {
        // Stable: what compares equal stays where the user put it.
        std::stable_sort(parent->m_children.begin(), parent->m_children.end(),
            [explicitSort](const auto& a, const auto& b) {
                return CompareStructItems(a.get(), b.get(), explicitSort) < 0;
            });
        for (auto& child : parent->m_children)
            sort(child.get());
    };
    sort(item);
    if (Observer)
        Observer->EndLayout();
}

void TStructTree::SortNodes()
{
    StructItem* remembered = m_selected;
    if (!remembered)
        return;
    if (remembered->IsTable() && remembered->Parent() != m_top.get())
        Select(remembered->Parent());
    SortChildren(m_selected, true);
    Select(remembered);
    RenumberNodes();
}

void TStructTree::Exchange(int step)
{
    StructItem* item = m_selected;
    if (!item || !item->Node || item->IsRoot())
        return;
    StructItem* parent = item->Parent();
    const int row = item->Row();
    const int other = row + step;
    if (other < 0 || other >= parent->ChildCount())
        return;
    const StructItem* sibling = parent->Child(other);
    if (!sibling->Node || sibling->IsRoot())
        return;
    if (Observer)
        Observer->BeginLayout();
    std::swap(parent->m_children[size_t(row)], parent->m_children[size_t(other)]);
    if (Observer)
        Observer->EndLayout();
    RenumberNodes();
}

void TStructTree::MoveNodeUp()
{
    Exchange(-1);
}

void TStructTree::MoveNodeDown()
{
    Exchange(1);
}

void TStructTree::WriteSortOrder()
{
    const QVariant current = StructData.Active() && !StructData.IsEmpty()
        ? StructData.FieldByName(QStringLiteral("id")).Value()
        : QVariant();
    int counter = 1;
    for (StructItem* item : Items()) {
        if (!item->Node)
            continue;
        item->Node->Sort = counter++;
        if (!LocateNode(item->Node->Id) || StructData.Editing())
            continue;
        Field& sort = StructData.FieldByName(QStringLiteral("sort"));
        if (!sort.IsNull() && sort.AsInteger() == item->Node->Sort)
            continue;
        if (!StructData.Edit())
            continue;
        sort.SetValue(item->Node->Sort);
        if (!StructData.Post()) {
            Prompt::current().error(StructData.LastError());
            StructData.Cancel();
            break;
        }
    }
    if (current.isValid())
        LocateNode(current.toInt());
}

// --- drag and drop ---

void TStructTree::Drop(StructItem* dragged, StructItem* target)
{
    if (!StructDropAllowed(dragged, target))
        return;
    // The move changes the protocol: without the edit stamp nothing moves.
    if (!ProtData.BeginProtocolEdit())
        return;
    WaitCursor wait;
    StructItem* destination = target->IsContainer() ? target : target->Parent();
    if (!destination || !destination->Node)
        return;
    if (dragged->IsContainer()) {
        if (!MoveNode(dragged->Node->Id, destination->Node->Id, destination->Node->NodeType))
            return;
        MoveItem(dragged, destination);
        RenumberNodes();
        return;
    }
    if (!dragged->Parent() || !dragged->Parent()->Node)
        return;
    // The result view must be the dragged table's own.
    Select(dragged);
    if (!MoveNode(dragged->Node->Id, destination->Node->Id, destination->Node->NodeType))
        return;
    MoveItem(dragged, destination);
    ProtData.MoveLinesToNode(destination->Node->Id, destination->Node->NodeType);
    RenumberNodes();
    AfterSelectionChange(true);
}

} // namespace vorlix
