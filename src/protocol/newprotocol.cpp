/*
 * Creates and fills protocols through a TPData made for the one protocol and dropped afterwards.
 * openWithStructure is the shared first step, since the root and the table have to exist before
 * the rest is added; SaveProtocol is the last step. FillNewProtocol works on a header that already
 * exists, while AddNewListedProtocol makes the header too and holds a transaction around the whole
 * sequence.
 */
#include "protocol/newprotocol.h"

#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "protocol/pdata.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    // The kind of the table a filled protocol starts with: portable appliances.
    constexpr int ApplianceKind = 22;

    // Opens the new protocol with its lock and stores its structure root and,
    // for a kind above 1 (the general kind has none), the kind's table.
    bool openWithStructure(TPData& data, int protId, int kind)
    {
        data.ProtId = protId;
        if (!data.OpenProtocol(true))
            return false;
        // The root goes in first because its id is the parent of the table node.
        const int root = data.AddStructNode(
            LoadStringOrDefault(21910, QStringLiteral("Wyniki pomiarów")), StructNodeType::Root, -1, -1, 0, 0, 0);
        // An id of 0 or less means the node was not stored. For kind 1 the second half is skipped
        // and the root alone is enough.
        if (root <= 0 || (kind > 1 && data.AddStructNode(QStringLiteral("0"), kind, root, StructNodeType::Root, 0, 0, 0) <= 0)) {
            Prompt::current().error(LoadStrOfText("Nie udało się dodać nowego protokołu."), data.LastError());
            return false;
        }
        return true;
    }

} // namespace

void InstallNewProtocolFiller(TDataProt& dataProt, TSettings& settings)
{
    // The function keeps references, so both objects must live as long as it can be called.
    dataProt.NewProtocolFiller
        = [&dataProt, &settings](int protId, int customerId, int objectId, int meterId, int userId) {
              return FillNewProtocol(dataProt, settings, protId, customerId, objectId, meterId, userId);
          };
}

bool FillNewProtocol(TDataProt& dataProt, TSettings& settings, int protId, int customerId, int objectId,
    int meterId, int userId)
{
    TPData data(dataProt, settings);
    if (!openWithStructure(data, protId, ApplianceKind))
        return false;
    // If the edit cannot begin, picture_view keeps its value and the filling goes on; the result
    // returned is that of SaveProtocol.
    if (data.BeginProtocolEdit())
        data.prot_client->FieldByName(QStringLiteral("picture_view")).SetValue(0);
    data.SetCustomerAndObject(customerId, objectId, true);
    data.AddMeter(meterId);
    data.AddDefaultMeters();
    data.AddUser(userId);
    data.AddDefaultUsers();
    return data.SaveProtocol();
}

int AddNewListedProtocol(TDataProt& dataProt, TSettings& settings, int kind, const QDateTime& measDate)
{
    int id = -1;
    bool whole = false;
    {
        // The inner block sets the lifetime: without a Commit the transaction is rolled back at
        // its closing brace, before the list is refreshed.
        WriteTransaction transaction(dataProt.Connection());
        if (!transaction.Active()) {
            Prompt::current().error(
                LoadStrOfText("Nie udało się dodać nowego protokołu."), transaction.LastError());
            return -1;
        }
        id = dataProt.AddNewProtocol(kind, -1, -1, measDate, -1, -1);
        if (id > 0) {
            TPData data(dataProt, settings);
            data.QuietMode = true;
            whole = openWithStructure(data, id, kind);
            if (whole) {
                data.AddDefaultMeters();
                data.AddDefaultUsers();
                if (data.BeginProtocolEdit() && data.p_nextdates_client->Append())
                    data.p_nextdates_client->Post();
                whole = data.SaveProtocol();
            }
        }
        // Commit is tried only for a protocol that was opened, filled and saved. A failed commit
        // turns whole off, so the list is refreshed and -1 returned.
        if (whole && !transaction.Commit()) {
            Prompt::current().error(
                LoadStrOfText("Nie udało się dodać nowego protokołu."), transaction.LastError());
            whole = false;
        }
    }
    // The header was taken into the list as stored; the rollback took it back.
    if (!whole && id > 0)
        dataProt.protlist_sql->Refresh();
    return whole ? id : -1;
}

} // namespace vorlix
