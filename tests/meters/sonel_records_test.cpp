// Sonel cell and block decoding on fixtures written from the meters' layouts.

#include "base/datetext.h"
#include "base/scriptedseriallink.h"
#include "meters/sonel.h"
#include "metertestsupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vorlix;

namespace
{

using metertest::hex;

// Low byte first: 300 is 0x012C and gives 2C 01.
QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

QByteArray le32f(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out += char((bits >> (8 * i)) & 0xFF);
    return out;
}

// A driver of the model holding the reply, as after an exchange.
struct SonelRecordHolder {
    TSonel sonel;
    // The result of this first decode is dropped, so a test that wants it calls DecodeRecord again
    // on the reply still held. Such a test decodes the same reply twice.
    SonelRecordHolder(int model, const QByteArray& reply) { put(model, reply); }
    bool put(int model, const QByteArray& reply)
    {
        ScriptedSerialLink link;
        link.expect("x", reply);
        sonel.ModelCode = model;
        sonel.Found = true;
        sonel.SendCommand(link, "x", 10);
        return sonel.DecodeRecord();
    }
};

QByteArray micCell(
    quint8 kind, quint8 voltage, int w1, int w2, int w3, float v1, float v2, float v3, float v4)
{
    return TSonel::AppendCrc(QByteArray(1, char(kind)) + char(voltage) + le16(w1) + le16(w2) + le16(w3)
        + le32f(v1) + le32f(v2) + le32f(v3) + le32f(v4) + QByteArray(1, '\0'));
}

QByteArray pat10Cell(
    int record, int bank, int cell, const QByteArray& date, int length = TSonel::Pat10CellMin)
{
    // length counts the two CRC bytes as well, so the body is two shorter.
    QByteArray body(length - 2, '\0');
    body.replace(0, 2, le16(record));
    body.replace(252, 6, date); // second, minute, hour, day, month, year - 2000
    if (length > 261) {
        body[260] = char(bank);
        body[261] = char(cell);
    }
    return TSonel::AppendCrc(body);
}

// No CRC is added: readings stand one after another behind the block's header. The value is split
// over two bytes, so hundreds 12 and units 34 mean 1234 counts. In flags, bits 0-1 select the
// range and bit 2 the unit.
QByteArray lxpReading(
    int number, int hundreds, int units, int flags, const QByteArray& date = hex("23000612081530"))
{
    QByteArray r(TRecordLXP1::Size, '\0');
    r.replace(1, 7, date); // year, (not read), month, day, hour, minute, second; BCD
    r[8] = char(number);
    r[9] = char(hundreds);
    r[10] = char(units);
    r[11] = char(flags);
    return r;
}

} // namespace

TEST(SonelNumbers, WordsSinglesAndRounding)
{
    // Bytes come low first, and the top four bits of the word choose the scale of the lower
    // twelve. E8 43 is 0x43E8: scale 4 is a tenth, 0x3E8 is 1000, the result 100. Scale 1
    // multiplies by 1000, scale 2 divides by 100, and 0, 3, 5 and 7 leave the number as it is.
    // With bit 15 set the whole word comes back negated: 0xC232 gives -49714, which the RCD
    // descriptions treat as did not trip.
    const struct {
        const char* bytes;
        double value;
    } words[] = {
        { "32C2", -49714 },
        { "E843", 100 },
        { "0A10", 10000 },
        { "3432", 564 },
        { "FF0F", 4095 },
        { "FF2F", 40.95 },
        { "6420", 1 },
        { "0000", 0 },
        { "0180", -32769 },
        { "0150", 1 },
        { "0151", 257 },
        { "0170", 1 },
    };
    for (const auto& w : words) {
        const QByteArray b = hex(w.bytes);
        EXPECT_EQ(TSonel::DecodeWord(quint8(b[0]), quint8(b[1])), w.value) << w.bytes;
    }
    EXPECT_EQ(TSonel::ReadSingle(le32f(0.4567f).constData()), double(0.4567f));
    EXPECT_EQ(TSonel::ReadSingle(hex("0000803F").constData()), 1.0);

    // The expected values fit a step that is the power of ten nearest, on a logarithmic scale, to
    // the given percentage of x. For 98765 at 1 percent that is 987.65, step 1000, result 99000.
    // The negative value comes back unchanged and the tiny one becomes 0.
    const struct {
        double x, percent, rounded;
    } rounds[] = {
        { 0.4567, 1, 0.46 },
        { 1.234, 1, 1.23 },
        { 9.87, 1, 9.9 },
        { 123.4, 1, 123 },
        { 98765, 1, 99000 },
        { 0, 1, 0 },
        { -3.21, 1, -3.21 },
        { 1e-12, 1, 0 },
        { 0.4567, 10, 0.5 },
    };
    for (const auto& r : rounds)
        EXPECT_DOUBLE_EQ(TSonel::RoundToResolution(r.x, r.percent), r.rounded) << r.x;
    EXPECT_TRUE(std::isnan(TSonel::RoundToResolution(std::nan(""), 1)));
}

TEST(SonelRecords, MicInsulationAndContinuity)
{
    SonelRecordHolder h(6, micCell(0x00, 50, 300, 0, 0x2C01, 0.0005f, 12.5f, -3, 7));
    ASSERT_TRUE(h.sonel.DecodeRecord());
    const RecordMIC& r = h.sonel.MicRecord;
    EXPECT_FALSE(r.Continuity);
    EXPECT_EQ(r.TestVoltage, 500);
    EXPECT_EQ(r.Word1, 300);
    EXPECT_EQ(r.Word2, -1);
    // The word is taken raw. Read as a scaled word it would be 0xC01 / 100, or 30.73.
    EXPECT_EQ(r.Word3, 0x2C01);
    EXPECT_EQ(r.Value1, 0); // below 0.001
    EXPECT_EQ(r.Value2, 12.5);
    EXPECT_EQ(r.Value3, 0); // negative
    EXPECT_EQ(r.Value4, 7);
    EXPECT_EQ(r.ContinuityResistance, -1);
    EXPECT_EQ(h.sonel.GetDescription(), "Pomiar rezystancji izolacji");

    // Bit 7 of the first byte marks the last core; bit 0, set in the next cell, marks a continuity
    // test.
    ASSERT_TRUE(h.put(7, micCell(0x80, 100, 1, 1, 1, 5, 5, 5, 5)));
    EXPECT_EQ(h.sonel.GetDescription(), "Pomiar rezystancji izolacji, znacznik ostatniej żyły w kablu");

    ASSERT_TRUE(h.put(6, micCell(0x81, 50, 1, 2, 3, 4, 0.4567f, 6, 7)));
    EXPECT_TRUE(h.sonel.MicRecord.LastCore);
    EXPECT_DOUBLE_EQ(h.sonel.MicRecord.ContinuityResistance, 0.46);
    // r refers to the record inside the driver, so it shows the new cell: the insulation fields
    // have been reset.
    for (double v : { r.TestVoltage, r.Word1, r.Word2, r.Word3, r.Value1, r.Value2, r.Value3, r.Value4 })
        EXPECT_EQ(v, -1);
    EXPECT_EQ(h.sonel.GetDescription(), "Pomiar ciągłośći");

    // 24 bytes: too short, the record stays as it was.
    EXPECT_FALSE(h.put(6, micCell(0x00, 50, 1, 2, 3, 4, 5, 6, 7).left(24)));
    EXPECT_TRUE(h.sonel.MicRecord.Continuity);
    // The 25 bytes are the data with the CRC cut off: two single bytes, three words, four floats
    // and a zero. Decoding does not need the checksum.
    EXPECT_TRUE(h.put(6, micCell(0x00, 50, 1, 2, 3, 4, 5, 6, 7).left(25)));
}

TEST(SonelRecords, MrpCellsAndDescriptions)
{
    // settings: bit 7 limit 50 V, bit 6 type S, bits 0-2 rated current
    auto cell = [](quint8 settings, const char* t1) {
        return TSonel::AppendCrc(QByteArray(1, '\x01') + char(settings) + hex(t1) + hex("2800") + hex("0F00")
            + hex("1400") + hex("E640") + hex("1234") + QByteArray(1, '\0'));
    };
    SonelRecordHolder h(10, cell(0x41, "1900"));
    ASSERT_TRUE(h.sonel.DecodeRecord());
    const RecordMRP& r = h.sonel.MrpRecord;
    EXPECT_EQ(r.RatedCurrent, 30);
    EXPECT_TRUE(r.TypeS);
    EXPECT_FALSE(r.TypeN);
    EXPECT_EQ(r.VoltageLimit, 25);
    EXPECT_EQ(r.TripTime1, 25);
    EXPECT_EQ(r.TripTime2, 40);
    EXPECT_EQ(r.TripCurrent1, 15);
    EXPECT_EQ(r.TripCurrent2, 20);
    EXPECT_EQ(r.Voltage, 23);
    EXPECT_EQ(r.Resistance, 0x412 * 1.0 + 0); // scale bits 0x30: unscaled
    EXPECT_EQ(h.sonel.GetDescription(), "Pomiar RCD Typ S");

    // 0x85 sets bit 7 for 50 V and carries current code 5, which gives a rated current of 0. Bit 6
    // is clear, hence type N.
    ASSERT_TRUE(h.put(10, cell(0x85, "32C2")));
    EXPECT_EQ(r.RatedCurrent, 0);
    EXPECT_EQ(r.VoltageLimit, 50);
    EXPECT_EQ(h.sonel.GetDescription(), "Pomiar RCD Typ N, RCD nie zadziałał");

    // An empty cell and a short one leave the record.
    EXPECT_FALSE(h.put(10, TSonel::AppendCrc(QByteArray(15, '\xFF'))));
    EXPECT_FALSE(h.put(10, cell(0x41, "1900").left(14)));
    // Still the time of the last accepted cell: neither refusal overwrote it.
    EXPECT_EQ(r.TripTime1, -49714);
    EXPECT_TRUE(h.put(10, cell(0x41, "1900").left(15)));

    // Model 5 shares this cell layout, but GetDescription returns the text -1 for it.
    ASSERT_TRUE(h.put(5, cell(0x02, "1900")));
    EXPECT_EQ(h.sonel.MrpRecord.RatedCurrent, 100);
    EXPECT_EQ(h.sonel.GetDescription(), "-1");
}

TEST(SonelRecords, MieFullAndShortForms)
{
    QByteArray full(53, '\0');
    full[0] = 1;
    full[1] = char(0x40 | 0x10 | 0x02); // type S, automatic sine, 100 mA
    // The value read back names the offset it came from, so the checks below spell out the layout.
    // Positions below 4096 have zero scale bits.
    for (int at = 4; at < 54; at += 2)
        full.replace(at, 2, le16(at)); // every word unscaled: its own position
    full.replace(8, 2, hex("32C2")); // 1 x IΔn sine + did not trip
    full.replace(42, 2, hex("32C2")); // pulse + trip current did not trip
    full.replace(40, 2, hex("32C2")); // 5 x IΔn pulse - did not trip
    const QByteArray fullCell = TSonel::AppendCrc(full); // 55 bytes

    SonelRecordHolder h(9, fullCell);
    ASSERT_TRUE(h.sonel.DecodeRecord());
    const RecordMIE& r = h.sonel.MieRecord;
    EXPECT_EQ(r.RatedCurrent, 100);
    EXPECT_EQ(r.Mode, 1);
    EXPECT_EQ(r.Value1, 50);
    EXPECT_EQ(r.Value2, 52);
    EXPECT_EQ(r.Value3, 46);
    EXPECT_EQ(r.Value4, 48);
    EXPECT_EQ(r.TripTimeSinHalfPos, 4);
    EXPECT_EQ(r.TripTimeSin5Neg, 18);
    EXPECT_EQ(r.TripCurrentSinPos, 20);
    EXPECT_EQ(r.TripTimePulseHalfPos, 26);
    EXPECT_EQ(r.TripCurrentPulseNeg, 44);
    // The text follows its own order, not that of the bytes: the pulse current at 42 comes before
    // the pulse time at 40.
    EXPECT_EQ(h.sonel.GetDescription(),
        "Pomiar RCD Typ S, Auto sin, ta 1xIdn sin+ RCD nie zadziałał, Ia Pulse+ RCD nie zadziałał"
        ", ta 5xIdn Pulse- RCD nie zadziałał");

    full[1] = char(0x20);
    ASSERT_TRUE(h.put(9, TSonel::AppendCrc(full)));
    EXPECT_EQ(h.sonel.GetDescription(),
        "Pomiar RCD Typ N, Auto pulse, ta 1xIdn sin+ RCD nie zadziałał"
        ", Ia Pulse+ RCD nie zadziałał, ta 5xIdn Pulse- RCD nie zadziałał");

    // 54 bytes, or byte 1 = 0xFF: the short form, two readings from bytes 2-5.
    for (const QByteArray& cell :
        { TSonel::AppendCrc(full.left(52)), TSonel::AppendCrc(hex("01FF") + full.mid(2)) }) {
        ASSERT_TRUE(h.put(9, cell));
        // Bytes 2-3 give the first value and 4-5 the second. The loop above starts at 4, so bytes
        // 2-3 are still zero.
        EXPECT_EQ(r.Value1, 0);
        EXPECT_EQ(r.Value2, 4);
        EXPECT_EQ(r.RatedCurrent, -1);
        EXPECT_EQ(r.TripTimeSin1Pos, -1);
        EXPECT_FALSE(r.TypeS || r.TypeN);
        EXPECT_EQ(h.sonel.GetDescription(), "");
    }
    EXPECT_FALSE(h.put(9, TSonel::AppendCrc(hex("FFFF0102030405"))));
    // Five data bytes and their CRC make seven. One byte less is refused, so here the limit
    // reaches into the CRC.
    EXPECT_FALSE(h.put(9, TSonel::AppendCrc(hex("0102030405")).left(6)));
    EXPECT_TRUE(h.put(9, TSonel::AppendCrc(hex("0102030405"))));
}

TEST(SonelLuxmeter, ReadingsOfTheBlock)
{
    // Counts are multiplied by a resolution that goes with the range: 1234 counts are 123.4 at
    // range 400 and 12340 at range 40000. Foot-candles are turned into lux, at about 10.7639 lx
    // each, and cut to whole numbers: 12.34 fc is 132.83 lx and is stored as 132. Range keeps the
    // foot-candle figure.
    const struct {
        int flags, hundreds, units;
        double range, lx;
        int unit;
    } readings[] = {
        { 0x00, 1, 50, 400000, 15000, 1 },
        { 0x01, 12, 34, 400, 123.4, 1 },
        { 0x02, 5, 0, 4000, 500, 1 },
        { 0x03, 12, 34, 40000, 12340, 1 },
        { 0x04, 12, 34, 40000, 132826, 2 }, // 12340 fc
        { 0x05, 12, 34, 40, 132, 2 },
        { 0x06, 12, 34, 400, 1328, 2 },
        { 0x07, 12, 34, 4000, 13282, 2 },
    };
    QByteArray block = hex("BB88");
    for (int i = 0; i < int(std::size(readings)); ++i)
        block += lxpReading(i + 1, readings[i].hundreds, readings[i].units, readings[i].flags);
    // Number 0 ends the list, so reading 99 behind it must not appear.
    SonelRecordHolder h(16, block + lxpReading(0, 1, 1, 0) + lxpReading(99, 1, 1, 0));
    ASSERT_TRUE(h.sonel.DecodeRecord());
    // Still eight after two decodes: a decode replaces the results and does not add to them. The
    // test must stop here on a mismatch, as the loop indexes the list.
    ASSERT_EQ(h.sonel.Results.size(), qsizetype(std::size(readings)));
    for (int i = 0; i < int(std::size(readings)); ++i) {
        const TRecordLXP1& r = *h.sonel.Results[i];
        SCOPED_TRACE(readings[i].flags);
        EXPECT_EQ(r.Number, i + 1);
        EXPECT_EQ(r.Range, readings[i].range);
        EXPECT_DOUBLE_EQ(r.Illuminance, readings[i].lx);
        EXPECT_EQ(r.Unit, readings[i].unit);
        EXPECT_EQ(r.MeasuredAt, WallClock(QDate(2023, 6, 12), QTime(8, 15, 30)))
            << r.MeasuredAt.toString().toStdString();
    }
    EXPECT_TRUE(h.sonel.Problems.isEmpty());
}

TEST(SonelLuxmeter, BlockLimitsAndBadDates)
{
    const QByteArray one = lxpReading(1, 5, 0, 0x02);
    QByteArray hundred = hex("BB88");
    for (int i = 1; i <= 100; ++i)
        hundred += lxpReading(i, 1, 0, 0x02);
    // An empty first reading hides the good one behind it, and a block that yields no reading
    // counts as not decoded. A reading cut short is dropped, while the one before it stays.
    const struct {
        const char* name;
        QByteArray block;
        bool decoded;
        int count;
    } cases[] = {
        { "no header", one, false, 0 },
        { "header only", hex("BB88"), false, 0 },
        { "one byte", hex("BB"), false, 0 },
        { "first reading empty", hex("BB88") + lxpReading(0, 5, 0, 0x02) + one, false, 0 },
        { "100 readings", hundred, true, 99 },
        { "cut inside the second", hex("BB88") + one + one.left(12), true, 1 },
        { "cut before its number", hex("BB88") + one + one.left(5), true, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SonelRecordHolder h(16, c.block);
        EXPECT_EQ(h.sonel.DecodeRecord(), c.decoded);
        EXPECT_EQ(h.sonel.Results.size(), c.count);
    }

    // A nibble above 9 is left out, not counted as zero: 0x1A as the year gives 1, not 10, and
    // 0xA1 as the month gives 1.
    const struct {
        int byte;
        quint8 value;
        int year, month, second;
    } bcd[] = { { 1, 0x23, 2023, 6, 30 }, { 1, 0x1A, 2001, 6, 30 }, { 3, 0xA1, 2023, 1, 30 },
        { 7, 0x59, 2023, 6, 59 } };
    for (const auto& c : bcd) {
        QByteArray r = one;
        r[c.byte] = char(c.value);
        const TRecordLXP1 reading(r.constData());
        EXPECT_EQ(reading.MeasuredAt, WallClock(QDate(c.year, c.month, 12), QTime(8, 15, c.second)));
    }
    EXPECT_EQ(TRecordLXP1::BcdToInt(0x99), 99);
    EXPECT_EQ(TRecordLXP1::BcdToInt(0x00), 0);

    // A reading with no real date is kept without one and named; the next is read.
    QByteArray badMonth = lxpReading(2, 1, 0, 0x02, hex("23001312081530"));
    QByteArray badTime = lxpReading(3, 1, 0, 0x02, hex("23000612246030"));
    SonelRecordHolder h(16, hex("BB88") + one + badMonth + badTime + lxpReading(4, 1, 0, 0x02));
    // The holder has already decoded this block once, so its problem lines are cleared to count
    // those of a single pass.
    h.sonel.Problems.clear();
    ASSERT_TRUE(h.sonel.DecodeRecord());
    ASSERT_EQ(h.sonel.Results.size(), 4);
    EXPECT_TRUE(h.sonel.Results[0]->MeasuredAt.isValid());
    EXPECT_FALSE(h.sonel.Results[1]->MeasuredAt.isValid());
    EXPECT_FALSE(h.sonel.Results[2]->MeasuredAt.isValid());
    EXPECT_TRUE(h.sonel.Results[3]->MeasuredAt.isValid());
    EXPECT_EQ(h.sonel.Results[2]->Illuminance, 100);
    ASSERT_EQ(h.sonel.Problems.size(), 2) << h.sonel.Problems.join(QLatin1Char('|')).toStdString();
    // The space after the number keeps 2 from matching 20.
    EXPECT_TRUE(h.sonel.Problems[0].contains(QStringLiteral("odczyt 2 ")));
    EXPECT_TRUE(h.sonel.Problems[1].contains(QStringLiteral("odczyt 3 ")));

    // An LXP-2 block is not decoded and leaves the readings.
    EXPECT_FALSE(h.put(17, hex("BB88") + one));
    EXPECT_EQ(h.sonel.Results.size(), 4);
}

TEST(SonelPat10, CellsAndPositions)
{
    // These bytes are plain binary, not BCD as in the luxmeter: 0x1E is 30 seconds and 0x17 is
    // year 23.
    const QByteArray june = hex("1E0F0A0C0617"); // 10:15:30 12.06.2023
    SonelRecordHolder h(20, pat10Cell(7, 3, 200, june));
    ASSERT_TRUE(h.sonel.DecodeRecord());
    const RecordPAT10& r = h.sonel.Pat10Record;
    EXPECT_EQ(r.RecordNumber, 7);
    EXPECT_EQ(r.Bank, 3);
    // 200 would be -56 in a signed char, so the byte has to be read unsigned.
    EXPECT_EQ(r.Cell, 200);
    EXPECT_EQ(r.TestedAt, WallClock(QDate(2023, 6, 12), QTime(10, 15, 30)));
    EXPECT_EQ(h.sonel.StructLevel.GetNumber(0), 3);
    EXPECT_EQ(h.sonel.StructLevel.GetNumber(1), 200);
    EXPECT_EQ(TSonel::GetLevelName(h.sonel.StructLevel.GetType(0), 3), "Bank3");
    EXPECT_EQ(TSonel::GetLevelName(h.sonel.StructLevel.GetType(1), 200), "Komórka200");
    EXPECT_TRUE(h.sonel.GetDescription().endsWith(QLatin1String(" 10:15:30")));
    EXPECT_TRUE(h.sonel.GetDescription().contains(QLatin1String("12")));

    // An invalid date keeps the previous one; the cell is still taken.
    ASSERT_TRUE(h.put(20, pat10Cell(8, 3, 201, hex("1E0F0A1F0217"))));
    EXPECT_EQ(r.Cell, 201);
    // Day 0x1F with month 2 is 31 February, so the new cell number now stands beside the date of
    // the earlier cell.
    EXPECT_EQ(r.TestedAt, WallClock(QDate(2023, 6, 12), QTime(10, 15, 30)));

    // The CRC follows the cell number: 263 bytes cannot hold it.
    EXPECT_FALSE(h.put(20, pat10Cell(9, 4, 1, june, 263)));
    // The refusal leaves a trace: RecordNumber is reset to -1 while Bank keeps its old value.
    EXPECT_EQ(r.RecordNumber, -1);
    EXPECT_EQ(r.Bank, 3);
    EXPECT_FALSE(h.put(20, pat10Cell(9, 4, 1, june, 260)));
    EXPECT_FALSE(h.put(20, pat10Cell(0xFFFF, 4, 1, june)));
    // A record number of 0xFFFF makes the cell refused, yet the number itself is stored; the bank
    // is not taken.
    EXPECT_EQ(r.RecordNumber, 0xFFFF);
    EXPECT_EQ(r.Bank, 3);

    // h keeps its last valid date across refusals, so the text without a date needs a new driver.
    TSonel fresh;
    fresh.ModelCode = 20;
    EXPECT_EQ(fresh.GetDescription(), ""); // no date read yet
}
