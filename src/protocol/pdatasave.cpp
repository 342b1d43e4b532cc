// The save: the change logs of all seven datasets as one transaction.
//
// Nodes, rows and list entries made in memory carry negative temporary ids.
// Inside the transaction the new structure nodes get node_id := their stored
// id, and every reference to their temporary node_id (children's
// parent_node_id, result rows' struct_id, the header's node_filter) follows.
// Any failure rolls everything back and leaves the change logs as they were.

#include "base/appservices.h"
#include "base/dataset/serverdriver.h"
#include "base/prompt.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "database/savefailure.h"
#include "database/writetransaction.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/sessioninfo.h"
#include "shell/settings.h"

#include <QScopedValueRollback>
#include <QSqlQuery>

namespace vorlix
{

namespace
{

    bool exec(const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QString* error)
    {
        return ExecSql(db, sql, params, error);
    }

} // namespace

bool TPData::SaveProtocol()
{
    // The wait window lets timers run; one of them (autosave) must not start a second save.
    if (m_saving || !prot_client->Active())
        return false;
    const QScopedValueRollback saving(m_saving, true);
    WaitCursor wait;
    for (SqlDataSet* ds : { prot_client, m_values_client, p_meters_client, p_users_client, p_nextdates_client,
             p_docs_client, prot_struct_client })
        if (ds->Active() && ds->Editing())
            ds->Post();

    bool pending = false;
    for (SqlDataSet* ds : DataSets())
        pending = pending || (ds->Active() && ds->ChangeCount() > 0);
    if (pending && prot_client->FieldByName(QStringLiteral("printed")).AsInteger() != 0 && !QuietMode) {
        if (Prompt::current().ask(Prompt::Icon::Question,
                LoadStrOfText(
                    "Ten protokół został już wydrukowany,\nczy na pewno chcesz zapisać wykonane zmiany?"),
                Prompt::Yes | Prompt::No, Prompt::No)
            != Prompt::Yes)
            return false;
        if (BeginProtocolEdit())
            prot_client->FieldByName(QStringLiteral("printed")).SetValue(0);
        if (prot_client->Editing())
            prot_client->Post();
    }

    QString text;
    QString detail;
    bool written = false;
    {
        const LongWait longWait(LoadStringOrDefault(91851, QStringLiteral("Zapisywanie protokołu... %1 s")));
        written = WriteChanges(&text, &detail);
    }
    if (!written) {
        Prompt::current().error(text, detail);
        return false;
    }
    // The rows' log starts anew with what was stored.
    if (m_values_client->ChangeLogSize() == 0)
        m_derived.clear();
    if (TSessions* sessions = m_dataProt.Sessions.get(); sessions && m_lockHeld)
        sessions->RefreshLocks();
    AppServices::current().ResetAutosaveTimer();
    return true;
}

bool TPData::ConfirmSaveWithoutOwner()
{
    // A protocol nobody can find in the registers by its customer or object is kept only on purpose.
    if (QuietMode || m_noOwnerAccepted || !prot_client->Active()
        || prot_client->FieldByName(QStringLiteral("customer_id")).AsInteger() > 0
        || prot_client->FieldByName(QStringLiteral("object_id")).AsInteger() > 0)
        return true;
    if (Prompt::current().ask(Prompt::Icon::Question, LoadStr(91784), Prompt::Yes | Prompt::No, Prompt::Yes)
        != Prompt::Yes)
        return false;
    m_noOwnerAccepted = true;
    return true;
}

bool TPData::WriteChanges(QString* text, QString* detail)
{
    std::vector<SqlDataSet*> pending;
    for (SqlDataSet* ds : DataSets())
        if (ds->Active() && ds->ChangeCount() > 0)
            pending.push_back(ds);
    if (pending.empty())
        return true;

    // A connection lost since (a server restart, a save that timed out) is opened anew first.
    m_dataProt.ReconnectIfLost();
    const QSqlDatabase db = m_dataProt.Connection();
    WriteTransaction transaction(db, false);
    // Result rows on new nodes are written with the nodes' stored ids; in
    // memory they keep the temporary ones until the save holds.
    const int structId = m_values_client->FieldByName(QStringLiteral("struct_id")).Index();
    std::vector<std::pair<DataSet::Bookmark, QVariant>> rowsOnNewNodes;
    auto keepTemporaryNodes = [&] {
        m_values_client->RestoreValues(structId, rowsOnNewNodes);
        rowsOnNewNodes.clear();
    };
    auto discard = [&] {
        keepTemporaryNodes();
        transaction.Rollback();
        for (SqlDataSet* p : pending)
            p->DiscardWrite();
        return false;
    };
    auto failureText = [&](const QString& driverText) {
        return DamagedFile::IsDamage(driverText)
            ? DamagedFile::ProtocolNotSaved(DamagedFile::ProtocolLabel(m_dataProt, ProtId, prot_client))
            : SaveFailureText(db, driverText);
    };
    auto fail = [&](const QString& driverText) {
        discard();
        *text = failureText(driverText);
        *detail = driverText;
        return false;
    };
    if (!transaction.Active())
        return fail(transaction.LastError());
    if (!KeepLockForSave(text, detail)) {
        discard();
        if (text->isEmpty())
            *text = failureText(*detail);
        return false;
    }

    m_nodeMap.clear();
    QString error;
    for (SqlDataSet* ds : pending) {
        LongWait::Tick();
        if (ds == m_values_client)
            rowsOnNewNodes = m_values_client->SwapValues(structId, m_nodeMap);
        if (!ds->WriteUpdates())
            return fail(ds->LastError());
        if (ds == prot_struct_client && !RemapNewNodes(&error))
            return fail(error);
    }
    const QVariant protId = ProtId;
    if (!m_nodeMap.isEmpty()) {
        // The header's table selection follows, in one statement whatever the number of new nodes.
        QString cases;
        QVariantMap params { { QStringLiteral("p"), protId } };
        int n = 0;
        for (auto it = m_nodeMap.cbegin(); it != m_nodeMap.cend(); ++it, ++n) {
            cases += QStringLiteral(" WHEN :o%1 THEN :n%1").arg(n);
            params.insert(QStringLiteral("o%1").arg(n), it.key());
            params.insert(QStringLiteral("n%1").arg(n), it.value());
        }
        const QString remap = QStringLiteral("CASE %2%1 ELSE %2 END").arg(cases);
        if (!exec(db,
                QStringLiteral("UPDATE prot SET node_filter = %1 WHERE id = :p AND node_filter < -1")
                    .arg(remap.arg(QStringLiteral("node_filter"))),
                params, &error))
            return fail(error);
    }
    // The next save of another module sees that this one came between, and
    // who saved: with logins on, the user logged in here.
    const bool named = m_settings.LoginMode != 1 && m_settings.LoggedUserId > 0;
    QVariantMap stampParams { { QStringLiteral("p"), protId } };
    if (named)
        stampParams.insert(QStringLiteral("u"), m_settings.LoggedUserId);
    const auto stamp = SelectValue(db,
        QStringLiteral(
            "UPDATE prot SET edit_stamp = COALESCE(edit_stamp, 0) + 1%1 WHERE id = :p RETURNING edit_stamp")
            .arg(named ? QStringLiteral(", user_modifyby_id = :u") : QString()),
        stampParams, &error);
    if (!error.isEmpty())
        return fail(error);
    if (!transaction.Commit()) {
        const QString commitError = transaction.LastError();
        const ServerDriver* driver = ServerDriverOf(db);
        if (!driver || !driver->LastCommitUnknown() || !stamp || stamp->isNull())
            return fail(commitError);
        // The server may still store it: the next save finds out (KeepLockForSave).
        m_unconfirmedStamp = stamp->toLongLong();
        discard();
        *text = SaveFailure::Unconfirmed();
        *detail = commitError;
        return false;
    }
    m_unconfirmedStamp.reset();
    if (stamp && !stamp->isNull())
        m_editStamp = stamp->toLongLong();

    keepTemporaryNodes();
    for (SqlDataSet* ds : pending)
        ds->AcceptWrite();
    const bool remapped = !m_nodeMap.isEmpty();
    auto wrote
        = [&](SqlDataSet* ds) { return std::find(pending.begin(), pending.end(), ds) != pending.end(); };
    // Brings the stored ids and the remapped node references into memory.
    if (remapped)
        prot_struct_client->Refresh();
    // The rows' new ids came back with the inserts; m_values has no column
    // defaults, so only the node references need bringing over, not a read-back.
    if (remapped)
        m_values_client->RemapStoredValues(m_values_client->FieldByName(QStringLiteral("struct_id")).Index(), m_nodeMap);
    if (wrote(p_nextdates_client))
        p_nextdates_client->Refresh();
    if (wrote(p_docs_client))
        p_docs_client->Refresh();
    Field& nodeFilter = prot_client->FieldByName(QStringLiteral("node_filter"));
    if (remapped && !nodeFilter.IsNull() && m_nodeMap.contains(nodeFilter.AsInteger())
        && (prot_client->Editing() || prot_client->Edit())) {
        // Stored already; only the selection in memory follows.
        nodeFilter.SetQuietly(m_nodeMap.value(nodeFilter.AsInteger()));
        ApplyResultFilter();
    }
    return true;
}

bool TPData::KeepLockForSave(QString* text, QString* detail)
{
    TSessions* sessions = m_dataProt.Sessions.get();
    if (!m_openedLocked || !sessions)
        return true;
    const QSqlDatabase db = m_dataProt.Connection();
    QString error;
    // Read under the save's write lock: on the server FOR UPDATE keeps a concurrent save waiting.
    const auto stored = SelectValue(db,
        QStringLiteral("SELECT COALESCE(edit_stamp, 0) FROM prot WHERE id = :p")
            + (DialectOf(db) == Dialect::Server ? QStringLiteral(" FOR UPDATE") : QString()),
        { { QStringLiteral("p"), ProtId } }, &error);
    if (!error.isEmpty()) {
        *detail = error;
        return false;
    }
    // A save whose commit was never answered: the row lock of its transaction
    // kept this read waiting until the server ended it one way or the other.
    if (m_unconfirmedStamp && stored) {
        if (stored->toLongLong() == *m_unconfirmedStamp) {
            *text = SaveFailure::StoredBefore();
            return false;
        }
        m_unconfirmedStamp.reset();
    }
    bool heldAlready = false;
    // A database error here was shown by the sessions already.
    const int holder = sessions->LockRecord(ProtocolLockTable, ProtId, true, &heldAlready);
    if (holder < 0) {
        *text = SaveFailure::General();
        return false;
    }
    const QString notSaved = LoadStrOfText("Protokół nie został zapisany, zmiany pozostają w edytorze.\n");
    if (holder > 0) {
        *text = notSaved + sessions->LockOwnerMessage(holder, detail);
        return false;
    }
    // Taken again (the repair action or the lock's age freed it): only when nobody saved in between.
    if (!heldAlready && stored && stored->toLongLong() != m_editStamp) {
        *text = notSaved
            + LoadStrOfText("W międzyczasie protokół zapisał inny użytkownik: %1.\nAby zobaczyć jego zmiany, "
                            "zamknij protokół bez zapisywania i otwórz go ponownie.")
                  .arg(LastSaverName());
        return false;
    }
    m_lockHeld = m_lockHeld || !heldAlready;
    return true;
}

QString TPData::LastSaverName()
{
    const auto name = SelectValue(m_dataProt.Connection(),
        QStringLiteral(
            "SELECT %1 FROM prot JOIN users ON users.id = prot.user_modifyby_id WHERE prot.id = :p")
            .arg(UserNameSql(QStringLiteral("users"))),
        { { QStringLiteral("p"), ProtId } });
    return name && !name->toString().isEmpty() ? name->toString() : QStringLiteral("nieznany");
}

// Inside the save's transaction, right after the structure was written.
bool TPData::RemapNewNodes(QString* error)
{
    const QSqlDatabase db = m_dataProt.Connection();
    QString failure;
    const auto rows = SelectRows(db,
        QStringLiteral("SELECT id, node_id FROM prot_struct WHERE prot_id = ? AND node_id < 0"), { ProtId }, &failure);
    if (!failure.isEmpty()) {
        *error = failure;
        return false;
    }
    for (const QSqlRecord& r : rows)
        m_nodeMap.insert(r.value(1).toInt(), r.value(0).toInt());
    for (auto it = m_nodeMap.cbegin(); it != m_nodeMap.cend(); ++it) {
        if (!exec(db,
                QStringLiteral("UPDATE prot_struct SET parent_node_id = :new WHERE prot_id = :p AND "
                               "parent_node_id = :old"),
                { { QStringLiteral("p"), ProtId }, { QStringLiteral("old"), it.key() },
                    { QStringLiteral("new"), it.value() } },
                error))
            return false;
    }
    return m_nodeMap.isEmpty()
        || exec(db, QStringLiteral("UPDATE prot_struct SET node_id = id WHERE prot_id = :p AND node_id < 0"),
            { { QStringLiteral("p"), ProtId } }, error);
}

} // namespace vorlix
