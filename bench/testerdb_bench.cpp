// Reading 10,000 result rows of a Megger PAT 450 file through the reader
// child, against an in-process select of the same rows on the same file.
// Budget: within 2 times the in-process select, measured in the same run.

#include "base/memorytuning.h"
#include "base/readerprocess.h"
#include "pat/testerfile.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
const QString Statement = QStringLiteral(
    "SELECT TestResultIndex, IndividualTestIndex, Subtype, Measurement, Result, TestLimit, VisualFailureCode, Number "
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
            { 2 + i % 5, QStringLiteral("%1 MΩ").arg(100 + i % 400), i % 5, 1, i % 3, 0.5 * (i % 7), 1 + i / 5,
                i % 11 ? QVariant(0) : QVariant() });
    }
    if (!writer->Commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(writer->Error()));
        return {};
    }
    return path;
}

double inProcessMs(const QString& path, std::size_t* count)
{
    QElapsedTimer clock;
    clock.start();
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
    *count = rows.size();
    return clock.nsecsElapsed() / 1e6;
}

double childMs(const QString& path, std::size_t* count)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<TesterRow> rows;
    QString problem;
    if (!TesterFile::Read(path, Statement, {}, &rows, &problem))
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    *count = rows.size();
    return clock.nsecsElapsed() / 1e6;
}

double rawMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    const ReaderOutput out = RunReader(QStringLiteral("sqlite"), path, { Statement });
    return clock.nsecsElapsed() / 1e6 + 0 * double(out.rows.size());
}

// CPU time of this process and of its waited-for children: the work
// itself, without the waits for a processor of a busy machine.
double cpuMs()
{
    double total = 0;
    for (const int who : { RUSAGE_SELF, RUSAGE_CHILDREN }) {
        rusage u {};
        getrusage(who, &u);
        total += (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    }
    return total;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    if (path.isEmpty())
        return 1;
    std::vector<double> floor;
    std::vector<double> child;
    std::vector<double> raw;
    std::vector<double> floorCpu;
    std::vector<double> childCpu;
    std::size_t floorRows = 0;
    std::size_t childRows = 0;
    for (int run = 0; run < 15; ++run) {
        double cpu = cpuMs();
        floor.push_back(inProcessMs(path, &floorRows));
        floorCpu.push_back(cpuMs() - cpu);
        cpu = cpuMs();
        child.push_back(childMs(path, &childRows));
        childCpu.push_back(cpuMs() - cpu);
        raw.push_back(rawMs(path));
    }
    const double f = median(floor);
    const double c = median(child);
    std::printf("rows: in-process %zu, reader child %zu\n", floorRows, childRows);
    std::printf("in-process select: %.1f ms (median of 15)\n", f);
    std::printf("reader child:      %.1f ms (median of 15)\n", c);
    std::printf("  of which the child's run and the frames: %.1f ms\n", median(raw));
    // On a busy machine the medians carry the waits for a processor; the
    // fastest runs show the work itself.
    const double fm = *std::min_element(floor.begin(), floor.end());
    const double cm = *std::min_element(child.begin(), child.end());
    std::printf("fastest runs: in-process %.1f ms, reader child %.1f ms, ratio %.2f\n", fm, cm, cm / fm);
    std::printf("cpu (with the child's): in-process %.1f ms, reader child %.1f ms, ratio %.2f\n", median(floorCpu),
        median(childCpu), median(childCpu) / median(floorCpu));
    std::printf("ratio: %.2f (budget 2.00) %s\n", c / f, c <= 2 * f ? "within" : "OVER");
    return floorRows == std::size_t(Rows) && childRows == std::size_t(Rows) && c <= 2 * f ? 0 : 2;
}
