#include "testclock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QTimerEvent>

namespace vorlix::test
{

ManualWaitClock::ManualWaitClock()
    : m_previous(WaitClock::install(this))
{
}

ManualWaitClock::~ManualWaitClock()
{
    WaitClock::install(m_previous);
}

void ManualWaitClock::SleepMs(int ms)
{
    if (whileWaiting)
        whileWaiting(m_now);
    m_now += qMax(0, ms);
}

bool WaitUntil(const std::function<bool()>& done, int limitMs)
{
    const QDeadlineTimer limit(limitMs);
    while (!done()) {
        // One more round after the limit: a pause of the whole process must not
        // end the wait before the events it held up were seen.
        const bool last = limit.hasExpired();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (last)
            return done();
    }
    return true;
}

bool FireTimer(QTimer& timer)
{
    if (!timer.isActive())
        return false;
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
    return true;
}

} // namespace vorlix::test
