/*
 * Lets the table tools run without a window: TestGrid answers MeasGridView from plain public
 * fields, and the fixture builds MeasMnip over it and the protocol's data. A test sets the focused
 * field, the visible columns and the selection, calls a tool, then reads the rows back. The grid
 * keeps no rows of its own but reads the fixture's data set, so the current row is that data set's
 * current row.
 */
#pragma once
// The table tools' fixture: a protocol's real modules with its seeded kind 4
// table shown, and the editor's grid as the tools see it.

#include "protocolrowstest.h"
#include "tabletools/measmnip.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorlix::test
{

// The grid as the tools see it: chosen rows by id, a focused field.
class TestGrid : public MeasGridView
{
public:
    explicit TestGrid(DataSet& rows)
        : m_rows(rows)
    {
    }
    GridColumn CurrentColumn() const override
    {
        GridColumn c;
        c.field = field;
        c.pickList = pickList;
        return c;
    }
    QVariantList WorkingIds() const override
    {
        // Ids come in row order, not in the order they were selected, and the current row counts
        // even when unselected: with row 1 current and rows 2 and 0 selected, the result is rows
        // 0, 1, 2.
        QVariantList ids;
        const QVariant current = m_rows.IsEmpty() ? QVariant() : m_rows.FieldByName("id").Value();
        for (int row = 0; row < m_rows.RecordCount(); ++row) {
            const QVariant id = m_rows.ValueAt(row, m_rows.FieldByName("id").Index());
            if (selected.contains(id) || id == current)
                ids << id;
        }
        return ids;
    }
    int SelectedCount() const override { return int(selected.size()); }
    QStringList VisibleFields() const override { return visible; }
    void Select(const QVariantList& ids) override { selected = ids; }

    QString field = QStringLiteral("circuit");
    QStringList pickList;
    QStringList visible { "lp_txt", "circuit", "symbol", "value1", "value2", "result" };
    QVariantList selected;

private:
    DataSet& m_rows;
};

class MeasMnipTest : public ProtocolRowsTest
{
protected:
    void SetUp() override
    {
        ProtocolRowsTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it is checked here
        // before data is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
        grid = std::make_unique<TestGrid>(*rows);
        tools = std::make_unique<MeasMnip>(*data, *grid);
    }
    void TearDown() override
    {
        // The tools hold on to the grid and the data, so they go first.
        tools.reset();
        grid.reset();
        ProtocolRowsTest::TearDown();
    }
    void showNewTable(int kind)
    {
        ProtocolRowsTest::showNewTable(kind);
        grid->selected.clear();
    }
    void add(const QVariantMap& values) { ProtocolRowsTest::add(values.value("isgroup").toInt() == 1, values); }
    QVariant id(int row) const { return rows->ValueAt(row, rows->FieldByName("id").Index()); }
    QStringList column(const char* name) const
    {
        QStringList values;
        for (int r = 0; r < rows->RecordCount(); ++r)
            values << rows->ValueAt(r, rows->FieldByName(name).Index()).toString();
        return values;
    }
    // Current row and selection by row positions.
    void choose(int current, std::initializer_list<int> selected)
    {
        // Record numbers start at 1, the row positions used here at 0.
        rows->SetRecNo(current + 1);
        grid->selected.clear();
        for (int r : selected)
            grid->selected << id(r);
    }

    std::unique_ptr<TestGrid> grid;
    std::unique_ptr<MeasMnip> tools;
};

} // namespace vorlix::test
