/*
 * Builds small padfx documents as strings and checks how they are read and imported. The helpers
 * nest from the inside out: results go into a measurement, measurements into an object, objects
 * into the document. The Padfx tests read such a document as plain XML into a PadfxFile, without a
 * database. The PadfxFiles tests pack it into a ZIP archive, run the import against the store and
 * compare the transfer tables, on both database dialects. Readings and nodes are flattened to
 * strings joined by bars, so a failed check shows the whole record.
 */
#include "base/datetext.h"
#include "transfers/meterfileformat.h"
#include "transfers/meterfileimport.h"
#include "transfers/padfximport.h"
#include "transferstest.h"
#include "zipwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vorlix::test
{
namespace
{

    // <R Id="n"><V>text</V></R> for each pair.
    QString results(const char* container, const std::vector<std::pair<QString, QString>>& items)
    {
        // The item tag is the container's name without its last letter: Rs gives R and MPs gives
        // MP, so one helper writes both lists.
        const QString item = QLatin1String(container).chopped(1);
        QString xml = QStringLiteral("<%1>").arg(QLatin1String(container));
        // Texts go in unescaped, so a caller who wants a greater-than sign writes it as an entity.
        // An empty list still yields an empty container element.
        for (const auto& [id, v] : items)
            xml += QStringLiteral("<%1 Id=\"%2\"><V>%3</V></%1>").arg(item, id, v);
        return xml + QStringLiteral("</%1>").arg(QLatin1String(container));
    }

    // The MID text selects the measurement type. The Id of M is 77 throughout and no expected text
    // depends on it; one case below leaves it out altogether.
    QString measurement(const QString& mid, const std::vector<std::pair<QString, QString>>& rs,
        const std::vector<std::pair<QString, QString>>& mps = {})
    {
        return QStringLiteral("<M Id=\"77\"><MID>%1</MID>%2%3</M>")
            .arg(mid, results("Rs", rs), results("MPs", mps));
    }

    // PID holds the Id of the parent object, or -1 at the top level. The measurements arrive as
    // ready XML, so several can be given by joining their strings.
    QString object(const QString& id, const QString& pid, const QString& name, const QString& ms = {})
    {
        return QStringLiteral("<SO Id=\"%1\"><PID>%2</PID><N>%3</N><Ms>%4</Ms></SO>").arg(id, pid, name, ms);
    }

    QByteArray database(const QString& data, const QString& header = {})
    {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>") + header
            + QStringLiteral("<Data>") + data + QStringLiteral("</Data></Database>"))
            .toUtf8();
    }

    const QString Header = QStringLiteral(
        "<Header><FileCreator>ES Manager 1.2</FileCreator><LastSavedDate>2024-03-05 10:20</LastSavedDate>"
        "<FileOwner>Elektro Nowak</FileOwner></Header><Is><I><IMiNm>MI 3152</IMiNm><ISer>12345678</ISer></I>"
        "<I><IMiNm>MI 3100</IMiNm><ISer>87654321</ISer></I></Is>");

    // description|notes|Riso Uiso Zs Ik Idn Id td Ud Re R
    QString padfxText(const ValueData& v)
    {
        // Ten slots in a fixed order, with a dash for a missing value: Riso 1999 and Uiso 500
        // print as 1999 500 and eight dashes. Adding or moving a slot changes all the expected
        // strings below.
        QStringList values;
        for (double q : { v.Riso, v.Uiso, v.Zs, v.Ik, v.Idn, v.Id, v.td, v.Ud, v.Re, v.R })
            values << ValueOrDash(q);
        return QStringLiteral("%1|%2|%3").arg(v.Description, v.Notes, values.join(' '));
    }

    class Padfx : public ::testing::Test
    {
    protected:
        // Writes the bytes to doc.xml, then loads them as an element tree and turns the tree into
        // a PadfxFile. The name obiekt.padfx is passed separately, and it is this name, not
        // doc.xml, that the information texts show.
        bool read(
            const QByteArray& xml, PadfxFile* file, QString* problem, PadfxMode mode = PadfxMode::Import)
        {
            const QString path = dir.filePath(QStringLiteral("doc.xml"));
            QFile out(path);
            // Truncate lets one test read several documents in turn without the tail of a longer
            // earlier one.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(xml);
            out.close();
            XmlElement root;
            return LoadXmlDocument(path, &root, problem)
                && ReadPadfxDocument(root, QStringLiteral("obiekt.padfx"), mode, file, problem);
        }
        // Puts the measurements into a single object named Obw and returns one text per reading.
        // The checks are EXPECT because a fatal ASSERT cannot stand in a function that returns a
        // value.
        QStringList readings(const QString& ms)
        {
            PadfxFile file;
            QString problem;
            EXPECT_TRUE(read(database(object("1", "-1", "Obw", ms)), &file, &problem))
                << problem.toStdString();
            QStringList texts;
            for (const PadfxReading& r : file.readings) {
                // The object is the first child of Data and so has number 1, which its readings
                // carry.
                EXPECT_EQ(r.number, 1);
                EXPECT_EQ(r.value.Kind, -1);
                texts << padfxText(r.value);
            }
            return texts;
        }
        QTemporaryDir dir;
    };

    TEST_F(Padfx, ResultTexts)
    {
        // As the texts arrive from the document: "&gt;" written twice escaped stays "&gt;".
        struct Case {
            const char* text;
            // -1 means that no number was taken from the text, as for dashes, an empty text or the
            // unit kOhm.
            double value;
            // Set only for the greater-than forms; a less-than sign is passed over, giving plain
            // 0.01 without a remark.
            bool overRange;
        };
        const Case cases[] = {
            { ">1999 MOhm", 1999, true },
            { "&gt;1999 MOhm", 1999, true },
            { "---", -1, false },
            { "0.19 Ohm", 0.19, false },
            { "0,19 Ohm", 0.19, false },
            { "<0.01 Ohm", 0.01, false },
            { "230 V", 230, false },
            { "25.5 ms", 25.5, false },
            { "30 mA", 30, false },
            { "2.1 kOhm", -1, false },
            { "!12 A", 12, false },
            { "", -1, false },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_DOUBLE_EQ(ParseResultValue(QString::fromUtf8(c.text)), c.value);
            EXPECT_EQ(RangeRemark(QString::fromUtf8(c.text)).isEmpty(), !c.overRange);
        }
    }

    TEST_F(Padfx, MeasurementTypes)
    {
        const QString none = QStringLiteral("- - - - - - - - - -");
        struct Case {
            const char* name;
            QString ms;
            // One text per expected reading, in order. An empty list means that the measurements
            // give no reading at all.
            QStringList expected;
        };
        // In the over-range insulation case result 9 gives Riso 1999 and the range remark, result
        // 10 gives Uiso 500, and parameter 11 adds its 500 V to the notes; a parameter of 0 or -1
        // adds nothing. The Pomiar label depends on the main result being there: with result 10 or
        // 34 alone the notes stay empty, while RCONT keeps its label although its result is only
        // dashes.
        const Case cases[] = {
            { "voltage",
                measurement("2", { { "1", "230 V" }, { "2", "" }, { "3", "1 V" }, { "4", "50.0 Hz" } }),
                { "Obw / U|Pomiar U, Uln=230 V, Unpe=1 V, f=50.0 Hz|" + none } },
            { "insulation over range, test voltage",
                measurement("4", { { "9", "&gt;1999 MOhm" }, { "10", "500 V" } }, { { "11", "500 V" } }),
                { "Obw / IZOL|Pomiar Riso, Przekroczenie zakresu, 500 V|1999 500 - - - - - - - -" } },
            { "insulation, parameter 0 left out",
                measurement("4", { { "9", "12.5 MOhm" } }, { { "11", "0" } }),
                { "Obw / IZOL|Pomiar Riso|12.5 - - - - - - - - -" } },
            { "insulation, negative parameter", measurement("4", { { "10", "250 V" } }, { { "11", "-1" } }),
                { "Obw / IZOL||- 250 - - - - - - - -" } },
            { "RLO", measurement("7", { { "21", "0.19 Ohm" } }),
                { "Obw / CIĄGŁ|Pomiar RLO|- - - - - - - - - 0.19" } },
            { "RCONT", measurement("9", { { "21", "---" } }), { "Obw / CIĄGŁ|Pomiar RCONT|" + none } },
            { "RPE", measurement("94", { { "253", "&gt;20 Ohm" } }),
                { "Obw / CIĄGŁ|Pomiar RPE, Przekroczenie zakresu|- - - - - - - - - 20" } },
            { "loop", measurement("15", { { "205", "0.45 Ohm" }, { "34", "511 A" } }),
                { "Obw / PĘTLA|Pomiar Zs LOOP|- - 0.45 511 - - - - - -" } },
            { "loop RCD", measurement("16", { { "34", "200 A" } }),
                { "Obw / PĘTLA||- - - 200 - - - - - -" } },
            { "earth", measurement("20", { { "43", "12.3 Ohm" } }),
                { "Obw / UZIEM|Pomiar Earth|- - - - - - - - 12.3 -" } },
            { "varistor: voltages into the notes only",
                measurement("6", { { "137", "470 V" }, { "138", "320 V" } }),
                { "Obw / IZOL|Pomiar Varistor, Udc=470 V, Uac=320 V|" + none } },
            { "RCD Ud", measurement("11", { { "114", "3.1 V" } }, { { "15", "30 mA" } }),
                { "Obw / RCD|Pomiar RCD Ud|- - - - 30 - - 3.1 - -" } },
            { "RCD td",
                measurement("12", { { "114", "3.1 V" }, { "28", "&gt;300 ms" } }, { { "15", "30 mA" } }),
                { "Obw / RCD|Pomiar RCD Td, Przekroczenie zakresu|- - - - 30 - 300 3.1 - -" } },
            { "RCD Id",
                measurement("13", { { "114", "3.1 V" }, { "31", "21 mA" }, { "29", "18 ms" } },
                    { { "15", "30 mA" } }),
                { "Obw / RCD|Pomiar RCD Id|- - - - 30 21 18 3.1 - -" } },
            { "automatic RCD: partial readings found, the first always",
                measurement("14", { { "117", "15 ms" }, { "124", "&gt;24 mA" }, { "114", "2 V" } },
                    { { "15", "30 mA" } }),
                { "Obw / RCD|Pomiar RCD Auto, t (Idnx1+)|- - - - 30 - - 2 - -",
                    "Obw / RCD|Pomiar RCD Auto, t (Idnx1-)|- - - - 30 - 15 2 - -",
                    "Obw / RCD|Pomiar RCD Auto, Id (+), Przekroczenie zakresu|- - - - 30 24 - 2 - -" } },
            { "unsupported", measurement("37", { { "1", "5 V" } }),
                { "Obw|Funkcja nieobsługiwana 37|" + none } },
            { "no type", measurement("x", {}) + measurement("0", {}) + measurement("", {}), {} },
            { "first result with a value counts",
                QStringLiteral("<M><MID>20</MID><Rs><R Id=\"43\"/><R Id=\"x\"><V>1</V></R><R Id=\"43\"><V>7 "
                               "Ohm</V></R><R Id=\"43\"><V>8 Ohm</V></R></Rs></M>"),
                { "Obw / UZIEM|Pomiar Earth|- - - - - - - - 7 -" } },
        };
        // One measurement can give several texts. In the automatic RCD case result 117 becomes a
        // time of 15 and result 124 a current of 24, each in a reading of its own; the first
        // reading appears even without a time, and all three share Idn 30 and Ud 2.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(readings(c.ms), c.expected);
        }
    }

    TEST_F(Padfx, InformationTexts)
    {
        PadfxFile file;
        QString problem;
        ASSERT_TRUE(read(database(QString(), Header), &file, &problem, PadfxMode::Information));
        EXPECT_EQ(file.description,
            QStringLiteral("Plik bazy: obiekt.padfx, Baza utworzona przez: ES Manager 1.2, Właściciel bazy: "
                           "Elektro Nowak, Mierniki: MI 3152/SN12345678, MI 3100/SN87654321"));
        EXPECT_EQ(file.information,
            QStringLiteral(
                "Plik bazy: obiekt.padfx\nBaza utworzona przez: ES Manager 1.2\nData zapisu: 2024-03-05 "
                "10:20\nWłaściciel bazy: Elektro Nowak\nMierniki: MI 3152/SN12345678, MI "
                "3100/SN87654321"));
        // Information mode leaves the node list empty, without even the root node that ObjectTree
        // finds at index 0.
        EXPECT_TRUE(file.nodes.empty());
        // No header; the separator goes before every instrument but the first child of "Is".
        ASSERT_TRUE(read(database(QString(), QStringLiteral("<Is><X/><I><IMiNm>MI 3152</IMiNm></I></Is>")),
            &file, &problem, PadfxMode::Information));
        // The same PadfxFile is filled again, so this also checks that the earlier texts are
        // replaced. Without Header the file name is missing too but the separator stays, and
        // without ISer there is no serial number part.
        EXPECT_EQ(file.description, QStringLiteral(", Mierniki: , MI 3152"));
        EXPECT_EQ(file.information, QStringLiteral("\nMierniki: , MI 3152"));
    }

    TEST_F(Padfx, ObjectTree)
    {
        // 1, a comment, 2 under 1, 3 naming a later parent, 5 with no name, a second 1 and its child.
        const QByteArray xml = database(object("1", "-1", "Budynek") + QStringLiteral("<!-- x -->")
            + object("2", "1", "Rozdzielnica") + object("3", "4", "Sam") + object("4", "-1", "Piętro")
            + object("5", "2", "", measurement("20", { { "43", "3 Ohm" } })) + object("1", "-1", "Kopia")
            + object("6", "1", "Obwód 6"));
        PadfxFile file;
        QString problem;
        ASSERT_TRUE(read(xml, &file, &problem)) << problem.toStdString();
        QStringList nodes;
        for (const PadfxNode& n : file.nodes)
            nodes << QStringLiteral("%1|%2|%3").arg(n.description).arg(n.parent).arg(n.number);
        // Each text is description, index of the parent in this list, and number. The number is
        // the position among the children of Data, where the comment takes one: Budynek is 1, the
        // comment 2, Rozdzielnica 3. Sam gets parent -1 because object 4 comes after it. Object 5
        // has no name and shows its Id. The second object with Id 1 repeats the name Budynek
        // instead of Kopia, and object 6 hangs under the first one, at index 1.
        EXPECT_EQ(nodes,
            QStringList({ "Wyniki pomiarów|-1|0", "Budynek|0|1", "Rozdzielnica|1|3", "Sam|-1|4", "Piętro|0|5",
                "5|2|6", "Budynek|0|7", "Obwód 6|1|8" }));
        // A repeated Id is listed for the caller and does not make the read fail.
        EXPECT_EQ(file.duplicateIds, QStringList({ "1" }));
        ASSERT_EQ(file.readings.size(), 1u);
        // The reading keeps the empty object name before the slash, while the node falls back to
        // the Id. Their common number 6 ties the two together.
        EXPECT_EQ(
            padfxText(file.readings[0].value), QStringLiteral(" / UZIEM|Pomiar Earth|- - - - - - - - 3 -"));
        EXPECT_EQ(file.readings[0].number, 6);
    }

    class PadfxFiles : public TransfersTest
    {
    protected:
        QString zip(const char* name, const std::vector<std::pair<QString, QByteArray>>& entries)
        {
            const QString path = dir.filePath(QLatin1String(name));
            EXPECT_TRUE(WriteZip(path, entries));
            return path;
        }
        QString padfx(const char* name, const QByteArray& xml)
        {
            return zip(name, { { QStringLiteral("DataSource.padf"), xml } });
        }
        int lastTransfer() { return one(QStringLiteral("SELECT MAX(id) FROM transfers")).toInt(); }
        QTemporaryDir dir;
        ScriptedPrompt prompt;
    };

    TEST_P(PadfxFiles, ImportIntoOneTransfer)
    {
        const QString path = padfx("obiekt.padfx",
            database(object("1", "-1", "Budynek") + QStringLiteral("<!-- x -->")
                    + object("2", "1", "Rozdzielnica",
                        measurement(
                            "4", { { "9", "&gt;1999 MOhm" }, { "10", "500 V" } }, { { "11", "500 V" } })
                            + measurement(
                                "14", { { "116", "20 ms" }, { "124", "18 mA" } }, { { "15", "30 mA" } }))
                    + object("3", "2", "Obwód 1", measurement("6", { { "137", "470 V" } })),
                Header));
        // The padfx import is plugged in as a callback, so it has to be set before
        // ImportFileActExecute runs.
        MeterFileImport import(*module, settings, *store);
        import.MetrelImport = [this](const QString& file) { return ImportPadfxFile(*store, file);
    };
    const QDateTime before = WallClockNow().addSecs(-1);
    ASSERT_EQ(import.ImportFileActExecute(path), MetrelEsManagerFile);
    const int t = lastTransfer();
    // The store is left standing on the new transfer, which the time check below relies on.
    EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), t);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT type_id, description FROM transfers WHERE id = :t"), { { "t", t } }),
        QStringList({ "-1|Plik bazy: " + path
            + ", Baza utworzona przez: ES Manager 1.2, Właściciel bazy: Elektro Nowak, Mierniki: MI "
              "3152/SN12345678, MI 3100/SN87654321" }));
    const QDateTime time
        = store->transfers->FieldByName(QStringLiteral("transfer_time")).Value().toDateTime();
    // The window opens two seconds before the import and closes one second after this check, so a
    // time stored without its fraction still fits.
    EXPECT_GE(time, before.addSecs(-1));
    EXPECT_LE(time, WallClockNow().addSecs(1));
    // The self-join replaces parent ids by names, so the check holds whatever ids the database
    // gave out. The numbers jump from 1 to 3 because the XML comment takes position 2.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT n.description, COALESCE(p.description, '-'), n.level1_num, "
                            "n.level1_type, n.level2_num, n.level4_type, n.type FROM transfers_struct n "
                            "LEFT JOIN transfers_struct p ON p.id = n.parent_node_id WHERE n.transfer_id = "
                            ":t ORDER BY n.id"),
            { { "t", t } }),
        QStringList({ "Wyniki pomiarów|-|0|0|0|0|0", "Budynek|Wyniki pomiarów|1|0|0|0|0",
            "Rozdzielnica|Budynek|3|0|0|0|0", "Obwód 1|Rozdzielnica|4|0|0|0|0" }));
    // struct_level1_num repeats the number of the object's node, 3 for Rozdzielnica and 4 for
    // Obwód 1, which links a value to its place in the tree. Result 116 gives the first RCD row
    // its time of 20 and result 124 the second its current of 18; without result 117 there is no
    // row for Idnx1-.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT type_id, type_id_symbol, symbol, description, notes, Value_Riso, "
                            "Value_Uiso, Value_Idn, Value_Id, Value_td, Value_Re, struct_level1_num, "
                            "struct_level2_num FROM transfers_values WHERE transfer_id = :t ORDER BY id"),
            { { "t", t } }),
        QStringList({
            "-1|-|-|Rozdzielnica / IZOL|Pomiar Riso, Przekroczenie zakresu, 500 V|1999|500|-|-|-|-|3|-",
            "-1|-|-|Rozdzielnica / RCD|Pomiar RCD Auto, t (Idnx1+)|-|-|30|-|20|-|3|-",
            "-1|-|-|Rozdzielnica / RCD|Pomiar RCD Auto, Id (+)|-|-|30|18|-|-|3|-",
            "-1|-|-|Obwód 1 / IZOL|Pomiar Varistor, Udc=470 V|-|-|-|-|-|-|4|-",
        }));
    // Every run is a transfer of its own.
    ASSERT_EQ(import.ImportFileActExecute(path), MetrelEsManagerFile);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t"),
                  { { "t", lastTransfer() } }),
        QStringLiteral("4"));
    EXPECT_EQ(lastTransfer(), t + 1);
}

TEST_P(PadfxFiles, RefusedFilesChangeNothing)
{
    QFile plain(dir.filePath(QStringLiteral("zwykly.padfx")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("to nie jest archiwum");
    plain.close();
    struct Case {
        QString file;
        const char* says;
    };
    // Two of the files begin with a good object, so a fault further on must still leave nothing
    // stored. Positions count from 1: the SO without an Id is the second child of Data, hence
    // pozycja 2. The closing tag that does not match stands on the third line, hence wiersz 3. The
    // DTD file is refused for its declaration.
    const Case cases[] = {
        { plain.fileName(), "nie jest archiwum ZIP lub jest uszkodzony" },
        { zip("bezdanych.padfx", { { QStringLiteral("Inny.padf"), database(QString()) } }),
            "nie zawiera pliku \"DataSource.padf\"" },
        { padfx("inny.padfx", "<Baza><Data/></Baza>"), "ma element główny \"Baza\" zamiast \"Database\"" },
        // In our words with the line; the XML reader's own text only beneath.
        { padfx("nieXml.padfx", "<Database><Data>"),
            "nie jest poprawnym dokumentem XML: plik jest niekompletny, urywa się przed końcem dokumentu "
            "(wiersz 1).\nPremature end of document." },
        { padfx("znaczniki.padfx", "<Database>\n<Data>\n</Database>"),
            "nie jest poprawnym dokumentem XML: znacznik zamykający nie pasuje do otwierającego (wiersz "
            "3).\nOpening and ending tag mismatch." },
        { padfx("bezIdSO.padfx", database(object("1", "-1", "A") + QStringLiteral("<SO><N>B</N></SO>"))),
            "obiekt \"SO\" (pozycja 2 w \"Data\") nie ma atrybutu \"Id\"" },
        { padfx("bezIdR.padfx",
              database(object("1", "-1", "Obw", measurement("20", { { "43", "1 Ohm" } }))
                  + object(
                      "2", "1", "Obw2", QStringLiteral("<M><MID>20</MID><Rs><R><V>2</V></R></Rs></M>")))),
            "element \"R\" pomiaru obiektu \"Obw2\" nie ma atrybutu \"Id\"" },
        { padfx("dtd.padfx",
              "<?xml version=\"1.0\"?><!DOCTYPE Database [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
              "<Database><Data><SO Id=\"1\"><N>&x;</N></SO></Data></Database>"),
            "deklaracją DTD" },
        { padfx("bezData.padfx", "<Database><Header/></Database>"), "element \"Data\"" },
    };
    MeterFileImport import(*module, settings, *store);
    import.MetrelImport = [this](const QString& file) { return ImportPadfxFile(*store, file);
};
// Taken once before the loop, so rows left behind by one case would fail the later ones too.
const QStringList before = allTransferRows();
for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    prompt.expectNotice(QString::fromUtf8(c.says));
    EXPECT_EQ(import.ImportFileActExecute(c.file), 0);
    EXPECT_EQ(allTransferRows(), before);
}
}

TEST_P(PadfxFiles, DatabaseErrorRollsBack)
{
    // The good object stands before ODRZUC, so its rows would remain if the import undid only the
    // refused part.
    const QString path = padfx("odrzuc.padfx",
        database(object("1", "-1", "Obw", measurement("20", { { "43", "1 Ohm" } }))
            + object("2", "-1", "ODRZUC", measurement("20", { { "43", "2 Ohm" } }))));
    refuseSymbol("description");
    const QStringList before = allTransferRows();
    prompt.expectNotice(QStringLiteral("Baza danych pozostała bez zmian."));
    // Called without MeterFileImport, to see the import's own result on a database error.
    EXPECT_FALSE(ImportPadfxFile(*store, path));
    EXPECT_EQ(allTransferRows(), before);
    EXPECT_EQ(prompt.log().size(), 1);
}

// The TEST_P bodies run only through this line. The Padfx tests use TEST_F, touch no database and
// run once.
VORLIX_ON_BOTH_DIALECTS(PadfxFiles);

} // namespace
} // namespace vorlix::test
