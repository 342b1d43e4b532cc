#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "shell/selerecords.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Rows with ids 1..9 (view rows 0..8) in a model and a selection over it.
class SeleRecords : public testing::Test
{
protected:
    void SetUp() override
    {
        data.AddField(QStringLiteral("id"), FieldType::Integer);
        data.AddField(QStringLiteral("name"), FieldType::Text, 20);
        data.CreateDataSet();
        for (int id = 1; id <= 9; ++id) {
            data.Append();
            data.FieldByName(QStringLiteral("id")).SetValue(id);
            data.FieldByName(QStringLiteral("name")).SetValue(QStringLiteral("r%1").arg(id));
            data.Post();
        }
        model.setDataSet(&data);
    }
    void SelectRow(int row)
    {
        grid.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : grid.selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    DataSet data;
    DataSetModel model;
    QItemSelectionModel grid { &model };
};

} // namespace

TEST_F(SeleRecords, TakesTheHighlightedRowsOrElseTheCurrentOne)
{
    data.SetRecNo(4);
    TSeleRecords none(&grid, QStringLiteral("id"));
    EXPECT_EQ(none.Keys, QStringList { QStringLiteral("4") });
    EXPECT_EQ(SelectedRows(), QList<int> { 3 }); // now highlighted too

    // A current row outside the highlighted rows (after a copy selected the
    // copies) is not among them: an action never reaches a row it cannot see.
    grid.clearSelection();
    SelectRow(2);
    SelectRow(8);
    data.SetRecNo(5);
    TSeleRecords keeper(&grid, QStringLiteral("id"));
    EXPECT_EQ(keeper.Keys, (QStringList { QStringLiteral("3"), QStringLiteral("9") }));
    EXPECT_EQ(keeper.DataSet, &data);
    EXPECT_EQ(data.RecNo(), 5);
}

TEST_F(SeleRecords, ReselectsTheRowsThatStillExist)
{
    SelectRow(2);
    SelectRow(4);
    SelectRow(8);
    data.SetRecNo(9);
    TSeleRecords keeper(&grid, QStringLiteral("id"));
    ASSERT_EQ(keeper.Keys.size(), 3);

    // The action deletes one of them and the view loses its selection.
    data.Locate(QStringLiteral("id"), 5);
    data.Delete();
    keeper.ClearSelection(false);
    EXPECT_TRUE(grid.selectedRows().isEmpty());
    keeper.Reselect();
    EXPECT_EQ(SelectedRows(), (QList<int> { 2, 7 })); // ids 3 and 9

    // Keys from elsewhere.
    keeper.ClearSelection(true);
    EXPECT_TRUE(keeper.Keys.isEmpty());
    keeper.SetKeyList({ QStringLiteral("1"), QStringLiteral("77") });
    keeper.Reselect();
    EXPECT_EQ(SelectedRows(), QList<int> { 0 });
}

TEST_F(SeleRecords, EmptyDatasetOrNoModelGivesNoKeys)
{
    data.EmptyDataSet();
    TSeleRecords empty(&grid, QStringLiteral("id"));
    EXPECT_TRUE(empty.Keys.isEmpty());
    TSeleRecords none(nullptr, QStringLiteral("id"));
    EXPECT_TRUE(none.Keys.isEmpty());
    EXPECT_EQ(none.DataSet, nullptr);
    none.Reselect();
}
