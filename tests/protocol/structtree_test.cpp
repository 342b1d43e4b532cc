// The structure tree on a protocol's datasets: loading, order numbers,
// locations, adding, renaming, deleting with result rows, drops and pastes.

#include "protocol/structtree.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Fixture for the tree tests. It opens the seeded protocol into datasets and builds a tree over
// them, so tests can compare three views: the items through shape(), the pending rows through
// nodeValue() and values(), and the stored rows through one().
class StructTreeTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before the protocol is opened on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        data = openProtocol();
        ASSERT_TRUE(data);
        tree = std::make_unique<TStructTree>(*data);
        // Each test therefore starts with a selection. With the seeded header it is the SWZ table,
        // which is why values() can list its circuits straight away.
        tree->SelectRememberedNode(*data->prot_client);
    }
    void TearDown() override
    {
        // The tree was built on *data, so it has to go before the datasets, and both before the
        // base class takes down what they were opened from.
        tree.reset();
        data.reset();
        ProtocolTest::TearDown();
    }

    // The tree as "text" lines, two spaces per level.
    QStringList shape() const
    {
        QStringList lines;
        for (StructItem* item : tree->Items()) {
            int depth = 0;
            // Counts ancestors up to, but not including, Top(), so the protocol's root node has
            // depth 0. For SWZ the loop passes Budynek A and Wyniki pomiarów, giving depth 2 and
            // four leading spaces.
            for (StructItem* p = item->Parent(); p && p != tree->Top(); p = p->Parent())
                ++depth;
            lines << QString(depth * 2, QLatin1Char(' ')) + item->Text;
        }
        return lines;
    }
    // Finds an item by its exact text and returns the first one in tree order, so duplicates
    // further down can't be reached this way. An unknown text records a failure and gives nullptr,
    // which callers that dereference at once do not survive.
    StructItem* item(const QString& text) const
    {
        for (StructItem* i : tree->Items())
            if (i->Text == text)
                return i;
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    // A field of a node's row in the structure dataset.
    QVariant nodeValue(const StructItem* i, const char* field) const
    {
        // Looks the row up by the node's id in the client dataset, so it sees changes that
        // SaveProtocol has not written yet.
        return data->prot_struct_client->Lookup("id", i->Node->Id, field);
    }
    // Lists a field over the rows the values dataset currently shows, that is, those of the
    // selected table and not of the whole protocol. The walk leaves the cursor at the end.
    QStringList values(const char* field) const
    {
        QStringList list;
        DataSet& rows = *data->m_values_client;
        for (rows.First(); !rows.Eof(); rows.Next())
            list << rows.FieldByName(field).AsString();
        return list;
    }

    std::unique_ptr<TPData> data;
    std::unique_ptr<TStructTree> tree;
};

TEST_P(StructTreeTest, LoadsInSortOrderAndReopensOnTheRememberedTable)
{
    ScriptedPrompt prompt;
    EXPECT_EQ(shape(), (QStringList { "Wyniki pomiarów", "  Budynek A", "    SWZ", "  RCD" }));
    ASSERT_TRUE(tree->Selected());
    EXPECT_EQ(tree->Selected()->Text, "SWZ");
    EXPECT_EQ(values("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));

    // The header remembers a container and a table kind, and the reopening falls back step by
    // step: the table of that kind in that container, else the container itself, else the root. A
    // null container means tables directly under the root, so kind 5 finds RCD.
    const struct {
        QVariant node;
        int kind;
        const char* selected;
    } cases[] = {
        { QVariant(), 5, "RCD" }, // root-level table
        { buildingId, 7, "Budynek A" }, // building without that table
        { 99999, 4, "Wyniki pomiarów" }, // no such node
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        sql("UPDATE prot SET node_filter = :n, kind_filter = :k WHERE id = :p",
            { { "n", c.node }, { "k", c.kind }, { "p", protId } });
        // The filters were changed directly in the database, past the datasets already open, so a
        // second TPData has to load them. It is declared before the tree that uses it and so is
        // destroyed after it.
        auto other = std::make_unique<TPData>(*module, settings);
        other->ProtId = protId;
        ASSERT_TRUE(other->OpenProtocol(false));
        TStructTree reloaded(*other);
        reloaded.SelectRememberedNode(*other->prot_client);
        ASSERT_TRUE(reloaded.Selected());
        EXPECT_EQ(reloaded.Selected()->Text, c.selected);
    }
}

TEST_P(StructTreeTest, OrderNumbersAndLocationsFollowTheTree)
{
    ScriptedPrompt prompt;
    tree->Select(item("Budynek A"));
    // A node just added becomes the selected one, and the next add starts from there: the room
    // lands under the floor and the kind-2 table under the room. The building is selected again
    // before kind 15 so that this table goes to the building, after its last child.
    ASSERT_TRUE(tree->AddContainerNode("Piętro 1", 1002));
    ASSERT_TRUE(tree->AddContainerNode("Pokój 5", 1004));
    tree->AddMeasTable(2);
    tree->Select(item("Budynek A"));
    tree->AddMeasTable(15);
    EXPECT_EQ(shape(),
        (QStringList { "Wyniki pomiarów", "  Budynek A", "    SWZ", "    Piętro 1", "      Pokój 5",
            "        RI-TNC - Wyniki z pomiarów rezystancji izolacji instalacji TNC",
            "    OGL - Oględziny instalacji elektrycznej", "  RCD" }));

    tree->WriteSortOrder();
    QStringList sorts;
    // Sort numbers run through the whole tree from top to bottom, starting at 1 for the root, and
    // do not restart inside each container.
    for (StructItem* i : tree->Items())
        sorts << nodeValue(i, "sort").toString();
    EXPECT_EQ(sorts, (QStringList { "1", "2", "3", "4", "5", "6", "7", "8" }));

    // An explicit sort of the building puts its tables first by kind.
    tree->Select(item("Budynek A"));
    tree->SortNodes();
    EXPECT_EQ(shape().mid(1, 5),
        (QStringList { "  Budynek A", "    OGL - Oględziny instalacji elektrycznej", "    SWZ",
            "    Piętro 1", "      Pokój 5" }));
    // SortNodes also rewrites the numbers: root 1, Budynek A 2, OGL 3, SWZ 4. OGL is kind 15 and
    // SWZ kind 4, so the order among tables is not simply the kind number.
    EXPECT_EQ(nodeValue(item("SWZ"), "sort").toInt(), 4);
    // A location is the path of the containers above the node, each followed by " / ". The root is
    // left out, so a container directly under it has an empty location.
    EXPECT_EQ(nodeValue(item("Pokój 5"), "location").toString(), "Budynek A / Piętro 1 / ");
    EXPECT_EQ(nodeValue(item("Piętro 1"), "location").toString(), "Budynek A / ");

    // Moved under the root, the floor loses its location; its room follows.
    tree->Drop(item("Piętro 1"), item("RCD"));
    // The drop target is a table, which cannot hold a container, so the floor becomes its sibling
    // under the root and takes its own subtree along.
    EXPECT_EQ(item("Piętro 1")->Parent(), item("Wyniki pomiarów"));
    EXPECT_EQ(nodeValue(item("Piętro 1"), "location").toString(), "");
    EXPECT_EQ(nodeValue(item("Pokój 5"), "location").toString(), "Piętro 1 / ");
    EXPECT_EQ(nodeValue(item("Piętro 1"), "parent_node_id").toInt(), rootId);

    // Moving the first child up, or the root, does nothing.
    tree->Select(item("Wyniki pomiarów"));
    tree->MoveNodeDown();
    tree->Select(item("Budynek A"));
    const QStringList before = shape();
    tree->MoveNodeUp();
    EXPECT_EQ(shape(), before);
    tree->MoveNodeDown();
    // The building moves past its sibling RCD as a block with everything under it, so RCD comes
    // directly after the root. That makes its sort number 2 in the saved row below.
    EXPECT_EQ(shape().at(1), "  RCD");

    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT sort FROM prot_struct WHERE description = 'RCD'"), "2");
}

TEST_P(StructTreeTest, AddingFindsTheRightPlace)
{
    ScriptedPrompt prompt;
    tree->Select(item("Budynek A"));
    ASSERT_TRUE(tree->AddContainerNode("Piętro 1", 1002)); // under the building
    ASSERT_TRUE(tree->AddContainerNode("Piętro 2", 1002)); // beside it
    tree->AddMeasTable(4); // the floor has no SWZ yet
    ASSERT_TRUE(tree->AddContainerNode("Piętro 3", 1002)); // from a table of a floor: beside that floor
    ASSERT_TRUE(tree->AddContainerNode("Pokój 1", 1004));
    ASSERT_TRUE(tree->AddContainerNode("Budynek C", 1001)); // a building under the room
    tree->Select(item("Budynek A"));
    tree->AddMeasTable(4); // exists: only selected
    EXPECT_EQ(tree->Selected()->Text, "SWZ");
    EXPECT_EQ(shape(),
        (QStringList { "Wyniki pomiarów", "  Budynek A", "    SWZ", "    Piętro 1", "    Piętro 2",
            "      SWZ - Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania", "    Piętro 3",
            "      Pokój 1", "        Budynek C", "  RCD" }));
    const StructItem* floor2 = item("Piętro 2");
    EXPECT_EQ(nodeValue(floor2, "parent_node_id").toInt(), buildingId);
    EXPECT_EQ(nodeValue(floor2, "parent_node_type").toInt(), 1001);
    // The ten rows match the ten items in the shape above. No save has been called in this test,
    // so adding a node already inserts its row, while selecting the existing SWZ added none.
    EXPECT_EQ(one("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p", { { "p", protId } }), "10");

    // A document gets the print flags; a second root is refused.
    ASSERT_TRUE(tree->AddContainerNode("", 38));
    EXPECT_EQ(nodeValue(tree->Selected(), "printintoc").toInt(), 1);
    EXPECT_FALSE(tree->AddRootNode());
    tree->SelectRootNode();
    EXPECT_FALSE(tree->AddContainerNode("Drugi", 1000));
}

TEST_P(StructTreeTest, NoPlaceBelowANodeWithoutAKind)
{
    ScriptedPrompt prompt;
    sql("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, parent_node_type, sort) VALUES "
        "(:p, 0, 'Bez rodzaju', :r, 1000, 9)",
        { { "p", protId }, { "r", rootId } });
    // The row was inserted behind the open datasets, so both objects are rebuilt to load it, the
    // tree first because it refers to the data.
    tree.reset();
    data.reset();
    data = openProtocol();
    tree = std::make_unique<TStructTree>(*data);
    const int nodes = data->prot_struct_client->RecordCount();
    // The first round goes through AddContainerNode, the second asks only for the place. Each has
    // to show the notice once, so it is queued anew in every round, and the node is selected
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tree->Select(item("Bez rodzaju"));
        prompt.expectNotice("Na tym poziomie struktury nie można dodać tego obiektu.\nWybierz odpowiednie "
                            "miejsce dodania.");
        if (attempt == 0)
            EXPECT_FALSE(tree->AddContainerNode("Piętro", 1002));
        else
            EXPECT_EQ(tree->ContainerForNewContainer(), nullptr);
    }
    // The refusal comes before any row is appended, so the dataset keeps its count.
    EXPECT_EQ(data->prot_struct_client->RecordCount(), nodes);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(StructTreeTest, RenamingKeepsTheKindPrefix)
{
    ScriptedPrompt prompt;
    // The cases build on each other, since each SWZ case looks the node up by the text the one
    // before left. A bare title gets the prefix, a title that already has it is not prefixed
    // twice, and an empty one brings back the kind's default title. A container has no prefix.
    const struct {
        const char* item;
        const char* typed;
        const char* expected;
    } cases[] = {
        { "SWZ", "Obwody piwnicy", "SWZ - Obwody piwnicy" },
        { "SWZ - Obwody piwnicy", "SWZ - Piwnica", "SWZ - Piwnica" },
        { "SWZ - Piwnica", "", "SWZ - Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania" },
        { "Budynek A", "Hala 2", "Hala 2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StructItem* i = item(QString::fromUtf8(c.item));
        ASSERT_TRUE(i);
        tree->Select(i);
        tree->EndRename(i, QString::fromUtf8(c.typed));
        EXPECT_EQ(i->Text, QString::fromUtf8(c.expected));
        EXPECT_EQ(nodeValue(i, "description").toString(), QString::fromUtf8(c.expected));
        // Only table nodes carry a Table, whose title has to change along with the item text and
        // the description. For the building the pointer is null and the check is skipped.
        if (i->Node->Table) {
            EXPECT_EQ(i->Node->Table->Title, QString::fromUtf8(c.expected));
        }
    }
}

TEST_P(StructTreeTest, PageBreakClicksStoreTheSettings)
{
    ScriptedPrompt prompt;
    StructItem* building = item("Budynek A");
    tree->Select(building);
    // Every round feeds the check state left by the previous one back in, so three clicks walk the
    // full cycle from 0 to 1, 2 and back to 0.
    for (int stored : { 1, 2, 0 }) {
        tree->SetPageBreaks(PageBreaksAfterClick(building->Check));
        EXPECT_EQ(building->Node->PageBreaks, stored);
        EXPECT_EQ(nodeValue(building, "pagebreaks").toInt(), stored);
        EXPECT_EQ(building->Check, PageBreakCheckState(stored));
    }
}

TEST_P(StructTreeTest, DeletingTakesTheRowsInTheSamePendingChanges)
{
    ScriptedPrompt prompt;
    tree->Select(item("Budynek A"));
    // Gives the building a nested floor with a kind-5 table of its own. The tree then has six
    // nodes, four of them in the branch to be deleted.
    ASSERT_TRUE(tree->AddContainerNode("Piętro 1", 1002));
    tree->AddMeasTable(5);
    tree->Select(item("Budynek A"));

    prompt.expectAsk("Czy na pewno usunąć element struktury: Budynek A?", Prompt::Cancel);
    EXPECT_FALSE(tree->DeleteSelectedNode(false));
    EXPECT_EQ(shape().size(), 6);

    // Without the edit stamp nothing goes.
    DataSet& header = *data->prot_client;
    // The header is posted first so that the deletion has to begin a new edit of it, which is
    // where the hook below aborts. No question is queued for this call, because passing true
    // deletes without asking.
    ASSERT_TRUE(header.Post());
    header.BeforeEdit = [](DataSet&) { DataSet::Abort(); };
    EXPECT_FALSE(tree->DeleteSelectedNode(true));
    EXPECT_EQ(shape().size(), 6);
    EXPECT_EQ(data->prot_struct_client->RecordCount(), 6);
    header.BeforeEdit = nullptr;

    prompt.expectAsk("Czy na pewno usunąć element struktury: Budynek A?", Prompt::Ok);
    EXPECT_TRUE(tree->DeleteSelectedNode(false));
    EXPECT_EQ(shape(), (QStringList { "Wyniki pomiarów", "  RCD" }));
    // The selected node is gone with its branch, so the selection moves to its parent.
    EXPECT_EQ(tree->Selected()->Text, "Wyniki pomiarów");
    EXPECT_EQ(data->prot_struct_client->RecordCount(), 2);

    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p", { { "p", protId } }), "2");
    // The three SWZ rows go with the building. The one left is the kind-5 row of the RCD table
    // under the root, although a table of the same kind was deleted with the floor: rows are
    // matched by container as well as kind.
    EXPECT_EQ(one("SELECT COUNT(*) FROM m_values WHERE p_id = :p", { { "p", protId } }), "1");
    EXPECT_EQ(one("SELECT type_id FROM m_values WHERE p_id = :p", { { "p", protId } }), "5");
}

TEST_P(StructTreeTest, TableDroppedBesideARootTableLosesItsContainer)
{
    ScriptedPrompt prompt;
    StructItem* swz = item("SWZ");
    StructItem* rcd = item("RCD");
    EXPECT_FALSE(StructDropAllowed(swz, item("Wyniki pomiarów")));
    ASSERT_TRUE(StructDropAllowed(swz, rcd));
    tree->Drop(swz, rcd);
    EXPECT_EQ(shape(), (QStringList { "Wyniki pomiarów", "  Budynek A", "  RCD", "  SWZ" }));
    EXPECT_EQ(tree->Selected(), swz);
    EXPECT_EQ(values("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    ASSERT_TRUE(data->SaveProtocol());
    // Result rows of a table directly under the root have a null struct_id, while the table's own
    // structure row still names the root as its parent. The drop has to change both, or the three
    // circuits would no longer belong to the table shown.
    EXPECT_EQ(one("SELECT COUNT(*) FROM m_values WHERE type_id = 4 AND struct_id IS NULL"), "3");
    EXPECT_EQ(one("SELECT parent_node_id FROM prot_struct WHERE id = :t", { { "t", tableId } }),
        QString::number(rootId));
}

// A clipboard entry's structure and result rows, as the copy makes them.
struct Clipboard {
    DataSet rows;
    DataSet values;
    // Defines both datasets by hand, fields first, because CreateDataSet builds them from the
    // fields added so far. The structure rows have no parent_node_type, so a paste has to work it
    // out from the place it pastes into.
    Clipboard()
    {
        for (const char* f :
            { "id", "type", "parent_node_id", "sort", "pagebreaks", "printintoc", "printtitle" })
            rows.AddField(f, FieldType::Integer);
        rows.AddField("description", FieldType::Text, 255);
        rows.AddField("location", FieldType::Memo);
        rows.CreateDataSet();
        for (const char* f : { "id", "type_id", "struct_id", "lp", "isgroup" })
            values.AddField(f, FieldType::Integer);
        values.AddField("lp_txt", FieldType::Text, 4);
        values.AddField("circuit", FieldType::Text, 255);
        values.CreateDataSet();
    }
    // Takes the parent as a QVariant so that a copied root can have a null one. The print flags
    // and the location stay unset.
    void node(int id, int type, QVariant parent, int sort, const QString& text, int pagebreaks = 0)
    {
        rows.Append();
        rows.FieldByName("id").SetValue(id);
        rows.FieldByName("type").SetValue(type);
        rows.FieldByName("parent_node_id").SetValue(parent);
        rows.FieldByName("sort").SetValue(sort);
        rows.FieldByName("description").SetValue(text);
        rows.FieldByName("pagebreaks").SetValue(pagebreaks);
        rows.Post();
    }
    void row(int kind, QVariant container, int lp, const QString& circuit)
    {
        values.Append();
        // The id only has to be unique within one entry: kind 5 gives 10005 and 20005, kind 2
        // gives 10002 and 20002.
        values.FieldByName("id").SetValue(lp + kind);
        values.FieldByName("type_id").SetValue(kind);
        values.FieldByName("struct_id").SetValue(container);
        values.FieldByName("lp").SetValue(lp);
        values.FieldByName("isgroup").SetValue(0);
        values.FieldByName("circuit").SetValue(circuit);
        values.Post();
    }
};

TEST_P(StructTreeTest, PastedTablesMergeOrKeepTheirNumbers)
{
    ScriptedPrompt prompt;
    sql("UPDATE m_values SET lp = 30000 WHERE type_id = 5 AND p_id = :p", { { "p", protId } });
    tree.reset();
    data.reset();
    data = openProtocol();
    tree = std::make_unique<TStructTree>(*data);
    tree->SelectRememberedNode(*data->prot_client);

    // A copied root: a kind-5 table merging into the root's RCD and a new kind-2 table.
    Clipboard clip;
    // Ids 100 to 103 belong to the clipboard entry. The pasted nodes get ids of the protocol, and
    // the result rows have to follow them to the new containers.
    clip.node(100, 1000, QVariant(), 1, "Wyniki pomiarów");
    clip.node(101, 5, 100, 2, "RCD kopia", 1);
    clip.node(102, 1001, 100, 3, "Budynek B");
    clip.node(103, 2, 102, 4, "RIZ kopia");
    clip.row(5, QVariant(), 10000, "RCD 1");
    clip.row(5, QVariant(), 20000, "RCD 2");
    clip.row(2, 102, 10000, "Izolacja 1");
    clip.row(2, 102, 20000, "Izolacja 2");

    // Pasted into the root with the root's RCD: the kind-5 rows join it.
    tree->SelectRootNode();
    tree->PasteSubtree(clip.rows, 100, 101, item("Wyniki pomiarów"), &clip.values, rootId);
    EXPECT_EQ(shape().size(), 4); // no node added
    // Pasted as a whole, the root arrives as a building holding a new RCD and Budynek B.
    tree->PasteSubtree(clip.rows, -1, 100, item("Wyniki pomiarów"), &clip.values, rootId);
    EXPECT_EQ(shape(),
        (QStringList { "Wyniki pomiarów", "  Budynek A", "    SWZ", "  RCD", "  Wyniki pomiarów",
            "    RCD kopia", "    Budynek B", "      RIZ kopia" }));
    // Two items now have the root's text and item() would return the first, so the pasted one is
    // taken by its position. It arrives as type 1001 because a protocol has a single node of type
    // 1000.
    const StructItem* pastedRoot = tree->Items().at(4);
    EXPECT_EQ(pastedRoot->Node->NodeType, 1001);
    EXPECT_EQ(nodeValue(item("RCD kopia"), "pagebreaks").toInt(), 1);
    EXPECT_EQ(item("RCD kopia")->Check, Qt::Checked);
    EXPECT_EQ(nodeValue(item("RCD kopia"), "parent_node_type").toInt(), 1001);

    ASSERT_TRUE(data->SaveProtocol());
    // Reads rows straight from the database in lp order, which is why the save comes first.
    auto rowsOf = [&](const QString& where) {
        QStringList list;
        QSqlQuery q(module->Connection());
        q.prepare("SELECT lp, circuit FROM m_values WHERE p_id = ? AND " + where + " ORDER BY lp");
        q.addBindValue(protId);
        EXPECT_TRUE(q.exec());
        while (q.next())
            list << q.value(0).toString() + " " + q.value(1).toString();
        return list;
    };
    // Merged rows are numbered on from the highest lp there: 30000 is followed by 30001 and 30002.
    // In a new table, as below, the rows keep their 10000 and 20000.
    EXPECT_EQ(rowsOf("type_id = 5 AND struct_id IS NULL"),
        (QStringList { "30000 Wyłącznik RCD", "30001 RCD 1", "30002 RCD 2" }));
    EXPECT_EQ(rowsOf(QStringLiteral("type_id = 5 AND struct_id = %1").arg(pastedRoot->Node->Id)),
        (QStringList { "10000 RCD 1", "20000 RCD 2" }));
    EXPECT_EQ(rowsOf(QStringLiteral("type_id = 2 AND struct_id = %1").arg(item("Budynek B")->Node->Id)),
        (QStringList { "10000 Izolacja 1", "20000 Izolacja 2" }));
}

TEST_P(StructTreeTest, PasteNodesNeedsAWholeEntry)
{
    ScriptedPrompt prompt;
    int loads = 0;
    // The loader is replaced by one that reports success and leaves the dataset empty, so only the
    // counter shows whether it was called.
    tree->LoadDataPacket = [&loads](const QString&, DataSet&) {
        ++loads;
        return true;
    };
    // Three strings are too few for an entry, so the loader is not reached.
    tree->PasteNodes({ "1", "2", "x" });
    EXPECT_EQ(loads, 0);
    tree->PasteNodes({ "abc", "", "x", "y" }); // read, but no node -1 in it
    EXPECT_EQ(shape().size(), 4);
}

TEST_P(StructTreeTest, HeaderDictionariesAreOpen)
{
    for (SqlDataSet* source : { data->ProtTypeSrc, data->ProtNetsSrc, data->ProtWeatherSrc,
             data->ProtEarthSrc, data->ProtEarthStateSrc, data->ProtEarthTypeSrc }) {
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->Active()) << source->objectName().toStdString();
    }
    // These compare pointers: the protocol uses the module's own dictionary datasets and not
    // copies of them.
    EXPECT_EQ(data->ProtTypeSrc, module->p_type_sql);
    EXPECT_EQ(data->ProtEarthTypeSrc, module->p_earth_type_sql);
}

// TEST_P bodies run only for the parameters given here, so every test above runs once per database
// dialect.
VORLIX_ON_BOTH_DIALECTS(StructTreeTest);

} // namespace
