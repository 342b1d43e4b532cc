// Opening a 10,000-row protocol's result rows through the dataset layer,
// against a bare select of the same rows; and saving them all changed.

#include "base/dataset/sqldataset.h"
#include "database/schemascripts.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
const QString RowsSql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = 1");

QSqlDatabase database()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("bench.mdb")));
        db.open();
        Transaction transaction(db);
        QString error;
        RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error);
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, symbol, "
                           "result, value1, value2, value3, value4, value5, string1, isgroup, struct_id) "
                           "VALUES (?, ?, 1, 4, ?, ?, ?, 'pozytywna', ?, ?, ?, 230, 0.4, 'B16', 0, 7)"));
        for (int i = 1; i <= Rows; ++i) {
            q.addBindValue(QString::number(i));
            q.addBindValue(i * 10000);
            q.addBindValue(QStringLiteral("Gniazdo %1").arg(i));
            q.addBindValue(QStringLiteral("Obwód %1").arg(i % 40));
            q.addBindValue(QStringLiteral("G%1").arg(i));
            q.addBindValue(0.1 * i);
            q.addBindValue(i % 7 == 0 ? QVariant() : QVariant(1.5 * i));
            q.addBindValue(3.0);
            q.exec();
        }
        transaction.Commit();
    }
    return QSqlDatabase::database(QStringLiteral("bench"));
}

void BareSelect(benchmark::State& state)
{
    const QSqlDatabase db = database();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(RowsSql);
        const int columns = q.record().count();
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList values;
            values.reserve(columns);
            for (int i = 0; i < columns; ++i)
                values << q.value(i);
            rows.push_back(std::move(values));
        }
        benchmark::DoNotOptimize(rows);
        if (rows.size() != Rows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BareSelect)->Unit(benchmark::kMillisecond);

void DataSetOpen(benchmark::State& state)
{
    const QSqlDatabase db = database();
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
BENCHMARK(DataSetOpen)->Unit(benchmark::kMillisecond);

void DataSetSaveAllChanged(benchmark::State& state)
{
    const QSqlDatabase db = database();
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
BENCHMARK(DataSetSaveAllChanged)->Unit(benchmark::kMillisecond);

void DataSetSaveNewRows(benchmark::State& state)
{
    const QSqlDatabase db = database();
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
BENCHMARK(DataSetSaveNewRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
