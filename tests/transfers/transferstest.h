#pragma once
// A database of either dialect with the program's schema, the database
// module connected to it and the transfer store on it.

#include "moduletest.h"
#include "scriptedprompt.h"
#include "transfers/datatransfers.h"

#include <memory>

namespace vorlix::test
{

// A file of the transfers' fixture folder.
QString TransferFixture(const char* name);
// A reading's number as the tests compare it; "-" when the meter gave none.
QString ValueOrDash(double value);

class TransfersTest : public ModuleTest
{
protected:
    TransfersTest();
    void SetUp() override;
    void TearDown() override;

    // Every row of the three transfer tables, to compare whole states.
    QStringList allTransferRows();
    // Makes inserts of readings whose symbol (or the column named) begins
    // with "ODRZUC" fail in the database.
    void refuseSymbol(const char* column = "symbol");

    std::unique_ptr<TDataTransfers> store;
};

} // namespace vorlix::test
