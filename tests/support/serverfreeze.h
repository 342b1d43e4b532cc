#pragma once
// A server that stops answering, as the tests make one: a process of the
// test server stopped (SIGSTOP) for as long as the object lives, and a stand-in
// for the main window's box of a long wait for the server, which moves the
// wait clock on while the event loop turns and stops the wait when told to.

#include "base/appservices.h"
#include "testclock.h"

#include <QSqlDatabase>
#include <QTimer>

#include <functional>
#include <vector>

#include <sys/types.h>

namespace vorlix::test
{

class FrozenProcess
{
public:
    explicit FrozenProcess(pid_t pid);
    ~FrozenProcess();
    FrozenProcess(const FrozenProcess&) = delete;
    FrozenProcess& operator=(const FrozenProcess&) = delete;
    void Thaw();
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid;
    bool m_frozen = false;
};

// The test server's main process: the parent of one of its backends.
pid_t ServerMainProcess(pid_t backend);
// Whether the server still has a backend of that process number (asked on db).
bool BackendRuns(const QSqlDatabase& db, int backend);

class ServerWaitWatcher : public NullAppServices
{
public:
    // Each turn of the event loop's timer moves the wait clock on by stepMs.
    explicit ServerWaitWatcher(int stepMs = 250);
    ~ServerWaitWatcher() override;

    void BeginServerWait(const std::function<void()>& stop) override;
    void ServerWaitSeconds(int seconds) override { lastSeconds = seconds; }
    void EndServerWait() override;

    // How far each turn moves the wait clock (0: time stands still).
    int stepMs;
    // Stops the wait as the box's "Przerwij" does, at the first turn after the box came.
    bool stopWhenShown = false;
    // What the user saw: turns of the event loop during a wait, the box, when it came, the last seconds it
    // said.
    int turnsWhileWaiting = 0;
    int boxesShown = 0;
    bool boxShown() const { return !m_stops.empty(); }
    qint64 shownAtMs = -1;
    int lastSeconds = -1;
    // Called at each turn during a wait, before any stop.
    std::function<void()> whileWaiting;

    ManualWaitClock clock;

private:
    void Turn();

    QTimer m_ticker;
    std::vector<std::function<void()>> m_stops;
    AppServices* m_previous = nullptr;
};

} // namespace vorlix::test
