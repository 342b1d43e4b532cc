// The Megger driver: recognition, report download and report decoding on
// report fixtures.

#include "base/scriptedseriallink.h"
#include "meters/megger.h"
#include "metertestsupport.h"
#include "scripts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

using metertest::Timeouts;

// A negative keepLines returns the fixture whole. The open check is an EXPECT because ASSERT needs
// a function returning void, so a missing file is reported and the test goes on with empty text.
QByteArray report(const char* file, int keepLines = -1)
{
    QFile f(QStringLiteral(VORLIX_METER_FIXTURES "/megger/") + QLatin1String(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QByteArray text = f.readAll();
    // The cut gives a report that breaks off after a whole line. The join puts no newline behind
    // the last kept line, so one is added back; a count of 0 leaves a single newline.
    if (keepLines >= 0)
        text = text.split('\n').mid(0, keepLines).join('\n') + '\n';
    return text;
}

// Runs the real Identify and ReadResult so that DecodeRecord finds its input where a download
// leaves it. The link ends with this function, so callers may only decode and query the returned
// driver. The text must stay within 1023 bytes, the most ReadResult returns in the download test,
// or the size check here fails.
std::unique_ptr<TMegger> withReport(const QByteArray& text)
{
    ScriptedSerialLink link;
    link.expect("i", sim::MeggerIdReply("MFT1845", "101"));
    link.expect("d", text);
    auto megger = std::make_unique<TMegger>(Timeouts);
    EXPECT_TRUE(megger->Identify(link));
    EXPECT_EQ(megger->ReadResult(link, 0), text.size());
    return megger;
}

// Turns the seven step times into one string, so a mismatch shows the whole row at once; an unset
// step appears as -1.
QString joined(const std::array<double, 7>& values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('|'));
}

} // namespace

TEST(MeggerIdentify, ModelAndSerialLines)
{
    // Model 0 means not recognised. Name and serial come from the first two lines whatever the
    // model: MFT1730 fills both and is still refused. A reply naming both models counts as
    // MFT1835, code 1. Blank lines in front are not skipped, so the row starting with two of them
    // has an empty name and model 0. A lone carriage return ends a line too, and the stray spaces
    // and control character around the text are dropped.
    const struct {
        QByteArray reply;
        int model;
        QString name, serial;
    } cases[] = {
        { "Instrument type: MFT1835\r\nSerial number: 101234\r\n", 1, "Typ: MFT1835", "SN: 101234" },
        { "Instrument type: MFT1845\nSerial number: 7\n", 2, "Typ: MFT1845", "SN: 7" },
        { "  Instrument type: MFT1845 \x01\rSerial number: 8\r", 2, "Typ: MFT1845", "SN: 8" },
        { "Instrument type: MFT1845", 2, "Typ: MFT1845", "" },
        { "MFT1845 MFT1835\r\nx\r\n", 1, "MFT1845 MFT1835", "x" },
        { "Instrument type: MFT1730\r\nSerial number: 9\r\n", 0, "Typ: MFT1730", "SN: 9" },
        { "\r\n\r\nInstrument type: MFT1845\r\n", 0, "", "" },
        { "", 0, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        ScriptedSerialLink link;
        link.expect("i", c.reply, 50);
        QStringList shown;
        TMegger megger(Timeouts, [&](const QString& text) { shown << text; });
        EXPECT_EQ(megger.Identify(link), c.model != 0);
        EXPECT_EQ(megger.ModelCode, c.model);
        EXPECT_EQ(megger.ModelName, c.name);
        EXPECT_EQ(megger.SerialNumber, c.serial);
        // The display is called once for a reply with content, recognised or not, and stays
        // untouched for an empty one.
        EXPECT_EQ(shown.size(), c.reply.isEmpty() ? 0 : 1);
        EXPECT_EQ(megger.Problems.size(), c.model == 0 ? 1 : 0);
        EXPECT_EQ(link.written(), "i");
        // The time is the same for every row, the empty reply included, so it does not depend on
        // what arrives.
        EXPECT_EQ(link.elapsedMs(), 100);
        EXPECT_EQ(link.baudRate(), 19200);
        EXPECT_TRUE(link.rts());
    }
    TMegger megger(Timeouts);
    ScriptedSerialLink link;
    link.expect("i", "Instrument type: MFT1835\r\nSerial number: 1\r\n");
    std::ignore = megger.Identify(link);
    EXPECT_EQ(megger.ModelName, "Typ: MFT1835"); // no display given: nothing shown, nothing fails
}

TEST(MeggerDownload, ReportsUntilTheEndText)
{
    ScriptedSerialLink link;
    TMegger megger(Timeouts);
    // Before Identify has succeeded, ReadResult returns 0 and sends nothing.
    EXPECT_EQ(megger.ReadResult(link, 0), 0);
    EXPECT_EQ(link.written(), "");

    link.expect("i", sim::MeggerIdReply("MFT1835", "1"));
    // Longer than the driver takes: 1023 of the 1500 bytes are kept, and index 1023 holds the
    // terminating zero.
    link.expect("d", QByteArray(1500, 'A'));
    link.expect("n", "short");
    // The end text is found behind other characters as well, and the reply then counts as length
    // 0.
    link.expect("n", "...All results downloaded");
    link.expect("n", "");
    ASSERT_TRUE(megger.Identify(link));
    EXPECT_EQ(megger.ReadResult(link, 0), 1023);
    EXPECT_EQ(megger.ReplyBuffer.at(1023), '\0');
    EXPECT_EQ(megger.ReadResult(link, 1), 5);
    // Building the array from a plain pointer stops at the first zero byte, so this also proves
    // that the shorter reply was terminated.
    EXPECT_EQ(QByteArray(megger.ReplyBuffer.constData()), "short"); // nothing of the longer reply before it
    EXPECT_EQ(megger.ReadResult(link, 2), 0);
    EXPECT_EQ(megger.ReadResult(link, 3), 0);
    const qint64 before = link.elapsedMs();
    EXPECT_EQ(megger.EndSession(link), 0);
    EXPECT_EQ(link.elapsedMs() - before, 200 + 100);
    // Index 0 sends d and the later ones send n. The third n goes out after the end text was seen,
    // so stopping the download is left to the caller.
    EXPECT_EQ(link.written(), "idnnnx");
}

// A report is read to its end: late, or paused inside, it is still one
// report; the end text and silence are told apart.
TEST(MeggerDownload, AReportIsReadToItsEnd)
{
    const QByteArray report = sim::MeggerReports(1).first(); // insulation, nine lines
    // Cutting in front of the test type leaves a piece that has a header but cannot be decoded.
    const qsizetype middle = report.indexOf("Test Type");
    // The first number of a piece is its delay. A report starting after 2500, or resuming after a
    // gap of 700, must come back as one piece with its full length. The last two rows both return
    // length 0 and differ only in the end flag.
    const struct {
        const char* what;
        QList<ScriptedSerialLink::Piece> pieces;
        int length;
        bool end;
    } cases[] = {
        { "at once", { { 5, report } }, int(report.size()), false },
        { "late", { { 2500, report } }, int(report.size()), false },
        { "paused inside", { { 5, report.left(middle) }, { 700, report.mid(middle) } }, int(report.size()), false },
        { "cut short", { { 5, report.left(middle) } }, int(middle), false },
        { "the end text", { { 5, "All results downloaded\r\n" } }, 0, true },
        { "silent", {}, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedSerialLink link;
        link.expect("i", sim::MeggerIdReply("MFT1845", "1"));
        link.expect("d", c.pieces);
        // This reply has eight bytes, the length expected at the end of the loop; leftovers of the
        // first reply would make it longer.
        link.expect("n", "Job: 1\r\n");
        TMegger megger(Timeouts);
        ASSERT_TRUE(megger.Identify(link));
        EXPECT_EQ(megger.ReadResult(link, 0), c.length);
        EXPECT_EQ(megger.AllResultsDownloaded, c.end);
        // Only the full report decodes. The cut one returns its bytes from ReadResult, so a
        // positive length alone does not mean a usable record.
        EXPECT_EQ(megger.DecodeRecord(), c.length == report.size());
        // Nothing of this reply is left to spoil the next one.
        EXPECT_EQ(megger.ReadResult(link, 1), 8);
    }
}

TEST(MeggerReport, Fixtures)
{
    using Fields = std::map<std::string, double>;
    // A lines value of -1 takes the whole fixture; 7, 8 or 22 cuts it short, which leaves kind -1
    // and no measured values. The levels column holds number/type for three levels and is filled
    // even then. In earth.txt the board is missing, hence -1/2 between 3/0 and 4/3. For the timed
    // RCD rows Id is Idn times the multiplier: half of 30 is 15, twice 300 is 600, five times 100
    // is 500.
    const struct {
        const char* file;
        int lines;
        bool decoded;
        int kind;
        Fields values;
        QString note0;
        QString levels;
    } cases[] = {
        { "earth.txt", -1, true, 8,
            { { "Re", 15.5 }, { "Job", 3 }, { "Test", 12 }, { "Board", -1 }, { "Circuit", 4 } }, "",
            "3/0 -1/2 4/3" },
        { "loop_noTripZref.txt", -1, true, 1, { { "Zs", 0.35 }, { "Ik", 657 }, { "Board", 3 } }, "",
            "1/0 3/2 4/3" },
        { "loop_noTripZref.txt", 8, false, -1, {}, "", "1/0 3/2 4/3" },
        { "loop_standardR1R2.txt", -1, true, 1, { { "Zs", 0.12 } }, "", "1/0 3/2 6/3" },
        { "loop_standardR1R2.txt", 7, false, -1, {}, "", "1/0 3/2 6/3" },
        { "loop_below.txt", -1, true, 1, { { "Ik", 6000 } }, "Zs<, Ik>", "1/0 3/2 7/3" },
        { "insulation.txt", -1, true, 6, { { "Uiso", 500 }, { "Riso", 999 } }, "Riso>", "2/0 1/2 2/3" },
        { "rcd_time_half.txt", -1, true, 3,
            { { "Ud", 1.2 }, { "Td", 38 }, { "Idn", 30 }, { "Id", 15 }, { "Phase", 0 }, { "RcdType", 1 } },
            "", "2/0 1/2 3/3" },
        { "rcd_time_one.txt", -1, true, 3,
            { { "Ud", 1.4 }, { "Td", 41.5 }, { "Idn", 30 }, { "Id", 30 }, { "Phase", 0 }, { "RcdType", 4 } },
            "", "2/0 1/2 3/3" },
        { "rcd_time_two.txt", -1, true, 3,
            { { "Ud", 1.3 }, { "Td", 22 }, { "Idn", 300 }, { "Id", 600 }, { "Phase", -1 }, { "RcdType", 3 } },
            "", "2/0 1/2 3/3" },
        { "rcd_time_five.txt", -1, true, 3,
            { { "Ud", 1.1 }, { "Td", 12 }, { "Idn", 100 }, { "Id", 500 }, { "Phase", 180 },
                { "RcdType", 2 } },
            "", "2/0 1/2 3/3" },
        { "rcd_auto.txt", -1, true, 7,
            { { "Ud", 50 }, { "Td", 150 }, { "Idn", 30 }, { "Phase", -1 }, { "RcdType", 0 } },
            "1/2xIn, 0 stopni, Idn>", "4/0 2/2 5/3" },
        { "rcd_auto.txt", 22, false, -1, {}, "", "4/0 2/2 5/3" },
        { "rcd_ramp.txt", -1, true, 3,
            { { "Ud", 0.8 }, { "Id", 21 }, { "Idn", 30 }, { "Phase", 0 }, { "RcdType", 0 } }, "",
            "4/0 2/2 6/3" },
        { "long_header.txt", -1, true, 1, { { "Zs", 1.5 }, { "Job", -1 } }, "", "-1/0 2/2 3/3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.lines);
        const QByteArray text = report(c.file, c.lines);
        auto megger = withReport(text);
        EXPECT_EQ(megger->DecodeRecord(), c.decoded);
        const RecordMegger& d = megger->Decoded;
        EXPECT_EQ(d.Kind, c.kind);
        // The loop below walks this map, so a name used in a row has to be listed here to be
        // compared.
        const Fields actual { { "Zs", d.Zs }, { "Ik", d.Ik }, { "Riso", d.Riso }, { "Uiso", d.Uiso },
            { "Idn", d.Idn }, { "Ud", d.Ud }, { "Td", d.Td }, { "Id", d.Id }, { "Re", d.Re }, { "R", d.R },
            { "Phase", d.PhaseAngle }, { "RcdType", d.RcdType }, { "Job", d.Job }, { "Test", d.TestNumber },
            { "Board", d.Board }, { "Circuit", d.Circuit } };
        for (const auto& [name, value] : actual) {
            const auto it = c.values.find(name);
            if (it != c.values.end()) {
                // A measured quantity the row leaves out must be -1, so a value decoded into the
                // wrong field is caught. The six names excluded below are compared only when the
                // row lists them.
                EXPECT_DOUBLE_EQ(value, it->second) << name;
            } else if (name != "Job" && name != "Test" && name != "Board" && name != "Circuit"
                && name != "Phase" && name != "RcdType") {
                EXPECT_EQ(value, -1) << name;
            }
        }
        EXPECT_EQ(megger->GetNotes(0), c.note0);
        QStringList levels;
        for (int i = 0; i < 3; ++i)
            levels << QStringLiteral("%1/%2")
                          .arg(megger->StructLevel.GetNumber(i))
                          .arg(megger->StructLevel.GetType(i));
        EXPECT_EQ(levels.join(QLatin1Char(' ')), c.levels);
        // The expected text is the first four report lines joined with slashes and cut to 245
        // characters. It is built with the driver's own text helpers, so this checks the assembly
        // and not the character decoding.
        EXPECT_EQ(megger->GetDescription(),
            TMegger::SplitLines(TMegger::MeterText(text)).mid(0, 4).join('/').left(245));
        EXPECT_LE(megger->GetDescription().size(), 245);
        EXPECT_EQ(megger->GetTableKind(), 0);
    }
}

TEST(MeggerReport, AutoTestStepsAndTheirNotes)
{
    auto megger = withReport(report("rcd_auto.txt"));
    ASSERT_TRUE(megger->DecodeRecord());
    EXPECT_EQ(joined(megger->Decoded.RcdTimes), "150|25|300|20|21|10|11");
    // Entry i describes the same step as RcdTimes[i]. Entry 0 also carries the notes of ordinary
    // values, here Idn>, while the mark on RCDt3 lands in entry 2.
    const QString notes[] = { "1/2xIn, 0 stopni, Idn>", "1xIn, 0 stopni", "1xIn, 180 stopni, RCDt3>",
        "2xIn, 0 stopni", "2xIn, 180 stopni", "5xIn, 0 stopni", "5xIn, 180 stopni" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(megger->GetNotes(i), notes[i]) << i;
    EXPECT_EQ(megger->GetNotes(-1), "");
    EXPECT_EQ(megger->GetNotes(7), "");
    // The next report starts clean.
    auto next = withReport(report("rcd_ramp.txt"));
    // Buffer and length belong together and are replaced as a pair. Reusing the driver that
    // decoded the auto test shows that DecodeRecord clears the old times, notes and Td, which was
    // 150.
    megger->ReplyBuffer = next->ReplyBuffer;
    megger->ReplyLength = next->ReplyLength;
    ASSERT_TRUE(megger->DecodeRecord());
    EXPECT_EQ(joined(megger->Decoded.RcdTimes), "-1|-1|-1|-1|-1|-1|-1");
    EXPECT_EQ(megger->GetNotes(2), "");
    EXPECT_EQ(megger->Decoded.Td, -1);
}

TEST(MeggerReport, ValueLines)
{
    // A value above the range keeps its limit and gets a note, so >999 gives 999. One below the
    // range gives -1 and a note, and with both signs the result is -1 too. A comma works as
    // decimal point. A trailing unit, a missing colon or a second colon makes the line unusable,
    // which gives -1 without a note.
    const struct {
        const char* line;
        const char* name;
        double value;
        QString note;
    } cases[] = {
        { "Riso: >999", "Riso", 999, "Riso>" },
        { "Zs: <0.01", "Zs", -1, "Zs<" },
        { "Zs: 0,35", "Zs", 0.35, "" },
        { "Idn:  0.03 \t", "Idn", 0.03, "" },
        { "Ud: 1.2.3", "Ud", -1, "" },
        { "Zs: 12 Ohm", "Zs", -1, "" },
        { "Zs 12", "Zs", -1, "" },
        { "", "Zs", -1, "" },
        { "Label: x: 5", "Zs", -1, "" },
        { "a:b: 5", "Zs", -1, "" },
        { "Ik: > 6000", "Ik", 6000, "Ik>" },
        { "Ik: <>5", "Ik", -1, "Ik>, Ik<" },
        { "RCDt4: 20", "RCDt4", 20, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TMegger megger(Timeouts);
        EXPECT_DOUBLE_EQ(
            megger.ParseValueLine(QString::fromUtf8(c.line), QString::fromUtf8(c.name)), c.value);
        EXPECT_EQ(megger.GetNotes(0), c.note);
    }
    TMegger megger(Timeouts);
    // The digit in the name picks the entry: RCDt3 goes to index 2. The step text is set even when
    // the line has no value, as RCDt7 shows next.
    megger.ParseValueLine(QStringLiteral("RCDt3: >300"), QStringLiteral("RCDt3"));
    EXPECT_EQ(megger.GetNotes(2), "1xIn, 180 stopni, RCDt3>");
    megger.ParseValueLine(QStringLiteral("no colon"), QStringLiteral("RCDt7"));
    EXPECT_EQ(megger.GetNotes(6), "5xIn, 180 stopni");
}

TEST(MeggerReport, ValuesAndNodeNames)
{
    using namespace MeterQuantity;
    TMegger megger(Timeouts);
    RecordMegger& d = megger.Decoded;
    EXPECT_EQ(megger.GetValue(Riso), -1);
    // Different numbers in the fields make a mix-up between two quantities visible.
    d.Riso = 550, d.Uiso = 2, d.Zs = 3, d.Ik = 4, d.Idn = 5, d.Id = 6, d.Td = 7, d.Ud = 8, d.Re = 9;
    // Riso is divided by a million, so 550 becomes 0.00055, but an unset Riso stays -1, as checked
    // above. R is a known code left unset and gives -1; codes the driver does not serve give 0.
    const std::pair<int, double> values[] = { { Riso, 0.00055 }, { Uiso, 2 }, { Zs, 3 }, { Ik, 4 },
        { Idn, 5 }, { Id, 6 }, { td, 7 }, { Ud, 8 }, { Re, 9 }, { R, -1 }, { Rs, 0 }, { 1006, 0 }, { 0, 0 } };
    for (const auto& [code, value] : values)
        EXPECT_DOUBLE_EQ(megger.GetValue(code), value) << code;

    // Type -1 names the root. The number is appended only when positive, so 0 and -2 leave the
    // bare name, and types without a name of their own show their type number instead.
    const struct {
        int type, number;
        QString name;
    } names[] = { { -1, 0, "Wyniki pomiarów" }, { 0, 1, "Obiekt 1" }, { 2, 2, "Rozdzielnica 2" },
        { 3, 0, "Obwód" }, { 1, 4, "Typ nr 1 4" }, { 5, 0, "Typ nr 5" }, { 3, -2, "Obwód" } };
    for (const auto& n : names)
        EXPECT_EQ(megger.GetLevelName(n.type, n.number), n.name);
}
