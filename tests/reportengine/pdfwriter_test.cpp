// The PDF writer: the numbers of its page contents, the subset fonts it
// embeds, and what a painter's state does to the page: a clip that ends
// with its saved state, a text after a turned one, a picture kept once.

#include "programoutput.h"
#include "reportengine/fontsubset.h"
#include "reportengine/pdffile.h"
#include "reportengine/pdfwriter.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlix::report;

namespace
{

// A page rendered grey at 72 dpi: one byte a point.
struct Grey {
    int width = 0;
    int height = 0;
    // One byte for each pixel, row after row from the top, without padding between rows.
    QByteArray pixels;
    // Coordinates are points from the top left of the page, cut down to whole pixels. With a row
    // of 595 pixels, the point (108, 108) reads byte 108 * 595 + 108 = 64368.
    int at(double x, double y) const { return uchar(pixels[qsizetype(int(y)) * width + int(x)]); }
};

// Goes through the pdftoppm program and the file it leaves in the caller's directory. When there
// is no such file, or it is not a binary greymap, width stays 0, so a caller checks the width
// before it calls at().
Grey render(const QString& pdf, const QTemporaryDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    vorlix::test::ProgramText(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
            pdf, prefix });
    // With -singlefile the program adds no page number to the prefix, so the name is known
    // beforehand; only the first page is drawn.
    QFile f(prefix + QStringLiteral(".pgm"));
    Grey g;
    if (!f.open(QIODevice::ReadOnly))
        return g;
    // The header takes three lines: the mark "P5", then width and height, then the highest grey
    // value. The condition reads the first line before the branch reads the second, so the order
    // holds.
    const QList<QByteArray> head
        = f.readLine().trimmed() == "P5" ? f.readLine().trimmed().split(' ') : QList<QByteArray>();
    // Skips the line with the highest grey value, so that readAll() below starts at the first
    // pixel.
    f.readLine();
    if (head.size() == 2) {
        g.width = head[0].toInt();
        g.height = head[1].toInt();
        g.pixels = f.readAll();
    }
    return g;
}

// A writer's painter as the report pages use it: in units of 1/96 inch.
struct Page {
    explicit Page(const QString& file)
        : writer(file)
    {
        // Without margins the painter's origin is the corner of the paper, so a test turns its
        // units into points with the factor 72/96 alone.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        painter.begin(&writer);
        // Makes one unit 1/96 inch whatever the writer's resolution is: 96 units are one inch, or
        // 72 points in the finished file.
        painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
    }
    // Declared before the painter on purpose: members are destroyed in reverse order, so the
    // painter goes while the device it paints on still exists.
    PdfWriter writer;
    QPainter painter;
};

QFont layoutFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(12);
    // Unhinted glyphs are not fitted to a pixel grid, which the tight tolerances on text positions
    // rely on.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

TEST(PdfNumbers, AreWrittenShortAndAsQtsWriterWroteThem)
{
    // The two columns differ in how they shorten: number() rounds to the given decimals and drops
    // trailing zeros, so 12.999 with 2 decimals gives 13, while significant() ignores the decimals
    // and keeps 12.999. The space at the end of each text parts it from the next operand.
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
    // The length is passed because the input is counted in bytes: the two escaped backslashes and
    // the \r are one byte each, which makes nine. Brackets and backslash would otherwise end or
    // alter the string, and a bare carriage return would be read back as a line feed.
    pdf::literal(escaped, "a(b)c\\d\re", 9);
    EXPECT_EQ(escaped, QByteArray("(a\\(b\\)c\\\\d\\re)"));
}

// The subset is a font of its own: loaded as one, its glyphs have the
// outlines and advances of the face's, composite ones with their parts.
TEST(FontSubset, KeepsTheOutlinesAndAdvancesOfItsGlyphs)
{
    // One face for each kind of outline, since the two kinds number their glyphs differently in
    // the subset.
    const struct {
        const char* family;
        FontFace::Kind kind;
    } faces[] = { { "Liberation Sans", FontFace::Kind::TrueType }, { "C059", FontFace::Kind::Cff } };
    for (const auto& c : faces) {
        SCOPED_TRACE(c.family);
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(100);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont raw = QRawFont::fromFont(font);
        // Font matching quietly takes another family when the wanted one is not installed, and the
        // rest would then test the wrong face.
        ASSERT_EQ(raw.familyName(), QString::fromLatin1(c.family));
        const auto face = FontFace::of(raw);
        ASSERT_EQ(face->kind, c.kind);
        // The space at the end has an advance but no outline, so it covers a glyph whose path is
        // empty.
        const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Aąz1óŁ "));
        FontSubset subset(face);
        std::vector<quint16> cids;
        for (quint32 g : glyphs)
            cids.push_back(subset.cid(g));
        // Asking again for a glyph already in the subset gives its first number back and adds
        // nothing.
        EXPECT_EQ(subset.cid(glyphs[0]), cids[0]);
        // TrueType glyphs are numbered in the order of first use; 0 stays .notdef.
        EXPECT_EQ(cids[0], c.kind == FontFace::Kind::Cff ? glyphs[0] : 1);
        const FontSubset::Program program = subset.program({});
        EXPECT_EQ(program.kind == FontSubset::Program::Kind::Cff, c.kind == FontFace::Kind::Cff);
        const QRawFont sub(program.file, raw.pixelSize(), QFont::PreferNoHinting);
        // Stops here for a file that does not load, since every comparison below needs a working
        // font.
        ASSERT_TRUE(sub.isValid());
        for (int i = 0; i < glyphs.size(); ++i) {
            SCOPED_TRACE(glyphs[i]);
            const quint16 cid = cids[size_t(i)];
            // The map holds two bytes for each cid, high byte first: cid 3 is read from bytes 6
            // and 7, and 0x01 0x02 there means glyph 258. An empty map means that cid and glyph
            // index are the same.
            const quint32 inSubset = program.cidToGid.isEmpty()
                ? cid
                : quint32((uchar(program.cidToGid[2 * cid]) << 8) | uchar(program.cidToGid[2 * cid + 1]));
            // Both fonts were made at the same pixel size, so the outlines can be compared without
            // scaling.
            const QPainterPath a = raw.pathForGlyph(glyphs[i]), b = sub.pathForGlyph(inSubset);
            EXPECT_EQ(a.elementCount(), b.elementCount());
            EXPECT_EQ(a.boundingRect(), b.boundingRect());
            EXPECT_EQ(raw.advancesForGlyphIndexes({ glyphs[i] }, QRawFont::UseDesignMetrics),
                sub.advancesForGlyphIndexes({ inSubset }, QRawFont::UseDesignMetrics));
        }
        // The second character of the string is ą, so its glyph must lead back to that letter.
        EXPECT_EQ(face->unicodeOf(glyphs[1]), U'ą');
    }
}

TEST(PdfWriter, AClipEndsWithTheStateItWasSavedIn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clip.pdf"));
    {
        // The inner block ends the painter and destroys the writer before the file is rendered.
        Page page(pdf);
        QPainter& p = page.painter;
        p.save();
        // The clip covers 96 to 192 units both ways, which is 72 to 144 points; the fill after it
        // reaches far beyond on every side but is cut to that square.
        p.setClipRect(QRectF(96, 96, 96, 96), Qt::IntersectClip);
        p.fillRect(QRectF(0, 0, 400, 400), Qt::black);
        p.restore();
        p.fillRect(QRectF(400, 400, 96, 96), Qt::black);
        p.end();
    }
    const Grey g = render(pdf, dir);
    // A failed rendering has no pixels, and at() would then index an empty array.
    ASSERT_GT(g.width, 0);
    const double pt = 72.0 / 96;
    // Black is 0 and white 255; the limits 64 and 192 leave room for how the renderer smooths
    // edges. The point 144 * 0.75 = 108 lies in the middle of the clip.
    EXPECT_LT(g.at(144 * pt, 144 * pt), 64); // inside the clip
    EXPECT_GT(g.at(48 * pt, 48 * pt), 192); // cut off by it
    EXPECT_GT(g.at(300 * pt, 300 * pt), 192);
    EXPECT_LT(g.at(448 * pt, 448 * pt), 64); // drawn after it, unclipped
}

// Texts drawn directly take the painter's transform as it is at that
// moment, also after a restore the painter has not told the engine of yet.
TEST(PdfWriter, ATextAfterATurnedOneStandsUprightInItsPlace)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("turned.pdf"));
    {
        Page page(pdf);
        QPainter& p = page.painter;
        p.setPen(Qt::black);
        ASSERT_TRUE(PdfWriter::drawText(p, QPointF(96, 96), QStringLiteral("Przed"), layoutFont()));
        p.save();
        p.setClipRect(QRectF(300, 100, 50, 300), Qt::IntersectClip);
        // After the shift and the turn a point (x, y) lands at (300 + y, 400 - x) on the page. The
        // text set at (10, 30) therefore starts at (330, 390), inside the clip, and runs upwards.
        p.translate(300, 400);
        p.rotate(-90);
        ASSERT_TRUE(PdfWriter::drawText(p, QPointF(10, 30), QStringLiteral("Pionowo"), layoutFont()));
        p.restore();
        ASSERT_TRUE(PdfWriter::drawText(p, QPointF(96, 192), QStringLiteral("Po"), layoutFont()));
        p.end();
    }
    // With -bbox the program lists each word with its box in points, measured from the top left of
    // the page.
    const QString html = vorlix::test::ProgramText(
        QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    QHash<QString, QRectF> boxes;
    for (const auto& m :
        QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                          "yMax=\"([\\d.]+)\">([^<]*)<"))
            .globalMatch(html))
        boxes.insert(m.captured(5),
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    // The boxes are keyed by word, so three entries mean that each text came out whole and under
    // its own spelling.
    ASSERT_EQ(boxes.size(), 3) << html.toStdString();
    const double pt = 72.0 / 96;
    const QRectF turned = boxes.value(QStringLiteral("Pionowo"));
    EXPECT_GT(turned.height(), turned.width());
    // A text running upwards starts at its lower edge: 390 units are 292.5 points.
    EXPECT_NEAR(turned.bottom(), (400 - 10) * pt, 1);
    for (const char* word : { "Przed", "Po" }) {
        SCOPED_TRACE(word);
        const QRectF box = boxes.value(QString::fromLatin1(word));
        EXPECT_GT(box.width(), box.height());
        EXPECT_NEAR(box.left(), 96 * pt, 0.01);
    }
    // Both words use the same font, so the distance between the box bottoms is that between the
    // baselines: 96 units, or 72 points.
    EXPECT_NEAR(boxes.value(QStringLiteral("Po")).bottom() - boxes.value(QStringLiteral("Przed")).bottom(),
        96 * pt, 0.01);
}

TEST(PdfWriter, APictureOnEveryPageIsKeptOnce)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("logo.pdf"));
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(QColor(200, 30, 30));
    {
        Page page(pdf);
        for (int i = 0; i < 3; ++i) {
            // begin() has already opened the first page, so a new one is asked for only before the
            // second and third picture.
            if (i > 0)
                page.writer.newPage();
            page.painter.drawImage(QRectF(96, 96 + 10 * i, 80, 40), logo);
        }
        page.painter.end();
    }
    // The listing starts with two heading lines; after them comes one row for each use of a
    // picture.
    const QStringList rows
        = vorlix::test::ProgramText(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf })
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
              .mid(2);
    // A transparency mask would have a row of its own, so three rows also show that the opaque
    // picture was written without one.
    ASSERT_EQ(rows.size(), 3);
    QSet<QString> objects;
    // Column 10, counted from 0, is the number of the object in the file. Three rows with one
    // number mean three uses of one stored picture.
    for (const QString& row : rows)
        objects.insert(row.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(10));
    EXPECT_EQ(objects.size(), 1);
    EXPECT_EQ(vorlix::test::ProgramText(QStringLiteral("pdfinfo"), { pdf })
                  .count(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))),
        1);
}

// A ligature the face draws for "fi", "fl", "ffi" maps to its letters:
// a reader finds the words as they are written, in every kind of face.
TEST(PdfWriter, ALigatureExtractsAsItsLetters)
{
    QTemporaryDir dir;
    // Besides the ligatures named above, "staffli" brings "ffl", and "kątowa" a letter outside
    // Latin-1.
    const QString words = QStringLiteral("Szlifierka kątowa, flaga, officyna, staffli");
    for (const char* family : { "C059", "Liberation Sans", "DejaVu Sans", "URW Bookman", "Nimbus Roman" }) {
        SCOPED_TRACE(family);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(family)));
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(14);
        font.setHintingPreference(QFont::PreferNoHinting);
        {
            Page page(pdf);
            page.painter.setPen(Qt::black);
            ASSERT_TRUE(PdfWriter::drawText(page.painter, QPointF(96, 96), words, font));
            page.painter.end();
        }
        // The program ends the page with a form feed, which trimmed() takes off together with the
        // line ends.
        const QString text
            = vorlix::test::ProgramText(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }).trimmed();
        // A ligature extracted as its single presentation character would make the texts differ,
        // although it looks the same on paper.
        EXPECT_EQ(text, words);
    }
}
