#pragma once
// The glyphs of a face that one PDF shows, and the font program it embeds
// for them. The text names each glyph by a number of its own (its CID):
// a TrueType or text-only face numbers its glyphs in the order of first
// use, so that a page's text is written before the subset is made; a CFF
// face keeps the glyph's number, as a CFF CIDFont reads it.

#include "reportengine/fontface.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace vorlix::report
{

class FontSubset
{
public:
    explicit FontSubset(std::shared_ptr<const FontFace> face);
    const FontFace& face() const { return *m_face; }
    // The glyph's CID, given at its first use; 0 stays .notdef.
    quint16 cid(quint32 glyph);

    struct Program {
        enum class Kind { TrueType, Cff } kind = Kind::TrueType;
        QByteArray file;
        // The glyph of each CID in the program, two bytes each; empty when
        // they are the same numbers.
        QByteArray cidToGid;
    };
    // The program of the glyphs used. A face whose program cannot be
    // subset gets one of empty glyphs with these advances (thousandths of
    // the em, by CID): its text is there to be found, not seen.
    Program program(const std::vector<int>& widths) const;

private:
    std::shared_ptr<const FontFace> m_face;
    std::vector<quint16> m_cids; // by glyph of the face, 0 for not yet used
    std::vector<quint32> m_glyphs; // in the order of first use, .notdef first
};

} // namespace vorlix::report
