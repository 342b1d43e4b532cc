// The in-memory dataset: cursor, states, change log, events, views.

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace vorlix;

namespace
{

// Drives DataSet the way a form does: Append or Edit opens a row, SetValue fills its fields, and
// Post stores it in the change log while Cancel drops it. The fixture gives each of its tests the
// same three posted rows, with nothing pending and the cursor on the first. Reads through a Field
// follow the cursor, so the order of moves, edits and checks matters throughout. The later tests
// add filters, sort orders and a DataSetModel, and check which signals reach the views.
class DataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ds.AddField(QStringLiteral("id"), FieldType::Integer);
        ds.AddField(QStringLiteral("lp"), FieldType::Integer);
        ds.AddField(QStringLiteral("name"), FieldType::Text, 8);
        ds.AddField(QStringLiteral("value"), FieldType::Float);
        ds.CreateDataSet();
        for (int i = 1; i <= 3; ++i)
            add(i, i * 10, QStringLiteral("row%1").arg(i), i * 1.5);
        // The three appends would count as pending inserts; merged, they become the baseline that
        // ChangeCount and CancelUpdates measure from.
        ds.MergeChangeLog();
        ds.First();
    }
    // Leaves the cursor on the new row, which a test may delete straight away. A failed ASSERT in
    // here ends only this helper, and the calling test runs on.
    void add(int id, int lp, const QString& name, const QVariant& value)
    {
        ASSERT_TRUE(ds.Append());
        ds.FieldByName(QStringLiteral("id")).SetValue(id);
        ds.FieldByName(QStringLiteral("lp")).SetValue(lp);
        ds.FieldByName(QStringLiteral("name")).SetValue(name);
        ds.FieldByName(QStringLiteral("value")).SetValue(value);
        ASSERT_TRUE(ds.Post());
    }
    // Walks the rows in view order, filter and sorting included, and leaves the cursor at the end.
    // A test that needs a certain row afterwards must move there again.
    QStringList names()
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(QStringLiteral("name")).AsString();
        return out;
    }
    // Hands out the dataset's own field and not a copy, so the value read through it is that of
    // whichever row is current at that moment.
    Field& f(const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }

    DataSet ds;
};

TEST_F(DataSetTest, NavigatesAndReportsEofBof)
{
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Next();
    ds.Next();
    EXPECT_FALSE(ds.Eof());
    // The second Next reached row 3 with Eof still false. Only this third one, which finds no row
    // to move to, sets Eof, and the cursor stays on row 3.
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(f("id").AsInteger(), 3);
    // From the end Prior goes to row 2, because the cursor was still on row 3 and not past it.
    ds.Prior();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(names(), (QStringList { "row1", "row2", "row3" }));
}

TEST_F(DataSetTest, NullStaysDistinctFromZeroAndConversionsHold)
{
    ASSERT_TRUE(ds.Edit());
    f("value").SetValue(QStringLiteral("2,5")); // either decimal separator
    EXPECT_DOUBLE_EQ(f("value").AsFloat(), 2.5);
    f("value").SetValue(0);
    EXPECT_FALSE(f("value").IsNull());
    f("value").SetValue(QString()); // empty text clears a number
    EXPECT_TRUE(f("value").IsNull());
    EXPECT_EQ(f("value").AsFloat(), 0.0);
    f("name").SetValue(QStringLiteral("much too long"));
    // The field holds 8 characters, so the 13 assigned are cut to the first 8 without an error.
    EXPECT_EQ(f("name").AsString(), QStringLiteral("much too"));
    // An Integer field refuses text that is no number, while a cell of Unknown type keeps such
    // text and reads as 0.
    EXPECT_THROW(f("lp").SetValue(QStringLiteral("abc")), DataSetError);
    EXPECT_THROW(ds.FieldByName(QStringLiteral("missing")), DataSetError);
    // Comparing addresses shows that the lookup ignores case and yields the same field object.
    EXPECT_EQ(&ds.FieldByName(QStringLiteral("NAME")), &f("name"));
    // Drops all the values set since Edit at once, so value is back at 1.5 from the fixture and
    // the dataset returns to browsing.
    ds.Cancel();
    EXPECT_DOUBLE_EQ(f("value").AsFloat(), 1.5);
    EXPECT_THROW(f("value").SetValue(1), DataSetError); // browse state
}

TEST(DataSetCells, NumbersReadTheSameWhateverTypeTheCellHolds)
{
    // A loaded cell keeps the type the database gave it (a field of no
    // declared type keeps any): whole numbers, reals, flags and texts read
    // as numbers, rounded to the nearest where a whole one is asked of a real.
    DataSet ds;
    // An Unknown field leaves the variant as assigned, so the cases reach the reading code with
    // their own types. Both references are used after the second AddField and CreateDataSet, so a
    // field has to keep its address once added.
    Field& cell = ds.AddField(QStringLiteral("cell"), FieldType::Unknown);
    Field& real = ds.AddField(QStringLiteral("real"), FieldType::Float);
    ds.CreateDataSet();
    ASSERT_TRUE(ds.Append());
    struct Case {
        QVariant held;
        qint64 whole;
        double number;
    };
    // 2^40 does not fit in 32 bits and its low 32 bits are all zero. Cut to an int it would read
    // as 0 and compare below 5, which the checks further down would catch.
    const qint64 big = qint64(1) << 40;
    const Case cases[] = {
        { 7, 7, 7.0 },
        { -3, -3, -3.0 },
        { qlonglong(big), big, double(big) },
        { true, 1, 1.0 },
        { QStringLiteral("12"), 12, 12.0 },
        { QStringLiteral(" 2,5 "), 3, 2.5 },
        { QStringLiteral("abc"), 0, 0.0 },
        { QVariant(), 0, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.toString().toStdString());
        cell.SetValue(c.held);
        EXPECT_EQ(cell.AsLargeInt(), c.whole);
        EXPECT_DOUBLE_EQ(cell.AsFloat(), c.number);
    }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Truncation would give 2 and -2,
    // and so would rounding to even.
    for (const auto& [held, whole] :
        { std::pair { QVariant(2.5), 3 }, { QVariant(-2.5), -3 }, { QVariant(4), 4 } }) {
        real.SetValue(held);
        EXPECT_EQ(real.AsInteger(), whole);
        EXPECT_DOUBLE_EQ(real.AsFloat(), held.toDouble());
    }
    // Cells of one column compared across the types they may hold.
    EXPECT_LT(CompareFieldValues(FieldType::Integer, 5, qlonglong(big)), 0);
    EXPECT_GT(CompareFieldValues(FieldType::Integer, qlonglong(big), 5), 0);
    EXPECT_EQ(CompareFieldValues(FieldType::Integer, 5, qlonglong(5)), 0);
    // An empty value sorts below a negative number, so it is not treated as 0 in comparisons
    // although it reads as 0.
    EXPECT_LT(CompareFieldValues(FieldType::Integer, QVariant(), -5), 0);
    EXPECT_LT(CompareFieldValues(FieldType::Float, 2, 2.5), 0);
    EXPECT_EQ(CompareFieldValues(FieldType::Float, 2, 2.0), 0);
    EXPECT_GT(CompareFieldValues(FieldType::Float, qlonglong(big), 2.5), 0);
}

TEST_F(DataSetTest, ATextFieldCountsCharactersAndNeverCutsALetterInHalf)
{
    // "name" holds 8 characters; U+1F600 is two UTF-16 units.
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The limit counts characters, not units. In the last case 6 letters and 3 emoji make 9
    // characters, so one emoji goes and 8 characters in 10 units stay. Cutting the first case at 8
    // units would leave half a surrogate pair at its end.
    const struct {
        QString assigned;
        QString kept;
    } cases[] = {
        { QStringLiteral("ABCDEFG") + e, QStringLiteral("ABCDEFG") + e }, // 8 characters, 9 units
        { e + e + e + e + e + e + e + e, e + e + e + e + e + e + e + e },
        { QStringLiteral("ABCDEFG") + e + QStringLiteral("H"), QStringLiteral("ABCDEFG") + e },
        { QStringLiteral("ABCDEFGH") + e, QStringLiteral("ABCDEFGH") },
        { QStringLiteral("ABCDEF") + e + e + e, QStringLiteral("ABCDEF") + e + e },
    };
    ASSERT_TRUE(ds.Edit());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assigned.toStdString());
        f("name").SetValue(c.assigned);
        EXPECT_EQ(f("name").AsString(), c.kept);
        // Convert must apply the same limit as SetValue, so that a value converted beforehand
        // equals the one the field would store.
        EXPECT_EQ(f("name").Convert(c.assigned).toString(), c.kept);
    }
}

TEST_F(DataSetTest, ChangeLogCountsUndoesAndCancels)
{
    // Record numbers start at 1, so this is row2.
    ds.SetRecNo(2);
    ASSERT_TRUE(ds.Edit());
    f("name").SetValue(QStringLiteral("edited"));
    ASSERT_TRUE(ds.Post());
    EXPECT_EQ(ds.RowUpdateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(f("name").OldValue().toString(), QStringLiteral("row2"));
    ds.First();
    ASSERT_TRUE(ds.Delete());
    add(4, 40, QStringLiteral("row4"), QVariant());
    // One edit, one delete and one insert, each of a different row, count as one change apiece.
    EXPECT_EQ(ds.ChangeCount(), 3);
    EXPECT_EQ(names(), (QStringList { "edited", "row3", "row4" }));

    // Changes are undone newest first, whichever row the cursor is on; here names() has left it at
    // the end.
    ASSERT_TRUE(ds.UndoLastChange()); // the insert
    EXPECT_EQ(names(), (QStringList { "edited", "row3" }));
    ASSERT_TRUE(ds.UndoLastChange()); // the delete, back in its place
    EXPECT_EQ(names(), (QStringList { "row1", "edited", "row3" }));
    EXPECT_EQ(ds.ChangeCount(), 1);

    // A second pending edit, on row3, so that CancelUpdates has more than one row to restore.
    ds.Last();
    ds.Edit();
    f("lp").SetValue(99);
    ds.Post();
    ds.CancelUpdates();
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(names(), (QStringList { "row1", "row2", "row3" }));
    // The names alone would not show that row3 was restored; its lp must be 30 again and not 99.
    EXPECT_EQ(ds.Lookup(QStringLiteral("id"), 3, QStringLiteral("lp")).toInt(), 30);
    EXPECT_FALSE(ds.UndoLastChange());
}

// The log holds the net difference from the baseline, not a history of posts. A name taken from
// row1 to x and back equals its old value, and a row inserted and deleted before a merge was never
// there.
TEST_F(DataSetTest, EditedBackOrInsertedThenDeletedLeavesNothingPending)
{
    ds.Edit();
    f("name").SetValue(QStringLiteral("x"));
    ds.Post();
    ds.Edit();
    f("name").SetValue(QStringLiteral("row1"));
    ds.Post();
    add(5, 50, QStringLiteral("tmp"), 1);
    // Removes the row just added, as add left the cursor on it.
    ds.Delete();
    EXPECT_EQ(ds.ChangeCount(), 0);
}

TEST_F(DataSetTest, HandlersCanRefuseAndSetDefaults)
{
    // Runs once the new row is open, so it may assign fields, and its default can be read before
    // the user has typed anything.
    ds.AfterInsert = [](DataSet& d) { d.FieldByName(QStringLiteral("lp")).SetValue(-1); };
    ds.BeforePost = [](DataSet& d) {
        if (d.FieldByName(QStringLiteral("name")).IsNull())
            DataSet::Abort();
    };
    ds.BeforeDelete = [](DataSet& d) {
        if (d.FieldByName(QStringLiteral("id")).AsInteger() == 1)
            DataSet::Abort();
    };
    ASSERT_TRUE(ds.Append());
    EXPECT_EQ(f("lp").AsInteger(), -1);
    // No name was given, so BeforePost aborts. Post reports false and the row stays open in the
    // Insert state, to be completed or cancelled with its values intact.
    EXPECT_FALSE(ds.Post());
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.First();
    // The first row has id 1, which BeforeDelete refuses. A refused delete must leave neither a
    // missing row nor an entry in the log.
    EXPECT_FALSE(ds.Delete());
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.ChangeCount(), 0);
}

TEST_F(DataSetTest, OnChangeFiresUnlessQuietOrDetached)
{
    int fired = 0;
    f("value").OnChange = [&](Field&) { ++fired; };
    ds.Edit();
    f("value").SetValue(7);
    EXPECT_EQ(fired, 1);
    // The result tells whether a value was assigned: 7 over 7 gives false, 8 over 7 gives true,
    // and in neither case does the handler run.
    EXPECT_FALSE(f("value").SetQuietly(7)); // same value: nothing assigned
    EXPECT_TRUE(f("value").SetQuietly(8));
    EXPECT_EQ(f("value").AsFloat(), 8.0);
    {
        // The handler is off only for this scope and is back when detach is destroyed, as the
        // count of 2 below shows.
        HandlerDetach detach(f("value").OnChange);
        f("value").SetValue(9);
    }
    // Still 1 after three steps: the two quiet calls and the 9 assigned while detached.
    EXPECT_EQ(fired, 1);
    f("value").SetValue(10);
    EXPECT_EQ(fired, 2);
}

TEST_F(DataSetTest, FilterSortLocateAndCalculatedFields)
{
    DataSet mem;
    mem.AddField(QStringLiteral("kind"), FieldType::Integer);
    mem.AddField(QStringLiteral("lp"), FieldType::Integer);
    mem.AddCalcField(QStringLiteral("lp_idx"), FieldType::Integer);
    // Fills lp_idx from lp by whole division, so lp 30 gives 3 and lp 5 gives 0. It must depend on
    // nothing but the row it is handed.
    mem.OnCalcFields = [](DataSet& d) {
        d.FieldByName(QStringLiteral("lp_idx"))
            .SetValue(d.FieldByName(QStringLiteral("lp")).AsInteger() / 10);
    };
    mem.CreateDataSet();
    for (auto [kind, lp] : { std::pair { 1, 30 }, { 2, 10 }, { 1, 10 }, { 1, 20 } }) {
        mem.Append();
        mem.FieldByName(QStringLiteral("kind")).SetValue(kind);
        mem.FieldByName(QStringLiteral("lp")).SetValue(lp);
        mem.Post();
    }
    // The filter captures kind by reference. Changing the variable does not tell the dataset
    // anything, so Refilter has to follow.
    int kind = 1;
    mem.OnFilterRecord
        = [&](DataSet& d) { return d.FieldByName(QStringLiteral("kind")).AsInteger() == kind; };
    mem.SetFiltered(true);
    mem.SetIndexFieldNames(QStringLiteral("lp"));
    auto lps = [&] {
        QList<int> out;
        for (mem.First(); !mem.Eof(); mem.Next())
            out << mem.FieldByName(QStringLiteral("lp")).AsInteger();
        return out;
    };
    EXPECT_EQ(lps(), (QList<int> { 10, 20, 30 }));
    ASSERT_TRUE(mem.Locate(QStringLiteral("lp"), 30));
    EXPECT_EQ(mem.FieldByName(QStringLiteral("lp_idx")).AsInteger(), 3);
    mem.Edit();
    // With kind 1 sorted by lp the view is 10, 20, 30. The row of 30 becomes 5 and goes to the
    // front, and the cursor goes with it, hence record 1.
    mem.FieldByName(QStringLiteral("lp")).SetValue(5); // posted row moves to its place
    mem.Post();
    EXPECT_EQ(mem.RecNo(), 1);
    EXPECT_EQ(mem.FieldByName(QStringLiteral("lp_idx")).AsInteger(), 0);
    mem.Edit();
    mem.FieldByName(QStringLiteral("kind")).SetValue(2); // and leaves the filter
    mem.Post();
    EXPECT_EQ(lps(), (QList<int> { 10, 20 }));
    kind = 2;
    mem.Refilter();
    // Kind 2 now holds the row loaded with lp 10 and the one moved over with lp 5.
    EXPECT_EQ(lps(), (QList<int> { 5, 10 }));
    // Locate searches the view only: the row with lp 20 still exists, but its kind 1 is filtered
    // out.
    EXPECT_FALSE(mem.Locate(QStringLiteral("lp"), 20));
    // The four rows were never merged, so each is still a pending insert. The later edits of one
    // of them belong to its insert and add no change.
    EXPECT_EQ(mem.ChangeCount(), 4);
}

TEST(DataSetOrder, APostedRowMovesWhenItsKeyChangedAlsoByItsCalculation)
{
    // Rows lp 1, 2, 3 sorted by lp or by the calculated rank (-lp): one
    // field of the second row set, the row posted, the view's lps after.
    struct Case {
        const char* order;
        const char* field;
        QVariant value;
        QList<int> lps;
    };
    // Setting lp to 5 makes the rank -5, the lowest, so that row leads and the view reads 5, 3, 1.
    // Cases that leave the key alone must leave the order alone too.
    const Case cases[] = {
        { "lp", "name", QStringLiteral("x"), { 1, 2, 3 } },
        { "lp", "lp", 2, { 1, 2, 3 } }, // set to what it was
        { "lp", "lp", 5, { 1, 3, 5 } },
        { "lp", "lp", 0, { 0, 1, 3 } },
        { "rank", "name", QStringLiteral("x"), { 3, 2, 1 } },
        { "rank", "lp", 5, { 5, 3, 1 } }, // only the calculation changed the key
        { "rank", "lp", 0, { 3, 1, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.field + " " + c.value.toString().toStdString());
        DataSet ds;
        Field& lp = ds.AddField(QStringLiteral("lp"), FieldType::Integer);
        ds.AddField(QStringLiteral("name"), FieldType::Text, 8);
        Field& rank = ds.AddCalcField(QStringLiteral("rank"), FieldType::Integer);
        ds.OnCalcFields = [&](DataSet&) { rank.SetValue(-lp.AsInteger()); };
        ds.CreateDataSet();
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(ds.Append());
            lp.SetValue(n);
            ASSERT_TRUE(ds.Post());
        }
        ds.MergeChangeLog();
        ds.SetIndexFieldNames(QString::fromLatin1(c.order));
        // Record 2 is the row with lp 2 in both orders, being the middle of 1, 2, 3 and of 3, 2,
        // 1.
        ds.SetRecNo(2);
        ASSERT_TRUE(ds.Edit());
        ds.FieldByName(QString::fromLatin1(c.field)).SetValue(c.value);
        // The calculated field has to be brought up to date before the row is placed, or a rank
        // changed through lp would leave the row where it was.
        ASSERT_TRUE(ds.Post());
        QList<int> lps;
        for (ds.First(); !ds.Eof(); ds.Next())
            lps << lp.AsInteger();
        EXPECT_EQ(lps, c.lps);
    }
}

TEST(DataSetOrder, NumericOrderKeepsTiesInLoadOrder)
{
    // Rows out of order with ties, empty values and signed zeros: the view
    // is the stable sort by the field's comparison, NaN included.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        FieldType type;
        std::vector<QVariant> keys;
    };
    // The keys lie between 0 and 60 and every 17th is empty, so 500 rows give many ties. A short
    // list could pass by luck, as some unstable sorts keep ties in order on small ranges.
    std::vector<QVariant> many;
    for (int i = 0; i < 500; ++i)
        many.push_back(i % 17 == 0 ? QVariant() : QVariant((i * 7919) % 61));
    const std::vector<Case> cases = {
        { "whole numbers", FieldType::Integer, { 30, 10, QVariant(), 20, 10, qlonglong(5), 30, QVariant(), 0 } },
        { "many whole numbers", FieldType::Integer, many },
        { "reals", FieldType::Float, { 2.5, -0.0, 0.0, QVariant(), -inf, inf, 2.5, 1.0, -3.25, 0.0 } },
        { "reals with NaN", FieldType::Float, { 2.5, nan, 1.0, QVariant(), 1.0, nan, -1.0 } },
        { "flags", FieldType::Boolean, { true, false, QVariant(), true, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet ds;
        ds.AddField(QStringLiteral("id"), FieldType::Integer);
        ds.AddField(QStringLiteral("key"), c.type);
        ds.CreateDataSet();
        for (size_t i = 0; i < c.keys.size(); ++i) {
            ASSERT_TRUE(ds.Append());
            ds.FieldByName(QStringLiteral("id")).SetValue(int(i));
            ds.FieldByName(QStringLiteral("key")).SetValue(c.keys[i]);
            ASSERT_TRUE(ds.Post());
        }
        ds.MergeChangeLog();
        std::vector<int> expected(c.keys.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i);
        // The stored values in load order, as the field converted them.
        const Field& key = ds.FieldByName(QStringLiteral("key"));
        // The ids were given out in load order, so stored[i] belongs to the row with id i, and the
        // ids can stand for the rows in the sort below.
        std::vector<QVariant> stored;
        ds.SetIndexFieldNames(QString());
        for (ds.First(); !ds.Eof(); ds.Next())
            stored.push_back(key.Value());
        // Keys 30, 10, empty, 20, 10, 5, 30, empty, 0 give the ids 2, 7, 8, 5, 1, 4, 3, 0, 6:
        // empties first, equal keys in load order. The comparison must give NaN a fixed place,
        // since std::stable_sort requires a consistent ordering.
        std::stable_sort(expected.begin(), expected.end(),
            [&](int a, int b) { return CompareFieldValues(c.type, stored[size_t(a)], stored[size_t(b)]) < 0; });
        ds.SetIndexFieldNames(QStringLiteral("key"));
        std::vector<int> got;
        for (ds.First(); !ds.Eof(); ds.Next())
            got.push_back(ds.FieldByName(QStringLiteral("id")).AsInteger());
        EXPECT_EQ(got, expected);
    }
}

TEST_F(DataSetTest, LocateOptionsOnText)
{
    EXPECT_TRUE(ds.Locate(QStringLiteral("name"), QStringLiteral("ROW2"), LocateCaseInsensitive));
    EXPECT_EQ(f("id").AsInteger(), 2);
    // Values pair with the field names by position. All three names begin with "row", so lp 30 is
    // what singles out the third row.
    EXPECT_TRUE(ds.Locate(QStringLiteral("name;lp"), { QStringLiteral("row"), 30 }, LocatePartialKey));
    EXPECT_EQ(f("id").AsInteger(), 3);
    EXPECT_FALSE(ds.Locate(QStringLiteral("name"), QStringLiteral("ROW2")));
    EXPECT_EQ(f("id").AsInteger(), 3); // a failed locate does not move
}

TEST_F(DataSetTest, ModelFollowsDatasetAndControlsCounter)
{
    DataSetModel model(&ds);
    f("id").Visible = false;
    f("name").DisplayLabel = QStringLiteral("Nazwa");
    // Setting the same dataset again makes the model take up the visibility and label changed
    // after it was built. Without id the columns are lp, name and value, numbered from 0.
    model.setDataSet(&ds);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("1,5"));

    // A write to a cell moves the cursor to that row, edits and posts in one go, so the dataset is
    // browsing on record 2 afterwards.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("grid")));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(f("name").AsString(), QStringLiteral("grid"));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    ds.DisableControls();
    ds.DisableControls();
    add(9, 90, QStringLiteral("bulk"), 1);
    // DisableControls counts its calls. The first of two EnableControls leaves the views silent,
    // and only the second lets them catch up.
    ds.EnableControls();
    EXPECT_EQ(resets.count(), 0);
    ds.EnableControls();
    // The row added meanwhile arrives as one reset and not as an insertion, since the views were
    // not told while it happened.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), 4);
}

// A field shown in other words (a shipped name in another language): the
// cell shows and edits the words; taken back unchanged they store nothing,
// a text typed anew is stored as typed; empty stays empty.
TEST_F(DataSetTest, ModelShowsAFieldInOtherWordsAndStoresOnlyWhatIsTyped)
{
    DataSetModel model(&ds);
    // The function works on the stored text for showing only. Texts it does not know must come
    // back unchanged, as row2 does.
    model.setShownText(QStringLiteral("name"), [](const QString& stored) {
        return stored == QLatin1String("row1") ? QStringLiteral("first") : stored;
    });
    const int column = model.columnOf(QStringLiteral("name"));
    const QModelIndex first = model.index(0, column);
    EXPECT_EQ(model.data(first).toString(), QStringLiteral("first"));
    EXPECT_EQ(model.data(first, Qt::EditRole).toString(), QStringLiteral("first"));
    EXPECT_EQ(model.data(model.index(1, column)).toString(), QStringLiteral("row2"));

    // Closing a cell editor hands back the shown words. Stored as they are, they would replace
    // row1 with its translation, so the model has to recognise them as no change.
    EXPECT_TRUE(model.setData(first, QStringLiteral("first")));
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(ds.ValueAt(0, f("name").Index()).toString(), QStringLiteral("row1"));
    EXPECT_TRUE(model.setData(first, QStringLiteral("mine")));
    EXPECT_EQ(ds.ValueAt(0, f("name").Index()).toString(), QStringLiteral("mine"));
    EXPECT_EQ(model.data(first).toString(), QStringLiteral("mine"));

    ASSERT_TRUE(ds.Locate(QStringLiteral("id"), 3));
    ASSERT_TRUE(ds.Edit());
    f("name").Clear();
    ASSERT_TRUE(ds.Post());
    EXPECT_TRUE(model.data(model.index(2, column)).toString().isEmpty());
}

// With controls off, views learn only what they missed: values changed in place are changed
// rows, not a reset that would cost a view its current cell and its scroll position.
TEST_F(DataSetTest, ViewsMissOnlyWhatChangedWhileControlsWereOff)
{
    DataSetModel model(&ds);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moves(&ds, &DataSet::currentChanged);
    // Gives the first and last row of each dataChanged signal, counted from 0, and empties the spy
    // so that the next check sees only newer signals.
    const auto changedRows = [&] {
        QList<std::pair<int, int>> out;
        for (const QList<QVariant>& args : changes)
            out << std::pair { args[0].toModelIndex().row(), args[1].toModelIndex().row() };
        changes.clear();
        return out;
    };
    ds.SetRecNo(2);
    moves.clear();

    // A value written to the current row.
    {
        // The views are told when off goes out of scope, so the checks have to stand after the
        // closing brace.
        ControlsOff off(ds);
        ds.Edit();
        f("value").SetValue(7.0);
        ds.Post();
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changedRows(), (QList<std::pair<int, int>> { { 1, 1 } }));
    EXPECT_EQ(moves.count(), 0);

    // A walk over every row that comes back to where it started, and one that does not.
    {
        ControlsOff off(ds);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            f("lp").SetValue(f("lp").AsInteger() + 1);
            ds.Post();
        }
        // The walk ends on the last row. Going back to record 2, where it began, is what keeps
        // currentChanged from being sent.
        ds.SetRecNo(2);
    }
    EXPECT_EQ(resets.count(), 0);
    // Three rows changed in a row are reported as one range from 0 to 2.
    EXPECT_EQ(changedRows(), (QList<std::pair<int, int>> { { 0, 2 } }));
    EXPECT_EQ(moves.count(), 0);
    {
        ControlsOff off(ds);
        ds.First();
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(moves.count(), 1);

    // A filter switched on and off again leaves the view as it was: its rows are only changed.
    ds.OnFilterRecord = [](DataSet& d) { return d.FieldByName(QStringLiteral("id")).AsInteger() != 2; };
    {
        ControlsOff off(ds);
        ds.SetFiltered(true);
        ds.SetFiltered(false);
        // The cursor stood on record 1 before the block and is put back there, since filtering may
        // have moved it.
        ds.SetRecNo(1);
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changedRows(), (QList<std::pair<int, int>> { { 0, 2 } }));

    // A value typed into one of two rows of the same key leaves both in their places.
    ds.SetFiltered(false);
    ds.SetIndexFieldNames(QStringLiteral("lp"));
    ds.First();
    ASSERT_TRUE(ds.Edit());
    // After the walk lp is 11, 21, 31. The first row takes 21 and ties with the second, and stays
    // ahead of it by load order.
    f("lp").SetValue(ds.ValueAt(1, f("lp").Index()));
    ASSERT_TRUE(ds.Post());
    resets.clear();
    moves.clear();
    changes.clear();
    ASSERT_TRUE(ds.Edit());
    f("value").SetValue(9.0);
    ASSERT_TRUE(ds.Post());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(ds.RecNo(), 1);
    const auto typed = changedRows();
    EXPECT_FALSE(typed.isEmpty());
    // With controls on, the edit and the post may each send a signal, so their number is left
    // open; each must cover row 0 alone.
    EXPECT_EQ(typed.count(std::pair { 0, 0 }), typed.size());
    ds.SetIndexFieldNames(QString());

    // Rows that come, go or move reset the views.
    for (const auto& change : std::vector<std::function<void()>> {
             [&] { ds.SetIndexFieldNames(QStringLiteral("value")); },
             [&] { add(4, 5, QStringLiteral("new"), 1); },
             [&] { ds.Delete(); },
             [&] { ds.SetFiltered(true); },
         }) {
        resets.clear();
        {
            ControlsOff off(ds);
            change();
        }
        // However the rows changed, the views get a single reset, and the model must then agree
        // with the dataset on the number of rows.
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(model.rowCount(), ds.RecordCount());
    }
}

} // namespace
