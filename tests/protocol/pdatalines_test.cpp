// Result rows: ordering keys, numbering, defaults of new rows, group rows,
// the insert-mode question and the verdict bound to the values.

#include "protocoltest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Opens the protocol for each test and keeps its result rows at hand; the tests then move between
// tables through the node dataset or the header's filters.
class ResultRowsTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked before the protocol is opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.AppendMeas = 1;
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
    }
    void TearDown() override
    {
        // The protocol is closed before the base class takes down what it was opened on.
        data.reset();
        ProtocolTest::TearDown();
    }
    // Shows the table of a kind directly under the root, made when missing.
    void showRootTable(int kind)
    {
        DataSet& nodes = *data->prot_struct_client;
        if (!nodes.Locate("type", kind)) {
            // An ASSERT in a helper returns from the helper only; the test that called it carries
            // on and has the failure on record.
            ASSERT_GT(data->AddStructNode("0", kind, rootId, 1000, 0, 0, 0), 0);
        }
        ASSERT_EQ(data->prot_client->FieldByName("kind_filter").AsInteger(), kind);
    }
    QStringList column(const char* name)
    {
        // Walks the rows now shown, in view order, and leaves the cursor behind the last one. A
        // test that inserts afterwards must position it again.
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(name).AsString();
        return values;
    }

    std::unique_ptr<TPData> data;
    // Belongs to data and is valid only as long as data is.
    SqlDataSet* rows = nullptr;
};

TEST_P(ResultRowsTest, NewRowKeysLieBetweenTheNeighbours)
{
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    ASSERT_EQ(column("lp"), (QStringList { "10000", "20000", "30000" }));
    struct Case {
        int row;
        int mode;
        int lp;
    };
    // Modes 0 and 1 put a measurement row above or below, 2 and 3 a group row. Below row 1 the key
    // is (10000 + 20000) / 2 = 15000, the same gap as above row 2. Past the ends it is one step of
    // 10000 away: 30000 + 10000 = 40000 and 10000 - 10000 = 0.
    const Case cases[] = { { 3, 1, 40000 }, { 1, 0, 0 }, { 1, 1, 15000 }, { 2, 2, 15000 }, { 3, 3, 40000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " mode " << c.mode);
        rows->SetRecNo(c.row);
        ASSERT_TRUE(data->PrepareLineInsert(c.mode));
        EXPECT_EQ(data->NewLineLp, c.lp);
        EXPECT_EQ(data->NewLineIsGroup, c.mode >= 2);
        // Preparing an insertion only works out the values; the current row must stay where it
        // was.
        EXPECT_EQ(rows->RecNo(), c.row);
    }
    // The modes end at 3, and anything beyond is refused.
    EXPECT_FALSE(data->PrepareLineInsert(4));

    // Below the last row the symbol is proposed incremented.
    rows->Last();
    ASSERT_TRUE(data->PrepareLineInsert(1));
    EXPECT_EQ(data->NewLineSymbol, QStringLiteral("L4"));
}

TEST_P(ResultRowsTest, RenumberingSkipsGroupRows)
{
    showRootTable(9);
    // The keys are uneven and the second group row stands in the middle, so both the spacing and
    // the skipping show in the result.
    const int lps[] = { 5, 7, 100, 20000, 20001 };
    const int groups[] = { 1, 0, 0, 1, 0 };
    for (int i = 0; i < 5; ++i)
        sql("INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup) VALUES (:p, 9, :lp, '?', :g)",
            { { "p", protId }, { "lp", lps[i] }, { "g", groups[i] } });
    // The rows were written straight to the database, so the open dataset has to read them before
    // they can be numbered.
    rows->Refresh();
    data->RenumberLines(true);
    // A group row gets no number and does not use one up: the row after the second group is 3, not
    // 4.
    EXPECT_EQ(column("lp_txt"), (QStringList { "", "1", "2", "", "3" }));
    // The ordering keys, unlike the visible numbers, are given to group rows too, again in steps
    // of 10000 that leave room for later insertions.
    EXPECT_EQ(column("lp"), (QStringList { "10000", "20000", "30000", "40000", "50000" }));
}

TEST_P(ResultRowsTest, NewRowsTakeTheirKindsDefaultsAndGroupRowsLoseTheirValues)
{
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    rows->Last();
    ASSERT_TRUE(rows->Append());
    // Append already leaves the new row in the Edit state with its defaults filled in, so fields
    // can be set right away.
    EXPECT_EQ(rows->State(), DataSetState::Edit);
    EXPECT_LT(rows->FieldByName("id").AsInteger(), 0);
    // The row belongs to the container above the table and not to the table's own node, which is
    // the one located here.
    EXPECT_EQ(rows->FieldByName("struct_id").AsInteger(), buildingId);
    EXPECT_EQ(rows->FieldByName("value5").AsFloat(), 230.0); // TN-S: Uo
    EXPECT_EQ(rows->FieldByName("value6").AsFloat(), 0.4);
    EXPECT_EQ(rows->FieldByName("value10").AsFloat(), 1.0);
    EXPECT_EQ(rows->FieldByName("symbol").AsString(), QStringLiteral("L4"));
    EXPECT_EQ(rows->FieldByName("lp_txt").AsString(), QStringLiteral("4"));
    EXPECT_EQ(rows->FieldByName("lp").AsInteger(), 40000);

    struct Case {
        int kind;
        bool keepsValues;
        bool keepsString4;
    };
    for (const Case& c : { Case { 4, false, false }, Case { 8, true, true }, Case { 27, false, true } }) {
        SCOPED_TRACE(c.kind);
        data->prot_client->FieldByName("kind_filter").SetValue(c.kind);
        // Keeps the calculation from replacing the verdict set by hand below, so that only the
        // clearing of group rows is seen.
        data->NoCalculation = true;
        ASSERT_TRUE(data->PrepareLineInsert(3));
        // In quiet mode Append uses the group row prepared just before. Otherwise AppendMeas 1
        // would choose a measurement row below.
        data->QuietMode = true;
        ASSERT_TRUE(rows->Append());
        data->QuietMode = false;
        EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), 1);
        rows->FieldByName("value1").SetValue(5);
        rows->FieldByName("string4").SetValue(QStringLiteral("opis"));
        rows->FieldByName("result").SetValue(QStringLiteral("Tak"));
        ASSERT_TRUE(rows->Post());
        data->NoCalculation = false;
        // Once posted, a group row of kind 4 has lost value1, result and string4, one of kind 8
        // keeps all three, and one of kind 27 keeps string4 alone.
        EXPECT_EQ(rows->FieldByName("value1").IsNull(), !c.keepsValues);
        EXPECT_EQ(rows->FieldByName("result").IsNull(), !c.keepsValues);
        EXPECT_EQ(rows->FieldByName("string4").IsNull(), !c.keepsString4);
        EXPECT_TRUE(rows->FieldByName("lp_txt").IsNull());
    }
}

TEST_P(ResultRowsTest, InsertModeQuestion)
{
    ScriptedPrompt prompt;
    settings.AppendMeas = 0;
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    rows->First();
    // value() throws when a question comes before an answer was set. The answer stays after use,
    // so repeated questions show only in the counter.
    std::optional<TPData::InsertModeAnswer> next;
    int asked = 0;
    data->AskInsertMode = [&] {
        ++asked;
        return next.value();
    };

    next = TPData::InsertModeAnswer { -1, false }; // "Nie": nothing is inserted
    EXPECT_FALSE(rows->Append());
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(settings.AppendMeas, 0);

    next = TPData::InsertModeAnswer { 2, false }; // a description row above the first
    ASSERT_TRUE(rows->Insert());
    EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), 1);
    // The description row takes no number, so the three measurement rows below it are still 1 to
    // 3.
    EXPECT_EQ(column("lp_txt"), (QStringList { "", "1", "2", "3" }));
    EXPECT_EQ(settings.AppendMeas, 0);

    // The check box wins over the choice: a measurement row below, no more questions.
    next = TPData::InsertModeAnswer { 2, true };
    rows->First();
    ASSERT_TRUE(rows->Insert());
    EXPECT_EQ(settings.AppendMeas, 1);
    EXPECT_EQ(data->InsertMode, 1);
    EXPECT_EQ(column("lp_txt"), (QStringList { "", "1", "2", "3", "4" }));
    // One refused Append and two Inserts have asked so far; the count must stay at 3 from here on.
    EXPECT_EQ(asked, 3);

    // Any stored value other than 0 means "below without asking".
    settings.AppendMeas = 2;
    // Without automatic numbering the new row gets a question mark as its number.
    settings.AutoLpCalculate = false;
    rows->First();
    ASSERT_TRUE(rows->Insert());
    EXPECT_EQ(data->InsertMode, 1);
    EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), 0);
    EXPECT_EQ(rows->FieldByName("lp_txt").AsString(), QStringLiteral("?"));
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ResultRowsTest, VerdictFollowsTheValuesUnlessSuppressed)
{
    ScriptedPrompt prompt;
    showRootTable(12);
    ASSERT_TRUE(rows->Append());
    EXPECT_EQ(rows->FieldByName("value4").AsFloat(), 10.0);
    EXPECT_EQ(rows->FieldByName("result").AsString(), settings.ResultNo); // no reading yet
    // The verdict is worked out as the fields are set, with no Post in between.
    rows->FieldByName("value5").SetValue(50);
    rows->FieldByName("value7").SetValue(2);
    EXPECT_EQ(rows->FieldByName("result").AsString(), settings.ResultYes);
    data->NoCalculation = true;
    // While NoCalculation is set, a changed value must leave the verdict as it is.
    rows->FieldByName("value7").SetValue(20);
    EXPECT_EQ(rows->FieldByName("result").AsString(), settings.ResultYes);
    data->NoCalculation = false;
    ASSERT_TRUE(rows->Post());

    // An importer's row: a negative value means none.
    EXPECT_FALSE(
        data->AppendCalculatedLine(QStringLiteral("Gniazdo"), -1, 3, {}, {}, QStringLiteral("Brak"), 0));
    EXPECT_TRUE(rows->FieldByName("value1").IsNull());
    EXPECT_EQ(rows->FieldByName("value2").AsFloat(), 3.0);
    // The call must leave quiet mode as it found it, or later questions to the user would be
    // skipped.
    EXPECT_FALSE(data->QuietMode);

    // Deleting in quiet mode asks nothing.
    data->QuietMode = true;
    EXPECT_TRUE(rows->Delete());
}

TEST_P(ResultRowsTest, DeviceAddedWhileTheProtocolIsOpenIsFoundAfterTheCatalogueChanged)
{
    ScriptedPrompt prompt;
    showRootTable(4);
    ASSERT_TRUE(rows->Append());
    // This name is not in the device catalogue yet, which the calculation marks by adding a
    // question mark to it.
    rows->FieldByName("string1").SetValue(QStringLiteral("Nowy B16"));
    data->CalculateMeasLine();
    EXPECT_EQ(rows->FieldByName("string1").AsString(), QStringLiteral("Nowy B16?"));

    // The device editor stores the device beside the open protocol.
    const int device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\")"
                                          " VALUES ('Nowy B16', 0, 16) RETURNING id"))
                           .toInt();
    ASSERT_GT(device, 0);
    // The SQL insert tells the open protocol nothing; this call lets it know that the devices have
    // changed.
    module->NotifyProtectionsChanged();
    // The field now holds "Nowy B16?", so the lookup has to disregard the mark, and it removes the
    // mark once the device is found.
    data->CalculateMeasLine();
    EXPECT_EQ(rows->FieldByName("string1").AsString(), QStringLiteral("Nowy B16"));
    EXPECT_EQ(rows->FieldByName("ref1").AsInteger(), device);
}

TEST_P(ResultRowsTest, RowsAreCopiedAndMovedBetweenContainers)
{
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    // A dataset of its own whose fields only partly agree with the result rows. value1 is text
    // here, so that a value that is no number can be offered to a numeric field.
    DataSet source;
    source.AddField("id", FieldType::Integer);
    source.AddField("type_id", FieldType::Integer);
    source.AddField("circuit", FieldType::Text, 255);
    source.AddField("value1", FieldType::Text, 16);
    source.AddField("value2", FieldType::Float);
    source.AddField("result", FieldType::Text, 32);
    source.AddField("elsewhere", FieldType::Text, 16);
    source.CreateDataSet();
    ASSERT_TRUE(source.Append());
    source.FieldByName("id").SetValue(99);
    source.FieldByName("type_id").SetValue(4);
    source.FieldByName("circuit").SetValue(QStringLiteral("Kopia"));
    source.FieldByName("value1").SetValue(QStringLiteral("brak"));
    source.FieldByName("value2").SetValue(0.25);
    source.FieldByName("result").SetValue(QStringLiteral("Tak"));
    ASSERT_TRUE(source.Post());

    // Fields are matched by name, but the copy gets its own temporary id instead of 99. The key
    // 40000 places it after the last row at 30000.
    ASSERT_TRUE(data->CopyLineFrom(source, buildingId, 40000));
    EXPECT_LT(rows->FieldByName("id").AsInteger(), 0);
    EXPECT_TRUE(rows->FieldByName("value1").IsNull()); // did not convert
    EXPECT_EQ(rows->FieldByName("value2").AsFloat(), 0.25);
    EXPECT_EQ(rows->FieldByName("result").AsString(), QStringLiteral("Tak")); // the source's verdict
    ASSERT_TRUE(rows->Post());
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3", "Kopia" }));

    // Moves all rows shown, so the building's table is empty afterwards.
    data->MoveLinesToNode(rootId, 1000);
    EXPECT_EQ(rows->RecordCount(), 0);
    ASSERT_TRUE(data->BeginProtocolEdit());
    // With no node chosen, the four rows of kind 4 show again, so they were moved and not deleted.
    data->prot_client->FieldByName("node_filter").SetValue(QVariant());
    data->prot_client->FieldByName("kind_filter").SetValue(4);
    EXPECT_EQ(rows->RecordCount(), 4);
}

// Only Dialect::File is run, so the SQL in these tests is tried on SQLite alone.
INSTANTIATE_TEST_SUITE_P(File, ResultRowsTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
