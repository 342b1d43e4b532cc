// Readings and the memory nodes above them, as the readers store them.

#include "shell/messages.h"
#include "transfers/datatransfers.h"
#include "transfers/transferbatch.h"

#include <charconv>
#include <cmath>

namespace vorlix
{

namespace
{

    // Only a measured value is stored: -1 (and any other negative or
    // non-finite marker) leaves the column NULL.
    bool Measured(double value)
    {
        // 0 is a valid measurement here and is stored, unlike in the kind rules, where a quantity
        // must be above 0.
        return std::isfinite(value) && value >= 0;
    }

    const QString RootDescription = QStringLiteral("Wyniki pomiarów"); // untranslated: stored node name

    // Key of a node by position alone, for example "L|1|2|0|0". The leading "L" keeps these keys
    // apart from the "parent|n1|n2" keys, which begin with a number, in the same map.
    QString levelsKey(const std::array<int, 4>& numbers)
    {
        return QStringLiteral("L|%1|%2|%3|%4")
            .arg(numbers[0])
            .arg(numbers[1])
            .arg(numbers[2])
            .arg(numbers[3]);
    }

} // namespace

// Stores one reading through the readings dataset. Empty texts, unmeasured values and level
// numbers of 0 or less are not set at all; a DataSetError while filling cancels the new row, so
// PostRow sees complete rows.
void TDataTransfers::AddReading(const ValueData& reading, const MeterStructLevel& position)
{
    SqlDataSet& ds = *transfers_values;
    ControlsOff off(ds);
    try {
        if (!ds.Append()) {
            Report(LoadStrOfText("Nie można dodać odczytu do transferu"));
            return;
        }
        ds.FieldByName(QStringLiteral("type_id")).SetValue(reading.Kind);
        if (reading.Kind >= 0)
            ds.FieldByName(QStringLiteral("type_id_symbol")).SetValue(reading.KindSymbol);
        if (!reading.Symbol.isEmpty())
            ds.FieldByName(QStringLiteral("symbol")).SetValue(reading.Symbol);
        if (!reading.Description.isEmpty())
            ds.FieldByName(QStringLiteral("description")).SetValue(reading.Description);
        if (!reading.Notes.isEmpty())
            ds.FieldByName(QStringLiteral("notes")).SetValue(reading.Notes);
        if (reading.IdRef > 0)
            ds.FieldByName(QStringLiteral("id_ref")).SetValue(reading.IdRef);
        static const QString levelColumns[4]
            = { QStringLiteral("struct_level1_num"), QStringLiteral("struct_level2_num"),
                  QStringLiteral("struct_level3_num"), QStringLiteral("struct_level4_num") };
        // GetCount is tested before GetNumber, so a position with two levels is not asked for its
        // third. Levels count from 1 here, the position's indexes from 0.
        for (int level = 1; level <= 4; ++level)
            if (position.GetCount() >= level && position.GetNumber(level - 1) > 0)
                ds.FieldByName(levelColumns[level - 1]).SetValue(position.GetNumber(level - 1));
        for (const auto& [column, value] : reading.Quantities())
            if (Measured(value))
                ds.FieldByName(QLatin1String(column)).SetValue(value);
        if (!reading.String1.isEmpty())
            ds.FieldByName(QStringLiteral("string1")).SetValue(reading.String1);
        for (const auto& [column, value] : reading.RawValues())
            if (Measured(value))
                ds.FieldByName(QLatin1String(column)).SetValue(value);
    } catch (const DataSetError& e) {
        ds.Cancel();
        Report(e.message());
        return;
    }
    PostRow(ds);
}

// Stores the reading with the kind it already carries, without settling it again. The direct
// insert is taken just for a batch on the file database; a batch on the server goes through the
// dataset.
void TDataTransfers::AddBatchReading(const ValueData& reading, const MeterStructLevel& position)
{
    if (m_batch && m_batch->file)
        InsertReadingRow(
            reading, position, { reading.Kind, reading.Kind >= 0 ? reading.KindSymbol : QString() });
    else
        AddReading(reading, position);
}

// Unlike AddBatchReading, the kind and symbol passed in go through SettledKind together with the
// reading before the row is written.
bool TDataTransfers::InsertReadingInBatch(
    const ValueData& reading, const MeterStructLevel& position, int kind, const QString& symbol)
{
    return InsertReadingRow(reading, position, SettledKind(kind, symbol, reading));
}

// Writes one reading past the dataset, through the file's row inserter or a prepared query on the
// server. Returns false without a batch, after the batch has failed, or when this write fails.
bool TDataTransfers::InsertReadingRow(
    const ValueData& reading, const MeterStructLevel& position, const TableKind& settled)
{
    if (!m_batch || !m_batch->error.isEmpty())
        return false;
    QSqlQuery& q = m_batch->insertReading;
    const Dialect dialect = DialectOf(transfers_values->Connection());
    // The statement is built once per batch, at the first reading. Its columns come from that
    // reading's Quantities and RawValues, so later readings must list the same columns in the same
    // order or values land in the wrong ones.
    const bool prepared = m_batch->file ? m_batch->fileReadings != nullptr : m_batch->insertReadingPrepared;
    if (!prepared) {
        QStringList columns { QStringLiteral("transfer_id"), QStringLiteral("type_id"),
            QStringLiteral("type_id_symbol"), QStringLiteral("symbol"), QStringLiteral("description"),
            QStringLiteral("notes"), QStringLiteral("id_ref"), QStringLiteral("struct_level1_num"),
            QStringLiteral("struct_level2_num"), QStringLiteral("struct_level3_num"),
            QStringLiteral("struct_level4_num") };
        // The order of columns built here is the order of the bind calls below: 11 fixed columns
        // (0 to 10), the quantities, string1, then the raw values. A column added in one place
        // must be added in the other at the same position.
        for (const auto& quantity : reading.Quantities())
            columns << QLatin1String(quantity.first);
        columns << QStringLiteral("string1");
        for (const auto& raw : reading.RawValues())
            columns << QLatin1String(raw.first);
        if (m_batch->file) {
            m_batch->fileReadings = std::make_unique<FileRowInserter>(
                m_batch->file, QStringLiteral("transfers_values"), columns);
        } else {
            m_batch->insertReadingPrepared = q.prepare(
                QStringLiteral("INSERT INTO transfers_values (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")),
                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
            if (!m_batch->insertReadingPrepared) {
                Report(DatabaseErrorText(q.lastError()));
                return false;
            }
        }
    }
    FileRowInserter* file = m_batch->fileReadings.get();
    // Most of a reading's columns are empty: the file's rows start with
    // every value NULL and take only the others.
    auto bind = [&](int index, const QVariant& value) {
        if (!file)
            q.bindValue(index, value);
        else if (!value.isNull())
            file->Set(index, value);
    };
    // Typed nulls, so that the server query binds a NULL of the column's kind; for the file the
    // bind above skips them.
    const QVariant noNumber(QMetaType::fromType<int>());
    const QVariant noText(QMetaType::fromType<QString>());
    // Texts cut to their columns' widths, as the readings dataset would cut them.
    auto text = [&](const QString& value, int width) {
        return value.isEmpty() ? noText : SqlValue(dialect, value.left(width));
    };
    bind(0, CurrentTransferId());
    bind(1, settled.kind);
    bind(2, settled.symbol.isEmpty() ? noText : SqlValue(dialect, settled.symbol.left(8)));
    bind(3, text(reading.Symbol, 32));
    bind(4, text(reading.Description, 255));
    bind(5, text(reading.Notes, 255));
    bind(6, reading.IdRef > 0 ? QVariant(reading.IdRef) : noNumber);
    for (int level = 1; level <= 4; ++level) {
        const bool numbered = position.GetCount() >= level && position.GetNumber(level - 1) > 0;
        // Levels 1 to 4 fall on indexes 7 to 10, right after id_ref at 6.
        bind(6 + level, numbered ? QVariant(position.GetNumber(level - 1)) : noNumber);
    }
    // First index after the fixed columns; from here on it advances with each value, measured or
    // not, to stay in step with the column list.
    int i = 11;
    const QVariant noValue(QMetaType::fromType<double>());
    for (const auto& quantity : reading.Quantities())
        bind(i++, Measured(quantity.second) ? QVariant(quantity.second) : noValue);
    bind(i++, text(reading.String1, 64));
    for (const auto& raw : reading.RawValues())
        bind(i++, Measured(raw.second) ? QVariant(raw.second) : noValue);
    // The file's rows are written many at a time: a failure shows at the
    // row that fills a statement, or at the batch's end.
    const bool written = file ? file->EndRow() : q.exec();
    if (!written) {
        Report(file ? file->Error() : DatabaseErrorText(q.lastError()));
        return false;
    }
    // Records that the database now has readings the dataset has not seen.
    m_batch->readingsInserted = true;
    return true;
}

// Rebuilds the lookup of node ids from the node dataset when the transfer or its row count has
// changed. The map holds three kinds of key: "root", the position keys of levelsKey, and parent
// keys such as "17|1|2".
void TDataTransfers::RefreshNodeIndex()
{
    const int transfer = CurrentTransferId();
    const int rows = transfers_struct->Active() ? transfers_struct->RecordCount() : 0;
    // In a batch the row count is not compared: new nodes go past the dataset and are known
    // through this index alone, so a rebuild would forget them and later readings would create
    // them twice.
    if (m_nodes.transferId == transfer && (m_batch || m_nodes.rows == rows))
        return;
    m_nodes = NodeIndex();
    m_nodes.transferId = transfer;
    m_nodes.rows = rows;
    if (!transfers_struct->Active())
        return;
    const SqlDataSet& ds = *transfers_struct;
    // Field positions are looked up once, before the loop, and the rows are read through ValueAt,
    // which leaves the dataset's current row where it is.
    const int id = ds.FieldByName(QStringLiteral("id")).Index();
    const int parent = ds.FieldByName(QStringLiteral("parent_node_id")).Index();
    int level[4];
    for (int i = 0; i < 4; ++i)
        level[i] = ds.FieldByName(QStringLiteral("level%1_num").arg(i + 1)).Index();
    for (int row = 0; row < rows; ++row) {
        // A download finds a node by its position alone.
        std::array<int, 4> numbers {};
        for (int i = 0; i < 4; ++i)
            numbers[size_t(i)] = PositionLevel(ds.ValueAt(row, level[i]));
        // The first row with a position wins; later duplicates do not replace it.
        if (!m_nodes.ids.contains(levelsKey(numbers)))
            m_nodes.ids.insert(levelsKey(numbers), ds.ValueAt(row, id).toInt());
        const QVariant parentId = ds.ValueAt(row, parent);
        // A parent of -1 marks the root node. It is filed under its own word and gets no parent
        // key.
        if (parentId.isValid() && parentId.toInt() == -1) {
            if (!m_nodes.ids.contains(QStringLiteral("root")))
                m_nodes.ids.insert(QStringLiteral("root"), ds.ValueAt(row, id).toInt());
            continue;
        }
        // A node's key: its parent and its numbers down to its own depth.
        QString key = QString::number(parentId.toInt());
        for (int i = 0; i < 4; ++i) {
            const QVariant n = ds.ValueAt(row, level[i]);
            if (!n.isValid() || n.isNull())
                break;
            key += QLatin1Char('|') + QString::number(n.toInt());
        }
        if (!m_nodes.ids.contains(key))
            m_nodes.ids.insert(key, ds.ValueAt(row, id).toInt());
    }
}

// Inserts an untyped node and returns its id, or -1. The caller must have checked that a batch is
// running.
int TDataTransfers::InsertNodeInBatch(int parent, const QVariantList& numbers, const QString& description)
{
    const QVariant noNumber(QMetaType::fromType<int>());
    QVariantList row { CurrentTransferId(), parent };
    // Levels below the node's depth stay NULL rather than 0, which is where RefreshNodeIndex stops
    // when it builds the key again.
    for (int i = 0; i < 4; ++i)
        row << (i < numbers.size() ? numbers.at(i) : noNumber);
    // The column's width, as the node dataset would cut it.
    row << SqlValue(DialectOf(transfers_struct->Connection()), description.left(255));
    static const QStringList columns { QStringLiteral("transfer_id"), QStringLiteral("parent_node_id"),
        QStringLiteral("level1_num"), QStringLiteral("level2_num"), QStringLiteral("level3_num"),
        QStringLiteral("level4_num"), QStringLiteral("description") };
    return InsertBatchRow(m_batch->fileNodes, m_batch->insertNode, m_batch->insertNodePrepared, columns, row);
}

// Shared by both kinds of node insert; the inserter, query and prepared flag are the batch's own,
// passed by reference so that they are set up once and reused. Returns the new id, or -1 after
// reporting.
int TDataTransfers::InsertBatchRow(std::unique_ptr<FileRowInserter>& fileRows, QSqlQuery& q, bool& prepared,
    const QStringList& columns, const QVariantList& row)
{
    if (m_batch->file) {
        // Keys are given here as the file would give them, so that the rows
        // can wait to be written many at a time. The batch's transaction
        // keeps other writers out until its end.
        if (m_batch->nextNodeId <= 0) {
            // Asked for once per batch. From then on both node inserters draw from this one
            // counter, since their rows go into the same table and must not share an id.
            QString error;
            m_batch->nextNodeId
                = FileRowInserter::NextKey(m_batch->file, QStringLiteral("transfers_struct"), &error);
            if (m_batch->nextNodeId <= 0) {
                Report(error);
                return -1;
            }
        }
        if (!fileRows)
            fileRows = std::make_unique<FileRowInserter>(m_batch->file, QStringLiteral("transfers_struct"),
                QStringList { QStringLiteral("id") } + columns);
        const qint64 id = m_batch->nextNodeId++;
        fileRows->Set(0, id);
        // Column 0 is the id, so the value at i goes to i + 1. Nulls are skipped, as columns not
        // set stay NULL.
        for (int i = 0; i < row.size(); ++i)
            if (!row.at(i).isNull())
                fileRows->Set(i + 1, row.at(i));
        if (!fileRows->EndRow()) {
            Report(fileRows->Error());
            return -1;
        }
        // The id is returned though the row may still be waiting in the inserter, so child nodes
        // can name it as their parent at once.
        return int(id);
    }
    if (!prepared) {
        prepared
            = q.prepare(QStringLiteral("INSERT INTO transfers_struct (%1) VALUES (%2) RETURNING id")
                            .arg(columns.join(QStringLiteral(", ")),
                                QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        if (!prepared) {
            Report(DatabaseErrorText(q.lastError()));
            return -1;
        }
    }
    for (int i = 0; i < row.size(); ++i)
        q.bindValue(i, row.at(i));
    // RETURNING makes the insert yield a row, so both the execution and the step to that row must
    // succeed before the id can be read.
    if (!q.exec() || !q.next()) {
        Report(DatabaseErrorText(q.lastError()));
        return -1;
    }
    const int id = q.value(0).toInt();
    // Releases the result so that the prepared query can be run again for the next node.
    q.finish();
    return id;
}

// Walks the position from the root down, reusing the node of each level when the index has it and
// adding it when not. A failed insert ends the walk; nodes added before it stay in the index.
void TDataTransfers::FindOrAddStructNode(const MeterStructLevel& position, bool numberInName)
{
    SqlDataSet& ds = *transfers_struct;
    ControlsOff off(ds);
    const QString idName = QStringLiteral("id");
    // Inside a batch nodes go straight to the database and the node dataset is
    // read again at the batch's end; outside, they are posted through it.
    auto addNode = [&](int parent, const QVariantList& numbers, const QString& description) -> int {
        // Once the batch has failed no more nodes are inserted; -1 stops the walk below.
        if (m_batch)
            return m_batch->error.isEmpty() ? InsertNodeInBatch(parent, numbers, description) : -1;
        if (!ds.Append())
            return -1;
        ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(parent);
        for (int i = 0; i < numbers.size(); ++i)
            ds.FieldByName(QStringLiteral("level%1_num").arg(i + 1)).SetValue(numbers.at(i));
        ds.FieldByName(QStringLiteral("description")).SetValue(description);
        if (!PostRow(ds))
            return -1;
        // Keeps the index's row count level with the dataset, so the next RefreshNodeIndex does
        // not rebuild everything because of a row already entered here.
        m_nodes.rows = ds.RecordCount();
        return ds.FieldByName(idName).AsInteger();
    };
    try {
        RefreshNodeIndex();
        int parent = m_nodes.ids.value(QStringLiteral("root"), -1);
        if (parent < 0) {
            // The first node of a transfer without a root creates it, with parent -1 and no level
            // numbers.
            parent = addNode(-1, {}, RootDescription);
            if (parent < 0)
                return;
            m_nodes.ids.insert(QStringLiteral("root"), parent);
        }
        const int levels = std::min(position.GetCount(), 4);
        QVariantList numbers;
        numbers.reserve(levels);
        // "|n1|n2..." as written so far; numbers are put in as text without
        // a string of their own (a reader asks for a node with every reading).
        char key[64];
        // The buffer holds the longest case: four levels, each a bar and at most 11 characters of
        // an int, make 48 of its 64.
        char* keyEnd = key;
        for (int level = 1; level <= levels; ++level) {
            const int number = position.GetNumber(level - 1);
            // Added even when the level is 0 and gets no node, so the stored numbers keep their
            // places. For 1, 0, 3 the level 3 node hangs under the level 1 node, say id 17, with
            // numbers 1, 0, 3 and key "17|1|0|3".
            numbers << number;
            *keyEnd++ = '|';
            keyEnd = std::to_chars(keyEnd, key + sizeof key, number).ptr;
            // A level the position does not reach has no node: deeper nodes
            // hang under the last node that exists, never under a parent that is none.
            if (number <= 0)
                continue;
            char parentText[16];
            const char* parentEnd = std::to_chars(parentText, parentText + sizeof parentText, parent).ptr;
            QString nodeKey;
            nodeKey.reserve((parentEnd - parentText) + (keyEnd - key));
            nodeKey.append(QLatin1StringView(parentText, parentEnd - parentText));
            nodeKey.append(QLatin1StringView(key, keyEnd - key));
            // The parent's id is part of the key, so equal numbers under different parents remain
            // different nodes.
            const int found = m_nodes.ids.value(nodeKey, -1);
            if (found >= 0) {
                parent = found;
                continue;
            }
            QString description = position.GetName(level - 1);
            // Level 4 gets its number text in every case, the levels above it when the caller
            // asks: name "A" with number text "3" is stored as "A 3".
            if (numberInName || level == 4)
                description += QLatin1Char(' ') + position.GetNumberText(level - 1);
            const int id = addNode(parent, numbers, description);
            if (id < 0)
                return;
            // Entered at once, so the next reading at this position finds the node instead of
            // adding another.
            m_nodes.ids.insert(nodeKey, id);
            parent = id;
        }
        // Outside a batch the node dataset ends on the node found or made.
        if (!m_batch && (ds.IsEmpty() || ds.FieldByName(idName).AsInteger() != parent))
            ds.Locate(idName, parent);
    } catch (const DataSetError& e) {
        ds.Cancel();
        Report(e.message());
    }
}

// Finds a node by its four level numbers, whatever its parent; levels not reached are passed as 0.
// Returns -1 when there is none.
int TDataTransfers::FindStructNodeAt(const std::array<int, 4>& numbers)
{
    RefreshNodeIndex();
    return m_nodes.ids.value(levelsKey(numbers), -1);
}

// Adds a node under a given parent without looking for an existing one; a caller that wants no
// duplicates asks FindStructNodeAt first. Returns the id, or -1 on failure.
int TDataTransfers::AddTypedStructNode(
    int parentId, const MeterStructLevel& position, int levelIndex, const QString& name, int idRef)
{
    // Columns after transfer_id, parent_node_id: level1_num, level1_type ... level4_type, type, description,
    // id_ref.
    std::array<int, 4> numbers {};
    QVariantList values;
    for (int j = 0; j < 4; ++j) {
        // Levels below levelIndex are written as 0 for both number and type, not left NULL. With
        // levelIndex 1 and a position 2, 5, 7 the numbers become 2, 5, 0, 0.
        const bool reached = j <= levelIndex;
        numbers[size_t(j)] = reached ? position.GetNumber(j) : 0;
        values << numbers[size_t(j)] << (reached ? position.GetType(j) : 0);
    }
    // The node's own type is that of its deepest level; a levelIndex below 0 reaches no level, so
    // the numbers are 0 and the type is -1.
    values << (levelIndex < 0 ? -1 : position.GetType(levelIndex));
    const QVariant ref = idRef > 0 ? QVariant(idRef) : QVariant(QMetaType::fromType<int>());
    // The column's width, as the node dataset would cut it.
    const QString description = name.left(255);
    static const char* const levelColumns[] = { "level1_num", "level1_type", "level2_num", "level2_type",
        "level3_num", "level3_type", "level4_num", "level4_type", "type" };
    int id = -1;
    // Brings the index to the current transfer before the new node is entered; otherwise the next
    // refresh would see another transfer and drop the entry.
    RefreshNodeIndex();
    if (m_batch) {
        if (!m_batch->error.isEmpty())
            return -1;
        // Row values and column names are matched by place: transfer and parent, the nine values
        // built above, description, id_ref.
        QVariantList row { CurrentTransferId(), parentId };
        row << values << SqlValue(DialectOf(transfers_struct->Connection()), description) << ref;
        static const QStringList columns { QStringLiteral("transfer_id"), QStringLiteral("parent_node_id"),
            QStringLiteral("level1_num"), QStringLiteral("level1_type"), QStringLiteral("level2_num"),
            QStringLiteral("level2_type"), QStringLiteral("level3_num"), QStringLiteral("level3_type"),
            QStringLiteral("level4_num"), QStringLiteral("level4_type"), QStringLiteral("type"),
            QStringLiteral("description"), QStringLiteral("id_ref") };
        id = InsertBatchRow(m_batch->fileTypedNodes, m_batch->insertTypedNode,
            m_batch->insertTypedNodePrepared, columns, row);
        if (id < 0)
            return -1;
    } else {
        SqlDataSet& ds = *transfers_struct;
        ControlsOff off(ds);
        try {
            if (!ds.Append())
                return -1;
            ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(parentId);
            // levelColumns follows the order in which values was filled, number and type in turn
            // and the node's type last.
            for (int i = 0; i < values.size(); ++i)
                ds.FieldByName(QLatin1String(levelColumns[i])).SetValue(values.at(i));
            ds.FieldByName(QStringLiteral("description")).SetValue(description);
            if (idRef > 0)
                ds.FieldByName(QStringLiteral("id_ref")).SetValue(idRef);
        } catch (const DataSetError& e) {
            ds.Cancel();
            Report(e.message());
            return -1;
        }
        if (!PostRow(ds))
            return -1;
        // Read straight after the post, while the new row is current.
        id = ds.FieldByName(QStringLiteral("id")).AsInteger();
        // The posted row changes the row count, so this rebuilds the index from the dataset with
        // the new node in it.
        RefreshNodeIndex();
        m_nodes.rows = ds.RecordCount();
    }
    // In a batch this is what lets FindStructNodeAt see the node, since the dataset does not hold
    // it yet.
    m_nodes.ids.insert(levelsKey(numbers), id);
    return id;
}

} // namespace vorlix
