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

// Drives padfx imports against a seeded database in a temporary folder, and checks the one-pass
// reader against the tree reader. The database lives as long as one test, so transfers stored by
// earlier cases stay in it; each check therefore compares table counts before and after, or looks
// only at the newest transfer. The archive tests go through importWholeOrNothing, while the last
// test compares two reads as text and imports nothing.
class PadfxFuzz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here leaves SetUp early and GoogleTest then skips the test body, so no
        // test runs with store still null.
        ASSERT_TRUE(module.OpenConnection(
            0, test::SeedSourceFile(dir.filePath(QStringLiteral("target.mdb")), true), {}, {}, {}));
        store = std::make_unique<TDataTransfers>(module);
    }
    int count(const QString& sql)
    {
        // A failed query gives -1, which no node or reading count can equal, so an SQL error fails
        // the comparison instead of passing as an empty table.
        QSqlQuery q(module.Connection());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    // Imports the file: either one transfer holding all the file's nodes and
    // readings, or a refusal with a message and the database unchanged.
    bool importWholeOrNothing(const QString& path)
    {
        const QString before = TableCounts(module.Connection());
        // The notice counter keeps growing across the cases of a test, so a refusal is recognised
        // by a rise over this value, not by a count above zero.
        const int notices = prompt.notices;
        if (!ImportPadfxFile(*store, path)) {
            EXPECT_GT(prompt.notices, notices);
            EXPECT_EQ(TableCounts(module.Connection()), before);
            return false;
        }
        // The expected numbers come from a second read of the same file, so it must still lie
        // unchanged at path after the import.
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
    // Declaration order matters: module is built from settings, and destruction runs backwards, so
    // store goes before module, and module before the folder that holds its database file.
    QTemporaryDir dir;
    CountingPrompt prompt;
    TSettings settings;
    TDataProt module { settings };
    std::unique_ptr<TDataTransfers> store;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Truncate keeps the tail of a longer earlier case out of a shorter one, as the same path is
    // written again and again. The file is closed on return, so the bytes are on disk before a
    // reader opens it. A failed ASSERT leaves only this helper, not the calling test.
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
    // Without a single refusal the mutations would have tested nothing; the intact fixture must
    // then still import into the database that went through all the cases.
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
    // The three declarations multiply: a is 10 characters, b is 10 times a, c is 8 times b, so one
    // reference in N stands for 800 characters.
    documents.push_back(
        "<?xml version=\"1.0\"?><!DOCTYPE Database [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        "<Database><Data><SO Id=\"1\"><N>&c;</N></SO></Data></Database>");
    const QString path = dir.filePath(QStringLiteral("baza.padfx"));
    int stored = 0;
    for (size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(i);
        // Each document is packed into a freshly written archive, so the damage meets the XML
        // reading instead of being stopped at the zip layer.
        ASSERT_TRUE(test::WriteZip(path, { { QStringLiteral("DataSource.padf"), documents[i] } }));
        if (importWholeOrNothing(path))
            ++stored;
    }
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, int(documents.size()));
}

namespace
{

// Everything a read gives, as text: the outcome, the texts and every node and reading.
QStringList Outcome(bool read, const PadfxFile& file, const QString& problem)
{
    // The contents are listed for a refusal too, so both readers must also leave the same partial
    // data behind when they give up.
    QStringList lines { read ? QStringLiteral("read") : QStringLiteral("refused: ") + problem, file.description,
        file.information, QString::number(file.hasData), file.duplicateIds.join(QLatin1Char(',')) };
    for (const PadfxNode& n : file.nodes)
        lines << QStringLiteral("%1|%2|%3|%4").arg(n.id).arg(n.parent).arg(n.number).arg(n.description);
    for (const PadfxReading& r : file.readings) {
        // Both texts go in through one arg call, so a "%3" inside Description is not taken for the
        // place of Notes.
        QString line = QStringLiteral("%1|%2|%3|").arg(r.number).arg(r.value.Description, r.value.Notes);
        // Seventeen significant digits tell any two doubles apart, so equal text means equal
        // values, not merely values that round alike.
        for (const auto& [column, value] : r.value.Quantities())
            line += QString::number(value, 'g', 17) + QLatin1Char(' ');
        lines << line;
    }
    return lines;
}

} // namespace

// The import reads the document in one pass, one object at a time; the
// whole tree read gives the same, refusals and their reasons included.
TEST_F(PadfxFuzz, OnePassReadsAsTheWholeTree)
{
    QByteArray seed;
    QString error;
    ASSERT_TRUE(ReadArchiveEntry(
        Fixture(QStringLiteral("transfers/metrel.padfx")), QStringLiteral("DataSource.padf"), &seed, &error))
        << error.toStdString();
    // Results out of range and in other spellings, a measurement of every kind, objects out of order.
    seed.replace("</Data>",
        "<SO Id=\"3\"><Ms><M><MID>14</MID><Rs><R Id=\"116\"><V>&gt;300 ms</V></R><R Id=\"124\"><V>0,5 "
        "mA</V></R><R Id=\"114\"><V>1.25V</V></R></Rs><MPs><MP Id=\"15\"><V>30 mA</V></MP></MPs></M>"
        "<M><MID>2</MID><Rs><R Id=\"1\"><V>230 V</V></R><R Id=\"4\"><V>50.0 Hz</V></R></Rs></M>"
        "<M><MID>6</MID><Rs><R Id=\"137\"><V>470 V</V></R></Rs></M><M><MID> 20 </MID><Rs><R Id=\"43\"><V> "
        "12.30 Ohm </V></R></Rs></M><M><MID>9</MID><Rs><R Id=\"21\"><V>&lt;0.01 Ohm</V></R></Rs></M>"
        "<M><MID>13</MID><Rs><R Id=\"31\"><V>1234567890123456 mA</V></R><R Id=\"29\"><V>+5 ms</V>"
        "</R></Rs></M></Ms><N>Później</N><PID>2</PID></SO><SO Id=\"2\"><N>Kopia</N></SO></Data>");
    // The extended seed goes in unmutated as the first document, so the added objects are compared
    // at least once undamaged.
    std::vector<QByteArray> documents { seed };
    std::mt19937 rng = Generator("padfx-one-pass");
    for (int i = 0, cases = CaseCount(60); i < cases; ++i)
        documents.push_back(Mutate(seed, rng));
    const QString xmlPath = dir.filePath(QStringLiteral("DataSource.padf"));
    const QString path = dir.filePath(QStringLiteral("jeden.padfx"));
    int read = 0;
    for (size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(i);
        WriteFile(xmlPath, documents[i]);
        ASSERT_TRUE(test::WriteZip(path, { { QStringLiteral("DataSource.padf"), documents[i] } }));
        for (const PadfxMode mode : { PadfxMode::Import, PadfxMode::Information }) {
            PadfxFile whole;
            QString wholeProblem;
            XmlElement root;
            // The tree side loads the loose XML file, while the one-pass side below opens the
            // archive holding the same bytes.
            bool wholeRead = LoadXmlDocument(xmlPath, &root, &wholeProblem);
            // The archive's path is passed, not xmlPath, because refusal texts are compared as
            // well and both sides must speak of the same file. A failure to load gets that path
            // put in front for the same reason.
            if (wholeRead)
                wholeRead = ReadPadfxDocument(root, path, mode, &whole, &wholeProblem);
            else
                wholeProblem = QStringLiteral("Plik %1: %2").arg(path, wholeProblem);
            PadfxFile streamed;
            QString streamedProblem;
            const bool streamedRead = ReadPadfxFile(path, mode, &streamed, &streamedProblem);
            EXPECT_EQ(Outcome(streamedRead, streamed, streamedProblem), Outcome(wholeRead, whole, wholeProblem));
            // Adds 1 for each successful read. Every document is read in two modes, so 61
            // documents could give at most 122, which is why the upper bound below is doubled.
            read += streamedRead;
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, int(documents.size()) * 2);
}
