// The exchange file of a protocol of 10,000 result rows: written from the
// open protocol, loaded, and imported whole as a new protocol (parse,
// catalogues, rows, save and renumbering in one transaction), beside a bare
// pass of Qt's stream reader over the same file. Sizes by argument:
// --rows=10000,100000 runs each at both sizes; the per_row counters side by
// side show whether the paths stay linear.
// Budgets, per dialect and size: ExportXml and LoadXml each within 1.5 times
// BareXmlRead (processor time); ImportXml is a figure beside them (its
// budget through the 1 ms relay is latency_bench's).

#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/xml.h"
#include "protocol/xmlimport.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <map>

using namespace vorlix;

namespace
{

struct Fixture {
    bench::BenchDatabase db;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;
    int rows = 0;
    QString file;

    Fixture(Dialect dialect, int rowCount)
        : db(dialect)
        , rows(rowCount)
    {
        file = db.Path(QStringLiteral("bench.xml"));
        if (!db.Failure().isEmpty())
            return;
        protId = bench::SeedXmlProtocol(db.Open(QStringLiteral("seed")), rows);
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        if (!db.Connect(*module))
            module.reset();
    }
};

Fixture* fixture(benchmark::State& state)
{
    return bench::SizedFixtureOf<Fixture>(state);
}

void ExportXml(benchmark::State& state)
{
    Fixture* fp = fixture(state);
    if (!fp)
        return;
    Fixture& f = *fp;
    TPData data(*f.module, f.settings);
    data.ProtId = f.protId;
    if (!data.OpenProtocol(true) || data.m_values_client->RecordCount() != f.rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    for (auto _ : state)
        if (!data.ExportToXml(f.file))
            state.SkipWithError("not written");
    state.counters["MB"] = double(QFileInfo(f.file).size()) / 1e6;
    state.counters["per_row"] = bench::PerRow(f.rows);
}

bool written(Fixture& f)
{
    if (QFileInfo::exists(f.file))
        return true;
    TPData data(*f.module, f.settings);
    data.ProtId = f.protId;
    return data.OpenProtocol(true) && data.ExportToXml(f.file);
}

// A bare pass of Qt's stream reader over the same file: the reader that
// files of other forms and malformed files still go through.
void BareXmlRead(benchmark::State& state)
{
    Fixture* fp = fixture(state);
    if (!fp)
        return;
    Fixture& f = *fp;
    if (!written(f)) {
        state.SkipWithError("not written");
        return;
    }
    for (auto _ : state) {
        QFile file(f.file);
        file.open(QIODevice::ReadOnly);
        // Fed through the file itself, as the reader reads fastest.
        QXmlStreamReader reader(&file);
        qsizetype characters = 0;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::Characters)
                characters += reader.text().size();
        benchmark::DoNotOptimize(characters);
    }
    state.counters["per_row"] = bench::PerRow(f.rows);
}

void LoadXml(benchmark::State& state)
{
    Fixture* fp = fixture(state);
    if (!fp)
        return;
    Fixture& f = *fp;
    if (!written(f)) {
        state.SkipWithError("not written");
        return;
    }
    for (auto _ : state) {
        TXml xml(*f.module, f.file);
        if (!xml.LoadFile())
            state.SkipWithError("not loaded");
    }
    state.counters["per_row"] = bench::PerRow(f.rows);
}

void ImportXml(benchmark::State& state)
{
    Fixture* fp = fixture(state);
    if (!fp)
        return;
    Fixture& f = *fp;
    if (!written(f)) {
        state.SkipWithError("not written");
        return;
    }
    // The file's protocol is not one already there, so the import asks nothing;
    // each imported copy goes before the next run. The protocol gets its number
    // back after, as the next pass exports it again.
    const QSqlDatabase db = f.module->Connection();
    const QVariantMap id { { QStringLiteral("id"), f.protId } };
    const QVariant number
        = SelectValue(db, QStringLiteral("SELECT number_text FROM prot WHERE id = :id"), id).value_or(QVariant());
    const auto renumber = [&](const QVariant& text) {
        ExecSql(db, QStringLiteral("UPDATE prot SET number_text = :n WHERE id = :id"),
            { { QStringLiteral("n"), text }, { QStringLiteral("id"), f.protId } });
    };
    renumber(QStringLiteral("wzór"));
    for (auto _ : state) {
        QString error;
        const int id = ImportProtocolXml(*f.module, f.settings, f.file, &error);
        if (id <= 0) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        state.PauseTiming();
        f.module->DeleteProtocol(id);
        state.ResumeTiming();
    }
    renumber(number);
    state.counters["per_row"] = bench::PerRow(f.rows);
}

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    const std::vector<int64_t> sizes = bench::TakeRowSizes(argc, argv);
    for (const auto& [name, run] :
        { std::pair { "ExportXml", &ExportXml }, std::pair { "BareXmlRead", &BareXmlRead },
            std::pair { "LoadXml", &LoadXml }, std::pair { "ImportXml", &ImportXml } })
        benchmark::RegisterBenchmark(name, run)
            ->ArgNames({ "server", "rows" })
            ->ArgsProduct({ { 0, 1 }, sizes })
            ->Unit(benchmark::kMillisecond);
    for (const int server : { 0, 1 })
        for (const int64_t rows : sizes) {
            const std::string args = "/server:" + std::to_string(server) + "/rows:" + std::to_string(rows);
            for (const char* work : { "ExportXml", "LoadXml" })
                bench::AddBudget(work + args, "BareXmlRead" + args, 1.5);
        }
    const int failed = bench::RunWithBudgets(argc, argv, { 3, true });
    bench::Fixtures<Fixture>().clear(); // the connections go before the application
    return failed;
}
