// Verdicts of a 10,000-row protocol: every row of a mixed table set
// calculated once, the devices of the disconnection kinds read from an
// SQLite catalogue (cold:1 reads it anew, as the first calculation after
// an opening does). The floor, FloorVerdicts, is a plain loop giving the
// same verdicts to the same rows: each kind's comparisons, the device's Ia
// looked up, the values and the verdict text written in place, the
// catalogue read anew by a bare select for cold:1; it checks that its
// verdicts are the program's before it is timed. Budget: cold:1 within 2.5
// times in instructions (bench/instructions.sh --ratio, VerdictsPass against
// FloorPass); cold:0's ratio is shown as information, and the time ratio is printed as information: 10,000
// verdicts take a millisecond or two, which no user waits on. The edit the user waits on is timed in
// editor_bench (EnterToVerdict).

#include "base/memorytuning.h"
#include "budget.h"
#include "floorcatalogue.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

using namespace vorlix::verdicts;
using namespace Qt::StringLiterals;
using namespace vorlix::bench;
using F = MeasField;

namespace
{

const QString Connection = QStringLiteral("verdicts_bench");

void createCatalogue(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE protections (id INTEGER PRIMARY KEY AUTOINCREMENT, description "
                          "VARCHAR(128), type INTEGER, \"in\" DOUBLE PRECISION, manufacturer_id INTEGER, "
                          "manufacturer VARCHAR(128))"));
    q.exec(QStringLiteral(
        "CREATE TABLE protections_ia (id INTEGER PRIMARY KEY AUTOINCREMENT, protection_id "
        "INTEGER, \"in\" DOUBLE PRECISION, t_01 DOUBLE PRECISION, t_02 DOUBLE PRECISION, "
        "t_04 DOUBLE PRECISION, t_1 DOUBLE PRECISION, t_4 DOUBLE PRECISION, t_5 DOUBLE PRECISION)"));
    q.exec(QStringLiteral("CREATE INDEX protections_ia_pid ON protections_ia (protection_id)"));
    db.transaction();
    for (int id = 1; id <= 40; ++id) {
        q.prepare(
            QStringLiteral("INSERT INTO protections (id, description, type, \"in\") VALUES (?, ?, 0, 16)"));
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("S30%1 B").arg(id));
        q.exec();
        for (double in : { 6.0, 10.0, 13.0, 16.0, 20.0, 25.0, 32.0 }) {
            q.prepare(
                QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, "
                               "t_4, t_5) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(in);
            for (int i = 0; i < 6; ++i)
                q.addBindValue(in * 5);
            q.exec();
        }
    }
    db.commit();
}

// Ten kinds in equal share; the disconnection rows run through tables of a
// few circuits per device, as a switchboard lists them.
std::vector<MemoryMeasRow> makeRows(int count)
{
    const int kinds[] = { 4, 4, 3, 5, 6, 7, 11, 14, 22, 34 };
    std::vector<MemoryMeasRow> rows(count);
    for (int i = 0; i < count; ++i) {
        MemoryMeasRow& r = rows[i];
        const int kind = kinds[i % 10];
        r.set(F::type_id, kind).set(F::isgroup, 0).set(F::result, QStringLiteral("Brak"));
        switch (kind) {
        case 4:
        case 11:
            r.set(F::string1, QStringLiteral("S30%1 B").arg(1 + (i / 40) % 40))
                .set(F::value1, 16)
                .set(F::value6, kind == 4 ? 0.4 : 5)
                .set(F::value10, 1)
                .set(F::value5, 230)
                .set(F::value3, 0.5 + (i % 7) * 0.3)
                .set(F::vinteger2, 0);
            if (kind == 11)
                r.set(F::ref1, 1 + (i / 40) % 40).set(F::vinteger1, 0).set(F::value3, 50).set(F::value4, 0.2);
            break;
        case 3:
            for (int n = 1; n <= 10; ++n)
                r.set(valueField(n), 100 + n + i % 50);
            r.set(F::value11, 1.0);
            break;
        case 5:
            r.set(F::value1, 30)
                .set(F::value2, 18 + i % 15)
                .set(F::value3, 20 + i % 200)
                .set(F::string2, "Tak");
            break;
        case 6:
            r.set(F::value1, 3.1 + i % 9).set(F::value2, 1.6).set(F::value4, 10);
            break;
        case 7:
            r.set(F::string2, QStringLiteral("Polwinitowa"))
                .set(F::string1, QStringLiteral("Tak"))
                .set(F::value1, 100 + i % 2000)
                .set(F::value3, 20.1 + i % 300);
            break;
        case 14:
            r.set(F::value1, 2 + i % 12).set(F::value4, 10);
            break;
        case 22:
            r.set(F::value1, 228 + i % 7).set(F::value2, 230).set(F::string2, QStringLiteral("3%"));
            break;
        case 34:
            r.set(F::value3, 0.4 + (i % 5) * 0.2)
                .set(F::value4, 1.44)
                .set(F::value12, 200)
                .set(F::value15, 25);
            break;
        }
    }
    return rows;
}

// One timed pass of each, apart so that bench/instructions.sh counts the
// instructions of a pass under callgrind: the figure that does not depend on
// the machine's load.
[[gnu::noinline]] void VerdictsPass(
    const VerdictEngine& engine, std::vector<MemoryMeasRow>& rows, MemoryProtHeader& header)
{
    for (MemoryMeasRow& row : rows)
        engine.CalculateMeasLine(row, header);
}

// The protocol keeps its catalogue from the opening until the catalogue
// changes; state.range(0) = 1 reads it anew on every pass, as the first
// calculation after an opening does.
void VerdictsOf10000Rows(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    QTemporaryDir dir;
    createCatalogue(dir.filePath(QStringLiteral("vorlix.mdb")));
    {
        SqlProtectionCatalogue catalogue(QSqlDatabase::database(Connection));
        MemoryProtHeader header;
        header.set(HeaderField::net_id, 2).set(HeaderField::wspwk, 1).set(HeaderField::voltage_uo, 230);
        std::vector<MemoryMeasRow> rows;
        for (auto _ : state) {
            state.PauseTiming();
            rows = makeRows(10000); // the old rows go outside the timing
            if (cold)
                catalogue.invalidate();
            state.ResumeTiming();
            const VerdictEngine engine(VerdictSettings {}, &catalogue);
            VerdictsPass(engine, rows, header);
            benchmark::DoNotOptimize(rows.data());
        }
    }
    QSqlDatabase::removeDatabase(Connection);
}
BENCHMARK(VerdictsOf10000Rows)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CatalogueReadAnew(benchmark::State& state)
{
    QTemporaryDir dir;
    createCatalogue(dir.filePath(QStringLiteral("vorlix.mdb")));
    {
        SqlProtectionCatalogue catalogue(QSqlDatabase::database(Connection));
        for (auto _ : state) {
            catalogue.invalidate();
            benchmark::DoNotOptimize(catalogue.findByDescription(QStringLiteral("S301 B")));
            benchmark::DoNotOptimize(catalogue.devicePoints(1));
        }
    }
    QSqlDatabase::removeDatabase(Connection);
}
BENCHMARK(CatalogueReadAnew)->Unit(benchmark::kMicrosecond);

// The floor: the same verdicts by a plain loop over the same rows.

// The amount of a tolerance such as "3%", read as plain digits.
bool percentAmount(QStringView text, double& amount)
{
    char digits[24];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof digits))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        digits[i] = char(text[i].unicode());
    return std::from_chars(digits, digits + text.size(), amount).ec == std::errc();
}

struct FloorTexts {
    QString yes = QStringLiteral("Tak");
    QString no = QStringLiteral("Nie");
};

// A row's fields where it holds them: bit f of numbers set, values[f] is the
// number; a text is a QString in the variant of its slot. The rows hold
// their numbers as numbers, so a number is read and written here only.
// Comparisons with an empty side pass, as the rules take an empty value.
struct Plain {
    explicit Plain(MemoryMeasRow& row) { row.MemoryMeasRow::plainNumbers(p); }

    static quint32 bit(MeasField f) { return 1u << int(f); }
    bool has(MeasField f) const { return *p.numbers & bit(f); }
    double at(MeasField f) const { return p.values[int(f)]; }
    bool positive(MeasField f) const { return has(f) && at(f) > 0; }
    bool atMost(MeasField a, double b) const { return !has(a) || at(a) <= b; }
    bool atLeast(MeasField a, double b) const { return !has(a) || at(a) >= b; }
    bool atMost(MeasField a, MeasField b) const { return !has(b) || atMost(a, at(b)); }
    bool atLeast(MeasField a, MeasField b) const { return !has(b) || atLeast(a, at(b)); }
    void put(MeasField f, double v)
    {
        p.values[int(f)] = v;
        *p.numbers |= bit(f);
        *p.ints &= ~bit(f);
    }
    void drop(MeasField f) { *p.numbers &= ~bit(f); }
    QString* text(MeasField f) const
    {
        if (!(*p.others & bit(f)))
            return nullptr;
        // The row is ours to write: its text is replaced where it is held.
        const QVariant::Private& d = (*p.otherValues)[p.slotOf[int(f)]].data_ptr();
        return !d.is_null && d.typeInterface() == QMetaType::fromType<QString>().iface()
            ? const_cast<QString*>(&d.get<QString>())
            : nullptr;
    }
    bool is(MeasField f, QLatin1StringView s) const
    {
        const QString* t = text(f);
        return t && *t == s;
    }
    bool emptyOr(MeasField f, QLatin1StringView s) const
    {
        const QString* t = text(f);
        return !t || t->isEmpty() || *t == s;
    }

    MeasRowAccess::PlainNumbers p;
};

// anew: the catalogue read again first, as the program's first calculation after an opening.
[[gnu::noinline]] void FloorPass(std::vector<MemoryMeasRow>& rows, MemoryProtHeader& header,
    FloorCatalogue& catalogue, FloorCatalogueReader* anew, const FloorTexts& texts)
{
    if (anew)
        anew->read(catalogue);
    const auto net = header.MemoryProtHeader::get(HeaderField::net_id);
    const double wspwk = header.MemoryProtHeader::get(HeaderField::wspwk).value_or(0);
    std::optional<double> kr = header.MemoryProtHeader::get(HeaderField::earth_kr);
    const QString none;
    FloorDeviceLookup byDescription(catalogue);
    for (MemoryMeasRow& held : rows) {
        Plain row(held);
        if ((row.has(F::isgroup) && row.at(F::isgroup) == 1.0)
            || (row.text(F::result) && *row.text(F::result) == RemarkMarker))
            continue;
        bool ok = false;
        switch (row.has(F::type_id) ? int(row.at(F::type_id)) : 0) {
        case 3:
            ok = true;
            for (int n = 1; n <= 10 && ok; ++n)
                ok = row.atLeast(valueField(n), F::value11);
            break;
        case 4: {
            const QString* description = row.text(F::string1);
            const FloorDevice* device = byDescription(description ? *description : none);
            if (device) {
                row.put(F::ref1, device->id);
                row.put(F::vinteger1, device->type);
            }
            if (!row.has(F::value10))
                row.put(F::value10, 1.0);
            const double ia = device && row.has(F::value1) && row.has(F::value6)
                ? floorTripCurrent(catalogue, *device, row.at(F::value1), row.at(F::value6))
                : 0;
            if (ia > 0)
                row.put(F::value2, ia);
            else
                row.drop(F::value2);
            if (ia > 0 && row.has(F::value5) && !(row.has(F::vinteger2) && row.at(F::vinteger2) == 1.0))
                row.put(F::value4, round2(wspwk * row.at(F::value5) / ia));
            if (!kr) {
                kr = 1.0;
                header.set(HeaderField::earth_kr, kr);
            }
            if (row.positive(F::value3))
                row.put(F::value7, round2(row.at(F::value3) * *kr));
            else
                row.drop(F::value7);
            if (!net || *net < 1 || *net > 4)
                continue; // no verdict without a network; the IT network is not among these rows
            ok = row.positive(F::value1) && ia > 0 && row.positive(F::value3)
                && row.atMost(*net < 4 ? F::value3 : F::value7, F::value4);
            break;
        }
        case 5: {
            const bool selective = row.has(F::value8) && row.at(F::value8) == 1.0;
            ok = row.atMost(F::value2, F::value1)
                && (!row.has(F::value1) || row.atLeast(F::value2, row.at(F::value1) / 2))
                && row.atMost(F::value3, selective ? 500.0 : 200.0) && row.is(F::string2, "Tak"_L1);
            break;
        }
        case 6:
            if (row.has(F::value1) && row.has(F::value2)) {
                const double corrected = row.at(F::value2) * row.at(F::value1);
                row.put(F::value3, corrected);
                ok = corrected > 0 && row.positive(F::value4) && corrected <= row.at(F::value4)
                    && !row.is(F::string1, "Nie"_L1);
            } else {
                row.drop(F::value3);
            }
            break;
        case 7: {
            const double permitted = row.is(F::string2, "Gumowa"_L1)                               ? 75
                : row.is(F::string2, "Polietylenowa"_L1) || row.is(F::string2, "Bezhalogenowa"_L1) ? 100
                                                                                                   : 20;
            row.put(F::value5, permitted);
            double perKm = 0;
            if (row.positive(F::value1) && row.positive(F::value3)) {
                const double length = row.at(F::value1);
                const double measured = row.at(F::value3);
                perKm = std::round((length > 1000 ? measured / 1000 * length : measured) * 10) / 10;
                row.put(F::value4, perKm);
            } else {
                row.drop(F::value4);
            }
            ok = perKm > 0 && row.is(F::string1, "Tak"_L1) && perKm >= permitted;
            break;
        }
        case 11:
            if (row.has(F::ref1) && row.has(F::value1) && row.has(F::value6)) {
                const int id = int(row.at(F::ref1));
                const int d = id >= 0 && size_t(id) < catalogue.byId.size() ? catalogue.byId[size_t(id)] : -1;
                const double ia = d < 0 ? 0
                                        : floorTripCurrent(catalogue, catalogue.devices[size_t(d)],
                                            row.at(F::value1), row.at(F::value6));
                if (ia > 0)
                    row.put(F::value2, ia);
                else
                    row.drop(F::value2);
            }
            if (row.has(F::value2) && row.at(F::value2) != 0 && row.has(F::vinteger2)
                && row.at(F::vinteger2) != 1.0 && row.has(F::value3))
                row.put(F::value5, round2(row.at(F::value3) / row.at(F::value2)));
            ok = row.atLeast(F::value5, F::value4);
            break;
        case 14:
            ok = row.atMost(F::value1, F::value4);
            break;
        case 22:
            if (!row.has(F::value1) || !row.has(F::value2)) {
                ok = row.has(F::value1);
            } else {
                const QString* relation = row.text(F::string2);
                const double measured = row.at(F::value1);
                const double required = row.at(F::value2);
                double p = 0;
                ok = relation && relation->endsWith(u'%')
                    && percentAmount(QStringView(*relation).chopped(1), p) && measured >= required - p
                    && measured <= required + p;
            }
            break;
        case 34:
            ok = row.atMost(F::value3, F::value4) && row.atMost(F::value10, 10.0)
                && row.atMost(F::value11, 10.0) && row.atLeast(F::value12, 1.0)
                && row.atLeast(F::value13, 1.0) && row.emptyOr(F::string4, "Tak"_L1)
                && row.emptyOr(F::string2, "Tak"_L1) && row.atMost(F::value15, 300.0)
                && row.atMost(F::value16, 200.0);
            break;
        default:
            continue;
        }
        // The verdict over the text the row holds; a row without one gets it as a new value.
        const QString& verdict = ok ? texts.yes : texts.no;
        if (QString* result = row.text(F::result)) {
            if (result->size() != verdict.size() || *result != verdict) {
                QString copy = verdict;
                result->swap(copy);
            }
        } else {
            held.set(F::result, verdict);
        }
    }
}

MemoryProtHeader benchHeader()
{
    MemoryProtHeader header;
    header.set(HeaderField::net_id, 2).set(HeaderField::wspwk, 1).set(HeaderField::voltage_uo, 230);
    return header;
}

// The program writes a product or quotient cleaned to 15 digits, the loop
// as it comes: the same number but in its last bits.
bool sameNumber(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) <= 1e-12 * std::max(1.0, std::abs(*a)));
}

// The floor's verdicts against the program's on the same rows: a floor
// that judged otherwise would be no floor of this work.
bool sameVerdicts(FloorCatalogue& floorCatalogue, ProtectionCatalogue& catalogue, QString& difference)
{
    std::vector<MemoryMeasRow> program = makeRows(10000);
    std::vector<MemoryMeasRow> plain = makeRows(10000);
    MemoryProtHeader header = benchHeader();
    VerdictsPass(VerdictEngine(VerdictSettings {}, &catalogue), program, header);
    MemoryProtHeader plainHeader = benchHeader();
    FloorPass(plain, plainHeader, floorCatalogue, nullptr, FloorTexts {});
    for (size_t i = 0; i < program.size(); ++i) {
        // The verdict, and every number the rules write.
        for (int f = 0; f < int(F::Count); ++f) {
            const F field = F(f);
            const bool same = field == F::result
                ? program[i].text(field) == plain[i].text(field)
                : sameNumber(program[i].number(field), plain[i].number(field));
            if (!same) {
                difference = QStringLiteral("row %1 (kind %2), %3: %4 against the program's %5")
                                 .arg(i)
                                 .arg(program[i].text(F::type_id), measFieldName(field), plain[i].text(field),
                                     program[i].text(field));
                return false;
            }
        }
    }
    if (plainHeader.get(HeaderField::earth_kr) != header.get(HeaderField::earth_kr)) {
        difference = QStringLiteral("the header's earth_kr");
        return false;
    }
    return true;
}

void FloorVerdicts(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    QTemporaryDir dir;
    createCatalogue(dir.filePath(QStringLiteral("vorlix.mdb")));
    {
        const QSqlDatabase db = QSqlDatabase::database(Connection);
        FloorCatalogueReader reader(db);
        FloorCatalogue catalogue;
        SqlProtectionCatalogue programCatalogue(db);
        if (!reader.read(catalogue))
            state.SkipWithError("the floor's select failed");
        else if (QString difference; !sameVerdicts(catalogue, programCatalogue, difference))
            state.SkipWithError(
                qPrintable(QStringLiteral("the floor's verdicts are not the program's: ") + difference));
        const FloorTexts texts;
        MemoryProtHeader header = benchHeader();
        std::vector<MemoryMeasRow> rows;
        for (auto _ : state) {
            state.PauseTiming();
            rows = makeRows(10000);
            state.ResumeTiming();
            FloorPass(rows, header, catalogue, cold ? &reader : nullptr, texts);
            benchmark::DoNotOptimize(rows.data());
        }
    }
    QSqlDatabase::removeDatabase(Connection);
}
BENCHMARK(FloorVerdicts)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Judged in instructions with the catalogue read anew; the time ratio is
// information. With the catalogue kept (cold:0) the ratio is shown only: the
// budget is on the calculation that reads the catalogue anew, as the first one
// after the catalogue changed does.
VORLIX_BUDGET("VerdictsOf10000Rows/cold:1", "FloorVerdicts/cold:1", 2.5, vorlix::bench::Clock::Processor,
    vorlix::bench::Judged::InInstructions);
VORLIX_BUDGET("VerdictsOf10000Rows/cold:0", "FloorVerdicts/cold:0", 2.5, vorlix::bench::Clock::Processor,
    vorlix::bench::Judged::Information);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return vorlix::bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
