// Backup copies of the database file, the backup question, compaction, and
// the file work of the database dialog (recent list, copy names, restore).

#include "database/backup.h"
#include "database/databasefiles.h"
#include "databasetestsupport.h"

#include "base/appservices.h"
#include "shell/messages.h"
#include "shell/programlocale.h"

#include <QDir>
#include <QFile>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Records the balloon notices the backup leaves.
class NoticeRecorder : public NullAppServices
{
public:
    // Installing returns the services in force until now, which are kept for the destructor.
    // Recorders must therefore end in the reverse order of their creation, as local variables do.
    NoticeRecorder()
        : m_previous(AppServices::install(this))
    {
    }
    // Puts the earlier services back, so that no later notice reaches a recorder that is gone.
    ~NoticeRecorder() override { AppServices::install(m_previous); }
    void ShowNotice(const QString& text, int, QWidget*) override { notices << text; }
    QStringList notices;

private:
    // Only remembered, not owned.
    AppServices* m_previous;
};

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces what the file held. The file is closed on return, so the data can be read at once. A
// failed assertion leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Each test starts with an open file database holding one customer, whose name later tells which
// state of the data a copy contains.
class BackupTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Notices are let through during the set-up only; this prompt ends with the function, and
        // each test scripts its own.
        ScriptedPrompt quiet;
        quiet.allowNotices(true);
        module = makeModule();
        where = databaseAt743();
        ASSERT_TRUE(open(*module, where));
        ASSERT_TRUE(ExecSql(module->Connection(),
            QStringLiteral("INSERT INTO customers (firm, id_txt) VALUES ('Elektro-Mont', 'Z000001')")));
        settings.BackupDir = m_dir.filePath(QStringLiteral("Archiwum")); // made by the first copy
        // Two separate dates: LastArchiveDate supplies the sentence in the question, and
        // LastBackUpDate serves the timing of the next question.
        settings.LastBackUpDate = QDate(2024, 4, 1);
        settings.LastArchiveDate = QDate(2024, 4, 1);
    }

    // The customer names in a copy, opened on its own.
    QString customersIn(const QString& path)
    {
        // The copy is opened through a connection apart from the module's, so reading it shows
        // that the copy works as a database by itself.
        QSqlDatabase db = openDatabase(TestDatabase { Dialect::File, path });
        return one(db, QStringLiteral("SELECT group_concat(firm, ',') FROM customers"));
    }

    // Builds the archive path a test expects. The date is spelled out and has to agree with the
    // member day. The base name is taken from settings.DataFile at the moment of the call, so the
    // result changes once another database is opened. A suffix such as " (2)" goes before the
    // extension.
    QString dated(const QString& folder, const QString& suffix = {}) const
    {
        return folder + QStringLiteral("/Kopia bazy danych ")
            + QFileInfo(settings.DataFile).completeBaseName() + QStringLiteral(" z dnia 2024-05-10") + suffix
            + QStringLiteral(".mdb");
    }

    // Handed to BackupDatabase as the current day, so that archive names do not depend on the
    // clock.
    const QDate day { 2024, 5, 10 };
    TestDatabase where;
    std::unique_ptr<TDataProt> module;
};

// The copy is made while the module stays connected, and both the archive and the live database
// are read afterwards.
TEST_P(BackupTest, DatedCopyHoldsTheDataAndTheConnectionStaysOpen)
{
    ScriptedPrompt prompt;
    NoticeRecorder services;
    prompt.expectChoose(QStringLiteral("Czy wykonać archiwizację bazy danych?\nNazwa archiwum:\n")
            + dated(settings.BackupDir) + QStringLiteral("\nOstatnia archiwizacja była wykonana w dniu 1 kwietnia 2024"),
        0);
    // The target "0" asks for the dated name in the backup folder, and any other text is itself
    // the target path. False puts the question first, true copies without it.
    ASSERT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, day));
    EXPECT_EQ(customersIn(dated(settings.BackupDir)), QStringLiteral("Elektro-Mont"));
    EXPECT_EQ(services.notices, QStringList { QStringLiteral("Archiwizacja została zakończona.") });
    EXPECT_TRUE(module->Connected());

    // A second copy of the day is a second archive beside the first, and no temporary file stays.
    ASSERT_TRUE(ExecSql(module->Connection(),
        QStringLiteral("INSERT INTO customers (firm, id_txt) VALUES ('Voltex', 'Z000002')")));
    ASSERT_TRUE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    // The first archive still holds one customer, so the second copy did not write over it.
    EXPECT_EQ(customersIn(dated(settings.BackupDir)), QStringLiteral("Elektro-Mont"));
    EXPECT_EQ(customersIn(dated(settings.BackupDir, QStringLiteral(" (2)"))),
        QStringLiteral("Elektro-Mont,Voltex"));
    // The complete list is compared, so a leftover temporary file would show up here. The name
    // with " (2)" comes first because a space sorts before the dot of the extension.
    EXPECT_EQ(QDir(settings.BackupDir).entryList(QDir::Files),
        (QStringList { QFileInfo(dated(settings.BackupDir, QStringLiteral(" (2)"))).fileName(),
            QFileInfo(dated(settings.BackupDir)).fileName() }));
    EXPECT_EQ(
        one(module->Connection(), QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("2"));
}

TEST_P(BackupTest, TheFirstQuestionSaysNoArchiveWasMadeYet)
{
    ScriptedPrompt prompt;
    // An invalid date stands for no archive yet and selects the other closing sentence.
    settings.LastArchiveDate = QDate();
    prompt.expectChoose(QStringLiteral("Czy wykonać archiwizację bazy danych?\nNazwa archiwum:\n")
            + dated(settings.BackupDir) + QStringLiteral("\nNie wykonano jeszcze żadnej archiwizacji."),
        1);
    EXPECT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, day));
    // The log holds the texts shown so far, and none of them may contain the wording that goes
    // with a date.
    EXPECT_FALSE(prompt.log().join(QLatin1Char('\n')).contains(QStringLiteral("w dniu")));

    // The question follows the language in force, its date too.
    struct Restore {
        // Runs even when the test is left early. The language set below would otherwise stay in
        // force, and the other tests expect Polish texts.
        ~Restore() { SetCurrentLanguage(Language::Polish); }
    } restore;
    const struct {
        Language language;
        const char* text;
    } languages[] = {
        { Language::English, "\nThe last archive copy was made on 1 April 2024" },
        { Language::German, "\nDie letzte Archivkopie wurde angelegt am 1. April 2024" },
    };
    // The date is needed again, since the sentences in the table are the ones that name a day.
    settings.LastArchiveDate = QDate(2024, 4, 1);
    for (const auto& l : languages) {
        SetCurrentLanguage(l.language);
        // The opening of the question is loaded after the language was switched, so it comes in
        // that language; only the closing sentence is written out in the table.
        prompt.expectChoose(LoadStr(91714) + dated(settings.BackupDir) + QString::fromUtf8(l.text), 1);
        EXPECT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, day));
    }
    // Shows that each scripted question was really asked, which the return values alone would not
    // tell.
    EXPECT_TRUE(prompt.allConsumed());
}

// LastArchiveDate may change only when a dated archive was really made, whatever the user answered
// before or since. The steps share one settings object and build on each other.
TEST_P(BackupTest, TheQuestionNamesTheLastArchiveMadeNotTheLastAnswer)
{
    ScriptedPrompt prompt;
    NoticeRecorder services;
    settings.LastArchiveDate = QDate();
    settings.LastBackUpDate = QDate();
    const QString none = QStringLiteral("\nNie wykonano jeszcze żadnej archiwizacji.");
    // "Nie" makes no copy and records none; the exit postpones the next question itself.
    prompt.expectChoose(none, 1);
    // "Nie" counts as a completed step and returns true; only cancelling or closing the question
    // returns false.
    EXPECT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, day));
    EXPECT_FALSE(settings.LastArchiveDate.isValid());
    EXPECT_FALSE(settings.LastBackUpDate.isValid());
    // The folder is created by the first copy, so after a refusal it must not exist.
    EXPECT_FALSE(QDir(settings.BackupDir).exists());

    // "Tak" records the day of the copy, for the sentence and the timing alike.
    prompt.expectChoose(none, 0);
    EXPECT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, day));
    // One copy sets both dates to the day passed in, not to the day the test runs.
    EXPECT_EQ(settings.LastArchiveDate, day);
    EXPECT_EQ(settings.LastBackUpDate, day);
    EXPECT_TRUE(QFileInfo::exists(dated(settings.BackupDir)));

    // A later "Nie" leaves the day of that copy in the sentence.
    const QDate later = day.addDays(9);
    // Stands in for the postponement made at the exit: the timing date moves to 19 May while the
    // archive date stays at 10 May, and the sentence must name the latter.
    settings.LastBackUpDate = later;
    prompt.expectChoose(QStringLiteral("\nOstatnia archiwizacja była wykonana w dniu 10 maja 2024"), 1);
    EXPECT_TRUE(BackupDatabase(settings, QStringLiteral("0"), false, later));
    EXPECT_EQ(settings.LastArchiveDate, day);

    // A failed copy, and a copy under a chosen name from the database dialog, are no archive.
    settings.LastArchiveDate = QDate();
    // The copy succeeds, yet the archive date stays empty, because the target is a chosen path and
    // not the dated name.
    ASSERT_TRUE(BackupDatabase(settings, m_dir.filePath(QStringLiteral("chosen.mdb")), true, later));
    EXPECT_FALSE(settings.LastArchiveDate.isValid());
    EXPECT_TRUE(prompt.allConsumed());
}

// The answers are numbered by button: 0 is "Tak", 1 "Nie", 2 another folder, 3 "Anuluj", and -1
// means the question was closed. Choosing another folder does not copy yet; it leads back to the
// question with the new name.
TEST_P(BackupTest, EveryAnswerOfTheQuestion)
{
    const QString other = m_dir.filePath(QStringLiteral("Inny"));
    // The script fills the prompt before the call, and the last three fields give the expected
    // return value and the folder in which the archive should then exist.
    struct Case {
        const char* name;
        std::function<void(ScriptedPrompt&)> script;
        bool result;
        bool inBackupDir;
        bool inOther;
    };
    const Case cases[] = {
        { "Tak", [](ScriptedPrompt& p) { p.expectChoose(QStringLiteral("Czy wykonać"), 0); }, true, true,
            false },
        { "Nie", [](ScriptedPrompt& p) { p.expectChoose(QStringLiteral("Czy wykonać"), 1); }, true, false,
            false },
        { "Anuluj", [](ScriptedPrompt& p) { p.expectChoose(QStringLiteral("Czy wykonać"), 3); }, false, false,
            false },
        { "closed", [](ScriptedPrompt& p) { p.expectChoose(QStringLiteral("Czy wykonać"), -1); }, false,
            false, false },
        { "Inny folder, then Tak",
            [&](ScriptedPrompt& p) {
                // The second question must already show the path in the other folder, and only its
                // "Tak" makes the copy there.
                p.expectChoose(QStringLiteral("Czy wykonać"), 2).expectInput(other);
                p.expectChoose(dated(other), 0);
            },
            true, false, true },
        { "Inny folder cancelled asks again with the old name",
            [&](ScriptedPrompt& p) {
                // An empty input means the folder choice was cancelled. The question returns with
                // the path in the backup folder, and "Anuluj" then ends it with false.
                p.expectChoose(QStringLiteral("Czy wykonać"), 2).expectInput(QString());
                p.expectChoose(dated(settings.BackupDir), 3);
            },
            false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are emptied before each case, because an archive left by an earlier one
        // would make the existence checks below meaningless and would push a new copy to the name
        // with " (2)".
        QDir(settings.BackupDir).removeRecursively();
        QDir(other).removeRecursively();
        ScriptedPrompt prompt;
        NoticeRecorder services;
        c.script(prompt);
        EXPECT_EQ(BackupDatabase(settings, QStringLiteral("0"), false, day), c.result);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(QFileInfo::exists(dated(settings.BackupDir)), c.inBackupDir);
        EXPECT_EQ(QFileInfo::exists(dated(other)), c.inOther);
        if (c.inOther) {
            EXPECT_EQ(customersIn(dated(other)), QStringLiteral("Elektro-Mont"));
        }
    }
}

// Every block must return false, and each has a prompt of its own, so that expectations do not
// carry over to the next.
TEST_P(BackupTest, InvalidFolderOrFailedCopyKeepsTheOldCopy)
{
    {
        ScriptedPrompt prompt;
        // An empty folder setting is refused with a notice even when no question is to be asked.
        settings.BackupDir.clear();
        prompt.expectNotice(
            QStringLiteral("Folder kopii zapasowych nie jest poprawny: \nSprawdź opcje programu!"));
        EXPECT_FALSE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    }
    {
        ScriptedPrompt prompt;
        // The path exists but is a plain file, so no folder can be made there.
        settings.BackupDir = m_dir.filePath(QStringLiteral("plik"));
        writeFile(settings.BackupDir, "not a folder");
        prompt.expectNotice(
            QStringLiteral("Folder kopii zapasowych nie jest poprawny: ") + settings.BackupDir);
        EXPECT_FALSE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    }
    {
        // A copy named like the database itself leaves the database as it is.
        ScriptedPrompt prompt;
        // Source and target are the same path here; comparing the bytes shows that the refused
        // copy did not truncate or rewrite the database.
        const QByteArray before = readAll(settings.DataFile);
        EXPECT_FALSE(BackupDatabase(settings, settings.DataFile, true, day));
        EXPECT_EQ(readAll(settings.DataFile), before);
        EXPECT_TRUE(module->Connected());
    }
    {
        // A database file that cannot be copied leaves an earlier copy whole.
        ScriptedPrompt prompt;
        const QString target = m_dir.filePath(QStringLiteral("kopia.mdb"));
        writeFile(target, "earlier copy");
        // The setting now points at 4096 bytes of plain text, which is no SQLite database. The
        // copy fails after the user agreed to it, and the earlier file at the target has to
        // survive.
        settings.DataFile = m_dir.filePath(QStringLiteral("tekst.mdb"));
        writeFile(settings.DataFile, QByteArray(4096, 'x'));
        prompt.expectChoose(QStringLiteral("Czy wykonać"), 0);
        prompt.expectNotice(QStringLiteral("Plik nie mógł zostać skopiowany!"));
        EXPECT_FALSE(BackupDatabase(settings, target, false, day));
        EXPECT_EQ(readAll(target), QByteArray("earlier copy"));
        // The failed attempt must not leave a temporary file beside the target either.
        EXPECT_EQ(QDir(m_dir.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files), QStringList());
    }
}

TEST_P(BackupTest, ArchivesOfTwoDatabasesAndOfAnEmptiedOneNeverReplaceEachOther)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    const QString first = dated(settings.BackupDir);
    // The bytes are kept, not just the name, so that any later change to the first archive is
    // noticed.
    const QByteArray firstBytes = readAll(first);

    // Another database of the same day: its own archive.
    const TestDatabase other = databaseAt743();
    // Opening the other database changes settings.DataFile, and with it the name that dated()
    // builds for the same day.
    ASSERT_TRUE(open(*module, other));
    ASSERT_TRUE(ExecSql(module->Connection(),
        QStringLiteral("INSERT INTO customers (firm, id_txt) VALUES ('Voltex', 'Z000002')")));
    ASSERT_TRUE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    EXPECT_NE(dated(settings.BackupDir), first);
    EXPECT_EQ(customersIn(dated(settings.BackupDir)), QStringLiteral("Voltex"));
    EXPECT_EQ(readAll(first), firstBytes);

    // A database cut to nothing, a damaged one, or one without tables is not archived at all.
    module->CloseConnection();
    const QStringList before = QDir(settings.BackupDir).entryList(QDir::Files);
    // Three files that hold no usable data. The first is empty. The second has the 16-byte SQLite
    // signature, with its length given so that the closing zero byte is kept, and 84 bytes of
    // filler, together the 100 bytes of a database header. The third is a valid database without
    // tables.
    const std::function<void()> damage[] = {
        [&] { writeFile(settings.DataFile, QByteArray()); },
        [&] { writeFile(settings.DataFile, QByteArray("SQLite format 3\0", 16) + QByteArray(84, 'x')); },
        [&] {
            QFile::remove(settings.DataFile);
            QSqlDatabase empty = openDatabase(TestDatabase { Dialect::File, settings.DataFile });
            // Setting a value in the header makes SQLite write the file, although no table is ever
            // created.
            ASSERT_TRUE(ExecSql(empty, QStringLiteral("PRAGMA user_version = 1")));
        },
    };
    // Each state is tried twice. With the question, "Tak" is followed by the notice of failure;
    // without it only the false result is expected, and no second notice is scripted.
    for (const auto& make : damage) {
        make();
        prompt.expectChoose(QStringLiteral("Czy wykonać"), 0);
        prompt.expectNotice(QStringLiteral("Plik nie mógł zostać skopiowany!"));
        EXPECT_FALSE(BackupDatabase(settings, QStringLiteral("0"), false, day));
        EXPECT_FALSE(BackupDatabase(settings, QStringLiteral("0"), true, day));
    }
    EXPECT_TRUE(prompt.allConsumed());
    // Neither a new archive nor a leftover file may appear in the folder after the six refused
    // copies.
    EXPECT_EQ(QDir(settings.BackupDir).entryList(QDir::Files), before);
    EXPECT_EQ(readAll(first), firstBytes);
}

TEST_P(BackupTest, CompactionChecksAndKeepsTheData)
{
    ScriptedPrompt prompt;
    // Removing rows first gives the compaction something to clear; the user counted below has to
    // survive it.
    ASSERT_TRUE(ExecSql(module->Connection(), QStringLiteral("DELETE FROM customers")));
    prompt.expectNotice(QStringLiteral("Kompaktowanie oraz naprawa bazy danych zostały zakończone."));
    EXPECT_TRUE(CompactDatabase(*module));
    // The module must be connected again after the compaction, as the query below goes through it.
    EXPECT_TRUE(module->Connected());
    EXPECT_EQ(one(module->Connection(), QStringLiteral("SELECT count(*) FROM users")), QStringLiteral("1"));

    // With the connection closed there is no file database at hand, so the call is refused with a
    // notice.
    module->CloseConnection();
    prompt.expectNotice(QStringLiteral("Operacja dostępna tylko dla bazy w pliku"));
    EXPECT_FALSE(CompactDatabase(*module));
}

// Runs for the file dialect alone, since the tests copy, damage and compare the database as a
// file.
INSTANTIATE_TEST_SUITE_P(File, BackupTest, ::testing::Values(Dialect::File), DialectName);

TEST(DatabaseFilesTest, RecentListKeepsTenDistinctEntries)
{
    QStringList entries;
    for (int i = 1; i <= 12; ++i)
        entries << QStringLiteral("/d/b%1.mdb").arg(i);
    // The three insertions give b1, b2, B1, b3, an empty entry, b4, b2, b5 and so on. Both repeats
    // are dropped, the first although it differs in case, and the first occurrence keeps its
    // place.
    entries.insert(2, QStringLiteral("/D/B1.MDB"));
    entries.insert(4, QString());
    entries.insert(6, QStringLiteral("/d/b2.mdb"));
    QString setting = entries.join(QLatin1Char(';'));
    // The argument is rewritten as well: it keeps ten entries including the empty one, so b10 to
    // b12 fall out, and the returned list has the nine that can be offered.
    const QStringList shown = TrimRecentFiles(setting);
    // The empty entry counts among the ten but is not offered.
    EXPECT_EQ(shown,
        (QStringList { "/d/b1.mdb", "/d/b2.mdb", "/d/b3.mdb", "/d/b4.mdb", "/d/b5.mdb", "/d/b6.mdb",
            "/d/b7.mdb", "/d/b8.mdb", "/d/b9.mdb" }));
    EXPECT_EQ(setting,
        QStringLiteral("/d/b1.mdb;/d/b2.mdb;/d/b3.mdb;;/d/b4.mdb;/d/b5.mdb;/d/b6.mdb;/d/b7.mdb;"
                       "/d/b8.mdb;/d/b9.mdb"));
}

TEST(DatabaseFilesTest, CopyNamesGetTheExtension)
{
    // Only the last extension counts, in either case, so "kopia.mdb.bak" still gets one added. An
    // empty name stays empty, so that a cancelled choice does not turn into a file called ".mdb".
    const std::pair<QString, QString> cases[] = {
        { "/k/kopia", "/k/kopia.mdb" },
        { "/k/kopia.MDB", "/k/kopia.MDB" },
        { "/k/kopia.mdb.bak", "/k/kopia.mdb.bak.mdb" },
        { "", "" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CopyFileNameWithExtension(in), out) << in.toStdString();
}

TEST(DatabaseFilesTest, RestoreMakesADatedCopyAndRefusesTheOpenFile)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("archiwum.mdb"));
    writeFile(archive, "archive");
    // The archive is made read-only, so a restored copy that took over its permissions could not
    // be written to; the check further down rules that out.
    QFile::setPermissions(archive, QFile::ReadOwner);
    const QString folder = dir.filePath(QStringLiteral("Vorlix")); // made when missing
    // A fixed time gives a fixed file name. The last call uses it again and so meets the file that
    // already exists.
    const QDateTime now(QDate(2024, 5, 10), QTime(14, 30, 5));

    // The third argument lists the open files. An archive among them is refused, and a refusal is
    // an empty path, just as for an empty archive name.
    EXPECT_EQ(RestoreDatabaseCopy(archive, folder, { archive }, now), QString());
    EXPECT_EQ(RestoreDatabaseCopy(QString(), folder, {}, now), QString());

    const QString restored
        = RestoreDatabaseCopy(archive, folder, { dir.filePath(QStringLiteral("open.mdb")) }, now);
    // The time is written with hyphens, 14-30-05, because a colon is not allowed in Windows file
    // names.
    EXPECT_EQ(restored, folder + QStringLiteral("/vorlix-pobrane-2024-05-10 14-30-05.mdb"));
    EXPECT_EQ(readAll(restored), QByteArray("archive"));
    EXPECT_TRUE(QFileInfo(restored).isWritable());
    // Never over an existing file.
    EXPECT_EQ(RestoreDatabaseCopy(archive, folder, {}, now), QString());
}

} // namespace
