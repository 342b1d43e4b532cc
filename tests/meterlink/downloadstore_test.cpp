/*
 * Checks how TDownloadStore turns a finished download into transfer, node and reading rows, and
 * how names such as "[57]" link a meter's structure back to a protocol. Small builders make the
 * download, the fixture's store() saves it, and nodes(), readings() and header() read the rows
 * back as text. Those three use the id left by the last store(), so they have to come after it.
 * Failures are checked through the returned flag, the error text and an unchanged table dump.
 */
#include "transferstest.h"

#include "meterlink/downloadstore.h"
#include "meterlink/makertable.h"

namespace vorlix::test
{
namespace
{

    // Each pair is number and type, filled in from the top level. Levels up to count that are not
    // listed keep what the constructor gave them, and Position({}, 3) therefore has depth 0.
    MeterStructLevel Position(std::initializer_list<std::pair<int, int>> levels, int count = 4)
    {
        MeterStructLevel p(count);
        int i = 0;
        for (const auto& [number, type] : levels) {
            p.SetNumber(i, number);
            p.SetType(i, type);
            p.SetName(i, QStringLiteral("Poziom %1").arg(number));
            ++i;
        }
        return p;
    }

    // created is set because a download without it stores nothing. Readings and structure start
    // empty and are added by each test.
    DownloadedTransfer Download(int modelCode = 101)
    {
        DownloadedTransfer d;
        d.created = true;
        d.modelCode = modelCode;
        d.time = QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30));
        d.description = QStringLiteral("Import z miernika firmy KYORITSU: KEW6016 123");
        d.rootName = QStringLiteral("Wyniki pomiarów");
        return d;
    }

    // The default Riso lets the automatic choice find a kind of measurement; the symbol is there
    // for tests that need a row refused.
    DownloadedReading Reading(const MeterStructLevel& position, double riso = 12.5, const QString& symbol = {})
    {
        DownloadedReading r { ValueData(), position };
        r.value.Riso = riso;
        r.value.Symbol = symbol;
        return r;
    }

    class DownloadStore : public TransfersTest
    {
    protected:
        bool store(const DownloadedTransfer& d, QStringList* log = nullptr)
        {
            // The method hides the inherited member of the same name, hence the qualified access.
            // A new store object is made for each call, so no state passes from one download to
            // the next.
            TDownloadStore s(*TransfersTest::store);
            QString error;
            const bool ok = s.Store(d, log, &error);
            // Taken on failure as well: a refused download leaves -1 here, and the row helpers
            // then have no transfer to read.
            stored = s.StoredTransferId();
            lastError = error;
            return ok;
        }
        // Nodes as "description|parent description|levels and types|type|id_ref".
        QStringList nodes()
        {
            // The LEFT JOIN keeps the root, which has no parent, and shows it with '-'. Ordering
            // by id gives the order of insertion, so the root comes first and a parent before its
            // children.
            return rows(QStringLiteral(
                            "SELECT n.description, COALESCE(p.description, '-'), n.level1_num, n.level1_type, "
                            "n.level2_num, n.level2_type, n.level3_num, n.level4_num, n.type, n.id_ref FROM "
                            "transfers_struct n LEFT JOIN transfers_struct p ON p.id = n.parent_node_id WHERE "
                            "n.transfer_id = :t ORDER BY n.id"),
                { { "t", stored } });
        }
        QStringList readings()
        {
            return rows(QStringLiteral("SELECT description, struct_level1_num, struct_level2_num, id_ref, type_id, "
                                       "type_id_symbol FROM transfers_values WHERE transfer_id = :t ORDER BY id"),
                { { "t", stored } });
        }
        QString header(const QString& column)
        {
            // A column name cannot be a bound value, so it is put into the text; the id is bound.
            return one(QStringLiteral("SELECT %1 FROM transfers WHERE id = :t").arg(column), { { "t", stored } });
        }
        // Protocol 12 (number 15, measured 12 May 2023) with container node 57 and
        // result row 903 on circuit "Kuchnia"; protocol 13 with node 70.
        void protocols()
        {
            sql(QStringLiteral("INSERT INTO prot (id, number_text, meas_date) VALUES (12, '15', :d)"),
                { { "d", QDateTime(QDate(2023, 5, 12), QTime(0, 0)) } });
            sql(QStringLiteral("INSERT INTO prot (id, number_text, meas_date) VALUES (13, '16', :d)"),
                { { "d", QDateTime(QDate(2023, 6, 1), QTime(0, 0)) } });
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id) VALUES "
                               "(57, 12, 1001, 'Budynek A', -1)"));
            // Node 58 exists in protocol 12, so a reference to it is valid. It shows that a
            // structure entry without readings still makes no node.
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id, "
                               "parent_node_type) VALUES (58, 12, 4, 'Tabela SWZ', 57, 1001)"));
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id) VALUES "
                               "(70, 13, 1001, 'Hala', -1)"));
            sql(QStringLiteral(
                "INSERT INTO m_values (id, p_id, struct_id, type_id, circuit) VALUES (903, 12, 57, 4, 'Kuchnia')"));
        }

        ScriptedPrompt prompt;
        int stored = -1;
        QString lastError;
    };

    // Megger's text leaves out the model, and HT Italia has no text at all because nothing is read
    // from it.
    TEST(DownloadHeader, TextsPerMaker)
    {
        const QString model = QStringLiteral("M"), serial = QStringLiteral("S1");
        const std::pair<int, const char*> cases[] = {
            { MakerIndex::Kyoritsu, "Import z miernika firmy KYORITSU: M S1" },
            { MakerIndex::Metrel, "Import z miernika firmy METREL: M S1" },
            { MakerIndex::Megger, "Import z miernika firmy MEGGER: S1" },
            { MakerIndex::Fluke, "Import z miernika firmy Fluke: M S1" },
            { MakerIndex::Sonel, "Import z miernika firmy SONEL: M S1" },
            { MakerIndex::HtItalia, "" },
        };
        for (const auto& [maker, text] : cases)
            EXPECT_EQ(TransferHeaderText(maker, model, serial), QString::fromUtf8(text)) << maker;
    }

    // The digits between an opening bracket and the closing one after it count, wherever they
    // stand in the name. Anything else gives -1: letters, empty brackets, a missing end, or
    // "a]b[3", where the closing bracket comes first.
    TEST(DownloadHeader, BackReferences)
    {
        const std::pair<const char*, int> cases[]
            = { { "[12]", 12 }, { "[57] Budynek", 57 }, { "Obwód [903]x", 903 }, { "[x1] Gniazdo", -1 },
                  { "Kuchnia", -1 }, { "[12", -1 }, { "a]b[3", -1 }, { "[]", -1 } };
        for (const auto& [name, id] : cases)
            EXPECT_EQ(TDownloadStore::BackReference(QString::fromUtf8(name)), id) << name;
    }

    TEST_P(DownloadStore, HeaderNodesWithTypesAndLevels)
    {
        DownloadedTransfer d = Download();
        // The first two readings share node 2 and differ below it, so three readings give four
        // nodes with the root: 2, then 5 and 6. The { 0, 0 } level adds none.
        d.readings.push_back(Reading(Position({ { 2, 11 }, { 5, 12 }, { 0, 0 } }, 3)));
        d.readings.push_back(Reading(Position({ { 2, 11 }, { 6, 12 }, { 0, 0 } }, 3)));
        d.readings.push_back(Reading(Position({}, 3))); // depth 0: the root only
        ASSERT_TRUE(store(d)) << lastError.toStdString();
        EXPECT_EQ(header(QStringLiteral("type_id")), "101");
        EXPECT_EQ(header(QStringLiteral("description")), "Import z miernika firmy KYORITSU: KEW6016 123");
        EXPECT_TRUE(header(QStringLiteral("transfer_time")).startsWith("2024-03-01")) << header("transfer_time").toStdString();
        EXPECT_EQ(nodes(),
            QStringList({ "Wyniki pomiarów|-|0|0|0|0|0|0|-1|-", "Poziom 2|Wyniki pomiarów|2|11|0|0|0|0|11|-",
                "Poziom 5|Poziom 2|2|11|5|12|0|0|12|-", "Poziom 6|Poziom 2|2|11|6|12|0|0|12|-" }));
        // Every reading of a download gets the closing kind (automatic here: Riso gives insulation).
        const QStringList values = readings();
        ASSERT_EQ(values.size(), 3);
        // Field 4, counted from 0, is type_id; neither a missing value nor -1 may be left there.
        for (const QString& v : values)
            EXPECT_FALSE(v.section('|', 4, 4) == "-" || v.section('|', 4, 4) == "-1") << v.toStdString();
    }

    TEST_P(DownloadStore, ClosingKindOfThePat10)
    {
        DownloadedTransfer d = Download(20);
        // A closing kind given by the download wins over the automatic choice: the reading has a
        // Riso value and still ends with 22 and PAT.
        d.closingKind = 22;
        d.closingSymbol = QStringLiteral("PAT");
        d.readings.push_back(Reading(Position({ { 1, 0 }, { 3, 1 } }, 2)));
        ASSERT_TRUE(store(d));
        EXPECT_EQ(readings(), QStringList({ "-|1|3|-|22|PAT" }));
    }

    TEST_P(DownloadStore, MetrelStructureLinksToItsProtocol)
    {
        // The protocol rows must exist before the download is stored, because the references are
        // looked up in them.
        protocols();
        DownloadedTransfer d = Download(1001);
        d.description = QStringLiteral("Import z miernika firmy METREL: MI 3125B 77");
        d.readings.push_back(Reading(Position({ { 1, 4 }, { 2, 6 } })));
        d.readings.push_back(Reading(Position({ { 1, 4 }, { 2, 6 } })));
        d.readings.push_back(Reading(Position({ { 1, 4 }, { 3, 6 } })));
        // The node's own type stands in level 0's type, as the driver parses it.
        d.structure.push_back({ Position({ { 1, 4 } }), QStringLiteral("[57] Rozdzielnia główna") });
        // Numbers 1 and 2 match the node made from the readings, although the types sit
        // differently. Type 6 sends the reference to the result rows, where 903 is circuit
        // Kuchnia; type 4 above sends 57 to the protocol's nodes.
        d.structure.push_back({ Position({ { 1, 6 }, { 2, 0 } }), QStringLiteral("[903]") });
        d.structure.push_back({ Position({ { 1, 6 }, { 3, 0 } }), QStringLiteral("[x1] Gniazdo") });
        d.structure.push_back({ Position({ { 1, 4 }, { 9, 0 } }), QStringLiteral("[58] bez odczytów") });
        d.structureRead = true;
        QStringList log;
        ASSERT_TRUE(store(d, &log)) << lastError.toStdString();
        EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
        // A resolved reference replaces the meter's name, so "Rozdzielnia główna" becomes "Budynek
        // A". "[x1] Gniazdo" resolves to nothing and keeps its name, and position 1/9 has no
        // readings and is absent.
        EXPECT_EQ(nodes(),
            QStringList({ "Wyniki pomiarów|-|0|0|0|0|0|0|-1|-", "Budynek A|Wyniki pomiarów|1|4|0|0|0|0|4|57",
                "Kuchnia|Budynek A|1|4|2|6|0|0|6|57", "[x1] Gniazdo|Budynek A|1|4|3|6|0|0|6|-" }));
        // Both readings at 1/2 take the circuit's name and id 903; the third, at 1/3, stays
        // without either.
        EXPECT_EQ(readings().mid(0, 3).join(';').count("Kuchnia|1|2|903"), 2);
        EXPECT_TRUE(readings().at(2).startsWith("-|1|3|-|")) << readings().at(2).toStdString();
        EXPECT_EQ(header(QStringLiteral("id_ref")), "12");
        // 15/2023 is the protocol's number followed by the year of its measurement date.
        EXPECT_EQ(header(QStringLiteral("description")),
            "Import z miernika firmy METREL: MI 3125B 77. Struktura z protokołu nr 15/2023 z dnia 12.05.2023");
    }

    // 904 is no result row, and 12 is the id of a protocol but not of a node. In the last case 57
    // and 70 both exist but belong to protocols 12 and 13, so even these valid references are
    // dropped.
    TEST_P(DownloadStore, ReferencesThatDoNotCount)
    {
        protocols();
        struct Case {
            const char* what;
            std::vector<MeterStructNode> structure;
            const char* logPart;
        } cases[] = {
            { "a missing row", { { Position({ { 1, 6 } }), QStringLiteral("[904] Łazienka") } }, "904" },
            { "a missing node", { { Position({ { 1, 4 } }), QStringLiteral("[12]") } }, "12" },
            { "two protocols",
                { { Position({ { 1, 4 } }), QStringLiteral("[57] A") },
                    { Position({ { 2, 4 } }), QStringLiteral("[70] B") } },
                "2 różnych protokołów" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            DownloadedTransfer d = Download(1001);
            d.readings.push_back(Reading(Position({ { 1, 4 } })));
            d.readings.push_back(Reading(Position({ { 2, 4 } })));
            d.structure = c.structure;
            d.structureRead = true;
            QStringList log;
            ASSERT_TRUE(store(d, &log)) << lastError.toStdString();
            // A fresh log for each case holds one line, which names the missing id or the number
            // of protocols.
            ASSERT_EQ(log.size(), 1);
            EXPECT_TRUE(log.front().contains(QString::fromUtf8(c.logPart))) << log.front().toStdString();
            // The meter's names stay, nothing is linked.
            const QStringList n = nodes();
            for (const MeterStructNode& node : c.structure)
                EXPECT_TRUE(n.join(';').contains(node.name + "|Wyniki pomiarów")) << n.join(';').toStdString();
            // id_ref is the last field, so this covers the root and the nodes without a structure
            // entry as well.
            for (const QString& node : n)
                EXPECT_TRUE(node.endsWith("|-")) << node.toStdString();
            for (const QString& r : readings())
                EXPECT_TRUE(r.startsWith("-|") && r.section('|', 3, 3) == "-") << r.toStdString();
            EXPECT_EQ(header(QStringLiteral("id_ref")), "-");
            EXPECT_EQ(header(QStringLiteral("description")), "Import z miernika firmy KYORITSU: KEW6016 123");
        }
    }

    TEST_P(DownloadStore, DatabaseFailureLeavesTheTablesAsTheyWere)
    {
        ASSERT_TRUE(store(Download())); // an earlier transfer stays untouched
        refuseSymbol();
        // Taken after the earlier transfer was stored, so the comparison also shows that the
        // failure did not touch it.
        const QStringList before = allTransferRows();
        DownloadedTransfer d = Download();
        // The fourth reading, i = 3, is refused. By then three readings on nodes of their own have
        // gone ahead of it, and one would still follow.
        for (int i = 0; i < 5; ++i)
            d.readings.push_back(
                Reading(Position({ { i + 1, 1 } }, 3), 1, i == 3 ? QStringLiteral("ODRZUC") : QString()));
        EXPECT_FALSE(store(d));
        EXPECT_TRUE(lastError.contains("odczyt odrzucony")) << lastError.toStdString();
        EXPECT_EQ(allTransferRows(), before);
        EXPECT_EQ(stored, -1);
    }

    TEST_P(DownloadStore, NothingForADownloadWithoutTransfer)
    {
        DownloadedTransfer d = Download();
        d.created = false;
        d.readings.push_back(Reading(Position({ { 1, 1 } }, 3)));
        // Having nothing to store counts as success, even though the download carries a reading.
        EXPECT_TRUE(store(d));
        EXPECT_TRUE(allTransferRows().isEmpty());
    }

} // namespace

// Gives the TEST_P tests of this fixture their dialects. The DownloadHeader tests need no database
// and run without it.
VORLIX_ON_BOTH_DIALECTS(DownloadStore);

} // namespace vorlix::test
