#pragma once
// The transfer store: one batch of readings from a meter or a tester's file
// in the tables transfers (header), transfers_struct (the meter's memory as a
// tree of nodes) and transfers_values (the readings), on the database
// module's connection.
//
// The detail datasets follow the current transfer, the readings follow the
// current node, new detail rows take the transfer's id and a reading posted
// without a kind gets one deduced from its quantities. Every post is written
// at once; a post the database refuses is reported and discarded, never
// retried by a later write.
//
// An import runs as one batch (BeginBatch ... CommitBatch): header, nodes and
// readings are one transaction, written whole or not at all.

#include "base/dataset/sqldataset.h"
#include "meters/meterstructlevel.h"
#include "transfers/valuedata.h"

#include <QObject>
#include <QStandardItemModel>

#include <array>
#include <memory>

class QSqlQuery;

namespace vorlix
{

class FileRowInserter;
class TDataProt;

// The kind and symbol the quantities of the current row of a readings
// dataset point at (first match of the kind table); kind -1 when none.
struct TableKind {
    int kind = -1;
    QString symbol;
};
TableKind KindFromQuantities(const DataSet& values);
// The same rule over a reading not yet stored (only its measured values count).
TableKind KindFromQuantities(const ValueData& reading);
// The kind a row takes: kind 1 asks for the automatic rule, "BRAK" when no quantity decides.
template <class Row> TableKind SettledKind(int kind, const QString& symbol, const Row& row)
{
    if (kind != 1)
        return { kind, symbol };
    TableKind found = KindFromQuantities(row);
    if (found.kind == -1)
        found.symbol = QStringLiteral("BRAK");
    return found;
}

// Headers (names) and captions (units) of the raw columns value1, value2...
// of a transfer's readings by the transfer's type_id; none for a type whose
// raw values mean nothing to show.
struct RawValueTitles {
    QStringList names;
    QStringList units;
};
RawValueTitles RawValueTitlesOf(int typeId);

// A memory level's number as a position: a level the position does not reach
// is written NULL by some writers and 0 by others; both, and any number
// below 1, are 0 here.
inline int PositionLevel(const QVariant& number)
{
    const int n = number.isNull() ? 0 : number.toInt();
    return n > 0 ? n : 0;
}

// What an item of the structure tree carries: the node's transfers_struct
// id, its type and its id_ref.
enum TransferStructRole {
    TransferNodeIdRole = Qt::UserRole + 1,
    TransferNodeTypeRole,
    TransferNodeRefRole,
};

class TDataTransfers : public QObject
{
    Q_OBJECT
public:
    explicit TDataTransfers(TDataProt& dataProt, QObject* parent = nullptr);
    ~TDataTransfers() override;

    SqlDataSet* transfers;
    SqlDataSet* transfers_values;
    SqlDataSet* transfers_struct;

    // Opens transfers (newest first) on the newest transfer; nothing without a connection.
    void OpenTransfers();
    // Opens the detail datasets on the current transfer (an empty selection without one).
    void OpenTransferDetails();
    void CloseTransferDetails();
    // Appends "<date time>: text" as a line of the current transfer's
    // description; false when it was not stored (dropped without a word).
    bool AppendTransferNote(const QString& text);
    // A new transfer header, made current with its (empty) details open;
    // false when it could not be stored (reported). idRef: the protocol the
    // meter's structure came from, -1 none.
    bool AppendTransfer(int typeId, const QString& description, const QDateTime& time, int idRef = -1);
    // Asks, then deletes the current transfer with its nodes and readings in
    // one transaction; false when refused or failed (reported).
    bool DeleteCurrentTransfer();

    // --- readings (the current transfer) ---
    void AddReading(const ValueData& reading, const MeterStructLevel& position);
    // Inside a batch: writes the reading straight to the database with its
    // kind settled (kind 1: deduced from its quantities, -1 "BRAK" without
    // one), past the readings dataset, which the batch's end reads anew.
    // For a download of thousands of readings. False when refused (reported);
    // on the file a row is written with others later, and a failure to write
    // it shows then, the batch failing.
    bool InsertReadingInBatch(const ValueData& reading, const MeterStructLevel& position, int kind,
        const QString& symbol);
    // A reader's reading inside its batch, stored as AddReading stores it; on
    // the file database it goes straight to the file, past the readings
    // dataset, which the batch's end leaves closed on the transfer for
    // whoever shows it (the dataset's own writing costs more than the rows).
    void AddBatchReading(const ValueData& reading, const MeterStructLevel& position);
    void FindOrAddStructNode(const MeterStructLevel& position, bool numberInName);
    // A node of a meter download, with its levels and types: levels 1 to
    // levelIndex + 1 take the position's numbers and types, deeper levels 0;
    // its type is the position's type on its own level. levelIndex -1 is the
    // root (all levels 0, type -1). The new id; -1 when not written (reported).
    int AddTypedStructNode(
        int parentId, const MeterStructLevel& position, int levelIndex, const QString& name, int idRef = -1);
    // The node of the current transfer whose four level numbers are these; -1 when none.
    int FindStructNodeAt(const std::array<int, 4>& numbers);

    // --- kinds ---
    // Kind 1 asks for the automatic rule (no quantity gives -1 and "BRAK").
    // Errors are swallowed.
    void AssignTableType(DataSet& dataSet, int kind, const QString& symbol);
    // The rows whose "id" is listed (all rows without a list); the current
    // row stays current. Errors are swallowed.
    void AssignTableTypeToRows(DataSet& dataSet, const QStringList* keys, int kind, const QString& symbol);
    // Every row; kind 0 or less deduces each row's kind, keeping the given
    // kind and symbol for a row without quantities. Errors are reported.
    void AssignTableTypes(DataSet& dataSet, int kind, const QString& symbol);

    // --- batch ---
    // Starts one transaction for everything posted until CommitBatch;
    // readings are written at its end. False with *error when it cannot begin.
    bool BeginBatch(QString* error = nullptr);
    // Writes and commits; after readings inserted past the readings dataset
    // the details are left closed (OpenTransferDetails reads them). On any failure rolls everything back, reloads the
    // datasets and returns false with *error set (nothing is shown).
    bool CommitBatch(QString* error);
    void RollbackBatch();
    bool InBatch() const { return m_batch != nullptr; }
    // A write of the running batch failed: it can only end in a rollback.
    bool BatchFailed() const;

    // The selection of readings of the current node (bound parameters).
    void SelectNodeReadings();

    // --- the memory structure as a tree ---
    // Fills the tree with the nodes of the current transfer, each under its
    // parent; empty without a connection. False on a database error (reported).
    bool LoadStructTree(QStandardItemModel& tree);

private:
    void transfersAfterScroll(DataSet& ds);
    void transfersBeforeDelete(DataSet& ds);
    void transfersAfterDelete(DataSet& ds);
    void transfers_valuesAfterInsert(DataSet& ds);
    void transfers_valuesBeforePost(DataSet& ds);
    void transfers_structAfterInsert(DataSet& ds);
    void transfers_structAfterScroll(DataSet& ds);
    void WriteThrough(SqlDataSet& ds);
    // Posts the row and writes it; a failure is discarded and reported
    // (kept for the batch's end inside a batch).
    bool PostRow(SqlDataSet& ds);
    void Report(const QString& error);
    // The program's sentence with the database's text beneath.
    void Report(const QString& text, const QString& detail);
    int CurrentTransferId() const;
    void ReopenDetails(int transferId);
    // The readings dataset holds every reading of the transfer, as a fresh
    // selection would give them (after the batch wrote its rows).
    bool HoldsAllReadings(int transferId) const;
    // Reads the nodes again, landing on the root, keeping those readings.
    void ReopenNodes(int transferId);
    // Closes the details, set to open on the transfer.
    void CloseDetailsOn(int transferId);
    void ReloadAfterRollback();
    // The nodes of the current transfer by parent and level numbers.
    void RefreshNodeIndex();
    int InsertNodeInBatch(int parent, const QVariantList& numbers, const QString& description);
    // A reading of the batch with its kind as given; false when refused (reported).
    bool InsertReadingRow(const ValueData& reading, const MeterStructLevel& position, const TableKind& settled);
    // A node row of the batch: on the file held to be written many at a
    // time under the key given here, on the server by its query (RETURNING
    // id), prepared on first use. The new id; -1 when refused (reported).
    int InsertBatchRow(std::unique_ptr<FileRowInserter>& fileRows, QSqlQuery& q, bool& prepared,
        const QStringList& columns, const QVariantList& row);

    TDataProt& m_dataProt;
    // Finds a node without walking the node dataset: a reader asks for every reading.
    struct NodeIndex {
        int transferId = 0;
        int rows = -1; // node rows the index was made from (outside a batch)
        QHash<QString, int> ids; // "parent|n1|...|ni" -> node id; "root" -> the root
    } m_nodes;
    struct Batch;
    std::unique_ptr<Batch> m_batch;
    int m_deferValues = 0; // readings' posts kept in memory while above 0
    bool m_deletedInDatabase = false;
    bool m_ownWrite = false; // the operation posting reports a refused write itself
    bool m_keepReadings = false; // the nodes' scroll leaves the readings as they are
    QString m_writeError;
};

} // namespace vorlix
