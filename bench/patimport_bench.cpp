// Amprobe results into appliance protocols: 1,000 tester lines of ten steps
// (10,000 tester records) against a plain prepared INSERT loop of the same
// protocol, node and result rows in one transaction, in the same run.
// Budget: within 3 times the loop. Argument "server" runs on PostgreSQL.

#include "benchdatabase.h"

#include "base/appservices.h"
#include "base/memorytuning.h"
#include "database/database.h"
#include "pat/patimport.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <ctime>

using namespace vorlix;

namespace
{

// This thread's CPU time in ms: beside the wall time, what a loaded machine does not add to.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int Lines = 1000;
constexpr int StepsPerLine = 10;

std::vector<QStringList> makeLines()
{
    std::vector<QStringList> lines;
    for (int i = 0; i < Lines; ++i) {
        QStringList line { QStringLiteral("K-%1").arg(i % 50), QStringLiteral("A-%1").arg(i), "S", "L", "D", "Jan",
            "15.03.2019 14:22:05", "T", "Typ", "PCI" };
        for (int s = 0; s < StepsPerLine / 2; ++s)
            line << "RPE_STEP" << QString::number(0.1 + s * 0.01) << "0.3" << "" << "" << "RISO_STEP" << ">299MOHM" << "1" << "";
        while (line.size() < AmprobeField::Count)
            line << QString();
        lines.push_back(line);
    }
    return lines;
}

double floorMs(bench::BenchDatabase& where, double* cpu)
{
    QSqlDatabase db = where.Open(QStringLiteral("floor"));
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuMs();
    db.transaction();
    QSqlQuery prot(db), node(db), row(db);
    prot.prepare(QStringLiteral("INSERT INTO prot (kind_id, kind_filter, number_text, meas_date, customer_id, object_id) "
                                "VALUES (22, 22, ?, ?, 1, 1) RETURNING id"));
    node.prepare(QStringLiteral("INSERT INTO prot_struct (prot_id, description, type) VALUES (?, ?, ?)"));
    row.prepare(QStringLiteral("INSERT INTO m_values (p_id, type_id, lp, isgroup, circuit, value1, value2, string1, "
                               "string2, result) VALUES (?, 22, ?, 0, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < Lines; ++i) {
        prot.addBindValue(QString::number(i));
        prot.addBindValue(QStringLiteral("2019-03-15 00:00:00"));
        if (!prot.exec() || !prot.next()) {
            std::fprintf(stderr, "%s\n", qPrintable(prot.lastError().text()));
            return -1;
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
    db.commit();
    const double ms = timer.nsecsElapsed() / 1e6;
    *cpu = cpuMs() - cpuStart;
    // The floor's rows go again, so that the import starts on the same tables.
    prot.finish();
    QSqlQuery clear(db);
    for (const char* table : { "m_values", "prot_struct", "prot" })
        clear.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    clear.finish();
    db.close();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // The heap as the program sets it at start.
    KeepLargeBlocksInHeap();
    QCoreApplication app(argc, argv);
    const Dialect dialect = argc > 1 && qstrcmp(argv[1], "server") == 0 ? Dialect::Server : Dialect::File;
    bench::BenchDatabase importDb(dialect);
    if (!importDb.Failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(importDb.Failure()));
        return 1;
    }
    TSettings settings;
    settings.StorePath = importDb.Path(QStringLiteral("settings.ini"));
    settings.LoadFromRegistry();
    TDataProt module(settings);
    if (!importDb.Connect(module) || !module.LoadTableTitles() || !module.protlist_sql->Open()) {
        std::fprintf(stderr, "cannot connect\n");
        return 1;
    }
    const std::vector<QStringList> lines = makeLines();
    double floorCpu = 0;
    const double floor = floorMs(importDb, &floorCpu);
    NullAppServices services;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuMs();
    const PatImportOutcome outcome = RunPatImport(module, settings, services, Lines, [&](int i, PatProtocolPlan* plan, QString*) {
        *plan = AmprobePlan(lines[i], settings);
        return 1;
    });
    const double imported = timer.nsecsElapsed() / 1e6;
    const double importedCpu = cpuMs() - cpuStart;
    std::printf("%s: %d protocols, %d tester records: import %.0f ms, INSERT loop %.0f ms, ratio %.2f; CPU %.0f / %.0f ms, "
                "ratio %.2f%s\n",
        dialect == Dialect::Server ? "server" : "file", int(outcome.ids.size()), Lines * StepsPerLine, imported, floor,
        imported / floor, importedCpu, floorCpu, importedCpu / floorCpu,
        outcome.error.isEmpty() ? "" : qPrintable(QStringLiteral(" (error: %1)").arg(outcome.error)));
    return 0;
}
