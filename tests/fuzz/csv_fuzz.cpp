// The CSV reader on a seeded corpus of damaged files.

#include "base/csvreader.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

// Two tests hold ReadCsv to a table or a problem, never a silent failure. The first mutates
// fixture files and one inline seed, with random bytes in every tenth round, and checks that an
// accepted table is rectangular, free of NUL characters and paired with line numbers. The second
// pins exact results for a UTF-16 file, a file with NULs and an oversized one.
TEST(CsvFuzz, DamagedFilesGiveATableOrAProblem)
{
    const QString names[] = { "customers-cp1250.csv", "customers-broken.csv", "customers-badvalue.csv",
        "customers-utf16.csv", "customers-nul.csv" };
    std::vector<QByteArray> seeds;
    for (const QString& name : names)
        seeds.push_back(ReadFile(Fixture(QStringLiteral("import/") + name)));
    seeds.push_back("a;\"b\"\"c\";d\r\n1;\"2\n3\";4\n");
    std::mt19937 rng = Generator("csv");
    const int count = CaseCount(600);
    for (int i = 0; i < count; ++i) {
        const QByteArray input
            = i % 10 == 9 ? RandomBytes(rng, 200) : Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        CsvOptions options;
        // Half the rounds set the quote character and the others keep the default options. The
        // draw comes from the same generator as the mutations, so adding or removing one changes
        // all later cases.
        if (rng() % 2)
            options.qualifier = QLatin1Char('"');
        TextTable table;
        ReadProblem problem;
        if (ReadCsv(input, options, &table, &problem)) {
            EXPECT_TRUE(problem.text.isEmpty());
            // The loop below indexes lines by row number, so a mismatch has to stop the test here.
            ASSERT_EQ(table.rows.size(), table.lines.size());
            int previous = 0;
            for (size_t r = 0; r < table.rows.size(); ++r) {
                EXPECT_EQ(table.rows[r].size(), table.header.size());
                // Starting from 0, this asks for numbers of at least 1 that strictly grow. Gaps
                // are allowed, as a quoted field may hold a line break.
                EXPECT_GT(table.lines[r], previous);
                previous = table.lines[r];
                for (const QString& field : table.rows[r])
                    EXPECT_FALSE(field.contains(QChar(0)));
            }
        } else {
            EXPECT_FALSE(problem.text.isEmpty());
            // A failed read may leave rows in the table only if the problem names a line.
            EXPECT_TRUE(table.rows.empty() || problem.line > 0);
        }
    }
}

TEST(CsvFuzz, UnicodeAndNulReproducers)
{
    TextTable table;
    ReadProblem problem;
    ASSERT_TRUE(ReadCsv(
        ReadFile(Fixture(QStringLiteral("import/customers-utf16.csv"))), CsvOptions(), &table, &problem));
    EXPECT_EQ(table.header.front(), QStringLiteral("customers__id_txt"));
    EXPECT_EQ(table.rows.at(0).at(1), QStringLiteral("Żabka Łęczyca"));
    EXPECT_FALSE(ReadCsv(
        ReadFile(Fixture(QStringLiteral("import/customers-nul.csv"))), CsvOptions(), &table, &problem));
    EXPECT_EQ(problem.line, 3);

    // A file too big to be a list of customers is refused before it is read.
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("customers__id_txt\n");
    // Growing the file gives the smallest size over the limit without building that much content
    // in memory.
    ASSERT_TRUE(big.resize(MaxCsvBytes + 1));
    big.close();
    EXPECT_FALSE(ReadCsvFile(big.fileName(), CsvOptions(), &table, &problem));
    EXPECT_TRUE(problem.text.startsWith(QStringLiteral("Plik jest za duży")));
}
