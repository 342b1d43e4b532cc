// Opening, the session lock, pending changes and the save of a whole protocol.

#include "protocoltest.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Adds two helpers that work together: ids collects the keys of a dataset and allStored tells
// whether any temporary one is left among them.
class PDataTest : public ProtocolTest
{
protected:
    // Ids of every row in the dataset, in view order.
    static QList<int> ids(DataSet& ds, const QString& key = QStringLiteral("id"))
    {
        QList<int> result;
        // Takes the filter off so that rows of other nodes and kinds are collected too. The helper
        // does not put it back, and it leaves the cursor behind the last row.
        ds.SetFiltered(false);
        for (ds.First(); !ds.Eof(); ds.Next())
            result << ds.FieldByName(key).AsInteger();
        return result;
    }
    static bool allStored(const QList<int>& list)
    {
        // Rows not yet stored have negative ids. An empty list counts as stored, so the check says
        // something only when the dataset has rows.
        return std::all_of(list.begin(), list.end(), [](int id) { return id > 0; });
    }
};

// Changes every dataset of one protocol, saves, and then looks in three places: the rows still in
// memory, the tables in the database, and a second opening of the protocol.
TEST_P(PDataTest, EditsOfEveryDatasetAreSavedAndFoundOnReopening)
{
    ScriptedPrompt prompt;
    // With 1, new result rows go in below the current one without the insert-mode question, so the
    // script needs no answer for it.
    settings.AppendMeas = 1;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    // The first node, the root, is current: its table of kind 4 has no rows.
    EXPECT_EQ(data->m_values_client->RecordCount(), 0);
    EXPECT_FALSE(data->HasUnsavedChanges());

    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName("notes").SetValue(QStringLiteral("Uwagi końcowe"));

    // The building's table: change one row, delete another.
    DataSet& nodes = *data->prot_struct_client;
    DataSet& rows = *data->m_values_client;
    // Moving to the table's node switches the result rows to that table, which is why rows shows
    // three records from here on.
    ASSERT_TRUE(nodes.Locate("id", tableId));
    ASSERT_EQ(rows.RecordCount(), 3);
    rows.First();
    ASSERT_TRUE(rows.Edit());
    rows.FieldByName("circuit").SetValue(QStringLiteral("Obwód zmieniony"));
    ASSERT_TRUE(rows.Post());
    // The third row goes and the first is renamed, so the reopened table must list exactly "Obwód
    // zmieniony" and "Obwód 2".
    rows.Last();
    // The answer must be queued before Delete, which asks its question while it runs.
    prompt.expectAsk(QStringLiteral("usunąć zaznaczoną pozycję"), Prompt::Yes);
    ASSERT_TRUE(rows.Delete());

    // A new container node in memory, and a row of a new table under it.
    ASSERT_TRUE(nodes.Locate("id", buildingId));
    ASSERT_TRUE(nodes.Edit());
    nodes.FieldByName("description").SetValue(QStringLiteral("Budynek A1"));
    ASSERT_TRUE(nodes.Append());
    nodes.FieldByName("type").SetValue(1002);
    nodes.FieldByName("description").SetValue(QStringLiteral("Piętro 1"));
    nodes.FieldByName("parent_node_id").SetValue(buildingId);
    nodes.FieldByName("parent_node_type").SetValue(1001);
    ASSERT_TRUE(nodes.Post());
    // The id is taken after Post. It is negative until the save and is what the new result row
    // will point to.
    const int floorTemp = nodes.FieldByName("id").AsInteger();
    EXPECT_LT(floorTemp, 0);
    // A new container refers to itself in node_id, so this column holds the temporary id as well
    // and has to be replaced together with id.
    EXPECT_EQ(nodes.FieldByName("node_id").AsInteger(), floorTemp);
    ASSERT_TRUE(nodes.Locate("id", floorTemp)); // the header now shows the floor
    // Chooses the table of kind 12 below the floor just selected in the header. The row appended
    // next gets its struct_id from that selection, as the check after Post shows.
    data->prot_client->FieldByName("kind_filter").SetValue(12);
    ASSERT_TRUE(rows.Append());
    rows.FieldByName("circuit").SetValue(QStringLiteral("Nowy obwód"));
    ASSERT_TRUE(rows.Post());
    EXPECT_EQ(rows.FieldByName("struct_id").AsInteger(), floorTemp);

    // Gives p_meters an added row and, through the edit below, a changed one, so that a single
    // save has to insert and update in the same dataset.
    data->AddMeter(one("SELECT id FROM meters WHERE serial = 'B200'").toInt());
    DataSet& meters = *data->p_meters_client;
    meters.First();
    ASSERT_TRUE(meters.Edit());
    meters.FieldByName("p_serial").SetValue(QStringLiteral("A100-bis"));
    ASSERT_TRUE(meters.Post());

    DataSet& users = *data->p_users_client;
    ASSERT_TRUE(users.Append());
    users.FieldByName("p_lastname").SetValue(QStringLiteral("Nowak"));
    ASSERT_TRUE(users.Post());
    users.First();
    ASSERT_TRUE(users.Edit());
    users.FieldByName("user_func").SetValue(QStringLiteral("Kierownik"));
    ASSERT_TRUE(users.Post());

    DataSet& dates = *data->p_nextdates_client;
    ASSERT_TRUE(dates.Append());
    // Later than no other alarmed date, so the header's next_date must take this value at once,
    // before anything is saved.
    dates.FieldByName("next_date").SetValue(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    ASSERT_TRUE(dates.Post());
    // The earliest alarmed date reaches the header.
    EXPECT_EQ(data->prot_client->FieldByName("next_date").AsDateTime().date(), QDate(2026, 6, 1));

    DataSet& docs = *data->p_docs_client;
    ASSERT_TRUE(docs.Append());
    docs.FieldByName("description").SetValue(QStringLiteral("Protokół odbioru"));
    ASSERT_TRUE(docs.Post());
    // The protocol starts with one document, so the appended one gets 2 as its place in the order.
    EXPECT_EQ(docs.FieldByName("sort").AsInteger(), 2);

    EXPECT_TRUE(data->HasUnsavedChanges());
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_FALSE(data->HasUnsavedChanges());

    // No temporary id is left; the new floor is referred to by its stored id.
    EXPECT_TRUE(allStored(ids(*data->prot_struct_client)));
    EXPECT_TRUE(allStored(ids(*data->m_values_client)));
    EXPECT_TRUE(allStored(ids(*data->p_meters_client, "p_meters_id")));
    EXPECT_TRUE(allStored(ids(*data->p_users_client, "p_users_id")));
    EXPECT_TRUE(allStored(ids(*data->p_nextdates_client)));
    EXPECT_TRUE(allStored(ids(*data->p_docs_client)));
    const QString floorId = one("SELECT id FROM prot_struct WHERE description = 'Piętro 1'");
    // The floor's temporary id was used in three more columns: its own node_id, the new row's
    // struct_id and the header's node_filter. All of them must now hold the id the database gave.
    EXPECT_EQ(one("SELECT node_id FROM prot_struct WHERE description = 'Piętro 1'"), floorId);
    EXPECT_EQ(one("SELECT struct_id FROM m_values WHERE circuit = 'Nowy obwód'"), floorId);
    EXPECT_EQ(one("SELECT node_filter FROM prot WHERE id = :p", { { "p", protId } }), floorId);
    // The rows in memory follow without being read back, and still show under the floor.
    ASSERT_TRUE(rows.Locate("circuit", QStringLiteral("Nowy obwód")));
    EXPECT_EQ(rows.FieldByName("struct_id").AsString(), floorId);
    // Were the row still marked as inserted, the next save would send it to the database a second
    // time.
    EXPECT_EQ(rows.RowUpdateStatus(), UpdateStatus::Unmodified);

    // Rows added by this save can be changed and removed within the same opening.
    users.Last();
    ASSERT_EQ(users.FieldByName("p_lastname").AsString(), QStringLiteral("Nowak"));
    ASSERT_TRUE(users.Edit());
    users.FieldByName("p_firstname").SetValue(QStringLiteral("Anna"));
    ASSERT_TRUE(users.Post());
    prompt.expectAsk(QStringLiteral("usunąć zaznaczony miernik"), Prompt::Ok);
    // The first save stored this meter, so deleting it now must reach the database under the new
    // id and not just drop an unsaved row.
    ASSERT_TRUE(meters.Locate("p_serial", QStringLiteral("B200")));
    ASSERT_TRUE(meters.Delete());
    ASSERT_TRUE(data->SaveProtocol());
    // Ends the first opening and gives up its lock before the protocol is opened again.
    data.reset();

    auto again = openProtocol();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->prot_client->FieldByName("notes").AsString(), QStringLiteral("Uwagi końcowe"));
    EXPECT_EQ(again->prot_client->FieldByName("next_date").AsDateTime().date(), QDate(2026, 6, 1));
    EXPECT_TRUE(again->prot_struct_client->Locate("description", QStringLiteral("Budynek A1")));
    ASSERT_TRUE(again->prot_struct_client->Locate("id", tableId));
    QStringList circuits;
    for (again->m_values_client->First(); !again->m_values_client->Eof(); again->m_values_client->Next())
        circuits << again->m_values_client->FieldByName("circuit").AsString();
    EXPECT_EQ(circuits, (QStringList { "Obwód zmieniony", "Obwód 2" }));
    // Two meters were saved first and B200 was then deleted, which leaves the edited A100-bis
    // alone.
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_meters WHERE p_id = :p", { { "p", protId } }), "1");
    EXPECT_EQ(one("SELECT p_serial FROM p_meters WHERE p_id = :p", { { "p", protId } }), "A100-bis");
    EXPECT_EQ(one("SELECT p_firstname FROM p_users WHERE p_lastname = 'Nowak'"), "Anna");
    EXPECT_EQ(one("SELECT user_func FROM p_users WHERE p_lastname = 'Kowalski'"), "Kierownik");
    EXPECT_EQ(again->p_nextdates_client->RecordCount(), 2);
    EXPECT_EQ(again->p_docs_client->RecordCount(), 2);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PDataTest, SecondConnectionIsRefusedByTheLock)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data && data->LockHeld());

    auto other = connectModule();
    {
        // The inner scope destroys the refused TPData before the locks are counted below.
        TPData second(*other, settings);
        second.ProtId = protId;
        EXPECT_FALSE(second.OpenProtocol(true));
        // A refused opening must not leave some datasets open and others closed.
        for (SqlDataSet* ds : second.DataSets())
            EXPECT_FALSE(ds->Active()) << ds->objectName().toStdString();
    }
    // Freeing the refused module leaves the holder's lock in place.
    EXPECT_EQ(module->Sessions->CountLocks("prot", protId), 1);
    data.reset();
    EXPECT_EQ(module->Sessions->CountLocks("prot", protId), 0);
    // Uses the same connection that was refused before, so the only difference is that the first
    // holder has let go of the lock.
    TPData third(*other, settings);
    third.ProtId = protId;
    EXPECT_TRUE(third.OpenProtocol(true));
}

// The module ends what its opening took, and only that: a lock of this copy
// that an open editor keeps stays, a passing one (a deletion's) becomes the
// module's own and goes with it.
TEST_P(PDataTest, OpeningReleasesOnlyTheLockItTook)
{
    ScriptedPrompt prompt;
    // kept is handed to LockRecord, heldByModule is what LockHeld must say while the protocol is
    // open, and locksAfter is the count once it has been closed.
    struct Case {
        const char* before;
        bool kept;
        bool heldByModule;
        int locksAfter;
    };
    const Case cases[] = {
        { "no lock", false, true, 0 },
        { "a passing lock of this copy", false, true, 0 },
        { "the editor's kept lock", true, false, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Compared through std::string because == on two char pointers would compare addresses.
        // For the first case no lock is taken beforehand.
        if (c.before != std::string("no lock")) {
            ASSERT_EQ(module->Sessions->LockRecord("prot", protId, c.kept), 0);
        }
        {
            // data lives only in this block, so its destructor has run by the time the locks are
            // counted.
            auto data = openProtocol();
            ASSERT_TRUE(data);
            EXPECT_EQ(data->LockHeld(), c.heldByModule);
        }
        EXPECT_EQ(module->Sessions->CountLocks("prot", protId), c.locksAfter);
        // Removes the editor's kept lock, which the module rightly left in place, so that it
        // cannot outlast its case.
        module->Sessions->UnlockRecord("prot", protId);
    }
}

TEST_P(PDataTest, SelectionAndPrintedMarkAloneAreNoUnsavedChange)
{
    ScriptedPrompt prompt;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    struct Case {
        const char* field;
        QVariant value;
        bool unsaved;
    };
    // The first three fields are view state or the printed mark and must not lead to a question
    // about saving; the last two belong to the protocol's content.
    const Case cases[] = {
        { "kind_filter", 5, false },
        { "node_filter", rootId, false },
        { "printed", 1, false },
        { "notes", QStringLiteral("Nowa uwaga"), true },
        { "voltage_uo", 220, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Drops the previous case's change. Without it, the notes change would still be pending
        // when voltage_uo is tried, and that case would pass for the wrong reason.
        data->prot_client->CancelUpdates();
        ASSERT_FALSE(data->HasUnsavedChanges());
        ASSERT_TRUE(data->BeginProtocolEdit());
        data->prot_client->FieldByName(c.field).SetValue(c.value);
        // The value has not been posted yet, so HasUnsavedChanges must look into the edit buffer
        // as well as at the posted changes.
        EXPECT_EQ(data->HasUnsavedChanges(), c.unsaved); // still being edited
        ASSERT_TRUE(data->prot_client->Post());
        EXPECT_EQ(data->HasUnsavedChanges(), c.unsaved);
    }
    // Clears the header first, so that the true result below can come only from the appended user.
    data->prot_client->CancelUpdates();
    ASSERT_TRUE(data->p_users_client->Append());
    ASSERT_TRUE(data->p_users_client->Post());
    EXPECT_TRUE(data->HasUnsavedChanges());
}

TEST_P(PDataTest, PrintedProtocolAsksBeforeSaving)
{
    ScriptedPrompt prompt;
    // The mark is set in the database before the opening, because the protocol takes its header
    // from there.
    sql("UPDATE prot SET printed = 1 WHERE id = :p", { { "p", protId } });
    auto data = openProtocol();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->p_users_client->Append());
    ASSERT_TRUE(data->p_users_client->Post());

    // With No, the save returns false, the table still has its one user and the new one stays
    // pending in memory.
    prompt.expectAsk(QStringLiteral("został już wydrukowany"), Prompt::No);
    EXPECT_FALSE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_users WHERE p_id = :p", { { "p", protId } }), "1");
    EXPECT_TRUE(data->HasUnsavedChanges());

    // Quiet mode skips the question and saves, taking the users from 1 to 2, but it leaves the
    // printed mark at 1.
    data->QuietMode = true;
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_users WHERE p_id = :p", { { "p", protId } }), "2");
    EXPECT_EQ(one("SELECT printed FROM prot WHERE id = :p", { { "p", protId } }), "1");

    data->QuietMode = false;
    // The quiet save left nothing pending, so another change is needed before the question can be
    // tried again.
    ASSERT_TRUE(data->p_users_client->Append());
    ASSERT_TRUE(data->p_users_client->Post());
    // With Yes the save goes ahead and also clears the printed mark, as the protocol no longer
    // matches its printout.
    prompt.expectAsk(QStringLiteral("został już wydrukowany"), Prompt::Yes);
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT printed FROM prot WHERE id = :p", { { "p", protId } }), "0");
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PDataTest, FailureInTheFourthDatasetLeavesTheDatabaseAsBefore)
{
    ScriptedPrompt prompt;
    settings.AppendMeas = 1;
    // SQLite can raise the error within the trigger itself, while PostgreSQL needs a separate
    // trigger function. Both report the same text, which is looked for in the notice below.
    if (dialect() == Dialect::File) {
        sql("CREATE TRIGGER refuse_meters BEFORE INSERT ON p_meters BEGIN SELECT RAISE(ABORT, 'meters "
            "refused'); END");
    } else {
        sql("CREATE FUNCTION refuse_meters() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'meters refused'; "
            "END $$ "
            "LANGUAGE plpgsql");
        sql("CREATE TRIGGER refuse_meters BEFORE INSERT ON p_meters FOR EACH ROW EXECUTE FUNCTION "
            "refuse_meters()");
    }
    // Taken before any change, as the state that the failed save has to leave behind.
    const QStringList before = protocolRows();
    auto data = openProtocol();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName("notes").SetValue(QStringLiteral("zmiana"));
    ASSERT_TRUE(data->prot_struct_client->Append());
    data->prot_struct_client->FieldByName("type").SetValue(1001);
    ASSERT_TRUE(data->prot_struct_client->Post());
    ASSERT_TRUE(data->m_values_client->Append());
    ASSERT_TRUE(data->m_values_client->Post());
    // Must add a row to p_meters, since the trigger fires on inserts there and is what makes the
    // save fail.
    data->AddDefaultMeters();
    ASSERT_TRUE(data->p_users_client->Append());
    ASSERT_TRUE(data->p_users_client->Post());

    prompt.expectNotice(QStringLiteral("Wystąpił błąd podczas zapisywania protokołu."));
    EXPECT_FALSE(data->SaveProtocol());
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("meters refused")));
    EXPECT_EQ(protocolRows(), before);
    // The changes must still be pending after the rollback, or a second attempt would leave them
    // out. The next dates and documents are exempt because this test does not touch them.
    for (SqlDataSet* ds : data->DataSets()) {
        if (ds != data->p_nextdates_client && ds != data->p_docs_client) {
            EXPECT_GT(ds->ChangeCount(), 0) << ds->objectName().toStdString();
        }
    }

    // PostgreSQL wants the table's name when a trigger is dropped; SQLite takes the trigger's name
    // alone.
    sql("DROP TRIGGER refuse_meters" + QString(dialect() == Dialect::Server ? " ON p_meters" : ""));
    // The same object is saved again without reopening, which shows that the failed attempt did
    // not spoil the changes it holds.
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_meters WHERE p_id = :p", { { "p", protId } }), "2");
    EXPECT_EQ(one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }), "zmiana");
}

VORLIX_ON_BOTH_DIALECTS(PDataTest);

} // namespace
