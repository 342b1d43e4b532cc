// The protocol list page on 20,000 protocols: from the page's first show to
// a filled, painted grid; each run reopens the list query. Prints every run,
// the median and the process's peak memory.

#include "base/appservices.h"
#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "registers/ui/protlistform.h"
#include "shell/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace vorlix;

namespace
{

constexpr int Protocols = 20000;
constexpr int Runs = 5;

long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool makeDatabase(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    {
        Transaction transaction(db);
        QString error;
        if (!RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
            return false;
        QSqlQuery customers(db);
        customers.prepare(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (?, ?, ?)"));
        for (int c = 1; c <= 500; ++c) {
            customers.addBindValue(c);
            customers.addBindValue(QStringLiteral("Zakład Usługowy nr %1 Sp. z o.o.").arg(c));
            customers.addBindValue(QStringLiteral("Z%1").arg(c, 6, 10, QLatin1Char('0')));
            customers.exec();
        }
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO prot (number_text, number_sort, print_date, customer_id, customer_firm, object_description,"
            " object_address, kind_id, status_id, type_id, printed, deleted, user_createdby_id, decision)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 0, 1, ?)"));
        for (int i = 1; i <= Protocols; ++i) {
            const int customer = 1 + i % 500;
            q.addBindValue(QString::number(i));
            q.addBindValue(i);
            q.addBindValue(QDateTime(QDate(2015, 1, 1).addDays(i % 3650), QTime(0, 0)));
            q.addBindValue(customer);
            q.addBindValue(QStringLiteral("Zakład Usługowy nr %1 Sp. z o.o.").arg(customer));
            q.addBindValue(QStringLiteral("Budynek biurowy %1").arg(i));
            q.addBindValue(QStringLiteral("ul. Długa %1, 80-001 Gdańsk").arg(i % 300));
            q.addBindValue(2 + i % 30);
            q.addBindValue(1 + i % 3);
            q.addBindValue(i % 2);
            q.addBindValue(QStringLiteral("Instalacja nadaje się do dalszej eksploatacji."));
            if (!q.exec())
                return false;
        }
        transaction.Commit();
    }
    db.close();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    if (!makeDatabase(path)) {
        std::fprintf(stderr, "could not build the database\n");
        return 1;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    const long before = peakKb();

    TSettings settings;
    settings.ProtNoFormat = QStringLiteral("#/rrrr");
    settings.ProtListSortFilter = QStringLiteral("number_sort DESC");
    settings.LoginMode = 1;
    TDataProt module(settings);
    if (!module.OpenConnection(0, path, {}, {}, {})) {
        std::fprintf(stderr, "could not open the database\n");
        return 1;
    }
    {
        QElapsedTimer open;
        open.start();
        module.protlist_sql->Open();
        std::printf("list query alone: %lld ms\n", static_cast<long long>(open.elapsed()));
    }
    NullAppServices services;
    std::vector<qint64> times;
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        module.protlist_sql->Close();
        QElapsedTimer timer;
        timer.start();
        {
            TProtListForm page(module, settings, services);
            page.resize(1280, 800);
            page.show();
            QApplication::processEvents();
            page.ProtGrid->viewport()->repaint();
            times.push_back(timer.elapsed());
            rows = page.ProtGrid->model()->rowCount();
        }
        std::printf("run %d: %lld ms, %d rows\n", run + 1, static_cast<long long>(times.back()), rows);
    }
    std::sort(times.begin(), times.end());
    std::printf("protocol list, %d protocols, first show to filled view: median %lld ms\n", Protocols,
        static_cast<long long>(times[times.size() / 2]));
    std::printf("peak memory: %ld MB (%ld MB before the page)\n", peakKb() / 1024, before / 1024);
    return rows == Protocols ? 0 : 1;
}
