#pragma once
// The protocol list's columns over the list query: ten fields in a fixed
// order with their titles and hints; the printed and archive marks are
// read-only check boxes.

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"

namespace vorlix
{

struct ProtListColumn {
    const char* field;
    const char* title;
    int width;
    bool fixed;
    const char* hint;
};

class TProtListModel : public DataSetModel
{
    Q_OBJECT
public:
    explicit TProtListModel(DataSet* dataSet, QObject* parent = nullptr);

    static const QList<ProtListColumn>& Columns();
    // The field shown in a column.
    static QString FieldOf(int column);
    static int ColumnIndex(const QString& field);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

} // namespace vorlix
