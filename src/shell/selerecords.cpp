#include "shell/selerecords.h"

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"

#include <QHash>
#include <QItemSelectionModel>

#include <vector>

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
    // The last row of each kept key, the rows looked at by number: a list of
    // thousands keeps a few keys, often none. A key is a number's own text.
    std::vector<qint64> wanted;
    QHash<qint64, int> rowOfKey;
    for (const QString& key : std::as_const(Keys)) {
        bool number = false;
        const qint64 n = key.toLongLong(&number);
        if (number && QString::number(n) == key) {
            wanted.push_back(n);
            rowOfKey.insert(n, -1);
        }
    }
    for (int row = 0; !rowOfKey.isEmpty() && row < DataSet->RecordCount(); ++row) {
        const QVariant key = DataSet->ValueAt(row, field);
        if (key.isNull())
            continue;
        if (const auto found = rowOfKey.find(key.toLongLong()); found != rowOfKey.end())
            *found = row;
    }
    QItemSelection rows;
    for (const qint64 key : wanted)
        if (const int found = rowOfKey.value(key); found >= 0)
            rows.select(model->index(found, 0), model->index(found, qMax(0, model->columnCount() - 1)));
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
