/*
 * Turns prepared pages into pixel sizes, images, hints under a point and search hits. Page units
 * are 1/96 inch, so zoom is multiplied in on the way to pixels and divided out on the way back.
 * Pages count from 0, and sizes, images and hints come back empty for an index out of range.
 */
#include "reportengine/previewmodel.h"

#include "reportengine/reportpainter.h"

#include <QPainter>

namespace vorlix::report
{

PreviewZoom previewZoomOfSetting(int value)
{
    static constexpr double steps[] = { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0 };
    // The test keeps the index inside the six steps: 4 gives 1.5.
    if (value >= 0 && value < 6)
        return { ZoomMode::Fixed, steps[value] };
    if (value == 6)
        return { ZoomMode::PageWidth, std::nullopt };
    if (value == 7)
        return { ZoomMode::WholePage, std::nullopt };
    return {};
}

PreviewModel::PreviewModel(std::shared_ptr<const PreparedReport> report)
    : m_report(std::move(report))
{
}

QSize PreviewModel::pageSize(int page, double zoom) const
{
    if (page < 0 || page >= pageCount())
        return {};
    const QSizeF s = m_report->pages[page].size * zoom;
    return QSize(qRound(s.width()), qRound(s.height()));
}

QImage PreviewModel::renderPage(int page, double zoom) const
{
    const QSize size = pageSize(page, zoom);
    // Also ends here when a tiny zoom rounds a side to 0, since a painter cannot begin on a null
    // image.
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // An inch is 0.0254 m, so zoom 1 gives 96 / 0.0254, rounded to 3780 dots per metre.
    const int dpm = qRound(96 * zoom / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // A new QImage has uninitialised pixels, so the paper is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, m_report->pages[page], 96 * zoom);
    return image;
}

QString PreviewModel::hintAt(int page, const QPointF& pos, double zoom) const
{
    if (page < 0 || page >= pageCount() || zoom <= 0)
        return {};
    const QPointF p = pos / zoom;
    const auto& items = m_report->pages[page].items;
    // Walked from the end, so the later of two overlapping items answers first; one without a hint
    // lets an item beneath it answer.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (!it->hint.isEmpty() && it->rect.contains(p))
            return it->hint;
    return {};
}

int PreviewModel::find(const QString& text, int from) const
{
    for (int i = std::max(0, from); i < pageCount(); ++i)
        for (const DisplayItem& d : m_report->pages[i].items) {
            // An empty search text is contained in every string, so it stops at the first page
            // that has an item.
            if (d.text.contains(text, Qt::CaseInsensitive))
                return i;
            // A notice or a document's page shows its words in its picture.
            if (d.words && !d.words->empty()) {
                // Joined by single spaces, so a phrase running over several words is found, but
                // only in the order the words are stored.
                QStringList words;
                words.reserve(qsizetype(d.words->size()));
                for (const PageWord& w : *d.words)
                    words << w.text;
                if (words.join(QLatin1Char(' ')).contains(text, Qt::CaseInsensitive))
                    return i;
            }
        }
    return -1;
}

const DisplayItem* PreparedPage::find(const QString& name) const
{
    for (const DisplayItem& d : items)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const DisplayItem& d : items)
        if (!d.text.isEmpty())
            out << d.text;
    return out;
}

} // namespace vorlix::report
