// Amprobe results into appliance protocols: 1,000 tester lines of ten steps
// (10,000 tester records) against a plain prepared INSERT loop of the same
// protocol, node and result rows in one transaction, in the same run, each
// on a fresh database, on either dialect (argument "server"). Budget: within
// 3 times the loop, timed on the processor clock of this process and, on the
// server, of its processes that serve the database.

#include "benchdatabase.h"
#include "benchfixture.h"
#include "budget.h"

#include "base/appservices.h"
#include "base/memorytuning.h"
#include "database/database.h"
#include "pat/patimport.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

// Both benchmarks take their size from these two constants, so the loop and the import stay
// comparable when either changes. StepsPerLine must be even: makeLines adds steps in pairs, so 11
// would give 5 pairs, or 10 steps, while insertLoop would write 11 rows.
constexpr int Lines = 1000;
constexpr int StepsPerLine = 10;

std::vector<QStringList> makeLines()
{
    std::vector<QStringList> lines;
    for (int i = 0; i < Lines; ++i) {
        QStringList line { QStringLiteral("K-%1").arg(i % 50), QStringLiteral("A-%1").arg(i), "S", "L", "D",
            "Jan", "15.03.2019 14:22:05", "T", "Typ", "PCI" };
        // A pass adds nine fields: five for the RPE step and four for the RISO step. Five passes
        // after the ten leading fields make 55, with the RPE reading rising from 0.1 to 0.14.
        for (int s = 0; s < StepsPerLine / 2; ++s)
            line << "RPE_STEP" << QString::number(0.1 + s * 0.01) << "0.3"
                 << ""
                 << ""
                 << "RISO_STEP"
                 << ">299MOHM"
                 << "1"
                 << "";
        // Pads a short line with null strings up to the full field count; a line already that long
        // is left as it is.
        while (line.size() < AmprobeField::Count)
            line << QString();
        lines.push_back(line);
    }
    return lines;
}

// The rows the import writes, by plain prepared inserts; false with the run marked when a statement fails.
bool insertLoop(benchmark::State& state, const QSqlDatabase& db)
{
    Transaction transaction(db);
    QSqlQuery prot(db), node(db), row(db);
    // RETURNING hands back the new key with the insert itself, so the statement yields a row and
    // needs next() before the id can be read.
    prot.prepare(QStringLiteral(
        "INSERT INTO prot (kind_id, kind_filter, number_text, meas_date, customer_id, object_id) "
        "VALUES (22, 22, ?, ?, 1, 1) RETURNING id"));
    node.prepare(QStringLiteral("INSERT INTO prot_struct (prot_id, description, type) VALUES (?, ?, ?)"));
    row.prepare(
        QStringLiteral("INSERT INTO m_values (p_id, type_id, lp, isgroup, circuit, value1, value2, string1, "
                       "string2, result) VALUES (?, 22, ?, 0, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < Lines; ++i) {
        // Values bind by position, so their order must follow the placeholders; after exec() the
        // next addBindValue starts again at the first one.
        prot.addBindValue(QString::number(i));
        prot.addBindValue(QStringLiteral("2019-03-15 00:00:00"));
        if (!prot.exec() || !prot.next()) {
            state.SkipWithError(qPrintable(prot.lastError().text()));
            return false;
        }
        const int id = prot.value(0).toInt();
        for (const char* description : { "Wyniki pomiarów", "PAT" }) {
            node.addBindValue(id);
            node.addBindValue(QString::fromUtf8(description));
            node.addBindValue(22);
            node.exec();
        }
        for (int s = 0; s < StepsPerLine; ++s) {
            row.addBindValue(id);
            row.addBindValue((s + 1) * 10000);
            row.addBindValue(QStringLiteral("Ciągłość przewodu PE"));
            row.addBindValue(0.1);
            row.addBindValue(0.3);
            row.addBindValue(QStringLiteral("Ohm"));
            row.addBindValue(QStringLiteral("<="));
            row.addBindValue(QStringLiteral("Tak"));
            row.exec();
        }
    }
    // Only one row of the last RETURNING insert was fetched, so that statement is still active.
    // SQLite refuses to commit while a write statement is in progress, hence the finish first.
    prot.finish();
    return transaction.Commit();
}

void InsertLoop(benchmark::State& state)
{
    for (auto _ : state) {
        auto db = bench::FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("floor"));
        bool written = false;
        {
            // The timer covers just this block: preparing, inserting and committing count, while
            // creating and dropping the database do not.
            bench::ManualTimer timer(state, db->ServerClock());
            written = insertLoop(state, c);
        }
        // Qt expects no live handle when a connection is removed, so this copy is emptied before
        // its database goes.
        c = QSqlDatabase();
        db.reset();
        if (!written)
            break;
    }
}
BENCHMARK(InsertLoop)->Apply(bench::OnBothDialects)->Iterations(10);

void AmprobeImport(benchmark::State& state)
{
    const std::vector<QStringList> lines = makeLines();
    NullAppServices services;
    for (auto _ : state) {
        auto db = bench::FreshDatabase(state);
        if (!db)
            break;
        TSettings settings;
        settings.StorePath = db->Path(QStringLiteral("settings.ini"));
        settings.LoadFromRegistry();
        auto module = std::make_unique<TDataProt>(settings);
        if (!db->Connect(*module) || !module->LoadTableTitles() || !module->protlist_sql->Open()) {
            state.SkipWithError("cannot connect");
            break;
        }
        PatImportOutcome outcome;
        {
            bench::ManualTimer timer(state, db->ServerClock());
            // The callback turns line i into a plan inside the timed block, so parsing counts
            // towards the import although the plain loop has no such work.
            outcome = RunPatImport(
                *module, settings, services, Lines, [&](int i, PatProtocolPlan* plan, QString*) {
                    *plan = AmprobePlan(lines[size_t(i)], settings);
                    return 1;
                });
        }
        // Requiring one id per line keeps an import that stopped early from passing as a fast one.
        if (!outcome.error.isEmpty() || outcome.ids.size() != Lines)
            state.SkipWithError(
                outcome.error.isEmpty() ? "not every protocol was made" : qPrintable(outcome.error));
        // The module goes before the database it is connected to.
        module.reset();
        db.reset();
    }
    state.counters["records"] = Lines * StepsPerLine;
}
BENCHMARK(AmprobeImport)->Apply(bench::OnBothDialects)->Iterations(10);
// The names must match the registered ones exactly, so changing Iterations(10) means changing
// these strings too. With a factor of 3, a loop of 100 ms allows the import 300 ms.
VORLIX_BUDGET("AmprobeImport/server:0/iterations:10/manual_time",
    "InsertLoop/server:0/iterations:10/manual_time", 3, bench::Clock::Manual);
VORLIX_BUDGET("AmprobeImport/server:1/iterations:10/manual_time",
    "InsertLoop/server:1/iterations:10/manual_time", 3, bench::Clock::Manual);

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
