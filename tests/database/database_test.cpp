// The database module: creation, upgrade, refusal and the connection loop.

#include "database/backup.h"
#include "databasetestsupport.h"
#include "shell/messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

using DatabaseModuleTest = DatabaseTest;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString tableCount(const QSqlDatabase& db, Dialect dialect)
{
    return one(db,
        dialect == Dialect::File ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                                  " AND name NOT LIKE 'sqlite_%'")
                                 : QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                                  "table_schema = current_schema()"));
}

QString columnCount(const QSqlDatabase& db, Dialect dialect)
{
    return one(db,
        dialect == Dialect::File
            ? QStringLiteral("SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) c"
                             " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'")
            : QStringLiteral(
                "SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema()"));
}

TEST_P(DatabaseModuleTest, EmptyDatabaseAcceptedIsCreatedAt743)
{
    const TestDatabase where = freshDatabase();
    if (dialect() == Dialect::File)
        QFile(where.file).open(QIODevice::WriteOnly);
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(QStringLiteral("settings")); // no settings table yet
    ASSERT_TRUE(open(*module, where));
    prompt.expectAsk(QStringLiteral("Baza danych jest pusta, czy utworzyć strukturę?"), Prompt::Yes);
    prompt.expectNotice(QStringLiteral("Utworzono nową bazę danych. Połącz się z nową bazą."));
    // Found empty, it stays open at 743 until the user connects to it anew.
    EXPECT_FALSE(module->CreateSchemaIfEmpty(connectionType()));
    const QSqlDatabase db = module->Connection();
    EXPECT_EQ(tableCount(db, dialect()), QStringLiteral("44"));
    EXPECT_EQ(columnCount(db, dialect()), QStringLiteral("509"));
    EXPECT_EQ(one(db, QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("743"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(DatabaseModuleTest, NewDatabaseFromTheDialogIsOpenedAtCurrentVersion)
{
    ScriptedPrompt prompt;
    auto module = makeModule();
    const TestDatabase where = freshDatabase();
    // On the server the module makes the catalog itself; its name needs quoting.
    const QString newName = where.database + QStringLiteral("_New\"Name");
    settings.LastDataFiles = QStringLiteral("old.mdb");
    dialog->steps.push_back([&](const DBOpenChoice& shown) {
        DBOpenChoice c = shown;
        c.result = DBOpenChoice::Create;
        c.connectionType = connectionType();
        c.server = where.host;
        c.catalog = newName;
        c.user = where.user;
        return c;
    });
    if (dialect() == Dialect::File)
        prompt.expectInput(where.file.left(where.file.size() - 4) + QStringLiteral(".dat")); // takes ".mdb"
    // Asked to create, the module neither asks again nor sends the user back to the dialog.
    ASSERT_EQ(module->ConnectDatabase(false), 1);

    const QSqlDatabase db = module->Connection();
    EXPECT_EQ(one(db, QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("772"));
    EXPECT_TRUE(settings.ShowTipOfTheDay);
    const bool file = dialect() == Dialect::File;
    EXPECT_EQ(one(db, QStringLiteral("SELECT param_str FROM settings WHERE param_name = 'nologin'")),
        file ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(settings.LoginMode, file ? 1 : 0);
    EXPECT_EQ(settings.LoggedUserName, file ? QStringLiteral("Administrator") : QStringLiteral("Brak"));
    EXPECT_EQ(one(db, QStringLiteral("SELECT id FROM users WHERE lastname = 'Administrator'")),
        file ? QStringLiteral("5") : QStringLiteral("1"));
    if (file) {
        EXPECT_EQ(settings.DataFile, where.file);
        EXPECT_EQ(settings.LastDataFiles, where.file + QStringLiteral(";old.mdb"));
        EXPECT_EQ(module->GetDatabaseName(), where.file);
    } else {
        EXPECT_EQ(settings.SQLDatabase, newName);
        EXPECT_EQ(settings.LastDataFiles, QStringLiteral("old.mdb"));
        EXPECT_EQ(module->GetDatabaseName(), where.host + QStringLiteral("\\") + newName);
    }

    // The shared dictionaries are open, in the ids and order of a new database.
    module->p_kind_sql->SetIndexFieldNames(QStringLiteral("pos"));
    QStringList symbols;
    for (module->p_kind_sql->First(); !module->p_kind_sql->Eof(); module->p_kind_sql->Next())
        symbols << module->p_kind_sql->FieldByName(QStringLiteral("symbol")).AsString();
    ASSERT_EQ(symbols.size(), 39);
    EXPECT_EQ(symbols.mid(0, 4), (QStringList { "UNI", "OGL", "SPR", "RIURZ" }));
    EXPECT_EQ(symbols.mid(37), (QStringList { "BKR", "TEXT" }));
    EXPECT_EQ(module->acl_sql->Lookup(QStringLiteral("id"), 2, QStringLiteral("description")).toString(),
        QStringLiteral("Wybór bazy danych"));
    EXPECT_EQ(one(db, QStringLiteral("SELECT description FROM p_earth_type WHERE id = 4")),
        QStringLiteral("ława fundamentowa"));
}

TEST_P(DatabaseModuleTest, NewerDatabaseIsRefusedAndClosed)
{
    const TestDatabase where = databaseAt743();
    {
        QSqlDatabase db = openDatabase(where);
        ASSERT_TRUE(
            ExecSql(db, QStringLiteral("UPDATE settings SET param_int = 773 WHERE param_name = 'number'")));
        db.close();
    }
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(
        QStringLiteral("Baza danych została opracowana nowszą wersją programu. Praca z tą bazą nie "
                       "jest możliwa! Zainstaluj najnowszą wersję ze strony: www.brindlewerk.pl!\n\n"
                       "Wersja bazy danych: 773. Wersja programu: 772"));
    storeConnection(where);
    dialog->steps.push_back([](const DBOpenChoice& shown) {
        DBOpenChoice c = shown;
        c.result = DBOpenChoice::Closed;
        return c;
    });
    EXPECT_EQ(module->ConnectDatabase(true), 0);
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(module->GetDatabaseName(), QStringLiteral("Brak"));
    QSqlDatabase db = openDatabase(where);
    EXPECT_EQ(one(db, QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("773"));
}

TEST_P(DatabaseModuleTest, UpgradeItemsRunInOrderAndAFailedOneIsNotRecorded)
{
    const TestDatabase where = databaseAt743();
    ScriptedPrompt prompt;
    auto module = makeModule();
    auto& scripts = dialect() == Dialect::File ? module->MDBScripts : module->SQLScripts;
    scripts.push_back(
        { QStringLiteral("743 => 750"), 750, { QStringLiteral("CREATE TABLE up750 (id INTEGER)") } });
    scripts.push_back({ QStringLiteral("750 => 760"), 760,
        { QStringLiteral("CREATE TABLE up760 (id INTEGER)"),
            QStringLiteral("INSERT INTO no_such_table VALUES (1)") } });
    scripts.push_back(
        { QStringLiteral("760 => 770"), 770, { QStringLiteral("CREATE TABLE up770 (id INTEGER)") } });
    // One notice: the program's words with the database's text beneath.
    prompt.expectNotice(QStringLiteral("Wystąpił problem podczas aktualizacji bazy danych z wersji 750\n"));
    EXPECT_FALSE(open(*module, where));
    ASSERT_EQ(prompt.log().size(), 1);
    EXPECT_TRUE(prompt.log().front().contains(QStringLiteral("no_such_table")));
    EXPECT_FALSE(module->Connected());
    {
        QSqlDatabase db = openDatabase(where);
        EXPECT_EQ(one(db, QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
            QStringLiteral("750"));
        EXPECT_EQ(one(db, QStringLiteral("SELECT count(*) FROM up750")), QStringLiteral("0"));
        // The failed item was rolled back whole: its first table is not there.
        EXPECT_FALSE(db.tables().contains(QStringLiteral("up760")));
        EXPECT_TRUE(db.tables().contains(QStringLiteral("up750")));
        db.close();
    }
    // Mended, the next opening continues with the failed item.
    scripts[2].Lines = QStringList { QStringLiteral("CREATE TABLE up760 (id INTEGER)") };
    ASSERT_TRUE(open(*module, where));
    const QSqlDatabase db = module->Connection();
    EXPECT_EQ(one(db, QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("772"));
    EXPECT_EQ(one(db, QStringLiteral("SELECT count(*) FROM up770")), QStringLiteral("0"));
}

TEST_P(DatabaseModuleTest, EmptyDatabaseDeclinedIsClosed)
{
    const TestDatabase where = freshDatabase();
    if (dialect() == Dialect::File)
        QFile(where.file).open(QIODevice::WriteOnly);
    ScriptedPrompt prompt;
    auto module = makeModule();
    prompt.expectNotice(QStringLiteral("settings")); // no settings table yet, and nothing is creating one
    ASSERT_TRUE(open(*module, where));
    prompt.expectAsk(QStringLiteral("Baza danych jest pusta"), Prompt::No);
    EXPECT_FALSE(module->CreateSchemaIfEmpty(connectionType()));
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(module->GetDatabaseName(), QStringLiteral("brak"));
}

VORLIX_ON_BOTH_DIALECTS(DatabaseModuleTest);

// Files the module must not open as its database.
class DatabaseFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    TSettings settings;
};

TEST_F(DatabaseFileTest, AccessFilesAndMissingFilesAreRefused)
{
    ScriptedPrompt prompt;
    TDataProt module(settings);
    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } cases[] = {
        { "jet.mdb", QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20), "Microsoft Access" },
        { "ace.mdb", QByteArray("\x00\x01\x00\x00Standard ACE DB\x00", 20), "Microsoft Access" },
        { "text.mdb", QByteArray("just some text"), "nie jest bazą danych" },
        { "missing.mdb", QByteArray(), "Nie można otworzyć pliku bazy danych" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (!c.content.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        prompt.expectNotice(QString::fromUtf8(c.message));
        EXPECT_FALSE(module.OpenConnection(0, path, {}, {}, {}));
        EXPECT_FALSE(module.Connected());
        EXPECT_EQ(QFile(path).size(), c.content.size()); // untouched, and a missing one not created
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.mdb"))));
}

TEST_F(DatabaseFileTest, CreatingOverAnExistingFileReplacesItOnlyWhenAskedAndNeverTheOpenOne)
{
    ScriptedPrompt prompt;
    TDataProt module(settings);
    const QString path = dir.filePath(QStringLiteral("baza.mdb"));
    ASSERT_TRUE(module.CreateJetDatabase(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    writeBytes(path, "old content");
    prompt.expectAsk(QStringLiteral("Plik już istnieje! Czy chcesz go usunć?"), Prompt::No);
    EXPECT_FALSE(module.CreateJetDatabase(path));
    EXPECT_EQ(FileChecksum(path), Checksum(QByteArray("old content")));
    prompt.expectAsk(QStringLiteral("Plik już istnieje!"), Prompt::Yes);
    EXPECT_TRUE(module.CreateJetDatabase(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("baza.mdb") });
}

using OpenFileTest = DatabaseTest;

TEST_P(OpenFileTest, CreatingOverTheOpenDatabaseIsRefusedAndLeavesItWhole)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModule();
    const TestDatabase where = databaseAt743();
    ASSERT_TRUE(open(*module, where));
    ASSERT_TRUE(ExecSql(module->Connection(),
        QStringLiteral("INSERT INTO customers (firm, id_txt) VALUES ('Elektro-Mont', 'Z000001')")));
    const QByteArray before = FileChecksum(where.file);

    // Through the dialog's "create", under the open file's own name, another spelling and a link.
    const QString otherSpelling
        = QFileInfo(where.file).path() + QStringLiteral("/./") + QFileInfo(where.file).fileName();
    const QString link = QFileInfo(where.file).path() + QStringLiteral("/link.mdb");
    ASSERT_TRUE(QFile::link(where.file, link));
    for (const QString& name : { where.file, otherSpelling, link }) {
        SCOPED_TRACE(name.toStdString());
        prompt.allowNotices(false);
        dialog->steps.push_back([](const DBOpenChoice& shown) {
            DBOpenChoice c = shown;
            c.result = DBOpenChoice::Create;
            return c;
        });
        prompt.expectInput(name);
        prompt.expectNotice(
            QStringLiteral("Otwarta baza danych nie może zostać zastąpiona nową bazą:\n") + name);
        dialog->steps.push_back([&](const DBOpenChoice& shown) {
            EXPECT_NE(shown.file, QString()); // the dialog comes back with the working database
            DBOpenChoice c = shown;
            c.result = DBOpenChoice::Closed;
            return c;
        });
        EXPECT_EQ(module->ConnectDatabase(false), 0);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_TRUE(module->Connected());
        EXPECT_EQ(one(module->Connection(), QStringLiteral("SELECT firm FROM customers")),
            QStringLiteral("Elektro-Mont"));
    }
    module->CloseConnection();
    EXPECT_EQ(FileChecksum(where.file), before);
}

TEST_P(OpenFileTest, AFileAnotherCopyHoldsOpenIsNeitherReplacedNorBackedUpOver)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto holder = makeModule(); // stands for another running copy: its own open file description
    const TestDatabase where = databaseAt743();
    ASSERT_TRUE(open(*holder, where));
    const QByteArray before = FileChecksum(where.file);

    TDataProt other(settings);
    prompt.allowNotices(false);
    prompt.expectNotice(QStringLiteral("Otwarta baza danych nie może zostać zastąpiona nową bazą:\n") + where.file);
    EXPECT_FALSE(other.CreateJetDatabase(where.file));
    QString error;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.mdb"));
    ASSERT_TRUE(QFile::copy(where.file, source));
    EXPECT_FALSE(CopyDatabaseFile(source, where.file, &error, true));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Otwarta baza danych"))) << error.toStdString();
    EXPECT_EQ(FileChecksum(where.file), before);

    // Once that copy lets go, the file is an ordinary one again.
    holder->CloseConnection();
    EXPECT_FALSE(DatabaseOpenMarker::isHeld(where.file));
    prompt.expectAsk(QStringLiteral("Plik już istnieje!"), Prompt::Yes);
    EXPECT_TRUE(other.CreateJetDatabase(where.file));
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, OpenFileTest, ::testing::Values(Dialect::File), DialectName);

TEST_P(DatabaseModuleTest, FailedServerConnectionKeepsTheWorkingOne)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModule();
    const TestDatabase where = databaseAt743();
    ASSERT_TRUE(open(*module, where));
    ASSERT_TRUE(module->acl_sql->Open());
    const QString name = module->GetDatabaseName();
    prompt.allowNotices(false);
    // Nothing listens on port 1.
    const QString notAnswering = LoadStr(91752).arg(QStringLiteral("„127.0.0.1:1”"));
    prompt.expectNotice(notAnswering);
    EXPECT_FALSE(module->OpenConnection(1, QStringLiteral("127.0.0.1:1"), QStringLiteral("VORLIX"),
        QStringLiteral("vorlix"), QStringLiteral("secret")));
    // The driver's own text comes beneath the program's words.
    const QString shown = prompt.log().last();
    EXPECT_TRUE(shown.startsWith(notAnswering + QLatin1Char('\n'))) << shown.toStdString();
    EXPECT_GT(shown.size(), notAnswering.size() + 1);
    EXPECT_TRUE(module->Connected());
    EXPECT_EQ(module->GetDatabaseName(), name);
    EXPECT_EQ(module->DatabaseDialect(), dialect());
    EXPECT_EQ(settings.LastConnectionType, connectionType());
    EXPECT_EQ(one(module->Connection(), QStringLiteral("SELECT count(*) FROM users")), QStringLiteral("1"));
    EXPECT_TRUE(module->acl_sql->Active());

    // Creating a catalog there fails the same way: the program's words, the driver's beneath.
    prompt.expectNotice(notAnswering);
    EXPECT_FALSE(module->CreateServerDatabase(
        QStringLiteral("127.0.0.1:1"), QStringLiteral("NOWA"), QStringLiteral("vorlix"), QStringLiteral("secret")));
    EXPECT_GT(prompt.log().last().size(), notAnswering.size() + 1);
}

TEST(PromptDBOpenDialog, AsksUntilTheChoiceIsComplete)
{
    ScriptedPrompt prompt;
    PromptDBOpenDialog dialog;
    DBOpenChoice shown;
    shown.file = QStringLiteral("/data/baza.mdb");
    // A copy without a name keeps the dialog; a name gets ".mdb".
    prompt.expectChoose(QStringLiteral("/data/baza.mdb"), 2).expectInput(QString());
    prompt.expectChoose(QStringLiteral("Otwieranie bazy danych"), 2).expectInput(QStringLiteral("/kopie/k1"));
    DBOpenChoice c = dialog.Execute(shown);
    EXPECT_EQ(c.result, DBOpenChoice::SaveCopy);
    EXPECT_EQ(c.copyFileName, QStringLiteral("/kopie/k1.mdb"));
    prompt.expectChoose(QStringLiteral("Otwieranie"), 0).expectInput(QStringLiteral("/inna/b.mdb"));
    c = dialog.Execute(shown);
    EXPECT_EQ(c.result, DBOpenChoice::Connect);
    EXPECT_EQ(c.file, QStringLiteral("/inna/b.mdb"));
    prompt.expectChoose(QStringLiteral("Otwieranie"), -1);
    EXPECT_EQ(dialog.Execute(shown).result, DBOpenChoice::Closed);
}

} // namespace
