#include "shell/ui/gridheaderview.h"

#include "richtext/symbolfont.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>

namespace vorlix
{

namespace
{
    constexpr int PadX = 3;
    constexpr int PadY = 2;
    // A group title longer than its cell wraps, up to this many lines.
    constexpr int MaxLines = 3;
} // namespace

GridHeaderView::GridHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    connect(this, &QHeaderView::sectionResized, this, &GridHeaderView::refresh);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeaderView::refresh);
    connect(this, &QHeaderView::sectionMoved, this, &GridHeaderView::refresh);
}

void GridHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (model()) {
        disconnect(model(), &QAbstractItemModel::headerDataChanged, this, &GridHeaderView::refresh);
        disconnect(model(), &QAbstractItemModel::modelReset, this, &GridHeaderView::refresh);
        disconnect(model(), &QAbstractItemModel::layoutChanged, this, &GridHeaderView::refresh);
    }
    QHeaderView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::headerDataChanged, this, &GridHeaderView::refresh);
        connect(newModel, &QAbstractItemModel::modelReset, this, &GridHeaderView::refresh);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &GridHeaderView::refresh);
    }
    refresh();
}

void GridHeaderView::refresh()
{
    m_heights.clear();
    viewport()->update();
    // Setting up dozens of columns resizes them one by one: the table lays
    // the header out once afterwards, not after every one.
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_relayoutPending = false;
            updateGeometry();
            emit geometriesChanged();
        },
        Qt::QueuedConnection);
}

void GridHeaderView::changeEvent(QEvent* event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refresh();
}

QStringList GridHeaderView::rowsOf(int logical) const
{
    if (!model())
        return {};
    const QString header = model()->headerData(logical, orientation(), HeaderRole).toString();
    return header.isEmpty() ? QStringList() : header.split(QLatin1Char('|'));
}

QString GridHeaderView::shownCaption(int logical) const
{
    if (!model())
        return {};
    const QString caption = model()->headerData(logical, orientation(), Qt::DisplayRole).toString();
    const QVariant font = model()->headerData(logical, orientation(), Qt::FontRole);
    if (font.canConvert<QFont>() && font.value<QFont>().family() == QLatin1String("Symbol"))
        return symbolTextToUnicode(caption);
    return caption;
}

int GridHeaderView::headerRows() const
{
    int rows = 0;
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (!isSectionHidden(logical))
            rows = std::max(rows, int(rowsOf(logical).size()));
    }
    return rows;
}

std::vector<GridHeaderView::Cell> GridHeaderView::cells() const
{
    std::vector<int> shown;
    std::vector<QStringList> rows;
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        shown.push_back(v);
        rows.push_back(rowsOf(logical));
    }
    const int depth = headerRows();
    std::vector<Cell> result;
    for (int row = 0; row < depth; ++row) {
        for (size_t i = 0; i < shown.size(); ++i) {
            if (rows[i].size() <= row)
                continue;
            // Joins the previous cell when every row down to this one agrees.
            const bool joins = !result.empty() && i > 0 && result.back().row == row
                && result.back().lastVisual == shown[i - 1] && rows[i - 1].size() > row
                && std::equal(rows[i].begin(), rows[i].begin() + row + 1, rows[i - 1].begin());
            if (joins) {
                result.back().lastVisual = shown[i];
                continue;
            }
            result.push_back({ row, 1, shown[i], shown[i], rows[i][row], false });
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const int top = int(rows[i].size());
        result.push_back(
            { top, depth - top + 1, shown[i], shown[i], shownCaption(logicalIndex(shown[i])), true });
    }
    return result;
}

int GridHeaderView::textHeight(const QString& text, int width) const
{
    const QFontMetrics fm(font());
    const int lines = fm.boundingRect(QRect(0, 0, std::max(1, width - 2 * PadX), 10000),
                            Qt::TextWordWrap | Qt::AlignHCenter, text)
                          .height();
    return std::min(lines, MaxLines * fm.lineSpacing()) + 2 * PadY;
}

std::vector<int> GridHeaderView::rowHeights() const
{
    if (!m_heights.empty())
        return m_heights;
    const int depth = headerRows();
    const int single = QFontMetrics(font()).lineSpacing() + 2 * PadY + 2;
    std::vector<int> heights(size_t(depth + 1), single);
    const std::vector<Cell> all = cells();
    auto widthOf = [this](const Cell& c) {
        int w = 0;
        for (int v = c.firstVisual; v <= c.lastVisual; ++v)
            if (!isSectionHidden(logicalIndex(v)))
                w += sectionSize(logicalIndex(v));
        return w;
    };
    for (const Cell& c : all)
        if (!c.caption)
            heights[size_t(c.row)] = std::max(heights[size_t(c.row)], textHeight(c.text, widthOf(c)));
    // A caption spanning several rows uses their room before it asks for more.
    for (const Cell& c : all) {
        if (!c.caption)
            continue;
        int room = 0;
        for (int r = c.row; r < depth; ++r)
            room += heights[size_t(r)];
        heights[size_t(depth)] = std::max(heights[size_t(depth)], textHeight(c.text, widthOf(c)) - room);
    }
    m_heights = heights;
    return heights;
}

QSize GridHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (!model())
        return size;
    const std::vector<int> heights = rowHeights();
    int total = 0;
    for (int h : heights)
        total += h;
    size.setHeight(total);
    return size;
}

QRect GridHeaderView::cellRect(const Cell& cell, const std::vector<int>& heights) const
{
    int top = 0;
    for (int r = 0; r < cell.row; ++r)
        top += heights[size_t(r)];
    int height = 0;
    for (int r = cell.row; r < cell.row + cell.rowSpan && r < int(heights.size()); ++r)
        height += heights[size_t(r)];
    if (cell.caption)
        height = viewport()->height() - top;
    const int left = sectionViewportPosition(logicalIndex(cell.firstVisual));
    const int last = logicalIndex(cell.lastVisual);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    return QRect(left, top, right - left, height);
}

void GridHeaderView::paintEvent(QPaintEvent* event)
{
    if (!model())
        return;
    // After a sideways scroll only the uncovered strip is repainted, but
    // the titles of groups that reach out of sight have moved as well.
    if (offset() != m_paintedOffset) {
        m_paintedOffset = offset();
        viewport()->update();
    }
    QPainter painter(viewport());
    const std::vector<int> heights = rowHeights();
    for (const Cell& cell : cells()) {
        const QRect rect = cellRect(cell, heights);
        if (!rect.intersects(event->rect()))
            continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, &painter, this);

        Qt::Alignment align = Qt::AlignHCenter;
        if (cell.caption) {
            const QVariant a
                = model()->headerData(logicalIndex(cell.firstVisual), orientation(), Qt::TextAlignmentRole);
            if (a.isValid())
                align = Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
        }
        painter.setPen(opt.palette.color(QPalette::ButtonText));
        // A group scrolled partly out of sight keeps its title in the part still shown.
        const QRect shown = cell.firstVisual == cell.lastVisual ? rect : rect & viewport()->rect();
        painter.drawText(
            shown.adjusted(PadX, PadY, -PadX, -PadY), align | Qt::AlignVCenter | Qt::TextWordWrap, cell.text);
    }
}

bool GridHeaderView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !model())
        return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int logical = logicalIndexAt(help->pos());
    if (logical < 0)
        return QHeaderView::viewportEvent(event);
    const std::vector<int> heights = rowHeights();
    const int rows = int(rowsOf(logical).size());
    int top = 0;
    int row = 0;
    while (row < rows && help->pos().y() >= top + heights[size_t(row)])
        top += heights[size_t(row++)];
    QString tip;
    if (row < rows)
        tip = model()
                  ->headerData(logical, orientation(), HeaderHintRole)
                  .toString()
                  .section(QLatin1Char('|'), row, row);
    else
        tip = model()->headerData(logical, orientation(), Qt::ToolTipRole).toString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

} // namespace vorlix
