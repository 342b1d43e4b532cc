// A protocol folder of the other program whose TN-S insulation table holds
// 10,000 rows, built into a new protocol; against a bare prepared insert of
// the same m_values rows in one transaction and the reader child's own read
// of the table, on either dialect. Budget: within 3 times the insert plus the
// child's read once (that reading is the child's work, which a bare insert
// does not do). Timed on the processor clock of this process, its reader
// children and, on the server, of its processes that serve the database.

#include "benchdatabase.h"
#include "benchfixture.h"
#include "budget.h"

#include "../tests/outsideimport/paradoxwriter.h"
#include "../tests/outsideimport/zelkfolders.h"
#include "base/paradoxtable.h"
#include "base/prompt.h"
#include "database/database.h"
#include "outsideimport/zelkbuild.h"
#include "shell/settings.h"

#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

// Sets the size of the written table, of the bare insert and of both completeness checks, so the
// floor and the import always handle the same number of rows.
constexpr int Rows = 10000;

using bench::FreshDatabase;

// The folder, written once for the run.
const QString& Folder()
{
    // Both statics are made on the first call and last until the process ends, when the directory
    // is removed. Both callers reach this before their timer starts, so writing the table is never
    // measured.
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.filePath(QStringLiteral("P1"));
        test::WriteBytes(path + QStringLiteral("/StrTytKo.001"), test::SampleTitle().bytes);
        QList<QList<QByteArray>> rows;
        // Sixteen cells a row, in the order of the sixteen columns below. The resistances are
        // texts with units; BareInsert holds the same values as numbers in megaohms: "500M" is
        // 500, "1,5G" is 1500, "750k" is 0.75 and ">999M" is 999. A change here needs the same
        // change there.
        for (int i = 0; i < Rows; ++i)
            rows << QList<QByteArray> { QByteArray::number(i + 1), "F1", "Obwód " + QByteArray::number(i),
                "500M", "500M", "500M", "1,5G", "1,5G", "1,5G", "750k", "750k", "750k", ">999M", "1M",
                "pozyt", "0" };
        test::WriteParadox(path + QStringLiteral("/danep004.db"),
            { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "L1_L2", 6 }, { "L2_L3", 6 },
                { "L3_L1", 6 }, { "L1_PE", 6 }, { "L2_PE", 6 }, { "L3_PE", 6 }, { "L1_N", 6 }, { "L2_N", 6 },
                { "L3_N", 6 }, { "N_PE", 6 }, { "R_WYM", 6 }, { "OCENA", 5 }, { "NR_UWAG", 8 } },
            rows);
        return path;
    }();
    return folder;
}

void BareInsert(benchmark::State& state)
{
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("bare"));
        {
            // Covers the prepare, the rows and the commit; the connection was opened before it.
            bench::ManualTimer timer(state, db->ServerClock());
            Transaction transaction(c);
            QSqlQuery row(c);
            // The protocol, structure and type ids are constants, as this loop adds rows to
            // m_values alone.
            row.prepare(QStringLiteral(
                "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, symbol, "
                "value1, value2,"
                " value3, value4, value5, value6, value7, value8, value9, value10, value11, result) VALUES "
                "(1, 2, 3,"
                " ?, ?, 0, ?, 'F1', 500, 500, 500, 1500, 1500, 1500, 0.75, 0.75, 0.75, 999, 1, 'pozyt')"));
            for (int i = 0; i < Rows; ++i) {
                // Positions go in steps of 10,000 while lp_txt holds the plain number: the first
                // row gets 10000 and "1", the last 100,000,000 and "10000", still within an int.
                row.addBindValue((i + 1) * 10000);
                row.addBindValue(QString::number(i + 1));
                row.addBindValue(QStringLiteral("Obwód %1").arg(i));
                row.exec();
            }
            transaction.Commit();
        }
        // The handle is let go before the database object that opened the connection.
        c = QSqlDatabase();
        db.reset();
    }
}
BENCHMARK(BareInsert)->Apply(bench::OnBothDialects)->Iterations(10);

// Measures the table read on its own, as the second part of the import's floor. No database is
// involved, so the timer gets no server clock.
void ChildRead(benchmark::State& state)
{
    const QString path = Folder() + QStringLiteral("/danep004.db");
    for (auto _ : state) {
        // Declared first in the body, so it ends last and freeing the table is timed too.
        bench::ManualTimer timer(state);
        ParadoxTable table;
        QString problem;
        // A read that stopped early would make the floor too low, so the row count is checked as
        // well as the result.
        if (!ReadParadoxTable(path, &table, &problem) || table.rows.size() != size_t(Rows))
            state.SkipWithError("the table was not read whole");
    }
}
// Not run per dialect, so its name has no "server:" part and both budgets below use this one run.
BENCHMARK(ChildRead)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void FolderIntoProtocol(benchmark::State& state)
{
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        TSettings settings;
        settings.StorePath = db->Path(QStringLiteral("settings.ini"));
        settings.LoginMode = 1;
        auto module = std::make_unique<TDataProt>(settings);
        db->Connect(*module);
        // Done before the timer starts, like the connection and the title, so only the build
        // itself is measured.
        module->RefreshProtocolList(QString(), false, false, true);
        TZelkBuild build(*module, settings);
        build.DataFolder = Folder();
        build.Title = *zelk::ReadTitleFile(Folder());
        // Lives outside the timed block because the check below needs it; an id of 0 or less
        // counts as a failed build.
        int id = 0;
        {
            bench::ManualTimer timer(state, db->ServerClock());
            id = build.OKBtnClick();
        }
        // Only rows of the new protocol are counted, so others in the database could not hide a
        // loss.
        const auto count = SelectValue(module->Connection(),
            QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p"), { { QStringLiteral("p"), id } });
        if (id <= 0 || !count || count->toInt() != Rows)
            state.SkipWithError("not every row was written");
        // The module is connected to the database, so it goes first.
        module.reset();
        db.reset();
    }
}
BENCHMARK(FolderIntoProtocol)->Apply(bench::OnBothDialects)->Iterations(10);
// The factor 3 applies to the whole floor, so a third of the child's read comes out as one read.
// With an insert of 90 ms and a read of 30 ms the floor is 100 and the limit 300, which is 3 × 90
// + 30.
VORLIX_BUDGET("FolderIntoProtocol/server:0/iterations:10/manual_time",
    bench::Floor("BareInsert/server:0/iterations:10/manual_time")
        .Plus("ChildRead/iterations:10/manual_time", 1.0 / 3),
    3, bench::Clock::Manual);
VORLIX_BUDGET("FolderIntoProtocol/server:1/iterations:10/manual_time",
    bench::Floor("BareInsert/server:1/iterations:10/manual_time")
        .Plus("ChildRead/iterations:10/manual_time", 1.0 / 3),
    3, bench::Clock::Manual);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
