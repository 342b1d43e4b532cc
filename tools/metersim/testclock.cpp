/*
 * Two byte counts, one per direction, decide under one mutex when time may move. The link counts
 * bytes with sending, waits in settle, then calls advance; the meter reports heard and wrote, and
 * ends its turn with meterIdle. The meter has settled once it is idle and heard_ has caught up
 * with sent_, so bytes must be counted before they go out.
 */
#include "testclock.h"

#include <algorithm>
#include <chrono>

namespace vorlix::metersim
{

qint64 TestClock::nowUs() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

void TestClock::sending(qint64 n)
{
    std::lock_guard lock(mutex_);
    sent_ += n;
}

void TestClock::unsent(qint64 n)
{
    {
        std::lock_guard lock(mutex_);
        sent_ -= n;
    }
    changed_.notify_all();
}

void TestClock::took(qint64 n)
{
    std::lock_guard lock(mutex_);
    taken_ += n;
}

qint64 TestClock::untaken() const
{
    std::lock_guard lock(mutex_);
    return written_ - taken_;
}

bool TestClock::meterGone() const
{
    std::lock_guard lock(mutex_);
    return gone_;
}

bool TestClock::meterSettled() const
{
    return gone_ || (idle_ && heard_ >= sent_);
}

void TestClock::settle(const std::function<bool()>& stop)
{
    std::unique_lock lock(mutex_);
    // Bytes the meter wrote end the wait too: a full line waits for the link to read.
    while (!meterSettled() && written_ <= taken_ && !stop())
        changed_.wait_for(lock, std::chrono::milliseconds(10));
}

void TestClock::advance(qint64 untilUs)
{
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        if (untilUs <= now_)
            return;
        if (!gone_ && nextDue_ <= untilUs) {
            now_ = std::max(now_, nextDue_);
            // Cleared before the wake, so that the next settle waits for the meter to write what
            // has fallen due.
            idle_ = false;
            wake = wake_;
        } else {
            now_ = untilUs;
        }
    }
    // Called without the lock: the mutex is not recursive, and a callback that used the clock
    // would block on it.
    if (wake)
        wake();
}

void TestClock::setWake(std::function<void()> wake)
{
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void TestClock::heard(qint64 n)
{
    std::lock_guard lock(mutex_);
    heard_ += n;
    idle_ = false; // until the meter has answered what it heard
}

void TestClock::wrote(qint64 n)
{
    {
        std::lock_guard lock(mutex_);
        written_ += n;
    }
    changed_.notify_all();
}

void TestClock::meterIdle(qint64 nextDueUs)
{
    {
        std::lock_guard lock(mutex_);
        idle_ = true;
        // Kept ahead of now_ so that an advance always gains time: at 500, a due time of 480
        // becomes 501.
        nextDue_ = std::max(nextDueUs, now_ + 1);
    }
    changed_.notify_all();
}

void TestClock::meterBusy()
{
    std::lock_guard lock(mutex_);
    idle_ = false;
}

void TestClock::meterGoneAway()
{
    {
        std::lock_guard lock(mutex_);
        gone_ = true;
    }
    changed_.notify_all();
}

} // namespace vorlix::metersim
