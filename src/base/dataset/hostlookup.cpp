/*
 * Looks a host name up without blocking the caller: a resolver works elsewhere, by default on a
 * thread of its own, while LookUpHost waits on a pipe inside the caller's ServerWait. The answer
 * is stored under a lock and one byte in the pipe wakes the wait. Lock, answer and pipe live in a
 * shared Pending, so an answer that comes after the wait was given up still finds them alive.
 */
#include "base/dataset/hostlookup.h"

#include "base/dataset/serverwait.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorlix
{

namespace
{

    // getaddrinfo, which may take the resolver's whole time-out, on a thread of its own.
    class SystemResolver : public HostResolver
    {
    public:
        void Start(const QString& name, Done done) override
        {
            // The thread is detached and may outlive the call, so it holds copies of name and done
            // and uses nothing of this object.
            std::thread([name, done = std::move(done)] {
                addrinfo hints {};
                hints.ai_family = AF_UNSPEC;
                // Without a socket type each address would be listed once for every type.
                hints.ai_socktype = SOCK_STREAM;
                addrinfo* list = nullptr;
                const int rc = ::getaddrinfo(name.toUtf8().constData(), nullptr, &hints, &list);
                HostAddresses out;
                if (rc == 0) {
                    for (const addrinfo* a = list; a; a = a->ai_next) {
                        char text[NI_MAXHOST];
                        if (::getnameinfo(
                                a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST)
                            == 0) {
                            const QString address = QString::fromLatin1(text);
                            if (!out.addresses.contains(address))
                                out.addresses << address;
                        }
                    }
                    ::freeaddrinfo(list);
                }
                // A lookup that succeeds but leaves no usable address is an error too, worded as
                // EAI_NONAME because code 0 has no error text.
                if (out.addresses.isEmpty())
                    // As libpq words it, so that the detail reads as its own would.
                    out.error
                        = QStringLiteral("could not translate host name \"%1\" to address: %2")
                              .arg(name, QString::fromLocal8Bit(::gai_strerror(rc == 0 ? EAI_NONAME : rc)));
                done(out);
            }).detach();
        }
    };

    SystemResolver systemResolver;
    std::atomic<HostResolver*> installed { nullptr };

    // What the lookup's thread and the waiting connect share; the last of them frees it.
    struct Pending {
        std::mutex lock;
        std::optional<HostAddresses> answer;
        int readEnd = -1;
        int writeEnd = -1;
        ~Pending()
        {
            if (readEnd >= 0)
                ::close(readEnd);
            if (writeEnd >= 0)
                ::close(writeEnd);
        }
    };

} // namespace

HostResolver& HostResolver::Current()
{
    HostResolver* resolver = installed.load();
    return resolver ? *resolver : systemResolver;
}

HostResolver* HostResolver::Install(HostResolver* resolver)
{
    // Resolvers are not owned here: an installed one must outlive its use by lookups on other
    // threads.
    return installed.exchange(resolver);
}

bool NeedsHostLookup(const QString& host)
{
    // A leading "/" or "@" marks a local socket and a comma a list of hosts; these are left as
    // they are.
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@'))
        || host.contains(QLatin1Char(',')))
        return false;
    const QByteArray text = host.toLatin1();
    unsigned char address[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, text.constData(), address) != 1
        && ::inet_pton(AF_INET6, text.constData(), address) != 1;
}

std::optional<HostAddresses> LookUpHost(const QString& name, ServerWait& wait)
{
    auto pending = std::make_shared<Pending>();
    int ends[2];
    // Both ends are non-blocking: the draining read below has to stop at an empty pipe, and the
    // write must not hold up the resolver's thread.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return HostAddresses { {},
            QStringLiteral("could not translate host name \"%1\" to address").arg(name) };
    pending->readEnd = ends[0];
    pending->writeEnd = ends[1];
    HostResolver::Current().Start(name, [pending](const HostAddresses& answer) {
        const std::lock_guard guard(pending->lock);
        if (pending->answer)
            return;
        // Stored before the byte is written, so that a woken wait finds it.
        pending->answer = answer;
        const char ready = 1;
        [[maybe_unused]] const ssize_t written = ::write(pending->writeEnd, &ready, 1);
    });
    for (;;) {
        {
            // Looked at before the first wait, as a resolver may answer within Start. The lock is
            // let go before Until, or the answer could not be stored.
            const std::lock_guard guard(pending->lock);
            if (pending->answer)
                return pending->answer;
        }
        if (!wait.Until(pending->readEnd, false))
            return std::nullopt;
        char drained[16];
        // Emptied, or a leftover byte would end the next wait at once.
        while (::read(pending->readEnd, drained, sizeof drained) > 0) { }
    }
}

} // namespace vorlix
