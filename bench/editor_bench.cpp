// The protocol editor on a protocol of 10,000 result rows of one table.
// EditorShown: from construction (with the record lock) to the protocol's
// table shown as a user opens it, its node selected in the structure tree,
// the grid filled with its columns and rows and painted. The floor is the
// protocol data module opening the same protocol alone, measured in the
// same run. Budget: within 2 times the floor, on the processor clock. Nine
// short repetitions a run rather than three long ones: the pair's two sides
// take turns within a second or so, and a burst of the machine's load weighs
// on both.
// EnterToVerdict: the edit a user waits on, in the real editor on tables
// of 1,000, 10,000 and 100,000 rows: Zs typed into a row's cell and Enter,
// to the row's verdict shown. Budget: flat in the table's size, 100,000
// rows within 1.2 times 1,000.

#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "protocol/pdata.h"
#include "protocol/structnode.h"
#include "protocol/structtree.h"
#include "shell/settings.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

using Fixture = bench::SwzProtocolFixture;

Fixture* fixture(benchmark::State& state)
{
    return bench::SoleFixture<Fixture>(state);
}

// The protocol's table selected in the structure tree, as a user's click selects it.
bool selectTable(TProtEditForm& form)
{
    TStructTree& tree = *form.StructForm->Tree();
    for (StructItem* item : tree.Items()) {
        if (item->IsTable()) {
            tree.Select(item);
            return true;
        }
    }
    return false;
}

int visibleColumns(const TResultGrid& grid)
{
    int shown = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        shown += grid.isColumnHidden(c) ? 0 : 1;
    return shown;
}

// The grid shows the table's data: its columns and every row.
const char* tableNotShown(const TResultGrid& grid, int rows)
{
    if (visibleColumns(grid) == 0)
        return "the grid shows no columns";
    if (grid.model()->rowCount() != rows)
        return "the grid does not show every row";
    return nullptr;
}

// Counts the paints a widget gets, to know that the grid was painted after
// its table came in.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void DataModuleOpen(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        auto data = std::make_unique<TPData>(*f->module, f->settings);
        data->ProtId = f->protId;
        if (!data->OpenProtocol(true) || data->m_values_client->RecordCount() != Rows)
            state.SkipWithError("protocol not opened whole");
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DataModuleOpen)->Unit(benchmark::kMillisecond)->MinTime(0.7);

void EditorShown(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    int paints = 0;
    for (auto _ : state) {
        auto form = std::make_unique<TProtEditForm>(nullptr, f->protId, *f->module, f->settings);
        form->resize(1280, 800);
        form->show();
        form->CategoryPanelExpand(1);
        QApplication::processEvents();
        PaintCounter painted;
        form->UniDBGrid->viewport()->installEventFilter(&painted);
        const bool selected = selectTable(*form);
        QApplication::processEvents();
        // Painted once with its table, as the user sees it: by the events
        // above, or now where they left the paint pending.
        if (painted.paints == 0)
            form->UniDBGrid->viewport()->repaint();
        state.PauseTiming();
        form->UniDBGrid->viewport()->removeEventFilter(&painted);
        paints = painted.paints;
        if (!selected)
            state.SkipWithError("the structure tree has no table");
        else if (painted.paints == 0)
            state.SkipWithError("the grid was not painted after its table was selected");
        else if (const char* missing = tableNotShown(*form->UniDBGrid, Rows))
            state.SkipWithError(missing);
        form.reset();
        state.ResumeTiming();
    }
    state.counters["grid paints"] = paints; // after the table's selection
}
BENCHMARK(EditorShown)->Unit(benchmark::kMillisecond)->MinTime(0.7);
VORLIX_BUDGET("EditorShown/min_time:0.700", "DataModuleOpen/min_time:0.700", 2);

// The editor open on a table of `rows` SWZ rows whose device is in the
// catalogue (B16 of 16 A, Ia 80 A at 0.4 s): a typed Zs decides the verdict.
struct EditFixture {
    Fixture data;
    std::unique_ptr<TProtEditForm> form;
    const char* failure = nullptr;

    explicit EditFixture(int rows)
        : data(Dialect::File, rows)
    {
        if (!data.module) {
            failure = "not connected";
            return;
        }
        QSqlQuery q(data.module->Connection());
        if (!q.exec(
                QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('B16', 0, 16) "
                               "RETURNING id"))
            || !q.next()) {
            failure = "no device";
            return;
        }
        const int device = q.value(0).toInt();
        q.prepare(
            QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_04) VALUES (?, 16, 80)"));
        q.addBindValue(device);
        q.exec();
        q.prepare(
            QStringLiteral("UPDATE m_values SET value1 = 16, value4 = NULL, value5 = 230, value6 = 0.4, "
                           "value10 = 1 WHERE p_id = ?"));
        q.addBindValue(data.protId);
        q.exec();
        q.prepare(QStringLiteral("UPDATE prot SET wspwk = 1 WHERE id = ?"));
        q.addBindValue(data.protId);
        q.exec();
        data.settings.LoadFromRegistry(); // the settings' defaults, as the program starts with them
        data.settings.AppendMeas = 1;
        form = std::make_unique<TProtEditForm>(nullptr, data.protId, *data.module, data.settings);
        form->resize(1280, 800);
        form->show();
        form->CategoryPanelExpand(1);
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        if (!form->Opened() || !selectTable(*form)) {
            failure = "the protocol's table not opened";
            return;
        }
        QApplication::processEvents();
        failure = tableNotShown(*form->UniDBGrid, rows);
    }
};

QModelIndex cellOf(TResultGrid& grid, int row, const char* field)
{
    for (int c = 0; c < grid.gridModel()->columnCount(); ++c)
        if (grid.gridModel()->column(c).field == QLatin1String(field) && !grid.isColumnHidden(c))
            return grid.gridModel()->index(row, c);
    return {};
}

std::map<int, std::unique_ptr<EditFixture>>& editFixtures()
{
    static std::map<int, std::unique_ptr<EditFixture>> made;
    return made;
}

void EnterToVerdict(benchmark::State& state)
{
    const int rows = int(state.range(0));
    auto& f = editFixtures()[rows];
    if (!f)
        f = std::make_unique<EditFixture>(rows);
    if (f->failure) {
        state.SkipWithError(f->failure);
        return;
    }
    TResultGrid& grid = *f->form->UniDBGrid;
    const int row = rows / 2; // where a long table is edited, away from its ends
    bool low = false;
    for (auto _ : state) {
        state.PauseTiming();
        low = !low;
        const QModelIndex zs = cellOf(grid, row, "value3");
        // The editor is the active window again after the other benchmarks' forms.
        QApplication::setActiveWindow(f->form.get());
        grid.setFocus();
        static_cast<QTableView&>(grid).scrollTo(zs);
        grid.setCurrentIndex(zs);
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == &grid) {
            state.SkipWithError("no cell editor opened");
            break;
        }
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, low ? QStringLiteral("2,5") : QStringLiteral("3,5"));
        state.ResumeTiming();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        grid.viewport()->repaint();
        state.PauseTiming();
        // 2.5 ohm is within 230 V / 80 A, 3.5 ohm is not.
        const QString shown = cellOf(grid, row, "result").data().toString();
        if (shown != (low ? QStringLiteral("Tak") : QStringLiteral("Nie"))) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the row shows Zs %1, Zs max %2, the verdict \"%3\"")
                               .arg(cellOf(grid, row, "value3").data().toString(),
                                   cellOf(grid, row, "value4").data().toString(), shown)));
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(EnterToVerdict)->ArgName("rows")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("EnterToVerdict/rows:100000", "EnterToVerdict/rows:1000", 1.2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every window shown that it keeps no size
    // hints: a line written to the terminal in each pass, no work of the editor's.
    static const QtMessageHandler shown = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("does not support propagateSizeHints")))
            shown(type, context, text);
    });
    QApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { .repetitions = 9, .interleaved = true });
    editFixtures().clear(); // the editors and connections go before the application
    bench::Fixtures<Fixture>().clear();
    return failed;
}
