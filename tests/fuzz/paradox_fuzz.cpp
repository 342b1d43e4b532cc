// Paradox tables through the reader child: mutated tables end in rows or
// one problem, never a crash or a hang of the program. Any mutation that
// once crashed the child is kept in reproducers/ and read on every run.

#include "../outsideimport/paradoxwriter.h"
#include "base/paradoxtable.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(ParadoxFuzz, DamagedTablesGiveRowsOrAProblem)
{
    QTemporaryDir dir;
    const QString seedPath = dir.filePath(QStringLiteral("seed.db"));
    QList<QList<QByteArray>> rows;
    for (int i = 0; i < 40; ++i)
        rows << QList<QByteArray> { QByteArray::number(i), "F1",
            "Gniazda \xb3\xb9"
            "cznika",
            "b16", "0,85" };
    ASSERT_TRUE(test::WriteParadox(seedPath,
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "TYP_ZABEZP", 12 }, { "Z_P", 6 } }, rows));
    std::vector<QByteArray> seeds { ReadFile(seedPath) };
    ASSERT_GT(seeds.front().size(), 1000);
    for (const QString& name : QDir(Reproducer(QString())).entryList({ QStringLiteral("paradox-*.db") }))
        seeds.push_back(ReadFile(Reproducer(name)));

    std::mt19937 rng = Generator("paradox");
    const int count = CaseCount(150);
    const QString path = dir.filePath(QStringLiteral("t.db"));
    for (int i = 0; i < count; ++i) {
        const QByteArray input
            = i % 10 == 9 ? RandomBytes(rng, 4096) : Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(input);
        }
        ParadoxTable table;
        QString problem;
        if (ReadParadoxTable(path, &table, &problem)) {
            EXPECT_TRUE(problem.isEmpty());
            for (const QVariantList& row : table.rows)
                ASSERT_EQ(row.size(), table.columns.size());
        } else {
            EXPECT_FALSE(problem.isEmpty());
            EXPECT_TRUE(table.rows.empty());
        }
    }
}
