// Each maker's download from a simulated meter on a pseudo-terminal, through
// the real driver, the download thread and the store: the bytes the meter
// heard and the transfer that was written.

#include "transferstest.h"

#include "pgdialecttest.h"

#include "meterlink/downloadsession.h"
#include "meters/fluke.h"
#include "meters/kyoritsu.h"
#include "meters/megger.h"
#include "meters/metrel.h"
#include "meters/sonel.h"
#include "ptylink.h"
#include "recordingobserver.h"
#include "scripts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <optional>

namespace vorlix::test
{
namespace
{

    namespace sim = metersim;

    // What a maker's driver sends while it probes a port where nothing answers, twice.
    QByteArray SilentProbes(int maker)
    {
        PtyLink pty;
        TSettings settings;
        auto meter = [&]() -> std::unique_ptr<TMeter> {
            switch (maker) {
            case MakerIndex::Kyoritsu:
                return std::make_unique<TKyoritsu>(settings.MeterTimeouts);
            case MakerIndex::Megger:
                return std::make_unique<TMegger>(settings.MeterTimeouts);
            case MakerIndex::Metrel:
                return std::make_unique<TMetrel>();
            case MakerIndex::Fluke:
                return std::make_unique<TFluke>();
            default:
                return std::make_unique<TSonel>();
            }
        }();
        meter->Identify(*pty.link);
        meter->Identify(*pty.link);
        return pty.meter.received();
    }

    // The probes of the makers the scan tries before this one.
    QByteArray ProbesBefore(int maker)
    {
        QByteArray bytes;
        for (int m : ProbeOrder) {
            if (m == maker)
                break;
            bytes += SilentProbes(m);
        }
        return bytes;
    }

    class MakerDownload : public TransfersTest
    {
    protected:
        // One search on the simulated meter's port with the maker chosen (or 0: "(Auto)"),
        // on the test clock; onRequest: called on the meter's thread with each request it answers.
        void download(const QList<sim::Rule>& script, int maker,
            std::function<void(const QByteArray& request)> onRequest = {})
        {
            meter = std::make_unique<sim::PtyMeter>(script);
            meter->useTestClock();
            if (prepareMeter)
                prepareMeter(*meter);
            QString error;
            ASSERT_TRUE(meter->start(&error)) << error.toStdString();
            session = std::make_unique<DownloadSession>(
                *store, settings, makers ? *makers : MakerTable::Standard(settings.MeterTimeouts));
            session->SetObserver(&observer);
            session->SetPortOpener(meter->portOpener());
            if (onRequest)
                meter->setOnRequest(onRequest);
            QEventLoop loop;
            QObject::connect(session.get(), &DownloadSession::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            session->Start(maker, 0, 1, QStringList { AutoPortItem, meter->slavePath() });
            loop.exec();
            ASSERT_FALSE(session->Running());
            stored = session->StoredTransferId();
        }
        QString header(const QString& column)
        {
            return one(QStringLiteral("SELECT %1 FROM transfers WHERE id = :t").arg(column), { { "t", stored } });
        }
        // Rows as "symbol|description|notes|levels 1-4|Riso|Uiso|Zs|Rs|Ik|Idn|Id|td|Ud|R|Re|E|string1|value1|
        // value2|value8|kind|kind symbol|id_ref".
        QStringList rowsOf(int transfer)
        {
            return rows(QStringLiteral("SELECT symbol, description, notes, struct_level1_num, struct_level2_num, "
                                       "struct_level3_num, struct_level4_num, Value_Riso, Value_Uiso, Value_Zs, "
                                       "Value_Rs, Value_Ik, Value_Idn, Value_Id, Value_td, Value_Ud, Value_R, "
                                       "Value_Re, Value_E, string1, value1, value2, value8, type_id, type_id_symbol, "
                                       "id_ref FROM transfers_values WHERE transfer_id = :t ORDER BY id"),
                { { "t", transfer } });
        }
        QStringList readings() { return rowsOf(stored); }
        // What the RCD rows say of their test step, row by row: "multiple|stayed on".
        QStringList steps()
        {
            return rows(
                QStringLiteral("SELECT value9, value10 FROM transfers_values WHERE transfer_id = :t AND "
                               "type_id = 5 ORDER BY id"),
                { { "t", stored } });
        }
        // Nodes as "description|parent|level numbers|type|id_ref".
        QStringList nodes()
        {
            return rows(QStringLiteral("SELECT n.description, COALESCE(p.description, '-'), n.level1_num, "
                                       "n.level2_num, n.level3_num, n.level4_num, n.type, n.id_ref FROM "
                                       "transfers_struct n LEFT JOIN transfers_struct p ON p.id = n.parent_node_id "
                                       "WHERE n.transfer_id = :t ORDER BY n.id"),
                { { "t", stored } });
        }
        // Protocol 12 (number 15, measured 12 May 2023) with result row 903 on circuit "Kuchnia".
        void protocolWithRow903()
        {
            sql(QStringLiteral("INSERT INTO prot (id, number_text, meas_date) VALUES (12, '15', :d)"),
                { { "d", QDateTime(QDate(2023, 5, 12), QTime(0, 0)) } });
            sql(QStringLiteral("INSERT INTO prot_struct (id, prot_id, type, description, parent_node_id) VALUES "
                                 "(57, 12, 1001, 'Budynek A', -1)"));
            sql(QStringLiteral(
                "INSERT INTO m_values (id, p_id, struct_id, type_id, circuit) VALUES (903, 12, 57, 4, 'Kuchnia')"));
        }
        int transferCount() { return one(QStringLiteral("SELECT COUNT(*) FROM transfers")).toInt(); }

        Observer observer;
        ScriptedPrompt prompt;
        std::function<void(sim::PtyMeter&)> prepareMeter; // before the meter starts
        std::optional<MakerTable> makers; // the program's drivers unless set
        std::unique_ptr<sim::PtyMeter> meter;
        std::unique_ptr<DownloadSession> session;
        int stored = -1;
    };

    QByteArray Commands(std::initializer_list<QByteArray> commands, const char* end = "\r")
    {
        QByteArray bytes;
        for (const QByteArray& c : commands)
            bytes += c + end;
        return bytes;
    }

    TEST_P(MakerDownload, MetrelResultsThenItsStructure)
    {
        protocolWithRow903();
        const QList<QByteArray> structure { "0;1;1;0;0;0;1;Budynek\r\n", "0;2;1;1;0;0;4;Rozdzielnica R1\r\n",
            "0;3;1;1;1;0;6;[903] Kuchnia\r\n" };
        const auto script = sim::MetrelNewerScript(
            sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), sim::MetrelNewerRecords(4), structure);
        for (int maker : { MakerIndex::Metrel, MakerIndex::Any }) {
            SCOPED_TRACE(maker);
            observer.calls.clear();
            download(script, maker);
            EXPECT_EQ(meter->received(),
                (maker ? QByteArray() : ProbesBefore(MakerIndex::Metrel))
                    + Commands({ "MRD", "MNU", "MR1;1", "MR1;2", "MR1;3", "MR1;4", "MNN", "MN1;1", "MN1;2",
                        "MN1;3" }));
            EXPECT_EQ(header("description"),
                "Import z miernika firmy METREL: Eurotest MI 3125B  FW:1.10.2 HW:HW 3 SN:12345678. Struktura z "
                "protokołu nr 15/2023 z dnia 12.05.2023");
            EXPECT_EQ(header("id_ref"), "12");
            // The readings of the [903] circuit take its text and row; the
            // automatic test's trip times stand at the main row's position.
            const QString at = QStringLiteral("|1|1|1|-|");
            EXPECT_EQ(readings(),
                QStringList({ "1|Kuchnia|-" + at + "250|500|-|-|-|-|-|-|-|-|-|-|-|-|-|-|3|RI-TNS|903",
                    "2|Kuchnia|-" + at + "-|-|-|-|-|-|-|-|-|0.35|-|-|-|-|-|-|11|POCHR|903",
                    "3|Kuchnia|-" + at + "-|-|0.35|-|1200|-|-|-|-|-|-|-|-|-|-|-|4|SWZ|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|30|20|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|30|21|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|60|9|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|t x2 180°<10" + at + "-|-|-|-|-|30|60|10|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|150|5|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|150|6|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|t x1/2 0°>300" + at + "-|-|-|-|-|30|15|300|2|-|-|-|-|-|-|-|5|RCD|903",
                    "4|Kuchnia|-" + at + "-|-|-|-|-|30|15|8|2|-|-|-|-|-|-|-|5|RCD|903" }));
            EXPECT_EQ(steps(), QStringList({ "1|0", "1|0", "2|0", "2|0", "5|0", "5|0", "0.5|1", "0.5|0" }));
            EXPECT_EQ(nodes(),
                QStringList({ "Wyniki pomiarów|-|0|0|0|0|-1|-", "Budynek|Wyniki pomiarów|1|0|0|0|1|-",
                    "Rozdzielnica R1|Budynek|1|1|0|0|4|-", "Kuchnia|Rozdzielnica R1|1|1|1|0|6|57" }));
            const QStringList log = observer.logLines();
            EXPECT_EQ(log.mid(1),
                QStringList({ "Nawiązano komunikację z miernikiem: Eurotest MI 3125B  FW:1.10.2 HW:HW 3 SN:12345678",
                    "Liczba pomiarów w pamięci miernika: 4", "Pobieranie struktury pomiarów.",
                    "Zakończono komunikację z miernikiem.", "Liczba zapisanych odczytów: 11" }));
            EXPECT_EQ(log.value(0),
                "Trwa próba nawiązania komunikacji z miernikiem firmy METREL, port: " + meter->slavePath() + "...");
        }
    }

    // An empty memory with a structure: the question; No stores nothing, Yes
    // the structure alone as a transfer of its own.
    TEST_P(MakerDownload, MetrelWithoutResultsAsksForTheStructure)
    {
        const QList<QByteArray> structure { "0;1;1;0;0;0;1;Budynek\r\n", "0;2;1;2;0;0;4;Rozdzielnica R2\r\n" };
        const auto script = sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), {}, structure);
        const int before = transferCount();
        prompt.expectAsk(QStringLiteral("Pamięć miernika nie zawiera pomiarów.\nCzy pobrać strukturę?"), Prompt::No);
        download(script, MakerIndex::Metrel);
        EXPECT_EQ(meter->received(), Commands({ "MRD", "MNU", "MNN" }));
        EXPECT_EQ(transferCount(), before);
        EXPECT_EQ(stored, -1);

        prompt.expectAsk(QStringLiteral("Czy pobrać strukturę?"), Prompt::Yes);
        download(script, MakerIndex::Metrel);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(meter->received(), Commands({ "MRD", "MNU", "MNN", "MN1;1", "MN1;2" }));
        EXPECT_EQ(transferCount(), before + 1);
        EXPECT_TRUE(readings().isEmpty());
        EXPECT_EQ(nodes(),
            QStringList({ "Wyniki pomiarów|-|0|0|0|0|-1|-", "Budynek|Wyniki pomiarów|1|0|0|0|1|-",
                "Rozdzielnica R2|Budynek|1|2|0|0|4|-" }));
    }

    // The user breaks off after 40 of 100 results; a result the meter sends
    // damaged is logged with its number, the others are stored.
    TEST_P(MakerDownload, MetrelBreakAndRejectedResult)
    {
        auto records = sim::MetrelNewerRecords(100);
        auto script = sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), records, {});
        // The break comes while the program waits for the 41st result.
        download(script, MakerIndex::Metrel, [this](const QByteArray& request) {
            if (request == "MR1;41\r")
                session->UserBreak();
        });
        EXPECT_EQ(readings().size(), 40 + 10 * 7); // every fourth result an automatic test of eight rows
        EXPECT_EQ(readings().last().section('|', 0, 0), "40");
        const QStringList log = observer.logLines();
        EXPECT_EQ(log.last(), "Użytkownik przerwał transmisje!");
        EXPECT_FALSE(log.join('\n').contains("Pominięto")) << log.join('\n').toStdString();
        EXPECT_FALSE(meter->received().contains("MN1;"));

        observer.calls.clear();
        records[4] = "P2;3;1;1;1;4;1;6\r\nF;4;99;x\r\n";
        records[6] = "P2;x\r\nF;6;0;0;0;0.35\r\n";
        script = sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), records.mid(0, 8), {});
        prompt.expectNotice(QStringLiteral("Pominięto wyników: 2 z 8 (nr 5, 7)."));
        download(script, MakerIndex::Metrel);
        const QStringList symbols = [this] {
            QStringList list;
            for (const QString& row : readings())
                list << row.section('|', 0, 0);
            return list;
        }();
        EXPECT_EQ(symbols.join(','), "1,2,3,4,4,4,4,4,4,4,4,6,8,8,8,8,8,8,8,8");
        const QStringList lines = observer.logLines().filter("Pominięto");
        ASSERT_EQ(lines.size(), 3) << observer.logLines().join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith("Pominięto wynik nr 5: ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith("Pominięto wynik nr 7: ")) << lines[1].toStdString();
        // The end counts them, in the log and to the user.
        EXPECT_EQ(lines[2], "Pominięto wyników: 2 z 8 (nr 5, 7).");
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_TRUE(observer.logLines().contains("Liczba zapisanych odczytów: 20"));
    }

    // The Metrel's record wait cut to 60 ms, as the download bench runs it,
    // on a link that delays some replies: a reply later than the wait is
    // still read; one later than the driver waits on is asked for again, and
    // the late reply and the answer to the second ask go to that result alone;
    // a result never answered is asked for four times, then counted as
    // skipped, in the log, to the user and in the transfer's note.
    TEST_P(MakerDownload, MetrelLateRepliesAreReadAskedAgainOrCounted)
    {
        makers = MakerTable::Standard(settings.MeterTimeouts);
        (*makers)[MakerIndex::Metrel].create = [](TCommThread&) {
            auto metrel = std::make_unique<TMetrel>();
            metrel->ReadTimeout = 60;
            return metrel;
        };
        auto script = sim::MetrelNewerScript(
            sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), sim::MetrelNewerRecords(8), {});
        auto delay = [&script](const QByteArray& request, int ms) {
            for (sim::Rule& rule : script)
                if (rule.request == request + '\r')
                    rule.delayMs = ms;
        };
        auto symbols = [this] {
            QStringList list;
            for (const QString& row : readings())
                list << row.section('|', 0, 0);
            return list.join(',');
        };
        auto asked = [this](const QByteArray& request) { return meter->received().count(request + '\r'); };
        const QString whole = QStringLiteral("1,2,3,4,4,4,4,4,4,4,4,5,6,7,8,8,8,8,8,8,8,8");
        // Late, but within what the driver waits on: every result stored, each asked once.
        delay("MR1;3", 150);
        delay("MR1;6", 900);
        download(script, MakerIndex::Metrel);
        EXPECT_EQ(symbols(), whole);
        EXPECT_TRUE(observer.logLines().filter("Pominięto").isEmpty())
            << observer.logLines().join('\n').toStdString();
        EXPECT_TRUE(observer.logLines().contains("Liczba zapisanych odczytów: 22"));
        EXPECT_EQ(asked("MR1;6"), 1);

        // Later than that, and so the answer to the second ask too: the sixth
        // is asked again, and each reply goes to it, none to the seventh.
        for (const int late : { 1150, 2500 }) {
            SCOPED_TRACE(late);
            observer.calls.clear();
            delay("MR1;3", 0);
            delay("MR1;6", late);
            download(script, MakerIndex::Metrel);
            EXPECT_EQ(symbols(), whole);
            EXPECT_TRUE(observer.logLines().filter("Pominięto").isEmpty())
                << observer.logLines().join('\n').toStdString();
            EXPECT_EQ(asked("MR1;6"), late < 2000 ? 2 : 3);
            EXPECT_EQ(asked("MR1;7"), 1);
        }

        // Never answered: asked four times, then counted.
        observer.calls.clear();
        delay("MR1;6", 0);
        sim::Rule silent { "MR1;6\r", {} };
        silent.times = -1;
        script.prepend(silent);
        prompt.expectNotice(QStringLiteral("Pominięto wyników: 1 z 8 (nr 6)."));
        download(script, MakerIndex::Metrel);
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(symbols(), "1,2,3,4,4,4,4,4,4,4,4,5,7,8,8,8,8,8,8,8,8");
        EXPECT_EQ(asked("MR1;6"), 4);
        const QStringList skipped = observer.logLines().filter("Pominięto");
        ASSERT_EQ(skipped.size(), 2) << observer.logLines().join('\n').toStdString();
        EXPECT_EQ(skipped[0], "Pominięto wynik nr 6: \"MR1;6\": brak odpowiedzi po 4 zapytaniach");
        EXPECT_EQ(skipped[1], "Pominięto wyników: 1 z 8 (nr 6).");
        EXPECT_TRUE(header("description").endsWith(" (pominięto wyników: 1 z 8)"))
            << header("description").toStdString();
    }

    QByteArray SonelIdentifyUpToPat10()
    {
        return "\x11" + TSonel::Lxp2Query() + "V\rV3:V\rV3:" + QByteArray::fromHex("01560209") + "nV3:";
    }

    // PAT-10 banks 1 and 3 hold 2 and 1 tests; kind 22 "PAT" on every row.
    TEST_P(MakerDownload, SonelPat10Banks)
    {
        const QList<int> counts { 2, 0, 1, 0, 0, 0, 0, 0, 0, 0 };
        const auto script = sim::SonelPat10Script("12345", counts, sim::SonelPat10Cells(counts));
        QByteArray commands;
        for (int bank = 1; bank <= 10; ++bank) {
            commands += TSonel::CountCommand(bank);
            for (int cell = 1; cell <= counts[bank - 1]; ++cell)
                commands += TSonel::CellCommand(256 * bank + cell);
        }
        const QString date = TSonel::DateTimeText(QDateTime(QDate(2023, 6, 12), QTime(10, 11, 0)));
        for (int maker : { MakerIndex::Sonel, MakerIndex::Any }) {
            SCOPED_TRACE(maker);
            observer.calls.clear();
            download(script, maker);
            EXPECT_EQ(meter->received(),
                (maker ? QByteArray() : ProbesBefore(MakerIndex::Sonel)) + SonelIdentifyUpToPat10() + commands);
            EXPECT_EQ(header("description"), "Import z miernika firmy SONEL: Sonel PAT-10 12345");
            const QString tail = QStringLiteral("|Brak|%1|%2|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|22|PAT|-");
            EXPECT_EQ(readings(),
                QStringList({ "1/1|" + date + tail.arg(1).arg(1), "1/2|" + date + tail.arg(1).arg(2),
                    "3/1|" + date + tail.arg(3).arg(1) }));
            EXPECT_EQ(nodes(),
                QStringList({ "Wyniki pomiarów|-|0|0|0|0|-1|-", "Bank1|Wyniki pomiarów|1|0|0|0|0|-",
                    "Komórka1|Bank1|1|1|0|0|1|-", "Komórka2|Bank1|1|2|0|0|1|-", "Bank3|Wyniki pomiarów|3|0|0|0|0|-",
                    "Komórka1|Bank3|3|1|0|0|1|-" }));
            const QStringList log = observer.logLines();
            EXPECT_TRUE(log.contains("Liczba pomiarów w banku nr 1: 2"));
            EXPECT_TRUE(log.contains("Liczba pomiarów w banku nr 3: 1"));
            EXPECT_TRUE(log.contains("Zalecamy pobrać dane do formatu csv i następnie wczytać je do programu VORLIX+"));
        }
    }

    // LXP-1 readings on the root, the range note with "*" above the range in
    // the reading's own unit.
    TEST_P(MakerDownload, SonelLuxmeterReadings)
    {
        download(sim::SonelLuxmeterScript(sim::SonelLuxmeterBlock(5)), MakerIndex::Sonel);
        EXPECT_EQ(meter->received(), "\x11" + TSonel::Lxp2Query() + "\x12");
        EXPECT_EQ(header("description"), "Import z miernika firmy SONEL: Sonel LXP-1 HD450");
        const struct {
            const char* note;
            const char* lux;
        } expected[] = { { "Zakres 400 Lux*", "512" }, { "Zakres 4 kLux", "2500" }, { "Zakres 400 kLux", "120000" },
            { "Zakres 40 Fc", "322" }, { "Zakres 40 Fc*", "484" } };
        QStringList rows;
        for (int i = 0; i < 5; ++i)
            rows << QStringLiteral("%1|%2|%3|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|%4|-|-|-|-|8|OSW|-")
                        .arg(i + 1)
                        .arg(TSonel::DateTimeText(QDateTime(QDate(2023, 6, 12), QTime(8, 15, 30 + i))))
                        .arg(QString::fromUtf8(expected[i].note), QString::fromUtf8(expected[i].lux));
        EXPECT_EQ(readings(), rows);
        EXPECT_TRUE(observer.logLines().contains("Liczba pomiarów w pamięci: 5"));
    }

    // A loop with its device, an insulation test and the KEW6516BT's six-row
    // RCD record, its currents in milliamperes as the columns hold them.
    TEST_P(MakerDownload, KyoritsuSixRowRcd)
    {
        const auto script = sim::KyoritsuScript("KEW6516BT 1234567", 3, sim::KyoritsuRecords(3));
        for (int maker : { MakerIndex::Kyoritsu, MakerIndex::Any }) {
            SCOPED_TRACE(maker);
            download(script, maker);
            QByteArray expected;
            for (const char* c : { "QD", "QD", "QN", "QM000", "QM001", "QM002" })
                expected += TKyoritsu::BuildFrame(c);
            EXPECT_EQ(meter->received(), expected);
            EXPECT_EQ(header("description"), "Import z miernika firmy KYORITSU: KEW6516BT 1234567");
            const QString place = QStringLiteral("1/1/1|Obiekt 1, Rozdzielnia 1, Obwód 1 ");
            const QString rcd = place + "(3), Pomiar RCD typ AC-S";
            EXPECT_EQ(readings(),
                QStringList({ place
                        + "(1), Pomiar impedancji pętli "
                          "zwarcia|-|1|1|-|-|-|-|0.35|-|-|-|-|-|-|-|-|-|TYP_C|16|0.4|-|4|SWZ|-",
                    place
                        + "(2), Pomiar rezystancji "
                          "izolacji|-|1|1|-|-|250|500|-|-|-|-|-|-|-|-|-|-|-|-|-|-|3|RI-TNS|-",
                    rcd + " x1/2(+)0|-|1|1|-|-|-|-|-|-|-|30|15|12|-|-|-|-|-|-|-|1|5|RCD|-",
                    rcd + " x1/2(-)180|>ZAKRES|1|1|-|-|-|-|-|-|-|30|15|300|-|-|-|-|-|-|-|1|5|RCD|-",
                    rcd + " x1(+)0|-|1|1|-|-|-|-|-|-|-|30|30|15|-|-|-|-|-|-|-|1|5|RCD|-",
                    rcd + " x1(-)180|-|1|1|-|-|-|-|-|-|-|30|30|16|-|-|-|-|-|-|-|1|5|RCD|-",
                    rcd + " x5(+)0|-|1|1|-|-|-|-|-|-|-|30|150|45|-|-|-|-|-|-|-|1|5|RCD|-",
                    rcd + " x5(-)180|>ZAKRES|1|1|-|-|-|-|-|-|-|30|150|300|-|-|-|-|-|-|-|1|5|RCD|-" }));
            // Each row names its multiple, and the ">" times a device that stayed on.
            EXPECT_EQ(steps(), QStringList({ "0.5|0", "0.5|1", "1|0", "1|0", "5|0", "5|1" }));
        }
    }

    // Reports until "All results downloaded"; the RCD Auto report's seven rows.
    TEST_P(MakerDownload, MeggerRcdAuto)
    {
        // At 19200 baud an RCD Auto report takes 150 ms, longer than the 100 ms wait: it must still arrive whole.
        const auto script = sim::MeggerScript(sim::MeggerIdReply("MFT1845", "1012345"), sim::MeggerReports(3));
        for (int maker : { MakerIndex::Megger, MakerIndex::Any }) {
            SCOPED_TRACE(maker);
            download(script, maker);
            EXPECT_EQ(meter->received(), (maker ? QByteArray() : ProbesBefore(MakerIndex::Megger)) + "iidnnnx");
            EXPECT_EQ(header("description"), "Import z miernika firmy MEGGER: SN: 1012345");
            const QString report = QStringLiteral("Job: 1/Test Number: %1/Board Number: 1/Circuit Number: 1|");
            const QString rcd = "3|" + report.arg(3);
            // Every trip time at the report's position, with its own label.
            EXPECT_EQ(readings(),
                QStringList(
                    { "1|" + report.arg(1) + "-|1|1|1|-|250|500|-|-|-|-|-|-|-|-|-|-|-|-|-|-|3|RI-TNS|-",
                        "2|" + report.arg(2) + "-|1|1|1|-|-|-|0.41|-|560|-|-|-|-|-|-|-|-|-|-|-|4|SWZ|-",
                        rcd + "1/2xIn, 0 stopni, RCDt1>|1|1|1|-|-|-|-|-|-|30|15|300|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "1xIn, 0 stopni|1|1|1|-|-|-|-|-|-|30|30|25|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "1xIn, 180 stopni|1|1|1|-|-|-|-|-|-|30|30|30|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "2xIn, 0 stopni|1|1|1|-|-|-|-|-|-|30|60|20|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "2xIn, 180 stopni|1|1|1|-|-|-|-|-|-|30|60|21|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "5xIn, 0 stopni|1|1|1|-|-|-|-|-|-|30|150|45|2|-|-|-|-|-|-|0|5|RCD|-",
                        rcd + "5xIn, 180 stopni|1|1|1|-|-|-|-|-|-|30|150|11|2|-|-|-|-|-|-|0|5|RCD|-" }));
            // A general device (value8 0); RCDt1 came after ">": it stayed on at half IΔn.
            EXPECT_EQ(steps(), QStringList({ "0.5|1", "1|0", "1|0", "2|0", "2|0", "5|0", "5|0" }));
            EXPECT_TRUE(observer.logLines().contains("Instrument type: MFT1845\r\nSerial number: 1012345"));
        }
    }

    TEST_P(MakerDownload, FlukeMemory)
    {
        const auto script = sim::FlukeScript(sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678"),
            sim::FlukeMemoryReply(2, sim::FlukeModel2Records(2)));
        for (int maker : { MakerIndex::Fluke, MakerIndex::Any }) {
            SCOPED_TRACE(maker);
            download(script, maker);
            EXPECT_EQ(meter->received(), (maker ? QByteArray() : ProbesBefore(MakerIndex::Fluke)) + "~ID\r~ID\r~QD 2\rx");
            EXPECT_EQ(header("description"), "Import z miernika firmy Fluke: FLUKE 1664FC V2.04 SN:12345678");
            EXPECT_EQ(readings(),
                QStringList({ "1/1/1|Pomiar Riso, L, 50V|-|1|1|1|-|55|500|-|-|-|-|-|-|-|-|-|-|-|-|-|-|3|RI-TNS|-",
                    "1/1/2|Pomiar RCD, VAR, x1/2, AC, 0°|-|1|1|2|-|-|-|-|-|-|-|23.05|-|-|-|-|-|-|-|-|-|5|RCD|-" }));
            EXPECT_TRUE(observer.logLines().contains("Liczba pobranych wyników: 2"));
        }
    }

    // "(Auto)" on a port where nothing answers: every maker probed, the notice.
    TEST_P(MakerDownload, NothingAnswers)
    {
        prompt.expectNotice(QStringLiteral("Nie znaleziono żadnego miernika!"));
        download({}, MakerIndex::Any);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(session->FoundMaker(), 0);
        const QByteArray heard = meter->received();
        for (const QByteArray& first : { TKyoritsu::BuildFrame("QD"), QByteArray("i"), QByteArray("MRD\r"),
                 QByteArray("~ID\r"), QByteArray("V3:") })
            EXPECT_TRUE(heard.contains(first)) << first.toStdString();
    }

    // Downloads that end before the meter's last result: what was read is
    // stored, the wizard is told why and how far it got, the transfer says it
    // is cut, and the bar never shows the finished state. A Fluke memory of
    // ten seconds on the wire is read whole.
    TEST_P(MakerDownload, ACutDownloadIsToldAndMarked)
    {
        const QByteArray kew = "Import z miernika firmy KYORITSU: KEW6516BT 1234567";
        const QByteArray fluke = "Import z miernika firmy Fluke: FLUKE 1664FC V2.04 SN:12345678";
        const QByteArray megger = "Import z miernika firmy MEGGER: SN: 1012345";
        const auto kewScript = sim::KyoritsuScript("KEW6516BT 1234567", 20, sim::KyoritsuRecords(20));
        const auto flukeId = sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678");
        const auto meggerId = sim::MeggerIdReply("MFT1845", "1012345");
        const QList<QByteArray> reports = sim::MeggerReports(3);
        // A damaged line: past the third report every "n" gets the third again, or noise.
        auto answeringEveryN = [&](const QByteArray& answer) {
            QList<sim::Rule> script = sim::MeggerScript(meggerId, reports);
            script.last() = sim::Rule { "n", answer };
            script.last().times = -1;
            return script;
        };
        // From the record given on, every frame comes with a wrong checksum.
        auto spoiltFrom = [&](int first) {
            QList<sim::Rule> script = kewScript;
            for (sim::Rule& rule : script)
                if (rule.request.startsWith("\x02QM") && rule.request.mid(3, 3).toInt() >= first)
                    rule.reply[rule.reply.size() - 2] = rule.reply.at(rule.reply.size() - 2) == '0' ? '1' : '0';
            return script;
        };
        const struct {
            const char* what;
            QList<sim::Rule> script;
            int maker;
            int hangUpAfter; // answers before the meter hangs up; -1 never
            QByteArray breakAt; // the request at which the user presses "Przerwij"
            QString message; // in the log and a notice; none for the user's own break
            QString description;
            int rows;
        } cases[] = {
            // Probe, identification, count, then ten results: the eleventh request finds the meter gone.
            { "Kyoritsu killed", kewScript, MakerIndex::Kyoritsu, 3 + 10, {},
                "Miernik przestał odpowiadać. Odczytano wyników: 10 z 20.", kew + " (przerwano po 10 z 20)", 25 },
            { "Kyoritsu break", kewScript, MakerIndex::Kyoritsu, -1, TKyoritsu::BuildFrame("QM005"), {},
                kew + " (przerwano po 5 z 20)", 10 },
            { "Megger killed", sim::MeggerScript(meggerId, reports), MakerIndex::Megger, 2 + 2, {},
                "Miernik przestał odpowiadać. Odczytano wyników: 2.", megger + " (przerwano po 2)", 2 },
            { "Megger repeating", answeringEveryN(reports.last()), MakerIndex::Megger, -1, {},
                "Miernik przysyła ponownie ten sam wynik (nr 4); pobieranie przerwano. Odczytano wyników: 3.",
                megger + " (przerwano po 3)", 9 },
            { "Megger noise", answeringEveryN("\x7F\xFF"), MakerIndex::Megger, -1, {},
                "Miernik przysyła ponownie ten sam wynik (nr 5); pobieranie przerwano. Odczytano wyników: 3.",
                megger + " (przerwano po 3)", 9 },
            { "Kyoritsu frames spoilt", spoiltFrom(3), MakerIndex::Kyoritsu, -1, {},
                "Odpowiedzi miernika są nieczytelne (uszkodzone połączenie?). Odczytano wyników: 3 z 20.",
                kew + " (przerwano po 3 z 20)", 8 },
            { "Fluke reply broken off", sim::FlukeScript(flukeId, sim::FlukeMemoryReply(200, sim::FlukeModel2Records(91))),
                MakerIndex::Fluke, -1, {}, "Odpowiedź miernika urwała się w wyniku nr 92 z 200.",
                fluke + " (przerwano po 91 z 200)", 91 },
            { "Fluke memory of ten seconds", sim::FlukeScript(flukeId, sim::FlukeMemoryReply(200, sim::FlukeModel2Records(200))),
                MakerIndex::Fluke, -1, {}, {}, fluke, 200 },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            observer.calls.clear();
            prepareMeter = [&](sim::PtyMeter& m) { m.hangUpAfter(c.hangUpAfter); };
            const bool cut = c.description != fluke;
            if (!c.message.isEmpty())
                prompt.expectNotice(c.message);
            download(c.script, c.maker, [&](const QByteArray& request) {
                if (request == c.breakAt)
                    session->UserBreak();
            });
            EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
            EXPECT_EQ(header("description"), c.description);
            EXPECT_EQ(readings().size(), c.rows);
            const QStringList log = observer.logLines();
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(log.contains(c.message)) << log.join('\n').toStdString();
            }
            EXPECT_EQ(log.contains("Użytkownik przerwał transmisje!"), !c.breakAt.isEmpty());
            QStringList bar = observer.calls.filter(QStringLiteral("progress "));
            ASSERT_FALSE(bar.isEmpty());
            if (cut) {
                EXPECT_TRUE(bar.last().contains("Odczyt przerwany")) << bar.last().toStdString();
                EXPECT_FALSE(observer.calls.join('\n').contains("Zakończono odczytywanie danych"));
            } else {
                EXPECT_EQ(bar.last(), "progress 10/10 Zakończono odczytywanie danych");
                EXPECT_GT(meter->events().last().atMs, 9000); // the reply's time on the wire
            }
        }
    }

} // namespace

VORLIX_ON_BOTH_DIALECTS(MakerDownload);

} // namespace vorlix::test
