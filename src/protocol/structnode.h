#pragma once
// The items of a protocol's structure tree and the rules that need no data:
// sort key, compare rule, drop refusals, pictures and the page-break box.
// The tree lives here, without widgets; the editor's item model shows it.

#include <QString>
#include <Qt>

#include <memory>
#include <vector>

namespace vorlix
{

class TResultTable;

// The object attached to each tree item: the node's row as the tree keeps it.
class ProtStructNode
{
public:
    ProtStructNode(int id, int type, std::unique_ptr<TResultTable> table, int rowNo, const QString& location,
        int pageBreaks, int printInToc, int printTitle);
    ~ProtStructNode();

    // The ordering key of a table node: the inspection table first, else the kind.
    static int SortKey(int type) { return type == 15 ? 1 : type; }

    int Id;
    int NodeType;
    int Sort;
    int RowNo;
    QString Location;
    int PageBreaks;
    int PrintInToc;
    int PrintTitle;
    // Only table nodes (text documents included) have one.
    std::unique_ptr<TResultTable> Table;
};

// One item of the tree: its text, its node, its check box and its children.
class StructItem
{
public:
    QString Text;
    std::unique_ptr<ProtStructNode> Node;
    Qt::CheckState Check = Qt::Unchecked;
    int ImageIndex = 1;
    bool Expanded = true;

    StructItem* Parent() const { return m_parent; }
    int ChildCount() const { return int(m_children.size()); }
    StructItem* Child(int row) const { return m_children[size_t(row)].get(); }
    // Position among the parent's children.
    int Row() const;
    int NodeType() const { return Node ? Node->NodeType : -1; }
    bool IsContainer() const { return Node && Node->NodeType >= 1000; }
    bool IsTable() const { return Node && Node->NodeType < 1000; }
    bool IsRoot() const { return Node && Node->NodeType == 1000; }
    // True when item is this one or lies below it.
    bool Contains(const StructItem* item) const;
    // Builds a detached tree (no data behind it). The items of a TStructTree
    // change only through the tree, which tells its view.
    StructItem* AddChild(const QString& text, int id, int type);

private:
    friend class TStructTree;
    StructItem* m_parent = nullptr;
    std::vector<std::unique_ptr<StructItem>> m_children;
};

// Splits a text into the part before its trailing decimal digits and their
// value (0 when there are none or they overflow).
struct TrailingNumber {
    QString prefix;
    qint64 value = 0;
};
TrailingNumber SplitTrailingNumber(const QString& text);

// The tree's compare rule: below 0 puts a first. Within a container table
// nodes come first by sort key, tables of one kind by text; containers
// compare equal unless explicitSort, where numbered names sort naturally.
int CompareStructItems(const StructItem* a, const StructItem* b, bool explicitSort);

// Whether the dragged item may be dropped onto the target item.
bool StructDropAllowed(const StructItem* dragged, const StructItem* target);

// The picture of a node type in the structure image list.
int StructImageIndex(int type);
// The check box that shows a page-break setting: 1 checked, 2 grayed, else clear.
Qt::CheckState PageBreakCheckState(int pageBreaks);
// The setting a click on the box chooses: the box moves clear, grayed,
// checked, clear; the new state picks the setting (clear 2, checked 0, grayed 1).
int PageBreaksAfterClick(Qt::CheckState shown);

} // namespace vorlix
