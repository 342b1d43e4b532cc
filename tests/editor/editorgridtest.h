#pragma once
// The protocol editor open on the seeded protocol with its results pane in
// view, and the result grid as the tests reach it: a table shown, a cell by
// its field, a column of the rows.

#include "editor/ui/measgridactions.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <memory>

namespace vorlix::test
{

class EditorGridTest : public ProtocolTest
{
protected:
    // The editor on the protocol as the database holds it now.
    void openEditor(QSize size = { 1200, 800 })
    {
        settings.AppendMeas = 1;
        settings.AutoLpCalculate = true;
        form = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
        form->resize(size);
        ASSERT_TRUE(form->Opened());
        form->CategoryPanelExpand(1);
        form->show();
        actions = form->GridActions;
        grid = form->UniDBGrid;
        rows = form->ProtData->m_values_client;
    }
    void TearDown() override
    {
        form.reset();
        ProtocolTest::TearDown();
    }
    // The grid laid out for the kind, on the rows of the structure node now current.
    void showLayout(int kind)
    {
        table = std::make_unique<TResultTable>(
            MeasKind(kind), 2, 0, true, module->Connection(), TableTitleSource {});
        form->ShowResultTable(table.get());
    }
    void showTable(int node, int kind)
    {
        ASSERT_TRUE(form->ProtData->prot_struct_client->Locate("id", node));
        showLayout(kind);
    }
    // The visible column of a field, or -1.
    int col(const char* field) const
    {
        for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
            if (grid->gridModel()->column(c).field == QLatin1String(field) && !grid->isColumnHidden(c))
                return c;
        return -1;
    }
    QModelIndex cell(int row, const char* field) const { return grid->gridModel()->index(row, col(field)); }
    QString text(int row, const char* field) const { return cell(row, field).data().toString(); }
    // A field of every row shown, as stored.
    QStringList column(const char* name) const
    {
        QStringList values;
        for (int r = 0; r < rows->RecordCount(); ++r)
            values << rows->ValueAt(r, rows->FieldByName(name).Index()).toString();
        return values;
    }

    std::unique_ptr<TProtEditForm> form;
    std::unique_ptr<TResultTable> table;
    TMeasGridActions* actions = nullptr;
    TResultGrid* grid = nullptr;
    SqlDataSet* rows = nullptr;
};

} // namespace vorlix::test
