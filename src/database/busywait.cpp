/*
 * Registers waitForLock as SQLite's busy handler on the raw handle taken from Qt's driver. SQLite
 * calls it with a rising try count, and the handler sleeps, ticks the wait window and answers 1 to
 * try again or 0 to give up. The timeout in milliseconds travels inside the handler's pointer
 * argument.
 */
#include "database/busywait.h"

#include "base/appservices.h"
#include "base/waitclock.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace vorlix
{

namespace
{

    int waitForLock(void* timeout, int tries)
    {
        // One wait at a time per thread: its first try starts the clock.
        thread_local qint64 start = 0;
        WaitClock& clock = WaitClock::current();
        if (tries == 0)
            start = clock.NowMs();
        if (clock.NowMs() - start >= reinterpret_cast<qintptr>(timeout))
            return 0;
        // The first ten tries, 0 to 9, sleep 5 ms each, so short locks cost little; later tries
        // sleep 25 ms.
        clock.SleepMs(tries < 10 ? 5 : 25);
        LongWait::Tick();
        return 1;
    }

} // namespace

sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The type name is compared before the cast, because another driver's handle holds a different
    // pointer type.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool InstallBusyWait(const QSqlDatabase& db, int timeoutMs)
{
    sqlite3* connection = SqliteHandle(db);
    return connection
        && sqlite3_busy_handler(connection, waitForLock, reinterpret_cast<void*>(qintptr(timeoutMs)))
        == SQLITE_OK;
}

} // namespace vorlix
