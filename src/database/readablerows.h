#pragma once
// What can still be read of a table of a damaged database file.
//
// A scan of a table stops at its first damaged page. The rows beyond it are
// found by seeking past that page: a seek to a rowid whose place lies on the
// damaged page fails, one beyond it does not, so the first readable rowid
// after the page is where the seeks start to succeed. A run of rows is read
// again with a LIMIT of its count, which ends the scan before it steps onto
// the damaged page that follows. Nothing is written to the file: rows read
// are copied into temporary tables of the connection.

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace vorlix
{

struct ReadableRows {
    // count rows from rowid first on, read whole.
    struct Run {
        qint64 first = 0;
        qint64 count = 0;
    };
    // Rowids that could not be read lie between after and before (either open).
    struct Gap {
        std::optional<qint64> after;
        std::optional<qint64> before;
    };
    std::vector<Run> runs;
    std::vector<Gap> gaps;
    // SQLite's text of the first damage met; empty when the whole table was read.
    QString damage;
    qint64 RowCount() const;
};

ReadableRows FindReadableRows(const QSqlDatabase& db, const QString& table);

// The rows found into temp.<copy>, a table made as the file's table is (the
// same columns and declared types); an earlier copy of that name goes first.
// False sets *error.
bool CopyReadableRows(const QSqlDatabase& db, const QString& table, const ReadableRows& rows,
    const QString& copy, QString* error);

// Distinct values of column (a column, or "rowid") of the rows in a gap, as an
// index of the table still holds them (an index keeps every row's rowid and
// key apart from the table's pages); at most limit. Empty when no index
// beginning with column (for "rowid", none at all) can be read.
std::vector<qint64> ValuesInGap(const QSqlDatabase& db, const QString& table, const QString& column,
    const ReadableRows::Gap& gap, int limit);

} // namespace vorlix
