// Protocols imported from a second database (a file, or a server database
// on the server dialect) into the open database.

#include "base/appservices.h"
#include "database/bckdataprot.h"
#include "database/sourceimport.h"
#include "databasetestsupport.h"
#include "protocoltestsupport.h"
#include "sourcetestsupport.h"

#include <QCryptographicHash>
#include <QFile>

namespace
{

using namespace vorlix;
using namespace vorlix::test;

// Keeps the status texts the main window would show.
class StatusRecorder : public NullAppServices
{
public:
    // The user name is dropped. Later calls overwrite earlier ones, so a test reads the texts as
    // the last update left them.
    void SetStatusTexts(int alarms, const QString& user, const QString& database) override
    {
        Alarms = alarms;
        Database = database;
    }
    int Alarms = 0;
    QString Database;
};

// The target is the open database behind exec, count and value, while a source is a separate
// database passed around as a path or catalog name. The helpers choose by dialect(), so one test
// body serves both kinds.
class SourceImportTest : public ProtocolTest
{
protected:
    // A source of the test's dialect: a file path or a server catalog.
    QString sourceFile(bool upgrade)
    {
        if (dialect() == Dialect::Server)
            return SeedSourceServer(upgrade);
        // The counter gives each file a name of its own, source1.mdb and then source2.mdb, so a
        // test can seed another source while an earlier one is still open.
        return SeedSourceFile(m_sourceDir.filePath(QStringLiteral("source%1.mdb").arg(++m_files)), upgrade);
    }
    bool openSource(TbckDataProt& source, const QString& where)
    {
        if (dialect() == Dialect::File)
            return source.OpenSourceDatabase(where);
        PgServer* server = PgServer::instance();
        // Without a server the opening counts as failed and the null pointer is not followed.
        return server && source.OpenSourceServer(server->host(), where, server->user(), QString());
    }
    QString shownName(const QString& where) const
    {
        // The name under which a source appears in FileName and in messages: the plain path for a
        // file, host\catalog for a server database.
        return dialect() == Dialect::File ? where : PgServer::instance()->host() + QLatin1Char('\\') + where;
    }
    // A statement on the source itself, with a connection of its own.
    void execOnSource(const QString& where, const QString& sql)
    {
        QSqlDatabase s;
        if (dialect() == Dialect::File) {
            s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("src"));
            s.setDatabaseName(where);
        } else {
            s = PgServer::instance()->connection(where, QStringLiteral("src"));
        }
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(s.open());
        QString error;
        EXPECT_TRUE(ExecSql(s, sql, {}, &error)) << error.toStdString();
        s.close();
        // Qt keeps a connection in use as long as a QSqlDatabase refers to it, so the handle is
        // cleared before the name is removed. The next call can then register "src" again.
        s = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("src"));
    }
    // What must not change in an older source: the file's bytes, or the
    // server database's version and rows.
    QByteArray fingerprint(const QString& where)
    {
        // The checksum covers the whole file, so a write that changes no row, such as one in the
        // header, would show too.
        if (dialect() == Dialect::File)
            return FileChecksum(where);
        QSqlDatabase s = PgServer::instance()->connection(where, QStringLiteral("print"));
        EXPECT_TRUE(s.open());
        QString error;
        // Joins the integer settings, the number of protocols and the number of columns with
        // slashes. ORDER BY id keeps the settings text the same between two calls, and the column
        // count reveals an upgrade that adds columns without touching rows. Settings with a null
        // param_int drop out, because string_agg skips nulls.
        const auto text = SelectValue(s,
            QStringLiteral("SELECT (SELECT string_agg(param_name || '=' || param_int, ',' ORDER BY id) FROM "
                           "settings) || '/' || (SELECT count(*) FROM prot) || '/' || (SELECT count(*) FROM "
                           "information_schema.columns WHERE table_schema = 'public')"),
            {}, &error);
        s.close();
        s = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("print"));
        return text ? text->toString().toUtf8() : error.toUtf8();
    }
    // Elmont and its Hala A exist before the import, so a source protocol for the same firm and
    // object has to be linked to these rows. Call it before importing; targetCustomer stays -1
    // otherwise.
    void seedTarget()
    {
        exec(QStringLiteral("INSERT INTO customers (firm) VALUES ('Elmont')"));
        targetCustomer = count(QStringLiteral("SELECT max(id) FROM customers"));
        exec(QStringLiteral("INSERT INTO objects (customer_id, description) VALUES (:C, 'Hala A')"),
            { { QStringLiteral("C"), targetCustomer } });
    }
    QTemporaryDir m_sourceDir;
    int m_files = 0;
    int targetCustomer = -1;
};

// Answers the upgrade question first with No and then with Yes. The fingerprint is taken before
// the first opening and compared after Close, so it spans the refusal, the upgrade of the copy,
// the reading and the closing.
TEST_P(SourceImportTest, OlderSourceIsReadFromUpgradedCopyAndLeftUnchanged)
{
    const QString where = sourceFile(false);
    const QByteArray before = fingerprint(where);
    TbckDataProt source(settings, module.get());
    // No is a refusal, not a request to read the old version as it is: the notice follows and the
    // source stays closed.
    prompt.expectAsk(QStringLiteral("zostanie uaktualniona"), Prompt::No)
        .expectNotice(QStringLiteral("bez zmian"));
    EXPECT_FALSE(openSource(source, where));
    EXPECT_FALSE(source.IsOpen());

    // The copy's upgrade leaves the status bar naming the working database.
    StatusRecorder status;
    // The recorder is a local object behind a global pointer. The previous services go back right
    // after the opening and before the ASSERT, so a failed test cannot leave the pointer aimed at
    // a destroyed object.
    AppServices* previous = AppServices::install(&status);
    prompt.expectAsk(QStringLiteral("zostanie uaktualniona"), Prompt::Yes);
    const bool opened = openSource(source, where);
    AppServices::install(previous);
    ASSERT_TRUE(opened);
    EXPECT_EQ(status.Database, module->GetDatabaseName());
    EXPECT_EQ(status.Alarms, module->AlarmCount());
    EXPECT_EQ(source.FileName, shownName(where));
    EXPECT_EQ(source.ConnectionType, dialect() == Dialect::Server ? 1 : 0);
    std::vector<SourceProtocol> list;
    QString error;
    ASSERT_TRUE(source.ReadProtocols(&list, &error)) << error.toStdString();
    // ASSERT rather than EXPECT, since a shorter list would be indexed out of range by the next
    // checks.
    ASSERT_EQ(list.size(), 2u); // the deleted one too
    EXPECT_EQ(list[0].numberCalc, QStringLiteral("A/7"));
    EXPECT_EQ(list[1].numberCalc, QStringLiteral("12/2023"));
    source.Close();
    EXPECT_EQ(fingerprint(where), before);
    if (dialect() == Dialect::Server) {
        // The server copy went with the connection.
        EXPECT_EQ(
            count(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname LIKE 'vorlix_import_%'")),
            0);
    }

    // A cancelled choice keeps the open source; a newer one is refused with its version.
    ASSERT_TRUE(openSource(source, sourceFile(true)));
    // The empty answer stands for a cancelled choice. The call still returns true because the
    // source opened before it remains usable.
    prompt.expectInput(QString());
    EXPECT_TRUE(source.OpenSourceDatabase(QString()));
    const QString newer = sourceFile(true);
    // The version is stored as a whole number, hundredths included: 780 is shown as 7.80 in the
    // notice.
    execOnSource(newer, QStringLiteral("UPDATE settings SET param_int = 780 WHERE param_name = 'number'"));
    prompt.expectNotice(QStringLiteral("Wersja bazy archiwum: 7.80"));
    // Unlike the cancelled choice above, a refused source also ends the one that was open, and
    // FileName is emptied with it.
    EXPECT_FALSE(openSource(source, newer));
    EXPECT_FALSE(source.IsOpen());
    EXPECT_TRUE(source.FileName.isEmpty());
}

TEST(SourceNumberTest, NumberWithYear)
{
    // With nonoparse 0 the year of the date is appended, so 12 becomes 12/2023. With 1 the text is
    // returned as it is: 12/X does not turn into 12/X/2023. A null date counts as the year 1899.
    const struct {
        int nonoparse;
        QString text;
        QDateTime date;
        QString expected;
    } cases[] = {
        { 0, QStringLiteral("12"), day(2023, 5, 1), QStringLiteral("12/2023") },
        { 1, QStringLiteral("12/X"), day(2023, 5, 1), QStringLiteral("12/X") },
        { 0, QStringLiteral("3"), QDateTime(), QStringLiteral("3/1899") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TbckDataProt::NumberCalc(c.nonoparse, c.text, c.date), c.expected) << c.text.toStdString();
}

// Imports protocol 1 with a new number and a chosen status, protocol 2 with a new number only, and
// protocol 1 again with neither. The repeated import makes a protocol of its own but must reuse
// the catalogue rows that the first one brought.
TEST_P(SourceImportTest, ProtocolsArriveWithMatchedCataloguesAndNewNumbers)
{
    seedTarget();
    const int status = module->FindOrCreateStatus(QStringLiteral("Wybrany"), true);
    TbckDataProt source(settings);
    ASSERT_TRUE(openSource(source, sourceFile(true)));
    SourceImport import(*module, source);
    const QDate today = QDate::currentDate();
    // The value passed on is the number the protocol receives. A gets n1; the second call below
    // runs after A is stored, so B gets n1 + 1. Reading it once for both would give them the same
    // number.
    const int n1 = module->LastProtocolNumberOfYear(today);
    const int a = import.ImportProtocol(1, n1, status);
    ASSERT_GT(a, 0) << import.LastError().toStdString();
    const int b = import.ImportProtocol(2, module->LastProtocolNumberOfYear(today), 0);
    ASSERT_GT(b, 0) << import.LastError().toStdString();
    // Zero for the number and zero for the status mean that the source's own are kept.
    const int c = import.ImportProtocol(1, 0, 0);
    ASSERT_GT(c, 0) << import.LastError().toStdString();
    EXPECT_EQ(
        import.ImportedIds, QStringList({ QString::number(a), QString::number(b), QString::number(c) }));
    // Elmont is matched and adds nothing; the flag is set by Nowa Firma, which comes with protocol
    // 2.
    EXPECT_TRUE(import.CustomersAdded);
    EXPECT_TRUE(import.ProtectionsAdded);

    const QVariantMap A { { QStringLiteral("I"), a } }, B { { QStringLiteral("I"), b } },
        C { { QStringLiteral("I"), c } };
    // Matched customer and object, consecutive numbers, the chosen status, the flags kept.
    EXPECT_EQ(count(QStringLiteral("SELECT customer_id FROM prot WHERE id = :I"), A), targetCustomer);
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT o.description FROM prot p JOIN objects o ON o.id = p.object_id WHERE p.id = :I"),
            A),
        QStringLiteral("Hala A"));
    // Still one Elmont after two imports of its protocol: the match links to the existing row and
    // makes no second one.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM customers WHERE firm = 'Elmont'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"), A), QString::number(n1));
    EXPECT_EQ(
        value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"), B), QString::number(n1 + 1));
    EXPECT_EQ(count(QStringLiteral("SELECT status_id FROM prot WHERE id = :I"), A), status);
    EXPECT_EQ(count(QStringLiteral("SELECT printed FROM prot WHERE id = :I"), A), 1);
    // A protocol deleted in the source arrives as deleted and does not come back to life in the
    // target.
    EXPECT_EQ(count(QStringLiteral("SELECT deleted FROM prot WHERE id = :I"), B), 1);
    // Without a new number the source's number and date stay; the source status is found by name.
    EXPECT_EQ(value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"), C), QStringLiteral("12"));
    EXPECT_TRUE(value(QStringLiteral("SELECT print_date FROM prot WHERE id = :I"), C)
                    .startsWith(QStringLiteral("2023-04-05")));
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT s.description FROM prot p JOIN p_status s ON s.id = p.status_id WHERE p.id = :I"),
            C),
        QStringLiteral("Zlecone"));
    // The new customer and its object.
    EXPECT_EQ(value(QStringLiteral("SELECT c.firm FROM prot p JOIN objects o ON o.id = p.object_id JOIN "
                                   "customers c ON c.id = o.customer_id WHERE p.id = :I"),
                  B),
        QStringLiteral("Nowa Firma"));

    // The performer arrives once, without access level or password; the meter once.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM users WHERE lastname = 'Kowal'")), 1);
    // Performers share the users table with the program's logins, so a copied level would bring
    // rights into the target.
    EXPECT_EQ(
        value(QStringLiteral("SELECT isadmin FROM users WHERE lastname = 'Kowal'")), QStringLiteral("0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT password FROM users WHERE lastname = 'Kowal'")), QStringLiteral("NULL"));
    // Checked on C, the second import of protocol 1: finding Kowal already present must still
    // produce the link to him.
    EXPECT_EQ(
        count(QStringLiteral(
                  "SELECT count(*) FROM p_users pu JOIN users u ON u.id = pu.user_id WHERE pu.p_id = :I"),
            C),
        1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM p_meters pm JOIN meters m ON m.id = pm.meter_id "
                                   "WHERE pm.p_id = :I AND m.serial = 'A1'"),
                  A),
        1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM meters WHERE serial = 'A1'")), 1);

    // The device came with its point; the rows point at it; the nodes are the target's own.
    const int device
        = count(QStringLiteral("SELECT id FROM protections WHERE description = 'B16' AND type = 0"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM protections WHERE description = 'B16'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM protections_ia WHERE protection_id = :D"),
                  { { QStringLiteral("D"), device } }),
        1);
    // The measured row refers to the device by id. The source's id means nothing here, so ref1 has
    // to hold the id the device received in the target.
    EXPECT_EQ(
        count(QStringLiteral("SELECT ref1 FROM m_values WHERE p_id = :I AND string1 = 'B16'"), A), device);
    // The stored value is 0.25; multiplied by 100 it becomes 25, which count can compare as a
    // whole number.
    EXPECT_EQ(
        count(QStringLiteral("SELECT value1 * 100 FROM m_values WHERE p_id = :I AND string1 = 'B16'"), A),
        25);
    // A and C come from the same source protocol, so both must show the same rows. The joins
    // compare node and protocol together: a row still carrying a source node, or one of the other
    // import, would fall out of the count.
    for (const auto& p : { A, C }) {
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM m_values v JOIN prot_struct s ON s.node_id = "
                                       "v.struct_id AND s.prot_id = v.p_id WHERE v.p_id = :I"),
                      p),
            2);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot_struct c JOIN prot_struct r ON r.node_id = "
                                       "c.parent_node_id AND r.prot_id = c.prot_id WHERE c.prot_id = :I"),
                      p),
            1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM p_nextdates WHERE p_id = :I"), p), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM documents WHERE prot_id = :I"), p), 1);
    }
    // A and C were copied from the same source nodes, so reused node numbers would make the
    // distinct count smaller than the row count.
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT node_id) FROM prot_struct")),
        count(QStringLiteral("SELECT count(*) FROM prot_struct")));
}

// Interrupts an import in two ways, by a stop request and by a failing insert, and compares row
// counts from six tables before and after each.
TEST_P(SourceImportTest, FailureOrStopInTheMiddleLeavesNoTrace)
{
    TbckDataProt source(settings);
    ASSERT_TRUE(openSource(source, sourceFile(true)));
    // One text of six counts, so a single comparison covers the protocol, its values and nodes,
    // and the catalogues an import can extend.
    const QString tables = QStringLiteral(
        "SELECT (SELECT count(*) FROM prot) || '/' || (SELECT count(*) FROM m_values) || '/' || "
        "(SELECT count(*) FROM customers) || '/' || (SELECT count(*) FROM protections) || '/' || "
        "(SELECT count(*) FROM users) || '/' || (SELECT count(*) FROM prot_struct)");
    const QString before = value(tables);
    {
        SourceImport import(*module, source);
        // Counts how often the import asks. The first five answers are false and the sixth is
        // true, so the stop comes after work has begun.
        int rows = 0;
        import.StopRequested = [&] { return ++rows > 5;
    };
    EXPECT_EQ(import.ImportProtocol(1, 0, 0), -1);
    // Both a stop and a failure return -1; the empty error text is what tells the user's stop from
    // a failure.
    EXPECT_TRUE(import.LastError().isEmpty());
    EXPECT_EQ(value(tables), before);
}
// Makes the insert into p_nextdates fail, a table that belongs to the protocol, so rows already
// written to other tables have to be taken back.
failOn(QStringLiteral("INSERT"), QStringLiteral("p_nextdates"));
SourceImport import(*module, source);
EXPECT_EQ(import.ImportProtocol(1, 0, 0), -1);
EXPECT_TRUE(import.LastError().contains(QStringLiteral("injected"))) << import.LastError().toStdString();
// An id is listed only for a protocol that was really stored; otherwise the list would name a row
// that was rolled back.
EXPECT_TRUE(import.ImportedIds.isEmpty());
EXPECT_EQ(value(tables), before);
// A protocol no longer in the source writes nothing and says why.
EXPECT_EQ(import.ImportProtocol(999, 0, 0), -1);
EXPECT_EQ(import.LastError(), QStringLiteral("Protokołu nie ma w bazie źródłowej."));
EXPECT_EQ(value(tables), before);
}

// Each refusal must show exactly one notice, leave the source closed and leave the target's counts
// as they were. For files the bytes must stay unchanged too.
TEST_P(SourceImportTest, DamagedOrForeignSourcesAreRefusedWithOneMessageNamingThem)
{
    const QString tables = QStringLiteral("SELECT (SELECT count(*) FROM prot) || '/' || (SELECT count(*) FROM "
                                          "customers) || '/' || (SELECT count(*) FROM settings)");
    const QString before = value(tables);
    TbckDataProt source(settings, module.get());
    // A server catalog has no file to cut or alter, so only the foreign database is tried there
    // and the test ends early.
    if (dialect() == Dialect::Server) {
        PgServer* server = PgServer::instance();
        const QString other = server->createDatabase();
        execOnSource(other, QStringLiteral("CREATE TABLE photos (id INTEGER, name TEXT)"));
        prompt.expectNotice(QStringLiteral("To nie jest baza danych programu VORLIX+:\n") + shownName(other));
        EXPECT_FALSE(openSource(source, other));
        EXPECT_FALSE(source.IsOpen());
        EXPECT_EQ(prompt.log().size(), 1);
        EXPECT_EQ(value(tables), before);
        return;
    }
    const QString good = sourceFile(true);
    QByteArray bytes;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    int protRoot = 0;
    {
        QSqlDatabase s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("root"));
        s.setDatabaseName(good);
        ASSERT_TRUE(s.open());
        // SQLite keeps the number of the page where a table's tree begins in sqlite_master; it is
        // needed to damage exactly this table.
        protRoot = SelectValue(s, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'prot'"))
                       ->toInt();
        s.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("root"));
    // The SQLite header stores the page size at offset 16, high byte first: bytes 0x10 and 0x00
    // give 4096. The uchar casts keep a byte of 0x80 or more from turning negative.
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    QByteArray oneByte = bytes;
    // Pages are numbered from 1, so with 4096-byte pages page 5 begins at 4 * 4096 = 16384. The
    // first byte there is the page type, and 0 is no valid type. The file header stays intact, so
    // the damage lies only in the table's own page.
    oneByte[qsizetype(protRoot - 1) * pageSize] = '\x00';
    QByteArray foreign;
    {
        const QString path = m_sourceDir.filePath(QStringLiteral("photos.db"));
        QSqlDatabase s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        s.setDatabaseName(path);
        ASSERT_TRUE(s.open());
        ASSERT_TRUE(ExecSql(s, QStringLiteral("CREATE TABLE photos (id INTEGER, name TEXT)")));
        s.close();
        // The handle is still in scope here, so it is cleared by hand. For "root" above, the end
        // of the block did that before the removal.
        s = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        foreign = f.readAll();
    }
    const char* damaged = "Plik bazy danych jest uszkodzony i nie może zostać otwarty:";
    const char* notOurs = "To nie jest baza danych programu VORLIX+:";
    // A cut file and one with a single wrong byte count as damaged. A sound SQLite file with other
    // tables and a plain text file are both told as not ours, so the user is not sent to repair a
    // file that never belonged to the program.
    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } cases[] = {
        { "first 8 KB.mdb", bytes.left(8192), damaged },
        { "one byte.mdb", oneByte, damaged },
        { "another program.mdb", foreign, notOurs },
        { "text.mdb", QByteArray("just some text"), notOurs },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_sourceDir.filePath(QString::fromUtf8(c.name));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        prompt.expectNotice(QString::fromUtf8(c.message) + QLatin1Char('\n') + path);
        // The log keeps growing over the cases, so its size is noted here and must rise by exactly
        // one.
        const int shown = int(prompt.log().size());
        EXPECT_FALSE(source.OpenSourceDatabase(path));
        EXPECT_FALSE(source.IsOpen());
        EXPECT_EQ(prompt.log().size(), shown + 1);
        // The file on disk must still equal what was written: a refusal neither repairs nor
        // upgrades it.
        EXPECT_EQ(FileChecksum(path), Checksum(c.content));
        EXPECT_EQ(value(tables), before);
    }
}

// Runs the parameterized tests once per dialect. SourceNumberTest is a plain TEST without a
// database and is not part of this.
VORLIX_ON_BOTH_DIALECTS(SourceImportTest);

} // namespace
