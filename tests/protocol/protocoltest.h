#pragma once
// A database of either dialect with the program's schema, the database
// module connected to it with a session, and one seeded protocol.

#include "moduletest.h"
#include "protocol/pdata.h"
#include "scriptedprompt.h"

#include <memory>

namespace vorlix::test
{

class ProtocolTest : public ModuleTest
{
protected:
    void SetUp() override;

    // Another module on the same database, with a session of its own.
    std::unique_ptr<TDataProt> connectModule();
    // A module instance for the protocol, opened with the lock.
    std::unique_ptr<TPData> openProtocol(int protId = -1);

    // Every row of the protocol's tables as text, to compare whole states.
    QStringList protocolRows();

    int protId = -1;
    // Seeded ids.
    int customerId = -1;
    int objectId = -1;
    int applianceId = -1;
    int rootId = -1;
    int buildingId = -1;
    int tableId = -1;
};

} // namespace vorlix::test
