// Databases the module must refuse: refused before anything is written,
// shown once, and never left connected.

#include "database/databasecheck.h"
#include "databasetestsupport.h"
#include "ordinaryrights.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class DatabaseRefusalTest : public DatabaseTest
{
protected:
    // Connects with the stored settings; the dialog shown after the refusal is closed.
    int connectStored(TDataProt& module, const TestDatabase& where)
    {
        storeConnection(where);
        dialog->steps.push_back([](const DBOpenChoice& shown) {
            DBOpenChoice c = shown;
            c.result = DBOpenChoice::Closed;
            return c;
        });
        return module.ConnectDatabase(true);
    }
    // A file of the test's folder with that content; empty when it cannot be written.
    QString writeFile(const char* name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() ? path : QString();
    }
    // Changes a new database through a connection of its own.
    TestDatabase damagedDatabase(const QStringList& statements)
    {
        const TestDatabase where = databaseAt743();
        QSqlDatabase db = openDatabase(where);
        for (const QString& sql : statements) {
            QString error;
            EXPECT_TRUE(ExecSql(db, sql, {}, &error)) << error.toStdString();
        }
        db.close();
        return where;
    }
};

using DamagedFileTest = DatabaseRefusalTest;

TEST_P(DatabaseRefusalTest, DatabasesNotOursOrAtNoKnownVersionAreRefusedUnchanged)
{
    const struct {
        const char* name;
        QStringList statements;
        const char* message;
    } cases[] = {
        { "some tables only", { "DROP TABLE prot", "DROP TABLE m_values" },
            "Baza danych nie jest bazą programu VORLIX+ albo jest niekompletna i nie może zostać "
            "otwarta.\nBrak tabel: prot, m_values" },
        { "negative version", { "UPDATE settings SET param_int = -5 WHERE param_name = 'number'" },
            "Baza danych ma nieprawidłowy numer wersji i nie może zostać otwarta.\nWersja bazy danych: -5" },
        { "version older than any of ours",
            { "UPDATE settings SET param_int = 742 WHERE param_name = 'number'" },
            "Wersja bazy danych: 742" },
        { "no version", { "DELETE FROM settings WHERE param_name = 'number'" }, "Wersja bazy danych: brak" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestDatabase where = damagedDatabase(c.statements);
        const QByteArray before = FileChecksum(where.file);
        QString settingsBefore;
        {
            QSqlDatabase db = openDatabase(where);
            settingsBefore = one(db,
                QStringLiteral("SELECT count(*) || ':' || coalesce(sum(param_int), 0)"
                               " FROM settings"));
            db.close();
        }
        ScriptedPrompt prompt;
        auto module = makeModule();
        prompt.expectNotice(QString::fromUtf8(c.message));
        EXPECT_EQ(connectStored(*module, where), 0);
        EXPECT_FALSE(module->Connected());
        EXPECT_EQ(prompt.log().size(), 1) << prompt.log().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(settings.ShowTipOfTheDay);
        if (dialect() == Dialect::File) {
            EXPECT_EQ(FileChecksum(where.file), before);
        } else {
            QSqlDatabase db = openDatabase(where);
            EXPECT_EQ(one(db,
                          QStringLiteral("SELECT count(*) || ':' || coalesce(sum(param_int), 0)"
                                         " FROM settings")),
                settingsBefore);
            EXPECT_EQ(one(db, QStringLiteral("SELECT count(*) FROM login_session")), QStringLiteral("0"));
            db.close();
        }
    }
}

TEST_P(DatabaseRefusalTest, ADatabaseOfAnotherProgramGivesOneMessageInOurWords)
{
    TestDatabase other = freshDatabase();
    {
        QSqlDatabase db = openDatabase(other);
        ASSERT_TRUE(ExecSql(db, QStringLiteral("CREATE TABLE photos (id INTEGER, name TEXT)")));
        db.close();
    }
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(QStringLiteral("To nie jest baza danych programu VORLIX+:\n"));
    EXPECT_EQ(connectStored(*module, other), 0);
    EXPECT_FALSE(module->Connected());
    ASSERT_EQ(prompt.log().size(), 1) << prompt.log().join(QStringLiteral(" | ")).toStdString();
    // The driver's text beneath.
    EXPECT_TRUE(prompt.log().front().contains(QStringLiteral("settings"))) << prompt.log().front().toStdString();
    QSqlDatabase db = openDatabase(other);
    EXPECT_EQ(one(db, dialect() == Dialect::File
                          ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")
                          : QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                           "table_schema = current_schema()")),
        QStringLiteral("1"));
    db.close();
}

VORLIX_ON_BOTH_DIALECTS(DatabaseRefusalTest);

TEST_P(DamagedFileTest, DamagedFilesAreRefusedUntouchedWithOneMessage)
{
    // Bytes of a new database, spoilt in ways a disk or a copy spoils them.
    const TestDatabase good = databaseAt743();
    QByteArray bytes;
    int protRoot = 0;
    {
        QSqlDatabase db = openDatabase(good);
        protRoot = one(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'prot'")).toInt();
        db.close();
        QFile f(good.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    ASSERT_GT(protRoot, 1);
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    QByteArray brokenPage = bytes;
    brokenPage[qsizetype(protRoot - 1) * pageSize] = '\x00'; // no b-tree page type

    const QString damaged = QStringLiteral("Plik bazy danych jest uszkodzony i nie może zostać otwarty:");
    const struct {
        const char* name;
        QByteArray content;
        QString message;
    } cases[] = {
        { "truncated.mdb", bytes.left(bytes.size() / 2), damaged },
        { "brokenpage.mdb", brokenPage, damaged },
        { "header only.mdb", bytes.left(100), damaged },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(c.name, c.content);
        ASSERT_FALSE(path.isEmpty());
        const QByteArray before = FileChecksum(path);
        ScriptedPrompt prompt;
        auto module = makeModule();
        prompt.expectNotice(c.message + QLatin1Char('\n') + path);
        TestDatabase where = good;
        where.file = path;
        EXPECT_EQ(connectStored(*module, where), 0);
        EXPECT_FALSE(module->Connected());
        EXPECT_EQ(module->GetDatabaseName(), QStringLiteral("Brak"));
        EXPECT_EQ(prompt.log().size(), 1);
        EXPECT_EQ(FileChecksum(path), before);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

TEST_P(DamagedFileTest, TheOpenCheckFindsDamageInTheRootsAndLengthOfAFileOfManyPages)
{
    // Enough protocols for the table and its key to span several pages each.
    const TestDatabase good = databaseAt743();
    QByteArray bytes;
    int protRoot = 0;
    int indexRoot = 0;
    {
        QSqlDatabase db = openDatabase(good);
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                           " INSERT INTO prot (number_text, number_sort, object_description) SELECT i, i,"
                           " 'Budynek biurowy ' || i FROM n")));
        protRoot = one(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'prot'")).toInt();
        indexRoot = one(db,
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index'"
                           " AND tbl_name = 'm_values' ORDER BY name LIMIT 1"))
                        .toInt();
        EXPECT_GT(one(db, QStringLiteral("PRAGMA page_count")).toInt(), 100);
        db.close();
        QFile f(good.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    ASSERT_GT(protRoot, 1);
    ASSERT_GT(indexRoot, 1);
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    auto spoilt = [&](int page) {
        QByteArray b = bytes;
        b[qsizetype(page - 1) * pageSize] = '\x00'; // no b-tree page type
        return b;
    };
    const QString damaged = QStringLiteral("Plik bazy danych jest uszkodzony i nie może zostać otwarty:\n");
    const struct {
        const char* name;
        QByteArray content;
        bool refused;
    } cases[] = {
        { "whole.mdb", bytes, false },
        { "table root.mdb", spoilt(protRoot), true },
        { "index root.mdb", spoilt(indexRoot), true },
        { "last page missing.mdb", bytes.left(bytes.size() - pageSize), true },
        { "half a page missing.mdb", bytes.left(bytes.size() - pageSize / 2), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(c.name, c.content);
        ASSERT_FALSE(path.isEmpty());
        const DatabaseRefusal refusal = CheckDatabaseFile(path, FileCheck::Structure);
        EXPECT_EQ(refusal.text, c.refused ? damaged + path : QString()) << refusal.detail.toStdString();
        EXPECT_EQ(FileChecksum(path), Checksum(c.content));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

TEST_P(DamagedFileTest, AFileOfAnotherProgramIsRefused)
{
    TestDatabase other = freshDatabase();
    {
        QSqlDatabase db = openDatabase(other);
        ASSERT_TRUE(ExecSql(db, QStringLiteral("CREATE TABLE photos (id INTEGER, name TEXT)")));
        ASSERT_TRUE(
            ExecSql(db, QStringLiteral("CREATE TABLE settings (param_name TEXT, param_int INTEGER)")));
        db.close();
    }
    const QByteArray before = FileChecksum(other.file);
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(QStringLiteral("nie jest bazą programu VORLIX+"));
    EXPECT_EQ(connectStored(*module, other), 0);
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(FileChecksum(other.file), before);
}

TEST_P(DamagedFileTest, AFailedVersionStoreNamesTheVersionTheFileHolds)
{
    // As on a file that cannot be written: the upgrade's only write fails.
    const TestDatabase where
        = damagedDatabase({ QStringLiteral("CREATE TRIGGER no_writes BEFORE UPDATE ON settings BEGIN SELECT "
                                           "RAISE(ABORT, 'no writes here'); END") });
    const QByteArray before = FileChecksum(where.file);
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(
        QStringLiteral("Wystąpił problem podczas aktualizacji bazy danych z wersji 743\nno writes here"));
    EXPECT_EQ(connectStored(*module, where), 0);
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(prompt.log().size(), 1);
    EXPECT_EQ(FileChecksum(where.file), before);
}

TEST_P(DamagedFileTest, AFileInAReadOnlyFolderIsRefusedNamingTheFolder)
{
    const TestDatabase good = databaseAt743();
    const QString folder = m_dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TestDatabase where = good;
    where.file = folder + QStringLiteral("/base.mdb");
    ASSERT_TRUE(QFile::copy(good.file, where.file));
    const QByteArray before = FileChecksum(where.file);
    // The folder writable by nobody, root included.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(QStringLiteral("Folder bazy danych jest tylko do odczytu: ") + folder);
    int result = -1;
    {
        const OrdinaryRights ordinary;
        result = connectStored(*module, where);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(prompt.log().size(), 1) << prompt.log().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(FileChecksum(where.file), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("base.mdb") });
}

INSTANTIATE_TEST_SUITE_P(
    File, DamagedFileTest, ::testing::Values(vorlix::Dialect::File), vorlix::test::DialectName);

} // namespace
