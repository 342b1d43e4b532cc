// A protocol whose rows lie on a damaged page of the database file: opening
// and saving it say so in the program's words and name it, with SQLite's
// text beneath; nothing of a refused save is written, and the protocols on
// sound pages open and save as before.

#include "database/damagedfile.h"
#include "protocoltest.h"
#include "shell/messages.h"
#include "sqlitedamage.h"

#include <functional>

namespace vorlix::test
{

namespace
{

    const QString Malformed = QStringLiteral("database disk image is malformed");

    class DamagedProtocolTest : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            // Enough protocols and rows after the seeded one for each table to span many pages.
            sql(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 399)"
                    " INSERT INTO prot (id, number_text, number_sort, print_date, kind_id, customer_id,"
                    " object_description) SELECT i, i, i, '2024-06-01 00:00:00', 1, :c,"
                    " 'Budynek biurowy ' || i FROM n"),
                { { "c", customerId } });
            sql(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)"
                " INSERT INTO m_values (p_id, type_id, lp, circuit, value1) SELECT 100 + i / 20, 4,"
                " 10000 * (1 + i % 20), 'Obwód ' || i, i * 0.5 FROM n"));
            module.reset();
        }
        // The protocols whose result rows lie on a leaf of m_values.
        std::vector<int> protocolsOn(const SqliteFileMap& map, int page)
        {
            std::vector<int> ids;
            QSqlDatabase db = openDatabase(where);
            for (const auto& cell : map.Cells(page)) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT p_id FROM m_values WHERE id = %1").arg(cell.rowid));
                if (q.next() && (ids.empty() || ids.back() != q.value(0).toInt()))
                    ids.push_back(q.value(0).toInt());
            }
            db.close();
            return ids;
        }
        QString storedNotes() { return one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }); }
    };

} // namespace

TEST_P(DamagedProtocolTest, AProtocolOnADamagedPageIsNamedAndTheOthersStillOpen)
{
    const TestDatabase whole = where;
    struct Case {
        const char* name;
        // Damages the file; the protocol that cannot be read and how the message names it.
        std::function<std::pair<int, QString>(const SqliteFileMap&)> damage;
    };
    const Case cases[] = {
        { "its result rows' page",
            [&](const SqliteFileMap& map) {
                const int page = map.MiddleLeaf(QStringLiteral("m_values"));
                const int victim = protocolsOn(map, page).front();
                EXPECT_TRUE(map.SpoilPageHeader(page));
                return std::make_pair(victim, LoadStr(91744).arg(QStringLiteral("%1/2024").arg(victim)));
            } },
        { "its header's page",
            [&](const SqliteFileMap& map) {
                const int page = map.MiddleLeaf(QStringLiteral("prot"));
                const int victim = int(map.Cells(page).front().rowid);
                EXPECT_TRUE(map.SpoilPageHeader(page));
                return std::make_pair(victim, LoadStr(91745).arg(victim));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        where = whole;
        where.file = m_dir.filePath(QStringLiteral("open-%1.mdb").arg(&c - cases));
        ASSERT_TRUE(QFile::copy(whole.file, where.file));
        const auto [victim, named] = c.damage(SqliteFileMap(where.file));
        module = connectModule();
        ScriptedPrompt prompt;
        {
            TPData data(*module, settings);
            data.ProtId = victim;
            prompt.expectNotice(DamagedFile::ProtocolNotRead(named));
            EXPECT_FALSE(data.OpenProtocol(true));
            ASSERT_EQ(prompt.log().size(), 1);
            EXPECT_TRUE(prompt.log().front().endsWith(QLatin1Char('\n') + Malformed))
                << prompt.log().front().toStdString();
        }
        EXPECT_EQ(one("SELECT count(*) FROM login_lockings"), QStringLiteral("0"));
        // The seeded protocol lies on sound pages: it opens, without a word.
        EXPECT_TRUE(openProtocol());
        EXPECT_EQ(prompt.log().size(), 1);
        EXPECT_TRUE(prompt.allConsumed());
        module.reset();
    }
}

TEST_P(DamagedProtocolTest, ASaveThatMeetsADamagedPageWritesNothingAndKeepsTheChanges)
{
    // The last page of result rows, where a new row goes.
    {
        const SqliteFileMap map(where.file);
        ASSERT_TRUE(map.SpoilPageHeader(map.Leaves(QStringLiteral("m_values")).back()));
    }
    module = connectModule();
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const QString notesBefore = storedNotes();
    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName("notes").SetValue(QStringLiteral("po przeglądzie"));
    data->QuietMode = true;
    data->AppendLine(QStringLiteral("L4"), QStringLiteral("Obwód 4"), QStringLiteral("Brak"));
    data->QuietMode = false;

    prompt.expectNotice(DamagedFile::ProtocolNotSaved(LoadStr(91744).arg(QStringLiteral("7/2024"))));
    EXPECT_FALSE(data->SaveProtocol());
    ASSERT_EQ(prompt.log().size(), 1);
    EXPECT_TRUE(prompt.log().front().endsWith(QLatin1Char('\n') + Malformed))
        << prompt.log().front().toStdString();
    // One transaction: the header's change went back with the row's.
    EXPECT_EQ(storedNotes(), notesBefore);
    EXPECT_EQ(one("SELECT count(*) FROM m_values WHERE p_id = :p", { { "p", protId } }), QStringLiteral("4"));
    EXPECT_TRUE(data->HasUnsavedChanges());
    EXPECT_EQ(data->prot_client->FieldByName("notes").AsString(), QStringLiteral("po przeglądzie"));
    EXPECT_EQ(data->m_values_client->ChangeCount(), 1);

    // A change that stays on sound pages is saved.
    data.reset();
    data = openProtocol();
    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName("notes").SetValue(QStringLiteral("tylko uwagi"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("tylko uwagi"));
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, DamagedProtocolTest, ::testing::Values(Dialect::File), DialectName);

} // namespace vorlix::test
