// A database file damaged inside, past the open-time check (which reads the
// first page of every tree): the protocol list, the backup and the repair
// say so in the program's words, name what is damaged, write nothing
// further, and keep using what SQLite can still read.

#include "database/backup.h"
#include "database/damagedfile.h"
#include "databasetestsupport.h"
#include "sqlitedamage.h"

#include "base/prompt.h"
#include "shell/messages.h"

#include <QDir>

#include <set>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Fills a SQLite file with enough rows to spread over many pages, spoils chosen bytes in it, and
// checks how the list, the backup, the repair and the renumbering cope. The damage is done while
// no connection is open, and the module is opened on the file afterwards. Checksums are taken
// after that opening, so they cover just the operation under test. Loops over kinds of damage
// start each round from an undamaged file and drop the module at the end. The last test damages
// nothing and checks how error texts are worded.
constexpr int Protocols = 3000;
// Both counts repeat the limits written in SetUp's SQL and have to change with them. Customer ids
// are 1 + i % 600, so each customer has 3000 / 600 = 5 protocols.
constexpr int Customers = 600;
// SQLite's own English text for a corrupt file, expected beneath the program's words.
const QString Malformed = QStringLiteral("database disk image is malformed");

class DamagedDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // With this format and the print dates of 2026, protocol 5 is shown as 5/2026, which
        // label() relies on.
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        where = databaseAt743();
        QSqlDatabase db = openDatabase(where);
        // Protocols of many customers, the first 600 with ten result rows each: every
        // table and index of the list spans many pages.
        for (const char* sql :
            {
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
                " INSERT INTO customers (id, firm, id_txt) SELECT i, 'Firma ' || i, printf('Z%06d', i) FROM "
                "n",
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                " INSERT INTO prot (id, number_text, number_sort, print_date, kind_id, customer_id,"
                " object_description) SELECT i, i, i, '2026-01-05 00:00:00', 1, 1 + i % 600,"
                " 'Budynek biurowy ' || i FROM n",
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)"
                " INSERT INTO m_values (p_id, type_id, lp, description, value1) SELECT 1 + i / 10, 3, i % 10,"
                " 'Obwód ' || i, i * 0.5 FROM n",
            }) {
            QString error;
            ASSERT_TRUE(ExecSql(db, QString::fromUtf8(sql), {}, &error)) << error.toStdString();
        }
        // The tests copy this file and read its bytes directly, so the connection has to be closed
        // and its data written first.
        db.close();
    }

    // Opens the module on the (damaged) file as the program does at start.
    void openModule()
    {
        module = makeModule();
        ASSERT_TRUE(open(*module, where));
    }
    // The protocols (p_id) of the result rows on a leaf of m_values, read before it is damaged.
    std::set<qint64> protocolsOnLeaf(const SqliteFileMap& map, int page)
    {
        QSqlDatabase db = openDatabase(where);
        // A set, because neighbouring result rows mostly share a protocol: ten rows of protocol
        // 300 give one entry.
        std::set<qint64> ids;
        for (const auto& cell : map.Cells(page))
            ids.insert(one(db, QStringLiteral("SELECT p_id FROM m_values WHERE id = %1").arg(cell.rowid))
                           .toLongLong());
        db.close();
        return ids;
    }
    // Works because SetUp gives each protocol its id as its number.
    QString label(qint64 protocol) const
    {
        return LoadStr(91744).arg(QStringLiteral("%1/2026").arg(protocol));
    }

    TestDatabase where;
    // Tests that go through several kinds of damage reset this after each one, so the connection
    // is gone before the next file is put in place.
    std::unique_ptr<TDataProt> module;
};

TEST_P(DamagedDatabaseTest, TheListShowsWhatCanBeReadKeepsItsFiltersAndSaysSoOnce)
{
    const struct {
        const char* name;
        const char* tree;
        bool kindFilter; // the filter that reads the kind index
        // Picks the wording of the notice. A broken index costs no rows, as they can still be read
        // from their table. For customers it is true although all protocols stay listed: the
        // customer rows are what is skipped.
        bool rowsSkipped;
    } cases[] = {
        { "a page of protocols", "prot", false, true },
        { "a page of the kind index", "prot_kind_id_idx", true, false },
        { "a page of customers", "customers", false, true },
    };
    const TestDatabase whole = where;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        where = whole;
        where.file = m_dir.filePath(QString::fromLatin1(c.tree) + QStringLiteral(".mdb"));
        // QFile::copy does not overwrite an existing file.
        QFile::remove(where.file);
        ASSERT_TRUE(QFile::copy(whole.file, where.file));
        const SqliteFileMap map(where.file);
        const int page = map.MiddleLeaf(QString::fromLatin1(c.tree));
        // Page 1 carries the file header and the schema; spoiling it would stop the file from
        // opening at all.
        ASSERT_GT(page, 1);
        // What lies on the page: protocols, or customers (whose protocols lose their codes).
        std::set<qint64> onPage;
        // Collected before the page header is spoiled, since the cells are found through it.
        for (const auto& cell : map.Cells(page))
            onPage.insert(cell.rowid);
        ASSERT_TRUE(map.SpoilPageHeader(page));

        ScriptedPrompt prompt;
        openModule();
        settings.FilterIsActive = true;
        // All protocols are of kind 1, so this filter makes the list read the damaged index
        // without hiding a row, and the expected count stays 3000.
        settings.FilterType = c.kindFilter ? QStringLiteral("kinds:1") : QString();
        settings.FilterPrinted.clear();
        const QString filterCaption = settings.FilterTypeText = QStringLiteral("Rodzaj: RCD");
        const QByteArray before = FileChecksum(where.file);
        prompt.expectNotice(DamagedFile::ListNotWhole(c.rowsSkipped));
        module->RefreshProtocolList(QString(), false, true, true);
        ASSERT_EQ(prompt.log().size(), 1) << prompt.log().join(QStringLiteral(" | ")).toStdString();
        // SQLite's own text beneath.
        EXPECT_TRUE(prompt.log().front().endsWith(QLatin1Char('\n') + Malformed))
            << prompt.log().front().toStdString();
        EXPECT_EQ(module->ProtocolListDamage(), DamagedFile::ListNotWhole(c.rowsSkipped));

        SqlDataSet& list = *module->protlist_sql;
        ASSERT_TRUE(list.Active());
        const bool protocolsLost = QLatin1String(c.tree) == QLatin1String("prot");
        // If the spoiled leaf held 40 protocols, 2960 must be left; in the other two cases all
        // 3000 are.
        EXPECT_EQ(list.RecordCount(), Protocols - (protocolsLost ? int(onPage.size()) : 0));
        int withoutCode = 0;
        for (list.First(); !list.Eof(); list.Next()) {
            const qint64 id = list.FieldByName(QStringLiteral("id")).AsLargeInt();
            const qint64 customer = list.FieldByName(QStringLiteral("customer_id")).AsLargeInt();
            EXPECT_FALSE(protocolsLost && onPage.count(id)) << id;
            const bool codeLost
                = QLatin1String(c.tree) == QLatin1String("customers") && onPage.count(customer);
            // The code is the customer's id padded to six digits: 42 gives Z000042. A customer on
            // the lost page leaves the field empty, and the protocol stays in the list.
            EXPECT_EQ(list.FieldByName(QStringLiteral("customer_id_txt")).AsString(),
                codeLost ? QString() : QStringLiteral("Z%1").arg(customer, 6, 10, QLatin1Char('0')))
                << id;
            withoutCode += codeLost;
        }
        if (QLatin1String(c.tree) == QLatin1String("customers")) {
            // Twelve customers on the page would mean 12 * 5 = 60 protocols without a code.
            EXPECT_EQ(withoutCode, int(onPage.size()) * (Protocols / Customers));
        }
        // Not the filters' fault: they stay. The list is sorted as asked.
        EXPECT_EQ(settings.FilterType, c.kindFilter ? QStringLiteral("kinds:1") : QString());
        EXPECT_EQ(settings.FilterTypeText, filterCaption);
        list.First();
        // Highest number first. The spoiled leaf is a middle one, so protocol 3000 at the end of
        // the table is still readable.
        EXPECT_EQ(list.FieldByName(QStringLiteral("id")).AsInteger(), Protocols);

        // Told once; the list reads what it can at every refresh, and nothing is written.
        module->RefreshProtocolList(QStringLiteral("Budynek"), true, false);
        EXPECT_EQ(list.RecordCount(), Protocols - (protocolsLost ? int(onPage.size()) : 0));
        EXPECT_EQ(prompt.log().size(), 1);
        EXPECT_EQ(FileChecksum(where.file), before);
        EXPECT_TRUE(prompt.allConsumed());
        module.reset();
    }
}

TEST_P(DamagedDatabaseTest, ABackupOfADamagedFileIsRefusedAndNoArchiveIsKept)
{
    const SqliteFileMap map(where.file);
    const int page = map.MiddleLeaf(QStringLiteral("m_values"));
    const auto cells = map.Cells(page);
    ASSERT_GT(cells.size(), 10u);
    // A cell from the middle has neighbours on both sides, so a wrong rowid there breaks the order
    // within the leaf.
    const auto cell = cells[cells.size() / 2];
    const struct {
        const char* name;
        std::function<bool()> damage;
        int words;
    } cases[] = {
        // SQLite cannot read the page: the copy stops.
        { "a page of result rows", [&] { return map.SpoilPageHeader(page); }, 91738 },
        // A cell's rowid out of order: the copy takes it as it is and fails its check.
        { "a result row's rowid",
            [&] {
                // If the leaf starts at rowid 2001, the middle cell now claims 1996, less than the
                // cells before it. The new number takes as many bytes as the old one, so nothing
                // after it moves.
                return map.Overwrite(
                    cell.rowidOffset, SqliteFileMap::Varint(cells.front().rowid - 5, cell.rowidBytes));
            },
            91739 },
    };
    // Kept in memory to restore the file under the same path for each case; the page and cell
    // offsets found above then stay valid.
    const QByteArray whole = [&] {
        QFile f(where.file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    settings.BackupDir = m_dir.filePath(QStringLiteral("Archiwum"));
    ASSERT_TRUE(QDir().mkpath(settings.BackupDir));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block closes the file, and so flushes it, before the damage is written through
            // another handle.
            QFile f(where.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(whole);
        }
        ASSERT_TRUE(c.damage());
        ScriptedPrompt prompt;
        openModule();
        // Set to a date before the one passed to the backup, so that a refused backup moving it
        // forward would show up below.
        settings.LastArchiveDate = QDate(2026, 1, 2);
        const QByteArray before = FileChecksum(where.file);
        const QString words = LoadStr(91748) + QLatin1Char('\n') + DamagedFile::Text(LoadStr(c.words));
        prompt.expectChoose(QStringLiteral("Czy wykonać archiwizację"), 0);
        prompt.expectNotice(words);
        EXPECT_FALSE(BackupDatabase(settings, QStringLiteral("0"), false, QDate(2026, 1, 5)));
        ASSERT_EQ(prompt.log().size(), 2);
        // Longer than the words and one line break, so some detail must follow them. Its exact
        // text is left open.
        EXPECT_GT(prompt.log().at(1).size(), words.size() + 1) << "SQLite's findings beneath";
        // The dialog's copy gets the same words, silently.
        DatabaseRefusal failure;
        EXPECT_FALSE(BackupDatabase(
            settings, m_dir.filePath(QStringLiteral("kopia.mdb")), true, QDate(2026, 1, 5), &failure));
        EXPECT_EQ(failure.text, words);
        // A half-made copy could be left as an archive, as the named target or as a temporary
        // file; none of them may remain.
        EXPECT_EQ(QDir(settings.BackupDir).entryList(QDir::Files), QStringList());
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("kopia.mdb"))));
        EXPECT_EQ(QDir(m_dir.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files), QStringList());
        EXPECT_EQ(settings.LastArchiveDate, QDate(2026, 1, 2));
        EXPECT_EQ(FileChecksum(where.file), before);
        EXPECT_TRUE(prompt.allConsumed());
        module.reset();
    }
}

TEST_P(DamagedDatabaseTest, TheRepairRebuildsIndexesNamesTheFlaggedProtocolsAndLeavesWhatItCannotRepair)
{
    const TestDatabase whole = where;
    struct Case {
        const char* name;
        // Damages the file; the protocols the report is to name.
        std::function<QStringList(const SqliteFileMap&)> damage;
        // True where the table's pages can still be read: an index can be built again from its
        // rows. A lost page of a table has nothing to be rebuilt from.
        bool repaired;
    };
    const Case cases[] = {
        { "a protocol's customer changed inside its cell",
            [&](const SqliteFileMap& map) {
                // Protocol 917's customer, made to stand out, changed with the bytes after it.
                QSqlDatabase db = openDatabase(where);
                // 1515870810 is 0x5A5A5A5A, stored as four equal bytes that can be found again in
                // the raw file.
                EXPECT_TRUE(
                    ExecSql(db, QStringLiteral("UPDATE prot SET customer_id = 1515870810 WHERE id = 917")));
                db.close();
                QFile f(where.file);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                const QByteArray bytes = f.readAll();
                // The leaves are mapped anew, because the UPDATE has rewritten part of the file
                // since map was made. From map just the page size and offsets are used.
                for (const int page : SqliteFileMap(where.file).Leaves(QStringLiteral("prot"))) {
                    const qsizetype at
                        = bytes.indexOf(QByteArray("\x5a\x5a\x5a\x5a", 4), map.PageOffset(page));
                    // indexOf searches on to the end of the file, so a hit may lie beyond this
                    // leaf; such a hit is passed over and the next leaf is tried.
                    if (at >= 0 && at < map.PageOffset(page) + map.PageSize()) {
                        // The first four bytes turn the customer into 42 (0x2a), the other four
                        // run over what follows in the cell. Eight bytes replace eight, so the
                        // page layout is kept.
                        EXPECT_TRUE(SqliteFileMap(where.file)
                                        .Overwrite(at, QByteArray("\x00\x00\x00\x2a\x65\xff\x33\x33", 8)));
                        break;
                    }
                }
                return QStringList { label(917) };
            },
            true },
        { "a page of an index",
            [&](const SqliteFileMap& map) {
                // An index holds no data of its own, so there is no protocol to name.
                EXPECT_TRUE(map.SpoilPageHeader(map.MiddleLeaf(QStringLiteral("m_values_p_id_idx"))));
                return QStringList();
            },
            true },
        { "a page of result rows",
            [&](const SqliteFileMap& map) {
                const int page = map.MiddleLeaf(QStringLiteral("m_values"));
                QStringList labels;
                // Has to come before the page is spoiled, as the protocols are looked up by SQL in
                // the same table.
                for (const qint64 id : protocolsOnLeaf(map, page))
                    labels << label(id);
                EXPECT_TRUE(map.SpoilPageHeader(page));
                return labels;
            },
            false },
        { "a page of protocols",
            [&](const SqliteFileMap& map) {
                // Their numbers are lost with them: named by their ids.
                const int page = map.MiddleLeaf(QStringLiteral("prot"));
                const auto cells = map.Cells(page);
                EXPECT_TRUE(map.SpoilPageHeader(page));
                // Cells lie in rowid order, so the first and the last give the range: a leaf with
                // 1501 to 1540 is reported by these two ids.
                return QStringList { LoadStr(91756).arg(cells.front().rowid).arg(cells.back().rowid) };
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        where = whole;
        where.file = m_dir.filePath(QStringLiteral("repair-%1.mdb").arg(&c - cases));
        ASSERT_TRUE(QFile::copy(whole.file, where.file));
        // The lambdas capture by reference and see where as it is now, pointing at the fresh copy.
        const QStringList named = c.damage(SqliteFileMap(where.file));

        ScriptedPrompt prompt;
        openModule();
        const QByteArray before = FileChecksum(where.file);
        prompt.expectNotice(
            c.repaired ? LoadStr(91741) : DamagedFile::Lead() + QStringLiteral(": ") + LoadStr(91740));
        EXPECT_EQ(CompactDatabase(*module), c.repaired);
        ASSERT_EQ(prompt.log().size(), 1);
        const QString report = prompt.log().front();
        for (const QString& protocol : named)
            EXPECT_TRUE(report.contains(protocol)) << protocol.toStdString() << "\n" << report.toStdString();
        // The text introducing the named protocols must be there when some are named, and must be
        // missing when there are none, as with the index.
        EXPECT_EQ(report.contains(LoadStr(91742)), !named.isEmpty()) << report.toStdString();
        if (c.repaired) {
            // Asked through the module's own connection, so it also shows that the module can go
            // on working with the repaired file.
            const QSqlDatabase db = module->Connection();
            EXPECT_EQ(one(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            EXPECT_EQ(one(db, QStringLiteral("SELECT count(*) FROM prot")), QString::number(Protocols));
            // Rows are spread by 1 + i / 10 in whole numbers, so protocol 300 owns i = 2990 to
            // 2999, ten rows.
            EXPECT_EQ(one(db, QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = 300")),
                QStringLiteral("10"));
        } else {
            EXPECT_TRUE(report.contains(LoadStr(91747))) << report.toStdString();
            // A repair that fails leaves the damaged file byte for byte as it was, with no
            // temporary copy beside it.
            EXPECT_EQ(FileChecksum(where.file), before);
            EXPECT_EQ(QDir(m_dir.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files), QStringList());
        }
        module.reset();
    }
}

TEST_P(DamagedDatabaseTest, TheSortKeysOfADamagedFileAreNotRenumberedInPart)
{
    {
        // Keys to put right, and a page of protocols SQLite cannot read.
        QSqlDatabase db = openDatabase(where);
        // Empty keys give the renumbering work on all rows; if they were already right, an
        // unchanged file would prove nothing.
        ASSERT_TRUE(ExecSql(db, QStringLiteral("UPDATE prot SET number_sort = NULL")));
        db.close();
        const SqliteFileMap map(where.file);
        ASSERT_TRUE(map.SpoilPageHeader(map.MiddleLeaf(QStringLiteral("prot"))));
    }
    ScriptedPrompt prompt;
    openModule();
    const QByteArray before = FileChecksum(where.file);
    prompt.expectNotice(DamagedFile::Text(LoadStr(91737)));
    module->RecalcAllNumberSort();
    EXPECT_EQ(prompt.log().size(), 1);
    // Not even the rows that can still be read get their new key: it is all or nothing.
    EXPECT_EQ(FileChecksum(where.file), before);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(DamagedDatabaseTest, SQLitesTextOfADamagedFileIsToldInTheProgramsWordsWhereverItComesFrom)
{
    openModule(); // installs the words
    const QString general = DamagedFile::Text(LoadStr(91737));
    const QString ours = DamagedFile::ProtocolNotRead(label(5));
    const struct {
        const char* name;
        QString text;
        QString detail;
        QString shown;
        // What follows shown after a line break; empty means that the message ends with shown.
        QString beneath;
    } cases[] = {
        { "as the message", Malformed, {}, general, Malformed },
        { "the other code", QStringLiteral("file is not a database"), QStringLiteral("SELECT 1"), general,
            QStringLiteral("file is not a database\nSELECT 1") },
        { "beneath another message",
            QStringLiteral("Nie wszystkie protokoły zostały wydrukowane bez błędów."),
            QStringLiteral("nr 5/2026: ") + Malformed,
            DamagedFile::Lead() + QStringLiteral(": ") + LoadStr(91737)
                + QStringLiteral("\n\nNie wszystkie protokoły zostały wydrukowane bez błędów.\n\n")
                + DamagedFile::WhatToDo(),
            QStringLiteral("nr 5/2026: ") + Malformed },
        { "in our words already", ours, Malformed, ours, Malformed },
        { "another failure", QStringLiteral("no such table: prot"), {}, QStringLiteral("no such table: prot"),
            {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        prompt.expectNotice(c.shown);
        // Goes through the global prompt, which the ScriptedPrompt above stands in for while it
        // exists.
        Prompt::current().error(c.text, c.detail);
        ASSERT_EQ(prompt.log().size(), 1);
        EXPECT_EQ(
            prompt.log().front(), c.beneath.isEmpty() ? c.shown : c.shown + QLatin1Char('\n') + c.beneath);
    }
    // In English too, SQLite's text staying as it is.
    SetCurrentLanguage(Language::English);
    ScriptedPrompt prompt;
    prompt.expectNotice(
        QStringLiteral("The database file is damaged: part of the data cannot be read or written."));
    Prompt::current().error(Malformed);
    // The language is shared by the whole process, and other tests compare Polish texts, so it is
    // set back.
    SetCurrentLanguage(Language::Polish);
}

// File databases alone: the damage is made by patching SQLite pages.
INSTANTIATE_TEST_SUITE_P(File, DamagedDatabaseTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
