#include "reportengine/reportpainter.h"

#include "reportengine/engine.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace vorlix::report
{

namespace
{

    void drawFrame(QPainter& p, const QRectF& r, const Frame& f)
    {
        if (!f.any())
            return;
        QPen pen(f.color, std::max(0.5, f.width));
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        if (f.top)
            p.drawLine(r.topLeft(), r.topRight());
        if (f.bottom)
            p.drawLine(r.bottomLeft(), r.bottomRight());
        if (f.left)
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (f.right)
            p.drawLine(r.topRight(), r.bottomRight());
    }

    void drawText(QPainter& p, const DisplayItem& d, double fontScale)
    {
        p.save();
        p.setClipRect(d.rect, Qt::IntersectClip);
        if (d.rotation == 90) {
            p.translate(d.rect.left(), d.rect.bottom());
            p.rotate(-90);
        } else {
            p.translate(d.rect.topLeft());
        }
        p.setPen(d.color);
        QFont last;
        bool first = true;
        for (const TextFragment& f : d.fragments) {
            if (first || !(f.font == last)) {
                QFont font = f.font;
                font.setPointSizeF(f.font.pointSizeF() * fontScale);
                p.setFont(font);
                last = f.font;
                first = false;
            }
            p.drawText(QPointF(d.textOrigin.x() + f.x, d.textOrigin.y() + f.baseline), f.text);
        }
        p.restore();
    }

    void drawRich(QPainter& p, const DisplayItem& d)
    {
        if (!d.doc)
            return;
        p.save();
        p.translate(d.rect.left() + d.textOrigin.x(), d.rect.top() + d.textOrigin.y());
        const QRectF slice(0, 0, d.doc->textWidth(), d.docHeight);
        p.setClipRect(slice, Qt::IntersectClip);
        p.translate(0, -d.docTop);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, d.docTop, slice.width(), slice.height());
        ctx.palette.setColor(QPalette::Text, Qt::black);
        d.doc->documentLayout()->draw(&p, ctx);
        p.restore();
    }

} // namespace

void paintPage(QPainter& p, const PreparedPage& page, double deviceDpi)
{
    p.save();
    const double scale = deviceDpi / 96.0;
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double fontScale = 1.0 / scale;
    for (const DisplayItem& d : page.items) {
        if (d.fill.isValid() && d.fill.alpha() > 0)
            p.fillRect(d.rect, d.fill);
        switch (d.kind) {
        case DisplayItem::Kind::Text:
            drawText(p, d, fontScale);
            break;
        case DisplayItem::Kind::Rich:
            drawRich(p, d);
            break;
        case DisplayItem::Kind::Picture:
            if (!d.image.isNull()) {
                p.save();
                p.setClipRect(d.rect, Qt::IntersectClip);
                p.drawImage(d.imageRect.translated(d.rect.topLeft()), d.image);
                p.restore();
            }
            break;
        case DisplayItem::Kind::Line: {
            p.setPen(QPen(d.frame.color, std::max(0.5, d.frame.width)));
            p.drawLine(d.line.translated(d.rect.topLeft()));
            continue;
        }
        case DisplayItem::Kind::Fill:
            break;
        }
        drawFrame(p, d.rect, d.frame);
    }
    p.restore();
}

bool writePdf(const PreparedReport& report, const QString& fileName, QString* error)
{
    if (report.pages.empty()) {
        if (error)
            *error = QStringLiteral("Raport nie ma stron.");
        return false;
    }
    QPdfWriter writer(fileName);
    writer.setTitle(report.title);
    writer.setCreator(report.creator);
    writer.setResolution(600);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    auto pageSize = [](const PreparedPage& pg) {
        return QPageSize(QSizeF(pg.size.width() / fr1mm, pg.size.height() / fr1mm), QPageSize::Millimeter,
            QString(), QPageSize::ExactMatch);
    };
    writer.setPageSize(pageSize(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1.").arg(fileName);
        return false;
    }
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(pageSize(report.pages[i]));
            writer.newPage();
        }
        paintPage(painter, report.pages[i], writer.resolution());
    }
    painter.end();
    if (!QFile::exists(fileName)) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1.").arg(fileName);
        return false;
    }
    return true;
}

bool printPages(const PreparedReport& report, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setDocName(report.title);
    printer.setCreator(report.creator);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        paintPage(painter, report.pages[i], printer.resolution());
    }
    return painter.end();
}

bool Engine::exportPdf(const QString& fileName, QString* error) const
{
    return writePdf(m_out, fileName, error);
}

bool Engine::print(QPrinter& printer) const
{
    const bool ok = printPages(m_out, printer);
    if (ok && m_work && m_work->events.afterPrintReport)
        m_work->events.afterPrintReport();
    return ok;
}

} // namespace vorlix::report
