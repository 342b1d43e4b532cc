#pragma once
// The state of one running batch of the transfer store (its own files only).

#include "transfers/datatransfers.h"

#include <QSqlQuery>

namespace vorlix
{

struct TDataTransfers::Batch {
    explicit Batch(const QSqlDatabase& db)
        : transaction(db)
        , insertNode(db)
        , insertTypedNode(db)
        , insertReading(db)
    {
    }
    Transaction transaction;
    QString error; // the first failure; the batch then ends in a rollback
    QSqlQuery insertNode; // prepared on first use
    bool insertNodePrepared = false;
    QSqlQuery insertTypedNode;
    bool insertTypedNodePrepared = false;
    QSqlQuery insertReading;
    bool insertReadingPrepared = false;
    bool readingsInserted = false; // rows written past the readings dataset
};

} // namespace vorlix
