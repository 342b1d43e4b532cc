#pragma once
// A new protocol filled for a caller that already knows its customer,
// object, meter or performer: the header row from the database module,
// then a structure root with one appliance table, the customer and object,
// the meters and performers, saved through the protocol data module.

#include <QDateTime>

namespace vorlix
{

class TDataProt;
class TSettings;

// The new protocol's id, or -1 when none was created. Ids of 0 or below mean none.
int AddNewProtocolFilled(TDataProt& dataProt, TSettings& settings, int kind, int customerId, int objectId,
    const QDateTime& measDate, int meterId, int userId);

// Fills a protocol just created; false when it could not be opened or saved.
bool FillNewProtocol(TDataProt& dataProt, TSettings& settings, int protId, int customerId, int objectId,
    int meterId, int userId);

} // namespace vorlix
