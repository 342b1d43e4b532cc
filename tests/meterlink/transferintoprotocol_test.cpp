// A transfer written into a protocol through the protocol data module, on
// both dialects: new and existing protocols, the exported protocol, the
// question before a repeat, a held lock and failures that change nothing.

#include "meterlink/transferintoprotocol.h"
#include "protocoltest.h"
#include "shell/messages.h"
#include "transfers/datatransfers.h"
#include "verdictcheck.h"

#include <QSqlQuery>

namespace vorlix::test
{

namespace
{

    // Writes transfers straight into the tables, makes one current in the store, runs the
    // processing and compares what the database holds afterwards. The usual order in a test is
    // rcdTransfer() or the single helpers, then makeCurrent(), then process(). Questions and
    // notices are queued in the prompt before the run that raises them.
    class TransferInto : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            // NULL then reads as "-" in the text of a row, which keeps it apart from an empty
            // string. The expected rows below rely on it.
            nullText = QStringLiteral("-");
            settings.LoginMode = 1; // no logins: every right
            // The store works on the base class's module, so it is made after the base SetUp and
            // released before the base TearDown.
            store = std::make_unique<TDataTransfers>(*module);
            module->RefreshProtocolList(QString(), false, false, true);
        }
        void TearDown() override
        {
            // Released first, while the module it refers to still exists.
            store.reset();
            ProtocolTest::TearDown();
        }

        // The idRef is the protocol the transfer was exported from. Without one the column is
        // NULL, and the transfer has no protocol of its own to return to.
        int transfer(int idRef = -1)
        {
            return sql(QStringLiteral("INSERT INTO transfers (type_id, description, transfer_time, id_ref) "
                                      "VALUES (1001, 'Metrel MI 3125B', :t, :r) RETURNING id"),
                { { "t", QDateTime(QDate(2024, 3, 20), QTime(10, 0)) },
                    { "r", idRef > 0 ? QVariant(idRef) : QVariant() } })
                .toInt();
        }
        // Adds a node of the transfer's structure. The top has parent -1 and level 0, the
        // containers below it their number in level1; deeper levels are written 0. An idRef ties
        // the node to a protocol node that exists already.
        int node(int transferId, int parent, int level1, const QString& description, int idRef = -1)
        {
            return sql(
                QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, "
                               "level2_num, level3_num, level4_num, description, id_ref) VALUES (:t, "
                               ":p, :l, 0, 0, 0, :d, :r) RETURNING id"),
                { { "t", transferId }, { "p", parent }, { "l", level1 }, { "d", description },
                    { "r", idRef > 0 ? QVariant(idRef) : QVariant() } })
                .toInt();
        }
        // A reading at level1; values: column -> value.
        int reading(int transferId, int kind, int level1, const QString& description,
            const QVariantMap& values = {}, int idRef = -1)
        {
            // The symbol is always "S-" plus the description, and the tests tell transferred rows
            // from seeded ones by that prefix. Column names are pasted into the statement, as they
            // cannot be bound, while the values go in as parameters.
            QString columns
                = QStringLiteral("transfer_id, type_id, description, symbol, struct_level1_num, "
                                 "struct_level2_num, struct_level3_num, struct_level4_num, id_ref");
            QString marks = QStringLiteral(":t, :k, :d, :s, :l, 0, 0, 0, :r");
            QVariantMap params { { "t", transferId }, { "k", kind }, { "d", description },
                { "s", QStringLiteral("S-") + description }, { "l", level1 },
                { "r", idRef > 0 ? QVariant(idRef) : QVariant() } };
            int n = 0;
            // Each extra value adds one column, one mark and one parameter with the same number,
            // so the lists stay in step: the first key gets :v0, the second :v1.
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                columns += QStringLiteral(", ") + it.key();
                marks += QStringLiteral(", :v%1").arg(n);
                params.insert(QStringLiteral("v%1").arg(n++), it.value());
            }
            return sql(QStringLiteral("INSERT INTO transfers_values (%1) VALUES (%2) RETURNING id")
                           .arg(columns, marks),
                params)
                .toInt();
        }
        // The transfer of the two-container example: RCD readings in A and B.
        int rcdTransfer()
        {
            const int t = transfer();
            const int top = node(t, -1, 0, QStringLiteral("Wyniki pomiarów"));
            node(t, top, 1, QStringLiteral("A"));
            node(t, top, 2, QStringLiteral("B"));
            const QVariantMap rcd { { "Value_Idn", 30 }, { "Value_Id", 21 }, { "Value_td", 25 },
                { "Value_Ud", 1.2 }, { "value8", 0 } };
            reading(t, 5, 1, QStringLiteral("Obwód A"), rcd);
            reading(t, 5, 2, QStringLiteral("Obwód B"), rcd);
            return t;
        }
        // An overcurrent device of the catalogue tripping at ia within 0.4 s at 16 A; its id.
        int breaker(const QString& description, double ia)
        {
            const int id = sql(
                QStringLiteral("INSERT INTO protections (description, type) VALUES (:d, 0) RETURNING id"),
                { { "d", description } })
                               .toInt();
            sql(QStringLiteral(
                    "INSERT INTO protections_ia (protection_id, \"in\", t_04) VALUES (:p, 16, :i)"),
                { { "p", id }, { "i", ia } });
            return id;
        }
        // The helpers write with SQL, past the store's open datasets, so these are refreshed
        // before the transfer is located. It has to be called again after each change to a
        // transfer or protocol that the next run should see.
        void makeCurrent(int transferId)
        {
            module->RefreshProtocolList(QString(), false, false, true);
            if (store->transfers->Active())
                store->transfers->Refresh();
            else
                store->OpenTransfers();
            ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), transferId));
        }
        // Each run gets a new object, so nothing but the database, the module and the store
        // carries over from one run to the next. A protocolId of -1 in the outcome means that no
        // protocol was written.
        TransferIntoProtocol::Outcome process(TransferIntoProtocol::Target target)
        {
            TransferIntoProtocol step(*module, settings, *store);
            return step.Process(target);
        }
        // A default Target already asks for a new protocol; only the skipping of the meter's
        // structure is set here.
        static TransferIntoProtocol::Target newProtocol(bool skip = false)
        {
            TransferIntoProtocol::Target t;
            t.skipMeterStructure = skip;
            return t;
        }
        // For an exported transfer the tests pass -1 as the id, and the processing takes the
        // protocol from the transfer's own reference.
        TransferIntoProtocol::Target into(int id, bool exported = false)
        {
            TransferIntoProtocol::Target t;
            t.newProtocol = false;
            t.protocolId = id;
            t.exported = exported;
            return t;
        }
        // Every row the processing may touch, by id: to compare whole states.
        QStringList everything()
        {
            return tableRows({ "prot", "prot_struct", "m_values", "transfers", "transfers_struct",
                "transfers_values", "login_lockings" });
        }
        QString nodesOf(int p)
        {
            return rows(
                QStringLiteral("SELECT id, type, description, sort, parent_node_id, parent_node_type FROM "
                               "prot_struct WHERE prot_id = :p ORDER BY id"),
                { { "p", p } })
                .join(QLatin1Char('\n'));
        }

        std::unique_ptr<TDataTransfers> store;
        ScriptedPrompt prompt;
    };

    // The two-container RCD example into a new protocol: a root, containers
    // A and B, a table node in each, rows with numbers, places and verdicts.
    TEST_P(TransferInto, TwoContainersIntoANewProtocol)
    {
        const int t = rcdTransfer();
        makeCurrent(t);
        const auto outcome = process(newProtocol());
        ASSERT_GT(outcome.protocolId, 0) << prompt.log().join('\n').toStdString();
        EXPECT_TRUE(outcome.added);
        EXPECT_EQ(outcome.rows, 2);
        const int p = outcome.protocolId;
        const QStringList nodes
            = rows(QStringLiteral(
                       "SELECT id, type, description, sort, parent_node_id, parent_node_type, node_id FROM "
                       "prot_struct WHERE prot_id = :p ORDER BY id"),
                { { "p", p } });
        // One root, two containers and two table nodes. Sorted by id they also show the order of
        // creation: root, containers, then tables.
        ASSERT_EQ(nodes.size(), 5) << nodes.join('\n').toStdString();
        const QString root = nodes[0].section('|', 0, 0);
        const QString a = nodes[1].section('|', 0, 0);
        const QString b = nodes[2].section('|', 0, 0);
        // The generated id in field 0 is cut off before comparing, but it returns as node_id, the
        // last field, which must equal the node's own id. The root has parent -1 and no parent
        // type.
        EXPECT_EQ(nodes[0].section('|', 1), QStringLiteral("1000|Wyniki pomiarów|1|-1|-|") + root);
        // A container takes its sort from its level number in the transfer, 1 for A and 2 for B.
        EXPECT_EQ(nodes[1].section('|', 1), QStringLiteral("1002|A|1|%1|1000|%2").arg(root, a));
        EXPECT_EQ(nodes[2].section('|', 1), QStringLiteral("1002|B|2|%1|1000|%2").arg(root, b));
        const QString rcd = QStringLiteral("5|RCD - Badanie wyłączników różnicowoprądowych|5|");
        // The fields 1 to 5 leave out the id and node_id. Each container gets a table node of its
        // own, with that container as parent.
        EXPECT_EQ(nodes[3].section('|', 1, 5), rcd + a + QStringLiteral("|1002"));
        EXPECT_EQ(nodes[4].section('|', 1, 5), rcd + b + QStringLiteral("|1002"));

        const QStringList values
            = rows(QStringLiteral("SELECT struct_id, type_id, lp, lp_txt, symbol, circuit, "
                                  "value1, value2, value3, value4, value8, isgroup FROM "
                                  "m_values WHERE p_id = :p ORDER BY id"),
                { { "p", p } });
        ASSERT_EQ(values.size(), 2);
        // A row belongs to the container, not to the table node, so struct_id is the id of A.
        // Numbers run through the whole protocol: the rows are 1 and 2 although they stand in
        // different tables, and lp is the number times 10000.
        EXPECT_EQ(values[0], a + QStringLiteral("|5|10000|1|S-Obwód A|Obwód A|30|21|25|1.2|0|0"));
        // The reading's Value_Idn 30, Value_Id 21, Value_td 25 and Value_Ud 1.2 arrive as value1
        // to value4, as for the row above.
        EXPECT_EQ(values[1], b + QStringLiteral("|5|20000|2|S-Obwód B|Obwód B|30|21|25|1.2|0|0"));
        // Verdicts come from the table's recalculation.
        for (const QString& r :
            rows(QStringLiteral("SELECT result FROM m_values WHERE p_id = :p"), { { "p", p } }))
            EXPECT_FALSE(r == QStringLiteral("-") || r.isEmpty());

        EXPECT_EQ(
            rows(QStringLiteral("SELECT id_ref FROM transfers_struct WHERE transfer_id = :t ORDER BY id"),
                { { "t", t } }),
            (QStringList { root, a, b }));
        // The description of the transfer gains a note that ends with the protocol's id. It is
        // this mark that leads to the question when the same transfer is processed again.
        EXPECT_TRUE(one(QStringLiteral("SELECT description FROM transfers WHERE id = :t"),
            { { "t",
                t } }).endsWith(QStringLiteral(": Przetwarzanie transferu w protokół") + QString::number(p)));
        // The processing locks the protocol while it writes and must have let go of it by now.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM login_lockings")), "0");
        EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join('\n').toStdString();
    }

    // Into the seeded protocol (one root): the top maps to its root, the
    // numbers continue after its rows, a second run asks first and adds a
    // second set of containers; "skip structure" puts rows under the root.
    TEST_P(TransferInto, ExistingProtocolRepeatAndSkippedStructure)
    {
        const int t = rcdTransfer();
        makeCurrent(t);
        // First run into the seeded protocol, with the meter's structure taken over.
        auto outcome = process(into(protId));
        ASSERT_EQ(outcome.protocolId, protId) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND type = 1000"),
                      { { "p", protId } }),
            "1");
        EXPECT_EQ(
            rows(QStringLiteral("SELECT lp, lp_txt FROM m_values WHERE p_id = :p AND lp_txt IS NOT NULL "
                                "AND symbol LIKE 'S-%' ORDER BY lp"),
                { { "p", protId } }),
            (QStringList { "40000|4", "50000|5" }));

        // The note names the protocol: No leaves everything as it is.
        const QStringList before = everything();
        prompt.expectAsk(QStringLiteral("już przetworzony"), Prompt::No);
        // The refused repeat reports -1 like any run that wrote nothing.
        EXPECT_EQ(process(into(protId)).protocolId, -1);
        EXPECT_EQ(everything(), before);

        prompt.expectAsk(QStringLiteral("już przetworzony"), Prompt::Yes);
        TransferIntoProtocol::Target again = into(protId);
        // With the structure skipped the readings lose their containers A and B.
        again.skipMeterStructure = true;
        outcome = process(again);
        // The answer Yes lets the repeat go on into the same protocol.
        ASSERT_EQ(outcome.protocolId, protId);
        EXPECT_TRUE(prompt.allConsumed());
        // No new container: the rows sit under the root (empty struct_id),
        // in the root's RCD table that the seed already has.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND type = 1002"),
                      { { "p", protId } }),
            "2");
        EXPECT_EQ(
            rows(QStringLiteral("SELECT struct_id, lp_txt FROM m_values WHERE p_id = :p AND symbol LIKE "
                                "'S-%' ORDER BY lp"),
                { { "p", protId } })
                .mid(2),
            (QStringList { "-|6", "-|7" }));
        // The root has one RCD table before and after: a table of the right kind is reused, and a
        // second one beside it would make this 2.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND type = 5 AND "
                                     "parent_node_id = :r"),
                      { { "p", protId }, { "r", rootId } }),
            "1");
    }

    // The exported protocol: a reading tied to a row of it completes that
    // row in its container; one tied to another protocol's row becomes a new row.
    TEST_P(TransferInto, ExportedProtocolCompletesItsRows)
    {
        const QString seeded
            = one(QStringLiteral("SELECT MIN(id) FROM m_values WHERE p_id = :p AND type_id = 4"),
                { { "p", protId } });
        // A second protocol whose single row serves as the wrong target for the second reading.
        const int other
            = sql(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter) VALUES ('8', 1, "
                                 "4) RETURNING id"))
                  .toInt();
        const int foreign = sql(
            QStringLiteral("INSERT INTO m_values (p_id, type_id, lp, isgroup) VALUES (:p, 4, "
                           "10000, 0) RETURNING id"),
            { { "p", other } }).toInt();
        // Measured today, so the question about an old measurement does not come up here.
        sql(QStringLiteral("UPDATE prot SET meas_date = :d WHERE id = :p"),
            { { "d", QDateTime(QDate::currentDate(), QTime(0, 0)) }, { "p", protId } });
        // The row was linked to a device of the user's; the meter measured it with a B breaker.
        const int b = breaker(QStringLiteral("Wyłącznik nadprądowy B"), 80);
        const int picked = breaker(QStringLiteral("S301 C16"), 160);
        sql(QStringLiteral(
                "UPDATE m_values SET string1 = 'S301 C16', ref1 = :r, vinteger1 = 0 WHERE id = :id"),
            { { "r", picked }, { "id", seeded } });
        // The references on the transfer, its top and its container point at the protocol, its
        // root and its building, so no new nodes are needed for them.
        const int t = transfer(protId);
        const int top = node(t, -1, 0, QStringLiteral("Wyniki pomiarów"), rootId);
        node(t, top, 1, QStringLiteral("Budynek A"), buildingId);
        // The device type the meter names, the 16 A and the 0.4 s together pick the tripping
        // current: the first device has 80 for that combination.
        const QVariantMap loop { { "Value_Zs", 0.8 }, { "value1", 16 }, { "value2", 0.4 },
            { "string1", "TYP_B" } };
        // Tied to the seeded row, which is to be filled in place.
        reading(t, 4, 1, QStringLiteral("Gniazdo"), loop, seeded.toInt());
        // Tied to the other protocol's row, which must stay as it is while this reading gets a new
        // row here.
        reading(t, 4, 1, QStringLiteral("Obcy"), loop, foreign);
        makeCurrent(t);

        TransferIntoProtocol step(*module, settings, *store);
        // The search also moves the list of protocols to the one it found, as the next check
        // shows.
        EXPECT_EQ(step.FindExportedProtocol(true), protId);
        EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), protId);
        const auto outcome = step.Process(into(-1, true));
        ASSERT_EQ(outcome.protocolId, protId) << prompt.log().join('\n').toStdString();
        // The completed row and the added row both count.
        EXPECT_EQ(outcome.rows, 2);
        EXPECT_EQ(
            rows(QStringLiteral("SELECT struct_id, circuit, value3, value5, value1, value6 FROM m_values "
                                "WHERE id = :id"),
                { { "id", seeded } }),
            QStringList { QStringLiteral("%1|Gniazdo|0.8|230|16|0.4").arg(buildingId) });
        // The measured device replaces the one linked before: the name, the reference and the
        // tripping current change together, from the 160 of the old link to 80.
        EXPECT_EQ(rows(QStringLiteral("SELECT string1, ref1, vinteger1, value2 FROM m_values WHERE id = :id"),
                      { { "id", seeded } }),
            QStringList { QStringLiteral("Wyłącznik nadprądowy B|%1|0|80").arg(b) });
        // The other reading was added to this protocol once.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p AND circuit = 'Obcy'"),
                      { { "p", protId } }),
            "1");
        // The other protocol still has its single row; nothing was added to it.
        EXPECT_EQ(
            one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p"), { { "p", other } }), "1");
    }

    // Measured more than two months ago: the exported protocol is written
    // into only after a Yes.
    TEST_P(TransferInto, AnOldExportedProtocolAsksFirst)
    {
        // Two months and one day back, just past the limit.
        sql(QStringLiteral("UPDATE prot SET meas_date = :d WHERE id = :p"),
            { { "d", QDateTime(QDate::currentDate().addMonths(-2).addDays(-1), QTime(0, 0)) },
                { "p", protId } });
        const int t = transfer(protId);
        // The transfer has a single reading at level 0 and no structure nodes.
        reading(t, 5, 0, QStringLiteral("RCD"), { { "Value_Idn", 30 } });
        makeCurrent(t);
        const QStringList before = everything();
        prompt.expectAsk(QStringLiteral("starsza niż 2 miesiące"), Prompt::No);
        EXPECT_EQ(process(into(-1, true)).protocolId, -1);
        EXPECT_EQ(everything(), before);

        // Exactly two months back is still within the limit, so this run must pass without a
        // question; none is queued for it.
        sql(QStringLiteral("UPDATE prot SET meas_date = :d WHERE id = :p"),
            { { "d", QDateTime(QDate::currentDate().addMonths(-2), QTime(0, 0)) }, { "p", protId } });
        // The date was changed by SQL, so the list of protocols has to be read again before the
        // processing can see it.
        makeCurrent(t);
        EXPECT_EQ(process(into(-1, true)).protocolId, protId);
        EXPECT_TRUE(prompt.allConsumed());
    }

    // A protocol another user holds is refused with the holder named.
    TEST_P(TransferInto, ALockedProtocolIsRefusedAndUnchanged)
    {
        // A second module stands for the other user. Opening the protocol for editing there takes
        // the lock, and held keeps it until it is unlocked below.
        auto otherModule = connectModule();
        TPData held(*otherModule, settings);
        held.ProtId = protId;
        ASSERT_TRUE(held.OpenProtocol(true));
        const int t = rcdTransfer();
        makeCurrent(t);
        // Taken while the lock is held, so the comparison also proves that the refused run did not
        // remove the other user's lock.
        const QStringList before = everything();
        prompt.expectNotice(QStringLiteral("edytowany przez"));
        EXPECT_EQ(process(into(protId)).protocolId, -1);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(everything(), before);

        // With logins, a user without the right is refused as well.
        held.UnlockProtocol();
        // Unlocking changes the lock table, which makes the first snapshot useless for the second
        // comparison.
        const QStringList unlocked = everything();
        // Mode 0 turns logins on, and -1 is no user, so the right to edit is missing.
        settings.LoginMode = 0;
        settings.LoggedUserId = -1;
        prompt.expectNotice(QStringLiteral("Nie masz uprawnień"));
        EXPECT_EQ(process(into(protId)).protocolId, -1);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(everything(), unlocked);
    }

    // A failure in the protocol's save or in the transfer's note leaves the
    // protocol, the transfer and the list of protocols as they were.
    TEST_P(TransferInto, AFailureChangesNothing)
    {
        // A case names the write that is made to fail, whether the target is a new or the seeded
        // protocol, and a part of the notice the user gets.
        struct Case {
            const char* event;
            const char* table;
            bool newProtocol;
            const char* notice;
        };
        // The first case fails while the protocol's rows are saved. The other two fail when the
        // result is noted in the transfer, on its nodes and on its description, and what went into
        // the protocol must be taken back too.
        const Case cases[] = {
            { "INSERT", "m_values", false, "injected" },
            { "UPDATE", "transfers_struct", true, "Nie przetworzono transferu" },
            { "UPDATE", "transfers", false, "Nie przetworzono transferu" },
        };
        // One transfer serves all the rounds. This works because a failed run leaves no note in
        // it; with a note, the next round would ask about a repeat.
        const int t = rcdTransfer();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.event) + " " + c.table);
            // Done before the trigger exists and before the snapshot, so neither the refresh nor
            // the trigger shows up as a difference.
            makeCurrent(t);
            const QString trigger = QStringLiteral("injected");
            // The file dialect can raise the error inside the trigger itself, the server needs a
            // function for it. The function outlives the rounds, hence CREATE OR REPLACE, while
            // the trigger is dropped after each one.
            if (dialect() == Dialect::File) {
                sql(QStringLiteral(
                    "CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                        .arg(trigger, QLatin1String(c.event), QLatin1String(c.table)));
            } else {
                sql(QStringLiteral("CREATE OR REPLACE FUNCTION injected() RETURNS trigger AS $$ BEGIN RAISE "
                                   "EXCEPTION 'injected'; END $$ LANGUAGE plpgsql"));
                sql(QStringLiteral(
                    "CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION injected()")
                        .arg(trigger, QLatin1String(c.event), QLatin1String(c.table)));
            }
            const QStringList before = everything();
            // The list on screen is a copy in memory, so comparing tables is not enough: a new
            // protocol taken back in the database must not remain in the list either.
            const int listed = module->protlist_sql->RecordCount();
            prompt.expectNotice(QLatin1String(c.notice));
            TransferIntoProtocol::Target target = c.newProtocol ? newProtocol() : into(protId);
            EXPECT_EQ(process(target).protocolId, -1);
            EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
            EXPECT_EQ(everything(), before);
            EXPECT_EQ(module->protlist_sql->RecordCount(), listed);
            // The trigger has to go before the next round creates one of the same name. On the
            // server a trigger belongs to its table, so the table must be named.
            sql(dialect() == Dialect::File
                    ? QStringLiteral("DROP TRIGGER injected")
                    : QStringLiteral("DROP TRIGGER injected ON %1").arg(QLatin1String(c.table)));
        }
        // Without the triggers the same transfer goes in.
        makeCurrent(t);
        EXPECT_EQ(process(into(protId)).protocolId, protId);
    }

    // A level a position does not reach is written NULL by the readers and 0
    // by the downloads; written either way by nodes and readings, the rows
    // land in the container of their position, under a table node of their
    // kind. A position without a node of its own lands in its nearest node above.
    TEST_P(TransferInto, ReadingsFindTheirNodesWhateverTheEmptyLevels)
    {
        // Each case pairs a way of writing an unreached level in the nodes with one in the
        // readings. The result expected at the end is the same for all of them.
        const struct Case {
            const char* what;
            QVariant nodeEmpty; // the nodes' unreached levels
            QVariant readingEmpty; // the readings' unreached levels
        } cases[] = {
            { "download", 0, QVariant() },
            { "reader", QVariant(), QVariant() },
            { "zeros", 0, 0 },
            { "reader nodes, zero readings", QVariant(), 0 },
            { "negative readings", 0, -1 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int t = transfer();
            // Gives the four level parameters of a position. An argument without a value is a
            // level not reached and gets the case's filler; the third and fourth levels are never
            // reached here.
            auto levels = [](QVariant a, QVariant b, QVariant empty) {
                // The null is given the type int, so it is bound as an integer NULL and not as a
                // value without a type.
                const QVariant none = empty.isNull() ? QVariant(QMetaType::fromType<int>()) : empty;
                return QVariantMap { { "a", a.isValid() ? a : none }, { "b", b.isValid() ? b : none },
                    { "c", none }, { "d", none } };
            };
            auto addNode = [&](int parent, QVariant a, QVariant b, const QString& description) {
                QVariantMap p = levels(a, b, c.nodeEmpty);
                // The merge adds t, p and s to the levels a to d. The keys must stay different, as
                // an equal key would replace a level.
                p.insert({ { "t", t }, { "p", parent }, { "s", description } });
                return sql(
                    QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, "
                                   "level2_num, level3_num, level4_num, description) VALUES (:t, :p, :a, "
                                   ":b, :c, :d, :s) RETURNING id"),
                    p)
                    .toInt();
            };
            // Each reading carries both an insulation value and a loop value, so one statement
            // serves kind 3, which uses the first, and kind 4, which uses the second.
            auto addReading = [&](int kind, QVariant a, QVariant b, const QString& description) {
                QVariantMap p = levels(a, b, c.readingEmpty);
                p.insert({ { "t", t }, { "k", kind }, { "s", description } });
                sql(QStringLiteral(
                        "INSERT INTO transfers_values (transfer_id, type_id, description, "
                        "struct_level1_num, struct_level2_num, struct_level3_num, struct_level4_num, "
                        "Value_Riso, Value_Zs) VALUES (:t, :k, :s, :a, :b, :c, :d, 250, 0.4)"),
                    p);
            };
            // A position with neither level reached is the root's. The others are 2 for the board
            // and 2, 5 for the circuit inside it.
            const int top = addNode(-1, {}, {}, QStringLiteral("Wyniki pomiarów"));
            const int board = addNode(top, 2, {}, QStringLiteral("Rozdzielnica 2"));
            addNode(board, 2, 5, QStringLiteral("Obwód 5"));
            addReading(3, 2, 5, QStringLiteral("w obwodzie"));
            addReading(4, 2, {}, QStringLiteral("w rozdzielnicy"));
            // No node was added for 2, 7. The nearest one above is 2, so the row must land in
            // "Rozdzielnica 2" and not in the root.
            addReading(4, 2, 7, QStringLiteral("obwód bez węzła"));
            // A reading without any level belongs to the root.
            addReading(3, {}, {}, QStringLiteral("w korzeniu"));
            makeCurrent(t);
            const auto outcome = process(newProtocol());
            ASSERT_GT(outcome.protocolId, 0) << prompt.log().join('\n').toStdString();
            // Each row: its container's description and the kind of the table node beside it.
            EXPECT_EQ(
                rows(QStringLiteral("SELECT v.circuit, COALESCE(c.description, 'korzeń'), t.type FROM "
                                    "m_values v LEFT JOIN prot_struct c ON c.id = v.struct_id LEFT JOIN "
                                    "prot_struct t ON t.prot_id = v.p_id AND t.type = v.type_id AND "
                                    "(t.parent_node_id = v.struct_id OR (v.struct_id IS NULL AND "
                                    "t.parent_node_type = 1000)) WHERE v.p_id = :p ORDER BY v.lp"),
                    { { "p", outcome.protocolId } }),
                (QStringList { "w obwodzie|Obwód 5|3", "w rozdzielnicy|Rozdzielnica 2|4",
                    "obwód bez węzła|Rozdzielnica 2|4", "w korzeniu|korzeń|3" }));
        }
    }

    // Readings without a table kind (a reader's, before "Przypisz do tabel")
    // make no row: with none that has a kind nothing is written, not even
    // the new protocol; otherwise the rows are written and the others named.
    TEST_P(TransferInto, ReadingsWithoutAKindAreNamedNotWritten)
    {
        const int t = transfer();
        const int top = node(t, -1, 0, QStringLiteral("Wyniki pomiarów"));
        node(t, top, 2, QStringLiteral("Obiekt 2"));
        // The kinds -1 here and 0 in the second reading both count as no kind.
        const int first
            = reading(t, -1, 2, QStringLiteral("10:15:00, Value = 550"), { { "Value_Riso", 550 } });
        // Replaces the "S-" symbol from reading(), so the name of this reading is its symbol, a
        // blank and its description.
        sql(QStringLiteral("UPDATE transfers_values SET symbol = '2/7' WHERE id = :id"), { { "id", first } });
        const int second = reading(t, 0, 2, QString(), { { "Value_Riso", 20 } });
        // With no symbol and no description there is nothing to name the reading by, so its id is
        // used: "odczyt nr" and the number.
        sql(QStringLiteral("UPDATE transfers_values SET symbol = NULL WHERE id = :id"), { { "id", second } });
        makeCurrent(t);
        const QStringList before = everything();
        auto outcome = process(newProtocol());
        EXPECT_EQ(outcome.protocolId, -1);
        // Sets this outcome apart from a refusal or a failure, which also give -1.
        EXPECT_TRUE(outcome.nothingToWrite);
        EXPECT_EQ(outcome.withoutKind,
            (QStringList { "2/7 10:15:00, Value = 550", QStringLiteral("odczyt nr %1").arg(second) }));
        EXPECT_EQ(everything(), before);
        // The run asks and reports nothing by itself; the text for the user is made from the
        // outcome afterwards.
        EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join('\n').toStdString();
        // The text is built from the outcome alone, which is why tests can also fill an outcome by
        // hand.
        const QString refused = TransferIntoProtocol::ClosingText(outcome);
        EXPECT_TRUE(refused.startsWith("Nie dodano żadnych wyników do protokołu.")) << refused.toStdString();
        EXPECT_TRUE(refused.contains("Odczyty bez typu tabeli pomiarowej (2)")) << refused.toStdString();
        EXPECT_TRUE(refused.contains("\n- 2/7 10:15:00, Value = 550\n")) << refused.toStdString();
        EXPECT_TRUE(refused.contains("\"Przypisz do tabel\"")) << refused.toStdString();
        // The sentence about filled tables must not appear when no row was written.
        EXPECT_FALSE(refused.contains("Uzupełniono")) << refused.toStdString();

        // One reading given its kind: its row, the other named after the success.
        sql(QStringLiteral("UPDATE transfers_values SET type_id = 3 WHERE id = :id"), { { "id", first } });
        // The store still holds the reading without its kind, so it is read again before the
        // second run.
        makeCurrent(t);
        outcome = process(newProtocol());
        ASSERT_GT(outcome.protocolId, 0);
        EXPECT_EQ(outcome.rows, 1);
        const QString done = TransferIntoProtocol::ClosingText(outcome);
        // Success comes first, then the one reading left out; the text closes with the question
        // whether to edit the protocol.
        EXPECT_TRUE(done.startsWith("Dodano nowy protokół.Uzupełniono tabele wynikami pomiarowymi.\n\n"
                                    "Odczyty bez typu tabeli pomiarowej (1)"))
            << done.toStdString();
        EXPECT_TRUE(done.endsWith("Czy chesz przejść do edycji protokołu?\nJeżeli chcesz dodawać następne "
                                  "importy wybierz Nie."))
            << done.toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p"),
                      { { "p", outcome.protocolId } }),
            "1");
        // Eleven and more: ten named, the rest counted.
        TransferIntoProtocol::Outcome many;
        // Of twelve names R1 to R10 are listed, and R11 and R12 become the 2 in the last line.
        for (int i = 1; i <= 12; ++i)
            many.withoutKind << QStringLiteral("R%1").arg(i);
        EXPECT_TRUE(TransferIntoProtocol::ClosingText(many).contains("\n- R10\n- ... i 2 kolejnych\n"));
    }

    // Every kind: the columns a reading fills in its row, through the database.
    // A loop whose meter names its device type is linked to the catalogue's
    // device of that type and judged as a row whose device was picked; a
    // type the catalogue lacks keeps the meter's text, marked "?", and no Ia.
    TEST_P(TransferInto, LoopsLinkTheDeviceTheirMeterNames)
    {
        // The catalogue is given a C device alone, so the D and RCD readings are there to find no
        // match for the type their meter names.
        const int c = breaker(QStringLiteral("Wyłącznik nadprądowy C"), 160);
        const int t = transfer();
        // Apart from the device type the three readings are the same, so differences between the
        // rows come from the link.
        for (const char* device : { "TYP_C", "TYP_D", "TYP_RCD" })
            reading(t, 4, 0, QString::fromLatin1(device),
                { { "Value_Zs", 0.35 }, { "value1", 16 }, { "value2", 0.4 }, { "string1", device } });
        makeCurrent(t);
        const int p = process(newProtocol()).protocolId;
        ASSERT_GT(p, 0) << prompt.log().join('\n').toStdString();
        // With the device found, 230 V over its 160 A gives 1.4375, shown as 1.44, and the
        // measured 0.35 is below that, so the verdict is "Tak". The other two have no tripping
        // current to compare with: the reference and the limits stay NULL and the verdict is
        // "Nie".
        EXPECT_EQ(
            rows(QStringLiteral("SELECT string1, ref1, vinteger1, value2, value4, result FROM m_values WHERE "
                                "p_id = :p ORDER BY lp"),
                { { "p", p } }),
            (QStringList { QStringLiteral("Wyłącznik nadprądowy C|%1|0|160|1.44|Tak").arg(c),
                "TYP_D?|-|-|-|-|Nie", "TYP_RCD?|-|-|-|-|Nie" }));
    }

    TEST_P(TransferInto, KindColumnsOfEveryKind)
    {
        // The reading's sources carry distinct values.
        const QVariantMap sources { { "Value_Riso", 101 }, { "Value_Zs", 102 }, { "Value_Idn", 103 },
            { "Value_Id", 104 }, { "Value_td", 105 }, { "Value_Ud", 106 }, { "Value_Re", 107 },
            { "Value_R", 108 }, { "Value_E", 109 }, { "value1", 110 }, { "value2", 111 }, { "value8", 112 },
            { "value9", 113 }, { "value10", 114 }, { "string1", "C16" } };
        // Left of "=" is the column of the row, right of it the source's value: "value7=102" means
        // Value_Zs went into value7. The 230 of kind 4 comes from no source; the processing sets
        // it. Kinds not listed, such as 1, 13 or 39, copy nothing, and the loop at the end holds
        // KindColumnCopies to the same list from 0 to 40.
        const std::map<int, QString> expected {
            { 2, "value1=101" },
            { 3, "value1=101" },
            { 4, "value1=110 value3=102 value5=230 value6=111 string1=C16" },
            { 5, "value1=103 value2=104 value3=105 value4=106 value8=112 value9=113 value10=114" },
            { 6, "value1=107" },
            { 7, "value3=101" },
            { 8, "value1=109" },
            { 25, "value1=109" },
            { 9, "value1=101 value3=108" },
            { 10, "value1=101" },
            { 11, "value4=108" },
            { 12, "value7=102" },
            { 14, "value1=107" },
            { 16, "value1=107" },
            { 17, "value1=108" },
            { 18, "value4=108 value7=101" },
            { 19, "value4=108 value7=101" },
            { 20, "value1=101" },
            { 21, "value1=101" },
            { 26, "value2=101" },
            { 27, "value3=108" },
            { 28, "value1=107" },
            { 31, "value7=102" },
        };
        // The source values as text, used below to spot a value that landed in a column it does
        // not belong to.
        QStringList sourceTexts;
        for (const QVariant& v : sources)
            sourceTexts << v.toString();
        const int t = transfer();
        // One reading for each kind from 1 to 39, in one transfer at level 0.
        for (int kind = 1; kind <= 39; ++kind)
            reading(t, kind, 0, QStringLiteral("K%1").arg(kind), sources);
        makeCurrent(t);
        const int p = process(newProtocol()).protocolId;
        ASSERT_GT(p, 0) << prompt.log().join('\n').toStdString();
        // Read by column position: 0 is the kind, 1 to 10 are value1 to value10, 11 is string1 and
        // 12 the symbol.
        QSqlQuery q(module->Connection());
        q.prepare(
            QStringLiteral("SELECT type_id, value1, value2, value3, value4, value5, value6, value7, value8, "
                           "value9, value10, string1, symbol FROM m_values WHERE p_id = ? ORDER BY type_id"));
        q.addBindValue(p);
        ASSERT_TRUE(q.exec());
        int seen = 0;
        while (q.next()) {
            const int kind = q.value(0).toInt();
            const auto it = expected.find(kind);
            // A kind missing from the map gets an empty list, so each of its columns goes through
            // the check for stray values.
            const QStringList copies = it == expected.end() ? QStringList() : it->second.split(' ');
            // The copies land; no other value column holds a reading's value
            // (the recalculation may fill columns of its own).
            for (int i = 1; i <= 11; ++i) {
                // Turns the position back into the column's name, because the expected copies are
                // written with names.
                const QString column = i == 11 ? QStringLiteral("string1") : QStringLiteral("value%1").arg(i);
                // NULL becomes an empty text and is skipped by the check for stray values.
                const QString value = q.value(i).isNull() ? QString() : q.value(i).toString();
                // Finds the expected copy for this column. For "value3=102" the part before "=" is
                // compared here and the part after it below.
                const auto copied = std::find_if(copies.begin(), copies.end(),
                    [&](const QString& c) { return c.section('=', 0, 0) == column; });
                // The verdict marks an unknown characteristic with "?".
                if (copied != copies.end()) {
                    EXPECT_TRUE(value == copied->section('=', 1) || value == copied->section('=', 1) + '?')
                        << "kind " << kind << " " << column.toStdString() << " " << value.toStdString();
                } else if (!value.isEmpty() && !(kind == 6 && column == QLatin1String("value3"))) {
                    // (An earthing row's corrected resistance is its reading times kr, 1 for a new row.)
                    EXPECT_FALSE(sourceTexts.contains(value))
                        << "kind " << kind << " " << column.toStdString();
                }
            }
            // The symbol is taken over for each kind, including those that copy no values.
            EXPECT_EQ(q.value(12).toString(), QStringLiteral("S-K%1").arg(kind)) << "kind " << kind;
            ++seen;
        }
        // Kinds that copy nothing still get their row, so the count is 39 and not the number of
        // entries in the map.
        EXPECT_EQ(seen, 39);
        // Every row as its kind's rule judges what the readings gave it.
        EXPECT_EQ(RowsNotJudged(*module, settings, p), QStringList());
        // The table itself lists exactly those kinds.
        for (int kind = 0; kind <= 40; ++kind)
            EXPECT_EQ(KindColumnCopies(kind).empty(), expected.count(kind) == 0) << "kind " << kind;
    }

    // The closing question in the language in force, with its counts and the
    // readings' names as the transfer holds them.
    TEST(TransferIntoClosing, ReadsInTheLanguageInForce)
    {
        // The language applies to the whole program, and the other tests compare Polish texts. A
        // destructor sets it back however the test ends.
        struct Restore {
            ~Restore() { SetCurrentLanguage(Language::Polish); }
        } restore;
        // Filled by hand, so the test needs no database.
        TransferIntoProtocol::Outcome done;
        done.added = true;
        done.rows = 3;
        for (int i = 1; i <= 12; ++i)
            done.withoutKind << QStringLiteral("Obwód %1").arg(i);
        // Left at its defaults: no protocol, no rows and no readings without a kind, which is the
        // case of an empty transfer.
        TransferIntoProtocol::Outcome nothing;
        const struct {
            // For each language the table gives the opening of a successful text, the heading with
            // the count of 12, the line where the list is cut, and the full text for an empty
            // transfer.
            Language language;
            const char* done;
            const char* kindless;
            const char* more;
            const char* nothing;
        } languages[] = {
            { Language::English,
                "A new protocol was added. The tables were filled with the measurement results.",
                "Readings without a measurement table kind (12) were not moved into the protocol:",
                "\n- Obwód 10\n- ... and 2 more\n",
                "No results were added to the protocol. The transfer holds no readings." },
            { Language::German,
                "Ein neues Protokoll wurde angelegt. Die Tabellen wurden mit den Messergebnissen gefüllt.",
                "Messwerte ohne Messtabellentyp (12) wurden nicht in das Protokoll übernommen:",
                "\n- Obwód 10\n- ... und 2 weitere\n",
                "Dem Protokoll wurden keine Ergebnisse hinzugefügt. Die Übertragung enthält keine "
                "Messwerte." },
        };
        for (const auto& l : languages) {
            SCOPED_TRACE(l.done);
            SetCurrentLanguage(l.language);
            // The names of the readings are data and remain as they are: "Obwód 10" appears in the
            // English and the German text too.
            const QString text = TransferIntoProtocol::ClosingText(done);
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(l.done))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(l.kindless))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(l.more))) << text.toStdString();
            // The Polish closing question begins with "Czy", so finding it would mean that a part
            // of the text was not translated.
            EXPECT_FALSE(text.contains(QStringLiteral("Czy"))) << text.toStdString();
            // Compared as a whole, because a text for nothing written has no question after it.
            EXPECT_EQ(TransferIntoProtocol::ClosingText(nothing), QString::fromUtf8(l.nothing));
        }
    }

} // namespace

// Runs the tests of the fixture on both dialects. The closing text test is a plain TEST without a
// database and runs once.
VORLIX_ON_BOTH_DIALECTS(TransferInto);

} // namespace vorlix::test
