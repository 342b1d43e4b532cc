/*
 * Hands out the clock in force, either the system one built on an elapsed timer or the one install
 * put in its place, through a single atomic pointer.
 */
#include "base/waitclock.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace vorlix
{

namespace
{

    class SystemClock : public WaitClock
    {
    public:
        SystemClock() { m_start.start(); }
        qint64 NowMs() override { return m_start.elapsed(); }
        // A negative wait becomes 0; cast to ulong as it is, it would turn into a huge one.
        void SleepMs(int ms) override { QThread::msleep(ulong(qMax(0, ms))); }

    private:
        QElapsedTimer m_start;
    };

    SystemClock g_system;
    // The lock wait may run on any thread.
    std::atomic<WaitClock*> g_clock { &g_system };

} // namespace

WaitClock& WaitClock::current()
{
    return *g_clock.load();
}

WaitClock* WaitClock::install(WaitClock* c)
{
    // The system clock is reported as nullptr, so the result can be passed straight back to
    // install to restore the former state. c is not owned and must live as long as it is in place.
    WaitClock* previous = g_clock.exchange(c ? c : &g_system);
    return previous == &g_system ? nullptr : previous;
}

} // namespace vorlix
