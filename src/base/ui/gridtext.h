#pragma once
// A list grid's rows as tab-separated text for the clipboard: the titles of
// the shown columns, then one line per row in grid order.

#include <QString>

class QTableView;

namespace vorlix
{

// selectedOnly: only the selected rows (all rows when none is selected).
QString GridRowsText(const QTableView& grid, bool selectedOnly);

} // namespace vorlix
