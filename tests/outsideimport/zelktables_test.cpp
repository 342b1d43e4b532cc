// The Paradox tables of a protocol folder, written with pxlib, through the
// reader child into result rows, on both dialects.

#include "outsideimport/zelktables.h"

#include "base/paradoxtable.h"
#include "moduletest.h"
#include "outsideimport/zelkbuild.h"
#include "paradoxwriter.h"
#include "protocol/pdata.h"
#include "zelkfolders.h"
#include "zelktestsupport.h"

#include <QTemporaryDir>

#include <clocale>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Name and width of each column, in table order. Row() values are matched to these by position, so
// a column moved here shifts the cells of the rows below; rows may stop early, and the columns
// left over then read as empty.
const std::vector<AlphaField> DisconnectionFields { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
    { "TYP_ZABEZP", 12 }, { "I_N", 6 }, { "Z_P", 6 }, { "U_D", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 } };
const std::vector<AlphaField> TncFields { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
    { "L1_L2", 6 }, { "L2_L3", 6 }, { "L3_L1", 6 }, { "L1_PEN", 6 }, { "L2_PEN", 6 }, { "L3_PEN", 6 },
    { "R_WYM", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 } };
const std::vector<AlphaField> RcdFields { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "TEST", 6 },
    { "I_N", 6 }, { "I_D_N", 6 }, { "I_PZ", 6 }, { "T_PW", 6 }, { "T_W", 6 }, { "U_D", 6 }, { "OCENA", 5 },
    { "NR_UWAG", 8 } };
const std::vector<AlphaField> EarthingFields { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
    { "I_N", 6 }, { "I_A", 6 }, { "R_P", 6 }, { "KAT_FAZOWY", 6 }, { "R_A", 6 }, { "U_D", 6 }, { "OCENA", 5 },
    { "NR_UWAG", 8 }, { "INNE", 5 } };
const std::vector<AlphaField> TnsFields { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 },
    { "L1_L2", 6 }, { "L2_L3", 6 }, { "L3_L1", 6 }, { "L1_PE", 6 }, { "L2_PE", 6 }, { "L3_PE", 6 },
    { "L1_N", 6 }, { "L2_N", 6 }, { "L3_N", 6 }, { "N_PE", 6 }, { "R_WYM", 6 }, { "OCENA", 5 },
    { "NR_UWAG", 8 } };

// The literals are UTF-8 in the source but the tables hold windows-1250, so each text is converted
// before it becomes a cell.
QList<QByteArray> Row(std::initializer_list<const char*> texts)
{
    QList<QByteArray> row;
    for (const char* t : texts)
        row << Cp1250(QString::fromUtf8(t));
    return row;
}

// Runs the same cleaning calls under the starting locale and under a Polish one, where the decimal
// sign is a comma, and demands identical output. A conversion that followed the locale would
// differ between "0.85" and "1,5".
TEST(ZelkCleaners, GiveTheSameResultsInEveryLocale)
{
    // One input with the result of three cleaners. The value form counts in millions, so "750k"
    // becomes 0.75 and "1,5G" 1500; the ohm form spells the number out, 750000 and 1500000000. The
    // limit form keeps suffix and comma and drops a leading "<" but not ">". A bare number passes
    // through unscaled, and "<!>" becomes -1 in all three.
    const struct {
        const char* text;
        const char* value;
        const char* ohm;
        const char* limit;
    } cases[] = {
        { "<!>", "-1", "-1", "-1" },
        { ">999M", "999", "999000000", ">999M" },
        { "1,5G", "1500", "1500000000", "1,5G" },
        { "750k", "0.75", "750000", "750k" },
        { "1M", "1", "1000000", "1M" },
        { "0.85", "0.85", "0.85", "0.85" },
        { "12Ω", "12", "12", "12Ω" },
        { "<0,4", "0.4", "0.4", "0,4" },
        { "abc", "", "", "abc" },
        { "G", "", "", "G" },
        { "", "", "", "" },
    };
    const QStringList remarks { QStringLiteral("jeden"), QStringLiteral("dwa"), QStringLiteral("trzy") };
    // Checks against the table and also collects each result, so that two runs under different
    // locales can be compared as a whole.
    auto results = [&] {
        QStringList out;
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            EXPECT_EQ(zelk::NormalizeValueText(text).toStdString(), c.value) << c.text;
            EXPECT_EQ(zelk::NormalizeOhmText(text).toStdString(), c.ohm) << c.text;
            EXPECT_EQ(zelk::NormalizeLimitText(text).toStdString(), c.limit) << c.text;
            out << zelk::NormalizeValueText(text) << zelk::NormalizeOhmText(text)
                << zelk::NormalizeLimitText(text);
        }
        // Stricter than the value cleaner: "<10" gives an empty text here, not 10. A stray
        // backslash, quotes and a double slash are dropped, while a single slash empties the text,
        // so "2//0" is 20 and "2/0" is nothing.
        const std::pair<const char*, const char*> numbers[]
            = { { "30", "30" }, { "<!>", "-1" }, { "<10", "" }, { "1\\5", "15" }, { "\"40\"", "40" },
                  { "2//0", "20" }, { "2/0", "" }, { "1,5", "1,5" }, { "", "" } };
        for (const auto& [text, cleaned] : numbers) {
            EXPECT_EQ(zelk::NormalizeNumberText(QString::fromUtf8(text)).toStdString(), cleaned) << text;
            out << zelk::NormalizeNumberText(QString::fromUtf8(text));
        }
        // Remark numbers count from 1: 2 gives "dwa", while 0, -1 and 4, one past the end of three
        // remarks, give an empty text. These five results must stay last in the list, since the
        // check below takes them from its end.
        for (int n : { -1, 0, 2, 3, 4 })
            out << zelk::RemarkText(remarks, n);
        return out;
    };
    const QStringList plain = results();
    EXPECT_EQ(plain.mid(plain.size() - 5),
        QStringList({ QString(), QString(), QStringLiteral("dwa"), QStringLiteral("trzy"), QString() }));
    const QLocale before;
    // Both locales are process-wide, the C library's for its own conversions and QLocale's default
    // for Qt's, so both are switched, and both are put back before the comparison so that later
    // tests are not affected.
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QStringList polish = results();
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
    EXPECT_EQ(polish, plain);
}

// A multi-line std::string lets a failed comparison print as readable rows.
std::string J(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Gives each test a protocol folder with a title and two remarks. A test adds its tables to that
// folder, calls build() and then compares the stored rows and the log.
class ZelkTablesTest : public ZelkTest
{
protected:
    void SetUp() override
    {
        ZelkTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function alone, so it
        // is checked again before its results are used.
        if (IsSkipped() || HasFailure())
            return;
        // A dash for NULL keeps it apart from an empty string: the verdict of a group row is
        // expected as "||", not as "|-|".
        nullText = QStringLiteral("-");
        data = root.filePath(QStringLiteral("DANE_001/P1"));
        TitleBytes title = SampleTitle();
        // Overwrites the sample's "TT" at the same offset; the length byte changes from 2 to 4
        // along with the text.
        title.text(4004, QStringLiteral("TN-S"));
        WriteBytes(data + QStringLiteral("/StrTytKo.001"), title.bytes);
        // Two records back to back, so remark 1 is "Brak osłon" and remark 2 "Wymienić gniazdo".
        // Their third text is empty, and the joined description is expected to end in a space.
        WriteBytes(data + QStringLiteral("/daneston.031"),
            RemarkRecord(QStringLiteral("Brak"), QStringLiteral("osłon"), {})
                + RemarkRecord(QStringLiteral("Wymienić"), QStringLiteral("gniazdo"), {}));
    }
    // Runs one import and returns the id of the new protocol, above 0 on success. The title is
    // dereferenced unchecked, so SetUp must have written it. Log lines are appended to what
    // earlier calls left, so a test that builds more than once clears the log or looks elsewhere.
    int build()
    {
        TZelkBuild b(*module, settings);
        b.DataFolder = data;
        b.Title = *zelk::ReadTitleFile(data);
        b.Log = [this](const QString& line) { log << line; };
        return b.OKBtnClick();
    }
    std::string logText() const { return log.join(QLatin1Char('\n')).toStdString(); }

    QString data;
    QStringList log;
};

TEST_P(ZelkTablesTest, TheReaderChildGivesTheFieldsAndRecords)
{
    const QString path = root.filePath(QStringLiteral("t.db"));
    ASSERT_TRUE(WriteParadox(
        path, { { "LP", 4 }, { "NAZ_OBIEKT", 40 } }, { Row({ "1", "Łazienka żółta" }), Row({ ".", "" }) }));
    ParadoxTable table;
    QString problem;
    ASSERT_TRUE(ReadParadoxTable(path, &table, &problem)) << problem.toStdString();
    EXPECT_EQ(table.columns, QStringList({ QStringLiteral("LP"), QStringLiteral("NAZ_OBIEKT") }));
    ASSERT_EQ(table.rows.size(), 2u);
    // Column names are found whatever their case, and a name the table lacks gives -1. The empty
    // cell in the second row comes back as an invalid value, not as an empty text.
    EXPECT_EQ(table.Text(0, table.Column(QStringLiteral("naz_obiekt"))).toStdString(), "Łazienka żółta");
    EXPECT_FALSE(table.Value(1, 1).isValid());
    EXPECT_EQ(table.Column(QStringLiteral("OCENA")), -1);

    // Overwrites the table just read with 1800 bytes of plain text. The message must name the file
    // without its folder.
    WriteBytes(path, QByteArray("not a table at all").repeated(100));
    EXPECT_FALSE(ReadParadoxTable(path, &table, &problem));
    EXPECT_EQ(problem.toStdString(), "Plik jest uszkodzony lub nie jest tabelą programu Paradox: t.db");
}

TEST_P(ZelkTablesTest, TablesBecomeRowsUnderTheirNodesAndBadCellsAreLogged)
{
    // Three protections for the lookup by type. "b16" must find B16 regardless of case and not the
    // longer B16A; "c20" must not settle for "C20 typ", so it is logged and stored as "c20?" with
    // no reference.
    exec(QStringLiteral("INSERT INTO protections (description, type) VALUES ('B16', 0)"));
    exec(QStringLiteral("INSERT INTO protections (description, type) VALUES ('B16A', 0)"));
    exec(QStringLiteral("INSERT INTO protections (description, type) VALUES ('C20 typ', 1)"));
    // The last row holds the unreadable cells: "1O" ends in a letter, ">" has no number and "abc"
    // is no remark number. They become NULL or no remark, while the row and its good cells stay:
    // "1,2k" is stored as 1200.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep002.db"), DisconnectionFields,
        { Row({ ".", "", "Rozdzielnica RG" }),
            Row({ "1", "F1", "Gniazda kuchnia", "b16", "16", "0,85", "400", "neg", "2" }),
            Row({ "3.2", "F2", "Oświetlenie", "c20", "1O", "1,2k", ">", "neg", "abc" }) }));
    // Insulation cells are stored in millions: ">999M" as 999, "1,5G" as 1500, "750k" as 0.75. The
    // "<!>" mark becomes -1, while an empty cell and "xyz" become NULL.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep003.db"), TncFields,
        { Row({ "1", "F3", "Silnik", ">999M", "1,5G", "750k", "<!>", "", "xyz", "1M", "pozyt", "1" }) }));
    // The name is in capitals here and in small letters for the other tables; both must be found.
    // A "." in LP makes the row a group heading.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/DANEP004.DB"), TnsFields,
        { Row({ ".", "", "Łazienka" }),
            Row({ "1", "F4", "Gniazda", "100M", "", "", "", "", "", "", "", "", "", "1", "pozyt", "0" }) }));
    // "<10" is NULL but "<50" is 50: the first column takes plain numbers, the last accepts an
    // upper bound. ">50" states no such bound and is logged as a bad cell. The 99 in I_D_N shows
    // up in none of the columns compared below.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep005.db"), RcdFields,
        { Row({ "1", "Q1", "RCD kuchnia", "Tak", "30", "99", "<10", "\"40\"", "2//0", "<50", "pozyt", "0" }),
            Row({ "2", "Q2", "RCD łazienka", "TAK", "abc", "", "1\\5", "", "2/0", ">50", "neg", "" }) }));
    // "12Ω" is refused in this table and logged, though the value cleaner by itself would read it
    // as 12.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep013.db"), EarthingFields,
        { Row({ "3", "Z1", "Uziom", "16", "80", "12,5", "5", "30", "50", "pozyt", "", "x" }),
            Row({ "4", "Z2", "Uziom 2", "", "", "12Ω", "", "", "", "neg", "", "" }) }));

    const int id = build();
    ASSERT_GT(id, 0) << logText();
    // Each imported table: its count, its node, its rows with room between them.
    EXPECT_TRUE(log.contains(QStringLiteral("Liczba pomiarów do zaimportowania: 3..."))) << logText();
    EXPECT_TRUE(log.contains(QStringLiteral("lp = 3.2. Brak definicji zabezpieczenia!!!  Typu: c20")));
    // An exact count of 1 also catches a cell that is reported twice.
    for (const char* bad :
        { "lp = 3.2 I_N", "lp = 3.2 U_D", "lp = 3.2 NR_UWAG", "lp = 2 I_N", "lp = 2 U_D", "lp = 4 R_P" })
        EXPECT_EQ(log.count(QString::fromUtf8(bad)), 1) << bad;
    // The top node has the lowest id, and the table nodes must name it as their parent. This local
    // name hides the fixture's temporary folder for the rest of the test.
    const QString root = value(QStringLiteral("SELECT MIN(id) FROM prot_struct"));
    // Nodes appear in the order of the file numbers, 002, 003, 004, 005, 013, which gives the
    // types 4, 2, 3, 5, 14. The type limit leaves the top node out of the list.
    EXPECT_EQ(
        J(rows(QStringLiteral("SELECT type, parent_node_id FROM prot_struct WHERE type < 1000 ORDER BY id"))),
        J(QStringList({ QStringLiteral("4|") + root, QStringLiteral("2|") + root, QStringLiteral("3|") + root,
            QStringLiteral("5|") + root, QStringLiteral("14|") + root })));
    // The filter holds the kind of the table imported last, here 14 from danep013.
    EXPECT_EQ(value(QStringLiteral("SELECT kind_filter FROM prot")), QStringLiteral("14"));
    // Every row judged by the program's rules, whatever verdict the other program gave it.
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT circuit, string1, string2, value1, value2, value3, value6, value4, result"
                  " FROM m_values WHERE type_id = 5 ORDER BY lp"))),
        J(QStringList({ QStringLiteral("RCD kuchnia|RCD kuchnia|Tak|30|-|40|20|50|Tak"),
            QStringLiteral("RCD łazienka|RCD łazienka|TAK|-|15|-|-|-|Nie") })));
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp_txt, value1, value4, result FROM m_values WHERE type_id = 14 ORDER BY lp"))),
        J(QStringList({ QStringLiteral("3|12.5|30|Tak"), QStringLiteral("4|-|-|Tak") })));

    // Numbers step by 10000, which leaves room to insert rows between them. The second row also
    // shows the remark text in place of its number 2, and the protection as it is spelled in the
    // program's own list.
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp, lp_txt, isgroup, circuit, symbol, description, vinteger1, value5, value6,"
                  " string1, value1, value3, ref1 FROM m_values WHERE type_id = 4 ORDER BY lp"))),
        J(QStringList({ QStringLiteral("10000|.|1|Rozdzielnica RG|-|-|-|-|-|-|-|-|-"),
            QStringLiteral("20000|1|0|Gniazda kuchnia|F1|Wymienić gniazdo |0|230|0.4|B16|16|0.85|1"),
            QStringLiteral("30000|3.2|0|Oświetlenie|F2|-|0|230|-|c20?|-|1200|-") })));
    // "pozyt" in the source still ends as "Nie": L2_L3 and L1_L2 pass the required 1, but 0.75
    // does not.
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp_txt, symbol, description, result, value1, value2, value3, value4, value5,"
                  " value6, value7, value11 FROM m_values WHERE type_id = 2"))),
        J(QStringList({ QStringLiteral("1|F3|Brak osłon |Nie|999|1500|0.75|-1|-|-|-|1") })));
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp, isgroup, circuit, symbol, result, value1, value2, value11 FROM m_values"
                  " WHERE type_id = 3 ORDER BY lp"))),
        J(QStringList({ QStringLiteral("10000|1|Łazienka|-||-|-|-"),
            QStringLiteral("20000|0|Gniazda|F4|Tak|100|-|1") })));
    // Rows hang on their table's node.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM m_values v JOIN prot_struct s ON s.id = v.struct_id"
                                   " AND s.type = v.type_id")),
        10);
}

TEST_P(ZelkTablesTest, EarthCableDeviceAndLightingTablesMapTheirColumns)
{
    // The third value is computed, not read: 12 * 1.4 = 16.8, although the R_R cell holds "x". In
    // the second row the unreadable factor leaves that product NULL too.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep006.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "R_P", 6 }, { "W_K", 6 }, { "R_R", 6 },
            { "R_A", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } },
        { Row({ "1", "U1", "Uziom A", "12Ohm", "1,4", "x", "10k", "pozyt" }),
            Row({ "2", "U2", "Uziom B", "2k", "abc", "", "", "neg" }) }));
    // Lengths and sections are plain numbers, resistances are in millions: "1,2G" is 1200 and
    // "500k" is 0.5. "Polwinitowa" and 20 are filled in with no cell behind them, and the 7 and 8
    // of R_O_K and R_WYM_K appear in none of the compared columns. With the length unreadable, the
    // fourth value of the second cable stays NULL.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep007.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "CIAGLOSC", 3 }, { "DLUGOSC", 6 },
            { "PRZEKR_S", 6 }, { "R_P_K", 6 }, { "R_O_K", 6 }, { "R_WYM_K", 6 }, { "OCENA", 5 },
            { "NR_UWAG", 8 }, { "INNE", 5 } },
        { Row({ ".", "", "Kable" }),
            Row({ "1", "K1", "YKY 5x10", "TAK", "12,5", "2,5", "1,2G", "7", "8", "pozyt" }),
            Row({ "2", "K2", "YDY", "NIE", "dł", "", "500k", "", "", "neg" }) }));
    // Here "<25" is read as 25 and "2k" as 2000, so this resistance is kept in ohms, not in
    // millions.
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep012.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "NR_OBW", 6 }, { "I_PZ", 6 }, { "T_PW", 6 },
            { "U_D", 6 }, { "R_P", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } },
        { Row({ "1", "O1", "Pralka", "Q1", "30", "40", "<25", "2k", "pozyt" }) }));
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep016.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "MIEJSCE", 13 }, { "JM", 5 },
            { "LX_POM", 6 }, { "LX_WYM", 8 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } },
        { Row({ "1", "L1", "Biuro", "ogólne", "lx", "520", "500", "pozyt" }),
            Row({ "2", "L2", "Hala", "", "cd/m2", "x1", "300", "neg" }) }));
    ASSERT_GT(build(), 0) << logText();
    for (const char* bad : { "lp = 2 W_K", "lp = 2 DLUGOSC", "lp = 2 LX_POM" })
        EXPECT_EQ(log.count(QString::fromUtf8(bad)), 1) << bad << "\n" << logText();
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT type_id, lp_txt, string1, string2, value1, value2, value3, value4, value5,"
                  " value6, value7 FROM m_values ORDER BY type_id, lp"))),
        J({ QStringLiteral("6|1|-|-|12|1.4|16.8|10000|-|-|-"), QStringLiteral("6|2|-|-|2000|-|-|-|-|-|-"),
            QStringLiteral("7|.|-|-|-|-|-|-|-|-|-"),
            QStringLiteral("7|1|TAK|Polwinitowa|12.5|2.5|1200|1200|20|-|-"),
            QStringLiteral("7|2|NIE|Polwinitowa|-|-|0.5|-|20|-|-"),
            QStringLiteral("8|1|ogólne|-|520|500|-|-|-|-|-"), QStringLiteral("8|2|-|-|-|300|-|-|-|-|-"),
            QStringLiteral("12|1|Q1|-|-|30|-|-|25|40|2000") }));
    // danep016 is the last file, so its kind 8 wins over the higher kind 12 of danep012.
    EXPECT_EQ(value(QStringLiteral("SELECT kind_filter FROM prot")), QStringLiteral("8"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE type IN (6, 7, 8, 12)")), 4);
}

// In this table one device spans several rows, told apart by the letter in the last column. The 13
// source rows must become five lines, and a row that does not fit the running device still gets a
// line of its own.
TEST_P(ZelkTablesTest, WelderRunsBecomeOneLineEachAndLoseNoRow)
{
    // Builds a row of the run: a drawing number is given just where LP is, on a device's first
    // row, and the code goes into the last column.
    auto step = [](const char* lp, const char* opis, const char* pom, const char* wym, const char* ocena,
                    const char* code) {
        return Row({ lp, lp[0] ? "S" : "", opis, "", "", pom, wym, "", "", ocena, "", code });
    };
    // A row opens a device and B adds to its description; C, D and J fill one verdict text each,
    // and G brings the measured and required resistance. For device 1 this gives "Tak" from C and
    // J, and 5 against 1 from G.
    QList<QList<QByteArray>> source {
        Row({ "1", "S1", "Spawarka 1", "400", "I", "", "", "", "", "", "", "A" }),
        step("", "nr 55", "", "", "", "B"), step("", "", "", "", "Tak", "C"), step("", "", "5", "1", "", "G"),
        step("", "", "", "", "Tak", "J"), step("", "", "", "", "pozyt", "M"),
        // No M row: the next device's first row stays its own.
        step("2", "Trafo", "", "", "", "A"), step("", "", "x5", "1", "", "G"),
        step("3", "Spawarka 3", "", "", "", "A"), step("", "", "", "", "neg", "M"),
        // Out of order: the C row after D starts a line of its own.
        step("4", "Spawarka 4", "", "", "", "A"), step("", "", "", "", "Tak", "D"),
        step("", "", "", "", "Nie", "C")
    };
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep015.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "OPIS", 60 }, { "NAPIECIE", 5 }, { "KLASA_IZOLACJI", 8 },
            { "IZO_POM", 5 }, { "IZO_WYM", 5 }, { "IZO_POM_OH", 5 }, { "IZO_WYM_OH", 5 }, { "OCENA", 5 },
            { "NR_UWAG", 8 }, { "INNE", 5 } },
        source));
    ASSERT_GT(build(), 0) << logText();
    // The row with "x5" has an empty LP, so the log must name the number of the device it belongs
    // to. The required value 1 from the same row is still stored.
    EXPECT_EQ(log.count(QStringLiteral("lp = 2 IZO_POM")), 1) << logText();
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp_txt, circuit, symbol, string1, string2, string3, value3, value4, value6,"
                  " result FROM m_values WHERE type_id = 10 ORDER BY lp"))),
        J({ QStringLiteral("1|Spawarka 1, U=400V, Klasa izolacji: I, nr 55|S1|-|Tak|Tak|-|5|1|Nie"),
            QStringLiteral("2|Trafo|S|-|-|-|-|-|1|Nie"), QStringLiteral("3|Spawarka 3|S|-|-|-|-|-|-|Nie"),
            QStringLiteral("4|Spawarka 4|S|Tak|-|-|-|-|-|Nie"), QStringLiteral("-|-|-|-|-|Nie|-|-|-|Nie") }));
}

// Tool rows are joined like the welder's, but the insulation class from the A row decides which
// measurements count and where they go.
TEST_P(ZelkTablesTest, PowerToolRunsFollowTheirOwnClass)
{
    auto step = [](const char* lp, const char* opis, const char* klasa, const char* pom, const char* wym,
                    const char* ocena, const char* code) {
        return Row({ lp, lp[0] ? "T" : "", opis, "", "", klasa, pom, wym, "", "", ocena, "", code });
    };
    const QList<QList<QByteArray>> source {
        Row({ "1", "T1", "Wiertarka X1", "0,6", "230", "II", "", "", "", "", "", "", "AXXXX" }),
        step("", "nr 123", "", "", "", "", "BXXXX"), step("", "", "", "", "", "Tak", "DXXXX"),
        step("", "", "", "7", "2", "", "IXXXX"), step("", "", "", "9", "2", "", "KXXXX"),
        step("", "", "", "", "", "pozyt", "XXXXX"),
        // Without an A row the class is not the previous tool's.
        step("2", "Szlifierka", "", "", "", "Tak", "DXXXX"), step("", "", "", "5", "1", "", "IXXXX"),
        step("", "", "", "", "", "neg", "XXXXX"), step("3", "Pilarka", "I", "", "", "", "AXXXX"),
        step("", "", "", "4", "1", "", "IXXXX"), step("", "", "", "3", "1", "", "KXXXX"),
        step("", "", "", "", "", "pozyt", "axxxx")
    };
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep014.db"),
        { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "OPIS", 60 }, { "MOC", 5 }, { "NAPIECIE", 5 },
            { "KLASA_IZOLACJI", 8 }, { "IZO_POM", 5 }, { "IZO_WYM", 5 }, { "IZO_POM_OH", 5 },
            { "IZO_WYM_OH", 5 }, { "OCENA", 5 }, { "NR_UWAG", 8 }, { "INNE", 5 } },
        source));
    ASSERT_GT(build(), 0) << logText();
    EXPECT_EQ(J(rows(QStringLiteral(
                  "SELECT lp_txt, circuit, string1, string2, value1, value2, value3, value4, result"
                  " FROM m_values WHERE type_id = 9 ORDER BY lp"))),
        J({ QStringLiteral("1|Wiertarka X1, P=0,6kW, U=230V, nr 123|II|Tak|9|2|7|2|Nie"),
            QStringLiteral("2|Szlifierka|-|Tak|-|-|-|-|Nie"), QStringLiteral("3|Pilarka|I|-|4|1|-|-|Nie"),
            QStringLiteral("-|-|-|-|-|-|-|-|Nie") }));
}

TEST_P(ZelkTablesTest, ADamagedTableIsLoggedByNameAndTheOthersImport)
{
    WriteBytes(data + QStringLiteral("/danep003.db"), QByteArray(3000, '\x7f'));
    ASSERT_TRUE(WriteParadox(
        data + QStringLiteral("/danep004.db"), TnsFields, { Row({ "1", "F4", "Gniazda", "5" }) }));
    ASSERT_GT(build(), 0);
    // indexOf compares whole lines and gives -1 when none matches; a position above 0 also shows
    // that something was logged before the refusal.
    const qsizetype at
        = log.indexOf(QStringLiteral("Nie zaimportowano tabeli danep003.db: Plik jest uszkodzony lub nie"
                                     " jest tabelą programu Paradox: danep003.db"));
    ASSERT_GT(at, 0) << logText();
    EXPECT_EQ(log.value(at + 1), QStringLiteral("Brak pomiarów."));
    EXPECT_EQ(J(rows(QStringLiteral("SELECT type_id, value1 FROM m_values"))),
        J(QStringList({ QStringLiteral("3|5") })));
}

// The other program's tables as a fuzz campaign damaged them: cut inside a
// data block, promising more records than the file holds, marked
// encrypted. Each is refused by name before the table library reads it;
// nothing of it is stored, the next table imports.
TEST_P(ZelkTablesTest, CutOrEncryptedTablesAreRefusedByNameAndStoreNothing)
{
    QList<QList<QByteArray>> many;
    // A record takes 105 bytes, the sum of the field widths, so 29 fit into a block of 3 KB and 38
    // rows leave nine for the second. Row copies the digits before the temporary number goes away.
    for (int i = 1; i <= 38; ++i)
        many << Row({ QByteArray::number(i).constData(), "F1", "Gniazdo", "1", "2" });
    // Kept beside the protocol folder, not in it, so that the import does not pick it up.
    const QString probe = root.filePath(QStringLiteral("probe.db"));
    ASSERT_TRUE(WriteParadox(probe, TncFields, many));
    QFile probeFile(probe);
    ASSERT_TRUE(probeFile.open(QIODevice::ReadOnly));
    const QByteArray sound = probeFile.readAll();
    // The header of 2 KB and two data blocks of 3 KB; the second holds nine records.
    ASSERT_EQ(sound.size(), 2048 + 2 * 3072);
    // Patches four little-endian bytes in a copy, so each case differs from the sound table in one
    // place. Writing 39 at 0x06 claims one record more than the 38 present.
    auto with = [&sound](int offset, quint32 value) {
        QByteArray bytes = sound;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    const QString damaged
        = QStringLiteral("Plik jest uszkodzony lub nie jest tabelą programu Paradox: danep003.db");
    const QString encrypted = QStringLiteral(
        "Tabela danep003.db jest zaszyfrowana (chroniona hasłem); takich tabel program nie odczytuje.");
    const struct {
        const char* what;
        QByteArray bytes;
        QString says;
    } cases[] = {
        { "cut inside a data block", sound.left(2048 + 3072 + 500), damaged },
        { "more records than its blocks hold", with(0x06, 39), damaged },
        { "a key in the data header", with(0x5C, 0x2C3A17B5), encrypted },
        { "a key in the first header word", with(0x25, 0x2C3A17B5), encrypted },
    };
    ASSERT_TRUE(WriteParadox(
        data + QStringLiteral("/danep004.db"), TnsFields, { Row({ "1", "F4", "Gniazda", "5" }) }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the search below could find the refusal logged in an earlier round.
        log.clear();
        WriteBytes(data + QStringLiteral("/danep003.db"), c.bytes);
        const int id = build();
        ASSERT_GT(id, 0) << logText();
        const qsizetype at = log.indexOf(QStringLiteral("Nie zaimportowano tabeli danep003.db: ") + c.says);
        ASSERT_GT(at, 0) << logText();
        EXPECT_EQ(log.value(at + 1), QStringLiteral("Brak pomiarów."));
        // Each round adds another protocol to the same database, so the rows are counted for the
        // id just returned.
        EXPECT_EQ(J(rows(QStringLiteral("SELECT type_id, value1 FROM m_values WHERE p_id = %1").arg(id))),
            J(QStringList({ QStringLiteral("3|5") })));
    }
    // The table as written reads whole.
    WriteBytes(data + QStringLiteral("/danep003.db"), sound);
    // The undamaged bytes must import in full; otherwise the refusals above could come from the
    // table itself and not from the damage. The type filter leaves out the row of danep004.
    const int id = build();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = %1 AND type_id = 2").arg(id)),
        QStringLiteral("38"));
}

TEST_P(ZelkTablesTest, AnEmptyTableSetsTheKindAndAddsNoNode)
{
    ASSERT_TRUE(WriteParadox(data + QStringLiteral("/danep004.db"), TnsFields, {}));
    ASSERT_GT(build(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Liczba pomiarów do zaimportowania: 0...")));
    EXPECT_TRUE(log.contains(QStringLiteral("Zaimportowano 0 pomiarów.")));
    EXPECT_EQ(value(QStringLiteral("SELECT kind_filter FROM prot")), QStringLiteral("3"));
    // The single node left is the top one: a table without rows sets the kind but gets no node of
    // its own.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prot_struct")), 1);
}

// Parameterised tests run only when their suite is instantiated, so without this line none of the
// TEST_P cases above would run.
VORLIX_ON_BOTH_DIALECTS(ZelkTablesTest);

} // namespace
