#pragma once
// A TCP port on 127.0.0.1 in front of a server's Unix socket, for the tests
// that reach the test server by an address (it listens on its socket only).
// Each connection is relayed on a thread of its own until either side ends;
// everything stops when the relay is destroyed.

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlix::test
{

class TcpRelay
{
public:
    explicit TcpRelay(const QString& upstreamSocket);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    int Port() const { return m_port; } // 0 when it could not listen
    int Connections() const { return m_connections.load(); }

private:
    void Accept();
    void Relay(int client);

    std::string m_upstream;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_connections { 0 };
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_relays;
};

} // namespace vorlix::test
