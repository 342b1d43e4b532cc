#pragma once
// Where a benchmark's rows live: an SQLite file in a temporary folder, or a
// database of the throwaway PostgreSQL server the tests use. Benchmarks run
// on both with the dialect as their argument "server" (0 file, 1 server).

#include "base/dataset/sqlsupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace vorlix
{

class TDataProt;

namespace bench
{

    class BenchDatabase
    {
    public:
        // Makes an empty database with the program's schema; Failure() tells why not.
        explicit BenchDatabase(Dialect dialect);
        ~BenchDatabase();
        BenchDatabase(const BenchDatabase&) = delete;
        BenchDatabase& operator=(const BenchDatabase&) = delete;

        Dialect SqlDialect() const { return m_dialect; }
        const QString& Failure() const { return m_failure; }
        // A connection of its own, open; closed and removed with this object.
        QSqlDatabase Open(const QString& connectionName);
        // Connects the database module as the program does and starts its session.
        bool Connect(TDataProt& module) const;
        QString Path(const QString& fileName) const { return m_dir.filePath(fileName); }
        // The server database's name (empty for a file).
        const QString& DatabaseName() const { return m_database; }
        // The processor seconds spent so far by the server processes that
        // serve this database (the backends connected when it is made), for a
        // timer that counts the server's share of the work; empty for a file.
        std::function<double()> ServerClock();

    private:
        Dialect m_dialect;
        QTemporaryDir m_dir;
        QString m_file;
        QString m_database;
        QString m_failure;
        QStringList m_connections;
    };

    // Binds the values that vary from result row to row, in this order:
    // lp_txt, lp, p_id (when given), description, circuit, symbol, value1,
    // value2 (none in every seventh row), value3.
    void BindSwzRow(QSqlQuery& q, int i, std::optional<int> protId);

    // One protocol with a root node, one SWZ table and `rows` result rows
    // (every seventh without its second value); its id, or -1 and why when a
    // statement fails.
    int SeedSwzProtocol(QSqlDatabase db, int rows, QString* error = nullptr);
    // The same with what an exchange file carries whole (a protection of the
    // rows, a measuring date, node numbers); its id or -1.
    int SeedXmlProtocol(QSqlDatabase db, int rows);

    // The protocol list of the list benchmarks: `protocols` protocols of 500
    // customers over ten years, each with its printing, measuring and next
    // dates; false when a statement fails.
    bool SeedProtocolList(QSqlDatabase db, int protocols);

    // The middle of the runs' times.
    inline qint64 Median(std::vector<qint64> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    inline Dialect DialectOfArg(long long arg)
    {
        return arg == 0 ? Dialect::File : Dialect::Server;
    }

} // namespace bench
} // namespace vorlix
