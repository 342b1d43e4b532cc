#include "base/ui/gridtext.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace vorlix
{

QString GridRowsText(const QTableView& grid, bool selectedOnly)
{
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return {};
    QList<int> columns;
    QStringList head;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (grid.isColumnHidden(column))
            continue;
        columns << column;
        head << model->headerData(column, Qt::Horizontal).toString();
    }
    QList<int> rows;
    if (selectedOnly && grid.selectionModel())
        for (const QModelIndex& index : grid.selectionModel()->selectedRows())
            rows << index.row();
    if (rows.isEmpty())
        for (int row = 0; row < model->rowCount(); ++row)
            rows << row;
    std::sort(rows.begin(), rows.end());
    QStringList lines { head.join(QLatin1Char('\t')) };
    for (int row : rows) {
        QStringList cells;
        for (int column : columns)
            cells << model->index(row, column).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace vorlix
