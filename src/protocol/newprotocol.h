#pragma once
// New protocols filled through the protocol data module: the second phase
// of one whose caller already knows its customer, object, meter or
// performer (a structure root with one appliance table, the customer and
// object, the meters and performers), and the protocol list's new protocol.

#include <QDateTime>

namespace vorlix
{

class TDataProt;
class TSettings;

// Makes TDataProt::AddNewProtocol fill new protocols through FillNewProtocol.
void InstallNewProtocolFiller(TDataProt& dataProt, TSettings& settings);

// Fills a protocol just created; false when it could not be opened or saved.
bool FillNewProtocol(TDataProt& dataProt, TSettings& settings, int protId, int customerId, int objectId,
    int meterId, int userId);

// The protocol list's new protocol of a kind, whole in one transaction: the
// header with its number, the structure root, the kind's table (none for
// the general kind 1), the default meters and performers and a next-test
// date. Its id, or -1 when nothing was stored (the error shown).
int AddNewListedProtocol(TDataProt& dataProt, TSettings& settings, int kind, const QDateTime& measDate);

} // namespace vorlix
