// Tester files that the reader child or the protocol module handles, each
// against a bare prepared insert of the same rows in one transaction on a
// database file, in the same run:
//  - a Macrotest G3 archive of 10,000 measurements into a transfer (and the
//    reader child's own unpacking and sheet reading, measured alone);
//  - a PAT-10 file of 10,000 appliances into one protocol;
//  - a Metrel ES Manager project of 10,000 results into a transfer (and the
//    reader child's unpacking alone).
// Budgets: each import within 3 times its insert loop, plus for the .zst
// and the .padfx the reader child's own part once (that reading is the
// child's work, which a bare insert does not do). Every benchmark is timed
// on the processor clock of this process and its reader children.

#include "base/memorytuning.h"
#include "base/prompt.h"
#include "base/xlsreader.h"
#include "base/zipentry.h"
#include "benchdatabase.h"
#include "budget.h"
#include "database/database.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfilereader.h"
#include "transfers/padfximport.h"
#include "transfers/pat10import.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A file of Rows measurements, written into the folder by one of the fixtures' scripts.
QString scriptFile(const char* script, const char* name)
{
    const QString path = folder().filePath(QLatin1String(name));
    if (!QFile::exists(path))
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(VORLIX_SOURCE_DIR "/tests/fixtures/transfers/") + QLatin1String(script), path,
                QString::number(Rows) });
    return path;
}

QString archiveFile()
{
    return scriptFile("make-macrotest-zst.py", "pomiary.zst");
}

// One appliance a line: a protective-conductor and an insulation test and the verdicts.
QString pat10File()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    path = folder().filePath(QStringLiteral("pat10.txt"));
    QByteArray text
        = "Lp.\tBank\tKomórka\tType\tOcena\tVisual\tRPE\tIRPE\tLimit\tt\tRISO\tUISO\tLIMIT\tt\tISUB\tLimit"
          "\tt\tID\tID Limit\tt\tIT\tIT Limit\tt\tRETEST\tTIMESTAMP\r\n";
    for (int i = 0; i < Rows; ++i)
        text += QStringLiteral(
            "%1\t%2\t%3\tI\tPASS\tPASS\t0.05\t200mA\t0.3\t5\t200\t500V\t1\t5\t---\t\t\t\t\t\t\t\t\t12\t"
            "2024-01-31 10:00:00\r\n")
                    .arg(i + 1)
                    .arg(1 + i / 100)
                    .arg(1 + i % 100)
                    .toUtf8();
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// The prepared insert loop of `rows` rows, bound by `bind`, on a fresh database, timed alone.
template <class Bind> void bareLoop(benchmark::State& state, const QString& sql, int rows, Bind bind)
{
    for (auto _ : state) {
        auto database = std::make_unique<bench::BenchDatabase>(Dialect::File);
        QSqlDatabase db = database->Open(QStringLiteral("bare"));
        {
            bench::ManualTimer timer(state);
            Transaction transaction(db);
            QSqlQuery q(db);
            q.prepare(sql);
            for (int i = 0; i < rows; ++i) {
                bind(q, i);
                q.exec();
            }
            transaction.Commit();
        }
        db = QSqlDatabase();
        database.reset();
    }
}

void ZstBareInsert(benchmark::State& state)
{
    bareLoop(state,
        QStringLiteral(
            "INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, description, "
            "Value_Riso, Value_Uiso, struct_level1_num, struct_level2_num, struct_level3_num) VALUES "
            "(1, 3, 'RI-TNS', ?, 'Gniazdo', 550, 500, ?, ?, ?)"),
        Rows, [](QSqlQuery& q, int i) {
            const int a = 1 + i / 400, b = 1 + (i / 20) % 20, c = 1 + i % 20;
            q.addBindValue(QStringLiteral("%1/%2/%3").arg(a).arg(b).arg(c));
            q.addBindValue(a);
            q.addBindValue(b);
            q.addBindValue(c);
        });
}
BENCHMARK(ZstBareInsert)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The reader child's part: the entry unpacked and both sheets read.
void ZstChildRead(benchmark::State& state)
{
    const QString path = archiveFile();
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        QByteArray bytes;
        QString error;
        ReadArchiveEntry(path, QStringLiteral("Data"), &bytes, &error);
        const QString workbook = folder().filePath(QStringLiteral("Data"));
        QFile f(workbook);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        std::vector<SheetRow> rows;
        ReadProblem problem;
        ReadXlsRows(workbook, QStringLiteral("Sheet1"), &rows, &problem);
        if (rows.size() != Rows)
            state.SkipWithError("not every row was read");
        ReadXlsRows(workbook, QStringLiteral("Sheet2"), &rows, &problem);
    }
}
BENCHMARK(ZstChildRead)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The database module on a fresh database file, its session started.
struct Module {
    Module()
        : database(Dialect::File)
    {
        settings.StorePath = database.Path(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        database.Connect(*module);
    }
    bench::BenchDatabase database;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
};

void ZstImport(benchmark::State& state)
{
    const QString path = archiveFile();
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        auto m = std::make_unique<Module>();
        auto store = std::make_unique<TDataTransfers>(*m->module);
        int stored = 0;
        {
            bench::ManualTimer timer(state);
            stored = ReadMeterFile(*store, MeterFileReaders::Standard(), path, 7, QStringLiteral("PL"));
        }
        if (stored != Rows)
            state.SkipWithError("not every row was stored");
        store.reset();
        m.reset();
    }
}
BENCHMARK(ZstImport)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
VORLIX_BUDGET("ZstImport/iterations:10/manual_time",
    bench::Floor("ZstBareInsert/iterations:10/manual_time")
        .Plus("ZstChildRead/iterations:10/manual_time", 1.0 / 3),
    3, bench::Clock::Manual);

// The same m_values rows the import writes: a heading, two tests and the verdicts per appliance.
void Pat10BareInsert(benchmark::State& state)
{
    const char* circuits[] = { "Urządzenie", "Oględziny zewnętrzne", "Rezystancja przewodu PE (200mA)",
        "Rezystancja izolacji (500V)", "Ocena końcowa " };
    bareLoop(state,
        QStringLiteral(
            "INSERT INTO m_values (p_id, type_id, lp, isgroup, circuit, value1, value2, string1, string2, "
            "result) VALUES (1, 22, ?, ?, ?, ?, ?, ?, ?, 'pozytywny')"),
        Rows * 5, [&](QSqlQuery& q, int i) {
            const int kind = i % 5;
            q.addBindValue(i + 1);
            q.addBindValue(kind == 0 ? 1 : 0);
            q.addBindValue(QString::fromUtf8(circuits[kind]));
            q.addBindValue(kind == 2 ? QVariant(0.05) : kind == 3 ? QVariant(200) : QVariant());
            q.addBindValue(kind == 2 ? QVariant(0.3) : kind == 3 ? QVariant(1) : QVariant());
            q.addBindValue(kind == 2 ? QVariant(QStringLiteral("Ohm"))
                    : kind == 3      ? QVariant(QStringLiteral("MOhm"))
                                     : QVariant());
            q.addBindValue(kind == 2 ? QVariant(QStringLiteral("<="))
                    : kind == 3      ? QVariant(QStringLiteral(">="))
                                     : QVariant());
        });
}
BENCHMARK(Pat10BareInsert)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

class AnswerNo : public SilentPrompt
{
public:
    int ask(Icon, const QString&, int, int) override { return No; }
};

void Pat10Import(benchmark::State& state)
{
    const QString path = pat10File();
    AnswerNo oneProtocol;
    ScopedPrompt scoped(&oneProtocol);
    for (auto _ : state) {
        auto m = std::make_unique<Module>();
        m->module->LoadTableTitles();
        QStringList made;
        {
            bench::ManualTimer timer(state);
            made = ImportPat10File(*m->module, m->settings, path);
        }
        if (made.size() != 1)
            state.SkipWithError("the protocol was not made");
        m.reset();
    }
}
BENCHMARK(Pat10Import)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
VORLIX_BUDGET("Pat10Import/iterations:10/manual_time", "Pat10BareInsert/iterations:10/manual_time", 3,
    bench::Clock::Manual);

// 100 objects of 100 insulation results.
QString padfxFile()
{
    return scriptFile("make-metrel-padfx.py", "baza.padfx");
}

void PadfxBareInsert(benchmark::State& state)
{
    bareLoop(state,
        QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, description, notes, Value_Riso, "
                       "Value_Uiso, struct_level1_num) VALUES (1, -1, ?, 'Pomiar Riso', ?, 500, ?)"),
        Rows, [](QSqlQuery& q, int i) {
            q.addBindValue(QStringLiteral("Obwód %1 / IZOL").arg(1 + i / 100));
            q.addBindValue(i % 100 + 0.5);
            q.addBindValue(1 + i / 100);
        });
}
BENCHMARK(PadfxBareInsert)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void PadfxChildRead(benchmark::State& state)
{
    const QString path = padfxFile();
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        QByteArray bytes;
        QString error;
        if (!ReadArchiveEntry(path, QStringLiteral("DataSource.padf"), &bytes, &error))
            state.SkipWithError("the entry was not unpacked");
    }
}
BENCHMARK(PadfxChildRead)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The whole read without the database: unpacking, the document and the walk.
void PadfxRead(benchmark::State& state)
{
    const QString path = padfxFile();
    for (auto _ : state) {
        bench::ManualTimer timer(state);
        PadfxFile file;
        QString problem;
        if (!ReadPadfxFile(path, PadfxMode::Import, &file, &problem) || file.readings.size() != Rows)
            state.SkipWithError("the file was not read");
    }
}
BENCHMARK(PadfxRead)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void PadfxImport(benchmark::State& state)
{
    const QString path = padfxFile();
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        auto m = std::make_unique<Module>();
        auto store = std::make_unique<TDataTransfers>(*m->module);
        bool stored = false;
        {
            bench::ManualTimer timer(state);
            stored = ImportPadfxFile(*store, path);
        }
        QSqlQuery q(m->module->Connection());
        if (!stored || !q.exec(QStringLiteral("SELECT COUNT(*) FROM transfers_values")) || !q.next()
            || q.value(0).toInt() != Rows)
            state.SkipWithError("not every result was stored");
        q = QSqlQuery();
        store.reset();
        m.reset();
    }
}
BENCHMARK(PadfxImport)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
VORLIX_BUDGET("PadfxImport/iterations:10/manual_time",
    bench::Floor("PadfxBareInsert/iterations:10/manual_time")
        .Plus("PadfxChildRead/iterations:10/manual_time", 1.0 / 3),
    3, bench::Clock::Manual);

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
