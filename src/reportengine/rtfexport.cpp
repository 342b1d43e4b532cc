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
#include <QUrl>
#include <map>

namespace vorlix::report
{

namespace
{

    class RtfBuilder
    {
    public:
        explicit RtfBuilder(QTextDocument& doc)
            : m_doc(doc)
            , m_cursor(&doc)
        {
        }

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
            // The frame starts where the text does; each line keeps the printout's
            // line pitch, so the lines land where they print.
            DisplayItem inner = d;
            inner.rect.setTop(d.rect.top() + d.textOrigin.y());
            QTextBlockFormat bf = framed(inner);
            bf.setAlignment(d.hAlign == HAlign::Right ? Qt::AlignRight
                    : d.hAlign == HAlign::Center      ? Qt::AlignHCenter
                    : d.hAlign == HAlign::Block       ? Qt::AlignJustify
                                                      : Qt::AlignLeft);
            std::map<int, double> baselines;
            for (const TextFragment& f : d.fragments)
                baselines.try_emplace(f.line, f.baseline);
            int line = -1;
            const TextFragment* last = nullptr;
            for (const TextFragment& f : d.fragments) {
                const QTextCharFormat cf = charFormat(f.font, d.color);
                if (f.line != line) {
                    const auto next = baselines.upper_bound(f.line);
                    const double pitch = next != baselines.end() ? next->second - f.baseline
                                                                 : QFontMetricsF(f.font).lineSpacing();
                    QTextBlockFormat lineFormat = bf;
                    if (pitch > 0)
                        lineFormat.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
                    block(lineFormat, cf);
                    line = f.line;
                    last = nullptr;
                }
                if (last && last->x + last->width < f.x - 0.5 && !last->text.endsWith(QLatin1Char(' ')))
                    m_cursor.insertText(QStringLiteral(" "), cf);
                m_cursor.insertText(f.text, cf);
                last = &f;
            }
        }

        void rich(const DisplayItem& d)
        {
            const QTextDocument& src = *d.doc;
            QAbstractTextDocumentLayout* layout = src.documentLayout();
            const QTextBlockFormat frame = framed(d);
            for (QTextBlock b = src.begin(); b.isValid(); b = b.next()) {
                const QRectF br = layout->blockBoundingRect(b);
                // The slice of a rich text split over pages holds the blocks that start in it.
                if (br.top() < d.docTop - 0.5 || br.top() >= d.docTop + d.docHeight - 0.5)
                    continue;
                QTextBlockFormat bf = b.blockFormat();
                for (int p : { Rtf::FrameLeftProperty, Rtf::FrameTopProperty, Rtf::FrameWidthProperty,
                         Rtf::FrameHeightProperty })
                    bf.setProperty(p, frame.property(p));
                bf.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                block(bf, mapped(b.charFormat()));
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (!fragment.charFormat().isImageFormat())
                        m_cursor.insertText(fragment.text(), mapped(fragment.charFormat()));
                }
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

        static QTextCharFormat charFormat(const QFont& font, const QColor& color)
        {
            QTextCharFormat cf;
            cf.setFontFamilies(QStringList { windowsFamily(font.family()) });
            cf.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75);
            if (font.bold())
                cf.setFontWeight(QFont::Bold);
            cf.setFontItalic(font.italic());
            cf.setFontUnderline(font.underline());
            if (color.isValid() && color != Qt::black)
                cf.setForeground(color);
            return cf;
        }

        static QTextCharFormat mapped(QTextCharFormat cf)
        {
            const QStringList families = cf.fontFamilies().toStringList();
            if (!families.isEmpty())
                cf.setFontFamilies(QStringList { windowsFamily(families.first()) });
            return cf;
        }

        QTextDocument& m_doc;
        QTextCursor m_cursor;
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
