#pragma once
// The face behind a raw font as a PDF embeds it: its metrics, advances and
// Unicode map, read once per process, and its font program as one file for
// HarfBuzz's subsetter. Qt may serve a face from a file whose program a PDF
// cannot take (a Type 1 file) or that HarfBuzz refuses (a damaged one):
// such a face keeps the metrics Qt gives, for a text that is only found.

#include <QByteArray>
#include <QRawFont>
#include <QRect>
#include <memory>
#include <vector>

namespace vorlix::report
{

class FontFace
{
public:
    enum class Kind {
        TrueType, // glyf outlines
        Cff, // an OpenType face with CFF outlines
        TextOnly, // no program to embed: its glyphs are drawn as outlines
    };

    // The face of a raw font, read once per process; never null.
    static std::shared_ptr<const FontFace> of(const QRawFont& font);
    // The face read anew.
    static std::shared_ptr<const FontFace> read(const QRawFont& font);

    // A subset of the program made by HarfBuzz: the glyphs given, and the
    // parts of composite ones. CFF glyphs keep their numbers; TrueType ones
    // are numbered anew in the order of the face (glyph 0 first).
    struct Subset {
        QByteArray file; // empty when the program could not be subset
        std::vector<quint32> newGlyphs; // by glyph given
    };
    Subset subset(const std::vector<quint32>& glyphs) const;
    // An OpenType file of the tables given, by their tags.
    static QByteArray fileOf(const std::vector<std::pair<QByteArray, QByteArray>>& tables);

    Kind kind = Kind::TextOnly;
    int unitsPerEm = 1000;
    QRect bbox; // font units, y up
    int ascent = 0;
    int descent = 0;
    double italicAngle = 0;
    int stemWidth = 0; // the underline's thickness stands for it
    QByteArray postScriptName;

    // Glyphs of the program; 0 for a text-only face.
    int glyphCount() const { return int(m_advances.size()); }
    // In font units; 0 for a glyph the program does not have.
    int advance(quint32 glyph) const { return glyph < m_advances.size() ? m_advances[glyph] : 0; }
    // The first code point that maps to the glyph, 0 for none.
    char32_t unicodeOf(quint32 glyph) const { return glyph < m_unicode.size() ? m_unicode[glyph] : 0; }
    // The font program: an OpenType file of the tables a subset is made of.
    const QByteArray& program() const { return m_program; }

private:
    bool readProgram(const QRawFont& font);
    void readRaw(const QRawFont& font);

    QByteArray m_program;
    std::vector<quint16> m_advances;
    std::vector<char32_t> m_unicode;
};

} // namespace vorlix::report
