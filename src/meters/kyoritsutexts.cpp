// What the download thread asks of a decoded Kyoritsu result: readings,
// position, notes, kind, node names and the description.

#include "meters/kyoritsu.h"

#include "meters/kyoritsubody.h"
#include "shell/messages.h"
#include "shell/utils.h"

#include <cmath>

namespace vorlix
{

namespace
{

    // Each piece brings its own leading comma, so pieces can be appended in any number after the
    // position text.
    QString heading(int id)
    {
        return QStringLiteral(", ") + LoadStr(id);
    }
    QString rangePiece(const QString& r)
    {
        return QStringLiteral(", ") + LoadStr(22270) + r;
    }
    QString phasePiece(const char* p)
    {
        return QStringLiteral(", ") + LoadStr(22730) + QString::fromUtf8(p);
    }

    // texts[index], or nothing outside the list.
} // namespace

// Answers -1 for a quantity the current model does not supply, the same value as for an absent
// reading, so callers need only one test. The model is checked as well as the field because some
// fields mean different things by model.
double TKyoritsu::GetValue(MeterQuantityCode code) const
{
    const RecordKEW& d = Decoded;
    using namespace MeterQuantity;
    const bool all = ModelCode == KEW6016 || ModelCode == KEW6516BT;
    const bool older = ModelCode == KEW6010B || ModelCode == MODEL6050;
    switch (code) {
    case 0:
        return all ? d.U : -1;
    case 1:
        // The KEW4106 is kept out because its Frequency holds the digit of a setting, not a
        // measured frequency.
        return all ? d.Frequency : -1;
    case Riso:
        return all || older || ModelCode == KEW3552BT || ModelCode == KEW6024 ? d.Riso : -1;
    case Uiso:
        return all || older || ModelCode == KEW3552BT || ModelCode == KEW6024 ? d.Uiso : -1;
    case Zs:
        return all || older ? d.Zs : -1;
    case Ik:
        return all || ModelCode == MODEL6050 ? d.Ik : -1;
    case Idn:
        return all || older ? d.Idn : -1;
    case Id:
        return all || older ? d.Id : -1;
    case td:
        return all || older ? d.td : -1;
    case Ud:
        return all || older ? d.Ud : -1;
    case Re:
        return all || ModelCode == KEW4106 ? d.Re : -1;
    case R:
        return all || older ? d.R : -1;
    // Codes 1030 to 1035 run ½×, 1× and 5×, each at 0° and then 180°. GetNotes and the suffix list
    // in GetDescription use the same order: 1032 is TdOne0, Notes[2] and " x1(+)0". A change to
    // one has to be made in all three.
    case 1030:
        return all ? d.TdHalf0 : -1;
    case 1031:
        return all ? d.TdHalf180 : -1;
    case 1032:
        return all ? d.TdOne0 : -1;
    case 1033:
        return all ? d.TdOne180 : -1;
    case 1034:
        return all ? d.TdFive0 : -1;
    case 1035:
        return all ? d.TdFive180 : -1;
    default:
        return -1;
    }
}

QString TKyoritsu::GetSymbol() const
{
    // Positions 3 and 12 with no third give "3/12". An absent position is -1 and is left out; 0
    // counts as present.
    QString symbol;
    if (Decoded.Position1 >= 0)
        symbol += QString::number(Decoded.Position1);
    if (Decoded.Position2 >= 0)
        symbol += QLatin1Char('/') + QString::number(Decoded.Position2);
    if (Decoded.Position3 >= 0)
        symbol += QLatin1Char('/') + QString::number(Decoded.Position3);
    return symbol;
}

QString TKyoritsu::GetNotes(int code) const
{
    // A negative code asks for the notes of the whole result. Every entry ends in a line break,
    // empty ones included, so six entries always give six lines.
    if (code < 0) {
        QString text;
        for (const QString& line : Decoded.Notes)
            text += line + QStringLiteral("\r\n");
        return text;
    }
    // Code 1032 returns entry 2. The size test matters because an ordinary over-range note is a
    // list of one, which belongs to no row of a multiple test.
    if (code >= 1030 && code <= 1035 && Decoded.Notes.size() >= 6)
        return Decoded.Notes.at(code - 1030);
    return {};
}

int TKyoritsu::GetTableKind() const
{
    // The KEW4106's type is its earth-test method, not a test kind: its
    // results are left to the automatic assignment, not filed as loop or RCD.
    if (ModelCode == KEW4106)
        return 0;
    // Types without a case of their own, such as 7 for voltage and 9 for earth resistance, give 0.
    switch (Decoded.Type) {
    case 1:
    case 4:
        return MeterTableKind::Loop;
    case 2:
    case 3:
        return MeterTableKind::Rcd;
    case 5:
        return MeterTableKind::Continuity;
    case 6:
        return MeterTableKind::Insulation;
    default:
        return 0;
    }
}

// Types 0, 1 and 2 are the ones the decoder assigns to the levels of Position1, Position2 and
// Position3, and GetDescription puts the same three texts before those numbers.
QString TKyoritsu::GetLevelName(int type, int number) const
{
    return LevelName(type, number,
        { { -1, LoadStr(21910) }, { 0, LoadStr(22490) }, { 1, LoadStr(22660) }, { 2, LoadStr(22510) } });
}

// Combines Decoded with digits read again from the kept reply, because mode, range and phase are
// not all stored in the record. It must therefore be called after DecodeRecord and before another
// command replaces that reply.
QString TKyoritsu::GetDescription(int code)
{
    const RecordKEW& d = Decoded;
    KyoritsuBody body(Body());
    QString text;
    const QString overRange = d.OverRange ? heading(22670) : QString();
    // Holds body by reference, so it reports the failure of whichever read came first, under the
    // command that fetched the record.
    auto failed = [&] {
        AddProblem(LastCommand, LoadStr(92636) + body.failure());
        return QString();
    };
    switch (ModelCode) {
    case KEW6010B:
    case MODEL6050: {
        const int mode = body.digit(15), range = body.digit(16), phase = body.digit(17);
        if (!body.ok())
            return failed();
        // Numbers below 10 get a leading zero: 5 becomes "Obiekt 05".
        text = (d.Position1 < 10 ? QStringLiteral("Obiekt 0") : QStringLiteral("Obiekt "))
            + QString::number(d.Position1);
        text += overRange;
        switch (d.Type) {
        case 1:
            text += heading(22680);
            // The range is tested before the call because rangePiece adds its label whatever text
            // it is given.
            if (range >= 0 && range <= 2)
                text += rangePiece(TMeter::PickText({ " Zs=20 ohm", " Zs=200 ohm", " Zs=2000 ohm" }, range));
            // The 180° phase of a loop test exists only in the 2000-ohm range.
            if (phase == 0 || phase == 1)
                text += phasePiece(phase == 1 && range == 2 ? "=180" : "=0");
            break;
        case 2:
            // The mode digit is the one by which the decoder picks the reading: modes 0 to 3 store
            // a time and mode 4 a current.
            text += heading(22440) + TMeter::PickText({ "x0.5Idn", "x1Idn", "x5Idn", " DC", " Auto" }, mode);
            if (phase == 0 || phase == 1)
                text += phasePiece(phase == 0 ? "=0" : "=180");
            break;
        case 3:
            text += heading(22720);
            if (phase == 0 || phase == 1)
                text += phasePiece(phase == 0 ? "=0" : "=180");
            break;
        case 4:
            text += heading(22710);
            if (range >= 0 && range <= 2)
                text += rangePiece(TMeter::PickText({ " Ik=200 A", " Ik=2000 A", " Ik=20 kA" }, range));
            break;
        case 5:
            text += heading(22740);
            if (range == 0 || range == 1)
                text += rangePiece(TMeter::PickText({ " R=20 ohm", " R=200 ohm" }, range));
            break;
        case 6:
            text += heading(22750);
            if (range == 0 || range == 1)
                text += rangePiece(TMeter::PickText({ " Riso=20 Mohm", " Riso=200 Mohm" }, range));
            break;
        default:
            break;
        }
        return text;
    }
    case KEW6016: {
        // The same shift as in DecodeFixed with the tests turned round: 47 or more is 0, 27 to 46
        // is 20 and anything shorter is 25. The mode digit is then at 44, 24 or 19.
        const int a = body.length() >= 47 ? 0 : body.length() >= 27 ? 20 : 25;
        const int mode = body.digit(44 - a);
        // The value is not shown, but a non-digit here makes the description fail.
        body.digit(45 - a);
        const int phase = body.digit(46 - a);
        if (!body.ok())
            return failed();
        text = LoadStr(22490) + QLatin1Char(' ') + QString::number(d.Position1);
        if (d.Position2 > 0)
            text += QStringLiteral(", ") + LoadStr(22660) + QLatin1Char(' ') + QString::number(d.Position2);
        if (d.Position3 > 0)
            text += QStringLiteral(", ") + LoadStr(22510) + QLatin1Char(' ') + QString::number(d.Position3);
        text += overRange;
        switch (d.Type) {
        case 1:
            text += heading(22680);
            if (d.LoopMode == 0 || d.LoopMode == 1)
                text += d.LoopMode == 0 ? QStringLiteral(" L-PE") : QStringLiteral(" L-N/L-L");
            if (d.AttMode == 0 || d.AttMode == 1)
                text += heading(d.AttMode == 0 ? 22690 : 22700);
            break;
        case 2:
            text += heading(22710);
            break;
        case 3:
            // Mode 5 is the touch-voltage test, for which the decoder fills Ud; it is named on its
            // own, without RCD type, multiple or phase.
            if (mode == 5) {
                text += heading(22720);
                break;
            }
            text += heading(22440) + TMeter::PickText({ " typ AC", " typ AC-S", ", typ A", " typ A-S" }, d.RcdType);
            // Mode 3, the ramp, is the one whose reading the decoder stores as the current Id
            // instead of the time td.
            if (mode >= 0 && mode <= 3) {
                text += TMeter::PickText({ " x0.5Idn", " x1Idn", " x5Idn", " Ramp" }, mode);
                if (phase == 0 || phase == 1)
                    text += phasePiece(phase == 0 ? "=0" : "=180");
            } else if (mode == 4) {
                text += QStringLiteral(" Auto");
            }
            break;
        case 5:
            text += heading(22740);
            break;
        case 6:
            text += heading(22750);
            break;
        case 7:
            text += heading(22400) + TMeter::PickText({ " AC", " DC+", " DC-" }, d.VoltageKind);
            break;
        case 8:
            text += heading(22460);
            break;
        case 9:
            text += heading(22770);
            break;
        default:
            break;
        }
        return text;
    }
    case KEW4106: {
        const int range = body.digit(22);
        if (!body.ok())
            return failed();
        text = QStringLiteral("Obiekt ") + QString::number(d.Position1) + overRange;
        // The text numbers lie ten apart, so type 2 uses 22780 + 20 = 22800. The limits keep other
        // digits from reaching an unrelated text.
        if (d.Type >= 0 && d.Type <= 3)
            text += heading(22780 + 10 * d.Type);
        // Frequency holds a single digit here, so rounding up leaves it unchanged; it serves as an
        // index, and 3 gives "f=111 Hz".
        const double frequency = std::ceil(d.Frequency);
        if (frequency >= 0 && frequency <= 4)
            text += QStringLiteral(", ")
                + TMeter::PickText({ "f=Auto", "f=94 Hz", "f=105 Hz", "f=111 Hz", "f=128 Hz" }, int(frequency));
        // Ranges 4 and 5 are the kiloohm ones, whose readings the decoder has already multiplied
        // by 1000. The text names the meter's range while Re is in ohms.
        if (range >= 0 && range <= 5)
            text += rangePiece(
                TMeter::PickText({ " 2 ohm", " 20 ohm", " 200 ohm", " 2000 ohm", " 20 kohm", " 200 kohm" }, range));
        return text;
    }
    case KEW6024:
        // Built from Decoded alone, so this case has no failure path.
        text = overRange;
        // GetValue gives -1 for this model's voltage, so the reading is carried by the
        // description. Format 'g' drops trailing zeros: 230.50 is written as 230.5.
        if (d.Type == 7)
            text += QStringLiteral("U = ") + LocalizeDecimalSeparator(QString::number(d.U, 'g', 15))
                + QLatin1Char('V');
        return text;
    case KEW6516BT: {
        text = LoadStr(22490) + QLatin1Char(' ') + QString::number(d.Position1);
        // An absent position is -1 for this model, so a 0 from the meter is shown.
        if (d.Position2 >= 0)
            text += QStringLiteral(", ") + LoadStr(22660) + QLatin1Char(' ') + QString::number(d.Position2);
        if (d.Position3 >= 0)
            text += QStringLiteral(", ") + LoadStr(22510) + QLatin1Char(' ') + QString::number(d.Position3);
        if (d.SubNumber >= 0)
            text += QStringLiteral(" (") + QString::number(d.SubNumber) + QLatin1Char(')');
        switch (d.Type) {
        case 1:
            text += heading(22680);
            break;
        case 3: {
            // A touch-voltage record is named as such, as the KEW6016 names its own.
            if (d.SubType == 30) {
                text += heading(22720);
                break;
            }
            text += heading(22440);
            static const struct {
                int code;
                const char* text;
            } types[] = { { 0, " typ AC" }, { 1, " typ AC-S" }, { 10, ", typ A" }, { 11, " typ A-S" },
                { 20, " typ B" }, { 21, " typ B-S" }, { 30, " typ F" }, { 31, " typ F-S" },
                { 40, " typ EV" } };
            // The codes have gaps, so they are looked up by value: 11 gives " typ A-S". They
            // differ from those of the KEW6016, where RcdType is a plain index from 0 to 3. An
            // unlisted code adds nothing.
            for (const auto& t : types)
                if (t.code == d.RcdType)
                    text += QString::fromUtf8(t.text);
            // Row code 1030 becomes index 0 and 1035 index 5. The code -1, for the result as a
            // whole, becomes -1031, which lies outside the list.
            text += TMeter::PickText(
                { " x1/2(+)0", " x1/2(-)180", " x1(+)0", " x1(-)180", " x5(+)0", " x5(-)180" }, code - 1030);
            break;
        }
        case 5:
            text += heading(22740);
            break;
        case 6:
            text += heading(22750);
            break;
        case 7:
            text += heading(22400) + QStringLiteral(" AC");
            break;
        case 8:
            text += heading(22460);
            break;
        case 9:
            text += heading(22770);
            break;
        default:
            break;
        }
        return text;
    }
    // The KEW3552BT has no case of its own and also ends here, with an empty description and no
    // problem line.
    default:
        return {};
    }
}

} // namespace vorlix
