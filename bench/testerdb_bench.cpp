// Reading 10,000 result rows of a Megger PAT 450 file through the reader
// child, against an in-process select of the same rows on the same file.
// Budget: within 2 times the in-process select, measured in the same run on
// the processor clock of this process and its reader children (the child's
// own work counts). The child's run and frames alone are printed beside it.

#include "base/memorytuning.h"
#include "base/readerprocess.h"
#include "budget.h"
#include "pat/testerfile.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
const QString Statement = QStringLiteral("SELECT TestResultIndex, IndividualTestIndex, Subtype, Measurement, "
                                         "Result, TestLimit, VisualFailureCode, Number "
                                         "FROM IndividualTestResult ORDER BY TestResultIndex, Number");

QString makeFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pat450.db"));
    QString problem;
    auto writer = OpenPat450Database(path, TSettings(), &problem);
    if (!writer) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return {};
    }
    for (int i = 0; i < Rows; ++i) {
        writer->Exec(QStringLiteral("INSERT INTO IndividualTestResult VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { 2 + i % 5, QStringLiteral("%1 MΩ").arg(100 + i % 400), i % 5, 1, i % 3, 0.5 * (i % 7),
                1 + i / 5, i % 11 ? QVariant(0) : QVariant() });
    }
    if (!writer->Commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(writer->Error()));
        return {};
    }
    return path;
}

// The tester file, written once for the run; empty (the run marked) when it could not be.
QString testerFile(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const QString path = makeFile(dir);
    if (path.isEmpty())
        state.SkipWithError("could not write the tester file");
    return path;
}

void InProcessSelect(benchmark::State& state)
{
    const QString path = testerFile(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        std::vector<QVariantList> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.open();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(Statement);
            const int columns = q.record().count();
            while (q.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(q.isNull(c) ? QVariant() : q.value(c));
                rows.push_back(std::move(row));
            }
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
        if (rows.size() != size_t(Rows))
            state.SkipWithError("not every row was read");
    }
}
BENCHMARK(InProcessSelect)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();

void ReaderChildRead(benchmark::State& state)
{
    const QString path = testerFile(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        std::vector<TesterRow> rows;
        QString problem;
        if (!TesterFile::Read(path, Statement, {}, &rows, &problem) || rows.size() != size_t(Rows))
            state.SkipWithError(problem.isEmpty() ? "not every row was read" : qPrintable(problem));
    }
}
BENCHMARK(ReaderChildRead)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();
VORLIX_BUDGET("ReaderChildRead/min_time:2.000/manual_time", "InProcessSelect/min_time:2.000/manual_time", 2, bench::Clock::Manual);

// The child's run and its frames, without the rows made from them.
void ReaderChildRunAlone(benchmark::State& state)
{
    const QString path = testerFile(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        const ReaderOutput out = RunReader(QStringLiteral("sqlite"), path, { Statement });
        benchmark::DoNotOptimize(out.rows.size());
    }
}
BENCHMARK(ReaderChildRunAlone)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
