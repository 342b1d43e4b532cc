#include "reportengine/reportpainter.h"

#include "reportengine/engine.h"
#include "reportengine/pdfpaintengine.h"
#include "reportengine/pdfwriter.h"
#include "reportengine/printoptions.h"
#include "richtext/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>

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
        if (f.top && f.bottom && f.left && f.right && r.width() > 0 && r.height() > 0) {
            // A whole frame as one rectangle: a PDF writes it in one short
            // operator instead of a path of four lines. Mitred corners
            // cover what the square caps of the four lines cover; a flat box
            // keeps its lines.
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            return;
        }
        p.setPen(pen);
        // One call for the sides: a PDF gets one path instead of four.
        QLineF sides[4];
        int n = 0;
        if (f.top)
            sides[n++] = QLineF(r.topLeft(), r.topRight());
        if (f.bottom)
            sides[n++] = QLineF(r.bottomLeft(), r.bottomRight());
        if (f.left)
            sides[n++] = QLineF(r.topLeft(), r.bottomLeft());
        if (f.right)
            sides[n++] = QLineF(r.topRight(), r.bottomRight());
        p.drawLines(sides, n);
    }

    // Extents of the faces used on a page, for telling whether a text
    // stays inside its box.
    class FaceExtents
    {
    public:
        std::pair<double, double> of(const QFont& font)
        {
            if (auto it = m_known.constFind(font); it != m_known.constEnd())
                return *it;
            const QFontMetricsF m(font, &m_device);
            const std::pair<double, double> e(m.ascent(), m.descent());
            m_known.insert(font, e);
            return e;
        }

    private:
        QImage m_device = [] {
            QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
            device.setDotsPerMeterX(3780);
            device.setDotsPerMeterY(3780);
            return device;
        }();
        QHash<QFont, std::pair<double, double>> m_known;
    };

    // Whether every fragment lies inside the item's box, so that clipping
    // to it would cut nothing.
    bool fitsUnclipped(const DisplayItem& d, FaceExtents& faces)
    {
        if (d.rotation != 0)
            return false;
        constexpr double slack = 0.5;
        const double w = d.rect.width(), h = d.rect.height();
        for (const TextFragment& f : d.fragments) {
            const auto [ascent, descent] = faces.of(f.font);
            const double x = d.textOrigin.x() + f.x, y = d.textOrigin.y() + f.baseline;
            if (x < slack || x + f.width > w - slack || y - ascent < slack || y + descent > h - slack)
                return false;
        }
        return true;
    }

    // The font the painter has, as the layout gave it (unscaled). Each font
    // set makes the painter resolve it for the device and the PDF look its
    // face up anew; in a table most cells share one font, so it is set
    // only when it changes.
    class FontInUse
    {
    public:
        explicit FontInUse(double scale)
            : m_scale(scale)
        {
        }
        void set(QPainter& p, const QFont& font)
        {
            if (m_known && font == m_font)
                return;
            QFont scaled = font;
            scaled.setPointSizeF(font.pointSizeF() * m_scale);
            p.setFont(scaled);
            m_font = font;
            m_known = true;
        }

    private:
        double m_scale;
        QFont m_font;
        bool m_known = false;
    };

    // Text takes only its colour from the pen; the rest of the pen stays as
    // the last frame left it, so that frames and texts of one colour in
    // turn write no new line state to the PDF for every cell.
    void setTextColor(QPainter& p, const QColor& color)
    {
        QPen pen = p.pen();
        pen.setStyle(Qt::SolidLine);
        pen.setColor(color.isValid() ? color : QColor(Qt::black));
        p.setPen(pen);
    }

    void drawFragment(QPainter& p, const QPointF& baseline, const TextFragment& f, FontInUse& fonts)
    {
        if (PdfWriter::drawText(p, baseline, f.text, f.font))
            return;
        fonts.set(p, f.font);
        p.drawText(baseline, f.text);
    }

    void drawText(QPainter& p, const DisplayItem& d, FontInUse& fonts, FaceExtents& faces)
    {
        if (fitsUnclipped(d, faces)) {
            // Drawn in place: no saved state and no clip, each of which a PDF writes out in full.
            setTextColor(p, d.color);
            const QPointF origin = d.rect.topLeft() + d.textOrigin;
            for (const TextFragment& f : d.fragments)
                drawFragment(p, origin + QPointF(f.x, f.baseline), f, fonts);
            return;
        }
        // The fonts set inside the saved state go with it.
        FontInUse inner = fonts;
        p.save();
        p.setClipRect(d.rect, Qt::IntersectClip);
        if (d.rotation == 90) {
            p.translate(d.rect.left(), d.rect.bottom());
            p.rotate(-90);
        } else {
            p.translate(d.rect.topLeft());
        }
        setTextColor(p, d.color);
        for (const TextFragment& f : d.fragments)
            drawFragment(p, QPointF(d.textOrigin.x() + f.x, d.textOrigin.y() + f.baseline), f, inner);
        p.restore();
    }

    // Qt lays tabs out but draws no leaders: the dots are drawn here, ending
    // just before the text that the tab stop aligns.
    void drawLeaders(QPainter& p, const DisplayItem& d, double fontScale)
    {
        const QTextDocument& doc = *d.doc;
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        device.setDotsPerMeterX(3780);
        device.setDotsPerMeterY(3780);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextBlockFormat bf = b.blockFormat();
            const QVariantList leaders = bf.property(Rtf::TabLeadersProperty).toList();
            if (leaders.isEmpty() || !b.text().contains(QLatin1Char('\t')))
                continue;
            const QRectF br = layout->blockBoundingRect(b);
            if (br.bottom() < d.docTop || br.top() > d.docTop + d.docHeight)
                continue;
            const QList<QTextOption::Tab> tabs = bf.tabPositions();
            const QString text = b.text();
            const QTextLayout* tl = b.layout();
            for (int i = 0; tl && i < text.size(); ++i) {
                if (text[i] != QLatin1Char('\t'))
                    continue;
                const QTextLine line = tl->lineForTextPosition(i);
                if (!line.isValid())
                    continue;
                const double x0 = line.cursorToX(i);
                const double x1 = line.cursorToX(i + 1);
                int stop = -1;
                for (int t = 0; t < tabs.size() && stop < 0; ++t)
                    if (tabs[t].position > x0 + 0.5)
                        stop = t;
                static const char16_t marks[] = { 0, u'.', 0x00B7, u'-', u'_', u'_', u'=' };
                const int leader = stop < 0 ? 0 : qBound(0, leaders.value(stop).toInt(), 6);
                if (leader == 0)
                    continue;
                QTextCharFormat format;
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().contains(b.position() + i))
                        format = it.fragment().charFormat();
                const QFont font = format.font().resolve(doc.defaultFont());
                const QFontMetricsF fm(font, &device);
                const QChar mark(marks[leader]);
                const double w = fm.horizontalAdvance(mark);
                const int n = w > 0 ? int((x1 - x0 - w) / w) : 0;
                if (n <= 0)
                    continue;
                QFont scaled = font;
                scaled.setPointSizeF(font.pointSizeF() * fontScale);
                p.setFont(scaled);
                p.setPen(
                    format.foreground().style() != Qt::NoBrush ? format.foreground().color() : Qt::black);
                p.drawText(QPointF(br.left() + x1 - w * 0.5 - n * w, br.top() + line.y() + line.ascent()),
                    QString(n, mark));
            }
        }
    }

    // A document page's words under its picture, unseen: a PDF keeps them
    // as text to find and copy.
    void drawWords(QPainter& p, const PageWords& words, const QRectF& area, double fontScale)
    {
        p.setPen(QColor(0, 0, 0, 0));
        QFont font(QStringLiteral("Liberation Sans"));
        for (const PageWord& w : words) {
            const QRectF box(area.left() + w.box.left() * area.width(),
                area.top() + w.box.top() * area.height(), w.box.width() * area.width(),
                w.box.height() * area.height());
            if (box.height() <= 0 || w.text.isEmpty())
                continue;
            font.setPointSizeF(box.height() * 0.75 * fontScale);
            p.setFont(font);
            // As wide as the word on the page, so a reader joins the words of a line.
            const double advance = QFontMetricsF(font, p.device()).horizontalAdvance(w.text);
            if (advance <= 0)
                continue;
            const QTransform keep = p.transform();
            p.translate(box.left(), box.bottom() - box.height() * 0.2);
            p.scale(box.width() / advance, 1);
            p.drawText(QPointF(0, 0), w.text);
            p.setTransform(keep);
        }
    }

    void drawRich(QPainter& p, const DisplayItem& d, double fontScale)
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
        drawLeaders(p, d, fontScale);
        p.restore();
    }

} // namespace

void paintPage(QPainter& p, const PreparedPage& page, double deviceDpi)
{
    p.save();
    // The PDF engine strokes natively only once it has seen a pen change;
    // with the default pen all along, every frame line became a filled
    // outline, some ten times the bytes to write and compress.
    p.setPen(Qt::NoPen);
    const double scale = deviceDpi / 96.0;
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double fontScale = 1.0 / scale;
    FaceExtents faces;
    FontInUse fonts(fontScale);
    for (const DisplayItem& d : page.items) {
        if (d.fill.isValid() && d.fill.alpha() > 0)
            p.fillRect(d.rect, d.fill);
        switch (d.kind) {
        case DisplayItem::Kind::Text:
            drawText(p, d, fonts, faces);
            break;
        case DisplayItem::Kind::Rich:
            drawRich(p, d, fontScale);
            break;
        case DisplayItem::Kind::Picture:
            if (!d.image.isNull()) {
                p.save();
                p.setClipRect(d.rect, Qt::IntersectClip);
                // Encoded before (a document's page saved as a picture): a PDF
                // takes the bytes rather than encode the same image again.
                if (d.jpeg)
                    if (auto* pdf = dynamic_cast<PdfPaintEngine*>(p.paintEngine()))
                        pdf->keepEncoded(d.image, d.jpeg);
                p.drawImage(d.imageRect.translated(d.rect.topLeft()), d.image);
                if (d.words)
                    drawWords(p, *d.words, d.imageRect.translated(d.rect.topLeft()), fontScale);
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

QPageLayout pageLayoutOf(const PreparedPage& page)
{
    const double w = page.size.width() / fr1mm;
    const double h = page.size.height() / fr1mm;
    // A page size is portrait; a wider page is that size turned.
    const QPageSize size(
        QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

namespace
{

    // The printer keeps its paper; only the orientation follows the page.
    void orientPrinter(QPrinter& printer, const PreparedPage& page)
    {
        const auto orientation
            = page.size.width() > page.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (printer.pageLayout().orientation() != orientation)
            printer.setPageOrientation(orientation);
    }

} // namespace

QString PrintNotStarted()
{
    return QCoreApplication::translate("vorlix::report::Engine", "Nie można rozpocząć wydruku.");
}

bool writePdf(const PreparedReport& report, const QString& fileName, QString* error)
{
    if (report.pages.empty()) {
        if (error)
            *error = QCoreApplication::translate("vorlix::report::Engine", "Raport nie ma stron.");
        return false;
    }
    PdfWriter writer(fileName);
    writer.setTitle(report.title);
    writer.setCreator(report.creator);
    writer.setXmpMetadata(pdfXmpMetadata(report));
    writer.setPageLayout(pageLayoutOf(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QCoreApplication::translate("vorlix::report::Engine", "Nie można zapisać pliku %1.")
                         .arg(fileName);
        return false;
    }
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(pageLayoutOf(report.pages[i]));
            writer.newPage();
        }
        paintPage(painter, report.pages[i], writer.resolution());
    }
    painter.end();
    if (!QFile::exists(fileName)) {
        if (error)
            *error = QCoreApplication::translate("vorlix::report::Engine", "Nie można zapisać pliku %1.")
                         .arg(fileName);
        return false;
    }
    return true;
}

bool printPages(const PreparedReport& report, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setDocName(report.title);
    printer.setCreator(report.creator);
    if (!report.pages.empty())
        orientPrinter(printer, report.pages.front());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0)
            orientPrinter(printer, report.pages[i]);
        if (i > 0 && !printer.newPage())
            return false;
        paintPage(painter, report.pages[i], printer.resolution());
    }
    return painter.end();
}

bool printPages(const PreparedReport& report, QPrinter& printer, const PrintOptions& options,
    const QString& jobName, QString* error)
{
    QString rangeError;
    const auto pages = pagesOfRange(options.pageRange, int(report.pages.size()), &rangeError);
    if (!pages) {
        if (error)
            *error = rangeError;
        return false;
    }
    if (!options.printerName.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(options.printerName);
    printer.setFullPage(true);
    printer.setDocName(jobName.isEmpty() ? report.title : jobName);
    printer.setCreator(report.creator);
    const int copies = std::max(1, options.copies);
    // Where the printer makes the copies itself it gets the count; else the pages repeat.
    std::vector<int> order;
    int printerCopies = 1;
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies()) {
        printerCopies = copies;
        order = *pages;
    } else if (options.collate) {
        for (int c = 0; c < copies; ++c)
            order.insert(order.end(), pages->begin(), pages->end());
    } else {
        for (int page : *pages)
            order.insert(order.end(), copies, page);
    }
    printer.setCopyCount(printerCopies);
    printer.setCollateCopies(options.collate);
    if (!order.empty())
        orientPrinter(printer, report.pages[order.front()]);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = PrintNotStarted();
        return false;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            orientPrinter(printer, report.pages[order[i]]);
        if (i > 0 && !printer.newPage()) {
            if (error)
                *error = QCoreApplication::translate("vorlix::report::Engine", "Wydruk został przerwany.");
            painter.end();
            return false;
        }
        paintPage(painter, report.pages[order[i]], printer.resolution());
    }
    return painter.end();
}

bool Engine::print(
    QPrinter& printer, const PrintOptions& options, const QString& jobName, QString* error) const
{
    const bool ok = printPages(m_out, printer, options, jobName, error);
    if (ok && m_work && m_work->events.afterPrintReport)
        m_work->events.afterPrintReport();
    return ok;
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
