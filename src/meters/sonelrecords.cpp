// Sonel cell replies and the luxmeter block: the records and their descriptions.

#include "meters/sonel.h"

#include "base/datetext.h"
#include "shell/messages.h"

#include <QLocale>

#include <cmath>
#include <cstring>

namespace vorlix
{

// With the top bit set the raw word comes back negated, so a marker cannot be mistaken for a
// reading: low 0x32, high 0xC2 gives -49714, the value of NotTripped. Otherwise the low 12 bits
// are the number, at most 4095, and bits 4 to 6 of the high byte scale it. With low 0x2C the
// number is 300 for each of these: high 0x41 gives 30, 0x21 gives 3 and 0x11 gives 300000.
double TSonel::DecodeWord(quint8 low, quint8 high)
{
    if (high >= 0x80)
        return -double(high * 256 + low);
    const double m = (high & 0x0F) * 256 + low;
    switch (high & 0x70) {
    case 0x40:
        return m / 10;
    case 0x20:
        return m / 100;
    case 0x10:
        return m * 1000;
    default:
        return m;
    }
}

// Reads 4 bytes, low byte first, as an IEEE single whatever the byte order of the host: 00 00 80
// 3F becomes 0x3F800000, which is 1.0. The result may be NaN, so callers have to test for it.
double TSonel::ReadSingle(const char* bytes)
{
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | quint8(bytes[i]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Rounds x to a power of ten picked from its size and the percentage. For 0.4567 at 1 % the
// logarithms round to 0 and -2, so d is -2 and the result 0.46; for 1234 they round to 3 and -2,
// so d is 1 and the result 1230.
double TSonel::RoundToResolution(double x, double percent)
{
    // Written as a negation so that NaN is caught along with zero and negative values; none of
    // them has a usable logarithm.
    if (!(x > 0))
        return x;
    const int d = int(std::lround(std::log10(x)) + std::lround(std::log10(percent / 100)));
    if (d < -10)
        return 0;
    // Dividing by an exact power of ten keeps 0.46 the nearest double to 0.46.
    if (d < 0) {
        const double scale = std::pow(10.0, -d);
        return std::round(x * scale) / scale;
    }
    const double step = std::pow(10.0, d);
    return std::round(x / step) * step;
}

int TSonel::RatedCurrentOf(quint8 settings)
{
    static constexpr int currents[] = { 10, 30, 100, 300, 500, 0, 0, 0 };
    // The mask keeps the index within the eight entries; codes 5 to 7 give 0.
    return currents[settings & 0x07];
}

// Works on the reply kept by the last command and does not check its CRC, which is the task of
// ReadCell. False means there is no new record to use.
bool TSonel::DecodeRecord()
{
    switch (ModelCode) {
    case 5:
    case 10:
        return DecodeMRP();
    case 6:
    case 7:
        return DecodeMIC();
    case 9:
        return DecodeMIE();
    case 16:
        return DecodeLXP1();
    case 20:
        return DecodePAT10();
    default:
        return false;
    }
}

bool TSonel::DecodeMIC()
{
    // The last field read ends at byte 23, so this length covers the reads below.
    if (ReplyLength <= 24) {
        AddProblem(LastCommand, LoadStr(92664));
        return false;
    }
    RecordMIC& r = MicRecord;
    // Whole values are compared, not bits: 0x81 sets both flags, while a value such as 0x03 sets
    // neither.
    r.LastCore = At(0) == 0x80 || At(0) == 0x81;
    r.Continuity = At(0) == 0x01 || At(0) == 0x81;
    r.TestVoltage = At(1) * 10.0;
    // A stored 0 becomes -1, the value the record uses for a field without a reading.
    auto word = [&](int at) {
        const int w = At(at) | (At(at + 1) << 8);
        return w == 0 ? -1.0 : double(w);
    };
    r.Word1 = word(2);
    r.Word2 = word(4);
    r.Word3 = word(6);
    // NaN and values under the floor become 0, so later code gets a plain number.
    auto single = [&](int at, double floor) {
        const double v = ReadSingle(ReplyBuffer.constData() + at);
        return std::isnan(v) || v < floor ? 0.0 : v;
    };
    r.Value1 = single(8, 0.001);
    r.Value2 = single(12, 0);
    r.Value3 = single(16, 0);
    r.Value4 = single(20, 0);
    if (r.Continuity) {
        // Value2 holds the continuity resistance here and must be used before it is cleared below.
        // The fields of the other kind of test are set to -1 because MicRecord is reused from cell
        // to cell.
        r.ContinuityResistance = RoundToResolution(r.Value2, 1);
        r.TestVoltage = r.Word1 = r.Word2 = r.Word3 = -1;
        r.Value1 = r.Value2 = r.Value3 = r.Value4 = -1;
    } else {
        r.ContinuityResistance = -1;
    }
    return true;
}

bool TSonel::DecodeMRP()
{
    if (ReplyLength <= 14) {
        AddProblem(LastCommand, LoadStr(92664));
        return false;
    }
    // Such a cell gives no record, but it is not reported as a problem either. MrpRecord keeps its
    // former values.
    if (At(0) == 0xFF && At(1) == 0xFF)
        return false;
    RecordMRP& r = MrpRecord;
    // One byte holds several settings. 0xC1 means a 50 V limit (bit 7), type S (bit 6) and 30 mA
    // (low bits 1).
    const quint8 settings = At(1);
    r.RatedCurrent = RatedCurrentOf(settings);
    r.TypeS = settings & 0x40;
    r.TypeN = !r.TypeS;
    r.VoltageLimit = (settings & 0x80) ? 50 : 25;
    r.Voltage = WordAt(10);
    r.Resistance = WordAt(12);
    r.TripCurrent1 = WordAt(6);
    r.TripCurrent2 = WordAt(8);
    r.TripTime1 = WordAt(2);
    r.TripTime2 = WordAt(4);
    return true;
}

bool TSonel::DecodeMIE()
{
    if (ReplyLength <= 6) {
        AddProblem(LastCommand, LoadStr(92664));
        return false;
    }
    if (At(0) == 0xFF && At(1) == 0xFF)
        return false;
    RecordMIE& r = MieRecord;
    // This test has to follow the one for FF FF: 0xFF in the second byte alone selects the short
    // form, as does a reply too short for the full one. The whole record is reset first, so that
    // nothing from an earlier full record remains.
    if (At(1) == 0xFF || ReplyLength < 55) {
        r = RecordMIE {};
        r.Value1 = WordAt(2);
        r.Value2 = WordAt(4);
        return true;
    }
    // As in DecodeMRP, with the mode in bits 4 and 5: 0x92 means 50 V, type N, mode 1 and 100 mA.
    const quint8 settings = At(1);
    r.Value1 = WordAt(50);
    r.Value2 = WordAt(52);
    r.RatedCurrent = RatedCurrentOf(settings);
    r.TypeS = settings & 0x40;
    r.TypeN = !r.TypeS;
    r.Mode = (settings >> 4) & 0x03;
    r.VoltageLimit = (settings & 0x80) ? 50 : 25;
    r.Value3 = WordAt(46);
    r.Value4 = WordAt(48);
    r.TripCurrentSinPos = WordAt(20);
    r.TripCurrentSinNeg = WordAt(22);
    r.TripCurrentPulsePos = WordAt(42);
    r.TripCurrentPulseNeg = WordAt(44);
    r.TripTimeSinHalfPos = WordAt(4);
    r.TripTimeSinHalfNeg = WordAt(6);
    r.TripTimeSin1Pos = WordAt(8);
    r.TripTimeSin1Neg = WordAt(10);
    r.TripTimeSin2Pos = WordAt(12);
    r.TripTimeSin2Neg = WordAt(14);
    r.TripTimeSin5Pos = WordAt(16);
    r.TripTimeSin5Neg = WordAt(18);
    r.TripTimePulseHalfPos = WordAt(26);
    r.TripTimePulseHalfNeg = WordAt(28);
    r.TripTimePulse1Pos = WordAt(30);
    r.TripTimePulse1Neg = WordAt(32);
    r.TripTimePulse2Pos = WordAt(34);
    r.TripTimePulse2Neg = WordAt(36);
    r.TripTimePulse5Pos = WordAt(38);
    r.TripTimePulse5Neg = WordAt(40);
    return true;
}

// 0x25 gives 25, while 0x1A gives 1 because its low digit is 10.
int TRecordLXP1::BcdToInt(quint8 byte)
{
    const int high = byte >> 4, low = byte & 0x0F;
    return high > 9 || low > 9 ? 1 : high * 10 + low;
}

// Reads up to byte 11, so the caller must supply a whole reading. Date and time are in BCD, the
// number and the value in plain binary.
TRecordLXP1::TRecordLXP1(const char* bytes)
{
    auto at = [bytes](int i) { return quint8(bytes[i]); };
    const QDate date(2000 + BcdToInt(at(1)), BcdToInt(at(3)), BcdToInt(at(4)));
    const QTime time(BcdToInt(at(5)), BcdToInt(at(6)), BcdToInt(at(7)));
    if (date.isValid() && time.isValid())
        MeasuredAt = WallClock(date, time);
    Number = at(8);
    // Two decimal digits per byte: 12 and 34 give 1234.
    const int raw = at(9) * 100 + at(10);
    Unit = (at(11) & 0x04) ? 2 : 1;
    static constexpr double lx[] = { 400000, 400, 4000, 40000 };
    static constexpr double fc[] = { 40000, 40, 400, 4000 };
    // The low two bits pick the range, from the table that belongs to the unit.
    Range = (Unit == 2 ? fc : lx)[at(11) & 0x03];
    // The factor follows from the range: 4000 keeps the raw value.
    Illuminance = Range >= 4000 ? raw * (Range / 4000) : raw / (4000 / Range);
    // Only the value is converted, Range stays in foot-candles. Raw 1234 in the 400 range is 123.4
    // foot-candles, or 1328 lx after rounding down.
    if (Unit == 2)
        Illuminance = std::floor(Illuminance * LuxPerFootCandle);
}

bool TSonel::DecodeLXP1()
{
    // Cleared before the checks, so a refused block leaves no readings of an earlier one.
    Results.clear();
    if (ReplyLength < 2 || At(0) != 0xBB || At(1) != 0x88) {
        AddProblem(LastCommand, LoadStr(92665));
        return false;
    }
    for (int i = 0; i < 99; ++i) {
        // Readings follow the 2 header bytes: they start at 2, 15, 28 and so on. A reply of 30
        // bytes therefore yields two. The length is tested first, which keeps the look at the
        // number byte inside the reply; a number of 0 ends the list.
        const int at = 2 + TRecordLXP1::Size * i;
        // A block cut inside a reading ends with the last whole one.
        if (at + TRecordLXP1::Size > ReplyLength || At(at + 8) == 0)
            break;
        auto reading = std::make_shared<TRecordLXP1>(ReplyBuffer.constData() + at);
        // The problem is noted, yet the reading is kept with its illuminance.
        if (!reading->MeasuredAt.isValid())
            AddProblem(LastCommand, LoadStr(92666).arg(reading->Number));
        Results.append(std::move(reading));
    }
    return !Results.isEmpty();
}

bool TSonel::DecodePAT10()
{
    RecordPAT10& r = Pat10Record;
    r.RecordNumber = -1;
    // Guards the fixed offsets below, the highest of which is 261.
    if (ReplyLength < Pat10CellMin) {
        AddProblem(LastCommand, LoadStr(92664));
        return false;
    }
    r.RecordNumber = At(0) | (At(1) << 8);
    if (r.RecordNumber == 0xFFFF)
        return false;
    r.Bank = At(260);
    r.Cell = At(261);
    // Level 0 is the bank and level 1 the cell, with the types that GetLevelName turns into names.
    StructLevel.SetNumber(0, r.Bank);
    StructLevel.SetType(0, 0);
    StructLevel.SetNumber(1, r.Cell);
    StructLevel.SetType(1, 1);
    // Plain binary, not BCD as in the luxmeter, and stored from seconds up to the year.
    const QDate date(2000 + At(257), At(256), At(255));
    const QTime time(At(254), At(253), At(252));
    if (date.isValid() && time.isValid())
        r.TestedAt = WallClock(date, time);
    return true;
}

QString TSonel::DateTimeText(const QDateTime& at)
{
    // The date follows the system's locale, so its form differs between computers; the time has a
    // fixed form.
    return QLocale::system().toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + at.time().toString(QStringLiteral("HH:mm:ss"));
}

// untranslated from here: the descriptions are stored with the readings
QString TSonel::GetDescription() const
{
    static const QString notTripped = QStringLiteral(" RCD nie zadziałał");
    switch (ModelCode) {
    case 6:
    case 7:
        if (MicRecord.Continuity)
            return QStringLiteral("Pomiar ciągłośći");
        return QStringLiteral("Pomiar rezystancji izolacji")
            + (MicRecord.LastCore ? QStringLiteral(", znacznik ostatniej żyły w kablu") : QString());
    case 10: {
        // One reading that did not trip is enough, and the remark is added once. The exact
        // comparison works because DecodeWord returns the marker as a whole number.
        const RecordMRP& r = MrpRecord;
        QString text = r.TypeS ? QStringLiteral("Pomiar RCD Typ S") : QStringLiteral("Pomiar RCD Typ N");
        for (double v : { r.TripCurrent1, r.TripCurrent2, r.TripTime1, r.TripTime2 })
            if (v == NotTripped)
                return text + QLatin1Char(',') + notTripped;
        return text;
    }
    case 9: {
        const RecordMIE& r = MieRecord;
        // A short-form record has neither type set and mode -1, so its text starts empty.
        QString text = r.TypeS ? QStringLiteral("Pomiar RCD Typ S")
            : r.TypeN          ? QStringLiteral("Pomiar RCD Typ N")
                               : QString();
        if (r.Mode == 1)
            text += QStringLiteral(", Auto sin");
        else if (r.Mode == 2)
            text += QStringLiteral(", Auto pulse");
        const std::pair<double, const char*> readings[] = {
            { r.TripCurrentSinPos, ", Ia sin+" },
            { r.TripCurrentSinNeg, ", Ia sin-" },
            { r.TripTimeSin1Pos, ", ta 1xIdn sin+" },
            { r.TripTimeSin1Neg, ", ta 1xIdn sin-" },
            { r.TripTimeSinHalfPos, ", ta 0.5xIdn sin+" },
            { r.TripTimeSinHalfNeg, ", ta 0.5xIdn sin-" },
            { r.TripTimeSin2Pos, ", ta 2xIdn sin+" },
            { r.TripTimeSin2Neg, ", ta 2xIdn sin-" },
            { r.TripTimeSin5Pos, ", ta 5xIdn sin+" },
            { r.TripTimeSin5Neg, ", ta 5xIdn sin-" },
            { r.TripCurrentPulsePos, ", Ia Pulse+" },
            { r.TripTimePulse1Pos, ", ta 1xIdn Pulse+" },
            { r.TripTimePulse1Neg, ", ta 1xIdn Pulse-" },
            { r.TripTimePulseHalfPos, ", ta 0.5xIdn Pulse+" },
            { r.TripTimePulseHalfNeg, ", ta 0.5xIdn Pulse-" },
            { r.TripTimePulse2Pos, ", ta 2xIdn Pulse+" },
            { r.TripTimePulse2Neg, ", ta 2xIdn Pulse-" },
            { r.TripTimePulse5Pos, ", ta 5xIdn Pulse+" },
            { r.TripTimePulse5Neg, ", ta 5xIdn Pulse-" },
        };
        // The remark is repeated for each reading concerned: a marker in TripTimeSin2Pos adds ",
        // ta 2xIdn sin+ RCD nie zadziałał".
        for (const auto& [value, label] : readings)
            if (value == NotTripped)
                text += QLatin1String(label) + notTripped;
        return text;
    }
    case 20: {
        // A cell before any valid date has none to show.
        const QDateTime& at = Pat10Record.TestedAt;
        if (!at.isValid())
            return QString();
        return DateTimeText(at);
    }
    default:
        return QStringLiteral("-1");
    }
}
// untranslated to here

} // namespace vorlix
