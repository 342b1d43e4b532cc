// The PAT-10 reader on a seeded corpus of damaged files: a file is read
// whole into 25 fields per appliance or refused naming its line, every
// appliance gives at least one result, and every row holds readings that
// are absent or readable, never a guess.

#include "fuzzsupport.h"
#include "transfers/pat10import.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(Pat10Fuzz, DamagedLinesAreReadWholeOrRefusedNamingTheLine)
{
    const QByteArray seed = ReadFile(Fixture(QStringLiteral("transfers/pat10_three.txt")));
    ASSERT_FALSE(seed.isEmpty());
    std::mt19937 rng = Generator("pat10");
    const int count = CaseCount(400);
    int read = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        QByteArray input = Mutate(seed, rng);
        if (i % 10 == 9) // tabs added to a line (a mutation may leave nothing)
            input.insert(int(rng() % (input.size() + 1)), QByteArray(int(rng() % 4), '\t'));
        std::vector<QStringList> rows;
        std::vector<int> lines;
        ReadProblem problem;
        if (!ReadPat10Lines(input, &rows, &lines, &problem)) {
            EXPECT_GT(problem.line, 1);
            EXPECT_FALSE(problem.text.isEmpty());
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ++read;
        ASSERT_EQ(rows.size(), lines.size());
        bool passed = true;
        for (const QStringList& row : rows) {
            ASSERT_EQ(row.size(), Pat10Fields);
            const std::vector<Pat10Row> made
                = Pat10Rows(row, true, QStringLiteral("tak"), QStringLiteral("nie"), &passed);
            // An appliance line always gives a result, never an empty protocol.
            EXPECT_GT(made.size(), 1u);
            for (const Pat10Row& r : made) {
                EXPECT_TRUE(r.value1 == -1 || r.value1 >= 0) << r.value1;
                EXPECT_TRUE(r.value2 == -1 || r.value2 >= 0) << r.value2;
                if (r.isGroup == 0) {
                    EXPECT_FALSE(r.result.isEmpty());
                }
            }
        }
    }
    EXPECT_GT(read, 0);
}
