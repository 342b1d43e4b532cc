#pragma once
// What the database dialog does with files, without a window: the recent
// list, the name of a copy, and the restore of an archive copy.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vorlix
{

// The recent files the dialog offers: from the front, each entry not taken
// yet (letter case ignored) until ten are taken. lastDataFiles is cut to
// them; the empty entry is not offered.
QStringList TrimRecentFiles(QString& lastDataFiles);

// ".mdb" added unless the name already ends so, in any letter case.
QString CopyFileNameWithExtension(const QString& name);

// "vorlix-pobrane-yyyy-MM-dd HH-mm-ss.mdb"
QString RestoredFileName(const QDateTime& now);

// Copies the archive source into folder (made when missing) under
// RestoredFileName(now), never over an existing file, and makes the copy
// writable. refused: files that must not be restored (the open database,
// the one shown); an empty source is refused too. The new path, or empty.
QString RestoreDatabaseCopy(
    const QString& source, const QString& folder, const QStringList& refused, const QDateTime& now);

} // namespace vorlix
