// The printout fonts on a seeded corpus of damaged font programs: a face
// is read, its glyphs numbered and a subset made, or the face is taken as
// one whose text is only found; never a crash, never a PDF without a font.

#include "fuzzsupport.h"
#include "reportengine/fontsubset.h"

#include <QElapsedTimer>
#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;
using namespace vorlix::report;

namespace
{

const char* const Tags[]
    = { "head", "hhea", "maxp", "hmtx", "OS/2", "post", "name", "cmap", "loca", "glyf", "CFF " };

QRawFont rawOf(const QString& family)
{
    QFont font(family);
    font.setPixelSize(12);
    return QRawFont::fromFont(font);
}

// The tables of a program, by tag.
std::vector<std::pair<QByteArray, QByteArray>> tablesOf(const QRawFont& raw)
{
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (const char* tag : Tags)
        if (QByteArray t = raw.fontTable(tag); !t.isEmpty())
            tables.emplace_back(tag, t);
    return tables;
}

} // namespace

TEST(FontFaceFuzz, DamagedProgramsAreSubsetOrOnlyFound)
{
    // Two small programs: a TrueType subset of a few glyphs, and the CFF
    // face of Debian's URW symbols with its Unicode map.
    const QRawFont trueType = rawOf(QStringLiteral("Liberation Sans"));
    ASSERT_EQ(FontFace::of(trueType)->kind, FontFace::Kind::TrueType);
    FontSubset few(FontFace::of(trueType));
    for (quint32 g : trueType.glyphIndexesForString(QStringLiteral("Aąz1óŁ ")))
        few.cid(g);
    const QRawFont cff = rawOf(QStringLiteral("Standard Symbols PS"));
    ASSERT_EQ(FontFace::of(cff)->kind, FontFace::Kind::Cff) << "fonts-urw-base35 installed?";
    const std::vector<std::vector<std::pair<QByteArray, QByteArray>>> seeds
        = { tablesOf(QRawFont(few.program({}).file, 12)), tablesOf(cff) };
    ASSERT_GE(seeds[0].size(), 6u);

    std::mt19937 rng = Generator("fontface");
    const int count = CaseCount(300);
    int subsets = 0, onlyFound = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // A table damaged, or the file itself (its table directory first of all).
        auto tables = seeds[rng() % seeds.size()];
        QByteArray file;
        if (rng() % 4 == 0) {
            const QByteArray whole = FontFace::fileOf(tables);
            file = Mutate(whole.left(256), rng) + whole.mid(256);
        } else {
            auto& [tag, data] = tables[rng() % tables.size()];
            data = Mutate(data, rng);
            file = FontFace::fileOf(tables);
        }
        QElapsedTimer clock;
        clock.start();
        const QRawFont raw(file, 12);
        if (!raw.isValid())
            continue;
        const auto face = FontFace::read(raw);
        FontSubset subset(face);
        std::vector<int> widths;
        QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Aąz1óŁ αβ"));
        for (int k = int(rng() % 8); k > 0; --k)
            glyphs.append(rng() % 64);
        for (quint32 g : glyphs) {
            const quint16 cid = subset.cid(g);
            widths.resize(std::max<size_t>(widths.size(), size_t(cid) + 1), 500);
        }
        const FontSubset::Program program = subset.program(widths);
        EXPECT_FALSE(program.file.isEmpty());
        EXPECT_TRUE(QRawFont(program.file, 12).isValid()) << "the subset is a font a reader loads";
        (face->kind == FontFace::Kind::TextOnly ? onlyFound : subsets) += 1;
        EXPECT_LT(clock.elapsed(), 30000); // a hang, not a speed
    }
    // The corpus reaches both ends.
    EXPECT_GT(subsets, 0);
    EXPECT_GT(onlyFound, 0);
}
