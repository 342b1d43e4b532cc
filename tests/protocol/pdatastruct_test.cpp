// The header's rules, structure nodes, the default structure, the lists
// and a new protocol filled through the module.

#include "protocol/newprotocol.h"
#include "protocoltest.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Checks how a protocol's structure tree, header and lists behave when TPData opens, changes and
// fills them, starting from the seeded rows of ProtocolTest. Changes go through the module's data
// sets; the outcome is read from those for what the user sees, and by plain SQL for what is
// stored. Moving in the tree drives the header's kind_filter and node_filter, and with them the
// result rows. The tests declare their ScriptedPrompt before the protocol, so the prompt outlives
// it.
class StructureTest : public ProtocolTest
{
protected:
    // Gives the stored nodes as "type description flag", the flag being p for a node with a parent
    // and - for one without. Parent ids are left out since they are generated, and sorting by id
    // gives the order of insertion. The query reads the table itself, so nodes still pending in
    // the tree don't appear.
    QStringList nodes(int id)
    {
        QStringList result;
        QSqlQuery q(module->Connection());
        q.prepare("SELECT type, description, parent_node_id FROM prot_struct WHERE prot_id = ? ORDER BY id");
        q.addBindValue(id);
        EXPECT_TRUE(q.exec());
        while (q.next())
            result << QStringLiteral("%1 %2 %3")
                          .arg(q.value(0).toString(), q.value(1).toString(),
                              q.value(2).isNull() ? QStringLiteral("-") : QStringLiteral("p"));
        return result;
    }
};

TEST_P(StructureTest, OldProtocolWithoutStructureGetsTheDefaultOne)
{
    ScriptedPrompt prompt;
    const int old
        = sql("INSERT INTO prot (number_text, kind_id, kind_filter) VALUES ('3', 1, 4) RETURNING id").toInt();
    // Kind 5 comes twice but must give one table, so the expected structure is a root, one table
    // for 4 and one for 5: three nodes.
    for (int kind : { 4, 5, 5 })
        sql("INSERT INTO m_values (p_id, type_id, lp) VALUES (:p, :k, 10000)",
            { { "p", old }, { "k", kind } });
    auto data = openProtocol(old);
    ASSERT_TRUE(data);
    // No save was asked for, yet the nodes are read from the database: opening itself stores the
    // default structure. That is why the second opening below finds it and adds nothing.
    EXPECT_EQ(nodes(old),
        (QStringList { "1000 Wyniki pomiarów -",
            "4 SWZ - Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania p",
            "5 RCD - Wyniki z badania wyłączników różnicowoprądowych p" }));
    EXPECT_EQ(data->prot_struct_client->RecordCount(), 3);
    data.reset();
    // Opened again, it keeps that structure.
    EXPECT_TRUE(openProtocol(old));
    EXPECT_EQ(nodes(old).size(), 3);
}

TEST_P(StructureTest, AddedNodeIsStoredAloneAndShownAtOnce)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    DataSet& tree = *data->prot_struct_client;
    ASSERT_TRUE(tree.Locate("id", buildingId));
    ASSERT_TRUE(tree.Edit());
    tree.FieldByName("description").SetValue(QStringLiteral("Budynek zmieniony"));
    ASSERT_TRUE(tree.Append());
    tree.FieldByName("type").SetValue(1004);
    tree.FieldByName("description").SetValue(QStringLiteral("Pokój w pamięci"));
    ASSERT_TRUE(tree.Post());

    const int floor = data->AddStructNode(QStringLiteral("Piętro 2"), 1002, buildingId, 1001, 1, 0, 1);
    ASSERT_GT(floor, 0);
    EXPECT_EQ(
        one("SELECT node_id FROM prot_struct WHERE id = :id", { { "id", floor } }), QString::number(floor));
    EXPECT_EQ(one("SELECT pagebreaks FROM prot_struct WHERE id = :id", { { "id", floor } }), "1");
    EXPECT_EQ(
        one("SELECT description FROM prot_struct WHERE id = :id", { { "id", buildingId } }), "Budynek A");
    EXPECT_EQ(one("SELECT COUNT(*) FROM prot_struct WHERE description = 'Pokój w pamięci'"), "0");
    // The new node is current and the header points at it; the pending changes are kept.
    EXPECT_EQ(tree.FieldByName("id").AsInteger(), floor);
    EXPECT_EQ(data->prot_client->FieldByName("node_filter").AsInteger(), floor);
    // Four seeded nodes, the pending room and the new floor make 6. The floor is stored already
    // and so doesn't count as a change; the edited building, which had no Post of its own, and the
    // room make 2.
    EXPECT_EQ(tree.RecordCount(), 6);
    EXPECT_EQ(tree.ChangeCount(), 2);
    EXPECT_EQ(tree.Lookup("id", buildingId, "description").toString(), QStringLiteral("Budynek zmieniony"));

    // Given the text "0", a table of kind 7 gets the title of its kind. The header then follows
    // the table: kind_filter takes its kind, node_filter its parent, the floor, and not the
    // table's own id.
    const int table = data->AddStructNode(QStringLiteral("0"), 7, floor, 1002, 0, 0, 0);
    EXPECT_EQ(tree.Lookup("id", table, "description").toString(),
        QStringLiteral("KABLE - Wyniki pomiarów z badania kabli"));
    EXPECT_EQ(data->prot_client->FieldByName("kind_filter").AsInteger(), 7);
    EXPECT_EQ(data->prot_client->FieldByName("node_filter").AsInteger(), floor);
}

TEST_P(StructureTest, SelectedTableFiltersTheResultRows)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    DataSet& tree = *data->prot_struct_client;
    struct Case {
        int node;
        int kind;
        QVariant nodeFilter;
        int rows;
    };
    // The order counts, as the third case builds on the second: selecting the building leaves kind
    // 5 in the header. The row count stays 1 there although the seed puts no row of kind 5 under
    // the building. rootId + 3 relies on the seed inserting root, building, SWZ table and RCD
    // table one after another.
    const Case cases[] = {
        { tableId, 4, buildingId, 3 }, { rootId + 3, 5, QVariant(), 1 }, // the RCD table under the root
        { buildingId, 5, buildingId, 1 }, // a container changes the node only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        ASSERT_TRUE(tree.Locate("id", c.node));
        EXPECT_EQ(data->prot_client->FieldByName("kind_filter").AsInteger(), c.kind);
        EXPECT_EQ(data->prot_client->FieldByName("node_filter").Value(), c.nodeFilter);
        EXPECT_EQ(data->m_values_client->RecordCount(), c.rows);
    }
}

TEST_P(StructureTest, CustomerAndObjectFillTheHeaderAndTheFirstNextDate)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    DataSet& prot = *data->prot_client;
    // The seeded protocol has no object, so no question is scripted here. The date is the
    // measurement date plus the object's interval: 15 March 2024 and 12 months give 15 March 2025,
    // which replaces the seeded 2029 date in the same single row.
    data->SetCustomerAndObject(customerId, objectId, true);
    EXPECT_EQ(prot.FieldByName("customer_firm").AsString(), QStringLiteral("Zakład Energetyczny"));
    EXPECT_EQ(prot.FieldByName("object_description").AsString(), QStringLiteral("Hala produkcyjna"));
    EXPECT_EQ(prot.FieldByName("object_address").AsString(), QStringLiteral("ul. Polna 1"));
    EXPECT_EQ(prot.FieldByName("object_voltage").AsString(), QStringLiteral("230/400"));
    DataSet& dates = *data->p_nextdates_client;
    EXPECT_EQ(dates.RecordCount(), 1);
    EXPECT_EQ(dates.FieldByName("next_date").AsDateTime().date(), QDate(2025, 3, 15));
    EXPECT_EQ(dates.FieldByName("description").AsString(), QStringLiteral("Nie później niż"));

    prompt.expectAsk(QStringLiteral("Do protokołu jest już przypisany obiekt, czy zmienić?"), Prompt::No);
    data->SetCustomerAndObject(customerId, applianceId, false);
    EXPECT_EQ(prot.FieldByName("object_id").AsInteger(), objectId);

    prompt.expectAsk(QStringLiteral("Do protokołu jest już przypisany obiekt, czy zmienić?"), Prompt::Yes);
    data->SetCustomerAndObject(customerId, applianceId, false);
    // The appliance has no address or voltage of its own; the header shows its id_txt and serial
    // number in place of the one and its appliance_class in place of the other.
    EXPECT_EQ(prot.FieldByName("object_address").AsString(), QStringLiteral("ID: E000002, SN: SN-77"));
    EXPECT_EQ(prot.FieldByName("object_voltage").AsString(), QStringLiteral("II"));
    EXPECT_EQ(dates.FieldByName("next_date").AsDateTime().date(), QDate(2025, 3, 15)); // interval 0

    // A customer alone clears the object.
    prot.FieldByName("customer_id").SetValue(customerId);
    EXPECT_EQ(prot.FieldByName("object_id").AsInteger(), 0);
    EXPECT_TRUE(prot.FieldByName("object_address").IsNull());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(StructureTest, DefaultMetersAndPerformersAreAddedOnce)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    // A100 is in the protocol from the seed, so the first call adds B200 alone with sort 2, and
    // the second adds nothing. C300 is flagged add2newprot but also notactive, and stays out. The
    // user is already listed too, hence one performer.
    data->AddDefaultMeters();
    data->AddDefaultMeters();
    data->AddDefaultUsers();
    DataSet& meters = *data->p_meters_client;
    QStringList serials;
    for (meters.First(); !meters.Eof(); meters.Next())
        serials << meters.FieldByName("p_serial").AsString() + "/"
                + meters.FieldByName("p_leg_print").AsString() + "/"
                + QString::number(meters.FieldByName("sort").AsInteger());
    EXPECT_EQ(serials, (QStringList { "A100/1/1", "B200/1/2" }));
    EXPECT_EQ(data->p_users_client->RecordCount(), 1);

    prompt.expectAsk(QStringLiteral("usunąć zaznaczonego wykonawcę"), Prompt::Cancel);
    EXPECT_FALSE(data->p_users_client->Delete());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(StructureTest, NewProtocolIsFilledWithTheGivenCatalogueRows)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(module->protlist_sql->Open()) << module->protlist_sql->LastError().toStdString();
    const int meter = one("SELECT id FROM meters WHERE serial = 'A100'").toInt();
    const int user = one("SELECT id FROM users WHERE lastname = 'Kowalski'").toInt();
    InstallNewProtocolFiller(*module, settings);
    const int id = module->AddNewProtocol(
        22, customerId, applianceId, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), meter, user);
    ASSERT_GT(id, 0);
    EXPECT_EQ(module->Sessions->CountLocks("prot", id), 0); // released with the module

    auto data = openProtocol(id);
    ASSERT_TRUE(data);
    DataSet& prot = *data->prot_client;
    EXPECT_EQ(prot.FieldByName("picture_view").AsInteger(), 0);
    EXPECT_EQ(prot.FieldByName("net_id").AsInteger(), 2);
    EXPECT_EQ(prot.FieldByName("voltage_uo").AsFloat(), 230.0);
    EXPECT_EQ(prot.FieldByName("customer_firm").AsString(), QStringLiteral("Zakład Energetyczny"));
    EXPECT_EQ(prot.FieldByName("object_address").AsString(), QStringLiteral("ID: E000002, SN: SN-77"));
    EXPECT_EQ(nodes(id),
        (QStringList { "1000 Wyniki pomiarów -", "22 PAT - Wyniki z pomiarów urządzeń elektrycznych p" }));
    DataSet& meters = *data->p_meters_client;
    // The given meter A100 is also a default one and must not appear twice: A100 and B200 make 2.
    // In the same way the given user, a default performer as well, gives one row.
    ASSERT_EQ(meters.RecordCount(), 2);
    meters.First();
    EXPECT_EQ(meters.FieldByName("p_serial").AsString(), QStringLiteral("A100"));
    EXPECT_EQ(meters.FieldByName("p_leg_doc").AsString(), QStringLiteral("Świadectwo 12/2023"));
    EXPECT_EQ(meters.FieldByName("p_leg_print").AsInteger(), 0);
    EXPECT_EQ(data->p_users_client->RecordCount(), 1);
    EXPECT_EQ(data->p_users_client->FieldByName("p_leg_no").AsString(), QStringLiteral("E/123"));
    EXPECT_FALSE(data->HasUnsavedChanges());
}

VORLIX_ON_BOTH_DIALECTS(StructureTest);

} // namespace
