#pragma once
// Reads one worksheet of an Excel 97-2003 (.xls) file into a text table:
// row 1 names the columns, the rows beneath are the data. Numbers are given
// as plain text ("12", "12.5"), dates as "yyyy-MM-dd" ("yyyy-MM-dd HH:mm:ss"
// with a time). Rows without any value are skipped. The file is parsed by
// the reader child (base/readerprocess.h): a damaged file is a problem, never
// a crash of the program.

#include "base/csvreader.h"

#include <functional>

namespace vorlix
{

// "The file is damaged or not a spreadsheet", naming the file.
QString DamagedSheetText(const QString& fileName);

bool ReadXlsSheet(const QString& fileName, int sheetIndex, TextTable* table, ReadProblem* problem);

// One sheet row as it stands: cells[c] is column c (A = 0), row the 1-based sheet row.
struct SheetRow {
    int row = 0;
    QStringList cells;
};

// The rows below row 1 of the worksheet of that name, each with every
// column the sheet has, converted as above; rows without a value are left out.
bool ReadXlsRows(const QString& fileName, const QString& sheetName, std::vector<SheetRow>* rows,
    ReadProblem* problem);

// As above, each row handed to onRow while the sheet is still being read; the
// rows count only when the call returns true. onRow returns false to take no
// more (the call then returns true unless the sheet itself fails).
using SheetRowVisitor = std::function<bool(SheetRow&& row)>;
bool ReadXlsRows(
    const QString& fileName, const QString& sheetName, const SheetRowVisitor& onRow, ReadProblem* problem);

} // namespace vorlix
