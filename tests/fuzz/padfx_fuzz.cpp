// Metrel ES Manager project files on a seeded corpus: damaged archives and
// damaged XML documents through the whole read and the import. Each file is
// stored as one whole transfer or refused with a reason, the database as it
// was; never a crash and never a half transfer.

#include "../database/sourcetestsupport.h"
#include "base/zipentry.h"
#include "database/database.h"
#include "fuzzsupport.h"
#include "transfers/datatransfers.h"
#include "transfers/padfximport.h"
#include "zipwriter.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

class PadfxFuzz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.OpenConnection(
            0, test::SeedSourceFile(dir.filePath(QStringLiteral("target.mdb")), true), {}, {}, {}));
        store = std::make_unique<TDataTransfers>(module);
    }
    int count(const QString& sql)
    {
        QSqlQuery q(module.Connection());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    // Imports the file: either one transfer holding all the file's nodes and
    // readings, or a refusal with a message and the database unchanged.
    bool importWholeOrNothing(const QString& path)
    {
        const QString before = TableCounts(module.Connection());
        const int notices = prompt.notices;
        if (!ImportPadfxFile(*store, path)) {
            EXPECT_GT(prompt.notices, notices);
            EXPECT_EQ(TableCounts(module.Connection()), before);
            return false;
        }
        PadfxFile file;
        QString problem;
        EXPECT_TRUE(ReadPadfxFile(path, PadfxMode::Import, &file, &problem)) << problem.toStdString();
        const QString last = QStringLiteral("(SELECT MAX(id) FROM transfers)");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM transfers_struct WHERE transfer_id = ") + last),
            int(file.nodes.size()));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = ") + last),
            int(file.readings.size()));
        return true;
    }
    QTemporaryDir dir;
    CountingPrompt prompt;
    TSettings settings;
    TDataProt module { settings };
    std::unique_ptr<TDataTransfers> store;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST_F(PadfxFuzz, DamagedArchivesAreStoredWholeOrRefused)
{
    const QByteArray seed = ReadFile(Fixture(QStringLiteral("transfers/metrel.padfx")));
    ASSERT_FALSE(seed.isEmpty());
    const QString path = dir.filePath(QStringLiteral("baza.padfx"));
    std::mt19937 rng = Generator("padfx-archive");
    const int cases = CaseCount(40);
    int refused = 0;
    for (int i = 0; i < cases; ++i) {
        SCOPED_TRACE(i);
        WriteFile(path, Mutate(seed, rng));
        if (!importWholeOrNothing(path))
            ++refused;
    }
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(importWholeOrNothing(Fixture(QStringLiteral("transfers/metrel.padfx"))));
}

TEST_F(PadfxFuzz, DamagedDocumentsAreStoredWholeOrRefused)
{
    QByteArray seed;
    QString error;
    ASSERT_TRUE(ReadArchiveEntry(
        Fixture(QStringLiteral("transfers/metrel.padfx")), QStringLiteral("DataSource.padf"), &seed, &error))
        << error.toStdString();
    std::vector<QByteArray> documents;
    std::mt19937 rng = Generator("padfx-document");
    for (int i = 0, cases = CaseCount(120); i < cases; ++i)
        documents.push_back(Mutate(seed, rng));
    // Nested past any sense, and entities that would grow without end.
    documents.push_back(QByteArray("<Database><Data>") + QByteArray("<SO>").repeated(100000));
    documents.push_back(
        "<?xml version=\"1.0\"?><!DOCTYPE Database [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        "<Database><Data><SO Id=\"1\"><N>&c;</N></SO></Data></Database>");
    const QString path = dir.filePath(QStringLiteral("baza.padfx"));
    int stored = 0;
    for (size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(test::WriteZip(path, { { QStringLiteral("DataSource.padf"), documents[i] } }));
        if (importWholeOrNothing(path))
            ++stored;
    }
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, int(documents.size()));
}
