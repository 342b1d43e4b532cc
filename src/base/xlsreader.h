#pragma once
// Reads one worksheet of an Excel 97-2003 (.xls) file into a text table:
// row 1 names the columns, the rows beneath are the data. Numbers are given
// as plain text ("12", "12.5"), dates as "yyyy-MM-dd" ("yyyy-MM-dd HH:mm:ss"
// with a time). Rows without any value are skipped. The file is parsed by
// the reader child (base/readerprocess.h): a damaged file is a problem, never
// a crash of the program.

#include "base/csvreader.h"

namespace vorlix
{

// "The file is damaged or not a spreadsheet", naming the file.
QString DamagedSheetText(const QString& fileName);

bool ReadXlsSheet(const QString& fileName, int sheetIndex, TextTable* table, ReadProblem* problem);

} // namespace vorlix
