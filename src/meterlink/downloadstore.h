#pragma once
// Writes a meter download as one new transfer, on the UI thread that owns
// the database connection: the header, the nodes of the memory positions
// with their levels and types, the readings, the links of a Metrel memory
// structure to the protocol it was written from, and the closing kinds, in
// one transaction. A failure leaves the three tables as they were.

#include "meterlink/downloadedtransfer.h"

#include <QHash>
#include <QStringList>

namespace vorlix
{

class TDataTransfers;

class TDownloadStore
{
public:
    explicit TDownloadStore(TDataTransfers& transfers);

    // Nothing is written for a download that created no transfer (true).
    // *log gets the lines for the wizard's log; *error the database's text.
    bool Store(const DownloadedTransfer& download, QStringList* log, QString* error);
    // The transfer the last Store wrote; -1 when none.
    int StoredTransferId() const { return m_storedId; }

    // The steps of Store, for a running batch of the transfer store.
    void CreateTransfer(int modelCode, const QDateTime& time, const QString& description);
    // Finds or makes the root and the nodes of each level the position
    // reaches; the deepest node's id, -1 when nothing could be written.
    int EnsureStructNodes(const MeterStructLevel& position, const QString& rootName);
    int AddTransferStructNode(int parentId, const MeterStructLevel* position, int levelIndex, const QString& name);
    // Reads what the node's back-reference "[id]" names: the protocol node or
    // result row, for the node and readings at its position. Only reads.
    void ApplyMetrelStructNode(const MeterStructNode& node);
    // The note naming the protocol the structure came from; empty when none.
    QString AppendStructSourceNote();

    // The integer between the first "[" and the next "]"; -1 when there is none.
    static int BackReference(const QString& name);

private:
    using PositionKey = QString;
    static PositionKey KeyOf(const MeterStructLevel& position, int levels = 4);
    struct NodeLink {
        QString name;
        int idRef = -1;
    };
    struct Reference {
        PositionKey key;
        int id = -1;
        QString meterName;
        NodeLink node;
        bool circuit = false; // readings at the position take the circuit and the row's id
        QString circuitText;
        int protocol = -1;
    };
    // Keeps the references only when they all name one protocol.
    void SettleReferences(QStringList* log);

    TDataTransfers& m_transfers;
    int m_storedId = -1;
    QHash<PositionKey, NodeLink> m_nodeLinks;
    QHash<PositionKey, std::pair<QString, int>> m_readingLinks; // description, id_ref
    std::vector<Reference> m_references;
    QStringList m_log;
    int m_protocol = -1;
};

} // namespace vorlix
