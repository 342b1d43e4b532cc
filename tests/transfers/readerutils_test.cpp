/*
 * Checks the helpers that turn a meter's text into numbers, dates, descriptions and structure
 * positions, and that take a data file out of an archive. Most tests walk a local table of cases
 * and name the current row with SCOPED_TRACE, so a failure points at its text. One number table
 * serves two tests: the first compares results with expected values, the second compares two runs
 * made under different locales. The tests that change the locale or the time zone work on
 * process-wide state and have to put it back before the next test runs.
 */
#include "base/dataset/dataset.h"
#include "transfers/readerutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/datetext.h"
#include "base/zipentry.h"
#include "testzone.h"
#include "zipwriter.h"

#include <clocale>

namespace vorlix
{
namespace
{

    // One text as a meter writes it, the quantity it is read as, and the number wanted. The
    // quantity matters as much as the text: "287mA" read as Ik gives 0.287, because Ik is held in
    // A, while "30mA" read as Idn stays 30.
    struct ValueCase {
        // Read as UTF-8, since Ω takes more than one byte.
        const char* text;
        const char* quantity;
        // In the quantity's own unit; -1 marks a text that yields no number. "500kΩ" as Riso is
        // 500 / 1000 = 0.5, because Riso is held in MΩ, and "1.2kΩ" as Re is 1.2 * 1000 = 1200.
        double expected;
    };

    // The transfer's units: Riso MΩ, Zs/Re/R Ω, Id/Idn mA, Ik A, Td ms, voltages V.
    const ValueCase ValueCases[] = {
        { "0.45Ω", "Zs", 0.45 },
        { "0.45 Ω", "Zs", 0.45 },
        { ">999MΩ", "Riso", 999 },
        { "30mA", "Idn", 30 },
        { "6.1kA", "Ik", 6100 },
        { "24.5ms", "Td", 24.5 },
        { "24.5msec", "Td", 24.5 },
        { "230V", "Ul", 230 },
        { "AC0.5mA", "Idn", 0.5 },
        { "287mA", "Ik", 0.287 },
        { "0,30A", "Ik", 0.3 },
        { "#S27212.5#S272", "Re", 12.5 },
        { " 550 ", "Riso", 550 },
        // A prefix before the ohm unit scales into the quantity's unit.
        { "1.2kΩ", "Re", 1200 },
        // The unit written twice: the prefix is the one before the first.
        { "2kΩOhm", "Zs", 2000 },
        { "1.2 kOhm", "R", 1200 },
        { "2000 MOhm", "Riso", 2000 },
        { "1.1GΩ", "Riso", 1100 },
        { "500kΩ", "Riso", 0.5 },
        { "1.2k", "Re", 1200 },
        // No number: absent, never 0.
        { "1.234.5Ω", "R", -1 },
        { "MΩ", "Riso", -1 },
        { "---", "Zs", -1 },
        { "", "Zs", -1 },
        { "OK", "Re", -1 },
        { "1 000", "Riso", -1 },
        { "1.2k", "Ik", -1 },
        { "nan", "R", -1 },
    };

    // The tolerance absorbs the rounding that scaling by a prefix brings, yet still tells the
    // absent mark -1 from a real 0.
    TEST(Numbers, ParseReadingValue)
    {
        for (const ValueCase& c : ValueCases) {
            SCOPED_TRACE(std::string(c.text) + " as " + c.quantity);
            EXPECT_NEAR(
                ParseReadingValue(QString::fromUtf8(c.text), QLatin1String(c.quantity)), c.expected, 1e-9);
        }
    }

    // Spaces around the number and a minus sign are accepted, a second separator is not. The C
    // library's number parser takes "inf" as a value, so its refusal is checked on its own.
    TEST(Numbers, ReadDecimalTakesPointOrComma)
    {
        EXPECT_EQ(ReadDecimal(QStringLiteral("0,35")), 0.35);
        EXPECT_EQ(ReadDecimal(QStringLiteral("0.35")), 0.35);
        EXPECT_EQ(ReadDecimal(QStringLiteral(" -2 ")), -2);
        EXPECT_FALSE(ReadDecimal(QStringLiteral("1,2,3")));
        EXPECT_FALSE(ReadDecimal(QStringLiteral("inf")));
        // Leading zeros belong to a whole number, a letter in front does not, and an empty text
        // gives no number rather than 0.
        EXPECT_EQ(ReadWholeNumber(QStringLiteral("007")), 7);
        EXPECT_FALSE(ReadWholeNumber(QStringLiteral("A1")));
        EXPECT_FALSE(ReadWholeNumber(QString()));
    }

    // The same answers whatever the process's and Qt's locale say.
    TEST(Numbers, SameUnderPolishLocale)
    {
        // The baseline has to be taken before either locale changes, or the two runs would have
        // nothing to differ in.
        std::vector<double> plain;
        for (const ValueCase& c : ValueCases)
            plain.push_back(ParseReadingValue(QString::fromUtf8(c.text), QLatin1String(c.quantity)));
        // setlocale returns a pointer into storage that a later call may overwrite, so the name is
        // copied into a string before the next call.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        // Where pl_PL.UTF-8 is not installed this call returns null and leaves the C locale alone.
        // QLocale carries its own data, so Qt uses the Polish decimal comma either way.
        std::setlocale(LC_ALL, "pl_PL.UTF-8");
        // A default-constructed QLocale captures the current default, so it must be created before
        // setDefault replaces it.
        const QLocale savedQt;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        std::vector<double> polish;
        for (const ValueCase& c : ValueCases)
            polish.push_back(ParseReadingValue(QString::fromUtf8(c.text), QLatin1String(c.quantity)));
        ValueData reading;
        const QString normalized
            = NormalizeValueText(reading, QStringLiteral("0.35"), QStringLiteral("Riso"));
        // Both locales go back before the comparisons, so failure messages and later tests see the
        // original settings.
        QLocale::setDefault(savedQt);
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_EQ(plain, polish);
        // Closes the circle: the text normalized under the Polish locale holds a comma and must
        // read back as the same 0.35.
        EXPECT_EQ(ReadDecimal(normalized), 0.35);
    }

    // The function returns the cleaned text and changes the reading's notes as a side effect.
    // ">500,0" loses its sign in the text, and the sign moves to the notes as "Riso>", joined with
    // ", " when notes are already there. The unit is dropped, a prefix is multiplied out ("1.2kV"
    // gives "1200"), the decimal point becomes a comma, and a text without a number passes through
    // unchanged.
    TEST(Numbers, NormalizeValueText)
    {
        struct Case {
            const char* text;
            const char* notesBefore;
            const char* expected;
            const char* notesAfter;
        };
        const Case cases[] = {
            { ">500,0", "L-PE", "500,0", "L-PE, Riso>" },
            { ">500,0", "", "500,0", "Riso>" },
            { "0.35", "", "0,35", "" },
            { "500V", "", "500", "" },
            { "1.2kV", "", "1200", "" },
            { "Loop", "", "Loop", "" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // A fresh reading for each case, since notes left by the case before would be
            // extended.
            ValueData reading;
            reading.Notes = QString::fromUtf8(c.notesBefore);
            EXPECT_EQ(NormalizeValueText(reading, QString::fromUtf8(c.text), QStringLiteral("Riso")),
                QString::fromUtf8(c.expected));
            EXPECT_EQ(reading.Notes, QString::fromUtf8(c.notesAfter));
        }
    }

    // Eight parts are joined with ", " and absent ones leave no empty place behind. The seventh
    // works the other way round: "No" adds nothing, while both "Yes" and an absent value add the
    // note on swapped L-N wires. The eighth gains the prefix "Ud=".
    TEST(ReaderUtils, JoinKewDescription)
    {
        const QString e;
        EXPECT_EQ(JoinKewDescription(QStringLiteral("Loop"), e, e, e, e, e, QStringLiteral("No"), e), "Loop");
        EXPECT_EQ(JoinKewDescription(QStringLiteral("Loop"), e, e, e, e, e, e, e),
            QStringLiteral("Loop, Odwrócone przewody L-N"));
        EXPECT_EQ(JoinKewDescription(
                      QStringLiteral("Loop"), e, e, e, e, e, QStringLiteral("No"), QStringLiteral("50V")),
            QStringLiteral("Loop, Ud=50V"));
        EXPECT_EQ(
            JoinKewDescription(QStringLiteral("Auto"), QStringLiteral("AutoRCDTime"), QStringLiteral("30mA"),
                e, QStringLiteral("x1"), e, QStringLiteral("Yes"), QStringLiteral("25V")),
            QStringLiteral("Auto, AutoRCDTime, 30mA, x1, Odwrócone przewody L-N, Ud=25V"));
        // With no part present and the wires marked "No", the result is empty, without a stray
        // separator.
        EXPECT_EQ(JoinKewDescription(e, e, e, e, e, e, QStringLiteral("No"), e), QString());
    }

    // The parser fills its result in both outcomes and reports by its return value whether the
    // text was a date. A text that is no date gives today at midnight.
    TEST(Numbers, DateTimeOrToday)
    {
        // Serves in the table as the mark for "not a date". It is computed in the zone the test
        // started in, so it is not the value compared in the loop.
        const QDateTime midnight = WallClock(QDate::currentDate());
        struct Case {
            const char* text;
            QDateTime expected;
        };
        // Dotted dates take the day first, with one or two digits, and a space before the time; a
        // T is accepted after the dashed form but not after the dotted one. One bad part refuses
        // the whole text: "12.05.2023 25:15" gives today, not 12 May at midnight.
        const Case cases[] = {
            { "12.05.2023 10:15:00", WallClock(QDate(2023, 5, 12), QTime(10, 15)) },
            { "2.5.2023 8:05", WallClock(QDate(2023, 5, 2), QTime(8, 5)) },
            { "2023-05-12 10:15:30", WallClock(QDate(2023, 5, 12), QTime(10, 15, 30)) },
            { "2023-05-12", WallClock(QDate(2023, 5, 12)) },
            { "2023-05-12T10:15", WallClock(QDate(2023, 5, 12), QTime(10, 15)) },
            { "12.05.2023T10:15", midnight },
            { "12.05.2023 25:15", midnight },
            { "31.02.2023", midnight },
            { "05/12/2023", midnight },
            { "", midnight },
            // A meter without summer time: an hour the zone skips, kept as written.
            { "29.03.2026 02:30:00", WallClock(QDate(2026, 3, 29), QTime(2, 30)) },
            { "2026-03-08T02:15", WallClock(QDate(2026, 3, 8), QTime(2, 15)) },
        };
        for (const char* tz : test::SummerTimeZones) {
            const test::ScopedZone zone(tz);
            // Today in this zone: near midnight it is another day than where the test began.
            const QDateTime today = WallClock(QDate::currentDate());
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(tz) + " " + c.text);
                QDateTime result;
                // Whether the text was a date at all.
                EXPECT_EQ(ParseDateTimeOrToday(result, QString::fromUtf8(c.text)), c.expected != midnight);
                // A case marked with midnight is compared with the day computed inside the current
                // zone, the others with their own value.
                EXPECT_EQ(result, c.expected == midnight ? today : c.expected);
            }
        }
    }

    // A row's column B gives the level and column A its name. Reading level 1 keeps the number
    // above it (4), turns 7 into 1 and clears the deeper level from 2 to 0.
    TEST(ReaderUtils, StructLevelFromRow)
    {
        DataSet sheet;
        sheet.AddField(QStringLiteral("A"), FieldType::Text, 255);
        sheet.AddField(QStringLiteral("B"), FieldType::Text, 255);
        sheet.CreateDataSet();
        // Post leaves the appended row current, and that is the row the reader looks at. The level
        // is stored as text, so "x" can be tried too.
        auto row = [&](const char* name, const char* level) {
            sheet.Append();
            sheet.FieldByName(QStringLiteral("A")).SetValue(QString::fromUtf8(name));
            sheet.FieldByName(QStringLiteral("B")).SetValue(QString::fromUtf8(level));
            sheet.Post();
        };
        // Three levels, numbered 0 to 2. The starting numbers 4, 7 and 2 all differ from the
        // results for levels 1 and 2, so a level left alone cannot pass as one that was set or
        // cleared.
        MeterStructLevel position(3);
        position.SetNumber(0, 4);
        position.SetNumber(1, 7);
        position.SetNumber(2, 2);
        row("Rozdzielnia RG", "1");
        EXPECT_EQ(ReadStructLevelFromRow(sheet, position), 1);
        EXPECT_EQ(position.GetNumber(0), 4);
        EXPECT_EQ(position.GetNumber(1), 1);
        EXPECT_EQ(position.GetNumber(2), 0);
        EXPECT_EQ(position.GetName(1), QStringLiteral("Rozdzielnia RG"));
        // A level the position does not have is not written.
        for (const char* level : { "3", "-1", "x" }) {
            // "3" is one past the deepest level. The call answers -1 and the number set by the
            // good row stays at 1.
            row("Poza", level);
            EXPECT_EQ(ReadStructLevelFromRow(sheet, position), -1) << level;
            EXPECT_EQ(position.GetNumber(1), 1);
        }
    }

    // Numbers are handed out downwards: 1000000, then 999999, which leaves 999998 as the next one.
    // The field "Id" differs from "ID" just by case, and it neither receives a number nor uses one
    // up.
    TEST(ReaderUtils, NumberImportedRowsOnlyField_ID)
    {
        DataSet ds, other;
        Field& id = ds.AddField(QStringLiteral("ID"), FieldType::Integer);
        Field& lower = other.AddField(QStringLiteral("Id"), FieldType::Integer);
        int counter = 1000000;
        QVariant a, b, c(QStringLiteral("kept"));
        NumberImportedRows(id, a, counter);
        NumberImportedRows(id, b, counter);
        NumberImportedRows(lower, c, counter);
        EXPECT_EQ(a, QVariant(1000000));
        EXPECT_EQ(b, QVariant(999999));
        EXPECT_EQ(c, QVariant(QStringLiteral("kept")));
        EXPECT_EQ(counter, 999998);
    }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void function. A failure
    // here is recorded, but the calling test goes on.
    void writeZip(const QString& path, const char* entry, const QByteArray& content)
    {
        ASSERT_TRUE(test::WriteZip(path, { { QLatin1String(entry), content } }));
    }

    // Success returns the path of the extracted file and leaves the error empty; a refusal returns
    // an empty path and puts the reason into the error.
    TEST(ReaderUtils, UnzipDataEntry)
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(target);
        const QString good = dir.filePath(QStringLiteral("pomiary.zst"));
        writeZip(good, "Data", QByteArrayLiteral("arkusz"));
        QString error;
        const QString extracted = UnzipDataEntry(good, target, QStringLiteral("Data"), &error);
        EXPECT_EQ(extracted, QDir(target).filePath(QStringLiteral("Data")));
        EXPECT_TRUE(error.isEmpty());
        QFile file(extracted);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArrayLiteral("arkusz"));
        // Closed before the second extraction, because some platforms do not let an open file be
        // replaced.
        file.close();
        // Another entry by its name; a second extraction replaces the file.
        const QString padfx = dir.filePath(QStringLiteral("baza.padfx"));
        writeZip(padfx, "DataSource.padf", QByteArrayLiteral("<x/>"));
        EXPECT_EQ(UnzipDataEntry(padfx, target, QStringLiteral("DataSource.padf"), &error),
            QDir(target).filePath(QStringLiteral("DataSource.padf")));
        writeZip(good, "Data", QByteArrayLiteral("nowy"));
        ASSERT_EQ(UnzipDataEntry(good, target, QStringLiteral("Data"), &error), extracted);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The new content is shorter than the old, so a file overwritten without being truncated
        // would read "nowysz" here.
        EXPECT_EQ(file.readAll(), QByteArrayLiteral("nowy"));
        file.close();

        // Each refusal says why, naming the file; the entry's path never leaves the folder.
        const QString plain = dir.filePath(QStringLiteral("tekst.zst"));
        QFile text(plain);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("to nie jest archiwum");
        text.close();
        const QString other = dir.filePath(QStringLiteral("inne.zst"));
        // The entry's name climbs out of the folder. Asked for "Data", the archive has no such
        // entry; asked for the full "../Data", the content must still land inside the target
        // folder.
        writeZip(other, "../Data", QByteArrayLiteral("poza"));
        struct Case {
            QString archive;
            const char* entry;
            const char* says;
        };
        const Case cases[] = {
            { plain, "Data", "Plik tekst.zst nie jest archiwum ZIP lub jest uszkodzony." },
            { other, "Data", "Archiwum inne.zst nie zawiera pliku \"Data\"." },
            { dir.filePath(QStringLiteral("brak.zst")), "Data", "Nie znaleziono pliku" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.says);
            EXPECT_TRUE(UnzipDataEntry(c.archive, target, QLatin1String(c.entry), &error).isEmpty());
            // Compared by its beginning, since the message may go on, for example with the path.
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.says))) << error.toStdString();
        }
        EXPECT_EQ(UnzipDataEntry(other, target, QStringLiteral("../Data"), &error),
            QDir(target).filePath(QStringLiteral("Data")));

        // An entry beyond the cap is refused whatever its header claims.
        QByteArray big;
        // The entry now holds "nowy", four bytes, one more than the cap of 3 given here.
        ASSERT_FALSE(ReadArchiveEntry(good, QStringLiteral("Data"), &big, &error, 3));
        EXPECT_TRUE(error.contains(QStringLiteral("za duży"))) << error.toStdString();
    }

} // namespace
} // namespace vorlix
