// The header's rules, the result-row view, customer and object, and the
// structure nodes.

#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/protocolentries.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // Catalogue ids start at 1: none (empty, 0 or -1) names no row, and no
    // trip to the server is made to find that out.
    bool NamesRow(const QVariant& id)
    {
        // The null test comes first, and the value is then compared as a 64-bit number, so one
        // test covers each way an id can be absent.
        return !id.isNull() && id.toLongLong() > 0;
    }

} // namespace

// --- header ---

void TPData::prot_clientBeforePost(DataSet& ds)
{
    // The sort key is worked out again at each post from the number text and the print date, so a
    // change to either reaches number_sort in the same row.
    ds.FieldByName(QStringLiteral("number_sort"))
        .SetValue(m_dataProt.CalcNumberSort(ds.FieldByName(QStringLiteral("number_text")).AsString(),
            ds.FieldByName(QStringLiteral("print_date")).AsDateTime()));
}

void TPData::prot_clientkind_idChange(Field& sender)
{
    // The result filter reads kind_filter, not kind_id, so a kind chosen in the header has to be
    // copied there to take effect.
    prot_client->FieldByName(QStringLiteral("kind_filter")).SetValue(sender.Value());
}

void TPData::prot_clientkind_filterChange(Field&)
{
    ApplyResultFilter();
}

// While the view is held, ApplyResultFilter returns at once, so a run of header changes causes no
// filtering. Releasing applies the filter once, from the header values of that moment. The hold is
// a plain flag and does not count: one release ends it, however often it was set.
void TPData::HoldResultView(bool held)
{
    m_resultViewHeld = held;
    if (!held)
        ApplyResultFilter();
}

void TPData::ApplyResultFilter()
{
    if (m_resultViewHeld)
        return;
    // Both criteria are cleared before the header is read, so a closed or empty header leaves
    // neither set. ResultRowVisible then shows the rows of any kind that lie in no container.
    m_filterKind.reset();
    m_filterNode.reset();
    if (prot_client->Active() && !prot_client->IsEmpty()) {
        const Field& kind = prot_client->FieldByName(QStringLiteral("kind_filter"));
        const Field& node = prot_client->FieldByName(QStringLiteral("node_filter"));
        if (!kind.IsNull())
            m_filterKind = kind.AsInteger();
        // -1 names the root, as an empty value does.
        if (!node.IsNull() && node.AsInteger() != -1)
            m_filterNode = node.AsInteger();
    }
    // The first call switches the filter on; later calls find it on and ask for a new pass with
    // the changed criteria.
    if (m_values_client->Filtered())
        m_values_client->Refilter();
    else
        m_values_client->SetFiltered(true);
}

// Kind and container are tested together. With kind 5 and node 12, a row needs type_id 5 and
// struct_id 12. With kind 5 alone it needs type_id 5 and an empty struct_id. With node 12 alone it
// needs an empty type_id and struct_id 12.
bool TPData::ResultRowVisible(DataSet& ds) const
{
    // The remembered field pointers spare a lookup by name for each row; the lookup is the
    // fallback while they are unset. A dataset without either field is not filtered at all.
    const Field* type = m_typeIdField ? m_typeIdField : ds.FindField(QStringLiteral("type_id"));
    const Field* node = m_structIdField ? m_structIdField : ds.FindField(QStringLiteral("struct_id"));
    if (!type || !node)
        return true;
    // Read in place: the filter runs for every row posted or shown.
    const auto whole = [](const QVariant& v) {
        // An int is read straight from the variant's storage, other types go through toInt. The
        // type comparison must stay in front of get<int>, which does not convert. This relies on
        // QVariant internals of Qt 6, so a Qt upgrade can affect it.
        const QVariant::Private& d = v.data_ptr();
        return d.typeInterface() == QMetaType::fromType<int>().iface() ? d.get<int>() : v.toInt();
    };
    const QVariant& kind = type->ValueRef();
    if (m_filterKind) {
        if (kind.isNull() || whole(kind) != *m_filterKind)
            return false;
    } else if (m_filterNode && !kind.isNull()) {
        // A container chosen without a kind shows only its rows that have no kind of their own.
        return false;
    }
    const QVariant& container = node->ValueRef();
    if (m_filterNode)
        return !container.isNull() && whole(container) == *m_filterNode;
    return container.isNull();
}

void TPData::prot_clientcustomer_idChange(Field& sender)
{
    QString error;
    const auto rows = NamesRow(sender.Value())
        ? SelectRows(m_dataProt.Connection(),
              QStringLiteral("SELECT firm, address FROM customers WHERE id = ?"), { sender.Value() }, &error)
        : std::vector<QSqlRecord>();
    // A failed query and an unknown customer both give no rows; only the error text tells them
    // apart. On failure the header keeps its values, while an unknown customer clears them.
    if (!error.isEmpty())
        return;
    const bool found = !rows.empty();
    DataSet& prot = *prot_client;
    prot.FieldByName(QStringLiteral("customer_firm")).SetValue(found ? rows.front().value(0) : QVariant());
    prot.FieldByName(QStringLiteral("customer_address")).SetValue(found ? rows.front().value(1) : QVariant());
    // The object belonged to the former customer, so it is dropped along with its texts. Code that
    // sets both ids must therefore set the customer first.
    prot.FieldByName(QStringLiteral("object_id")).SetValue(0);
    for (const char* name : { "object_description", "object_address", "object_voltage" })
        prot.FieldByName(QString::fromLatin1(name)).SetValue(QVariant());
}

void TPData::prot_clientobject_idChange(Field& sender)
{
    const auto rows = NamesRow(sender.Value())
        ? SelectRows(m_dataProt.Connection(),
              QStringLiteral("SELECT description, type, address, voltage, id_txt, serial_number, "
                             "appliance_class FROM objects WHERE id = ?"),
              { sender.Value() })
        : std::vector<QSqlRecord>();
    // Without a row the same fill still runs on an empty record, so the object fields are written
    // again and do not keep the former object's texts.
    const QSqlRecord object = rows.empty() ? QSqlRecord() : rows.front();
    DataSet& prot = *prot_client;
    FillObjectHeader([&](const char* column) { return RecordValue(object, column); },
        [&](const char* column, const QVariant& value) { prot.FieldByName(QLatin1String(column)).SetValue(value); });
}

void TPData::SetCustomerAndObject(int customerId, int objectId, bool noQuestion)
{
    DataSet& prot = *prot_client;
    if (!prot.Active() || prot.IsEmpty())
        return;
    // The question is asked only when both ids are already positive. Any answer but Yes leaves the
    // protocol as it was.
    if (!noQuestion && prot.FieldByName(QStringLiteral("customer_id")).AsInteger() > 0
        && prot.FieldByName(QStringLiteral("object_id")).AsInteger() > 0
        && Prompt::current().ask(Prompt::Icon::Question,
               LoadStrOfText("Do protokołu jest już przypisany obiekt, czy zmienić?"),
               Prompt::Yes | Prompt::No, Prompt::Yes)
            != Prompt::Yes)
        return;
    if (!prot.Editing())
        prot.Edit();
    if (prot.Editing()) {
        // The order matters: prot_clientcustomer_idChange sets object_id to 0, so an object
        // written before the customer would be lost.
        prot.FieldByName(QStringLiteral("customer_id")).SetValue(customerId);
        prot.FieldByName(QStringLiteral("object_id")).SetValue(objectId);
    }

    // The object must belong to the given customer. If it does not, no row comes back and the next
    // date stays as it is, though the header already holds both ids.
    const auto rows = NamesRow(objectId)
        ? SelectRows(m_dataProt.Connection(),
              QStringLiteral("SELECT test_interval FROM objects WHERE id = ? AND customer_id = ?"),
              { objectId, customerId })
        : std::vector<QSqlRecord>();
    if (rows.size() != 1)
        return;
    // An empty interval reads as 0 and, like a negative one, sets no next date.
    const int months = RecordValue(rows.front(), "test_interval").toInt();
    if (months <= 0)
        return;
    DataSet& dates = *p_nextdates_client;
    // The next date goes into the current row; a row is appended only when there is none.
    if (dates.IsEmpty() && !dates.Append())
        return;
    if (!dates.Editing() && !dates.Edit())
        return;
    // addMonths keeps to the calendar: 31 January plus 1 month is the last day of February.
    // Without a valid measurement date only the description is written.
    const QDateTime measured = prot.FieldByName(QStringLiteral("meas_date")).AsDateTime();
    if (measured.isValid())
        dates.FieldByName(QStringLiteral("next_date")).SetValue(measured.addMonths(months));
    dates.FieldByName(QStringLiteral("description"))
        .SetValue(QStringLiteral("Nie później niż")); // untranslated: a default value of the new row
    dates.Post();
}

// --- structure nodes ---

void TPData::prot_struct_clientAfterInsert(DataSet& ds)
{
    // One temporary number serves as id and node_id, and its absolute value as sort: an id of -3
    // gives sort 3.
    const int id = NextTempId(m_nodeIds);
    ds.FieldByName(QStringLiteral("id")).SetValue(id);
    ds.FieldByName(QStringLiteral("prot_id"))
        .SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    ds.FieldByName(QStringLiteral("sort")).SetValue(std::abs(id));
    ds.FieldByName(QStringLiteral("node_id")).SetValue(id);
    ds.FieldByName(QStringLiteral("pagebreaks")).SetValue(0);
}

void TPData::prot_struct_clientBeforeEdit(DataSet&)
{
    // The handler returns nothing, so Abort is its way to refuse the edit when the protocol cannot
    // be changed.
    if (!BeginProtocolEdit())
        DataSet::Abort();
}

void TPData::prot_struct_clientBeforePost(DataSet& ds)
{
    Field& sort = ds.FieldByName(QStringLiteral("sort"));
    // A node posted without a sort value takes its type instead, so a node of kind 5 sorts at 5.
    if (ds.Editing() && sort.IsNull())
        sort.SetValue(ds.FieldByName(QStringLiteral("type")).Value());
}

void TPData::prot_struct_clientAfterScroll(DataSet& ds)
{
    if (ds.IsEmpty() || !prot_client->Active() || prot_client->IsEmpty())
        return;
    // The filters live in the header row, so even moving through the structure needs the header in
    // edit mode; if that is refused, the filters stay as they were.
    if (!prot_client->Editing() && !prot_client->Edit())
        return;
    Field& nodeFilter = prot_client->FieldByName(QStringLiteral("node_filter"));
    const int type = ds.FieldByName(QStringLiteral("type")).AsInteger();
    if (type == StructNodeType::Root) {
        nodeFilter.SetValue(QVariant());
    } else if (type < StructNodeType::Root) {
        // Results of a kind placed directly under the root have an empty struct_id, so the node
        // filter is emptied for them. For kind 5 under container 12 the filters become node 12 and
        // kind 5.
        const bool underRoot
            = ds.FieldByName(QStringLiteral("parent_node_type")).AsInteger() == StructNodeType::Root;
        nodeFilter.SetValue(
            underRoot ? QVariant() : ds.FieldByName(QStringLiteral("parent_node_id")).Value());
        // Set after the container, because prot_clientkind_filterChange applies the filter and
        // must find the matching node_filter in place.
        prot_client->FieldByName(QStringLiteral("kind_filter")).SetValue(type);
    } else {
        nodeFilter.SetValue(ds.FieldByName(QStringLiteral("id")).Value());
    }
}

QString TPData::KindNodeDescription(int kind) const
{
    // The qualifier picks the free function of the namespace; the bare name would find this
    // one-argument member instead.
    return vorlix::KindNodeDescription(kind, m_dataProt.Connection(), m_settings);
}

// Writes the node to the database at once and returns its id, or -1 with the reason in
// m_lastError. The local structure is read again only after the commit.
int TPData::AddStructNode(const QString& description, int type, int parentNodeId, int parentNodeType,
    int pagebreaks, int printintoc, int printtitle)
{
    // The text "0" is a request for the default name, built from the kind given in type.
    const QString text = description == QLatin1String("0") ? KindNodeDescription(type) : description;
    // The temporary number only provides the sort value here; the id comes from the server. A
    // parent id or parent type of 0 or less is stored as null.
    const int temporary = NextTempId(m_nodeIds);
    const QSqlDatabase db = m_dataProt.Connection();
    QString error;
    int id = -1;
    {
        // Only the new node is stored; other pending structure changes wait for the save.
        Transaction transaction(db);
        const auto stored = SelectValue(db,
            QStringLiteral(
                "INSERT INTO prot_struct (prot_id, description, type, sort, parent_node_id, "
                "parent_node_type, pagebreaks, printintoc, printtitle) VALUES (:p, :description, "
                ":type, :sort, :parent, :parenttype, :pagebreaks, :printintoc, :printtitle) RETURNING id"),
            { { QStringLiteral("p"), prot_client->FieldByName(QStringLiteral("id")).Value() },
                { QStringLiteral("description"), text }, { QStringLiteral("type"), type },
                { QStringLiteral("sort"), std::abs(temporary) },
                { QStringLiteral("parent"), parentNodeId > 0 ? QVariant(parentNodeId) : QVariant() },
                { QStringLiteral("parenttype"), parentNodeType > 0 ? QVariant(parentNodeType) : QVariant() },
                { QStringLiteral("pagebreaks"), pagebreaks }, { QStringLiteral("printintoc"), printintoc },
                { QStringLiteral("printtitle"), printtitle } },
            &error);
        if (!transaction.Active() || !stored || !stored->isValid()) {
            m_lastError = transaction.Active() ? error : transaction.LastError();
            return -1;
        }
        id = stored->toInt();
        // node_id repeats the row's own id, which is known only after the insert, hence a second
        // statement. Both share one transaction, so the node is committed only with its node_id
        // filled.
        if (!ExecSql(db, QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id = :id"),
                { { QStringLiteral("id"), id } }, &error)
            || !transaction.Commit()) {
            // An empty error means the update went through and the commit failed, so the text is
            // taken from the transaction.
            m_lastError = error.isEmpty() ? transaction.LastError() : error;
            return -1;
        }
    }
    ReloadStructureKeepingChanges(id);
    // Locating runs the after-scroll rule: the header's filters point at the new node.
    prot_struct_client->Locate(QStringLiteral("id"), id);
    return id;
}

// Reads the structure again with the pending changes laid over it once more.
void TPData::ReloadStructureKeepingChanges(int storedId)
{
    SqlDataSet& ds = *prot_struct_client;
    if (!ds.Active()) {
        ds.Open();
        return;
    }
    ds.CheckBrowseMode();
    // The handlers stay detached for the whole method. The walk would otherwise move the header's
    // filters at each row, and the replay would give inserted rows new ids and start protocol
    // edits. The final Locate is silent too, which is why AddStructNode locates its node once more
    // afterwards.
    HandlerDetach scroll(ds.AfterScroll);
    HandlerDetach beforeInsert(ds.BeforeInsert);
    HandlerDetach afterInsert(ds.AfterInsert);
    HandlerDetach beforeEdit(ds.BeforeEdit);
    HandlerDetach beforePost(ds.BeforePost);
    HandlerDetach beforeDelete(ds.BeforeDelete);
    struct Pending {
        UpdateStatus status;
        QVariantList values;
    };
    std::vector<Pending> pending;
    // The ids seen before the refresh; a locally deleted row is recognised later by its absence
    // from this set.
    QSet<int> present;
    Field& id = ds.FieldByName(QStringLiteral("id"));
    const QVariant currentId = id.Value();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        present.insert(id.AsInteger());
        const UpdateStatus status = ds.RowUpdateStatus();
        if (status == UpdateStatus::Unmodified)
            continue;
        QVariantList values;
        for (int i = 0; i < ds.FieldCount(); ++i)
            values << ds.FieldAt(i).Value();
        pending.push_back({ status, values });
    }
    // Taken before Refresh replaces the rows. Deleted rows do not turn up in the walk, so the
    // pending list alone would not reveal them.
    const bool changed = ds.ChangeCount() > 0;
    if (!ds.Refresh())
        return;
    if (changed) {
        std::vector<int> deleted;
        // With rows 1 and 3 before, rows 1, 2, 3 and 57 after, and 57 as storedId, row 2 is
        // deleted again. Temporary ids are left out. The ids are gathered first, since deleting
        // inside the loop would disturb the walk.
        for (ds.First(); !ds.Eof(); ds.Next())
            if (id.AsInteger() > 0 && id.AsInteger() != storedId && !present.contains(id.AsInteger()))
                deleted.push_back(id.AsInteger());
        for (int gone : deleted)
            if (ds.Locate(QStringLiteral("id"), gone))
                ds.Delete();
        for (const Pending& p : pending) {
            // Inserted rows are appended anew with their old values, temporary id included.
            // Changed rows are found by id, and one that the server no longer has is passed over.
            if (p.status == UpdateStatus::Inserted) {
                if (!ds.Append())
                    continue;
            } else if (!ds.Locate(QStringLiteral("id"), p.values.at(id.Index())) || !ds.Edit()) {
                continue;
            }
            for (int i = 0; i < ds.FieldCount() && i < p.values.size(); ++i) {
                // Values are matched by field position. A value that a field refuses is left out
                // and the rest of the row is still restored.
                Field& f = ds.FieldAt(i);
                if (f.Calculated() || f.ReadOnly)
                    continue;
                try {
                    f.SetQuietly(p.values.at(i));
                } catch (const DataSetError&) {
                }
            }
            ds.Post();
        }
    }
    ds.Locate(QStringLiteral("id"), currentId);
}

// True only when a structure was created and committed; false covers both failure and nothing to
// do. A caller that already knows the number of roots passes it and saves the query.
bool TPData::EnsureDefaultStructure(std::optional<int> roots)
{
    const QSqlDatabase db = m_dataProt.Connection();
    const QVariantMap protocol { { QStringLiteral("p"), ProtId } };
    if (!roots) {
        const auto counted = SelectValue(db, RootNodesSql, protocol);
        if (!counted)
            return false;
        roots = counted->toInt();
    }
    if (*roots > 0)
        return false;
    QSet<int> kinds;
    for (const QSqlRecord& r : SelectRows(db,
             QStringLiteral(
                 "SELECT DISTINCT type_id FROM m_values WHERE id > 0 AND p_id = ? AND type_id IS NOT NULL"),
             { ProtId }))
        kinds.insert(r.value(0).toInt());
    if (kinds.isEmpty())
        return false;
    // Kinds that already have a node are not added twice. With results of kinds 2 and 5 and a node
    // for 5, the root and a node for 2 are inserted.
    QSet<int> nodes;
    for (const QSqlRecord& r :
        SelectRows(db, QStringLiteral("SELECT type FROM prot_struct WHERE prot_id = ?"), { ProtId }))
        nodes.insert(r.value(0).toInt());

    Transaction transaction(db);
    // The root goes in first because its returned id is the parent of each kind node.
    const auto root = SelectValue(db,
        QStringLiteral(
            "INSERT INTO prot_struct (prot_id, description, type) VALUES (:p, :d, 1000) RETURNING id"),
        { { QStringLiteral("p"), ProtId },
            { QStringLiteral("d"),
                QStringLiteral("Wyniki pomiarów") } }); // untranslated: the root node's stored name
    if (!root || !root->isValid())
        return false;
    // Both ends are included; a kind outside 2 to 38 gets no node even when it has results.
    for (int kind = 2; kind <= 38; ++kind) {
        if (!kinds.contains(kind) || nodes.contains(kind))
            continue;
        if (!ExecSql(db,
                QStringLiteral(
                    "INSERT INTO prot_struct (prot_id, parent_node_id, parent_node_type, description, "
                    "type) VALUES (:p, :root, 1000, :d, :kind)"),
                { { QStringLiteral("p"), ProtId }, { QStringLiteral("root"), *root },
                    { QStringLiteral("d"), KindNodeDescription(kind) }, { QStringLiteral("kind"), kind } }))
            return false;
    }
    return transaction.Commit();
}

} // namespace vorlix
