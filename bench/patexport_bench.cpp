// 10,000 appliances of 50 customers exported into a new Megger PAT 450 file,
// against a plain prepared INSERT loop of the same client, site and asset
// rows into such a file in one transaction, in the same run.
// Budget: within 3 times the loop (medians of a few rounds). A first argument
// sets the appliances' count.

#include "benchdatabase.h"

#include "base/appservices.h"
#include "pat/patexport.h"
#include "pat/testerfile.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vorlix;

namespace
{

constexpr int Customers = 50;

int Appliances = 10000; // or the first argument

// This thread's processor time: under load the wall clock also counts other work.
double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool seed(QSqlDatabase db, QStringList* customerIds)
{
    db.transaction();
    QSqlQuery customer(db), object(db);
    customer.prepare(QStringLiteral("INSERT INTO customers (id_txt, firm, street, zip, post) VALUES (?, ?, 'Polna 1', "
                                    "'45-001', 'Opole')"));
    object.prepare(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type, serial_number, voltage, "
                                  "test_interval) VALUES (?, ?, 'Wiertarka', 1, ?, 'Pokój 4', 12)"));
    for (int c = 1; c <= Customers; ++c) {
        customer.addBindValue(QStringLiteral("K-%1").arg(c));
        customer.addBindValue(QStringLiteral("Zakład %1").arg(c));
        if (!customer.exec())
            return false;
        *customerIds << QString::number(c);
    }
    for (int i = 0; i < Appliances; ++i) {
        object.addBindValue(i % Customers + 1);
        object.addBindValue(QStringLiteral("A-%1").arg(i));
        object.addBindValue(QStringLiteral("SN%1").arg(i));
        if (!object.exec())
            return false;
    }
    return db.commit();
}

// The same rows as the export writes, straight into an empty PAT 450 file.
double floorMs(const QString& path, const TSettings& settings, double* cpu)
{
    QString problem;
    {
        std::unique_ptr<TesterWriter> empty = OpenPat450Database(path, settings, &problem);
        if (!empty || !empty->Commit()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return -1;
        }
    }
    double ms = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(path);
        if (!db.open())
            return -1;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMs();
        db.transaction();
        QSqlQuery client(db), site(db), asset(db);
        client.prepare(QStringLiteral("INSERT INTO Client (ClientId, Address2, Address1, Postcode, Address3) VALUES (?, ?, "
                                      "'Polna 1', '45-001', 'Opole')"));
        site.prepare(QStringLiteral("INSERT INTO Location (ClientIndex, LocationId, Address2, Address1, Postcode, Address3) "
                                    "VALUES (?, ?, ?, 'Polna 1', '45-001', 'Opole')"));
        asset.prepare(QStringLiteral("INSERT INTO Asset (LocationIndex, AssetId, Description, RoomId, SerialNumber, "
                                     "DateTimeAdded, RetestFrequency) VALUES (?, ?, 'Wiertarka', 'Pokój 4', ?, ?, 12)"));
        std::vector<qint64> sites;
        for (int c = 1; c <= Customers; ++c) {
            client.addBindValue(QStringLiteral("K-%1").arg(c));
            client.addBindValue(QStringLiteral("Zakład %1").arg(c));
            if (!client.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(client.lastError().text()));
                return -1;
            }
            site.addBindValue(client.lastInsertId());
            site.addBindValue(QStringLiteral("K-%1").arg(c));
            site.addBindValue(QStringLiteral("Zakład %1").arg(c));
            site.exec();
            sites.push_back(site.lastInsertId().toLongLong());
        }
        for (int i = 0; i < Appliances; ++i) {
            asset.addBindValue(sites[i % Customers]);
            asset.addBindValue(QStringLiteral("A-%1").arg(i));
            asset.addBindValue(QStringLiteral("SN%1").arg(i));
            asset.addBindValue(1000000 + i);
            if (!asset.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(asset.lastError().text()));
                return -1;
            }
        }
        db.commit();
        ms = timer.nsecsElapsed() / 1e6;
        *cpu = cpuMs() - cpuStart;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        Appliances = std::max(Customers, QByteArray(argv[1]).toInt());
    bench::BenchDatabase program(Dialect::File);
    if (!program.Failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(program.Failure()));
        return 1;
    }
    QSqlDatabase db = program.Open(QStringLiteral("program"));
    QStringList customerIds;
    if (!seed(db, &customerIds)) {
        std::fprintf(stderr, "cannot seed the appliances\n");
        return 1;
    }
    TSettings settings;
    settings.StorePath = program.Path(QStringLiteral("settings.ini"));
    settings.LoadFromRegistry();
    settings.MeggerCustomerLocation = true;
    // Rounds of the loop and the export in turn, each into a file of its own;
    // the medians count, as other work on the machine shifts single runs.
    constexpr int Rounds = 5;
    std::vector<double> floors, floorCpus, exports, exportCpus;
    TesterExport done;
    NullAppServices services;
    for (int round = 1; round <= Rounds; ++round) {
        double floorCpu = 0;
        floors.push_back(floorMs(program.Path(QStringLiteral("floor%1.db").arg(round)), settings, &floorCpu));
        floorCpus.push_back(floorCpu);
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMs();
        done = ExportToPat450(db, settings, services, program.Path(QStringLiteral("export%1.db").arg(round)), {}, customerIds);
        exports.push_back(timer.nsecsElapsed() / 1e6);
        exportCpus.push_back(cpuMs() - cpuStart);
        if (done.written != Appliances)
            break;
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double exported = median(exports), floor = median(floors);
    const double exportedCpu = median(exportCpus), floorCpu = median(floorCpus);
    std::printf("%d appliances of %d customers into a new PAT 450 file, medians of %d rounds: export %.0f ms, INSERT "
                "loop %.0f ms, ratio %.2f; processor time %.0f / %.0f ms, ratio %.2f%s\n",
        done.written, Customers, int(exports.size()), exported, floor, exported / floor, exportedCpu, floorCpu,
        exportedCpu / floorCpu,
        done.problem.isEmpty() ? "" : qPrintable(QStringLiteral(" (problem: %1)").arg(done.problem)));
    return done.written == Appliances ? 0 : 1;
}
