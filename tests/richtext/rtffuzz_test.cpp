// Damaged and hostile input: every case ends with a result in bounded time
// and memory, and whatever reads as valid writes back as valid.

#include "docdump.h"
#include "richtext/rtf.h"

#include <QElapsedTimer>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>

using namespace vorlix;
using vorlix::test::readFixture;

namespace
{

// A hang detector, not a speed budget: loose enough for a loaded 2-core machine
// (and for the sanitizer build, which is several times slower and bigger).
#ifdef VORLIX_SANITIZED
constexpr int SanitizerFactor = 4;
#else
constexpr int SanitizerFactor = 1;
#endif
// 30 seconds for one case, or 120 seconds with the sanitizer factor of 4. The type matches
// QElapsedTimer::elapsed().
constexpr qint64 CaseBudgetMs = 30000 * SanitizerFactor;

// Linux reports ru_maxrss in kilobytes. It is the peak of the whole process and does not fall when
// memory is freed, so a caller has to take a reading before the work and compare it with one taken
// after.
long maxRssKb()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Reads the bytes; a readable document must also survive a write and re-read.
bool readChecked(const QByteArray& rtf)
{
    QElapsedTimer timer;
    timer.start();
    QTextDocument doc;
    const RtfResult r = Rtf::read(rtf, &doc);
    if (r.ok) {
        QTextDocument again;
        const QByteArray written = Rtf::write(doc);
        const RtfResult back = Rtf::read(written, &again);
        EXPECT_TRUE(back.ok) << back.error.toStdString();
        // Compares the amount of text, not its letters or formats, so a paragraph or run lost in
        // writing shows up as a difference in length.
        EXPECT_EQ(again.toPlainText().size(), doc.toPlainText().size());
    } else {
        // A refusal has to carry a message, so a failed read cannot pass silently.
        EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_LT(timer.elapsed(), CaseBudgetMs) << rtf.left(60).toStdString();
    return r.ok;
}

QByteArray repeat(const QByteArray& piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

TEST(RtfFuzz, BrokenCorpusEndsWithAResult)
{
    // Covers runaway and balanced nesting, \bin counts beyond the data or below zero, surplus and
    // missing braces, numbers at and past the 32-bit limits, and table and list words out of
    // place. The case with zero bytes passes its length of 14, since a plain C string would end at
    // the first zero.
    const QByteArray cases[] = {
        "{\\rtf1 " + QByteArray(1000000, '{'),
        "{\\rtf1 " + QByteArray(150, '{') + "x" + QByteArray(150, '}') + "}",
        "{\\rtf1{\\pict\\bin2147483647 x}}",
        "{\\rtf1{\\pict\\bin-5 x}}",
        "{\\rtf1 a}}}}} trailing",
        "{\\rtf1 {\\fonttbl{\\f0 Arial",
        "{\\rtf1 {\\fonttbl{\\f0\\fcharset238 Arial}{\\f1}}\\f0\\'b9\\f7\\'b9}",
        "{\\rtf1 {\\colortbl\\red999\\green-1;;}\\cf99\\cf1 x\\highlight5 y}",
        "{\\rtf1\\uc2147483647\\u65 abc\\u-99999999 d\\u99999999999 e}",
        "{\\rtf1\\fs999999999 big\\fs-3 small\\fs0 zero}",
        "{\\rtf1\\li-2147483648\\fi2147483647\\sl-2147483647\\slmult1 x\\par\\sl-2147483647 y}",
        "{\\rtf1\\cell\\cell\\row\\row\\intbl x\\row\\cellx-100\\cellx-200\\cell\\row}",
        "{\\rtf1\\trowd\\intbl a\\cell b\\par}",
        "{\\rtf1\\ls5\\ilvl99 x\\par\\ls-4 y{\\*\\pn\\pnlvl99\\pnucrm}z\\par}",
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc-7{\\leveltext\\'05;}}}}{\\listoverride\\ls1}"
        "\\ls1 x}",
        "{\\rtf1 \\'zz\\'\\'4}",
        "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz123456789012345678901234567890 x}",
        "{\\rtf1 \\page\\page\\page x\\page}",
        QByteArray("{\\rtf1 a\0b\0\0c}", 14),
        "\xEF\xBB\xBF  {\\rtf1 bom}",
    };
    for (const QByteArray& c : cases) {
        SCOPED_TRACE(c.left(60).toStdString());
        // The return value is dropped on purpose of the case: accepting or refusing the input both
        // count as a result, and readChecked tests what has to hold for either.
        readChecked(c);
    }
}

TEST(RtfFuzz, HostileSizesStayBounded)
{
    // Taken before the inputs are built, so their own buffers count towards the limit too.
    const long before = maxRssKb();
    // manyFaces stays open inside its font table and manyColors inside its colour table. Both
    // groups are closed further down, before the body text is added.
    QByteArray manyLists = "{\\rtf1", manyFaces = "{\\rtf1{\\fonttbl", manyColors = "{\\colortbl;";
    for (int i = 1; i <= 3000; ++i)
        manyLists += "\\pard\\ls" + QByteArray::number(i) + " x\\par";
    // Red and green together make each colour distinct: i = 300 gives red 44 and green 1.
    for (int i = 0; i < 5000; ++i) {
        manyFaces += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
        manyColors
            += "\\red" + QByteArray::number(i % 256) + "\\green" + QByteArray::number(i / 256) + "\\blue0;";
    }
    manyFaces += "}" + manyColors + "}";
    // Neighbouring runs differ in font and colour, so they cannot be merged into one fragment;
    // each of the 5000 pairs is used four times.
    for (int i = 0; i < 20000; ++i)
        manyFaces += "{\\f" + QByteArray::number(i % 5000) + "\\cf" + QByteArray::number(i % 5000) + " x}";
    // Small inputs that could grow large in memory. The table case declares 200 columns and then
    // 200000 rows of one cell each; filled out as a full grid, that would be 40 million cells.
    const QByteArray cases[] = {
        manyLists + "}",
        manyFaces + "}",
        "{\\rtf1\\trowd" + repeat("\\cellx100", 200) + repeat("\\cell\\row", 200000) + "}",
        "{\\rtf1" + repeat("\\par", 300000) + "}",
        "{\\rtf1" + repeat("x\\b y\\b0 ", 600000) + "}",
        "{\\rtf1{\\fonttbl" + repeat("{\\f1 Arial;}", 100000) + "}" + repeat("\\tx100", 100000) + " x}",
        "{\\rtf1{\\*\\listtable" + repeat("{\\list{\\listlevel}{\\listlevel}\\listid1}", 50000) + "}"
            + repeat("{\\listoverride\\listid1\\ls7}", 50000) + "\\ls7 x\\par}",
        "{\\rtf1" + repeat("{\\*\\x{\\pict ab}}", 200000) + "}",
        "{\\rtf1 " + repeat("\\u261?", 1000000) + "}",
    };
    for (const QByteArray& c : cases) {
        SCOPED_TRACE(c.left(60).toStdString());
        readChecked(c);
    }
    // The limit is 600 MiB in kilobytes, times the sanitizer factor, on the growth of the peak
    // over all cases together.
    EXPECT_LT(maxRssKb() - before, 600 * 1024 * SanitizerFactor);
}

TEST(RtfFuzz, MutatedFixturesNeverCrashOrHang)
{
    const char* fixtures[] = { "polish_cp1250.rtf", "polish_unicode.rtf", "runs.rtf", "units.rtf",
        "table.rtf", "tabs.rtf", "bullets.rtf" };
    const QByteArray snippets[] = {
        "{",
        "}",
        "\\",
        "\\'",
        "\\bin99999999 ",
        "\\bin3 ",
        "\\u-1",
        "\\uc9",
        "\\cell",
        "\\row",
        "\\trowd",
        "\\cellx-5",
        "\\intbl",
        "{\\*\\x",
        "\\par",
        "\\pard",
        "\\ls99",
        "{\\pn",
        "\\f999",
        "\\cf999",
        "\\sl-99999",
        "\\fs0",
        "\\page",
        "\\tx99999999999",
        "{\\fonttbl",
        "{\\colortbl;",
        "\\listtext",
        "\\*",
        "\\'ff",
        QByteArray(300, '{'),
    };
    // A fixed seed repeats the same mutations on the next run, so the fixture name and number in a
    // failure trace are enough to find the case again.
    std::mt19937 random(20240613);
    // Gives 0 to n - 1. An empty range is treated as 1 and gives 0, which avoids a remainder by
    // zero.
    auto pick = [&](int n) { return int(random() % unsigned(qMax(1, n))); };
    int valid = 0, total = 0;
    for (const char* name : fixtures) {
        const QByteArray source = readFixture(name);
        // Overwriting bytes below needs at least one byte to index, so an unreadable fixture has
        // to stop the test here.
        ASSERT_FALSE(source.isEmpty()) << name;
        for (int i = 0; i < 400; ++i) {
            QByteArray m = source;
            switch (i % 4) {
            case 0:
                // pick() stays below the size, so at least one byte is always cut off.
                m.truncate(pick(m.size()));
                break;
            case 1:
                for (int k = 0, n = 1 + pick(8); k < n; ++k)
                    m[pick(m.size())] = char(random() & 0xFF);
                break;
            case 2:
                for (int k = 0, n = 1 + pick(4); k < n; ++k)
                    m.insert(pick(m.size()), snippets[pick(std::size(snippets))]);
                break;
            default: {
                // from lies inside the data, so at least one byte remains after it. length may
                // come out as 0, and then the input goes through unchanged.
                const int from = pick(m.size()), length = pick(m.size() - from);
                m.insert(pick(m.size()), m.mid(from, length));
                break;
            }
            }
            SCOPED_TRACE(QString("%1 #%2").arg(name).arg(i).toStdString());
            valid += readChecked(m) ? 1 : 0;
            ++total;
        }
    }
    // Most mutations still read; the loop exercises both paths.
    EXPECT_GT(valid, 0);
    // At least one input has to be refused as well, or the error branch of readChecked would go
    // untested here.
    EXPECT_LT(valid, total);
}
