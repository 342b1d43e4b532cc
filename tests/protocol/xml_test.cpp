// The protocol exchange file: the writer against a golden file, the round
// trip into new protocols, the mobile program's file, and refused or failed
// imports that must leave the database as it was.

#include "base/datetext.h"
#include "protocol/tablecalc.h"
#include "protocol/xmlformat.h"
#include "protocol/xmlimport.h"
#include "protocoltest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The macro must expand to a plain string literal, because QStringLiteral turns it into UTF-16 at
// compile time. File names are added with a leading slash, so the directory needs none at its end.
const QString Fixtures = QStringLiteral(VORLIX_XML_FIXTURES);

// Gives the raw bytes, with no text mode, so line ends are part of what the tests compare. A file
// that cannot be opened gives an empty array, which a caller cannot tell from an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs each test on a database holding one filled protocol. SetUp adds awkward values to the rows
// of the base fixture, exportProtocol writes that protocol to a file and import reads a file back
// as a new protocol. The helpers rows, content and database turn query results into lists of text,
// so that a state before and a state after compare with one EXPECT_EQ. The file must be exported
// before a test deletes catalogue rows if the file is to bring them back, and after the deletion
// if it is to lack them.
class XmlTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the updates below change rows it has already put in the database.
        ProtocolTest::SetUp();
        // A skip or a fatal failure in the base leaves only the base's SetUp, so it has to be
        // asked for here. Otherwise the statements below would run without the database they need.
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.HeaderLineUser = QStringLiteral("Firma Pomiarowa Sp. z o.o.");
        // The same performer id on both dialects, for the golden file.
        sql(QStringLiteral("UPDATE users SET id = 20, isadmin = 1, password = 'tajne', leg_date = :d WHERE "
                           "lastname = 'Kowalski'"),
            { { "d", QDateTime(QDate(2023, 1, 9), QTime(0, 0)) } });
        // The link follows the new user id. With the old one, the joins from p_users to users
        // would find no performer.
        sql(QStringLiteral("UPDATE p_users SET user_id = 20"));
        // The column name "in" is quoted because it is an SQL keyword. The id comes back from the
        // insert since the trip points and the kind-4 row below refer to it.
        b16 = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\", manufacturer) VALUES "
                                 "('S301 B16', 0, 16, 'Legrand') RETURNING id"))
                  .toInt();
        // Two trip points for one rating, so that an import which brings only the first shows up
        // as a count of 1 instead of 2. The second has fractions, which the file writes with a
        // comma.
        for (const auto& [t01, t5] : { std::pair { 160.0, 80.0 }, std::pair { 150.5, 75.25 } })
            sql(QStringLiteral(
                    "INSERT INTO protections_ia (protection_id, \"in\", t_01, t_5) VALUES (:p, 16, "
                    ":a, :b)"),
                { { "p", b16 }, { "a", t01 }, { "b", t5 } });
        // Two descriptions with one tag.
        const int lma
            = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('Łma', 0, 10) "
                                 "RETURNING id"))
                  .toInt();
        // Ł and Ć are each replaced by "_", so both names give the tag "_ma" and the second
        // element needs a suffix. The device types differ too, 0 and 1.
        const int cma = sql(
            QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('Ćma', 1, 0.03) "
                           "RETURNING id"))
                            .toInt();
        // This device is used by the kind-5 row only. The export does not carry it, which a later
        // test relies on when it expects the row's link to be NULL.
        const int rcd = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                           "('P304 40/0,03', 1, 40) RETURNING id"))
                            .toInt();
        // The values reach the exponent form, written as 1E101, and a negative fraction. Both must
        // come back unchanged, and -0.125 is exact in binary.
        sql(QStringLiteral("UPDATE m_values SET string1 = 'S301 B16', vinteger1 = 0, ref1 = :r, value2 = "
                           "1E101, value3 = -0.125 WHERE lp = 10000 AND type_id = 4"),
            { { "r", b16 } });
        // A row holds its device three times: the description in string1, the device type in
        // vinteger1 and the id in ref1. The three must agree with the protections row, here type 0
        // and for the next row type 1.
        sql(QStringLiteral("UPDATE m_values SET string1 = 'Łma', vinteger1 = 0, ref1 = :r WHERE lp = 20000"),
            { { "r", lma } });
        sql(QStringLiteral("UPDATE m_values SET string1 = 'Ćma', vinteger1 = 1, ref1 = :r WHERE lp = 30000"),
            { { "r", cma } });
        sql(QStringLiteral("UPDATE m_values SET string1 = 'P304 40/0,03', vinteger1 = 1, ref1 = :r WHERE "
                           "type_id = 5"),
            { { "r", rcd } });
        // Backslashes, braces, angle brackets and an ampersand must all survive the XML. So must
        // the CR LF: an XML reader turns a bare one into LF, so the CR comes back only if it was
        // written as a character reference.
        sql(QStringLiteral("UPDATE documents SET details = :d, link = 'C:\\Dokumenty\\schemat.pdf'"),
            { { "d", QStringLiteral("{\\rtf1\\ansi Schemat {\\b zasilania} <L1> & N\\par\r\n}") } });
        // The protocol's copies as choosing the customer and object makes them.
        sql(QStringLiteral(
                "UPDATE prot SET notes = :n, customer_id = :c, object_id = :o, object_description = "
                "'Hala produkcyjna', object_address = 'ul. Polna 1', object_voltage = '230/400', "
                "object_type = 0, customer_firm = 'Zakład Energetyczny', customer_address = "
                "'ul. Długa 5, Opole'"),
            { { "n", QStringLiteral("Uwagi:\r\n1. \"Gniazda\" <OK>") }, { "c", customerId },
                { "o", objectId } });
        // A node with a document of its own, besides those of the base. Its node_id is left out
        // here because it has to equal the id the insert gives.
        sql(QStringLiteral(
                "INSERT INTO prot_struct (prot_id, type, description, parent_node_id, parent_node_type, "
                "sort, doc) VALUES (:p, 38, 'Opis techniczny', :r, 1000, 5, '{\\rtf1 Opis}') RETURNING id"),
            { { "p", protId }, { "r", rootId } });
        // Parents and measured rows find a node by node_id, not by id, so a node left with NULL
        // there could not be joined to anything.
        sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE node_id IS NULL"));
    }

    // With a node, the editor's selection is on it, as the header then says.
    QString exportProtocol(int selectedNode = -1)
    {
        // The name is fixed: a second export in one test overwrites the first, and a test may open
        // the file by this name without keeping the returned path.
        const QString path = m_dir.filePath(QStringLiteral("export.xml"));
        auto data = openProtocol();
        if (selectedNode > 0) {
            EXPECT_TRUE(data->prot_struct_client->Locate(QStringLiteral("id"), selectedNode));
        }
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The path is returned even when the export failed.
        EXPECT_TRUE(data->ExportToXml(path)) << data->LastError().toStdString();
        return path;
    }

    // Gives the new protocol's id, 0 when the user declined a protocol already held, or -1 when
    // the file was refused or the import failed. Without an error pointer the caller expects
    // success, and any id not above 0 fails the test with the message; with one, the caller judges
    // both itself.
    int import(const QString& path, QString* error = nullptr)
    {
        QString text;
        const int id = ImportProtocolXml(*module, settings, path, &text);
        if (error)
            *error = text;
        else
            EXPECT_GT(id, 0) << text.toStdString();
        return id;
    }

    // Each row becomes one string with its columns joined by "|", such as "S301 B16|0|2". A failed
    // query fails the test and gives an empty list.
    QStringList rows(const QString& query, const QVariantMap& params = {})
    {
        QStringList result;
        QSqlQuery q(module->Connection());
        q.prepare(query);
        BindValues(q, dialect(), params);
        EXPECT_TRUE(q.exec()) << query.toStdString() << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                // NULL gets a word of its own, so that a column which came back as an empty text
                // instead of NULL counts as a difference.
                values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    // A protocol's content without its ids: what a round trip must keep. Without
    // its number: what a protocol taken again as a new one keeps.
    QStringList content(int id, bool withNumber = true)
    {
        const QVariantMap p { { "p", id } };
        QStringList all;
        // The commas belong to the inserted parts, so the statement stays valid with and without
        // them: "print_date, " goes before the first column and ", number_text, number_sort" after
        // the last.
        all << rows(
            QStringLiteral(
                "SELECT %1kind_id, kind_filter, type_id, net_id, customer_id, customer_firm, "
                "customer_address, object_id, object_description, object_address, object_voltage, "
                "voltage_uo, voltage_ul, voltage_uff, meas_date, meas_temp, next_date, earth_kr, notes%2 "
                "FROM prot WHERE id = :p")
                .arg(withNumber ? QStringLiteral("print_date, ") : QString(),
                    withNumber ? QStringLiteral(", number_text, number_sort") : QString()),
            p);
        // A parent is named by its description, since each copy of the protocol has new node ids.
        // The join also goes by prot_id, so a parent in another protocol would show as NULL.
        all << rows(
            QStringLiteral("SELECT s.type, s.description, s.sort, s.doc, s.parent_node_type, "
                           "parent.description FROM prot_struct s LEFT JOIN prot_struct parent ON "
                           "parent.prot_id = s.prot_id AND parent.node_id = s.parent_node_id WHERE s.prot_id "
                           "= :p ORDER BY s.sort"),
            p);
        // The node is again given by description, but ref1 as it is: a copy must point to the same
        // catalogue device, not to a second one like it.
        all << rows(
            QStringLiteral("SELECT m.lp, m.lp_txt, m.type_id, m.circuit, m.symbol, m.result, m.value1, "
                           "m.value2, m.value3, m.string1, m.vinteger1, m.ref1, node.description FROM "
                           "m_values m LEFT JOIN prot_struct node ON node.prot_id = m.p_id AND "
                           "node.node_id = m.struct_id WHERE m.p_id = :p ORDER BY m.type_id, m.lp"),
            p);
        // Meters and performers are compared by catalogue id for the same reason. The order is by
        // id, as the links have no order that a round trip has to keep.
        all << rows(QStringLiteral("SELECT meter_id FROM p_meters WHERE p_id = :p ORDER BY meter_id"), p);
        all << rows(QStringLiteral("SELECT user_id FROM p_users WHERE p_id = :p ORDER BY user_id"), p);
        all << rows(
            QStringLiteral(
                "SELECT description, next_date, noprint FROM p_nextdates WHERE p_id = :p ORDER BY sort"),
            p);
        all << rows(QStringLiteral("SELECT type_id, sort, description, link, details, noprint FROM documents "
                                   "WHERE prot_id = :p ORDER BY sort"),
            p);
        return all;
    }

    // Everything an import could touch.
    QStringList database()
    {
        // The base lists the protocol's own tables, the loop adds the catalogues, the statuses and
        // the locks. Ordering by id matters: without it the database may return unchanged rows in
        // another order and the comparison would fail.
        QStringList all = protocolRows();
        for (const char* table : { "customers", "objects", "meters", "users", "protections", "protections_ia",
                 "p_status", "login_lockings" })
            all << rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table)));
        return all;
    }

    int count(const char* table)
    {
        // A table name cannot be a bound parameter, so it is put into the text. Callers pass
        // literals only.
        return one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    int b16 = -1;
};

// The comparison is byte for byte, and one golden file serves both dialects, so whatever the file
// shows may not depend on the dialect. That is why SetUp fixes the performer's id. A deliberate
// change of the format needs a new golden file.
TEST_P(XmlTest, WriterGivesTheGoldenFile)
{
    ScriptedPrompt prompt;
    const QByteArray written = readAll(exportProtocol(buildingId));
    const QString goldenPath = Fixtures + QStringLiteral("/protocol.xml");
    const QByteArray golden = readAll(goldenPath);
    if (written != golden) {
        QFile actual(m_dir.filePath(QStringLiteral("actual.xml")));
        actual.open(QIODevice::WriteOnly);
        actual.write(written);
        ADD_FAILURE() << "differs from " << goldenPath.toStdString() << "; written "
                      << actual.fileName().toStdString();
        // The directory would otherwise be removed with the fixture, and the written file named in
        // the failure message with it.
        m_dir.setAutoRemove(false);
    }
    // SetUp gives the performer a password, so a writer that copied every column of users would be
    // caught here even if the golden file were replaced by its output.
    EXPECT_FALSE(written.contains("<password>"));
}

// Judges and saves the protocol, exports it once, then imports that file three times: declined,
// accepted, accepted. Each copy must equal the source apart from number and print date, and no
// catalogue may grow.
TEST_P(XmlTest, RoundTripGivesTheSameProtocolAndAgainAddsNoCatalogueRows)
{
    ScriptedPrompt prompt;
    // The rows as the program keeps them, judged by their rules: an import judges what it reads.
    {
        // The block ends the life of this data object before the export opens the protocol again.
        auto data = openProtocol();
        for (const int node : { buildingId, rootId }) {
            // The selected node and kind_filter decide what is recalculated, so both nodes are
            // taken with both kinds, four passes in all.
            ASSERT_TRUE(data->prot_struct_client->Locate(QStringLiteral("id"), node));
            for (const int kind : { 4, 5 }) {
                ASSERT_TRUE(data->BeginProtocolEdit());
                data->prot_client->FieldByName(QStringLiteral("kind_filter")).SetValue(kind);
                RecalculateTable(*data);
            }
        }
        // One save after the four passes. Unsaved, the stored results could differ from those the
        // import works out, and the copies would not match their source.
        ASSERT_TRUE(data->SaveProtocol());
    }
    const QString file = exportProtocol(buildingId);
    auto catalogues = [&] {
        return QList<int> { count("customers"), count("objects"), count("meters"), count("users"),
            count("protections"), count("protections_ia"), count("p_status") };
    };
    // Taken once before the first import, so growth in any of the later imports shows, not only in
    // the last.
    const QList<int> before = catalogues();

    // The file is a protocol the database holds: the import asks, and No adds nothing.
    const int protocols = count("prot");
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::No);
    QString error;
    // The error pointer is passed so that 0 is not taken for a failed import. Declining is no
    // error: the text stays empty.
    EXPECT_EQ(import(file, &error), 0);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(count("prot"), protocols);
    EXPECT_EQ(catalogues(), before);

    // Taken again, each copy is a new protocol: the next number of the year and
    // today's print date, as the archive import's new numbers are given.
    const QDate today = QDate::currentDate();
    // Despite its name the value is the next free number: the first copy gets exactly this one. It
    // must be read before the import, which uses it up.
    const int next = module->LastProtocolNumberOfYear(today);
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes);
    const int first = import(file);
    ASSERT_GT(first, 0);
    // Number and print date are left out on both sides, as the copy gets its own.
    EXPECT_EQ(content(first, false), content(protId, false));
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes);
    const int second = import(file);
    ASSERT_GT(second, first);
    EXPECT_EQ(content(second, false), content(protId, false));
    EXPECT_EQ(catalogues(), before);
    // The numbers follow on from each other: if next is 8, the first copy is 8 and the second 9.
    for (const auto& [id, number] : { std::pair { first, next }, std::pair { second, next + 1 } }) {
        EXPECT_EQ(one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", id } }),
            QString::number(number));
        // StoredDateTime takes a date held as text as well as a QDateTime, so the check does not
        // depend on how a dialect returns the column. A missing value becomes an invalid variant
        // and fails the comparison.
        EXPECT_EQ(xmlformat::StoredDateTime(SelectValue(module->Connection(),
                                                QStringLiteral("SELECT print_date FROM prot WHERE id = :p"),
                                                { { QStringLiteral("p"), id } })
                                                .value_or(QVariant()))
                      .date(),
            today);
        // The expected key is worked out by the module from number and date, since it cannot be a
        // constant in a test that runs on any day.
        EXPECT_EQ(one(QStringLiteral("SELECT number_sort FROM prot WHERE id = :p"), { { "p", id } }),
            QString::number(module->CalcNumberSort(QString::number(number), QDateTime(today, QTime(0, 0)))));
    }

    // The selection follows the renumbered nodes; the protocol's own state is not the file's.
    EXPECT_EQ(one(QStringLiteral("SELECT node_filter FROM prot WHERE id = :p"), { { "p", second } }),
        one(QStringLiteral("SELECT id FROM prot_struct WHERE prot_id = :p AND description = 'Budynek A'"),
            { { "p", second } }));
    // The copy's nodes must use their new row ids as node_id. One that kept the number from the
    // file would be counted here.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND node_id <> id"),
                  { { "p", second } }),
        QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM login_lockings")), QStringLiteral("0"));
    // One question for each of the three imports and nothing else asked or reported.
    EXPECT_EQ(prompt.log().size(), 3) << prompt.log().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompt.allConsumed());
}

// The catalogues are changed between export and import, so the file knows rows the database no
// longer has. In the last check the number after "linked" is cut off, turning "4|Łma|linked|17"
// into "4|Łma|linked", because new device ids are not known beforehand. After "other" it stays, to
// show the NULL.
TEST_P(XmlTest, WhatIsMissingOrDifferentLocallyIsAddedAndNothingLocalIsOverwritten)
{
    ScriptedPrompt prompt;
    const QString file = exportProtocol();
    const QByteArray text = readAll(file);
    EXPECT_TRUE(text.contains("<_ma><id>")); // "Łma"
    EXPECT_TRUE(text.contains("<_ma_2><id>")); // "Ćma": same tag, its own element

    // Trip points go before the devices they refer to by protection_id.
    sql(QStringLiteral("DELETE FROM protections_ia"));
    sql(QStringLiteral("DELETE FROM protections"));
    sql(QStringLiteral("DELETE FROM users WHERE id = 20"));
    // Id and code stay and only the firm changes, so matching by code alone would attach the
    // protocol to the wrong customer.
    sql(QStringLiteral("UPDATE customers SET firm = 'Inna firma' WHERE id = :c"), { { "c", customerId } });
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes); // the same protocol again
    const int id = import(file);
    ASSERT_GT(id, 0);

    // The customer whose code now names another firm stays; the file's gets the next code.
    EXPECT_EQ(one(QStringLiteral("SELECT firm FROM customers WHERE id = :c"), { { "c", customerId } }),
        QStringLiteral("Inna firma"));
    // The join starts at the new protocol, so it proves its links and not just that the rows
    // exist. Z000001 stays with the local firm, which makes Z000002 the next code.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT c.firm, c.id_txt, o.description, o.id_txt FROM prot p JOIN customers c "
                            "ON c.id = p.customer_id JOIN objects o ON o.id = p.object_id WHERE p.id = :p"),
            { { "p", id } }),
        QStringList { QStringLiteral("Zakład Energetyczny|Z000002|Hala produkcyjna|E000003") });

    // A performer from a file brings no access level and no password.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT u.lastname, u.isadmin, u.password, u.leg_date FROM users u JOIN p_users "
                            "pu ON pu.user_id = u.id WHERE pu.p_id = :p"),
            { { "p", id } })
            .value(0)
            .section(QLatin1Char('|'), 0, 2),
        QStringLiteral("Kowalski|0|NULL"));

    // Devices of kind-4 rows come from the file with their trip points; rows link to them by description.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT p.description, p.type, COUNT(ia.id) FROM protections p LEFT JOIN "
                            "protections_ia ia ON ia.protection_id = p.id GROUP BY p.id, p.description, "
                            "p.type ORDER BY p.id")),
        (QStringList {
            QStringLiteral("S301 B16|0|2"), QStringLiteral("Łma|0|0"), QStringLiteral("Ćma|1|0") }));
    // Each row names its device by description, within the row's device type for kinds 4 and 5.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT m.type_id, m.string1, CASE WHEN m.ref1 = p.id THEN 'linked' ELSE "
                            "'other' END, m.ref1 FROM m_values m LEFT JOIN protections p ON p.description = "
                            "m.string1 WHERE m.p_id = :p ORDER BY m.type_id, m.lp"),
            { { "p", id } })
            .replaceInStrings(
                QRegularExpression(QStringLiteral("\\|linked\\|\\d+$")), QStringLiteral("|linked")),
        (QStringList { QStringLiteral("4|S301 B16|linked"), QStringLiteral("4|Łma|linked"),
            QStringLiteral("4|Ćma|linked"),
            // The RCD's device is neither in the file nor here: no link to the writer's id.
            QStringLiteral("5|P304 40/0,03|other|NULL") }));
}

// Here the rows are deleted before the export, so the protocol refers to catalogue rows nobody can
// describe. The writer keeps an empty element in their place, and the reader must not make a
// nameless row of it.
TEST_P(XmlTest, RowsMissingFromTheCataloguesAreWrittenEmptyAndSkippedOnImport)
{
    ScriptedPrompt prompt;
    sql(QStringLiteral("DELETE FROM customers WHERE id = :c"), { { "c", customerId } });
    sql(QStringLiteral("DELETE FROM meters WHERE description = 'Miernik izolacji'"));
    sql(QStringLiteral("DELETE FROM protections WHERE description = 'Łma'"));
    // Counted after the deletions, so the comparison shows what the import adds.
    const int meters = count("meters");
    const int customers = count("customers");
    const QByteArray text = readAll(exportProtocol());
    EXPECT_TRUE(text.contains("<Zleceniodawca/>"));
    EXPECT_TRUE(text.contains("<Miernik_1/>"));
    EXPECT_TRUE(text.contains("<_ma/>"));

    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes); // the same protocol again
    const int id = import(m_dir.filePath(QStringLiteral("export.xml")));
    ASSERT_GT(id, 0);
    EXPECT_EQ(count("meters"), meters);
    EXPECT_EQ(count("customers"), customers);
    // The empty meter element leaves no link either, neither to a new row nor to an unrelated
    // meter.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM p_meters WHERE p_id = :p"), { { "p", id } }),
        QStringLiteral("0"));
    // Judged on import, the row marks its device as one the catalogue lacks.
    EXPECT_EQ(
        one(QStringLiteral("SELECT COALESCE(ref1, -1) FROM m_values WHERE p_id = :p AND string1 = 'Łma?'"),
            { { "p", id } }),
        QStringLiteral("-1"));
}

TEST_P(XmlTest, FileOfTheMobileProgramBringsHeaderDevicesAndResults)
{
    ScriptedPrompt prompt;
    // With the device catalogue empty, a linked row can only have got its device from the file.
    sql(QStringLiteral("DELETE FROM protections_ia"));
    sql(QStringLiteral("DELETE FROM protections"));
    const int customers = count("customers");
    const QString file = Fixtures + QStringLiteral("/mobile.xml");
    const int id = import(file);
    ASSERT_GT(id, 0);
    // The file's header, but not its customer, printed mark or status.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT p.number_text, p.earth_kr, p.printed, s.description, p.customer_id, "
                            "p.notes FROM prot p JOIN p_status s ON s.id = p.status_id WHERE p.id = :p"),
            { { "p", id } }),
        QStringList { QStringLiteral("M/12|1.25|0|VorlixMobile|0|Pomiary mobilne") });
    // The time of day is compared too, so a reader that kept only the date, or shifted it by a
    // time zone, fails.
    EXPECT_EQ(xmlformat::StoredDateTime(SelectValue(module->Connection(),
                  QStringLiteral("SELECT meas_date FROM prot WHERE id = :p"),
                  { { QStringLiteral("p"),
                      id } }).value_or(QVariant())),
        WallClock(QDate(2024, 4, 1), QTime(9, 30)));
    EXPECT_EQ(count("customers"), customers);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p"), { { "p", id } }),
        QStringLiteral("0"));
    // The join gives one line for each trip point, so a second point would list its circuit twice.
    // The row without a device stays in the result through the left joins, with NULL in both
    // columns.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT m.circuit, m.value1, CASE WHEN m.ref1 = p.id THEN 1 END, ia.t_5 FROM "
                            "m_values m LEFT JOIN "
                            "protections p ON p.id = m.ref1 LEFT JOIN protections_ia ia ON ia.protection_id "
                            "= p.id WHERE m.p_id = :p ORDER BY m.lp"),
            { { "p", id } }),
        (QStringList {
            QStringLiteral("Gniazda kuchnia|0.42|1|80"), QStringLiteral("Oświetlenie|1.9|NULL|NULL") }));

    // The status is made once.
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes); // the same protocol again
    // The second import must find the status and the device made by the first and reuse them,
    // while the protocol itself is new.
    const int again = import(file);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM p_status WHERE description = 'VorlixMobile'")),
        QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM protections WHERE description = 'S301 B16'")),
        QStringLiteral("1"));
    EXPECT_GT(again, id);
}

// Two messages are told apart: a root or version that does not fit, and a file that cannot be
// opened or parsed, which a missing one also gives. All cases run before the single comparison of
// the database.
TEST_P(XmlTest, RefusedFilesLeaveTheDatabaseAsItWas)
{
    ScriptedPrompt prompt;
    // Deep nesting, made here: a few megabytes of open elements.
    const QString deep = m_dir.filePath(QStringLiteral("deep.xml"));
    {
        QFile file(deep);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Protokół>");
        // "<a>" has three bytes, so this is 1747626 nested elements, none of them closed. A reader
        // calling itself once for each level would run out of stack instead of returning the
        // message.
        file.write(QByteArray("<a>").repeated(5 * 1024 * 1024 / 3));
    }
    const QString version = XmlImportMessages::OtherVersion() + QStringLiteral("\nBłąd importu: ");
    const QString opening = QStringLiteral("Błąd otwarcia pliku : ");
    const struct {
        QString file;
        QString message;
    } cases[] = {
        { Fixtures + QStringLiteral("/version-not-number.xml"), version },
        { Fixtures + QStringLiteral("/wrong-root.xml"), version },
        { Fixtures + QStringLiteral("/truncated.xml"), opening },
        { Fixtures + QStringLiteral("/entity.xml"), opening },
        { deep, opening },
        { m_dir.filePath(QStringLiteral("missing.xml")), opening },
    };
    const QStringList before = database();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString error;
        // The value is -1 and not 0, which is kept for a declined import.
        EXPECT_EQ(import(c.file, &error), -1);
        EXPECT_EQ(error, c.message + c.file);
    }
    EXPECT_EQ(database(), before);
}

TEST_P(XmlTest, ImportFailingHalfwayLeavesTheDatabaseAsItWas)
{
    ScriptedPrompt prompt;
    QByteArray text = readAll(exportProtocol());
    // A new customer and a new meter are written before the bad date stops the reading.
    text.replace("<id_txt>Z000001</id_txt>", "<id_txt>Z000777</id_txt>");
    // Both meter names are changed because replacing a name that does not occur does nothing:
    // whichever meter the protocol uses, the file then has one unknown here.
    text.replace("<description>Miernik izolacji</description>", "<description>Nowy miernik</description>");
    text.replace("<description>Miernik pętli</description>", "<description>Inny miernik</description>");
    // Without this check a file lacking the empty element would go through unchanged, and the
    // import would succeed.
    ASSERT_TRUE(text.contains("<leg_date></leg_date>"));
    text.replace("<leg_date></leg_date>", "<leg_date>31.02.2024</leg_date>");
    const QString file = m_dir.filePath(QStringLiteral("bad.xml"));
    {
        // The block closes the file, so all bytes are written before the import reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const QStringList before = database();
    QString error;
    // Yes is needed: declined, the import would end before it writes anything and there would be
    // nothing to undo.
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes); // the same protocol again
    EXPECT_EQ(import(file, &error), -1);
    // The file comes first and the reason on the next line, which must quote the unreadable text.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Błąd importu: ") + file + QStringLiteral("\n")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("31.02.2024"))) << error.toStdString();
    EXPECT_EQ(database(), before);
    // The shared list shows no protocol that is not there.
    EXPECT_EQ(module->protlist_sql->RecordCount(), count("prot"));
}

TEST_P(XmlTest, MainWindowImportShowsWhyAFileIsRefused)
{
    ScriptedPrompt prompt;
    // This call must also leave nothing behind: had it stored the protocol, the last import below
    // would ask about a protocol already held.
    EXPECT_FALSE(
        module->ImportProtocolXml(Fixtures + QStringLiteral("/mobile.xml"))); // no importer installed
    // The importer captures the fixture for its settings, so it may be called only while the
    // fixture lives.
    module->XmlImporter = [this](TDataProt& db, const QString& fileName, QString* error) {
        return ImportProtocolXml(db, settings, fileName, error);
    };
    const QString refused = Fixtures + QStringLiteral("/version-not-number.xml");
    // This is the last line of the message that the test of refused files checks in full.
    prompt.expectNotice(QStringLiteral("Błąd importu: ") + refused);
    EXPECT_FALSE(module->ImportProtocolXml(refused));
    EXPECT_TRUE(module->ImportProtocolXml(Fixtures + QStringLiteral("/mobile.xml")));
    EXPECT_TRUE(prompt.allConsumed());
}

// TEST_P only defines the tests; this gives them their parameter, one run for each dialect.
VORLIX_ON_BOTH_DIALECTS(XmlTest);

} // namespace
