// Importing a Fluke Connect export of 10,000 lines into a new transfer on a
// database file, against a bare prepared insert of the same readings in one
// transaction plus a bare read of the file (its lines split at the tabs,
// each reading's number taken). Budget: within 3 times that floor, as every
// import of readings, on the processor clock (the file is read in the
// process). The program's reading of the file alone is printed beside it.

#include "base/prompt.h"
#include "budget.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfilereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Lines = 10000;

// Made on the first call and removed with its contents at the end of the program. The export, the
// databases and the settings file all lie in it.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// 20 boards of 25 circuits of 20 sockets, the five tests of the tester in turn.
QString exportFile()
{
    // Set on the first call; later calls return the same file, so the benchmarks that read it work
    // on identical bytes.
    static QString path;
    if (!path.isEmpty())
        return path;
    path = folder().filePath(QStringLiteral("fluke_connect.xls"));
    QStringList lines { QStringLiteral(
        "Capture Date\tLevel A\tDescription level A\tLevel B\tDescription level B\tLevel C\tDescription "
        "level "
        "C\tTest Function\tConfiguration\tPrimary Measurement\tSub Measurement 1\tSub Measurement 2\tSub "
        "Measurement 3\tSub Measurement 4\tSub Measurement 5\tSub Measurement 6\tRemark\tNotes\tAsset\tWork "
        "Order\tUser ID\tModel Number\tTool Name\tSerial Number") };
    // Function, primary measurement and first sub measurement. The last is empty for tests without
    // one, which still leaves its tab in the line.
    const char* tests[][3] = { { "Insulation Test", "550 MΩ", "500 V" },
        { "No Trip Loop Test", "0.45 Ω", "510 A" }, { "RCD Tripping Time Test", "23.5 ms", "" },
        { "Continuity Test", "0.12 Ω", "" }, { "Earth Ground Test", "4.5 Ω", "" } };
    for (int i = 0; i < Lines; ++i) {
        const auto& t = tests[i % 5];
        // For i = 1234 this gives board 3, circuit 12, socket 15 and the Earth Ground Test. The
        // measurement %5 lands in field 9, counted from 0, where BareSplit looks for it.
        lines << QStringLiteral(
            "12.05.2023 "
            "10:15\t%1\tRG\t%2\tObwód\t%3\tGniazdo\t%4\tL-PE\t%5\t%6\t\t\t\t\t\t\t\t\t\t\t1664FC\tFluke\t123")
                     .arg(1 + i / 500)
                     .arg(1 + (i / 20) % 25)
                     .arg(1 + i % 20)
                     .arg(QString::fromUtf8(t[0]), QString::fromUtf8(t[1]), QString::fromUtf8(t[2]));
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Joined without a newline at the end, so splitting gives the heading plus 10,000 lines and no
    // empty last one. The file is closed when f goes out of scope, before a caller opens it.
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    return path;
}

// Creates the schema in the file numbered n and leaves no connection open, so the caller opens the
// file under a connection of its own.
QString freshDatabase(int n)
{
    const QString file = folder().filePath(QStringLiteral("bench%1.mdb").arg(n));
    const QString name = QStringLiteral("schema%1").arg(n);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        Transaction transaction(db);
        QString error;
        RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error);
        transaction.Commit();
        db.close();
    }
    // Must follow the block above: Qt wants no QSqlDatabase still holding a connection when it is
    // removed.
    QSqlDatabase::removeDatabase(name);
    return file;
}

void BareInsert(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Numbers from 1001 up keep these files apart from those of FlukeConnectImport, which
        // counts from 1.
        const QString file = freshDatabase(1000 + ++n);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(file);
        db.open();
        state.ResumeTiming();
        {
            // The commit is timed along with the inserts. The block also ends the query before the
            // connection is closed and removed.
            Transaction transaction(db);
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, "
                               "description, Value_Riso, Value_Uiso, struct_level1_num, struct_level2_num, "
                               "struct_level3_num) VALUES (1, 3, 'RI-TNS', ?, 'Insulation Test, L-PE', 550, "
                               "500, ?, ?, ?)"));
            for (int i = 0; i < Lines; ++i) {
                // The values are bound by position, so their order must follow the question marks:
                // the symbol, then the three levels. Row 1234 gets 3/12/15, 3, 12 and 15.
                q.addBindValue(
                    QStringLiteral("%1/%2/%3").arg(1 + i / 500).arg(1 + (i / 20) % 25).arg(1 + i % 20));
                q.addBindValue(1 + i / 500);
                q.addBindValue(1 + (i / 20) % 25);
                q.addBindValue(1 + i % 20);
                q.exec();
            }
            transaction.Commit();
        }
        state.PauseTiming();
        db.close();
        // Lets go of the last handle, so that the name can be removed and taken again by the next
        // pass.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bare"));
        state.ResumeTiming();
    }
}
BENCHMARK(BareInsert)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor's reading: the text decoded, split into lines and fields, each
// reading's primary measurement taken as a number.
void BareSplit(benchmark::State& state)
{
    QFile f(exportFile());
    f.open(QIODevice::ReadOnly);
    // Read once ahead of the loop, so the timing covers decoding and splitting, not the disk.
    const QByteArray bytes = f.readAll();
    for (auto _ : state) {
        const QString text = QString::fromUtf8(bytes);
        double sum = 0;
        int lines = 0;
        // The views point into text and copy nothing, so text must outlive them.
        for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            const QList<QStringView> fields = line.split(QLatin1Char('\t'));
            // A line too short to hold the measurement is counted but adds nothing. "550 MΩ" is
            // cut at the space and adds 550; the heading's "Primary" is no number and adds 0.
            if (fields.size() > 9)
                sum += fields[9].split(QLatin1Char(' ')).front().toDouble();
            ++lines;
        }
        benchmark::DoNotOptimize(sum);
        // One more than Lines, for the heading.
        if (lines != Lines + 1)
            state.SkipWithError("not every line was read");
    }
}
BENCHMARK(BareSplit)->Unit(benchmark::kMillisecond)->Iterations(10);

// The program's reading of the file alone, before anything is stored.
void FlukeConnectParse(benchmark::State& state)
{
    QFile f(exportFile());
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    for (auto _ : state) {
        TransferFile file;
        ReadProblem problem;
        ReadFlukeConnectText(bytes, QStringLiteral("EN"), &file, &problem);
        // Exactly Lines here, as the heading must not become a reading.
        if (file.readings.size() != Lines)
            state.SkipWithError("not every line was read");
    }
}
BENCHMARK(FlukeConnectParse)->Unit(benchmark::kMillisecond)->Iterations(10);

void FlukeConnectImport(benchmark::State& state)
{
    const QString path = exportFile();
    SilentPrompt quiet;
    // Declared after quiet, whose address it takes, so it is destroyed while quiet still exists.
    ScopedPrompt scoped(&quiet);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass imports into a new database, so the table does not grow from one pass to the
        // next.
        const QString file = freshDatabase(++n);
        TSettings settings;
        settings.StorePath = folder().filePath(QStringLiteral("settings.ini"));
        auto module = std::make_unique<TDataProt>(settings);
        module->OpenConnection(0, file, {}, {}, {});
        auto store = std::make_unique<TDataTransfers>(*module);
        state.ResumeTiming();
        // The one call under the clock. It is given the path, so opening and reading the file
        // count too.
        const int stored = ReadMeterFile(*store, MeterFileReaders::Standard(), path, 5, QStringLiteral("EN"));
        state.PauseTiming();
        if (stored != Lines)
            state.SkipWithError("not every line was stored");
        // The store was built on the module and is destroyed before it, both outside the timing.
        store.reset();
        module.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FlukeConnectImport)->Unit(benchmark::kMillisecond)->Iterations(10);
// The floor is the sum of two benchmarks, named as registered with Iterations(10). If the insert
// took 30 ms and the split 5 ms, the import could take 105 ms.
VORLIX_BUDGET("FlukeConnectImport/iterations:10",
    bench::Floor("BareInsert/iterations:10").Plus("BareSplit/iterations:10"), 3);

} // namespace

int main(int argc, char** argv)
{
    // Qt needs an application object to load its SQL drivers; without widgets the core one is
    // enough.
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
