#pragma once
// The state of one running batch of the transfer store (its own files only).

#include "transfers/datatransfers.h"

#include "base/dataset/filerowinserter.h"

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
    // On the file: rows held to be written many at a time, and the key the
    // next node takes (0 until the first node asks for it).
    std::unique_ptr<FileRowInserter> fileNodes;
    std::unique_ptr<FileRowInserter> fileTypedNodes;
    std::unique_ptr<FileRowInserter> fileReadings;
    qint64 nextNodeId = 0;

    // Writes the rows held; false with the first failure.
    bool FlushRows(QString* failure)
    {
        for (FileRowInserter* rows : { fileNodes.get(), fileTypedNodes.get(), fileReadings.get() })
            if (rows && !rows->Flush()) {
                *failure = rows->Error();
                return false;
            }
        return true;
    }
    bool readingsInserted = false; // rows written past the readings dataset
};

} // namespace vorlix
