#pragma once
// The structure tree of one protocol: loaded from prot_struct_client of its
// TPData, kept as the working copy while the editor runs, with the dataset
// following every change (order numbers, locations, parents, texts, print
// settings, deletions with their result rows, pasted subtrees).
//
// A view shows it through StructTreeObserver; the selected item is the
// editor's current table or container.

#include "protocol/structnode.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace vorlix
{

class DataSet;
class TPData;
class TResultTable;

// Told before and after every change of the tree's shape.
class StructTreeObserver
{
public:
    virtual ~StructTreeObserver() = default;
    virtual void BeginReset() { }
    virtual void EndReset() { }
    virtual void BeginInsert(StructItem* parent, int row) { }
    virtual void EndInsert() { }
    virtual void BeginRemove(StructItem* parent, int row) { }
    virtual void EndRemove() { }
    // item goes to the end of newParent's children.
    virtual void BeginMove(StructItem* item, StructItem* newParent) { }
    virtual void EndMove() { }
    // Children reordered (sorts, moves among siblings).
    virtual void BeginLayout() { }
    virtual void EndLayout() { }
    virtual void ItemChanged(StructItem* item) { }
    virtual void SelectionChanged(StructItem* item) { }
};

class TStructTree
{
public:
    // Loads the tree from the protocol's structure dataset.
    explicit TStructTree(TPData& data);
    ~TStructTree();
    TStructTree(const TStructTree&) = delete;
    TStructTree& operator=(const TStructTree&) = delete;

    TPData& ProtData;
    DataSet& StructData;
    StructTreeObserver* Observer = nullptr;
    // Shows a node's result table in the editor (none for a container).
    std::function<void(TResultTable*)> ShowResultTable;
    // Reads a data packet of the structure clipboard into a dataset; false
    // when it cannot be read.
    std::function<bool(const QString& packet, DataSet& into)> LoadDataPacket;

    // --- the items ---
    // The invisible item above the top-level items.
    StructItem* Top() const { return m_top.get(); }
    StructItem* FirstItem() const { return m_top->ChildCount() ? m_top->Child(0) : nullptr; }
    StructItem* Selected() const { return m_selected; }
    // Every item, each before its children.
    std::vector<StructItem*> Items() const;
    StructItem* FindItem(int nodeId) const;

    // --- loading ---
    bool LoadTree();
    void LoadLevel(int parentId, StructItem* parent);
    void SelectRememberedNode(DataSet& header);
    StructItem* FindNodeForFilter(StructItem* start, int nodeId, int kind) const;
    static StructItem* FindChildOfType(const StructItem* item, int type);

    // --- selection ---
    // Leaves the selected node (keeping its grid row), selects item and runs
    // the selection step.
    void Select(StructItem* item);
    // Points the header's filters at the selected node and shows its table.
    // force: also when the dataset already stands on the node's row.
    void AfterSelectionChange(bool force = false);

    // --- keeping the dataset in step ---
    bool RenumberNodes();
    void BuildLocations(StructItem* item);
    // False when the row is missing or could not be changed.
    bool MoveNode(int nodeId, int newParentId, int newParentType);
    void SetNodeImageAndCheck(StructItem* item);

    // --- the structure form's operations ---
    StructItem* AddTreeNode(StructItem* parent, const QString& text, int type);
    bool AddRootNode();
    void SelectRootNode();
    void AddMeasTable(int kind);
    bool AddContainerNode(const QString& text, int type);
    // The container under which a new container with tables goes: the
    // selected one, or the container of a selected table; none (after the
    // message, where one is due) when there is no such place.
    StructItem* ContainerForNewContainer();
    // Ends an in-place edit of the item's text.
    void EndRename(StructItem* item, const QString& text);
    // Deletes the selected item with everything below it and their result rows.
    bool DeleteSelectedNode(bool silent);
    void SetPageBreaks(int v);
    void SetPrintInToc(int v);
    void SetPrintTitle(int v);
    void PasteNodes(const QStringList& parts);

    // --- order and drag and drop ---
    void SortNodes();
    void MoveNodeUp();
    void MoveNodeDown();
    void WriteSortOrder();
    // Moves the dragged item onto the target, as a drop does (after StructDropAllowed).
    void Drop(StructItem* dragged, StructItem* target);

    // --- pasting ---
    void PasteSubtree(DataSet& rows, int sourceParentId, int nodeId, StructItem* target, DataSet* values,
        int targetContainerId);
    int FindNodeIdOfKind(int kind, int containerId) const;
    int LastLpOfTable(int kind, int containerId) const;
    void CopyTableRows(DataSet& values, int sourceContainerId, bool sourceIsRoot, int kind,
        int targetContainerId, int lastLp);

private:
    struct NodeRow;
    std::vector<NodeRow> ReadRows(DataSet& ds) const;
    StructItem* AddItem(StructItem* parent, const QString& text);
    void RemoveItem(StructItem* item);
    void MoveItem(StructItem* item, StructItem* newParent);
    void SortChildren(StructItem* item, bool explicitSort);
    void Changed(StructItem* item);
    std::unique_ptr<TResultTable> MakeTable(int kind, const QString& title) const;
    bool LocateNode(int id);
    // Writes one field of a node's row; false when the row is missing or
    // cannot be edited.
    bool WriteNodeField(int id, const char* field, const QVariant& value);
    void SetPrintField(const char* field, int ProtStructNode::*member, int v);
    void DeleteNodeRows(StructItem* item);
    void Exchange(int step);
    int RootId() const;

    std::unique_ptr<StructItem> m_top;
    StructItem* m_selected = nullptr;
};

} // namespace vorlix
