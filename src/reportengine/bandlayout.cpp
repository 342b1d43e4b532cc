// Laying out one band: events of its views, docking, text, stretching and
// splitting across a page end.

#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"
#include "richtext/rtf.h"
#include "richtext/symbolfont.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

namespace vorlix::report
{

namespace
{

    // Tells whether two views stand side by side at some height. Views at 0-18 and 18-36 do not,
    // since 18 < 17.99 fails; two views without height, both at 5, do, since 5 < 5.01.
    bool overlapsVertically(const QRectF& a, const QRectF& b)
    {
        // Views that only touch do not block each other; one without height is a thin strip.
        const double aBottom = std::max(a.bottom(), a.top() + 0.02);
        const double bBottom = std::max(b.bottom(), b.top() + 0.02);
        return a.top() < bBottom - 0.01 && b.top() < aBottom - 0.01;
    }

    // Replaces font families the measurer cannot use, so that the text is measured and drawn with
    // the same faces. Merging a format that holds just the family leaves size, weight and colour
    // alone.
    void mapDocumentFonts(QTextDocument& doc, const TextMeasurer& measure)
    {
        doc.setDefaultFont(measure.resolve(doc.defaultFont()));
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const QStringList families = frag.charFormat().fontFamilies().toStringList();
                // A fragment that names no family takes the document's default font, resolved
                // above.
                if (families.isEmpty())
                    continue;
                const QString mapped = measure.usableFamily(families.first());
                if (mapped == families.first())
                    continue;
                QTextCursor c(&doc);
                c.setPosition(frag.position());
                c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setFontFamilies(QStringList { mapped });
                c.mergeCharFormat(f);
            }
        }
    }

    // A view below another that grew with its text into it moves down just
    // clear of it (the other moved too, perhaps), as far as the two share
    // columns: a text block pushes what follows instead of printing over it;
    // room left free below it takes the growth first.
    template <class Items> void ShiftBelowGrown(Items& items, const std::vector<QRectF>& designed)
    {
        std::vector<size_t> order(items.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // From top to bottom as drawn, so a view's shift is final before the views below it read
        // it.
        std::stable_sort(order.begin(), order.end(),
            [&designed](size_t a, size_t b) { return designed[a].top() < designed[b].top(); });
        std::vector<double> shift(items.size(), 0.0);
        bool any = false;
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = order[k];
            const QRectF& below = designed[i];
            for (size_t m = 0; m < k; ++m) {
                const size_t j = order[m];
                const QRectF& above = designed[j];
                // Pairs that overlapped as drawn, or that share no columns, do not push each
                // other.
                if (above.bottom() > below.top() + 0.01 || above.right() <= below.left() + 0.01
                    || below.right() <= above.left() + 0.01)
                    continue;
                // The larger of drawn and present height is used, so a view that shrank pulls
                // nothing up. A view at 0 drawn 20 high that grew to 50 pushes one at 25 down by
                // 25; grown to 24 it pushes nothing. A view also moves at least as far as the one
                // above it, which keeps their gap.
                const double bottom
                    = above.top() + shift[j] + std::max(above.height(), items[j].item.rect.height());
                shift[i] = std::max(shift[i], std::max(shift[j], bottom - below.top()));
            }
            any = any || shift[i] > 0;
        }
        if (!any)
            return;
        for (size_t i = 0; i < items.size(); ++i)
            if (shift[i] > 0)
                items[i].item.rect.translate(0, shift[i]);
    }

    // A text's header, where its copies are counted: asked for to be written.
    void PrefetchHeader(const QString& text)
    {
        // A string without a header gives a null address here; a prefetch is only a hint and does
        // not fault on it.
        __builtin_prefetch(text.data_ptr().d, 1);
    }

    // A printout's tables take turns, so a band's views have left the
    // processor's caches when its table comes round again. Asked for all at
    // once, they arrive together instead of one after another: copying a
    // view's text is a locked operation, which waits for the view to arrive
    // before the next one is even asked for.
    void PrefetchViews(const Band& band)
    {
        constexpr size_t Line = 64;
        for (const auto& v : band.views) {
            // The size of a memo is used for every kind of view; reaching past a smaller one does
            // no harm, as nothing is read.
            const char* p = reinterpret_cast<const char*>(v.get());
            for (size_t at = 0; at < sizeof(MemoView); at += Line)
                __builtin_prefetch(p + at);
        }
        // The texts a laid-out item copies, and the value the last layout
        // left in a memo, given up when the new one is set.
        const auto* textType = QMetaType::fromType<QString>().iface();
        // A second pass, because finding the texts reads the views themselves, which the first
        // pass has just asked for.
        for (const auto& v : band.views) {
            PrefetchHeader(v->name());
            PrefetchHeader(v->hint);
            if (v->type() != ReportObject::Type::Memo)
                continue;
            const auto& memo = static_cast<const MemoView&>(*v);
            PrefetchHeader(memo.text);
            // The stored value may be read as a string only when its type is exactly QString.
            if (memo.value.data_ptr().typeInterface() == textType)
                PrefetchHeader(*static_cast<const QString*>(memo.value.constData()));
        }
    }

} // namespace

// Works out where the views stand across a band of the given width, writing to rects and leaving
// the views alone. With a width of 700, a left-aligned view 100 wide goes to 0-100, a
// right-aligned one 80 wide to 620-700, and an Align::Width view between them first moves to 100
// and then stretches to 620.
void Engine::dock(Band& band, double width, std::vector<QRectF>& rects)
{
    const size_t n = band.views.size();
    rects.resize(n);
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) {
        const View& v = *band.views[i];
        // Right-aligned views start at the band's right edge, so they sort behind the views that
        // begin inside the band, whatever left edge they were drawn with.
        rects[i] = QRectF(v.align == Align::Right ? width : v.left, v.top, v.width, v.height);
        order[i] = i;
    }
    // By left edge; of equal ones the later created counts as further left.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (std::abs(rects[a].left() - rects[b].left()) > 0.001)
            return rects[a].left() < rects[b].left();
        return band.views[a]->creationOrder() > band.views[b]->creationOrder();
    });
    // The nearest view in sorted order, of whatever alignment, that shares some height with this
    // one. The order is not sorted again while views move, and the pointer leads into rects, which
    // must keep its size meanwhile.
    auto neighbour = [&](size_t pos, int step) -> const QRectF* {
        for (long k = long(pos) + step; k >= 0 && k < long(n); k += step)
            if (overlapsVertically(rects[order[k]], rects[order[pos]]))
                return &rects[order[k]];
        return nullptr;
    };
    for (size_t p = 0; p < n; ++p) {
        const Align a = band.views[order[p]]->align;
        if (a == Align::Left || a == Align::Width) {
            const QRectF* prev = neighbour(p, -1);
            rects[order[p]].moveLeft(prev ? prev->right() : 0);
        }
    }
    // Backwards, so that the right neighbour already has its final place.
    for (size_t p = n; p-- > 0;) {
        if (band.views[order[p]]->align == Align::Right) {
            const QRectF* next = neighbour(p, 1);
            rects[order[p]].moveRight(next ? next->left() : width);
        }
    }
    for (size_t p = 0; p < n; ++p) {
        QRectF& r = rects[order[p]];
        switch (band.views[order[p]]->align) {
        case Align::Width: {
            const QRectF* next = neighbour(p, 1);
            // Without room left the view gets width 0 rather than a negative one.
            r.setRight(std::max(r.left(), next ? next->left() : width));
            break;
        }
        case Align::Center:
            r.moveLeft((width - r.width()) / 2);
            break;
        default:
            break;
        }
    }
}

// Lays out one printing of a band. The events run first and may change the views; then come
// docking, the contents, stretching and pushing down, the band's height, and last whatever depends
// on that height. Position, size and a memo's text, font and colour are put back at the end; other
// changes by an event, such as to visible, stay.
Engine::LaidBand Engine::layoutBand(Band& band, double width)
{
    LaidBand lb;
    // Most group bands hold no views: nothing to save, fire, dock or stretch.
    if (band.views.empty() && !band.fill.isValid()) {
        lb.height = band.height;
        return lb;
    }
    // Only memos keep a font: an empty QFont asks the application for its default each time.
    struct MemoState {
        QString text;
        QFont font;
        QColor color;
    };
    struct Saved {
        double left, top, width, height;
        std::optional<MemoState> memo;
    };
    PrefetchViews(band);
    // Taken before the events run, so that their changes are undone after this printing.
    std::vector<Saved> saved;
    saved.reserve(band.views.size());
    for (const auto& v : band.views) {
        Saved s { v->left, v->top, v->width, v->height, std::nullopt };
        if (auto* m = dynamic_cast<MemoView*>(v.get()))
            s.memo = MemoState { m->text, m->font, m->textColor };
        saved.push_back(std::move(s));
    }
    for (const auto& v : band.views)
        fire(*v);

    std::vector<QRectF> rects;
    // Docking comes after the events, which may have moved or resized views. Hidden views take
    // part and so keep their room.
    dock(band, width, rects);

    // The views and a fill; growing would copy them.
    lb.items.reserve(band.views.size() + 1);
    std::vector<QRectF> designed; // each laid item's rectangle as drawn, before it stretched
    designed.reserve(band.views.size());
    for (size_t i = 0; i < band.views.size(); ++i) {
        View& v = *band.views[i];
        if (!v.visible || v.type() == ReportObject::Type::Subreport)
            continue; // keeps its room, prints nothing here
        LaidItem li;
        li.view = &v;
        li.item.name = v.name();
        // A client view ignores docking; it is set again below, once the band's final height is
        // known.
        li.item.rect = v.align == Align::Client ? QRectF(0, 0, width, band.height) : rects[i];
        li.item.frame = v.frame;
        li.item.fill = v.fill;
        li.item.hint = v.hint;
        switch (v.type()) {
        case ReportObject::Type::Memo:
            layoutMemo(static_cast<MemoView&>(v), li);
            break;
        case ReportObject::Type::Rich:
            layoutRich(static_cast<RichView&>(v), li);
            break;
        case ReportObject::Type::Picture:
            li.item.kind = DisplayItem::Kind::Picture;
            break;
        case ReportObject::Type::Line:
            li.item.kind = DisplayItem::Kind::Line;
            li.item.line = QLineF(0, 0, v.width, v.height);
            break;
        case ReportObject::Type::Document:
            // The layout runs in a page band too; only the queue of further pages is left out
            // there. A portrait document of 3 pages shows the first here and queues 2; one that
            // starts with a landscape page queues all 3; one that failed to load has no pages to
            // queue.
            if (const size_t next = layoutDocument(static_cast<DocumentView&>(v), li); !m_inPageBand) {
                const DocumentPages& doc = *m_documents.value(static_cast<DocumentView&>(v).fileName);
                if (next < doc.pages.size()) {
                    lb.documents.push_back({ v.name(), li.item.rect.left(), li.item.rect.width(), {}, {} });
                    lb.documents.back().pages.assign(doc.pages.begin() + qsizetype(next), doc.pages.end());
                    lb.documents.back().words.assign(doc.words.begin() + qsizetype(next), doc.words.end());
                }
            }
            break;
        default:
            break;
        }
        // Added together with the item and not per view, because skipped views have no item: both
        // lists must match by index in ShiftBelowGrown.
        designed.push_back(li.item.rect);
        // ActualHeight can also make the view lower than drawn; MaxHeight only lets it grow here
        // and reaches the band's bottom later.
        if (v.stretchMode == StretchMode::ActualHeight)
            li.item.rect.setHeight(li.contentHeight);
        else if (v.stretchMode == StretchMode::MaxHeight)
            li.item.rect.setHeight(std::max(li.item.rect.height(), li.contentHeight));
        lb.items.push_back(std::move(li));
    }
    // Before the band's height is taken, since a view pushed down can need a higher band.
    ShiftBelowGrown(lb.items, designed);

    lb.height = band.height;
    // A band that does not stretch keeps its drawn height even when a text hangs out of it; a
    // document view raises it regardless.
    for (const LaidItem& li : lb.items)
        if (band.stretched || li.view->type() == ReportObject::Type::Document)
            lb.height = std::max(lb.height, li.item.rect.bottom());
    for (LaidItem& li : lb.items) {
        QRectF& r = li.item.rect;
        // In a row 18 high where one memo grew to 40, the other MaxHeight cells at the top become
        // 40 high as well.
        if (li.view->stretchMode == StretchMode::MaxHeight)
            r.setHeight(lb.height - r.top());
        if (li.view->align == Align::Bottom)
            r.moveTop(lb.height - r.height());
        if (li.view->align == Align::Client)
            r = QRectF(0, 0, width, lb.height);
        // Vertical alignment has to wait for the final height. With a height of 40, a gap of 1 and
        // text 20 high the room is 18, so centred text moves down 9. The breaks move along,
        // because split() compares them with the view's top. Text higher than its box starts at
        // the top.
        if (li.item.kind == DisplayItem::Kind::Text && li.item.rotation == 0) {
            const double room = r.height() - 2 * li.gapY - li.textHeight;
            const double shift
                = li.vAlign == VAlign::Center ? room / 2 : (li.vAlign == VAlign::Bottom ? room : 0);
            if (shift > 0) {
                li.item.textOrigin.ry() += shift;
                for (double& b : li.breaks)
                    b += shift;
            }
        }
        // Pictures are fitted to the box, so they too are placed only after it has its final
        // height.
        if (li.view->type() == ReportObject::Type::Picture)
            layoutPicture(static_cast<PictureView&>(*li.view), li);
        else if (li.view->type() == ReportObject::Type::Document)
            li.item.imageRect = fitImage(li.item.image.size(), r.size(), li.contentHeight > 0);
    }
    // Added after the loops above, which read each item's view: the fill belongs to none. It goes
    // in front of the views' items.
    if (band.fill.isValid()) {
        LaidItem fill;
        fill.item.kind = DisplayItem::Kind::Fill;
        fill.item.name = band.name();
        fill.item.rect = QRectF(0, 0, width, lb.height);
        fill.item.fill = band.fill;
        lb.items.insert(lb.items.begin(), std::move(fill));
    }

    // Saved states are matched by position, so the band must hold the same views in the same order
    // as before the events.
    for (size_t i = 0; i < band.views.size(); ++i) {
        View& v = *band.views[i];
        const Saved& s = saved[i];
        v.left = s.left, v.top = s.top, v.width = s.width, v.height = s.height;
        if (auto* m = dynamic_cast<MemoView*>(&v); m && s.memo) {
            m->text = s.memo->text;
            m->font = s.memo->font;
            m->textColor = s.memo->color;
        }
    }
    return lb;
}

// Finds the memo's text for the current record and turns it into lines. The measures taken here,
// from the view's top, are what layoutBand uses to stretch and align, and split() to cut.
void Engine::layoutMemo(MemoView& memo, LaidItem& li)
{
    QString text;
    // The data field counts only while the memo's own text is empty; otherwise the text wins.
    if (!memo.dataField.isEmpty() && memo.text.isEmpty()) {
        memo.value = field(memo.dataSet, memo.dataField);
        const bool zero = !memo.value.isValid() || memo.value.isNull()
            || (isNumeric(memo.value) && memo.value.toDouble() == 0);
        text = memo.hideZeros && zero ? QString() : valueToText(memo.value, m_work->locale);
    } else if (memo.allowExpressions) {
        text = expandText(memo.text, memo.hideZeros, &memo.value);
    } else {
        text = memo.text;
    }
    // The handler finds the finished text in the memo and may replace it, hence the second read.
    // layoutBand restores the pattern afterwards, so the next record expands it anew.
    memo.text = text;
    if (memo.onAfterData)
        memo.onAfterData(*this, memo);
    text = memo.text;

    QFont font = memo.font;
    // Characters and face change together: the converted characters are Unicode, which needs a
    // face that holds them there.
    if (font.family().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        text = symbolTextToUnicode(text);
        font.setFamily(m_work->symbolFace);
    }
    const bool rotated = memo.rotation != 0;
    const QRectF& r = li.item.rect;
    // Turned text runs along the height, so a box 20 wide and 100 high with a gap of 2 wraps at
    // 96.
    const double boxWidth = (rotated ? r.height() : r.width()) - 2 * memo.gapX;
    const TextBlock& block = m_measure.layoutText(
        text, memo.allowHtmlTags, font, std::max(0.0, boxWidth), memo.wordWrap, memo.hAlign);

    DisplayItem& d = li.item;
    d.kind = DisplayItem::Kind::Text;
    d.font = block.font;
    d.color = memo.textColor;
    d.hAlign = memo.hAlign;
    d.rotation = rotated ? 90 : 0;
    d.textOrigin = QPointF(memo.gapX, memo.gapY);
    // A kept block has left the caches when its table comes round again:
    // its texts are asked for at once before each copy waits for its own.
    PrefetchHeader(block.text);
    for (const TextFragment& f : block.fragments)
        PrefetchHeader(f.text);
    li.breaks.reserve(block.lines.size());
    for (const TextLine& line : block.lines)
        li.breaks.push_back(memo.gapY + line.top + line.height);
    d.fragments = block.fragments;
    d.text = block.text;
    li.textHeight = block.height;
    li.gapY = memo.gapY;
    li.vAlign = memo.vAlign;
    // No text means no height, not even the gaps, so an empty ActualHeight memo closes up.
    li.contentHeight = d.fragments.empty() ? 0 : block.height + 2 * memo.gapY;
    // Lines of turned text stand upright, so no cut across the page can fall between them; split()
    // moves such a memo whole.
    li.splittable = !rotated;
    if (rotated) {
        // The rotated box is as high as the memo is wide.
        const double room = r.width() - 2 * memo.gapY - block.height;
        // Aligned already here, unlike level text, because stretching changes the height and not
        // the width this depends on.
        const double shift
            = memo.vAlign == VAlign::Center ? room / 2 : (memo.vAlign == VAlign::Bottom ? room : 0);
        d.textOrigin.ry() += std::max(0.0, shift);
        li.contentHeight = r.height();
    }
}

// Lays out formatted text from the view's own document or from a field, and reuses the earlier
// layout when the own document contains no brackets.
void Engine::layoutRich(RichView& rich, LaidItem& li)
{
    // At least 1, since a text document takes a negative width as no limit and would stop
    // wrapping.
    const double textWidth = std::max(1.0, li.item.rect.width() - 2 * rich.gapX);
    li.item.kind = DisplayItem::Kind::Rich;
    li.item.textOrigin = QPointF(rich.gapX, rich.gapY);
    li.item.layoutDevice = m_measure.device();
    li.splittable = true;
    // The view's own document with nothing to expand lays out alike until it
    // changes: table foots print under every table.
    const bool own = rich.dataField.isEmpty();
    if (own) {
        // The gap is compared because the kept breaks include it. The items share the kept
        // document, so it must not be changed once stored.
        const auto it = m_richLaid.constFind(&rich);
        if (it != m_richLaid.constEnd() && it->edits == rich.edits() && it->width == textWidth
            && it->gapY == rich.gapY) {
            li.breaks = it->breaks;
            li.item.text = it->text;
            li.item.doc = it->doc;
            li.item.docHeight = it->height;
            li.contentHeight = it->height > 0 ? it->height + 2 * rich.gapY : 0;
            return;
        }
    }
    bool expanded = false;
    auto doc = std::make_shared<QTextDocument>();
    if (!own) {
        const QVariant value = field(rich.dataSet, rich.dataField);
        const QString data = valueToText(value, m_work->locale);
        // Bytes are tested as they came; only other values go through text.
        const QByteArray bytes
            = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : data.toUtf8();
        if (m_work->richTextLoader) {
            m_work->richTextLoader(data, *doc);
        } else if (Rtf::isRtf(bytes)) {
            const RtfResult read = Rtf::read(bytes, doc.get());
            if (!read.ok)
                addError(QStringLiteral("%1.\"%2\": %3").arg(rich.dataSet, rich.dataField, read.error));
        } else if (Qt::mightBeRichText(data)) {
            doc->setHtml(data);
        } else {
            doc->setPlainText(data);
        }
    } else {
        // A copy, because the font changes and expansions below must not reach the view's
        // document. The shared pointer is its only owner, so it may have no parent.
        doc.reset(std::as_const(rich).document()->clone());
        doc->setParent(nullptr);
    }
    // The document's own margin would add to the view's gaps.
    doc->setDocumentMargin(0);
    mapDocumentFonts(*doc, m_measure);
    if (rich.allowExpressions) {
        // Blocks and brackets are both taken from the end, so a replacement does not move those
        // still to come. In "[a] x [b]" the second is replaced at 6 while the first stays at 0.
        // Inserted text is not searched for brackets again.
        for (QTextBlock b = doc->lastBlock(); b.isValid(); b = b.previous()) {
            const QString text = b.text();
            const auto spans = bracketSpans(text);
            // Set even if the bracket stays as typed, as it may have a value at the next printing;
            // such a document is not kept.
            expanded = expanded || !spans.empty();
            for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
                const QString bracketed = text.mid(it->start, it->length);
                QString value;
                // In user text, brackets without a known value are ordinary writing and stay.
                if (rich.userText) {
                    const auto known = quietExpand(bracketed.mid(1, bracketed.size() - 2));
                    if (!known)
                        continue;
                    value = *known;
                } else {
                    value = expandText(bracketed);
                }
                QTextCursor c(doc.get());
                // A cursor reports the format of the character before it, so one past the start
                // gives that of the opening bracket, which the value takes over.
                c.setPosition(b.position() + it->start + 1);
                const QTextCharFormat format = c.charFormat();
                c.setPosition(b.position() + it->start);
                c.setPosition(b.position() + it->start + it->length, QTextCursor::KeepAnchor);
                c.insertText(value, format);
            }
        }
    }
    // Set before the width, because the device's metrics decide line breaks and heights.
    doc->documentLayout()->setPaintDevice(m_measure.device().get());
    // The lines keep their glyphs: drawn on every page the document prints on, they are not shaped again.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (QTextLayout* tl = b.layout())
            tl->setCacheEnabled(true);
    doc->setTextWidth(textWidth);
    // An empty document still reports the height of one line, which would keep an ActualHeight
    // view open.
    const double height = doc->isEmpty() ? 0 : doc->size().height();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            li.breaks.push_back(rich.gapY + br.top() + line.y() + line.height());
        }
    }
    li.item.text = doc->toPlainText();
    li.item.doc = std::move(doc);
    li.item.docHeight = height;
    li.contentHeight = height > 0 ? height + 2 * rich.gapY : 0;
    if (own && !expanded)
        m_richLaid.insert(
            &rich, { rich.edits(), textWidth, rich.gapY, li.breaks, li.item.text, li.item.doc, height });
}

// Chooses the image and places it in the view's final box; without an image the item keeps just
// its frame and fill.
void Engine::layoutPicture(PictureView& pic, LaidItem& li)
{
    QImage image = pic.image;
    if (!pic.dataField.isEmpty()) {
        const QVariant v = field(pic.dataSet, pic.dataField);
        // Bytes are decoded as an image and other text is taken as a file name; an empty text
        // leaves the view's own image.
        if (v.typeId() == QMetaType::QByteArray)
            image = QImage::fromData(v.toByteArray());
        else if (!v.toString().isEmpty())
            image = QImage(v.toString());
    }
    DisplayItem& d = li.item;
    d.image = image;
    if (image.isNull())
        return;
    // The words and the JPEG data belong to the view's own image and would not fit one from a
    // field.
    if (pic.dataField.isEmpty()) {
        d.words = pic.words;
        d.jpeg = pic.jpeg;
    }
    const QSizeF box = d.rect.size();
    QSizeF size(image.width(), image.height());
    // An image of 400 x 200 in a box of 100 x 100 becomes 100 x 50 with the aspect kept, and
    // centred it starts at 25. Unstretched it keeps its size, and centring then gives a negative
    // start.
    if (pic.stretched)
        size = pic.keepAspect ? size.scaled(box, Qt::KeepAspectRatio) : box;
    QPointF at(0, 0);
    if (pic.center)
        at = QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
    d.imageRect = QRectF(at, size);
}

// Shows a document's first page where possible and returns how many pages were placed, 0 or 1;
// layoutBand queues the rest from there. A file is loaded once per name, and a failed load is kept
// too.
size_t Engine::layoutDocument(DocumentView& view, LaidItem& li)
{
    auto it = m_documents.constFind(view.fileName);
    if (it == m_documents.constEnd()) {
        auto pages = std::make_shared<DocumentPages>(loadDocumentPages(view.fileName, 150, m_work->textOf));
        it = m_documents.insert(view.fileName, pages);
    }
    const DocumentPages& doc = **it;
    li.item.kind = DisplayItem::Kind::Picture;
    if (doc.pages.empty()) {
        addError(doc.error);
        WordedImage notice = noticePicture(doc.error);
        li.item.image = std::move(notice.image);
        li.item.words = std::move(notice.words);
        return 0; // stays in the view's own box
    }
    QRectF& r = li.item.rect;
    const QImage& first = doc.pages.front();
    if (first.width() > first.height() && !m_inPageBand) {
        // A landscape page goes on a landscape sheet of its own like the rest.
        r.setHeight(0);
        return 0;
    }
    li.item.image = first;
    li.item.words = doc.words.front();
    // The page takes what is left of the sheet below the view's top: with 500 free and a top of
    // 20, 479. With no more than 1 left, the drawn height stays.
    const double room = freeSpace() - 1 - r.top();
    if (!m_inPageBand && room > 1)
        r.setHeight(room);
    // Above 0 only when a page is shown, which layoutBand passes on to fitImage.
    li.contentHeight = r.height();
    return 1;
}

// Cuts a laid-out band at a height: band keeps the upper part and rest gets the lower, measured
// from its own top. The result is true when something besides a fill or an empty frame stayed
// above; band is changed in either case.
bool Engine::split(LaidBand& band, double at, LaidBand& rest)
{
    LaidBand first;
    first.height = at;
    rest = LaidBand {};
    bool placed = false;
    for (LaidItem& li : band.items) {
        QRectF& r = li.item.rect;
        if (r.bottom() <= at + 0.01) {
            placed |= li.item.kind != DisplayItem::Kind::Fill;
            first.items.push_back(std::move(li));
            continue;
        }
        if (r.top() >= at - 0.01) {
            r.translate(0, -at);
            rest.items.push_back(std::move(li));
            continue;
        }
        // Straddles the cut.
        double cut = -1;
        // The cut is measured from the view's top, and -1 means none was found. With the top at
        // 10, breaks 13, 25, 37 and a page end at 40, 25 is taken: 35 fits and 47 does not.
        if (li.item.kind == DisplayItem::Kind::Fill) {
            cut = at - r.top();
        } else if (li.splittable) {
            for (double b : li.breaks)
                if (b > li.item.textOrigin.y() + 0.01 && r.top() + b <= at + 0.01)
                    cut = b;
            if (li.breaks.empty())
                cut = at - r.top(); // frame only: it continues on the next page
        }
        // Not even the first line fits, or the view cannot be cut: it goes whole to the top of the
        // next part.
        if (cut < 0) {
            r.moveTop(0);
            rest.items.push_back(std::move(li));
            continue;
        }
        LaidItem src = std::move(li);
        const QRectF r0 = src.item.rect;
        LaidItem head = src;
        LaidItem tail = src;
        head.item.rect.setHeight(at - r0.top());
        // The height of text that stays above. With the origin at 1 and the cut at 25 it is 24, so
        // the break at 37 becomes 13 and the remaining text starts at the same gap again.
        const double shift = cut - head.item.textOrigin.y();
        head.breaks.clear();
        tail.breaks.clear();
        for (double b : src.breaks)
            (b <= cut + 0.01 ? head.breaks : tail.breaks).push_back(b);
        for (double& b : tail.breaks)
            b -= shift;
        if (head.item.kind == DisplayItem::Kind::Text) {
            head.item.fragments.clear();
            tail.item.fragments.clear();
            const double originY = head.item.textOrigin.y();
            for (const TextFragment& f : src.item.fragments) {
                // Baselines count from the text's origin. With 9, 21 and 33 the first two stay, as
                // 22 < 25, and the third becomes 9 in the lower part.
                if (originY + f.baseline < cut) {
                    head.item.fragments.push_back(f);
                } else {
                    TextFragment moved = f;
                    moved.baseline -= shift;
                    tail.item.fragments.push_back(moved);
                }
            }
            head.item.text = TextOfFragments(head.item.fragments);
            tail.item.text = TextOfFragments(tail.item.fragments);
        } else if (head.item.kind == DisplayItem::Kind::Rich) {
            // Both parts share one document and show different stretches of it. The top is added
            // to, so a lower part can be cut again.
            head.item.docHeight = shift;
            tail.item.docTop += shift;
            tail.item.docHeight -= shift;
        }
        tail.contentHeight = std::max(0.0, src.contentHeight - shift);
        // The cut lies at or above the page end, so the text left may need more than the box has
        // left. A view from 10 to 48 cut at 40 has 8 left, but its text needs 38 - 24 = 14, and
        // the box becomes 14 high.
        tail.item.rect = QRectF(r0.left(), 0, r0.width(), std::max(r0.bottom() - at, tail.contentHeight));
        placed |= !head.item.fragments.empty() || head.item.docHeight > 0;
        first.items.push_back(std::move(head));
        rest.items.push_back(std::move(tail));
    }
    rest.height = std::max(0.0, band.height - at);
    for (const LaidItem& li : rest.items)
        rest.height = std::max(rest.height, li.item.rect.bottom());
    // The cells of a row stay level on the next page too.
    for (LaidItem& li : rest.items)
        if (li.item.kind == DisplayItem::Kind::Fill
            || (li.view && li.view->stretchMode == StretchMode::MaxHeight))
            li.item.rect.setBottom(rest.height);
    // Replaced only here, because the height of the rest was worked out from the uncut band.
    band = std::move(first);
    return placed;
}

} // namespace vorlix::report
