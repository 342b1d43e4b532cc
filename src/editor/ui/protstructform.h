#pragma once
// The structure tree of the protocol open in the editor, docked into the
// editor's structure panel: selecting a node shows its result table, and
// the editor's structure actions call the operations here. The tree and its
// rules live in TStructTree; this form shows it and turns clicks, keys and
// drags into its operations.

#include <QTreeView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;

namespace vorlix
{

class StructItem;
class StructTreeModel;
class TPData;
class TProtStructForm;
class TResultTable;
class TStructTree;

// The tree control: drags go through the form's drag-over and drop rules.
class StructTreeView : public QTreeView
{
    Q_OBJECT
public:
    StructTreeView(TProtStructForm* form, QWidget* parent);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TProtStructForm* m_form;
};

class TProtStructForm : public QWidget
{
    Q_OBJECT
public:
    // editor: the protocol editor whose actions (QAction children named as
    // the editor's structure actions), "StructPopupMenu" and "UniDBGrid"
    // the form uses when they are there; may be null.
    TProtStructForm(QWidget* editor, TPData& data, QWidget* parent = nullptr);
    ~TProtStructForm() override;

    TPData* ProtData;
    TStructTree* Tree() const { return m_tree.get(); }
    QWidget* Editor;

    // Shows a node's result table in the editor (none for a container).
    std::function<void(TResultTable*)> ShowResultTable;
    // The check-list question of a new container with tables; by default
    // the check-list dialog.
    std::function<std::optional<QList<bool>>(const QString& caption, const QString& prompt,
        const QStringList& entries, quint32 initial, int width)>
        AskChecks;

    QWidget* StructLMDHeaderPanel = nullptr;
    QLabel* HeaderCaption = nullptr;
    QToolButton* HeaderButton = nullptr;
    StructTreeView* ProtStructTreeView = nullptr;
    QToolBar* ProtStructToolbar = nullptr;
    StructTreeModel* Model() const { return m_model; }

    // --- operations of the editor's structure actions ---
    StructItem* AddTreeNode(StructItem* parent, const QString& text, int type);
    bool AddRootNode();
    void SelectRootNode();
    void AddMeasTable(int kind);
    bool AddContainerNode(const QString& text, int type);
    void AddContainerWithTables(const QString& caption, int type, const QString& description,
        const QList<QPair<QString, int>>& offered);
    void RenameSelectedNode();
    bool DeleteSelectedNode(bool silent);
    void SetPageBreaks(int v);
    void SetPrintInToc(int v);
    void SetPrintTitle(int v);
    void PasteNodes(const QStringList& parts);
    void SortNodes();
    void MoveNodeUp();
    void MoveNodeDown();
    void WriteSortOrder();
    void SetNodeImage(StructItem* item);
    // Shows or hides the page-break boxes.
    void SetShowPageBreaks(bool show);
    void ExpandTree();
    void CollapseTree();

    // --- handlers of the tree control ---
    void ProtStructTreeViewAfterSelectionChange();
    void ProtStructTreeViewItemChecked(StructItem* item);
    void ProtStructTreeViewEndEditItem(StructItem* item, const QString& text);
    bool ProtStructTreeViewDragOver(const QPoint& point) const;
    void ProtStructTreeViewDragDrop(const QPoint& point);
    void ProtStructTreeViewDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ProtStructTreeViewKeyDown(int key, Qt::KeyboardModifiers modifiers);
    QAction* EditorAction(const char* name) const;
    bool RunEditorAction(const char* name);
    void FocusResultGrid();
    void PopupStructMenu(const QPoint& globalPoint);
    void BuildToolbar();
    void SyncSelection(StructItem* item);
    void RestoreExpansion(const QModelIndex& parent);

    std::unique_ptr<TStructTree> m_tree;
    StructTreeModel* m_model = nullptr;
    bool m_syncing = false;
};

} // namespace vorlix
