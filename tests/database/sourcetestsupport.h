/*
 * Fills a newly made database with fixed rows and hands back where it lies, so that a test can
 * open it as a source. SeedSourceFile and SeedSourceServer each open a connection named seed, let
 * SeedSourceRows run the first schema script and the inserts, then close it and drop the name.
 * With upgrade set, a TDataProt with throwaway settings opens the result once. Failed steps are
 * reported as gtest expectations and do not stop the run. Rows refer to each other by their fixed
 * ids, so a changed id must be changed in the rows that point to it too.
 */
#pragma once
// A second database of the program (a file or a server database) with two
// protocols and their catalogues.

#include "database/database.h"
#include "pgserver.h"
#include "shell/settings.h"

#include <gtest/gtest.h>

namespace vorlix::test
{

// The schema of a new database (an older version) and the rows of the source.
inline void SeedSourceRows(QSqlDatabase& s, Dialect dialect)
{
    QString error;
    EXPECT_TRUE(RunScriptItem(s, SchemaScripts(dialect).front(), &error)) << error.toStdString();
    auto run = [&](const QString& sql) {
        EXPECT_TRUE(ExecSql(s, sql, {}, &error)) << error.toStdString() << sql.toStdString();
    };
    run(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (7, 'Elmont', 'Z1'), (8, "
                       "'Nowa Firma', 'Z2')"));
    run(QStringLiteral("INSERT INTO objects (id, customer_id, description) VALUES (5, 7, 'Hala A'), "
                       "(6, 8, 'Biuro')"));
    run(QStringLiteral("INSERT INTO p_status (id, description) VALUES (40, 'Zlecone')"));
    run(QStringLiteral("INSERT INTO users (id, firstname, lastname, isadmin, password, notactive) "
                       "VALUES (9, 'Jan', 'Kowal', 1, 'hash', 0)"));
    run(QStringLiteral("INSERT INTO meters (id, type, serial, notactive) VALUES (3, 'MPI-530', 'A1', 0)"));
    // The two protocols are opposites: 1 has a plain number, is printed and not deleted; 2 has the
    // number A/7 with nonoparse set, is unprinted and deleted. Its status 0 has no row among these
    // inserts.
    run(QStringLiteral("INSERT INTO prot (id, number_text, print_date, customer_id, object_id, status_id, "
                       "customer_firm, object_description, nonoparse, number_sort, printed, deleted) VALUES "
                       "(1, '12', '2023-04-05 00:00:00', 7, 5, 40, 'Elmont', 'Hala A', 0, 1, 1, 0),"
                       "(2, 'A/7', '2022-01-02 00:00:00', 8, 6, 0, 'Nowa Firma', 'Biuro', 1, 2, 0, 1)"));
    // A parent is named by node_id, not by id: row 2 is node 101 under node 100.
    run(QStringLiteral("INSERT INTO prot_struct (id, prot_id, node_id, parent_node_id, type) VALUES "
                       "(1, 1, 100, NULL, 1), (2, 1, 101, 100, 4)"));
    // Here struct_id 101 is the node_id from above, not the row id 2. Both values hang on the same
    // node, and the second has a NULL text.
    run(QStringLiteral("INSERT INTO m_values (p_id, type_id, struct_id, value1, string1, vinteger1) VALUES "
                       "(1, 4, 101, 0.25, 'B16', 0), (1, 4, 101, 1.5, NULL, 0)"));
    run(QStringLiteral("INSERT INTO protections (id, description, type) VALUES (30, 'B16', 0)"));
    run(QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_01) VALUES (30, 16, 80)"));
    run(QStringLiteral("INSERT INTO p_users (p_id, user_id, p_lastname) VALUES (1, 9, 'Kowal')"));
    run(QStringLiteral("INSERT INTO p_meters (p_id, meter_id, p_serial) VALUES (1, 3, 'A1')"));
    run(QStringLiteral("INSERT INTO p_nextdates (p_id, description, next_date) VALUES (1, 'Pomiar', "
                       "'2028-04-05 00:00:00')"));
    run(QStringLiteral("INSERT INTO documents (prot_id, description) VALUES (1, 'Zdjęcie')"));
    // Inserting explicit ids does not advance a PostgreSQL sequence. After setval with the highest
    // id, 8 for customers, the next generated id is 9.
    if (dialect == Dialect::Server)
        // The rows above named their ids; later rows must not take them.
        for (const char* table :
            { "customers", "objects", "p_status", "users", "meters", "prot", "prot_struct", "protections" })
            run(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), (SELECT max(id) FROM %1))")
                    .arg(QLatin1String(table)));
}

// A second database file with the new schema (an older version); with
// upgrade it is brought to the current version first.
inline QString SeedSourceFile(const QString& path, bool upgrade)
{
    {
        // The inner block destroys the handle before removeDatabase runs; Qt warns that the
        // connection is still in use otherwise.
        QSqlDatabase s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        s.setDatabaseName(path);
        EXPECT_TRUE(s.open());
        SeedSourceRows(s, Dialect::File);
        s.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    if (upgrade) {
        TSettings scratch;
        TDataProt upgrader(scratch);
        EXPECT_TRUE(upgrader.OpenConnection(0, path, {}, {}, {}));
    }
    return path;
}

// The same on a new database of the test server; its name.
inline QString SeedSourceServer(bool upgrade)
{
    PgServer* server = PgServer::instance();
    EXPECT_TRUE(server) << PgServer::unavailableReason().toStdString();
    // The expectation above only records the failure, so the null pointer must still be caught
    // here; the caller gets an empty name.
    if (!server)
        return {};
    const QString catalog = server->createDatabase();
    {
        QSqlDatabase s = server->connection(catalog, QStringLiteral("seed"));
        EXPECT_TRUE(s.open());
        SeedSourceRows(s, Dialect::Server);
        s.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    if (upgrade) {
        TSettings scratch;
        TDataProt upgrader(scratch);
        EXPECT_TRUE(upgrader.OpenConnection(1, server->host(), catalog, server->user(), {}));
    }
    return catalog;
}

} // namespace vorlix::test
