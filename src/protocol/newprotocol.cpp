#include "protocol/newprotocol.h"

#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    // The kind of the table a filled protocol starts with: portable appliances.
    constexpr int ApplianceKind = 22;

} // namespace

void InstallNewProtocolFiller(TDataProt& dataProt, TSettings& settings)
{
    dataProt.NewProtocolFiller
        = [&dataProt, &settings](int protId, int customerId, int objectId, int meterId, int userId) {
              return FillNewProtocol(dataProt, settings, protId, customerId, objectId, meterId, userId);
          };
}

bool FillNewProtocol(TDataProt& dataProt, TSettings& settings, int protId, int customerId, int objectId,
    int meterId, int userId)
{
    TPData data(dataProt, settings);
    data.ProtId = protId;
    if (!data.OpenProtocol(true))
        return false;
    if (data.BeginProtocolEdit())
        data.prot_client->FieldByName(QStringLiteral("picture_view")).SetValue(0);
    const int root = data.AddStructNode(
        LoadStringOrDefault(21910, QStringLiteral("Wyniki pomiarów")), StructNodeType::Root, -1, -1, 0, 0, 0);
    if (root > 0)
        data.AddStructNode(QStringLiteral("0"), ApplianceKind, root, StructNodeType::Root, 0, 0, 0);
    data.SetCustomerAndObject(customerId, objectId, true);
    data.AddMeter(meterId);
    data.AddDefaultMeters();
    data.AddUser(userId);
    data.AddDefaultUsers();
    return data.SaveProtocol();
}

} // namespace vorlix
