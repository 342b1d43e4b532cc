#pragma once
// Copies of the open database file: the dated backup with its question (on
// exit and from the main window), the copy under a name the user chose, and
// the compaction with an integrity check. A copy is taken through SQLite
// while the program keeps its connection; it is written beside the target
// and renamed only when complete, so a failed copy never replaces a good one.

#include "database/databasecheck.h"

#include <QDate>
#include <QString>

namespace vorlix
{

class TDataProt;
class TSettings;

// folder + "/Kopia bazy danych <database's name> z dnia yyyy-MM-dd.mdb", with
// " (2)", " (3)"... before the extension while that name is taken; empty for an empty folder.
QString BackupFileName(const QString& folder, const QString& databaseFile, const QDate& day);

// Damage a copy met: pages of the source it could not read, or a copy that
// failed its check (SQLite copies damaged cells as they are).
enum class CopyDamage { None, Source, Copy };

// A consistent copy of the database file source at target, through a
// read-only connection of its own, checked (PRAGMA quick_check) before it
// takes the target's name; a database without tables, or a file that is
// none, is not copied. replace false: an existing target is a failure.
// False sets *error (SQLite's text, or the check's findings) and *damage.
bool CopyDatabaseFile(const QString& source, const QString& target, QString* error = nullptr,
    bool replace = true, CopyDamage* damage = nullptr);

// fileName "0" is the dated name in BackupDir, never an existing file. Unless silent, asks first
// ("Tak", "Nie", "Inny folder", "Anuluj") and tells when it is done.
// True: copied, or "Nie". False: cancelled, invalid folder or failed copy.
// A dated archive made records today as LastArchiveDate (named by the question) and LastBackUpDate.
// A failed copy is told unless silent; *failure (when given) gets its words either way.
bool BackupDatabase(TSettings& settings, const QString& fileName, bool silent,
    const QDate& today = QDate::currentDate(), DatabaseRefusal* failure = nullptr);

// Integrity check and VACUUM of the open database file; reports through the
// prompt. A file whose check finds damage is rebuilt only when a copy of it
// passes the check (the damage lay in indexes), and the report names the
// protocols of the rows the check found; otherwise nothing is changed and
// the report names what cannot be read. False when the database is not an
// open file, cannot be repaired, or VACUUM failed.
bool CompactDatabase(TDataProt& module);

} // namespace vorlix
