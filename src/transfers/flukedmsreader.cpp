// Fluke 1664FC DMS export: a comment line, the column titles, then one line
// per stored result. Insulation results become Riso at test voltage Uiso;
// any other value stays as text in the description.

#include "shell/messages.h"
#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

#include <algorithm>

namespace vorlix
{

bool ReadFlukeDmsCsv(const QByteArray& bytes, const QString&, TransferFile* file, ReadProblem* problem)
{
    CsvOptions options;
    options.separator = QLatin1Char(',');
    options.titleLine = 2;
    TextTable table;
    // Titles are checked first: another file is refused as not this format.
    ReadProblem damaged;
    const bool read = ReadCsv(bytes, options, &table, &damaged);

    // Columns are found by their titles.
    const char* const used[] = { "No", "Date", "Time", "Function", "Place", "Circuit", "Value", "Latitude",
        "Longitude", "Comment1", "Comment2" };
    std::map<QString, int> column;
    for (const char* name : used) {
        const int at = table.ColumnOf(QLatin1String(name));
        if (at < 0) {
            *problem = { options.titleLine,
                LoadStrOfText("To nie jest plik w formacie \"%1\": brak kolumny \"%2\" w wierszu %3.")
                    .arg(MeterFileFormatName(FlukeDmsCsvFile), QLatin1String(name))
                    .arg(options.titleLine) };
            return false;
        }
        column[QLatin1String(name)] = at;
    }
    if (!read) {
        *problem = damaged;
        return false;
    }
    auto cell
        = [&](const QStringList& row, const char* name) { return CellAt(row, column[QLatin1String(name)]); };

    // Lines are taken in the text order of their numbers: 1, 10, 11, 2 ...
    std::vector<const QStringList*> rows;
    for (const QStringList& row : table.rows)
        rows.push_back(&row);
    const int no = column[QStringLiteral("No")];
    std::stable_sort(rows.begin(), rows.end(),
        [no](const QStringList* a, const QStringList* b) { return CellAt(*a, no) < CellAt(*b, no); });

    file->transferType = 105;
    file->countMessage = true;
    MeterStructLevel position(2);
    for (const QStringList* rowPtr : rows) {
        const QStringList& row = *rowPtr;
        const QString value = cell(row, "Value");
        if (value.isEmpty())
            continue;
        ValueData reading;
        for (const char* comment : { "Comment1", "Comment2" }) {
            const QString text = cell(row, comment);
            if (text.isEmpty() || text == QLatin1String("----"))
                continue;
            if (!reading.Notes.isEmpty())
                reading.Notes += QStringLiteral(", ");
            reading.Notes += text;
        }
        position.SetNumber(0, ReadWholeNumber(cell(row, "Place")).value_or(0));
        position.SetNumber(1, ReadWholeNumber(cell(row, "Circuit")).value_or(0));

        // A value is an insulation resistance only on a line whose function is a test voltage.
        const QString function = cell(row, "Function");
        const QString notesBefore = reading.Notes;
        const std::optional<double> riso
            = ReadDecimal(NormalizeValueText(reading, value, QStringLiteral("Riso")));
        const std::optional<double> uiso
            = ReadDecimal(NormalizeValueText(reading, function, QStringLiteral("Uiso")));
        if (uiso && *uiso > 0 && function.contains(QLatin1Char('V'))) {
            reading.Uiso = *uiso;
            reading.Riso = riso.value_or(-1);
        } else {
            reading.Notes = notesBefore;
        }

        reading.Description = cell(row, "Date") + QLatin1Char(' ') + cell(row, "Time");
        const QString latitude = cell(row, "Latitude");
        const QString longitude = cell(row, "Longitude");
        if (!latitude.isEmpty() && !longitude.isEmpty())
            reading.Description
                += QStringLiteral(", Latitude=") + latitude + QStringLiteral(", Longitude=") + longitude;
        reading.Symbol = cell(row, "Place") + QLatin1Char('/') + cell(row, "Circuit");
        reading.Description
            += QStringLiteral(", Value = ") + value + QStringLiteral(", Function = ") + function;
        file->readings.push_back({ reading, position });
    }
    // Lines without a value store nothing; the count tells what was stored.
    file->records = int(file->readings.size());
    return true;
}

} // namespace vorlix
