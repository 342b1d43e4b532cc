// Fluke Connect export of the Fluke 1664FC: tab-separated text (named
// ".xls"), English or Polish titles, one reading per line at levels A, B and
// C. Lines are stored from the last to the first, as the export lists the
// newest result first.

#include "meters/fluke.h"
#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

namespace vorlix
{

namespace
{

    // The columns read, from the line's first (the capture date); a cell
    // is read to its first 255 characters.
    enum FlukeColumn { LevelA = 1, LevelB = 3, LevelC = 5, TestFunction = 7, Configuration, Primary, Sub1 };
    constexpr int CellLength = 255;

    struct FunctionRule {
        int code;
        double ValueData::*primary;
        const char* primaryName;
        double ValueData::*sub;
        const char* subName;
        int kind;
        const char* symbol;
    };

    const FunctionRule FunctionRules[] = {
        { 1, &ValueData::Zs, "Zs", &ValueData::Ik, "Ik", 4, "SWZ" },
        { 3, &ValueData::td, "Td", nullptr, nullptr, 5, "RCD" },
        { 31, &ValueData::Id, "Id", nullptr, nullptr, 5, "RCD" },
        { 5, &ValueData::R, "R", nullptr, nullptr, 11, "POCHR" },
        { 6, &ValueData::Riso, "Riso", &ValueData::Uiso, "Uiso", 3, "RI-TNS" },
        { 8, &ValueData::Re, "Re", nullptr, nullptr, 14, "UZIOM" },
    };

} // namespace

bool ReadFlukeConnectText(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem)
{
    CsvOptions options;
    options.separator = QLatin1Char('\t');
    TextTable table;
    // The first title is in the export's language; the level titles are English in both.
    static const QStringList titles { QStringLiteral("Level A"), QStringLiteral("Description level A"),
        QStringLiteral("Level B"), QStringLiteral("Description level B"), QStringLiteral("Level C"),
        QStringLiteral("Description level C") };
    if (!ReadFormatCsv(bytes, options, titles, FlukeConnectFile, &table, problem, 1))
        return false;

    file->transferType = 2;
    file->records = int(table.rows.size());
    file->countMessage = true;
    file->readings.reserve(table.rows.size());
    MeterStructLevel position(3);
    for (int i = 0; i < 3; ++i)
        position.SetName(i, QString(QChar(u'A' + i)));

    // From the last line to the first.
    for (auto line = table.rows.rbegin(); line != table.rows.rend(); ++line) {
        const QStringList& row = *line;
        auto text = [&row](int column) { return CellAt(row, column).left(CellLength); };
        ValueData reading;
        const QString function = text(TestFunction);
        reading.Description = function;
        if (!text(Configuration).isEmpty())
            reading.Description += QStringLiteral(", ") + text(Configuration);
        const int code = TFluke::KindFromTestName(function, language);
        for (const FunctionRule& rule : FunctionRules) {
            if (rule.code != code)
                continue;
            reading.*rule.primary = ParseReadingValue(text(Primary), QLatin1String(rule.primaryName));
            if (rule.sub)
                reading.*rule.sub = ParseReadingValue(text(Sub1), QLatin1String(rule.subName));
            reading.Kind = rule.kind;
            reading.KindSymbol = QLatin1String(rule.symbol);
        }
        if (code == 9)
            reading.Description += QStringLiteral(", Volts=") + text(Primary);
        else if (code == 10)
            reading.Description += QStringLiteral(", Phase=") + text(Primary);

        const int levels[] = { LevelA, LevelB, LevelC };
        for (int level = 0; level < 3; ++level) {
            const QString cell = text(levels[level]);
            const std::optional<int> number = ReadWholeNumber(cell);
            if (!number)
                continue; // the level keeps the number of the line before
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
