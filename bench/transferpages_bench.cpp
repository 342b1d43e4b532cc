// The imports register and the transfer viewer on a transfer of 10,000
// readings: from construction to the register's grid and the viewer's tree
// and readings grid shown and painted. The floor is a bare select of the
// same readings read to the end, measured in the same run. Prints every run
// and the medians, of wall time and of the process's CPU time (fairer on a
// loaded machine).

#include "base/appservices.h"
#include "base/memorytuning.h"
#include "benchdatabase.h"
#include "database/database.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileimport.h"
#include "transfers/ui/transfereditform.h"
#include "transfers/ui/transferslistform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
constexpr int Runs = 5;

// CPU time of the whole process in milliseconds.
qint64 CpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool Seed(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO transfers (id, type_id, description, transfer_time) VALUES "
                               "(1, 10, 'Rozdzielnica', '2024-03-05 10:00:00')"))
        || !q.exec(QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, description) VALUES "
                                  "(1, -1, 'Pamięć')")))
        return false;
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, "
                             "description, Value_Idn, Value_Id, Value_td, value1, value2, struct_level1_num) "
                             "VALUES (1, 5, 'RCD', 'RCD', :d, 30, :i, :t, 30, 50, 1)"));
    for (int i = 0; i < Rows; ++i) {
        q.bindValue(QStringLiteral(":d"), QStringLiteral("Obwód %1").arg(i + 1));
        q.bindValue(QStringLiteral(":i"), 15 + i % 10);
        q.bindValue(QStringLiteral(":t"), 10 + i % 30);
        if (!q.exec())
            return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QApplication app(argc, argv);
    bench::BenchDatabase db(Dialect::File);
    if (!db.Failure().isEmpty() || !Seed(db.Open(QStringLiteral("fill")))) {
        std::fprintf(stderr, "could not build the database\n");
        return 1;
    }
    TSettings settings;
    settings.StorePath = db.Path(QStringLiteral("settings.ini"));
    TDataProt module(settings);
    if (!db.Connect(module)) {
        std::fprintf(stderr, "could not open the database\n");
        return 1;
    }
    NullAppServices services;
    std::vector<qint64> floor, pages, floorCpu, pagesCpu;
    std::vector<qint64> stages[2]; // the store with its details read; the register shown
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        qint64 cpu = CpuMs();
        {
            QSqlQuery q(module.Connection());
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT * FROM transfers_values WHERE transfer_id = :t ORDER BY id"));
            q.bindValue(QStringLiteral(":t"), 1);
            q.exec();
            QVariant keep;
            const int columns = q.record().count();
            while (q.next())
                for (int c = 0; c < columns; ++c)
                    keep = q.value(c);
            floor.push_back(timer.elapsed());
            floorCpu.push_back(CpuMs() - cpu);
        }
        timer.restart();
        cpu = CpuMs();
        {
            TDataTransfers store(module);
            stages[0].push_back(timer.elapsed());
            MeterFileImport import(module, settings, store);
            {
                TTransfersListForm list(module, settings, services, store, import);
                list.resize(1280, 800);
                list.show();
                QApplication::processEvents();
                list.TransferGrid->viewport()->repaint();
            }
            stages[1].push_back(timer.elapsed());
            TTransferEditForm viewer(module, services, store, 1);
            viewer.resize(1280, 800);
            viewer.show();
            QApplication::processEvents();
            viewer.TransferValuesGrid->viewport()->repaint();
            pages.push_back(timer.elapsed());
            pagesCpu.push_back(CpuMs() - cpu);
            rows = viewer.TransferValuesGrid->model()->rowCount();
        }
        std::printf("run %d: bare select %lld ms (cpu %lld), register and viewer shown %lld ms (cpu %lld), %d rows\n",
            run + 1, static_cast<long long>(floor.back()), static_cast<long long>(floorCpu.back()),
            static_cast<long long>(pages.back()), static_cast<long long>(pagesCpu.back()), rows);
    }
    std::printf("of which: store with the readings read %lld ms, register shown by %lld ms\n",
        static_cast<long long>(bench::Median(stages[0])), static_cast<long long>(bench::Median(stages[1])));
    std::printf("transfer pages on %d readings: median %lld ms (floor: bare select %lld ms)\n", Rows,
        static_cast<long long>(bench::Median(pages)), static_cast<long long>(bench::Median(floor)));
    std::printf("cpu: median %lld ms (floor: bare select %lld ms)\n", static_cast<long long>(bench::Median(pagesCpu)),
        static_cast<long long>(bench::Median(floorCpu)));
    return rows == Rows ? 0 : 1;
}
