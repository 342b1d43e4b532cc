// Tester results into appliance protocols, on both dialects: Amprobe lines,
// Benning ST 755 and Megger PAT 450 files made from the testers' layouts.

#include "patimportfiles.h"
#include "pattestsupport.h"

#include "base/appservices.h"
#include "base/datetext.h"
#include "moduletest.h"
#include "pat/patexport.h"
#include "pat/patimport.h"
#include "pat/testersnapshot.h"
#include "protocol/pdata.h"
#include "scriptedprompt.h"
#include "shell/messages.h"
#include "testzone.h"

#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Rows as one text, so that a difference shows line by line.
class PatImportTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so the
        // derived one has to ask before it goes on to use the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each step needs the one before it: the module object, its connection, the session, the
        // table titles, and last the protocol list query. ASSERT stops at the first that fails, so
        // that a test does not run on a half-opened module.
        module = std::make_unique<TDataProt>(settings);
        ASSERT_TRUE(openConnection(*module));
        ASSERT_TRUE(module->StartSession());
        ASSERT_TRUE(module->LoadTableTitles());
        ASSERT_TRUE(module->protlist_sql->Open()) << module->protlist_sql->LastError().toStdString();
        // The expected rows in these tests show a NULL column as "-", which keeps it apart from an
        // empty text.
        nullText = QStringLiteral("-");
        // A performer marked for new protocols, and a meter that is not.
        sql(QStringLiteral("INSERT INTO users (lastname, func, add2newprot, notactive) VALUES ('Domyślny', 'Pomiary', 1, 0)"));
        // With add2newprot at 0 this meter must stay out of new protocols. It also stands in the
        // register before any import, so lists of meters have to allow for it.
        sql(QStringLiteral("INSERT INTO meters (description, type, serial, add2newprot, notactive) VALUES ('M', 'MIC', 'S1', 0, 0)"));
    }

    // Runs an import of count results. The maker is called with an index and fills the plan for
    // that result. A positive return means there is a plan to write; a result without one is
    // passed over, so fewer ids than count can come back with no error.
    PatImportOutcome run(int count, const PlanMaker& maker)
    {
        NullAppServices app;
        return RunPatImport(*module, settings, app, count, maker);
    }

    // The lambda holds lines by reference, which is enough because the run is over before this
    // method returns. An Amprobe line always yields a plan here, hence the fixed 1.
    PatImportOutcome runLines(const std::vector<QStringList>& lines)
    {
        return run(int(lines.size()), [&](int i, PatProtocolPlan* plan, QString*) {
            *plan = AmprobePlan(lines[i], settings);
            return 1;
        });
    }

    // Reads the rows in the order of lp, the order in which the protocol lists them, so the
    // expected lists check the sequence of the rows as well as their content.
    QStringList resultRows(int protId)
    {
        return rows(QStringLiteral("SELECT circuit, value1, value2, string1, string2, result FROM m_values WHERE "
                                   "p_id = :p ORDER BY lp"),
            { { "p", protId } });
    }

    // One "table=count" text per table, in a fixed order, so two calls can be compared as lists.
    // It notices rows added or removed, but not a changed value in a row that stays.
    QStringList counts()
    {
        QStringList out;
        for (const char* table : { "customers", "objects", "meters", "users", "prot", "prot_struct", "m_values", "p_meters", "p_users" })
            out << QStringLiteral("%1=%2").arg(QLatin1String(table), one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        return out;
    }

    // Makes the database itself refuse one m_values row, so that the failure arises in the middle
    // of writing a protocol. The circuit is put straight into the SQL text and therefore must not
    // contain a single quote.
    void injectFailureOn(const QString& circuit)
    {
        QSqlQuery q(module->Connection());
        // SQLite takes the condition and the RAISE within the trigger. PostgreSQL needs a trigger
        // function first, and the trigger then calls it; RETURN NEW lets every other row through.
        // Both messages carry the word "injected", which the test looks for.
        if (dialect() == Dialect::File) {
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON m_values WHEN NEW.circuit = '%1' "
                                              "BEGIN SELECT RAISE(ABORT, 'injected'); END")
                                   .arg(circuit)))
                << q.lastError().text().toStdString();
        } else {
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE FUNCTION boom() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                                              "NEW.circuit = '%1' THEN RAISE EXCEPTION 'injected'; END IF; RETURN NEW; "
                                              "END $$")
                                   .arg(circuit)))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral(
                "CREATE TRIGGER boom BEFORE INSERT ON m_values FOR EACH ROW EXECUTE FUNCTION boom()")))
                << q.lastError().text().toStdString();
        }
    }

    // googletest builds a new fixture object for each test, so each has a directory of its own,
    // removed together with the fixture.
    QTemporaryDir files;
};

// Builds one line of the tester's file. The first ten fields are fixed, with the protection class
// as the tenth, and steps follow from index 10 as a flat list: a step's name, then its own fields,
// whose number differs from step to step.
QStringList amprobeLine(const QString& client, const QString& appliance, const QString& protection, const QStringList& steps)
{
    QStringList line { client, appliance, "S", "L", "D", "Jan", "15.03.2019 14:22:05", "T", "Typ", protection };
    line += steps;
    // Short lines are filled up with empty fields to AmprobeField::Count, so that every field
    // index exists. A longer list of steps is kept whole.
    while (line.size() < AmprobeField::Count)
        line.append(QString());
    return line;
}

// The two lines differ in the case of the customer code and in the protection class, so one run
// covers both the matching of registers and the making of result rows.
TEST_P(PatImportTest, AmprobeLinesBecomeProtocolsWithTheirRows)
{
    ScriptedPrompt prompt;
    const std::vector<QStringList> lines {
        amprobeLine("K-1", "A-1", "PCII", { "VISUAL_STEP", "ok", "", "RPE_STEP", "0.15", "0.3", "", "", "RISO_STEP", "X" }),
        amprobeLine("k-1", "A-1", "PCI", { "PIL_true_power_STEP", "1200", "RPE_STEP", "n/a", "0.3" }),
    };
    const PatImportOutcome outcome = runLines(lines);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_EQ(outcome.ids.size(), 2);
    // Reading 0.15 with limit 0.3 gives "Tak". The "X" in place of an insulation reading leaves
    // both values NULL and gives "Nie badano", while unit and comparison sign are still written.
    // Amprobe protocols get no closing "Ocena końcowa" row.
    EXPECT_EQ(joined(resultRows(outcome.ids[0])), joined(QStringList({ "Oględziny zewnętrzne|-|-|-|-|Tak", "Ciągłość przewodu PE|0.15|0.3|Ohm|<=|Tak",
            "Rezystancja izolacji|-|-|MOhm|>=|Nie badano" })));
    // "n/a" is no number: the value becomes NULL, the limit 0.3 is kept and the result is "Nie".
    // Power has no limit, so its second value and its sign are NULL.
    EXPECT_EQ(joined(resultRows(outcome.ids[1])), joined(QStringList({ "Pomiar mocy czynnej|1200|-|W|-|Tak", "Ciągłość przewodu PE|-|0.3|Ohm|<=|Nie" })));
    // resultRows shows only the order of the rows; this pins the number the first of them gets.
    EXPECT_EQ(one(QStringLiteral("SELECT MIN(lp) FROM m_values WHERE p_id = :p"), { { "p", outcome.ids[0] } }), "10000");
    // One customer and one appliance for both lines (codes match whatever their case).
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, firm FROM customers"))), joined(QStringList({ "K-1|K-1" })));
    // The second line says PCI, yet the class stays II: an appliance found in the register is used
    // as it stands and not overwritten. Without a description in the line, the code serves as one.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, description, type, appliance_class FROM objects"))), joined(QStringList({ "A-1|A-1|1|II" })));
    // Only the beginning that the rows have in common is counted. What follows the day, and the
    // way a comparison such as customer_id > 0 prints, depends on the dialect.
    EXPECT_EQ(rows(QStringLiteral("SELECT kind_id, kind_filter, picture_view, meas_date, customer_id > 0, object_id > 0 FROM prot ORDER BY id"))
                  .join(QLatin1Char(';'))
                  .count(QStringLiteral("22|22|0|2019-03-15")),
        2);
    // The structure of an appliance protocol is two nodes, the root and the appliance under it.
    EXPECT_EQ(rows(QStringLiteral("SELECT description, type FROM prot_struct WHERE prot_id = :p ORDER BY id"), { { "p", outcome.ids[0] } }).size(), 2);
    // Default performers go on; the meter not marked for new protocols does not.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM p_users WHERE p_id = :p"), { { "p", outcome.ids[0] } }), "1");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM p_meters WHERE p_id = :p"), { { "p", outcome.ids[0] } }), "0");
}

TEST_P(PatImportTest, AFailureLeavesExactlyTheProtocolsBeforeIt)
{
    // This is the circuit that PRCD_crossed_STEP turns into, and only the second line below has
    // that step.
    injectFailureOn(QStringLiteral("Pomiar PRCD crossed"));
    const QStringList before = counts();
    ScriptedPrompt prompt;
    prompt.expectNotice(QStringLiteral("Import został przerwany. Utworzone protokoły (1)"));
    // In the second line a visual row comes before the refused one, so the failure meets a
    // protocol already begun. The third line is sound and shows that the run stops instead of
    // going on after the failure.
    const std::vector<QStringList> lines {
        amprobeLine("K-1", "A-1", "PCI", { "VISUAL_STEP", "OK" }),
        amprobeLine("K-2", "A-2", "PCI", { "VISUAL_STEP", "OK", "", "PRCD_crossed_STEP", "OK" }),
        amprobeLine("K-3", "A-3", "PCI", { "VISUAL_STEP", "OK" }),
    };
    const PatImportOutcome outcome = runLines(lines);
    // An error does not empty the list of ids: the protocol finished before it is kept and
    // reported beside the error text.
    EXPECT_EQ(outcome.ids.size(), 1);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("injected"))) << outcome.error.toStdString();
    // K-2 is missing because its registers are undone along with its protocol, and K-3 because its
    // line is never reached.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt FROM customers ORDER BY id"))), joined(QStringList({ "K-1" })));
    // value(0) gives 0 for an empty list where an index would go out of bounds; the size check
    // above is an EXPECT and does not stop the test.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id FROM prot"))), joined(QStringList({ QString::number(outcome.ids.value(0)) })));
    // The single row is the first protocol's visual inspection; the visual row of the second went
    // with its protocol.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values")), "1");
    EXPECT_NE(counts(), before);
    EXPECT_TRUE(prompt.allConsumed());
}

// ---- Benning ST 755 ----

TEST_P(PatImportTest, St755ResultsGiveTheirRowsAndDecisions)
{
    ScriptedPrompt prompt;
    QString problem;
    // On failure Load returns nothing and leaves the reason in problem, which is why the assertion
    // prints it.
    const auto file = TesterSnapshot::Load(st755File(files.path()), St755Layout(), St755ImportTables(), &problem);
    ASSERT_TRUE(file) << problem.toStdString();
    std::vector<St755Listing> listed;
    ASSERT_TRUE(ListSt755(*file, &listed)) << file->Error().toStdString();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[2].deviceCode, ""); // a result without its device is listed, and skipped
    // Kept as a lambda because the same listing is imported twice: once into fresh registers and
    // once when they already hold the rows. Of the three results listed, the one without a device
    // yields no plan, so two ids come back.
    auto importAll = [&] {
        return run(int(listed.size()), [&](int i, PatProtocolPlan* plan, QString* error) {
            return St755Plan(*file, listed[i], settings, plan, error);
        });
    };
    const PatImportOutcome first = importAll();
    ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    ASSERT_EQ(first.ids.size(), 2);
    // Readings are judged against their limits in the direction of the sign: 0.123 <= 0.3 and
    // 250.5 >= 1 both give "Tak". The readings under load have no limit and no sign. The closing
    // row sums up the verdicts of the rows before it.
    EXPECT_EQ(joined(resultRows(first.ids[0])), joined(QStringList({ "Oględziny zewnętrzne|-|-|-|-|Tak", "Rezystancja przewodu PE (RPE)|0.123|0.3|ohm|<=|Tak",
            "Rezystancja izolacji LN-PE|250.5|1|Mohm|>=|Tak",
            "Rezystancja izolacji obwód wejściowy - obwód wyjściowy|300|2|Mohm|>=|Tak",
            "Pierwotny prąd upływu (IPE)|0.25|3.5|mA|<=|Tak", "Dotykowy prąd upływu (ICont)|0.1|0.5|mA|<=|Tak",
            "Test ciągłości przewodu|0.2|0.3|ohm|<=|Tak", "Pomiar napięcia SELV/PELV|12.3|25|V|<=|Tak",
            "Zmierzone napięcie pod obiążeniem|230|-|V|-|Tak", "Zmierzony prąd obciążenia|1.235|-|A|-|Tak",
            "Zmierzona moc skuteczna|150.46|-|W|-|Tak", "Ocena końcowa|-|-|-|-|Tak" })));
    // NULL readings are no values; only bit 0 of the tested set fails the visual inspection.
    EXPECT_EQ(joined(resultRows(first.ids[1])), joined(QStringList({ "Oględziny zewnętrzne|-|-|-|-|Nie", "Dotykowy prąd upływu (ICont)|-|-|mA|<=|Tak",
            "Zmierzone napięcie pod obiążeniem|-|-|V|-|---", "Zmierzony prąd obciążenia|-|-|A|-|---",
            "Zmierzona moc skuteczna|-|-|W|-|---", "Ocena końcowa|-|-|-|-|Nie" })));
    // The decision agrees with the closing row of each protocol, and "Brak uwag" stands where the
    // tester left no notes. The date goes through CAST and substr because the dialects store and
    // print it differently; the first ten characters are the day in both.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT decision, notes, substr(CAST(meas_date AS VARCHAR(30)), 1, 10) FROM prot ORDER BY id"))), joined(QStringList({ "Urządzenie nadaje się do eksplatacji|Brak uwag|2024-03-15",
            "Urządzenie nie nadaje się do eksplatacji|Brak uwag|2024-03-16" })));
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, firm, street, zip, post FROM customers"))), joined(QStringList({ "Firma A|Dział BHP|Polna 1|45-001|Opole" })));
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, description, serial_number, type FROM objects"))), joined(QStringList({ "G-1|Wiertarka|SN1|1" })));
    // The filter on an empty serial leaves out the fixture's own meter S1. Without a serial to go
    // by, the two tester types become two meters.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT type, description FROM meters WHERE serial IS NULL OR serial = '' ORDER BY id"))), joined(QStringList({ "ST 755+|Tester urządzeń przenośnych", "Bennint PAT|Tester urządzeń przenośnych" })));
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT lastname, func FROM users ORDER BY id"))), joined(QStringList({ "Administrator|-", "Domyślny|Pomiary", "Nowak|Wykonał" })));
    // A second import reuses every register row.
    const QStringList registers = rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM customers), (SELECT COUNT(*) FROM "
                                                      "objects), (SELECT COUNT(*) FROM meters), (SELECT COUNT(*) FROM users)"));
    // The registers stay as they were, but protocols are not matched against earlier ones:
    // importing the same results again adds two more.
    const PatImportOutcome second = importAll();
    EXPECT_EQ(second.ids.size(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM customers), (SELECT COUNT(*) FROM objects), (SELECT "
                                  "COUNT(*) FROM meters), (SELECT COUNT(*) FROM users)")),
        registers);
}

// ---- Megger PAT 450 ----

TEST_P(PatImportTest, Pat450ResultsGiveTheirRowsAndDecisions)
{
    ScriptedPrompt prompt;
    QString problem;
    const auto file = TesterSnapshot::Load(pat450File(files.path()), Pat450Layout(), Pat450ImportTables(), &problem);
    ASSERT_TRUE(file) << problem.toStdString();
    std::vector<Pat450Listing> listed;
    ASSERT_TRUE(ListPat450(*file, &listed)) << file->Error().toStdString();
    ASSERT_EQ(listed.size(), 2u);
    // The same time, 10:20, stands in the notice below, which names a result by appliance, time
    // and test.
    EXPECT_EQ(listed[0].date, WallClock(QDate(2024, 3, 15), QTime(10, 20)));
    auto importAll = [&] {
        return run(int(listed.size()), [&](int i, PatProtocolPlan* plan, QString* error) {
            return Pat450Plan(*file, listed[i], settings, plan, error);
        });
    };
    // The polarity test has no limits set for the asset's group: not read, and the run says so.
    const QString notRead
        = QStringLiteral("Nie zaimportowano wyników, których grupa testów urządzenia w pliku testera nie "
                         "przewiduje:\n- A-1, 15.03.2024 10:20: Biegunowość IEC");
    // The notice has to be scripted before the run that raises it.
    prompt.expectNotice(notRead);
    const PatImportOutcome first = importAll();
    ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    ASSERT_EQ(first.ids.size(), 2);
    // The outcome carries the same line as the notice, without the "- " that the notice puts
    // before each entry.
    EXPECT_EQ(first.notRead, QStringList { "A-1, 15.03.2024 10:20: Biegunowość IEC" });
    // 0.05 is within the limit 0.1 and 299 is above the minimum of 1, so every row passes and the
    // closing row with them. The polarity test has no row here, since it was not read.
    EXPECT_EQ(joined(resultRows(first.ids[0])), joined(QStringList({ "Oględziny zewnętrzne|-|-|-|-|Tak", "Ciągłość uziemienia 10A|0.05|0.1|Ohm|<=|Tak",
            "Rezystancja izolacji 500V|299|1|MOhm|>=|Tak", "Ocena końcowa|-|-|-|-|Tak" })));
    // The verdict of the visual row is not carried into the next test.
    EXPECT_EQ(joined(resultRows(first.ids[1])), joined(QStringList({ "Oględziny zewnętrzne|-|-|-|-|Nie", "Ciągłość uziemienia 10A|0.12|0.1|Ohm|<=|Nie",
            "Prąd upływu różnicowy|-|3.5|mA|<=|Nie", "Ocena końcowa|-|-|-|-|Nie" })));
    // The tester's notes replace "Brak uwag", one to a line.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT decision, notes FROM prot ORDER BY id"))), joined(QStringList({ "Urządzenie nadaje się do eksplatacji|Brak uwag",
            "Urządzenie nie nadaje się do eksplatacji|Uszkodzona wtyczka sieciowa\nKabel naprawiony" })));
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, firm, street, zip, post FROM customers"))), joined(QStringList({ "C-100|Zakład B|Polna 1|45-001|Opole" })));
    // Both results belong to asset A-1, so there is one object. Its description and address are
    // each put together from two parts with a comma between them.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT id_txt, description, serial_number, address, test_interval, type FROM objects"))), joined(QStringList({ "A-1|A-1, Czajnik|SN-9|Pokój 4, Hala 3|12|1" })));
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT type, serial FROM meters ORDER BY id"))), joined(QStringList({ "MIC|S1", "PAT450|101450000001" })));
    // A NULL user name adds no performer: the second protocol has only the default one.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT p_lastname FROM p_users WHERE p_id = :p ORDER BY id"), { { "p", first.ids[0] } })), joined(QStringList({ "Kowal", "Domyślny" })));
    // Compared with the first protocol, where Kowal from the file comes ahead of the default
    // performer: the tester's own user is added first and the defaults after.
    EXPECT_EQ(joined(rows(QStringLiteral("SELECT p_lastname FROM p_users WHERE p_id = :p ORDER BY id"), { { "p", first.ids[1] } })), joined(QStringList({ "Domyślny" })));
    const QStringList before = counts();
    // The second run leaves out the same polarity result, so the same notice comes again and needs
    // scripting again.
    prompt.expectNotice(notRead);
    const PatImportOutcome second = importAll();
    EXPECT_EQ(second.ids.size(), 2);
    // One customer, one object, two meters (S1 and the PAT450) and three users (Administrator,
    // Domyślny and Kowal). The expected numbers go through a query too, so that both sides are
    // formatted alike.
    EXPECT_EQ(rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM customers), (SELECT COUNT(*) FROM objects), (SELECT "
                                  "COUNT(*) FROM meters), (SELECT COUNT(*) FROM users)")),
        rows(QStringLiteral("SELECT 1, 1, 2, 3")));
    // The registers did not grow, so the difference comes from the two new protocols and their
    // rows.
    EXPECT_NE(counts(), before);
}

// A class II appliance without a test sequence, exported, tested by the
// PAT 450 (in summer, in the hour its clock writes as it is) and imported
// again: it stands in its class's group and every result comes back, at
// the tester's time, without a word about results left out.
TEST_P(PatImportTest, AnExportedApplianceWithoutASequenceComesBackWithItsResults)
{
    ScriptedPrompt prompt;
    // The zone matters: Warsaw is two hours ahead of UTC in July, so a conversion to local time
    // would turn a stored 12:00 into 14:00. In a UTC zone the test could not tell the difference.
    const ScopedZone zone("Europe/Warsaw");
    const int customer
        = sql(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('K-7', 'Zakład') RETURNING id"))
              .toInt();
    const int kettle = sql(
        QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type, appliance_class) "
                       "VALUES (:c, 'a-2', 'Czajnik', 1, 'II') RETURNING id"),
        { { "c",
            customer } }).toInt();
    const QString path = files.filePath(QStringLiteral("eksport.db"));
    NullAppServices app;
    // The export writes the file that the rest of the test uses in place of the tester's own, so
    // its layout must also satisfy the check in Load.
    ASSERT_EQ(
        ExportToPat450(module->Connection(), settings, app, path, { QString::number(kettle) }, {}).written,
        1);
    // The asset holds only the index of its group, hence the join. E-SC2 is chosen by appliance
    // class II, as no sequence was given.
    EXPECT_EQ(RowsOfFile(path,
                  QStringLiteral("SELECT TestGroup.TestGroupId FROM Asset JOIN TestGroup ON "
                                 "Asset.TestGroupIndex = TestGroup.TestGroupIndex WHERE AssetId = 'a-2'")),
        QStringList { "E-SC2" });
    // The tester's test of it: visual inspection, insulation, touch leakage (the group's own tests).
    const qint64 tested = QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    // AssetIndex is fetched by the appliance's code, since the export assigned it. The limits 1.0
    // and 0.25 are stored with the results and come back as the second values, while readings such
    // as '>299MΩ' are texts from which the number is taken.
    ExecOnFile(path,
        { QStringLiteral("INSERT INTO TestResult SELECT 1, AssetIndex, %1, 1, 0, NULL, 'Kowal' FROM Asset "
                         "WHERE AssetId = 'a-2'")
                .arg(tested),
            "INSERT INTO IndividualTestResult VALUES (1, 'Passed', 1, 1, 0, 0, 1, 0)",
            "INSERT INTO IndividualTestResult VALUES (4, '>299MΩ', 1, 1, 2, 1.0, 1, 0)",
            "INSERT INTO IndividualTestResult VALUES (5, '0.10mA', 1, 1, 3, 0.25, 1, 0)" });
    QString problem;
    const auto file = TesterSnapshot::Load(path, Pat450Layout(), Pat450ImportTables(), &problem);
    ASSERT_TRUE(file) << problem.toStdString();
    std::vector<Pat450Listing> listed;
    ASSERT_TRUE(ListPat450(*file, &listed)) << file->Error().toStdString();
    ASSERT_EQ(listed.size(), 1u);
    // The stored seconds are 12:00 counted as UTC, and the listing shows 12:00 as well: the
    // tester's clock reading is taken over with no shift of zone.
    EXPECT_EQ(listed[0].date, WallClock(QDate(2026, 7, 1), QTime(12, 0)));
    const PatImportOutcome outcome = run(1, [&](int, PatProtocolPlan* plan, QString* error) {
        return Pat450Plan(*file, listed[0], settings, plan, error);
    });
    ASSERT_EQ(outcome.ids.size(), 1) << outcome.error.toStdString();
    // All three tests belong to the group the export chose. Had it chosen another, some of them
    // could have ended up here and not in the protocol.
    EXPECT_TRUE(outcome.notRead.isEmpty());
    EXPECT_EQ(joined(resultRows(outcome.ids[0])),
        joined(
            QStringList({ "Oględziny zewnętrzne|-|-|-|-|Tak", "Rezystancja izolacji 500V|299|1|MOhm|>=|Tak",
                "Prąd upływu zastępczy|0.1|0.25|mA|<=|Tak", "Ocena końcowa|-|-|-|-|Tak" })));
    // The protocol takes the test's day.
    EXPECT_EQ(one(QStringLiteral("SELECT CAST(meas_date AS TEXT) FROM prot WHERE id = :p"),
                  { { "p", outcome.ids[0] } }),
        QStringLiteral("2026-07-01 00:00:00"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PatImportTest, AFileFailingTheCheckIsRefusedAndChangesNothing)
{
    // The file begins with the text of an SQLite header, followed by 4000 bytes that form no
    // database, so a look at the opening text alone would not expose it.
    const QString damaged = files.filePath(QStringLiteral("damaged.db"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("SQLite format 3").append(4000, '\x7f'));
    // Closed before Load, so that the bytes are on disk when it is read.
    f.close();
    // A file that is readable but comes from the other tester: the refusal has to rest on the
    // layout, and the message names the tester that was expected.
    const QString foreign = st755File(files.path());
    const QStringList before = counts();
    QString problem;
    EXPECT_FALSE(TesterSnapshot::Load(damaged, Pat450Layout(), Pat450ImportTables(), &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(TesterSnapshot::Load(foreign, Pat450Layout(), Pat450ImportTables(), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("Megger PAT 450"))) << problem.toStdString();
    EXPECT_EQ(counts(), before);
}

// ---- the run's writer against the protocol data module ----

// A plan written as a protocol the list adds and TPData fills, opens and saves:
// the way the imports wrote their protocols before the run's writer.
int WriteThroughProtocolModule(TDataProt& database, TSettings& settings, const PatProtocolPlan& plan)
{
    // The caller holds a transaction of its own, so this one nests inside it. A Commit here still
    // leaves the caller free to undo everything.
    Transaction savepoint(database.Connection());
    PatRegisterIds ids;
    QString error;
    if (!FindOrAddRegisters(database.Connection(), plan, &ids, &error))
        return -1;
    const int id = database.AddNewProtocol(ApplianceKind, -1, -1, plan.measDate, -1, -1);
    TPData data(database, settings);
    data.ProtId = id;
    data.QuietMode = true;
    if (id < 1 || !data.OpenProtocol(true))
        return -1;
    DataSet& header = *data.prot_client;
    data.BeginProtocolEdit();
    header.FieldByName(QStringLiteral("picture_view")).SetValue(0);
    // Only the day is kept: 15.03.2019 14:22:05 is stored as 15.03.2019 00:00.
    header.FieldByName(QStringLiteral("meas_date")).SetValue(QDateTime(plan.measDate.date(), QTime(0, 0)));
    // The root comes first because its id is the parent of the appliance node.
    const int root = data.AddStructNode(LoadStr(21910), StructNodeType::Root, -1, -1, 0, 0, 0);
    data.AddStructNode(QStringLiteral("0"), ApplianceKind, root, StructNodeType::Root, 0, 0, 0);
    if (ids.customer > 0 && ids.object > 0)
        data.SetCustomerAndObject(ids.customer, ids.object, true);
    // The plan's own meter and user go in before the defaults. The comparison reads rows in the
    // order of their ids, so another order here would show up as a difference.
    if (ids.meter > 0)
        data.AddMeter(ids.meter);
    if (plan.defaultMeters)
        data.AddDefaultMeters();
    if (ids.user > 0)
        data.AddUser(ids.user);
    if (plan.defaultUsers)
        data.AddDefaultUsers();
    // Starts as passed and can only fall: one failed row that counts is enough, and a plan without
    // judged rows passes.
    bool passed = true;
    // Qt tells a null QString from an empty one. Passing null for an empty text lets the column
    // become NULL and not ''.
    auto orNull = [](const QString& text) { return text.isEmpty() ? QString() : text; };
    // The append has to stand first in the condition, as it is what writes the row. With
    // row.judged in front, rows that are not judged would never be written.
    for (const PatResultRow& row : plan.rows)
        if (!data.AppendCalculatedLine(row.circuit, row.value1, row.value2, orNull(row.string1), orNull(row.string2),
                orNull(row.result), 0)
            && row.judged)
            passed = false;
    // Left to the end because the closing row, the decision and the notes need the verdict over
    // all rows. The -1 values mean that the row has no readings.
    if (plan.closing) {
        data.AppendCalculatedLine(QStringLiteral("Ocena końcowa"), -1, -1, {}, {},
            passed ? settings.ResultYes : settings.ResultNo, 0);
        data.BeginProtocolEdit();
        header.FieldByName(QStringLiteral("decision")).SetValue(LoadStr(passed ? 21880 : 21890));
        header.FieldByName(QStringLiteral("notes")).SetValue(plan.notes.isEmpty() ? QStringLiteral("Brak uwag") : plan.notes);
    }
    // A failed save ends the condition before Commit, so nothing of it is committed.
    if (!data.SaveProtocol() || !savepoint.Commit())
        return -1;
    return id;
}

TEST_P(PatImportTest, TheRunsWriterStoresWhatTheProtocolModuleStores)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true); // the PAT 450 test's result its group does not provide for
    QString problem;
    const auto st755 = TesterSnapshot::Load(st755File(files.path()), St755Layout(), St755ImportTables(), &problem);
    ASSERT_TRUE(st755) << problem.toStdString();
    const auto pat450 = TesterSnapshot::Load(pat450File(files.path()), Pat450Layout(), Pat450ImportTables(), &problem);
    ASSERT_TRUE(pat450) << problem.toStdString();
    std::vector<St755Listing> st755Listed;
    std::vector<Pat450Listing> pat450Listed;
    ASSERT_TRUE(ListSt755(*st755, &st755Listed));
    ASSERT_TRUE(ListPat450(*pat450, &pat450Listed));
    // A default meter with its calibration document, a performer, and a hundred steps and more in one protocol.
    sql(QStringLiteral("INSERT INTO meters (description, type, serial, add2newprot, notactive, leg_doc, leg_print) VALUES ('D', 'MPI', 'S2', 1, 0, 'Świadectwo 7', 1)"));
    settings.LoggedUserId = one(QStringLiteral("SELECT MIN(id) FROM users")).toInt();
    QStringList longSteps;
    // Each turn adds two steps, so 60 turns make 120 rows. The readings run from 0.1 to 0.69 and
    // so fall on both sides of the limit 0.3.
    for (int i = 0; i < 60; ++i)
        longSteps << "RPE_STEP" << QString::number(0.1 + i * 0.01) << "0.3" << "" << "" << "RISO_STEP" << ">299MOHM" << "1" << "";
    const std::vector<QStringList> lines {
        amprobeLine("K-1", "A-1", "PCII", { "VISUAL_STEP", "ok", "", "RPE_STEP", "0.15", "0.3", "", "", "RISO_STEP", "X" }),
        amprobeLine("", "A-9", "PCI", { "PIL_true_power_STEP", "1200", "RPE_STEP", "n/a", "0.3" }),
        amprobeLine("K-2", "A-2", "PCI", longSteps),
    };
    std::vector<PatProtocolPlan> plans;
    for (const QStringList& line : lines)
        plans.push_back(AmprobePlan(line, settings));
    for (const St755Listing& listed : st755Listed) {
        PatProtocolPlan plan;
        if (St755Plan(*st755, listed, settings, &plan, &problem) > 0)
            plans.push_back(plan);
    }
    for (const Pat450Listing& listed : pat450Listed) {
        PatProtocolPlan plan;
        if (Pat450Plan(*pat450, listed, settings, &plan, &problem) > 0)
            plans.push_back(plan);
    }
    // Three Amprobe lines, two ST 755 results (the third has no device and gives no plan) and two
    // PAT 450 results. The Amprobe plans are added first, so plans[2] is the long one.
    ASSERT_EQ(plans.size(), 7u);
    ASSERT_GT(plans[2].rows.size(), 101u);

    const QStringList tables { "prot", "prot_struct", "m_values", "p_meters", "p_users", "p_nextdates", "documents",
        "customers", "objects", "meters", "users" };
    // Keys as their distance from the first key the run made, so that two runs compare.
    const QHash<QString, QString> keyOf { { "p_id", "prot" }, { "prot_id", "prot" }, { "parent_node_id", "prot_struct" },
        { "node_id", "prot_struct" }, { "struct_id", "prot_struct" }, { "customer_id", "customers" },
        { "object_id", "objects" }, { "meter_id", "meters" }, { "user_id", "users" } };
    QHash<QString, qint64> before;
    for (const QString& table : tables)
        before[table] = one(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(table)).toLongLong();
    // Writes every row of the tables as text, with keys made relative. If the highest id was 3 and
    // one run makes 4 and 5 while the next makes 6 and 7, both read new+0 and new+1. PostgreSQL
    // sequences do not go back on a rollback, so plain ids would differ.
    auto state = [&] {
        QHash<QString, qint64> first;
        for (const QString& table : tables)
            first[table] = one(QStringLiteral("SELECT COALESCE(MIN(id), 0) FROM %1 WHERE id > :b").arg(table),
                { { "b", before[table] } })
                               .toLongLong();
        QStringList out;
        for (const QString& table : tables) {
            QSqlQuery q(module->Connection());
            // SELECT * takes in every column, so one added to a table later is compared without a
            // change here.
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)));
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QString column = q.record().fieldName(i).toLower();
                    const QVariant v = q.value(i);
                    // The id column refers to its own table and the columns in keyOf to theirs.
                    // Any other column gives an empty target and is compared by value.
                    const QString target = column == QLatin1String("id") ? table : keyOf.value(column);
                    // The type name is part of the text, so that a number stored as text does not
                    // pass for a number, nor NULL for ''.
                    QString text = v.isNull() ? QStringLiteral("<null>") : v.toString() + QLatin1Char(':') + v.typeName();
                    if (!target.isEmpty() && !v.isNull() && v.toLongLong() > before[target])
                        text = QStringLiteral("new+%1").arg(v.toLongLong() - first[target]);
                    values << column + QLatin1Char('=') + text;
                }
                out << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return out;
    };

    QStringList reference;
    {
        // The reference is written inside a transaction that is undone, so the run's writer starts
        // from the same data and has to add the same registers anew.
        Transaction undone(module->Connection());
        ASSERT_TRUE(undone.Active());
        for (const PatProtocolPlan& plan : plans)
            ASSERT_GT(WriteThroughProtocolModule(*module, settings, plan), 0);
        // Has to be read before the rollback, which removes the rows.
        reference = state();
        undone.Rollback();
    }
    // Hands over the plans already made, so both writers get identical input and any difference
    // lies in the writing.
    const PatImportOutcome outcome = run(int(plans.size()), [&](int i, PatProtocolPlan* plan, QString*) {
        *plan = plans[size_t(i)];
        return 1;
    });
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList written = state();
    // The loop below stops at the end of the shorter list, so missing or surplus rows are caught
    // here.
    EXPECT_EQ(written.size(), reference.size());
    // The first row that differs, shown whole.
    for (qsizetype i = 0; i < std::min(written.size(), reference.size()); ++i)
        if (written[i] != reference[i]) {
            // One missing row shifts all the rows after it, so reporting beyond the first
            // difference would only repeat it.
            ADD_FAILURE() << "writer:\n" << written[i].toStdString() << "\nmodule:\n" << reference[i].toStdString();
            break;
        }
    // The fixture reaches what the comparison is for.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM p_nextdates")), "2");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE lp_txt = '0'")), "19");
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(PatImportTest);

} // namespace
