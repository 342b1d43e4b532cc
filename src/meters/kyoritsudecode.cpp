// A Kyoritsu result body into RecordKEW and the memory position.

#include "meters/kyoritsu.h"

#include "meters/kyoritsubody.h"
#include "shell/messages.h"
#include "shell/utils.h"

namespace vorlix
{

namespace
{

    // Accepts an optional sign, digits and at most one point; a second point fails the test. At
    // least one digit is required, so an empty text, "-" and "." are all refused. Whatever
    // KyoritsuBody::isInteger accepts passes here too.
    bool isDecimal(const QByteArray& t)
    {
        qsizetype i = !t.isEmpty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
        int digits = 0, points = 0;
        for (; i < t.size(); ++i) {
            if (t[i] >= '0' && t[i] <= '9')
                ++digits;
            else if (t[i] == '.' && ++points == 1)
                continue;
            else
                return false;
        }
        return digits > 0;
    }

    const QString OverRangeNote = QStringLiteral(">ZAKRES");

    // A residual current as the record's readers take it, in milliamperes:
    // "30mA" is 30, "0.5A" 500, a number without a unit is taken as mA.
    double Milliamps(QString text)
    {
        // This test has to come before the one for 'A', because "30mA" contains an 'A' as well and
        // would otherwise be multiplied by 1000. In both functions here a negative result is
        // returned unscaled, so a -1 for an absent reading stays -1.
        if (text.contains(QLatin1String("mA")))
            return ParseValueWithUnit(text.remove(QLatin1String("mA")));
        const double value = ParseValueWithUnit(text);
        return value >= 0 && text.contains(QLatin1Char('A')) ? value * 1000 : value;
    }

    // A resistance in its column's unit (unit: that unit in ohms): "1.5k" is
    // 1500 ohms, "250M" 250 megaohms; a number without a prefix is in the unit.
    double Resistance(QString text, double unit)
    {
        double factor = 1;
        for (const auto& [prefix, ohms] :
            { std::pair { 'G', 1e9 }, std::pair { 'M', 1e6 }, std::pair { 'k', 1e3 } })
            if (text.contains(QLatin1Char(prefix))) {
                // The prefix is taken out before parsing and its weight is applied afterwards.
                // With unit 1e6, "2G" gives a factor of 1e9 / 1e6 = 1000 and so 2000 megaohms.
                text.remove(QLatin1Char(prefix));
                factor = ohms / unit;
                break;
            }
        const double value = ParseValueWithUnit(text);
        return value >= 0 ? value * factor : value;
    }

} // namespace

double TKyoritsu::DecodeRangeValue(
    const QByteArray& value, const QByteArray& decimals, bool& overRange, bool* ok)
{
    bool good = isDecimal(value) && KyoritsuBody::isInteger(decimals);
    const double x = good ? value.toDouble() : 0;
    const int n = good ? decimals.toInt() : 0;
    if (ok)
        *ok = good;
    // -1 is also the mark of an absent reading, so a caller that must tell the two apart has to
    // pass ok. overRange is left as it was.
    if (!good)
        return -1;
    // "1234" with decimals "2" is 12.34. A decimals value other than 1, 2 or 3 leaves the number
    // unscaled.
    if (x >= 0 && x <= 1999) {
        overRange = false;
        return n == 1 ? x / 10 : n == 2 ? x / 100 : n == 3 ? x / 1000 : x;
    }
    static const struct {
        int code;
        double value;
    } codes[] = { { 9000, 0 }, { 9001, 9001 }, { 9010, 1999 }, { 9011, 999 }, { 9012, 499 }, { 9013, 100 },
        { 9014, 199.9 }, { 9015, 19.99 }, { 9020, 0 }, { 9021, 2000 }, { 9022, 1000 }, { 9023, 550 },
        { 9024, 410 }, { 9025, 11 }, { 9026, 33 }, { 2101, 0 } };
    // A listed code is replaced by its fixed value and the decimals are ignored: 9014 gives 199.9
    // with overRange set. A number that is neither in 0-1999 nor listed falls through to the last
    // return, unscaled and with overRange unchanged.
    for (const auto& c : codes) {
        if (x == c.code) {
            overRange = true;
            return c.value;
        }
    }
    return x;
}

bool TKyoritsu::DecodeRecord()
{
    // Six bytes are what Body strips, so at this length no record content would remain. Decoded is
    // not yet reset at this point and keeps its former content.
    if (ReplyLength <= 6) {
        AddProblem(LastCommand, LoadStr(92632).arg(ReplyLength));
        return false;
    }
    // Everything starts afresh, so a record that sets little cannot carry
    // the kind or texts of the one before.
    Decoded = RecordKEW();
    const QByteArray body = Body();
    return ModelCode == KEW6516BT ? Decode6516(body) : DecodeFixed(body);
}

bool TKyoritsu::DecodeFixed(const QByteArray& bytes)
{
    // The reader keeps its first failure and answers 0 from then on. Several positions can
    // therefore be read in a row and ok() tested once, before the values are used. Reads whose
    // result is dropped, such as number(1, 3), still matter: a non-numeric text there rejects the
    // record.
    KyoritsuBody b(bytes);
    RecordKEW& d = Decoded;
    const int length = b.length();
    const bool longEnough = length >= 18;
    auto setLevel = [this](int level, int number, int type) {
        StructLevel.SetNumber(level, number);
        StructLevel.SetType(level, type);
    };
    // Reads a four-character value starting at p and its decimals at q, or at q to qTo when that
    // is given; drv(7, 11) takes positions 7 to 10 and 11. It also updates d.OverRange, so after
    // several calls the flag reflects the latest reading that set or cleared it.
    auto drv = [&](int p, int q, int qTo = 0) {
        const QByteArray value = b.text(p, p + 3);
        const QByteArray decimals = b.text(q, qTo ? qTo : q);
        if (!b.ok())
            return -1.0;
        bool good = false;
        const double v = DecodeRangeValue(value, decimals, d.OverRange, &good);
        if (!good) {
            // Read again as plain numbers, so that the problem line names the position.
            if (isDecimal(value))
                b.number(q, qTo ? qTo : q);
            else
                b.number(p, p + 3);
        }
        return v;
    };

    switch (ModelCode) {
    case KEW6010B:
    case MODEL6050: {
        // A break here reads nothing, so the reader still reports ok; the length test after the
        // switch is what turns a short body into a failure.
        if (!longEnough)
            break;
        b.number(1, 3);
        d.SubNumber = b.number(4, 6);
        const double v = b.number(7, 10);
        d.Position1 = b.number(12, 13);
        d.Type = b.digit(14);
        const int m = b.digit(15), r = b.digit(16), u = b.digit(18);
        b.digit(17);
        if (!b.ok())
            break;
        // This layout has no decimals digit or 9000 codes. The value 2001 marks the over-range,
        // and the range digit at position 16 gives the scale.
        d.OverRange = v == 2001;
        // The two models share the first five rated currents; range digit 5 means 150 mA on the
        // KEW6010B and 1000 mA on the MODEL6050.
        const double idn[] = { 10, 30, 100, 300, 500, ModelCode == KEW6010B ? 150.0 : 1000.0 };
        auto setIdn = [&] {
            if (r >= 0 && r <= 5)
                d.Idn = idn[r];
        };
        // With v = 1234, range 0 gives 12.34, range 1 gives 123.4 and a higher range 1234.
        const double scaled = r == 0 ? v / 100 : r == 1 ? v / 10 : v;
        switch (d.Type) {
        case 1:
            d.Zs = scaled;
            break;
        case 2:
            if (m >= 0 && m <= 3)
                d.td = v;
            else if (m == 4)
                d.Id = v / 10;
            setIdn();
            if (u == 0 || u == 1)
                d.Ul = u == 0 ? 25 : 50;
            break;
        case 3:
            d.Ud = v / 10;
            setIdn();
            break;
        // Current ranges step the other way from the scaled value above: 1234 is 123.4 in range 0,
        // 1234 in range 1 and 12340 in range 2.
        case 4:
            if (r >= 0 && r <= 2)
                d.Ik = r == 0 ? v / 10 : r == 1 ? v : v * 10;
            break;
        case 5:
            d.R = scaled;
            break;
        case 6:
            d.Riso = scaled;
            if (m >= 0 && m <= 2)
                d.Uiso = m == 0 ? 250 : m == 1 ? 500 : 1000;
            break;
        default:
            break;
        }
        break;
    }
    case KEW6016: {
        if (!longEnough)
            break;
        // The body holds one, two or six five-character readings from position 7, and the fields
        // after them move accordingly. Positions below are written for the six-reading form and
        // reduced by a: the type digit is at 43, 23 or 18. GetDescription works out the same shift
        // from the length, so the two must change together.
        const int a = length <= 26 ? 25 : length <= 46 ? 20 : 0;
        b.number(1, 3);
        d.SubNumber = b.number(4, 6);
        // A position written as 00 stands for a node the meter numbers 1000000.
        auto position = [&](int p) {
            const int n = b.number(p - a, p + 1 - a);
            return n == 0 ? 1000000 : n;
        };
        d.Position1 = position(37);
        d.Position2 = position(39);
        d.Position3 = position(41);
        d.Type = b.digit(43 - a);
        const int m = b.digit(44 - a), r = b.digit(45 - a);
        if (!b.ok())
            break;
        setLevel(0, d.Position1, 0);
        setLevel(1, d.Position2, 1);
        setLevel(2, d.Position3, 2);
        switch (d.Type) {
        case 1: {
            d.Zs = drv(7, 11);
            d.AttMode = m;
            const int c = b.digit(47 - a);
            if (c == 0 || c == 1)
                d.LoopMode = c;
            break;
        }
        case 2:
            d.Ik = drv(7, 11);
            // The ATT digit is coded the other way round from type 1, so it is swapped to keep
            // AttMode 0 meaning on.
            if (m == 0 || m == 1)
                d.AttMode = m == 0 ? 1 : 0;
            break;
        case 3: {
            const int u = b.digit(46 - a), c = b.digit(47 - a);
            if (!b.ok())
                break;
            if (m >= 0 && m <= 2) {
                d.td = drv(7, 11);
            } else if (m == 3) {
                d.Id = drv(7, 11);
            } else if (m == 4) {
                // The first reading in range, in the order ½×0°, ½×180°, 1×0°, ... wins.
                const struct {
                    double* time;
                    int p, q;
                } steps[] = { { &d.TdFive180, 32, 36 }, { &d.TdFive0, 27, 31 }, { &d.TdOne180, 22, 26 },
                    { &d.TdOne0, 17, 21 }, { &d.TdHalf180, 12, 16 }, { &d.TdHalf0, 7, 11 } };
                // The steps are listed backwards, so that a later in-range reading overwrites td
                // and the earliest in the test order remains. With both ½× readings over range, 24
                // ms at 1×0° and 25 ms at 1×180°, td goes to 25 and then to 24. If all six are
                // over range, td stays -1.
                for (const auto& s : steps) {
                    *s.time = drv(s.p, s.q);
                    if (!d.OverRange)
                        d.td = *s.time;
                }
            } else if (m == 5) {
                d.Ud = drv(7, 11);
            }
            const double idn[] = { 10, 30, 100, 300, 500, 1000 };
            if (r >= 0 && r <= 5)
                d.Idn = idn[r];
            if (u >= 0 && u <= 3)
                d.Ul = (u == 0 || u == 2) ? 25 : 50;
            d.RcdType = c;
            break;
        }
        case 5:
            d.R = drv(7, 11);
            break;
        case 6:
            d.Riso = drv(7, 11);
            if (m >= 0 && m <= 2)
                d.Uiso = m == 0 ? 250 : m == 1 ? 500 : 1000;
            break;
        case 7:
            d.U = drv(7, 11);
            d.Frequency = drv(12, 16);
            d.VoltageKind = r;
            break;
        case 9:
            d.Re = drv(7, 11);
            break;
        default:
            break;
        }
        break;
    }
    case KEW4106: {
        // Only the position fields depend on the length. A body that ends before position 32 still
        // fails, because the digit reads or drv then report the missing position.
        if (longEnough) {
            b.number(1, 3);
            d.SubNumber = b.number(4, 6);
            d.Position1 = b.number(7, 9);
        }
        // The 20 and 200 kohm ranges show kiloohms; the earth column holds ohms.
        const int range = b.digit(22);
        d.Type = b.digit(23);
        d.Frequency = b.digit(24);
        if (b.ok())
            d.Re = drv(25, 31, 32);
        // "1234" with decimals "02" is 12.34, stored as 12340 ohms in range 4 or 5. The test for >
        // 0 keeps an absent reading at -1.
        if (d.Re > 0 && (range == 4 || range == 5))
            d.Re *= 1000;
        break;
    }
    case KEW3552BT: {
        if (longEnough) {
            b.number(1, 3);
            d.Position1 = b.number(8, 9);
            d.Position2 = b.number(10, 11);
        }
        const int voltage = b.digit(20);
        // The type is fixed at 6, the insulation type, and is not read from the body.
        d.Type = 6;
        if (voltage >= 1 && voltage <= 4)
            d.Uiso = voltage == 1 ? 50 : voltage == 2 ? 125 : voltage == 3 ? 250 : 500;
        else
            d.Uiso = 0;
        d.Riso = drv(26, 30);
        if (b.ok() && longEnough) {
            setLevel(0, d.Position1, 0);
            setLevel(1, d.Position2, 1);
        }
        break;
    }
    case KEW6024: {
        if (!longEnough)
            break;
        b.number(4, 6);
        // The order is reversed here: the second level's number comes before the first level's.
        d.Position2 = b.number(12, 13);
        d.Position1 = b.number(14, 15);
        const int code = b.hex(16, 17);
        b.hex(18, 20);
        if (!b.ok())
            break;
        setLevel(0, d.Position1, 0);
        setLevel(1, d.Position2, 1);
        // The hexadecimal code selects both the kind of test and, for insulation, its voltage. For
        // a code not handled here the type stays 0 and the readings stay -1, but the record is
        // still accepted.
        if (code == 0xB5 || code == 0xB6 || code == 0x64) {
            d.Type = 6;
            d.Riso = drv(7, 11);
            d.Uiso = code == 0xB5 ? 500 : code == 0xB6 ? 1000 : 250;
        } else if (code == 0x70) {
            d.Type = 7;
            d.U = drv(7, 11);
        } else if (code == 0x90) {
            d.Type = 9;
            d.Re = drv(7, 11);
        }
        break;
    }
    default:
        AddProblem(LastCommand, LoadStr(92633));
        return false;
    }
    // The two models left out read their later positions whatever the length, so a short body
    // shows up as a reader failure in the next test.
    if (!longEnough && ModelCode != KEW4106 && ModelCode != KEW3552BT) {
        AddProblem(LastCommand, LoadStr(92634).arg(length));
        return false;
    }
    if (!b.ok()) {
        AddProblem(LastCommand, b.failure());
        return false;
    }
    return true;
}

bool TKyoritsu::Decode6516(const QByteArray& body)
{
    const QList<QByteArray> raw = body.split(',');
    // Eleven fields, 0 to 10, are required. Later ones such as 18 to 21 may be missing: value()
    // then returns an empty string instead of indexing past the list.
    if (raw.size() <= 10) {
        AddProblem(LastCommand, LoadStr(92635).arg(raw.size()));
        return false;
    }
    QStringList f;
    for (const QByteArray& field : raw)
        f << MeterText(field);
    RecordKEW& d = Decoded;
    auto pvu = [&](int i) { return ParseValueWithUnit(f.value(i)); };
    auto pim = [&](int i) { return ParseIntOrMinusOne(f.value(i)); };
    // A '>' in the field is recorded as a note; OverRange is not used for this model. The list is
    // replaced, so it holds a single entry, unlike the six entries of a multiple RCD test.
    auto mark = [&](int i) {
        if (f.value(i).contains(QLatin1Char('>')))
            d.Notes = QStringList { OverRangeNote };
    };
    d.SubNumber = pim(1);
    d.Position1 = pim(2);
    d.Position2 = pim(3);
    d.Position3 = pim(4);
    d.Type = pim(7);
    d.SubType = pim(8);
    StructLevel.SetNumber(0, d.Position1);
    StructLevel.SetType(0, 0);
    StructLevel.SetNumber(1, d.Position2);
    StructLevel.SetType(1, 1);
    switch (d.Type) {
    case 1: {
        d.Zs = Resistance(f.value(9), 1);
        d.LoopMode = pim(8);
        static const QStringList codes { "1", "11", "12", "13", "14", "21" };
        static const QStringList types { "TYP_GG", "TYP_B", "TYP_C", "TYP_D", "TYP_K", "TYP_RCD" };
        // The two lists run in parallel: field 19 equal to "12" is index 2 and gives "TYP_C". An
        // unlisted code gives -1 and leaves FuseType empty.
        const qsizetype device = codes.indexOf(f.value(19));
        if (device >= 0)
            d.FuseType = types.at(device);
        // Index 5, "TYP_RCD", is excluded, so disconnection time and rating are taken only for the
        // first five entries. Field 21 is compared as text: "4" means 0.4 s and "50" means 5 s.
        if (device >= 0 && device <= 4) {
            if (f.value(21) == QLatin1String("4"))
                d.DisconnectTime = 0.4;
            else if (f.value(21) == QLatin1String("50"))
                d.DisconnectTime = 5;
            d.FuseRating = pvu(20);
        }
        mark(9);
        break;
    }
    case 3:
        switch (d.SubType) {
        case 0:
        case 1:
        case 2:
            d.td = pvu(9);
            mark(9);
            break;
        case 10:
            d.Id = Milliamps(f.value(9));
            mark(9);
            break;
        case 30:
            d.Ud = pvu(9);
            mark(9);
            break;
        case 20: {
            // Six empty entries are made first so that each note keeps the index of its reading.
            // Fields 9 to 14 fill the times in the order of codes 1030 to 1035, which GetNotes
            // relies on.
            d.Notes = QStringList(6, QString());
            double* times[] = { &d.TdHalf0, &d.TdHalf180, &d.TdOne0, &d.TdOne180, &d.TdFive0, &d.TdFive180 };
            for (int i = 0; i < 6; ++i) {
                *times[i] = pvu(9 + i);
                if (f.value(9 + i).contains(QLatin1Char('>')))
                    d.Notes[i] = OverRangeNote;
            }
            break;
        }
        default:
            break;
        }
        // Reached after every subtype, since the breaks above leave only the inner switch.
        d.RcdType = pim(18);
        d.Idn = Milliamps(f.value(19));
        break;
    case 5:
        d.R = Resistance(f.value(9), 1);
        mark(9);
        break;
    case 6: {
        // The insulation column is in megaohms, hence the unit 1e6, while the other resistances
        // here are stored in ohms.
        d.Riso = Resistance(f.value(9), 1e6);
        const int code = pim(8);
        if (code >= 0 && code <= 3)
            d.Uiso = code == 0 ? 100 : code == 1 ? 250 : code == 2 ? 500 : 1000;
        mark(9);
        break;
    }
    case 7:
        d.U = pvu(9);
        d.Frequency = pvu(12);
        break;
    case 9:
        d.Re = Resistance(f.value(9), 1);
        mark(9);
        break;
    default:
        break;
    }
    return true;
}

} // namespace vorlix
