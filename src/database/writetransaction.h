#pragma once
// A transaction for writers that take the next protocol number. It holds
// the database's write lock from its start: SQLite begins IMMEDIATE, the
// server takes a transaction-scoped advisory lock. So two copies of the
// program that add protocols at the same moment are served one after the
// other and never read the same highest number. Rolls back unless committed.
// Inside another transaction it is a savepoint of that one (see Transaction).

#include "base/dataset/sqlsupport.h"

#include <memory>

namespace vorlix
{

class WriteTransaction
{
public:
    // Without numbering (a save) the server takes no lock of its own: its
    // row locks serve. The file's lock is still taken at the start, so that
    // the transaction waits for another program's write (busy handler)
    // instead of being refused at its first write after a read.
    explicit WriteTransaction(QSqlDatabase db, bool numbering = true);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // False when the transaction or its lock could not be had (see LastError()).
    bool Active() const { return m_active; }
    bool Commit();
    void Rollback();
    const QString& LastError() const { return m_error; }

private:
    bool Exec(const QString& sql);

    QSqlDatabase m_db;
    Dialect m_dialect;
    std::unique_ptr<Transaction> m_nested;
    bool m_active = false;
    bool m_numbering = true;
    QString m_error;
};

} // namespace vorlix
