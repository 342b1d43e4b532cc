/*
 * Translates QPainter's calls into PDF page contents and puts the document together around them.
 * updateState() keeps the transform, pen, brush and clips; the draw methods map coordinates by the
 * transform into 1/96 inch and append operators to the page's buffer. What the buffer has already
 * set is remembered, so a state operator is written on a change, and this memory has to follow the
 * saving and restoring of states. Text and clips open sections that must be closed in order, text
 * first. Pages are written as they finish; fonts, page tree, catalog and information follow in
 * end().
 */
#include "reportengine/pdfpaintengine.h"

#include "reportengine/documentpages.h"
#include "reportengine/pdfwriter.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QTextItem>

#include <cmath>

namespace vorlix::report
{

namespace
{

    // What the painter may leave to the engine; gradients, patterns and the
    // like it draws through an image instead.
    constexpr QPaintEngine::PaintEngineFeatures Features = QPaintEngine::PrimitiveTransform
        | QPaintEngine::PixmapTransform | QPaintEngine::PainterPaths | QPaintEngine::Antialiasing
        | QPaintEngine::AlphaBlend | QPaintEngine::ConstantOpacity;

    using pdf::number;

    // The contents' two scales below are written for these dots.
    static_assert(PdfWriter::Resolution == 600);
    // From the writer's dots to the units the contents are written in.
    const QTransform Units
        = QTransform::fromScale(96.0 / PdfWriter::Resolution, 96.0 / PdfWriter::Resolution);

    void colour(QByteArray& out, QRgb c, const char* op)
    {
        number(out, qRed(c) / 255.0, 3);
        number(out, qGreen(c) / 255.0, 3);
        number(out, qBlue(c) / 255.0, 3);
        out += op;
    }

} // namespace

PdfPaintEngine::PdfPaintEngine(PdfWriter& writer)
    : QPaintEngine(Features)
    , m_writer(writer)
{
}

PdfPaintEngine::~PdfPaintEngine() = default;

// The file is opened before anything else is touched, so a failure leaves the engine's state as it
// was. The first page starts here, so newPage() is needed only between pages. Encoded pictures are
// not cleared and may be handed over beforehand.
bool PdfPaintEngine::begin(QPaintDevice*)
{
    if (!m_file.open(m_writer.m_fileName))
        return false;
    m_fonts = std::make_unique<PdfFonts>(m_file);
    m_catalog = m_file.reserve();
    m_pagesTree = m_file.reserve();
    m_info = m_file.reserve();
    m_pages.clear();
    m_images.clear();
    m_alphas.clear();
    m_transform = QTransform();
    m_pen = QPen();
    m_brush = QBrush();
    m_opacity = 1;
    m_clipEnabled = false;
    m_clips.clear();
    startPage();
    setActive(true);
    return true;
}

// The order counts: the last page must be finished before the page list is read, and the fonts
// come after the pages, as a page's text can still add glyphs. Catalog and information fill the
// numbers reserved in begin(), which finish() is then given.
bool PdfPaintEngine::end()
{
    finishPage();
    m_fonts->writeObjects();
    QByteArray kids;
    for (int page : m_pages)
        kids += QByteArray::number(page) + " 0 R ";
    m_file.object(m_pagesTree,
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(m_pages.size()))
            + " >>");
    QByteArray catalog = "<< /Type /Catalog /Pages " + QByteArray::number(m_pagesTree) + " 0 R";
    if (!m_writer.m_xmp.isEmpty()) {
        const int xmp = m_file.reserve();
        m_file.stream(xmp, " /Type /Metadata /Subtype /XML", m_writer.m_xmp, false);
        catalog += " /Metadata " + QByteArray::number(xmp) + " 0 R";
    }
    m_file.object(m_catalog, catalog + " >>");
    const QByteArray now
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    m_file.object(m_info,
        "<< /Title " + pdf::textString(m_writer.m_title) + " /Creator " + pdf::textString(m_writer.m_creator)
            + " /Producer " + pdf::textString(m_writer.m_creator) + " /CreationDate (D:" + now + "Z) >>");
    m_fonts.reset();
    setActive(false);
    return m_file.finish(m_catalog, m_info);
}

bool PdfPaintEngine::newPage()
{
    finishPage();
    startPage();
    return m_file.ok();
}

void PdfPaintEngine::startPage()
{
    m_pageSize = m_writer.m_layout.fullRectPoints().size();
    m_content.clear();
    m_content.reserve(1 << 16);
    // Contents are in the report's units (1/96 inch) from the paper's top
    // left corner, through the writer's dots: the two scales of Qt's writer,
    // so that text extraction computes every place as it did from its files.
    m_content += "0.12 0 0 -0.12 0 ";
    // The negative y scale with the page height as offset puts y 0 at the top. 0.12 times 6.25 is
    // 0.75 points a unit: on a page 842 points high, y 96 lands at 842 - 72 = 770.
    number(m_content, m_pageSize.height());
    m_content += "cm\n6.25 0 0 6.25 0 0 cm\n";
    // A page's contents begin with PDF's default graphics state, so nothing from the page before
    // may count as set; this also makes drawShaped() name its fonts anew and so enter them in the
    // page's resources.
    m_written = Written();
    m_outside = Written();
    m_writtenClips.clear();
    m_inText = false;
    m_pageFonts.clear();
    m_pageImages.clear();
    m_pageAlphas.clear();
}

void PdfPaintEngine::finishPage()
{
    // Text is closed before the clip's saved state, as Q may not stand inside a text object.
    endText();
    if (!m_writtenClips.empty())
        m_content += "Q\n";
    const int contents = m_file.reserve();
    m_file.stream(contents, {}, m_content);
    QByteArray resources = "<<";
    auto dictionary = [&](const char* name, const QSet<int>& used, const char* prefix, auto objectOf) {
        if (used.isEmpty())
            return;
        QList<int> sorted(used.begin(), used.end());
        std::sort(sorted.begin(), sorted.end());
        resources += " /" + QByteArray(name) + " <<";
        for (int id : sorted)
            resources += " /" + QByteArray(prefix) + QByteArray::number(id) + ' '
                + QByteArray::number(objectOf(id)) + " 0 R";
        resources += " >>";
    };
    dictionary("Font", m_pageFonts, "F", [this](int font) { return m_fonts->object(font); });
    dictionary("XObject", m_pageImages, "Im", [](int image) { return image; });
    if (!m_pageAlphas.isEmpty()) {
        resources += " /ExtGState <<";
        // Alpha pairs are written in place, stroke as CA and fill as ca; their index is the
        // document's, so /A0 means the same pair on every page.
        for (int a : m_pageAlphas) {
            resources += " /A" + QByteArray::number(a) + " << /CA ";
            number(resources, m_alphas[size_t(a)].first / 255.0, 3);
            resources += "/ca ";
            number(resources, m_alphas[size_t(a)].second / 255.0, 3);
            resources += ">>";
        }
        resources += " >>";
    }
    resources += " >>";
    const int page = m_file.reserve();
    QByteArray box = "[0 0 ";
    number(box, m_pageSize.width());
    number(box, m_pageSize.height());
    m_file.object(page,
        "<< /Type /Page /Parent " + QByteArray::number(m_pagesTree) + " 0 R /MediaBox " + box.trimmed()
            + "] /Resources " + resources + " /Contents " + QByteArray::number(contents) + " 0 R >>");
    m_pages.push_back(page);
}

void PdfPaintEngine::updateState(const QPaintEngineState& state)
{
    // Every change is taken as the value it sets, so that a state told
    // twice (once early for a text drawn directly) comes out the same.
    const DirtyFlags flags = state.state();
    // The painter works in the writer's 600 dots per inch and the contents in 96: 600 dots become
    // 96 units. This stands before the clip, which is mapped by the transform of the same call.
    if (flags & DirtyTransform)
        m_transform = state.transform() * Units;
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyOpacity)
        m_opacity = state.opacity();
    if (flags & DirtyClipEnabled)
        m_clipEnabled = state.isClipEnabled();
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath path;
        if (flags & DirtyClipPath)
            path = state.clipPath();
        else
            path.addRegion(state.clipRegion());
        // The clip is kept in the contents' units, so a later change of the transform does not
        // move it.
        path = m_transform.map(path);
        switch (state.clipOperation()) {
        case Qt::NoClip:
            m_clips.clear();
            break;
        case Qt::ReplaceClip:
            m_clips = { path };
            break;
        case Qt::IntersectClip:
            // Each path stays an entry of its own, and syncClip() writes them one after another,
            // which intersects them. A path equal to the last one adds nothing.
            if (m_clips.empty() || m_clips.back() != path)
                m_clips.push_back(path);
            break;
        }
    }
}

void PdfPaintEngine::beginText()
{
    if (!m_inText) {
        m_content += "BT\n";
        m_inText = true;
    }
}

void PdfPaintEngine::endText()
{
    if (m_inText) {
        m_content += "ET\n";
        m_inText = false;
    }
}

// The clip is written as a saved state of its own: a PDF clip can only be
// given up by restoring what was saved before it.
void PdfPaintEngine::syncClip()
{
    static const std::vector<QPainterPath> none;
    const std::vector<QPainterPath>& wanted = m_clipEnabled ? m_clips : none;
    if (wanted == m_writtenClips)
        return;
    endText();
    if (!m_writtenClips.empty()) {
        m_content += "Q\n";
        // Q brings back the state from before the clip, so the memory must go back with it. Say
        // red was set, then blue inside the clip: after Q the fill is red again, and still
        // believing in blue would leave out a needed operator.
        m_written = m_outside;
    }
    m_writtenClips = wanted;
    if (wanted.empty())
        return;
    m_outside = m_written;
    m_content += "q\n";
    for (const QPainterPath& path : wanted) {
        // An empty clip hides everything, and W needs a path to work on, so a rectangle without
        // size stands in for it.
        if (path.isEmpty()) {
            m_content += "0 0 0 0 re W n\n";
            continue;
        }
        writePath(path);
        m_content += path.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
    }
}

int PdfPaintEngine::alphaOf(const QColor& color, double opacity)
{
    return std::clamp(int(std::lround(color.alpha() * opacity)), 0, 255);
}

void PdfPaintEngine::setAlpha(int stroke, int fill)
{
    // A negative argument leaves that side as it is. Both alphas are set by one operator, so the
    // other side's current value must be filled in; before the first one, both are 255, PDF's
    // default. A half clear fill of 128 on a fresh page asks for the pair 255, 128.
    const int current = m_written.alpha;
    const int cs = current < 0 ? 255 : m_alphas[size_t(current)].first;
    const int cf = current < 0 ? 255 : m_alphas[size_t(current)].second;
    if (stroke < 0)
        stroke = cs;
    if (fill < 0)
        fill = cf;
    if (stroke == cs && fill == cf)
        return;
    const auto wanted = std::make_pair(stroke, fill);
    auto it = std::find(m_alphas.begin(), m_alphas.end(), wanted);
    if (it == m_alphas.end())
        it = m_alphas.insert(m_alphas.end(), wanted);
    const int index = int(it - m_alphas.begin());
    m_content += "/A" + QByteArray::number(index) + " gs\n";
    m_pageAlphas.insert(index);
    m_written.alpha = index;
}

void PdfPaintEngine::setFill(const QColor& color)
{
    const QRgb rgb = color.rgb() | 0xff000000;
    if (rgb != m_written.fill) {
        colour(m_content, rgb, "rg\n");
        m_written.fill = rgb;
    }
}

// The pen's line state, for a pen that draws.
void PdfPaintEngine::setStroke()
{
    if (!hasPen())
        return;
    const QRgb rgb = m_pen.color().rgb() | 0xff000000;
    if (rgb != m_written.stroke) {
        colour(m_content, rgb, "RG\n");
        m_written.stroke = rgb;
    }
    // A cosmetic pen is as wide as the writer's dots.
    double width = m_pen.widthF();
    // Coordinates are mapped before they are written, so the width must be scaled here too, by the
    // mean scale of the transform. With plain 600 to 96 scaling that is the root of 0.16 * 0.16,
    // and a pen of 10 dots becomes 1.6 wide.
    width *= m_pen.isCosmetic() ? Units.m11() : std::sqrt(std::abs(m_transform.determinant()));
    if (width != m_written.width) {
        number(m_content, width, 3);
        m_content += "w\n";
        m_written.width = width;
    }
    const int cap = m_pen.capStyle() == Qt::RoundCap ? 1 : m_pen.capStyle() == Qt::SquareCap ? 2 : 0;
    if (cap != m_written.cap) {
        m_content += QByteArray::number(cap) + " J\n";
        m_written.cap = cap;
    }
    const int join = m_pen.joinStyle() == Qt::RoundJoin ? 1 : m_pen.joinStyle() == Qt::BevelJoin ? 2 : 0;
    if (join != m_written.join) {
        m_content += QByteArray::number(join) + " j\n";
        m_written.join = join;
    }
    // The limit has an effect on mitred joins alone, so other joins leave the old value standing,
    // in the contents and in the memory.
    if (join == 0 && m_pen.miterLimit() != m_written.miter) {
        number(m_content, m_pen.miterLimit(), 3);
        m_content += "M\n";
        m_written.miter = m_pen.miterLimit();
    }
    if (m_pen.style() == Qt::SolidLine && m_written.dash.isEmpty())
        return;
    QByteArray dash;
    if (m_pen.style() != Qt::SolidLine) {
        // Qt gives dashes in pen widths, PDF in units: 4 and 2 with a width of 2 become 8 and 4.
        // Below a width of 1 they are scaled by 1, so a hairline's dashes do not shrink to
        // nothing.
        const double unit = std::max(width, 1.0);
        for (double d : m_pen.dashPattern())
            number(dash, d * unit, 3);
        dash += "] ";
        number(dash, m_pen.dashOffset() * unit, 3);
    }
    // The string starts after the opening bracket and holds the closing one; empty stands for a
    // solid line, written as [] 0 d.
    if (dash != m_written.dash) {
        m_content += '[' + (dash.isEmpty() ? QByteArray("] 0 ") : dash) + "d\n";
        m_written.dash = dash;
    }
}

void PdfPaintEngine::point(const QPointF& p)
{
    number(m_content, p.x(), 3);
    number(m_content, p.y(), 3);
}

void PdfPaintEngine::writePath(const QPainterPath& path)
{
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            start = e;
            point(e);
            m_content += "m\n";
            break;
        case QPainterPath::LineToElement: {
            const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
            // A last line back to the start is written as h, so that the corner gets a join and
            // not two line ends: a triangle comes out as m, l, l, h.
            if (last && QPointF(e) == start && i > 0) {
                m_content += "h\n";
            } else {
                point(e);
                m_content += "l\n";
            }
            break;
        }
        case QPainterPath::CurveToElement:
            point(e);
            // Qt stores a curve as one element and two data elements after it, while c takes the
            // three points at once; the step over the two keeps them from being read again.
            if (i + 2 < path.elementCount()) {
                point(path.elementAt(i + 1));
                point(path.elementAt(i + 2));
                i += 2;
            }
            m_content += "c\n";
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

void PdfPaintEngine::paint(bool stroke, bool fill, Qt::FillRule rule)
{
    if (stroke && fill)
        m_content += rule == Qt::WindingFill ? "B\n" : "B*\n";
    else if (stroke)
        m_content += "S\n";
    else if (fill)
        m_content += rule == Qt::WindingFill ? "f\n" : "f*\n";
    else
        m_content += "n\n";
}

// The clip comes before colours and alpha, because the Q it may write would undo them. A side that
// is not drawn passes -1 and keeps its alpha.
void PdfPaintEngine::beginShape(bool stroke, bool fill)
{
    endText();
    syncClip();
    setAlpha(
        stroke ? alphaOf(m_pen.color(), m_opacity) : -1, fill ? alphaOf(m_brush.color(), m_opacity) : -1);
    if (fill)
        setFill(m_brush.color());
    setStroke();
}

void PdfPaintEngine::drawRects(const QRectF* rects, int count)
{
    const bool fill = hasBrush(), stroke = hasPen();
    if (!fill && !stroke)
        return;
    beginShape(stroke, fill);
    const bool straight = m_transform.type() <= QTransform::TxScale;
    for (int i = 0; i < count; ++i) {
        if (straight) {
            const QRectF r = m_transform.mapRect(rects[i]);
            point(r.topLeft());
            number(m_content, r.width(), 3);
            number(m_content, r.height(), 3);
            m_content += "re\n";
        } else {
            QPainterPath path;
            path.addRect(rects[i]);
            writePath(m_transform.map(path));
        }
    }
    // The rectangles were all added to one path and are painted once; with the winding rule,
    // overlapping ones drawn in the same direction stay filled, where even-odd would leave a hole.
    paint(stroke, fill, Qt::WindingFill);
}

void PdfPaintEngine::drawLines(const QLineF* lines, int count)
{
    if (!hasPen() || count <= 0)
        return;
    endText();
    syncClip();
    setAlpha(alphaOf(m_pen.color(), m_opacity), -1);
    setStroke();
    for (int i = 0; i < count; ++i) {
        point(m_transform.map(lines[i].p1()));
        m_content += "m ";
        point(m_transform.map(lines[i].p2()));
        m_content += "l\n";
    }
    m_content += "S\n";
}

void PdfPaintEngine::drawPath(const QPainterPath& path)
{
    const bool fill = hasBrush(), stroke = hasPen();
    if ((!fill && !stroke) || path.isEmpty())
        return;
    beginShape(stroke, fill);
    writePath(m_transform.map(path));
    paint(stroke, fill, path.fillRule());
}

void PdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (count <= 0)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        // An open line is stroked and not filled: the brush is set aside for drawPath() and put
        // back afterwards.
        const QBrush brush = m_brush;
        m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void PdfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(r, pixmap.toImage(), source);
}

// A picture is written once per document and placed by its matrix on
// every page that shows it.
int PdfPaintEngine::imageObject(const QImage& image, const QRectF& source)
{
    // The part is widened to whole pixels and cut to the picture: 10.2 to 20.7 takes pixels 10 to
    // 20. It belongs to the key, since two parts of one picture are two objects.
    const QRect part = source.toAlignedRect() & image.rect();
    const auto key = std::make_tuple(image.cacheKey(), part.x(), part.y(), part.width(), part.height());
    if (auto it = m_images.find(key); it != m_images.end())
        return it->second;
    QImage picture = part == image.rect() ? image : image.copy(part);
    QByteArray mask;
    if (picture.hasAlphaChannel()) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        bool seeThrough = false;
        mask.reserve(qsizetype(picture.width()) * picture.height());
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                mask += char(qAlpha(line[x]));
                seeThrough = seeThrough || qAlpha(line[x]) != 255;
            }
        }
        if (!seeThrough)
            mask.clear();
    }
    const QByteArray size = " /Width " + QByteArray::number(picture.width()) + " /Height "
        + QByteArray::number(picture.height()) + " /BitsPerComponent 8";
    QByteArray entries = " /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceRGB";
    if (!mask.isEmpty()) {
        const int maskId = m_file.reserve();
        m_file.stream(maskId, " /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceGray", mask);
        entries += " /SMask " + QByteArray::number(maskId) + " 0 R";
    }
    QByteArray jpeg;
    // The kept JPEG stands for the whole picture, so it is not used for a part of it, nor where
    // the picture has an alpha channel.
    if (const auto kept = m_encoded.find(image.cacheKey());
        kept != m_encoded.end() && part == image.rect() && mask.isEmpty() && !picture.hasAlphaChannel())
        jpeg = *kept->second;
    else
        jpeg = PdfImageJpeg(picture);
    const int id = m_file.reserve();
    if (!jpeg.isEmpty()) {
        m_file.stream(id, entries + " /Filter /DCTDecode", jpeg, false);
    } else {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        QByteArray data;
        data.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        // QImage pads its rows to four bytes, so 5 pixels take 16 bytes and not 15; each row is
        // therefore copied by the length of its pixels alone.
        for (int y = 0; y < rgb.height(); ++y)
            data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        m_file.stream(id, entries, data);
    }
    m_images.emplace(key, id);
    return id;
}

void PdfPaintEngine::keepEncoded(const QImage& image, std::shared_ptr<const QByteArray> jpeg)
{
    // This must come before the picture is first drawn whole, since from then on imageObject()
    // answers from its own map. Null and empty data are left out, and without an entry the picture
    // is encoded when it is drawn.
    if (jpeg && !jpeg->isEmpty())
        m_encoded[image.cacheKey()] = std::move(jpeg);
}

void PdfPaintEngine::drawImage(
    const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags)
{
    if (image.isNull() || r.isEmpty())
        return;
    endText();
    syncClip();
    const int id = imageObject(image, source);
    m_pageImages.insert(id);
    // The unit square of the picture onto the rectangle, its first row at the top.
    const QTransform place = QTransform(r.width(), 0, 0, -r.height(), r.left(), r.bottom()) * m_transform;
    // q and Q hold the matrix to this one picture, and as nothing else is set between them,
    // m_written stays right. A rectangle 30 by 40 at 10, 20 takes the unit square's y 1 to 20 and
    // its y 0 to 60, before the transform.
    m_content += "q ";
    for (double v : { place.m11(), place.m12(), place.m21(), place.m22() })
        number(m_content, v, 5);
    point(QPointF(place.dx(), place.dy()));
    m_content += "cm /Im" + QByteArray::number(id) + " Do Q\n";
}

void PdfPaintEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    const QString text = item.text();
    if (text.isEmpty() || !hasPen())
        return;
    drawShaped(m_transform, m_pen.color(), m_opacity, p, m_fonts->itemText(text, item.font(), item.ascent()));
}

void PdfPaintEngine::drawLayoutText(
    const QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font)
{
    // The painter's transform and pen as it has them now: it tells the
    // engine of changes only before its own next drawing. Its clip it tells
    // at once.
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    drawShaped(painter.combinedTransform() * Units, painter.pen().color(), painter.opacity(), baseline,
        m_fonts->layoutText(text, font));
}

void PdfPaintEngine::drawShaped(const QTransform& transform, const QColor& color, double opacity,
    const QPointF& origin, const PdfFonts::Shaped& shaped)
{
    if (shaped.empty())
        return;
    syncClip();
    const int alpha = alphaOf(color, opacity);
    // Qt places glyphs in 1/64 of a unit, the origin cut down to that grid.
    const QPointF grid(std::trunc(origin.x() * 64) / 64, std::trunc(origin.y() * 64) / 64);
    for (const PdfFonts::Run& run : shaped) {
        if (run.outlines) {
            // A face whose program cannot be embedded: its outlines, filled,
            // and under them its text, invisible, to be found and copied.
            QPainterPath outlines;
            for (int i = 0; i < run.glyphs.size(); ++i)
                outlines.addPath(run.raw.pathForGlyph(run.glyphs[i]).translated(grid + run.positions[i]));
            // Paths may not stand in a text object, so it is closed for the outlines and opened
            // again for the invisible text.
            endText();
            setAlpha(-1, alpha);
            setFill(color);
            writePath(transform.map(outlines));
            m_content += "f\n";
        }
        beginText();
        if (!run.outlines) {
            setAlpha(-1, alpha);
            setFill(color);
        }
        if (run.font != m_written.font || run.size != m_written.size) {
            // A face is shown visible or invisible throughout.
            if (const int render = run.outlines ? 3 : 0; render != m_written.render) {
                m_content += QByteArray::number(render) + " Tr\n";
                m_written.render = render;
            }
            m_content += '/' + m_fonts->resource(run.font) + ' ';
            pdf::significant(m_content, run.size);
            m_content += "Tf\n";
            m_written.font = run.font;
            m_written.size = run.size;
            m_pageFonts.insert(run.font);
        }
        // Every text is placed anew, so that texts on one line have the
        // same place of their baseline to the last bit when read back.
        const QPointF at = transform.map(grid + run.start);
        // Glyphs stand upright in a y that runs up, while the contents' y runs down, so the second
        // row is negated; encode() has turned its steps to match. Tm also sets the place from
        // which the run's first Td counts.
        for (double v : { transform.m11(), transform.m12(), -transform.m21(), -transform.m22() })
            pdf::significant(m_content, v);
        pdf::significant(m_content, at.x());
        pdf::significant(m_content, at.y());
        m_content += "Tm ";
        m_content += run.shown;
    }
}

} // namespace vorlix::report
