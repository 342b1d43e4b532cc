#include "reportengine/rtfexport.h"

#include "reportengine/textlayout.h"
#include "richtext/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
#include <cmath>
#include <map>
#include <vector>

namespace vorlix::report
{

namespace
{

    class RtfBuilder
    {
    public:
        // One edit block for the whole report: inside it the cursor does not
        // lay out each paragraph it moves past.
        explicit RtfBuilder(QTextDocument& doc)
            : m_doc(doc)
            , m_cursor(&doc)
        {
            m_cursor.beginEditBlock();
        }
        ~RtfBuilder() { m_cursor.endEditBlock(); }

        void block(const QTextBlockFormat& bf, const QTextCharFormat& cf = {})
        {
            if (m_first) {
                m_cursor.setBlockFormat(bf);
                m_cursor.setBlockCharFormat(cf);
                m_first = false;
            } else {
                m_cursor.insertBlock(bf, cf);
            }
        }

        // The plain paragraph a page's frames are anchored to: a word processor
        // places page-positioned frames on the page of their anchor, which is
        // the paragraph after them. Every page after the first starts with its own.
        void pageAnchor(bool newPage)
        {
            QTextBlockFormat bf;
            if (newPage)
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCharFormat cf;
            cf.setFontPointSize(1);
            block(bf, cf);
        }

        void text(const DisplayItem& d)
        {
            // The frame is the cell, its rules round it; the first line stands
            // where the text starts and each keeps the printout's line pitch,
            // so the lines land where they print.
            QTextBlockFormat bf = framed(d);
            int borders = 0;
            for (const auto& [on, flag] : { std::pair { d.frame.left, Rtf::BorderLeft },
                     std::pair { d.frame.top, Rtf::BorderTop }, std::pair { d.frame.right, Rtf::BorderRight },
                     std::pair { d.frame.bottom, Rtf::BorderBottom } })
                if (on)
                    borders |= flag;
            if (borders)
                bf.setProperty(Rtf::FrameBordersProperty, borders);
            if (d.fragments.empty()) {
                // An empty cell still draws its rules; a blank tells its
                // paragraph from the page anchors, the only empty ones.
                if (borders) {
                    QTextCharFormat cf;
                    cf.setFontPointSize(1);
                    block(bf, cf);
                    m_cursor.insertText(QStringLiteral(" "), cf);
                }
                return;
            }
            bf.setAlignment(d.hAlign == HAlign::Right ? Qt::AlignRight
                    : d.hAlign == HAlign::Center      ? Qt::AlignHCenter
                    : d.hAlign == HAlign::Block       ? Qt::AlignJustify
                                                      : Qt::AlignLeft);
            // Every line a paragraph, an empty one too: a pitch of two lines
            // would put the text at the foot of its paragraph.
            std::map<int, std::vector<const TextFragment*>> lines;
            for (const TextFragment& f : d.fragments)
                lines[f.line].push_back(&f);
            const QFont& face = d.fragments.front().font;
            const QFontMetricsF metrics(face);
            auto baseline = [](const auto& it) { return it->second.front()->baseline; };
            auto pitchAt = [&](int l) {
                const auto next = lines.upper_bound(l);
                if (next == lines.end())
                    return metrics.lineSpacing();
                if (next == lines.begin()) // the empty lines above the first
                    return (baseline(next) - metrics.ascent()) / next->first;
                const auto prev = std::prev(next);
                return (baseline(next) - baseline(prev)) / (next->first - prev->first);
            };
            for (int l = 0; l <= lines.rbegin()->first; ++l) {
                QTextBlockFormat lineFormat = bf;
                if (const double pitch = pitchAt(l); pitch > 0)
                    lineFormat.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
                if (l == 0 && d.textOrigin.y() > 0)
                    lineFormat.setTopMargin(d.textOrigin.y());
                const auto here = lines.find(l);
                const QTextCharFormat first
                    = charFormat(here != lines.end() ? here->second.front()->font : face, d.color);
                block(lineFormat, first);
                if (here == lines.end()) {
                    m_cursor.insertText(QStringLiteral(" "), first);
                    continue;
                }
                const TextFragment* last = nullptr;
                for (const TextFragment* f : here->second) {
                    const QTextCharFormat cf = charFormat(f->font, d.color);
                    if (last && last->x + last->width < f->x - 0.5 && !last->text.endsWith(QLatin1Char(' ')))
                        m_cursor.insertText(QStringLiteral(" "), cf);
                    m_cursor.insertText(f->text, cf);
                    last = f;
                }
            }
        }

        void rich(const DisplayItem& d)
        {
            // One paragraph per laid-out line, each with the printout's pitch:
            // a word processor breaking the lines anew would need more of them
            // than the frame has room for, and run over what follows.
            const QTextDocument& src = *d.doc;
            QAbstractTextDocumentLayout* layout = src.documentLayout();
            const QTextBlockFormat frame = framed(d);
            const QFont base = src.defaultFont();
            struct Line {
                QTextBlock block;
                QTextLine line;
                double top;
            };
            std::vector<Line> lines;
            for (QTextBlock b = src.begin(); b.isValid(); b = b.next()) {
                const QRectF br = layout->blockBoundingRect(b);
                const QTextLayout* tl = b.layout();
                for (int i = 0; tl && i < tl->lineCount(); ++i) {
                    const QTextLine line = tl->lineAt(i);
                    const double top = br.top() + line.y();
                    // The slice of a rich text split over pages holds the lines that start in it.
                    if (top >= d.docTop - 0.5 && top < d.docTop + d.docHeight - 0.5)
                        lines.push_back({ b, line, top });
                }
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                const Line& l = lines[i];
                QTextBlockFormat bf = l.block.blockFormat();
                for (int p : { Rtf::FrameLeftProperty, Rtf::FrameTopProperty, Rtf::FrameWidthProperty,
                         Rtf::FrameHeightProperty })
                    bf.setProperty(p, frame.property(p));
                bf.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                bf.setTopMargin(i == 0 ? d.textOrigin.y() + l.top - d.docTop : 0);
                bf.setBottomMargin(0);
                if (l.line.lineNumber() > 0)
                    bf.setTextIndent(0);
                const double pitch = i + 1 < lines.size() ? lines[i + 1].top - l.top : l.line.height();
                if (pitch > 0)
                    bf.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
                block(bf, mapped(l.block.charFormat(), base));
                const int from = l.line.textStart(), to = from + l.line.textLength();
                bool wrote = false;
                for (auto it = l.block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (fragment.charFormat().isImageFormat())
                        continue;
                    const int start = fragment.position() - l.block.position();
                    const int a = std::max(from, start), z = std::min(to, start + fragment.length());
                    if (a >= z)
                        continue;
                    m_cursor.insertText(
                        fragment.text().mid(a - start, z - a), mapped(fragment.charFormat(), base));
                    wrote = true;
                }
                if (!wrote) // an empty line keeps its place; only page anchors are empty paragraphs
                    m_cursor.insertText(QStringLiteral(" "), mapped(l.block.charFormat(), base));
            }
        }

        void picture(const DisplayItem& d)
        {
            if (d.image.isNull())
                return;
            QTextBlockFormat bf = framed(d);
            block(bf);
            const QString name = QStringLiteral("picture%1.png").arg(++m_pictures);
            m_doc.addResource(QTextDocument::ImageResource, QUrl(name), d.image);
            QTextImageFormat f;
            f.setName(name);
            const QRectF r = d.imageRect.isEmpty() ? QRectF(QPointF(), d.rect.size()) : d.imageRect;
            f.setWidth(r.width());
            f.setHeight(r.height());
            m_cursor.insertImage(f);
        }

    private:
        static QTextBlockFormat framed(const DisplayItem& d)
        {
            QTextBlockFormat bf;
            bf.setProperty(Rtf::FrameLeftProperty, d.rect.left());
            bf.setProperty(Rtf::FrameTopProperty, d.rect.top());
            bf.setProperty(Rtf::FrameWidthProperty, d.rect.width());
            bf.setProperty(Rtf::FrameHeightProperty, d.rect.height());
            return bf;
        }

        // A report prints its cells in a few faces: each face's format is
        // made once, and the one asked for last is looked at first.
        const QTextCharFormat& charFormat(const QFont& font, const QColor& color)
        {
            for (size_t i = 0; i < m_formats.size(); ++i) {
                const size_t at = (m_lastFormat + i) % m_formats.size();
                if (m_formats[at].color == color && m_formats[at].font == font) {
                    m_lastFormat = at;
                    return m_formats[at].format;
                }
            }
            QTextCharFormat cf;
            cf.setFontFamilies(QStringList { windowsFamily(font.family()) });
            cf.setFontPointSize(
                statedSize(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75));
            if (font.bold())
                cf.setFontWeight(QFont::Bold);
            cf.setFontItalic(font.italic());
            cf.setFontUnderline(font.underline());
            if (color.isValid() && color != Qt::black)
                cf.setForeground(color);
            m_lastFormat = m_formats.size();
            m_formats.push_back({ font, color, cf });
            return m_formats.back().format;
        }

        // RTF states sizes in half points: the one at or below the printed
        // size, so a word processor never needs more room than the printout had.
        static double statedSize(double points) { return std::max(1.0, std::floor(points * 2 + 0.01) / 2); }

        // A fragment without its own face or size has the source document's
        // default: written out, it would take this document's 10 pt instead.
        // A rich text is laid out and printed in whole pixels (at 96 dpi), so
        // its 7 pt print as 9 px, 6.75 pt.
        static QTextCharFormat mapped(QTextCharFormat cf, const QFont& base)
        {
            const QStringList families = cf.fontFamilies().toStringList();
            const QString family = !families.isEmpty()    ? families.first()
                : cf.hasProperty(QTextFormat::FontFamily) ? cf.stringProperty(QTextFormat::FontFamily)
                                                          : base.family();
            cf.setFontFamilies(QStringList { windowsFamily(family) });
            double pixels = base.pixelSize() > 0 ? base.pixelSize() : base.pointSizeF() * 4 / 3;
            if (cf.hasProperty(QTextFormat::FontPixelSize))
                pixels = cf.intProperty(QTextFormat::FontPixelSize);
            else if (cf.hasProperty(QTextFormat::FontPointSize))
                pixels = cf.fontPointSize() * 4 / 3;
            cf.clearProperty(QTextFormat::FontPixelSize);
            cf.setFontPointSize(statedSize(std::round(pixels) * 0.75));
            return cf;
        }

        struct FaceFormat {
            QFont font;
            QColor color;
            QTextCharFormat format;
        };

        QTextDocument& m_doc;
        QTextCursor m_cursor;
        std::vector<FaceFormat> m_formats;
        size_t m_lastFormat = 0;
        bool m_first = true;
        int m_pictures = 0;
    };

} // namespace

QByteArray rtfOfReport(const PreparedReport& report)
{
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(10);
    doc.setDefaultFont(base);
    if (!report.pages.empty()) {
        QTextFrameFormat root = doc.rootFrame()->frameFormat();
        root.setProperty(Rtf::PaperSizeProperty, report.pages.front().size);
        doc.rootFrame()->setFrameFormat(root);
    }
    {
        RtfBuilder out(doc);
        for (size_t p = 0; p < report.pages.size(); ++p) {
            for (const DisplayItem& d : report.pages[p].items) {
                switch (d.kind) {
                case DisplayItem::Kind::Text:
                    out.text(d);
                    break;
                case DisplayItem::Kind::Rich:
                    if (d.doc)
                        out.rich(d);
                    break;
                case DisplayItem::Kind::Picture:
                    out.picture(d);
                    break;
                default:
                    break;
                }
            }
            out.pageAnchor(p > 0);
        }
        if (report.pages.empty())
            out.block(QTextBlockFormat());
    }
    return Rtf::write(doc);
}

bool writeRtf(const PreparedReport& report, const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(rtfOfReport(report)) < 0
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace vorlix::report
