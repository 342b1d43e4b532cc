// The server database at office-network distance: every statement goes
// through a relay that holds each direction 0.5 ms (VORLIX_LATENCY_US sets
// another one-way delay in microseconds), so a round trip costs 1 ms. Each
// benchmark reports the round trips of one operation ("roundtrips").
// Budgets, ratios to floors through the same relay in the same run (wall
// time, round trips included): Open within 1.5 times OpenFloor, Save within
// 2 times SaveFloor, ImportXml within 3 times ImportXmlFloor; List within 1.5
// times ListFloor, the same query read bare (the client's processor time).
// Copy, Delete and Connect are figures beside them.

#include "base/appservices.h"
#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"
#include "listpage.h"
#include "database/database.h"
#include "latencyproxy.h"
#include "pgserver.h"
#include "protocol/pdata.h"
#include "protocol/xmlimport.h"
#include "protocolsave.h"
#include "registers/ui/protlistform.h"
#include "shell/settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
constexpr int Protocols = 20000;

std::chrono::microseconds oneWay()
{
    const int us = qEnvironmentVariableIntValue("VORLIX_LATENCY_US");
    return std::chrono::microseconds(us > 0 ? us : 500);
}

struct Fixture {
    bench::BenchDatabase db { Dialect::Server };
    std::unique_ptr<bench::LatencyProxy> proxy;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;
    QString file;
    QString failure;

    Fixture()
    {
        if (!db.Failure().isEmpty()) {
            failure = db.Failure();
            return;
        }
        QSqlDatabase seed = db.Open(QStringLiteral("seed"));
        protId = bench::SeedXmlProtocol(seed, Rows);
        // The list's other protocols, made by the server itself.
        QSqlQuery q(seed);
        if (protId < 0
            || !q.exec(QStringLiteral(
                "INSERT INTO prot (number_text, number_sort, print_date, customer_firm, object_description,"
                " object_address, kind_id, status_id, type_id, printed, deleted, user_createdby_id, decision)"
                " SELECT i::text, i, timestamp '2015-01-01' + (i % 3650) * interval '1 day',"
                " 'Zakład Usługowy nr ' || (1 + i % 500) || ' Sp. z o.o.', 'Budynek biurowy ' || i,"
                " 'ul. Długa ' || (i % 300) || ', 80-001 Gdańsk', 2 + i % 30, 1 + i % 3, 1, i % 2, 0, 1,"
                " 'Instalacja nadaje się do dalszej eksploatacji.' FROM generate_series(2, %1) AS i")
                                .arg(Protocols))) {
            failure = QStringLiteral("seed failed");
            return;
        }
        const QString socket = test::PgServer::instance()->host() + QStringLiteral("/.s.PGSQL.5432");
        proxy = std::make_unique<bench::LatencyProxy>(socket, oneWay());
        if (!proxy->Failure().isEmpty()) {
            failure = proxy->Failure();
            return;
        }
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        settings.ProtListSortFilter = QStringLiteral("number_sort DESC");
        module = std::make_unique<TDataProt>(settings);
        if (!Connect(*module)) {
            module.reset();
            failure = QStringLiteral("not connected through the proxy");
            return;
        }
        file = db.Path(QStringLiteral("bench.xml"));
        TPData data(*module, settings);
        data.ProtId = protId;
        if (!data.OpenProtocol(true) || !data.ExportToXml(file))
            failure = QStringLiteral("exchange file not written");
        // The file's protocol is not one already there: its import asks nothing.
        QSqlQuery(seed).exec(QStringLiteral("UPDATE prot SET number_text = 'wzór' WHERE id = %1").arg(protId));
    }

    bool Connect(TDataProt& m) const
    {
        return m.OpenConnection(1, proxy->Address(), db.DatabaseName(), test::PgServer::instance()->user(), {})
            && m.StartSession();
    }
};

std::unique_ptr<Fixture>& made()
{
    static std::unique_ptr<Fixture> f;
    return f;
}

Fixture* fixture(benchmark::State& state)
{
    if (!made())
        made() = std::make_unique<Fixture>();
    if (!made()->failure.isEmpty()) {
        state.SkipWithError(qPrintable(made()->failure));
        return nullptr;
    }
    return made().get();
}

// Counts the relay's round trips between its construction and Report(),
// leaving out those of Pause()..Resume().
class RoundTrips
{
public:
    explicit RoundTrips(const Fixture& f)
        : m_proxy(*f.proxy)
        , m_start(m_proxy.RoundTrips())
    {
    }
    void Pause() { m_paused = m_proxy.RoundTrips(); }
    void Resume() { m_skipped += m_proxy.RoundTrips() - m_paused; }
    void Report(benchmark::State& state) const
    {
        state.counters["roundtrips"] = benchmark::Counter(
            double(m_proxy.RoundTrips() - m_start - m_skipped), benchmark::Counter::kAvgIterations);
    }

private:
    const bench::LatencyProxy& m_proxy;
    long long m_start;
    long long m_paused = 0;
    long long m_skipped = 0;
};

void pause(benchmark::State& state, RoundTrips& trips)
{
    state.PauseTiming();
    trips.Pause();
}

void resume(benchmark::State& state, RoundTrips& trips)
{
    trips.Resume();
    state.ResumeTiming();
}

void Open(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    RoundTrips trips(*f);
    for (auto _ : state) {
        auto data = std::make_unique<TPData>(*f->module, f->settings);
        data->ProtId = f->protId;
        if (!data->OpenProtocol(true) || data->m_values_client->RecordCount() != Rows)
            state.SkipWithError("protocol not opened whole");
        pause(state, trips);
        data.reset();
        resume(state, trips);
    }
    trips.Report(state);
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenFloor(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    RoundTrips trips(*f);
    const QString sql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = %1").arg(f->protId);
    bench::BareSelectRuns(state, f->module->Connection(), sql, Rows);
    trips.Report(state);
}
BENCHMARK(OpenFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void Save(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    TPData data(*f->module, f->settings);
    if (!bench::OpenWhole(state, data, f->protId, Rows))
        return;
    SqlDataSet& rows = *data.m_values_client;
    double step = 0;
    RoundTrips trips(*f);
    for (auto _ : state) {
        pause(state, trips);
        step += 1;
        bench::ChangeEveryRow(data, step);
        resume(state, trips);
        if (!data.SaveProtocol() || rows.ChangeCount() != 0)
            state.SkipWithError("save failed");
    }
    trips.Report(state);
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the save: every row's value1 by one UPDATE from bound arrays, in one transaction.
void SaveFloor(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    const QSqlDatabase db = f->module->Connection();
    std::vector<QVariant> ids, values;
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT id, value1 FROM m_values WHERE p_id = %1").arg(f->protId));
        while (q.next()) {
            ids.push_back(q.value(0));
            values.push_back(q.value(1));
        }
    }
    double step = 0;
    RoundTrips trips(*f);
    for (auto _ : state) {
        pause(state, trips);
        step += 1;
        for (QVariant& v : values)
            v = v.toDouble() + step;
        resume(state, trips);
        Transaction transaction(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE m_values SET value1 = v.value1 FROM unnest(?::int4[], ?::float8[])"
                                 " AS v(id, value1) WHERE m_values.id = v.id"));
        q.addBindValue(ServerArrayLiteral(ids));
        q.addBindValue(ServerArrayLiteral(values));
        if (!q.exec() || q.numRowsAffected() != Rows || !transaction.Commit())
            state.SkipWithError("update failed");
    }
    trips.Report(state);
}
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

int countProtocols(const Fixture& f)
{
    const auto n = SelectValue(f.module->Connection(), QStringLiteral("SELECT COUNT(*) FROM prot"));
    return n ? n->toInt() : -1;
}

void ImportXml(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    // A file is imported from the protocol list, which is open then (its
    // opening is List's figure, not the import's).
    if (!f->module->protlist_sql->Active() && !f->module->protlist_sql->Open()) {
        state.SkipWithError("list not opened");
        return;
    }
    // One import ahead, untimed: the first one of a process also pays the
    // kernel's first touch of the heap it grows (VORLIX_COLD_IMPORT=1 keeps it in).
    if (!qEnvironmentVariableIsSet("VORLIX_COLD_IMPORT")) {
        QString error;
        if (const int id = ImportProtocolXml(*f->module, f->settings, f->file, &error); id > 0)
            f->module->DeleteProtocol(id);
    }
    RoundTrips trips(*f);
    for (auto _ : state) {
        QString error;
        const int id = ImportProtocolXml(*f->module, f->settings, f->file, &error);
        if (id <= 0) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        pause(state, trips);
        f->module->DeleteProtocol(id);
        resume(state, trips);
    }
    trips.Report(state);
}
// Measured over two seconds each, as a single import swings with the server's load.
BENCHMARK(ImportXml)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

// The floor of the import: the same rows by one INSERT from bound arrays, in one transaction.
void ImportXmlFloor(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    const QSqlDatabase db = f->module->Connection();
    const QStringList columns { QStringLiteral("lp_txt"), QStringLiteral("lp"), QStringLiteral("description"),
        QStringLiteral("circuit"), QStringLiteral("symbol"), QStringLiteral("value1"), QStringLiteral("value2"),
        QStringLiteral("value3") };
    std::vector<std::vector<QVariant>> arrays(size_t(columns.size()));
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT %1 FROM m_values WHERE p_id = %2 ORDER BY id")
                   .arg(columns.join(QStringLiteral(", ")))
                   .arg(f->protId));
        while (q.next())
            for (int c = 0; c < columns.size(); ++c)
                arrays[size_t(c)].push_back(q.isNull(c) ? QVariant() : q.value(c));
    }
    RoundTrips trips(*f);
    for (auto _ : state) {
        Transaction transaction(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO m_values (p_id, type_id, result, value4, value5, string1, isgroup, vinteger1, ref1, %1)"
            " SELECT %2, 4, 'Tak', 230, 0.4, 'S301 B16', 0, 0, 1, v.* FROM unnest(?::varchar[], ?::int4[],"
            " ?::varchar[], ?::varchar[], ?::varchar[], ?::float8[], ?::float8[], ?::float8[]) AS v"
            " RETURNING id")
                      .arg(columns.join(QStringLiteral(", ")))
                      .arg(-f->protId));
        for (const auto& a : arrays)
            q.addBindValue(ServerArrayLiteral(a));
        int made = 0;
        if (q.exec())
            while (q.next())
                ++made;
        if (made != Rows || !transaction.Commit()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        pause(state, trips);
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM m_values WHERE p_id = %1").arg(-f->protId));
        resume(state, trips);
    }
    trips.Report(state);
}
BENCHMARK(ImportXmlFloor)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void List(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    NullAppServices services;
    RoundTrips trips(*f);
    for (auto _ : state) {
        auto page = bench::ShowProtocolList(*f->module, f->settings, services);
        // The seeded protocol of the other benchmarks may stay out of the list.
        if (page->ProtGrid->model()->rowCount() < Protocols - 1) {
            state.SkipWithError("list not filled");
            break;
        }
        pause(state, trips);
        page.reset();
        resume(state, trips);
    }
    trips.Report(state);
}
BENCHMARK(List)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the list: its query as the page opens it, read bare through Qt,
// every value copied out.
void ListFloor(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    // The rows the list holds now (an import of another benchmark may have left it open before its delete).
    f->module->RefreshProtocolList({}, false, false, true);
    const int rows = f->module->protlist_sql->RecordCount();
    RoundTrips trips(*f);
    bench::BareSelectRuns(state, f->module->Connection(), f->module->protlist_sql->Sql(), size_t(rows));
    trips.Report(state);
}
BENCHMARK(ListFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

VORLIX_BUDGET("Open/real_time", "OpenFloor/real_time", 1.5, bench::Clock::Wall);
VORLIX_BUDGET("Save/real_time", "SaveFloor/real_time", 2.0, bench::Clock::Wall);
VORLIX_BUDGET(
    "ImportXml/min_time:2.000/real_time", "ImportXmlFloor/min_time:2.000/real_time", 3.0, bench::Clock::Wall);
VORLIX_BUDGET("List/real_time", "ListFloor/real_time", 1.5);

void Copy(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    RoundTrips trips(*f);
    for (auto _ : state) {
        const int id = f->module->CopyProtocol(f->protId, QDate(2025, 6, 1));
        if (id <= 0) {
            state.SkipWithError("not copied");
            break;
        }
        pause(state, trips);
        f->module->DeleteProtocol(id);
        resume(state, trips);
    }
    trips.Report(state);
}
BENCHMARK(Copy)->Unit(benchmark::kMillisecond)->UseRealTime();

void Delete(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    RoundTrips trips(*f);
    const int before = countProtocols(*f);
    for (auto _ : state) {
        pause(state, trips);
        const int id = f->module->CopyProtocol(f->protId, QDate(2025, 6, 1));
        resume(state, trips);
        if (id <= 0 || !f->module->DeleteProtocol(id)) {
            state.SkipWithError("not deleted");
            break;
        }
    }
    trips.Report(state);
    if (countProtocols(*f) != before)
        state.SkipWithError("a copy stayed");
}
BENCHMARK(Delete)->Unit(benchmark::kMillisecond)->UseRealTime();

void Connect(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    RoundTrips trips(*f);
    for (auto _ : state) {
        auto m = std::make_unique<TDataProt>(f->settings);
        if (!f->Connect(*m)) {
            state.SkipWithError("not connected");
            break;
        }
        pause(state, trips);
        m.reset();
        resume(state, trips);
    }
    trips.Report(state);
}
BENCHMARK(Connect)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { 3, true });
    made().reset(); // the connections go before the application
    return failed;
}
