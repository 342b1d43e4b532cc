/*
 * Relays TCP connections made to a loopback port to a Unix socket, holding what it reads from
 * either side for a fixed delay before passing it on. One thread accepts, and each accepted client
 * gets a thread of its own that runs a single poll loop over both sockets. Bytes go from recv into
 * a queue with a due time, and flush sends them at the top of a later pass. The loops end on the
 * stop flag or at the end of the lifetime, so their waits are capped at 50 ms.
 */
#include "latencyproxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

namespace vorlix::bench
{

namespace
{

    using SteadyClock = std::chrono::steady_clock;

    void nonBlocking(int fd)
    {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }

    // Bytes read from one side, released to the other once their time has come.
    struct Pipe {
        struct Chunk {
            SteadyClock::time_point due;
            std::string bytes;
        };
        std::deque<Chunk> queue;
        size_t sent = 0; // of the front chunk

        // Looking at the front is enough: chunks are queued in the order read, with one constant
        // delay, so no later chunk falls due earlier.
        bool ready(SteadyClock::time_point now) const { return !queue.empty() && queue.front().due <= now; }
        // False when the peer is gone.
        bool flush(int to, SteadyClock::time_point now)
        {
            while (ready(now)) {
                const std::string& b = queue.front().bytes;
                // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it
                // SIGPIPE could end the whole process.
                const ssize_t n = ::send(to, b.data() + sent, b.size() - sent, MSG_NOSIGNAL);
                if (n < 0)
                    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
                sent += size_t(n);
                // The socket took only part. With 40000 of 65536 bytes gone, sent stays at 40000
                // and the next flush goes on with the remaining 25536.
                if (sent < b.size())
                    return true;
                queue.pop_front();
                sent = 0;
            }
            return true;
        }
    };

} // namespace

LatencyProxy::LatencyProxy(
    const QString& upstreamSocket, std::chrono::microseconds oneWay, std::chrono::seconds lifetime)
    : m_upstream(upstreamSocket.toStdString())
    , m_delay(oneWay)
    , m_end(SteadyClock::now() + lifetime)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one; getsockname below reads it back for Address().
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        m_failure = QStringLiteral("proxy: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_port = ntohs(addr.sin_port);
    m_acceptor = std::thread([this] { Listen(); });
}

// The acceptor is joined before the relays because it alone adds to m_relays; after that the
// vector can be walked without the mutex. The listener is closed last, when nothing polls it any
// more.
LatencyProxy::~LatencyProxy()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& t : m_relays)
        t.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

QString LatencyProxy::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void LatencyProxy::Listen()
{
    while (!m_stop && SteadyClock::now() < m_end) {
        pollfd p { m_listener, POLLIN, 0 };
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_relays.emplace_back([this, client] { Relay(client); });
    }
}

// Owns client from here on and closes it on each way out.
void LatencyProxy::Relay(int client)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, m_upstream.c_str(), sizeof addr.sun_path - 1);
    if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        return;
    }
    // Without TCP_NODELAY, small writes could be held back for an acknowledgement and add to the
    // set delay.
    const int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    nonBlocking(client);
    nonBlocking(server);
    Pipe up, down; // client to server, server to client
    // Three reads from the client followed by an answer in two reads count as one round trip: the
    // first answer clears the flag, the second finds it false.
    bool asked = false; // the client spoke since the server last answered
    char buffer[65536];
    bool open = true;
    while (open && !m_stop && SteadyClock::now() < m_end) {
        const SteadyClock::time_point now = SteadyClock::now();
        if (!up.flush(server, now) || !down.flush(client, now))
            break;
        // Wake for the next chunk due, or to look at the stop flag.
        SteadyClock::time_point wake = now + std::chrono::milliseconds(50);
        for (const Pipe* p : { &up, &down })
            if (!p->queue.empty())
                wake = std::min(wake, p->queue.front().due);
        pollfd fds[2] = { { client, POLLIN, 0 }, { server, POLLIN, 0 } };
        // Writability is asked for only when a chunk is due; an idle socket is nearly always
        // writable and would end the wait at once.
        if (up.sent > 0 || up.ready(now))
            fds[1].events |= POLLOUT;
        if (down.sent > 0 || down.ready(now))
            fds[0].events |= POLLOUT;
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(wake - now);
        // A delay of 500 microseconds becomes { 0, 500000 }, finer than the whole milliseconds
        // poll() takes.
        timespec ts { time_t(wait.count() / 1000000000), long(wait.count() % 1000000000) };
        // A chunk left over from a full socket is already past due, and ppoll rejects a negative
        // time.
        if (wait.count() < 0)
            ts = {};
        if (::ppoll(fds, 2, &ts, nullptr) < 0 && errno != EINTR)
            break;
        for (int side = 0; side < 2; ++side) {
            if (!(fds[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::recv(fds[side].fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                open = false;
                break;
            }
            if (n < 0)
                continue;
            // The clock is read again, since ppoll may have slept since now was taken and the hold
            // would come out too short.
            const SteadyClock::time_point due = SteadyClock::now() + m_delay;
            if (side == 0) {
                asked = true;
                up.queue.push_back({ due, std::string(buffer, size_t(n)) });
            } else {
                if (asked)
                    ++m_roundTrips;
                asked = false;
                down.queue.push_back({ due, std::string(buffer, size_t(n)) });
            }
        }
    }
    // What was already said still reaches the other side.
    const SteadyClock::time_point last = SteadyClock::now() + m_delay;
    // No chunk is due later than last, so passing it to flush releases them all at once; further
    // turns only wait for a full socket buffer to drain, for at most one delay.
    while (!m_stop && (!up.queue.empty() || !down.queue.empty()) && SteadyClock::now() <= last) {
        if (!up.flush(server, last) || !down.flush(client, last))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::close(client);
    ::close(server);
}

} // namespace vorlix::bench
