#pragma once
// What the preview widget shows of prepared pages: page images at a zoom,
// the outline, hints under the mouse and text search.

#include "reportengine/preparedreport.h"

#include <memory>

namespace vorlix::report
{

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
    // The first page from 'from' on whose texts contain the text; -1 when none.
    int find(const QString& text, int from = 0) const;
    const PreparedReport& report() const { return *m_report; }

private:
    std::shared_ptr<const PreparedReport> m_report;
};

} // namespace vorlix::report
