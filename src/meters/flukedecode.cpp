// Turning a downloaded Fluke item into readings, texts and a position.

#include "meters/fluke.h"

#include "shell/messages.h"
#include "shell/utils.h"

#include <cmath>

namespace vorlix
{

namespace
{

    // Shortest decimal text, no exponent, with the user's decimal separator.
    QString shortestText(double value)
    {
        // A 32-bit raw reading stays far below 1e15, so the notes of DecodeRawValue take the fixed
        // form.
        const QString text = std::fabs(value) < 1e15
            ? QString::number(value, 'f', QLocale::FloatingPointShortest)
            : QString::number(value, 'g', QLocale::FloatingPointShortest);
        return LocalizeDecimalSeparator(text);
    }

    // Bits 0-2 hold the current, 3-4 the multiplier and 7 the phase angle. For example 0x89 gives
    // "30mA, x1, AC, 180°".
    QString rcdSettings(qint32 w)
    {
        QString text = TMeter::PickText({ "10mA", "30mA", "100mA", "300mA", "500mA", "1000mA", "VAR" }, w & 7);
        text += TMeter::PickText({ ", x1/2", ", x1", ", x5", ", Auto" }, (w >> 3) & 3);
        // The waveform is split around the angle bit: bits 5-6 become the low half of the case
        // number and bits 8-9 the high half. 0x160 gives 3 | 4 = 7, type B; combinations without a
        // case add no text.
        switch (((w >> 5) & 3) | ((w >> 6) & 12)) {
        case 0:
            text += QStringLiteral(", AC");
            break;
        case 1:
            text += QStringLiteral(", A");
            break;
        case 2:
            text += QStringLiteral(", AC S");
            break;
        case 3:
            text += QStringLiteral(", A S");
            break;
        case 7:
            text += QStringLiteral(", B");
            break;
        case 11:
            text += QStringLiteral(", B S");
            break;
        default:
            break;
        }
        text += (w & 0x80) ? QStringLiteral(", 180°") : QStringLiteral(", 0°");
        return text;
    }

} // namespace

// The two low flag bits are the number of decimals: raw 1234 with flags 2 is 12.34. Each of the
// four flags from 0x10 to 0x80 adds its own note and turns the value into the absent marker -1.
// Notes are appended, so both readings of a record share Notes[0]; DecodeRecord empties it
// beforehand.
double TFluke::DecodeRawValue(qint32 raw, qint32 flags, const QString& name)
{
    double value = double(raw) / std::pow(10.0, flags & 3);
    QString& note = Notes[0];
    if (flags & 0x80) {
        note += name + LoadStr(22480) + QString::number(flags);
        value = -1;
    }
    if (flags & 0x40) {
        note += name + QStringLiteral("(----)");
        value = -1;
    }
    if (flags & 0x20) {
        note += name + QStringLiteral("(    )");
        value = -1;
    }
    if (flags & 0x10) {
        note += name + QStringLiteral("(Incorrect)");
        value = -1;
    }
    // The reading is a lower bound here and is kept: raw 1999 with flags 0x09 returns 199.9 and
    // notes that it is greater.
    if (flags & 0x08)
        note += name + QStringLiteral("(>") + shortestText(value) + QLatin1Char(')');
    return value;
}

// Fills Decoded, Notes and StructLevel from one item. GetValue, GetTableKind and GetDescription
// work on what the last call left, so it has to run before them. The old readings and notes go
// first, so a bad index leaves none of the previous record behind.
bool TFluke::DecodeRecord(int index)
{
    for (QString& note : Notes)
        note.clear();
    Decoded = RecordFluke();
    if (!hasItem(index))
        return false;
    const auto& w = Results[size_t(index)].Words;
    Decoded.Position = { w[0], w[1], w[2] };
    StructLevel.SetNumber(0, w[0]);
    StructLevel.SetType(0, 0);
    StructLevel.SetNumber(1, w[1]);
    StructLevel.SetType(1, 1);
    // The third level is set for model 2 only; for model 1 the third number still reaches Position
    // and GetSymbol.
    if (ModelCode == 2) {
        StructLevel.SetNumber(2, w[2]);
        StructLevel.SetType(2, 2);
    }
    // Model 1 packs the function into bits 10-12 above the settings: 0x0C00 gives 3, a loop test.
    // Model 2 uses the whole word as the code.
    const int code = ModelCode == 2 ? w[7] : (w[7] >> 10) & 7;
    auto first = [&](const char* name) { return DecodeRawValue(w[3], w[4], QString::fromUtf8(name)); };
    auto second = [&](const char* name) { return DecodeRawValue(w[5], w[6], QString::fromUtf8(name)); };
    // Model 2 numbers phase sequence 7 and earth 8; model 1 has no phase sequence.
    const int earthCode = ModelCode == 2 ? 8 : 7;
    // Taken before the switch, where model 1's 7 would be read as phase sequence and model 2's 8
    // as unknown.
    if (code == earthCode) {
        Decoded.Kind = 8;
        Decoded.Re = first("Re");
        return true;
    }
    switch (code) {
    case 0:
        Decoded.Kind = 9;
        Decoded.U = first("U");
        Decoded.F = second("F");
        break;
    case 1:
        Decoded.Kind = 6;
        // The meter's figure is scaled to ohms: raw 500 with one decimal is 50, stored as
        // 50000000, and GetValue divides it back. A failed reading becomes -1000000, which is why
        // GetValue tests for any negative number.
        Decoded.Riso = first("Riso") * 1000000.0;
        Decoded.Uiso = second("Uiso");
        break;
    case 2:
        Decoded.Kind = 5;
        Decoded.R = first("R");
        break;
    case 3:
    case 4:
        Decoded.Kind = 1;
        Decoded.Zs = first("Zs");
        Decoded.Ik = second("Ik");
        break;
    // Codes 5 and 6 are both RCD tests and differ in the reading they carry: td here, Id in the
    // next case. The other one stays -1.
    case 5:
        Decoded.Kind = 3;
        Decoded.td = first("td");
        break;
    case 6:
        Decoded.Kind = 3;
        Decoded.Id = first("Id");
        break;
    case 7: // model 2 only: model 1's 7 is earth
        Decoded.Kind = 10;
        break;
    default:
        // The position and levels are already set at this point, and Kind 0 tells an unknown
        // function from the -1 of a record not decoded.
        Decoded.Kind = 0;
        return false;
    }
    return true;
}

double TFluke::GetValue(MeterQuantityCode code) const
{
    switch (code) {
    case MeterQuantity::Riso:
        // An absent or failed reading stays the absent marker, not a tiny negative.
        return Decoded.Riso < 0 ? -1 : Decoded.Riso / 1000000.0;
    case MeterQuantity::Uiso:
        return Decoded.Uiso;
    case MeterQuantity::Zs:
        return Decoded.Zs;
    case MeterQuantity::Ik:
        return Decoded.Ik;
    case MeterQuantity::Idn:
        return Decoded.Idn;
    case MeterQuantity::Id:
        return Decoded.Id;
    case MeterQuantity::td:
        return Decoded.td;
    case MeterQuantity::Ud:
        return Decoded.Ud;
    case MeterQuantity::Re:
        return Decoded.Re;
    case MeterQuantity::R:
        return Decoded.R;
    // A quantity outside this list gives 0, whereas a listed one the record does not carry gives
    // -1.
    default:
        return 0;
    }
}

int TFluke::GetTableKind() const
{
    switch (Decoded.Kind) {
    case 1:
        return MeterTableKind::Loop;
    case 3:
        return MeterTableKind::Rcd;
    case 5:
        return MeterTableKind::Continuity;
    case 6:
        return MeterTableKind::InsulationShorted;
    case 8:
        return MeterTableKind::Earth;
    case 9:
        return MeterTableKind::Voltage;
    case 10:
        return MeterTableKind::Phase;
    default:
        // Kinds 0 and -1 pass through unchanged.
        return Decoded.Kind;
    }
}

QString TFluke::GetSymbol(int index) const
{
    if (!hasItem(index))
        return {};
    const auto& w = Results[size_t(index)].Words;
    // The third number is shown unsigned, so a field of FFFFFFFF reads 4294967295 and not -1.
    return QStringLiteral("%1/%2/%3").arg(w[0]).arg(w[1]).arg(quint32(w[2]));
}

// The kind comes from Decoded but the settings from the item at index, so the text is right only
// after DecodeRecord with the same index.
QString TFluke::GetDescription(int index) const
{
    if (!hasItem(index))
        return {};
    const qint32 w = Results[size_t(index)].Words[7];
    switch (Decoded.Kind) {
    case 1:
        return LoadStr(22430);
    case 3:
        return LoadStr(22440) + QStringLiteral(", ") + rcdSettings(w);
    case 5:
        // Bits 3-5 choose the text: 0x18 gives "x1".
        return LoadStr(22420) + QStringLiteral(", ")
            + TMeter::PickText({ "", "R/2", "x1/2", "x1", "/2", "x5" }, (w >> 3) & 7);
    case 6:
        // Bits 0-2 name the conductors and bits 7-9 the test voltage: 0x183 gives "L-PE, 500V".
        return LoadStr(22410) + QStringLiteral(", ") + TMeter::PickText({ "", "L", "L-N", "L-PE", "N-PE" }, w & 7)
            + TMeter::PickText({ ", 50V", ", 100V", ", 250V", ", 500V", ", 1000V" }, (w >> 7) & 7);
    case 8:
        return LoadStr(22450);
    case 9:
        return LoadStr(22400) + QString::asprintf(" U=%.1fV, F=%.1fHz", Decoded.U, Decoded.F)
            + QStringLiteral(", ") + TMeter::PickText({ "L-N", "L-PE", "N-PE" }, w & 7);
    case 10:
        return LoadStr(22460);
    default:
        return LoadStr(22470);
    }
}

QString TFluke::GetNotes(int note) const
{
    // DecodeRecord writes to Notes[0] alone; the other entries stay empty.
    return note >= 0 && size_t(note) < Notes.size() ? Notes[size_t(note)] : QString();
}

QString TFluke::GetLevelName(int type, int number) const
{
    // untranslated from here: the names are stored with the transfer
    return LevelName(type, number,
        { { -1, LoadStr(21910) }, { 0, QStringLiteral("Rozdzielnica") }, { 1, QStringLiteral("Obwód") },
            { 2, QStringLiteral("Gniazdo") } });
    // untranslated to here
}

int TFluke::KindFromTestName(const QString& name, const QString& language)
{
    static const struct {
        const char* polish;
        const char* english;
        int code;
    } table[] = {
        // untranslated from here: the names of the functions in the meter's Polish and English files
        { "Test pętli wysokoprądowej", "High-Current Loop Test", 1 },
        { "Test pętli No Trip", "No Trip Loop Test", 1 },
        { "Test czasu wyzwalania RCD", "RCD Tripping Time Test", 3 },
        { "Test czasu wyzwalania RCD (automatyczny)", "RCD Tripping Time Test(Auto)", 3 },
        { "Test wyzwalania prądu RCD", "RCD Tripping Current Test", 31 },
        { "Test ciągłości", "Continuity Test", 5 },
        { "Test izolacji", "Insulation Test", 6 },
        { "Test uziemienia", "Earth Ground Test", 8 },
        { "Napięcie", "Voltage", 9 },
        { "Test sekwencji faz", "Phase Sequence Test", 10 },
        // untranslated to here
    };
    const bool polish = language == QLatin1String("PL");
    // The first row whose name begins the text wins. The plain RCD time test therefore also
    // catches its automatic variant, which is harmless as both rows give 3; a longer name with a
    // code of its own would have to stand before the shorter one. The RCD current test returns 31
    // here, while DecodeRecord uses Kind 3 for both RCD tests.
    for (const auto& row : table)
        if (TextStartsWith(name, QString::fromUtf8(polish ? row.polish : row.english)))
            return row.code;
    return 0;
}

} // namespace vorlix
