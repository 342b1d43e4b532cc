// A Megger report into RecordMegger, notes and the memory position.

#include "meters/megger.h"

#include "shell/messages.h"

#include <QLocale>

namespace vorlix
{

namespace
{

    // A header number after its label; -1 when it does not read.
    int headerNumber(const QString& line, const QString& label)
    {
        bool ok = false;
        const int value = TMegger::ReplaceFirst(line, label, QString()).trimmed().toInt(&ok, 10);
        return ok ? value : -1;
    }

    bool containsAny(const QString& line, std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            if (line.contains(QLatin1String(t)))
                return true;
        return false;
    }

    // Amperes of the report as milliamperes; an absent reading stays absent.
    double milli(double amperes)
    {
        return amperes < 0 ? amperes : amperes * 1000;
    }

    // The test types the decoder reads, first match on line 6 wins, with the lines each needs.
    enum class TestType { LoopZ, LoopOneValue, Insulation, RcdTripTime, RcdAuto, RcdRamp };
    struct TestTypeRow {
        TestType type;
        std::initializer_list<const char*> names;
        int lines;
    };
    const TestTypeRow TestTypes[] = {
        { TestType::LoopZ,
            { "Test Type: Loop, no trip Z", "Test Type: Loop, no trip Zref", "Test Type: Loop, standard Z",
                "Test Type: Loop, standard Zref" },
            9 },
        { TestType::LoopOneValue,
            { "Test Type: Loop, no trip max Z", "Test Type: Loop, no trip R1+R2",
                "Test Type: Loop, standard max Z", "Test Type: Loop, standard R1+R2" },
            8 },
        { TestType::Insulation, { "Test Type: Insulation" }, 9 },
        { TestType::RcdTripTime, { "Test Type: RCD Trip Time" }, 10 },
        { TestType::RcdAuto, { "Test Type: RCD Auto" }, 23 },
        { TestType::RcdRamp, { "Test Type: RCD Ramp" }, 10 },
    };

    const TestTypeRow* testTypeOf(const QString& line)
    {
        for (const TestTypeRow& row : TestTypes)
            if (containsAny(line, row.names))
                return &row;
        return nullptr;
    }

} // namespace

double TMegger::ParseValueLine(const QString& line, const QString& name)
{
    static const char* const steps[] = { "1/2xIn, 0 stopni", "1xIn, 0 stopni", "1xIn, 180 stopni",
        "2xIn, 0 stopni", "2xIn, 180 stopni", "5xIn, 0 stopni", "5xIn, 180 stopni" };
    int markNote = 0;
    for (int i = 0; i < 7; ++i) {
        if (name == QStringLiteral("RCDt%1").arg(i + 1)) {
            markNote = i;
            Notes[size_t(i)] = QString::fromUtf8(steps[i]);
        }
    }
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    QString text = TrimControls(line.mid(colon + 1));
    text = ReplaceFirst(text, QStringLiteral("."), QStringLiteral(","));
    QString& note = Notes[size_t(markNote)];
    for (const char* mark : { ">", "<" }) {
        if (!text.contains(QLatin1String(mark)))
            continue;
        if (!note.isEmpty())
            note += QStringLiteral(", ");
        note += name + QLatin1String(mark);
    }
    text = ReplaceFirst(text, QStringLiteral(">"), QString()).trimmed();
    // The decimal separator is the comma; a point left over is no number.
    if (text.contains(QLatin1Char('.')))
        return -1;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok ? value : -1;
}

bool TMegger::DecodeRecord()
{
    const QStringList lines = ReplyLines();
    const bool decoded = DecodeLines(lines);
    if (!decoded)
        AddProblem(LastCommand, LoadStr(92637).arg(lines.size()));
    return decoded;
}

bool TMegger::DecodeLines(const QStringList& lines)
{
    for (QString& note : Notes)
        note.clear();
    RecordMegger& d = Decoded;
    d.Kind = -1;
    d.Zs = d.Ik = d.Riso = d.Uiso = d.Idn = d.Ud = d.Td = d.Id = d.R = d.Re = -1;
    d.RcdTimes.fill(-1);
    bool decoded = false;
    const qsizetype n = lines.size();
    if (n >= 5 && lines.at(2).contains(QLatin1String("Test Type: Earth"))) {
        d.Kind = 8;
        d.Re = ParseValueLine(lines.at(4), QStringLiteral("Re"));
        decoded = true;
    }
    if (n >= 4) {
        d.Job = headerNumber(lines.at(0), QStringLiteral("Job:"));
        d.TestNumber = headerNumber(lines.at(1), QStringLiteral("Test Number:"));
        d.Board = headerNumber(lines.at(2), QStringLiteral("Board Number:"));
        d.Circuit = headerNumber(lines.at(3), QStringLiteral("Circuit Number:"));
        const int numbers[] = { d.Job, d.Board, d.Circuit };
        const int types[] = { 0, 2, 3 };
        for (int i = 0; i < 3; ++i) {
            StructLevel.SetNumber(i, numbers[i]);
            StructLevel.SetType(i, types[i]);
        }
    }
    if (n < 7)
        return decoded;
    const QString type = lines.at(6);
    auto value
        = [&](int line, const char* name) { return ParseValueLine(lines.at(line), QString::fromUtf8(name)); };
    auto rcdHeader = [&](bool withPhase) {
        d.PhaseAngle = !withPhase                            ? -1
            : type.contains(QLatin1String(", 0 degrees"))    ? 0
            : type.contains(QLatin1String(", 180 degrees ")) ? 180
                                                             : -1;
        d.RcdType = type.contains(QLatin1String("AC selective")) ? 1
            : type.contains(QLatin1String("AC"))                 ? 0
            : type.contains(QLatin1String("DC selective"))       ? 3
            : type.contains(QLatin1String("DC"))                 ? 2
            : type.contains(QLatin1String("Type B,"))            ? 4
                                                                 : -1;
    };
    const TestTypeRow* row = testTypeOf(type);
    if (!row || n < row->lines)
        return decoded;
    switch (row->type) {
    case TestType::LoopZ:
        d.Kind = 1;
        d.Zs = value(7, "Zs");
        d.Ik = value(8, "Ik");
        break;
    case TestType::LoopOneValue:
        d.Kind = 1;
        d.Zs = value(7, "Zs");
        break;
    case TestType::Insulation:
        d.Kind = 6;
        d.Uiso = value(7, "Uiso");
        d.Riso = value(8, "Riso");
        break;
    case TestType::RcdTripTime:
        d.Kind = 3;
        rcdHeader(true);
        d.Ud = value(7, "Ud");
        d.Td = value(8, "RCDt");
        d.Idn = milli(value(9, "Idn"));
        if (d.Idn >= 0) {
            if (type.contains(QLatin1String(", 1/2 I")))
                d.Id = d.Idn / 2;
            else if (type.contains(QLatin1String(", I")))
                d.Id = d.Idn;
            else if (type.contains(QLatin1String(", 2I")))
                d.Id = d.Idn * 2;
            else if (type.contains(QLatin1String(", 5I")))
                d.Id = d.Idn * 5;
        }
        break;
    case TestType::RcdAuto:
        d.Kind = 7;
        rcdHeader(false);
        d.Ud = value(7, "Ud");
        d.Td = value(9, "RCDt1");
        d.RcdTimes[0] = d.Td;
        for (int i = 1; i < 7; ++i)
            d.RcdTimes[size_t(i)] = ParseValueLine(lines.at(9 + 2 * i), QStringLiteral("RCDt%1").arg(i + 1));
        d.Idn = milli(value(22, "Idn"));
        break;
    case TestType::RcdRamp:
        d.Kind = 3;
        rcdHeader(true);
        d.Ud = value(7, "Ud");
        d.Id = milli(value(8, "Id"));
        d.Idn = milli(value(9, "Idn"));
        break;
    }
    return true;
}

bool TMegger::ReportComplete(const QByteArray& reply)
{
    if (reply.contains("All results downloaded"))
        return true;
    if (!reply.endsWith('\n') && !reply.endsWith('\r'))
        return false;
    const QStringList lines = SplitLines(MeterText(reply));
    const qsizetype n = lines.size();
    if (n >= 5 && lines.at(2).contains(QLatin1String("Test Type: Earth")))
        return true;
    if (n < 7)
        return false;
    const TestTypeRow* row = testTypeOf(lines.at(6));
    return !row || n >= row->lines;
}

QString TMegger::GetDescription() const
{
    return ReplyLines().mid(0, 4).join(QLatin1Char('/')).left(245);
}

QString TMegger::GetNotes(int note) const
{
    return note >= 0 && size_t(note) < Notes.size() ? Notes[size_t(note)] : QString();
}

double TMegger::GetValue(MeterQuantityCode code) const
{
    const RecordMegger& d = Decoded;
    switch (code) {
    case MeterQuantity::Riso:
        // An absent reading stays the absent marker, not a tiny negative.
        return d.Riso < 0 ? -1 : d.Riso / RisoReportPerMegaohm;
    case MeterQuantity::Uiso:
        return d.Uiso;
    case MeterQuantity::Zs:
        return d.Zs;
    case MeterQuantity::Ik:
        return d.Ik;
    case MeterQuantity::Idn:
        return d.Idn;
    case MeterQuantity::Id:
        return d.Id;
    case MeterQuantity::td:
        return d.Td;
    case MeterQuantity::Ud:
        return d.Ud;
    case MeterQuantity::Re:
        return d.Re;
    case MeterQuantity::R:
        return d.R;
    default:
        return 0;
    }
}

QString TMegger::GetLevelName(int type, int number) const
{
    // untranslated from here: the names are stored with the transfer
    return LevelName(type, number,
        { { -1, QStringLiteral("Wyniki pomiarów") }, { 0, QStringLiteral("Obiekt") },
            { 2, QStringLiteral("Rozdzielnica") }, { 3, QStringLiteral("Obwód") } });
    // untranslated to here
}

} // namespace vorlix
