#pragma once
// A TCP relay on 127.0.0.1 in front of a server's Unix socket that holds every
// chunk a fixed time in each direction, so a loopback database costs what one
// across an office network does. It counts round trips: a burst from the
// client answered by the server. It stops when destroyed, and by itself once
// its lifetime is over.

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlix::bench
{

class LatencyProxy
{
public:
    // oneWay: the delay in each direction (0.5 ms: 1 ms per round trip).
    explicit LatencyProxy(const QString& upstreamSocket,
        std::chrono::microseconds oneWay = std::chrono::microseconds(500),
        std::chrono::seconds lifetime = std::chrono::minutes(30));
    ~LatencyProxy();
    LatencyProxy(const LatencyProxy&) = delete;
    LatencyProxy& operator=(const LatencyProxy&) = delete;

    // Empty when listening; else why not.
    const QString& Failure() const { return m_failure; }
    int Port() const { return m_port; }
    // "127.0.0.1:port", as the program's server address is written.
    QString Address() const;
    long long RoundTrips() const { return m_roundTrips.load(); }

private:
    void Listen();
    void Relay(int client);

    std::string m_upstream;
    std::chrono::microseconds m_delay;
    std::chrono::steady_clock::time_point m_end;
    int m_listener = -1;
    int m_port = 0;
    QString m_failure;
    std::atomic<bool> m_stop { false };
    std::atomic<long long> m_roundTrips { 0 };
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_relays;
};

} // namespace vorlix::bench
