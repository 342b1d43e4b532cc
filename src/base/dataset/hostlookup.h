#pragma once
// The database server's host name looked up beside the event loop. libpq
// looks a name up itself, blocking, inside its first connect step: with a
// name server that does not answer, the window froze for the resolver's
// time-outs (its tries times its servers), beyond the connect limit and the
// user's "Przerwij oczekiwanie". The connect looks the name up here instead,
// inside its own wait, and gives libpq the addresses with the name.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorlix
{

class ServerWait;

struct HostAddresses {
    QStringList addresses; // numeric, in the resolver's order
    QString error; // the resolver's words when the name is not known
};

class HostResolver
{
public:
    using Done = std::function<void(const HostAddresses&)>;
    virtual ~HostResolver() = default;
    // Starts looking name up; done is called once, from any thread, when the
    // answer comes (it may never come, from a name server that is silent).
    virtual void Start(const QString& name, Done done) = 0;

    // The resolver in force: the system's (getaddrinfo on a thread of its
    // own) unless another was installed.
    static HostResolver& Current();
    // Installs a resolver (nullptr: the system's again); returns the previous one.
    static HostResolver* Install(HostResolver* resolver);
};

// Whether a host needs looking up: not empty, no socket folder, no numeric address.
bool NeedsHostLookup(const QString& host);

// The addresses of name through the resolver in force, waited for in wait
// (the event loop turns, the user may stop it, its limit holds); nullopt
// when the wait ended first (wait.Ended() tells how). A late answer is dropped.
std::optional<HostAddresses> LookUpHost(const QString& name, ServerWait& wait);

} // namespace vorlix
