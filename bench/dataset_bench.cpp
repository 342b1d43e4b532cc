// Opening a 10,000-row protocol's result rows through the dataset layer,
// against a bare select of the same rows (budget 1.2 times); saving them all
// changed, against a prepared UPDATE loop of the same rows in one transaction
// (2 times); and saving 10,000 new rows, against a plain prepared INSERT loop
// of the same rows in one transaction (2 times, as the save). On both
// dialects (argument "server"), timed on the processor clock of this process
// and, on the server, of its processes that serve the database.

#include "base/dataset/sqldataset.h"
#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace vorlix;

namespace
{

// Times three dataset operations and their three plain SQL floors on one database per dialect,
// which database() seeds on first use and every benchmark of that dialect then shares. The result
// rows live under p_id 1 and are read or updated in place; the insert benchmarks write under p_id
// 2 and delete their rows after each pass, so each pass starts from the same table. What runs
// while a ManualTimer is alive is what counts; preparation and clean-up stay outside its scope.
// main registers the pairs, ties each to its budget by name and empties the shared map at the end.
constexpr int Rows = 10000;
const QString RowsSql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = 1");

// Members are destroyed in reverse order, so the connection handle goes before the BenchDatabase
// that opened it; keep db declared last.
struct Seeded {
    std::unique_ptr<bench::BenchDatabase> where;
    QSqlDatabase db;
};

// Keyed by the benchmark's argument, 0 or 1. A std::map keeps its elements in place, so the
// pointer database() returns stays valid when the other dialect is added.
std::map<long long, Seeded>& seeded()
{
    static std::map<long long, Seeded> made;
    return made;
}

// The seeded database of each dialect; nullptr (the run marked) when it cannot be made.
Seeded* database(benchmark::State& state)
{
    Seeded& s = seeded()[state.range(0)];
    // Empty until the first attempt. Google Benchmark calls a benchmark function several times,
    // and later calls reuse the seeded rows; a failed attempt is kept too, so it is not tried
    // again.
    if (!s.where) {
        s.where = std::make_unique<bench::BenchDatabase>(bench::DialectOfArg(state.range(0)));
        if (s.where->Failure().isEmpty()) {
            s.db = s.where->Open(QStringLiteral("bench"));
            Transaction transaction(s.db);
            QSqlQuery q(s.db);
            // The literal 1 is the p_id that RowsSql and UpdateLoop select on; the eight
            // placeholders are left to BindSwzRow.
            q.prepare(QStringLiteral(
                "INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, symbol, result, "
                "value1, value2, value3, value4, value5, string1, isgroup, struct_id) VALUES (?, ?, 1, 4, ?, "
                "?, ?, 'pozytywna', ?, ?, ?, 230, 0.4, 'B16', 0, 7)"));
            for (int i = 1; i <= Rows; ++i) {
                bench::BindSwzRow(q, i, std::nullopt);
                q.exec();
            }
            transaction.Commit();
        }
    }
    // Outside the block above, so that every run on a database that could not be made is marked,
    // not just the one that tried first.
    if (!s.where->Failure().isEmpty()) {
        state.SkipWithError(qPrintable(s.where->Failure()));
        return nullptr;
    }
    return &s;
}

void BareSelect(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    // Takes ManualTimer as its timer, so floor and work are measured on the same clock.
    bench::BareSelectRuns<bench::ManualTimer>(state, s->db, RowsSql, Rows, s->where->ServerClock());
}

void DataSetOpen(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    // Built and configured once per run; the timed part is closing, opening and checking the row
    // count.
    SqlDataSet ds(s->db, RowsSql);
    ds.AddCalcField(QStringLiteral("lp_idx"), FieldType::Integer);
    ds.SetIndexFieldNames(QStringLiteral("lp"));
    const auto server = s->where->ServerClock();
    for (auto _ : state) {
        bench::ManualTimer timer(state, server);
        ds.Close();
        ds.Open();
        if (ds.RecordCount() != Rows)
            state.SkipWithError("wrong row count");
    }
}

// The floor of the save: every row's value1 by one prepared UPDATE, in one transaction.
void UpdateLoop(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    const QSqlDatabase db = s->db;
    std::vector<std::pair<int, double>> rows;
    {
        // The inner block ends this select before the first update begins, and reading the ids
        // stays out of the floor's time.
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT id, value1 FROM m_values WHERE p_id = 1"));
        while (q.next())
            rows.emplace_back(q.value(0).toInt(), q.value(1).toDouble());
    }
    const auto server = s->where->ServerClock();
    double step = 0;
    for (auto _ : state) {
        bench::ManualTimer timer(state, server);
        // Grows with each pass so that every UPDATE writes a new value: a row read as 5.0 gets
        // 6.0, then 7.0, since the base in rows stays as read.
        step += 1;
        Transaction transaction(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE m_values SET value1 = ? WHERE id = ?"));
        for (const auto& [id, value] : rows) {
            q.bindValue(0, value + step);
            q.bindValue(1, id);
            if (!q.exec())
                state.SkipWithError("update failed");
        }
        if (!transaction.Commit())
            state.SkipWithError("commit failed");
    }
}

void DataSetSaveAllChanged(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    SqlDataSet ds(s->db, RowsSql);
    ds.SetUpdateTable(QStringLiteral("m_values"));
    ds.Open();
    // Fetched once, ahead of the loop; the reference follows the cursor and reads and writes
    // whichever row is current.
    Field& value = ds.FieldByName(QStringLiteral("value1"));
    const auto server = s->where->ServerClock();
    double step = 0;
    for (auto _ : state) {
        step += 1;
        // Editing all rows comes before the timer, so the save alone is measured. The step adds to
        // the dataset's current value: 5.0 becomes 6.0, then 8.0, then 11.0.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            value.SetValue(value.AsFloat() + step);
            ds.Post();
        }
        bench::ManualTimer timer(state, server);
        if (!ds.ApplyUpdates())
            state.SkipWithError(ds.LastError().toStdString().c_str());
    }
}

// The rows DataSetSaveNewRows appends, written by one prepared INSERT in one transaction.
void InsertLoop(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    const QSqlDatabase db = s->db;
    const auto server = s->where->ServerClock();
    for (auto _ : state) {
        {
            // Declared first in its block and so destroyed last: the clean-up of the query and the
            // transaction is timed, the DELETE after the block is not.
            bench::ManualTimer timer(state, server);
            Transaction transaction(db);
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO m_values (p_id, lp, description, value1) VALUES (2, ?, ?, ?)"));
            for (int i = 1; i <= Rows; ++i) {
                // Reaches 100,000,000 at the last row, within a 32-bit int; Rows above 214,748
                // would overflow it. DataSetSaveNewRows must write the same values for the pair to
                // compare.
                q.bindValue(0, i * 10000);
                q.bindValue(1, QStringLiteral("Nowy %1").arg(i));
                q.bindValue(2, 0.5 * i);
                if (!q.exec())
                    state.SkipWithError("insert failed");
            }
            if (!transaction.Commit())
                state.SkipWithError("commit failed");
        }
        ExecSql(db, QStringLiteral("DELETE FROM m_values WHERE p_id = 2"));
    }
}

void DataSetSaveNewRows(benchmark::State& state)
{
    Seeded* s = database(state);
    if (!s)
        return;
    const QSqlDatabase db = s->db;
    // Matches no rows at the start, so what ApplyUpdates has to write is just the rows appended in
    // the pass.
    SqlDataSet ds(db, QStringLiteral("SELECT * FROM m_values WHERE p_id = 2"));
    ds.SetUpdateTable(QStringLiteral("m_values"));
    ds.Open();
    const auto server = s->where->ServerClock();
    for (auto _ : state) {
        for (int i = 1; i <= Rows; ++i) {
            ds.Append();
            ds.FieldByName(QStringLiteral("p_id")).SetValue(2);
            ds.FieldByName(QStringLiteral("lp")).SetValue(i * 10000);
            ds.FieldByName(QStringLiteral("description")).SetValue(QStringLiteral("Nowy %1").arg(i));
            ds.FieldByName(QStringLiteral("value1")).SetValue(0.5 * i);
            ds.Post();
        }
        {
            bench::ManualTimer timer(state, server);
            if (!ds.ApplyUpdates())
                state.SkipWithError(ds.LastError().toStdString().c_str());
        }
        ExecSql(db, QStringLiteral("DELETE FROM m_values WHERE p_id = 2"));
        // The DELETE goes round the dataset, which still holds the saved rows, so it is opened
        // again before the next pass appends.
        ds.Open();
    }
}

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    // Registered here rather than by macro; this has to come before RunWithBudgets.
    for (const auto& [name, run] : { std::pair { "BareSelect", &BareSelect },
             std::pair { "DataSetOpen", &DataSetOpen }, std::pair { "UpdateLoop", &UpdateLoop },
             std::pair { "DataSetSaveAllChanged", &DataSetSaveAllChanged },
             std::pair { "InsertLoop", &InsertLoop },
             std::pair { "DataSetSaveNewRows", &DataSetSaveNewRows } })
        benchmark::RegisterBenchmark(name, run)->Apply(bench::OnBothDialects)->MinTime(2);
    // Must match the printed names exactly, as in
    // "DataSetOpen/server:0/min_time:2.000/manual_time": a change to MinTime above has to be made
    // here too.
    for (const std::string server : { "/server:0/min_time:2.000/manual_time", "/server:1/min_time:2.000/manual_time" }) {
        // Clock::Manual takes the time ManualTimer reported. With a floor of 50 ms, a limit of 1.2
        // allows 60 ms.
        bench::AddBudget("DataSetOpen" + server, "BareSelect" + server, 1.2, bench::Clock::Manual);
        bench::AddBudget("DataSetSaveAllChanged" + server, "UpdateLoop" + server, 2, bench::Clock::Manual);
        bench::AddBudget("DataSetSaveNewRows" + server, "InsertLoop" + server, 2, bench::Clock::Manual);
    }
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    seeded().clear(); // the connections go before the application
    return failed;
}
