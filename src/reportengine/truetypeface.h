#pragma once
// A TrueType face read from its tables, and the subset of its glyphs that a
// PDF embeds. The subset numbers its glyphs in the order of first use, so a
// page's text names them with the numbers of the subset font.

#include <QByteArray>
#include <QRawFont>
#include <QRect>
#include <memory>
#include <vector>

namespace vorlix::report
{

class TrueTypeFace
{
public:
    // The face behind a raw font, read once per process; null when its
    // outlines are not TrueType ones or its tables do not add up.
    static std::shared_ptr<const TrueTypeFace> of(const QRawFont& font);

    int unitsPerEm = 1000;
    QRect bbox; // font units, y up
    int ascent = 0;
    int descent = 0;
    double italicAngle = 0;
    int stemWidth = 0; // the underline's thickness stands for it
    QByteArray postScriptName;

    int glyphCount() const { return int(m_loca.size()) - 1; }
    int advance(quint32 glyph) const;
    // The first code point that maps to the glyph, 0 for none.
    char32_t unicodeOf(quint32 glyph) const { return glyph < m_unicode.size() ? m_unicode[glyph] : 0; }
    // The glyph's outline without its hinting instructions, and the glyphs
    // a composite one is made of.
    QByteArray outline(quint32 glyph) const;
    std::vector<quint32> components(quint32 glyph) const;

private:
    friend class TrueTypeSubset;
    bool read(const QRawFont& font);
    void readUnicodes(const QByteArray& cmap);

    QByteArray m_glyf, m_head, m_hhea, m_maxp, m_os2;
    std::vector<quint32> m_loca;
    std::vector<quint16> m_advances;
    std::vector<qint16> m_lsbs;
    std::vector<char32_t> m_unicode;
};

class TrueTypeSubset
{
public:
    explicit TrueTypeSubset(std::shared_ptr<const TrueTypeFace> face);
    const TrueTypeFace& face() const { return *m_face; }
    // The glyph's number in the subset, given at its first use; 0 stays .notdef.
    quint16 cid(quint32 glyph);
    int size() const { return int(m_glyphs.size()); }
    quint32 glyphOf(quint16 cid) const { return m_glyphs[cid]; }
    // The subset as a TrueType file; composite glyphs bring their parts.
    QByteArray fontFile();

private:
    std::shared_ptr<const TrueTypeFace> m_face;
    std::vector<quint16> m_cids; // by glyph of the face, 0 for not yet used
    std::vector<quint32> m_glyphs; // by cid
};

} // namespace vorlix::report
