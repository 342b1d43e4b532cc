// The protocol editor on a protocol of 10,000 result rows of one table:
// from construction (with the record lock) to the results panel shown with
// a filled, painted grid. The floor is the protocol data module opening the
// same protocol alone, measured in the same run. Prints every run and the
// medians.

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
constexpr int Runs = 5;

int makeDatabase(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    if (!db.open())
        return -1;
    int protId = -1;
    {
        Transaction transaction(db);
        QString error;
        if (!RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
            return -1;
        QSqlQuery q(db);
        q.exec(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, net_id, voltage_uo) "
                              "VALUES ('1', 1, 4, 2, 230)"));
        protId = q.lastInsertId().toInt();
        q.exec(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description) VALUES (%1, 1000, 'R')")
                   .arg(protId));
        q.exec(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_type) VALUES "
                              "(%1, 4, 'SWZ', 1000)")
                   .arg(protId));
        q.prepare(QStringLiteral(
            "INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, symbol, "
            "result, value1, value2, value3, value4, value5, string1, isgroup) VALUES (?, ?, ?, "
            "4, ?, ?, ?, 'Tak', ?, ?, ?, 230, 0.4, 'B16', 0)"));
        for (int i = 1; i <= Rows; ++i) {
            q.addBindValue(QString::number(i));
            q.addBindValue(i * 10000);
            q.addBindValue(protId);
            q.addBindValue(QStringLiteral("Gniazdo %1").arg(i));
            q.addBindValue(QStringLiteral("Obwód %1").arg(i % 40));
            q.addBindValue(QStringLiteral("G%1").arg(i));
            q.addBindValue(0.1 * i);
            q.addBindValue(i % 7 == 0 ? QVariant() : QVariant(1.5 * i));
            q.addBindValue(3.0);
            if (!q.exec())
                return -1;
        }
        transaction.Commit();
    }
    db.close();
    return protId;
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    const int protId = makeDatabase(path);
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    if (protId < 0) {
        std::fprintf(stderr, "could not build the database\n");
        return 1;
    }
    TSettings settings;
    settings.StorePath = dir.filePath(QStringLiteral("settings.ini"));
    TDataProt module(settings);
    if (!module.OpenConnection(0, path, {}, {}, {}) || !module.StartSession()) {
        std::fprintf(stderr, "could not open the database\n");
        return 1;
    }
    std::vector<qint64> floor, editor;
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            TPData data(module, settings);
            data.ProtId = protId;
            data.OpenProtocol(true);
            floor.push_back(timer.elapsed());
        }
        timer.restart();
        {
            TProtEditForm form(nullptr, protId, module, settings);
            form.resize(1280, 800);
            form.show();
            form.CategoryPanelExpand(1);
            QApplication::processEvents();
            form.UniDBGrid->viewport()->repaint();
            editor.push_back(timer.elapsed());
            rows = form.UniDBGrid->model()->rowCount();
        }
        std::printf("run %d: data module alone %lld ms, editor to a shown grid %lld ms, %d rows\n", run + 1,
            static_cast<long long>(floor.back()), static_cast<long long>(editor.back()), rows);
    }
    std::printf("editor on %d rows: median %lld ms to a shown grid (floor: data module %lld ms)\n", Rows,
        static_cast<long long>(median(editor)), static_cast<long long>(median(floor)));
    return rows == Rows ? 0 : 1;
}
