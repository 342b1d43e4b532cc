#pragma once
// Rows of one INSERT written to the file database many to a statement. The
// file does some work once per statement whatever its rows: a table with
// AUTOINCREMENT looks its counter up among all the others' every time, which
// on bulk work costs as much as the rows. Rows are held until a statement is
// full or Flush; values are bound as FileStatement binds them.

#include "base/dataset/filestatement.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;

namespace vorlix
{

class FileRowInserter
{
public:
    FileRowInserter(sqlite3* db, const QString& table, const QStringList& columns);

    // A value of the row being filled (column index from 0); columns not set are NULL.
    void Set(int column, const QVariant& value)
    {
        const int at = m_rows * m_columns + column;
        m_values[size_t(at)] = value;
        m_set.push_back(at);
    }
    // Ends the row. False when the statement it filled failed (Error()).
    bool EndRow();
    // Writes the rows held. False on a failure (Error()).
    bool Flush();
    // Drops the rows held, unwritten.
    void Discard();
    const QString& Error() const { return m_error; }

    // The key the file gives the next row of an AUTOINCREMENT table written
    // inside the caller's transaction: one past the largest it ever gave or
    // holds. -1 on a failure (Error()).
    static qint64 NextKey(sqlite3* db, const QString& table, QString* error);

private:
    bool Write(int rows);

    sqlite3* m_db;
    QString m_head; // up to VALUES
    QString m_marks; // one row's "(?, ...)"
    int m_columns;
    int m_perStatement;
    int m_rows = 0;
    std::vector<QVariant> m_values;
    std::vector<int> m_set; // where m_values holds one: most of a row is NULL
    std::unique_ptr<FileStatement> m_full;
    QString m_error;
};

} // namespace vorlix
