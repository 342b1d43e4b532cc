// Protocols built from folders written by the tests, on both dialects.

#include "outsideimport/zelkbuild.h"
#include "protocol/pdata.h"
#include "shell/messages.h"

#include "moduletest.h"
#include "zelkfolders.h"
#include "zelktestsupport.h"

#include <QTemporaryDir>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// A failed comparison prints a std::string as readable text.
std::string S(const QString& text)
{
    return text.toStdString();
}

// Fixture that runs TZelkBuild directly, without the dialog. Its members take the log lines and
// answer the build's question whether to stop.
class ZelkBuildTest : public ZelkTest
{
protected:
    void SetUp() override
    {
        ZelkTest::SetUp();
        // A skip or a failed assertion in the base SetUp ends just that function, so it has to be
        // asked about here before the test folders are written to.
        if (IsSkipped() || HasFailure())
            return;
        WriteBytes(root.filePath(QStringLiteral("SERWIS01/str_opis.002")),
            Cp1250(QStringLiteral("Pomiar [pętli] zwarcia")));
    }
    QString folder(const QString& name, const TitleBytes& title = SampleTitle())
    {
        const QString path = root.filePath(QStringLiteral("DANE_001/") + name);
        WriteBytes(path + QStringLiteral("/StrTytKo.001"), title.bytes);
        return path;
    }
    // Takes the dialog's part: the fields are filled before OKBtnClick, which runs the import to
    // its end and returns the new protocol's id, or -1 if it failed. The folder must hold a
    // readable title, since the result of ReadTitleFile is dereferenced straight away.
    int build(const QString& path, zelk::ImporterTable importers = {})
    {
        TZelkBuild b(*module, settings);
        b.DataFolder = path;
        b.Title = *zelk::ReadTitleFile(path);
        b.BrowsedFolder = QFileInfo(path).absolutePath();
        b.Importers = std::move(importers);
        b.Log = [this](const QString& line) { log << line; };
        b.StopRequested = [this] { return stop; };
        return b.OKBtnClick();
    }
    // The order of the names matters: a test compares entries 1 to 5, customers to notes, by
    // position, so a further table belongs at the end.
    QStringList registers()
    {
        QStringList counts;
        for (const char* table : { "prot", "customers", "objects", "meters", "users", "notes", "documents",
                 "prot_struct", "p_meters", "p_users" })
            counts << QLatin1String(table) + QLatin1Char('=')
                    + value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return counts;
    }
    std::string row(const QString& sql, int id) { return rowText(sql, id).toStdString(); }
    // NULL is written out, so the expected strings can tell it from an empty text. The values of
    // all rows go into one list with no mark between rows, which suits a single row or a single
    // column.
    QString rowText(const QString& sql, int id)
    {
        QStringList values;
        for (const QSqlRecord& r : SelectRows(db, sql, { id }))
            for (int i = 0; i < r.count(); ++i)
                values << (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
        return values.join(QLatin1Char('|'));
    }

    // Lines pile up over several builds, so a test that reads them per build clears the list in
    // between.
    QStringList log;
    bool stop = false;
};

// The log in the language in force with the numbers and folders it names; the
// root of the structure keeps its stored name.
TEST_P(ZelkBuildTest, TheLogReadsInTheLanguageInForce)
{
    // The language outlives the test. The destructor puts Polish back even when an ASSERT leaves
    // the test early; otherwise later tests would compare Polish texts with a translated log.
    struct Restore {
        ~Restore() { SetCurrentLanguage(Language::Polish); }
    } restore;
    const struct {
        Language language;
        const char* first;
        const char* step;
        const char* none;
        const char* last;
    } languages[] = {
        { Language::English, "Start of the data import from protocol no.: 17/2003",
            "Importing data: Circuits in a TN-C system...", "No measurements.",
            "Reading the data finished. Protocol no. 17/2003 was added." },
        { Language::German, "Beginn des Datenimports aus Protokoll Nr.: 17/2003",
            "Daten werden importiert: Stromkreise im TN-C-System...", "Keine Messungen.",
            "Das Einlesen der Daten ist beendet. Protokoll Nr. 17/2003 wurde angelegt." },
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.first);
        SetCurrentLanguage(l.language);
        log.clear();
        ASSERT_GT(build(folder(QStringLiteral("P1"))), 0) << log.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.first(), QString::fromUtf8(l.first));
        EXPECT_TRUE(log.contains(QString::fromUtf8(l.step))) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.contains(QString::fromUtf8(l.none)));
        EXPECT_EQ(log.last(), QString::fromUtf8(l.last));
    }
    // One protocol was built per language, so two roots are expected, both under the Polish name.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE description = 'Wyniki pomiarów'")),
        QStringLiteral("2"));
}

TEST_P(ZelkBuildTest, AFolderWithOnlyItsTitleGivesOneProtocolWithItsRegisters)
{
    const int id = build(folder(QStringLiteral("P1")));
    ASSERT_GT(id, 0) << log.join(QLatin1Char('\n')).toStdString();
    // With no table file present, the log is known line by line: four opening lines, then the
    // progress line of each step, followed by "Brak pomiarów." where logMissing is set, and a
    // closing line. Comparing whole lists also checks the order and lets no extra line pass.
    QStringList expected { QStringLiteral("Rozpoczęcie importu danych z protokołu nr: 17/2003"),
        QStringLiteral("Katalog wejściowy:")
            + QDir::toNativeSeparators(root.filePath(QStringLiteral("DANE_001/P1"))),
        QStringLiteral("Dodano nowy protokoł."),
        QStringLiteral("Trwa import danych nagłówka i strony końcowej...") };
    for (const zelk::TableStep& step : zelk::TableSteps()) {
        expected << step.progress;
        if (step.logMissing)
            expected << QStringLiteral("Brak pomiarów.");
    }
    expected << QStringLiteral("Koniec wczytywania danych. Dodano protokół nr: 17/2003");
    EXPECT_EQ(log, expected);

    EXPECT_EQ(
        row(QStringLiteral("SELECT number_text, nonoparse, pagebreaks, type_id, meas_weather_id, net_id,"
                           " voltage_uo, voltage_ul, decision, next_date_noprint, kind_filter FROM prot"
                           " WHERE id = ?"),
            id),
        S(QStringLiteral("17/2003|1|1|1|2|4|230|50|Instalacja nadaje się do eksploatacji|1|15")));
    // The title names a month and a year, so the measurements are dated the first of May. The next
    // test falls 1830 days later: 2008-05-01 is 1827 days away, and three more give 2008-05-04.
    // Matching the start of the text leaves room for a time part.
    EXPECT_TRUE(value(QStringLiteral("SELECT meas_date FROM prot")).startsWith(QStringLiteral("2003-05-01")));
    EXPECT_TRUE(value(QStringLiteral("SELECT next_date FROM prot")).startsWith(QStringLiteral("2008-05-04")));
    EXPECT_TRUE(
        value(QStringLiteral("SELECT print_date FROM prot")).startsWith(QStringLiteral("2003-06-14")));
    EXPECT_EQ(
        row(QStringLiteral("SELECT description, type, parent_node_id FROM prot_struct WHERE prot_id = ?"),
            id),
        S(QStringLiteral("Wyniki pomiarów|1000|NULL")));

    // The customer and the object: their codes from their names; the header copies them.
    const QString customerCode = zelk::RecordCode(Cp1250(QStringLiteral("Zakład Mięsny")));
    // Because row() writes out NULL, the gap after the firm means that the address is stored as an
    // empty text. The expected code is computed from the name's Cp1250 bytes, not from its Unicode
    // text.
    EXPECT_EQ(
        row(QStringLiteral("SELECT id_txt, firm, address, street, zip, post, nip, phone, fax, email FROM"
                           " customers WHERE id = (SELECT customer_id FROM prot WHERE id = ?)"),
            id),
        S(customerCode
            + QStringLiteral(
                "|Zakład Mięsny Spółka z o.o.||Polna 12/3 |00-950|Łódź|123-456-78-90|42 111 22 33 ||"
                "biuro@zm.pl")));
    EXPECT_EQ(row(QStringLiteral(
                      "SELECT o.id_txt, o.description, o.address, o.voltage, o.type, p.object_description"
                      " FROM objects o JOIN prot p ON p.object_id = o.id WHERE p.id = ?"),
                  id),
        S(zelk::RecordCode(Cp1250(QStringLiteral("Hala produkcyjna")))
            + QStringLiteral("|Hala produkcyjna nr 2|Fabryczna 5/1|230/400V|0|Hala produkcyjna nr 2")));
    // The empty slot's text is no meter; one performer under two spellings.
    EXPECT_EQ(rows(QStringLiteral("SELECT p_description, p_type FROM p_meters ORDER BY id")),
        QStringList({ QStringLiteral("MPI-520|Miernik impedancji pętli zwarcia"),
            QStringLiteral("LXP-1|Miernik natężenia oświetlenia") }));
    EXPECT_EQ(rows(QStringLiteral("SELECT lastname, leg_name, leg_no FROM users WHERE isadmin = 0")),
        QStringList({ QStringLiteral("Jan Kowalski|Świadectwo kwalifikacyjne|E1232000") }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM p_users")), 1);
    // The first table's page, its brackets made round.
    EXPECT_EQ(rows(QStringLiteral("SELECT type_id, description, details FROM documents")),
        QStringList(
            { QStringLiteral("4|TARVELO Strona opisowa str_opis.002 Skuteczność samoczynnego wyłączenia|"
                             "Pomiar (pętli) zwarcia") }));
    // After a successful import the browsed folder, here the parent of P1, becomes the setting. A
    // failed build leaves the setting as it was.
    EXPECT_EQ(settings.ZelkProgramDir, QDir::toNativeSeparators(root.filePath(QStringLiteral("DANE_001"))));

    // The second import finds every register row again.
    const QStringList before = registers();
    log.clear();
    ASSERT_GT(build(folder(QStringLiteral("P1"))), id);
    QStringList after = registers();
    EXPECT_EQ(after.mid(1, 5), before.mid(1, 5)) << "customers, objects, meters, users, notes";
    EXPECT_EQ(after.first(), QStringLiteral("prot=2"));
}

// The rows put in beforehand nearly match the sample title. A customer code with a 7 added and
// "Jan Kowalski senior" count as others, so new rows join them. "MPI-520 Start" begins with
// MPI-520 and "lxp-1" differs in case alone, so both meters are reused, under their registered
// wording.
TEST_P(ZelkBuildTest, RegisterRowsMatchWholeCodesAndNamesAndMetersByPrefix)
{
    const QString code = zelk::RecordCode(Cp1250(QStringLiteral("Zakład Mięsny")));
    // A code that begins like this customer's is another customer's.
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES (:c, 'Inny')"),
        { { QStringLiteral("c"), code + QStringLiteral("7") } });
    exec(QStringLiteral("INSERT INTO meters (description, type) VALUES ('MPI-520 Start', 'Miernik')"));
    exec(QStringLiteral("INSERT INTO meters (description, type) VALUES ('lxp-1', 'Miernik')"));
    exec(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Jan Kowalski senior', 0)"));
    ASSERT_GT(build(folder(QStringLiteral("P1"))), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customers")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM meters")), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT p_description FROM p_meters ORDER BY id")),
        QStringList({ QStringLiteral("MPI-520 Start"), QStringLiteral("lxp-1") }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM users WHERE isadmin = 0")), 2);
}

TEST_P(ZelkBuildTest, UnreadableHeaderValuesKeepTheDefaultsAndSayWhy)
{
    TitleBytes title = SampleTitle();
    // Month 13 gives no date, so the measurements take the execution date, 2003-06-14. "brak"
    // leaves Uo at 230, whereas "3x24,6" can be read and is stored as 25, which is 24,6 in whole
    // volts.
    title.u8(3494, 13).text(4032, QStringLiteral("brak")).text(4025, QStringLiteral("3x24,6"));
    title.text(3570, QStringLiteral("pochmurno")).text(3544, QStringLiteral("Okresowe"));
    title.party(OwnerBlock, 0, QString()).text(0, QStringLiteral("abc"));
    const int id = build(folder(QStringLiteral("P2"), title));
    ASSERT_GT(id, 0);
    EXPECT_TRUE(log.contains(
        QStringLiteral("Nieprawidłowy miesiąc lub rok pomiarów (13/2003), przyjęto datę 2003-06-14.")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Nieczytelne napięcie Uo \"brak\", pozostawiono 230 V.")));
    EXPECT_EQ(
        row(QStringLiteral("SELECT voltage_uo, voltage_ul, meas_weather_id, type_id FROM prot WHERE id = ?"),
            id),
        S(QStringLiteral("230|25|1|1")));
    EXPECT_TRUE(value(QStringLiteral("SELECT meas_date FROM prot")).startsWith(QStringLiteral("2003-06-14")));
    // No owner name: the short name's code.
    EXPECT_EQ(value(QStringLiteral("SELECT id_txt FROM customers")), QStringLiteral("Zelk_494"));
}

// A title without dates holds zeros: no date of the protocol falls before
// 1900, the new protocol's today stands in, and the log says which was missing.
TEST_P(ZelkBuildTest, ZeroOrImpossibleTitleDatesGiveTodayAndAreLogged)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The measurement date falls back in two steps: without a valid month and year it takes the
    // execution date, and without a usable execution date, today. Day 2958466 is 10000-01-01, just
    // past the last four-digit year, and 65535 is the largest year that 16 bits hold. Day 37786.5
    // is noon on 2003-06-14, and the half day does not move the date.
    const struct {
        const char* what;
        int month, year;
        double execDays;
        const char* measDate; // empty: today
        std::vector<QString> logged;
    } cases[] = {
        { "all zero", 0, 0, 0, "",
            { QStringLiteral("Brak daty wykonania protokołu, przyjęto datę %1.").arg(today),
                QStringLiteral("Brak miesiąca i roku pomiarów, przyjęto datę %1.").arg(today) } },
        { "year 65535, execution in year 10000", 5, 65535, 2958466, "",
            { QStringLiteral("Brak daty wykonania protokołu, przyjęto datę %1.").arg(today),
                QStringLiteral("Nieprawidłowy miesiąc lub rok pomiarów (5/65535), przyjęto datę %1.")
                    .arg(today) } },
        { "only the execution date", 0, 0, 37786.5, "2003-06-14",
            { QStringLiteral("Brak miesiąca i roku pomiarów, przyjęto datę 2003-06-14.") } },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        TitleBytes title = SampleTitle();
        title.u8(3494, c.month).u16(3496, c.year).real(3536, c.execDays);
        const int id = build(folder(QStringLiteral("Z%1").arg(++n), title));
        ASSERT_GT(id, 0) << log.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : c.logged)
            EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n"
                                            << log.join(QLatin1Char('\n')).toStdString();
        const QString meas = *c.measDate ? QString::fromUtf8(c.measDate) : today;
        const QStringList dates
            = rowText(QStringLiteral("SELECT print_date, meas_date, next_date FROM prot WHERE id = ?"), id)
                  .split(QLatin1Char('|'));
        ASSERT_EQ(dates.size(), 3);
        EXPECT_TRUE(dates[0].startsWith(*c.measDate ? meas : today)) << dates[0].toStdString();
        EXPECT_TRUE(dates[1].startsWith(meas)) << dates[1].toStdString();
        EXPECT_TRUE(dates[2].startsWith(QDate::fromString(meas, QStringLiteral("yyyy-MM-dd"))
                                            .addDays(1830)
                                            .toString(QStringLiteral("yyyy-MM-dd"))))
            << dates[2].toStdString();
        // The first next-test date follows the measurement date too.
        for (const QString& next :
            rowText(QStringLiteral("SELECT next_date FROM p_nextdates WHERE p_id = ?"), id)
                .split(QLatin1Char('|'), Qt::SkipEmptyParts))
            EXPECT_GE(next.left(4).toInt(), 1900) << next.toStdString();
    }
}

TEST_P(ZelkBuildTest, AFailedBuildLeavesNothingAndTheNextFolderImports)
{
    exec(QStringLiteral("INSERT INTO meters (description, type) VALUES ('Stary', 'Miernik')"));
    const QStringList before = registers();
    zelk::ImporterTable failing;
    // The importer adds a meter and then throws, after the protocol has been begun. OKBtnClick
    // turns the error into a log line and -1, and every counted table, prot included, must be back
    // at its earlier number.
    failing[0] = [](TZelkBuild& build, const QString&) -> std::optional<int> {
        // Rows written before the failure go with it.
        build.ProtData->AddMeter(1);
        throw ZelkError(QStringLiteral("injected"));
    };
    WriteBytes(root.filePath(QStringLiteral("DANE_001/P1/danep002.db")), "x");
    EXPECT_EQ(build(folder(QStringLiteral("P1")), failing), -1);
    EXPECT_EQ(log.last(), QStringLiteral("Błąd importu: injected"));
    EXPECT_EQ(registers(), before);
    EXPECT_EQ(settings.ZelkProgramDir, root.path()); // kept after a failure

    log.clear();
    // The same module runs the next import, so the failure must not leave it in a state that
    // blocks further work.
    const int id = build(folder(QStringLiteral("P2")));
    EXPECT_GT(id, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prot")), 1);
    EXPECT_TRUE(module->protlist_sql->Locate(QStringLiteral("id"), id));
}

TEST_P(ZelkBuildTest, ImportedTablesSetTheKindAndAttachTheirPagesOnce)
{
    // The file names are written in mixed case to check that they are found either way. Page 004
    // serves two tables, whose documents of types 2 and 3 both carry its text, while danep007.db
    // has no page and the log says so.
    WriteBytes(root.filePath(QStringLiteral("SERWIS01/STR_OPIS.004")), "Izolacja");
    WriteBytes(root.filePath(QStringLiteral("SERWIS01/str_opis.013")), "Uziomy");
    const QString path = folder(QStringLiteral("P1"));
    for (const char* file : { "danep003.db", "danep004.db", "DANEP013.DB", "danep007.db" })
        WriteBytes(path + QLatin1Char('/') + QLatin1String(file), "x");
    QStringList seen;
    zelk::ImporterTable importers;
    // Each stub returns its own index as the number of measurements, so "Zaimportowano 10
    // pomiarów." in the log can be traced to step 10. The index is captured by value because the
    // loop variable is gone when the stub runs.
    for (int i : { 1, 2, 5, 10 })
        importers[size_t(i)] = [&seen, i](TZelkBuild& build, const QString& file) -> std::optional<int> {
            seen << QFileInfo(file).fileName();
            EXPECT_GT(build.RootNodeId, 0);
            return i;
        };
    const int id = build(path, importers);
    ASSERT_GT(id, 0);
    // The steps run in their fixed order, not in the order the files were written: DANEP013.DB was
    // written before danep007.db and is read after it. The names keep their spelling on disk.
    EXPECT_EQ(seen,
        QStringList({ QStringLiteral("danep003.db"), QStringLiteral("danep004.db"),
            QStringLiteral("danep007.db"), QStringLiteral("DANEP013.DB") }));
    EXPECT_TRUE(log.contains(QStringLiteral("Zaimportowano 10 pomiarów.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Brak strony opisowej \"str_opis.007\".")));
    EXPECT_EQ(value(QStringLiteral("SELECT kind_filter FROM prot")), QStringLiteral("14"));
    EXPECT_EQ(rows(QStringLiteral("SELECT type_id, details FROM documents ORDER BY type_id")),
        QStringList({ QStringLiteral("2|Izolacja"), QStringLiteral("3|Izolacja"),
            QStringLiteral("4|Pomiar (pętli) zwarcia"), QStringLiteral("14|Uziomy") }));
    // Four documents need just three notes, as "Izolacja" is kept once for types 2 and 3. The
    // first table's page is attached although that table has no file here.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM notes")), 3);
}

// A stop is not a failure: the build returns a valid id and keeps what the title gave, such as the
// two meters. Four opening lines and the stop line make 5. Even the first table's page, which is
// attached without a table file in a full run, is left out.
TEST_P(ZelkBuildTest, AStopBeforeTheTablesSkipsThemAll)
{
    stop = true;
    ASSERT_GT(build(folder(QStringLiteral("P1"))), 0);
    EXPECT_EQ(log.size(), 5);
    EXPECT_EQ(log.last(), QStringLiteral("Import przerwano przez użytkownika!"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM p_meters")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM documents")), 0);
}

VORLIX_ON_BOTH_DIALECTS(ZelkBuildTest);

} // namespace
