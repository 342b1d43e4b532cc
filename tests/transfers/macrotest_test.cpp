/*
 * Checks the Macrotest workbook import at two depths. The first test hands hand-built sheet rows
 * straight to the row reader and compares the readings as text, so a wrong source column shows up
 * as a wrong number. The file tests run whole archives through ReadMeterFile or MeterFileImport
 * against a store and read the result back with SQL. Those that expect a refusal or a break take a
 * snapshot of the transfer rows first and compare it afterwards, because a failed import must
 * leave nothing behind.
 */
#include "transfers/meterfileimport.h"
#include "transfers/meterfilereader.h"
#include "transferstest.h"

#include <QDir>

namespace vorlix::test
{
namespace
{

    // Turns a spreadsheet column name into a zero-based index by reading it as a base-26 number
    // whose digits run from A=1 to Z=26. "A" gives 0, and "AF" gives 1*26+6-1 = 31. The letters
    // must be capitals, and an empty name gives -1, which is no valid index.
    int Col(const QString& letters)
    {
        int index = 0;
        for (const QChar ch : letters)
            index = index * 26 + (ch.unicode() - 'A' + 1);
        return index - 1;
    }

    // Builds a row from the few cells a test names and leaves the others as empty strings, so a
    // reader can index any column up to DZ.
    SheetRow sheetRow(int row, const std::map<QString, QString>& cells)
    {
        SheetRow r;
        r.row = row;
        // DZ is 4*26+26-1 = 129, so the list gets 130 cells. A test that fills a column beyond DZ
        // has to raise this limit first, as the assignment below doesn't grow the list.
        r.cells = QStringList(Col(QStringLiteral("DZ")) + 1);
        for (const auto& [column, text] : cells)
            r.cells[Col(column)] = text;
        return r;
    }

    // kind|symbol|description|Riso Uiso Zs Ik Ul Idn Id td Ud Re R
    QString macrotestText(const ValueData& v)
    {
        // The order of this list is the order of the eleven places in every expected string. A
        // quantity that wasn't read shows as a dash, so a value in the wrong field moves visibly.
        QStringList values;
        for (double q : { v.Riso, v.Uiso, v.Zs, v.Ik, v.Ul, v.Idn, v.Id, v.td, v.Ud, v.Re, v.R })
            values << ValueOrDash(q);
        // The kind is filled in on its own, then the three texts in one call. That call replaces
        // its markers in a single pass, so a percent sign inside a description can't be taken for
        // a marker.
        return QStringLiteral("%1|%2|%3|%4").arg(v.Kind).arg(v.KindSymbol, v.Description, values.join(' '));
    }

    TEST(MacrotestRows, MeasurementCodes)
    {
        // Every value column holds its own number, so each quantity shows where it came from.
        std::map<QString, QString> base { { "A", "P" }, { "B", "1" }, { "M", "m" }, { "T", "11" },
            { "Z", "12" }, { "AF", "13" }, { "AL", "14" }, { "AR", "15" }, { "AX", "16" }, { "BJ", "17" },
            { "BP", "18" }, { "CB", "19" }, { "CH", "20" }, { "CN", "21" }, { "CZ", "22" }, { "BV", "L1" },
            { "S", "s1" }, { "Y", "s2" }, { "AE", "s3" }, { "AK", "s4" }, { "AQ", "s5" }, { "AW", "s6" } };
        // One code can yield several readings: code 30 gives two and code 46 gives six, one per
        // time value. The list is compared in order.
        struct Case {
            const char* code;
            QStringList readings;
        };
        const QString none = QStringLiteral("- - - - - - - - - - -");
        // To trace a row, look its numbers up in the base map. Code 21 expects Riso 12 and Uiso
        // 11, so Riso comes from column Z and Uiso from T. Code 45 takes its phase text from CB
        // (19), the column that holds Ul for code 40, so the same column changes meaning with the
        // code. Unsupported codes, the empty one and "2.5" included, still give a reading, of kind
        // -1 and without values.
        const Case cases[] = {
            { "0", { "11|POCHR|P|- - - - - - - - - - 11" } },
            { "1", { "11|POCHR|P|- - - - - - - - - - 11" } },
            { "21", { "3|RI-TNS|P|12 11 - - - - - - - - -" } },
            { "29", { "3|RI-TNS|P|12 11 - - - - - - - - -" } },
            { "30", { "3|RI-TNS|P m|12 11 - - - - - - - - -", "3|RI-TNS|P m|14 13 - - - - - - - - -" } },
            { "33", { "-1|BRAK|P, |" + none } },
            { "34", { "-1|BRAK|P, |" + none } },
            { "35", { "-1|BRAK|P, 11|" + none } },
            { "36", { "-1|BRAK|P, 11|" + none } },
            { "40", { "5|RCD|P, Faza=L1|- - - - 19 17 - 11 12 - -" } },
            { "44", { "5|RCD|P, Faza=L1|- - - - 19 17 - 11 12 - -" } },
            { "45", { "5|RCD|P, Faza=19|- - - - 20 18 12 11 13 - -" } },
            { "46",
                { "5|RCD|P, s1|- - - - 22 21 - 11 - - -", "5|RCD|P, s1, s2|- - - - 22 21 - 12 - - -",
                    "5|RCD|P, s1, s2, s3|- - - - 22 21 - 13 - - -",
                    "5|RCD|P, s1, s2, s3, s4|- - - - 22 21 - 14 - - -",
                    "5|RCD|P, s1, s2, s3, s4, s5|- - - - 22 21 - 15 - - -",
                    "5|RCD|P, s1, s2, s3, s4, s5, s6|- - - - 22 21 - 16 - - -" } },
            { "60", { "4|SWZ|P|- - 11 14 - - - - - - -" } },
            { "84", { "4|SWZ|P|- - 11 14 - - - - - - -" } },
            { "101", { "14|UZIOM|P|- - - - - - - - - 11 -" } },
            { "43", { "-1||P - typ pomiaru nieobsługiwany|" + none } },
            { "", { "-1||P - typ pomiaru nieobsługiwany|" + none } },
            { "2.5", { "-1||P - typ pomiaru nieobsługiwany|" + none } },
        };
        const std::vector<SheetRow> structure { sheetRow(2, { { "A", "Obiekt" }, { "B", "0" } }) };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            std::map<QString, QString> cells = base;
            // Column F holds the measurement code, the one cell that differs between the cases.
            cells["F"] = QString::fromUtf8(c.code);
            TransferFile file;
            ReadProblem problem;
            // A failed read ends the whole test here, since the checks below need a filled file.
            ASSERT_TRUE(ReadMacrotestRows({ sheetRow(2, cells) }, structure, &file, &problem));
            // The reader also emits steps that describe structure nodes. They are left out, so the
            // comparison covers measurements alone.
            QStringList got;
            for (const TransferReading& r : file.readings)
                if (r.step != TransferReading::Step::Node)
                    got << macrotestText(r.value);
            EXPECT_EQ(got, c.readings);
            EXPECT_EQ(file.transferType, 101);
        }
    }

    class MacrotestFiles : public TransfersTest
    {
    protected:
        // The highest id is the newest transfer, so this has to be called after the import under
        // test and before the next one.
        int lastTransfer() { return one(QStringLiteral("SELECT MAX(id) FROM transfers")).toInt(); }
        ScriptedPrompt prompt;
    };

    TEST_P(MacrotestFiles, ArchiveIntoOneTransfer)
    {
        const QString path = TransferFixture("macrotest.zst");
        // The result is the number of readings stored, and it matches the eleven rows expected
        // below: three insulation, six RCD, one remark and one loop reading.
        EXPECT_EQ(ReadMeterFile(*store, MeterFileReaders::Standard(), path, 7, QStringLiteral("PL")), 11);
        const int t = lastTransfer();
        EXPECT_EQ(
            rows(QStringLiteral("SELECT type_id, description FROM transfers WHERE id = :t"), { { "t", t } }),
            QStringList({ "101|" + path }));
        // Ordering by id checks the storing order too. Value_Idn stands before Value_Ul here, so
        // 30|50|300 in the RCD rows means Idn 30, Ul 50 and td 300. The description grows by one
        // label with each of the six RCD times.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT type_id, type_id_symbol, symbol, description, notes, Value_Riso, "
                                "Value_Uiso, Value_Zs, Value_Ik, Value_Idn, Value_Ul, Value_td, "
                                "struct_level1_num, struct_level2_num, struct_level3_num FROM "
                                "transfers_values WHERE transfer_id = :t ORDER BY id"),
                { { "t", t } }),
            QStringList({
                "3|RI-TNS|1/1/1|Gniazdo 1|-|550|500|-|-|-|-|-|1|1|1",
                "3|RI-TNS|1/1/2|Kabel L-PE|-|120|500|-|-|-|-|-|1|1|2",
                "3|RI-TNS|1/1/2|Kabel L-PE|-|999|1000|-|-|-|-|-|1|1|2",
                "5|RCD|1/2/1|RCD, x1/2 0°|-|-|-|-|-|30|50|300|1|2|1",
                "5|RCD|1/2/1|RCD, x1/2 0°, x1/2 180°|-|-|-|-|-|30|50|300|1|2|1",
                "5|RCD|1/2/1|RCD, x1/2 0°, x1/2 180°, x1 0°|-|-|-|-|-|30|50|24.5|1|2|1",
                "5|RCD|1/2/1|RCD, x1/2 0°, x1/2 180°, x1 0°, x1 180°|-|-|-|-|-|30|50|26|1|2|1",
                "5|RCD|1/2/1|RCD, x1/2 0°, x1/2 180°, x1 0°, x1 180°, x5 0°|-|-|-|-|-|30|50|12|1|2|1",
                "5|RCD|1/2/1|RCD, x1/2 0°, x1/2 180°, x1 0°, x1 180°, x5 0°, x5 "
                "180°|-|-|-|-|-|30|50|13|1|2|1",
                "-1|-|1/2/1|uwaga|uwaga|-|-|-|-|-|-|-|1|2|1",
                "4|SWZ|1/2/1|Obwód 5|-|-|-|0.45|-|-|-|-|1|2|1",
            }));
        // The walks read Sheet2 as the positions change: 0 1 2, then 2, then 1 2.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT n.description, COALESCE(p.description, '-'), n.level1_num, "
                                "n.level2_num, n.level3_num FROM transfers_struct n LEFT JOIN "
                                "transfers_struct p ON p.id = n.parent_node_id WHERE n.transfer_id = :t "
                                "ORDER BY n.id"),
                { { "t", t } }),
            QStringList({ "Wyniki pomiarów|-|-|-|-", "Budynek|Wyniki pomiarów|1|-|-",
                "Rozdzielnica|Budynek|1|1|-", "Obwód 1|Rozdzielnica|1|1|1", "Obwód 2|Rozdzielnica|1|1|2",
                "Piętro|Budynek|1|2|-", "Pokój|Piętro|1|2|1" }));
    }

    TEST_P(MacrotestFiles, RefusedFilesChangeNothing)
    {
        // One import object serves all four files, so a refusal must not spoil the next call.
        MeterFileImport import(*module, settings, *store);
        struct Case {
            const char* file;
            const char* says;
        };
        const Case cases[] = {
            { "macrotest_damaged.zst", "nie jest archiwum ZIP lub jest uszkodzony" },
            { "macrotest_nodata.zst", "nie zawiera pliku \"Data\"" },
            { "macrotest_notxls.zst", "nie jest skoroszytem programu Excel 97-2003" },
            { "macrotest_badlevel.zst", "W arkuszu \"Sheet2\" w wierszu 3 poziom \"5\"" },
        };
        const QStringList before = allTransferRows();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            prompt.expectNotice(QString::fromUtf8(c.says));
            // Zero means that nothing was imported. The refusal reaches the user through the
            // notice expected just before, which has to be announced ahead of the call.
            EXPECT_EQ(import.ImportFileActExecute(TransferFixture(c.file)), 0);
            EXPECT_EQ(allTransferRows(), before);
        }
    }

    // The file database stores readings while the workbook is still read:
    // a break part way leaves nothing behind there too.
    TEST_P(MacrotestFiles, BreakWhileReadingChangesNothing)
    {
        const QStringList before = allTransferRows();
        int calls = 0;
        // Returns true on calls 1 and 2 and false on call 3, which asks the reader to stop.
        const auto stopAtThird = [&](int, int) { return ++calls < 3; };
        EXPECT_EQ(ReadMeterFile(*store, MeterFileReaders::Standard(), TransferFixture("macrotest.zst"), 7,
                      QStringLiteral("PL"), stopAtThird),
            -1);
        // Exactly three calls show that the reader stops at the first false and doesn't ask again.
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(allTransferRows(), before);
        // The store is whole afterwards: the next import goes in.
        EXPECT_EQ(ReadMeterFile(*store, MeterFileReaders::Standard(), TransferFixture("macrotest.zst"), 7,
                      QStringLiteral("PL")),
            11);
    }

    VORLIX_ON_BOTH_DIALECTS(MacrotestFiles);

} // namespace
} // namespace vorlix::test
