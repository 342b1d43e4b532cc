// A protocol printout to PDF: 2,000 inspection rows in 20 rooms through the
// printout builder (data opened, report start with every section, two
// passes, PDF). Beside it, the engine alone on the same rows: the same
// cells read by a bare select from the same database file on every pass, a
// bare template with the same three columns and a group per room under the
// protocol's header (its number, date, customer and object on the first
// page, the header line on every page), prepared and written to PDF, so
// the builder's own share shows.
// Argument 1 does the same with 2,000 rows spread over every kind of
// result table, their value formats, composed cells and verdicts; the
// engine's floor there prints the same cells through one generic table.
// Budgets (processor time, same run, on the median of the repetitions; the
// instructions of a pass beside them, bench/instructions.sh): the inspection printout within 1.5
// times the bare engine writing its PDF; the printout of every kind laid out
// (data opened, report prepared) within 1.5 times the bare engine's layout
// of the same cells, and written to PDF within 1.5 times the bare engine
// laying them out and writing its PDF. A floor that writes no PDF cannot
// judge a printout that does: the PDF is 40 % of it.

#include "base/memorytuning.h"
#include "benchreport.h"
#include "budget.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "printout/fastform.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

using namespace vorlix;
using namespace vorlix::report;
using vorlix::bench::AddTableBands;
using vorlix::bench::cell;

namespace
{

// The process's processor time: on a shared machine the parts of one run
// are split by what they cost, not by how long they waited.
qint64 cpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

constexpr int Rooms = 20;
constexpr int RowsPerRoom = 100;

// Kinds of the result rows of the second fixture and their value fields.
struct KindFill {
    int kind;
    int values; // value1..valueN filled
    int strings; // string1..stringN filled
};
constexpr KindFill Kinds[] = { { 15, 0, 0 }, { 4, 7, 1 }, { 31, 9, 1 }, { 5, 7, 2 }, { 7, 5, 2 }, { 2, 6, 0 },
    { 3, 11, 0 }, { 16, 11, 0 }, { 33, 4, 1 }, { 22, 2, 2 }, { 20, 11, 0 }, { 21, 11, 0 }, { 14, 4, 0 },
    { 6, 4, 1 }, { 8, 2, 1 }, { 24, 2, 0 }, { 25, 1, 0 }, { 11, 5, 0 }, { 12, 7, 1 }, { 17, 2, 1 },
    { 23, 4, 0 }, { 29, 4, 1 }, { 30, 4, 1 }, { 32, 2, 0 }, { 28, 2, 0 }, { 35, 9, 0 }, { 37, 5, 0 },
    { 39, 10, 0 }, { 9, 6, 2 }, { 10, 11, 2 }, { 13, 10, 2 }, { 18, 11, 0 }, { 19, 11, 0 }, { 26, 5, 0 },
    { 36, 5, 0 }, { 27, 5, 0 }, { 34, 11, 2 } };
constexpr int KindCount = int(std::size(Kinds));

struct Fixture {
    QTemporaryDir dir;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int prot = 0;

    explicit Fixture(bool kinds)
    {
        const QString file = dir.filePath(QStringLiteral("bench.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(file);
            db.open();
            Transaction transaction(db);
            QString error;
            RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error);
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                "INSERT INTO prot (number_text, print_date, meas_date, customer_firm, "
                "object_description, printformat, pagebreaks, picture_view) VALUES ('1', "
                "'2024-03-15 00:00:00', '2024-03-14 00:00:00', 'Zakład', 'Biurowiec', 0, 0, 0)"));
            prot = q.lastInsertId().toInt();
            QSqlQuery node(db);
            node.prepare(QStringLiteral("INSERT INTO prot_struct (prot_id, node_id, type, parent_node_id, "
                                        "parent_node_type, sort, description) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            auto addNode = [&](int id, int type, int parent, int parentType, int sort, const QString& d) {
                for (const QVariant& v : { QVariant(prot), QVariant(id), QVariant(type), QVariant(parent),
                         QVariant(parentType), QVariant(sort), QVariant(d) })
                    node.addBindValue(v);
                node.exec();
            };
            addNode(1, 1000, 0, 0, 0, QStringLiteral("Biurowiec"));
            QSqlQuery row(db);
            if (kinds) {
                addKindRows(db, addNode);
            } else {
                row.prepare(
                    QStringLiteral("INSERT INTO m_values (p_id, type_id, struct_id, lp, lp_txt, circuit, "
                                   "result, isgroup) VALUES (?, 15, ?, ?, ?, ?, ?, 0)"));
                for (int room = 0; room < Rooms; ++room) {
                    const int roomNode = 10 + 2 * room;
                    addNode(roomNode, 1004, 1, 1000, 1 + 2 * room,
                        QStringLiteral("Pomieszczenie %1").arg(room + 1));
                    addNode(roomNode + 1, 15, roomNode, 1004, 2 + 2 * room,
                        QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
                    for (int i = 1; i <= RowsPerRoom; ++i) {
                        row.addBindValue(prot);
                        row.addBindValue(roomNode);
                        row.addBindValue(i);
                        row.addBindValue(QString::number(i));
                        row.addBindValue(
                            QStringLiteral("Stan osprzętu i ochrona przed dotykiem, punkt %1 w pomieszczeniu")
                                .arg(i));
                        row.addBindValue(
                            i % 13 == 0 ? QStringLiteral("negatywna") : QStringLiteral("pozytywna"));
                        row.exec();
                    }
                }
            }
            transaction.Commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        settings.ResultNo = QStringLiteral("negatywna");
        settings.PageNumbersPrint = settings.PageNumbersTotalsPrint = true;
        settings.PrintColumnWidthSymbol = 1.5;
        settings.SetDefaultFonts();
        settings.AutoValueUnit = true;
        settings.IZOMeterMaxValue = 1000;
        settings.KABLEMeterMaxValue = 1000;
        settings.UdMeterMinValue = 1;
        module = std::make_unique<TDataProt>(settings);
        module->OpenConnection(0, file, {}, {}, {});
        module->CreateSchemaIfEmpty(0);
    }

    // 2,000 rows: 20 rooms, each with a table of every kind.
    template <class AddNode> void addKindRows(QSqlDatabase& db, AddNode& addNode)
    {
        QSqlQuery row(db);
        row.prepare(
            QStringLiteral("INSERT INTO m_values (p_id, type_id, struct_id, lp, lp_txt, circuit, result, "
                           "isgroup, value1, value2, value3, value4, value5, value6, value7, value8, "
                           "value9, value10, value11, string1, string2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        constexpr int Total = Rooms * RowsPerRoom;
        int sort = 1;
        for (int room = 0; room < Rooms; ++room) {
            const int roomNode = 1000 + 100 * room;
            addNode(roomNode, 1004, 1, 1000, sort++, QStringLiteral("Pomieszczenie %1").arg(room + 1));
            for (int k = 0; k < KindCount; ++k)
                addNode(roomNode + 1 + k, Kinds[k].kind, roomNode, 1004, sort++,
                    QStringLiteral("Tabela %1").arg(Kinds[k].kind));
        }
        for (int i = 0; i < Total; ++i) {
            const int room = i / RowsPerRoom;
            const KindFill& k = Kinds[i % KindCount];
            const int lp = i % RowsPerRoom / KindCount + 1;
            for (const QVariant& v : { QVariant(prot), QVariant(k.kind), QVariant(1000 + 100 * room),
                     QVariant(lp), QVariant(QString::number(lp)),
                     QVariant(QStringLiteral("Obwód %1 w pomieszczeniu %2").arg(lp).arg(room + 1)),
                     QVariant(i % 17 == 0 ? QStringLiteral("negatywna") : QStringLiteral("pozytywna")) })
                row.addBindValue(v);
            for (int n = 1; n <= 11; ++n)
                row.addBindValue(
                    n <= k.values ? QVariant(0.05 * (i % 40 + 1) * n * (k.kind == 3 ? 100 : 1)) : QVariant());
            row.addBindValue(k.strings >= 1
                    ? QVariant(k.kind == 22 ? QStringLiteral("MOhm") : QStringLiteral("B16"))
                    : QVariant());
            row.addBindValue(k.strings >= 2
                    ? QVariant(k.kind == 22 ? QStringLiteral(">=") : QStringLiteral("Tak"))
                    : QVariant());
            row.exec();
        }
    }
};

Fixture& fixture()
{
    static Fixture f(false);
    return f;
}

Fixture& kindsFixture()
{
    static Fixture f(true);
    return f;
}

Fixture& fixtureOf(const benchmark::State& state)
{
    return state.range(0) ? kindsFixture() : fixture();
}

// Argument 1: every kind; 0: inspection rows. x_layout: the whole over its
// layout alone (data opened, report prepared), timed apart in the same runs;
// layout_ms that layout per run, pdf_kb the file written.
// One timed pass of each, apart so that bench/instructions.sh counts the
// instructions of a pass (PrintoutPass against EnginePass); the pages printed.
[[gnu::noinline]] int PrintoutPass(Fixture& f, qint64& layoutNs, qint64& wholeNs)
{
    const qint64 start = cpuNs();
    printout::TFastForm form(*f.module, f.settings);
    form.OpenReportData(f.prot);
    auto engine = form.PrepareReport();
    layoutNs += cpuNs() - start;
    engine->exportPdf(f.dir.filePath(QStringLiteral("printout.pdf")));
    wholeNs += cpuNs() - start;
    return int(engine->prepared().pages.size());
}

[[gnu::noinline]] int EnginePass(const std::function<void()>& readRows, Report& r, const QString& pdfPath,
    qint64& layoutNs, qint64& wholeNs)
{
    const qint64 start = cpuNs();
    readRows();
    Engine engine(r);
    engine.prepare();
    layoutNs += cpuNs() - start;
    if (!pdfPath.isEmpty())
        engine.exportPdf(pdfPath);
    wholeNs += cpuNs() - start;
    return int(engine.prepared().pages.size());
}

void BM_PrintoutToPdf(benchmark::State& state)
{
    Fixture& f = fixtureOf(state);
    int pages = 0;
    qint64 layoutNs = 0, wholeNs = 0;
    for (auto _ : state)
        pages = PrintoutPass(f, layoutNs, wholeNs);
    state.counters["pages"] = pages;
    state.counters["x_layout"] = double(wholeNs) / double(std::max<qint64>(layoutNs, 1));
    state.counters["layout_ms"] = double(layoutNs) / 1e6 / double(std::max<qint64>(state.iterations(), 1));
    state.counters["pdf_kb"]
        = double(QFileInfo(f.dir.filePath(QStringLiteral("printout.pdf"))).size()) / 1000;
}
BENCHMARK(BM_PrintoutToPdf)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();

// The printout's layout: data opened, report prepared (no PDF); its pass
// counted against EnginePass with no PDF.
[[gnu::noinline]] int PreparePass(Fixture& f)
{
    printout::TFastForm form(*f.module, f.settings);
    form.OpenReportData(f.prot);
    auto engine = form.PrepareReport();
    return int(engine->prepared().pages.size());
}

void BM_PrintoutPrepare(benchmark::State& state)
{
    Fixture& f = fixtureOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(PreparePass(f));
}
BENCHMARK(BM_PrintoutPrepare)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();

// The form made and the data opened; then the report start alone.
template <bool Start> void BM_PrintoutOpen(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        printout::TFastForm form(*f.module, f.settings);
        form.OpenReportData(f.prot);
        if (Start)
            benchmark::DoNotOptimize(form.PrepareTemplate());
    }
}
BENCHMARK(BM_PrintoutOpen<false>)->Name("BM_PrintoutOpenData")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrintoutOpen<true>)
    ->Name("BM_PrintoutReportStart")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// What the printout prints before the tables and at the top of every page,
// as bare memos: the page header's line (its logo text empty here, as the
// bench's settings have it), and on the first page the document's date,
// its number and the numbered sections with the protocol's cells.
void AddProtocolHeader(Report& r, ReportPage* page)
{
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9);
    bold.setBold(true);
    QFont big = bold;
    big.setPointSizeF(12);
    QFont plain(QStringLiteral("Arial"));
    plain.setPointSizeF(9);
    auto memo = [&r](Band* b, const QString& name, double topCm, double leftCm, double widthCm,
                    const QString& text, const QFont& font, HAlign align = HAlign::Left) {
        MemoView* m = r.addMemo(b, name);
        m->top = cm(topCm);
        m->left = cm(leftCm);
        m->width = cm(widthCm);
        m->height = cm(0.5);
        m->text = text;
        m->font = font;
        m->hAlign = align;
        m->stretchMode = StretchMode::ActualHeight;
        return m;
    };
    Band* pageHeader = r.addBand(page, BandType::PageHeader, QStringLiteral("PageHeader"));
    pageHeader->height = cm(1);
    memo(pageHeader, QStringLiteral("UserLogoMemo"), 0, 0, 19, {}, big, HAlign::Right)->frame.bottom = true;
    Band* title = r.addBand(page, BandType::ReportTitle, QStringLiteral("ProtocolHeader"));
    title->height = cm(7);
    memo(title, QStringLiteral("DocDate"), 0, 10, 9,
        QStringLiteral("Data dokumentu: [header.\"print_date\"]"), plain, HAlign::Right);
    memo(title, QStringLiteral("ProtNo"), 0.8, 0, 19, QStringLiteral("Protokół nr [header.\"number_text\"]"),
        big, HAlign::Center);
    memo(title, QStringLiteral("Kind"), 1.8, 4, 15, QStringLiteral("Oględziny instalacji elektrycznej"),
        plain);
    const std::pair<const char*, const char*> sections[]
        = { { "1. Zleceniodawca", "[header.\"customer_firm\"]" },
              { "2. Obiekt", "[header.\"object_description\"]" }, { "3. Warunki pomiarów", "" },
              { "4. Data badania:", "" }, { "5. Przyrządy pomiarowe", "" },
              { "6. [header.\"object_description\"]", "" } };
    double top = 2.4;
    for (const auto& [caption, value] : sections) {
        memo(title, QString::fromUtf8(caption).section(QLatin1Char(' '), 0, 0), top, 0, 4,
            QString::fromUtf8(caption), bold);
        if (*value)
            memo(title, QString::fromUtf8(caption).section(QLatin1Char(' '), 0, 0) + QStringLiteral("Value"),
                top, 4, 15, QString::fromUtf8(value), bold);
        top += 0.7;
    }
    memo(title, QStringLiteral("Conditions"), 4.1, 1, 18,
        QStringLiteral("Zuzozad wykonano w warunkach zbliżonych do istniejących w czasie normalnej pracy."),
        plain);
}

void BM_EngineOnlyToPdf(benchmark::State& state)
{
    const bool kinds = state.range(1) == 1;
    Fixture& f = kinds ? kindsFixture() : fixture();
    // The same rows as the printout prints them; for the kinds every value
    // and text field in one generic table (as many cells as the widest kind).
    QStringList extra;
    if (kinds) {
        for (int n = 1; n <= 11; ++n)
            extra << QStringLiteral("value%1").arg(n);
        extra << QStringLiteral("string1") << QStringLiteral("string2");
    }
    // The cells read bare from the same database file on every pass, as the
    // printout must read them: one select of the rows' fields, the table's
    // node from the row's room and kind.
    MemoryDataset rows(QStringLiteral("rows"), QStringList { "node", "lp_txt", "circuit", "result" } + extra);
    QSqlQuery select(f.module->Connection());
    select.setForwardOnly(true);
    select.prepare(
        QStringLiteral("SELECT struct_id * 100 + type_id, lp_txt, circuit, result%1 FROM m_values "
                       "WHERE p_id = ? AND isgroup = 0 ORDER BY struct_id, type_id, lp")
            .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.join(QStringLiteral(", "))));
    const int columns = 4 + int(extra.size());
    // The protocol's own cells the printout's first page and every page's
    // header print: its number and dates, the customer and the object.
    const QStringList headerFields { "number_text", "print_date", "customer_firm", "object_description" };
    MemoryDataset header(QStringLiteral("header"), headerFields);
    QSqlQuery headerSelect(f.module->Connection());
    headerSelect.setForwardOnly(true);
    headerSelect.prepare(QStringLiteral("SELECT number_text, print_date, customer_firm, object_description "
                                        "FROM prot WHERE id = ?"));
    const auto readRows = [&] {
        rows.clear();
        select.addBindValue(f.prot);
        select.exec();
        while (select.next()) {
            QVariantList v;
            v.reserve(columns);
            for (int c = 0; c < columns; ++c)
                v << select.value(c);
            rows.appendRow(std::move(v));
        }
        header.clear();
        headerSelect.addBindValue(f.prot);
        headerSelect.exec();
        if (headerSelect.next()) {
            QVariantList v;
            for (int c = 0; c < int(headerFields.size()); ++c)
                v << headerSelect.value(c);
            header.appendRow(std::move(v));
        }
    };
    readRows();

    auto r = std::make_unique<Report>();
    QFont table(QStringLiteral("Arial"));
    table.setPointSizeF(7);
    r->setStyle({ QStringLiteral("TableData"), table, Qt::black, Frame::all(), {} });
    ReportPage* page = r->addPage(QStringLiteral("MainPage"));
    AddProtocolHeader(*r, page);
    Band* footer = r->addBand(page, BandType::PageFooter, QStringLiteral("PageFooter"));
    footer->height = cm(0.5);
    cell(*r, footer, QStringLiteral("PageNumberMemo"), Align::Right, 4.5,
        QStringLiteral("Strona nr : [Page#]/[TotalPages#]"));
    const auto [group, head, units, data] = AddTableBands(*r, page, QStringLiteral("INSP"));
    const double resultCm = kinds ? 1.5 : 3;
    cell(*r, head, QStringLiteral("Lp_H"), Align::Left, 1, QStringLiteral("lp."));
    cell(*r, head, QStringLiteral("Circuit_H"), Align::Width, 1, QStringLiteral("Przedmiot oględzin"));
    cell(*r, head, QStringLiteral("Result_H"), Align::Right, resultCm, QStringLiteral("Ocena"));
    cell(*r, units, QStringLiteral("Lp_U"), Align::Left, 1, {});
    cell(*r, units, QStringLiteral("Circuit_U"), Align::Width, 1, {});
    cell(*r, units, QStringLiteral("Result_U"), Align::Right, resultCm, QStringLiteral("Tak/Nie"));
    cell(*r, data, QStringLiteral("Lp_D"), Align::Left, 1, QStringLiteral("[rows.\"lp_txt\"]"));
    cell(*r, data, QStringLiteral("Circuit_D"), Align::Width, 1, QStringLiteral("[rows.\"circuit\"]"));
    cell(*r, data, QStringLiteral("Result_D"), Align::Right, resultCm, QStringLiteral("[rows.\"result\"]"))
        ->onAfterData
        = [](Engine&, MemoView& memo) {
              if (memo.text == QLatin1String("negatywna"))
                  memo.textColor = Qt::red;
          };
    for (const QString& field : extra) {
        cell(*r, head, field + QStringLiteral("_H"), Align::Right, 0.9, field);
        cell(*r, units, field + QStringLiteral("_U"), Align::Right, 0.9, QStringLiteral("[-]"))
            ->allowExpressions
            = false;
        cell(*r, data, field + QStringLiteral("_D"), Align::Right, 0.9,
            QStringLiteral("[rows.\"%1\"]").arg(field));
    }
    // The table's title under the room's, as the printout has it.
    group->height = cm(1.2);
    MemoView* kindTitle = cell(*r, group, QStringLiteral("KindTitle"), Align::Width, 1,
        QStringLiteral("Oględziny instalacji elektrycznej"));
    kindTitle->top = cm(0.6);
    kindTitle->height = cm(0.6);
    kindTitle->frame = {};
    r->addDataset(&rows);
    r->addDataset(&header);
    int pages = 0;
    const bool pdf = state.range(0) == 1;
    // With the PDF, the layout of the same run is timed apart (x_layout).
    qint64 layoutNs = 0, wholeNs = 0;
    const QString pdfPath = pdf ? f.dir.filePath(QStringLiteral("engine.pdf")) : QString();
    for (auto _ : state)
        pages = EnginePass(readRows, *r, pdfPath, layoutNs, wholeNs);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows.recordCount();
    if (pdf && layoutNs > 0)
        state.counters["x_layout"] = double(wholeNs) / double(layoutNs);
}
// Arguments: 1 to PDF, 0 prepared only; then 1 every kind, 0 inspection rows.
BENCHMARK(BM_EngineOnlyToPdf)
    ->Args({ 1, 0 })
    ->Args({ 0, 0 })
    ->Args({ 1, 1 })
    ->Args({ 0, 1 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();
VORLIX_BUDGET(
    "BM_PrintoutToPdf/0/iterations:5/process_time", "BM_EngineOnlyToPdf/1/0/iterations:5/process_time", 1.5);
VORLIX_BUDGET("BM_PrintoutPrepare/1/iterations:5/process_time",
    "BM_EngineOnlyToPdf/0/1/iterations:5/process_time", 1.5);
VORLIX_BUDGET(
    "BM_PrintoutToPdf/1/iterations:5/process_time", "BM_EngineOnlyToPdf/1/1/iterations:5/process_time", 1.5);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return vorlix::bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
