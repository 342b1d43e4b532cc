// The protocol editor on a protocol of 10,000 result rows of one table:
// from construction (with the record lock) to the results panel shown with
// a filled, painted grid. The floor is the protocol data module opening the
// same protocol alone, measured in the same run. Prints every run and the
// medians.

#include "benchdatabase.h"
#include "database/database.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;
constexpr int Runs = 5;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::BenchDatabase db(Dialect::File);
    const int protId
        = db.Failure().isEmpty() ? bench::SeedSwzProtocol(db.Open(QStringLiteral("fill")), Rows) : -1;
    if (protId < 0) {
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
        static_cast<long long>(bench::Median(editor)), static_cast<long long>(bench::Median(floor)));
    return rows == Rows ? 0 : 1;
}
