#include "database/openmarker.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace vorlix
{

namespace
{
    // Far beyond SQLite's lock bytes (at 1 GiB) and any real file size.
    constexpr off_t MarkOffset = off_t(1) << 62;

    struct flock markRange(short type)
    {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        range.l_start = MarkOffset;
        range.l_len = 1;
        return range;
    }
}

bool DatabaseOpenMarker::hold(const QString& path)
{
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock range = markRange(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void DatabaseOpenMarker::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool DatabaseOpenMarker::isHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Another open file description's read lock conflicts with a write lock,
    // in this process as in any other.
    struct flock range = markRange(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace vorlix
