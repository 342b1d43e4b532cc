/*
 * Carries a stop from another thread into a worker's link and pauses, with one mutex ordering the
 * flag against the link pointer.
 */
#include "meterlink/workerport.h"

#include <QDeadlineTimer>

namespace vorlix
{

void WorkerPort::RequestStop()
{
    QMutexLocker lock(&m_mutex);
    m_stop.store(true);
    if (m_link)
        m_link->requestStop();
    m_stopCame.wakeAll();
}

void WorkerPort::Pause(int ms)
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_mutex);
    while (!m_stop.load() && !deadline.hasExpired())
        m_stopCame.wait(&m_mutex, deadline);
}

void WorkerPort::Attach(std::unique_ptr<SerialLink> link)
{
    QMutexLocker lock(&m_mutex);
    m_link = std::move(link);
    // A stop that came before this found no link to tell.
    if (m_link && m_stop.load())
        m_link->requestStop();
}

void WorkerPort::Close()
{
    // Declared before the lock, so the link is destroyed after the unlock and a slow close cannot
    // block RequestStop.
    std::unique_ptr<SerialLink> closing;
    QMutexLocker lock(&m_mutex);
    closing = std::move(m_link);
    lock.unlock();
}

} // namespace vorlix
