#include "database/busywait.h"

#include "base/appservices.h"

#include <QElapsedTimer>
#include <QSqlDriver>

#include <sqlite3.h>

namespace vorlix
{

namespace
{

    int waitForLock(void* timeout, int tries)
    {
        // One wait at a time per thread: its first try starts the clock.
        thread_local QElapsedTimer clock;
        if (tries == 0)
            clock.start();
        if (clock.elapsed() >= reinterpret_cast<qintptr>(timeout))
            return 0;
        sqlite3_sleep(tries < 10 ? 5 : 25);
        LongWait::Tick();
        return 1;
    }

} // namespace

bool InstallBusyWait(const QSqlDatabase& db, int timeoutMs)
{
    if (!db.isOpen() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    return connection
        && sqlite3_busy_handler(connection, waitForLock, reinterpret_cast<void*>(qintptr(timeoutMs)))
        == SQLITE_OK;
}

} // namespace vorlix
