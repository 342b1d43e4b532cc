#pragma once
// The time of the waits the user watches: the wait window of a long save or
// opening and the lock wait of the database file that keeps it ticking.
// Tests put a clock of their own in its place and step the time themselves,
// so what the window shows does not depend on how fast the machine is.

#include <QtGlobal>

namespace vorlix
{

class WaitClock
{
public:
    virtual ~WaitClock() = default;
    // Milliseconds from a fixed point in the past; never goes back.
    virtual qint64 NowMs() = 0;
    // Lets ms go by while someone else works (the holder of a lock).
    virtual void SleepMs(int ms) = 0;

    static WaitClock& current();
    // Puts c in place (nullptr: the system's clock) and returns the one before.
    static WaitClock* install(WaitClock* c);
};

} // namespace vorlix
