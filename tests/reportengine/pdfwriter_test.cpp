// The numbers of a PDF's page contents and the subset fonts it embeds.

#include "reportengine/pdffile.h"
#include "reportengine/truetypeface.h"

#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace vorlix::report;

namespace
{

QFont layoutFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(12);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

TEST(PdfNumbers, AreWrittenShortAndAsQtsWriterWroteThem)
{
    const struct {
        double v;
        int decimals;
        const char* number;
        const char* significant;
    } cases[] = {
        { 0, 2, "0 ", "0 " },
        { 842, 2, "842 ", "842 " },
        { 0.12, 3, "0.12 ", "0.12 " },
        { 6.25, 2, "6.25 ", "6.25 " },
        { -87.4375, 6, "-87.4375 ", "-87.4375 " },
        { 599.203125, 2, "599.2 ", "599.203125 " },
        // Nine digits in all, the rest cut off, not rounded.
        { 1000.015625, 6, "1000.015625 ", "1000.01562 " },
        { 905.2734375, 3, "905.273 ", "905.273437 " },
        { -0.004, 3, "-0.004 ", "-0.004 " },
        { 12.999, 2, "13 ", "12.999 " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        QByteArray n, s;
        pdf::number(n, c.v, c.decimals);
        pdf::significant(s, c.v);
        EXPECT_EQ(n, QByteArray(c.number));
        EXPECT_EQ(s, QByteArray(c.significant));
    }
    QByteArray escaped;
    pdf::literal(escaped, "a(b)c\\d\re", 9);
    EXPECT_EQ(escaped, QByteArray("(a\\(b\\)c\\\\d\\re)"));
}

// The subset is a font of its own: loaded as one, its glyphs have the
// outlines and advances of the face's, composite ones with their parts.
TEST(TrueTypeSubset, KeepsTheOutlinesAndAdvancesOfItsGlyphs)
{
    const QRawFont raw = QRawFont::fromFont(layoutFont());
    const auto face = TrueTypeFace::of(raw);
    ASSERT_TRUE(face);
    QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Aąz1óŁ "));
    const auto composite
        = std::find_if(glyphs.begin(), glyphs.end(), [&](quint32 g) { return !face->components(g).empty(); });
    ASSERT_NE(composite, glyphs.end()) << "a composite glyph to check";

    TrueTypeSubset subset(face);
    std::vector<quint16> cids;
    for (quint32 g : glyphs)
        cids.push_back(subset.cid(g));
    EXPECT_EQ(subset.cid(glyphs[0]), cids[0]);
    EXPECT_EQ(cids[0], 1); // first use, first number; 0 stays .notdef
    const QRawFont sub(subset.fontFile(), raw.pixelSize(), QFont::PreferNoHinting);
    ASSERT_TRUE(sub.isValid());
    for (int i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(glyphs[i]);
        const QPainterPath a = raw.pathForGlyph(glyphs[i]), b = sub.pathForGlyph(cids[size_t(i)]);
        EXPECT_EQ(a.elementCount(), b.elementCount());
        EXPECT_EQ(a.boundingRect(), b.boundingRect());
        EXPECT_EQ(
            raw.advancesForGlyphIndexes({ glyphs[i] }), sub.advancesForGlyphIndexes({ cids[size_t(i)] }));
    }
    EXPECT_EQ(face->unicodeOf(glyphs[1]), U'ą');
}
