// Import from another database of the program on a seeded corpus of damaged
// source files: a source is refused with one message and the open database
// unchanged, or read; each protocol arrives whole or fails with its reason
// and leaves nothing behind.

#include "../database/sourcetestsupport.h"
#include "database/bckdataprot.h"
#include "database/sourceimport.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(SourceImportFuzz, DamagedSourcesAreRefusedWithAMessageOrImportedWhole)
{
    QTemporaryDir dir;
    const QByteArray seed = ReadFile(test::SeedSourceFile(dir.filePath(QStringLiteral("seed.mdb")), true));
    ASSERT_GT(seed.size(), 8192);
    CountingPrompt prompt;
    TSettings settings;
    TDataProt target(settings);
    ASSERT_TRUE(
        target.OpenConnection(0, test::SeedSourceFile(dir.filePath(QStringLiteral("target.mdb")), true), {}, {}, {}));
    const QString path = dir.filePath(QStringLiteral("source.mdb"));
    std::mt19937 rng = Generator("sourceimport");
    const int count = CaseCount(80);
    int refused = 0, imported = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // The first case: a source cut after its first 8 KB, refused without a word before.
        QByteArray bytes = i == 0 ? ReadFile(Reproducer(QStringLiteral("source-first-8k.mdb"))) : Mutate(seed, rng);
        if (i > 0 && rng() % 2)
            bytes.replace(0, 16, seed.left(16)); // the damage reaches SQLite's own checks
        QFile::remove(path);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString before = TableCounts(target.Connection());
        const int notices = prompt.notices;
        TbckDataProt source(settings, &target);
        if (!source.OpenSourceDatabase(path)) {
            ++refused;
            EXPECT_EQ(prompt.notices, notices + 1) << prompt.last.toStdString();
            EXPECT_EQ(TableCounts(target.Connection()), before);
            EXPECT_EQ(ReadFile(path), bytes);
            continue;
        }
        std::vector<SourceProtocol> list;
        QString error;
        if (!source.ReadProtocols(&list, &error)) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        SourceImport import(target, source);
        for (const SourceProtocol& p : list) {
            const QString counts = TableCounts(target.Connection());
            if (import.ImportProtocol(p.id, 0, 0) > 0) {
                ++imported;
                continue;
            }
            EXPECT_TRUE(import.Declined || !import.LastError().isEmpty()) << p.id;
            EXPECT_EQ(TableCounts(target.Connection()), counts);
            import.Declined = false;
        }
    }
    EXPECT_GT(refused, 0);
}
