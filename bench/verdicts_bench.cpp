// Verdicts of a 10,000-row protocol: every row of a mixed table set
// calculated once, the devices of the disconnection kinds read from an
// SQLite catalogue (cold:1 reads it anew, as the first calculation after
// an opening does). Budget: within 1.5 times FloorReadRowNumbers; the
// instructions of a pass beside it come from bench/instructions.sh.
// Beside it, on fresh rows made as the calculation gets them:
// FloorReadRowNumbers, the bare reading of the rows' sixteen values as the
// calculation reads them (in place, through the numbers a row in memory
// shows; a call only for a field that holds something else), and
// FloorReadRowNumbersByCall, the same through number(), a call per value,
// as a row that shows no numbers in place is read. CatalogueReadAnew is
// the catalogue's reading alone.

#include "base/memorytuning.h"
#include "budget.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vorlix::verdicts;
using F = MeasField;

namespace
{

const QString Connection = QStringLiteral("verdicts_bench");

void createCatalogue(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE protections (id INTEGER PRIMARY KEY AUTOINCREMENT, description "
                          "VARCHAR(128), type INTEGER, \"in\" DOUBLE PRECISION, manufacturer_id INTEGER, "
                          "manufacturer VARCHAR(128))"));
    q.exec(QStringLiteral(
        "CREATE TABLE protections_ia (id INTEGER PRIMARY KEY AUTOINCREMENT, protection_id "
        "INTEGER, \"in\" DOUBLE PRECISION, t_01 DOUBLE PRECISION, t_02 DOUBLE PRECISION, "
        "t_04 DOUBLE PRECISION, t_1 DOUBLE PRECISION, t_4 DOUBLE PRECISION, t_5 DOUBLE PRECISION)"));
    q.exec(QStringLiteral("CREATE INDEX protections_ia_pid ON protections_ia (protection_id)"));
    db.transaction();
    for (int id = 1; id <= 40; ++id) {
        q.prepare(
            QStringLiteral("INSERT INTO protections (id, description, type, \"in\") VALUES (?, ?, 0, 16)"));
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("S30%1 B").arg(id));
        q.exec();
        for (double in : { 6.0, 10.0, 13.0, 16.0, 20.0, 25.0, 32.0 }) {
            q.prepare(
                QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, "
                               "t_4, t_5) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(in);
            for (int i = 0; i < 6; ++i)
                q.addBindValue(in * 5);
            q.exec();
        }
    }
    db.commit();
}

// Ten kinds in equal share; the disconnection rows run through tables of a
// few circuits per device, as a switchboard lists them.
std::vector<MemoryMeasRow> makeRows(int count)
{
    const int kinds[] = { 4, 4, 3, 5, 6, 7, 11, 14, 22, 34 };
    std::vector<MemoryMeasRow> rows(count);
    for (int i = 0; i < count; ++i) {
        MemoryMeasRow& r = rows[i];
        const int kind = kinds[i % 10];
        r.set(F::type_id, kind).set(F::isgroup, 0).set(F::result, QStringLiteral("Brak"));
        switch (kind) {
        case 4:
        case 11:
            r.set(F::string1, QStringLiteral("S30%1 B").arg(1 + (i / 40) % 40))
                .set(F::value1, 16)
                .set(F::value6, kind == 4 ? 0.4 : 5)
                .set(F::value10, 1)
                .set(F::value5, 230)
                .set(F::value3, 0.5 + (i % 7) * 0.3)
                .set(F::vinteger2, 0);
            if (kind == 11)
                r.set(F::ref1, 1 + (i / 40) % 40).set(F::vinteger1, 0).set(F::value3, 50).set(F::value4, 0.2);
            break;
        case 3:
            for (int n = 1; n <= 10; ++n)
                r.set(valueField(n), 100 + n + i % 50);
            r.set(F::value11, 1.0);
            break;
        case 5:
            r.set(F::value1, 30)
                .set(F::value2, 18 + i % 15)
                .set(F::value3, 20 + i % 200)
                .set(F::string2, "Tak");
            break;
        case 6:
            r.set(F::value1, 3.1 + i % 9).set(F::value2, 1.6).set(F::value4, 10);
            break;
        case 7:
            r.set(F::string2, QStringLiteral("Polwinitowa"))
                .set(F::string1, QStringLiteral("Tak"))
                .set(F::value1, 100 + i % 2000)
                .set(F::value3, 20.1 + i % 300);
            break;
        case 14:
            r.set(F::value1, 2 + i % 12).set(F::value4, 10);
            break;
        case 22:
            r.set(F::value1, 228 + i % 7).set(F::value2, 230).set(F::string2, QStringLiteral("3%"));
            break;
        case 34:
            r.set(F::value3, 0.4 + (i % 5) * 0.2)
                .set(F::value4, 1.44)
                .set(F::value12, 200)
                .set(F::value15, 25);
            break;
        }
    }
    return rows;
}

// One timed pass of each, apart so that bench/instructions.sh counts the
// instructions of a pass under callgrind: the figure that does not depend on
// the machine's load.
[[gnu::noinline]] void VerdictsPass(
    const VerdictEngine& engine, std::vector<MemoryMeasRow>& rows, MemoryProtHeader& header)
{
    for (MemoryMeasRow& row : rows)
        engine.CalculateMeasLine(row, header);
}

// The protocol keeps its catalogue from the opening until the catalogue
// changes; state.range(0) = 1 reads it anew on every pass, as the first
// calculation after an opening does.
void VerdictsOf10000Rows(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    QTemporaryDir dir;
    createCatalogue(dir.filePath(QStringLiteral("vorlix.mdb")));
    {
        SqlProtectionCatalogue catalogue(QSqlDatabase::database(Connection));
        MemoryProtHeader header;
        header.set(HeaderField::net_id, 2).set(HeaderField::wspwk, 1).set(HeaderField::voltage_uo, 230);
        std::vector<MemoryMeasRow> rows;
        for (auto _ : state) {
            state.PauseTiming();
            rows = makeRows(10000); // the old rows go outside the timing
            if (cold)
                catalogue.invalidate();
            state.ResumeTiming();
            const VerdictEngine engine(VerdictSettings {}, &catalogue);
            VerdictsPass(engine, rows, header);
            benchmark::DoNotOptimize(rows.data());
        }
    }
    QSqlDatabase::removeDatabase(Connection);
}
BENCHMARK(VerdictsOf10000Rows)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CatalogueReadAnew(benchmark::State& state)
{
    QTemporaryDir dir;
    createCatalogue(dir.filePath(QStringLiteral("vorlix.mdb")));
    {
        SqlProtectionCatalogue catalogue(QSqlDatabase::database(Connection));
        for (auto _ : state) {
            catalogue.invalidate();
            benchmark::DoNotOptimize(catalogue.findByDescription(QStringLiteral("S301 B")));
            benchmark::DoNotOptimize(catalogue.devicePoints(1));
        }
    }
    QSqlDatabase::removeDatabase(Connection);
}
BENCHMARK(CatalogueReadAnew)->Unit(benchmark::kMicrosecond);

// The floors: the rows' sixteen values read once each, with nothing
// calculated or written.
template <class Read> [[gnu::noinline]] double FloorPass(std::vector<MemoryMeasRow>& rows, Read read)
{
    double sum = 0;
    for (MemoryMeasRow& row : rows)
        sum += read(static_cast<MeasRowAccess&>(row));
    return sum;
}

template <class Read> void readRowNumbers(benchmark::State& state, Read read)
{
    std::vector<MemoryMeasRow> rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows = makeRows(10000);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FloorPass(rows, read));
    }
}

void FloorReadRowNumbers(benchmark::State& state)
{
    readRowNumbers(state, [](MeasRowAccess& row) {
        MeasRowAccess::PlainNumbers plain;
        row.plainNumbers(plain);
        double sum = 0;
        for (int i = 1; i <= 16; ++i) {
            const quint32 bit = 1u << int(valueField(i));
            if (*plain.numbers & bit)
                sum += plain.values[int(valueField(i))];
            else if (*plain.others & bit)
                if (const auto n = row.number(valueField(i)))
                    sum += *n;
        }
        return sum;
    });
}
BENCHMARK(FloorReadRowNumbers)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("VerdictsOf10000Rows/cold:1", "FloorReadRowNumbers", 1.5);

void FloorReadRowNumbersByCall(benchmark::State& state)
{
    readRowNumbers(state, [](MeasRowAccess& row) {
        double sum = 0;
        for (int i = 1; i <= 16; ++i)
            if (const auto n = row.number(valueField(i)))
                sum += *n;
        return sum;
    });
}
BENCHMARK(FloorReadRowNumbersByCall)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return vorlix::bench::RunWithBudgets(argc, argv);
}
