/*
 * Presents a TStructTree as a Qt item model without copying it: each valid index carries a
 * StructItem pointer, and rows, parents and texts are looked up in the tree on request. Edits go
 * round in a circle: setData only emits a signal, and the tree, once changed, reports back through
 * the observer methods, which become Qt's begin and end notices. Each Begin call must therefore
 * precede the change and its End call follow it. The tree must outlive the model.
 */
#include "editor/ui/structtreemodel.h"

#include "base/dataset/dataset.h"
#include "base/textlength.h"
#include "shell/ui/imagesform.h"

#include <QMimeData>

namespace vorlix
{

namespace
{

    const QString NodeMime = QStringLiteral("application/x-vorlix-struct-node");

} // namespace

StructTreeModel::StructTreeModel(TStructTree& tree, QObject* parent)
    : QAbstractItemModel(parent)
    , m_tree(tree)
{
    m_tree.Observer = this;
}

StructTreeModel::~StructTreeModel()
{
    // Another model may have taken over as observer since, and its registration must stay.
    if (m_tree.Observer == this)
        m_tree.Observer = nullptr;
}

StructItem* StructTreeModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<StructItem*>(index.internalPointer()) : nullptr;
}

QModelIndex StructTreeModel::indexOf(const StructItem* item) const
{
    // The top item is never shown; Qt knows it as the invalid index.
    if (!item || item == m_tree.Top() || !item->Parent())
        return {};
    return createIndex(item->Row(), 0, const_cast<StructItem*>(item));
}

void StructTreeModel::setShowChecks(bool show)
{
    if (show == m_showChecks)
        return;
    // The boxes affect every row, so the view is made to read everything again; it loses its
    // selection and expanded branches.
    beginResetModel();
    m_showChecks = show;
    endResetModel();
}

QModelIndex StructTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const StructItem* above = parent.isValid() ? itemOf(parent) : m_tree.Top();
    if (column != 0 || row < 0 || row >= above->ChildCount())
        return {};
    return createIndex(row, 0, above->Child(row));
}

QModelIndex StructTreeModel::parent(const QModelIndex& child) const
{
    const StructItem* item = itemOf(child);
    return item ? indexOf(item->Parent()) : QModelIndex();
}

int StructTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const StructItem* above = parent.isValid() ? itemOf(parent) : m_tree.Top();
    return above->ChildCount();
}

int StructTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StructTreeModel::data(const QModelIndex& index, int role) const
{
    const StructItem* item = itemOf(index);
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->Text;
    case Qt::DecorationRole:
        return TImagesForm::At(TImagesForm::Instance().StructImageList, item->ImageIndex);
    case Qt::CheckStateRole:
        // An empty QVariant means no box at all, which differs from an unchecked one.
        return m_showChecks && item->Node ? QVariant(int(item->Check)) : QVariant();
    case TextLimitRole:
        // A rename is stored in the node's description.
        if (const Field* f = m_tree.StructData.FindField(QStringLiteral("description")))
            return f->Size();
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags StructTreeModel::flags(const QModelIndex& index) const
{
    // The invalid index is the top level, so a node can be dropped outside all others.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f
        = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (m_showChecks)
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate;
    if (m_renaming)
        f |= Qt::ItemIsEditable;
    return f;
}

bool StructTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    StructItem* item = itemOf(index);
    if (!item)
        return false;
    // The form decides; the tree reports what changed.
    if (role == Qt::EditRole && m_renaming) {
        // Returning true only says the edit was taken; the new text appears once the tree reports
        // it through ItemChanged.
        emit textEdited(item, value.toString());
        return true;
    }
    // The value offered by the view is ignored; the receiver of the signal settles the new state.
    if (role == Qt::CheckStateRole && m_showChecks) {
        emit checkClicked(item);
        return true;
    }
    return false;
}

Qt::DropActions StructTreeModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions StructTreeModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

QStringList StructTreeModel::mimeTypes() const
{
    return { NodeMime };
}

QMimeData* StructTreeModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData;
    const StructItem* item = indexes.isEmpty() ? nullptr : itemOf(indexes.first());
    // Only the first index is carried, as its node's Id in decimal digits; -1 means there is no
    // node.
    mime->setData(NodeMime, QByteArray::number(item && item->Node ? item->Node->Id : -1));
    return mime;
}

void StructTreeModel::BeginReset()
{
    beginResetModel();
}

void StructTreeModel::EndReset()
{
    endResetModel();
}

void StructTreeModel::BeginInsert(StructItem* parent, int row)
{
    beginInsertRows(indexOf(parent), row, row);
}

void StructTreeModel::EndInsert()
{
    endInsertRows();
}

void StructTreeModel::BeginRemove(StructItem* parent, int row)
{
    beginRemoveRows(indexOf(parent), row, row);
}

void StructTreeModel::EndRemove()
{
    endRemoveRows();
}

void StructTreeModel::BeginMove(StructItem* item, StructItem* newParent)
{
    const int row = item->Row();
    // The item goes to the end of newParent, counted before it leaves its old place. Qt refuses a
    // move that changes nothing: with three children, row 2 to position 3 returns false.
    m_moveAsLayout
        = !beginMoveRows(indexOf(item->Parent()), row, row, indexOf(newParent), newParent->ChildCount());
    // A move that changes no place (the last child to the end) is a layout change.
    if (m_moveAsLayout)
        BeginLayout();
}

void StructTreeModel::EndMove()
{
    // endMoveRows may be called only after Qt accepted the move, so the flag from BeginMove picks
    // the matching end.
    if (m_moveAsLayout)
        EndLayout();
    else
        endMoveRows();
}

void StructTreeModel::BeginLayout()
{
    emit layoutAboutToBeChanged();
    m_persistent = persistentIndexList();
    m_persistentItems.clear();
    // Rows may change but item pointers do not, so the pointers are kept to find the new places.
    // The items must stay alive until EndLayout.
    for (const QModelIndex& index : m_persistent)
        m_persistentItems.push_back(itemOf(index));
}

void StructTreeModel::EndLayout()
{
    QModelIndexList moved;
    for (StructItem* item : m_persistentItems)
        moved << indexOf(item);
    // Old and new indexes are paired by position, so both lists keep the same order and length.
    changePersistentIndexList(m_persistent, moved);
    m_persistent.clear();
    m_persistentItems.clear();
    emit layoutChanged();
}

void StructTreeModel::ItemChanged(StructItem* item)
{
    const QModelIndex index = indexOf(item);
    // The top item has no valid index and is not reported.
    if (index.isValid())
        emit dataChanged(index, index);
}

void StructTreeModel::SelectionChanged(StructItem* item)
{
    emit treeSelectionChanged(item);
}

} // namespace vorlix
