/*
 * Adds rows to an SQLite table in batches, several rows to one INSERT. Cells gather in m_values,
 * with the filled positions in m_set; EndRow counts a row and writes once the batch is full. Flush
 * must follow the last row, or a partly filled batch stays unwritten.
 */
#include "base/dataset/filerowinserter.h"

#include "base/dataset/sqlsupport.h"

#include <sqlite3.h>

namespace vorlix
{

namespace
{

    // Past some tens of rows a statement gains nothing more.
    constexpr int MostRowsPerStatement = 32;

} // namespace

FileRowInserter::FileRowInserter(sqlite3* db, const QString& table, const QStringList& columns)
    : m_db(db)
    , m_columns(int(columns.size()))
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QuoteName(Dialect::File, column);
    m_head = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                 .arg(QuoteName(Dialect::File, table), quoted.join(QStringLiteral(", ")));
    m_marks = QLatin1Char('(') + QStringList(m_columns, QStringLiteral("?")).join(QStringLiteral(", "))
        + QLatin1Char(')');
    // A limit of -1 only asks SQLite for the current value.
    const int variables = db ? sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 999;
    // With 999 variables, 40 columns allow 24 rows; 10 columns would allow 99 and are held to 32.
    m_perStatement = qBound(1, variables / qMax(1, m_columns), MostRowsPerStatement);
    m_values.resize(size_t(m_perStatement * m_columns));
    m_set.reserve(m_values.size());
}

// True may mean only that the row is waiting; a failure shows at the row that fills the batch.
bool FileRowInserter::EndRow()
{
    if (++m_rows < m_perStatement)
        return true;
    return Write(m_rows);
}

bool FileRowInserter::Flush()
{
    return m_rows == 0 || Write(m_rows);
}

void FileRowInserter::Discard()
{
    for (const int at : m_set)
        m_values[size_t(at)] = QVariant();
    m_set.clear();
    m_rows = 0;
}

// The full-size statement is prepared once and reused; a smaller batch gets its own. The buffer is
// emptied on failure too, so a failed batch is not retried.
bool FileRowInserter::Write(int rows)
{
    std::unique_ptr<FileStatement> partial;
    FileStatement* statement = nullptr;
    const auto prepare = [&] {
        QStringList marks(rows, m_marks);
        return std::make_unique<FileStatement>(m_db, m_head + marks.join(QStringLiteral(", ")));
    };
    if (rows == m_perStatement) {
        if (!m_full)
            m_full = prepare();
        statement = m_full.get();
    } else {
        partial = prepare();
        statement = partial.get();
    }
    bool written = statement->Valid();
    for (auto at = m_set.cbegin(); written && at != m_set.cend(); ++at) {
        const QVariant& value = m_values[size_t(*at)];
        // SQLite reads an unbound parameter as NULL.
        if (!value.isNull())
            written = statement->Bind(*at, value);
    }
    written = written && statement->Run();
    if (!written)
        m_error = statement->Error();
    if (statement->Valid())
        statement->Reset();
    Discard();
    return written;
}

qint64 FileRowInserter::NextKey(sqlite3* db, const QString& table, QString* error)
{
    // As the file picks it: past the larger of the table's counter and its
    // largest key (a file without any AUTOINCREMENT table has no counters).
    const QString largest = QStringLiteral("SELECT MAX(rowid) AS k FROM %1").arg(QuoteName(Dialect::File, table));
    // Preparing this fails when the counter table does not exist.
    const bool counters = FileStatement(db, QStringLiteral("SELECT seq FROM sqlite_sequence")).Valid();
    FileStatement statement(db,
        counters ? QStringLiteral("SELECT MAX(k) FROM (%1 UNION ALL SELECT seq FROM sqlite_sequence WHERE name = ?)")
                       .arg(largest)
                 : largest);
    // Only the query with counters has a parameter to bind.
    if (!statement.Valid() || (counters && !statement.Bind(0, table)) || !statement.Next()) {
        if (error)
            *error = statement.Error();
        return -1;
    }
    // A largest key of 7 and a counter of 12 give 13.
    return statement.Value(0).toLongLong() + 1;
}

} // namespace vorlix
