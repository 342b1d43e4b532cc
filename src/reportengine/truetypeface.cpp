/*
 * Reads the tables of a TrueType face out of a raw font and writes a smaller font file with just
 * the glyphs that were asked for. TrueTypeFace::of reads each face under a lock and hands out one
 * shared, constant object. TrueTypeSubset numbers glyphs through cid while text is being set, and
 * fontFile then adds the parts of composite glyphs, renumbers them and writes the tables. The
 * big-endian helpers at the top carry the reading and writing, and reads past a table's end give
 * 0.
 */
#include "reportengine/truetypeface.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

namespace vorlix::report
{

namespace
{

    // Bytes 0x12 0x34 give 0x1234. A number that does not fit wholly in the table gives 0, so the
    // optional tables can be read without asking first whether they are there.
    quint16 u16(const QByteArray& b, qsizetype at)
    {
        if (at < 0 || at + 2 > b.size())
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
        return quint16((p[0] << 8) | p[1]);
    }

    qint16 s16(const QByteArray& b, qsizetype at)
    {
        return qint16(u16(b, at));
    }

    quint32 u32(const QByteArray& b, qsizetype at)
    {
        return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
    }

    // Not bounded as u16 is: the caller sees to it that both bytes exist. That is why read insists
    // on minimum table sizes.
    void put16(QByteArray& b, qsizetype at, quint16 v)
    {
        b[at] = char(v >> 8);
        b[at + 1] = char(v & 0xff);
    }

    void put32(QByteArray& b, qsizetype at, quint32 v)
    {
        put16(b, at, quint16(v >> 16));
        put16(b, at + 2, quint16(v & 0xffff));
    }

    void append16(QByteArray& b, quint16 v)
    {
        b.append(char(v >> 8));
        b.append(char(v & 0xff));
    }

    void append32(QByteArray& b, quint32 v)
    {
        append16(b, quint16(v >> 16));
        append16(b, quint16(v & 0xffff));
    }

    // Sums big-endian 32-bit words, wrapping on overflow. Bytes missing from the last word count
    // as 0, so the padding added later does not change the sum: 01 02 03 04 05 gives 0x01020304 +
    // 0x05000000 = 0x06020304.
    quint32 checksum(const QByteArray& b)
    {
        quint32 sum = 0;
        for (qsizetype i = 0; i < b.size(); i += 4) {
            quint32 word = 0;
            for (int k = 0; k < 4; ++k)
                word = (word << 8) | (i + k < b.size() ? uchar(b[i + k]) : 0);
            sum += word;
        }
        return sum;
    }

    // Composite glyph flags.
    constexpr quint16 ArgsAreWords = 0x0001, HaveScale = 0x0008, MoreComponents = 0x0020,
                      HaveXYScale = 0x0040, HaveTwoByTwo = 0x0080, HaveInstructions = 0x0100;

    // Offsets of the glyph numbers in a composite glyph, and where its parts end.
    std::vector<qsizetype> componentOffsets(const QByteArray& g, qsizetype* end = nullptr)
    {
        // Parts start after the 10 bytes of contour count and box. Each has flags, a glyph number,
        // two arguments and perhaps a scale: flags 0x0021 at 10 record offset 12 and put the next
        // part at 10 + 4 + 4 = 18. The starting flag only lets the loop in.
        std::vector<qsizetype> at;
        qsizetype pos = 10;
        quint16 flags = MoreComponents;
        while ((flags & MoreComponents) && pos + 4 <= g.size()) {
            flags = u16(g, pos);
            at.push_back(pos + 2);
            pos += 4 + ((flags & ArgsAreWords) ? 4 : 2);
            if (flags & HaveScale)
                pos += 2;
            else if (flags & HaveXYScale)
                pos += 4;
            else if (flags & HaveTwoByTwo)
                pos += 8;
        }
        // In a glyph cut short the last part's arguments may run past the end, so the end is held
        // to the glyph's size.
        if (end)
            *end = std::min(pos, g.size());
        return at;
    }

    // The name table of the subset: family, style, full and PostScript names.
    QByteArray nameTable(const QByteArray& postScriptName)
    {
        QByteArray utf16;
        for (char c : postScriptName)
            append16(utf16, quint16(uchar(c)));
        // The four records share one string: each has the same length and offset 0. The strings
        // start after the header and records, at 6 + 12 * 4 = 54.
        const quint16 ids[] = { 1, 2, 4, 6 };
        QByteArray t;
        append16(t, 0);
        append16(t, quint16(std::size(ids)));
        append16(t, quint16(6 + 12 * std::size(ids)));
        for (quint16 id : ids) {
            // Windows platform, Unicode encoding, US English, which is why the string is stored in
            // two-byte units.
            for (quint16 v :
                { quint16(3), quint16(1), quint16(0x409), id, quint16(utf16.size()), quint16(0) })
                append16(t, v);
        }
        t += utf16;
        return t;
    }

} // namespace

std::shared_ptr<const TrueTypeFace> TrueTypeFace::of(const QRawFont& font)
{
    // One entry per face of the process; a face's tables do not change.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TrueTypeFace>> faces;
    // The size is no part of the key, since the tables are in font units and serve every size.
    const QString key = font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
        + QString::number(font.weight()) + QLatin1Char('\n') + QString::number(int(font.style()));
    // Held through the reading as well, so two threads asking for the same new face do not both
    // read it.
    QMutexLocker lock(&mutex);
    if (auto it = faces.constFind(key); it != faces.constEnd())
        return *it;
    auto face = std::make_shared<TrueTypeFace>();
    std::shared_ptr<const TrueTypeFace> result;
    if (face->read(font))
        result = face;
    // A null result is kept too, so a face that cannot be used is not read again at each call.
    faces.insert(key, result);
    return result;
}

bool TrueTypeFace::read(const QRawFont& font)
{
    m_glyf = font.fontTable("glyf");
    m_head = font.fontTable("head");
    m_hhea = font.fontTable("hhea");
    m_maxp = font.fontTable("maxp");
    m_os2 = font.fontTable("OS/2");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray hmtx = font.fontTable("hmtx");
    const QByteArray post = font.fontTable("post");
    // The sizes cover the fields read here and those fontFile overwrites: head up to 52, hhea up
    // to 36, maxp up to 6. The tables not tested here may be missing.
    if (m_glyf.isEmpty() || m_head.size() < 54 || m_hhea.size() < 36 || m_maxp.size() < 6 || loca.isEmpty())
        return false;
    unitsPerEm = std::max<int>(16, u16(m_head, 18));
    // Built from two corners, so QRect's width() and height() come out one more than the
    // difference of the coordinates.
    bbox = QRect(QPoint(s16(m_head, 36), s16(m_head, 38)), QPoint(s16(m_head, 40), s16(m_head, 42)));
    ascent = s16(m_hhea, 4);
    descent = s16(m_hhea, 6);
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    italicAngle = qint32(u32(post, 4)) / 65536.0;
    stemWidth = s16(post, 10);
    const int glyphs = u16(m_maxp, 4);
    const bool longOffsets = s16(m_head, 50) == 1;
    // There is one offset more than there are glyphs, the last marking the end of the last glyph:
    // 100 glyphs with long offsets need 404 bytes.
    if ((longOffsets ? 4 : 2) * qsizetype(glyphs + 1) > loca.size())
        return false;
    m_loca.resize(size_t(glyphs) + 1);
    // Short offsets are stored halved: 150 stands for byte 300.
    for (int g = 0; g <= glyphs; ++g)
        m_loca[size_t(g)] = longOffsets ? u32(loca, 4 * g) : 2 * quint32(u16(loca, 2 * g));
    // Rising offsets within glyf are what outline and components rely on when they subtract
    // neighbours in unsigned numbers.
    for (int g = 0; g < glyphs; ++g)
        if (m_loca[size_t(g)] > m_loca[size_t(g) + 1] || m_loca[size_t(g) + 1] > quint32(m_glyf.size()))
            return false;
    // The first glyphs have an advance and a bearing, the rest a bearing only and the last advance
    // given. With 3 full metrics, glyph 5 takes its advance at 8 and its bearing at 12 + 2 * 2 =
    // 16. The lower limit of 1 keeps metrics - 1 a valid index.
    const int metrics = std::clamp<int>(u16(m_hhea, 34), 1, std::max(glyphs, 1));
    m_advances.resize(size_t(glyphs));
    m_lsbs.resize(size_t(glyphs));
    for (int g = 0; g < glyphs; ++g) {
        m_advances[size_t(g)] = u16(hmtx, 4 * std::min(g, metrics - 1));
        m_lsbs[size_t(g)] = g < metrics ? s16(hmtx, 4 * g + 2) : s16(hmtx, 4 * metrics + 2 * (g - metrics));
    }
    const QByteArray name = font.fontTable("name");
    // Goes through the records with name number 6 until one yields a usable character.
    for (int i = 0, n = u16(name, 2), strings = u16(name, 4); i < n && postScriptName.isEmpty(); ++i) {
        const qsizetype r = 6 + 12 * i;
        if (u16(name, r + 6) != 6)
            continue;
        const int platform = u16(name, r), length = u16(name, r + 8), offset = strings + u16(name, r + 10);
        // Platforms 0 and 3 store two bytes a character, so the walk starts at the second byte and
        // takes the low ones; others store one.
        const int step = platform == 3 || platform == 0 ? 2 : 1;
        for (int k = step - 1; k < length; k += step) {
            const char c = offset + k < name.size() ? name[offset + k] : 0;
            // Blanks, characters outside ASCII and the delimiters of PDF syntax are dropped, since
            // the name is to stand as a PDF name.
            if (c > 32 && c < 127 && c != '/' && c != '(' && c != ')' && c != '[' && c != ']' && c != '<'
                && c != '>' && c != '{' && c != '}' && c != '%')
                postScriptName += c;
        }
    }
    if (postScriptName.isEmpty())
        postScriptName = QString(font.familyName() + font.styleName()).remove(QLatin1Char(' ')).toLatin1();
    // Comes after the offsets are read, because the map is sized by glyphCount().
    readUnicodes(font.fontTable("cmap"));
    return true;
}

// The reverse of the face's Unicode map: code points in rising order, the
// first one to reach a glyph names it.
void TrueTypeFace::readUnicodes(const QByteArray& cmap)
{
    m_unicode.assign(size_t(glyphCount()), 0);
    qsizetype best = -1;
    int bestRank = 0;
    for (int i = 0, n = u16(cmap, 2); i < n; ++i) {
        const int platform = u16(cmap, 4 + 8 * i), encoding = u16(cmap, 6 + 8 * i);
        const qsizetype at = u32(cmap, 8 + 8 * i);
        const int format = u16(cmap, at);
        int rank = 0;
        // Format 12 reaches beyond U+FFFF and so wins over format 4. Among equals the first stays,
        // and with neither the map is left all 0.
        if (format == 12 && (platform == 3 || platform == 0))
            rank = 3;
        else if (format == 4 && ((platform == 3 && encoding == 1) || platform == 0))
            rank = 2;
        if (rank > bestRank) {
            best = at;
            bestRank = rank;
        }
    }
    auto set = [this](char32_t c, quint32 g) {
        // Glyph 0 is .notdef and gets no code point. Where U+0020 and U+00A0 share a glyph, it
        // keeps U+0020.
        if (c != 0 && g != 0 && g < m_unicode.size() && m_unicode[g] == 0)
            m_unicode[g] = c;
    };
    if (bestRank == 3) {
        // Limited by how many 12-byte groups the table could hold, so a damaged count does not set
        // the length of the loop.
        const quint32 groups = std::min<quint32>(u32(cmap, best + 12), quint32(cmap.size() / 12));
        for (quint32 i = 0; i < groups; ++i) {
            const qsizetype r = best + 16 + 12 * qsizetype(i);
            const quint32 first = u32(cmap, r), last = std::min<quint32>(u32(cmap, r + 4), 0x10FFFF);
            const quint32 glyph = u32(cmap, r + 8);
            for (quint32 c = first; c <= last && c >= first; ++c)
                set(c, glyph + (c - first));
        }
    } else if (bestRank == 2) {
        // The table stores twice the segment count. Four parallel arrays follow, with two unused
        // bytes between the ends and the starts.
        const int segments = u16(cmap, best + 6) / 2;
        const qsizetype ends = best + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                        ranges = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            const quint32 first = u16(cmap, starts + 2 * s), last = u16(cmap, ends + 2 * s);
            const quint16 delta = u16(cmap, deltas + 2 * s), range = u16(cmap, ranges + 2 * s);
            // 0xFFFF closes the segment list and is no character.
            for (quint32 c = first; c <= last && c < 0xFFFF; ++c) {
                quint32 g = 0;
                if (range == 0) {
                    // The sum wraps at 16 bits: 0x41 with delta 0xFFE3 gives 0x10024, thus glyph
                    // 0x24.
                    g = quint16(c + delta);
                } else {
                    // The range offset counts bytes from its own place in the array, hence the
                    // address begins with that place.
                    g = u16(cmap, ranges + 2 * s + range + 2 * (c - first));
                    if (g != 0)
                        g = quint16(g + delta);
                }
                set(c, g);
            }
        }
    }
}

int TrueTypeFace::advance(quint32 glyph) const
{
    return glyph < m_advances.size() ? m_advances[glyph] : 0;
}

QByteArray TrueTypeFace::outline(quint32 glyph) const
{
    if (int(glyph) >= glyphCount())
        return {};
    QByteArray g = m_glyf.mid(m_loca[glyph], m_loca[glyph + 1] - m_loca[glyph]);
    // Glyphs with nothing to draw, such as a space, have no data and come out empty.
    if (g.size() < 10)
        return {};
    const int contours = s16(g, 0);
    if (contours < 0) {
        qsizetype end = 0;
        const auto at = componentOffsets(g, &end);
        // Clearing the flag goes with cutting the glyph after its last part, where the
        // instructions stood. The part numbers are still the face's own; fontFile replaces them.
        for (qsizetype flagsAt : at)
            put16(g, flagsAt - 2, u16(g, flagsAt - 2) & ~HaveInstructions);
        g.truncate(end);
        return g;
    }
    // A simple glyph: its instructions go, its points stay.
    const qsizetype lengthAt = 10 + 2 * qsizetype(contours);
    // The length follows the contours' end points: at 14 for two contours. If it points past the
    // glyph's end, the glyph is returned unchanged.
    const qsizetype instructions = u16(g, lengthAt);
    if (lengthAt + 2 + instructions > g.size())
        return g;
    g.remove(lengthAt + 2, instructions);
    put16(g, lengthAt, 0);
    return g;
}

// Gives the direct parts only; parts of parts are reached by the loop in fontFile.
std::vector<quint32> TrueTypeFace::components(quint32 glyph) const
{
    std::vector<quint32> parts;
    if (int(glyph) >= glyphCount() || m_loca[glyph + 1] - m_loca[glyph] < 10)
        return parts;
    const QByteArray g = m_glyf.mid(m_loca[glyph], m_loca[glyph + 1] - m_loca[glyph]);
    if (s16(g, 0) >= 0)
        return parts;
    for (qsizetype at : componentOffsets(g))
        parts.push_back(u16(g, at));
    return parts;
}

// Needs a face that is not null, while TrueTypeFace::of may return null. Glyph 0 takes number 0
// from the start, which frees 0 in m_cids to mean not yet used.
TrueTypeSubset::TrueTypeSubset(std::shared_ptr<const TrueTypeFace> face)
    : m_face(std::move(face))
    , m_cids(size_t(m_face->glyphCount()), 0)
    , m_glyphs { 0 }
{
}

quint16 TrueTypeSubset::cid(quint32 glyph)
{
    if (glyph == 0 || glyph >= m_cids.size() || m_glyphs.size() >= 0xFFFF)
        return 0;
    quint16& c = m_cids[glyph];
    // Asking for glyphs 57, 12 and 57 again gives 1, 2 and 1.
    if (c == 0) {
        c = quint16(m_glyphs.size());
        m_glyphs.push_back(glyph);
    }
    return c;
}

// Not const, as the parts get numbers here. The first loop reads the size anew each round, so it
// also visits glyphs it has just added; a glyph already numbered is not added twice, so it ends.
QByteArray TrueTypeSubset::fontFile()
{
    const TrueTypeFace& f = *m_face;
    // Parts of composite glyphs join at the end, and their parts in turn.
    for (size_t i = 1; i < m_glyphs.size(); ++i)
        for (quint32 part : f.components(m_glyphs[i]))
            cid(part);
    // Taken after the parts have joined; the cid calls below add no more glyphs.
    const int n = size();
    QByteArray glyf, loca, hmtx;
    for (int i = 0; i < n; ++i) {
        append32(loca, quint32(glyf.size()));
        QByteArray g = f.outline(m_glyphs[size_t(i)]);
        // An empty glyph reads as 0 contours and is passed over. Parts are renumbered because the
        // subset's order differs from the face's.
        if (s16(g, 0) < 0)
            for (qsizetype at : componentOffsets(g))
                put16(g, at, cid(u16(g, at)));
        glyf += g;
        while (glyf.size() % 4)
            glyf.append('\0');
        // Each glyph gets a full pair, even where the face shared one advance, so hhea's metric
        // count below equals the glyph count.
        append16(hmtx, quint16(f.advance(m_glyphs[size_t(i)])));
        append16(hmtx, quint16(f.m_lsbs[m_glyphs[size_t(i)]]));
    }
    append32(loca, quint32(glyf.size()));
    QByteArray head = f.m_head.left(54);
    // The file's checksum is taken with 0 in this field and written into it at the very end.
    put32(head, 8, 0);
    // Marks long offsets, matching the 32-bit ones written to loca above.
    put16(head, 50, 1);
    QByteArray hhea = f.m_hhea.left(36);
    put16(hhea, 34, quint16(n));
    QByteArray maxp = f.m_maxp;
    put16(maxp, 4, quint16(n));
    // Version 3 of the table, which has no glyph names and is just this 32-byte header.
    QByteArray post(32, '\0');
    put32(post, 0, 0x00030000);

    struct Table {
        const char* tag;
        QByteArray data;
    };
    // Listed in rising tag order, capitals first, as the directory requires. The tables that serve
    // hinting (cvt, fpgm, prep) are not needed, since outline drops the instructions.
    std::vector<Table> tables;
    if (!f.m_os2.isEmpty())
        tables.push_back({ "OS/2", f.m_os2 });
    tables.push_back({ "glyf", glyf });
    tables.push_back({ "head", head });
    tables.push_back({ "hhea", hhea });
    tables.push_back({ "hmtx", hmtx });
    tables.push_back({ "loca", loca });
    tables.push_back({ "maxp", maxp });
    tables.push_back({ "name", nameTable(f.postScriptName) });
    tables.push_back({ "post", post });

    // The directory's search fields come from the largest power of two within the count: 9 tables
    // give 8 and 3, thus 128, 3 and 144 - 128 = 16.
    const int count = int(tables.size());
    int power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    append32(file, 0x00010000);
    append16(file, quint16(count));
    append16(file, quint16(power * 16));
    append16(file, quint16(log2));
    append16(file, quint16(count * 16 - power * 16));
    quint32 offset = quint32(12 + 16 * count);
    for (const Table& t : tables) {
        file.append(t.tag, 4);
        append32(file, checksum(t.data));
        append32(file, offset);
        append32(file, quint32(t.data.size()));
        // Lengths are written unpadded but offsets step by whole words: head's 54 bytes take 56.
        // This has to agree with the padding in the next loop.
        offset += quint32((t.data.size() + 3) & ~3);
    }
    qsizetype headAt = 0;
    for (const Table& t : tables) {
        if (qstrncmp(t.tag, "head", 4) == 0)
            headAt = file.size();
        file += t.data;
        while (file.size() % 4)
            file.append('\0');
    }
    // Must stay the last change to the file: it brings the sum of the whole file, wrapped at 32
    // bits, to 0xB1B0AFBA.
    put32(file, headAt + 8, 0xB1B0AFBAu - checksum(file));
    return file;
}

} // namespace vorlix::report
