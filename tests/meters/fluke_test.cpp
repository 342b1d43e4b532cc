// The Fluke driver on byte fixtures: reply splitting, recognition, the
// memory reply, and decoding of items into readings and texts.

#include "base/scriptedseriallink.h"
#include "meters/fluke.h"
#include "scripts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

// Queues the "~ID" exchange on the caller's link and runs it, so a test queues its own "~QD 2"
// replies afterwards. The model must be one the driver recognises; otherwise the expectation here
// fails, yet the driver is still returned.
std::unique_ptr<TFluke> identified(ScriptedSerialLink& link, const QByteArray& model)
{
    auto fluke = std::make_unique<TFluke>();
    link.expect("~ID\r", sim::FlukeIdReply("FLUKE", model, "V1", "77"));
    EXPECT_TRUE(fluke->Identify(link));
    return fluke;
}

// A driver of the given model holding one item with these words.
std::unique_ptr<TFluke> withItem(int model, std::array<qint32, 10> words)
{
    // Sets by hand what Identify and ReadMemory would leave behind, so decoding can be tested
    // without a link. Nothing is decoded yet: the caller still has to run DecodeRecord(0).
    auto fluke = std::make_unique<TFluke>();
    fluke->ModelCode = model;
    fluke->Found = true;
    fluke->Results.push_back(ResultItem { words });
    return fluke;
}

// Builds an item in the driver's word order: three location numbers, two pairs of raw value and
// flags, then word 7, which carries the function code and, for model 1, the settings. With the
// defaults the first pair reads 1234 with two decimals, 12.34, and the second reads 500 with none.
std::array<qint32, 10> words(
    qint32 w7, qint32 raw1 = 1234, qint32 flags1 = 2, qint32 raw2 = 500, qint32 flags2 = 0)
{
    return { 3, 5, 7, raw1, flags1, raw2, flags2, w7, 0, 0 };
}

} // namespace

TEST(FlukeReply, SplitFields)
{
    // Commas and whitespace both separate fields, but only commas can create empty ones. A comma
    // at the very end adds an empty last field, while "a," followed by a carriage return does not.
    // Inside quotes, commas and spaces are kept and a doubled quote stands for one; a quote that
    // is never closed runs to the end of the text.
    const struct {
        QByteArray text;
        QList<QByteArray> fields;
    } cases[] = {
        { "", {} },
        { " \r\n", {} },
        { "  a,b\r\n", { "a", "b" } },
        { "0\rFLUKE 1664FC,V2", { "0", "FLUKE", "1664FC", "V2" } },
        { "a,,b", { "a", "", "b" } },
        { "a,", { "a", "" } },
        { "a,\r", { "a" } },
        { ",a", { "", "a" } },
        { "\"x,\"\"y\"\" z\",w", { "x,\"y\" z", "w" } },
        { "\"open,end", { "open,end" } },
        { "a\tb", { "a", "b" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TFluke::SplitFields(c.text), c.fields);
    }
}

TEST(FlukeReply, HexFields)
{
    // A field is one to eight hex digits taken as a 32-bit pattern, so FFFFFFFF comes out as -1.
    // Signs, a 0x prefix and a ninth digit are refused, and a refused field gives 0, which only
    // the ok flag tells apart from a real zero.
    const struct {
        QByteArray field;
        qint32 value;
        bool ok;
    } cases[] = {
        { "0", 0, true },
        { "ff", 255, true },
        { "1C00", 0x1C00, true },
        { "FFFFFFFF", -1, true },
        { "7FFFFFFF", 0x7FFFFFFF, true },
        { "80000000", qint32(0x80000000), true },
        { "123456789", 0, false },
        { "-1", 0, false },
        { "+1", 0, false },
        { "", 0, false },
        { "1g", 0, false },
        { "0x10", 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // Starts as the opposite of the expected result, so the check below passes only if
        // HexField really writes the flag.
        bool ok = !c.ok;
        EXPECT_EQ(TFluke::HexField(c.field, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(FlukeIdentify, RecognisesByModelName)
{
    // The name is joined from the second and third fields and needs at least four fields in the
    // reply; the serial text comes from the fourth and fifth and needs six. That is why the
    // five-field reply is recognised with an empty serial. The model is searched for inside the
    // name, with case mattering, and an unknown name is still stored. Bytes A3, F3 and 9F become
    // Ł, ó and ź, as in Windows-1250; the literal is broken before "d" because the compiler would
    // read it as another hex digit of the escape.
    const struct {
        QByteArray reply;
        bool found;
        int model;
        QString name, serial;
    } cases[] = {
        { "0\rFLUKE 1664FC,V2.04,12345678,2013\r", true, 2, "FLUKE 1664FC", "V2.04 SN:12345678" },
        { "0,FLUKE,1664FC,V2.04,123\r", true, 2, "FLUKE 1664FC", "" },
        { "0,FLUKE,1664FC\r", false, 0, "", "" },
        { "0,FLUKE 1654B,a,b,c", true, 1, "FLUKE 1654B", "a SN:b" },
        { "0,AMPROBE Telaris-ProInstall-200,V1", true, 1, "AMPROBE Telaris-ProInstall-200", "" },
        { "0,FLUKE 1653,a,b,c", false, 0, "FLUKE 1653", "a SN:b" },
        { "0,fluke 1664FC,a,b,c", false, 0, "fluke 1664FC", "a SN:b" },
        { "0,\"MY FLUKE 1664FC\",x,a,b,c", true, 2, "MY FLUKE 1664FC x", "a SN:b" },
        { "0,FLUKE \xa3\xf3"
          "d\x9f,a,b,c",
            false, 0, "FLUKE Łódź", "a SN:b" },
        { "", false, 0, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        ScriptedSerialLink link;
        link.expect("~ID\r", c.reply, 300);
        TFluke fluke;
        // Leftovers from an earlier identification: Identify has to clear them even when the reply
        // is empty.
        fluke.ModelName = QStringLiteral("earlier");
        fluke.SerialNumber = QStringLiteral("earlier");
        EXPECT_EQ(fluke.Identify(link), c.found);
        EXPECT_EQ(fluke.Found, c.found);
        EXPECT_EQ(fluke.ModelCode, c.model);
        EXPECT_EQ(fluke.ModelName, c.name);
        EXPECT_EQ(fluke.SerialNumber, c.serial);
        EXPECT_EQ(fluke.Problems.size(), c.found ? 0 : 1);
        if (!c.found) {
            // value(0) gives an empty string if the list is empty, so a missing problem fails the
            // check instead of reading out of bounds.
            EXPECT_TRUE(fluke.Problems.value(0).startsWith(QLatin1String("\"~ID\": ")));
        }
        EXPECT_EQ(link.written(), "~ID\r");
        EXPECT_EQ(link.baudRate(), 9600);
        EXPECT_EQ(link.dataBits(), 8);
        EXPECT_EQ(link.parity(), SerialParity::None);
        EXPECT_EQ(link.stopBits(), SerialStopBits::One);
        EXPECT_TRUE(link.rts());
    }
}

TEST(FlukeMemory, RepliesSplitIntoItems)
{
    using sim::FlukeMemoryReply;
    // The four-field header holds the status first and the record count fourth; the records
    // follow, ten fields each for model 1. The loop below checks that missing records cost a
    // problem entry, while a count of 0 or FFFFFFFF, read as -1, gives no items and no problem.
    const auto m1 = [](int p) { return sim::FlukeModel1Record(p, 2, 3, 0x1C00, 10, 1, 0, 0); };
    const auto m2 = sim::FlukeModel2Record(1, 4, 2, 1, 550, 1, 500, 0);
    const QByteArray m2Text = FlukeMemoryReply(1, { m2 });
    const struct {
        const char* what;
        QByteArray model;
        QByteArray reply;
        bool statusOk;
        int items;
        int problems;
    } cases[] = {
        { "two of three model-1 records", "1654B", FlukeMemoryReply(3, { m1(1), m1(2) }), true, 2, 1 },
        { "count 0", "1654B", FlukeMemoryReply(0, { m1(1) }), true, 0, 0 },
        { "status 1 still split", "1654B", FlukeMemoryReply(1, { m1(1) }, "1"), false, 1, 1 },
        { "nine digits read as 0", "1654B", "0,0,0,1,1,2,3,123456789,0,0,0,1C00,0,0\r", true, 1, 1 },
        { "non-hex field", "1654B", "0,0,0,1,1,2,3,zz,0,0,0,1C00,0,0\r", true, 1, 1 },
        { "count FFFFFFFF", "1654B", FlukeMemoryReply(-1, { m1(1) }), true, 0, 0 },
        { "count no number", "1654B", "0,0,0,x1,1,2,3\r", true, 0, 1 },
        { "model 2 whole", "1664FC", m2Text, true, 1, 0 },
        { "model 2 cut before field 14", "1664FC", m2Text.left(m2Text.lastIndexOf(",0,0,0,0,0")), true, 0,
            1 },
        { "model 2 needs fields 0 to 14 only", "1664FC", "0,0,0,1,1,4,2,0,0,1,0,0,226,1F4,0,0,0,1,0\r", true,
            1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedSerialLink link;
        auto fluke = identified(link, c.model);
        link.expect("~QD 2\r", c.reply);
        const int result = fluke->ReadMemory(link);
        // A return of 0 does not mean that Results is empty: with status 1 the items are split and
        // kept, but the byte count is withheld.
        EXPECT_EQ(result, c.statusOk ? int(c.reply.size()) : 0);
        EXPECT_EQ(int(fluke->Results.size()), c.items);
        EXPECT_EQ(fluke->Problems.size(), c.problems) << fluke->Problems.join('\n').toStdString();
        for (const QString& p : fluke->Problems)
            EXPECT_TRUE(p.startsWith(QLatin1String("\"~QD 2\": "))) << p.toStdString();
    }
}

TEST(FlukeMemory, WordsComeFromTheModelsFields)
{
    // Each field holds its own number, so the item shows which field each word took.
    QByteArray reply = "0,0,0,1";
    // Gives 19 record fields with the values 0x100 to 0x112. Model 1 takes the first ten and
    // leaves the other nine alone.
    for (int f = 0; f < 19; ++f)
        reply += ',' + QByteArray::number(0x100 + f, 16);
    // Position is the word, value is the field it came from. For model 2 the raw values sit in
    // fields 8 and 9 and their flags in 13 and 14, so the pairs are brought together here into
    // words 3 to 6; word 7, the function code, comes from field 5. Decoding can then use one word
    // order for both models.
    const struct {
        QByteArray model;
        std::array<qint32, 10> fields;
    } cases[] = {
        { "1654B", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { "1664FC", { 0, 1, 2, 8, 13, 9, 14, 5, 8, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        ScriptedSerialLink link;
        auto fluke = identified(link, c.model);
        link.expect("~QD 2\r", reply);
        fluke->ReadMemory(link);
        ASSERT_EQ(fluke->Results.size(), 1u);
        for (size_t w = 0; w < 10; ++w)
            EXPECT_EQ(fluke->Results[0].Words[w], 0x100 + c.fields[w]) << "word " << w;
    }
}

TEST(FlukeMemory, NothingHappensWithoutARecognisedMeterOrAReply)
{
    ScriptedSerialLink link;
    TFluke fluke;
    // Without a recognised model the call returns before anything is sent.
    EXPECT_EQ(fluke.ReadMemory(link), 0);
    EXPECT_EQ(link.written(), "");

    // The three replies are used up in order, one for each ReadMemory call below: a good one, one
    // of two fields, and silence.
    auto known = identified(link, "1654B");
    link.expect("~QD 2\r", sim::FlukeMemoryReply(1, { sim::FlukeModel1Record(1, 1, 0, 0, 1, 0, 1, 0) }));
    link.expect("~QD 2\r", "0,0\r");
    link.expect("~QD 2\r", "");
    known->ReadMemory(link);
    ASSERT_EQ(known->Results.size(), 1u);
    // Too few fields, then silence: the earlier items stay.
    EXPECT_EQ(known->ReadMemory(link), 0);
    EXPECT_EQ(known->ReadMemory(link), 0);
    EXPECT_EQ(known->Results.size(), 1u);
    EXPECT_EQ(known->Problems.size(), 2);
    EXPECT_GE(link.elapsedMs(), 4000); // the silent reply waited the poll limit
}

TEST(FlukeDecode, RawValuesAndTheirFlags)
{
    // The limit in the notes is written with the default locale's decimal sign, so the expected
    // "199,9" with a comma depends on this.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The low bits of the flags give the number of decimals: 2305 with 2 is 23.05. Bit 0x08 keeps
    // the value and notes it as a limit, while 0x10, 0x20, 0x40 and 0x80 replace it with -1. Notes
    // are added from the highest bit down, so in the 0x88 row the limit is written after the value
    // has become -1. The number after "(Błąd)" is the flags, not the raw value: 0xF0 gives 240 for
    // raw 1.
    const struct {
        qint32 raw, flags;
        const char* name;
        double value;
        QString note;
    } cases[] = {
        { 2305, 0x02, "U", 23.05, "" },
        { 2305, 0x42, "U", -1, "U(----)" },
        { 550, 0x01, "Riso", 55, "" },
        { -5, 0x01, "Ik", -0.5, "" },
        { 7, 0x00, "R", 7, "" },
        { 7, 0x23, "R", -1, "R(    )" },
        { 7, 0x10, "R", -1, "R(Incorrect)" },
        { 1999, 0x09, "Zs", 199.9, "Zs(>199,9)" },
        { 25, 0x08, "Zs", 25, "Zs(>25)" },
        { 136, 0x88, "Zs", -1, "Zs-(Błąd)136Zs(>-1)" },
        { 1, 0xF0, "td", -1, "td-(Błąd)240td(----)td(    )td(Incorrect)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " flags " << c.flags);
        // Notes from successive values add up in one driver, so each case needs a new one.
        TFluke fluke;
        EXPECT_DOUBLE_EQ(fluke.DecodeRawValue(c.raw, c.flags, QString::fromUtf8(c.name)), c.value);
        EXPECT_EQ(fluke.GetNotes(0), c.note);
    }
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

TEST(FlukeDecode, FunctionCodesOfBothModels)
{
    using namespace MeterQuantity;
    // First pair 12.34, second 500.
    const struct {
        int model;
        qint32 w7;
        bool decoded;
        int kind, tableKind;
        std::map<int, double> readings;
    } cases[] = {
        { 1, 0x0000, true, 9, 22, {} },
        { 1, 0x0400, true, 6, 20, { { Riso, 12.34 }, { Uiso, 500 } } },
        { 1, 0x0800, true, 5, 11, { { R, 12.34 } } },
        { 1, 0x0C00, true, 1, 4, { { Zs, 12.34 }, { Ik, 500 } } },
        { 1, 0x1000, true, 1, 4, { { Zs, 12.34 }, { Ik, 500 } } },
        { 1, 0x1489, true, 3, 5, { { td, 12.34 } } },
        { 1, 0x1800, true, 3, 5, { { Id, 12.34 } } },
        { 1, 0x1C00, true, 8, 14, { { Re, 12.34 } } },
        { 1, 0xE3FF, true, 9, 22, {} }, // only bits 10 to 12 choose
        { 2, 0, true, 9, 22, {} },
        { 2, 1, true, 6, 20, { { Riso, 12.34 }, { Uiso, 500 } } },
        { 2, 4, true, 1, 4, { { Zs, 12.34 }, { Ik, 500 } } },
        { 2, 6, true, 3, 5, { { Id, 12.34 } } },
        { 2, 7, true, 10, 15, {} },
        { 2, 8, true, 8, 14, { { Re, 12.34 } } },
        { 2, 9, false, 0, 0, {} },
        { 2, 0x400, false, 0, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " word 7 " << c.w7);
        auto fluke = withItem(c.model, words(c.w7));
        EXPECT_EQ(fluke->DecodeRecord(0), c.decoded);
        EXPECT_EQ(fluke->Decoded.Kind, c.kind);
        EXPECT_EQ(fluke->GetTableKind(), c.tableKind);
        // Goes through all ten quantities, so a reading stored under the wrong one is caught too:
        // those not listed in the row must be -1.
        for (int code : { Riso, Uiso, Zs, Ik, Idn, Id, td, Ud, Re, R }) {
            const auto it = c.readings.find(code);
            EXPECT_DOUBLE_EQ(fluke->GetValue(code), it == c.readings.end() ? -1 : it->second) << code;
        }
        // Voltage and frequency are read from Decoded directly, since none of the ten quantities
        // above returns them.
        if (c.kind == 9) {
            EXPECT_DOUBLE_EQ(fluke->Decoded.U, 12.34);
            EXPECT_DOUBLE_EQ(fluke->Decoded.F, 500);
        }
        // These codes give 0, unlike a known quantity without a reading, which gives -1.
        for (int code : { 0, 1004, 1006, 9999 })
            EXPECT_EQ(fluke->GetValue(code), 0);
        EXPECT_EQ(fluke->StructLevel.GetNumber(0), 3);
        EXPECT_EQ(fluke->StructLevel.GetNumber(1), 5);
        // Only model 2 reports the third number as a level. For model 1 it stays 0, although the
        // symbol below shows the 7 for both.
        EXPECT_EQ(fluke->StructLevel.GetNumber(2), c.model == 2 ? 7 : 0);
        EXPECT_EQ(fluke->StructLevel.GetType(1), 1);
        EXPECT_EQ(fluke->GetSymbol(0), "3/5/7");
    }
}

TEST(FlukeDecode, IndexOutsideTheItemsAndNotesReset)
{
    // Both pairs carry flag 0x40, so one decode leaves two notes in a row. This gives the failing
    // calls below something to clear.
    auto fluke = withItem(1, words(0x0C00, 5, 0x40, 5, 0x40));
    EXPECT_TRUE(fluke->DecodeRecord(0));
    EXPECT_EQ(fluke->GetNotes(0), "Zs(----)Ik(----)");
    for (int index : { -1, 1, 1000 }) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(fluke->DecodeRecord(index));
        // A bad index leaves Kind at -1, not the 0 of an unknown function code, and wipes the
        // readings and notes of the previous item.
        EXPECT_EQ(fluke->Decoded.Kind, -1);
        EXPECT_EQ(fluke->GetNotes(0), "");
        EXPECT_EQ(fluke->GetDescription(index), "");
        EXPECT_EQ(fluke->GetSymbol(index), "");
        EXPECT_EQ(fluke->GetValue(MeterQuantity::Zs), -1);
    }
    for (int note : { -1, 7 })
        EXPECT_EQ(fluke->GetNotes(note), "");
    // The symbol is built straight from the words, with no new decode. The second number is
    // printed signed, the third unsigned, so -1 there shows as 4294967295.
    fluke->Results[0].Words = { 1, -4, -1, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(fluke->GetSymbol(0), "1/-4/4294967295");
}

TEST(FlukeDecode, DescriptionsWithSettingsTexts)
{
    // In the RCD rows the low three bits select the current and the next two the multiplier:
    // 0x1489 ends in 01 001, giving x1 and 30mA. A current with no text leaves an empty place
    // between the commas, as 0x1667 shows, while a missing RCD type is left out together with its
    // comma.
    const struct {
        int model;
        std::array<qint32, 10> words;
        QString description;
    } cases[] = {
        { 1, words(0x1489), "Pomiar RCD, 30mA, x1, AC, 180°" },
        { 1, words(0x157E), "Pomiar RCD, VAR, Auto, B, 0°" },
        { 1, words(0x1667), "Pomiar RCD, , x1/2, B S, 0°" },
        { 1, words(0x1500), "Pomiar RCD, 10mA, x1/2, 0°" },
        { 1, words(0x1422 | 0x40), "Pomiar RCD, 100mA, x1/2, A S, 0°" },
        { 1, words(0x0580), "Pomiar Riso, , 500V" },
        { 1, words(0x0603), "Pomiar Riso, L-PE, 1000V" },
        { 1, words(0x0685), "Pomiar Riso, " },
        { 1, words(0x0808), "Pomiar RLO, R/2" },
        { 1, words(0x0828), "Pomiar RLO, x5" },
        { 1, words(0x0830), "Pomiar RLO, " },
        { 1, words(0x0001, 2305, 1, 500, 1), "Pomiar napięcia U=230.5V, F=50.0Hz, L-PE" },
        { 1, words(0x0003, 2305, 1, 500, 1), "Pomiar napięcia U=230.5V, F=50.0Hz, " },
        { 1, words(0x0C00), "Pomiar Z pętli" },
        { 1, words(0x1C00), "Pomiar uziemienia" },
        { 2, words(7), "Pomiar kolejności faz" },
        { 2, words(12), "Brak pomiaru" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        auto fluke = withItem(c.model, c.words);
        // The result is not checked, because the text matters even for a code that names no
        // measurement: code 12 gives "Brak pomiaru", while an index outside the items gives an
        // empty text.
        fluke->DecodeRecord(0);
        EXPECT_EQ(fluke->GetDescription(0), c.description);
    }
}

TEST(FlukeTexts, LevelNames)
{
    // A number of zero or less is left off the name, and the root shows none. An unknown type is
    // not refused: its type and number are both printed, so type 5 with number 3 gives "Typ nr 5
    // 3".
    const struct {
        int type, number;
        QString name;
    } cases[] = {
        { -1, 0, "Wyniki pomiarów" },
        { 0, 2, "Rozdzielnica 2" },
        { 1, 12, "Obwód 12" },
        { 2, 0, "Gniazdo" },
        { 2, -3, "Gniazdo" },
        { 5, 3, "Typ nr 5 3" },
        { -7, 1, "Typ nr -7 1" },
    };
    TFluke fluke;
    for (const auto& c : cases)
        EXPECT_EQ(fluke.GetLevelName(c.type, c.number), c.name) << c.type << " " << c.number;
}

TEST(FlukeTexts, KindFromTestName)
{
    // The name has to begin with a known test name, with case mattering; whatever follows, such as
    // "(Auto)" or " L-N", is ignored. Exactly "PL" selects the Polish names, while the other
    // languages tried here use the English ones, so "pl" with a Polish name gives 0. The RCD
    // current test gets its own kind 31, though DecodeRecord reports 3 for both RCD tests.
    const struct {
        const char* name;
        const char* language;
        int kind;
    } cases[] = {
        { "High-Current Loop Test", "EN", 1 },
        { "No Trip Loop Test 2", "", 1 },
        { "RCD Tripping Time Test(Auto)", "DE", 3 },
        { "RCD Tripping Current Test", "EN", 31 },
        { "Continuity Test", "EN", 5 },
        { "Insulation Test", "EN", 6 },
        { "Earth Ground Test", "EN", 8 },
        { "Voltage", "EN", 9 },
        { "Phase Sequence Test", "EN", 10 },
        { "Insulation Test", "PL", 0 },
        { "insulation test", "EN", 0 },
        { "Test pętli wysokoprądowej", "PL", 1 },
        { "Test czasu wyzwalania RCD (automatyczny)", "PL", 3 },
        { "Test wyzwalania prądu RCD", "PL", 31 },
        { "Test ciągłości R2 ", "PL", 5 },
        { "Test izolacji", "PL", 6 },
        { "Test uziemienia", "PL", 8 },
        { "Napięcie L-N", "PL", 9 },
        { "Test sekwencji faz", "PL", 10 },
        { "Test ciągłości", "pl", 0 },
        { "Test", "PL", 0 },
        { "", "PL", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFluke::KindFromTestName(QString::fromUtf8(c.name), QString::fromUtf8(c.language)), c.kind)
            << c.name << " / " << c.language;
}
