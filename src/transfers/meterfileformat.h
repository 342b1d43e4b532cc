#pragma once
// The formats of testers' export files, recognised by extension and by the
// beginning of the first line, and the file dialog's filter that names them.

#include <QString>

namespace vorlix
{

enum MeterFileFormat : int {
    NoMeterFileFormat = 0,
    MetrelEsManagerFile = 1,
    KewAppCsvFile = 2,
    FlukeDmsCsvFile = 3,
    Pat10File = 4,
    FlukeConnectFile = 5,
    Fluke1623CsvFile = 6,
    MacrotestZstFile = 7,
};

// The format a first line begins with (case counts), 0 for none; *language
// becomes "EN" for the English Fluke Connect titles, else "PL".
int FormatOfFirstLine(const QString& firstLine, QString* language);

// The format of a file by its extension (any letter case) and, for ".csv",
// ".txt" and ".xls", its first line. False with *error when the file cannot
// be read; a format of 0 when it is none of ours.
bool DetectMeterFileFormat(const QString& path, int* format, QString* language, QString* error);

// The open dialog's filter: seven entries separated by ";;".
QString MeterFileFilter();
// The format of a 0-based filter entry, 0 for none.
int FormatOfFilterEntry(int entry);
// The name of a format as the filter gives it.
QString MeterFileFormatName(int format);

} // namespace vorlix
