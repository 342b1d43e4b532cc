/*
 * Lets a test drive the protocol list page by protocol ids instead of grid rows. A test stores its
 * protocols, calls show() to build the page over the fixture's module, settings and app, then
 * selects ids and triggers actions. The selection helpers read the page, so show() has to come
 * first. What the page may do and what it reported pass through the shared app object.
 */
#pragma once
// The protocol list page with a main window stand-in that grants record
// rights by creator and can hold Esc at a progress step.

#include "protlisttestsupport.h"
#include "shell/selerecords.h"

#include <QItemSelectionModel>

namespace vorlix::test
{

class ActionsApp : public RecordingApp
{
public:
    // An empty list refuses the records of all users.
    bool CanModifyRecordOf(int userId) override { return modifiable.contains(userId); }
    bool ShowStatusProgress(int mode, int value, const QString&, int) override
    {
        // With stopAtStep 2, step 1 goes on and steps from 2 up return false; 0 switches the stop
        // off.
        return !(mode == 0 && stopAtStep > 0 && value >= stopAtStep);
    }
    void SetStatusTexts(int alarms, const QString&, const QString&) override { alarmCount = alarms; }
    QList<int> modifiable;
    int stopAtStep = 0;
    // -1 until the first SetStatusTexts call.
    int alarmCount = -1;
};

class ProtListActionsPageTest : public ProtListPageTest
{
protected:
    TProtListForm& show(const QDate& today = QDate(2024, 6, 1))
    {
        page = std::make_unique<TProtListForm>(*module, settings, app);
        // A fixed day instead of the clock keeps dates and numbers the same on any day.
        page->Today = [today] { return today; };
        page->resize(1100, 600);
        page->show();
        return *page;
    }
    int rowOf(int id) const
    {
        const DataSet* ds = page->Model->dataSet();
        const int field = ds->FieldByName(QStringLiteral("id")).Index();
        for (int row = 0; row < page->Model->rowCount(); ++row)
            if (ds->ValueAt(row, field).toInt() == id)
                return row;
        return -1;
    }
    // The first id becomes the current row; all are selected.
    void selectIds(const QList<int>& ids)
    {
        QItemSelectionModel* selection = page->ProtGrid->selectionModel();
        selection->clearSelection();
        bool first = true;
        for (int id : ids) {
            const int row = rowOf(id);
            // An id that is not listed is skipped, and the next listed one becomes the current
            // row.
            if (row < 0)
                continue;
            const QModelIndex index = page->Model->index(row, 0);
            // ClearAndSelect for a later id would drop the rows before it, so those are added with
            // Select and the current row stays.
            if (first)
                selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            first = false;
        }
    }
    QList<int> selectedIds() const
    {
        const DataSet* ds = page->Model->dataSet();
        const int field = ds->FieldByName(QStringLiteral("id")).Index();
        QList<int> ids;
        for (const QModelIndex& index : page->ProtGrid->selectionModel()->selectedRows())
            ids << ds->ValueAt(index.row(), field).toInt();
        return ids;
    }

    ActionsApp app;
};

} // namespace vorlix::test
