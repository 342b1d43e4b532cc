/*
 * Loads one protocol from the database into seven datasets that share the key ProtId, and keeps
 * handlers on them that react to edits of the header, structure, lists and result rows. The
 * constructor creates the datasets and attaches their events; OpenProtocol then takes the record
 * lock, reads the lookup tables and the protocol's rows, and binds field handlers as the fields
 * come to exist. A changed field either starts the row calculation or marks the row as not judged.
 * HeaderChanged and HasUnsavedChanges tell whether there is anything to save, and a lock taken
 * here lasts until UnlockProtocol, at the latest in the destructor.
 */
#include "protocol/pdata.h"

#include "base/appservices.h"
#include "base/dataset/sqlexec.h"
#include "base/prompt.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "verdicts/datasetaccess.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

namespace vorlix
{

namespace
{

    // In the order of TPData::LineField.
    const char* const LineFieldNames[] = { "id", "p_id", "type_id", "lp", "struct_id", "isgroup", "circuit",
        "string1", "string2", "value1", "value2", "result", "symbol", "lp_txt", "id", "kind_filter",
        "node_filter" };

    // Re-enables the controls of datasets on every way out.
    class ControlsOffAll
    {
    public:
        // The sets are held as plain pointers, so they must outlive this object. Each disable here
        // is paired with one enable in the destructor; the list must not change in between.
        explicit ControlsOffAll(std::vector<SqlDataSet*> sets)
            : m_sets(std::move(sets))
        {
            for (SqlDataSet* ds : m_sets)
                ds->DisableControls();
        }
        ~ControlsOffAll()
        {
            for (SqlDataSet* ds : m_sets)
                ds->EnableControls();
        }

    private:
        std::vector<SqlDataSet*> m_sets;
    };

} // namespace

// Creates the datasets without reading anything: their SQL and PID come only in OpenProtocol.
// dataProt and settings are kept by reference and must outlive this object, since the destructor
// still reaches the sessions through dataProt.
TPData::TPData(TDataProt& dataProt, TSettings& settings, QObject* parent)
    : QObject(parent)
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    // These point at dataProt's own lookup datasets and are not copies, so OpenProtocol closing or
    // opening a lookup acts on the same set that is reached through these members.
    ProtTypeSrc = dataProt.p_type_sql;
    ProtNetsSrc = dataProt.p_nets_sql;
    ProtWeatherSrc = dataProt.p_weather_sql;
    ProtEarthSrc = dataProt.p_earth_sql;
    ProtEarthStateSrc = dataProt.p_earth_state_sql;
    ProtEarthTypeSrc = dataProt.p_earth_type_sql;
    prot_client = MakeDataSet("prot_client", QStringLiteral("prot"), QStringLiteral("id"));
    prot_struct_client
        = MakeDataSet("prot_struct_client", QStringLiteral("prot_struct"), QStringLiteral("id"));
    m_values_client = MakeDataSet("m_values_client", QStringLiteral("m_values"), QStringLiteral("id"));
    p_meters_client
        = MakeDataSet("p_meters_client", QStringLiteral("p_meters"), QStringLiteral("p_meters_id"));
    p_users_client = MakeDataSet("p_users_client", QStringLiteral("p_users"), QStringLiteral("p_users_id"));
    p_nextdates_client
        = MakeDataSet("p_nextdates_client", QStringLiteral("p_nextdates"), QStringLiteral("id"));
    p_docs_client = MakeDataSet("p_docs_client", QStringLiteral("documents"), QStringLiteral("id"));
    connect(&dataProt, &TDataProt::ProtectionsChanged, this, &TPData::ReloadProtectionCatalogue);

    // Fields declared ahead keep their settings across every reopening.
    prot_client->AddCalcField(QStringLiteral("number_calc"), FieldType::Text, 255);
    m_values_client->AddCalcField(QStringLiteral("lp_idx"), FieldType::Integer);
    // The query joins two tables that both have an id column, so the list's key is read under the
    // alias p_meters_id. Origin ties the alias back to the real column id of p_meters.
    p_meters_client->AddField(QStringLiteral("p_meters_id"), FieldType::Integer).Origin
        = QStringLiteral("id");
    p_users_client->AddField(QStringLiteral("p_users_id"), FieldType::Integer).Origin = QStringLiteral("id");
    // These columns come from the joined meters table. They must stay out of the update, because
    // p_meters, the table being written, is not where they belong.
    for (const char* name : { "meters_id", "description", "type", "serial", "leg_print" })
        p_meters_client->AddField(QString::fromLatin1(name), FieldType::Unknown).InUpdate = false;
    for (const char* name : { "users_id", "lastname" })
        p_users_client->AddField(QString::fromLatin1(name), FieldType::Unknown).InUpdate = false;

    // The opening queries have no ORDER BY; the order of the rows comes from these index fields,
    // lp for results and sort for the lists.
    m_values_client->SetIndexFieldNames(QStringLiteral("lp"));
    p_meters_client->SetIndexFieldNames(QStringLiteral("sort"));
    p_users_client->SetIndexFieldNames(QStringLiteral("sort"));
    p_nextdates_client->SetIndexFieldNames(QStringLiteral("sort"));
    p_docs_client->SetIndexFieldNames(QStringLiteral("sort"));
    m_values_client->OnFilterRecord = [this](DataSet& ds) { return ResultRowVisible(ds); };

    BindHandlers();
}

TPData::~TPData()
{
    UnlockProtocol();
}

// The dataset is created as a child of this object, which therefore owns it. The update table can
// differ from the object name, as with p_docs_client, which writes to documents.
SqlDataSet* TPData::MakeDataSet(const char* name, const QString& table, const QString& keyField)
{
    auto* ds = new SqlDataSet(this);
    ds->setObjectName(QString::fromLatin1(name));
    ds->SetUpdateTable(table);
    ds->SetKeyField(keyField);
    return ds;
}

// The one list used for switching controls off, moving to the current connection and looking for
// unsaved changes. A further dataset of the protocol has to be added here and to the chain in
// OpenProtocol, or those steps pass it by.
std::vector<SqlDataSet*> TPData::DataSets() const
{
    return { prot_client, prot_struct_client, m_values_client, p_meters_client, p_users_client,
        p_nextdates_client, p_docs_client };
}

// Dataset events can be attached once, in the constructor, because the datasets exist from then
// on. Field events have to wait for BindFields, as most fields appear only when a query is opened.
void TPData::BindHandlers()
{
    using namespace std::placeholders;
    prot_client->BeforePost = [this](DataSet& ds) { prot_clientBeforePost(ds); };
    // Runs before the row enters edit, so the snapshot holds the values from before the first
    // change; HeaderChanged relies on this for an edit that is not posted yet.
    prot_client->BeforeEdit = [this](DataSet&) { RememberHeader(); };

    prot_struct_client->AfterInsert = [this](DataSet& ds) { prot_struct_clientAfterInsert(ds); };
    prot_struct_client->BeforeEdit = [this](DataSet& ds) { prot_struct_clientBeforeEdit(ds); };
    prot_struct_client->BeforePost = [this](DataSet& ds) { prot_struct_clientBeforePost(ds); };
    prot_struct_client->AfterScroll = [this](DataSet& ds) { prot_struct_clientAfterScroll(ds); };

    m_values_client->BeforeInsert = [this](DataSet& ds) { m_values_clientBeforeInsert(ds); };
    m_values_client->AfterInsert = [this](DataSet& ds) { m_values_clientAfterInsert(ds); };
    m_values_client->BeforeEdit = [this](DataSet& ds) { m_values_clientBeforeEdit(ds); };
    m_values_client->BeforePost = [this](DataSet& ds) { m_values_clientBeforePost(ds); };
    m_values_client->BeforeDelete = [this](DataSet& ds) { m_values_clientBeforeDelete(ds); };
    m_values_client->AfterPost = [this](DataSet& ds) { m_values_clientAfterPost(ds); };
    m_values_client->AfterCancel = [this](DataSet& ds) { m_values_clientAfterCancel(ds); };

    p_meters_client->AfterInsert = [this](DataSet& ds) { p_meters_clientAfterInsert(ds); };
    // The chained assignment gives inserting and editing the same handler, so a rule placed there
    // covers both ways of starting a change. The performers, next dates and documents below follow
    // the same pattern.
    p_meters_client->BeforeInsert = p_meters_client->BeforeEdit
        = [this](DataSet& ds) { p_meters_clientBeforeEdit(ds); };
    p_meters_client->BeforeDelete = [this](DataSet& ds) { p_meters_clientBeforeDelete(ds); };

    p_users_client->AfterInsert = [this](DataSet& ds) { p_users_clientAfterInsert(ds); };
    p_users_client->BeforeInsert = p_users_client->BeforeEdit
        = [this](DataSet& ds) { p_users_clientBeforeEdit(ds); };
    p_users_client->BeforeDelete = [this](DataSet& ds) { p_users_clientBeforeDelete(ds); };

    p_nextdates_client->AfterInsert = [this](DataSet& ds) { p_nextdates_clientAfterInsert(ds); };
    p_nextdates_client->BeforeInsert = p_nextdates_client->BeforeEdit
        = [this](DataSet& ds) { p_nextdates_clientBeforeEdit(ds); };
    p_nextdates_client->BeforePost = [this](DataSet& ds) { p_nextdates_clientBeforePost(ds); };
    p_nextdates_client->BeforeDelete = [this](DataSet& ds) { p_nextdates_clientBeforeDelete(ds); };

    p_docs_client->AfterInsert = [this](DataSet& ds) { p_docs_clientAfterInsert(ds); };
    p_docs_client->BeforeInsert = p_docs_client->BeforeEdit
        = [this](DataSet& ds) { p_docs_clientBeforeEdit(ds); };
    p_docs_client->BeforeDelete = [this](DataSet& ds) { p_docs_clientBeforeDelete(ds); };
}

// Field handlers, once the fields exist (they survive later reopenings).
void TPData::BindFields()
{
    // Fields that do not exist yet are skipped, so this can run while only part of the chain is
    // open. Running it again just replaces each handler with an equal one.
    if (Field* f = prot_client->FindField(QStringLiteral("kind_id")))
        f->OnChange = [this](Field& s) { prot_clientkind_idChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("kind_filter")))
        f->OnChange = [this](Field& s) { prot_clientkind_filterChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("customer_id")))
        f->OnChange = [this](Field& s) { prot_clientcustomer_idChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("object_id")))
        f->OnChange = [this](Field& s) { prot_clientobject_idChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("earth_type_id")))
        f->OnChange = [this](Field& s) { prot_clientearth_type_idChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("earth_state_id")))
        f->OnChange = [this](Field& s) { prot_clientearth_state_idChange(s); };
    if (Field* f = prot_client->FindField(QStringLiteral("number_calc")))
        f->ReadOnly = true;
    // earth_type_id and earth_state_id reach the rows through the earth_kr they set.
    for (const char* name : { "net_id", "voltage_uo", "voltage_ul", "voltage_uff", "wspwk", "itneutral",
             "earth_kr", "kableFELV", "kableTcalc", "kableLcalc", "meas_temp" })
        if (Field* f = prot_client->FindField(QString::fromLatin1(name)))
            f->OnChange = [this](Field& s) { prot_clientHeaderChange(s); };

    // Changing one of these 18 fields (ref1, string2 and value1 to value16) recalculates the row
    // at once. m_rowValuesChanged is set first so that it already holds while CalculateMeasLine
    // runs.
    QStringList calculating { QStringLiteral("ref1"), QStringLiteral("string2") };
    for (int n = 1; n <= 16; ++n)
        calculating << QStringLiteral("value%1").arg(n);
    for (const QString& name : calculating)
        if (Field* f = m_values_client->FindField(name))
            f->OnChange = [this](Field&) {
                m_rowValuesChanged = true;
                CalculateMeasLine();
            };
    // Inputs of the rules that start no calculation: the row is judged when it is posted.
    for (const char* name : { "string1", "string3", "string4", "vinteger1", "vinteger2" })
        if (Field* f = m_values_client->FindField(QString::fromLatin1(name)))
            f->OnChange = [this](Field&) { m_rowUnjudged = true; };
    m_typeIdField = m_values_client->FindField(QStringLiteral("type_id"));
    m_structIdField = m_values_client->FindField(QStringLiteral("struct_id"));
    // Caches the field pointers that Line() hands out. Indexes below headerId are looked up in the
    // result rows, the rest in the header, which is why "id" can stand twice in LineFieldNames. A
    // field not found stays null until a later call.
    for (size_t i = 0; i < m_lineFields.size(); ++i)
        m_lineFields[i] = (i >= size_t(LineField::headerId) ? prot_client : m_values_client)
                              ->FindField(QString::fromLatin1(LineFieldNames[i]));

    // Both adapters are built anew on each call, and OpenProtocol calls this three times on
    // success, so no pointer or reference to the old ones may be kept across a call.
    m_measRow = std::make_unique<verdicts::DataSetMeasRow>(*m_values_client);
    // The header adapter is given BeginProtocolEdit, so code that knows only the adapter can still
    // put the header into edit with the user columns filled in.
    m_header
        = std::make_unique<verdicts::DataSetProtHeader>(*prot_client, [this] { return BeginProtocolEdit(); });
}

// Returns the cached pointer when BindFields found the field, which spares a search by name on
// each access; otherwise it looks the name up in the dataset the index belongs to.
Field& TPData::Line(LineField field) const
{
    if (Field* f = m_lineFields[size_t(field)])
        return *f;
    // Adding a LineField without its name, or a name without its LineField, stops the build here.
    // The order of the two is not checked and has to be kept by hand.
    static_assert(std::size(LineFieldNames) == size_t(LineField::Count));
    const DataSet& ds = field >= LineField::headerId ? *prot_client : *m_values_client;
    return ds.FieldByName(QString::fromLatin1(LineFieldNames[size_t(field)]));
}

bool TPData::CopyingRecord() const
{
    return m_dataProt.CopyingRecord;
}

// Closes the set first, so that the next opening reads again for the current ProtId. It does not
// open anything itself, which lets OpenProtocol prepare all the sets before reading them ahead.
void TPData::SetChain(SqlDataSet* ds, const QString& sql)
{
    ds->Close();
    ds->SetSql(sql);
    ds->SetParam(QStringLiteral("PID"), ProtId);
}

// On failure the error is left in m_lastError for the caller to show; nothing is displayed here.
bool TPData::OpenChain(SqlDataSet* ds, const QString& sql)
{
    SetChain(ds, sql);
    LongWait::Tick();
    if (ds->Open())
        return true;
    m_lastError = ds->LastError();
    return false;
}

namespace
{

    const QString HeaderSql = QStringLiteral("SELECT * FROM prot WHERE id = :PID");
    // The LEFT JOIN keeps a list row whose meter is not found in meters: its p_ columns are still
    // there and only the joined columns are null. The performers' query does the same with users.
    const QString MetersSql = QStringLiteral(
        "SELECT p_meters.id AS p_meters_id, p_meters.p_id, p_meters.meter_id, meters.id AS "
        "meters_id, p_meters.sort, p_meters.p_leg_print, p_meters.p_type, "
        "p_meters.p_description, p_meters.p_serial, p_meters.p_leg_doc, meters.description, "
        "meters.type, meters.serial, meters.leg_print FROM p_meters LEFT JOIN meters ON "
        "meters.id = p_meters.meter_id WHERE p_meters.p_id = :PID");
    const QString UsersSql = QStringLiteral(
        "SELECT p_users.id AS p_users_id, p_users.p_id, p_users.user_id, users.id AS "
        "users_id, p_users.user_func, p_users.sort, p_users.p_leg_print, p_users.p_firstname, "
        "p_users.p_lastname, p_users.p_leg_name, p_users.p_leg_no, p_users.p_leg_name2, "
        "p_users.p_leg_no2, p_users.p_leg_doc, p_users.p_leg_stamp, users.lastname FROM "
        "p_users LEFT JOIN users ON users.id = p_users.user_id WHERE p_users.p_id = :PID");
    const QString NextDatesSql = QStringLiteral("SELECT * FROM p_nextdates WHERE p_id = :PID");
    const QString DocsSql = QStringLiteral("SELECT * FROM documents WHERE id > 0 AND prot_id = :PID");
    const QString StructureSql = QStringLiteral("SELECT * FROM prot_struct WHERE prot_id = :PID");
    // Rows with an id of zero or below are left out even when their p_id matches, as in the
    // documents' query.
    const QString ResultsSql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = :PID");

} // namespace

// Opens the protocol ProtId, with the record lock when lock is true. A missing session object or a
// lock held elsewhere returns false before any dataset is touched and without a message; a failed
// read shows its error and then returns false.
bool TPData::OpenProtocol(bool lock)
{
    const LongWait wait(LoadStringOrDefault(91852, QStringLiteral("Otwieranie protokołu... %1 s")));
    m_noOwnerAccepted = false;
    m_derived.clear();
    if (lock) {
        TSessions* sessions = m_dataProt.Sessions.get();
        if (!sessions)
            return false;
        // A lock this copy already holds (the editor's, during an export) stays its owner's.
        bool heldBefore = false;
        // Zero means the lock was obtained; any other value is kept in m_lockHolder for the
        // caller.
        m_lockHolder = sessions->LockRecord(ProtocolLockTable, ProtId, true, &heldBefore);
        if (m_lockHolder != 0)
            return false;
        // Only a lock newly taken here is marked as ours. With heldBefore true, m_lockHeld becomes
        // false and UnlockProtocol leaves the lock alone.
        m_lockHeld = !heldBefore;
    }
    ControlsOffAll off(DataSets());
    for (SqlDataSet* ds : DataSets())
        if (ds->Connection().connectionName() != m_dataProt.Connection().connectionName())
            ds->SetConnection(m_dataProt.Connection());

    // On a server every query below goes out in one trip, after the lock.
    std::vector<SqlDataSet*> reading;
    // These two lookups are closed and read again at each opening, while the four in the next loop
    // are read only when not active and otherwise keep their rows.
    for (SqlDataSet* ds : { m_dataProt.p_type_sql, m_dataProt.p_nets_sql })
        if (ds) {
            ds->Close();
            reading.push_back(ds);
        }
    for (SqlDataSet* ds : { m_dataProt.p_weather_sql, m_dataProt.p_earth_sql, m_dataProt.p_earth_state_sql,
             m_dataProt.p_earth_type_sql })
        if (ds && !ds->Active())
            reading.push_back(ds);
    // The OpenChain calls further down use the same SQL constants, so what is read ahead here is
    // the same statement that is opened there.
    const std::pair<SqlDataSet*, const QString*> chain[] = { { prot_client, &HeaderSql },
        { p_meters_client, &MetersSql }, { p_users_client, &UsersSql }, { p_nextdates_client, &NextDatesSql },
        { p_docs_client, &DocsSql }, { prot_struct_client, &StructureSql }, { m_values_client, &ResultsSql } };
    for (const auto& [ds, sql] : chain) {
        SetChain(ds, *sql);
        reading.push_back(ds);
    }
    // Stays empty unless the count query succeeds with exactly one row, so EnsureDefaultStructure
    // can tell "not known" from a count of 0.
    std::optional<int> roots;
    {
        const auto numbered = WithNumberedValues(RootNodesSql, { { QStringLiteral("p"), ProtId } });
        const auto extra = SqlDataSet::Prefetch(reading, { { numbered->first, numbered->second } });
        if (!extra.empty() && extra.front().ok && extra.front().table && extra.front().table->RowCount() == 1)
            roots = extra.front().table->Value(0, 0).toInt();
    }
    // Rows read ahead and not taken (a step failed) must not serve a later opening.
    struct Unread {
        // A reference to the local list: this guard is declared after reading and so is destroyed
        // before it, on the failing return as well as on success.
        std::vector<SqlDataSet*>& sets;
        ~Unread() { SqlDataSet::DropPrefetched(sets); }
    } unread { reading };

    // A missing or already active set counts as success. The calls are joined with &&, so the
    // first failure stops the rest and m_lastError still belongs to it.
    auto reopen = [this](SqlDataSet* ds) {
        if (!ds || ds->Active())
            return true;
        if (ds->Open())
            return true;
        m_lastError = ds->LastError();
        return false;
    };
    bool ok = reopen(m_dataProt.p_type_sql) && reopen(m_dataProt.p_nets_sql) && reopen(m_dataProt.p_weather_sql)
        && reopen(m_dataProt.p_earth_sql) && reopen(m_dataProt.p_earth_state_sql)
        && reopen(m_dataProt.p_earth_type_sql);

    ok = ok && OpenChain(prot_client, HeaderSql);
    ok = ok && OpenChain(p_meters_client, MetersSql);
    ok = ok && OpenChain(p_users_client, UsersSql);
    ok = ok && OpenChain(p_nextdates_client, NextDatesSql);
    ok = ok && OpenChain(p_docs_client, DocsSql);
    // This has to come before the structure is opened, so that root nodes added now are part of
    // the rows that opening reads.
    if (ok) {
        // A structure just made is not among the rows read ahead.
        if (EnsureDefaultStructure(roots))
            SqlDataSet::DropPrefetched({ prot_struct_client });
    }
    if (ok) {
        // The header's fields exist now: bind before the structure's first scroll touches them.
        BindFields();
        ok = OpenChain(prot_struct_client, StructureSql);
    }
    // Fields created by the structure step are bound before the results open; the result fields
    // themselves may not exist yet on a first opening and are picked up by the last BindFields
    // below.
    if (ok) {
        BindFields();
        // The view is built once, by the opening itself.
        ApplyResultFilter();
        ok = OpenChain(m_values_client, ResultsSql);
    }
    // The message depends on the error text: when it points to a damaged file, the user is told
    // which protocol could not be read, with the error itself as detail.
    if (!ok) {
        if (DamagedFile::IsDamage(m_lastError))
            Prompt::current().error(
                DamagedFile::ProtocolNotRead(DamagedFile::ProtocolLabel(m_dataProt, ProtId, prot_client)),
                m_lastError);
        else
            Prompt::current().error(m_lastError);
        return false;
    }
    BindFields();
    m_catalogue = std::make_unique<verdicts::SqlProtectionCatalogue>(m_dataProt.Connection());
    m_openedLocked = lock;
    // The stamp as it was at opening; a missing column or a null value counts as 0.
    const Field* stamp = prot_client->FindField(QStringLiteral("edit_stamp"));
    m_editStamp = stamp && !stamp->IsNull() ? stamp->AsLargeInt() : 0;
    return true;
}

// Does nothing unless this object took the lock, so it can be called repeatedly. The lock is
// released by ProtId, which must therefore still be the id it was taken with.
void TPData::UnlockProtocol()
{
    if (!m_lockHeld)
        return;
    WaitCursor wait;
    if (TSessions* sessions = m_dataProt.Sessions.get())
        sessions->UnlockRecord(ProtocolLockTable, ProtId);
    m_lockHeld = false;
}

// Puts the header into edit if it is not there yet and returns whether it can be written to. False
// means there is no open header row or the edit was refused, so the caller must not set fields.
bool TPData::BeginProtocolEdit()
{
    if (!prot_client->Active() || prot_client->IsEmpty())
        return false;
    if (!prot_client->Editing() && !prot_client->Edit())
        return false;
    // Only an existing row being edited is stamped, not one being inserted. For example, user 7
    // editing a row with no creator is entered in both columns; if the creator is already 3, that
    // 3 stays and only user_modifyby_id becomes 7.
    if (prot_client->State() == DataSetState::Edit && m_settings.LoginMode != 1
        && m_settings.LoggedUserId > 0) {
        prot_client->FieldByName(QStringLiteral("user_modifyby_id")).SetValue(m_settings.LoggedUserId);
        Field& created = prot_client->FieldByName(QStringLiteral("user_createdby_id"));
        if (created.IsNull())
            created.SetValue(m_settings.LoggedUserId);
    }
    return prot_client->Editing();
}

void TPData::RememberHeader()
{
    m_headerAtEdit.clear();
    for (int i = 0; i < prot_client->FieldCount(); ++i)
        m_headerAtEdit << prot_client->FieldAt(i).Value();
}

// Whether a header field other than the selection and the printed mark
// differs from the header as loaded (or last saved).
bool TPData::HeaderChanged() const
{
    if (!prot_client->Active() || prot_client->IsEmpty())
        return false;
    const bool posted = prot_client->RowUpdateStatus() != UpdateStatus::Unmodified;
    // The snapshot is used only when it has one value per field, since the loop below reads it by
    // field index.
    const bool unposted = prot_client->Editing() && m_headerAtEdit.size() == prot_client->FieldCount();
    if (!posted && !unposted)
        return false;
    static const QStringList ignored { QStringLiteral("kind_filter"), QStringLiteral("node_filter"),
        QStringLiteral("printed") };
    for (int i = 0; i < prot_client->FieldCount(); ++i) {
        const Field& f = prot_client->FieldAt(i);
        if (f.Calculated() || ignored.contains(f.FieldName(), Qt::CaseInsensitive))
            continue;
        // Once a change has been posted, the comparison goes back to the old value of the row and
        // not to the snapshot, which a second edit would have taken after the first change. With
        // voltage_uo going from 230 to 240, posted, then edited back to 230, the result is no
        // change.
        const QVariant before = posted ? f.OldValue() : m_headerAtEdit.at(i);
        if (!SameFieldValue(f.DataType(), before, f.Value()))
            return true;
    }
    return false;
}

// The header is left out of the count because any change to its row would be counted there,
// including the selection and the printed mark; HeaderChanged compares it field by field instead.
bool TPData::HasUnsavedChanges()
{
    for (SqlDataSet* ds : DataSets()) {
        if (ds == prot_client || !ds->Active())
            continue;
        if (ds->ChangeCount() > 0)
            return true;
    }
    return HeaderChanged();
}

} // namespace vorlix
