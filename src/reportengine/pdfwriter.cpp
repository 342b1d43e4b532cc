/*
 * Gives the painter its engine and the paper's measures, and passes page changes and layout texts
 * on to that engine. The measures are worked out from m_layout at each call, so a layout set
 * between pages changes what is reported from then on.
 */
#include "reportengine/pdfwriter.h"

#include "reportengine/pdfpaintengine.h"

#include <QPainter>

namespace vorlix::report
{

PdfWriter::PdfWriter(const QString& fileName)
    : m_fileName(fileName)
    , m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
    , m_engine(std::make_unique<PdfPaintEngine>(*this))
{
}

PdfWriter::~PdfWriter() = default;

QPaintEngine* PdfWriter::paintEngine() const
{
    return m_engine.get();
}

bool PdfWriter::newPage()
{
    // Before a painter has begun, or after it has ended, the answer is false and the engine is
    // left alone.
    return m_engine->isActive() && m_engine->newPage();
}

int PdfWriter::metric(PaintDeviceMetric metric) const
{
    // The full paper, margins included: A4 is 595 points wide, which gives 595 * 600 / 72, about
    // 4958 pixels.
    const QRect page = m_layout.fullRectPixels(Resolution);
    switch (metric) {
    case PdmWidth:
        return page.width();
    case PdmHeight:
        return page.height();
    case PdmWidthMM:
        return qRound(m_layout.fullRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(m_layout.fullRect(QPageLayout::Millimeter).height());
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Resolution;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

bool PdfWriter::drawText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font)
{
    auto* engine = dynamic_cast<PdfPaintEngine*>(painter.paintEngine());
    // False means nothing was drawn, so the caller still has to draw the text.
    if (!engine || !engine->isActive() || font.underline() || font.strikeOut() || font.overline())
        return false;
    engine->drawLayoutText(painter, baseline, text, font);
    return true;
}

} // namespace vorlix::report
