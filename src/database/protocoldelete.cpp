// Deleting a protocol from the list: two questions, the record lock, and
// every row of the protocol removed in one transaction.

#include "base/appservices.h"
#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    // Child tables first, the header last.
    const std::pair<const char*, const char*> ProtocolTables[] = {
        { "m_values", "p_id" },
        { "prot_struct", "prot_id" },
        { "p_meters", "p_id" },
        { "p_users", "p_id" },
        { "p_nextdates", "p_id" },
        { "documents", "prot_id" },
        { "p_method", "p_id" },
        { "prot", "id" },
    };

    // Only an explicit Yes counts; any other answer refuses the deletion.
    bool askYes(const QString& text)
    {
        return Prompt::current().ask(Prompt::Icon::Question, text, Prompt::Yes | Prompt::No, Prompt::No)
            == Prompt::Yes;
    }

} // namespace

// Every path ends in Abort, so the dataset never carries out its own delete: the rows go through
// the SQL of DeleteProtocol instead. The outcome is left in LastDeleteRefusal and
// LastDeleteLocked, which are reset first so that nothing from an earlier attempt remains.
void TDataProt::protlist_sqlBeforeDelete(DataSet& dataSet)
{
    LastDeleteRefusal.clear();
    LastDeleteLocked = false;
    const int id = dataSet.FieldByName(QStringLiteral("id")).AsInteger();
    const QString number = ProtocolNumberOfRow(dataSet);
    // The second question is asked only after a Yes to the first; NoConfirm skips both.
    if (!NoConfirm
        && !(askYes(LoadStrOfText("Czy chcesz usunąć protokół nr %1").arg(number))
            && askYes(LoadStrOfText("Jesteś pewien, że chcesz usunąć protokół nr %1!?").arg(number))))
        DataSet::Abort();
    // The lock is taken only for a deletion the user wants, and given back afterwards.
    const QString table = QStringLiteral("prot");
    // 0 means the lock is ours, a positive value identifies the session holding it, and a negative
    // one means no lock could be had. Without Sessions the result is -1, so nothing is deleted
    // unlocked.
    const int holder = Sessions ? Sessions->LockRecord(table, id) : -1;
    if (holder != 0) {
        LastDeleteLocked = holder > 0;
        LastDeleteRefusal = holder > 0 ? Sessions->LockHolderText(holder)
                                       : LoadStrOfText("nie dał się zablokować do usunięcia");
        if (holder > 0 && !NoConfirm)
            AppServices::current().ShowNotice(Sessions->LockOwnerMessage(holder), 3000);
        DataSet::Abort();
    }
    QString error;
    // With NoConfirm the error text comes back for LastDeleteRefusal; otherwise DeleteProtocol
    // gets a null pointer and shows the error itself.
    if (!DeleteProtocol(id, NoConfirm ? &error : nullptr))
        LastDeleteRefusal = LoadStrOfText("nie dał się usunąć: %1").arg(error);
    // Reached after a failed deletion too, so the lock does not outlive the attempt. Sessions
    // cannot be null here, since that case aborted above.
    Sessions->UnlockRecord(table, id);
    // The dataset keeps its row: the caller refreshes the list.
    DataSet::Abort();
}

bool TDataProt::DeleteProtocol(int protocolId, QString* errorOut)
{
    if (!Connected() || protocolId <= 0) {
        if (errorOut)
            *errorOut = LoadStrOfText("brak połączenia z bazą danych");
        return false;
    }
    QSqlDatabase db = Connection();
    QString error;
    {
        // The inner scope ends the transaction object before a message box can open below.
        Transaction transaction(db);
        if (!transaction.Active())
            error = transaction.LastError();
        // The first error stops the loop and also skips the commit, so a protocol is never
        // committed half deleted.
        for (const auto& [table, column] : ProtocolTables) {
            if (!error.isEmpty())
                break;
            // Table and column names cannot be bound, so they are inserted from the constant list;
            // only the id is a parameter.
            ExecSql(db,
                QStringLiteral("DELETE FROM %1 WHERE %2 = :ID")
                    .arg(QLatin1String(table), QLatin1String(column)),
                { { QStringLiteral("ID"), protocolId } }, &error);
        }
        if (error.isEmpty() && !transaction.Commit())
            error = transaction.LastError();
    }
    if (error.isEmpty())
        return true;
    if (errorOut)
        *errorOut = error;
    else
        Prompt::current().error(LoadStrOfText("Nie udało się usunąć protokołu."), error);
    return false;
}

} // namespace vorlix
