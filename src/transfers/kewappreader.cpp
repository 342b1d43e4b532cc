// Kyoritsu KEW 3552BT mobile-application CSV: one reading per line at the
// switchboard / circuit / socket of columns A, B and C; the test named in
// Function (or Autotest for "Auto") says which results fill which quantity.

#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

namespace vorlix
{

namespace
{

    // The values are cell indexes, so their order has to match the titles list in ReadKewAppCsv.
    // A, B and C must also stay consecutive, because the level loop reads column A + level.
    enum Column {
        A,
        B,
        C,
        D,
        Function,
        Autotest,
        F1,
        F2,
        F3,
        F4,
        LNLedsSwapped,
        FaultVoltageLimit,
        Result1,
        Result2,
    };

    // Maps a test name to the ValueData members that Result1 and Result2 fill. A null second
    // member means the test has one result, and Result2 is then not read.
    struct ResultRule {
        const char* test;
        double ValueData::*first;
        const char* firstName;
        double ValueData::*second;
        const char* secondName;
    };

    // Looked up by the Autotest cell when Function is "Auto". The three insulation tests fill the
    // same two members, so Riso and Uiso alone do not tell them apart.
    const ResultRule AutoTests[] = {
        { "AutoNoTripLoop", &ValueData::Zs, "Zs", &ValueData::Ik, "Ik" },
        { "AutoRCDTime", &ValueData::td, "Td", nullptr, nullptr },
        { "AutoRCDRamp", &ValueData::Id, "Id", nullptr, nullptr },
        { "AutoInsulationLN", &ValueData::Riso, "Riso", &ValueData::Uiso, "Uiso" },
        { "AutoInsulationLPE", &ValueData::Riso, "Riso", &ValueData::Uiso, "Uiso" },
        { "AutoInsulationNPE", &ValueData::Riso, "Riso", &ValueData::Uiso, "Uiso" },
    };

    // Looked up by the Function cell itself, for lines that are not "Auto", "Phase" or "Volts".
    const ResultRule SingleTests[] = {
        { "Loop_NoTrip", &ValueData::Zs, "Zs", &ValueData::Ik, "Ik" },
        { "Earth", &ValueData::Re, "Re", nullptr, nullptr },
        { "Insulation", &ValueData::Riso, "Riso", &ValueData::Uiso, "Uiso" },
        { "Continuity", &ValueData::R, "R", nullptr, nullptr },
    };

    // N is deduced from the table passed in, so a row added to either table is searched without
    // changing a count. Names must match exactly; a test without a rule leaves the quantities
    // untouched and reports nothing.
    template <size_t N>
    void applyRule(
        const ResultRule (&rules)[N], const QString& test, const QStringList& row, ValueData& reading)
    {
        for (const ResultRule& rule : rules) {
            if (test != QLatin1String(rule.test))
                continue;
            reading.*rule.first = ParseReadingValue(CellAt(row, Result1), QLatin1String(rule.firstName));
            if (rule.second)
                reading.*rule.second
                    = ParseReadingValue(CellAt(row, Result2), QLatin1String(rule.secondName));
            return;
        }
    }

} // namespace

// Turns each table row into one reading, even when no rule knows its test, so records equals the
// number of readings added. Kind and KindSymbol are not set here and stay as ValueData initialises
// them.
bool ReadKewAppCsv(const QByteArray& bytes, const QString&, TransferFile* file, ReadProblem* problem)
{
    CsvOptions options;
    options.separator = QLatin1Char(',');
    TextTable table;
    // Another file read as this one would store whatever its columns hold.
    static const QStringList titles { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
        QStringLiteral("D"), QStringLiteral("Function"), QStringLiteral("Autotest"), QStringLiteral("F1"),
        QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("LNLedsSwapped"),
        QStringLiteral("FaultVoltageLimit"), QStringLiteral("Result1"), QStringLiteral("Result2") };
    if (!ReadFormatCsv(bytes, options, titles, KewAppCsvFile, &table, problem))
        return false;
    file->transferType = 2;
    file->records = int(table.rows.size());
    file->countMessage = true;
    file->readings.reserve(table.rows.size());

    // The position keeps a level's number on a line that leaves its cell empty.
    MeterStructLevel position(3);
    // untranslated from here: level names stored with the transfer
    position.SetName(0, QStringLiteral("Rozdzielnica"));
    position.SetName(1, QStringLiteral("Obwód"));
    position.SetName(2, QStringLiteral("Gniazdo"));
    // untranslated to here
    for (const QStringList& row : table.rows) {
        // Made anew for each line, so no quantity carries over from the line before; only position
        // outlives the iteration.
        ValueData reading;
        // Assigned before the test is examined, because the Phase and Volts branches append to it.
        reading.Description = JoinKewDescription(CellAt(row, Function), CellAt(row, Autotest),
            CellAt(row, F1), CellAt(row, F2), CellAt(row, F3), CellAt(row, F4), CellAt(row, LNLedsSwapped),
            CellAt(row, FaultVoltageLimit));
        const QString function = CellAt(row, Function);
        if (function == QLatin1String("Auto")) {
            applyRule(AutoTests, CellAt(row, Autotest), row, reading);
        } else if (function == QLatin1String("Phase")) {
            reading.Description += QStringLiteral(", Phase=") + CellAt(row, Result1);
        } else if (function == QLatin1String("Volts")) {
            reading.Description += QStringLiteral(", Volts=") + CellAt(row, Result1);
        } else {
            // For "Earth", Result1 goes to Re and Result2 is ignored; an unknown function also
            // ends here and fills nothing.
            applyRule(SingleTests, function, row, reading);
        }
        // Position and Symbol part ways on blank cells: after a line with 1, 2, 3 (symbol
        // "1/2/3"), a line with only C = 4 has position 1, 2, 4 but symbol "/4", since Symbol
        // takes just the cells of its own line.
        for (int level = 0; level < 3; ++level) {
            const QString cell = CellAt(row, A + level);
            const std::optional<int> number = ReadWholeNumber(cell);
            if (!number)
                continue;
            position.SetNumber(level, *number);
            if (level > 0)
                reading.Symbol += QLatin1Char('/');
            reading.Symbol += cell;
        }
        file->readings.push_back({ reading, position });
    }
    return true;
}

} // namespace vorlix
