#include "tcprelay.h"

#include <QFile>

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorlix::test
{

TcpRelay::TcpRelay(const QString& upstreamSocket)
    : m_upstream(QFile::encodeName(upstreamSocket).toStdString())
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { Accept(); });
}

TcpRelay::~TcpRelay()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    std::vector<std::thread> relays;
    {
        const std::lock_guard guard(m_mutex);
        relays.swap(m_relays);
    }
    for (std::thread& relay : relays)
        relay.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

void TcpRelay::Accept()
{
    while (!m_stop) {
        pollfd watched { m_listener, POLLIN, 0 };
        if (::poll(&watched, 1, 20) <= 0)
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        ++m_connections;
        const std::lock_guard guard(m_mutex);
        m_relays.emplace_back([this, client] { Relay(client); });
    }
}

void TcpRelay::Relay(int client)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_upstream.c_str(), sizeof address.sun_path - 1);
    if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        return;
    }
    char buffer[65536];
    pollfd both[2] = { { client, POLLIN, 0 }, { server, POLLIN, 0 } };
    while (!m_stop) {
        if (::poll(both, 2, 20) <= 0)
            continue;
        bool ended = false;
        for (int i = 0; i < 2 && !ended; ++i) {
            if (!(both[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(both[i].fd, buffer, sizeof buffer);
            ended = n <= 0;
            for (ssize_t sent = 0; !ended && sent < n;) {
                const ssize_t m = ::write(both[1 - i].fd, buffer + sent, size_t(n - sent));
                ended = m <= 0;
                sent += m;
            }
        }
        if (ended)
            break;
    }
    ::close(client);
    ::close(server);
}

} // namespace vorlix::test
