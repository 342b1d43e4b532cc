/*
 * Recomputes the derived values and verdicts of the result rows held in m_values_client. The two
 * lighting walks read rows by view position, gather the points under a group row and write that
 * row when the next group starts or the walk ends; other tables are judged row by row through
 * CalculateMeasLine. The entry points need an open dataset and keep the current row through
 * WalkScope. The size of the change log is taken before the first write and handed to
 * NoteDerivedChanges afterwards, so that just the changes made in between are reported.
 */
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
#include <set>

namespace vorlix
{

using verdicts::Reading;

namespace
{

    // Controls off and the current row kept, on every way out.
    class WalkScope
    {
    public:
        // The bookmark is taken before the controls go off. The destructor undoes this in reverse:
        // it settles the edit, returns to the row and only then enables the controls, so that
        // attached views do not follow the walk.
        explicit WalkScope(DataSet& ds)
            : m_ds(ds)
            , m_mark(ds.GetBookmark())
        {
            m_ds.DisableControls();
        }
        ~WalkScope()
        {
            // A row left in edit state is posted before the cursor moves off it. The destructor
            // may run while an exception is unwinding, so an error from the post is dropped here;
            // letting it out would end the program.
            try {
                if (m_ds.Editing())
                    m_ds.Post();
            } catch (...) {
            }
            // The marked row may have gone meanwhile, or there may have been no row to mark; the
            // cursor then stays where the walk left it.
            if (m_mark && m_ds.BookmarkValid(m_mark))
                m_ds.GotoBookmark(m_mark);
            m_ds.EnableControls();
        }

    private:
        DataSet& m_ds;
        DataSet::Bookmark m_mark;
    };

    // Fields of the rows, looked up once.
    struct RowFields {
        explicit RowFields(DataSet& ds)
            : typeId(ds.FieldByName(QStringLiteral("type_id")))
            , structId(ds.FieldByName(QStringLiteral("struct_id")))
            , isgroup(ds.FieldByName(QStringLiteral("isgroup")))
            , ref1(ds.FieldByName(QStringLiteral("ref1")))
            , description(ds.FieldByName(QStringLiteral("description")))
            , result(ds.FieldByName(QStringLiteral("result")))
        {
            // The index equals the number in the field name, value[7] being the field value7. Slot
            // 0 stays null and must not be dereferenced.
            for (int n = 1; n <= 16; ++n)
                value[n] = &ds.FieldByName(QStringLiteral("value%1").arg(n));
        }
        Field& typeId;
        Field& structId;
        Field& isgroup;
        Field& ref1;
        Field& description;
        Field& result;
        Field* value[17] = {};
    };

    bool editRow(DataSet& ds)
    {
        // A dataset already in edit state counts as success and is not asked to edit again.
        return ds.Editing() || ds.Edit();
    }

    Reading readingOf(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return Reading::empty();
        return Reading::fromStored(v.toDouble());
    }

    // The rows of a lighting table as a walk sees them: view positions, read in place.
    class TableRows
    {
    public:
        TableRows(DataSet& ds, RowFields& f)
            : m_ds(ds)
            , f(f)
        {
        }
        // Reads any row without moving the cursor, so a group's limits can be read while its
        // points are being walked.
        QVariant at(int pos, const Field& field) const { return m_ds.ValueAt(pos, field.Index()); }
        int integer(int pos, const Field& field) const { return at(pos, field).toInt(); }
        bool groupRow(int pos) const { return integer(pos, f.isgroup) == 1; }
        // A group row that starts a lighting group (a type or a class), not a description line.
        bool groupStart(int pos) const { return groupRow(pos) && integer(pos, f.ref1) > 0; }
        Reading reading(int pos, int n) const { return readingOf(at(pos, *f.value[n])); }
        // Puts the row at pos into edit state.
        bool edit(int pos)
        {
            // Positions count from 0 and record numbers from 1, so position 0 is record 1. The
            // record number is checked after the move, because a refused move would otherwise put
            // a different row into edit state.
            m_ds.SetRecNo(pos + 1);
            return m_ds.RecNo() == pos + 1 && editRow(m_ds);
        }
        // Clears the fields of the row at pos that hold something.
        void clear(int pos, std::initializer_list<Field*> fields)
        {
            // A row whose listed fields are all null already is neither edited nor posted, so a
            // repeated calculation does not produce changes for it.
            bool any = false;
            for (const Field* field : fields)
                any = any || !at(pos, *field).isNull();
            if (!any || !edit(pos))
                return;
            for (Field* field : fields)
                field->SetQuietly(QVariant());
            m_ds.Post();
        }
        DataSet& m_ds;
        RowFields& f;
    };

    // One lighting group of an illuminance table (OSW) while its points are walked: the values
    // it would be rewritten with after each point, written to its row once at its end.
    struct OswGroup {
        // Stays -1 until a group row is met; storeOswGroup ignores such a group.
        int pos = -1;
        int type = 0;
        // Copies of the group row's fields by number, v7 standing for value7. They start with what
        // the row holds, so a value that cannot be computed anew is written back as it was.
        QVariant v1, v2, v7, v8, v9, v13, v15, v16, result;
        // Set by the first rewrite. A group whose points are all empty never gets there, and its
        // row is left untouched.
        bool written = false;
        int n = 0;
        double sum = 0, min = 0, max = 0, mean = 0, uniformity = 0, ratio = 0;
        bool escape = false;
        // For an escape type, one failing point turns this false for the rest of the group; it
        // becomes true again only with a new OswGroup.
        bool pointsMeet = true;
        bool timeMet = true;
    };

    // The value9 entries that fail the group in rewriteOswGroup; they count for escape types
    // alone.
    constexpr int FailedTimes[] = { 2, 4, 6 };

    // Runs after each non-empty point, from the running totals. It only changes the struct, and
    // since storeOswGroup writes once at the end, the last point's result is what reaches the row.
    void rewriteOswGroup(OswGroup& g, const TSettings& settings)
    {
        // Only numeric readings count in n; a group with nothing but markers keeps the averages
        // its row held. Points of 200, 300 and 400 give mean 300, uniformity 200/300 cut to 0.66
        // and ratio 400/200 = 2; with 500 required, value15 becomes 500/300 cut to 1.66.
        if (g.n > 0) {
            g.mean = g.sum / g.n;
            // A mean of 0 leaves the uniformity at its previous value, which is 0 at the start of
            // a group, instead of dividing by it.
            if (g.mean != 0)
                g.uniformity = g.min / g.mean;
            // The mean is shown rounded; the uniformity and the ratio are cut, never flattering.
            g.v1 = verdicts::roundDecimals(Reading::number(g.mean), 2).value();
            g.v7 = FloorHundredths(g.uniformity);
            g.v13 = FloorHundredths(g.ratio);
            const Reading required = readingOf(g.v2);
            if (required.isNumber() && required.value() > 0 && g.mean > 0)
                g.v15 = FloorHundredths(required.value() / g.mean);
        }
        if (g.escape) {
            // A missing value9 becomes -1, which is not among the failing entries, so an unset
            // time does not fail the group.
            const int time = g.v9.isNull() || !g.v9.isValid() ? -1 : int(g.v9.toDouble());
            if (std::find(std::begin(FailedTimes), std::end(FailedTimes), time) != std::end(FailedTimes))
                g.timeMet = false;
        } else {
            g.timeMet = true;
        }
        const Reading factor = readingOf(g.v16);
        // A value16 of exactly 0 or 1 sets no limit on value15; with another value, value15 has to
        // be at most that.
        const bool factorMet = verdicts::equalTo(factor, Reading::number(0))
            || verdicts::equalTo(factor, Reading::number(1)) || verdicts::atMost(readingOf(g.v15), factor);
        // The verdict compares the values as they will be shown, not the raw ones: a mean of
        // 299.996 rounds to 300.00 and meets 300, while a uniformity of 0.599 is cut to 0.59 and
        // misses 0.6.
        const bool yes = verdicts::atLeast(readingOf(g.v1), readingOf(g.v2)) && g.pointsMeet && g.timeMet
            && verdicts::atLeast(readingOf(g.v7), readingOf(g.v8)) && factorMet;
        // No required illuminance (no norm chosen): no verdict rather than a positive one. Fire
        // equipment lighting clears its requirement below and is judged on the rest.
        const bool requirement = g.type == 10 || verdicts::greaterThan(readingOf(g.v2), Reading::number(0));
        g.result
            = !requirement ? QVariant(QString()) : QVariant(yes ? settings.ResultYes : settings.ResultNo);
        // Must follow the verdict, which reads both values. With every further number value1 is
        // set from the mean again and cleared here again.
        if (g.type == 10) {
            g.v1 = QVariant();
            g.v2 = QVariant();
        }
        g.written = true;
    }

    // A group rewritten at least once by its points: its row takes the last values.
    void storeOswGroup(TableRows& rows, const OswGroup& g)
    {
        // Covers the start of a walk, when no group is open yet, and groups without a usable
        // point.
        if (g.pos < 0 || !g.written)
            return;
        if (!rows.edit(g.pos))
            DataSet::Abort();
        RowFields& f = rows.f;
        // Only values the calculation can change are written; value8, value9 and value16 are
        // inputs and stay as the row has them.
        f.value[1]->SetQuietly(g.v1);
        f.value[2]->SetQuietly(g.v2);
        f.value[7]->SetQuietly(g.v7);
        f.value[13]->SetQuietly(g.v13);
        f.value[15]->SetQuietly(g.v15);
        f.result.SetQuietly(g.result);
        rows.m_ds.Post();
    }

    // The illuminance calculation over the rows at these positions, in their order; tidy also
    // clears what description lines and some types keep no use for.
    void walkOsw(TableRows& rows, const std::vector<int>& positions, bool tidy, const TSettings& settings)
    {
        RowFields& f = rows.f;
        OswGroup group;
        OswGroup running; // points before the first group only move these
        for (const int pos : positions) {
            if (rows.groupRow(pos)) {
                // ref1 above 0 opens a group of that type; any other group row is a description
                // line.
                const int type = rows.integer(pos, f.ref1);
                if (type > 0) {
                    // The finished group has to be written before its struct is reset, since the
                    // totals exist nowhere else.
                    storeOswGroup(rows, group);
                    group = OswGroup {};
                    group.pos = pos;
                    group.type = type;
                    group.escape = OswEscapeType(type);
                    // Loads the stored values, limits included, so that rewriteOswGroup works from
                    // the struct alone and needs no further look at the group row.
                    for (auto [value, n] :
                        { std::pair { &group.v1, 1 }, { &group.v2, 2 }, { &group.v7, 7 }, { &group.v8, 8 },
                            { &group.v9, 9 }, { &group.v13, 13 }, { &group.v15, 15 }, { &group.v16, 16 } })
                        *value = rows.at(pos, *f.value[n]);
                    group.result = rows.at(pos, f.result);
                    // Only the full calculation removes these descriptions; a recalculation of
                    // single groups passes tidy as false. Types 1 to 4 and 9 keep theirs.
                    if (tidy && (type == 5 || type == 6 || type == 7 || type == 8 || type == 10))
                        rows.clear(pos, { &f.description });
                } else if (tidy) {
                    // A description line inside a group does not end it.
                    rows.clear(pos, { f.value[1], f.value[2], &f.description });
                }
                continue;
            }
            const Reading e = rows.reading(pos, 1);
            // An empty point does not count at all: it neither fails an escape route nor marks the
            // group as written.
            if (e.isEmpty())
                continue;
            OswGroup& g = group.pos >= 0 ? group : running;
            // Markers skip the averages but still go on to the check of the point below and to the
            // rewrite.
            if (e.isNumber()) {
                const double v = e.value();
                // The first number sets both bounds. Comparing it with the initial 0 would keep
                // the minimum at 0 for every group of positive readings.
                g.min = g.n == 0 ? v : std::min(g.min, v);
                g.max = g.n == 0 ? v : std::max(g.max, v);
                ++g.n;
                g.sum += v;
                // With a minimum of 0 the ratio keeps its last value instead of dividing by zero.
                if (g.min != 0)
                    g.ratio = g.max / g.min;
            }
            // On escape routes each point is compared with its own row's value2, not with the
            // group's. Readings of 1.2 and 0.9 against 1.0 fail the group at the second point, and
            // a later good point does not repair it.
            g.pointsMeet = g.escape ? g.pointsMeet && verdicts::atLeast(e, rows.reading(pos, 2)) : true;
            if (group.pos >= 0)
                rewriteOswGroup(group, settings);
        }
        // No group row follows the last group, so it is written here.
        storeOswGroup(rows, group);
    }

    // One class of a road luminance table (OSWL): an area without points shows no result.
    struct LuminanceArea {
        int pos = -1;
        // Null until a numeric point arrives. Unlike an illuminance group, an area is stored in
        // any case, so one without numbers has its old mean, uniformity and result cleared.
        QVariant v1, v7, result;
        void store(TableRows& rows) const
        {
            if (pos < 0 || !rows.edit(pos))
                return;
            rows.f.value[1]->SetQuietly(v1);
            rows.f.value[7]->SetQuietly(v7);
            rows.f.result.SetQuietly(result);
            rows.m_ds.Post();
        }
    };

    // Numbers standing before the first area enter the totals but are never written, and the
    // totals start anew at each area row. Markers are passed over and do not affect the verdict.
    void walkLuminance(
        TableRows& rows, const std::vector<int>& positions, bool tidy, const TSettings& settings)
    {
        RowFields& f = rows.f;
        LuminanceArea area;
        int n = 0;
        double sum = 0, min = 0, mean = 0, uniformity = 0;
        bool minSet = false; // 0 cd/m² is a real minimum
        for (const int pos : positions) {
            if (rows.groupRow(pos)) {
                if (rows.integer(pos, f.ref1) > 0) {
                    // The previous area is written before its values are replaced by an empty one.
                    area.store(rows);
                    area = LuminanceArea { pos, {}, {}, {} };
                    n = 0;
                    sum = min = mean = uniformity = 0;
                    minSet = false;
                    if (tidy)
                        rows.clear(pos, { &f.description });
                } else if (tidy) {
                    rows.clear(pos, { f.value[1], f.value[2], &f.description });
                }
                continue;
            }
            const Reading e = rows.reading(pos, 1);
            if (!e.isNumber())
                continue;
            const double v = e.value();
            ++n;
            sum += v;
            // minSet tells a minimum not yet known from a measured 0; testing min against 0 would
            // let a later, higher reading replace a real zero.
            if (!minSet || v < min)
                min = v;
            minSet = true;
            if (area.pos < 0)
                continue;
            mean = sum / n;
            if (mean != 0)
                uniformity = min / mean;
            // Here the mean is cut too, not rounded: readings 1, 2 and 2 give a mean of 1.66 and a
            // uniformity of 0.6. The comparison below uses the cut values, so a mean of 1.499
            // counts as 1.49 and misses 1.5.
            area.v1 = FloorHundredths(mean);
            area.v7 = FloorHundredths(uniformity);
            // The limits are value2 and value8 of the area's own row, read in place because the
            // walk does not hold them.
            const bool yes = verdicts::atLeast(readingOf(area.v1), rows.reading(area.pos, 2))
                && verdicts::atLeast(readingOf(area.v7), rows.reading(area.pos, 8));
            area.result = yes ? settings.ResultYes : settings.ResultNo;
        }
        area.store(rows);
    }

    // Every row in view, counted from 0 as TableRows expects; a filter on the dataset therefore
    // limits the walk.
    std::vector<int> allPositions(const DataSet& ds)
    {
        std::vector<int> positions(size_t(ds.RecordCount()));
        for (int p = 0; p < int(positions.size()); ++p)
            positions[size_t(p)] = p;
        return positions;
    }

    // The walk of the table's kind over the positions; the changes it makes only follow the points.
    void walkLighting(TPData& data, int kind, const std::vector<int>& positions, bool tidy)
    {
        DataSet& ds = *data.m_values_client;
        // Taken before the first write, so it marks where this walk's changes begin. If the walk
        // throws, NoteDerivedChanges is not reached.
        const int from = ds.ChangeLogSize();
        RowFields f(ds);
        TableRows rows(ds, f);
        // Any kind but 8 takes the luminance walk, so callers pass only kinds that
        // LightingTableKind accepts.
        if (kind == 8)
            walkOsw(rows, positions, tidy, data.Settings());
        else
            walkLuminance(rows, positions, tidy, data.Settings());
        data.NoteDerivedChanges(from);
    }

} // namespace

double FloorHundredths(double x)
{
    // Infinity and NaN have no hundredths and are returned as they came.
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
        // The context string has to equal the one in the QT_TRANSLATE_NOOP marks below, or the
        // lookup returns the Polish source text. Translating at each call makes the list follow a
        // change of language.
        for (const char* name : names)
            list << QCoreApplication::translate("vorlix::OswTypes", name);
        return list;
    }
} // namespace

QStringList OswTypeLongNames()
{
    // The place in the list is the type number stored in ref1. Entries must not be reordered or
    // removed, since the walk and OswEscapeType test these numbers directly.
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
    // Same order and length as the long names, so that one type number fits both lists.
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
    // These are the two escape route entries, centre line and central band, at places 6 and 7 of
    // the name lists.
    return type == 6 || type == 7;
}

void OswCalculate(TPData& data)
{
    DataSet& ds = *data.m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return;
    WaitCursor wait;
    WalkScope scope(ds);
    // Restored on every way out. Being declared after the scope it is destroyed first, so the flag
    // has its old value again when WalkScope returns to the row.
    QScopedValueRollback<bool> noCalculation(data.NoCalculation, true);
    try {
        walkLighting(data, 8, allPositions(ds), true);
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
    // Unlike the illuminance calculation, this one also sets QuietMode and shows a dataset error
    // to the user.
    QScopedValueRollback<bool> quiet(data.QuietMode, true);
    QScopedValueRollback<bool> noCalculation(data.NoCalculation, true);
    try {
        walkLighting(data, 25, allPositions(ds), true);
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
}

bool LightingTableKind(int kind)
{
    return kind == 8 || kind == 25;
}

void RecalculateLightingGroupOf(TPData& data, bool withPrevious)
{
    DataSet& ds = *data.m_values_client;
    // A row in edit state ends the call without effect, so callers post first. An empty dataset
    // has no position to start from.
    if (!ds.Active() || ds.Editing() || ds.IsEmpty())
        return;
    RowFields f(ds);
    TableRows rows(ds, f);
    const int pos = ds.RecNo() - 1;
    const int kind = rows.integer(pos, f.typeId);
    if (!LightingTableKind(kind))
        return;
    // Rows of other tables may stand between them when every table is in view.
    const QVariant node = rows.at(pos, f.structId);
    // A table is identified by type_id and struct_id together; two tables of the same kind differ
    // only in the second.
    const auto sameTable = [&](int p) {
        return rows.integer(p, f.typeId) == kind
            && SameFieldValue(f.structId.DataType(), rows.at(p, f.structId), node);
    };
    // Walks upwards to the nearest group start of this table, p itself included. It returns -1 if
    // there is none, also when p is already -1.
    const auto startBefore = [&](int p) {
        while (p >= 0 && !(sameTable(p) && rows.groupStart(p)))
            --p;
        return p;
    };
    std::vector<int> starts;
    const int own = startBefore(pos);
    if (withPrevious) {
        // A group row is also the lower bound of the group above it, so changing it can change
        // which points that group holds. With starts at 0 and 4 and the cursor on 6, own is 4 and
        // the search from 3 finds 0.
        const int previous = startBefore((own >= 0 ? own : pos) - 1);
        if (previous >= 0)
            starts.push_back(previous);
    }
    if (own >= 0)
        starts.push_back(own);
    if (starts.empty())
        return;
    std::vector<int> positions;
    // The earlier start comes first and each run stops before the next start, so positions are
    // ascending and free of duplicates, as the walk needs. Description lines are taken along and
    // do not end a run.
    for (const int start : starts) {
        positions.push_back(start);
        for (int p = start + 1; p < ds.RecordCount() && !(sameTable(p) && rows.groupStart(p)); ++p)
            if (sameTable(p))
                positions.push_back(p);
    }
    WalkScope scope(ds);
    try {
        walkLighting(data, kind, positions, false);
    } catch (...) {
        // the group keeps what it had
    }
}

void RecalculateLightingGroups(TPData& data)
{
    DataSet& ds = *data.m_values_client;
    const Field& kind = data.prot_client->FieldByName(QStringLiteral("kind_filter"));
    // The kind is tested before CheckBrowseMode, so for other tables the dataset's state is left
    // alone.
    if (!ds.Active() || !LightingTableKind(kind.AsInteger()) || !ds.CheckBrowseMode())
        return;
    WalkScope scope(ds);
    try {
        walkLighting(data, kind.AsInteger(), allPositions(ds), false);
    } catch (...) {
        // the groups keep what they had
    }
}

bool TableJudgedByGroups(int kind)
{
    // Kind 25 is not included although its groups are computed from points too: RecalculateTable
    // sends its rows through JudgeRows.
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
        const TPData::KeptVerdictEngine engine(data);
        const int from = ds.ChangeLogSize();
        // Declared after the scope so that it is destroyed before it: the filter is back in place
        // when WalkScope looks for its bookmark.
        std::optional<AllTables> all;
        if (tables == Tables::All)
            all.emplace(ds);
        try {
            // Rows of several tables may share an ordering key: a posted row can move among
            // them, so each row is visited by its bookmark.
            std::vector<DataSet::Bookmark> marks;
            // The rows are only collected in this pass, with each one current while `which` looks
            // at it; nothing is written until the list is complete.
            for (ds.First(); !ds.Eof(); ds.Next())
                if (!which || which(ds))
                    marks.push_back(ds.GetBookmark());
            for (const DataSet::Bookmark mark : marks) {
                if (!ds.GotoBookmark(mark))
                    continue;
                if (prepare)
                    prepare(ds);
                data.CalculateMeasLine();
                // The calculation may leave the row in browse state, and then there is nothing to
                // post.
                if (ds.State() == DataSetState::Edit)
                    ds.Post();
            }
        } catch (const DataSetError& e) {
            Prompt::current().error(e.message());
        }
        // Reached after a dataset error as well, so rows changed before the failure are still
        // reported.
        data.NoteDerivedChanges(from);
    }
} // namespace

void JudgeRowsAgain(TPData& data, const std::vector<DataSet::Bookmark>& marks)
{
    DataSet& ds = *data.m_values_client;
    if (!ds.Active() || marks.empty() || !ds.CheckBrowseMode())
        return;
    WalkScope scope(ds);
    AllTables all(ds);
    const TPData::KeptVerdictEngine engine(data);
    const int from = ds.ChangeLogSize();
    // These refer to fields, not to copied values, so they read whichever row is current after
    // each GotoBookmark.
    const Field& kind = ds.FieldByName(QStringLiteral("type_id"));
    const Field& isgroup = ds.FieldByName(QStringLiteral("isgroup"));
    std::set<DataSet::Bookmark> seen;
    try {
        for (const DataSet::Bookmark mark : marks) {
            // Null marks, repeated ones and those of rows that no longer exist are passed over;
            // marks A, A, B judge two rows.
            if (!mark || !seen.insert(mark).second || !ds.BookmarkValid(mark) || !ds.GotoBookmark(mark))
                continue;
            data.CalculateMeasLine();
            if (ds.State() == DataSetState::Edit)
                ds.Post();
            // Must come after the post, because RecalculateLightingGroupOf does nothing while a
            // row is being edited. The bookmark is sought again since posting can move the row.
            if (LightingTableKind(kind.AsInteger()) && ds.GotoBookmark(mark))
                RecalculateLightingGroupOf(data, isgroup.AsInteger() == 1);
        }
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
    }
    data.NoteDerivedChanges(from);
}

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
    // The field name is matched without regard to case. If it matches no HeaderField, `read` stays
    // empty and only the voltage rule below can apply.
    for (int f = 0; f < int(HeaderField::Count); ++f)
        if (verdicts::headerFieldName(HeaderField(f)).compare(field, Qt::CaseInsensitive) == 0)
            read = HeaderField(f);
    const bool voltage = field.startsWith(QLatin1String("voltage_"), Qt::CaseInsensitive);
    if (!read && !voltage)
        return;
    const Field& netField = prot.FieldByName(QStringLiteral("net_id"));
    const int net = netField.IsNull() ? 0 : netField.AsInteger();
    // An empty optional never equals a value, so this is false for a field that is not in the
    // list.
    const bool netChanged = read == HeaderField::net_id;
    Field& kindField = ds.FieldByName(QStringLiteral("type_id"));
    Field& isgroup = ds.FieldByName(QStringLiteral("isgroup"));
    Field& device = ds.FieldByName(QStringLiteral("vinteger1"));
    Field& value5 = ds.FieldByName(QStringLiteral("value5"));
    // value5 of an overcurrent device's row is the header's voltage where the table does not show
    // it; a new network gives every such row the voltage of its kind anew.
    const auto takesVoltage = [&](int kind) {
        // Only point rows of kinds 4 and 31 whose vinteger1 is null or 0 qualify; a row with
        // another device number keeps its value5.
        if ((kind != 4 && kind != 31) || isgroup.AsInteger() == 1
            || (!device.IsNull() && device.AsInteger() != 0))
            return false;
        const QString from = verdicts::RowVoltageField(kind, net);
        // After a change of network every qualifying row takes a voltage. After a change of a
        // voltage field only rows fed by that very field do, and only where the table does not
        // show the voltage.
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
            // Tested again because a row may have been selected only for reading the header field;
            // its value5 must then stay as it is.
            const int kind = kindField.AsInteger();
            if (!takesVoltage(kind))
                return;
            // Read from the header itself, so the header must already hold the new value when
            // FollowHeader is called.
            const QVariant v = prot.FieldByName(verdicts::RowVoltageField(kind, net)).Value();
            // The row is left in edit state on purpose: JudgeRows judges it with the new voltage
            // and posts both changes together.
            if (rows.Editing() || rows.Edit())
                value5.SetQuietly(v);
        });
}

} // namespace vorlix
