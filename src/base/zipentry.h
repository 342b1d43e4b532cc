#pragma once
// One entry of a ZIP archive from outside (a tester's export), unpacked by
// the reader child (base/readerprocess.h): a damaged archive is a refusal
// in the program's words, never a crash of the program.

#include <QByteArray>
#include <QString>

namespace vorlix
{

inline constexpr qint64 MaxArchiveEntryBytes = 256LL * 1024 * 1024;

// The bytes of the entry named entryName; false with *error naming the
// archive (no archive, no such entry, a damaged or too large entry).
bool ReadArchiveEntry(const QString& archivePath, const QString& entryName, QByteArray* bytes, QString* error,
    qint64 maxBytes = MaxArchiveEntryBytes);

} // namespace vorlix
