/*
 * Checks the titles, symbols and display settings of the result tables. Titles come from a
 * caller's callback for some kinds and from built-in texts for others, while a table's symbol is
 * read from p_kind, here in a SQLite file made for the test. Lookups that find nothing give a
 * fixed word.
 */
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "verdicts/resulttable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

TEST(ResultTable, TitlesOfTheKinds)
{
    const TableTitleSource titles = [](MeasKind kind) { return QStringLiteral("Moja tabela %1").arg(kind); };
    EXPECT_EQ(TResultTable::KindTitle(4, titles), "Moja tabela 4");
    EXPECT_EQ(TResultTable::KindTitle(22, titles), "Moja tabela 22");
    EXPECT_EQ(
        TResultTable::KindTitle(4, {}), "Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania");
    // Kinds 23 and 38 keep their built-in title although the callback would answer for them too.
    EXPECT_EQ(TResultTable::KindTitle(23, titles), "Badanie sprzętu ochronnego");
    EXPECT_EQ(TResultTable::KindTitle(38, titles), "Dokument tekstowy");
    EXPECT_EQ(TResultTable::KindTitle(36, titles), TResultTable::KindTitle(26, titles));
    for (MeasKind unknown : { 1, 0, -3, 40 })
        EXPECT_EQ(TResultTable::KindTitle(unknown, titles), "Nieznany");
}

TEST(ResultTable, KindCatalogue)
{
    // The ids must run from General to Last without a gap, as each lookup is dereferenced at once.
    for (MeasKind kind = MeasKinds::General; kind <= MeasKinds::Last; ++kind)
        EXPECT_EQ(MeasKinds::info(kind)->id, kind);
    EXPECT_EQ(MeasKinds::defaultSymbol(31), "SWZL");
    EXPECT_EQ(MeasKinds::info(39)->pos, 300);
    EXPECT_EQ(MeasKinds::info(0), nullptr);
    EXPECT_EQ(MeasKinds::info(40), nullptr);
}

TEST(ResultTable, SymbolsFromTheKindTable)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("resulttable");
    {
        // Connection, query and table live in this inner block so that they are gone before
        // removeDatabase, which needs a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QStringLiteral("vorlix.mdb")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE p_kind (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "description VARCHAR(128), symbol VARCHAR(8), pos INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO p_kind (id, description, symbol, pos) VALUES "
                                          "(4, 'x', 'SWZ', 70), (7, 'y', 'KAB', 100)")));

        TResultTable table(7, 2, 0, false, db, {});
        EXPECT_EQ(table.Symbol, "KAB");
        EXPECT_EQ(table.Title, "Wyniki pomiarów z badania kabli");
        EXPECT_EQ(TResultTable::KindSymbol(5, db), "BRAK");

        // SetParams: below 0 keeps a member; only 1 shows the symbol column.
        table.SetParams(-1, -1, -1, 1);
        EXPECT_TRUE(table.ShowSymbol);
        table.SetParams(-1, -1, -1, -1);
        EXPECT_TRUE(table.ShowSymbol);
        table.SetParams(-1, 5, 1, 2);
        EXPECT_FALSE(table.ShowSymbol);
        EXPECT_EQ(table.NetId, 5);
        EXPECT_EQ(table.KableFELV, 1);
        // A new Kind does not read the symbol again: p_kind has SWZ for 4, yet KAB and CreatedKind
        // 7 stay from construction.
        table.SetParams(4, -1, -1, 0);
        EXPECT_EQ(table.Kind, 4);
        EXPECT_EQ(table.CreatedKind, 7);
        EXPECT_EQ(table.Symbol, "KAB");

        // Without the table the query fails: a notice names p_kind and the symbol falls back as
        // for an unknown id. The notice has to be scripted before the call that raises it.
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE p_kind")));
        vorlix::test::ScriptedPrompt prompt;
        prompt.expectNotice(QStringLiteral("p_kind"));
        EXPECT_EQ(TResultTable::KindSymbol(4, db), "BRAK");
        EXPECT_TRUE(prompt.allConsumed());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
