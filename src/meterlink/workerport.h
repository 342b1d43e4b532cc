#pragma once
// The serial port of a worker thread (download or upload) and the stop
// request that reaches it from the UI thread: a stop ends the link's current
// wait and every pause at once, also for a port opened after it came.

#include "base/seriallink.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace vorlix
{

class WorkerPort
{
public:
    // Any thread.
    void RequestStop();
    bool StopRequested() const { return m_stop.load(); }

    // The worker's own thread.
    void ClearStop() { m_stop.store(false); }
    // Waits ms unless a stop comes first.
    void Pause(int ms);
    void Attach(std::unique_ptr<SerialLink> link);
    // Closes the port.
    void Close();
    bool IsOpen() const { return m_link != nullptr; }
    SerialLink& Link() { return *m_link; }

private:
    std::atomic<bool> m_stop { false };
    QMutex m_mutex; // guards m_link's pointer against RequestStop
    QWaitCondition m_stopCame;
    std::unique_ptr<SerialLink> m_link;
};

} // namespace vorlix
