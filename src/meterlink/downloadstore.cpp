#include "meterlink/downloadstore.h"

#include "base/dataset/field.h"
#include "base/dataset/sqlsupport.h"
#include "shell/messages.h"
#include "transfers/datatransfers.h"

#include <QSet>
#include <QSqlRecord>

namespace vorlix
{

TDownloadStore::TDownloadStore(TDataTransfers& transfers)
    : m_transfers(transfers)
{
}

TDownloadStore::PositionKey TDownloadStore::KeyOf(const MeterStructLevel& position, int levels)
{
    QString key;
    for (int j = 0; j < 4; ++j)
        key += QString::number(j < levels ? position.GetNumber(j) : 0) + QLatin1Char('|');
    return key;
}

int TDownloadStore::BackReference(const QString& name)
{
    const qsizetype open = name.indexOf(QLatin1Char('['));
    if (open < 0)
        return -1;
    const qsizetype close = name.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return -1;
    bool ok = false;
    const int id = name.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? id : -1;
}

bool TDownloadStore::Store(const DownloadedTransfer& download, QStringList* log, QString* error)
{
    m_storedId = -1;
    m_nodeLinks.clear();
    m_readingLinks.clear();
    m_references.clear();
    m_log.clear();
    m_protocol = -1;
    if (!download.created)
        return true;

    // What the structure's back-references name is read first, so that
    // nodes and readings are written once, already linked.
    for (const MeterStructNode& node : download.structure)
        ApplyMetrelStructNode(node);
    SettleReferences(&m_log);
    const QString note = download.structureRead ? AppendStructSourceNote() : QString();
    if (log)
        *log << m_log;

    if (!m_transfers.BeginBatch(error))
        return false;
    CreateTransfer(download.modelCode, download.time, download.description + note);
    // The closing kind settles every reading's kind (any deduction before it
    // is overwritten), so each reading is written once with it.
    // Readings come grouped by node: the nodes of a position like the last one's exist already.
    std::array<int, 4> lastNumbers {};
    int lastDepth = -1;
    for (const DownloadedReading& reading : download.readings) {
        if (m_transfers.BatchFailed())
            break;
        const int depth = std::min(reading.position.GetDepth(), 4);
        std::array<int, 4> numbers {};
        for (int j = 0; j < depth; ++j)
            numbers[size_t(j)] = reading.position.GetNumber(j);
        if (depth != lastDepth || numbers != lastNumbers) {
            const bool ensured = EnsureStructNodes(reading.position, download.rootName) >= 0;
            lastDepth = ensured ? depth : -1;
            lastNumbers = numbers;
        }
        const auto link = m_readingLinks.isEmpty() ? m_readingLinks.cend()
                                                   : m_readingLinks.constFind(KeyOf(reading.position));
        if (link == m_readingLinks.cend()) {
            m_transfers.InsertReadingInBatch(
                reading.value, reading.position, download.closingKind, download.closingSymbol);
            continue;
        }
        ValueData value = reading.value;
        value.Description = link->first;
        value.IdRef = link->second;
        m_transfers.InsertReadingInBatch(
            value, reading.position, download.closingKind, download.closingSymbol);
    }
    if (download.structureNodes)
        for (const MeterStructNode& node : download.structure) {
            MeterStructLevel position = node.position;
            const int depth = std::min(position.GetDepth(), 4);
            if (depth < 1 || m_transfers.BatchFailed())
                continue;
            // The node's own type comes in level 0's type; the levels above it exist already.
            const int type = position.GetType(0);
            position.SetType(0, 0);
            position.SetType(depth - 1, type);
            EnsureStructNodes(position, download.rootName);
        }
    if (!m_transfers.CommitBatch(error))
        return false;
    const SqlDataSet& header = *m_transfers.transfers;
    if (header.Active() && !header.IsEmpty())
        m_storedId = header.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}

void TDownloadStore::CreateTransfer(int modelCode, const QDateTime& time, const QString& description)
{
    m_transfers.AppendTransfer(modelCode, description.left(255), time, m_protocol);
}

int TDownloadStore::EnsureStructNodes(const MeterStructLevel& position, const QString& rootName)
{
    int parent = -1;
    const int depth = std::min(position.GetDepth(), 4);
    for (int k = -1; k < depth; ++k) {
        std::array<int, 4> numbers {};
        for (int j = 0; j <= k; ++j)
            numbers[size_t(j)] = position.GetNumber(j);
        int id = m_transfers.FindStructNodeAt(numbers);
        if (id < 0) {
            id = AddTransferStructNode(parent, &position, k, k < 0 ? rootName : position.GetName(k));
            if (id < 0)
                return -1;
        }
        parent = id;
    }
    return parent;
}

int TDownloadStore::AddTransferStructNode(
    int parentId, const MeterStructLevel* position, int levelIndex, const QString& name)
{
    if (!position)
        return -1;
    // The meter's own name of the node, and its link, win over the driver's name.
    const auto link = m_nodeLinks.constFind(KeyOf(*position, levelIndex + 1));
    if (levelIndex >= 0 && link != m_nodeLinks.cend())
        return m_transfers.AddTypedStructNode(parentId, *position, levelIndex, link->name, link->idRef);
    return m_transfers.AddTypedStructNode(parentId, *position, levelIndex, name);
}

void TDownloadStore::ApplyMetrelStructNode(const MeterStructNode& node)
{
    const PositionKey key = KeyOf(node.position);
    m_nodeLinks.insert(key, NodeLink { node.name, -1 });
    const int id = BackReference(node.name);
    const int type = node.position.GetType(0);
    if (id <= 0 || type < 1)
        return;
    const QSqlDatabase db = m_transfers.transfers->Connection();
    Reference ref;
    ref.key = key;
    ref.id = id;
    ref.meterName = node.name;
    auto missing = [&] {
        m_log << LoadStrOfText(
            "Węzeł struktury miernika \"%1\" wskazuje element protokołu o identyfikatorze %2, "
            "którego nie ma w bazie danych; pozostawiono nazwę z miernika.")
                     .arg(node.name)
                     .arg(id);
    };
    auto number = [](const QSqlRecord& r, int i) { return r.isNull(i) ? -1 : r.value(i).toInt(); };
    if (type != 6) {
        const auto rows = SelectRows(db,
            QStringLiteral("SELECT description, type, parent_node_id, parent_node_type, prot_id FROM "
                           "prot_struct WHERE id = ?"),
            { id });
        if (rows.size() != 1)
            return missing();
        const QSqlRecord& r = rows.front();
        ref.node.name = r.value(0).toString();
        const int nodeType = number(r, 1);
        if (nodeType >= 1000)
            ref.node.idRef = id;
        else if (!r.isNull(3))
            ref.node.idRef = number(r, 2);
        ref.protocol = number(r, 4);
    } else {
        const auto rows = SelectRows(
            db, QStringLiteral("SELECT circuit, struct_id, p_id FROM m_values WHERE id = ?"), { id });
        if (rows.size() != 1)
            return missing();
        const QSqlRecord& r = rows.front();
        ref.circuit = true;
        ref.circuitText = r.value(0).toString();
        ref.node.name = ref.circuitText;
        ref.node.idRef = number(r, 1);
        ref.protocol = number(r, 2);
    }
    m_references.push_back(ref);
}

void TDownloadStore::SettleReferences(QStringList* log)
{
    QSet<int> protocols;
    for (const Reference& ref : m_references)
        protocols.insert(ref.protocol);
    if (protocols.size() > 1) {
        // Links into several protocols cannot all be right: none is taken.
        log->append(LoadStrOfText("Struktura miernika wskazuje elementy %1 różnych protokołów"
                                  "; pozostawiono nazwy z miernika bez powiązań z protokołem.")
                        .arg(protocols.size()));
        m_references.clear();
        return;
    }
    for (const Reference& ref : m_references) {
        m_nodeLinks.insert(ref.key, ref.node);
        if (ref.circuit)
            m_readingLinks.insert(ref.key, { ref.circuitText, ref.id });
    }
    if (!protocols.isEmpty() && *protocols.cbegin() > 0)
        m_protocol = *protocols.cbegin();
}

QString TDownloadStore::AppendStructSourceNote()
{
    if (m_protocol <= 0)
        return {};
    const auto rows = SelectRows(m_transfers.transfers->Connection(),
        QStringLiteral("SELECT number_text, meas_date FROM prot WHERE id = ?"), { m_protocol });
    if (rows.size() != 1)
        return {};
    const QVariant when = rows.front().value(1);
    const QDate date = DateTimeOfValue(when).date();
    // untranslated from here: a note stored with the transfer's description
    return QStringLiteral(". Struktura z protokołu nr %1/%2 z dnia %3")
        .arg(rows.front().value(0).toString())
        .arg(date.year())
        .arg(date.toString(QStringLiteral("dd.MM.yyyy")));
    // untranslated to here
}

} // namespace vorlix
