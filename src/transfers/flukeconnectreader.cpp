// Fluke Connect export of the Fluke 1664FC: tab-separated text (named
// ".xls"), English or Polish titles, one reading per line at levels A, B and
// C. Lines are stored from the last to the first, as the export lists the
// newest result first.

#include "base/dataset/dataset.h"
#include "meters/fluke.h"
#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

namespace vorlix
{

namespace
{

    const char* const StagingFields[]
        = { "CAPTUREDATE", "LEVELA", "DESCRIPTIONLEVELA", "LEVELB", "DESCRIPTIONLEVELB", "LEVELC",
              "DESCRIPTIONLEVELC", "TESTFUNCTION", "CONFIGURATION", "PRIMARYMEASUREMENT", "SUBMEASUREMENT1",
              "SUBMEASUREMENT2", "SUBMEASUREMENT3", "SUBMEASUREMENT4", "SUBMEASUREMENT5", "SUBMEASUREMENT6",
              "REMARK", "NOTES", "ASSET", "WORKORDER", "USERID", "MODELNUMBER", "TOOLNAME", "SERIALNUMBER" };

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

    // The staging table: ID numbers the lines downwards from 1000000, so its
    // order by ID walks the file from the last line to the first.
    DataSet staging;
    Field& idField = staging.AddField(QStringLiteral("ID"), FieldType::Integer);
    for (const char* name : StagingFields)
        staging.AddField(QLatin1String(name), FieldType::Text, 255);
    staging.CreateDataSet();
    int rowCounter = 1000000;
    for (const QStringList& row : table.rows) {
        staging.Append();
        QVariant id;
        NumberImportedRows(idField, id, rowCounter);
        idField.SetValue(id);
        for (int i = 0; i < int(std::size(StagingFields)); ++i)
            staging.FieldAt(i + 1).SetValue(CellAt(row, i));
        staging.Post();
    }
    staging.SetIndexFieldNames(QStringLiteral("ID"));

    file->transferType = 2;
    file->records = staging.RecordCount();
    file->countMessage = true;
    file->readings.reserve(size_t(staging.RecordCount()));
    MeterStructLevel position(3);
    const QString levels[] = { QStringLiteral("LEVELA"), QStringLiteral("LEVELB"), QStringLiteral("LEVELC") };
    for (int i = 0; i < 3; ++i)
        position.SetName(i, QString(QChar(u'A' + i)));
    auto text = [&](const char* name) { return staging.FieldByName(QLatin1String(name)).AsString(); };

    for (staging.First(); !staging.Eof(); staging.Next()) {
        ValueData reading;
        const QString function = text("TESTFUNCTION");
        reading.Description = function;
        if (!text("CONFIGURATION").isEmpty())
            reading.Description += QStringLiteral(", ") + text("CONFIGURATION");
        const int code = TFluke::KindFromTestName(function, language);
        for (const FunctionRule& rule : FunctionRules) {
            if (rule.code != code)
                continue;
            reading.*rule.primary
                = ParseReadingValue(text("PRIMARYMEASUREMENT"), QLatin1String(rule.primaryName));
            if (rule.sub)
                reading.*rule.sub = ParseReadingValue(text("SUBMEASUREMENT1"), QLatin1String(rule.subName));
            reading.Kind = rule.kind;
            reading.KindSymbol = QLatin1String(rule.symbol);
        }
        if (code == 9)
            reading.Description += QStringLiteral(", Volts=") + text("PRIMARYMEASUREMENT");
        else if (code == 10)
            reading.Description += QStringLiteral(", Phase=") + text("PRIMARYMEASUREMENT");

        for (int level = 0; level < 3; ++level) {
            const QString cell = staging.FieldByName(levels[level]).AsString();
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
