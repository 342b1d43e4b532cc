#pragma once
// Checks a database before anything is written to it: a damaged file, the
// tables of another program, a partial schema or an impossible version is
// refused while the file is still untouched.

#include "database/schemascripts.h"

#include <QString>
#include <QStringList>

namespace vorlix
{

struct DatabaseRefusal {
    QString text; // in the program's words; empty when the database may be opened
    QString detail; // the database's own text beneath
    bool refused() const { return !text.isEmpty(); }
};

// How far a file's pages are checked.
enum class FileCheck {
    // What damage shows at once, at a cost that does not grow with the rows:
    // the header, the schema and the first page of every table and index.
    Structure,
    // Every page: SQLite's integrity check (its quick check on large files).
    Whole,
};

// A file of ours in a state we open: readable by SQLite on a read-only
// connection, passing the check of its pages, and either without tables (a
// new database) or with every table of a new one, and writable, in a folder
// we can write to (SQLite keeps its journal there).
// A hot journal (left by a process killed inside a commit) is rolled back
// first, on a writing connection: a read-only one cannot, and would take
// the file for damaged.
DatabaseRefusal CheckDatabaseFile(const QString& path, FileCheck depth = FileCheck::Whole);

// The same checks, every page, for a file that is only read (the source of
// an import): nothing about writing, and a file without tables is no
// database either.
DatabaseRefusal CheckSourceDatabaseFile(const QString& path);

// SQLite's quick check of a file, on a read-only connection of its own;
// false with its findings (or why it could not run) in *problems.
bool QuickCheckFile(const QString& path, QString* problems);

// Lets SQLite roll back a hot journal of the file; true when there was
// none or it was rolled back, else false with the driver's text. A file
// not writable on disk is left alone (its open is refused anyway).
bool RecoverHotJournal(const QString& path, QString* error);

// The tables every database of this program has: those NEWDATABASE makes.
QStringList RequiredTables(const ScriptList& scripts);

// Of the required tables, those the database lacks; all of them for an
// empty database. *error is set when the catalogue cannot be read;
// *present, when given, counts the tables the database has.
QStringList MissingTables(
    const QSqlDatabase& db, const QStringList& required, QString* error, int* present = nullptr);

// The refusal of a database that has some tables but not ours.
DatabaseRefusal ForeignSchemaRefusal(const QStringList& missing);

// The refusal of a database with tables, none of them ours; detail is the
// driver's text of the failed read.
DatabaseRefusal NotOursRefusal(const QString& name, const QString& detail);

} // namespace vorlix
