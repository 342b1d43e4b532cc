#pragma once
// Ends a server statement that runs past the timeout, also when the server
// does not answer at all (stopped, frozen, the network gone): the server's
// own statement_timeout needs a working server, and keepalives a TCP link.
// When it fires it cuts the connection's socket, so the waiting call
// returns with an error; the connection is then lost and is opened anew
// by TDataProt::ReconnectIfLost before the next save.

#include <QSqlDatabase>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorlix
{

// Options of every server connection: the connect timeout and TCP
// keepalives, so that a link that died is noticed instead of waited on.
QString ServerConnectOptions();
// The server's statement_timeout for the session; false on an error.
bool ApplyServerTimeout(const QSqlDatabase& db, int seconds);

class ServerWatchdog
{
public:
    // Watches only a server connection; seconds of 0 or below watch nothing.
    ServerWatchdog(const QSqlDatabase& db, int seconds);
    ~ServerWatchdog();
    ServerWatchdog(const ServerWatchdog&) = delete;
    ServerWatchdog& operator=(const ServerWatchdog&) = delete;

    // Whether the time ran out and the connection was cut.
    bool Fired() const { return m_fired; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired { false };
    std::thread m_thread;
};

} // namespace vorlix
