#pragma once
// The state of one running batch of the transfer store (its own files only).

#include "transfers/datatransfers.h"

#include "base/dataset/filestatement.h"

#include <QSqlQuery>

#include <memory>

namespace vorlix
{

struct TDataTransfers::Batch {
    explicit Batch(const QSqlDatabase& db)
        : transaction(db)
        , file(FileStatement::Handle(db))
        , insertNode(db)
        , insertTypedNode(db)
        , insertReading(db)
    {
    }
    Transaction transaction;
    QString error; // the first failure; the batch then ends in a rollback
    // The file database's handle: its inserts run as the file's own
    // statements (binding through QSqlQuery costs more than the insert).
    // nullptr on the server, which keeps the queries below.
    sqlite3* file;
    QSqlQuery insertNode; // prepared on first use
    bool insertNodePrepared = false;
    QSqlQuery insertTypedNode;
    bool insertTypedNodePrepared = false;
    QSqlQuery insertReading;
    bool insertReadingPrepared = false;
    std::unique_ptr<FileStatement> fileNode;
    std::unique_ptr<FileStatement> fileTypedNode;
    std::unique_ptr<FileStatement> fileReading;
    bool readingsInserted = false; // rows written past the readings dataset
};

} // namespace vorlix
