#include "reportengine/pdffonts.h"

#include "reportengine/pdffile.h"

#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace vorlix::report
{

struct PdfFonts::Face {
    std::unique_ptr<FontSubset> subset;
    QByteArray name; // with the subset's tag
    int object = 0;
    std::vector<int> widths; // by cid, thousandths of the size as Qt's writer gave them; -1 unused
    std::vector<char32_t> unicodes; // by cid
    QHash<char32_t, quint32> glyphOfChar; // a text-only face's Unicode map, as far as it was asked
};

PdfFonts::PdfFonts(PdfFile& file)
    : m_file(file)
    , m_layoutDevice(std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied))
{
    m_layoutDevice->setDotsPerMeterX(3780);
    m_layoutDevice->setDotsPerMeterY(3780);
}

PdfFonts::~PdfFonts() = default;

int PdfFonts::object(int font) const
{
    return m_faces[size_t(font)]->object;
}

const PdfFonts::Shaped& PdfFonts::layoutText(const QString& text, const QFont& font)
{
    Key key { text, font, 0 };
    if (auto it = m_shaped.constFind(key); it != m_shaped.constEnd())
        return *it;
    return shaped(std::move(key), QFont(font, m_layoutDevice.get()));
}

const PdfFonts::Shaped& PdfFonts::itemText(const QString& text, const QFont& font, double ascent)
{
    Key key { text, font, 1 + int(std::lround(ascent * 64)) };
    if (auto it = m_shaped.constFind(key); it != m_shaped.constEnd())
        return *it;
    return shaped(std::move(key), font);
}

const PdfFonts::Shaped& PdfFonts::shaped(Key&& key, const QFont& shapingFont)
{
    // Texts that never repeat must not pile up.
    if (m_shaped.size() >= 50000)
        m_shaped.clear();
    QTextLayout layout(key.text, shapingFont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    Shaped shaped;
    const double baseline = line.isValid() ? line.ascent() : 0;
    for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        QList<QPointF> positions = glyphRun.positions();
        if (glyphs.isEmpty() || positions.size() != glyphs.size())
            continue;
        for (QPointF& p : positions)
            p.ry() -= baseline;
        const QRawFont raw = glyphRun.rawFont();
        if (raw.pixelSize() <= 0)
            continue;
        Run run;
        run.font = faceOf(raw);
        run.size = raw.pixelSize();
        encode(run, *m_faces[size_t(run.font)], raw, glyphs, positions, key.text);
        if (run.outlines) {
            run.raw = raw;
            run.glyphs = glyphs;
            run.positions = positions;
        }
        shaped.push_back(std::move(run));
    }
    return *m_shaped.insert(std::move(key), std::move(shaped));
}

int PdfFonts::faceOf(const QRawFont& raw)
{
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n')
        + QString::number(raw.weight()) + QLatin1Char('\n') + QString::number(int(raw.style()));
    if (auto it = m_faceOf.constFind(key); it != m_faceOf.constEnd())
        return *it;
    const auto face = FontFace::of(raw);
    int index = 0;
    while (index < int(m_faces.size()) && &m_faces[size_t(index)]->subset->face() != face.get())
        ++index;
    if (index == int(m_faces.size())) {
        auto added = std::make_unique<Face>();
        added->subset = std::make_unique<FontSubset>(face);
        QByteArray tag = "VX";
        for (int n = index, i = 0; i < 4; ++i, n /= 26)
            tag += char('A' + n % 26);
        added->name = tag + '+' + face->postScriptName;
        added->object = m_file.reserve();
        m_faces.push_back(std::move(added));
    }
    m_faceOf.insert(key, index);
    return index;
}

// The first code point of the text that a text-only face shows in the glyph.
static char32_t unicodeIn(
    const QString& text, const QRawFont& raw, QHash<char32_t, quint32>& glyphOfChar, quint32 glyph)
{
    for (char32_t c : text.toUcs4()) {
        auto it = glyphOfChar.find(c);
        if (it == glyphOfChar.end())
            it = glyphOfChar.insert(c, raw.glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0));
        if (*it == glyph)
            return c;
    }
    return 0;
}

// Each glyph is shown on its own and the next one moved to from it, by
// Qt's own numbers: text extraction then finds every glyph, and so the
// words and columns, where it found them in Qt's files. The widths are the
// face's rounded to whole thousandths, as Qt's writer gave them.
void PdfFonts::encode(Run& run, Face& face, const QRawFont& raw, const QList<quint32>& glyphs,
    const QList<QPointF>& positions, const QString& text)
{
    FontSubset& subset = *face.subset;
    const FontFace& f = subset.face();
    run.outlines = f.kind == FontFace::Kind::TextOnly;
    run.start = positions.front();
    for (int i = 0; i < glyphs.size(); ++i) {
        if (i > 0) {
            pdf::significant(run.shown, positions[i].x() - positions[i - 1].x());
            pdf::significant(run.shown, positions[i - 1].y() - positions[i].y());
            run.shown += "Td";
        }
        const quint16 cid = subset.cid(glyphs[i]);
        if (face.widths.size() <= cid) {
            face.widths.resize(size_t(cid) + 1, -1);
            face.unicodes.resize(size_t(cid) + 1, 0);
        }
        if (face.widths[cid] < 0) {
            if (run.outlines) {
                const double advance
                    = raw.advancesForGlyphIndexes({ glyphs[i] }, QRawFont::UseDesignMetrics).value(0).x();
                face.widths[cid] = int(std::lround(advance * 1000.0 / raw.pixelSize()));
                face.unicodes[cid] = cid == 0 ? 0 : unicodeIn(text, raw, face.glyphOfChar, glyphs[i]);
            } else {
                face.widths[cid] = int(std::lround(f.advance(glyphs[i]) * 1000.0 / f.unitsPerEm));
                face.unicodes[cid] = f.unicodeOf(glyphs[i]);
            }
        }
        const char bytes[2] = { char(cid >> 8), char(cid & 0xff) };
        pdf::literal(run.shown, bytes, 2);
        run.shown += "Tj\n";
    }
}

void PdfFonts::writeObjects()
{
    for (const auto& face : m_faces) {
        const FontFace& f = face->subset->face();
        const FontSubset::Program program = face->subset->program(face->widths);
        const bool cff = program.kind == FontSubset::Program::Kind::Cff;
        const int fileId = m_file.reserve();
        m_file.stream(fileId,
            cff ? QByteArray(" /Subtype /CIDFontType0C")
                : " /Length1 " + QByteArray::number(program.file.size()),
            program.file);
        // Text extraction places lines and columns by these metrics: they
        // are written to the digit as Qt's writer wrote them.
        const double unit = 1000.0 / f.unitsPerEm;
        QByteArray d = "<< /Type /FontDescriptor /FontName /" + face->name + " /Flags 4 /FontBBox [";
        for (int v : { f.bbox.left(), f.bbox.top(), f.bbox.right(), f.bbox.bottom() })
            pdf::significant(d, v * unit);
        d += "] /ItalicAngle ";
        pdf::significant(d, f.italicAngle);
        d += "/Ascent ";
        pdf::significant(d, f.ascent * unit);
        d += "/Descent ";
        pdf::significant(d, f.descent * unit);
        d += "/CapHeight ";
        pdf::significant(d, f.ascent * unit);
        d += "/StemV ";
        pdf::significant(d, f.stemWidth * unit);
        d += (cff ? "/FontFile3 " : "/FontFile2 ") + QByteArray::number(fileId) + " 0 R >>";
        const int descriptor = m_file.reserve();
        m_file.object(descriptor, d);

        QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        QByteArray block;
        int inBlock = 0;
        auto flush = [&] {
            if (inBlock > 0)
                map += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
            block.clear();
            inBlock = 0;
        };
        for (size_t cid = 1; cid < face->unicodes.size(); ++cid) {
            const char32_t u = face->unicodes[cid];
            if (u == 0)
                continue;
            block += '<' + QByteArray::number(cid | 0x10000, 16).mid(1) + "> <";
            for (QChar c : QString::fromUcs4(&u, 1))
                block += QByteArray::number(c.unicode() | 0x10000, 16).mid(1);
            block += ">\n";
            if (++inBlock == 100)
                flush();
        }
        flush();
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        const int toUnicode = m_file.reserve();
        m_file.stream(toUnicode, {}, map);

        QByteArray widths;
        for (size_t cid = 0; cid < face->widths.size();) {
            if (face->widths[cid] < 0) {
                ++cid;
                continue;
            }
            widths += QByteArray::number(qsizetype(cid)) + " [";
            for (; cid < face->widths.size() && face->widths[cid] >= 0; ++cid)
                widths += QByteArray::number(face->widths[cid]) + ' ';
            widths += "] ";
        }
        QByteArray glyphMap;
        if (!cff && program.cidToGid.isEmpty()) {
            glyphMap = " /CIDToGIDMap /Identity";
        } else if (!cff) {
            const int map = m_file.reserve();
            m_file.stream(map, {}, program.cidToGid);
            glyphMap = " /CIDToGIDMap " + QByteArray::number(map) + " 0 R";
        }
        const int descendant = m_file.reserve();
        m_file.object(descendant,
            "<< /Type /Font /Subtype " + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont /"
                + face->name
                + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                  "/FontDescriptor "
                + QByteArray::number(descriptor) + " 0 R" + glyphMap + " /W [" + widths + "] >>");
        m_file.object(face->object,
            "<< /Type /Font /Subtype /Type0 /BaseFont /" + face->name
                + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(descendant)
                + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>");
    }
}

} // namespace vorlix::report
