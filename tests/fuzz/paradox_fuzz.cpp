// Paradox tables through the reader child and into a protocol: mutated
// tables end in rows or one problem, never a crash or a hang of the
// program, and a table the reader calls damaged leaves no row behind. Any
// mutation that once crashed the child is kept in reproducers/ and read on
// every run, beside tables cut short and marked encrypted.

#include "../outsideimport/paradoxwriter.h"
#include "../outsideimport/zelkfolders.h"
#include "../outsideimport/zelktestsupport.h"
#include "base/paradoxtable.h"
#include "fuzzsupport.h"
#include "outsideimport/zelkbuild.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

class ParadoxFuzz : public test::ZelkTest
{
};

TEST_P(ParadoxFuzz, DamagedTablesGiveRowsOrAProblemAndStoreNothingThen)
{
    const QString data = root.filePath(QStringLiteral("DANE_001/P1"));
    test::WriteBytes(data + QStringLiteral("/StrTytKo.001"), test::SampleTitle().bytes);
    // The insulation table of a TN-S network: one result row per record.
    const QString path = data + QStringLiteral("/danep004.db");
    QList<QList<QByteArray>> rows;
    for (int i = 0; i < 40; ++i)
        rows << QList<QByteArray> { QByteArray::number(i), "F1",
            "Gniazda \xb3\xb9"
            "cznika",
            "500", "0,85" };
    ASSERT_TRUE(test::WriteParadox(path,
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "L1_L2", 6 }, { "L2_L3", 6 } }, rows));
    const QByteArray seed = ReadFile(path);
    ASSERT_GT(seed.size(), 4000);
    std::vector<QByteArray> seeds { seed, seed.left(seed.size() - 300) };
    QByteArray encrypted = seed;
    qToLittleEndian<quint32>(0x5A17C0DE, encrypted.data() + 0x5C);
    seeds.push_back(encrypted);
    for (const QString& name : QDir(Reproducer(QString())).entryList({ QStringLiteral("paradox-*.db") }))
        seeds.push_back(ReadFile(Reproducer(name)));

    std::mt19937 rng = Generator("paradox");
    const int count = CaseCount(150);
    int refused = 0, stored = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray input = i < int(seeds.size()) ? seeds[size_t(i)]
            : i % 10 == 9                              ? RandomBytes(rng, 4096)
                                                       : Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        test::WriteBytes(path, input);
        ParadoxTable table;
        QString problem;
        const bool read = ReadParadoxTable(path, &table, &problem);
        if (read) {
            EXPECT_TRUE(problem.isEmpty());
            for (const QVariantList& row : table.rows)
                ASSERT_EQ(row.size(), table.columns.size());
        } else {
            ++refused;
            EXPECT_FALSE(problem.isEmpty());
            EXPECT_TRUE(table.rows.empty());
        }

        // The same table in a protocol folder, as the import takes it.
        const QString before = TableCounts(db);
        QStringList log;
        TZelkBuild build(*module, settings);
        build.DataFolder = data;
        build.Title = *zelk::ReadTitleFile(data);
        build.Log = [&log](const QString& line) { log << line; };
        const int id = build.OKBtnClick();
        if (id < 0) {
            // A failed build leaves nothing at all.
            EXPECT_EQ(TableCounts(db), before) << log.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        const int made
            = value(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = %1").arg(id)).toInt();
        if (!read) {
            EXPECT_TRUE(log.contains(QStringLiteral("Nie zaimportowano tabeli danep004.db: ") + problem))
                << log.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(made, 0);
        } else {
            EXPECT_EQ(made, int(table.rows.size()));
            stored += made;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(stored, 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Dialects, ParadoxFuzz, ::testing::Values(vorlix::Dialect::File), vorlix::test::DialectName);
