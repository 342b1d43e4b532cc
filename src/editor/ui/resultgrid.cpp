/*
 * Shows result rows in a table whose columns are described at run time: each gets a delegate
 * chosen from its description and a width held within its limits. The leading columns stay in view
 * through a second table view laid over the left edge, which shares model and selection and is
 * laid out again whenever widths or geometry change. A flag marks the resizes the grid makes
 * itself, so that its own resize handler lets them pass. The menus have to be set before the
 * columns that use them are added. Keys, double clicks and Enter in a cell editor are offered to
 * replaceable handlers.
 */
#include "editor/ui/resultgrid.h"

#include "base/ui/clickedit.h"

#include "editor/ui/griddelegates.h"
#include "editor/ui/resultgridmodel.h"
#include "shell/ui/gridheaderview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace vorlix
{

namespace
{
    // A limit of 0 or less means no limit. The maximum is applied last and wins over a larger
    // minimum: a width of 10 with minimum 50 and maximum 40 becomes 50, then 40.
    int limited(const GridColumn& c, int width)
    {
        if (c.widthMin > 0)
            width = std::max(width, c.widthMin);
        if (c.widthMax > 0)
            width = std::min(width, c.widthMax);
        return width;
    }
} // namespace

TResultGrid::TResultGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new ResultGridModel(this))
    , m_header(new GridHeaderView(this))
    , m_fixed(new QTableView(this))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    KeepKeysAfterClick(this);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_header->setMinimumSectionSize(8);
    connect(m_header, &QHeaderView::sectionResized, this, &TResultGrid::keepWithinLimits);

    // The overlay shares model and selection; it scrolls only with the rows.
    m_fixed->setHorizontalHeader(new GridHeaderView(m_fixed));
    m_fixed->setModel(m_model);
    // Has to follow setModel on both views: setModel gives a view a new selection model, which
    // would replace the shared one.
    m_fixed->setSelectionModel(selectionModel());
    // Keyboard input and editing stay with the main grid; a click on the overlay still selects,
    // through the shared selection.
    m_fixed->setFocusPolicy(Qt::NoFocus);
    m_fixed->setFrameShape(QFrame::NoFrame);
    m_fixed->verticalHeader()->hide();
    m_fixed->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fixed->hide();
    // The two scroll bars drive each other without looping, because setValue emits valueChanged
    // only when the value really changes.
    connect(
        verticalScrollBar(), &QScrollBar::valueChanged, m_fixed->verticalScrollBar(), &QScrollBar::setValue);
    connect(
        m_fixed->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    // Connected after keepWithinLimits, so it runs after it; it reads the widths from the header,
    // not from the signal, and so copies a width that was just corrected.
    connect(m_header, &QHeaderView::sectionResized, this, [this] { updateFixedView(); });
}

void TResultGrid::setSourceModel(QAbstractItemModel* model)
{
    m_model->setSourceModel(model);
}

void TResultGrid::setMenus(QMenu* result, QMenu* kr, QMenu* rdop)
{
    m_resultMenu = result;
    m_krMenu = kr;
    m_rdopMenu = rdop;
}

GridCellDelegate* TResultGrid::delegateOf(int column) const
{
    return qobject_cast<GridCellDelegate*>(itemDelegateForColumn(column));
}

void TResultGrid::ClearLayout()
{
    if (selectionModel())
        selectionModel()->clearSelection();
    // The delegates are found by column number, so this loop has to run while the model still has
    // its columns. Each one is detached before its deletion, which waits for the event loop in
    // case one of them is still on the call stack.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        QAbstractItemDelegate* delegate = itemDelegateForColumn(c);
        setItemDelegateForColumn(c, nullptr);
        if (delegate)
            delegate->deleteLater();
    }
    m_model->clearColumns();
    SetFixedColumns(0);
}

void TResultGrid::SetFixedColumns(int count)
{
    m_fixedColumns = count;
    updateFixedView();
}

int TResultGrid::fixedWidth() const
{
    int width = 0;
    // The count may exceed the number of columns. Hidden columns use up the count but add no
    // width: with two fixed columns and the first hidden, only the second is measured.
    for (int c = 0; c < std::min(m_fixedColumns, m_model->columnCount()); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void TResultGrid::updateFixedView()
{
    const int width = fixedWidth();
    // Zero covers both no fixed columns and fixed columns that are all hidden.
    if (width == 0) {
        m_fixed->hide();
        return;
    }
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const bool fixed = c < m_fixedColumns && !isColumnHidden(c);
        m_fixed->setColumnHidden(c, !fixed);
        if (fixed)
            m_fixed->setColumnWidth(c, columnWidth(c));
    }
    m_fixed->horizontalHeader()->setFixedHeight(m_header->height());
    // The overlay starts inside the frame and spans header plus viewport, so its rows line up with
    // those of the grid and it stops above the horizontal scroll bar.
    m_fixed->setGeometry(frameWidth(), frameWidth(), width, viewport()->height() + m_header->height());
    m_fixed->show();
    m_fixed->raise();
}

void TResultGrid::updateGeometries()
{
    QTableView::updateGeometries();
    updateFixedView();
}

void TResultGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || index.column() < m_fixedColumns)
        return;
    // A cell is not left under the fixed columns.
    const int covered = fixedWidth() - visualRect(index).left();
    // With fixed columns 120 wide and the cell's left edge at 90, 30 pixels are covered and the
    // grid scrolls back by 30. This relies on scrolling per pixel; per item the value would count
    // columns.
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void TResultGrid::SetStretchColumns(bool on)
{
    m_stretch = on;
    if (on)
        fitColumns();
}

GridCellDelegate* TResultGrid::makeDelegate(const GridColumn& column)
{
    GridCellDelegate* delegate = nullptr;
    QMenu* menu = column.menu == GridMenu::Result ? m_resultMenu.data()
        : column.menu == GridMenu::Kr             ? m_krMenu.data()
        : column.menu == GridMenu::Rdop           ? m_rdopMenu.data()
                                                  : nullptr;
    // The order decides when a column asks for several things: check box, then menu, then pick
    // list. A column whose menu was not set falls through to its pick list or the plain delegate,
    // and a later setMenus does not rebuild it.
    if (column.checkBox)
        delegate = new GridCheckBoxDelegate(column.checkedValue, column.uncheckedValue, this);
    else if (menu)
        delegate = new GridMenuDelegate(menu, column.autoDropDown, this);
    else if (!column.pickList.isEmpty())
        delegate = new GridPickListDelegate(column.pickList, column.pickListOnly, column.autoDropDown, this);
    else
        delegate = new GridCellDelegate(this);
    delegate->setEllipsis(column.ellipsis);
    connect(delegate, &GridCellDelegate::ellipsisClicked, this, &TResultGrid::ellipsisClicked);
    return delegate;
}

void TResultGrid::AddColumn(const GridColumn& column)
{
    AddColumns({ column });
}

void TResultGrid::AddColumns(const std::vector<GridColumn>& columns)
{
    // Taken before the model grows: with three columns present, two new ones become 3 and 4. The
    // model has to be extended first, since the header has no section to resize until then.
    const int first = m_model->columnCount();
    m_model->addColumns(columns);
    for (int i = 0; i < int(columns.size()); ++i) {
        const GridColumn& column = columns[size_t(i)];
        const int c = first + i;
        setItemDelegateForColumn(c, makeDelegate(column));
        m_fitting = true;
        m_header->resizeSection(c, limited(column, column.widthBase));
        m_fitting = false;
        setColumnHidden(c, !column.visible);
    }
}

void TResultGrid::fitColumns()
{
    // The viewport may have no width yet; a later resize event fits the columns again while
    // stretching is on.
    const int available = viewport()->width();
    if (available <= 0 || m_model->columnCount() == 0)
        return;
    struct Share {
        int column;
        int weight;
        int width = 0;
        bool fixed = false;
    };
    std::vector<Share> shares;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!isColumnHidden(c))
            shares.push_back({ c, std::max(1, m_model->column(c).widthBase) });
    // Columns held at a limit take their limit; the others share the rest
    // again, until no share crosses a limit.
    for (bool again = true; again;) {
        again = false;
        int room = available;
        int weights = 0;
        for (const Share& s : shares)
            s.fixed ? room -= s.width : weights += s.weight;
        if (weights == 0)
            break;
        for (Share& s : shares) {
            if (s.fixed)
                continue;
            // Example: 300 pixels and three columns of weight 100 give 100 each. If the first has
            // a maximum of 60, it is held there and the next pass shares 240 among the other two,
            // 120 each. A repeated pass has always fixed at least one more column, so the loop
            // ends. The floor of 8 matches the header's minimum section size and holds even when
            // fixed columns leave no room, in which case the total exceeds the viewport.
            const int wanted = std::max(8, room * s.weight / weights);
            s.width = limited(m_model->column(s.column), wanted);
            if (s.width != wanted) {
                s.fixed = true;
                again = true;
            }
        }
    }
    m_fitting = true;
    for (const Share& s : shares)
        m_header->resizeSection(s.column, s.width);
    m_fitting = false;
}

void TResultGrid::keepWithinLimits(int logical, int, int newSize)
{
    // A column being hidden goes to width 0: held at its minimum it would leave a gap
    // without a title where it stood.
    if (m_fitting || logical >= m_model->columnCount() || newSize == 0 || isColumnHidden(logical))
        return;
    const int allowed = limited(m_model->column(logical), newSize);
    if (allowed != newSize) {
        // resizeSection emits sectionResized again and so re-enters this method; the flag makes
        // that inner call return at once.
        m_fitting = true;
        m_header->resizeSection(logical, allowed);
        m_fitting = false;
    }
}

void TResultGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!showGrid() || !model())
        return;
    // The view draws its grid over the cells; a group row's cells reach one
    // pixel into their neighbours, so the lines between them are covered.
    QPainter painter(viewport());
    // rowAt gives -1 where there is no row, as below the last one when the rows do not fill the
    // viewport. An empty model gives 0 to -1, so the loop does not run.
    const int first = rowAt(0) < 0 ? 0 : rowAt(0);
    const int last
        = rowAt(viewport()->height() - 1) < 0 ? model()->rowCount() - 1 : rowAt(viewport()->height() - 1);
    const QItemSelectionModel* selection = selectionModel();
    for (int row = first; row <= last; ++row) {
        if (isRowHidden(row) || !model()->index(row, 0).data(GridCellDelegate::GroupRowRole).toBool())
            continue;
        if (selection && selection->isRowSelected(row, rootIndex()))
            continue;
        const int top = rowViewportPosition(row);
        // One pixel less than the row, so the grid line below it stays visible.
        const int height = rowHeight(row) - 1;
        // Goes by visual position, since that decides which column is last; the line to the right
        // of that one is kept.
        for (int visual = 0; visual < horizontalHeader()->count() - 1; ++visual) {
            const int column = horizontalHeader()->logicalIndex(visual);
            if (isColumnHidden(column) || currentIndex() == model()->index(row, column))
                continue;
            const QVariant background = model()->index(row, column).data(Qt::BackgroundRole);
            if (!background.canConvert<QColor>())
                continue;
            // The grid line is the last pixel of the column: at position 100 with width 80 it lies
            // at 179.
            const int x = columnViewportPosition(column) + columnWidth(column) - 1;
            painter.fillRect(QRect(x, top, 1, height), background.value<QColor>());
        }
    }
}

void TResultGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_stretch)
        fitColumns();
}

void TResultGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || !(current.flags() & Qt::ItemIsEditable))
        return;
    // Columns with an automatic drop-down open it on entering the cell.
    if (m_model->column(current.column()).autoDropDown)
        QTimer::singleShot(0, this, [this, current] {
            // Runs once control is back in the event loop. By then the current cell may have moved
            // on or an edit may have begun, so both are checked again.
            if (currentIndex() == current && state() != QAbstractItemView::EditingState)
                edit(current);
        });
}

void TResultGrid::keyPressEvent(QKeyEvent* event)
{
    if (KeyHandler && KeyHandler(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TResultGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && DoubleClickHandler) {
        // The rows selected stay selected: the picker writes them all.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // True keeps the view from seeing the double click, so no cell editor opens. False leaves
        // it to the usual edit trigger, with the current cell already moved.
        if (DoubleClickHandler(index)) {
            event->accept();
            return;
        }
    }
    QTableView::mouseDoubleClickEvent(event);
}

void TResultGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor is closed first, so that the handler can move to another cell or start a new
    // edit.
    QTableView::closeEditor(editor, hint);
    // The item delegate ends an edit with this hint on Enter.
    if (hint == QAbstractItemDelegate::SubmitModelCache && EditorEnterHandler)
        EditorEnterHandler(QApplication::keyboardModifiers());
}

void TResultGrid::MoveToNextCell(bool rightArrow)
{
    // MoveRight stays within the row, while MoveNext goes on to the next row after the last
    // column, as Tab does. Setting the current cell also triggers the automatic drop-down in
    // currentChanged.
    const QModelIndex next = moveCursor(rightArrow ? MoveRight : MoveNext, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
}

} // namespace vorlix
