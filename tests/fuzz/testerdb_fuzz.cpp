// Testers' databases on a seeded corpus of damaged files: the check and the
// reads through the reader child end in rows or one problem, and a file the
// check refuses never reaches the writing connection.

#include "base/prompt.h"
#include "fuzzsupport.h"
#include "pat/testerfile.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

// The same four names serve as the layout to check against, so they must match the CREATE TABLE
// statements in seedFile.
const QStringList Tables { QStringLiteral("Client"), QStringLiteral("Location"), QStringLiteral("Asset"),
    QStringLiteral("TestResult") };

// A small PAT 450 file: small pages, so that mutations reach its structure.
QByteArray seedFile(const QString& path)
{
    const QString name = QStringLiteral("testerdb-fuzz-seed");
    {
        // QSqlDatabase::removeDatabase wants no handle left on the connection, so db and the query
        // live in this inner scope and are gone before the call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // The page size has to be set before the first table is created, since SQLite fixes it
        // once the database has content.
        const QStringList statements {
            QStringLiteral("PRAGMA page_size = 512"),
            QStringLiteral("CREATE TABLE Client (ClientIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, Address2 TEXT, "
                           "Address3 TEXT, ClientId TEXT, Postcode TEXT)"),
            QStringLiteral("CREATE TABLE Location (LocationIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, "
                           "ClientIndex INTEGER, LocationId TEXT)"),
            QStringLiteral("CREATE TABLE Asset (AssetIndex INTEGER PRIMARY KEY ASC, AssetId TEXT, DateTimeAdded "
                           "INTEGER, Description TEXT, LocationIndex INTEGER, SerialNumber TEXT, RetestFrequency "
                           "INTEGER)"),
            QStringLiteral("CREATE TABLE TestResult (TestResultIndex INTEGER PRIMARY KEY ASC, AssetIndex INTEGER, "
                           "DateTime INTEGER, UserName TEXT)"),
            QStringLiteral("CREATE INDEX AssetId_Idx ON Asset (AssetId)"),
        };
        for (const QString& s : statements)
            EXPECT_TRUE(q.exec(s)) << s.toStdString();
        // One transaction for the 160 inserts; otherwise SQLite would commit each one by itself.
        db.transaction();
        for (int i = 1; i <= 40; ++i) {
            q.exec(QStringLiteral("INSERT INTO Client VALUES (%1, 'Polna %1', 'Firma %1', 'Toruń', 'K%1', NULL)")
                       .arg(i));
            q.exec(QStringLiteral("INSERT INTO Location VALUES (%1, NULL, %1, 'K%1')").arg(i));
            // Asset i lies in location 1 + i % 40, so asset 7 is in location 8 and asset 40 in
            // location 1. The result stays within 1 to 40, so the join in the test finds a
            // location for each asset of the seed.
            q.exec(QStringLiteral("INSERT INTO Asset VALUES (%1, 'E%1', 1700000000, 'Czajnik', %2, 'SN%1', 12)")
                       .arg(i)
                       .arg(1 + i % 40));
            q.exec(QStringLiteral("INSERT INTO TestResult VALUES (%1, %1, 1700000000, 'Jan Kowalski')").arg(i));
        }
        db.commit();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ReadFile(path);
}

QByteArray checksum(const QString& path)
{
    return QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256);
}

// Each case runs the check, two reads and a writer's open on the same damaged file. The reads run
// even when the check refused it, so they meet the damage unfiltered.
TEST(TesterDbFuzz, DamagedFilesEndInRowsOrOneProblem)
{
    QTemporaryDir dir;
    const QByteArray seed = seedFile(dir.filePath(QStringLiteral("seed.db")));
    ASSERT_GT(seed.size(), 2048);
    TesterLayout layout;
    layout.name = QStringLiteral("Megger PAT 450");
    layout.tables = Tables;
    const QString path = dir.filePath(QStringLiteral("pat450.db"));
    const QStringList statements {
        QStringLiteral("SELECT a.AssetIndex, a.AssetId, c.ClientId, t.UserName FROM TestResult t JOIN Asset a ON "
                       "a.AssetIndex = t.AssetIndex JOIN Location l ON l.LocationIndex = a.LocationIndex JOIN "
                       "Client c ON c.ClientIndex = l.ClientIndex ORDER BY t.TestResultIndex"),
        QStringLiteral("SELECT AssetIndex FROM Asset WHERE lower(AssetId) = lower(?)"),
    };
    CountingPrompt prompt;
    prompt.chosen = 0; // "Dopisz": keep the file and add to it
    std::mt19937 rng = Generator("testerdb");
    const int count = CaseCount(60);
    int checked = 0;
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(Mutate(seed, rng));
        }
        // The sum is taken before the check and compared after the writer is gone, so for a
        // refused file it covers the check, both reads and the attempt to open.
        const QByteArray before = checksum(path);
        QElapsedTimer clock;
        clock.start();
        QString problem;
        const bool passed = TesterFile::Check(path, layout, &problem);
        EXPECT_EQ(passed, problem.isEmpty());
        for (const QString& statement : statements) {
            std::vector<TesterRow> rows;
            QString readProblem;
            // Only the second statement has a placeholder. E7 is the id of asset 7 in the seed,
            // and lower() on both sides turns it into e7.
            const QVariantList values
                = statement.contains(QLatin1Char('?')) ? QVariantList { QStringLiteral("E7") } : QVariantList {};
            // A failed read hands over no rows at all, not the part read before the problem.
            if (TesterFile::Read(path, statement, values, &rows, &readProblem))
                EXPECT_TRUE(readProblem.isEmpty());
            else
                EXPECT_TRUE(rows.empty() && !readProblem.isEmpty());
        }
        EXPECT_LT(clock.elapsed(), 60000);
        // The export opens only what the check took; a refusal leaves the file as it was.
        QString openProblem;
        auto writer = TesterWriter::Open(path, layout, {}, &openProblem);
        if (passed) {
            ++checked;
        } else {
            ++refused;
            EXPECT_FALSE(writer);
            EXPECT_FALSE(openProblem.isEmpty());
        }
        // The writer lets go of the file here, before it is hashed and before the next case
        // truncates the same path.
        writer.reset();
        if (!passed) {
            EXPECT_EQ(checksum(path), before);
        }
    }
    // Both outcomes must occur, or one branch of the loop was not tried.
    EXPECT_GT(refused, 0);
    EXPECT_GT(checked, 0);
}

} // namespace
