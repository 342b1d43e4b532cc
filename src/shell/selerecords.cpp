#include "shell/selerecords.h"

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"

#include <QHash>
#include <QItemSelectionModel>

namespace vorlix
{

TSeleRecords::TSeleRecords(QItemSelectionModel* grid, const QString& keyField)
    : KeyField(keyField)
    , Grid(grid)
{
    const auto* model = grid ? qobject_cast<const DataSetModel*>(grid->model()) : nullptr;
    if (!model || !model->dataSet())
        return;
    DataSet = model->dataSet();
    const int field = KeyFieldIndex();
    if (!DataSet->Active() || field < 0)
        return;

    // The rows the user sees highlighted are the selection; with none
    // highlighted the current row is meant, and it is highlighted now. A current
    // row outside a highlighted selection shows only a focus frame and never counts.
    const int current = DataSet->RecNo() - 1;
    if (current >= 0 && !grid->hasSelection())
        grid->select(model->index(current, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QList<int> seen;
    for (const QItemSelectionRange& range : grid->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (seen.contains(row) || row >= DataSet->RecordCount())
                continue;
            seen << row;
            const QVariant key = DataSet->ValueAt(row, field);
            if (!key.isNull())
                Keys << QString::number(key.toLongLong());
        }
    }
}

int TSeleRecords::KeyFieldIndex() const
{
    const Field* field = DataSet ? DataSet->FindField(KeyField) : nullptr;
    return field ? field->Index() : -1;
}

void TSeleRecords::Reselect()
{
    if (!Grid || !DataSet || !DataSet->Active())
        return;
    const auto* model = qobject_cast<const DataSetModel*>(Grid->model());
    const int field = KeyFieldIndex();
    if (!model || model->dataSet() != DataSet || field < 0)
        return;
    QHash<QString, int> rowOfKey;
    for (int row = 0; row < DataSet->RecordCount(); ++row) {
        const QVariant key = DataSet->ValueAt(row, field);
        if (!key.isNull())
            rowOfKey.insert(QString::number(key.toLongLong()), row);
    }
    QItemSelection rows;
    for (const QString& key : Keys) {
        const auto found = rowOfKey.constFind(key);
        if (found != rowOfKey.constEnd())
            rows.select(model->index(*found, 0), model->index(*found, qMax(0, model->columnCount() - 1)));
    }
    Grid->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TSeleRecords::ClearSelection(bool keysToo)
{
    if (keysToo)
        Keys.clear();
    if (Grid)
        Grid->clearSelection();
}

void TSeleRecords::SetKeyList(const QStringList& keys)
{
    Keys = keys;
}

} // namespace vorlix
