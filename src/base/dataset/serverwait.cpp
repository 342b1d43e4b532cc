#include "base/dataset/serverwait.h"

#include "base/appservices.h"
#include "base/waitclock.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <poll.h>

namespace vorlix
{

namespace
{

    // Waits of the event loop's thread in progress (they nest when a timer's work waits too).
    int activeWaits = 0;

    // True when the socket is ready or in error (libpq then tells which); false after ms without either.
    bool look(int socket, bool forWrite, int ms)
    {
        pollfd watched { socket, short(forWrite ? POLLOUT : POLLIN), 0 };
        int ready = 0;
        do
            ready = ::poll(&watched, 1, ms);
        while (ready < 0 && errno == EINTR);
        return ready != 0;
    }

    bool onEventLoopThread()
    {
        const QCoreApplication* app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }

} // namespace

ServerWait::ServerWait(qint64 limitMs)
    : m_limitMs(limitMs)
    , m_start(WaitClock::current().NowMs())
{
}

ServerWait::~ServerWait()
{
    if (m_shown)
        AppServices::current().EndServerWait();
}

bool ServerWait::Active()
{
    return activeWaits > 0;
}

bool ServerWait::Over()
{
    if (m_end != End::Answered)
        return true;
    if (m_stopAsked)
        m_end = End::Stopped;
    else if (m_limitMs > 0 && WaitClock::current().NowMs() - m_start >= m_limitMs)
        m_end = End::TimedOut;
    return m_end != End::Answered;
}

void ServerWait::Notice()
{
    const qint64 waited = WaitClock::current().NowMs() - m_start;
    if (waited < NoticeMs)
        return;
    AppServices& services = AppServices::current();
    if (!m_shown)
        services.BeginServerWait([this] { m_stopAsked = true; });
    m_shown = true;
    services.ServerWaitSeconds(int(waited / 1000));
}

bool ServerWait::Until(int socket, bool forWrite)
{
    if (Over())
        return false;
    if (look(socket, forWrite, ShortMs))
        return true;
    if (!onEventLoopThread()) {
        while (!look(socket, forWrite, 100))
            if (Over())
                return false;
        return true;
    }
    bool ready = false;
    QSocketNotifier notifier(qintptr(socket), forWrite ? QSocketNotifier::Write : QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
        ready = true;
        notifier.setEnabled(false);
    });
    // Wakes the loop to look at the clock (the wait clock, which a test moves itself).
    QTimer tick;
    tick.start(100);
    ++activeWaits;
    while (!ready && !Over()) {
        Notice();
        QCoreApplication::processEvents((m_shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents)
            | QEventLoop::WaitForMoreEvents);
    }
    --activeWaits;
    return ready && m_end == End::Answered;
}

} // namespace vorlix
