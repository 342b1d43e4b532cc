// The program's customers and appliances into Benning ST 755 and Megger
// PAT 450 files, on both dialects, read back through the tester-file reader.

#include "patimportfiles.h"

#include "base/appservices.h"
#include "moduletest.h"
#include "pat/patexport.h"
#include "scriptedprompt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Esc held from the given step on.
class EscAt : public NullAppServices
{
public:
    // The step is the first progress value at which the export is told to stop, so 0 stops it at
    // the first report of mode 0.
    explicit EscAt(int step)
        : m_step(step)
    {
    }
    // True lets the work go on and false stops it. Only reports with mode 0 are compared with the
    // step: for EscAt(1) the value 0 passes and 1 stops, while other modes pass whatever their
    // value.
    bool ShowStatusProgress(int mode, int value, const QString&, int) override { return mode != 0 || value < m_step; }

private:
    int m_step;
};

// The tests take the database dialect as a parameter from ModuleTest. SetUp fills the program's
// database with two customers and four objects, and the tests export them by the ids kept in the
// members.
class PatExportTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only leaves that function, and control
        // comes back here. Without this check the inserts would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        module = std::make_unique<TDataProt>(settings);
        ASSERT_TRUE(openConnection(*module));
        // The same dash that fileRows writes for a NULL, so that rows of the program and of the
        // files read alike.
        nullText = QStringLiteral("-");
        // RETURNING hands back the id the database gave, so the tests never assume a number. This
        // customer has all its address fields filled, the next one only code and firm.
        firstCustomer = sql(QStringLiteral("INSERT INTO customers (id_txt, firm, street, zip, post, phone) VALUES "
                                           "('K-1', 'Zakład A', 'Polna 1', '45-001', 'Opole', '77 123') RETURNING id"))
                            .toInt();
        // Sixty letters are longer than the 50 that the ST 755 test expects in its column, while
        // the PAT 450 test expects the whole firm. The fields left out give the NULL cases.
        secondCustomer = sql(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('K-2', :f) RETURNING id"),
            { { "f", QString(60, QLatin1Char('F')) } })
                             .toInt();
        // The drill has every field the tests look for. Two go where their names do not suggest:
        // voltage is expected as the asset's RoomId, and address as Address1 of its site.
        drill = sql(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type, serial_number, voltage, "
                                   "address, test_interval, nominal_power, benning_sequence, appliance_class) VALUES (:c, "
                                   "'A-1', 'Wiertarka', 1, 'SN1', 'Pokój 4', 'Hala 3', 12, 650, '19005463001', 'I') RETURNING id"),
            { { "c", firstCustomer } })
                    .toInt();
        // The small a in the code is deliberate: it makes a-2 sort after C-1 and serves the tests
        // on case. The kettle has a class but no sequence, so its test group must come from the
        // class.
        kettle = sql(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type, appliance_class) VALUES "
                                    "(:c, 'a-2', 'Czajnik', 1, 'II') RETURNING id"),
            { { "c", firstCustomer } })
                     .toInt();
        // The only object of type 0. It belongs to the first customer, so an export of whole
        // customers that failed to leave it out would write four rows instead of three.
        sql(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type) VALUES (:c, 'B-1', 'Hala', 0)"),
            { { "c", firstCustomer } });
        // With neither class nor sequence, the saw shows what is left NULL when nothing decides
        // the test group.
        saw = sql(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type) VALUES (:c, 'C-1', 'Piła', 1) "
                                 "RETURNING id"),
            { { "c", secondCustomer } })
                  .toInt();
    }

    // One row with three counts, compared before and after an export to show that it adds or
    // removes nothing in these tables.
    QStringList programCounts()
    {
        return rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM customers), (SELECT COUNT(*) FROM objects), (SELECT "
                                   "COUNT(*) FROM prot)"));
    }

    // A failed read is reported with EXPECT because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value. The caller then compares whatever rows were read.
    QStringList fileRows(const QString& path, const QString& statement)
    {
        std::vector<TesterRow> read;
        QString problem;
        EXPECT_TRUE(TesterFile::Read(path, statement, {}, &read, &problem)) << problem.toStdString();
        QStringList out;
        for (const TesterRow& row : read) {
            QStringList values;
            // A NULL arrives as an invalid QVariant and becomes a dash, while an empty string
            // stays empty. So default| in the Company rows is an empty Address3 and not a NULL
            // one.
            for (const QVariant& v : row)
                values << (v.isValid() ? v.toString() : QStringLiteral("-"));
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    // The export functions take their ids as strings, so the integers kept by the fixture are
    // turned here.
    QStringList ids(std::initializer_list<int> list)
    {
        QStringList out;
        for (int id : list)
            out << QString::number(id);
        return out;
    }

    int firstCustomer = -1, secondCustomer = -1, drill = -1, kettle = -1, saw = -1;
    QTemporaryDir files;
    NullAppServices app;
};

TEST_P(PatExportTest, NewSt755FileHoldsTheCustomersAndAppliances)
{
    ScriptedPrompt prompt;
    const QStringList before = programCounts();
    const QString path = files.filePath(QStringLiteral("st755.db"));
    // The appliance list is empty and two customers are named, which asks for the appliances of
    // both. The path is new, so no answer is scripted.
    const TesterExport done = ExportToSt755(module->Connection(), app, path, {}, ids({ firstCustomer, secondCustomer }));
    // Three are A-1, a-2 and C-1; the type 0 object B-1 is not counted. The ASSERT stops here
    // because the rows below make no sense without the file.
    ASSERT_EQ(done.written, 3) << done.problem.toStdString();
    // The customer's code goes to Kunden_Name and the firm to Ansprechpartner_Abteilung, where the
    // 60 letters of K-2 are cut to 50.
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Kunden_Index, Kunden_Name, Ansprechpartner_Abteilung, Kunden_Strasse, "
                                                   "Kunden_PLZ, Kunden_Wohnort, Kunden_Rufnummer FROM Kunden ORDER BY 1"))),
        joined({ "1|K-1|Zakład A|Polna 1|45-001|Opole|77 123",
            QStringLiteral("2|K-2|%1|-|-|-|-").arg(QString(50, QLatin1Char('F'))) }));
    // The sequence 19005463001 is stored in two parts, 19005463 as Geraete_Pruefablauf and 1 as
    // Geraete_Pruefablauf_Index. The order is by bytes, which puts a-2 after C-1.
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Geraete_ID, Geraete_Kunden_Index, Geraete_Bezeichnung, Geraete_SN, "
                                                   "Geraete_Nennleistung, Geraete_Pruefintervall, Geraete_Pruefablauf_Name, "
                                                   "Geraete_Pruefablauf, Geraete_Pruefablauf_Index FROM Geraete ORDER BY 1"))),
        joined({ "A-1|1|Wiertarka|SN1|650|12|1 Device of Class I|19005463|1", "C-1|2|Piła|-|-|-|-|-|-",
            "a-2|1|Czajnik|-|-|-|-|-|-" }));
    EXPECT_EQ(programCounts(), before);

    // "Dopisz": nothing new; the codes match whatever their case.
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    // Both appliances are already in the file, so 0 are written. That is a finished export with
    // nothing to add; a failed or cancelled one gives -1.
    EXPECT_EQ(ExportToSt755(module->Connection(), app, path, ids({ drill, kettle }), {}).written, 0);
    EXPECT_EQ(fileRows(path, QStringLiteral("SELECT COUNT(*) FROM Geraete")), QStringList { "3" });
    // "Zastąp plik": the file is made anew with only this export.
    prompt.expectChoose(QStringLiteral("już istnieje"), 1);
    // Only the kettle is chosen, so a row of A-1 or C-1 in the next read would mean that the old
    // file was added to.
    EXPECT_EQ(ExportToSt755(module->Connection(), app, path, ids({ kettle }), {}).written, 1);
    EXPECT_EQ(fileRows(path, QStringLiteral("SELECT Geraete_ID FROM Geraete")), QStringList { "a-2" });
    EXPECT_EQ(programCounts(), before);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PatExportTest, NewPat450FileHoldsClientsSitesAssetsAndTheCompany)
{
    ScriptedPrompt prompt;
    const QStringList before = programCounts();
    // The export gets these settings as an argument. They only matter while the file is new: the
    // company row is expected in it next to the script's default one.
    settings.CompanyName = QStringLiteral("Elektro-Pomiar");
    settings.CompanyTown = QStringLiteral("Opole");
    settings.MeggerCustomerLocation = true;
    const QString path = files.filePath(QStringLiteral("pat450.db"));
    // No customer is chosen here, only appliances. Their two clients must come into the file all
    // the same, since the assets refer to them through their sites.
    const TesterExport done = ExportToPat450(module->Connection(), settings, app, path, ids({ drill, kettle, saw }), {});
    ASSERT_EQ(done.written, 3) << done.problem.toStdString();
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Name, Address3 FROM Company ORDER BY rowid"))),
        joined({ "default|", "Elektro-Pomiar|Opole" }));
    // The firm goes to Address2 and the street to Address1. All 60 letters of K-2's firm are kept,
    // unlike in the ST 755 file. The client that the layout brings along is left out by its code.
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT ClientId, Address2, Address1, Postcode, Address3 FROM Client "
                                                   "WHERE ClientId <> 'default' ORDER BY ClientIndex"))),
        joined({ "K-1|Zakład A|Polna 1|45-001|Opole", QStringLiteral("K-2|%1|-|-|-").arg(QString(60, QLatin1Char('F'))) }));
    // With the setting on, the appliances stand at their client's one site.
    EXPECT_EQ(joined(fileRows(path,
                  QStringLiteral(
                      "SELECT Asset.AssetId, Location.LocationId, Asset.Description, Asset.RoomId, "
                      "Asset.SerialNumber, Asset.RetestFrequency, TestGroup.TestGroupId FROM Asset "
                      "JOIN Location ON Asset.LocationIndex = Location.LocationIndex LEFT JOIN "
                      "TestGroup ON Asset.TestGroupIndex = TestGroup.TestGroupIndex ORDER BY AssetIndex"))),
        // A class II appliance without a test sequence takes its class's group.
        joined({ "A-1|K-1|Wiertarka|Pokój 4|SN1|12|E-SC1", "a-2|K-1|Czajnik|-|-|-|E-SC2",
            QStringLiteral("C-1|K-2|Piła|-|-|-|-") }));

    // Off: a new appliance gets a site of its own.
    settings.MeggerCustomerLocation = false;
    // A new file is needed, since A-1 is already in the first one and would be skipped there.
    const QString second = files.filePath(QStringLiteral("second.db"));
    ASSERT_EQ(ExportToPat450(module->Connection(), settings, app, second, ids({ drill }), {}).written, 1);
    // The site takes the appliance's code as LocationId and its address Hala 3 as Address1, where
    // the first file has the client's code K-1.
    EXPECT_EQ(joined(fileRows(second, QStringLiteral("SELECT Location.LocationId, Location.Address1 FROM Asset JOIN Location ON "
                                                     "Asset.LocationIndex = Location.LocationIndex"))),
        joined({ "A-1|Hala 3" }));

    // Naming the customer stands for A-1 and a-2, both in the file. The setting has changed since
    // they were written, and they must still be found and not added again.
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    EXPECT_EQ(ExportToPat450(module->Connection(), settings, app, path, {}, ids({ firstCustomer })).written, 0);
    EXPECT_EQ(fileRows(path, QStringLiteral("SELECT COUNT(*) FROM Asset")), QStringList { "3" });
    EXPECT_EQ(programCounts(), before);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PatExportTest, AFailureOrEscLeavesTheFileAsItWas)
{
    ScriptedPrompt prompt;
    const QString existing = files.filePath(QStringLiteral("st755.db"));
    ASSERT_EQ(ExportToSt755(module->Connection(), app, existing, ids({ drill }), {}).written, 1);
    // The trigger lets the kettle in and fails on the saw, which comes second. The failure thus
    // falls after a row was already written, and that row has to be undone too.
    ExecOnFile(existing, { "CREATE TRIGGER boom BEFORE INSERT ON Geraete WHEN NEW.Geraete_ID = 'C-1' BEGIN "
                           "SELECT RAISE(ABORT, 'injected'); END" });
    // The checksum is taken after the trigger was added, since the trigger itself changes the
    // file.
    const QByteArray sum = FileChecksum(existing);
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    const TesterExport failed = ExportToSt755(module->Connection(), app, existing, ids({ kettle, saw }), {});
    EXPECT_EQ(failed.written, -1);
    // The text raised by the trigger must reach the caller, so the database's own message may not
    // be replaced by a general one.
    EXPECT_TRUE(failed.problem.contains(QStringLiteral("injected"))) << failed.problem.toStdString();
    EXPECT_EQ(FileChecksum(existing), sum);

    // Esc half-way through a new file: no file.
    const QString fresh = files.filePath(QStringLiteral("fresh.db"));
    // The report with value 0 passes and the one with value 1 stops the work, so with two
    // appliances the export is ended before it is done.
    EscAt esc(1);
    const TesterExport stopped = ExportToPat450(module->Connection(), settings, esc, fresh, ids({ drill, kettle }), {});
    EXPECT_EQ(stopped.written, -1);
    // Esc during the work gives a message, unlike a cancel at the question, which returns -1 with
    // an empty problem.
    EXPECT_FALSE(stopped.problem.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Hidden files are listed as well, so a temporary file from either of the two exports would be
    // seen beside the old database.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "st755.db" });
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PatExportTest, ADamagedOrForeignFileIsRefusedUnchanged)
{
    ScriptedPrompt prompt;
    const QString damaged = files.filePath(QStringLiteral("damaged.db"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file starts with the 15 letters of SQLite's header, but the zero byte that should follow
    // is 0x11, as is the rest. It looks like a database at first sight and cannot be read as one.
    f.write(QByteArray("SQLite format 3").append(3000, '\x11'));
    // Unlike a QFile in a block of its own, this one lives to the end of the test. It has to be
    // closed by hand so that its bytes are on disk before the checksum.
    f.close();
    // A sound database of the other tester, so the loop covers both a file that cannot be read and
    // one that can but has the wrong tables.
    const QString foreign = pat450File(files.path());
    for (const QString& path : { damaged, foreign }) {
        const QByteArray sum = FileChecksum(path);
        const TesterExport done = ExportToSt755(module->Connection(), app, path, ids({ drill }), {});
        EXPECT_EQ(done.written, -1);
        EXPECT_FALSE(done.problem.isEmpty());
        EXPECT_EQ(FileChecksum(path), sum);
    }
}

TEST_P(PatExportTest, AnExistingFilesCodesMatchWhateverTheirCaseTheLowestFirst)
{
    ScriptedPrompt prompt;
    const QString path = files.filePath(QStringLiteral("st755.db"));
    ASSERT_EQ(ExportToSt755(module->Connection(), app, path, ids({ drill }), {}).written, 1);
    // The file now holds the appliance code in small letters and two customers, 1 and 9, that both
    // match K-1 when case is ignored.
    ExecOnFile(path, { "UPDATE Geraete SET Geraete_ID = 'a-1'",
                         "INSERT INTO Kunden (Kunden_Index, Kunden_Name) VALUES (9, 'k-1')" });
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    // Only the kettle is written, since A-1 is recognised in a-1. The kettle's customer K-1 could
    // be either row, and the expected 1 below shows that the lower index is taken, not the exact
    // or the latest one.
    EXPECT_EQ(ExportToSt755(module->Connection(), app, path, ids({ drill, kettle }), {}).written, 1);
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Geraete_ID, Geraete_Kunden_Index FROM Geraete ORDER BY 1"))),
        joined({ "a-1|1", "a-2|1" }));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(PatExportTest, ACustomerCodeLongerThanTheTestersColumnIsOneCustomer)
{
    // The program's column is 32 wide; only a file database holds a code past the tester's 50.
    if (dialect() == Dialect::Server)
        GTEST_SKIP() << "PostgreSQL keeps customer codes to 32 characters";
    ScriptedPrompt prompt;
    // Fifty letters K and the five of -LONG make 55 characters, so the part that is cut off is
    // exactly the ending.
    const QString code = QString(50, QLatin1Char('K')) + QStringLiteral("-LONG");
    const int customer = sql(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES (:c, 'Zakład L') RETURNING id"),
        { { "c", code } })
                             .toInt();
    // Two appliances are needed: the second one has to find the customer that the first one
    // brought into the file under its shortened code.
    for (const char* appliance : { "L-1", "L-2" })
        sql(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type) VALUES (:c, :a, 'Lampa', 1)"),
            { { "c", customer }, { "a", QString::fromLatin1(appliance) } });
    const QStringList before = programCounts();
    const QString path = files.filePath(QStringLiteral("long.db"));
    ASSERT_EQ(ExportToSt755(module->Connection(), app, path, {}, ids({ customer })).written, 2);
    // A search by the full 55 characters would not find the 50 stored ones and would add the
    // customer again for L-2. One row with index 1 shows that the shortened code is compared.
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Kunden_Index, Kunden_Name FROM Kunden"))),
        joined({ QStringLiteral("1|%1").arg(code.left(50)) }));
    EXPECT_EQ(joined(fileRows(path, QStringLiteral("SELECT Geraete_ID, Geraete_Kunden_Index FROM Geraete ORDER BY 1"))),
        joined({ "L-1|1", "L-2|1" }));

    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    // The same holds across two exports: the customer read back from the file carries only the
    // short code and must still be matched.
    EXPECT_EQ(ExportToSt755(module->Connection(), app, path, {}, ids({ customer })).written, 0);
    EXPECT_EQ(fileRows(path, QStringLiteral("SELECT (SELECT COUNT(*) FROM Kunden), (SELECT COUNT(*) FROM Geraete)")),
        QStringList { "1|2" });
    EXPECT_EQ(programCounts(), before);
    EXPECT_TRUE(prompt.allConsumed());
}

// Into an existing file of either tester: one question naming "Dopisz",
// "Zastąp plik" and "Anuluj"; each answer read back from the file with
// SQLite itself, not through the program's reader.
TEST_P(PatExportTest, OneQuestionAddsReplacesOrCancelsOnEitherTester)
{
    ScriptedPrompt prompt;
    // The table pairs a file name with the query for its appliance codes, so that one loop body
    // can serve both testers.
    const struct {
        const char* name;
        const char* codes; // the appliance codes in the file
    } testers[] = {
        { "st755.db", "SELECT Geraete_ID FROM Geraete ORDER BY 1" },
        { "pat450.db", "SELECT AssetId FROM Asset ORDER BY 1" },
    };
    for (const auto& tester : testers) {
        // Adds the file name to failure messages, since both rounds of the loop fail on the same
        // lines.
        SCOPED_TRACE(tester.name);
        const QString path = files.filePath(QLatin1String(tester.name));
        // Chooses the export by file name and gives both the same form, one appliance and no
        // customer. The captured references are used only within this round of the loop.
        const auto run = [&](int id) {
            return QLatin1String(tester.name) == QLatin1String("st755.db")
                ? ExportToSt755(module->Connection(), app, path, ids({ id }), {})
                : ExportToPat450(module->Connection(), settings, app, path, ids({ id }), {});
        };
        const QString codes = QString::fromLatin1(tester.codes);
        ASSERT_EQ(run(drill).written, 1);
        EXPECT_EQ(RowsOfFile(path, codes), QStringList { "A-1" });

        // "Anuluj", or the box closed: nothing written, nothing more said.
        for (const int answer : { 2, -1 }) {
            // Taken anew for each answer, so that a change made by the first one cannot hide in
            // the comparison for the second.
            const QByteArray sum = FileChecksum(path);
            prompt.expectChoose(QStringLiteral("już istnieje"), answer);
            const TesterExport cancelled = run(kettle);
            EXPECT_EQ(cancelled.written, -1);
            // The empty problem tells a cancel from a failure, as both return -1; the caller has
            // nothing to show.
            EXPECT_TRUE(cancelled.problem.isEmpty()) << cancelled.problem.toStdString();
            EXPECT_EQ(FileChecksum(path), sum);
        }
        // "Dopisz": the file keeps its appliances and gets the new one.
        prompt.expectChoose(
            QStringLiteral("Dopisać urządzenia do danych w tym pliku, czy zastąpić go nowym plikiem?"), 0);
        // The kettle that was refused twice above is now written, which shows that the cancelled
        // runs left no trace that would count it as present.
        EXPECT_EQ(run(kettle).written, 1);
        EXPECT_EQ(RowsOfFile(path, codes), QStringList({ "A-1", "a-2" }));
        // "Zastąp plik": only this export is in it.
        prompt.expectChoose(QStringLiteral("już istnieje"), 1);
        EXPECT_EQ(run(saw).written, 1);
        EXPECT_EQ(RowsOfFile(path, codes), QStringList { "C-1" });
    }
    EXPECT_TRUE(prompt.allConsumed());
    // The question's buttons, the safe one first and offered.
    EXPECT_EQ(prompt.lastCaptions(), QStringList({ "Dopisz", "Zastąp plik", "Anuluj" }));
    // The index counts from 0 in the captions above, so Enter on the offered button adds to the
    // file and does not replace it.
    EXPECT_EQ(prompt.lastDefault(), 0);
}

// Appliances chosen but not written are named with why: a code another
// customer's appliance has in the file, no code, a customer without a code,
// an appliance gone from the database.
TEST_P(PatExportTest, SkippedAppliancesAreNamedWithWhy)
{
    ScriptedPrompt prompt;
    const int third
        = sql(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('K-3', 'Zakład C') RETURNING id"))
              .toInt();
    // The code is left out and so NULL. The customer's appliance below does have a code, which
    // keeps this case apart from an appliance without one.
    const int anonymous
        = sql(QStringLiteral("INSERT INTO customers (firm) VALUES ('Bez kodu') RETURNING id")).toInt();
    // The code is passed as a QVariant so that a NULL can be bound through the same statement as a
    // text.
    auto appliance = [this](int customer, const QVariant& code, const char* description) {
        return sql(QStringLiteral(
                       "INSERT INTO objects (customer_id, id_txt, description, type) VALUES (:c, :a, :d, 1) "
                       "RETURNING id"),
            { { "c", customer }, { "a", code }, { "d", QString::fromUtf8(description) } })
            .toInt();
    };
    const int sameCode = appliance(third, QStringLiteral("A-1"), "Wiertarka C");
    // A QVariant made from a type alone is a null value that still knows it is a string, so the
    // parameter is bound as NULL.
    const int noCode = appliance(third, QVariant(QMetaType(QMetaType::QString)), "Lutownica");
    const int ofAnonymous = appliance(anonymous, QStringLiteral("N-1"), "Czajnik N");
    // The order matters, since the summary names the skipped ones in this order. 99999 stands for
    // an id that is not in the database, and the drill comes last although it is already in the
    // file.
    const QStringList chosen = ids({ sameCode, kettle, noCode, ofAnonymous, 99999, drill });
    // Six chosen are one written, the kettle, and five skipped. A-1 appears twice for different
    // reasons: first the appliance of K-3, whose code belongs to K-1 in the file, then the drill
    // itself. An appliance without a code is named by its description, and a missing one by its
    // id. The %1 is filled with the path in the loop.
    const QString expected
        = QStringLiteral("Dane zostały dopisane do bazy:\n%1\nWybrane urządzenia: 6\nZapisane urządzenia: "
                         "1\nPominięte urządzenia: 5\n"
                         "  A-1: w pliku jest już urządzenie o tym kodzie innego zleceniodawcy (K-1)\n"
                         "  \"Lutownica\": urządzenie nie ma kodu\n"
                         "  N-1: zleceniodawca urządzenia nie ma kodu\n"
                         "  id 99999: nie znaleziono urządzenia lub jego zleceniodawcy w bazie danych\n"
                         "  A-1: w pliku jest już urządzenie o tym kodzie");
    for (const char* name : { "st755.db", "pat450.db" }) {
        SCOPED_TRACE(name);
        const QString path = files.filePath(QLatin1String(name));
        const bool benning = QLatin1String(name) == QLatin1String("st755.db");
        auto run = [&](const QStringList& list) {
            return benning ? ExportToSt755(module->Connection(), app, path, list, {})
                           : ExportToPat450(module->Connection(), settings, app, path, list, {});
        };
        // The drill has to be in the file first; both A-1 lines of the summary depend on it.
        ASSERT_EQ(run(ids({ drill })).written, 1);
        prompt.expectChoose(QStringLiteral("już istnieje"), 0);
        const TesterExport done = run(chosen);
        EXPECT_EQ(done.chosen, 6);
        EXPECT_EQ(done.written, 1);
        // Compared as std::string so that a failure prints the text readably. The summary must be
        // the same for both testers apart from the path.
        EXPECT_EQ(TesterExportSummary(path, done).toStdString(), expected.arg(path).toStdString());
        // The customers without a code are not in the file; K-3 is, with no appliance.
        EXPECT_EQ(RowsOfFile(path,
                      benning ? QStringLiteral("SELECT Geraete_ID FROM Geraete ORDER BY 1")
                              : QStringLiteral("SELECT AssetId FROM Asset ORDER BY 1")),
            QStringList({ "A-1", "a-2" }));
        // Nothing new: the box does not claim that data were added.
        prompt.expectChoose(QStringLiteral("już istnieje"), 0);
        // The kettle went in with the run before, so this one chooses 1 and writes 0. The summary
        // then has to open with another sentence while the counts and reasons keep their form.
        const TesterExport again = run(ids({ kettle }));
        EXPECT_EQ(again.written, 0);
        EXPECT_TRUE(TesterExportSummary(path, again)
                        .startsWith(QStringLiteral("Do pliku nie zapisano żadnego urządzenia:\n") + path
                            + QStringLiteral(
                                "\nWybrane urządzenia: 1\nZapisane urządzenia: 0\nPominięte urządzenia: 1\n"
                                "  a-2: w pliku jest już urządzenie o tym kodzie")));
    }
    EXPECT_TRUE(prompt.allConsumed());
}

// Tests written with TEST_P run only once they are instantiated with parameters, so without this
// line none of the above would be executed.
VORLIX_ON_BOTH_DIALECTS(PatExportTest);

} // namespace
