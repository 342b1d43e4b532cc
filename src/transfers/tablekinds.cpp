// Measurement kinds of readings, deduced from the quantities they carry.

#include "base/prompt.h"
#include "transfers/datatransfers.h"

#include <cmath>

namespace vorlix
{

namespace
{

    // Works out a measurement kind from the quantities above 0 and writes it into dataset rows.
    // One template walks the rule table, and both KindFromQuantities overloads feed it their own
    // test of a quantity, so a stored row and a reading in memory are judged in the same order.
    // The methods that walk several rows keep m_deferValues raised meanwhile, apply the updates of
    // transfers_values once afterwards unless a batch is running, and return to the row that was
    // current.
    struct KindRule {
        std::initializer_list<const char*> quantities;
        int kind;
        const char* symbol;
    };

    // The first rule with a quantity above 0 decides.
    const KindRule KindRules[] = {
        { { "Value_Riso", "Value_Uiso" }, 3, "RI-TNS" },
        { { "Value_Zs", "Value_Rs", "Value_Ik" }, 4, "SWZ" },
        { { "Value_Idn", "Value_Id", "Value_td", "Value_Ud" }, 5, "RCD" },
        { { "Value_Re" }, 14, "UZIOM" },
        { { "Value_E" }, 8, "OSW" },
        { { "Value_R" }, 11, "POCHR" },
    };

    // A missing field, a NULL and a 0 count alike as not measured, so a dataset without one of the
    // rule columns can still be judged.
    bool present(const DataSet& values, const char* name)
    {
        const Field* f = values.FindField(QLatin1String(name));
        return f && !f->IsNull() && f->AsFloat() > 0;
    }

    // Writes of readings wait for the end of a walk and go as one transaction.
    class DeferScope
    {
    public:
        explicit DeferScope(int& counter)
            : m_counter(counter)
        {
            // A counter rather than a flag lets scopes nest: deferring ends when the outermost one
            // is destroyed, also when an exception leaves the walk.
            ++counter;
        }
        ~DeferScope() { --m_counter; }
        DeferScope(const DeferScope&) = delete;
        DeferScope& operator=(const DeferScope&) = delete;

    private:
        int& m_counter;
    };

} // namespace

namespace
{

    // Rule order settles mixed rows: with Value_Zs 0.42 and Value_Idn 30 the first rule finds
    // nothing, the second matches Value_Zs, and the result is 4 "SWZ", not 5 "RCD".
    template <class Present> TableKind kindBy(Present present)
    {
        for (const KindRule& rule : KindRules)
            for (const char* name : rule.quantities)
                if (present(name))
                    return { rule.kind, QString::fromLatin1(rule.symbol) };
        return {};
    }

} // namespace

TableKind KindFromQuantities(const DataSet& values)
{
    return kindBy([&values](const char* name) { return present(values, name); });
}

TableKind KindFromQuantities(const ValueData& reading)
{
    const auto quantities = reading.Quantities();
    return kindBy([&quantities](const char* name) {
        // Names are compared by content, since the rule's literal and the reading's column are
        // separate pointers. A quantity the reading does not list counts as absent.
        for (const auto& [column, value] : quantities)
            if (qstrcmp(column, name) == 0)
                return std::isfinite(value) && value > 0;
        return false;
    });
}

// Writes the settled kind into the current row. A row the caller is already editing stays in edit
// for the caller to post; a row opened here is posted here, or cancelled when the post is refused.
void TDataTransfers::AssignTableType(DataSet& ds, int kind, const QString& symbol)
{
    try {
        const TableKind settled = SettledKind(kind, symbol, ds);
        const int k = settled.kind;
        const QString& s = settled.symbol;
        bool edited = false;
        if (!ds.Editing()) {
            if (ds.IsEmpty() || !ds.Edit())
                return;
            edited = true;
        }
        ds.FieldByName(QStringLiteral("type_id")).SetValue(k);
        ds.FieldByName(QStringLiteral("type_id_symbol")).SetValue(s);
        if (edited && ds.Editing()) {
            // Raised around the post alone and put back to its earlier value, so a call made while
            // the flag is already set does not clear it.
            bool& own = m_ownWrite; // a refused write is dropped silently here
            const bool saved = own;
            own = true;
            if (!ds.Post())
                ds.Cancel();
            own = saved;
        }
    } catch (...) {
        if (ds.State() == DataSetState::Edit)
            ds.Cancel();
    }
}

// With keys, rows are looked up by id and an unknown key is skipped; with nullptr the whole
// dataset is walked.
void TDataTransfers::AssignTableTypeToRows(
    DataSet& ds, const QStringList* keys, int kind, const QString& symbol)
{
    const bool ours = &ds == transfers_values;
    QVariant current;
    try {
        if (!ds.Active())
            return;
        if (!ds.IsEmpty())
            current = ds.FieldByName(QStringLiteral("id")).Value();
        {
            DeferScope defer(m_deferValues);
            if (keys) {
                for (const QString& key : *keys)
                    if (ds.Locate(QStringLiteral("id"), key))
                        AssignTableType(ds, kind, symbol);
            } else {
                ds.First();
                while (!ds.Eof()) {
                    AssignTableType(ds, kind, symbol);
                    ds.Next();
                }
            }
        }
        // Runs after the scope above has closed, so the held writes go out together. A running
        // batch keeps them for itself.
        if (ours && !m_batch && !transfers_values->ApplyUpdates())
            transfers_values->CancelUpdates();
        if (current.isValid())
            ds.Locate(QStringLiteral("id"), current);
    } catch (...) {
        if (ours && !m_batch)
            transfers_values->CancelUpdates();
    }
}

void TDataTransfers::AssignTableTypes(DataSet& ds, int kind, const QString& symbol)
{
    if (!ds.Active())
        return;
    const bool ours = &ds == transfers_values;
    ds.DisableControls();
    QString error;
    try {
        const QVariant current = ds.IsEmpty() ? QVariant() : ds.FieldByName(QStringLiteral("id")).Value();
        {
            DeferScope defer(m_deferValues);
            ds.First();
            while (!ds.Eof()) {
                if (!ds.Editing() && !ds.Edit())
                    break;
                int k = kind;
                QString s = symbol;
                // A kind of 0 or less asks for deduction row by row; when no rule matches, the row
                // gets the kind and symbol passed in.
                if (kind <= 0) {
                    const TableKind found = KindFromQuantities(ds);
                    if (found.kind != -1) {
                        k = found.kind;
                        s = found.symbol;
                    }
                }
                ds.FieldByName(QStringLiteral("type_id")).SetValue(k);
                ds.FieldByName(QStringLiteral("type_id_symbol")).SetValue(s);
                if (ds.Editing() && !ds.Post())
                    break;
                ds.Next();
            }
        }
        if (ours && !m_batch && !transfers_values->ApplyUpdates()) {
            error = transfers_values->LastError();
            transfers_values->CancelUpdates();
        }
        if (current.isValid())
            ds.Locate(QStringLiteral("id"), current);
    } catch (const DataSetError& e) {
        ds.Cancel();
        error = e.message();
        if (ours && !m_batch)
            transfers_values->CancelUpdates();
    }
    // Controls come back before the error is reported, so the message does not appear over a
    // frozen view.
    ds.EnableControls();
    if (!error.isEmpty())
        Report(error);
}

} // namespace vorlix
