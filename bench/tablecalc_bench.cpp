// "Przelicz tabelę pomiarową" on a table of 10,000 result rows (SWZ,
// devices read from the catalogue): every row's verdict computed again
// with the grid's controls off. Beside it, the bare walk over the same rows
// as the floor. Budget: under 100 ms.

#include "database/database.h"
#include "database/schemascripts.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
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


// One protocol opened for all runs, as the editor holds it.
TPData& opened()
{
    Fixture& f = fixture();
    static TPData data(*f.module, f.settings);
    static bool open = [] {
        data.ProtId = fixture().protId;
        return data.OpenProtocol(true);
    }();
    (void)open;
    return data;
}

void WalkFloor(benchmark::State& state)
{
    TPData& data = opened();
    SqlDataSet& rows = *data.m_values_client;
    if (rows.RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    for (auto _ : state) {
        rows.DisableControls();
        int n = 0;
        for (rows.First(); !rows.Eof(); rows.Next())
            ++n;
        rows.EnableControls();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(WalkFloor)->Unit(benchmark::kMillisecond);

void RecalculateTable10000(benchmark::State& state)
{
    TPData& data = opened();
    SqlDataSet& rows = *data.m_values_client;
    if (rows.RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    for (auto _ : state)
        RecalculateTable(data);
    // The seeded verdicts ("Tak") were computed anew.
    int judged = 0;
    for (int r = 0; r < rows.RecordCount(); ++r)
        judged += rows.ValueAt(r, rows.FieldByName(QStringLiteral("result")).Index()).toString() != QLatin1String("Tak");
    if (judged == 0)
        state.SkipWithError("no row judged");
}
BENCHMARK(RecalculateTable10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
