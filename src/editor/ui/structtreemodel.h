#pragma once
// Shows a TStructTree in a QTreeView: one column, the item's text, picture
// and (while page breaks are shown) its three-state check box. Edits and
// clicks on the box are handed to the structure form, which changes the
// tree; the tree tells the model what changed.

#include "protocol/structtree.h"

#include <QAbstractItemModel>

namespace vorlix
{

class StructTreeModel : public QAbstractItemModel, public StructTreeObserver
{
    Q_OBJECT
public:
    explicit StructTreeModel(TStructTree& tree, QObject* parent = nullptr);
    ~StructTreeModel() override;

    StructItem* itemOf(const QModelIndex& index) const;
    QModelIndex indexOf(const StructItem* item) const;

    // The page-break boxes are shown only on request.
    void setShowChecks(bool show);
    bool showChecks() const { return m_showChecks; }
    // In-place editing is allowed only during a rename.
    void setRenaming(bool on) { m_renaming = on; }
    bool renaming() const { return m_renaming; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // StructTreeObserver
    void BeginReset() override;
    void EndReset() override;
    void BeginInsert(StructItem* parent, int row) override;
    void EndInsert() override;
    void BeginRemove(StructItem* parent, int row) override;
    void EndRemove() override;
    void BeginMove(StructItem* item, StructItem* newParent) override;
    void EndMove() override;
    void BeginLayout() override;
    void EndLayout() override;
    void ItemChanged(StructItem* item) override;
    void SelectionChanged(StructItem* item) override;

signals:
    void textEdited(StructItem* item, const QString& text);
    void checkClicked(StructItem* item);
    void treeSelectionChanged(StructItem* item);

private:
    TStructTree& m_tree;
    bool m_showChecks = false;
    bool m_renaming = false;
    bool m_moveAsLayout = false;
    QModelIndexList m_persistent;
    std::vector<StructItem*> m_persistentItems;
};

} // namespace vorlix
