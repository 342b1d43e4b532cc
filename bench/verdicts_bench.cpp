// Verdicts of a 10,000-row protocol: every row of a mixed table set
// calculated once, the devices of the disconnection kinds read from an
// SQLite catalogue (cold:1 reads it anew, as the first calculation after
// an opening does). The floor, FloorVerdicts, is a plain loop giving the
// same verdicts to the same rows: each kind's comparisons, the device's Ia
// looked up, the values and the verdict text written in place, the
// catalogue read anew by a bare select for cold:1; it checks that its
// verdicts are the program's before it is timed. Budget: within 2.5 times
// in instructions (bench/instructions.sh --ratio, VerdictsPass against
// FloorPass); the time ratio is printed as information: 10,000 verdicts
// take a millisecond or two, which no user waits on. The edit the user
// waits on is timed in editor_bench (EnterToVerdict).

#include "base/memorytuning.h"
#include "budget.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <QCoreApplication>
#include <QHash>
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

// The catalogue as a plain loop keeps it: the device by its description,
// and the trip points of each device.
struct FloorDevice {
    int id = 0;
    int type = 0;
};
struct FloorPoint {
    double in = 0;
    std::array<std::optional<double>, 6> t;
};
struct FloorCatalogue {
    QHash<QString, FloorDevice> byDescription;
    QHash<int, std::vector<FloorPoint>> points;
};

std::optional<double> nullable(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The catalogue's two tables read by bare selects, prepared once.
class FloorCatalogueReader
{
public:
    explicit FloorCatalogueReader(const QSqlDatabase& db)
        : m_devices(db)
        , m_points(db)
    {
        m_devices.setForwardOnly(true);
        m_points.setForwardOnly(true);
        m_devices.prepare(QStringLiteral("SELECT id, description, type FROM protections"));
        m_points.prepare(QStringLiteral(
            "SELECT protection_id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 FROM protections_ia"));
    }
    FloorCatalogue read()
    {
        FloorCatalogue catalogue;
        m_devices.exec();
        while (m_devices.next())
            catalogue.byDescription.insert(
                m_devices.value(1).toString(), { m_devices.value(0).toInt(), m_devices.value(2).toInt() });
        m_points.exec();
        while (m_points.next()) {
            FloorPoint p;
            p.in = m_points.value(1).toDouble();
            for (int i = 0; i < 6; ++i)
                p.t[size_t(i)] = nullable(m_points.value(2 + i));
            catalogue.points[m_points.value(0).toInt()].push_back(p);
        }
        return catalogue;
    }

private:
    QSqlQuery m_devices;
    QSqlQuery m_points;
};

// Ia of a device at its rating for a disconnection time, rounded to whole amperes; 0 unknown.
double floorTripCurrent(const FloorCatalogue& catalogue, int device, double in, double time)
{
    static const double times[] = { 0.1, 0.2, 0.4, 1.0, 4.0, 5.0 };
    const auto column = std::find(std::begin(times), std::end(times), time) - std::begin(times);
    const auto points = catalogue.points.constFind(device);
    if (column == 6 || points == catalogue.points.cend())
        return 0;
    for (const FloorPoint& p : *points)
        if (p.in == in && p.t[size_t(column)])
            return std::round(*p.t[size_t(column)]);
    return 0;
}

double round2(double v)
{
    return std::round(v * 100) / 100;
}

// Comparisons where an empty side passes, as the rules take an empty value.
bool atMostOrEmpty(std::optional<double> a, std::optional<double> b)
{
    return !a || !b || *a <= *b;
}
bool atLeastOrEmpty(std::optional<double> a, std::optional<double> b)
{
    return !a || !b || *a >= *b;
}
bool positive(std::optional<double> a)
{
    return a && *a > 0;
}

struct FloorTexts {
    QVariant yes = QStringLiteral("Tak");
    QVariant no = QStringLiteral("Nie");
};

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

// The row's fields where it holds them in place: numbers read and written
// there, texts read there, the verdict written over the text held.
struct InPlace {
    explicit InPlace(MemoryMeasRow& r)
        : row(r)
    {
        row.plainNumbers(p);
    }
    [[gnu::always_inline]] std::optional<double> number(MeasField f) const
    {
        const quint32 bit = 1u << int(f);
        if (*p.numbers & bit)
            return p.values[int(f)];
        if (*p.others & bit)
            return row.number(f);
        return std::nullopt;
    }
    [[gnu::always_inline]] const QString& text(MeasField f) const
    {
        static const QString none;
        if (*p.others & (1u << int(f)))
            if (const QString* t = MeasRowAccess::heldTextOf((*p.otherValues)[p.slotOf[int(f)]]))
                return *t;
        return none;
    }
    [[gnu::always_inline]] void setNumber(MeasField f, std::optional<double> v)
    {
        const quint32 bit = 1u << int(f);
        if (*p.others & bit) {
            row.setNumberQuietly(f, v);
            row.plainNumbers(p);
        } else if (v) {
            p.values[int(f)] = *v;
            *p.numbers |= bit;
            *p.ints &= ~bit;
        } else {
            *p.numbers &= ~bit;
        }
    }
    [[gnu::always_inline]] void setText(MeasField f, const QVariant& v)
    {
        if ((*p.others & (1u << int(f)))
            && MeasRowAccess::replaceHeldText((*p.otherValues)[p.slotOf[int(f)]], v))
            return;
        row.set(f, v);
    }

    MemoryMeasRow& row;
    MeasRowAccess::PlainNumbers p;
};

[[gnu::always_inline]] inline std::optional<double> value(const InPlace& row, int n)
{
    return row.number(valueField(n));
}
[[gnu::always_inline]] inline void write(InPlace& row, int n, std::optional<double> x)
{
    row.setNumber(valueField(n), x);
}

// anew: the catalogue read again first, as the program's first calculation after an opening.
[[gnu::noinline]] void FloorPass(std::vector<MemoryMeasRow>& rows, MemoryProtHeader& header,
    FloorCatalogue& catalogue, FloorCatalogueReader* anew, const FloorTexts& texts)
{
    if (anew)
        catalogue = anew->read();
    const auto net = header.get(HeaderField::net_id);
    const double wspwk = header.get(HeaderField::wspwk).value_or(0);
    for (MemoryMeasRow& held : rows) {
        InPlace row(held);
        if (row.number(F::isgroup) == 1.0 || row.text(F::result) == RemarkMarker)
            continue;
        bool ok = false;
        switch (int(row.number(F::type_id).value_or(0))) {
        case 3: {
            ok = true;
            const auto required = value(row, 11);
            for (int n = 1; n <= 10 && ok; ++n)
                ok = atLeastOrEmpty(value(row, n), required);
            break;
        }
        case 4: {
            const auto device = catalogue.byDescription.constFind(row.text(F::string1));
            if (device != catalogue.byDescription.cend()) {
                row.setNumber(F::ref1, device->id);
                row.setNumber(F::vinteger1, device->type);
            }
            if (!value(row, 10))
                write(row, 10, 1.0);
            const auto in = value(row, 1);
            const auto time = value(row, 6);
            const auto u = value(row, 5);
            const double ia = device == catalogue.byDescription.cend() || !in || !time
                ? 0
                : floorTripCurrent(catalogue, device->id, *in, *time);
            write(row, 2, ia > 0 ? std::optional<double>(ia) : std::nullopt);
            if (ia > 0 && u && row.number(F::vinteger2) != 1.0)
                write(row, 4, round2(wspwk * *u / ia));
            if (!header.get(HeaderField::earth_kr))
                header.setEarthKr(1.0);
            const auto z = value(row, 3);
            write(row, 7,
                positive(z) ? std::optional<double>(round2(*z * *header.get(HeaderField::earth_kr)))
                            : std::nullopt);
            if (!net || *net < 1 || *net > 4)
                continue; // no verdict without a network; the IT network is not among these rows
            ok = positive(in) && ia > 0 && positive(z)
                && atMostOrEmpty(*net < 4 ? z : value(row, 7), value(row, 4));
            break;
        }
        case 5: {
            const bool selective = row.number(F::value8) == 1.0;
            const auto tripped = value(row, 2);
            const auto half = value(row, 1) ? std::optional<double>(*value(row, 1) / 2) : std::nullopt;
            ok = atMostOrEmpty(tripped, value(row, 1)) && atLeastOrEmpty(tripped, half)
                && atMostOrEmpty(value(row, 3), selective ? 500.0 : 200.0)
                && (row.text(F::string2) == QLatin1String("Tak"));
            break;
        }
        case 6: {
            const auto corrected = value(row, 1) && value(row, 2)
                ? std::optional<double>(*value(row, 2) * *value(row, 1))
                : std::nullopt;
            write(row, 3, corrected);
            ok = positive(corrected) && positive(value(row, 4)) && *corrected <= *value(row, 4)
                && !(row.text(F::string1) == QLatin1String("Nie"));
            break;
        }
        case 7: {
            const QString& material = row.text(F::string2);
            const double permitted = material == QLatin1String("Gumowa") ? 75
                : material == QLatin1String("Polietylenowa") || material == QLatin1String("Bezhalogenowa")
                ? 100
                : 20;
            write(row, 5, permitted);
            const auto length = value(row, 1);
            const auto measured = value(row, 3);
            std::optional<double> perKm;
            if (positive(length) && positive(measured))
                perKm = std::round((*length > 1000 ? *measured / 1000 * *length : *measured) * 10) / 10;
            write(row, 4, perKm);
            ok = positive(perKm) && (row.text(F::string1) == QLatin1String("Tak")) && *perKm >= permitted;
            break;
        }
        case 11: {
            if (const auto ref = row.number(F::ref1); ref && value(row, 1) && value(row, 6)) {
                const double ia = floorTripCurrent(catalogue, int(*ref), *value(row, 1), *value(row, 6));
                write(row, 2, ia > 0 ? std::optional<double>(ia) : std::nullopt);
            }
            const auto ia = value(row, 2);
            if (ia && *ia != 0 && row.number(F::vinteger2) && row.number(F::vinteger2) != 1.0
                && value(row, 3))
                write(row, 5, round2(*value(row, 3) / *ia));
            ok = atLeastOrEmpty(value(row, 5), value(row, 4));
            break;
        }
        case 14:
            ok = atMostOrEmpty(value(row, 1), value(row, 4));
            break;
        case 22: {
            const QString& relation = row.text(F::string2);
            const auto measured = value(row, 1);
            const auto required = value(row, 2);
            double p = 0;
            const bool read = relation.endsWith(u'%') && percentAmount(QStringView(relation).chopped(1), p);
            ok = !measured || !required ? measured.has_value()
                                        : read && *measured >= *required - p && *measured <= *required + p;
            break;
        }
        case 34:
            ok = atMostOrEmpty(value(row, 3), value(row, 4)) && atMostOrEmpty(value(row, 10), 10.0)
                && atMostOrEmpty(value(row, 11), 10.0) && atLeastOrEmpty(value(row, 12), 1.0)
                && atLeastOrEmpty(value(row, 13), 1.0)
                && ((row.text(F::string4) == QLatin1String("Tak")) || row.text(F::string4).isEmpty())
                && ((row.text(F::string2) == QLatin1String("Tak")) || row.text(F::string2).isEmpty())
                && atMostOrEmpty(value(row, 15), 300.0) && atMostOrEmpty(value(row, 16), 200.0);
            break;
        default:
            continue;
        }
        row.setText(F::result, ok ? texts.yes : texts.no);
    }
}

MemoryProtHeader benchHeader()
{
    MemoryProtHeader header;
    header.set(HeaderField::net_id, 2).set(HeaderField::wspwk, 1).set(HeaderField::voltage_uo, 230);
    return header;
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
        if (program[i].text(F::result) != plain[i].text(F::result)) {
            difference
                = QStringLiteral("row %1 (kind %2): %3 against the program's %4")
                      .arg(i)
                      .arg(program[i].text(F::type_id), plain[i].text(F::result), program[i].text(F::result));
            return false;
        }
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
        FloorCatalogue catalogue = reader.read();
        SqlProtectionCatalogue programCatalogue(db);
        if (QString difference; !sameVerdicts(catalogue, programCatalogue, difference))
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
// Judged in instructions; the time ratio is information.
VORLIX_BUDGET("VerdictsOf10000Rows/cold:1", "FloorVerdicts/cold:1", 2.5, vorlix::bench::Clock::Processor,
    vorlix::bench::Judged::InInstructions);
VORLIX_BUDGET("VerdictsOf10000Rows/cold:0", "FloorVerdicts/cold:0", 2.5, vorlix::bench::Clock::Processor,
    vorlix::bench::Judged::InInstructions);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    return vorlix::bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
