#pragma once
// A statement of a file database prepared once and run again on the same
// connection: for a read done anew often, where the preparing costs more
// than the rows. It is prepared through the connection's driver, which
// finalizes it when the connection closes (so that the connection can
// close); it is then prepared anew on the next run.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

struct sqlite3_stmt;

namespace vorlix
{

class KeptFileStatement
{
public:
    explicit KeptFileStatement(QString sql);
    // The statement of the text kept for this thread, for reads run again
    // and again whose texts do not vary (a printout's).
    static KeptFileStatement& Of(const QString& sql);

    // The statement ready to run on db's file handle, to be run through a
    // FileStatement that borrows it; nullptr for another driver or where it
    // cannot be prepared.
    sqlite3_stmt* Ready(const QSqlDatabase& db);
    const QString& Sql() const { return m_sql; }

private:
    QString m_sql;
    QSqlQuery m_query;
};

} // namespace vorlix
