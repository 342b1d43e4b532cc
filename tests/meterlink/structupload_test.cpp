// The structure upload: the command list built from a structure tree and
// the protocol's rows in a real database, and the upload thread against a
// Metrel meter simulated on a pseudo-terminal.

#include "meterlink/downloadobserver.h"
#include "meterlink/sendthread.h"
#include "meterlink/structcommands.h"
#include "protocol/structnode.h"
#include "protocoltest.h"
#include "ptymeter.h"
#include "scripts.h"

#include <gtest/gtest.h>

#include <functional>

namespace vorlix::test
{

namespace
{

    namespace sim = metersim;

    // Puts a small structure and its table rows into the database, then lets each test draw a tree
    // in memory and compare the command list made from both. The ids in the tree have to match the
    // ids inserted here, because the rows are looked up by them.
    class StructCommandsTest : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            // The base class goes first, since the inserts below need its protId and rootId. After
            // a skip or a fatal failure there is no database to fill, hence the early return.
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            // Budynek (57) / Parter (58) / a loop table (60) with two rows.
            const QVariantMap p { { "p", protId }, { "r", rootId } };
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id, "
                               "parent_node_type, sort) VALUES (57, :p, 1001, 'Budynek', :r, 1000, 10)"),
                p);
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id, "
                               "parent_node_type, sort) VALUES (58, :p, 1002, 'Parter', 57, 1001, 11)"),
                p);
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id, "
                               "parent_node_type, sort) VALUES (60, :p, 4, 'SWZ', 58, 1002, 12)"),
                p);
            // The rows hang on the container 58, not on the table node 60, and find their table
            // through type_id 4. Row 902 goes in first but has the higher lp, and the expected
            // lists have it second, so the order of insertion must not show through. Its empty
            // symbol tests the fallback to the circuit.
            sql(QStringLiteral("INSERT INTO m_values (id, p_id, struct_id, type_id, lp, lp_txt, isgroup, "
                               "circuit, symbol) VALUES (902, :p, 58, 4, 20000, '2', 0, 'L2', '')"),
                p);
            sql(QStringLiteral("INSERT INTO m_values (id, p_id, struct_id, type_id, lp, lp_txt, isgroup, "
                               "circuit, symbol) VALUES (901, :p, 58, 4, 10000, '1', 0, 'L1', 'G1')"),
                p);
            // A row of another protocol under the same node id is not this protocol's.
            sql(QStringLiteral("INSERT INTO m_values (p_id, struct_id, type_id, lp, isgroup, circuit) "
                               "VALUES (:p + 1000, 58, 4, 5000, 0, 'obcy')"),
                p);
        }

        // Builds the list beginning at one node and going on to its later siblings, so a test
        // passes the first child of the root to send everything. The node passed in gets number 1
        // whatever its place under the root. A source of 1 names rows by circuit, 0 by symbol.
        QStringList build(const StructItem* start, bool ids, bool circuits, int source, QString* error = nullptr)
        {
            MeterStructCommands builder(MeterStructCommands::DatabaseRows(*module, protId));
            builder.SendIds = ids;
            builder.SendCircuits = circuits;
            builder.CircuitSource = source;
            QStringList commands;
            // A local text receives the error even when the caller passes no pointer, so the check
            // below runs for each build.
            QString e;
            const bool built = builder.Build(start, &commands, &e);
            // The result and the error text must agree: success leaves the text empty, failure
            // fills it.
            EXPECT_EQ(built, e.isEmpty());
            if (error)
                *error = e;
            return commands;
        }

        // Holder above the root node. The tests hang "Wyniki pomiarów" under it and start the
        // build one level lower, so neither of the two appears among the records.
        StructItem top;
    };

    // The frame that surrounds the records in each successful list. It adds three commands, so two
    // records make a list of five, and an empty structure still gives "MFM;1", "MFM;0", "MEX".
    QStringList framed(const QStringList& records)
    {
        return QStringList { "MFM;1" } + records + QStringList { "MFM;0", "MEX" };
    }

    TEST_P(StructCommandsTest, Examples)
    {
        StructItem* root = top.AddChild("Wyniki pomiarów", rootId, 1000);
        StructItem* building = root->AddChild("Budynek", 57, 1001);
        StructItem* floor = building->AddChild("Parter", 58, 1002);
        // A table is sent with the part of its text before the first blank, here "SWZ".
        floor->AddChild("SWZ - Impedancja pętli zwarcia", 60, 4);

        // In a record the four numbers after MAS are the position, 0 for a level not reached. The
        // fifth is 1 on the first level, 3 for containers and tables below it and 6 for rows. The
        // last field is 00 for a container, otherwise the table's type as two hex digits. So
        // "MAS;1;1;1;2;6;[902]L2;04" is the second row of the type 4 table at 1;1;1.
        const struct {
            const char* name;
            bool ids, circuits;
            int source;
            QStringList records;
        } cases[] = {
            { "ids, no circuits", true, false, 1,
                { "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00" } },
            { "circuit names", true, true, 1,
                { "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00", "MAS;1;1;1;0;3;[60]SWZ;04",
                    "MAS;1;1;1;1;6;[901]L1;04", "MAS;1;1;1;2;6;[902]L2;04" } },
            { "symbols, the empty one by its circuit", true, true, 0,
                { "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00", "MAS;1;1;1;0;3;[60]SWZ;04",
                    "MAS;1;1;1;1;6;[901]G1;04", "MAS;1;1;1;2;6;[902]L2;04" } },
            { "no ids", false, true, 1,
                { "MAS;1;0;0;0;1;Budynek;00", "MAS;1;1;0;0;3;Parter;00", "MAS;1;1;1;0;3;SWZ;04",
                    "MAS;1;1;1;1;6;L1;04", "MAS;1;1;1;2;6;L2;04" } },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(build(building, c.ids, c.circuits, c.source), framed(c.records));
        }
    }

    TEST_P(StructCommandsTest, NamesLevelsAndNumbers)
    {
        // With an id the name shares 20 characters with it: "[1234]" takes 6 and leaves 14, which
        // gives "Rozdzielnica g". Type 20 ends its record as hex 14 and type 15 as 0F. CR, LF and
        // semicolons are dropped from names, because a CR ends a command and a semicolon separates
        // fields; "MCM" inside a name must remain plain text.
        const struct {
            const char* name;
            std::function<void(StructItem* root)> tree;
            QStringList records;
            // Only the last case turns circuits off, which is what keeps its table out of the
            // list.
            bool circuits = true;
        } cases[] = {
            { "empty structure", [](StructItem*) { }, {} },
            { "30 characters with [1234]",
                [](StructItem* r) { r->AddChild("Rozdzielnica główna budynku B1", 1234, 1001); },
                { "MAS;1;0;0;0;1;[1234]Rozdzielnica g;00" } },
            { "kind 20, a node the database has not got yet",
                [](StructItem* r) { r->AddChild("RI - Rezystancja izolacji", -5, 20); },
                { "MAS;1;0;0;0;1;[-5]RI;14" } },
            { "a table text without a blank has no symbol",
                [](StructItem* r) { r->AddChild("Oględziny", 61, 15); }, { "MAS;1;0;0;0;1;[61];0F" } },
            { "CR and a command in a name",
                [](StructItem* r) { r->AddChild("Hala\rMCM\r\n;MEX", 70, 1001); },
                { "MAS;1;0;0;0;1;[70]HalaMCMMEX;00" } },
            { "a fifth level is not sent",
                [](StructItem* r) {
                    // Five containers inside one another. A record has four numbers, so D at
                    // 1;1;1;1 is the deepest one sent and E has no position to be sent at.
                    r->AddChild("A", 1, 1001)->AddChild("B", 2, 1002)->AddChild("C", 3, 1003)->AddChild("D", 4, 1004)
                        ->AddChild("E", 5, 1004);
                },
                { "MAS;1;0;0;0;1;[1]A;00", "MAS;1;1;0;0;3;[2]B;00", "MAS;1;1;1;0;3;[3]C;00",
                    "MAS;1;1;1;1;3;[4]D;00" } },
            { "a table between two rooms keeps its number",
                [](StructItem* r) {
                    // The table is the second child and gets no record without circuits, yet it
                    // uses up its number: "Pokój 1" is 1;1 and "Pokój 2" is 1;3. "Garaż", the next
                    // sibling of the start node, becomes 2.
                    StructItem* b = r->AddChild("Budynek", 57, 1001);
                    b->AddChild("Pokój 1", 71, 1004);
                    b->AddChild("SWZ - Impedancja", 72, 4);
                    b->AddChild("Pokój 2", 73, 1004);
                    r->AddChild("Garaż", 74, 1001);
                },
                { "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[71]Pokój 1;00", "MAS;1;3;0;0;3;[73]Pokój 2;00",
                    "MAS;2;0;0;0;1;[74]Garaż;00" },
                false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            StructItem tree;
            StructItem* root = tree.AddChild("Wyniki pomiarów", rootId, 1000);
            c.tree(root);
            // A root without children passes null as the start, and the build must then give the
            // bare frame.
            EXPECT_EQ(build(root->ChildCount() ? root->Child(0) : nullptr, true, c.circuits, 1), framed(c.records));
        }
    }

    TEST_P(StructCommandsTest, TablesUnderTheRootAndDeepTables)
    {
        // The seeded tables: loop rows under "Budynek A", an RCD row under the root (struct_id NULL).
        const int rcdId = one(QStringLiteral("SELECT id FROM prot_struct WHERE prot_id = :p AND type = 5"),
            { { "p", protId } })
                              .toInt();
        // The generated id is read back because the record with ids carries it in brackets.
        const QString rcdRow = one(QStringLiteral("SELECT id FROM m_values WHERE p_id = :p AND type_id = 5"),
            { { "p", protId } });
        StructItem* root = top.AddChild("Wyniki pomiarów", rootId, 1000);
        root->AddChild("Budynek A", buildingId, 1001)->AddChild("SWZ - Impedancja", tableId, 4);
        root->AddChild("RCD - Wyłączniki", rcdId, 5);
        // The table is on the second level here, so its rows count in the third number: 1;1;1,
        // 1;1;2 and 1;1;3. The RCD table, sibling of the start node, follows as 2, with its row at
        // 2;1.
        const QStringList commands = build(root->Child(0), false, true, 0);
        EXPECT_EQ(commands,
            framed({ "MAS;1;0;0;0;1;Budynek A;00", "MAS;1;1;0;0;3;SWZ;04", "MAS;1;1;1;0;6;L1;04",
                "MAS;1;1;2;0;6;L2;04", "MAS;1;1;3;0;6;L3;04", "MAS;2;0;0;0;1;RCD;05",
                "MAS;2;1;0;0;6;Wyłącznik RCD;05" }));
        // Starting at the second child makes that child number 1. Index 2 is the table's first
        // row, after "MFM;1" and the record of the table itself.
        EXPECT_EQ(build(root->Child(1), true, true, 1).value(2), "MAS;1;1;0;0;6;[" + rcdRow + "]Wyłącznik RCD;05");

        // A table on the fourth level: its record goes, its rows have no level left.
        StructItem deep;
        StructItem* a = deep.AddChild("A", 1, 1001);
        a->AddChild("B", 2, 1002)->AddChild("C", 3, 1003)->AddChild("SWZ - x", 60, 4);
        EXPECT_EQ(build(a, false, true, 1),
            framed({ "MAS;1;0;0;0;1;A;00", "MAS;1;1;0;0;3;B;00", "MAS;1;1;1;0;3;C;00", "MAS;1;1;1;1;3;SWZ;04" }));
    }

    TEST_P(StructCommandsTest, RowsThatCannotBeReadGiveNoList)
    {
        StructItem* root = top.AddChild("Wyniki pomiarów", rootId, 1000);
        StructItem* building = root->AddChild("Budynek", 57, 1001);
        building->AddChild("Parter", 58, 1002)->AddChild("SWZ - Impedancja", 60, 4);
        // Renaming the table makes reading the rows fail while keeping its content for the rename
        // back at the end.
        sql(QStringLiteral("ALTER TABLE m_values RENAME TO m_values_away"));
        QString error;
        // A failed build leaves not even the frame, so half a structure cannot be taken for a list
        // ready to send.
        EXPECT_TRUE(build(building, true, true, 1, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        // Without circuits the rows are not read.
        EXPECT_EQ(build(building, true, false, 1).size(), 5);
        sql(QStringLiteral("ALTER TABLE m_values_away RENAME TO m_values"));
    }

    INSTANTIATE_TEST_SUITE_P(File, StructCommandsTest, ::testing::Values(Dialect::File), DialectName);
    INSTANTIATE_TEST_SUITE_P(Server, StructCommandsTest, ::testing::Values(Dialect::Server), DialectName);

    // --- the upload thread over a pseudo-terminal ---

    struct Upload {
        sim::PtyMeter meter;
        ScriptedPrompt prompt;
        QStringList log;
        QList<QPair<int, int>> progress;
        int sent = 0;

        explicit Upload(const QList<sim::Rule>& script)
            : meter(script)
        {
            meter.useTestClock();
            QString error;
            EXPECT_TRUE(meter.start(&error)) << error.toStdString();
        }
        // Entry 0 of the port list is the automatic choice, not a real port, so the range starts
        // at 1. The default list gives 1 to 1; a list with the automatic entry alone gives 1 to 0,
        // an empty range that stands for a computer without ports.
        void run(const QStringList& commands, QStringList ports = {})
        {
            TSendThread thread(meter.portOpener(), prompt);
            if (ports.isEmpty())
                ports = { AutoPortItem, meter.slavePath() };
            thread.PortList = ports;
            thread.FirstPort = 1;
            thread.LastPort = int(ports.size()) - 1;
            thread.Commands = commands;
            // No waiting after a port that fails to open, which keeps the failing case quick.
            thread.OpenFailPauseMs = 0;
            QObject::connect(&thread, &TSendThread::logLineAdded, [this](const QString& t) { log << t; });
            QObject::connect(&thread, &TSendThread::progressChanged,
                [this](int position, int maximum) { progress << qMakePair(position, maximum); });
            // Execute() is called directly, not started as a thread, so it runs on the test's own
            // thread and the two lambdas have filled log and progress by the time it returns.
            thread.Execute();
            sent = thread.SentCount();
        }
    };

    const QStringList TwoLevels = framed({ "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00" });

    TEST(SendThreadPty, UploadAfterYes)
    {
        for (const QByteArray model : { "MI 3102BT", "MI 3100SE" }) {
            SCOPED_TRACE(model.toStdString());
            Upload u(sim::MetrelUploadScript(model));
            u.prompt.expectAsk("Istniejąca struktura i wyniki będą nadpisane!", Prompt::Yes);
            u.run(TwoLevels);
            EXPECT_TRUE(u.prompt.allConsumed());
            const QByteArray received = u.meter.received();
            // What the thread sends before the deletion, while it finds out the model, is not
            // compared; the check starts at the first MCM.
            const qsizetype clear = received.indexOf("MCM\r");
            ASSERT_GE(clear, 0);
            // The thread sends MCM itself, ahead of the list, and ends each command with a CR.
            EXPECT_EQ(received.mid(clear),
                "MCM\rMFM;1\rMAS;1;0;0;0;1;[57]Budynek;00\rMAS;1;1;0;0;3;[58]Parter;00\rMFM;0\rMEX\r");
            EXPECT_EQ(sim::MetrelUploadedCommands(received), QList<QByteArray>({ "MCM", "MFM;1",
                "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00", "MFM;0", "MEX" }));
            // Five is the length of the list; the MCM sent before it is not counted.
            EXPECT_EQ(u.sent, 5);
            // The comparison below takes the last eight lines, so nine make sure that something
            // was logged before the consent.
            ASSERT_GE(u.log.size(), 9);
            EXPECT_EQ(u.log.mid(u.log.size() - 8),
                QStringList({ "Zgoda na usunięcie danych.", "Usunięto dane w mierniku.", "MFM;1",
                    "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00", "MFM;0", "MEX",
                    "Zakończono komunikację z miernikiem." }));
            // value(0) gives an empty string when no line matches, so a missing line fails the
            // check instead of reading past the end.
            EXPECT_TRUE(u.log.filter("Nawiązano komunikację z miernikiem: Eurotest " + QString::fromLatin1(model))
                            .value(0)
                            .contains("12345678"))
                << u.log.join('\n').toStdString();
            // Progress starts at position 0 of 5 and closes with position -1, the maximum
            // unchanged.
            EXPECT_EQ(u.progress.first(), qMakePair(0, 5));
            EXPECT_EQ(u.progress.last(), qMakePair(-1, 5));
        }
    }

    TEST(SendThreadPty, NoOtherModelsAndNoPorts)
    {
        {
            Upload u(sim::MetrelUploadScript("MI 3102BT"));
            // Refusing the question must stop the run before anything is deleted or sent, and the
            // communication still ends with its closing line.
            u.prompt.expectAsk("Istniejąca struktura", Prompt::No);
            u.run(TwoLevels);
            EXPECT_FALSE(u.meter.received().contains("MCM"));
            EXPECT_FALSE(u.meter.received().contains("MFM"));
            EXPECT_EQ(u.log.mid(u.log.size() - 2),
                QStringList({ "Przerwano przesyłanie struktury do miernika.", "Zakończono komunikację z miernikiem." }));
        }
        {
            // No question for a model without a structure (the prompt fails on one).
            Upload u(sim::MetrelUploadScript("MI 3125B"));
            u.run(TwoLevels);
            EXPECT_FALSE(u.meter.received().contains("MCM"));
            EXPECT_FALSE(u.meter.received().contains("MAS"));
            EXPECT_TRUE(u.log.contains("Ten miernik nie pozwala na zapisanie struktury pomiarów do pamięci."));
        }
        {
            // The script has no rules, as neither of these runs gets as far as talking to the
            // meter.
            Upload u({});
            u.run(TwoLevels, { AutoPortItem });
            EXPECT_EQ(u.log, QStringList({ "Brak portów komunikacyjnych." }));
            // Both runs use the same Upload, so the log is emptied to make value(0) the first line
            // of the second run.
            u.log.clear();
            // A port that does not open: its error, the line, and the run ends.
            u.run(TwoLevels, { AutoPortItem, "/nonexistent/tty" });
            EXPECT_EQ(u.log.value(0), "Otwieranie portu /nonexistent/tty");
            EXPECT_TRUE(u.log.contains("Nieudane otwarcie portu komunikacyjnego."));
            EXPECT_EQ(u.log.last(), "Zakończono komunikację z miernikiem.");
        }
    }

} // namespace

} // namespace vorlix::test
