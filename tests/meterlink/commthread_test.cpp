/*
 * Exercises DownloadSession from the port scan to the stored transfer, mostly with fake links and
 * meters, twice over a pseudo-terminal, and checks the progress and port-list helpers on their
 * own. A test fills the bench, hands a maker table to a session, starts it and waits for its end.
 * The session opens ports and runs the driver on its download thread; the fakes note their steps
 * in the shared Bench, while the observer and the scripted prompt take what the user would see.
 * Set the bench before Start and read its events after the run: only add() locks.
 */
#include "transferstest.h"

#include "base/scriptedseriallink.h"
#include "recordingobserver.h"
#include "meterlink/downloadsession.h"
#include "meters/metrel.h"
#include "ptymeter.h"
#include "scripts.h"
#include "shell/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace vorlix::test
{
namespace
{

    // What the scan did, in order, from the download thread.
    struct Bench {
        std::mutex mutex;
        QStringList events;
        QMap<QString, std::pair<int, int>> attached; // port -> maker, model code
        QStringList unopenable;
        void add(const QString& e)
        {
            std::lock_guard lock(mutex);
            events << e;
        }
    };

    // Its lifetime stands in the event list: the constructor notes the open and the destructor the
    // close. A "close COM1" ahead of "open COM2" therefore proves that one link was gone before
    // the next was made.
    class FakeLink : public ScriptedSerialLink
    {
    public:
        FakeLink(Bench& bench, const QString& name)
            : bench(bench)
            , name(name)
        {
            bench.add(QStringLiteral("open ") + name);
        }
        ~FakeLink() override { bench.add(QStringLiteral("close ") + name); }
        // A reference, so the bench has to outlive each link. As a fixture member it does, because
        // the sessions are locals of the test bodies.
        Bench& bench;
        QString name;
    };

    // Answers Identify from the bench table instead of talking over the link, so a test decides by
    // port name which maker responds and with which model code.
    class FakeMeter : public TMeter
    {
    public:
        FakeMeter(Bench& bench, int maker)
            : TMeter(16, 0, 3)
            , bench(bench)
            , maker(maker)
        {
        }
        bool Identify(SerialLink& port) override
        {
            // The cast is unchecked and holds only for links made by the opener that session()
            // installs. With another opener this driver must not be used.
            const QString name = static_cast<FakeLink&>(port).name;
            bench.add(QStringLiteral("probe %1 %2").arg(maker).arg(name));
            // A port with nothing attached yields maker 0, and the fakes are numbered from 1, so
            // it matches none of them.
            const auto meter = bench.attached.value(name, { 0, 0 });
            Found = meter.first == maker;
            // A miss clears the model and serial too, so a failed probe leaves nothing stale if
            // the same object is asked again.
            ModelCode = Found ? meter.second : 0;
            ModelName = Found ? QStringLiteral("Model") : QString();
            SerialNumber = Found ? QStringLiteral("SN1") : QString();
            return Found;
        }
        Bench& bench;
        int maker;
    };

    QStringList Ports(int n)
    {
        // The automatic item takes index 0, which makes COM1 item 1 and COM2 item 2. Port numbers
        // passed to Start and returned by FoundPortIndex() are positions in this list.
        QStringList ports { AutoPortItem };
        for (int i = 1; i <= n; ++i)
            ports << QStringLiteral("COM%1").arg(i);
        return ports;
    }

    // fakes() builds drivers bound to the bench, session() adds the observer and the opener, and
    // run() drives the result to its end. The lambdas capture this, so a session must not outlive
    // the fixture.
    class DownloadEngine : public TransfersTest
    {
    protected:
        // Fake drivers of every maker; download: what a found meter's maker reads.
        MakerTable fakes(std::function<void(TCommThread&)> download = {})
        {
            MakerTable table;
            // Starts at 1 because 0 means no particular maker: tests pass it to Start to search
            // them all, and FoundMaker() returns it when nothing was found.
            for (int maker = 1; maker < MakerIndex::Count; ++maker) {
                table[maker].create = [this, maker](TCommThread&) { return std::make_unique<FakeMeter>(bench, maker); };
                // A negative type asks for the name of the root node. Other nodes are named by
                // their number, and the prefix lets a test count them with LIKE.
                table[maker].levelName = [](const TMeter&, int type, int number) {
                    return type < 0 ? QStringLiteral("Wyniki pomiarów") : QStringLiteral("Węzeł %1").arg(number);
                };
                // HT Italia gets no download function whatever the caller passes, so its entry can
                // recognise a meter but not read it.
                if (maker != MakerIndex::HtItalia)
                    table[maker].download = download;
            }
            return table;
        }
        std::unique_ptr<DownloadSession> session(MakerTable table)
        {
            auto s = std::make_unique<DownloadSession>(*store, settings, std::move(table));
            s->SetObserver(&observer);
            // A port that fails to open costs no waiting time here; the break test sets a long
            // pause instead.
            s->OpenFailPauseMs = 0;
            s->SetPortOpener([this](const QString& name, QString* error) -> std::unique_ptr<SerialLink> {
                // Nothing sets this back to true, so a single open on the test thread stays
                // visible until the check at the end of the scan test.
                if (QThread::currentThread() == QCoreApplication::instance()->thread())
                    openedOnWorker = false;
                // A refused port gives its text through error and a null link, without an "open"
                // event.
                if (bench.unopenable.contains(name)) {
                    *error = QStringLiteral("Nie można otworzyć portu ") + name;
                    return nullptr;
                }
                return std::make_unique<FakeLink>(bench, name);
            });
            return s;
        }
        // Runs one search to its end.
        void run(DownloadSession& s, int maker, int modelIndex, int portItem, const QStringList& ports)
        {
            // The connection is made before Start so that the end of a very short run is not
            // missed. The timer leaves the loop after 20 seconds if the run hangs.
            QEventLoop loop;
            QObject::connect(&s, &DownloadSession::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            s.Start(maker, modelIndex, portItem, ports);
            loop.exec();
            // After a timeout the session is still running and this fails. ASSERT returns from
            // this helper only, so the calling test goes on with its own checks.
            ASSERT_FALSE(s.Running());
        }
        int readingCount() { return one(QStringLiteral("SELECT COUNT(*) FROM transfers_values")).toInt(); }

        Bench bench;
        Observer observer;
        ScriptedPrompt prompt;
        std::atomic<bool> openedOnWorker { true };
    };

    // Two by default, because a maker that gets no answer is tried twice on a port. The one that
    // answers is probed once, so the expected lists write that probe out singly.
    QStringList Probes(int maker, const QString& port, int times = 2)
    {
        QStringList list;
        for (int i = 0; i < times; ++i)
            list << QStringLiteral("probe %1 %2").arg(maker).arg(port);
        return list;
    }

    // Follows ProbeOrder itself, so these lists adapt when the constant changes. The MI 3125B case
    // spells out makers 1, 3, 2 and does not.
    QStringList AllProbes(const QString& port)
    {
        QStringList list;
        for (int maker : ProbeOrder)
            list << Probes(maker, port);
        return list;
    }

    // Each row is one scan with the events it must leave. In the first, COM1 is opened, every
    // maker is tried twice and COM1 is closed; then COM2 answers the first probe and COM3 is never
    // opened.
    TEST_P(DownloadEngine, ScanProbesInOrderAndStopsAtTheFoundMeter)
    {
        struct Case {
            const char* what;
            // maker 0 searches all makers, another value limits the probes to that one. modelIndex
            // is the choice passed in: it comes back as 4 when nothing is found, and as 3 for
            // model code 17, whereas code 103 gives 3 and code 1001 gives 10.
            int ports, maker, modelIndex;
            QMap<QString, std::pair<int, int>> attached;
            QStringList events;
            // With foundMaker 0 the port index is not compared, so foundPort has no meaning in
            // that row.
            int foundMaker, foundModel, foundPort;
        } cases[] = {
            { "meter on the second of three ports", 3, 0, 0, { { "COM2", { 1, 103 } } },
                QStringList { "open COM1" } + AllProbes("COM1")
                    + QStringList { "close COM1", "open COM2", "probe 1 COM2", "close COM2" },
                1, 3, 2 },
            { "Metrel chosen, a Kyoritsu attached", 1, 2, 4, { { "COM1", { 1, 101 } } },
                QStringList { "open COM1" } + Probes(2, "COM1") + QStringList { "close COM1" }, 0, 4, 1 },
            { "Metrel MI 3125B", 1, 0, 0, { { "COM1", { 2, 1001 } } },
                QStringList { "open COM1" } + Probes(1, "COM1") + Probes(3, "COM1")
                    + QStringList { "probe 2 COM1", "close COM1" },
                2, 10, 1 },
            { "Sonel MRP-200", 1, 6, 0, { { "COM1", { 6, 5 } } },
                QStringList { "open COM1", "probe 6 COM1", "close COM1" }, 6, 6, 1 },
            { "Sonel LXP-2 keeps the model index", 1, 6, 3, { { "COM1", { 6, 17 } } },
                QStringList { "open COM1", "probe 6 COM1", "close COM1" }, 6, 3, 1 },
        };
        for (Case& c : cases) {
            SCOPED_TRACE(c.what);
            bench.events.clear();
            bench.attached = c.attached;
            observer.calls.clear();
            // The first row leaves COM2 here, which would break the empty check of the next row,
            // where no meter is found.
            settings.LastComPortUsed.clear();
            if (c.foundMaker == 0)
                prompt.expectNotice(QStringLiteral("Nie znaleziono żadnego miernika!"));
            auto s = session(fakes());
            // Port item 0: every port of the list.
            run(*s, c.maker, c.modelIndex, 0, Ports(c.ports));
            EXPECT_EQ(bench.events, c.events);
            EXPECT_EQ(s->FoundMaker(), c.foundMaker);
            EXPECT_EQ(s->FoundModelIndex(), c.foundModel);
            if (c.foundMaker) {
                EXPECT_EQ(s->FoundPortIndex(), c.foundPort);
                EXPECT_EQ(settings.LastComPortUsed, QStringLiteral("COM%1").arg(c.foundPort));
                EXPECT_TRUE(observer.calls.contains(
                    QStringLiteral("found %1 %2 %3").arg(c.foundMaker).arg(c.foundModel).arg(c.foundPort)));
            } else {
                EXPECT_TRUE(settings.LastComPortUsed.isEmpty());
            }
            // These two hold whether or not a meter was found: the lock comes before any other
            // call and the buttons after all of them.
            EXPECT_EQ(observer.calls.first(), "lock");
            EXPECT_EQ(observer.calls.last(), "close buttons");
            EXPECT_TRUE(prompt.allConsumed());
        }
        EXPECT_TRUE(openedOnWorker);
    }

    TEST_P(DownloadEngine, NoPortsAndABreakDuringTheScan)
    {
        // The computer has no serial port: nothing is opened, the notice comes.
        prompt.expectNotice(QStringLiteral("Nie znaleziono żadnego miernika!"));
        auto s = session(fakes());
        // Ports(0) holds the automatic item alone, and that item is no port, so the scan has
        // nothing to open.
        run(*s, 0, 0, 0, Ports(0));
        EXPECT_TRUE(bench.events.isEmpty());
        EXPECT_TRUE(prompt.allConsumed());

        // A break while the scan pauses after a port that did not open: no
        // further port, no notice.
        bench.unopenable = QStringList { "COM1", "COM2", "COM3" };
        observer.calls.clear();
        // Longer than run() waits: if the break did not cut the pause short, the 20 second timer
        // would end the loop with the session still running.
        s->OpenFailPauseMs = 60000;
        s->SetPortOpener([&](const QString& name, QString* error) -> std::unique_ptr<SerialLink> {
            bench.add(QStringLiteral("open ") + name);
            *error = QStringLiteral("Nie można otworzyć portu ") + name;
            s->UserBreak(); // from the download thread, as the pause begins
            return nullptr;
        });
        QElapsedTimer clock;
        clock.start();
        run(*s, 0, 0, 0, Ports(3));
        EXPECT_LT(clock.elapsed(), 30000); // not the minute's pause
        EXPECT_TRUE(observer.calls.contains("info Nie można otworzyć portu COM1"));
        // The calls are joined so that COM2 is caught inside any text, not only as a whole entry.
        EXPECT_FALSE(observer.calls.join('\n').contains("COM2"));
        EXPECT_EQ(s->FoundMaker(), 0);
    }

    // A position beyond the maximum starts the bar again: 12 of 10 shows 2, while 10 of 10 stays
    // full. Position -1 means the end and fills the bar; 0 and -2 leave it empty and without text.
    // With maximum 0 the position is shown as it is.
    TEST(DownloadProgress, BarAndText)
    {
        const struct {
            int position, maximum, value;
            QString text;
        } cases[] = { { 12, 10, 2, "Czytam daną nr 12" }, { 3, 10, 3, "Czytam daną nr 3" },
            { 10, 10, 10, "Czytam daną nr 10" }, { -1, 10, 10, "Zakończono odczytywanie danych" },
            { 0, 10, 0, "" }, { -2, 7, 0, "" }, { 4, 0, 4, "Czytam daną nr 4" } };
        for (const auto& c : cases) {
            const ProgressView view = ProgressViewOf(c.position, c.maximum);
            EXPECT_EQ(view.value, c.value) << c.position << "/" << c.maximum;
            EXPECT_EQ(view.maximum, c.maximum);
            EXPECT_EQ(view.text, c.text);
        }
        // A cut download: never full; against the meter's count when it told it, else empty.
        const struct {
            // 5 read of 5 expected shows 4, so even a complete count does not look finished. An
            // unknown count, -1, gives 0 of 1 and a text without a total.
            int read, expected, value, maximum;
            QString text;
        } cuts[] = { { 28, 200, 28, 200, "Odczyt przerwany: 28 z 200" }, { 0, 20, 0, 20, "Odczyt przerwany: 0 z 20" },
            { 119, -1, 0, 1, "Odczyt przerwany po 119" }, { 5, 5, 4, 5, "Odczyt przerwany: 5 z 5" } };
        for (const auto& c : cuts) {
            const ProgressView view = CutProgressViewOf(c.read, c.expected);
            EXPECT_EQ(view.value, c.value) << c.read << "/" << c.expected;
            EXPECT_EQ(view.maximum, c.maximum);
            EXPECT_EQ(view.text, c.text);
        }
        EXPECT_EQ(FoundMeterLines("Metrel", "Eurotest Combo MI 3125 B", "COM3"),
            QStringList({ "Wybrany miernik: Metrel - Eurotest Combo MI 3125 B", "Wybrany port: COM3" }));
    }

    // The argument holds extra ports separated by semicolons; blanks and quotes are part of a
    // path. The given order is not kept, as a comes before b. The size has only a lower bound
    // because other ports may be listed too.
    TEST(DownloadPorts, ListStartsWithTheAutomaticItem)
    {
        const QStringList items = CommPortItems(QStringLiteral("/tmp/b port;/tmp/a\"q"));
        ASSERT_GE(items.size(), 3);
        EXPECT_EQ(items.first(), AutoPortItem);
        EXPECT_TRUE(items.contains("/tmp/b port"));
        EXPECT_TRUE(items.contains("/tmp/a\"q"));
        EXPECT_LT(items.indexOf("/tmp/a\"q"), items.indexOf("/tmp/b port"));
    }

    // What the port box's text names: an item, or a device path added to the
    // list and to the extra ports once; anything else nothing.
    TEST(DownloadPorts, TypedPortJoinsTheListAndTheSetting)
    {
        // Blanks around the text are trimmed before it is compared. com12 is taken without a path
        // but rfcomm0 is not, and a semicolon is refused because it separates the entries of the
        // extra ports.
        const struct {
            const char* typed;
            int item; // -1: refused; 3: added at the end
            const char* extraAfter;
        } cases[] = {
            { "/dev/ttyS9", 1, "/dev/ttyS9" },
            { "  /dev/ttyS9 ", 1, "/dev/ttyS9" },
            { "/dev/pts/7", 3, "/dev/ttyS9;/dev/pts/7" },
            { "/dev/rfcomm0", 3, "/dev/ttyS9;/dev/rfcomm0" },
            { "com12", 3, "/dev/ttyS9;com12" },
            { "(Auto) - wyszukanie portu", 0, "/dev/ttyS9" },
            { "rfcomm0", -1, "/dev/ttyS9" },
            { "", -1, "/dev/ttyS9" },
            { "/dev/a;b", -1, "/dev/ttyS9" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Made anew for each row, so an added port does not carry over and a new one always
            // lands at index 3.
            QStringList ports { AutoPortItem, "/dev/ttyS9", "COM1" };
            QString extra = QStringLiteral("/dev/ttyS9");
            EXPECT_EQ(TypedPortItem(QString::fromUtf8(c.typed), ports, extra), c.item);
            EXPECT_EQ(extra, c.extraAfter);
            EXPECT_EQ(ports.size(), c.item == 3 ? 4 : 3);
            if (c.item == 3) {
                EXPECT_EQ(ports.last(), QString::fromUtf8(c.typed).trimmed());
            }
        }
    }

    // A download of 100 records that ends after 40: by a break or by an error.
    TEST_P(DownloadEngine, WhatWasReadBeforeABreakOrAnErrorIsStored)
    {
        bench.attached = { { "COM1", { 1, 103 } } };
        for (const bool fails : { false, true }) {
            SCOPED_TRACE(fails ? "error" : "break");
            observer.calls.clear();
            bench.events.clear();
            QStringList connectionsOnWorker;
            const QStringList connectionsBefore = QSqlDatabase::connectionNames();
            // Plays the part of a maker's driver on the download thread. It captures locals by
            // reference, which works because run() waits for the session before they go out of
            // scope.
            auto download = [&](TCommThread& t) {
                t.CreateTransfer(t.Meter().ModelCode, QDateTime::currentDateTime(),
                    TransferHeaderText(t.Maker, t.Meter().ModelName, t.Meter().SerialNumber));
                t.ExpectResults(100);
                for (int i = 0; i < 100; ++i) {
                    if (t.UserBreak())
                        break;
                    // Readings 0 to 39 are handed over by now, which makes 40. The exception
                    // leaves the driver at once and skips the closing ShowProgress; the break only
                    // raises a flag, which the check at i = 41 sees.
                    if (i == 40) {
                        if (fails)
                            throw std::runtime_error("ramka bez sumy kontrolnej");
                        t.RequestBreak(); // the user presses "Przerwij"
                        continue;
                    }
                    // The maximum of 101 differs from the 100 announced results, so progress shown
                    // by the driver can be told from the cut view, which counts against 100.
                    t.ShowProgress(i + 1, 101);
                    t.ResultRead();
                    ValueData v;
                    v.Zs = 0.5 + i;
                    MeterStructLevel position(3);
                    // Ten readings share each first-level number: i = 0 gives 1 and 1, i = 39
                    // gives 4 and 10.
                    position.SetNumber(0, 1 + i / 10);
                    position.SetNumber(1, 1 + i % 10);
                    t.StoreReading(v, position);
                    if (i == 39)
                        connectionsOnWorker = QSqlDatabase::connectionNames();
                }
                // A broken loop gets here too and reports the end, so the session has to hold back
                // the finished text.
                t.ShowProgress(-1, 101);
            };
            if (fails)
                prompt.expectNotice(QStringLiteral("Błąd podczas pobierania danych z miernika"));
            // Rows of the first pass stay in the database for the second, so only the difference
            // counts.
            const int before = readingCount();
            auto s = session(fakes(download));
            // Port item 1 is COM1 alone, and maker 0 still lets the scan find the maker.
            run(*s, 0, 0, 1, Ports(2));
            EXPECT_EQ(readingCount() - before, 40);
            EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE type_id IS NULL OR type_id < 1")),
                "0");
            EXPECT_EQ(one(QStringLiteral("SELECT description FROM transfers WHERE id = :i"),
                          { { "i", s->StoredTransferId() } }),
                "Import z miernika firmy KYORITSU: Model SN1 (przerwano po 40 z 100)");
            // Nodes of the memory positions carry the driver's names.
            EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_struct WHERE transfer_id = :i AND "
                                         "description LIKE 'Węzeł%'"),
                          { { "i", s->StoredTransferId() } }),
                "44");
            const QStringList log = observer.logLines();
            ASSERT_FALSE(log.isEmpty());
            EXPECT_EQ(log.last(), fails ? QStringLiteral("Błąd podczas pobierania danych z miernika: ramka bez sumy kontrolnej")
                                        : QStringLiteral("Użytkownik przerwał transmisje!"));
            EXPECT_EQ(bench.events.last(), "close COM1");
            EXPECT_EQ(observer.calls.last(), "close buttons");
            EXPECT_TRUE(observer.calls.contains(QStringLiteral("stored %1").arg(s->StoredTransferId())));
            EXPECT_TRUE(observer.calls.contains("progress 40/101 Czytam daną nr 40"));
            // Never the finished state.
            EXPECT_FALSE(observer.calls.join('\n').contains("Zakończono odczytywanie danych"));
            // The cut view belongs to the break; after an error this call must be absent.
            EXPECT_EQ(observer.calls.contains("progress 40/100 Odczyt przerwany: 40 z 100"), !fails);
            // The download thread never opened a database connection.
            EXPECT_EQ(connectionsOnWorker, connectionsBefore);
            EXPECT_TRUE(prompt.allConsumed());
        }
    }

    TEST_P(DownloadEngine, ADatabaseErrorIsShownOnceAndRollsBack)
    {
        // From here on the database refuses a reading with the symbol ODRZUC. The driver puts it
        // on the third reading, so that two good ones have to be undone with it.
        refuseSymbol();
        bench.attached = { { "COM1", { 4, 1 } } };
        auto download = [](TCommThread& t) {
            t.CreateTransfer(1, QDateTime::currentDateTime(), QStringLiteral("Fluke"));
            for (int i = 0; i < 3; ++i) {
                ValueData v;
                v.R = 1;
                v.Symbol = i == 2 ? QStringLiteral("ODRZUC") : QStringLiteral("ok");
                t.StoreReading(v, MeterStructLevel(3));
            }
        };
        prompt.expectNotice(QStringLiteral("Nie zapisano danych pobranych z miernika"));
        const QStringList before = allTransferRows();
        auto s = session(fakes(download));
        run(*s, 4, 0, 1, Ports(1));
        EXPECT_EQ(allTransferRows(), before);
        EXPECT_EQ(s->StoredTransferId(), -1);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(observer.calls.last(), "close buttons");
    }

    // The wizard closes while the download thread waits for an answer: the
    // question is dropped, the thread ends, what it read is stored and the
    // closed wizard hears nothing more.
    TEST_P(DownloadEngine, ClosingDuringARunStopsAndStores)
    {
        bench.attached = { { "COM1", { 2, 1001 } } };
        std::atomic<bool> asking { false };
        // Not atomic, unlike asking: the download thread writes it, and the test reads it only
        // after Stop() has ended the run.
        int answer = 0;
        auto download = [&](TCommThread& t) {
            t.CreateTransfer(1001, QDateTime::currentDateTime(), QStringLiteral("Metrel"));
            ValueData v;
            v.Riso = 100;
            t.StoreReading(v, MeterStructLevel(4));
            asking = true;
            // The default button is Yes, but a dropped question must return No, so the two cannot
            // be confused.
            answer = t.prompt().ask(Prompt::Icon::Question, QStringLiteral("Czy pobrać strukturę?"),
                Prompt::Yes | Prompt::No, Prompt::Yes);
        };
        auto s = session(fakes(download));
        s->Start(2, 0, 1, Ports(1));
        QElapsedTimer clock;
        clock.start();
        // Sleeps instead of running an event loop, which could deliver the question to the prompt
        // before Stop() is called.
        while (!asking && clock.elapsed() < 10000)
            QThread::msleep(1);
        ASSERT_TRUE(asking.load());
        // The flag is raised just before ask(), so this leaves the thread time to get into the
        // wait.
        QThread::msleep(20);
        // Counted before Stop() because the reading is written to the database only while the
        // session stops.
        const int before = readingCount();
        s->Stop(); // the question is still queued: no event was processed
        EXPECT_FALSE(s->Running());
        EXPECT_EQ(answer, Prompt::No);
        EXPECT_EQ(readingCount() - before, 1);
        // Events still queued for the wizard would reach the observer in the two rounds that
        // follow and change this list.
        const QStringList seen = observer.calls;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(observer.calls, seen);
        EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join('\n').toStdString();
    }

    // The real HT Italia driver and serial link on a pseudo-terminal.
    TEST_P(DownloadEngine, HtItaliaIsRecognisedAndNotRead)
    {
        QList<metersim::Rule> script
            = metersim::HtItaliaScript(metersim::HtItaliaReply("MACROTG3", "1234567"));
        for (metersim::Rule& rule : script)
            rule.times = -1;
        metersim::PtyMeter meter(script);
        meter.useTestClock();
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        auto s = std::make_unique<DownloadSession>(*store, settings, MakerTable::Standard(settings.MeterTimeouts));
        s->SetObserver(&observer);
        s->SetPortOpener(meter.portOpener());
        run(*s, MakerIndex::HtItalia, 0, 1, QStringList { AutoPortItem, meter.slavePath() });
        EXPECT_EQ(s->FoundMaker(), MakerIndex::HtItalia);
        EXPECT_EQ(s->FoundModelIndex(), 1);
        EXPECT_EQ(settings.LastComPortUsed, meter.slavePath());
        const QStringList log = observer.logLines();
        // An exact count, so a driver that began to read and logged more would fail here.
        ASSERT_EQ(log.size(), 4) << log.join('\n').toStdString();
        EXPECT_TRUE(log[0].contains(meter.slavePath()));
        EXPECT_EQ(log[1], "Nawiązano komunikację z miernikiem: MACROTG3 1234567");
        EXPECT_EQ(log[2], "Zakończono komunikację z miernikiem.");
        EXPECT_TRUE(log[3].endsWith("plików .zst"));
        EXPECT_TRUE(allTransferRows().isEmpty());
        // The bar still ends full, although no reading was taken and no transfer row exists.
        EXPECT_TRUE(observer.calls.contains("progress 10/10 Zakończono odczytywanie danych"));
    }

    // A driver that waits a minute for a silent meter, in real time.
    class PatientMeter : public TMeter
    {
    public:
        explicit PatientMeter(std::atomic<bool>& waiting)
            : TMeter(16, 0, 3)
            , waiting(waiting)
        {
        }
        bool Identify(SerialLink& port) override
        {
            // Raised before the exchange because the call blocks; the test polls it to know when
            // to break.
            waiting = true;
            port.exchange("?", 60000, 15);
            return false;
        }
        std::atomic<bool>& waiting;
    };

    // "Przerwij" ends a wait of the real serial link at once, not after its minute.
    TEST_P(DownloadEngine, ABreakEndsTheLinksWaitPromptly)
    {
        metersim::PtyMeter meter; // never answers
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        std::atomic<bool> waiting { false };
        MakerTable table;
        // The other entries have no driver, so Start must name Metrel rather than search all
        // makers.
        table[MakerIndex::Metrel].create
            = [&](TCommThread&) { return std::make_unique<PatientMeter>(waiting); };
        auto s = std::make_unique<DownloadSession>(*store, settings, std::move(table));
        s->SetObserver(&observer);
        QEventLoop loop;
        QObject::connect(s.get(), &DownloadSession::finished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // An unstarted clock is invalid, so the break is sent once and the time runs from the
            // break to the end, without the scan before it.
            if (waiting && !clock.isValid()) {
                clock.start();
                s->UserBreak();
            }
        });
        poll.start(5);
        // Longer than the driver's minute, so an uncut wait shows up as a late end and not as an
        // early exit from the loop.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        s->Start(MakerIndex::Metrel, 0, 1, QStringList { AutoPortItem, meter.slavePath() });
        loop.exec();
        // Fails if the driver never reached its wait, in which case no break was sent either.
        ASSERT_TRUE(clock.isValid());
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_EQ(s->FoundMaker(), 0);
        EXPECT_TRUE(prompt.log().isEmpty());
    }

} // namespace

// gtest runs TEST_P bodies only through an instantiation. These use the File dialect alone, while
// DownloadProgress and DownloadPorts are plain tests and run without it.
INSTANTIATE_TEST_SUITE_P(File, DownloadEngine, ::testing::Values(Dialect::File), DialectName);

} // namespace vorlix::test
