#pragma once
// The second phase of a new protocol, for a caller that already knows its
// customer, object, meter or performer: a structure root with one appliance
// table, the customer and object, the meters and performers, saved through
// the protocol data module.

namespace vorlix
{

class TDataProt;
class TSettings;

// Makes TDataProt::AddNewProtocol fill new protocols through FillNewProtocol.
void InstallNewProtocolFiller(TDataProt& dataProt, TSettings& settings);

// Fills a protocol just created; false when it could not be opened or saved.
bool FillNewProtocol(TDataProt& dataProt, TSettings& settings, int protId, int customerId, int objectId,
    int meterId, int userId);

} // namespace vorlix
