#pragma once
// The editor's result grid: a table view over the protocol's result rows
// whose columns a result table's layout builds (TResultTable::SetupGrid),
// with the multi-row header and the cell editors each column asks for.

#include "verdicts/gridcolumn.h"

#include <QPointer>
#include <QTableView>

#include <QMenu>

#include <functional>

namespace vorlix
{

class GridCellDelegate;
class GridHeaderView;
class ResultGridModel;

class TResultGrid : public QTableView, public ResultGrid
{
    Q_OBJECT
public:
    explicit TResultGrid(QWidget* parent = nullptr);

    // The rows: any model whose columns are found by field name (Result-
    // GridModel::setSourceModel).
    void setSourceModel(QAbstractItemModel* model);
    // The menus that columns offer as their drop-down: the verdict menu and
    // the two menus of the earthing table.
    void setMenus(QMenu* result, QMenu* kr, QMenu* rdop);

    ResultGridModel* gridModel() const { return m_model; }
    GridHeaderView* gridHeader() const { return m_header; }
    GridCellDelegate* delegateOf(int column) const;
    int FixedColumns() const { return m_fixedColumns; }
    // The view that keeps the fixed columns in place over the left edge.
    QTableView* fixedView() const { return m_fixed; }

    void ClearLayout() override;
    bool StretchColumns() const override { return m_stretch; }
    void SetStretchColumns(bool on) override;
    void AddColumn(const GridColumn& column) override;
    void AddColumns(const std::vector<GridColumn>& columns) override;
    void SetFixedColumns(int count) override;

    // The editor's key commands: true when the key was used up.
    std::function<bool(QKeyEvent*)> KeyHandler;
    // A double-click in a cell: true when it opened something, so that no
    // cell editor opens as well.
    std::function<bool(const QModelIndex&)> DoubleClickHandler;
    // Enter in an open cell editor (after the value was taken); modifiers
    // of the key.
    std::function<void(Qt::KeyboardModifiers)> EditorEnterHandler;
    // Whether a cell editor is open.
    bool EditorOpen() const { return state() == QAbstractItemView::EditingState; }
    // Moves to the next cell as Tab (next) or the right arrow would.
    void MoveToNextCell(bool rightArrow);

signals:
    // The ellipsis button of a cell was clicked (index of the grid model).
    void ellipsisClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    GridCellDelegate* makeDelegate(const GridColumn& column);
    // Spreads the visible columns over the width, in proportion to their
    // base widths and within their limits.
    void fitColumns();
    void keepWithinLimits(int logical, int oldSize, int newSize);
    // Shows the fixed columns in the overlay view, sized like their originals.
    void updateFixedView();
    int fixedWidth() const;

    ResultGridModel* m_model;
    GridHeaderView* m_header;
    QTableView* m_fixed;
    QPointer<QMenu> m_resultMenu;
    QPointer<QMenu> m_krMenu;
    QPointer<QMenu> m_rdopMenu;
    bool m_stretch = false;
    bool m_fitting = false;
    int m_fixedColumns = 0;
};

} // namespace vorlix
