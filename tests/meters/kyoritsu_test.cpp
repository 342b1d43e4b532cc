// The Kyoritsu driver on byte fixtures: frames, recognition, counting,
// the record layouts of every model and what the accessors make of them.

#include "base/scriptedseriallink.h"
#include "meters/kyoritsu.h"
#include "metertestsupport.h"
#include "scripts.h"
#include "shell/messages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

using metertest::Timeouts;

// Identification data per model: the name and serial at the model's offsets.
const std::map<int, QByteArray> Identities {
    { 101, "KEW6010B 1234567" },
    { 102, "MODEL6050 1234567" },
    { 103, "KEW6016V1 1234567" },
    { 104, "KEW41061234567" },
    { 105, "KEW3552BT12345678" },
    { 106, "KEW6024 1234567" },
    { 107, "KEW6516BT 1234567" },
};

// A driver that recognised the model and read one record with this body.
std::unique_ptr<TKyoritsu> withRecord(int model, const QByteArray& body)
{
    ScriptedSerialLink link;
    link.expect(sim::KyoritsuFrame("QD"), sim::KyoritsuReply("QD", Identities.at(model)));
    link.expect(sim::KyoritsuFrame("QM000"), sim::KyoritsuReply("QM", body));
    auto kew = std::make_unique<TKyoritsu>(Timeouts);
    EXPECT_TRUE(kew->Identify(link));
    EXPECT_EQ(kew->ModelCode, model);
    EXPECT_GT(kew->ReadRecord(link, 0), 0);
    return kew;
}

using Field = std::function<QString(const RecordKEW&)>;

QString num(double v)
{
    return QString::number(v, 'g', 12);
}

const std::map<QString, Field>& fields()
{
    static const std::map<QString, Field> map {
        { "Type", [](const RecordKEW& d) { return num(d.Type); } },
        { "SubType", [](const RecordKEW& d) { return num(d.SubType); } },
        { "OverRange", [](const RecordKEW& d) { return num(d.OverRange); } },
        { "SubNumber", [](const RecordKEW& d) { return num(d.SubNumber); } },
        { "Position1", [](const RecordKEW& d) { return num(d.Position1); } },
        { "Position2", [](const RecordKEW& d) { return num(d.Position2); } },
        { "Position3", [](const RecordKEW& d) { return num(d.Position3); } },
        { "AttMode", [](const RecordKEW& d) { return num(d.AttMode); } },
        { "LoopMode", [](const RecordKEW& d) { return num(d.LoopMode); } },
        { "Uiso", [](const RecordKEW& d) { return num(d.Uiso); } },
        { "Riso", [](const RecordKEW& d) { return num(d.Riso); } },
        { "Zs", [](const RecordKEW& d) { return num(d.Zs); } },
        { "Ik", [](const RecordKEW& d) { return num(d.Ik); } },
        { "Idn", [](const RecordKEW& d) { return num(d.Idn); } },
        { "Ud", [](const RecordKEW& d) { return num(d.Ud); } },
        { "Ul", [](const RecordKEW& d) { return num(d.Ul); } },
        { "Id", [](const RecordKEW& d) { return num(d.Id); } },
        { "td", [](const RecordKEW& d) { return num(d.td); } },
        { "TdOne0", [](const RecordKEW& d) { return num(d.TdOne0); } },
        { "TdOne180", [](const RecordKEW& d) { return num(d.TdOne180); } },
        { "TdHalf0", [](const RecordKEW& d) { return num(d.TdHalf0); } },
        { "TdHalf180", [](const RecordKEW& d) { return num(d.TdHalf180); } },
        { "TdFive0", [](const RecordKEW& d) { return num(d.TdFive0); } },
        { "TdFive180", [](const RecordKEW& d) { return num(d.TdFive180); } },
        { "RcdType", [](const RecordKEW& d) { return num(d.RcdType); } },
        { "R", [](const RecordKEW& d) { return num(d.R); } },
        { "Re", [](const RecordKEW& d) { return num(d.Re); } },
        { "U", [](const RecordKEW& d) { return num(d.U); } },
        { "Frequency", [](const RecordKEW& d) { return num(d.Frequency); } },
        { "VoltageKind", [](const RecordKEW& d) { return num(d.VoltageKind); } },
        { "FuseType", [](const RecordKEW& d) { return d.FuseType; } },
        { "DisconnectTime", [](const RecordKEW& d) { return num(d.DisconnectTime); } },
        { "FuseRating", [](const RecordKEW& d) { return num(d.FuseRating); } },
        { "Notes", [](const RecordKEW& d) { return d.Notes.join(QLatin1Char('|')); } },
    };
    return map;
}

} // namespace

TEST(KyoritsuFrame, BuildAndCheck)
{
    EXPECT_EQ(TKyoritsu::BuildFrame("QD").toHex(' '), "02 51 44 39 35 03");
    EXPECT_EQ(TKyoritsu::BuildFrame("QN").toHex(' '), "02 51 4e 39 46 03");
    EXPECT_EQ(TKyoritsu::BuildFrame("QM000").toHex(' '), "02 51 4d 30 30 30 32 45 03");
    EXPECT_EQ(TKyoritsu::BuildFrame("\x01\x02"),
        QByteArray("\x02\x01\x02"
                   "03\x03"));
    const struct {
        const char* what;
        QByteArray frame;
        bool sound;
        int checksum;
    } cases[] = {
        { "empty", "", false, 0 },
        { "one byte", "\x02", false, 0 },
        { "four bytes",
            QByteArray("\x02"
                       "00\x03"),
            false, 0 },
        { "QD reply", sim::KyoritsuReply("QD", "KEW6010B 1234567"), true, -1 },
        { "lower-case digit",
            QByteArray("\x02\x9f"
                       "9f\x03"),
            false, 9 * 16 + 'f' },
        { "upper-case digit",
            QByteArray("\x02\x9f"
                       "9F\x03"),
            true, 0x9F },
        { "sum zero",
            QByteArray("\x02\x80\x80"
                       "00\x03"),
            false, 0 },
        { "no STX", QByteArray("\x01QD95\x03"), false, 0 },
        { "no ETX", QByteArray("\x02QD95\x04"), false, 0 },
        { "wrong sum", QByteArray("\x02QD96\x03"), false, 0x96 },
        { "checksum only",
            QByteArray("\x02"
                       "0A\x03",
                4),
            false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TKyoritsu::CheckFrame(c.frame), c.sound);
        if (c.checksum >= 0) {
            EXPECT_EQ(TKyoritsu::FrameChecksum(c.frame), quint8(c.checksum));
        }
    }
    const std::pair<int, QByteArray> commands[] = { { 0, "QM000" }, { 9, "QM009" }, { 10, "QM010" },
        { 99, "QM099" }, { 100, "QM100" }, { 1234, "QM1234" } };
    for (const auto& [index, command] : commands)
        EXPECT_EQ(TKyoritsu::RecordCommand(index), command) << index;
}

TEST(KyoritsuIdentify, ModelTable)
{
    const struct {
        QByteArray data;
        int model;
        QString name, serial;
    } cases[] = {
        { "KEW6010B 1234567", 101, "KEW6010B", "1234567" },
        { "MODEL6050 1234567", 102, "MODEL6050", "1234567" },
        { "KEW6016V1 1234567", 103, "KEW6016V1", "1234567" },
        { "KT65-0001 7654321", 103, "KT65-0001", "7654321" },
        // A cut past the data takes what is there: the checksum digits and ETX.
        { "KT65", 103, "KT659F\x03", "" },
        { "KEW41061234567", 104, "KEW4106", "1234567" },
        { "KEW3552BT12345678", 105, "KEW3552BT", "12345678" },
        { "KEW6024 1234567", 106, "KEW6024", "1234567" },
        { "KEW6516BT 1234567", 107, "KEW6516BT", "1234567" },
        { "KEW6010B 12", 101, "KEW6010B", "1208\x03" },
        { "KEW6016", 103, "KEW601649", "" },
        { "KEW6011B 1234567", 100, "", "" },
        { "kew6010B 1234567", 100, "", "" },
        { "", 100, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        ScriptedSerialLink link;
        link.expect(TKyoritsu::BuildFrame("QD"), sim::KyoritsuReply("QD", c.data));
        TKyoritsu kew(Timeouts);
        EXPECT_EQ(kew.Identify(link), c.model != 100);
        EXPECT_EQ(kew.ModelCode, c.model);
        EXPECT_EQ(kew.ModelName, c.name);
        EXPECT_EQ(kew.SerialNumber, c.serial);
        EXPECT_EQ(kew.Problems.size(), c.model == 100 ? 1 : 0);
        EXPECT_EQ(link.baudRate(), 9600);
        EXPECT_EQ(link.elapsedMs(), 500);
    }
    // A reply spoilt on the line is no recognition.
    ScriptedSerialLink link;
    QByteArray spoilt = sim::KyoritsuReply("QD", "KEW6010B 1234567");
    spoilt[6] = 'X';
    link.expect(TKyoritsu::BuildFrame("QD"), spoilt);
    TKyoritsu kew(Timeouts);
    EXPECT_FALSE(kew.Identify(link));
    EXPECT_EQ(kew.ModelName, "");
    EXPECT_EQ(kew.Problems.value(0), "\"QD\": uszkodzona ramka");
}

// A problem line speaks the program's language in force.
TEST(KyoritsuIdentify, ProblemLinesInTheLanguageInForce)
{
    const struct {
        Language language;
        const char* line;
    } cases[] = { { Language::Polish, "\"QD\": brak odpowiedzi" }, { Language::English, "\"QD\": no reply" },
        { Language::German, "\"QD\": keine Antwort" } };
    for (const auto& c : cases) {
        SetCurrentLanguage(c.language);
        ScriptedSerialLink silent;
        TKyoritsu kew(Timeouts);
        EXPECT_FALSE(kew.Identify(silent));
        EXPECT_EQ(kew.Problems, QStringList { QString::fromUtf8(c.line) });
    }
    SetCurrentLanguage(Language::Polish);
}

TEST(KyoritsuCount, CountReplies)
{
    const struct {
        QByteArray reply;
        int count;
        int problems;
    } cases[] = {
        { sim::KyoritsuReply("QN", "7"), 7, 0 },
        { sim::KyoritsuReply("QN", "1234"), 1234, 0 },
        { sim::KyoritsuReply("QN", ""), 0, 1 },
        { sim::KyoritsuReply("QN", "12a"), 0, 1 },
        { QByteArray("\x02QN"), 0, 1 },
        { "", 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        ScriptedSerialLink link;
        link.expect(TKyoritsu::BuildFrame("QD"), sim::KyoritsuReply("QD", "KEW6516BT 1234567"));
        link.expect(TKyoritsu::BuildFrame("QN"), c.reply);
        TKyoritsu kew(Timeouts);
        ASSERT_TRUE(kew.Identify(link));
        EXPECT_EQ(kew.CountRecords(link), c.count);
        EXPECT_EQ(kew.Problems.size(), c.problems);
        EXPECT_EQ(link.elapsedMs(), 500 + 2000);
    }
    // Nothing goes out before a recognition.
    ScriptedSerialLink link;
    TKyoritsu kew(Timeouts);
    EXPECT_EQ(kew.CountRecords(link), 0);
    EXPECT_EQ(kew.ReadRecord(link, 0), 0);
    EXPECT_EQ(link.written(), "");
}

TEST(KyoritsuDecode, RangeValues)
{
    const struct {
        QByteArray value, decimals;
        bool flagBefore;
        double result;
        bool flag, ok;
    } cases[] = {
        { "0123", "2", true, 1.23, false, true },
        { "1999", "0", true, 1999, false, true },
        { "0123", "1", true, 12.3, false, true },
        { "0123", "3", true, 0.123, false, true },
        { "0123", "7", true, 123, false, true },
        { "9014", "2", false, 199.9, true, true },
        { "9001", "0", false, 9001, true, true },
        { "9000", "1", false, 0, true, true },
        { "9010", "0", false, 1999, true, true },
        { "9015", "0", false, 19.99, true, true },
        { "9026", "0", false, 33, true, true },
        { "2101", "0", false, 0, true, true },
        { "9011", "0", false, 999, true, true },
        { "9012", "0", false, 499, true, true },
        { "9013", "0", false, 100, true, true },
        { "9020", "0", false, 0, true, true },
        { "9021", "0", false, 2000, true, true },
        { "9022", "0", false, 1000, true, true },
        { "9023", "0", false, 550, true, true },
        { "9024", "0", false, 410, true, true },
        { "9025", "0", false, 11, true, true },
        { "2000", "2", false, 2000, false, true },
        { "2500", "0", false, 2500, false, true },
        { "2500", "0", true, 2500, true, true },
        { "-005", "0", true, -5, true, true },
        { "9016", "0", false, 9016, false, true },
        { "12a4", "0", false, -1, false, false },
        { "0123", "x", false, -1, false, false },
        { "", "0", false, -1, false, false },
        { "0123", "", false, -1, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + "/" + c.decimals.toStdString());
        bool flag = c.flagBefore, ok = !c.ok;
        EXPECT_DOUBLE_EQ(TKyoritsu::DecodeRangeValue(c.value, c.decimals, flag, &ok), c.result);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(KyoritsuDecode, RecordFixtures)
{
    QFile file(QStringLiteral(VORLIX_METER_FIXTURES "/kyoritsu/records.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    int rows = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        const QStringList c = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        ASSERT_EQ(c.size(), 7) << raw.toStdString();
        SCOPED_TRACE(raw.toStdString());
        ++rows;
        auto kew = withRecord(c[0].toInt(), c[1].toUtf8());
        const bool decodes = c[3] != QLatin1String("-");
        EXPECT_EQ(kew->DecodeRecord(), decodes);
        EXPECT_EQ(kew->Problems.size(), decodes ? 0 : 1) << kew->Problems.join('\n').toStdString();
        if (!decodes) {
            EXPECT_EQ(kew->GetDescription(-1), "");
            continue;
        }
        // Every field named takes the value given; all others keep their reset value.
        const RecordKEW reset;
        std::map<QString, QString> expected;
        for (const QString& pair : c[2].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            expected[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1);
        for (const auto& [name, get] : fields()) {
            const auto it = expected.find(name);
            EXPECT_EQ(get(kew->Decoded), it == expected.end() ? get(reset) : it->second)
                << name.toStdString();
        }
        for (const auto& [name, value] : expected)
            EXPECT_TRUE(fields().count(name)) << "unknown field " << name.toStdString();
        EXPECT_EQ(kew->GetSymbol(), c[3]);
        QStringList levels;
        for (int i = 0; i < 3; ++i)
            levels << QStringLiteral("%1/%2")
                          .arg(kew->StructLevel.GetNumber(i))
                          .arg(kew->StructLevel.GetType(i));
        EXPECT_EQ(levels.join(QLatin1Char(' ')), c[4]);
        EXPECT_EQ(kew->GetTableKind(), c[5].toInt());
        EXPECT_EQ(kew->GetDescription(-1), c[6]);
        EXPECT_TRUE(kew->Problems.isEmpty()) << kew->Problems.join('\n').toStdString();
    }
    EXPECT_GE(rows, 30);
}

TEST(KyoritsuDecode, ShiftOfTheKew6016Layout)
{
    // A continuity record whose type digit stands where the body's length puts it.
    const struct {
        int length, typeAt;
    } cases[] = { { 26, 18 }, { 27, 23 }, { 46, 23 }, { 47, 43 }, { 60, 43 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        QByteArray body(c.length, '0');
        body.replace(6, 5, "01231");
        body[c.typeAt - 1] = '5';
        auto kew = withRecord(103, body);
        ASSERT_TRUE(kew->DecodeRecord());
        EXPECT_EQ(kew->Decoded.Type, 5);
        EXPECT_DOUBLE_EQ(kew->Decoded.R, 12.3);
        EXPECT_EQ(kew->Decoded.Position1, 1000000);
    }
}

TEST(KyoritsuDecode, BodiesThatDoNotFitTheirLayout)
{
    const struct {
        int model;
        QByteArray body;
        const char* problem;
    } cases[] = {
        { 101, "00100512340071001", "\"QM000\": wynik z 17 znaków, potrzeba 18" },
        { 101, "001005123400x10010", "\"QM000\": pozycje 12-13 wyniku: niepoprawna liczba; wynik ma 18 znaków" },
        { 102, "0010051234007A0010", "\"QM000\": pozycja 14 wyniku: niepoprawna liczba; wynik ma 18 znaków" },
        { 103, QByteArray(17, '0'), "\"QM000\": wynik z 17 znaków, potrzeba 18" },
        { 103, QByteArray(18, '0'), "\"QM000\": pozycja 19 wyniku: brak; wynik ma 18 znaków" },
        { 104, "1", "\"QM000\": pozycja 22 wyniku: brak; wynik ma 1 znaków" },
        { 104, QByteArray(31, '0'), "\"QM000\": pozycje 31-32 wyniku: brak; wynik ma 31 znaków" },
        { 105, QByteArray(29, '0'), "\"QM000\": pozycja 30 wyniku: brak; wynik ma 29 znaków" },
        { 106, QByteArray(19, '0'), "\"QM000\": pozycje 18-20 wyniku: brak; wynik ma 19 znaków" },
        { 106, "000001055010201G60A0",
            "\"QM000\": pozycje 16-17 wyniku: niepoprawna liczba szesnastkowa; wynik ma 20 znaków" },
        { 107, "001,002,1,2,3,,,1,1,0.35", "\"QM000\": wynik z 10 pól, potrzeba więcej niż 10" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        auto kew = withRecord(c.model, c.body);
        kew->Decoded.Type = 9; // as a previous result left it
        EXPECT_FALSE(kew->DecodeRecord());
        EXPECT_EQ(kew->Problems.value(0), c.problem);
        EXPECT_NE(kew->Decoded.Type, 9); // nothing of the previous result is left
    }
}

TEST(KyoritsuTexts, Accessors)
{
    using namespace MeterQuantity;
    // Which model answers which code.
    const struct {
        int model;
        QList<int> codes;
    } columns[] = {
        { 101, { Riso, Uiso, Zs, Idn, Id, td, Ud, R } },
        { 102, { Riso, Uiso, Zs, Ik, Idn, Id, td, Ud, R } },
        { 103, { 0, 1, Riso, Uiso, Zs, Ik, Idn, Id, td, Ud, Re, R, 1030, 1031, 1032, 1033, 1034, 1035 } },
        { 104, { Re } },
        { 105, { Riso, Uiso } },
        { 106, { Riso, Uiso } },
        { 107, { 0, 1, Riso, Uiso, Zs, Ik, Idn, Id, td, Ud, Re, R, 1030, 1031, 1032, 1033, 1034, 1035 } },
        { 100, {} },
    };
    for (const auto& column : columns) {
        SCOPED_TRACE(column.model);
        TKyoritsu kew(Timeouts);
        kew.ModelCode = column.model;
        RecordKEW& d = kew.Decoded;
        d.U = 1, d.Frequency = 2, d.Riso = 3, d.Uiso = 4, d.Zs = 5, d.Ik = 6, d.Idn = 7, d.Id = 8, d.td = 9;
        d.Ud = 10, d.Re = 11, d.R = 12, d.TdHalf0 = 13, d.TdHalf180 = 14, d.TdOne0 = 15, d.TdOne180 = 16;
        d.TdFive0 = 17, d.TdFive180 = 18;
        const std::map<int, double> stored { { 0, 1 }, { 1, 2 }, { Riso, 3 }, { Uiso, 4 }, { Zs, 5 },
            { Ik, 6 }, { Idn, 7 }, { Id, 8 }, { td, 9 }, { Ud, 10 }, { Re, 11 }, { R, 12 }, { 1030, 13 },
            { 1031, 14 }, { 1032, 15 }, { 1033, 16 }, { 1034, 17 }, { 1035, 18 } };
        for (int code : { 0, 1, 2, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                 1030, 1031, 1032, 1033, 1034, 1035, 1036 }) {
            const double expected = column.codes.contains(code) ? stored.at(code) : -1;
            EXPECT_EQ(kew.GetValue(code), expected) << code;
        }
    }

    TKyoritsu kew(Timeouts);
    const struct {
        int p1, p2, p3;
        QString symbol;
    } symbols[] = { { 1, 2, 3, "1/2/3" }, { 12, -1, -1, "12" }, { -1, 4, -1, "/4" }, { 0, 0, 0, "0/0/0" },
        { -1, -1, -1, "" } };
    for (const auto& s : symbols) {
        kew.Decoded.Position1 = s.p1, kew.Decoded.Position2 = s.p2, kew.Decoded.Position3 = s.p3;
        EXPECT_EQ(kew.GetSymbol(), s.symbol);
    }

    const struct {
        int type, number;
        QString name;
    } names[] = { { 2, 7, "Obwód 7" }, { 5, 0, "Typ nr 5" }, { -1, 0, "Wyniki pomiarów" },
        { 0, -3, "Obiekt" }, { 1, 4, "Rozdzielnia 4" }, { -1, 2, "Wyniki pomiarów 2" } };
    for (const auto& n : names)
        EXPECT_EQ(kew.GetLevelName(n.type, n.number), n.name);

    const std::pair<int, int> kinds[]
        = { { 1, 4 }, { 2, 5 }, { 3, 5 }, { 4, 4 }, { 5, 11 }, { 6, 3 }, { 7, 0 }, { 9, 0 }, { 0, 0 } };
    for (const auto& [type, kind] : kinds) {
        kew.ModelCode = 103;
        kew.Decoded.Type = type;
        EXPECT_EQ(kew.GetTableKind(), kind) << type;
    }

    kew.Decoded.Notes = QStringList { ">ZAKRES" };
    EXPECT_EQ(kew.GetNotes(-1), ">ZAKRES\r\n");
    EXPECT_EQ(kew.GetNotes(1030), "");
    kew.Decoded.Notes = QStringList { "", ">ZAKRES", "", ">ZAKRES", "", "" };
    EXPECT_EQ(kew.GetNotes(1033), ">ZAKRES");
    EXPECT_EQ(kew.GetNotes(1032), "");
    EXPECT_EQ(kew.GetNotes(0), "");
    EXPECT_EQ(kew.GetNotes(1036), "");
}

TEST(KyoritsuTexts, MultipleTestRowsAndRcdTypes)
{
    const QByteArray body = "001,003,1,2,3,,,3,20,12ms,>300ms,15ms,16ms,20ms,>300ms,,1.2.3,,%1,30mA";
    const QString head = "Obiekt 1, Rozdzielnia 2, Obwód 3 (3), Pomiar RCD";
    const struct {
        const char* rcd;
        QString type;
    } types[] = { { "0", " typ AC" }, { "1", " typ AC-S" }, { "10", ", typ A" }, { "11", " typ A-S" },
        { "20", " typ B" }, { "21", " typ B-S" }, { "30", " typ F" }, { "31", " typ F-S" },
        { "40", " typ EV" }, { "12", "" }, { "", "" } };
    const char* rows[] = { " x1/2(+)0", " x1/2(-)180", " x1(+)0", " x1(-)180", " x5(+)0", " x5(-)180" };
    for (const auto& t : types) {
        SCOPED_TRACE(t.rcd);
        auto kew = withRecord(107, QByteArray(body).replace("%1", t.rcd));
        ASSERT_TRUE(kew->DecodeRecord());
        EXPECT_EQ(kew->GetDescription(-1), head + t.type);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(kew->GetDescription(1030 + i), head + t.type + QString::fromUtf8(rows[i]));
        EXPECT_EQ(kew->GetDescription(1036), head + t.type);
    }
}

TEST(KyoritsuTexts, DescriptionDigitsAndShortBodies)
{
    // KEW6016: the mode and phase digits move with the body's length.
    const struct {
        int length, modeAt, phaseAt;
    } shifts[] = { { 30, 24, 26 }, { 50, 44, 46 }, { 26, 19, 21 } };
    for (const auto& s : shifts) {
        SCOPED_TRACE(s.length);
        QByteArray body(s.length, '0');
        body.replace(6, 5, "01201");
        body[s.modeAt - 2] = '3'; // type
        body[s.modeAt - 1] = '2'; // mode: x5Idn
        body[s.phaseAt - 1] = '1'; // u: 180°
        auto kew = withRecord(103, body);
        ASSERT_TRUE(kew->DecodeRecord()) << kew->Problems.join('\n').toStdString();
        EXPECT_TRUE(kew->GetDescription(-1).endsWith(QStringLiteral(" x5Idn, Faza=180")))
            << kew->GetDescription(-1).toStdString();
    }
    // A KEW6010B record too short to decode still gets no description: the
    // digits it shows are not there, and the call says so instead of failing.
    auto kew = withRecord(101, "0010051234007");
    EXPECT_FALSE(kew->DecodeRecord());
    EXPECT_EQ(kew->GetDescription(-1), "");
    EXPECT_EQ(
        kew->Problems.last(), "\"QM000\": opis: pozycja 15 wyniku: brak; wynik ma 13 znaków");
    auto sixteen = withRecord(101, "0010051234007100");
    sixteen->DecodeRecord();
    EXPECT_EQ(sixteen->GetDescription(-1), "");
    auto seventeen = withRecord(101, "00100512340071001");
    seventeen->DecodeRecord();
    EXPECT_EQ(seventeen->GetDescription(-1), "Obiekt 0-1");
}
