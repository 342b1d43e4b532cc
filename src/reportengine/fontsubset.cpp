/*
 * Numbers the glyphs a text uses and builds the font program that holds them. cid() appends a
 * glyph to m_glyphs when it first meets it, and program() hands that list to the face's subset(),
 * whose newGlyphs answer by place in the list. A glyph numbered after program() has run is not in
 * the program it returned, so the text comes first.
 */
#include "reportengine/fontsubset.h"

#include <algorithm>
#include <cmath>

namespace vorlix::report
{

namespace
{

    // High byte first, as font tables want it. Only the low 16 bits are kept, so a negative metric
    // goes out in two's complement: -200 becomes FF 38.
    void append16(QByteArray& b, int v)
    {
        b.append(char((v >> 8) & 0xff));
        b.append(char(v & 0xff));
    }

    void append32(QByteArray& b, quint32 v)
    {
        append16(b, int(v >> 16));
        append16(b, int(v & 0xffff));
    }

    // A TrueType program of empty glyphs with the given advances, 1000 units
    // to the em: what a reader needs to place a text it does not draw.
    QByteArray emptyGlyphsProgram(const FontFace& face, const std::vector<int>& widths)
    {
        const int count = std::clamp(int(widths.size()), 1, 0xFFFF);
        // Only the face's own metrics need scaling, as the widths are in thousandths already: an
        // ascent of 1900 at 2048 units to the em becomes 928.
        const double unit = 1000.0 / face.unitsPerEm;
        auto scaled = [unit](int v) { return int(std::lround(v * unit)); };
        int widest = 0;
        QByteArray hmtx;
        for (int cid = 0; cid < count; ++cid) {
            const int w = cid < int(widths.size()) ? std::clamp(widths[size_t(cid)], 0, 0xFFFF) : 0;
            widest = std::max(widest, w);
            append16(hmtx, w);
            append16(hmtx, 0);
        }
        QByteArray head;
        append32(head, 0x00010000); // version
        append32(head, 0x00010000); // revision
        append32(head, 0); // checksum adjustment
        append32(head, 0x5F0F3CF5); // magic
        append16(head, 0); // flags
        append16(head, 1000); // units per em
        head.append(16, '\0'); // created, modified
        for (int v : { face.bbox.left(), face.bbox.top(), face.bbox.right(), face.bbox.bottom() })
            append16(head, scaled(v));
        for (int v : { 0, 8, 2, 0, 0 }) // style, smallest size, direction, short offsets, glyph format
            append16(head, v);
        QByteArray hhea;
        append32(hhea, 0x00010000);
        for (int v : { scaled(face.ascent), scaled(face.descent), 0, widest, 0, 0, 0, 1, 0, 0 })
            append16(hhea, v);
        hhea.append(10, '\0');
        append16(hhea, count); // advances, one per glyph
        QByteArray maxp;
        append32(maxp, 0x00010000);
        append16(maxp, count);
        maxp.append(26, '\0');
        maxp[15] = 1; // one zone: no twilight points
        // Equal offsets mean a glyph without outline, and count + 1 zeros make every glyph so.
        const QByteArray loca(2 * qsizetype(count + 1), '\0'), glyf(4, '\0');

        return FontFace::fileOf({ { "head", head }, { "hhea", hhea }, { "maxp", maxp }, { "hmtx", hmtx },
            { "loca", loca }, { "glyf", glyf } });
    }

} // namespace

FontSubset::FontSubset(std::shared_ptr<const FontFace> face)
    : m_face(std::move(face))
    , m_cids(size_t(m_face->glyphCount()), 0)
    , m_glyphs { 0 }
{
}

quint16 FontSubset::cid(quint32 glyph)
{
    const bool cff = m_face->kind == FontFace::Kind::Cff;
    const bool known = m_face->kind != FontFace::Kind::TextOnly;
    if (glyph == 0 || glyph >= 0xFFFF || (known && glyph >= m_cids.size()))
        return 0;
    // Grown before the reference below is taken, which a resize would leave dangling.
    if (glyph >= m_cids.size())
        m_cids.resize(size_t(glyph) + 1, 0);
    quint16& c = m_cids[glyph];
    if (c == 0) {
        // The list's size is the next CID and must fit 16 bits; past that a new glyph falls back
        // to .notdef.
        if (m_glyphs.size() >= 0xFFFF)
            return 0;
        c = cff ? quint16(glyph) : quint16(m_glyphs.size());
        m_glyphs.push_back(glyph);
    }
    return c;
}

FontSubset::Program FontSubset::program(const std::vector<int>& widths) const
{
    Program p;
    if (const FontFace::Subset made = m_face->subset(m_glyphs); !made.file.isEmpty()) {
        p.file = made.file;
        if (m_face->kind == FontFace::Kind::Cff) {
            p.kind = Program::Kind::Cff;
            return p;
        }
        // Glyphs first used in the order 40, 36 have CIDs 1 and 2 but new numbers 2 and 1, so the
        // map is needed; used as 36, 40, with no composite parts between, they match and it is
        // dropped.
        bool same = true;
        for (size_t cid = 0; cid < made.newGlyphs.size(); ++cid) {
            append16(p.cidToGid, int(made.newGlyphs[cid]));
            same = same && made.newGlyphs[cid] == cid;
        }
        if (same)
            p.cidToGid.clear();
        return p;
    }
    p.file = emptyGlyphsProgram(*m_face, widths);
    return p;
}

} // namespace vorlix::report
