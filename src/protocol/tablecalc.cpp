#include "protocol/tablecalc.h"

#include "base/prompt.h"

#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/settings.h"
#include "verdicts/measrow.h"
#include "verdicts/reading.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <cmath>
#include <functional>
#include <optional>

namespace vorlix
{

using verdicts::Reading;

namespace
{

    // Controls off and the current row kept, on every way out.
    class WalkScope
    {
    public:
        explicit WalkScope(DataSet& ds)
            : m_ds(ds)
            , m_mark(ds.GetBookmark())
        {
            m_ds.DisableControls();
        }
        ~WalkScope()
        {
            try {
                if (m_ds.Editing())
                    m_ds.Post();
            } catch (...) {
            }
            if (m_mark && m_ds.BookmarkValid(m_mark))
                m_ds.GotoBookmark(m_mark);
            m_ds.EnableControls();
        }

    private:
        DataSet& m_ds;
        DataSet::Bookmark m_mark;
    };

    Reading readingOf(const Field& f)
    {
        if (f.IsNull())
            return Reading::empty();
        return Reading::fromStored(f.AsFloat());
    }

    // Fields of the row under the cursor, looked up once.
    struct RowFields {
        explicit RowFields(DataSet& ds)
            : isgroup(ds.FieldByName(QStringLiteral("isgroup")))
            , ref1(ds.FieldByName(QStringLiteral("ref1")))
            , description(ds.FieldByName(QStringLiteral("description")))
            , result(ds.FieldByName(QStringLiteral("result")))
        {
            for (int n = 1; n <= 16; ++n)
                value[n] = &ds.FieldByName(QStringLiteral("value%1").arg(n));
        }
        Field& isgroup;
        Field& ref1;
        Field& description;
        Field& result;
        Field* value[17] = {};
    };

    bool editRow(DataSet& ds)
    {
        return ds.Editing() || ds.Edit();
    }

    // Running values of one lighting group.
    struct Group {
        DataSet::Bookmark row = 0;
        int n = 0;
        double sum = 0, min = 0, max = 0, mean = 0, uniformity = 0, ratio = 0;
        bool escape = false;
        bool pointsMeet = true;
        bool timeMet = true;
        void restart()
        {
            n = 0;
            sum = min = max = mean = uniformity = ratio = 0;
        }
    };

    constexpr int FailedTimes[] = { 2, 4, 6 };

    void writeOswGroup(DataSet& ds, RowFields& f, Group& g, const TSettings& settings)
    {
        const DataSet::Bookmark point = ds.GetBookmark();
        if (!ds.GotoBookmark(g.row))
            return;
        if (!editRow(ds))
            DataSet::Abort();
        if (g.n > 0) {
            g.mean = g.sum / g.n;
            if (g.mean != 0)
                g.uniformity = g.min / g.mean;
            // The mean is shown rounded; the uniformity and the ratio are cut, never flattering.
            f.value[1]->SetQuietly(verdicts::roundDecimals(Reading::number(g.mean), 2).value());
            f.value[7]->SetQuietly(FloorHundredths(g.uniformity));
            f.value[13]->SetQuietly(FloorHundredths(g.ratio));
            const Reading required = readingOf(*f.value[2]);
            if (required.isNumber() && required.value() > 0 && g.mean > 0)
                f.value[15]->SetQuietly(FloorHundredths(required.value() / g.mean));
        }
        if (g.escape) {
            const int time = f.value[9]->IsNull() ? -1 : int(f.value[9]->AsFloat());
            if (std::find(std::begin(FailedTimes), std::end(FailedTimes), time) != std::end(FailedTimes))
                g.timeMet = false;
        } else {
            g.timeMet = true;
        }
        const Reading factor = readingOf(*f.value[16]);
        const bool factorMet = verdicts::equalTo(factor, Reading::number(0))
            || verdicts::equalTo(factor, Reading::number(1)) || verdicts::atMost(readingOf(*f.value[15]), factor);
        const bool yes = verdicts::atLeast(readingOf(*f.value[1]), readingOf(*f.value[2])) && g.pointsMeet
            && g.timeMet && verdicts::atLeast(readingOf(*f.value[7]), readingOf(*f.value[8])) && factorMet;
        // No required illuminance (no norm chosen): no verdict rather than a positive one. Fire
        // equipment lighting clears its requirement below and is judged on the rest.
        const bool requirement
            = f.ref1.AsInteger() == 10 || verdicts::greaterThan(readingOf(*f.value[2]), Reading::number(0));
        f.result.SetQuietly(!requirement ? QVariant(QString()) : QVariant(yes ? settings.ResultYes : settings.ResultNo));
        if (f.ref1.AsInteger() == 10) {
            f.value[1]->SetQuietly(QVariant());
            f.value[2]->SetQuietly(QVariant());
        }
        ds.Post();
        ds.GotoBookmark(point);
    }

} // namespace

double FloorHundredths(double x)
{
    if (!std::isfinite(x))
        return x;
    const double scaled = x * 100.0;
    // A product a few units of the last place below an integer is that integer.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    return verdicts::cleanDecimal(std::floor(scaled + tolerance) / 100.0);
}

namespace
{
    QStringList translated(const std::initializer_list<const char*>& names)
    {
        QStringList list;
        for (const char* name : names)
            list << QCoreApplication::translate("vorlix::OswTypes", name);
        return list;
    }
} // namespace

QStringList OswTypeLongNames()
{
    return translated({ QT_TRANSLATE_NOOP("vorlix::OswTypes", "Linia opisowa"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie ogólne"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie stanowiska - obszar zadania"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie stanowiska - obszar bezpośredniego otoczenia"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie stanowiska - obszar tła"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie awaryjne zapasowe"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie awaryjne - droga ewakuacyjna, środek"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie awaryjne - droga ewakuacyjna, pas środkowy"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie awaryjne - strefa otwarta"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie awaryjne - strefa wysokiego ryzyka"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie urządzeń PPOŻ") });
}

QStringList OswTypeShortNames()
{
    return translated({ QT_TRANSLATE_NOOP("vorlix::OswTypes", "Linia opisowa"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Ogólne"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Obszar zadania"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "obszar bezpośredniego otoczenia"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Obszar tła"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Awaryjne zapasowe"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Droga ewakuacyjna - środek"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Droga ewakuacyjna - pas środkowy"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Strefa otwarta"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Strefa wysokiego ryzyka"),
        QT_TRANSLATE_NOOP("vorlix::OswTypes", "Oświetlenie urządzeń PPOŻ") });
}

bool OswEscapeType(int type)
{
    return type == 6 || type == 7;
}

void OswCalculate(TPData& data)
{
    DataSet& ds = *data.m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return;
    WaitCursor wait;
    WalkScope scope(ds);
    QScopedValueRollback<bool> noCalculation(data.NoCalculation, true);
    RowFields f(ds);
    const TSettings& settings = data.Settings();
    std::optional<Group> group;
    Group running; // points before the first group only move these
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (f.isgroup.AsInteger() == 1) {
                const int type = f.ref1.AsInteger();
                if (type > 0) {
                    group = Group {};
                    group->row = ds.GetBookmark();
                    group->escape = OswEscapeType(type);
                    if (type == 5 || type == 6 || type == 7 || type == 8 || type == 10) {
                        if (!f.description.IsNull() && editRow(ds)) {
                            f.description.SetQuietly(QVariant());
                            ds.Post();
                        }
                    }
                } else if ((!f.value[1]->IsNull() || !f.value[2]->IsNull() || !f.description.IsNull())
                    && editRow(ds)) {
                    // A description line inside a group does not end it.
                    f.value[1]->SetQuietly(QVariant());
                    f.value[2]->SetQuietly(QVariant());
                    f.description.SetQuietly(QVariant());
                    ds.Post();
                }
                continue;
            }
            const Reading e = readingOf(*f.value[1]);
            if (e.isEmpty())
                continue;
            Group& g = group ? *group : running;
            if (e.isNumber()) {
                const double v = e.value();
                g.min = g.n == 0 ? v : std::min(g.min, v);
                g.max = g.n == 0 ? v : std::max(g.max, v);
                ++g.n;
                g.sum += v;
                if (g.min != 0)
                    g.ratio = g.max / g.min;
            }
            g.pointsMeet = g.escape ? g.pointsMeet && verdicts::atLeast(e, readingOf(*f.value[2])) : true;
            if (group)
                writeOswGroup(ds, f, *group, settings);
        }
    } catch (...) {
        // the walk ends; the scope restores row and controls
    }
}

void LuminanceCalculate(TPData& data)
{
    DataSet& ds = *data.m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return;
    WaitCursor wait;
    WalkScope scope(ds);
    QScopedValueRollback<bool> quiet(data.QuietMode, true);
    QScopedValueRollback<bool> noCalculation(data.NoCalculation, true);
    RowFields f(ds);
    const TSettings& settings = data.Settings();
    DataSet::Bookmark groupRow = 0;
    int n = 0;
    double sum = 0, min = 0, mean = 0, uniformity = 0;
    bool minSet = false; // 0 cd/m² is a real minimum
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (f.isgroup.AsInteger() == 1) {
                const bool classRow = f.ref1.AsInteger() > 0;
                if (classRow) {
                    groupRow = ds.GetBookmark();
                    n = 0;
                    sum = min = mean = uniformity = 0;
                    minSet = false;
                }
                if (editRow(ds)) {
                    if (!classRow) {
                        f.value[1]->SetQuietly(QVariant());
                        f.value[2]->SetQuietly(QVariant());
                    } else {
                        // An area without points shows no result: the points below set them again.
                        f.value[1]->SetQuietly(QVariant());
                        f.value[7]->SetQuietly(QVariant());
                        f.result.SetQuietly(QVariant());
                    }
                    f.description.SetQuietly(QVariant());
                    ds.Post();
                }
                continue;
            }
            const Reading e = readingOf(*f.value[1]);
            if (!e.isNumber())
                continue;
            const double v = e.value();
            ++n;
            sum += v;
            if (!minSet || v < min)
                min = v;
            minSet = true;
            if (!groupRow)
                continue;
            mean = sum / n;
            if (mean != 0)
                uniformity = min / mean;
            const DataSet::Bookmark point = ds.GetBookmark();
            if (!ds.GotoBookmark(groupRow) || !editRow(ds))
                break;
            f.value[1]->SetQuietly(FloorHundredths(mean));
            f.value[7]->SetQuietly(FloorHundredths(uniformity));
            const bool yes = verdicts::atLeast(readingOf(*f.value[1]), readingOf(*f.value[2]))
                && verdicts::atLeast(readingOf(*f.value[7]), readingOf(*f.value[8]));
            f.result.SetQuietly(yes ? settings.ResultYes : settings.ResultNo);
            ds.Post();
            ds.GotoBookmark(point);
        }
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
}

bool TableJudgedByGroups(int kind)
{
    return kind == 8;
}

namespace
{
    // Every table of the protocol in view for the scope: the filter of the table shown off.
    class AllTables
    {
    public:
        explicit AllTables(DataSet& ds)
            : m_ds(ds)
            , m_filtered(ds.Filtered())
        {
            m_ds.SetFiltered(false);
        }
        ~AllTables() { m_ds.SetFiltered(m_filtered); }
        AllTables(const AllTables&) = delete;
        AllTables& operator=(const AllTables&) = delete;

    private:
        DataSet& m_ds;
        bool m_filtered;
    };

    enum class Tables { Shown, All };

    // Judges every row of the tables that `which` takes (all of them without it) by the rules of
    // its kind, as CalculateMeasLine judges a row whose value changed; `prepare` first writes
    // what the row takes over before it is judged. The current row stays current.
    void JudgeRows(TPData& data, Tables tables, const std::function<bool(DataSet&)>& which = {},
        const std::function<void(DataSet&)>& prepare = {})
    {
        DataSet& ds = *data.m_values_client;
        WaitCursor wait;
        WalkScope scope(ds);
        std::optional<AllTables> all;
        if (tables == Tables::All)
            all.emplace(ds);
        try {
            // Rows of several tables may share an ordering key: a posted row can move among
            // them, so each row is visited by its bookmark.
            std::vector<DataSet::Bookmark> marks;
            for (ds.First(); !ds.Eof(); ds.Next())
                if (!which || which(ds))
                    marks.push_back(ds.GetBookmark());
            for (const DataSet::Bookmark mark : marks) {
                if (!ds.GotoBookmark(mark))
                    continue;
                if (prepare)
                    prepare(ds);
                data.CalculateMeasLine();
                if (ds.State() == DataSetState::Edit)
                    ds.Post();
            }
        } catch (const DataSetError& e) {
            Prompt::current().error(e.message());
        }
    }
} // namespace

void RecalculateTable(TPData& data)
{
    DataSet& ds = *data.m_values_client;
    if (!ds.Active())
        return;
    if (TableJudgedByGroups(data.prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger())) {
        OswCalculate(data);
        return;
    }
    if (ds.CheckBrowseMode())
        JudgeRows(data, Tables::Shown);
}

void FollowHeader(TPData& data, const QString& field)
{
    DataSet& ds = *data.m_values_client;
    DataSet& prot = *data.prot_client;
    if (!ds.Active() || !prot.Active() || prot.IsEmpty())
        return;
    using verdicts::HeaderField;
    std::optional<HeaderField> read;
    for (int f = 0; f < int(HeaderField::Count); ++f)
        if (verdicts::headerFieldName(HeaderField(f)).compare(field, Qt::CaseInsensitive) == 0)
            read = HeaderField(f);
    const bool voltage = field.startsWith(QLatin1String("voltage_"), Qt::CaseInsensitive);
    if (!read && !voltage)
        return;
    const Field& netField = prot.FieldByName(QStringLiteral("net_id"));
    const int net = netField.IsNull() ? 0 : netField.AsInteger();
    const bool netChanged = read == HeaderField::net_id;
    Field& kindField = ds.FieldByName(QStringLiteral("type_id"));
    Field& isgroup = ds.FieldByName(QStringLiteral("isgroup"));
    Field& device = ds.FieldByName(QStringLiteral("vinteger1"));
    Field& value5 = ds.FieldByName(QStringLiteral("value5"));
    // value5 of an overcurrent device's row is the header's voltage where the table does not show
    // it; a new network gives every such row the voltage of its kind anew.
    const auto takesVoltage = [&](int kind) {
        if ((kind != 4 && kind != 31) || isgroup.AsInteger() == 1
            || (!device.IsNull() && device.AsInteger() != 0))
            return false;
        const QString from = verdicts::RowVoltageField(kind, net);
        return (netChanged || from.compare(field, Qt::CaseInsensitive) == 0)
            && (netChanged || !verdicts::RowVoltageShown(kind, net));
    };
    if (!ds.CheckBrowseMode())
        return;
    JudgeRows(
        data, Tables::All,
        [&](DataSet&) {
            const int kind = kindField.AsInteger();
            return (read && verdicts::KindReadsHeader(kind, *read)) || takesVoltage(kind);
        },
        [&](DataSet& rows) {
            const int kind = kindField.AsInteger();
            if (!takesVoltage(kind))
                return;
            const QVariant v = prot.FieldByName(verdicts::RowVoltageField(kind, net)).Value();
            if (rows.Editing() || rows.Edit())
                value5.SetQuietly(v);
        });
}

} // namespace vorlix
