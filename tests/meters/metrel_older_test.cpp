// The older Metrel models' result frames (fixtures written from their
// layouts), the value-field reader with its unit codes, and what the
// download asks of every decoded result: kind, descriptions, notes, values.

#include "meters/metrel.h"
#include "metrelcheck.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace metrelcheck;

namespace
{

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(VORLIX_METER_FIXTURES "/metrel/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

} // namespace

TEST(MetrelOlder, FrameFixtures)
{
    const QStringList lines
        = QString::fromUtf8(fixture(QStringLiteral("frames.tsv"))).split(QLatin1Char('\n'));
    int checked = 0;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = line.split(QLatin1Char('\t'));
        ASSERT_EQ(c.size(), 9) << line.toStdString();
        SCOPED_TRACE(c[0].toStdString());
        Holding m(c[1].toInt(), fixture(c[0] + QStringLiteral(".bin")));
        const int problems = int(m.Problems.size());
        EXPECT_EQ(m.DecodeRecord(), c[2] == QLatin1String("1"));
        EXPECT_EQ(changed(m.Decoded).toStdString(), c[3].toStdString());
        EXPECT_EQ(m.GetNotes(0), c[4]);
        EXPECT_EQ(position(m.StructLevel), c[5]);
        EXPECT_EQ(QStringList(m.PositionTexts.begin(), m.PositionTexts.end()).join(QLatin1Char('|')), c[6]);
        EXPECT_EQ(m.GetDescription(0), c[7]);
        EXPECT_EQ(m.GetTableKind(), c[8].toInt());
        EXPECT_EQ(m.Problems.size() > problems, c[2] == QLatin1String("0"));
        if (c[2] == QLatin1String("0")) {
            EXPECT_TRUE(m.Problems.last().startsWith(QLatin1String("\"MRE\": ")));
        }
        ++checked;
    }
    EXPECT_EQ(checked, 67);
}

TEST(MetrelOlder, ReadCodedValueUnitCodes)
{
    const struct {
        int model;
        int unitByte;
        double expected; // of the number 2
    } cases[] = {
        // No offset (models 116 and 201).
        { 201, 1, 2 },
        { 201, 4, 0.002 },
        { 116, 6, 0.002 },
        { 201, 9, 0.002 },
        { 201, 10, 0.002 },
        { 201, 102, 0.002 },
        { 201, 106, 0.002 },
        { 201, 201, 0.002 },
        { 201, 21, 2000 },
        { 201, 22, 2000 },
        { 201, 24, 2000 },
        { 201, 104, 2000 },
        { 116, 108, 2000 },
        { 201, 204, 2000 },
        { 201, 212, 2000 },
        { 201, 7, 2e6 },
        { 201, 105, 2e6 },
        { 201, 205, 2e6 },
        { 201, 209, 2 * 0.304794 },
        { 201, 211, 2 * 0.304794 },
        { 201, 213, 2 * 0.304794 * 1000 },
        { 201, 33, 180 },
        { 201, 35, 1 },
        { 201, 60, 2 },
        { 201, 61, 3 },
        { 201, 34, 0 },
        { 116, 89, 0 },
        { 201, 255, 2 },
        // 300 for models 107 and 108.
        { 107, 3, 2000 },
        { 108, 5, 2000 },
        { 107, 6, 2e6 },
        { 107, 7, 2e9 },
        { 107, 4, 2 },
        { 108, 33, 2 },
        // 400 for models 110 and 112.
        { 110, 2, 0.002 },
        { 112, 6, 0.002 },
        { 110, 106, 0.002 },
        { 110, 4, 2000 },
        { 110, 8, 2000 },
        { 112, 102, 2000 },
        { 110, 113, 2000 },
        { 110, 103, 2e6 },
        { 110, 104, 2e9 },
        { 110, 107, 2e-6 },
        { 112, 114, 2e-9 },
        { 110, 115, 2e-12 },
        { 110, 17, 180 },
        { 110, 19, 1 },
        { 112, 21, 2 },
        { 110, 16, 0 },
        { 110, 18, 0 },
        { 110, 20, 0 },
        { 110, 33, 2 },
        { 110, 1, 2 },
    };
    for (const auto& c : cases) {
        Holding m(c.model, QByteArray());
        bool ok = false;
        const QByteArray field = QByteArray("R\x01") + char(c.unitByte) + "2";
        EXPECT_NEAR(
            m.ReadCodedValue(field, QStringLiteral("X"), &ok), c.expected, std::abs(c.expected) * 1e-12)
            << c.model << " " << c.unitByte;
        EXPECT_TRUE(ok);
        EXPECT_TRUE(m.Notes[0].isEmpty());
    }
}

TEST(MetrelOlder, ReadCodedValueMarkersNumbersAndNotes)
{
    const struct {
        QByteArray field;
        double value;
        bool ok;
        QString note;
    } cases[] = {
        { "R\x01\x01"
          "1.5",
            1.5, true, "" },
        { "P\x01\x01"
          "1,5",
            1.5, true, "" },
        { "X\x01\x01"
          "1.5",
            -1, true, "" },
        { "R\x01", -1, true, "" },
        { "R\x01\x01", -1, true, "" }, // no number: absent
        { "R\x01\x01---", -1, true, "" },
        { "R\x01\x21---", 180, true, "" }, // a fixed value needs no number
        { "R\x01\x01_12", 12, true, "L_ " },
        { "R\x01\x01>!1", 1, true, "L> , L! " },
        { "R\x01\x01<-0.5e1", -5, true, "L< " },
        { "R\x01\x01"
          "12a",
            -1, false, "" },
        { "R\x01\x01>x", -1, false, "L> " }, // the qualifier is noted before the number fails
        { "R\x01\x21"
          "12a",
            -1, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        Holding m(201, QByteArray());
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(m.ReadCodedValue(c.field, QStringLiteral("L"), &ok), c.value);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(m.Notes[0], c.note);
    }
    Holding m(201, QByteArray());
    EXPECT_DOUBLE_EQ(m.ReadCodedValue("R\x01\x07>999", QStringLiteral("Riso")), 999e6);
    EXPECT_DOUBLE_EQ(m.ReadCodedValue("R\x01\x01<0.02", QStringLiteral("Rc")), 0.02);
    EXPECT_EQ(m.Notes[0], "Riso> , Rc< ");
}

TEST(MetrelOlder, TrailingNumber)
{
    const struct {
        QString text;
        std::optional<int> number;
    } cases[] = {
        { "", 0 },
        { "0", 0 },
        { "Obiekt 12", 12 },
        { "Tablica", 0 },
        { "A1B2", 2 },
        { "007", 7 },
        { "Blok 3", 3 },
        { "x2147483647", 2147483647 },
        { "x2147483648", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMetrel::TrailingNumber(c.text), c.number) << c.text.toStdString();
}

TEST(MetrelAccessors, TableKindByType)
{
    const struct {
        int type, kind;
    } cases[] = { { 2, 1 }, { 3, 1 }, { 27, 1 }, { 28, 1 }, { 30, 1 }, { 401, 1 }, { 4, 3 }, { 6, 3 },
        { 7, 3 }, { 8, 3 }, { 9, 3 }, { 36, 5 }, { 5, 6 }, { 40, 6 }, { -1, 0 }, { 1, 0 }, { 29, 0 },
        { 408, 0 } };
    for (int model : { 201, 110, 1001, 1007, 200 }) {
        for (const auto& c : cases) {
            Holding m(model, QByteArray());
            m.Decoded.Type = c.type;
            EXPECT_EQ(m.GetTableKind(), c.kind) << model << " " << c.type;
        }
    }
}

TEST(MetrelAccessors, NewerDescriptions)
{
    const struct {
        int type, subType, mode;
        double reading; // U or I
        int row;
        QString text;
    } cases[] = {
        { 1, -1, 0, 229.5, 0, "Pomiar napięcia U=229,5V" },
        { 1, -1, 1, 229.5, 0, "Pomiar napięcia" },
        { 1, -1, -1, -1, 0, "Pomiar napięcia" },
        { 2, 0, -1, -1, 0, "Pomiar Z linii" },
        { 3, 0, -1, -1, 0, "Pomiar Z pętli" },
        { 4, 1, -1, -1, 0, "Pomiar RCD t" },
        { 4, 15, -1, -1, 3, "Pomiar RCD t" },
        { 4, 17, -1, -1, 0, "Pomiar RCD I" },
        { 4, 3, -1, -1, 0, "Pomiar RCD Auto t x1 0°" },
        { 4, 3, -1, -1, 1, "Pomiar RCD Auto t x1 180°" },
        { 4, 19, -1, -1, 2, "Pomiar RCD Auto t x2 0°" },
        { 4, 20, -1, -1, 3, "Pomiar RCD Auto t x2 180°" },
        { 4, 21, -1, -1, 4, "Pomiar RCD Auto t x5 0°" },
        { 4, 3, -1, -1, 5, "Pomiar RCD Auto t x5 180°" },
        { 4, 3, -1, -1, 6, "Pomiar RCD Auto t x1/2 0°" },
        { 4, 3, -1, -1, 7, "Pomiar RCD Auto t x1/2 180°" },
        { 4, 3, -1, -1, 8, "Pomiar RCD Auto " },
        { 4, 3, -1, -1, 9, "Pomiar RCD Auto " },
        { 4, 3, -1, -1, -1, "Pomiar RCD Auto " },
        { 4, 12, -1, -1, 0, "Pomiar RCD Uc" },
        { 4, 5, -1, -1, 0, "Pomiar RCD" },
        { 5, -1, -1, -1, 0, "Pomiar RISO" },
        { 6, -1, -1, -1, 0, "Pomiar R" },
        { 7, 0, -1, -1, 0, "Pomiar Uziemienia 3P" },
        { 7, 1, -1, -1, 0, "Pomiar Uziemienia 1 cęgi" },
        { 7, 2, -1, -1, 0, "Pomiar Uziemienia 2 cęgi" },
        { 7, 3, -1, -1, 0, "Pomiar rezystywności" },
        { 7, 4, -1, -1, 0, "Pomiar Uziemienia 4P" },
        { 7, 5, -1, -1, 0, "" },
        { 8, -1, -1, 0.015, 0, "Pomiar prądu I=0,015A" },
        { 11, 1, -1, -1, 0, "Pomiar Mocy" },
        { 11, 3, -1, -1, 0, "Pomiar THD" },
        { 11, 2, -1, -1, 0, "" },
        { 16, -1, -1, -1, 0, "Pomiar oświetlenia" },
        { 0, -1, -1, -1, 0, "Brak pomiaru" },
        { 9, -1, -1, -1, 0, "Brak pomiaru" },
        { 12, -1, -1, -1, 0, "Brak pomiaru" },
    };
    for (int model : { 1001, 1002, 1003, 1004, 1005, 1006, 1009, 1007, 401 }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(model) + " " + c.text.toStdString());
            Holding m(model, QByteArray());
            m.Decoded.Type = c.type;
            m.Decoded.SubType = c.subType;
            m.Decoded.VoltageMode = c.mode;
            m.Decoded.U = c.reading;
            m.Decoded.I = c.reading;
            EXPECT_EQ(m.GetDescription(c.row), model == 1007 || model == 401 ? QString() : c.text);
        }
    }
}

TEST(MetrelAccessors, NotesAndValues)
{
    Holding m(1001, "P;\r\nF;4;3;x;30mA;x;x;>1ms;2ms;x;x;3ms;4ms;5ms;6ms;7ms;<8ms;9V");
    ASSERT_TRUE(m.DecodeRecord());
    EXPECT_EQ(m.GetNotes(0), QString::fromUtf8("t x1 0°>1"));
    EXPECT_EQ(m.GetNotes(3), QString::fromUtf8("t x2 180°<8"));
    EXPECT_EQ(m.GetNotes(7), QString());
    EXPECT_EQ(m.GetNotes(-1), QString());
    EXPECT_EQ(m.GetNotes(8), QString());

    RecordMetrel& d = m.Decoded;
    d.U = 230, d.Freq = 50, d.I = 0.5, d.Rc = 110, d.Rp = 120, d.Rho = 95000, d.ProbeSpacing = 2;
    d.Riso = 2.5e6, d.Uiso = 500, d.Zs = 0.35, d.Rs = 0.4, d.Ik = 657, d.Idn = 0.03, d.Id = 0.015;
    d.td = 0.025, d.Ud = 12, d.Re = 4.5, d.R = 0.2;
    const struct {
        int code;
        double value;
    } values[] = { { 0, 230 }, { 1, 50 }, { 2, 0.5 }, { 3, 110 }, { 4, 120 }, { 5, 95 }, { 6, 2 },
        { 1001, 2.5 }, { 1002, 500 }, { 1003, 0.35 }, { 1004, 0.4 }, { 1005, 657 }, { 1007, 30 },
        { 1008, 15 }, { 1009, 25 }, { 1010, 12 }, { 1011, 4.5 }, { 1012, 0.2 }, { 1006, -1 }, { 1013, -1 },
        { 1030, -1 }, { 7, -1 }, { -1, -1 } };
    for (int model : { 1001, 1006, 1009, 201, 107, 108, 110, 112, 116, 1007, 401, 200 }) {
        m.ModelCode = model;
        const bool served = model != 1007 && model != 401 && model != 200;
        for (const auto& v : values)
            EXPECT_DOUBLE_EQ(m.GetValue(v.code), served ? v.value : -1) << model << " " << v.code;
    }
    // Absent readings stay below 0 after the scaling.
    m.ModelCode = 1002;
    d = RecordMetrel();
    EXPECT_DOUBLE_EQ(m.GetValue(1007), -1000);
    EXPECT_LT(m.GetValue(1001), 0);
    EXPECT_GT(m.GetValue(1001), -0.001);
    EXPECT_LT(m.GetValue(5), 0);
    for (int code : { 0, 1, 2, 3, 4, 6, 1002, 1003, 1004, 1005, 1008, 1009, 1010, 1011, 1012 })
        EXPECT_LT(m.GetValue(code), 0) << code;
}
