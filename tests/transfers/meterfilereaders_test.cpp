/*
 * Runs each text format's reader on sample files and checks what ends up in the database: the
 * transfer row, its readings in storing order and the tree of structure nodes. Most tests pass the
 * format and language themselves and so go round the detection; the last one goes through
 * MeterFileImport, which detects the format or opens the dialog. Notices are announced to the
 * scripted prompt before the call that raises them. Refused and failed imports are compared with a
 * snapshot of all transfer rows, since an import must be stored whole or not at all.
 */
#include "transfers/meterfileformat.h"
#include "transfers/meterfileimport.h"
#include "transfers/meterfilereader.h"
#include "transferstest.h"

#include <QDir>
#include <QFile>

namespace vorlix::test
{
namespace
{

    class MeterFiles : public TransfersTest
    {
    protected:
        // Returns the number of readings stored, or -1 when the import fails. A result of 0 is a
        // success.
        int read(const QString& path, int format, const char* language = "PL")
        {
            return ReadMeterFile(*store, MeterFileReaders::Standard(), path, format, QLatin1String(language));
        }
        int lastTransfer() { return one(QStringLiteral("SELECT MAX(id) FROM transfers")).toInt(); }
        // Gives one string per reading, with the chosen columns parted by "|" and a dash for a
        // missing value. Ordering by id makes the storing order part of each comparison.
        QStringList readings(int t, const char* columns)
        {
            return rows(QStringLiteral("SELECT %1 FROM transfers_values WHERE transfer_id = :t ORDER BY id")
                            .arg(QLatin1String(columns)),
                { { "t", t } });
        }
        // Pairs each node with its parent's description. The left join keeps the root, which has
        // no parent and shows a dash.
        QStringList nodes(int t)
        {
            return rows(
                QStringLiteral("SELECT n.description, COALESCE(p.description, '-') FROM transfers_struct n "
                               "LEFT JOIN transfers_struct p ON p.id = n.parent_node_id WHERE n.transfer_id "
                               "= :t ORDER BY n.id"),
                { { "t", t } });
        }
        // Creates a small input file in the test's folder, for cases where the content matters
        // more than a full sample. The file is closed on return, so the reader finds all its
        // bytes.
        QString write(const char* name, const QByteArray& bytes)
        {
            const QString path = m_dir.filePath(QLatin1String(name));
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            return path;
        }
        ScriptedPrompt prompt;
    };

    TEST_P(MeterFiles, KyoritsuAppInWindows1250)
    {
        const QString path = TransferFixture("kewapp_cp1250.csv");
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 5"));
        EXPECT_EQ(read(path, 2), 5);
        const int t = lastTransfer();
        EXPECT_EQ(
            rows(QStringLiteral("SELECT type_id, description FROM transfers WHERE id = :t"), { { "t", t } }),
            QStringList({ "2|" + path }));
        // The symbol and the level numbers are checked apart because they can differ: the third
        // reading has the symbol 3/1 but the levels 3, 5 and 1. The Polish letters in "Łazienka"
        // and "Odwrócone" show that the file's encoding was decoded properly.
        EXPECT_EQ(
            readings(t,
                "type_id, type_id_symbol, symbol, description, Value_Riso, Value_Uiso, Value_Zs, Value_Ik, "
                "Value_Id, Value_td, struct_level1_num, struct_level2_num, struct_level3_num"),
            QStringList({
                "-1|-|2/5/1|Auto, AutoRCDRamp, 30mA, x1, Typ A, Ud=50V|-|-|-|-|24|-|2|5|1",
                "-1|-|2/5/2|Loop_NoTrip, Łazienka|-|-|0.45|287|-|-|2|5|2",
                "-1|-|3/1|Phase, Phase=L1-L2-L3|-|-|-|-|-|-|3|5|1",
                "-1|-|4/1/1|auto, AutoRCDTime, Odwrócone przewody L-N|-|-|-|-|-|-|4|1|1",
                "-1|-|4/1/2|Insulation, L-PE|550|500|-|-|-|-|4|1|2",
            }));
        // Five readings give twelve nodes: the root, three boards, three circuits and five
        // sockets. Readings on the same board share its node, while "Obwód 5" appears twice
        // because it belongs to two different boards.
        EXPECT_EQ(nodes(t),
            QStringList({ "Wyniki pomiarów|-", "Rozdzielnica 2|Wyniki pomiarów", "Obwód 5|Rozdzielnica 2",
                "Gniazdo 1|Obwód 5", "Gniazdo 2|Obwód 5", "Rozdzielnica 3|Wyniki pomiarów",
                "Obwód 5|Rozdzielnica 3", "Gniazdo 1|Obwód 5", "Rozdzielnica 4|Wyniki pomiarów",
                "Obwód 1|Rozdzielnica 4", "Gniazdo 1|Obwód 1", "Gniazdo 2|Obwód 1" }));
        // The register, reopened on the new transfer as the import leaves it, shows all its readings.
        EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), t);
        // Stops on failure, as the checks after it read the record this call positions on.
        ASSERT_TRUE(module->ReopenAndLocate(*store->transfers, QStringLiteral("id")));
        EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), t);
        EXPECT_EQ(store->transfers_values->RecordCount(), 5);
    }

    TEST_P(MeterFiles, FlukeDmsInNumberTextOrder)
    {
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        EXPECT_EQ(read(TransferFixture("flukedms.csv"), 3), 3);
        const int t = lastTransfer();
        // The transfer type isn't the format number: format 3 is stored as type 105 here, and
        // format 6 as type 3 further down.
        EXPECT_EQ(one(QStringLiteral("SELECT type_id FROM transfers WHERE id = :t"), { { "t", t } }), "105");
        // The reading taken at 10:25 comes before the one from 10:20, so the rows don't follow
        // time. "A1" is no number and leaves the first level empty, though the symbol keeps it. A
        // result beyond the range, ">299.9", is stored as 299.9, and the note "Riso>" keeps the
        // sign.
        EXPECT_EQ(
            readings(t,
                "symbol, Value_Riso, Value_Uiso, notes, description, struct_level1_num, struct_level2_num"),
            QStringList({
                "2/7|550|500|kabel YDY|12.05.2023 10:15:00, Value = 550, Function = 500V|2|7",
                "A1/3|-|-|RCD 30mA|12.05.2023 10:25:00, Latitude=50.1, Longitude=19.9, Value = 0.35, "
                "Function = Zs|-|3",
                "2/8|299.9|250|Riso>|12.05.2023 10:20:00, Value = >299.9, Function = 250V|2|8",
            }));
        // The reading A1/3 gets no node for "A1", so its board hangs directly under the root.
        // Board 8 comes last and still joins the existing "Obiekt 2".
        EXPECT_EQ(nodes(t),
            QStringList({ "Wyniki pomiarów|-", "Obiekt 2|Wyniki pomiarów", "Rozdzielnica 7|Obiekt 2",
                "Rozdzielnica 3|Wyniki pomiarów", "Rozdzielnica 8|Obiekt 2" }));
    }

    TEST_P(MeterFiles, Fluke1623)
    {
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        EXPECT_EQ(read(TransferFixture("fluke1623.csv"), 6), 3);
        const int t = lastTransfer();
        EXPECT_EQ(one(QStringLiteral("SELECT type_id FROM transfers WHERE id = :t"), { { "t", t } }), "3");
        // The symbol keeps the text "007" while the level number is 7. The last reading has no
        // resistance, yet it is stored and counted.
        EXPECT_EQ(readings(t, "type_id, type_id_symbol, symbol, description, Value_Re, struct_level1_num"),
            QStringList({ "14|UZIOM|12|MEASUREMENT12, 2023-05-12 10:15, 3-pole, OK|0.82|12",
                "14|UZIOM|007|MEASUREMENT007, 2023-05-12 10:20, 3-pole, OK|1200|7",
                "14|UZIOM|12|MEASUREMENT12, 2023-05-12 10:25, 2-pole, Noise|-|12" }));
        // Three readings make two nodes below the root, because the second reading of 12 reuses
        // the first one's node.
        EXPECT_EQ(nodes(t),
            QStringList({ "Wyniki pomiarów|-", "Pomiar 12|Wyniki pomiarów", "Pomiar 7|Wyniki pomiarów" }));
    }

    TEST_P(MeterFiles, FlukeConnectLastLineFirstInBothLanguages)
    {
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        EXPECT_EQ(read(TransferFixture("flukeconnect_en.xls"), 5, "EN"), 3);
        // The id is kept now, because the next import will change what lastTransfer() returns.
        const int en = lastTransfer();
        const char* columns = "type_id, type_id_symbol, symbol, Value_Zs, Value_Ik, Value_Riso, Value_Uiso, "
                              "struct_level1_num, struct_level2_num, struct_level3_num";
        // Both languages must give these same rows; the descriptions alone differ, so they are
        // compared separately. The middle reading has no third part in its symbol 1/2, yet its
        // third level is 1.
        const QStringList expected { "4|SWZ|1/3/1|0.45|-|-|-|1|3|1", "-1|-|1/2|-|-|-|-|1|2|1",
            "3|RI-TNS|1/2/3|-|-|550|500|1|2|3" };
        EXPECT_EQ(readings(en, columns), expected);
        EXPECT_EQ(readings(en, "description"),
            QStringList({ "No Trip Loop Test, L-N", "Voltage, Volts=231.5 V", "Insulation Test, L-PE" }));
        // The third level filled in for symbol 1/2 also makes a node, "C 1" under "B 2", next to
        // the "C 3" of the last reading.
        EXPECT_EQ(nodes(en),
            QStringList({ "Wyniki pomiarów|-", "A 1|Wyniki pomiarów", "B 3|A 1", "C 1|B 3", "B 2|A 1",
                "C 1|B 2", "C 3|B 2" }));

        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        EXPECT_EQ(read(TransferFixture("flukeconnect_pl.xls"), 5, "PL"), 3);
        const int pl = lastTransfer();
        EXPECT_EQ(readings(pl, columns), expected);
        EXPECT_EQ(readings(pl, "description"),
            QStringList({ "Test pętli No Trip, L-N", "Napięcie, Volts=231.5 V", "Test izolacji, L-PE" }));

        // English names read as Polish match no test: no kinds, no quantities.
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        // The language changes how the tests are understood, not whether the file is accepted: all
        // three readings still go in.
        read(TransferFixture("flukeconnect_en.xls"), 5, "PL");
        EXPECT_EQ(readings(lastTransfer(), "type_id, symbol, Value_Zs, Value_Riso"),
            QStringList({ "-1|1/3/1|-|-", "-1|1/2|-|-", "-1|1/2/3|-|-" }));
    }

    TEST_P(MeterFiles, ShortLineLeavesTheDatabaseUnchanged)
    {
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        read(TransferFixture("fluke1623.csv"), 6);
        // Taken after a successful import, so the comparisons also show that data already stored
        // survives a failure.
        const QStringList before = allTransferRows();
        prompt.expectNotice(QStringLiteral("kewapp_shortline.csv"));
        EXPECT_EQ(read(TransferFixture("kewapp_shortline.csv"), 2), -1);
        // The notice is expected by file name; the log is searched as well, so that the message
        // also tells the user which row is short.
        EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("Wiersz 3")))
            << prompt.log().last().toStdString();
        EXPECT_EQ(allTransferRows(), before);

        // A file that can't be opened takes the same way out: a notice naming it, -1 and no
        // change.
        prompt.expectNotice(QStringLiteral("brak.csv"));
        EXPECT_EQ(read(m_dir.filePath(QStringLiteral("brak.csv")), 6), -1);
        EXPECT_EQ(allTransferRows(), before);
    }

    TEST_P(MeterFiles, DatabaseErrorRollsTheImportBack)
    {
        const QStringList before = allTransferRows();
        refuseSymbol();
        // The first line is good and the refused symbol stands in the second. The failure thus
        // comes after a reading has been accepted, and that reading has to disappear too.
        const QString path = write("odrzut.csv",
            "Measurement,Timestamp,Measuring mode,Earth Ground Resistance Re,Error "
            "Status\n1,t,3-pole,0.5,OK\n"
            "ODRZUC,t,3-pole,0.6,OK\n");
        prompt.expectNotice(QStringLiteral("odczyt odrzucony"));
        EXPECT_EQ(read(path, 6), -1);
        EXPECT_EQ(prompt.log().size(), 1); // reported once
        EXPECT_EQ(allTransferRows(), before);
        // The open register must show no trace of the cancelled transfer either, not just the
        // tables behind it.
        EXPECT_EQ(store->transfers->RecordCount(), 0);
    }

    TEST_P(MeterFiles, EachReaderRefusesAnotherFileStoringNothing)
    {
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        read(TransferFixture("fluke1623.csv"), 6);
        const QStringList before = allTransferRows();
        QByteArray noise(619, '\0');
        // Fills the file with bytes that look random but are the same in every run, so a failure
        // can be repeated. The unsigned arithmetic wraps at 32 bits, and the top byte is taken
        // because the low bits of such a generator repeat after a short cycle.
        quint32 x = 52;
        for (char& c : noise)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        const QString random = write("losowy.csv", noise);
        struct Case {
            int format;
            const char* language;
            const char* expected;
            QStringList others;
        };
        // Each reader gets three files of other formats and the noise. For format 5 the same
        // export in the other language isn't listed among them, because the reader accepts it, as
        // the Fluke Connect test shows. Formats 4 and 7 get their wrong files in the next test.
        const Case cases[] = {
            { 2, "PL", "Kyoritsu KEW 3552BT aplikacja mobila",
                { TransferFixture("fluke1623.csv"), TransferFixture("flukedms.csv"), TransferFixture("flukeconnect_pl.xls"), random } },
            { 3, "PL", "Fluke 1664FC DMS CSV eksport",
                { TransferFixture("fluke1623.csv"), TransferFixture("kewapp_cp1250.csv"), TransferFixture("flukeconnect_en.xls"), random } },
            { 5, "EN", "Fluke 1664FC Fluk Connect XLS",
                { TransferFixture("fluke1623.csv"), TransferFixture("kewapp_cp1250.csv"), TransferFixture("flukedms.csv"), random } },
            { 6, "PL", "Fluke 1623-2 CSV",
                { TransferFixture("kewapp_cp1250.csv"), TransferFixture("flukedms.csv"), TransferFixture("flukeconnect_pl.xls"), random } },
        };
        for (const Case& c : cases)
            for (const QString& other : c.others) {
                SCOPED_TRACE(other.toStdString() + " as " + c.expected);
                // The notice names the format that was asked for, not the one the file really has.
                prompt.expectNotice(QStringLiteral("To nie jest plik w formacie \"%1\"")
                                        .arg(QString::fromUtf8(c.expected)));
                EXPECT_EQ(read(other, c.format, c.language), -1);
                EXPECT_EQ(allTransferRows(), before);
            }
    }

    TEST_P(MeterFiles, TitleLineOnlyAndFormatsWithoutReader)
    {
        const QString path = write(
            "pusty.csv", "Measurement,Timestamp,Measuring mode,Earth Ground Resistance Re,Error Status\n");
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 0"));
        EXPECT_EQ(read(path, 6), 0);
        // A file with titles and no readings is a valid import: the transfer row is stored, and
        // the result is 0, not -1.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers WHERE type_id = 3")), "1");

        // The snapshot includes the empty transfer just stored, so what follows must neither add
        // to it nor remove it.
        const QStringList before = allTransferRows();
        // No notice is announced for these numbers; the result -1 is what tells the caller.
        for (int format : { 0, 1, 8 })
            EXPECT_EQ(read(path, format), -1);
        // Formats 4 and 7 do give the user a reason when the file isn't theirs.
        prompt.expectNotice(QStringLiteral("PAT-10"));
        read(path, 4);
        prompt.expectNotice(QStringLiteral("nie jest archiwum ZIP"));
        read(path, 7);
        EXPECT_EQ(allTransferRows(), before);
    }

    TEST_P(MeterFiles, DispatcherRecognisesOrAsks)
    {
        // The two callbacks below stand in for other parts of the program and record their calls,
        // so the test can see where control went.
        MeterFileImport import(*module, settings, *store);
        QString metrel;
        bool protocolList = false;
        import.MetrelImport = [&](const QString& path) {
            metrel = path;
            return true;
        };
    import.ShowProtocolList = [&](const QStringList&) { protocolList = true;
};

// Recognised by its first line: no dialog.
prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
// The result is the format number, which here happens to equal the three readings in the notice.
// The Kyoritsu import below tells them apart: five readings, result 2.
EXPECT_EQ(import.ImportFileActExecute(TransferFixture("flukedms.csv")), 3);
EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), lastTransfer());

// Not recognised: the dialog starts on the file, and its entry tells the format.
settings.ImportFilesDir = QStringLiteral("/poczatek");
const QString unknown = write("nieznany.csv", "Numer,Data\n");
// An empty path with entry -1 plays a user who closes the dialog without choosing. The import then
// returns 0 and leaves the remembered folder alone.
prompt.expectOpenFile(QString(), -1);
EXPECT_EQ(import.ImportFileActExecute(unknown), 0);
EXPECT_EQ(prompt.lastDir(), unknown);
EXPECT_EQ(settings.ImportFilesDir, QStringLiteral("/poczatek"));

// The 2 is the position in the dialog's filter list, counted from 0; it stands for format 2.
prompt.expectOpenFile(TransferFixture("kewapp_cp1250.csv"), 2);
prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 5"));
EXPECT_EQ(import.ImportFileActExecute(QString()), 2);
EXPECT_EQ(
    one(QStringLiteral("SELECT type_id FROM transfers WHERE id = :t"), { { "t", lastTransfer() } }), "2");
// A chosen file moves the remembered folder to its own, so the next dialog can start there.
EXPECT_EQ(settings.ImportFilesDir, QStringLiteral(VORLIX_TRANSFER_FIXTURES));

// The file is never created: the extension is enough, and the path goes unopened to the Metrel
// callback, whose true becomes the result 1.
const QString padfx = m_dir.filePath(QStringLiteral("projekt.padfx"));
EXPECT_EQ(import.ImportFileActExecute(padfx), 1);
EXPECT_EQ(metrel, padfx);

// This header is recognised as format 4, so no dialog is expected for it.
const QString pat = write("pat.txt",
    "Lp.\tBank\tKomórka\tType\tOcena\tVisual\tRPE\tIRPE\tLimit\tt\tRISO\tUISO\tLIMIT\tt\tISUB\tLimit\tt\n");
// Only the title line: no appliance, said before any question; no protocol,
// yet the way ends on the protocol list.
prompt.expectNotice(QStringLiteral("Plik nie zawiera żadnego urządzenia"));
EXPECT_EQ(import.ImportFileActExecute(pat), 0);
EXPECT_TRUE(protocolList);

// A handler's own outcome counts: stored is the format, refused is nothing.
for (const bool stored : { true, false }) {
    // A set of readers with a single handler replaces the standard ones, so the result depends on
    // the handler's answer alone. It is declared before the import that is built with it and so
    // outlives it.
    MeterFileReaders readers;
    readers.AddHandler(Pat10File, [stored](const QString&, const QString&) { return stored; });
    MeterFileImport handled(*module, settings, *store, readers);
    // Detection still runs on the file; the handler's true becomes the format number 4, and its
    // false becomes 0.
    EXPECT_EQ(handled.ImportFileActExecute(pat), stored ? 4 : 0);
}
}

VORLIX_ON_BOTH_DIALECTS(MeterFiles);

} // namespace
} // namespace vorlix::test
