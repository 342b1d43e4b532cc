// The spreadsheet reader on a seeded corpus of damaged sheets, and the
// parent's check of the reader child's output on damaged streams.

#include "base/readerframe.h"
#include "base/readerprocess.h"
#include "base/xlsreader.h"
#include "fuzzsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

// Each case writes a mutated copy of one good sheet to the same path and reads it back: success
// must give a rectangular table, failure a reason, and either within 30 seconds.
TEST(SpreadsheetFuzz, DamagedSheetsNeverEndTheProgram)
{
    // The library crashes on this one; here it is only a damaged file.
    TextTable table;
    ReadProblem problem;
    const QString crash = Reproducer(QStringLiteral("sheet-library-crash.xls"));
    EXPECT_FALSE(ReadXlsSheet(crash, 0, &table, &problem));
    EXPECT_EQ(problem.text, DamagedSheetText(crash));

    const QByteArray seed = ReadFile(Fixture(QStringLiteral("import/customers.xls")));
    ASSERT_FALSE(seed.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arkusz.xls"));
    std::mt19937 rng = Generator("spreadsheet");
    const int count = CaseCount(150);
    int read = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(Mutate(seed, rng));
        }
        QElapsedTimer clock;
        clock.start();
        if (ReadXlsSheet(path, 0, &table, &problem)) {
            ++read;
            for (const QStringList& row : table.rows)
                EXPECT_EQ(row.size(), table.header.size());
        } else {
            EXPECT_FALSE(problem.text.isEmpty());
        }
        EXPECT_LT(clock.elapsed(), 30000);
    }
    EXPECT_GT(read, 0); // the corpus also holds sheets that still read
}

TEST(SpreadsheetFuzz, GarbageFromTheReaderChildIsDamaged)
{
    // A valid stream of two rows, then damaged copies of it.
    QByteArray valid(readerframe::Magic, readerframe::MagicSize);
    // Numbers go out as four bytes, lowest first: 3 becomes 03 00 00 00.
    const auto number = [&valid](quint32 n) {
        for (int b = 0; b < 4; ++b)
            valid += char(n >> (8 * b));
    };
    // A record is a tag byte, the row number, the field count, and then each field as its length
    // and bytes. Row 1 with tA and tB takes 1 + 4 + 4 + 2 * (4 + 2) = 21 bytes.
    const auto record = [&](char tag, quint32 row, const QList<QByteArray>& fields) {
        valid += tag;
        number(row);
        number(quint32(fields.size()));
        for (const QByteArray& f : fields) {
            number(quint32(f.size()));
            valid += f;
        }
    };
    record(readerframe::RowTag, 1, { "tA", "tB" });
    record(readerframe::RowTag, 3, { "i12", "n2.5" });
    // The end record has the same shape with row 0 and no fields, 9 bytes in all.
    record(readerframe::EndTag, 0, {});
    const ReaderOutput ok = ParseReaderOutput(valid);
    ASSERT_EQ(ok.status, ReaderOutput::Ok);
    ASSERT_EQ(ok.rows.size(), 2u);
    EXPECT_EQ(ok.rows[1].fields, (QList<QByteArray> { "i12", "n2.5" }));
    // One byte short, the end record is incomplete; one byte over, something follows it. Both
    // spoil the whole stream, though its two rows are intact.
    EXPECT_EQ(ParseReaderOutput(valid.left(valid.size() - 1)).status, ReaderOutput::Damaged);
    EXPECT_EQ(ParseReaderOutput(valid + "x").status, ReaderOutput::Damaged);

    std::mt19937 rng = Generator("readerframe");
    const int count = CaseCount(2000);
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes = Mutate(valid, rng);
        const ReaderOutput out = ParseReaderOutput(bytes);
        if (out.status == ReaderOutput::Damaged) {
            // Rows parsed before the damage are not handed out.
            EXPECT_TRUE(out.rows.empty());
        }
        EXPECT_LE(out.rows.size(), 3u);
        // Rows handed over as views say the same, with the same verdict.
        std::vector<ReaderRow> seen;
        // A view does not own its bytes, so the callback copies the fields to keep them for the
        // comparison after the call.
        const ReaderOutput viewed = ParseReaderOutput(bytes, [&](int row, const std::vector<QByteArrayView>& fields) {
            ReaderRow copy { row, {} };
            for (const QByteArrayView field : fields)
                copy.fields.append(field.toByteArray());
            seen.push_back(copy);
        });
        ASSERT_EQ(viewed.status, out.status);
        EXPECT_TRUE(viewed.rows.empty());
        // Only an Ok stream is compared row by row: after damage out.rows is empty, while the
        // callback may already have been given rows.
        if (out.status == ReaderOutput::Ok) {
            ASSERT_EQ(seen.size(), out.rows.size());
            for (size_t r = 0; r < seen.size(); ++r) {
                EXPECT_EQ(seen[r].row, out.rows[r].row);
                EXPECT_EQ(seen[r].fields, out.rows[r].fields);
            }
        }
    }
}

TEST(SpreadsheetFuzz, ChildOutOfItsLimitsIsDamaged)
{
    // Nothing valid to read and no time to read it in; the child is stopped.
    ReaderLimits tight;
    // Even the 9 bytes of the end record exceed this limit, so no complete output can fit.
    tight.maxOutputBytes = 3;
    const QString sheet = Fixture(QStringLiteral("import/customers.xls"));
    EXPECT_EQ(RunReader(QStringLiteral("xls"), sheet, { QStringLiteral("0") }, tight).status,
        ReaderOutput::Damaged);
    // The same sheet under the default limits reads, which ties the result above to the limit and
    // not to the file.
    EXPECT_EQ(RunReader(QStringLiteral("xls"), sheet, { QStringLiteral("0") }).status, ReaderOutput::Ok);
    // A mode the child does not know ends in a Problem with its own text, not in Damaged.
    const ReaderOutput unknown = RunReader(QStringLiteral("dbase"), sheet, {});
    EXPECT_EQ(unknown.status, ReaderOutput::Problem);
    EXPECT_EQ(unknown.problem, QLatin1String(readerframe::UnknownMode));
}
