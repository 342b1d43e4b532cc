// Fluke 1623-2 earth ground tester CSV: one earth resistance per line,
// numbered by its measurement.

#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

namespace vorlix
{

// ReadFormatCsv gets the expected titles and fills the table; when it refuses, the function
// returns false before anything is put into the file. After that every table row gives one
// reading, so records, taken from the row count, matches the readings added.
bool ReadFluke1623Csv(const QByteArray& bytes, const QString&, TransferFile* file, ReadProblem* problem)
{
    // The values are cell indexes in the order of the titles below. ErrorStatus, index 4, is read
    // for the description but is not among the titles passed for checking.
    enum Column { Measurement, Timestamp, MeasuringMode, EarthGroundResistanceRe, ErrorStatus };
    CsvOptions options;
    options.separator = QLatin1Char(',');
    TextTable table;
    static const QStringList titles { QStringLiteral("Measurement"), QStringLiteral("Timestamp"),
        QStringLiteral("Measuring mode"), QStringLiteral("Earth Ground Resistance Re") };
    if (!ReadFormatCsv(bytes, options, titles, Fluke1623CsvFile, &table, problem))
        return false;
    file->transferType = 3;
    file->records = int(table.rows.size());
    file->countMessage = true;
    file->readings.reserve(table.rows.size());

    MeterStructLevel position(1);
    position.SetName(0, QStringLiteral("Pomiar"));
    for (const QStringList& row : table.rows) {
        ValueData reading;
        const QString measurement = CellAt(row, Measurement);
        reading.Description = QStringLiteral("MEASUREMENT") + measurement + QStringLiteral(", ")
            + CellAt(row, Timestamp) + QStringLiteral(", ") + CellAt(row, MeasuringMode)
            + QStringLiteral(", ") + CellAt(row, ErrorStatus);
        reading.Re = ParseReadingValue(CellAt(row, EarthGroundResistanceRe), QStringLiteral("Re"));
        // SettledKind deduces only for kind 1 and returns 14 with its symbol as given.
        reading.Kind = 14;
        reading.KindSymbol = QStringLiteral("UZIOM");
        // Measurement "7" gives position number 7 and symbol "7"; a cell that is no whole number
        // gives 0, while the symbol keeps its text.
        position.SetNumber(0, ReadWholeNumber(measurement).value_or(0));
        reading.Symbol = measurement;
        file->readings.push_back({ reading, position });
    }
    return true;
}

} // namespace vorlix
