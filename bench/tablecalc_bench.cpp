// "Przelicz tabelę pomiarową" on a table of 10,000 result rows (SWZ,
// devices read from the catalogue): every row's verdict computed again
// with the grid's controls off. The floor, FloorRecalculate, is a plain
// loop doing the same computation over the same rows (their values read
// where the dataset holds them, the recalculated values and verdicts put
// into a flat table), checked to give the program's results before it is
// timed. Budget: within 4 times the floor in instructions
// (bench/instructions.sh --ratio 4 build/release/bench/vorlix_tablecalc_bench
// RecalculateTable10000 RecalculatePass FloorRecalculate FloorPass);
// the time ratio is printed as information.

#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "floorcatalogue.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "shell/settings.h"
#include "verdicts/verdictengine.h"
#include "verdicts/verdictsettings.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

// One protocol opened for all runs, as the editor holds it.
struct Opened : bench::SwzProtocolFixture {
    std::unique_ptr<TPData> data;

    Opened()
    {
        if (!module)
            return;
        data = std::make_unique<TPData>(*module, settings);
        data->ProtId = protId;
        data->OpenProtocol(true);
    }
};

// The opened protocol, or null with the run marked when its rows are not all there.
TPData* opened(benchmark::State& state)
{
    Opened* f = bench::SoleFixture<Opened>(state);
    if (!f)
        return nullptr;
    if (f->data->m_values_client->RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return nullptr;
    }
    return f->data.get();
}

// The floor: the same computation by a plain loop over the same rows, their
// values read where the dataset holds them, the catalogue read once by a
// bare select as the open protocol keeps it. The rows are overcurrent
// devices' circuits (kind 4) in a TN network: the device linked by its
// description (a text matching none keeps its "?"), Ia from the device's
// line for the rating and time, the required Zs and the earth's Re from the
// header, the verdict. Its results go into a flat table beside the rows.
struct FloorResult {
    std::optional<double> value2, value4, value7, value10, ref1, vinteger1;
    QString string1;
    QString result;
};

std::optional<double> plainNumber(const QVariant& v)
{
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || !d.typeInterface())
        return std::nullopt;
    if (d.typeInterface() == QMetaType::fromType<double>().iface())
        return d.get<double>();
    if (d.typeInterface() == QMetaType::fromType<int>().iface())
        return d.get<int>();
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

const QString* plainText(const QVariant& v)
{
    const QVariant::Private& d = v.data_ptr();
    return !d.is_null && d.typeInterface() == QMetaType::fromType<QString>().iface() ? &d.get<QString>()
                                                                                     : nullptr;
}

double roundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

struct FloorColumns {
    explicit FloorColumns(DataSet& rows)
    {
        const char* names[] = { "type_id", "isgroup", "result", "string1", "string2", "ref1", "vinteger1",
            "vinteger2", "value1", "value2", "value3", "value4", "value5", "value6", "value7", "value10" };
        for (size_t i = 0; i < std::size(names); ++i)
            fields[i] = &rows.FieldByName(QLatin1String(names[i]));
    }
    enum {
        type_id,
        isgroup,
        result,
        string1,
        string2,
        ref1,
        vinteger1,
        vinteger2,
        value1,
        value2,
        value3,
        value4,
        value5,
        value6,
        value7,
        value10,
        count
    };
    const QVariant& at(int c) const { return fields[size_t(c)]->ValueRef(); }
    std::array<Field*, count> fields {};
};

struct FloorHeader {
    std::optional<double> net, wspwk, kr;
    int zsDecimals = 2, reDecimals = 2, iaDecimals = 2;
    QString yes, no; // the verdict texts of the settings
};

[[gnu::noinline]] void FloorPass(DataSet& rows, const FloorColumns& c, const FloorHeader& header,
    const bench::FloorCatalogue& catalogue, std::vector<FloorResult>& results)
{
    using C = FloorColumns;
    bench::FloorDeviceLookup byDescription(catalogue);
    const double kr = header.kr.value_or(1.0);
    rows.DisableControls();
    size_t n = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++n) {
        FloorResult& r = results[n];
        if (plainNumber(c.at(C::isgroup)) == 1.0 || plainNumber(c.at(C::type_id)) != 4.0)
            continue;
        r.ref1 = plainNumber(c.at(C::ref1));
        r.vinteger1 = plainNumber(c.at(C::vinteger1));
        r.value10 = plainNumber(c.at(C::value10));
        const QString* held = plainText(c.at(C::string1));
        r.string1 = held ? *held : QString();
        if (r.string1.isEmpty()) {
            r.ref1.reset();
        } else if (const bool marked = r.string1.back() == u'?'; marked || !r.ref1) {
            const QString s = marked ? r.string1.chopped(1) : r.string1;
            if (const bench::FloorDevice* device = byDescription(s)) {
                r.ref1 = device->id;
                r.vinteger1 = device->type;
                r.string1 = s;
            } else {
                r.string1 = s + u'?';
            }
        }
        const auto in = plainNumber(c.at(C::value1));
        const auto time = plainNumber(c.at(C::value6));
        r.value2.reset();
        if (r.ref1 && in && time) {
            if (!r.value10)
                r.value10 = 1.0;
            const int id = int(*r.ref1);
            const int d = id >= 0 && size_t(id) < catalogue.byId.size() ? catalogue.byId[size_t(id)] : -1;
            const double ia = d < 0
                ? 0
                : roundTo(bench::floorTripCurrent(catalogue, catalogue.devices[size_t(d)], *in, *time),
                    header.iaDecimals);
            if (ia > 0)
                r.value2 = ia;
        }
        r.value4 = plainNumber(c.at(C::value4));
        r.value7 = plainNumber(c.at(C::value7));
        const auto u = plainNumber(c.at(C::value5));
        const auto z = plainNumber(c.at(C::value3));
        if (r.value2 && u) {
            if (plainNumber(c.at(C::vinteger2)) != 1.0)
                r.value4 = roundTo(header.wspwk.value_or(0) * *u / *r.value2, header.zsDecimals);
            if (z && *z > 0)
                r.value7 = roundTo(*z * kr, header.reDecimals);
            else
                r.value7.reset();
        }
        const QString* result = plainText(c.at(C::result));
        r.result = result ? *result : QString();
        if ((result && *result == vorlix::verdicts::RemarkMarker) || !header.net || *header.net < 1
            || *header.net > 4)
            continue; // no verdict; the IT network is not among these rows
        const bool ok
            = in && *in > 0 && r.value2 && *r.value2 > 0 && z && *z > 0 && (!r.value4 || *z <= *r.value4);
        r.result = ok ? header.yes : header.no;
    }
    rows.EnableControls();
}

// The floor's results against the rows as the program's recalculation left them.
QString floorDifference(const DataSet& rows, const std::vector<FloorResult>& results)
{
    const auto number = [&](int r, const char* name) {
        return plainNumber(rows.ValueAt(r, rows.FieldByName(QLatin1String(name)).Index()));
    };
    const auto text = [&](int r, const char* name) {
        return rows.ValueAt(r, rows.FieldByName(QLatin1String(name)).Index()).toString();
    };
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const FloorResult& f = results[size_t(r)];
        const std::pair<const char*, bool> same[] = { { "value2", number(r, "value2") == f.value2 },
            { "value4", number(r, "value4") == f.value4 }, { "value7", number(r, "value7") == f.value7 },
            { "value10", number(r, "value10") == f.value10 }, { "ref1", number(r, "ref1") == f.ref1 },
            { "vinteger1", number(r, "vinteger1") == f.vinteger1 },
            { "string1", text(r, "string1") == f.string1 }, { "result", text(r, "result") == f.result } };
        for (const auto& [name, equal] : same)
            if (!equal)
                return QStringLiteral("row %1, %2: the program's %3")
                    .arg(r)
                    .arg(QLatin1String(name), text(r, name));
    }
    return {};
}

void FloorRecalculate(benchmark::State& state)
{
    TPData* data = opened(state);
    if (!data)
        return;
    SqlDataSet& rows = *data->m_values_client;
    Opened* f = bench::SoleFixture<Opened>(state);
    bench::FloorCatalogue catalogue;
    {
        bench::FloorCatalogueReader reader(f->db.Open(QStringLiteral("floor")));
        if (!reader.read(catalogue)) {
            state.SkipWithError("the floor's select failed");
            return;
        }
    }
    const DataSet& prot = *data->prot_client;
    const auto head
        = [&](const char* name) { return plainNumber(prot.FieldByName(QLatin1String(name)).ValueRef()); };
    FloorHeader header { head("net_id"), head("wspwk"), head("earth_kr") };
    const verdicts::VerdictSettings settings = verdicts::VerdictSettings::from(data->Settings());
    header.zsDecimals = settings.SSWZsDecimals;
    header.reDecimals = settings.SSWReDecimals;
    header.iaDecimals = settings.SSWIaDecimals;
    header.yes = settings.ResultYes;
    header.no = settings.ResultNo;
    const FloorColumns columns(rows);
    std::vector<FloorResult> results(size_t(rows.RecordCount()));
    // Before it is timed: its results on the rows as they are, against the
    // program's recalculation of the same rows.
    FloorPass(rows, columns, header, catalogue, results);
    RecalculateTable(*data);
    if (const QString difference = floorDifference(rows, results); !difference.isEmpty()) {
        state.SkipWithError(
            qPrintable(QStringLiteral("the floor's results are not the program's: ") + difference));
        return;
    }
    for (auto _ : state)
        FloorPass(rows, columns, header, catalogue, results);
    benchmark::DoNotOptimize(results.data());
}
BENCHMARK(FloorRecalculate)->Unit(benchmark::kMillisecond)->MinTime(2);

// One timed pass, apart so that bench/instructions.sh counts the timed passes only.
// Not a tail jump (the barrier after the call): callgrind then counts this
// function's own calls and no other recalculation under it.
[[gnu::noinline]] void RecalculatePass(TPData& data)
{
    RecalculateTable(data);
    benchmark::ClobberMemory();
}

void RecalculateTable10000(benchmark::State& state)
{
    TPData* data = opened(state);
    if (!data)
        return;
    SqlDataSet& rows = *data->m_values_client;
    // Once untimed: the seeded rows' first changes, so that every pass does the same work.
    RecalculateTable(*data);
    for (auto _ : state)
        RecalculatePass(*data);
    // The seeded verdicts ("Tak") were computed anew.
    int judged = 0;
    for (int r = 0; r < rows.RecordCount(); ++r)
        judged += rows.ValueAt(r, rows.FieldByName(QStringLiteral("result")).Index()).toString()
            != QLatin1String("Tak");
    if (judged == 0)
        state.SkipWithError("no row judged");
}
BENCHMARK(RecalculateTable10000)->Unit(benchmark::kMillisecond)->MinTime(2);
// Judged in instructions, as processor-bound work; the time ratio is information.
VORLIX_BUDGET("RecalculateTable10000/min_time:2.000", "FloorRecalculate/min_time:2.000", 4,
    bench::Clock::Processor, bench::Judged::InInstructions);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    bench::Fixtures<Opened>().clear(); // the connections go before the application
    return failed;
}
