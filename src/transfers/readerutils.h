#pragma once
// Small operations the readers of testers' export files share: values with
// units into the transfer's units, value cleaning, the Kyoritsu description,
// dates, structure rows, the packed entry of an archive, row numbering.

#include "base/csvreader.h"
#include "base/decimaltext.h"
#include "base/zipentry.h"
#include "meters/meterstructlevel.h"
#include "transfers/valuedata.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace vorlix
{

class DataSet;
class Field;

// Reads a tester's CSV whose column titles from firstColumn on are these
// (case and blanks at their ends ignored). A file with other titles is
// refused as not of the format (named as MeterFileFormatName names it),
// whatever else is wrong with it; a damaged file of the format gets the
// CSV reader's reason.
bool ReadFormatCsv(const QByteArray& bytes, const CsvOptions& options, const QStringList& titles, int format,
    TextTable* table, ReadProblem* problem, int firstColumn = 0);

// A whole number (blanks around allowed, leading zeros too), or nothing.
std::optional<int> ReadWholeNumber(const QString& text);

// The reading in the transfer's unit of the quantity ("Riso" megaohms; "Zs",
// "Re", "R", "Rs" ohms; "Id", "Idn" milliamperes; "Ik" amperes; "Td"
// milliseconds; "Uiso", "Ul", "Ud" volts); -1 when the text is no number.
double ParseReadingValue(const QString& text, const QString& quantity);

// The value text cleaned for conversion: an over-range mark ">" goes into the
// reading's notes as the symbol and the mark; volt units go; "." becomes ",".
QString NormalizeValueText(ValueData& reading, const QString& text, const QString& symbol);

// The description of one Kyoritsu app reading from its cells Function,
// Autotest, F1-F4, LNLedsSwapped and FaultVoltageLimit.
QString JoinKewDescription(const QString& function, const QString& autotest, const QString& f1,
    const QString& f2, const QString& f3, const QString& f4, const QString& swapFlag,
    const QString& faultVoltageLimit);

// The Polish ("31.12.2023 10:15") or ISO ("2023-12-31 10:15:00") date and
// time of the text; today at midnight (and false) when it is none.
bool ParseDateTimeOrToday(QDateTime& result, const QString& text);

// Reads the current row of a structure sheet (field "B" the level index,
// "A" its name) into that level of the position, deeper levels reset; the
// level index, or -1 when "B" is not a level of the position (nothing written).
int ReadStructLevelFromRow(const DataSet& row, MeterStructLevel& position);
// The same from the texts of "B" and "A".
int ReadStructLevelFromRow(const QString& levelText, const QString& name, MeterStructLevel& position);

// Extracts the entry of the ZIP archive through the reader child into
// targetDir (replacing a file of that name there) and returns its path;
// empty with *error (the program's words, naming the file) when the file is
// no archive, has no such entry, the entry is damaged, larger than maxBytes
// or cannot be written.
QString UnzipDataEntry(const QString& archivePath, const QString& targetDir,
    const QString& entryName = QStringLiteral("Data"), QString* error = nullptr,
    qint64 maxBytes = MaxArchiveEntryBytes);

// A cell of a sheet import: the field named exactly "ID" gets the counter,
// which then goes down by one; any other field keeps its value.
void NumberImportedRows(const Field& field, QVariant& value, int& rowCounter);

} // namespace vorlix
