#pragma once
// A wait for the database server's answer that leaves the program's window
// alive.
//
// Most answers come at once: the first ShortMs the wait only looks at the
// socket. A longer wait on the thread of the application's event loop turns
// that loop meanwhile, so the windows are drawn and timers run; the user's
// keys and clicks wait for the end, so nothing the user does lands in the
// middle of a statement. Once the wait has lasted NoticeMs on the wait clock
// the main window says so (AppServices::BeginServerWait) with "Przerwij",
// and from then on the user's input reaches that window. A wait ends by
// itself at its limit. Off that thread (a worker, no application) it blocks
// in short looks at the socket and ends only at its limit.
//
// The wait watches; it does not end the statement. Who waited cuts the
// connection when the answer did not come (ServerDriver), so that nothing
// half done stays behind on it.

#include <QtGlobal>

namespace vorlix
{

class ServerWait
{
public:
    enum class End { Answered, Stopped, TimedOut };

    static constexpr int ShortMs = 50;
    static constexpr int NoticeMs = 3000;

    // limitMs of 0 or less: no limit, only the user stops the wait.
    explicit ServerWait(qint64 limitMs);
    ~ServerWait();
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    // Until the socket can be read (or written); false once the wait was
    // stopped or ran past its limit (End() tells which), also at later calls.
    bool Until(int socket, bool forWrite);
    End Ended() const { return m_end; }
    qint64 LimitMs() const { return m_limitMs; }

    // Whether a wait turns the event loop now (timers that would start work
    // of their own on the server leave it for their next turn).
    static bool Active();

private:
    bool Over();
    void Notice();

    qint64 m_limitMs;
    qint64 m_start;
    End m_end = End::Answered;
    bool m_shown = false;
    bool m_stopAsked = false;
};

} // namespace vorlix
