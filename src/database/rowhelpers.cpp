// Row helpers many forms share: copying and moving rows, reopening a dataset
// on the same record, quiet assignments, and the deleters of a protocol's
// child rows.

#include "base/prompt.h"
#include "database/database.h"
#include "database/dbquery.h"

namespace vorlix
{

namespace
{

    // Runs a step on scope exit, also when an exception passes.
    template <class F> class OnExit
    {
    public:
        explicit OnExit(F f)
            : m_f(std::move(f))
        {
        }
        ~OnExit() { m_f(); }
        // A copy would run the step a second time.
        OnExit(const OnExit&) = delete;
        OnExit& operator=(const OnExit&) = delete;

    private:
        F m_f;
    };

    // The texts come in the order of names; writeFields pairs them up again by index.
    QStringList fieldTexts(const DataSet& ds, const QStringList& names)
    {
        QStringList texts;
        for (const QString& name : names)
            texts << ds.FieldByName(name).AsString();
        return texts;
    }

    // Writes texts into the fields of the current row and posts it; the
    // display number stays in place when a group row is involved.
    void writeFields(DataSet& ds, const QStringList& names, const QStringList& texts, bool groupInvolved)
    {
        if (!ds.Editing())
            ds.Edit();
        // If the row is not in the Edit state by now, nothing is written and the caller gets no
        // sign of it.
        if (ds.State() != DataSetState::Edit)
            return;
        for (int i = 0; i < names.size(); ++i) {
            if (groupInvolved && names.at(i) == QLatin1String("lp_txt"))
                continue;
            ds.FieldByName(names.at(i)).SetValue(texts.at(i));
        }
        ds.Post();
    }

    // A dataset without an isgroup field has no group rows, so a missing field counts as false.
    bool isGroupRow(const DataSet& ds)
    {
        const Field* f = ds.FindField(QStringLiteral("isgroup"));
        return f && f->AsInteger() == 1;
    }

} // namespace

// Appends a row and fills it with the current row's values, carried over as text. The new row is
// left unposted, so the caller can still change or cancel it.
void TDataProt::AppendRecordCopy(DataSet& ds, bool disableControls)
{
    CopyingRecord = true;
    if (disableControls)
        ds.DisableControls();
    // Declared before the handler guards below, so it is destroyed after them: their destructors
    // run before the flag is reset and the controls are enabled.
    OnExit restore([&] {
        CopyingRecord = false;
        if (disableControls)
            ds.EnableControls();
    });
    HandlerDetach<DataSet::Event> beforeInsert(ds.BeforeInsert);
    HandlerDetach<DataSet::Event> afterInsert(ds.AfterInsert);
    HandlerDetach<DataSet::Event> beforePost(ds.BeforePost);

    // Read before Append, which makes the new row the current one.
    QStringList texts;
    for (int i = 0; i < ds.FieldCount(); ++i)
        texts << ds.FieldAt(i).AsString();
    if (!ds.Append())
        return;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        Field& f = ds.FieldAt(i);
        // The id must stay the new row's own, and calculated fields are not stored values.
        if (f.FieldName() == QLatin1String("id") || f.Calculated())
            continue;
        try {
            f.SetValue(texts.at(i));
        } catch (const DataSetError&) {
            // A value that does not convert back stays as the append made it.
        }
    }
}

bool TDataProt::ReopenAndLocate(DataSet& ds, const QString& keyField)
{
    // A lost server connection is let through to OpenReconnecting; a database that is simply not
    // connected ends here without a message.
    if (!Connected() && !ServerConnectionLost())
        return false;
    // Controls the caller has already disabled are left alone, so this function does not enable
    // them too early.
    const bool disabled = !ds.ControlsDisabled();
    if (disabled)
        ds.DisableControls();
    OnExit enable([&] {
        if (disabled)
            ds.EnableControls();
    });
    try {
        // The key has to be taken before the dataset is closed or reopened. It stays -1 when there
        // is no current row, and only a positive key is looked up afterwards.
        int key = -1;
        if (ds.Active() && !ds.IsEmpty())
            key = ds.FieldByName(keyField).AsInteger();
        // A query keeps its rows until the new ones have come (a wait for the
        // server may last); other datasets are made anew.
        if (ds.Active() && !dynamic_cast<SqlDataSet*>(&ds))
            ds.Close();
        if (!OpenReconnecting(ds)) {
            // The user who stopped waiting for the server needs no word of it.
            if (!WaitStoppedByUser())
                Prompt::current().error(ds.LastError());
            return false;
        }
        // Locate's result is not checked: if the record has gone meanwhile, the reopening still
        // counts as a success.
        if (key > 0)
            ds.Locate(keyField, key);
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
        return false;
    }
    return true;
}

// Swaps the contents of two neighbouring rows instead of moving a row; direction 0 takes the next
// row, any other value the previous one. Example: with key 7 holding A and key 8 holding B, a move
// down writes A into 8 and B into 7. The list in fields must not contain keyField, or the keys
// would be swapped as well and Locate could not find its way back.
void TDataProt::MoveRecord(DataSet& ds, int direction, const QStringList& fields, const QString& keyField)
{
    bool groupInvolved = isGroupRow(ds);
    const int key = ds.FieldByName(keyField).AsInteger();
    const bool wasEditing = ds.Editing();
    const QStringList a = fieldTexts(ds, fields);
    ds.DisableControls();
    OnExit enable([&] { ds.EnableControls(); });

    if (direction == 0)
        ds.Next();
    else
        ds.Prior();
    // An unchanged key means there is no neighbour on that side, as at the first or last row, so
    // nothing is swapped.
    if (ds.FieldByName(keyField).AsInteger() == key)
        return;
    const QStringList b = fieldTexts(ds, fields);
    // One group row among the two is enough to keep lp_txt in place in both; the flag must be
    // settled before the first write.
    groupInvolved = groupInvolved || isGroupRow(ds);
    writeFields(ds, fields, a, groupInvolved);
    ds.Locate(keyField, key);
    writeFields(ds, fields, b, groupInvolved);
    // writeFields posts the row, which ends the editing the caller had begun.
    if (wasEditing)
        ds.Edit();
}

// Turns the dataset's exception into a false result, for callers that treat a refused value as
// normal.
bool TDataProt::SetFieldQuietly(Field& field, const QVariant& value)
{
    try {
        field.SetQuietly(value);
    } catch (const DataSetError&) {
        return false;
    }
    return true;
}

bool TDataProt::ClearFieldsExcept(DataSet& ds, const QStringList& keep, int groupMode)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        Field& f = ds.FieldAt(i);
        if (ds.State() != DataSetState::Edit)
            ds.Edit();
        if (!keep.contains(f.FieldName()) && !f.Calculated()) {
            HandlerDetach<std::function<void(Field&)>> quiet(f.OnChange);
            f.Clear();
        }
        // Any groupMode other than 0 or 1 leaves isgroup out of this step.
        if (groupMode == 0 || groupMode == 1)
            ds.FieldByName(QStringLiteral("isgroup")).SetValue(groupMode);
        ds.Post();
    }
    return true;
}

// Gives an id only for exactly one match. No row, several rows and a failed query all return -1,
// and the error text is dropped: two rows holding 2.5 give -1, not the first one's id.
int TDataProt::FindIdByValue(const QString& table, const QString& field, double value,
    const QString& extraField, const QVariant& extraValue)
{
    const Dialect dialect = DatabaseDialect();
    QString sql = QStringLiteral("SELECT id FROM %1 WHERE %2 = :VALUE")
                      .arg(QuoteName(dialect, table), QuoteName(dialect, field));
    QVariantMap params { { QStringLiteral("VALUE"), value } };
    // The second condition is optional; an empty extraField leaves the search to the value alone.
    if (!extraField.isEmpty()) {
        sql += QStringLiteral(" AND %1 = :EXTRA").arg(QuoteName(dialect, extraField));
        params.insert(QStringLiteral("EXTRA"), extraValue);
    }
    std::vector<QVariantList> rows;
    QString error;
    if (!SelectRows(Connection(), sql, params, &rows, &error))
        return -1;
    return rows.size() == 1 ? rows.front().at(0).toInt() : -1;
}

namespace
{

    // Table and column go into the SQL as they are, so they must be fixed names like those passed
    // below; only the id is bound. A missing connection or empty id returns false without a
    // message, and deleting no rows still counts as success.
    bool deleteChildren(TDataProt& module, const char* table, const char* column, const QString& protocolId)
    {
        if (!module.Connected() || protocolId.isEmpty())
            return false;
        QString error;
        if (!ExecSql(module.Connection(),
                QStringLiteral("DELETE FROM %1 WHERE %2 = :PROTOCOL")
                    .arg(QLatin1String(table), QLatin1String(column)),
                { { QStringLiteral("PROTOCOL"), protocolId.toInt() } }, &error)) {
            Prompt::current().error(error);
            return false;
        }
        return true;
    }

} // namespace

bool TDataProt::DeleteProtocolValues(const QString& protocolId)
{
    return deleteChildren(*this, "m_values", "p_id", protocolId);
}

// This table names its protocol column prot_id, unlike the p_id of its siblings.
bool TDataProt::DeleteProtocolStructure(const QString& protocolId)
{
    return deleteChildren(*this, "prot_struct", "prot_id", protocolId);
}

bool TDataProt::DeleteProtocolMeters(const QString& protocolId)
{
    return deleteChildren(*this, "p_meters", "p_id", protocolId);
}

bool TDataProt::DeleteProtocolUsers(const QString& protocolId)
{
    return deleteChildren(*this, "p_users", "p_id", protocolId);
}

bool TDataProt::DeleteProtocolNextDates(const QString& protocolId)
{
    return deleteChildren(*this, "p_nextdates", "p_id", protocolId);
}

void TDataProt::FixProtectionTypes()
{
    QString error;
    if (!ExecSql(
            Connection(), QStringLiteral("UPDATE protections SET type = 0 WHERE type IS NULL"), {}, &error)) {
        Prompt::current().error(error);
        return;
    }
    // Reopened so that the rows already loaded show the new zeros.
    ReopenAndLocate(*protections_sql, QStringLiteral("id"));
}

} // namespace vorlix
