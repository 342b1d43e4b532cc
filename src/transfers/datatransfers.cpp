/*
 * Keeps the list of transfers together with the nodes and readings of the current one, in three
 * linked datasets. Scrolling the list reopens both details for the new transfer, and landing on a
 * node narrows the readings to that node. Outside a batch, posted rows go to the database through
 * WriteThrough, unless readings are being deferred. Between BeginBatch and CommitBatch, readings
 * wait and errors are collected instead of shown; the end is either one commit or a rollback
 * followed by a fresh read. A few member flags tell the event handlers when to stay quiet.
 */
#include "transfers/datatransfers.h"
#include "transfers/transferbatch.h"

#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"

#include <QScopedValueRollback>
#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // Has no ORDER BY, so that SelectNodeReadings can append its conditions with AND. Whoever uses
    // it adds " ORDER BY id" at the end, with exactly that text, because HoldsAllReadings compares
    // the whole query.
    const QString ValuesBaseSql
        = QStringLiteral("SELECT * FROM transfers_values WHERE transfer_id = :TransferID");
    const QString StructSql = QStringLiteral(
        "SELECT * FROM transfers_struct WHERE transfer_id = :TransferID ORDER BY level1_num, level2_num, "
        "level3_num, level4_num, id");

} // namespace

TDataTransfers::TDataTransfers(TDataProt& dataProt, QObject* parent)
    : QObject(parent)
    , m_dataProt(dataProt)
{
    const QSqlDatabase db = dataProt.Connection();
    transfers = new SqlDataSet(db, QStringLiteral("SELECT * FROM transfers ORDER BY id DESC"), this);
    transfers->setObjectName(QStringLiteral("transfers"));
    transfers->SetUpdateTable(QStringLiteral("transfers"));
    transfers_values = new SqlDataSet(db, ValuesBaseSql + QStringLiteral(" ORDER BY id"), this);
    transfers_values->setObjectName(QStringLiteral("transfers_values"));
    transfers_values->SetUpdateTable(QStringLiteral("transfers_values"));
    transfers_struct = new SqlDataSet(db, StructSql, this);
    transfers_struct->setObjectName(QStringLiteral("transfers_struct"));
    transfers_struct->SetUpdateTable(QStringLiteral("transfers_struct"));
    // The root (no level numbers) first in both dialects; the server sorts NULL last.
    transfers_struct->SetIndexFieldNames(QStringLiteral("level1_num;level2_num;level3_num;level4_num"));

    transfers->AfterScroll = [this](DataSet& ds) { transfersAfterScroll(ds); };
    transfers->AfterPost = [this](DataSet& ds) {
        // Cleared first, so that the test below sees the outcome of this write only; an old
        // refusal would keep the details from following a new transfer.
        m_writeError.clear();
        WriteThrough(*transfers);
        // An edit of the header whose readings are open (a note, the
        // description) keeps them: thousands of readings are not read again.
        const bool sameDetails = transfers_struct->Active() && transfers_values->Active()
            && transfers_struct->Param(QStringLiteral("TransferID")).toInt() == CurrentTransferId();
        // After inserting a transfer, the TransferID parameter still holds the former id, so the
        // details are reopened on the new one. After a refused write the row has been undone and
        // there is nothing to follow.
        if (m_writeError.isEmpty() && !sameDetails)
            transfersAfterScroll(ds);
    };
    transfers->BeforeDelete = [this](DataSet& ds) { transfersBeforeDelete(ds); };
    transfers->AfterDelete = [this](DataSet& ds) { transfersAfterDelete(ds); };
    transfers_values->AfterInsert = [this](DataSet& ds) { transfers_valuesAfterInsert(ds); };
    transfers_values->BeforePost = [this](DataSet& ds) { transfers_valuesBeforePost(ds); };
    transfers_values->AfterPost = [this](DataSet&) { WriteThrough(*transfers_values); };
    transfers_values->AfterDelete = [this](DataSet&) { WriteThrough(*transfers_values); };
    transfers_struct->AfterInsert = [this](DataSet& ds) { transfers_structAfterInsert(ds); };
    transfers_struct->AfterScroll = [this](DataSet& ds) { transfers_structAfterScroll(ds); };
    transfers_struct->AfterPost = [this](DataSet&) { WriteThrough(*transfers_struct); };
    transfers_struct->AfterDelete = [this](DataSet&) { WriteThrough(*transfers_struct); };

    // Comes last because opening scrolls to the first row, and the handlers above must be in place
    // to load its nodes and readings.
    OpenTransfers();
}

// A batch still open is given up, not committed. RollbackBatch also reads the list again through
// m_dataProt, which is held by reference and so must outlive this object.
TDataTransfers::~TDataTransfers()
{
    if (m_batch)
        RollbackBatch();
}

void TDataTransfers::OpenTransfers()
{
    if (!m_dataProt.Connected())
        return;
    if (!transfers->Active()) {
        if (!transfers->Open())
            Report(LoadStrOfText("Nie można odczytać listy transferów."), transfers->LastError());
        return; // opening lands on the first row, the newest transfer
    }
    transfers->First();
}

// Returns 0 when the list is closed or empty. Callers take 0 as "no transfer", so it must not be
// used as a real id.
int TDataTransfers::CurrentTransferId() const
{
    if (!transfers->Active() || transfers->IsEmpty())
        return 0;
    return transfers->FieldByName(QStringLiteral("id")).AsInteger();
}

// Opens only what is closed, so it can be called before any use of the details without rereading
// them. Opening the list may already load both through its scroll handler; the loop then finds
// them active and skips them.
void TDataTransfers::OpenTransferDetails()
{
    if (!m_dataProt.Connected())
        return;
    if (!transfers->Active() && !transfers->Open()) {
        Report(transfers->LastError());
        return;
    }
    const int id = CurrentTransferId();
    if (id < 0)
        return;
    for (SqlDataSet* ds : { transfers_struct, transfers_values }) {
        if (ds->Active())
            continue;
        ds->SetParam(QStringLiteral("TransferID"), id);
        if (!ds->Open())
            Report(ds->LastError());
    }
}

void TDataTransfers::CloseTransferDetails()
{
    transfers_values->Close();
    transfers_struct->Close();
}

// Leaves both datasets closed but ready to open on the given transfer. The query is set back to
// the whole transfer, since a node selected earlier may have left its level conditions in it.
void TDataTransfers::CloseDetailsOn(int transferId)
{
    transfers_struct->Close();
    transfers_struct->SetParam(QStringLiteral("TransferID"), transferId);
    transfers_values->Close();
    transfers_values->SetSql(ValuesBaseSql + QStringLiteral(" ORDER BY id"));
    // Drops the Level parameters of a former node selection, which the plain query no longer
    // names.
    transfers_values->ClearParams();
    transfers_values->SetParam(QStringLiteral("TransferID"), transferId);
}

void TDataTransfers::ReopenDetails(int transferId)
{
    CloseDetailsOn(transferId);
    // Opening the nodes lands on the root, whose scroll rule opens the readings.
    if (!transfers_struct->Open())
        Report(transfers_struct->LastError());
    // The readings were closed above, so the nodes' scroll handler returns at its test for open
    // readings. They are opened here, with the query for the whole transfer.
    if (!transfers_values->Active() && !transfers_values->Open())
        Report(transfers_values->LastError());
}

// Moves the details to the transfer landed on. With an empty list it leaves them untouched; the
// delete path closes them itself.
void TDataTransfers::transfersAfterScroll(DataSet&)
{
    if (!transfers->Active())
        return;
    const int id = CurrentTransferId();
    if (id <= 0)
        return;
    // Readings of an unfinished batch are not thrown away by a reopen.
    if (m_batch && transfers_values->ChangeCount() > 0)
        return;
    ReopenDetails(id);
}

// True only when the open readings are the complete, unfiltered and unchanged set of this
// transfer. After selecting a node with level 1 number 2, the query also holds "AND
// struct_level1_num = :Level1" and no longer matches. CommitBatch uses the answer to spare a
// second read.
bool TDataTransfers::HoldsAllReadings(int transferId) const
{
    const SqlDataSet& ds = *transfers_values;
    return ds.Active() && !ds.Filtered() && ds.ChangeCount() == 0
        && ds.Sql() == ValuesBaseSql + QStringLiteral(" ORDER BY id")
        && ds.Param(QStringLiteral("TransferID")).toInt() == transferId;
}

// Reads the nodes anew and leaves the readings as they are, so it may be called only when
// HoldsAllReadings is true. Without m_keepReadings, opening would scroll to the root and select
// all the readings again; the flag returns to its former value at the end of the block.
void TDataTransfers::ReopenNodes(int transferId)
{
    transfers_struct->Close();
    transfers_struct->SetParam(QStringLiteral("TransferID"), transferId);
    {
        // The root selects all readings of the transfer: those held already.
        QScopedValueRollback<bool> keep(m_keepReadings, true);
        if (!transfers_struct->Open())
            Report(transfers_struct->LastError());
    }
    // Where a fresh selection of the readings would stand.
    transfers_values->First();
}

// Closed readings stay closed when the nodes scroll; opening them is left to OpenTransferDetails
// and ReopenDetails.
void TDataTransfers::transfers_structAfterScroll(DataSet&)
{
    // A batch walks the nodes for every reading; its readings are selected at its end.
    if (m_batch || m_keepReadings || !transfers_struct->Active() || !transfers_values->Active())
        return;
    SelectNodeReadings();
}

// Builds the query from the levels of the current node. For a node numbered 2 and 1 on its first
// two levels, it asks for struct_level1_num 2 and struct_level2_num 1. Levels 3 and 4 stay open,
// so the readings of the nodes beneath it are included.
void TDataTransfers::SelectNodeReadings()
{
    QString sql = ValuesBaseSql;
    QVariantMap params;
    // Stays the id of the current transfer when there is no node to take it from; the query then
    // gives all readings of that transfer.
    int transferId = CurrentTransferId();
    if (transfers_struct->Active() && !transfers_struct->IsEmpty()) {
        transferId = transfers_struct->FieldByName(QStringLiteral("transfer_id")).AsInteger();
        for (int level = 1; level <= 4; ++level) {
            const int number = PositionLevel(
                transfers_struct->FieldByName(QStringLiteral("level%1_num").arg(level)).Value());
            // A level of 0 adds no condition. The root has no level numbers and so selects the
            // whole transfer.
            if (number == 0)
                continue;
            sql += QStringLiteral(" AND struct_level%1_num = :Level%1").arg(level);
            params.insert(QStringLiteral("Level%1").arg(level), number);
        }
    }
    sql += QStringLiteral(" ORDER BY id");
    transfers_values->Close();
    transfers_values->SetSql(sql);
    // The set of Level parameters changes from node to node, so the old ones go before the new
    // ones are set.
    transfers_values->ClearParams();
    transfers_values->SetParam(QStringLiteral("TransferID"), transferId);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        transfers_values->SetParam(it.key(), it.value());
    if (!transfers_values->Open())
        Report(transfers_values->LastError());
}

// Ties a new reading to the transfer that is current at the moment of the insert; the handler for
// nodes does the same.
void TDataTransfers::transfers_valuesAfterInsert(DataSet& ds)
{
    ds.FieldByName(QStringLiteral("transfer_id")).SetValue(CurrentTransferId());
}

void TDataTransfers::transfers_structAfterInsert(DataSet& ds)
{
    ds.FieldByName(QStringLiteral("transfer_id")).SetValue(CurrentTransferId());
}

void TDataTransfers::transfers_valuesBeforePost(DataSet& ds)
{
    // Only a missing type is filled in, with type 1; one set by the caller before the post stands.
    if (ds.FieldByName(QStringLiteral("type_id")).IsNull())
        AssignTableType(ds, 1, QString());
}

// Sends the changes of a posted or deleted row to the database. Readings wait during a batch or
// while m_deferValues is above zero, but nodes and transfers are written at once even then.
void TDataTransfers::WriteThrough(SqlDataSet& ds)
{
    if (&ds == transfers_values && (m_deferValues > 0 || m_batch))
        return;
    if (ds.ChangeCount() == 0)
        return;
    if (ds.ApplyUpdates())
        return;
    const QString error = ds.LastError();
    // The post has already succeeded by now, so this member is how PostRow, AppendTransferNote and
    // the transfers' AfterPost learn of the refusal.
    m_writeError = error;
    // The refused change goes: a later write must not try it again.
    ds.CancelUpdates();
    // With m_ownWrite set, the caller deals with the error itself, and the user does not get two
    // messages for one refusal.
    if (!m_ownWrite)
        Report(error);
}

// Covers two ways to fail: the post itself is refused, or it succeeds and the write made in
// AfterPost is refused. Both end in m_writeError, so there is one test and one message.
bool TDataTransfers::PostRow(SqlDataSet& ds)
{
    m_writeError.clear();
    {
        QScopedValueRollback<bool> own(m_ownWrite, true);
        if (!ds.Post()) {
            ds.Cancel();
            m_writeError = LoadStrOfText("Zapis wiersza tabeli %1 został odrzucony").arg(ds.UpdateTable());
        }
    }
    if (m_writeError.isEmpty())
        return true;
    Report(m_writeError);
    return false;
}

// During a batch nothing is shown. The first error is kept, later ones are dropped, and
// CommitBatch refuses to commit as soon as there is one; so reporting anything inside a batch
// makes the whole batch fail.
void TDataTransfers::Report(const QString& error)
{
    if (m_batch) {
        if (m_batch->error.isEmpty())
            m_batch->error = error;
        return;
    }
    Prompt::current().error(error);
}

void TDataTransfers::Report(const QString& text, const QString& detail)
{
    if (m_batch) {
        // A batch keeps a single text, and the database's detail is preferred to the general
        // sentence.
        if (m_batch->error.isEmpty())
            m_batch->error = detail.isEmpty() ? text : detail;
        return;
    }
    Prompt::current().error(text, detail);
}

bool TDataTransfers::AppendTransfer(int typeId, const QString& description, const QDateTime& time, int idRef)
{
    OpenTransferDetails();
    try {
        // The new transfer stands first, as the list is ordered (newest first).
        if (transfers->Active() && !transfers->IsEmpty()) {
            // The move to the top runs without the scroll handler, which would read the details of
            // a transfer that is left again at once by the insert.
            HandlerDetach scroll(transfers->AfterScroll);
            transfers->First();
        }
        if (!transfers->Insert())
            return false;
        transfers->FieldByName(QStringLiteral("type_id")).SetValue(typeId);
        transfers->FieldByName(QStringLiteral("transfer_time")).SetValue(time);
        transfers->FieldByName(QStringLiteral("description")).SetValue(description);
        // An idRef of 0 or less means that there is no reference, and the column is left unset.
        if (idRef > 0)
            transfers->FieldByName(QStringLiteral("id_ref")).SetValue(idRef);
    } catch (const DataSetError& e) {
        transfers->Cancel();
        Report(e.message());
        return false;
    }
    // The post writes the row and, through AfterPost, opens the details on the new transfer.
    return PostRow(*transfers);
}

// Adds a stamped note to the current transfer's description, whose parts are joined by " \n". The
// first part counts as the header. If the description was empty, the first note takes that place
// and is kept like a header from then on.
bool TDataTransfers::AppendTransferNote(const QString& text)
{
    if (!transfers->Active() || transfers->IsEmpty())
        return false;
    try {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        Field& description = transfers->FieldByName(QStringLiteral("description"));
        QString value = description.AsString();
        if (!transfers->Edit())
            return false;
        const QString separator = QStringLiteral(" \n");
        QStringList parts = value.isEmpty() ? QStringList() : value.split(separator);
        parts << stamp + QStringLiteral(": ") + text;
        // The column holds 255 characters: the oldest notes give way to the newest, the header stays.
        constexpr qsizetype Width = 255;
        // Removes the part after the header until the text fits or only header and new note are
        // left. A header of 40 characters with three notes of 100 makes 346 with its three
        // separators; without the oldest note it is 244 and fits.
        while (parts.size() > 2 && parts.join(separator).size() > Width)
            parts.removeAt(1);
        // Cuts the end when the header and the new note alone are longer than the column.
        description.SetValue(parts.join(separator).left(Width));
        QScopedValueRollback<bool> own(m_ownWrite, true); // a refused note is dropped without a word
        m_writeError.clear();
        // A refused write is undone after the post: the post itself succeeds.
        if (transfers->Post())
            return m_writeError.isEmpty();
        transfers->Cancel();
    } catch (const DataSetError&) {
        transfers->Cancel();
    }
    return false;
}

// The question to the user and the deletion in the database happen in transfersBeforeDelete, which
// this call sets off.
bool TDataTransfers::DeleteCurrentTransfer()
{
    if (!transfers->Active() || transfers->IsEmpty())
        return false;
    return transfers->Delete();
}

void TDataTransfers::transfersBeforeDelete(DataSet&)
{
    // The lines below rely on Abort leaving the handler: if it returned, a declined question would
    // still delete.
    if (!Prompt::current().confirm(LoadStr(91786)))
        DataSet::Abort();
    const QVariantMap id { { QStringLiteral("id"), CurrentTransferId() } };
    const QSqlDatabase db = m_dataProt.Connection();
    QString error;
    {
        // Readings, nodes and header go together or not at all.
        Transaction transaction(db);
        // Each step runs only if those before it succeeded, so error keeps the text of the first
        // failure. Readings and nodes go before the header they refer to.
        bool ok = transaction.Active();
        if (!ok)
            error = transaction.LastError();
        ok = ok
            && ExecSql(
                db, QStringLiteral("DELETE FROM transfers_values WHERE transfer_id = :id"), id, &error);
        ok = ok
            && ExecSql(
                db, QStringLiteral("DELETE FROM transfers_struct WHERE transfer_id = :id"), id, &error);
        ok = ok && ExecSql(db, QStringLiteral("DELETE FROM transfers WHERE id = :id"), id, &error);
        if (ok && !transaction.Commit()) {
            ok = false;
            error = transaction.LastError();
        }
        if (!ok)
            transaction.Rollback();
    }
    // The transaction has ended with the block above, so none is held open while the message waits
    // for the user.
    if (!error.isEmpty()) {
        Report(LoadStrOfText("Nie można usunąć transferu. Baza danych pozostała bez zmian."), error);
        DataSet::Abort();
    }
    // Tells transfersAfterDelete that the rows are already gone from the database.
    m_deletedInDatabase = true;
    CloseTransferDetails();
}

void TDataTransfers::transfersAfterDelete(DataSet&)
{
    if (m_deletedInDatabase) {
        m_deletedInDatabase = false;
        // Takes the removal over in memory only. Writing it through would send a second delete for
        // a row that no longer exists.
        transfers->MergeChangeLog();
        return;
    }
    WriteThrough(*transfers);
}

// Starts a batch; only one can be open. Each refusal comes before m_batch is set, so a failed
// start leaves neither a batch nor disabled controls.
bool TDataTransfers::BeginBatch(QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_batch)
        return fail(LoadStrOfText("Poprzedni zapis transferu nie został zakończony"));
    if (!m_dataProt.Connected())
        return fail(LoadStrOfText("Brak połączenia z bazą danych"));
    // A row still being edited is settled before the transaction begins, so that a later rollback
    // does not take it along.
    for (SqlDataSet* ds : { transfers, transfers_struct, transfers_values })
        if (ds->Active() && !ds->CheckBrowseMode())
            return fail(LoadStrOfText("Zmiana wiersza została odrzucona"));
    auto batch = std::make_unique<Batch>(m_dataProt.Connection());
    if (!batch->transaction.Active())
        return fail(batch->transaction.LastError());
    m_batch = std::move(batch);
    // Matched by the EnableControls calls at both ends of CommitBatch and in RollbackBatch; a new
    // way out of a batch needs them too.
    transfers_struct->DisableControls();
    transfers_values->DisableControls();
    return true;
}

// Ends the batch with everything written or nothing. The order is fixed: a collected error stops
// it first, then the held rows are flushed, the readings written, the transaction committed, and
// only then does the readings dataset take its rows as written.
bool TDataTransfers::CommitBatch(QString* error)
{
    if (!m_batch)
        return false;
    // Taking the batch out of m_batch lets the scroll handlers and Report work normally again
    // while the details are reloaded below.
    std::unique_ptr<Batch> batch = std::move(m_batch);
    QString failure = batch->error;
    if (failure.isEmpty())
        batch->FlushRows(&failure);
    bool written = false;
    if (failure.isEmpty() && transfers_values->Active()) {
        written = transfers_values->WriteUpdates();
        if (!written)
            failure = transfers_values->LastError();
    }
    if (failure.isEmpty() && !batch->transaction.Commit())
        failure = batch->transaction.LastError();
    if (failure.isEmpty()) {
        if (written)
            transfers_values->AcceptWrite();
        // The batch wrote its nodes past the node dataset: read them, landing
        // on the root. Thousands of readings written past the readings dataset
        // are not read here: whoever shows them opens the details.
        const int id = CurrentTransferId();
        // Three cases: readings inserted past the dataset leave both details closed and set to
        // this transfer; a complete set in memory needs only its nodes read; otherwise both are
        // read again.
        if (id > 0 && batch->readingsInserted)
            CloseDetailsOn(id);
        else if (id > 0 && HoldsAllReadings(id))
            ReopenNodes(id);
        else if (id > 0)
            ReopenDetails(id);
        transfers_struct->EnableControls();
        transfers_values->EnableControls();
        return true;
    }
    batch->transaction.Rollback();
    transfers_values->DiscardWrite();
    // The batch and its transaction object are gone before the datasets are read again.
    batch.reset();
    ReloadAfterRollback();
    transfers_struct->EnableControls();
    transfers_values->EnableControls();
    if (error)
        *error = failure;
    return false;
}

// Lets a long import stop early; after the first error the commit would be refused anyway.
bool TDataTransfers::BatchFailed() const
{
    return m_batch && !m_batch->error.isEmpty();
}

// Does nothing without a batch, so a second call is harmless. m_batch is cleared before the
// reload, since a read error would otherwise be stored in the batch and not shown.
void TDataTransfers::RollbackBatch()
{
    if (!m_batch)
        return;
    m_batch->transaction.Rollback();
    m_batch.reset();
    ReloadAfterRollback();
    transfers_struct->EnableControls();
    transfers_values->EnableControls();
}

void TDataTransfers::ReloadAfterRollback()
{
    // The index may name nodes that were created inside the transaction and no longer exist.
    m_nodes = NodeIndex();
    // Rows the rolled-back transaction gave ids to exist in memory only: read everything anew.
    transfers_values->CancelUpdates();
    CloseTransferDetails();
    // Closing and reopening the list lands on the newest transfer, so the one that was current
    // before the batch is not restored. Its scroll handler then loads the details.
    transfers->Close();
    OpenTransfers();
}

} // namespace vorlix
