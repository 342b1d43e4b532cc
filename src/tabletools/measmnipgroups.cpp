// The rows of a cable and the circuit groups: stored from the selected rows
// and written back into a table as new rows or over the selected ones.

#include "tabletools/measmnip.h"

#include "base/appservices.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace vorlix
{


namespace
{
    // A typed number; empty is null.
    QVariant numberOrNull(const QString& text, bool* ok)
    {
        *ok = true;
        if (text.trimmed().isEmpty())
            return {};
        const std::optional<double> value = ReadTypedNumber(text);
        *ok = value.has_value();
        return value ? QVariant(*value) : QVariant();
    }

    const char* const CircuitValueFields[]
        = { "ref1", "value1", "value2", "value3", "value4", "value5", "value6", "value7", "value8", "value9",
              "value10", "value11", "value12", "value13", "value14", "value15", "value16", "vinteger1",
              "vinteger2", "symbol", "string1", "string2", "string3", "string4" };
} // namespace

// --- cable ---

QStringList MeasMnip::CableConductorPairs(int measType, int n)
{
    static const QStringList fixed[] = {
        { "L1-PEN" },
        { "L1 - PE", "L1 - N", "N - PE" },
        { "L1 - L2,L3", "L2 - L3,L1", "L3 - L1,L2", "L1 - N", "L2 - N", "L3 - N" },
        { "L1 - L2,L3", "L2 - L3,L1", "L3 - L1,L2", "L1 - PEN", "L2 - PEN", "L3 - PEN" },
        { "L1 - L2,L3", "L2 - L3,L1", "L3 - L1,L2", "L1 - PE", "L2 - PE", "L3 - PE" },
        { "L1 - L2,L3,PEN", "L2 - L3,L1,PEN", "L3 - L1,L2,PEN" },
        { "L1 - L2,L3,PE,N", "L2 - L3,L1,PE,N", "L3 - L1,L2,PE,N", "N - L1,L2,L3,PE" },
        { "L1 - L2,L3", "L2 - L3,L1", "L3 - L1,L2", "L1 - N", "L2 - N", "L3 - N", "L1 - PE", "L2 - PE",
            "L3 - PE", "N - PE" },
    };
    if (measType >= 0 && measType < 8)
        return fixed[measType];
    QStringList pairs;
    const auto nr = [](int i) { return QStringLiteral("nr ") + QString::number(i); };
    switch (measType) {
    case 8:
        for (int a = 1; a < n; ++a)
            for (int b = a + 1; b <= n; ++b)
                pairs << nr(a) + QStringLiteral(" - ") + QString::number(b);
        break;
    case 9:
    case 10:
        for (int i = 1; i <= n; ++i)
            pairs << nr(i) + (measType == 9 ? QStringLiteral(" - N") : QStringLiteral(" - PE"));
        break;
    case 11:
        for (int i = 1; i < n; ++i)
            pairs << nr(i) + QStringLiteral(" - ") + QString::number(i + 1);
        if (n >= 1)
            pairs << nr(n) + QStringLiteral(" - 1");
        break;
    case 12:
    case 13:
        for (int i = 1; i <= n; ++i)
            // untranslated from here: the circuits of new rows
            pairs << nr(i) + QStringLiteral(" - ")
                    + (measType == 12 ? LoadStr(23010) : QStringLiteral("pozostałe zwarte i uziemione"));
        // untranslated to here
        break;
    default:
        break;
    }
    return pairs;
}

QString MeasMnip::CableTitle(const CableOptions& o)
{
    if (o.wires > 0 && !o.profile.isEmpty())
        return QStringLiteral("%1 %2x%3").arg(o.description).arg(o.wires).arg(o.profile);
    return o.description;
}

void MeasMnip::AddCable(const CableOptions& o)
{
    DataSet& ds = Rows();
    if (!ds.Active())
        return;
    // A cross-section or resistance that is no number stops the cable before anything is written.
    bool profileOk = true;
    bool resistanceOk = true;
    const QVariant profile = numberOrNull(o.profile, &profileOk);
    const QVariant resistance = numberOrNull(o.resistance, &resistanceOk);
    if (!profileOk || !resistanceOk) {
        Prompt::current().warning(QCoreApplication::translate("vorlix::MeasMnip", "Błędna wartość!"));
        return;
    }
    if (!m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    AppServices& app = AppServices::current();
    const int kind = Kind();
    QVariantList made;
    auto set = [&](const char* field, const QVariant& value) {
        ds.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    if (o.atEnd)
        ds.Last();
    try {
        if (!AppendAfterCurrent(3))
            throw DataSetError(ds.LastError());
        set("isgroup", 1);
        set("lp_txt", QVariant());
        set("type_id", kind);
        set("string1", QVariant());
        set("value1", QVariant());
        set("result", QVariant());
        set("circuit", CableTitle(o));
        if (!ds.Post())
            throw DataSetError(ds.LastError());
        made << CurrentId();
        const QStringList pairs = CableConductorPairs(o.measType, o.wires);
        app.ShowStatusProgress(1, 0, LoadStr(23000), int(pairs.size()));
        for (int i = 0; i < pairs.size(); ++i) {
            if (!Step(i) || !AppendAfterCurrent(1))
                break;
            if (m_data.NewLineLpTxt > 0)
                set("lp_txt", QString::number(m_data.NewLineLpTxt));
            set("isgroup", 0);
            set("circuit", QStringLiteral("Żyła ") + pairs[i]); // untranslated: a new row's circuit
            set("string2", o.isolation);
            if (!o.profile.isEmpty())
                set("value2", profile);
            if (o.length > 0)
                set("value1", o.length);
            set("string1", o.continuity);
            set("value3", resistance);
            if (!ds.Post())
                throw DataSetError(ds.LastError());
            made << CurrentId();
        }
    } catch (const DataSetError&) {
        if (ds.Editing())
            ds.Cancel();
    }
    app.ShowStatusProgress(2, 0, QString(), 0);
    Finish(made);
}

// --- circuit groups ---

QString MeasMnip::CreateCircuitGroup()
{
    DataSet& ds = Rows();
    TDataProt& db = m_data.DataProt();
    SqlDataSet& groups = *db.circuts_groups_sql;
    SqlDataSet& members = *db.circuts_groups_circuts_sql;
    SqlDataSet& circuits = *db.circuts_sql;
    for (SqlDataSet* set : { &members, &groups, &circuits })
        if (!set->Active() && !set->Open())
            break;
    if (!ds.Active() || ds.IsEmpty() || !groups.Active() || !circuits.Active() || !ds.CheckBrowseMode())
        return {};
    WaitCursor wait;
    const QVariantList ids = m_grid.WorkingIds();
    QString name;
    bool made = false;
    const int kind = Kind();
    try {
        for (const QVariant& id : ids) {
            if (!ds.Locate(QStringLiteral("id"), id))
                continue;
            const QString circuit = ds.FieldByName(QStringLiteral("circuit")).AsString();
            if (!made) {
                // A titled group row first names the group and is no member
                // of it; any other first row is a member like the rest.
                const bool title
                    = ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1 && !circuit.isEmpty();
                groups.SetFiltered(false);
                if (!groups.Append())
                    return {};
                if (!groups.Editing() && !groups.Edit())
                    return {};
                if (title)
                    groups.FieldByName(QStringLiteral("description")).SetValue(circuit);
                groups.FieldByName(QStringLiteral("type_id")).SetValue(kind);
                if (!groups.Post() || !groups.ApplyUpdates())
                    throw DataSetError(groups.LastError());
                name = groups.FieldByName(QStringLiteral("description")).AsString();
                made = true;
                members.SetParam(QStringLiteral("GROUPID"), groups.FieldByName(QStringLiteral("id")).Value());
                db.ReopenAndLocate(members, QStringLiteral("circuts_groups_circuts_id"));
                if (title)
                    continue;
            }
            if (circuit.isEmpty())
                continue;
            QVariant circuitId
                = circuits.Lookup(QStringLiteral("description"), circuit, QStringLiteral("id"));
            if (!circuitId.isValid()) {
                if (!circuits.Append() || (!circuits.Editing() && !circuits.Edit()))
                    continue;
                circuits.FieldByName(QStringLiteral("description")).SetValue(circuit);
                circuits.FieldByName(QStringLiteral("kind_id"))
                    .SetValue(ds.FieldByName(QStringLiteral("type_id")).Value());
                if (!circuits.Post() || !circuits.ApplyUpdates())
                    throw DataSetError(circuits.LastError());
                circuitId = circuits.FieldByName(QStringLiteral("id")).Value();
            }
            if (!members.Append() || (!members.Editing() && !members.Edit()))
                continue;
            members.FieldByName(QStringLiteral("circuit_id")).SetValue(circuitId);
            members.FieldByName(QStringLiteral("description")).SetValue(circuit);
            if (!members.Post() || !members.ApplyUpdates())
                throw DataSetError(members.LastError());
        }
        db.ReopenAndLocate(members, QStringLiteral("circuts_groups_circuts_id"));
    } catch (const DataSetError& e) {
        for (SqlDataSet* set : { &members, &groups, &circuits })
            if (set->Editing())
                set->Cancel();
        if (!e.message().isEmpty())
            Prompt::current().error(e.message());
        return {};
    }
    return name;
}

void MeasMnip::InsertCircuitGroup(const GroupOptions& o)
{
    DataSet& ds = Rows();
    TDataProt& db = m_data.DataProt();
    SqlDataSet& groups = *db.circuts_groups_sql;
    SqlDataSet& members = *db.circuts_groups_circuts_sql;
    if (!ds.Active() || !groups.Active() || groups.IsEmpty() || !members.Active()
        || !m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    AppServices& app = AppServices::current();
    const QVariantList targets = m_grid.WorkingIds();
    QVariantList written;
    const int kind = Kind();
    const int count = members.RecordCount();
    const bool title = groups.FieldByName(QStringLiteral("use_desc")).AsInteger() != 1;
    const QString groupName = groups.FieldByName(QStringLiteral("description")).AsString();
    int copies = o.copies;
    if (o.overwrite && count > 0)
        copies = int(targets.size()) / count;
    else if (!o.overwrite && o.atEnd)
        ds.Last();
    members.DisableControls();
    groups.DisableControls();
    app.ShowStatusProgress(1, 0, LoadStr(23020), copies * count);
    int n = 0;
    // Puts the next row in edit state: a new one after the current row, or
    // the next target row moved there. False when no target is left.
    auto nextRow = [&](int mode) {
        if (!o.overwrite)
            return AppendAfterCurrent(mode);
        if (n >= targets.size())
            return false;
        if (!m_data.PrepareLineInsert(mode))
            return false;
        const int lp = m_data.NewLineLp;
        if (!ds.Locate(QStringLiteral("id"), targets[n]) || !ds.Edit())
            return false;
        ds.FieldByName(QStringLiteral("lp")).SetValue(lp);
        return true;
    };
    auto post = [&] {
        if (!ds.Post())
            throw DataSetError(ds.LastError());
        written << CurrentId();
        ++n;
    };
    try {
        for (int c = 0; c < copies; ++c) {
            if (!Step(n) || (o.overwrite && n >= targets.size()))
                break;
            if (title) {
                if (!nextRow(3))
                    break;
                ds.FieldByName(QStringLiteral("isgroup")).SetValue(1);
                ds.FieldByName(QStringLiteral("lp_txt")).SetValue(QStringLiteral("."));
                ds.FieldByName(QStringLiteral("type_id")).SetValue(kind);
                ds.FieldByName(QStringLiteral("string1")).SetValue(QVariant());
                ds.FieldByName(QStringLiteral("value1")).SetValue(QVariant());
                ds.FieldByName(QStringLiteral("result")).SetValue(QVariant());
                ds.FieldByName(QStringLiteral("circuit")).SetValue(groupName);
                post();
            }
            bool full = false;
            for (members.First(); !members.Eof(); members.Next()) {
                if (!nextRow(1)) {
                    full = true;
                    break;
                }
                ds.FieldByName(QStringLiteral("lp_txt")).SetValue(QString::number(m_data.NewLineLpTxt));
                ds.FieldByName(QStringLiteral("type_id")).SetValue(kind);
                ds.FieldByName(QStringLiteral("circuit"))
                    .SetValue(members.FieldByName(QStringLiteral("description")).Value());
                if (o.allValues)
                    CopyCircuitValues(members);
                post();
            }
            if (full)
                break;
        }
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        if (!e.message().isEmpty())
            Prompt::current().error(e.message());
    }
    app.ShowStatusProgress(2, 0, QString(), 0);
    members.EnableControls();
    groups.EnableControls();
    Finish(written);
}

bool MeasMnip::CopyCircuitValues(DataSet& member)
{
    DataSet& ds = Rows();
    const Field& kind = member.FieldByName(QStringLiteral("kind_id"));
    if (kind.IsNull() || kind.AsInteger() != ds.FieldByName(QStringLiteral("type_id")).AsInteger())
        return false;
    // The values arrive as they were stored: no row rule, no verdict meanwhile.
    const bool saved = m_data.NoLineHandlers;
    m_data.NoLineHandlers = true;
    struct Restore {
        TPData& data;
        bool saved;
        ~Restore() { data.NoLineHandlers = saved; }
    } restore { m_data, saved };
    ds.FieldByName(QStringLiteral("isgroup"))
        .SetQuietly(member.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1 ? 1 : 0);
    bool changed = false;
    for (const char* name : CircuitValueFields) {
        const QString field = QString::fromLatin1(name);
        if (Field* from = member.FindField(field))
            changed = ds.FieldByName(field).SetQuietly(from->Value()) || changed;
    }
    // The values came in whole: the row's post judges them.
    if (changed)
        m_data.MarkRowChanged(true);
    return true;
}

} // namespace vorlix
