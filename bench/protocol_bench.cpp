// A protocol of 10,000 result rows: opened into the protocol data module
// (all seven datasets, with the record lock) against a bare select of the
// same rows, and saved with every row changed.

#include "database/database.h"
#include "database/schemascripts.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

struct Fixture {
    QTemporaryDir dir;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;

    Fixture()
    {
        const QString file = dir.filePath(QStringLiteral("bench.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(file);
            db.open();
            Transaction transaction(db);
            QString error;
            RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error);
            QSqlQuery q(db);
            q.exec(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, net_id, voltage_uo) "
                                  "VALUES ('1', 1, 4, 2, 230)"));
            protId = q.lastInsertId().toInt();
            q.exec(
                QStringLiteral("INSERT INTO prot_struct (prot_id, type, description) VALUES (%1, 1000, 'R')")
                    .arg(protId));
            q.exec(QStringLiteral(
                "INSERT INTO prot_struct (prot_id, type, description, parent_node_type) VALUES "
                "(%1, 4, 'SWZ', 1000)")
                       .arg(protId));
            q.prepare(QStringLiteral("INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, "
                                     "symbol, result, value1, "
                                     "value2, value3, value4, value5, string1, isgroup) VALUES (?, ?, ?, 4, "
                                     "?, ?, ?, 'Tak', ?, ?, ?, "
                                     "230, 0.4, 'B16', 0)"));
            for (int i = 1; i <= Rows; ++i) {
                q.addBindValue(QString::number(i));
                q.addBindValue(i * 10000);
                q.addBindValue(protId);
                q.addBindValue(QStringLiteral("Gniazdo %1").arg(i));
                q.addBindValue(QStringLiteral("Obwód %1").arg(i % 40));
                q.addBindValue(QStringLiteral("G%1").arg(i));
                q.addBindValue(0.1 * i);
                q.addBindValue(i % 7 == 0 ? QVariant() : QVariant(1.5 * i));
                q.addBindValue(3.0);
                q.exec();
            }
            transaction.Commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        settings.StorePath = dir.filePath(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        module->OpenConnection(0, file, {}, {}, {});
        module->StartSession();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BareSelect(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString sql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = %1").arg(f.protId);
    for (auto _ : state) {
        QSqlQuery q(f.module->Connection());
        q.setForwardOnly(true);
        q.exec(sql);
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

void OpenProtocol(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        TPData data(*f.module, f.settings);
        data.ProtId = f.protId;
        if (!data.OpenProtocol(true) || data.m_values_client->RecordCount() != Rows)
            state.SkipWithError("protocol not opened whole");
    }
}
BENCHMARK(OpenProtocol)->Unit(benchmark::kMillisecond);

void SaveAllRowsChanged(benchmark::State& state)
{
    Fixture& f = fixture();
    TPData data(*f.module, f.settings);
    data.ProtId = f.protId;
    if (!data.OpenProtocol(true) || data.m_values_client->RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    SqlDataSet& rows = *data.m_values_client;
    Field& value = rows.FieldByName(QStringLiteral("value1"));
    double step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step += 1;
        data.NoCalculation = true;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            rows.Edit();
            value.SetValue(value.AsFloat() + step);
            rows.Post();
        }
        data.NoCalculation = false;
        state.ResumeTiming();
        if (!data.SaveProtocol() || rows.ChangeCount() != 0)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveAllRowsChanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
