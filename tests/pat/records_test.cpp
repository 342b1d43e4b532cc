// The tester record classes: program side on both dialects, tester side on
// files built from hand-written DDL (read through the reader child, written
// through an export's writer).

#include "pattestsupport.h"

#include "base/datetext.h"
#include "database/schemascripts.h"
#include "pat/benningsequence.h"
#include "pat/mcustomer.h"
#include "pat/mmeter.h"
#include "pat/mobject.h"
#include "pat/muser.h"
#include "pgdialecttest.h"
#include "registers/objectregister.h"
#include "scriptedprompt.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// ---- logic without a database ----

TEST(BenningSequences, TextsGiveTheirSequenceOrNone)
{
    // text goes in, and the other four are the fields expected afterwards. An id of 0 means the
    // text gave no usable number, and an empty name means the number is not a known sequence.
    struct Case {
        QString text;
        qint64 id;
        QString name;
        qint64 steps;
        qint64 index;
    };
    // The last three digits are the index and the rest the steps word: 3241280535031 gives
    // 3241280535 and 31. A leading space, a plus sign and trailing letters are tolerated, while a
    // number too large for 64 bits counts as 0. 19005463002 is a readable number but no known
    // sequence, so its id stays and the name, steps and index are cleared. 21102611012 and
    // 21102611010 share their steps word, and only the index tells their names apart.
    const Case cases[] = {
        { "19005463001", 19005463001, "1 Device of Class I", 19005463, 1 },
        { "3241280535031", 3241280535031, "11 Device of Class I with sec. U_output", 3241280535, 31 },
        { " 37879811038", 37879811038, "2 Med. device of Class II without RInsu", 37879811, 38 },
        { "19005463001x", 19005463001, "1 Device of Class I", 19005463, 1 },
        { "+21102611012", 21102611012, "3 Device of Class II RInsu 250V", 21102611, 12 },
        { "21102611010", 21102611010, "1 Device of Class II", 21102611, 10 },
        { "18874523009", 18874523009, "7 Device of Class I RPE 10A + IPE (alt.)", 18874523, 9 },
        { "19398807028", 19398807028, "15 Shock-proof cable RInsu 250V", 19398807, 28 },
        { "E-SC2", 0, "", 0, 0 },
        { "", 0, "", 0, 0 },
        { "0", 0, "", 0, 0 },
        { "-19005463001", -19005463001, "", 0, 0 },
        { "99999999999999999999", 0, "", 0, 0 },
        { "19005463002", 19005463002, "", 0, 0 },
    };
    TBenningSquence sequence;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each lookup starts after a hit, so nothing of it may stay.
        sequence.SetSequence(QStringLiteral("19006487034"));
        sequence.SetSequence(c.text);
        EXPECT_EQ(sequence.SequenceId, c.id);
        EXPECT_EQ(sequence.SequenceName, c.name);
        EXPECT_EQ(sequence.SequenceSteps, c.steps);
        EXPECT_EQ(sequence.SequenceIndex, c.index);
        EXPECT_EQ(sequence.TestOptions, 0);
    }
}

// Ties the list offered by TestSequences to the names SetSequence knows. Names and their order
// must both agree, so adding or moving an entry means changing this list too.
TEST(BenningSequences, AllTwentySixNamesComeFromTheEditorsList)
{
    const QStringList names { "1 Device of Class I", "2 Device of Class I with RPE 10A",
        "3 Device of Class I with ICont", "4 Device of Class I without RPE + ICont",
        "5 Device of Class I with heating <3.5 kW", "6 Device of Class I with IPE (alt.)",
        "7 Device of Class I RPE 10A + IPE (alt.)", "8 Device of Class I with RInsu 250V",
        "9 Device of Class I without RInsu", "10 Device of Class I without RInsu + ICont",
        "11 Device of Class I with sec. U_output", "12 Device of Class I with IPE (clamp)",
        "13 Device of Class I RPE 10A + IPE (clamp)", "14 Shock-proof cable", "15 Shock-proof cable RInsu 250V",
        "1 Device of Class II", "2 Device of Class II with ICont (alt.)", "3 Device of Class II RInsu 250V",
        "4 Device of Class II without RInsu", "5 Device of Class II without RInsu + ICont",
        "6 Device of Class II with U_output", "1 Device of Class III", "1 Med. device of Class I",
        "2 Med. device of Class I without RInsu", "1 Med. device of Class II",
        "2 Med. device of Class II without RInsu" };
    QStringList found;
    TBenningSquence sequence;
    for (const ValueText& entry : TestSequences()) {
        sequence.SetSequence(entry.value);
        // Entries that are no numbered sequence leave the index at 0 and are passed over, so the
        // list may hold other values as well.
        if (sequence.SequenceIndex > 0) {
            found.append(sequence.SequenceName);
            // Checks the split by undoing it: 19005463 * 1000 + 1 gives 19005463001 again.
            EXPECT_EQ(sequence.SequenceSteps * 1000 + sequence.SequenceIndex, entry.value.toLongLong());
            // Geraete_Pruefablauf_Name, the column the name is exported to, is declared
            // nvarchar(50).
            EXPECT_LE(sequence.SequenceName.size(), 50);
        }
    }
    EXPECT_EQ(found, names);
}

TEST(ApplianceBits, StepsWordGivesClassAndStandard)
{
    struct Case {
        qint64 steps;
        const char* klass;
        const char* standard;
    };
    const Case cases[] = {
        { 19005463, "I", "VDE 0701-0702" },
        { 21102611, "II", "VDE 0701-0702" },
        { 2173698051, "III", "VDE 0701-0702" },
        { 0x200000 | 0x400000, "I", "VDE 0701-0702" },
        { 0, "I", "VDE 0701-0702" },
        { 35782679, "I", "VDE 0751-1" }, // medical: bit 0x2000000
        { 37879811, "II", "VDE 0751-1" },
        { 0x4000, "I", "VDE 0751-1" },
        { 0x20000000, "I", "VDE 0751-1" },
        { 0x100000000LL | 0x400000, "II", "VDE 0701-0702" }, // only the low 32 bits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(TMObject::ClassOfSteps(c.steps), QLatin1String(c.klass));
        EXPECT_EQ(TMObject::StandardOfSteps(c.steps), QLatin1String(c.standard));
    }
}

TEST(CustomerAddress, PartsJoinOnlyAfterAStreet)
{
    struct Case {
        const char* street;
        const char* zip;
        const char* post;
        const char* address;
    };
    // The zip code brings its own comma and the town only a space, so without a zip the result is
    // "Polna 1 Warszawa". Without a street the whole address is empty, even when zip and town are
    // known.
    const Case cases[] = {
        { "Polna 1", "00-001", "Warszawa", "Polna 1, 00-001 Warszawa" },
        { "Polna 1", "", "Warszawa", "Polna 1 Warszawa" },
        { "Polna 1", "00-001", "", "Polna 1, 00-001" },
        { "", "00-001", "Warszawa", "" },
        { "Polna 1", "", "", "Polna 1" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMCustomer::ComposeAddress(QString::fromUtf8(c.street), QString::fromUtf8(c.zip),
                      QString::fromUtf8(c.post)),
            QString::fromUtf8(c.address));
}

TEST(MeggerClock, LocalWallTimeCountsAsSecondsSince1970)
{
    // 1704067200 is midnight of that day in UTC. The wall time is counted as if it were UTC, so
    // the result is the same in every time zone of the machine; a true conversion from a zone one
    // hour ahead would give 1704063600.
    EXPECT_EQ(TMObject::MeggerSeconds(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime)), 1704067200);
    EXPECT_EQ(TMObject::MeggerSeconds(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 5), Qt::LocalTime)), 5);
}

// ---- both dialects ----

class RecordTest : public DialectTest
{
protected:
    // Gives each test a database with the first schema script applied, so ids and row counts start
    // from what that script leaves.
    void SetUp() override
    {
        DialectTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it must
        // be asked for here before a database is opened.
        if (IsSkipped() || HasFailure())
            return;
        db = openDatabase();
        QString error;
        // The script runs inside a transaction. If it fails, the assertion leaves before Commit
        // and the test body does not run.
        Transaction transaction(db);
        ASSERT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
        ASSERT_TRUE(transaction.Commit());
    }
    // Reads from the program's database in the same text form as RowsOfFile. A failing query
    // records a failure and gives an empty list, so the comparison that follows fails too.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values.append(q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out.append(values.join(QLatin1Char('|')));
        }
        return out;
    }
    // A failure ends only this helper; the calling test goes on and is marked as failed.
    void exec(const QString& sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << sql.toStdString();
    }
    QString testerFile(const char* name, const QStringList& statements)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        ExecOnFile(path, statements);
        return path;
    }

    QSqlDatabase db;
    // An export onto an existing file asks a question, so the expected question and its answer
    // must be set before TesterWriter::Open is called.
    ScriptedPrompt prompt;
};

// Covers a customer's way through the program's database: lookup by code, insert, update, load and
// the list of objects. It also fixes what Save does with key -1, which the import and export tests
// rely on.
TEST_P(RecordTest, CustomersAreFoundByTheirWholeCodeAndSavedWithTheirSetFields)
{
    // Z0010 goes in first, and the two spellings of Z0001 differ only in case. The lookup ignores
    // case, so both match and the older row must win.
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('Z0010', 'Dwa')"));
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('z0001', 'Jeden')"));
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('Z0001', 'Trzy')"));
    const int ten = rows(QStringLiteral("SELECT id FROM customers WHERE firm = 'Dwa'")).value(0).toInt();
    const int one = rows(QStringLiteral("SELECT id FROM customers WHERE firm = 'Jeden'")).value(0).toInt();
    TMCustomer customer;
    EXPECT_EQ(customer.FindByCode(db, QStringLiteral("Z0001")), one); // duplicates: the lowest id
    EXPECT_EQ(customer.FindByCode(db, QStringLiteral("z0010")), ten);
    EXPECT_EQ(customer.FindByCode(db, QStringLiteral("Z001")), -1); // never by prefix
    EXPECT_EQ(customer.FindByCode(db, QStringLiteral("Z%")), -1);
    EXPECT_EQ(customer.FindByCode(db, QString()), -1);

    customer.id_txt = QStringLiteral("Z0100");
    customer.firm = QStringLiteral("Zakład O'Brien");
    customer.street = QStringLiteral("Polna 1");
    customer.post = QStringLiteral("Toruń");
    // Key -1 on a record that has no id yet inserts a row, and the new key is returned and kept in
    // id.
    const int id = customer.Save(db, -1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(customer.id, id);
    // The address is composed on saving: with no zip set it is "Polna 1 Toruń", without a comma.
    // Fields that were not set arrive as NULL, not as empty text. The apostrophe in the firm must
    // survive the insert.
    EXPECT_EQ(rows(QStringLiteral("SELECT id_txt, firm, address, street, zip, post, nip, phone FROM customers WHERE id = %1")
                       .arg(id)),
        QStringList { QStringLiteral("Z0100|Zakład O'Brien|Polna 1 Toruń|Polna 1|<null>|Toruń|<null>|<null>") });

    // Save with key -1 on a found record writes nothing.
    customer.firm = QStringLiteral("changed");
    EXPECT_EQ(customer.Save(db, -1), id);
    // Changing a stored customer takes an explicit Update with the key; Save with -1 merely
    // answers the known id.
    EXPECT_EQ(customer.Update(db, id), id);
    EXPECT_EQ(rows(QStringLiteral("SELECT firm FROM customers WHERE id = %1").arg(id)), QStringList { "changed" });

    TMCustomer loaded;
    EXPECT_EQ(loaded.Load(db, id), id);
    EXPECT_EQ(loaded.address, QStringLiteral("Polna 1 Toruń"));
    EXPECT_EQ(loaded.Load(db, 999999), -1);
    EXPECT_EQ(loaded.id, id); // a missing row changes nothing

    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type) VALUES (%1, 'E1', 1)").arg(id));
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type) VALUES (%1, 'B1', 0)").arg(id));
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type) VALUES (%1, 'E2', 1)").arg(id));
    // The second argument picks the object type: 1 finds E1 and E2, while -1 takes every type and
    // so finds B1 as well.
    const auto appliances = loaded.GetObjectIds(db, 1);
    ASSERT_TRUE(appliances);
    EXPECT_EQ(appliances->size(), 2);
    EXPECT_EQ(loaded.GetObjectIds(db, -1)->size(), 3);
}

// Follows one customer and one appliance from a tester file into the program's database and back
// into the same file. The same records carry the tester's keys at one time and the program's at
// another, so id and customer_id are reset at each crossing.
TEST_P(RecordTest, BenningCustomersAndAppliancesComeInAndGoOut)
{
    // An ST 755 file as the tester fills it.
    const QString file = testerFile("st755.db",
        BenningDdl()
            + QStringList {
                QStringLiteral("INSERT INTO Kunden (Kunden_Index, Kunden_Name, Kunden_Strasse, Kunden_PLZ, "
                               "Kunden_Wohnort, Kunden_Email, Ansprechpartner_Abteilung) VALUES (7, 'ACME', "
                               "'Hauptstr. 1', '12345', 'Berlin', 'a@b.de', '')"),
                QStringLiteral("INSERT INTO Geraete (Geraete_Index, Geraete_ID, Geraete_Kunden_Index, "
                               "Geraete_Bezeichnung, Geraete_Pruefablauf, Geraete_Pruefablauf_Index, "
                               "Geraete_Leitungsquerschnitt, Geraete_Anz_Leiter, Geraete_Pruefintervall, "
                               "Geraete_Pruefdatum, Geraete_SN) VALUES (3, 'G-1', 7, 'Wiertarka', 19005463, 1, 1.5, "
                               "3.9, 12, '2024-03-04 10:00:00', NULL)"),
                QStringLiteral("INSERT INTO Ergebnisse (Ergebnisse_Geraete_Index, Ergebnisse_Datum, "
                               "Ergebnisse_Messgeraet, Ergebnisse_Pruefername) VALUES (3, '2024-03-04', NULL, "
                               "'Jan Kowalski')"),
                QStringLiteral("INSERT INTO Ergebnisse (Ergebnisse_Geraete_Index, Ergebnisse_Datum, "
                               "Ergebnisse_Messgeraet, Ergebnisse_Pruefername) VALUES (3, '2024-03-05', 'ST 755+', "
                               "NULL)"),
            });
    TesterFileReader tester(file);

    // Import: customer, appliance, meter, performer.
    TMCustomer customer;
    // The lookup in the tester ignores case as well: "acme" finds ACME with its index 7.
    EXPECT_EQ(customer.FindInBenning(tester, QStringLiteral("acme")), 7);
    ASSERT_EQ(customer.LoadFromBenning(tester, 7), 7);
    EXPECT_EQ(customer.firm, QStringLiteral("ACME")); // empty department: the name
    EXPECT_EQ(customer.address, QStringLiteral("Hauptstr. 1, 12345 Berlin"));
    // Save inserts with key -1 only when the record's id is -1 too. An index of the tester left
    // here would count as a found record and nothing would be stored.
    customer.id = -1;
    const int customerId = customer.Save(db, -1);
    ASSERT_GT(customerId, 0);
    EXPECT_EQ(customer.FindByCode(db, QStringLiteral("ACME")), customerId);

    TMObject appliance;
    // The tester file has no matching column, so loading from it must leave this field alone.
    // Loading from the program's database behaves differently and clears what the row does not
    // set.
    appliance.voltage = QStringLiteral("kept");
    ASSERT_EQ(appliance.LoadFromBenning(tester, 3), 3);
    // Joined from two columns: steps 19005463 times 1000 plus index 1.
    EXPECT_EQ(appliance.benning_sequence, QStringLiteral("19005463001"));
    EXPECT_EQ(appliance.appliance_class, QStringLiteral("I"));
    EXPECT_EQ(appliance.test_stadard, QStringLiteral("VDE 0701-0702"));
    // Reading the tester drops the fraction, 1.5 to 1 and 3.9 to 3, whereas Load from the
    // program's database rounds.
    EXPECT_EQ(appliance.line_cross, 1); // cut off
    EXPECT_EQ(appliance.conductors_number, 3);
    EXPECT_EQ(appliance.type, 1);
    EXPECT_EQ(appliance.test_date, WallClock(QDate(2024, 3, 4), QTime(10, 0)));
    EXPECT_EQ(appliance.voltage, QStringLiteral("kept"));
    EXPECT_TRUE(appliance.serial_number.isEmpty());
    appliance.id = -1;
    // The appliance must point at the customer's new key in the program, not at index 7 of the
    // tester.
    appliance.customer_id = customerId;
    const int objectId = appliance.Save(db, -1);
    ASSERT_GT(objectId, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT id_txt, type, line_cross, conductors_number, test_interval, benning_sequence, "
                                  "serial_number, test_stadard FROM objects WHERE id = %1")
                       .arg(objectId)),
        QStringList { "G-1|1|1|3|12|19005463001|<null>|VDE 0701-0702" });
    EXPECT_EQ(appliance.FindByCode(db, QStringLiteral("g-1")), objectId);

    TMMeter meter;
    // The key is that of a result row, not of a meter. Row 1 has NULL as its instrument, so the
    // type falls back to a fixed text, and that text is what gets stored and searched for below.
    meter.LoadFromBenning(tester, 1);
    EXPECT_EQ(meter.type, QStringLiteral("Bennint PAT"));
    EXPECT_EQ(meter.description, QStringLiteral("Tester urządzeń przenośnych"));
    // Find answers -1 for an unknown meter, which is just the id Save needs to insert it.
    meter.id = meter.Find(db, meter.serial, meter.type);
    EXPECT_EQ(meter.id, -1);
    const int meterId = meter.Save(db, -1);
    ASSERT_GT(meterId, 0);
    meter.LoadFromBenning(tester, 2);
    EXPECT_EQ(meter.type, QStringLiteral("ST 755+"));
    // The record now holds the type of row 2, but Find goes by its arguments, so the stored meter
    // is still found by type without a serial number.
    EXPECT_EQ(meter.Find(db, QString(), QStringLiteral("Bennint PAT")), meterId);

    TMUser user;
    // The operator's full name goes into lastname undivided.
    user.ReadFromBenning(tester, 1);
    EXPECT_EQ(user.lastname, QStringLiteral("Jan Kowalski"));
    user.ReadFromBenning(tester, 2); // NULL keeps the previous operator
    EXPECT_EQ(user.lastname, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(user.func, QStringLiteral("Wykonał"));
    // Asked once after all the reads, so that an error in one of them does not pass as an empty
    // field.
    EXPECT_FALSE(tester.Failed()) << tester.Error().toStdString();

    // Export: the customer exists in the tester (by code), the appliance is added.
    QString problem;
    // The file is there already, so opening it asks. Answer 0 keeps its content: customer 7 and
    // appliance 3 are still present afterwards.
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    auto writer
        = TesterWriter::Open(file, LayoutOf(QStringLiteral("Benning ST 755"), { "Kunden", "Geraete" }), {}, &problem);
    ASSERT_TRUE(writer) << problem.toStdString();
    TMCustomer out;
    ASSERT_EQ(out.Load(db, customerId), customerId);
    // Replaces the program's key with the tester's, here 7. SaveToBenning with -1 then answers 7
    // and adds no second customer, which the count at the end confirms.
    out.id = out.FindInBenning(*writer, out.id_txt);
    EXPECT_EQ(out.SaveToBenning(*writer, -1), 7);
    TMObject device;
    ASSERT_EQ(device.Load(db, objectId), objectId);
    // The new code is not in the tester, so the lookup gives -1 and the appliance is inserted as a
    // new row instead of being taken for G-1.
    device.id_txt = QStringLiteral("G-2");
    device.benning_sequence = QStringLiteral("3241280535031");
    // Must be the tester's customer index, since Geraete_Kunden_Index refers to Kunden in that
    // file.
    device.customer_id = out.id;
    device.id = device.FindInBenning(*writer, device.id_txt);
    const qint64 newDevice = device.SaveToBenning(*writer, -1);
    ASSERT_GT(newDevice, 3);
    TMObject megger;
    megger.id_txt = QStringLiteral("G-3");
    megger.customer_id = 7;
    // This text is no numbered sequence, so the sequence columns, the options among them, stay
    // NULL. G-2 with a known sequence gets 0 as its options.
    megger.benning_sequence = QStringLiteral("E-SC1");
    ASSERT_GT(megger.InsertIntoBenning(*writer), 0);
    ASSERT_TRUE(writer->Commit()) << writer->Error().toStdString();
    // 3241280535031 is split again into steps 3241280535 and index 31, with the name beside them.
    // The cross section is 1, not 1.5, because the fraction was lost on import. Index > 3 leaves
    // out the appliance that was there before the export.
    EXPECT_EQ(RowsOfFile(file,
                  QStringLiteral("SELECT Geraete_ID, Geraete_Kunden_Index, Geraete_Pruefoptionen, "
                                 "Geraete_Pruefablauf_Name, Geraete_Pruefablauf, Geraete_Pruefablauf_Index, "
                                 "Geraete_Leitungsquerschnitt, Geraete_Pruefintervall FROM Geraete WHERE Geraete_Index > 3 "
                                 "ORDER BY Geraete_Index")),
        (QStringList { "G-2|7|0|11 Device of Class I with sec. U_output|3241280535|31|1|12",
            "G-3|7|<null>|<null>|<null>|<null>|<null>|<null>" }));
    EXPECT_EQ(RowsOfFile(file, QStringLiteral("SELECT COUNT(*) FROM Kunden")), QStringList { "1" });
}

// Exports one customer with two appliances, one at the customer's own site and one with a site of
// its own, then reads meter and operator back from the same file.
TEST_P(RecordTest, MeggerCustomersAndAppliancesGoOutWithTheirSitesAndGroups)
{
    // The model is NULL and the serial number an empty string, so both kinds of missing value are
    // read. Result 1 has no operator and result 2 has one.
    const QString file = testerFile("pat450.db",
        MeggerDdl()
            + QStringList {
                QStringLiteral("INSERT INTO TestGroup VALUES (1, 1, 'Klasa 1', 'E-SC1')"),
                QStringLiteral("INSERT INTO TestGroup VALUES (2, 2, 'Klasa 2', 'E-SC2')"),
                QStringLiteral("INSERT INTO CurrentParameters VALUES ('Model', NULL)"),
                QStringLiteral("INSERT INTO CurrentParameters VALUES ('SerialNumber', '')"),
                QStringLiteral("INSERT INTO TestResult VALUES (1, 1, NULL)"),
                QStringLiteral("INSERT INTO TestResult VALUES (2, 1, 'Anna Nowak')"),
            });
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm, street, zip, post) VALUES ('K-1', 'Firma', 'Polna 1', "
                        "'87-100', 'Toruń')"));
    const int customerId = rows(QStringLiteral("SELECT id FROM customers")).value(0).toInt();
    // The class says II while the sequence 19005463001 stands for class I. The expected group 2
    // therefore shows that the class field decides.
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, address, voltage, type, "
                        "appliance_class, test_interval, benning_sequence, line_cross) VALUES (%1, 'E-1', "
                        "'Czajnik', 'Kuchnia', 'Pok. 2', 1, 'II', 12, '19005463001', 2.5)")
             .arg(customerId));
    // Neither of the two groups fits class III, and the fields left out here must not be filled
    // from the appliance exported before it.
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type, appliance_class, benning_sequence) VALUES "
                        "(%1, 'E-2', 1, 'III', '19005463001')")
             .arg(customerId));

    QString problem;
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    auto writer = TesterWriter::Open(file,
        LayoutOf(QStringLiteral("Megger PAT 450"), { "Client", "Location", "Asset", "TestGroup" }), {}, &problem);
    ASSERT_TRUE(writer) << problem.toStdString();
    TMCustomer customer;
    ASSERT_EQ(customer.Load(db, customerId), customerId);
    // The file has no clients yet, so the lookup gives -1, and this also clears the program's key
    // so that the save below inserts.
    customer.id = customer.FindInMegger(*writer, customer.id_txt);
    EXPECT_EQ(customer.id, -1);
    const qint64 client = customer.SaveToMegger(*writer, -1);
    ASSERT_GT(client, 0);
    // The writer finds its own new row before Commit, and again without regard to case.
    EXPECT_EQ(customer.FindInMegger(*writer, QStringLiteral("k-1")), client);

    TMObject appliance;
    const QList<std::pair<QString, bool>> exported { { "E-1", true }, { "E-2", false } };
    for (const auto& [code, customerSite] : exported) {
        // One object serves both rounds, so Load must clear what E-1 had. Otherwise "Czajnik", the
        // room and the interval would turn up in the row of E-2.
        const int key = appliance.FindByCode(db, code);
        ASSERT_EQ(appliance.Load(db, key), key);
        // True puts the appliance at the site that carries the client's code, and false gives it a
        // site under its own code.
        appliance.MeggerCustomerLocation = customerSite;
        appliance.customer_id = client;
        // The lookup overwrites the program's key with -1 for an unknown code; with that key still
        // in id, the save could not tell a new appliance from a found one.
        appliance.id = appliance.FindInMegger(*writer, appliance.id_txt);
        ASSERT_GT(appliance.SaveToMegger(*writer, -1), 0) << writer->Error().toStdString();
    }
    ASSERT_GT(appliance.Load(db, appliance.FindByCode(db, QStringLiteral("E-1"))), 0);
    EXPECT_EQ(appliance.line_cross, 2); // 2.5 rounds to the even neighbour
    ASSERT_TRUE(writer->Commit()) << writer->Error().toStdString();

    // The street goes to Address1, the firm to Address2 and the town to Address3.
    EXPECT_EQ(RowsOfFile(file, QStringLiteral("SELECT ClientIndex, ClientId, Address1, Address2, Address3, Postcode FROM Client")),
        QStringList { QStringLiteral("1|K-1|Polna 1|Firma|Toruń|87-100") });
    EXPECT_EQ(RowsOfFile(file, QStringLiteral("SELECT LocationIndex, ClientIndex, LocationId, Address1 FROM Location ORDER BY 1")),
        (QStringList { "1|1|K-1|Polna 1", "2|1|E-2|<null>" }));
    // E-1 stands at the client's site and takes the class II group by its class;
    // E-2 (class III) finds no group and leaves it NULL.
    const QStringList assets = RowsOfFile(file,
        QStringLiteral("SELECT AssetId, LocationIndex, Description, RoomId, RetestFrequency, TestGroupIndex, "
                       "DateTimeAdded > 1700000000 FROM Asset ORDER BY AssetIndex"));
    // RoomId "Pok. 2" comes from the voltage field of the object, while its address "Kuchnia"
    // appears in none of these columns. The time of adding differs with each run, so it is only
    // compared with 1700000000, a moment in November 2023, and the last value 1 means that it is
    // later.
    EXPECT_EQ(assets, (QStringList { "E-1|1|Czajnik|Pok. 2|12|2|1", "E-2|2|<null>|<null>|<null>|<null>|1" }));

    // Reading the tester: no model gives "Megger PAT"; a meter without a
    // serial number is found again by its type.
    TesterFileReader reader(file);
    TMMeter meter;
    meter.LoadFromMegger(reader);
    EXPECT_EQ(meter.type, QStringLiteral("Megger PAT"));
    EXPECT_EQ(meter.serial, QString());
    const int first = meter.Save(db, -1);
    ASSERT_GT(first, 0);
    EXPECT_EQ(meter.Find(db, meter.serial, meter.type), first);
    // With neither serial number nor type there is nothing to search by, so the answer is -1 even
    // though a meter is stored.
    EXPECT_EQ(meter.Find(db, QString(), QString()), -1);
    // The empty serial number is stored as NULL, as are the date and the document, while the
    // switches are written as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT type, description, serial, leg_datecheck, leg_date, leg_doc, leg_print, "
                                  "notactive, add2newprot FROM meters")),
        QStringList { QStringLiteral("Megger PAT|Tester urządzeń przenośnych|<null>|0|<null>|<null>|0|0|0") });

    TMUser user;
    // A name set beforehand shows whether a read without an operator leaves it alone. Key -1 reads
    // nothing at all, and result 1 with its NULL operator keeps the name too.
    user.lastname = QStringLiteral("before");
    EXPECT_EQ(user.ReadFromMegger(reader, -1), -1);
    EXPECT_EQ(user.func, QString()); // untouched
    user.ReadFromMegger(reader, 1);
    EXPECT_EQ(user.lastname, QStringLiteral("before"));
    user.ReadFromMegger(reader, 2);
    EXPECT_EQ(user.lastname, QStringLiteral("Anna Nowak"));
    EXPECT_FALSE(reader.Failed()) << reader.Error().toStdString();
}

// Fixes how TMObject marks unset values on both ways: NULL columns become the unset value on
// loading, and unset fields become NULL on saving.
TEST_P(RecordTest, AppliancesLoadOnlyTheirSetColumnsAndWriteOnlyTheirSetFields)
{
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, line_cross, nominal_power) VALUES (4, 'A', 1.5, NULL)"));
    const int key = rows(QStringLiteral("SELECT id FROM objects")).value(0).toInt();
    TMObject appliance;
    // Both fields are filled before loading, so the checks can tell cleared fields from fields
    // that were empty anyway.
    appliance.nominal_power = 7.0;
    appliance.serial_number = QStringLiteral("kept");
    ASSERT_EQ(appliance.Load(db, key), key);
    // 1.5 rounds to 2. Together with 2.5, which also gives 2 in the export test, this shows
    // rounding of halves to the even neighbour.
    EXPECT_EQ(appliance.line_cross, 2);
    // Nothing of the record's former appliance stays.
    EXPECT_EQ(appliance.nominal_power, -1.0);
    EXPECT_EQ(appliance.serial_number, QString());
    // A missing row answers -1 and leaves the loaded appliance as it was, its id included.
    EXPECT_EQ(appliance.Load(db, key + 100), -1);
    EXPECT_EQ(appliance.id, key);

    TMObject fresh;
    EXPECT_EQ(fresh.Insert(db), -1); // no customer
    fresh.customer_id = 4;
    fresh.id_txt = QStringLiteral("B");
    // A zero cross section or interval counts as unset and is stored as NULL, and so is the
    // nominal power, which was not set. The type is different: its 0 is a real value and is
    // written.
    fresh.line_cross = 0;
    fresh.test_interval = 0;
    const int id = fresh.Save(db, -1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT customer_id, id_txt, type, line_cross, test_interval, nominal_power FROM "
                                  "objects WHERE id = %1")
                       .arg(id)),
        QStringList { "4|B|0|<null>|<null>|<null>" });
    // Save on a found record with key -1 writes nothing and answers -1.
    EXPECT_EQ(fresh.Save(db, -1), -1);
    fresh.test_date = WallClock(QDate(2024, 5, 6), QTime(7, 8, 9));
    // With the key given, Save updates the row and answers that key. TMCustomer and TMUser answer
    // their id when called with -1 on a found record, but TMObject answers -1 there, so a caller
    // must not treat the three alike.
    EXPECT_EQ(fresh.Save(db, id), id);
    TMObject again;
    ASSERT_EQ(again.Load(db, id), id);
    // The time includes seconds, 07:08:09, so a column or conversion that cut them off would show
    // here on either dialect.
    EXPECT_EQ(again.test_date, fresh.test_date);
}

TEST_P(RecordTest, PerformersAreAddedWithoutLoginAndOnlyWithAName)
{
    // The count is taken first because the schema script may have put users in already; only the
    // difference matters.
    const QStringList before = rows(QStringLiteral("SELECT COUNT(*) FROM users"));
    TMUser user;
    user.func = QStringLiteral("Wykonał");
    // Blanks alone count as no name, so Save answers -1 and adds no row.
    user.lastname = QStringLiteral("  ");
    EXPECT_EQ(user.Save(db, -1), -1); // no name, no performer
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM users")), before);

    user.id = -1;
    user.lastname = QStringLiteral("Jan Kowalski");
    // Save writes the text unchanged, so whoever fills the field must supply it in the form meant
    // for storage.
    user.password = QStringLiteral("$stored-form$");
    const int id = user.Save(db, -1);
    ASSERT_GT(id, 0);
    // The switches are stored as 0, isadmin among them, while the unset street and date stay NULL.
    EXPECT_EQ(rows(QStringLiteral("SELECT lastname, func, isadmin, add2newprot, leg_datecheck, leg_print, notactive, "
                                  "street, leg_date, password FROM users WHERE id = %1")
                       .arg(id)),
        QStringList { QStringLiteral("Jan Kowalski|Wykonał|0|0|0|0|0|<null>|<null>|$stored-form$") });
    EXPECT_EQ(user.FindIdByLastname(db, QStringLiteral("Jan Kowalski")), id);
    // Nothing stops a second user with the same name. Once two rows share it, the lookup answers
    // -1 rather than choosing one, unlike the customer lookup, which takes the lowest id.
    TMUser twin;
    twin.lastname = QStringLiteral("Jan Kowalski");
    ASSERT_GT(twin.Save(db, -1), 0);
    EXPECT_EQ(user.FindIdByLastname(db, QStringLiteral("Jan Kowalski")), -1);
    EXPECT_EQ(user.FindIdByLastname(db, QString()), -1);

    // An id already set counts as found: Save with key -1 hands back 5 without asking whether such
    // a row exists.
    user.id = 5;
    EXPECT_EQ(user.Save(db, -1), 5);
}

// TEST_P bodies run only once they are instantiated, so a new test of this fixture needs no line
// of its own here, but without this one none of them would run.
VORLIX_ON_BOTH_DIALECTS(RecordTest);

} // namespace
