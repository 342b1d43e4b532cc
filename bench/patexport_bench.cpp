// 10,000 appliances of 50 customers exported into a new Megger PAT 450 file,
// against a plain prepared INSERT loop of the same client, site and asset
// rows into such a file in one transaction, in the same run, each into a
// file of its own. Budget: within 3 times the loop, on the processor clock.
// --rows=N sets the appliances' count.

#include "benchdatabase.h"
#include "benchfixture.h"
#include "budget.h"

#include "base/appservices.h"
#include "pat/patexport.h"
#include "pat/testerfile.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace vorlix;

namespace
{

// Appliances are dealt to the customers in turn, so 10,000 of them make 200 for each.
constexpr int Customers = 50;

// Set by main before any benchmark runs. Seeding reads it once, so a later change would leave the
// seeded rows and the expected count apart.
int Appliances = 10000; // or --rows=N

// Fills the program's database in one transaction, stopping with false at the first failed insert.
// The customer ids are not read back: the code relies on a new table numbering its rows 1 to 50 in
// the order of insertion.
bool seed(QSqlDatabase db, QStringList* customerIds)
{
    db.transaction();
    QSqlQuery customer(db), object(db);
    customer.prepare(
        QStringLiteral("INSERT INTO customers (id_txt, firm, street, zip, post) VALUES (?, ?, 'Polna 1', "
                       "'45-001', 'Opole')"));
    object.prepare(
        QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type, serial_number, voltage, "
                       "test_interval) VALUES (?, ?, 'Wiertarka', 1, ?, 'Pokój 4', 12)"));
    for (int c = 1; c <= Customers; ++c) {
        customer.addBindValue(QStringLiteral("K-%1").arg(c));
        customer.addBindValue(QStringLiteral("Zakład %1").arg(c));
        if (!customer.exec())
            return false;
        *customerIds << QString::number(c);
    }
    for (int i = 0; i < Appliances; ++i) {
        // Customer ids start at 1, hence the + 1: appliance 123 goes to customer 123 % 50 + 1 =
        // 24.
        object.addBindValue(i % Customers + 1);
        object.addBindValue(QStringLiteral("A-%1").arg(i));
        object.addBindValue(QStringLiteral("SN%1").arg(i));
        if (!object.exec())
            return false;
    }
    return db.commit();
}

// The program's database with the appliances, made on first use.
struct Program {
    // The first member, so it is destroyed last, after the connection handle below.
    bench::BenchDatabase where { Dialect::File };
    QSqlDatabase db;
    QStringList customerIds;
    TSettings settings;
    bool seeded = false;
    int files = 0;

    // If the database could not be made, the constructor leaves early with seeded still false, and
    // program() turns that into a skipped run.
    Program()
    {
        if (!where.Failure().isEmpty())
            return;
        db = where.Open(QStringLiteral("program"));
        seeded = seed(db, &customerIds);
        // The path is set before the load, and the customer option after it, so that loading
        // cannot overwrite the option.
        settings.StorePath = where.Path(QStringLiteral("settings.ini"));
        settings.LoadFromRegistry();
        settings.MeggerCustomerLocation = true;
    }
    // Counts up before use, so the names start at pat450_1.db and no two iterations of either
    // benchmark share a file.
    QString nextFile() { return where.Path(QStringLiteral("pat450_%1.db").arg(++files)); }
};

// Held by pointer so that main can destroy it at a chosen moment; a plain static object would
// outlive the application object.
std::unique_ptr<Program>& made()
{
    static std::unique_ptr<Program> p;
    return p;
}

// Both benchmarks call this ahead of their loops, so seeding is not timed and happens once. A
// failed seeding is not tried again: the object stays, and each caller gets a null pointer and a
// run marked with the error.
Program* program(benchmark::State& state)
{
    if (!made())
        made() = std::make_unique<Program>();
    if (!made()->seeded) {
        state.SkipWithError("cannot seed the appliances");
        return nullptr;
    }
    return made().get();
}

// The same rows as the export writes, straight into an empty PAT 450 file.
bool insertLoop(benchmark::State& state, QSqlDatabase db)
{
    db.transaction();
    QSqlQuery client(db), site(db), asset(db);
    client.prepare(
        QStringLiteral("INSERT INTO Client (ClientId, Address2, Address1, Postcode, Address3) VALUES (?, ?, "
                       "'Polna 1', '45-001', 'Opole')"));
    site.prepare(QStringLiteral(
        "INSERT INTO Location (ClientIndex, LocationId, Address2, Address1, Postcode, Address3) "
        "VALUES (?, ?, ?, 'Polna 1', '45-001', 'Opole')"));
    asset.prepare(
        QStringLiteral("INSERT INTO Asset (LocationIndex, AssetId, Description, RoomId, SerialNumber, "
                       "DateTimeAdded, RetestFrequency) VALUES (?, ?, 'Wiertarka', 'Pokój 4', ?, ?, 12)"));
    // Location row ids by customer, from index 0: customer 1 is at sites[0].
    std::vector<qint64> sites;
    for (int c = 1; c <= Customers; ++c) {
        client.addBindValue(QStringLiteral("K-%1").arg(c));
        client.addBindValue(QStringLiteral("Zakład %1").arg(c));
        if (!client.exec()) {
            state.SkipWithError(qPrintable(client.lastError().text()));
            return false;
        }
        // The client's new row id links the site to it, so it must be read before the next client
        // is inserted.
        site.addBindValue(client.lastInsertId());
        site.addBindValue(QStringLiteral("K-%1").arg(c));
        site.addBindValue(QStringLiteral("Zakład %1").arg(c));
        site.exec();
        sites.push_back(site.lastInsertId().toLongLong());
    }
    for (int i = 0; i < Appliances; ++i) {
        // No + 1 here, unlike in seeding, as this is an index: appliance 123 takes sites[23],
        // which is customer 24 again.
        asset.addBindValue(sites[size_t(i % Customers)]);
        asset.addBindValue(QStringLiteral("A-%1").arg(i));
        asset.addBindValue(QStringLiteral("SN%1").arg(i));
        asset.addBindValue(1000000 + i);
        if (!asset.exec()) {
            state.SkipWithError(qPrintable(asset.lastError().text()));
            return false;
        }
    }
    // Runs while the caller's timer is on, so the commit is part of the floor.
    return db.commit();
}

void InsertLoop(benchmark::State& state)
{
    Program* p = program(state);
    if (!p)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = p->nextFile();
        QString problem;
        {
            // Makes the empty file with the program's own code while timing is paused. The block
            // ends the writer before the plain connection opens the same file.
            std::unique_ptr<TesterWriter> empty = OpenPat450Database(path, p->settings, &problem);
            if (!empty || !empty->Commit()) {
                state.SkipWithError(qPrintable(problem));
                break;
            }
        }
        bool written = false;
        {
            // The handle lives in a block of its own because removeDatabase below needs all copies
            // of the connection gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
            db.setDatabaseName(path);
            written = db.open();
            // The clock runs for insertLoop alone, not for opening or closing. If opening failed,
            // the && skips the inserts and the loop ends below.
            state.ResumeTiming();
            written = written && insertLoop(state, db);
            state.PauseTiming();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
        // Resumed before the next pass or the break, since each pass begins by pausing a running
        // timer.
        state.ResumeTiming();
        if (!written)
            break;
    }
}
BENCHMARK(InsertLoop)->Unit(benchmark::kMillisecond)->Iterations(10);

void ExportAppliances(benchmark::State& state)
{
    Program* p = program(state);
    if (!p)
        return;
    NullAppServices services;
    for (auto _ : state) {
        state.PauseTiming();
        // Only choosing the name is paused. Creating the file is part of the export and is timed,
        // whereas InsertLoop gets its empty file for free.
        const QString path = p->nextFile();
        state.ResumeTiming();
        const TesterExport done = ExportToPat450(p->db, p->settings, services, path, {}, p->customerIds);
        // An export that wrote fewer rows must not pass as a fast one; its own problem text is
        // shown if there is one.
        if (done.written != Appliances)
            state.SkipWithError(
                done.problem.isEmpty() ? "not every appliance was written" : qPrintable(done.problem));
    }
    state.counters["appliances"] = Appliances;
}
BENCHMARK(ExportAppliances)->Unit(benchmark::kMillisecond)->Iterations(10);
// Neither run uses manual or real time, so the names carry no suffix and the library's default
// processor time is compared.
VORLIX_BUDGET("ExportAppliances/iterations:10", "InsertLoop/iterations:10", 3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The row size is read before the budgets' runner gets the arguments. At least one appliance
    // per customer is kept: --rows=10 gives 50.
    Appliances = std::max<int>(Customers, int(bench::TakeRowSizes(argc, argv).front()));
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    made().reset(); // the connections go before the application
    return failed;
}
