// The Amprobe export: its lines, its value texts and its test steps, and the
// Megger PAT 450 value texts and test names.

#include "base/datetext.h"
#include "pat/amprobe.h"
#include "pat/patimport.h"
#include "testzone.h"

#include <QLocale>
#include <QStringEncoder>

#include <clocale>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Handed to the step reader as its verdict texts; "Nie badano" and the cord states are not passed
// in, so they come from the reader itself.
const QString Yes = QStringLiteral("Tak");
const QString No = QStringLiteral("Nie");

// Builds a full export line with the steps placed where the reader starts looking for codes, and
// pads it to Count fields as ReadAmprobeCsv would deliver it.
QStringList lineWithSteps(const QStringList& steps)
{
    QStringList line;
    for (int i = 0; i < AmprobeField::FirstStep; ++i)
        line.append(QString());
    line += steps;
    while (line.size() < AmprobeField::Count)
        line.append(QString());
    return line;
}

// An expected row; -1 stands for a value or limit that is missing or not readable.
PatResultRow row(const char* circuit, double v1, double v2, const char* unit, const char* relation, const QString& result)
{
    PatResultRow r;
    r.circuit = QString::fromUtf8(circuit);
    r.value1 = v1;
    r.value2 = v2;
    r.string1 = QString::fromUtf8(unit);
    r.string2 = QString::fromUtf8(relation);
    r.result = result;
    return r;
}

// Flattens rows to text so that one comparison covers their number, order and six fields, and a
// failure prints them. Numbers pass through arg(), which keeps six significant digits and ignores
// the locale.
std::string text(const std::vector<PatResultRow>& rows)
{
    QStringList out;
    for (const PatResultRow& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(r.circuit)
                   .arg(r.value1)
                   .arg(r.value2)
                   .arg(r.string1, r.string2, r.result);
    return out.join(QLatin1Char('\n')).toStdString();
}

TEST(AmprobeSteps, EachKindGivesItsRow)
{
    struct Case {
        const char* name;
        QStringList steps;
        std::vector<PatResultRow> rows;
    };
    const QString notTested = QStringLiteral("Nie badano");
    // A recognised code takes a fixed number of fields, and the search goes on behind them: RPE
    // takes five, so a VISUAL_STEP at the fourth is skipped and one at the sixth is read. A limit
    // counts as met when equal, 0.3 against 0.3. NO_TRIP leaves both values at -1 despite the 300
    // beside it, and its verdict depends on the test: failed at rated current, passed at half of
    // it.
    const Case cases[] = {
        { "no steps", {}, {} },
        { "lower-case code is no code", { "visual_step", "VISUAL_STEP", "ok" },
            { row("Oględziny zewnętrzne", -1, -1, "", "", Yes) } },
        { "visual X", { "VISUAL_STEP", "X" }, { row("Oględziny zewnętrzne", -1, -1, "", "", notTested) } },
        { "visual fail", { "VISUAL_STEP", "FAIL" }, { row("Oględziny zewnętrzne", -1, -1, "", "", No) } },
        { "RPE within, next code five fields on",
            { "RPE_STEP", "0.15", "0.3", "VISUAL_STEP", "x", "VISUAL_STEP", "OK" },
            { row("Ciągłość przewodu PE", 0.15, 0.3, "Ohm", "<=", Yes),
                row("Oględziny zewnętrzne", -1, -1, "", "", Yes) } },
        { "RPE at the limit", { "RPE_STEP", "0.3", "0.3" }, { row("Ciągłość przewodu PE", 0.3, 0.3, "Ohm", "<=", Yes) } },
        { "RISO below", { "RISO_STEP", "0.5", "1" }, { row("Rezystancja izolacji", 0.5, 1, "MOhm", ">=", No) } },
        { "RISO X is not tested", { "RISO_STEP", "X", "1" },
            { row("Rezystancja izolacji", -1, -1, "MOhm", ">=", notTested) } },
        { "RPE unreadable with a limit", { "RPE_STEP", "abc", "0.3" },
            { row("Ciągłość przewodu PE", -1, 0.3, "Ohm", "<=", No) } },
        { "NO_TRIP at rated current fails", { "PRCD_AC_IN_STEP", "NO_TRIP", "300" },
            { row("Pomiar czasu zadziałania PRCD (AC In)", -1, -1, "ms", "<=", No) } },
        { "NO_TRIP at half passes", { "PRCD_AC_IN-half_STEP", "no_trip", "300" },
            { row("Pomiar czasu zadziałania PRCD (AC In/2)", -1, -1, "ms", "<=", Yes) } },
        { "cord crossed", { "Cord_status_STEP", "crossed" },
            { row("Sprawdznie połączeń przewodu", -1, -1, "", "", QStringLiteral("Skrzyżowany")) } },
        { "cord X", { "Cord_status_STEP", "X" }, { row("Sprawdznie połączeń przewodu", -1, -1, "", "", No) } },
        { "pass/fail width two", { "PRCD_varistor_STEP", "FAIL", "PRCD_crossed_STEP", "OK" },
            { row("Pomiar PRCD varistor ", -1, -1, "", "", No), row("Pomiar PRCD crossed", -1, -1, "", "", Yes) } },
        { "reading", { "PIL_true_power_STEP", "1200" }, { row("Pomiar mocy czynnej", 1200, -1, "W", "", Yes) } },
        { "reading X", { "PIL_true_power_STEP", "X" }, { row("Pomiar mocy czynnej", -1, -1, "W", "", "") } },
        { "clamp in amperes", { "Clamp_STEP", "250 mA", "0.5" },
            { row("Pomiar prądu metodą cęgową", 0.25, 0.5, "A", "<=", Yes) } },
        { "code inside a group is skipped", { "RPE_STEP", "0.1", "0.3", "VISUAL_STEP", "OK" },
            { row("Ciągłość przewodu PE", 0.1, 0.3, "Ohm", "<=", Yes) } },
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the cases share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(AmprobeTestSteps(lineWithSteps(c.steps), Yes, No)), text(c.rows));
    }
}

TEST(AmprobeSteps, ACodeInTheLastFieldsReadsMissingFieldsAsEmpty)
{
    QStringList line = lineWithSteps({});
    // The verdict field would lie past the end of the line. It must count as empty, which reads as
    // "Nie badano", and not be fetched out of range.
    line[AmprobeField::Count - 1] = QStringLiteral("VISUAL_STEP");
    EXPECT_EQ(text(AmprobeTestSteps(line, Yes, No)),
        text({ row("Oględziny zewnętrzne", -1, -1, "", "", QStringLiteral("Nie badano")) }));
    // The code moves one field forward and the 12 replaces the old code. The value is now present
    // but the limit is not: it becomes -1, and a reading without a limit passes.
    line[AmprobeField::Count - 2] = QStringLiteral("SELV_STEP");
    line[AmprobeField::Count - 1] = QStringLiteral("12");
    EXPECT_EQ(text(AmprobeTestSteps(line, Yes, No)), text({ row("Pomiar napięcia SELV", 12, -1, "V", "<=", Yes) }));
}

TEST(AmprobeValues, UnitsAndSeparatorsWhateverTheLocale)
{
    struct Case {
        const char* text;
        const char* unit;
        double value;
    };
    // The prefix is applied when the wanted unit is the base unit: "0.45 MOHM" in OHM is 450000,
    // and 12.3 mA in A is 0.0123. With no unit asked the number stays as it is, and 1.2 A asked in
    // mA is not scaled up. A lone comma is a decimal sign in "0,45", but with a unit behind it, or
    // next to a point, the text gives -1.
    const Case cases[] = {
        { "0.45 MOHM", "OHM", 450000 }, { "0.45 MOHM", "", 0.45 }, { "12.3 mA", "A", 0.0123 },
        { "1.2 A", "mA", 1.2 }, { "100 VA", "", 100 }, { ">299.9MOHM", "", 299.9 }, { "0,45 Ohm", "", -1 },
        { "", "", -1 }, { "1.234.5", "", -1 }, { "1,234.5", "", -1 }, { "0,45", "", 0.45 }, { "<0.01 OHM", "", 0.01 },
        { "PASS", "", -1 },
    };
    auto check = [&cases](const char* locale) {
        SCOPED_TRACE(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_DOUBLE_EQ(ParseValueInUnit(QString::fromUtf8(c.text), QString::fromUtf8(c.unit)), c.value);
        }
    };
    // Keeps Qt's default locale for the end of the test: both locale settings are global and would
    // leak into later tests.
    const QLocale kept;
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    check("C");
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    check("pl_PL");
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(kept);
}

TEST(AmprobeFile, QuotedCommasBomsAndCodePages)
{
    std::vector<QStringList> lines;
    QString problem;
    // One input for four rules: the byte order mark is not part of the first field, a comma inside
    // quotes does not split, the blank line is dropped, and the short last line is filled up with
    // empty fields.
    const QByteArray utf8 = "\xEF\xBB\xBF\"K1\",\"Wiertarka, stara\",S,L,D,Jan,15.03.2019 14:22:05,T,Typ,PCII\r\n"
                            "\r\n"
                            "K2,A2\r\n";
    ASSERT_TRUE(ReadAmprobeCsv(utf8, &lines, &problem)) << problem.toStdString();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), AmprobeField::Count);
    EXPECT_EQ(lines[0][AmprobeField::ClientCode], "K1");
    EXPECT_EQ(lines[0][AmprobeField::ApplianceCode], "Wiertarka, stara");
    EXPECT_EQ(lines[0][AmprobeField::ProtectionClass], "PCII");
    EXPECT_EQ(lines[1][AmprobeField::ApplianceCode], "A2");
    EXPECT_EQ(lines[1][AmprobeField::Count - 1], "");

    // No mark and bytes that are not valid UTF-8: the reader has to fall back to windows-1250. The
    // UTF-16 text after it is recognised by its mark.
    QStringEncoder cp1250("windows-1250");
    ASSERT_TRUE(ReadAmprobeCsv(cp1250(QStringLiteral("Zakład,Piła łańcuchowa")), &lines, &problem));
    EXPECT_EQ(lines.at(0)[AmprobeField::ApplianceCode], QStringLiteral("Piła łańcuchowa"));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    ASSERT_TRUE(ReadAmprobeCsv(utf16(QStringLiteral("Żuraw,Ścisk")), &lines, &problem));
    EXPECT_EQ(lines.at(0)[AmprobeField::ClientCode], QStringLiteral("Żuraw"));

    // 170 fields are cut to Count; the last one kept is "159", so Count is 160. The field of 300
    // characters is cut to 255.
    QStringList many;
    for (int i = 0; i < 170; ++i)
        many << QString::number(i);
    many[1] = QString(300, QLatin1Char('x'));
    ASSERT_TRUE(ReadAmprobeCsv(many.join(QLatin1Char(',')).toUtf8(), &lines, &problem));
    EXPECT_EQ(lines.at(0).size(), AmprobeField::Count);
    EXPECT_EQ(lines.at(0).last(), "159");
    EXPECT_EQ(lines.at(0)[1].size(), 255);

    // The line is named once.
    EXPECT_FALSE(ReadAmprobeCsv("Firma,Urządzenie\r\n\"open,quote\r\n", &lines, &problem));
    EXPECT_EQ(problem, QStringLiteral("Niezamknięty cudzysłów w wierszu 2"));
}

TEST(AmprobeFile, DatesAndClasses)
{
    EXPECT_EQ(AmprobeDateTime(QStringLiteral("15.03.2019 14:22:05")),
        WallClock(QDate(2019, 3, 15), QTime(14, 22, 5)));
    // Day and month may have one digit and the time may be missing. A text that is no date gives
    // today's date and no error.
    EXPECT_EQ(AmprobeDateTime(QStringLiteral("5.3.2019")), WallClock(QDate(2019, 3, 5)));
    EXPECT_EQ(AmprobeDateTime(QStringLiteral("brak")), WallClock(QDate::currentDate()));
    {
        // A tester's clock without summer time, in the hour Poland skips.
        const test::ScopedZone zone("Europe/Warsaw");
        // Clocks there jump from 2:00 to 3:00 that night, so 2:30 does not exist as local time.
        // The expected value keeps the reading as written, with or without seconds, and is not
        // shifted by an hour.
        EXPECT_EQ(AmprobeDateTime(QStringLiteral("29.3.2026 2:30:00")),
            WallClock(QDate(2026, 3, 29), QTime(2, 30)));
        EXPECT_EQ(
            AmprobeDateTime(QStringLiteral("29.3.2026 2:30")), WallClock(QDate(2026, 3, 29), QTime(2, 30)));
    }
    const std::pair<const char*, const char*> classes[]
        = { { "PCI", "I" }, { "PCI-H", "I" }, { "PCII", "II" }, { "PCIII", "III" }, { "pcii", "I" }, { "", "I" } };
    for (const auto& [protection, expected] : classes)
        EXPECT_EQ(AmprobeApplianceClass(QString::fromUtf8(protection)), QString::fromUtf8(expected)) << protection;
}

TEST(MeggerValues, NamesAndMeasurements)
{
    // A leading ">" is dropped and the number is taken as it stands in MΩ or Ω, without scaling. A
    // kΩ reading is not accepted and gives -1, like a text without a number.
    EXPECT_DOUBLE_EQ(MeggerValue(QStringLiteral(">299MΩ")), 299);
    EXPECT_DOUBLE_EQ(MeggerValue(QStringLiteral("0.12Ω")), 0.12);
    EXPECT_DOUBLE_EQ(MeggerValue(QStringLiteral("12kΩ")), -1);
    EXPECT_DOUBLE_EQ(MeggerValue(QStringLiteral("PASS")), -1);
    // Test index, subtype and expected name. A subtype without a name of its own falls back to the
    // general one: 2 with 0 has no current in its name, 9 with 3 is plain "RCD". An unknown index
    // such as 7 gives "Inny pomiar".
    const std::tuple<int, int, const char*> names[] = { { 1, 7, "Oględziny zewnętrzne" },
        { 2, 1, "Ciągłość uziemienia 10A" }, { 2, 2, "Ciągłość uziemienia 25A" }, { 2, 0, "Ciągłość uziemienia" },
        { 4, 2, "Rezystancja izolacji 500V" }, { 5, 3, "Prąd upływu zastępczy" }, { 5, 4, "Prąd upływu" },
        { 8, 1, "Biegunowość IEC" }, { 9, 2, "RCD 30mA" }, { 9, 3, "RCD" }, { 7, 1, "Inny pomiar" } };
    for (const auto& [index, subtype, name] : names)
        EXPECT_EQ(IndividualTestName(index, subtype), QString::fromUtf8(name)) << index << "/" << subtype;
}

} // namespace
