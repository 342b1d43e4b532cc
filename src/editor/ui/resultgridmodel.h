#pragma once
// The result grid's columns over the rows of a source model: each grid
// column shows the source column of its field, with the column's title,
// alignment, font and read-only state.

#include "verdicts/gridcolumn.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>
#include <vector>

namespace vorlix
{

class DataSet;

class ResultGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Background of read-only cells (the system's info-tip colour).
    static const QColor ReadOnlyColor;
    enum Role {
        // True in the result cell of a line row that has a note.
        NoteMarkRole = Qt::UserRole + 40,
        // True in every cell of a group row.
        GroupRowRole,
    };

    // The negative verdict text (setting "ResultNo"): such rows show red and bold.
    std::function<QString()> ResultNoText;

    explicit ResultGridModel(QObject* parent = nullptr);

    // The source column of a field name, or -1. A DataSetModel is asked by
    // field; any other model by the display text of its column headers.
    void setSourceModel(QAbstractItemModel* source);
    QAbstractItemModel* sourceModel() const { return m_source; }

    void clearColumns();
    void addColumns(const std::vector<GridColumn>& columns);
    const GridColumn& column(int c) const { return m_columns[size_t(c)].col; }
    // -1 when the source has no such field: the column then stays empty.
    int sourceColumn(int c) const { return m_columns[size_t(c)].source; }
    QModelIndex mapToSource(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Column {
        GridColumn col;
        int source = -1;
    };
    int findSourceColumn(const QString& field) const;
    // The row's rules apply only over a dataset whose views are live.
    const DataSet* liveDataSet(int row) const;
    QVariant rowValue(const DataSet& ds, int row, const QString& field) const;
    QString rowText(const DataSet& ds, int row, const QString& field) const;
    QVariant rowData(const DataSet& ds, const QModelIndex& index, int role) const;
    void resolveSources();

    QPointer<QAbstractItemModel> m_source;
    std::vector<Column> m_columns;
};

} // namespace vorlix
