/*
 * Sets up throwaway databases for benchmarks and fills them with rows. The constructor settles
 * where the data lives, then runs the first schema script over a connection from Open. Open
 * records each connection name it registers, and the destructor closes and unregisters them from
 * that list. The seeding functions take a connection that is already open, write inside one
 * transaction and report failure through their return value. Check Failure() before using an
 * object, since the constructor does not throw when no database can be had.
 */
#include "benchdatabase.h"

#include "database/database.h"
#include "database/schemascripts.h"
#include "pgserver.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace vorlix::bench
{

BenchDatabase::BenchDatabase(Dialect dialect)
    : m_dialect(dialect)
{
    // The file name only has to be unique within the temporary folder; Open picks the SQLite
    // driver, whatever the extension says.
    if (dialect == Dialect::File) {
        m_file = m_dir.filePath(QStringLiteral("bench.mdb"));
    } else {
        test::PgServer* server = test::PgServer::instance();
        // Without a server the object stays half made. Open dereferences the server instance
        // unchecked, so nothing may open a connection once Failure() is set.
        if (!server) {
            m_failure = QStringLiteral("no PostgreSQL: ") + test::PgServer::unavailableReason();
            return;
        }
        m_database = server->createDatabase();
    }
    QSqlDatabase db = Open(QStringLiteral("bench_schema"));
    if (!db.isOpen()) {
        m_failure = db.lastError().text();
        return;
    }
    Transaction transaction(db);
    QString error;
    // A failed script skips the commit. An empty error text therefore means that the script ran
    // and the commit failed, so the transaction's own error is reported.
    if (!RunScriptItem(db, SchemaScripts(dialect).front(), &error) || !transaction.Commit())
        m_failure = error.isEmpty() ? transaction.LastError() : error;
}

// Runs before the members are destroyed, so the connections are closed before the temporary folder
// is deleted. Callers must have dropped their queries and database handles by now, as Qt warns
// about removing a connection still in use.
BenchDatabase::~BenchDatabase()
{
    for (const QString& name : std::as_const(m_connections)) {
        // The false keeps Qt from reopening a closed connection just to close it. The handle is a
        // temporary that is gone before the name is removed on the next line.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Asking twice for one name gives the same connection. For example "seed" on a file object at
// address 0x7f10 is registered as "seed_file_7f10".
QSqlDatabase BenchDatabase::Open(const QString& connectionName)
{
    // Named after this database too: a bench may hold several of one dialect (one per size).
    const QString name = connectionName
        + (m_dialect == Dialect::File ? QStringLiteral("_file_") : QStringLiteral("_server_"))
        + QString::number(quintptr(this), 16);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    // Listed before it is opened, so that a connection that fails to open is unregistered too.
    m_connections << name;
    QSqlDatabase db;
    if (m_dialect == Dialect::File) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
    } else {
        db = test::PgServer::instance()->connection(m_database, name);
    }
    // The result is not checked here; a caller that needs to know tests isOpen(), as the
    // constructor does.
    db.open();
    return db;
}

bool BenchDatabase::Connect(TDataProt& module) const
{
    const bool server = m_dialect == Dialect::Server;
    test::PgServer* pg = server ? test::PgServer::instance() : nullptr;
    // For a file its path goes where the server's host would. The session starts only if the
    // connection opened.
    return module.OpenConnection(
               server ? 1 : 0, server ? pg->host() : m_file, m_database, server ? pg->user() : QString(), {})
        && module.StartSession();
}

// The process list is taken once, at this call, so connect whatever is to be measured first. The
// returned function gives a running total: take the difference of two calls. It reads /proc, so
// the server must run on the same Linux machine.
std::function<double()> BenchDatabase::ServerClock()
{
    // An empty std::function; test it before calling, as calling it throws.
    if (m_dialect != Dialect::Server)
        return {};
    QSqlQuery q(Open(QStringLiteral("bench_clock")));
    q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                          "AND backend_type = 'client backend'"));
    QStringList files;
    while (q.next())
        files << QStringLiteral("/proc/%1/schedstat").arg(q.value(0).toLongLong());
    // The first field is the time on a processor in nanoseconds; a backend
    // gone since adds nothing.
    return [files] {
        // The files are opened anew at each call to get the current count. A first field of
        // 2500000000 adds 2.5 seconds.
        double seconds = 0;
        for (const QString& name : files) {
            QFile f(name);
            if (f.open(QIODevice::ReadOnly))
                seconds += f.readLine().split(' ').value(0).toDouble() / 1e9;
        }
        return seconds;
    };
}

// The binding is by position, so the order here must match the placeholders of the prepared
// statement. Leaving out protId binds one value fewer, and the statement then needs one
// placeholder fewer.
void BindSwzRow(QSqlQuery& q, int i, std::optional<int> protId)
{
    // Starts again at 1 after 9999: row 9999 gives "9999" and row 10000 gives "1".
    q.addBindValue(QString::number((i - 1) % 9999 + 1)); // lp_txt holds four digits
    // An int product, which holds for i up to 214748.
    q.addBindValue(i * 10000);
    if (protId)
        q.addBindValue(*protId);
    q.addBindValue(QStringLiteral("Gniazdo %1").arg(i));
    q.addBindValue(QStringLiteral("Obwód %1").arg(i % 40));
    q.addBindValue(QStringLiteral("G%1").arg(i));
    q.addBindValue(0.1 * i);
    // Row 14 binds NULL, row 8 binds 12.0.
    q.addBindValue(i % 7 == 0 ? QVariant() : QVariant(1.5 * i));
    q.addBindValue(3.0);
}

int SeedSwzProtocol(QSqlDatabase db, int rows, QString* error)
{
    Transaction transaction(db);
    QSqlQuery q(db);
    auto failed = [&q, error] {
        if (error)
            *error = q.lastError().text();
        return -1;
    };
    // RETURNING hands back the new id as a result row, so next() has to step onto it before the
    // value is read.
    if (!q.exec(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, net_id, voltage_uo) "
                               "VALUES ('1', 1, 4, 2, 230) RETURNING id"))
        || !q.next())
        return failed();
    const int protId = q.value(0).toInt();
    // The second node names type 1000 as its parent, which hangs the SWZ table under the root
    // inserted first.
    if (!q.exec(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description) VALUES (%1, 1000, 'R')")
                    .arg(protId))
        || !q.exec(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_type) "
                                  "VALUES (%1, 4, 'SWZ', 1000)")
                       .arg(protId)))
        return failed();
    // Prepared once for all rows. The nine placeholders are the nine values BindSwzRow binds when
    // it is given a protocol id.
    q.prepare(
        QStringLiteral("INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, symbol, "
                       "result, value1, value2, value3, value4, value5, string1, isgroup) VALUES (?, ?, "
                       "?, 4, ?, ?, ?, 'Tak', ?, ?, ?, 230, 0.4, 'B16', 0)"));
    for (int i = 1; i <= rows; ++i) {
        BindSwzRow(q, i, protId);
        if (!q.exec())
            return failed();
    }
    // A failed commit leaves no error in the query, so the text comes from the transaction.
    if (!transaction.Commit()) {
        if (error)
            *error = transaction.LastError();
        return -1;
    }
    return protId;
}

int SeedXmlProtocol(QSqlDatabase db, int rows)
{
    Transaction transaction(db);
    QSqlQuery q(db);
    // The result rows below repeat this description in string1. The column name "in" is quoted
    // because IN is an SQL keyword.
    q.exec(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('S301 B16', 0, 16)"));
    q.exec(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, net_id, voltage_uo, "
                          "meas_date) VALUES ('1', 1, 4, 2, 230, '2024-03-05 00:00:00') RETURNING id"));
    if (!q.next())
        return -1;
    const int protId = q.value(0).toInt();
    // The root gets node_id 1; the table below it names that as parent_node_id and is itself node
    // 2.
    q.exec(QStringLiteral(
        "INSERT INTO prot_struct (prot_id, type, description, node_id) VALUES (%1, 1000, 'R', 1)")
               .arg(protId));
    q.exec(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_type, "
                          "parent_node_id, node_id) VALUES (%1, 4, 'SWZ', 1000, 1, 2)")
               .arg(protId));
    q.prepare(QStringLiteral(
        "INSERT INTO m_values (lp_txt, lp, p_id, type_id, description, circuit, symbol, result, value1, "
        "value2, value3, value4, value5, string1, isgroup, vinteger1, ref1) VALUES (?, ?, ?, 4, ?, ?, ?, "
        "'Tak', ?, ?, ?, 230, 0.4, 'S301 B16', 0, 0, 1)"));
    for (int i = 1; i <= rows; ++i) {
        BindSwzRow(q, i, protId);
        if (!q.exec())
            return -1;
    }
    return transaction.Commit() ? protId : -1;
}

bool SeedProtocolList(QSqlDatabase db, int protocols)
{
    Transaction transaction(db);
    QSqlQuery customers(db);
    customers.prepare(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (?, ?, ?)"));
    // The ids are given explicitly as 1 to 500, so the protocols can refer to them without reading
    // them back.
    for (int c = 1; c <= 500; ++c) {
        customers.addBindValue(c);
        customers.addBindValue(QStringLiteral("Zakład Usługowy nr %1 Sp. z o.o.").arg(c));
        // Padded with zeros to six digits: customer 42 gets "Z000042".
        customers.addBindValue(QStringLiteral("Z%1").arg(c, 6, 10, QLatin1Char('0')));
        if (!customers.exec())
            return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO prot (number_text, number_sort, print_date, meas_date, next_date, "
                             "customer_id, customer_firm,"
                             " object_description, object_address, kind_id, status_id, type_id, printed, "
                             "deleted, user_createdby_id,"
                             " decision) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 0, 1, ?)"));
    // All values derive from i, so each run seeds the same list. Protocol 1234 gets customer 235,
    // is printed on 2018-05-19 (1234 days after the start), measured four days earlier and due
    // again on 2023-05-19.
    for (int i = 1; i <= protocols; ++i) {
        // Stays within the 500 customers above: i = 499 gives 500 and i = 500 gives 1.
        const int customer = 1 + i % 500;
        const QDate printed = QDate(2015, 1, 1).addDays(i % 3650);
        q.addBindValue(QString::number(i));
        q.addBindValue(i);
        // As the program writes dates (text in a file).
        for (const QDate date : { printed, printed.addDays(-(i % 5)), printed.addYears(5) })
            q.addBindValue(SqlValue(DialectOf(db), QDateTime(date, QTime(0, 0))));
        q.addBindValue(customer);
        q.addBindValue(QStringLiteral("Zakład Usługowy nr %1 Sp. z o.o.").arg(customer));
        q.addBindValue(QStringLiteral("Budynek biurowy %1").arg(i));
        q.addBindValue(QStringLiteral("ul. Długa %1, 80-001 Gdańsk").arg(i % 300));
        q.addBindValue(2 + i % 30);
        q.addBindValue(1 + i % 3);
        q.addBindValue(i % 2);
        q.addBindValue(QStringLiteral("Instalacja nadaje się do dalszej eksploatacji."));
        if (!q.exec())
            return false;
    }
    return transaction.Commit();
}

} // namespace vorlix::bench
