#pragma once
// Copies of the open database file: the dated backup with its question (on
// exit and from the main window), the copy under a name the user chose, and
// the compaction with an integrity check. A copy is taken through SQLite
// while the program keeps its connection; it is written beside the target
// and renamed only when complete, so a failed copy never replaces a good one.

#include <QDate>
#include <QString>

namespace vorlix
{

class TDataProt;
class TSettings;

// folder + "/Kopia bazy danych <database's name> z dnia yyyy-MM-dd.mdb", with
// " (2)", " (3)"... before the extension while that name is taken; empty for an empty folder.
QString BackupFileName(const QString& folder, const QString& databaseFile, const QDate& day);

// A consistent copy of the database file source at target, through a
// read-only connection of its own; a database without tables, or a file
// that is none, is not copied. replace false: an existing target is a
// failure. False sets *error.
bool CopyDatabaseFile(
    const QString& source, const QString& target, QString* error = nullptr, bool replace = true);

// fileName "0" is the dated name in BackupDir, never an existing file. Unless silent, asks first
// ("Tak", "Nie", "Inny folder", "Anuluj") and tells when it is done.
// True: copied, or "Nie". False: cancelled, invalid folder or failed copy.
// A dated archive made records today as LastArchiveDate (named by the question) and LastBackUpDate.
bool BackupDatabase(
    TSettings& settings, const QString& fileName, bool silent, const QDate& today = QDate::currentDate());

// Integrity check (with a rebuild of the indexes when it fails) and VACUUM
// of the open database file; reports through the prompt. False when the
// database is not an open file, is damaged beyond the indexes, or VACUUM failed.
bool CompactDatabase(TDataProt& module);

} // namespace vorlix
