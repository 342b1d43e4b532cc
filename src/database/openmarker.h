#pragma once
// A mark that a running copy of the program has a database file open.
//
// SQLite takes its file locks only inside transactions, so an idle copy
// leaves no trace another copy could see. The mark is a shared
// open-file-description lock on a byte range far past SQLite's own lock
// bytes: it lasts while the copy holds the file, vanishes when the copy ends
// (even by a crash) and never interferes with SQLite's locking.

#include <QString>

namespace vorlix
{

class DatabaseOpenMarker
{
public:
    DatabaseOpenMarker() = default;
    DatabaseOpenMarker(const DatabaseOpenMarker&) = delete;
    DatabaseOpenMarker& operator=(const DatabaseOpenMarker&) = delete;
    ~DatabaseOpenMarker() { release(); }

    // Marks path as open by this copy; false when the mark could not be set
    // (the file is then used without it).
    bool hold(const QString& path);
    void release();

    // True when any copy of the program, this one included, holds path open.
    static bool isHeld(const QString& path);

private:
    int m_fd = -1;
};

} // namespace vorlix
