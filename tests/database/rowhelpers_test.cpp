// Row helpers: copying, moving and clearing rows, reopening on the same
// record, lookups by value and the deleters of a protocol's child rows.

#include "openmoduletest.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

using RowHelpersTest = OpenModuleTest;

// Result rows in memory, ordered by lp as the editor shows them.
class ResultRows
{
public:
    ResultRows()
    {
        // The order of the fields matters: rows() reads id, lp and lp_txt by their positions 0, 1
        // and 2.
        ds.AddField(QStringLiteral("id"), FieldType::Integer);
        ds.AddField(QStringLiteral("lp"), FieldType::Integer);
        ds.AddField(QStringLiteral("lp_txt"), FieldType::Text, 4);
        ds.AddField(QStringLiteral("isgroup"), FieldType::Integer);
        ds.AddField(QStringLiteral("value1"), FieldType::Float);
        ds.CreateDataSet();
        // The view is sorted by lp, so exchanging the lp of two rows is what moves them on screen.
        ds.SetIndexFieldNames(QStringLiteral("lp"));
        // Three plain rows numbered 1 to 3, then a group row, which has no display number.
        const struct {
            int id, lp;
            const char* text;
            int group;
        } rows[] = { { 1, 10000, "1", 0 }, { 2, 20000, "2", 0 }, { 3, 30000, "3", 0 }, { 4, 40000, "", 1 } };
        for (const auto& r : rows) {
            ds.Append();
            ds.FieldByName(QStringLiteral("id")).SetValue(r.id);
            ds.FieldByName(QStringLiteral("lp")).SetValue(r.lp);
            ds.FieldByName(QStringLiteral("lp_txt")).SetValue(QLatin1String(r.text));
            ds.FieldByName(QStringLiteral("isgroup")).SetValue(r.group);
            ds.FieldByName(QStringLiteral("value1")).SetValue(1.5);
            ds.Post();
        }
    }
    // "id:lp:lp_txt" of every row in view order.
    QString rows()
    {
        QStringList out;
        for (int i = 0; i < ds.RecordCount(); ++i)
            out << QStringLiteral("%1:%2:%3")
                       .arg(ds.ValueAt(i, 0).toString(), ds.ValueAt(i, 1).toString(),
                           ds.ValueAt(i, 2).toString());
        return out.join(QLatin1Char(' '));
    }
    DataSet ds;
};

// Direction 0 moves the row down and 1 moves it up, by exchanging the listed fields with the
// neighbour in view order.
TEST(RowHelpers, MoveRecordExchangesSortFieldsWithTheNeighbour)
{
    TSettings settings;
    TDataProt module(settings);
    struct Case {
        int id, direction;
        const char* rows;
    };
    // In the first case row 2 takes lp 30000 and text "3" while row 3 takes 20000 and "2", so the
    // display numbers still read 1, 2, 3 from the top. The last two cases push the bottom row down
    // and the top row up: there is no neighbour and nothing changes.
    const Case cases[] = {
        { 2, 0, "1:10000:1 3:20000:2 2:30000:3 4:40000:" },
        // Next to a group row the display numbers stay where they are.
        { 3, 0, "1:10000:1 2:20000:2 4:30000: 3:40000:3" },
        { 3, 1, "1:10000:1 3:20000:2 2:30000:3 4:40000:" },
        { 4, 0, "1:10000:1 2:20000:2 3:30000:3 4:40000:" },
        { 1, 1, "1:10000:1 2:20000:2 3:30000:3 4:40000:" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.id << " direction " << c.direction);
        // New rows for each case, so that one move does not build on another.
        ResultRows r;
        ASSERT_TRUE(r.ds.Locate(QStringLiteral("id"), c.id));
        module.MoveRecord(
            r.ds, c.direction, { QStringLiteral("lp"), QStringLiteral("lp_txt") }, QStringLiteral("id"));
        EXPECT_EQ(r.rows().toStdString(), c.rows);
        // The moved row stays the current one, so the user can go on moving it.
        EXPECT_EQ(r.ds.FieldByName(QStringLiteral("id")).AsInteger(), c.id);
    }
}

TEST(RowHelpers, QuietAssignmentsAndClearingKeepChangeHandlersSilent)
{
    TSettings settings;
    TDataProt module(settings);
    ResultRows r;
    int fired = 0;
    Field& value = r.ds.FieldByName(QStringLiteral("value1"));
    // Counts each call of the handler. It stays attached through the assignments and both
    // clearings, and the count is checked once at the end.
    value.OnChange = [&](Field&) { ++fired; };
    ASSERT_TRUE(r.ds.Locate(QStringLiteral("id"), 2));
    r.ds.Edit();
    // Assigning the value the field already holds counts as success.
    EXPECT_TRUE(module.SetFieldQuietly(value, 1.5));
    EXPECT_TRUE(module.SetFieldQuietly(value, 7.25));
    // Text that cannot become a number is refused with false, and the field keeps 7.25.
    EXPECT_FALSE(module.SetFieldQuietly(value, QStringLiteral("nie liczba")));
    EXPECT_EQ(value.AsFloat(), 7.25);
    r.ds.Post();

    const QStringList keep { QStringLiteral("id"), QStringLiteral("lp"), QStringLiteral("isgroup") };
    // The row is in browse state before the call, and the method leaves it so again. With 2 as the
    // last argument isgroup stays 0.
    EXPECT_TRUE(module.ClearFieldsExcept(r.ds, keep, 2));
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(r.ds.FieldByName(QStringLiteral("lp_txt")).IsNull());
    EXPECT_EQ(r.ds.FieldByName(QStringLiteral("lp")).AsInteger(), 20000);
    EXPECT_EQ(r.ds.FieldByName(QStringLiteral("isgroup")).AsInteger(), 0);
    // With 1 the method writes isgroup itself, from 0 to 1, although the field is on the keep
    // list.
    EXPECT_TRUE(module.ClearFieldsExcept(r.ds, keep, 1));
    EXPECT_EQ(r.ds.FieldByName(QStringLiteral("isgroup")).AsInteger(), 1);
    EXPECT_EQ(r.ds.State(), DataSetState::Browse);
    EXPECT_EQ(fired, 0);
}

TEST_P(RowHelpersTest, CopyOfACustomerKeepsEveryColumnButIdAndRunsNoDefaults)
{
    exec(QStringLiteral(
        "INSERT INTO customers (id, firm, zip, id_txt) VALUES (1, 'Alfa', '00-950', 'Z000001'),"
        " (2, 'Beta', '31-000', 'Z000002')"));
    SqlDataSet& customers = *module->customers_sql;
    ASSERT_TRUE(customers.Open());
    ASSERT_TRUE(customers.Locate(QStringLiteral("id"), 2));
    // The copy is left as an unsaved new row. The CopyingRecord flag and the disabled controls
    // must both be undone by then, or the screen would stay frozen and later inserts would pass
    // for copies.
    module->AppendRecordCopy(customers, true);
    EXPECT_FALSE(module->CopyingRecord);
    EXPECT_FALSE(customers.ControlsDisabled());
    ASSERT_EQ(customers.State(), DataSetState::Insert);
    // The id is left out so that the copy does not carry the key of the original.
    EXPECT_TRUE(customers.FieldByName(QStringLiteral("id")).IsNull());
    EXPECT_EQ(customers.FieldByName(QStringLiteral("firm")).AsString(), QStringLiteral("Beta"));
    EXPECT_EQ(customers.FieldByName(QStringLiteral("zip")).AsString(), QStringLiteral("31-000"));
    // Still the text of row 2, which shows that no default has replaced it in the new row.
    EXPECT_EQ(customers.FieldByName(QStringLiteral("id_txt")).AsString(), QStringLiteral("Z000002"));
    customers.Cancel();

    // Reopening finds the same record again; without a connection nothing happens.
    ASSERT_TRUE(customers.Locate(QStringLiteral("id"), 2));
    // Changed past the data set, so it can show "Beta 2" only after really reading again.
    exec(QStringLiteral("UPDATE customers SET firm = 'Beta 2' WHERE id = 2"));
    EXPECT_TRUE(module->ReopenAndLocate(customers, QStringLiteral("id")));
    EXPECT_EQ(customers.FieldByName(QStringLiteral("firm")).AsString(), QStringLiteral("Beta 2"));
    module->CloseConnection();
    EXPECT_FALSE(module->ReopenAndLocate(customers, QStringLiteral("id")));
}

TEST_P(RowHelpersTest, LookupsDeletersAndTypeRepairWorkOnTheirRowsOnly)
{
    exec(QStringLiteral(
        "INSERT INTO protections (id, description, type) VALUES (1, 'B16', NULL), (2, 'C20', 1)"));
    // The column name is in quotes because IN is an SQL keyword. The value 16 stands twice under
    // protection 1, and 20 once under each protection.
    exec(QStringLiteral(
        "INSERT INTO protections_ia (id, protection_id, \"in\") VALUES (10, 1, 16), (11, 1, 16),"
        " (12, 1, 20), (13, 2, 20)"));
    // An id comes back only for a single match: 16 under protection 1 fits rows 10 and 11, so the
    // answer is -1.
    EXPECT_EQ(module->FindIdByValue(QStringLiteral("protections_ia"), QStringLiteral("in"), 16,
                  QStringLiteral("protection_id"), 1),
        -1);
    EXPECT_EQ(module->FindIdByValue(QStringLiteral("protections_ia"), QStringLiteral("in"), 20,
                  QStringLiteral("protection_id"), 1),
        12);
    // Without the narrowing column, 20 fits rows 12 and 13 and is no longer unique.
    EXPECT_EQ(module->FindIdByValue(QStringLiteral("protections_ia"), QStringLiteral("in"), 20), -1);

    // The repair turns a NULL type into 0. It must also leave the data set open for the screens
    // that show it.
    module->FixProtectionTypes();
    EXPECT_EQ(value(QStringLiteral("SELECT type FROM protections WHERE id = 1")), QStringLiteral("0"));
    EXPECT_TRUE(module->protections_sql->Active());

    // One row for protocol 1 and one for protocol 2 in each table, so that a deleter that takes
    // too much shows up.
    for (const char* table : { "m_values", "p_meters", "p_users", "p_nextdates" })
        exec(QStringLiteral("INSERT INTO %1 (p_id) VALUES (1), (2)").arg(QLatin1String(table)));
    exec(QStringLiteral("INSERT INTO prot_struct (prot_id) VALUES (1), (2)"));
    EXPECT_TRUE(module->DeleteProtocolValues(QStringLiteral("1")));
    EXPECT_TRUE(module->DeleteProtocolStructure(QStringLiteral("1")));
    EXPECT_TRUE(module->DeleteProtocolMeters(QStringLiteral("1")));
    EXPECT_TRUE(module->DeleteProtocolUsers(QStringLiteral("1")));
    EXPECT_TRUE(module->DeleteProtocolNextDates(QStringLiteral("1")));
    // An empty id is refused with false, and the count below confirms that the row of protocol 2
    // is still there.
    EXPECT_FALSE(module->DeleteProtocolNextDates(QString()));
    // "2/1" means that the lowest p_id left is 2 and that one row remains: protocol 1 is gone and
    // protocol 2 untouched.
    for (const char* table : { "m_values", "p_meters", "p_users", "p_nextdates" })
        EXPECT_EQ(
            value(QStringLiteral("SELECT MIN(p_id) || '/' || COUNT(*) FROM %1").arg(QLatin1String(table))),
            QStringLiteral("2/1"))
            << table;
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = 1")), QStringLiteral("0"));
}

VORLIX_ON_BOTH_DIALECTS(RowHelpersTest);

} // namespace
