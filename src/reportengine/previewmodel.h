#pragma once
// What the preview widget shows of prepared pages: page images at a zoom,
// the outline, hints under the mouse and text search.

#include "reportengine/preparedreport.h"

#include <memory>
#include <optional>

namespace vorlix::report
{

enum class ZoomMode { Fixed, PageWidth, WholePage };
struct PreviewZoom {
    ZoomMode mode = ZoomMode::Fixed;
    std::optional<double> zoom; // the factor of a fixed zoom; empty keeps the one in force
};
// The zoom a preview opens with for the setting PreviewZoomMode: 0-5 fixed
// at 25, 50, 75, 100, 150 and 200 %, 6 page width, 7 whole page; any other
// value the fixed mode at the zoom in force.
PreviewZoom previewZoomOfSetting(int value);

class PreviewModel
{
public:
    explicit PreviewModel(std::shared_ptr<const PreparedReport> report);

    int pageCount() const { return int(m_report->pages.size()); }
    // Paper size in pixels at the zoom (1.0 is 96 dpi).
    QSize pageSize(int page, double zoom) const;
    QImage renderPage(int page, double zoom) const;
    const OutlineItem& outline() const { return m_report->outline; }
    // The hint of the topmost object at a point given in pixels at the zoom.
    QString hintAt(int page, const QPointF& pos, double zoom) const;
    // The first page from 'from' on whose texts, or the words of its pictures
    // (a notice, a document's page), contain the text; -1 when none.
    int find(const QString& text, int from = 0) const;
    const PreparedReport& report() const { return *m_report; }

private:
    std::shared_ptr<const PreparedReport> m_report;
};

} // namespace vorlix::report
