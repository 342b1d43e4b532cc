#pragma once
// Time under the test's hand, so that no test depends on the machine's
// speed: a wait clock the test steps, the event loop run until something has
// happened, and a program's timer made to fire at once.

#include "base/waitclock.h"

#include <functional>

class QTimer;

namespace vorlix::test
{

// Stands in for the wait clock while alive. Time moves only when the program
// sleeps on it (or the test calls Advance): a wait of the program takes no
// real time, and a short piece of work takes none of this clock's.
class ManualWaitClock : public WaitClock
{
public:
    ManualWaitClock();
    ~ManualWaitClock() override;
    ManualWaitClock(const ManualWaitClock&) = delete;
    ManualWaitClock& operator=(const ManualWaitClock&) = delete;

    qint64 NowMs() override { return m_now; }
    void SleepMs(int ms) override;
    void Advance(qint64 ms) { m_now += ms; }

    // Called at each sleep of the program, before the time moves on: the
    // test looks at what the user sees now and may act (free a lock).
    std::function<void(qint64 nowMs)> whileWaiting;

private:
    qint64 m_now = 0;
    WaitClock* m_previous = nullptr;
};

// Runs the event loop until done(). The limit only ends a test whose
// program never gets there; it is no measure of speed.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done, int limitMs = 60000);

// Fires an active timer now, as its time had come; false when it is not running.
bool FireTimer(QTimer& timer);

} // namespace vorlix::test
