// Opening a 10,000-row protocol's result rows through the dataset layer,
// against a bare select of the same rows (budget 1.2 times); saving them all
// changed, against a prepared UPDATE loop of the same rows in one transaction
// (2 times); and saving 10,000 new rows, against a plain prepared INSERT loop
// of the same rows in one transaction (2 times, as the save). On both
// dialects (argument "server"): the file judged on the processor clock, the
// server on the wall clock, as its own processes do half of the work.

#include "base/dataset/sqldataset.h"
#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <map>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
const QString RowsSql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = 1");

struct Seeded {
    std::unique_ptr<bench::BenchDatabase> where;
    QSqlDatabase db;
};

std::map<long long, Seeded>& seeded()
{
    static std::map<long long, Seeded> made;
    return made;
}

// The seeded database of each dialect; nullptr (the run marked) when it cannot be made.
QSqlDatabase* database(benchmark::State& state)
{
    Seeded& s = seeded()[state.range(0)];
    if (!s.where) {
        s.where = std::make_unique<bench::BenchDatabase>(bench::DialectOfArg(state.range(0)));
        if (s.where->Failure().isEmpty()) {
            s.db = s.where->Open(QStringLiteral("bench"));
            Transaction transaction(s.db);
            QSqlQuery q(s.db);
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
    if (!s.where->Failure().isEmpty()) {
        state.SkipWithError(qPrintable(s.where->Failure()));
        return nullptr;
    }
    return &s.db;
}

void BareSelect(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    bench::BareSelectRuns(state, *where, RowsSql, Rows);
}
BENCHMARK(BareSelect)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DataSetOpen(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    const QSqlDatabase db = *where;
    SqlDataSet ds(db, RowsSql);
    ds.AddCalcField(QStringLiteral("lp_idx"), FieldType::Integer);
    ds.SetIndexFieldNames(QStringLiteral("lp"));
    for (auto _ : state) {
        ds.Close();
        ds.Open();
        if (ds.RecordCount() != Rows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(DataSetOpen)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("DataSetOpen/server:0", "BareSelect/server:0", 1.2);
VORLIX_BUDGET("DataSetOpen/server:1", "BareSelect/server:1", 1.2, bench::Clock::Wall);

// The floor of the save: every row's value1 by one prepared UPDATE, in one transaction.
void UpdateLoop(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    const QSqlDatabase db = *where;
    std::vector<std::pair<int, double>> rows;
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT id, value1 FROM m_values WHERE p_id = 1"));
        while (q.next())
            rows.emplace_back(q.value(0).toInt(), q.value(1).toDouble());
    }
    double step = 0;
    for (auto _ : state) {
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
BENCHMARK(UpdateLoop)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DataSetSaveAllChanged(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    const QSqlDatabase db = *where;
    SqlDataSet ds(db, RowsSql);
    ds.SetUpdateTable(QStringLiteral("m_values"));
    ds.Open();
    Field& value = ds.FieldByName(QStringLiteral("value1"));
    double step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step += 1;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            value.SetValue(value.AsFloat() + step);
            ds.Post();
        }
        state.ResumeTiming();
        if (!ds.ApplyUpdates())
            state.SkipWithError(ds.LastError().toStdString().c_str());
    }
}
BENCHMARK(DataSetSaveAllChanged)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("DataSetSaveAllChanged/server:0", "UpdateLoop/server:0", 2);
VORLIX_BUDGET("DataSetSaveAllChanged/server:1", "UpdateLoop/server:1", 2, bench::Clock::Wall);

// The rows DataSetSaveNewRows appends, written by one prepared INSERT in one transaction.
void InsertLoop(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    const QSqlDatabase db = *where;
    for (auto _ : state) {
        {
            Transaction transaction(db);
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO m_values (p_id, lp, description, value1) VALUES (2, ?, ?, ?)"));
            for (int i = 1; i <= Rows; ++i) {
                q.bindValue(0, i * 10000);
                q.bindValue(1, QStringLiteral("Nowy %1").arg(i));
                q.bindValue(2, 0.5 * i);
                if (!q.exec())
                    state.SkipWithError("insert failed");
            }
            if (!transaction.Commit())
                state.SkipWithError("commit failed");
        }
        state.PauseTiming();
        ExecSql(db, QStringLiteral("DELETE FROM m_values WHERE p_id = 2"));
        state.ResumeTiming();
    }
}
BENCHMARK(InsertLoop)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DataSetSaveNewRows(benchmark::State& state)
{
    const QSqlDatabase* where = database(state);
    if (!where)
        return;
    const QSqlDatabase db = *where;
    SqlDataSet ds(db, QStringLiteral("SELECT * FROM m_values WHERE p_id = 2"));
    ds.SetUpdateTable(QStringLiteral("m_values"));
    ds.Open();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 1; i <= Rows; ++i) {
            ds.Append();
            ds.FieldByName(QStringLiteral("p_id")).SetValue(2);
            ds.FieldByName(QStringLiteral("lp")).SetValue(i * 10000);
            ds.FieldByName(QStringLiteral("description")).SetValue(QStringLiteral("Nowy %1").arg(i));
            ds.FieldByName(QStringLiteral("value1")).SetValue(0.5 * i);
            ds.Post();
        }
        state.ResumeTiming();
        if (!ds.ApplyUpdates())
            state.SkipWithError(ds.LastError().toStdString().c_str());
        state.PauseTiming();
        ExecSql(db, QStringLiteral("DELETE FROM m_values WHERE p_id = 2"));
        ds.Open();
        state.ResumeTiming();
    }
}
BENCHMARK(DataSetSaveNewRows)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("DataSetSaveNewRows/server:0", "InsertLoop/server:0", 2);
VORLIX_BUDGET("DataSetSaveNewRows/server:1", "InsertLoop/server:1", 2, bench::Clock::Wall);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv);
    seeded().clear(); // the connections go before the application
    return failed;
}
