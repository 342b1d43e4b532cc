// SqlDataSet: writing the change log back to its table in a transaction.

#include "base/dataset/sqldataset.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/sqlcells.h"
#include "base/dataset/sqlexec.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <functional>
#include <map>

namespace vorlix
{

namespace
{

    // The columns of tables as read once per connection (kept on its driver):
    // a table's columns change only by the schema's upgrade, which runs
    // before anything is written.
    const char* const ColumnsProperty = "vorlixTableColumns";
    // File dialect: the type noted for the key column that is the table's rowid.
    const QString RowidType = QStringLiteral("rowid");

} // namespace

// Fills m_tableColumns, m_columnTypes and m_defaultColumns for m_updateTable, under lower-case
// names, from this data set's earlier call, the copy on the driver or the database, in that order.
// Returns false with the last error set when the query fails or finds no column; nothing is then
// stored on the driver.
bool SqlDataSet::LoadTableColumns()
{
    if (!m_tableColumns.isEmpty())
        return true;
    QSqlDriver* driver = m_db.driver();
    const QString table = m_updateTable.toLower();
    QVariantHash known = driver ? driver->property(ColumnsProperty).toHash() : QVariantHash();
    if (const auto it = known.constFind(table); it != known.cend()) {
        const QVariantHash columns = it->toHash();
        for (auto c = columns.cbegin(); c != columns.cend(); ++c) {
            m_tableColumns.insert(c.key());
            const QVariantList typeAndDefault = c->toList();
            m_columnTypes.insert(c.key(), typeAndDefault.value(0).toString());
            if (typeAndDefault.value(1).toBool())
                m_defaultColumns.insert(c.key());
        }
        return true;
    }
    QSqlQuery q(m_db);
    bool ok = true;
    if (SqlDialect() == Dialect::File) {
        ok = q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(Dialect::File, m_updateTable)));
        QStringList keys;
        QString keyType;
        while (ok && q.next()) {
            const QString column = q.value(1).toString().toLower();
            m_tableColumns.insert(column);
            // table_info's column 5 is the place in the primary key counted from 1, or 0 for a
            // column outside the key.
            if (q.value(5).toInt() > 0) {
                keys << column;
                keyType = q.value(2).toString().trimmed();
            }
        }
        // SQLite makes a key column the rowid only when it is the sole key column, is declared
        // INTEGER and the table keeps a rowid; INT or BIGINT does not qualify. keyType holds the
        // type of the last key column met, which is enough because just one is allowed.
        if (ok && keys.size() == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
            && !FileTableWithoutRowid())
            m_columnTypes.insert(keys.front(), RowidType);
    } else {
        // Whether a column fills itself when an insert leaves it out: a
        // default of its own or its domain's, an identity, a generated value.
        QString error;
        const auto rows = SelectRows(m_db,
            QStringLiteral(
                "SELECT column_name, udt_name, column_default IS NOT NULL OR domain_name IS NOT NULL"
                " OR is_identity = 'YES' OR is_generated <> 'NEVER' FROM information_schema.columns"
                " WHERE table_schema = current_schema() AND table_name = ?"),
            { table }, &error);
        if (!error.isEmpty()) {
            SetLastError(error);
            return false;
        }
        for (const QSqlRecord& r : rows) {
            const QString column = r.value(0).toString().toLower();
            m_tableColumns.insert(column);
            m_columnTypes.insert(column, r.value(1).toString());
            if (r.value(2).toBool())
                m_defaultColumns.insert(column);
        }
    }
    if (!ok) {
        SetLastError(DatabaseErrorText(q.lastError()));
        return false;
    }
    if (m_tableColumns.isEmpty()) {
        SetLastError(QStringLiteral("Brak tabeli %1 w bazie danych").arg(m_updateTable));
        return false;
    }
    if (driver) {
        QVariantHash columns;
        for (const QString& c : std::as_const(m_tableColumns))
            columns.insert(c, QVariantList { m_columnTypes.value(c), m_defaultColumns.contains(c) });
        known.insert(table, columns);
        driver->setProperty(ColumnsProperty, known);
    }
    return true;
}

// Searches the CREATE TABLE text that SQLite keeps. On true LoadTableColumns leaves the key
// without RowidType, and WriteUpdates then inserts with RETURNING.
bool SqlDataSet::FileTableWithoutRowid() const
{
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(m_updateTable);
    // Unknown counts as without: the insert then reads its key back.
    if (!q.exec() || !q.next())
        return true;
    static const QRegularExpression withoutRowid(
        QStringLiteral(R"(\bWITHOUT\s+ROWID\b)"), QRegularExpression::CaseInsensitiveOption);
    return q.value(0).toString().contains(withoutRowid);
}

// Writes this data set's changes in a transaction of its own. AcceptWrite runs only after Commit
// has succeeded; after a failure the change log has not been merged, so the same changes can be
// applied again.
bool SqlDataSet::ApplyUpdates()
{
    if (!CheckBrowseMode()) {
        SetLastError(
            QCoreApplication::translate("vorlix::DataSetErrors", "Zmiana wiersza została odrzucona"));
        return false;
    }
    if (ChangeCount() == 0)
        return true;
    Transaction transaction(m_db);
    if (!transaction.Active()) {
        SetLastError(transaction.LastError());
        return false;
    }
    if (!WriteUpdates()) {
        transaction.Rollback();
        DiscardWrite();
        return false;
    }
    if (!transaction.Commit()) {
        SetLastError(transaction.LastError());
        DiscardWrite();
        return false;
    }
    AcceptWrite();
    return true;
}

// Sends the change log to the table without opening or ending a transaction. The caller does both
// and must roll back on false, since rows before the failing one may already be written. New keys
// gather in m_newKeys until AcceptWrite or DiscardWrite.
bool SqlDataSet::WriteUpdates()
{
    m_newKeys.clear();
    SetLastError(QString());
    if (!CheckBrowseMode()) {
        SetLastError(
            QCoreApplication::translate("vorlix::DataSetErrors", "Zmiana wiersza została odrzucona"));
        return false;
    }
    const int changes = ChangeCount();
    if (changes == 0)
        return true;
    m_newKeys.reserve(size_t(changes));
    const Field* key = FindField(m_keyField);
    if (m_updateTable.isEmpty() || !key) {
        SetLastError(QCoreApplication::translate("vorlix::DataSetErrors", "Zbiór %1 nie ma tabeli do zapisu")
                         .arg(objectName()));
        return false;
    }
    if (!LoadTableColumns())
        return false;
    const Dialect dialect = SqlDialect();
    const QString table = QuoteName(dialect, m_updateTable);
    const QString keyColumn = QuoteName(dialect, ColumnOf(*key));
    const int keyIndex = key->Index();

    // One prepared statement per set of written columns, found by the
    // columns' indexes: no SQL text is built for a row whose shape was seen.
    std::map<std::vector<int>, std::unique_ptr<QSqlQuery>> prepared;
    std::vector<int> shape;
    // Finds or prepares the statement for the current shape. It appends kind to shape, so callers
    // note the number of columns beforehand; kinds are negative and cannot be mistaken for a
    // column position. The SQL is built only when the shape is new. A failed prepare empties the
    // slot and returns null with the last error set.
    auto statement = [&](int kind, const std::function<QString()>& sql) -> QSqlQuery* {
        shape.push_back(kind);
        auto& slot = prepared[shape];
        if (!slot) {
            slot = std::make_unique<QSqlQuery>(m_db);
            if (!slot->prepare(sql())) {
                SetLastError(DatabaseErrorText(slot->lastError()));
                slot.reset();
                return nullptr;
            }
        }
        return slot.get();
    };
    auto exec = [&](QSqlQuery* q) {
        if (q->exec())
            return true;
        SetLastError(DatabaseErrorText(q->lastError()));
        return false;
    };
    std::vector<const Field*> writable;
    // Collects the fields a write may touch. The key is left out: the file dialect's inserts below
    // let the table assign it, and its updates use it only to find the row. Fields whose column
    // the table does not have are dropped.
    for (int i = 0; i < FieldCount(); ++i) {
        const Field& f = FieldAt(i);
        if (!f.Calculated() && f.InUpdate && f.Index() != keyIndex
            && m_tableColumns.contains(ColumnOf(f).toLower()))
            writable.push_back(&f);
    }
    if (dialect == Dialect::Server)
        return WriteServerBatches(writable, *key);
    enum { DeleteRow = -1, UpdateRow = -2, InsertRow = -3 };
    // A rowid key is known after the insert without a RETURNING; such inserts go by the file's own
    // statements.
    sqlite3* const file
        = m_columnTypes.value(ColumnOf(*key).toLower()) == RowidType ? FileStatement::Handle(m_db) : nullptr;
    const bool rowidKey = file != nullptr;
    std::map<std::vector<int>, std::unique_ptr<FileStatement>> fileInserts;

    // Deletes go first, so that a unique value freed by a deleted row can be used again by an
    // updated or inserted one. A row both inserted and deleted before the write never reached the
    // table and is skipped. A delete that matches no row is not an error.
    for (const auto& row : Rows()) {
        if (!row->deleted || row->status == UpdateStatus::Inserted)
            continue;
        shape.clear();
        QSqlQuery* q = statement(
            DeleteRow, [&] { return QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn); });
        if (!q)
            return false;
        q->bindValue(0, SqlValue(dialect, OriginalValues(*row).at(keyIndex)));
        if (!exec(q))
            return false;
    }
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Modified)
            continue;
        const QVariantList& original = OriginalValues(*row);
        shape.clear();
        // shape holds positions in writable, not field indexes. With writable of name, price, note
        // and only price changed it is {1}, with the kind {1, -2}, and the text is UPDATE t SET
        // price = ? WHERE id = ?.
        for (size_t w = 0; w < writable.size(); ++w) {
            const int i = writable[w]->Index();
            if (!SameFieldValue(writable[w]->DataType(), original.at(i), row->values.at(i)))
                shape.push_back(int(w));
        }
        if (shape.empty())
            continue;
        const size_t changed = shape.size();
        QSqlQuery* q = statement(UpdateRow, [&] {
            QStringList sets;
            for (size_t k = 0; k < changed; ++k)
                sets << QuoteName(dialect, ColumnOf(*writable[size_t(shape[k])])) + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                .arg(table, sets.join(QStringLiteral(", ")), keyColumn);
        });
        if (!q)
            return false;
        for (size_t k = 0; k < changed; ++k)
            q->bindValue(int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())));
        // The key's mark comes after those of the changed values, so its index equals their
        // number: 1 when one column changed.
        q->bindValue(int(changed), SqlValue(dialect, original.at(keyIndex)));
        if (!exec(q))
            return false;
        if (q->numRowsAffected() == 0) {
            SetLastError(QCoreApplication::translate("vorlix::DataSetErrors",
                "Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać usunięty przez innego użytkownika")
                             .arg(m_updateTable, original.at(keyIndex).toString()));
            return false;
        }
    }
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Inserted)
            continue;
        shape.clear();
        // Rows with different gaps need different statements: when name and note are given out of
        // name, price, note, shape is {0, 2}.
        for (size_t w = 0; w < writable.size(); ++w) {
            const QVariant& v = row->values.at(writable[w]->Index());
            if (v.isValid() && !v.isNull())
                shape.push_back(int(w)); // a NULL column takes its default
        }
        const size_t given = shape.size();
        auto insertSql = [&] {
            const QString returning = rowidKey ? QString() : QStringLiteral(" RETURNING ") + keyColumn;
            // SQLite does not accept an empty column list, so a row with nothing given is written
            // as DEFAULT VALUES and still gets its key.
            if (given == 0)
                return QStringLiteral("INSERT INTO %1 DEFAULT VALUES%2").arg(table, returning);
            QStringList columns, marks;
            for (size_t k = 0; k < given; ++k) {
                columns << QuoteName(dialect, ColumnOf(*writable[size_t(shape[k])]));
                marks << QStringLiteral("?");
            }
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), returning);
        };
        // fileInserts is keyed by shape without a kind, since it holds inserts only. Valid is
        // tested for each row before the first Bind, so a statement that could not be prepared
        // ends the write here.
        if (rowidKey) {
            auto& insert = fileInserts[shape];
            if (!insert)
                insert = std::make_unique<FileStatement>(file, insertSql());
            if (!insert->Valid()) {
                SetLastError(insert->Error());
                return false;
            }
            qint64 rowid = 0;
            for (size_t k = 0; k < given; ++k)
                if (!insert->Bind(
                        int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())))) {
                    SetLastError(insert->Error());
                    return false;
                }
            if (!insert->Run(&rowid)) {
                SetLastError(insert->Error());
                return false;
            }
            // The row's uid goes with the key, which AcceptWrite needs to place it later. Rowid 42
            // arrives as a qint64 and becomes int 42 when the key is an Integer field.
            m_newKeys.emplace_back(row->uid, NormalizedCell(key->DataType(), QVariant(rowid)));
            continue;
        }
        QSqlQuery* q = statement(InsertRow, insertSql);
        if (!q)
            return false;
        for (size_t k = 0; k < given; ++k)
            q->bindValue(int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())));
        if (!exec(q))
            return false;
        if (!q->next()) {
            SetLastError(DatabaseErrorText(q->lastError()));
            return false;
        }
        m_newKeys.emplace_back(row->uid, NormalizedCell(key->DataType(), q->value(0)));
        // The statement is kept for the next row of this shape. finish resets it, so it is not
        // left in the middle of its result when it runs again or when the transaction ends.
        q->finish();
    }
    return true;
}

// To be called only once the transaction is committed: keys put into the rows any earlier would
// stay there after a rollback.
void SqlDataSet::AcceptWrite()
{
    const Field* key = FindField(m_keyField);
    if (key)
        SetStoredValues(key->Index(), m_newKeys);
    m_newKeys.clear();
    MergeChangeLog();
}

// Forgets only the collected keys and leaves the change log alone, so a later write starts from
// the same changes.
void SqlDataSet::DiscardWrite()
{
    m_newKeys.clear();
}

// Writes several data sets in one transaction, all or none. It is opened on the connection of the
// first one with changes, so the others must share that connection. They are written in the order
// given, which matters when rows of one table refer to another's. On false *failed names the data
// set that carries the error; on success it is null.
bool ApplyUpdatesTogether(const std::vector<SqlDataSet*>& dataSets, SqlDataSet** failed)
{
    if (failed)
        *failed = nullptr;
    std::vector<SqlDataSet*> pending;
    // Every data set is checked before the transaction starts, so a refusal here has written
    // nothing.
    for (SqlDataSet* ds : dataSets) {
        if (!ds->CheckBrowseMode()) {
            if (failed)
                *failed = ds;
            return false;
        }
        if (ds->ChangeCount() > 0)
            pending.push_back(ds);
    }
    if (pending.empty())
        return true;
    Transaction transaction(pending.front()->Connection());
    auto fail = [&](SqlDataSet* culprit) {
        transaction.Rollback();
        for (SqlDataSet* ds : pending)
            ds->DiscardWrite();
        if (failed)
            *failed = culprit;
        return false;
    };
    if (!transaction.Active()) {
        pending.front()->SetLastError(transaction.LastError());
        return fail(pending.front());
    }
    for (SqlDataSet* ds : pending)
        if (!ds->WriteUpdates())
            return fail(ds);
    // A failed commit belongs to no single data set, so the first pending one carries the error.
    if (!transaction.Commit()) {
        pending.front()->SetLastError(transaction.LastError());
        return fail(pending.front());
    }
    for (SqlDataSet* ds : pending)
        ds->AcceptWrite();
    return true;
}

} // namespace vorlix
