/*
 * Turns strings into ready PDF text operators and, once the pages are done, writes the fonts those
 * operators refer to. A string goes through a Qt text layout, whose glyph runs are matched to a
 * shared face and encoded as two-byte codes of that face's subset. The result is cached by text,
 * font and tag, so a repeated string costs a lookup. Encoding also records widths and letters in
 * the face, and writeObjects() reads them back, so it has to run after the last text was shaped.
 * Font object numbers are reserved early, which lets pages name fonts that are written later.
 */
#include "reportengine/pdffonts.h"

#include "reportengine/pdffile.h"

#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorlix::report
{

struct PdfFonts::Face {
    std::unique_ptr<FontSubset> subset;
    QByteArray name; // with the subset's tag
    int object = 0;
    std::vector<int> widths; // by cid, thousandths of the size as Qt's writer gave them; -1 unused
    std::vector<QString> unicodes; // the letters of each cid; a ligature's are several
    QHash<char32_t, quint32> glyphOfChar; // a text-only face's Unicode map, as far as it was asked
};

PdfFonts::PdfFonts(PdfFile& file)
    : m_file(file)
    , m_layoutDevice(std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied))
{
    // 3780 dots per metre are 96 per inch (96 / 0.0254 = 3779.5, rounded up); point sizes of
    // layout fonts are turned into pixels by this.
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
    // Tag 0 belongs to layoutText(), so the ascent in 1/64 is shifted by one: an ascent of 12.5
    // gives 801, and an ascent of 0 still gives 1. The same font at two resolutions thus gets two
    // entries.
    Key key { text, font, 1 + int(std::lround(ascent * 64)) };
    if (auto it = m_shaped.constFind(key); it != m_shaped.constEnd())
        return *it;
    return shaped(std::move(key), font);
}

// The returned reference points into the cache, which the next call may clear or rehash, so a
// caller uses it up before it asks for another text.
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
        // Qt counts glyph positions from the top of the layout; less the line's ascent, a glyph on
        // the baseline has y 0 and the text's origin lies on its baseline.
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
    // The names are a quick way to an index; several of them may lead to one face, as the search
    // below compares the face object itself and not its name. An index stays valid, since faces
    // are only appended, and cached runs rely on that.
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
        // A subset's name starts with six capitals and a plus sign. The last four capitals count
        // the index in base 26, lowest digit first: index 0 gives VXAAAA, index 27 gives VXBBAA.
        for (int n = index, i = 0; i < 4; ++i, n /= 26)
            tag += char('A' + n % 26);
        added->name = tag + '+' + face->postScriptName;
        added->object = m_file.reserve();
        m_faces.push_back(std::move(added));
    }
    m_faceOf.insert(key, index);
    return index;
}

namespace
{

    // The letters of a code point: a ligature of the presentation forms
    // ("ﬁ", "ﬄ") stands for the letters it joins, so a reader finds the word.
    QString lettersOf(char32_t c)
    {
        if (c == 0)
            return {};
        const QString decomposed = QChar::decomposition(c);
        // The ligature U+FB01 becomes "fi", while an accented letter has a canonical decomposition
        // and an ellipsis decomposes to dots, so both stay the one character they are.
        if (QChar::decompositionTag(c) == QChar::Compat && decomposed.size() > 1
            && std::all_of(decomposed.begin(), decomposed.end(), [](QChar l) { return l.isLetter(); }))
            return decomposed;
        return QString::fromUcs4(&c, 1);
    }

    // The ligatures a face may show for letters it is given.
    constexpr char32_t Ligatures[] = { 0xFB00, 0xFB01, 0xFB02, 0xFB03, 0xFB04, 0xFB05, 0xFB06 };

    // The first code point of the text that a text-only face shows in the
    // glyph, or the ligature that glyph is; 0 for none.
    char32_t unicodeIn(
        const QString& text, const QRawFont& raw, QHash<char32_t, quint32>& glyphOfChar, quint32 glyph)
    {
        auto glyphOf = [&](char32_t c) {
            auto it = glyphOfChar.find(c);
            if (it == glyphOfChar.end())
                it = glyphOfChar.insert(c, raw.glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0));
            return *it;
        };
        for (char32_t c : text.toUcs4())
            if (glyphOf(c) == glyph)
                return c;
        // The text usually holds f and i, not the ligature character, so a joined glyph is not
        // found above and the ligatures are tried by their own code points.
        for (char32_t c : Ligatures)
            if (glyphOf(c) == glyph)
                return c;
        return 0;
    }

    // The letters each glyph of a run stands for, where the Unicode map knows
    // them; a glyph it does not know (a ligature only the layout makes) takes
    // the few letters of the text between its neighbours that it does know.
    std::vector<QString> lettersOfGlyphs(const std::vector<QString>& known, const QString& text)
    {
        std::vector<QString> out = known;
        auto take = [&out](size_t glyph, const QString& between) {
            const QString letters = between.trimmed();
            if (letters.size() >= 2 && letters.size() <= 4)
                out[glyph] = letters;
        };
        qsizetype at = 0;
        std::optional<size_t> pending;
        qsizetype pendingFrom = 0;
        // For "office" shown as o, an unknown glyph, c and e: after o the place is 1, the unknown
        // glyph waits from there, and c is found at 4, so the glyph takes "ffi".
        for (size_t i = 0; i < known.size(); ++i) {
            if (known[i].isEmpty()) {
                // In a row of unknown glyphs the first takes the letters between; the others stay
                // empty, so no letter is told twice.
                if (!pending) {
                    pending = i;
                    pendingFrom = at;
                }
                continue;
            }
            const qsizetype found = text.indexOf(known[i], at);
            if (found < 0)
                continue;
            if (pending)
                take(*pending, text.mid(pendingFrom, found - pendingFrom));
            pending.reset();
            at = found + known[i].size();
        }
        // No known neighbour follows, so the next space or the text's end is the limit: in "staff"
        // with a last unknown glyph the rest from 3 on, "ff", is taken.
        if (pending) {
            const qsizetype end = text.indexOf(QLatin1Char(' '), pendingFrom);
            take(*pending, text.mid(pendingFrom, end < 0 ? -1 : end - pendingFrom));
        }
        return out;
    }

} // namespace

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
    // The letters of the glyphs met for the first time, read once for the run.
    std::vector<QString> letters;
    auto lettersOf = [&](int i) {
        // The letters need the whole run and its text, so they are worked out at the first new
        // glyph; a run of glyphs met before skips it all.
        if (letters.empty()) {
            std::vector<QString> known(size_t(glyphs.size()));
            for (int k = 0; k < glyphs.size(); ++k)
                known[size_t(k)] = ::vorlix::report::lettersOf(run.outlines
                        ? unicodeIn(text, raw, face.glyphOfChar, glyphs[k])
                        : f.unicodeOf(glyphs[k]));
            letters = lettersOfGlyphs(known, text);
        }
        return letters[size_t(i)];
    };
    for (int i = 0; i < glyphs.size(); ++i) {
        // Td counts from the place of the previous Td or Tm and not from where Tj ended, so the
        // widths have no say in the spacing. The y difference is reversed because Qt's y runs down
        // and text space runs up.
        if (i > 0) {
            pdf::significant(run.shown, positions[i].x() - positions[i - 1].x());
            pdf::significant(run.shown, positions[i - 1].y() - positions[i].y());
            run.shown += "Td";
        }
        const quint16 cid = subset.cid(glyphs[i]);
        if (face.widths.size() <= cid) {
            face.widths.resize(size_t(cid) + 1, -1);
            face.unicodes.resize(size_t(cid) + 1);
        }
        // A width of 0 or more marks a cid as met, so its first use settles width and letters for
        // the document. An advance of 1139 in an em of 2048 gives 556.
        if (face.widths[cid] < 0) {
            if (run.outlines) {
                const double advance
                    = raw.advancesForGlyphIndexes({ glyphs[i] }, QRawFont::UseDesignMetrics).value(0).x();
                face.widths[cid] = int(std::lround(advance * 1000.0 / raw.pixelSize()));
            } else {
                face.widths[cid] = int(std::lround(f.advance(glyphs[i]) * 1000.0 / f.unitsPerEm));
            }
            if (cid != 0)
                face.unicodes[cid] = lettersOf(i);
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
        // A CMap allows at most 100 entries in one bfchar block; an empty block is left out.
        auto flush = [&] {
            if (inBlock > 0)
                map += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
            block.clear();
            inBlock = 0;
        };
        for (size_t cid = 1; cid < face->unicodes.size(); ++cid) {
            const QString& u = face->unicodes[cid];
            if (u.isEmpty())
                continue;
            // Setting bit 16 and dropping the first hex digit pads to four digits: 0x41 becomes
            // 10041, then 0041. Letters go out as UTF-16 units, so a ligature gets several and a
            // character past U+FFFF its surrogate pair.
            block += '<' + QByteArray::number(cid | 0x10000, 16).mid(1) + "> <";
            for (QChar c : u)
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
        // Widths are grouped in stretches of used cids: 500, -1, 600, 610 becomes 0 [500 ] 2 [600
        // 610 ]. The inner loop advances at least once, as it starts on a used cid.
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
        // A CFF font gets no glyph map; a TrueType one uses Identity when the subset gives no map
        // of its own, and a stream with that map otherwise.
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
