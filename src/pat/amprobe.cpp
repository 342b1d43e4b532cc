/*
 * Turns the CSV export of an appliance tester into protocol rows. The file reader checks that the
 * file opens and its size, then hands the bytes to the byte reader, which brings every kept record
 * to the same number of fields. A line's step codes are then looked up in a fixed table, and the
 * entry found decides how the following fields are read, judged and skipped. Values pass through
 * one parser that returns -1 for text it cannot read, and the verdicts are built on that sign.
 * Separate helpers read the tester's date and protection class.
 */
#include "pat/amprobe.h"

#include "base/csvreader.h"
#include "base/datetext.h"
#include "shell/messages.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vorlix
{

namespace
{

    // Counted in QString's UTF-16 units, not in bytes of the file.
    constexpr int MaxValueLength = 255;

    // Selects the branch of AmprobeTestSteps that turns a step's fields into a result. TripTime is
    // read like Measured but also knows the word NO_TRIP; Reading has no limit to compare with.
    enum class StepKind { Visual, PassFail, Cord, Measured, TripTime, Reading };

    struct Step {
        const char* code;
        StepKind kind;
        // How many fields the step takes up, its code included. AmprobeTestSteps moves on by this:
        // too small a width has the step's own values searched for codes, too large a one jumps
        // over the next step's code.
        int width;
        const char* circuit;
        const char* unit;
        // Must be filled for Measured and TripTime, whose values are compared by it; the other
        // kinds leave it empty.
        const char* relation;
    };

    using K = StepKind;
    // The tester's step codes, in the order they are looked up.
    // untranslated from here: the names are written into the protocol's rows
    constexpr std::array<Step, 43> Steps { {
        { "VISUAL_STEP", K::Visual, 3, "Oględziny zewnętrzne", "", "" },
        { "RPE_STEP", K::Measured, 5, "Ciągłość przewodu PE", "Ohm", "<=" },
        { "Cord_RPE_STEP", K::Measured, 5, "Ciągłość przewodu PE", "Ohm", "<=" },
        { "PRCD_RPE_STEP", K::Measured, 5, "Ciągłość przewodu PE", "Ohm", "<=" },
        { "RISO_STEP", K::Measured, 4, "Rezystancja izolacji", "MOhm", ">=" },
        { "Cord_RISO_STEP", K::Measured, 4, "Rezystancja izolacji", "MOhm", ">=" },
        { "PRCD_RISO_output_STEP", K::Measured, 4, "Rezystancja izolacji", "MOhm", ">=" },
        { "PRCD_RISO_input_STEP", K::Measured, 4, "Rezystancja izolacji", "MOhm", ">=" },
        { "IEA_STEP", K::Measured, 3, "Pomiar prądu Iea", "mA", "<=" },
        { "ID_STEP", K::Measured, 4, "Pomiar prądu Id", "mA", "<=" },
        { "PRCD_ID_STEP", K::Measured, 4, "Pomiar prądu Id", "mA", "<=" },
        { "IB_STEP", K::Measured, 4, "Pomiar prądu Ib", "mA", "<=" },
        { "PRCD_IB_STEP", K::Measured, 4, "Pomiar prądu Ib", "mA", "<=" },
        { "PIL_apparent_power_STEP", K::Reading, 3, "Pomiar mocy pozornej", "VA", "" },
        { "PIL_true_power_STEP", K::Reading, 2, "Pomiar mocy czynnej", "W", "" },
        { "PIL_load_curent_STEP", K::Reading, 2, "Pomiar prądu obciążenia", "A", "" },
        { "PIL_load_voltage_STEP", K::Reading, 2, "Pomiar napięcia obciążenia", "V", "" },
        { "PIL_power_factor_STEP", K::Reading, 2, "Pomiar współczynnika mocy", "-", "" },
        { "Clamp_STEP", K::Measured, 4, "Pomiar prądu metodą cęgową", "A", "<=" },
        { "PELV_STEP", K::Measured, 3, "Pomiar napięcia PELV", "V", "<=" },
        { "SELV_STEP", K::Measured, 3, "Pomiar napięcia SELV", "V", "<=" },
        { "Cord_status_STEP", K::Cord, 3, "Sprawdznie połączeń przewodu", "", "" },
        { "PRCD_switch_test_STEP", K::PassFail, 2, "Pomiar przycisku TEST PRCD", "", "" },
        { "PRCD_AC_IN-half_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (AC In/2)", "ms", "<=" },
        { "PRCD_AC_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (AC In)", "ms", "<=" },
        { "PRCD_A+_IN-half_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCDS (A+ In/2)", "ms", "<=" },
        { "PRCDS+_AC_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCDS (A+ In)", "ms", "<=" },
        { "PRCD_A+_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (A+ In)", "ms", "<=" },
        { "PRCDS+_A+_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCDS (A+ In)", "ms", "<=" },
        { "PRCD_A-_IN-half_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (A- In/2)", "ms", "<=" },
        { "PRCD_A-_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (A- In)", "ms", "<=" },
        { "PRCDS+_A-_IN_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCDS (A- In)", "ms", "<=" },
        { "PRCD_ramp_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCD (RAMP)", "ms", "<=" },
        { "PRCDS+_ramp_STEP", K::TripTime, 3, "Pomiar czasu zadziałania PRCDS (RAMP)", "ms", "<=" },
        { "PRCD_L-open_STEP", K::PassFail, 2, "Pomiar PRCD L open", "", "" },
        { "PRCD_N-open_STEP", K::PassFail, 2, "Pomiar PRCD N open", "", "" },
        { "PRCD_L-open_Splus_STEP", K::PassFail, 2, "Pomiar PRCD L open Splus ", "", "" },
        { "PRCD_N-open_Splus_STEP", K::PassFail, 2, "Pomiar PRCD N open Splus ", "", "" },
        { "PRCDS_PE-off_STEP", K::PassFail, 2, "Pomiar PRCDS PE off ", "", "" },
        { "PRCD_varistor_STEP", K::PassFail, 2, "Pomiar PRCD varistor ", "", "" },
        { "PRCD_U_at_PE_STEP", K::PassFail, 2, "Pomiar PRCD U at PE", "", "" },
        { "PRCD_U_at_ON_button_STEP", K::PassFail, 2, "Pomiar PRCD U at ON button", "", "" },
        { "PRCD_crossed_STEP", K::PassFail, 2, "Pomiar PRCD crossed", "", "" },
    } };
    // untranslated to here

    // Every field of a line is looked up: by hash, not through the table.
    const Step* findStep(const QString& code)
    {
        // Built once, at the first call. The pointers stay valid because Steps lives as long as
        // the program.
        static const QHash<QString, const Step*> byCode = [] {
            QHash<QString, const Step*> steps;
            // The first of a code holds.
            for (const Step& step : Steps)
                if (!steps.contains(QLatin1String(step.code)))
                    steps.insert(QString::fromLatin1(step.code), &step);
            return steps;
        }();
        return byCode.value(code, nullptr);
    }

    const QString NotTested = QStringLiteral("Nie badano");

    // Only the first character counts: '>' means at least, anything else at most. The limit itself
    // passes, so 0.3 against a limit of 0.3 holds either way.
    bool relationHolds(double value, double limit, const char* relation)
    {
        return relation[0] == '>' ? value >= limit : value <= limit;
    }

} // namespace

bool ReadAmprobeCsv(const QByteArray& bytes, std::vector<QStringList>* lines, QString* problem)
{
    // Cleared before any check, so a failed read never leaves an earlier file's lines with the
    // caller.
    lines->clear();
    problem->clear();
    if (bytes.size() > MaxCsvBytes) {
        *problem = LoadStrOfText("Plik jest za duży.");
        return false;
    }
    const QString text = DecodeText(bytes);
    // A zero character after decoding marks binary content, which is refused before it is split
    // into records.
    if (text.contains(QChar(0))) {
        *problem = LoadStrOfText("Plik nie jest plikiem tekstowym.");
        return false;
    }
    std::vector<QStringList> records;
    ReadProblem readProblem;
    if (!SplitRecords(text, QLatin1Char(','), QLatin1Char('"'), &records, &readProblem)) {
        // The reader's text names the line already.
        *problem = readProblem.text;
        return false;
    }
    for (QStringList& record : records) {
        // Blank records are dropped, so an index into lines need not match the line number in the
        // file.
        if (std::all_of(record.cbegin(), record.cend(), [](const QString& v) { return v.isEmpty(); }))
            continue;
        // From here each line gets exactly Count fields: surplus ones are cut off, missing ones
        // added as empty, so the fixed field positions can be read without checking the size.
        if (record.size() > AmprobeField::Count)
            record.erase(record.begin() + AmprobeField::Count, record.end());
        while (record.size() < AmprobeField::Count)
            record.append(QString());
        for (QString& value : record)
            value.truncate(MaxValueLength);
        // The record is moved out; records is not used again after the loop.
        lines->push_back(std::move(record));
    }
    return true;
}

bool ReadAmprobeCsvFile(const QString& path, std::vector<QStringList>* lines, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // ReadAmprobeCsv is not reached on this path, so the clearing it would do has to happen
        // here.
        lines->clear();
        *problem = LoadStrOfText("Nie można otworzyć pliku: %1").arg(path);
        return false;
    }
    // Tested before readAll, so that an oversized file is not loaded into memory just to be
    // refused.
    if (file.size() > MaxCsvBytes) {
        lines->clear();
        *problem = LoadStrOfText("Plik jest za duży: %1").arg(path);
        return false;
    }
    return ReadAmprobeCsv(file.readAll(), lines, problem);
}

namespace
{

    // "d.M.yyyy H:m:s" read by hand: the text parser costs more than the rest
    // of a tester line. Anything else is left to the parser (nullopt).
    std::optional<QDateTime> plainDateTime(const QString& text)
    {
        int fields[6] = {};
        const char separators[] = { '.', '.', ' ', ':', ':' };
        qsizetype at = 0;
        for (int f = 0; f < 6; ++f) {
            const qsizetype start = at;
            while (at < text.size() && text.at(at).unicode() >= '0' && text.at(at).unicode() <= '9')
                fields[f] = fields[f] * 10 + (text.at(at++).unicode() - '0');
            // The year needs exactly four digits, the other fields one or two. "3.11.2021 9:05:07"
            // passes; "3.11.21 9:05:07" goes to the parser.
            if (at - start != (f == 2 ? 4 : 1) && (f == 2 || at - start != 2))
                return std::nullopt;
            // Reading the separator also steps over it, so the next field starts at its first
            // digit. Nothing follows the seconds.
            if (f < 5 && (at >= text.size() || text.at(at++) != QLatin1Char(separators[f])))
                return std::nullopt;
        }
        if (at != text.size())
            return std::nullopt;
        const QDate date(fields[2], fields[1], fields[0]);
        const QTime time(fields[3], fields[4], fields[5]);
        // Digits in the right places can still name no real day or time, such as 31.2.2021 or
        // 25:00:00.
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return WallClock(date, time);
    }

} // namespace

// Tries the quick reader first, then Qt's parser for a date alone or a time without seconds.
QDateTime AmprobeDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<QDateTime> plain = plainDateTime(trimmed))
        return *plain;
    // The date, and the time as the tester's clock showed it (no zone moves it).
    const QString datePart = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString timePart = trimmed.section(QLatin1Char(' '), 1);
    if (const QDate date = QDate::fromString(datePart, QStringLiteral("d.M.yyyy")); date.isValid()) {
        if (timePart.isEmpty())
            return WallClock(date);
        // With seconds first, then without: "9:05" fails the first format and gives 9:05:00 by the
        // second.
        for (const char* format : { "H:m:s", "H:m" })
            if (const QTime time = QTime::fromString(timePart, QLatin1String(format)); time.isValid())
                return WallClock(date, time);
    }
    // Reached when the date is unreadable, and also when the date is good but the time fits
    // neither format. The result is valid, so the caller cannot tell it from a date that was read.
    return WallClock(QDate::currentDate());
}

// Returns -1 for text that holds no number, so callers take anything below zero as no value. An
// empty unit means the number is wanted as written, without scaling.
double ParseValueInUnit(const QString& text, const QString& unit)
{
    QString rest = text;
    double factor = 1;
    // The order matters: MOHM contains OHM, and mA and VA contain A, so the longer names must come
    // first. The match is case-sensitive and only the first name found is removed.
    for (const char* found : { "MOHM", "OHM", "mA", "VA", "A", "V", "W" }) {
        const QLatin1String name(found);
        const qsizetype at = rest.indexOf(name);
        if (at < 0)
            continue;
        // "2 MOHM" asked for in OHM gives 2000000; asked for in MOHM, or with no unit, it stays 2.
        if (name == QLatin1String("MOHM") && !unit.isEmpty() && unit != name)
            factor = 1000000;
        else if (name == QLatin1String("mA") && !unit.isEmpty() && unit != name)
            factor = 0.001;
        rest.remove(at, name.size());
        break;
    }
    // A reading with a range sign counts as its bare number: ">20.0 MOHM" becomes 20.
    for (QChar sign : { QLatin1Char('>'), QLatin1Char('<') }) {
        const qsizetype at = rest.indexOf(sign);
        if (at >= 0)
            rest.remove(at, 1);
    }
    rest = rest.trimmed();
    // One separator, either; never the process locale's grouping.
    if (rest.count(QLatin1Char('.')) + rest.count(QLatin1Char(',')) > 1)
        return -1;
    rest.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(rest, &ok);
    // Empty text fails the conversion; the finite test also refuses words such as "inf" and "nan",
    // which QLocale accepts as numbers.
    if (!ok || !std::isfinite(value))
        return -1;
    return value * factor;
}

// Matches exactly, case included; any other text, an empty one too, gives class I.
QString AmprobeApplianceClass(const QString& protectionClass)
{
    if (protectionClass == QLatin1String("PCII"))
        return QStringLiteral("II");
    if (protectionClass == QLatin1String("PCIII"))
        return QStringLiteral("III");
    return QStringLiteral("I");
}

// Walks the line from FirstStep and adds one row per known code, in the order of the line. The
// caller supplies the texts for passed and failed.
std::vector<PatResultRow> AmprobeTestSteps(const QStringList& line, const QString& yes, const QString& no)
{
    std::vector<PatResultRow> rows;
    // A step at the end of the line reads its missing fields as empty.
    auto field = [&line](int at) { return at < line.size() ? line.at(at) : QString(); };
    int p = AmprobeField::FirstStep;
    while (p < line.size()) {
        const Step* step = findStep(line.at(p));
        if (!step) {
            // An unknown or empty field is passed over singly, so the walk finds the next code
            // wherever it stands.
            ++p;
            continue;
        }
        PatResultRow row;
        row.circuit = QString::fromUtf8(step->circuit);
        row.string1 = QString::fromUtf8(step->unit);
        row.string2 = QString::fromUtf8(step->relation);
        // Upper case is for comparing words only. Numbers are parsed from the field itself,
        // because the unit names are case-sensitive.
        const QString word = field(p + 1).toUpper();
        switch (step->kind) {
        case K::Visual:
            // Unlike PassFail and Cord, an unknown word here counts as not tested, not as failed.
            row.result = word == QLatin1String("OK") ? yes : word == QLatin1String("FAIL") ? no : NotTested;
            break;
        case K::PassFail:
            row.result = word == QLatin1String("OK") ? yes : no;
            break;
        case K::Cord:
            if (word == QLatin1String("OK"))
                row.result = yes;
            else if (word == QLatin1String("N_OPEN"))
                row.result = QStringLiteral("Przerwany N");
            else if (word == QLatin1String("L_OPEN"))
                row.result = QStringLiteral("Przerwany L");
            else if (word == QLatin1String("SHORT"))
                row.result = QStringLiteral("Zwarcie"); // untranslated: stored result
            else if (word == QLatin1String("CROSSED"))
                row.result = QStringLiteral("Skrzyżowany"); // untranslated: stored result
            else
                row.result = no;
            break;
        case K::Measured:
        case K::TripTime:
            if (word == QLatin1String("X")) {
                row.result = NotTested;
            } else if (step->kind == K::TripTime && word == QLatin1String("NO_TRIP")) {
                // Not tripping at half the rated current is the pass; at the rated current a failure.
                row.result = QString::fromUtf8(step->code).contains(QLatin1String("-half")) ? yes : no;
            } else {
                const bool amperes = QLatin1String(step->code) == QLatin1String("Clamp_STEP");
                // Only the clamp step asks for a unit, so its "3.5 mA" is stored as 0.0035 to fit
                // the row's A. Other steps keep the number as the tester wrote it.
                row.value1 = ParseValueInUnit(field(p + 1), amperes ? QStringLiteral("A") : QString());
                row.value2 = ParseValueInUnit(field(p + 2), QString());
                // No value and no limit is not tested; a limit without a value fails; a value
                // without a limit passes. With both, an insulation reading of 20 against a limit
                // of 1 passes, as 20 >= 1.
                if (row.value1 < 0)
                    row.result = row.value2 < 0 ? NotTested : no;
                else if (row.value2 < 0)
                    row.result = yes;
                else
                    row.result = relationHolds(row.value1, row.value2, step->relation) ? yes : no;
            }
            break;
        case K::Reading:
            if (word != QLatin1String("X"))
                row.value1 = ParseValueInUnit(field(p + 1), QString());
            // There is no limit to judge by, so any readable number passes. An unreadable one
            // leaves result unset, yet the row is still added.
            if (row.value1 >= 0)
                row.result = yes;
            break;
        }
        rows.push_back(std::move(row));
        // Every width in the table is at least 2, so the walk always moves forward; running past
        // the end of the line just ends the loop.
        p += step->width;
    }
    return rows;
}

} // namespace vorlix
