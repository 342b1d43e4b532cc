/*
 * The helpers create SQLite files from statement lists and read them back as plain text rows, so
 * tests can check a tester file without the program's own reader. ExecOnFile writes and RowsOfFile
 * reads, each through a named connection that it opens and removes within the call; ColumnsOf
 * builds on RowsOfFile. The two DDL lists give small tables to put before a test's INSERT
 * statements. LayoutOf describes such tables to a writer.
 */
#pragma once
// Tester files the tests make from hand-written DDL, and small readers of them.

#include "filechecksum.h"
#include "pat/testerfile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace vorlix::test
{

// Runs statements on a file of its own connection (created when missing).
inline void ExecOnFile(const QString& path, const QStringList& statements)
{
    // The name is fixed, so calls must follow one another; it differs from the one in RowsOfFile,
    // and the two helpers do not share a connection.
    const QString name = QStringLiteral("pat-test-file");
    {
        // The block matters: db and q must be gone before removeDatabase, or Qt warns that the
        // connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // No transaction is opened, so SQLite commits each statement by itself. The first failure
        // ends the function, the later statements do not run, and those before it stay in the
        // file.
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString() << "\n" << s.toStdString();
        // Releases the last statement, so that it does not hold the connection when it is closed.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Every row of a query on a file, each as its values joined by "|" (NULL as "<null>").
inline QStringList RowsOfFile(const QString& path, const QString& sql)
{
    QStringList out;
    const QString name = QStringLiteral("pat-test-read");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only opening keeps a wrong path from creating an empty file. The open then fails
        // and the result is an empty list, the same as for a query without rows.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // A failed query shows up as a single row holding the error text in angle brackets, so
            // a comparison prints the reason. The loop below then finds no row to add.
            if (!q.exec(sql))
                out.append(QStringLiteral("<%1>").arg(q.lastError().text()));
            while (q.next()) {
                QStringList values;
                // NULL gets its own mark because toString would give an empty text for it, just as
                // for a stored empty string.
                for (int i = 0; i < q.record().count(); ++i)
                    values.append(q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
                out.append(values.join(QLatin1Char('|')));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

inline QStringList ColumnsOf(const QString& path, const QString& table)
{
    QStringList names;
    // The table name is put into the SQL text as it is, so it must hold no quote. An unknown table
    // gives an empty list, not an error. Each row has a single value, so it is the column name
    // itself.
    for (const QString& row : RowsOfFile(path, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        names.append(row);
    return names;
}

// The columns the record classes read and write, as a tester keeps them.
inline QStringList BenningDdl()
{
    // Ergebnisse numbers its rows itself: in a new file the first two inserts get 1 and 2, the
    // keys by which the tests read them. Device index and date are NOT NULL, so an INSERT must
    // give both.
    return {
        QStringLiteral("CREATE TABLE Kunden (Kunden_Index INTEGER NOT NULL PRIMARY KEY, Kunden_Name nvarchar(50), "
                       "Kunden_Strasse nvarchar(50), Kunden_PLZ nvarchar(10), Kunden_Wohnort nvarchar(50), "
                       "Kunden_Rufnummer nvarchar(30), Kunden_Fax nvarchar(30), Kunden_Email nvarchar(50), "
                       "Ansprechpartner_Abteilung nvarchar(50))"),
        QStringLiteral("CREATE TABLE Geraete (Geraete_Index INTEGER NOT NULL PRIMARY KEY, Geraete_ID nvarchar(50), "
                       "Geraete_Kunden_Index bigint, Geraete_Bezeichnung nvarchar(50), Geraete_Pruefablauf bigint, "
                       "Geraete_Pruefoptionen int, Geraete_Pruefdatum datetime, Geraete_Pruefablauf_Name "
                       "nvarchar(50), Geraete_Datum_Naechste_Pruefung datetime, Geraete_Pruefintervall int, "
                       "Geraete_Nennleistung real, Geraete_SN nvarchar(50), Geraete_Pruefablauf_Index INTEGER, "
                       "Geraete_Leitungslaenge REAL, Geraete_Anz_Leiter REAL, Geraete_Leitungsquerschnitt REAL, "
                       "Geraete_U_Ausgang REAL)"),
        QStringLiteral("CREATE TABLE Ergebnisse (Ergebnisse_Index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "Ergebnisse_Geraete_Index bigint NOT NULL, Ergebnisse_Datum datetime NOT NULL, "
                       "Ergebnisse_Messgeraet nvarchar(50), Ergebnisse_Pruefername nvarchar(50))"),
    };
}

inline QStringList MeggerDdl()
{
    // The tests fill TestGroup, TestResult and CurrentParameters without column lists, so a column
    // added here breaks those INSERT statements. INTEGER PRIMARY KEY lets SQLite pick the key when
    // an insert leaves it out.
    return {
        QStringLiteral("CREATE TABLE Client (ClientIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, Address2 TEXT, "
                       "Address3 TEXT, Address4 TEXT, ClientId TEXT, Postcode TEXT)"),
        QStringLiteral("CREATE TABLE Location (LocationIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, Address2 TEXT, "
                       "Address3 TEXT, Address4 TEXT, ClientIndex INTEGER, LocationId TEXT, Postcode TEXT)"),
        QStringLiteral("CREATE TABLE Asset (AssetIndex INTEGER PRIMARY KEY ASC, AssetId TEXT, DateTimeAdded INTEGER, "
                       "Description TEXT, LocationIndex INTEGER, SerialNumber TEXT, TestGroupIndex INTEGER, "
                       "RoomId TEXT, RetestFrequency INTEGER)"),
        QStringLiteral("CREATE TABLE TestGroup (TestGroupIndex INTEGER PRIMARY KEY ASC, Class INTEGER, "
                       "Description TEXT, TestGroupId TEXT)"),
        QStringLiteral("CREATE TABLE TestResult (TestResultIndex INTEGER PRIMARY KEY ASC, AssetIndex INTEGER, "
                       "UserName TEXT)"),
        QStringLiteral("CREATE TABLE CurrentParameters (Name TEXT, Value TEXT)"),
    };
}

// A layout over the hand-written tables, for the writers' Check.
inline TesterLayout LayoutOf(const QString& name, const QStringList& tables)
{
    // Only name and tables are filled; the other members keep what TesterLayout gives them by
    // default.
    TesterLayout layout;
    layout.name = name;
    layout.tables = tables;
    return layout;
}

} // namespace vorlix::test
