/*
 * Arranges items left to right and starts a new row when the next one would not fit. One routine
 * serves both measuring and placing, so the height reported for a width matches the rows later
 * laid out. Empty items, such as hidden widgets, are skipped throughout.
 */
#include "base/ui/flowlayout.h"

#include <QWidget>

namespace vorlix
{

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
{
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which is how Qt's layout code finds the end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return DoLayout(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest single item: everything else wraps.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // Gaps lie only between shown items: three items have two, and none at all has zero.
    return QSize(
        width + qMax(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, false);
}

int FlowLayout::DoLayout(const QRect& rect, bool testOnly) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    QList<QPair<QLayoutItem*, QRect>> row;
    // A row's items are centred on its height.
    auto place = [&] {
        if (!testOnly)
            for (auto& [item, r] : row)
                item->setGeometry(r.translated(0, (rowHeight - r.height()) / 2));
        row.clear();
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is narrowed to it, as wrapping could not make it fit.
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // The first item of a row never wraps, which avoids empty rows. QRect::right() is one less
        // than x plus width, hence the + 1. In an area 100 wide with spacing 5, items of 40 and 50
        // end at 95, and a third of 30 would end at 130 and wraps.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            place();
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        row.append({ item, QRect(QPoint(x, y), size) });
        x += size.width() + spacing();
        rowHeight = qMax(rowHeight, size.height());
    }
    // The last row has no wrap after it to place it.
    place();
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}

} // namespace vorlix
