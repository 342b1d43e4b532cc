// The newer Metrel models' replies: read on when late, matched to the
// request they answer (the meter answers in order, and says no number), and
// the request asked again when nothing came.

#include "meters/metrel.h"

#include "shell/messages.h"

#include <algorithm>

namespace vorlix
{

qsizetype TMetrel::WholeReplyLength(const QByteArray& bytes, bool record)
{
    bool position = false, result = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end == bytes.size())
            return 0; // a line not ended yet
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        if (!record)
            return end;
        position = position || line.startsWith("P2;") || line.startsWith("P;");
        result = result || line.startsWith("F;");
        if (position && result)
            return end;
        start = end;
    }
    return 0;
}

int TMetrel::AskNewer(SerialLink& port, const QByteArray& command, bool record)
{
    for (int attempt = 0;; ++attempt) {
        if (attempt == 0)
            DrainOwedReplies(port);
        m_owedRecord = record;
        m_owedSentAt.push_back(port.elapsedMs());
        Exchange(port, command, ReadTimeout);
        ReadOnToReplyEnd(port, record);
        if (ReplyLength > 0)
            return TakeAskedReply(port, record);
        if (attempt >= RetryCount || port.stopRequested()) {
            AddProblem(LastCommand, attempt > 0 ? LoadStr(92677).arg(attempt + 1) : LoadStr(92620));
            return 0;
        }
        // A reply that came as the wait ended is ours; asked again only when none did.
        if (KeepReply(port.readOn(0, ReplyQuietMs, ReplyCap())) > 0) {
            ReadOnToReplyEnd(port, record);
            return TakeAskedReply(port, record);
        }
    }
}

int TMetrel::TakeAskedReply(SerialLink& port, bool record)
{
    // The bytes answer the oldest request, ours or an earlier ask of ours;
    // bytes that are no whole reply too (asking again would not mend them).
    OwedReplyCame(port);
    const qsizetype first = WholeReplyLength(Reply(), record);
    if (first == 0)
        return ReplyLength;
    // Each further whole reply answers one more request still owed.
    QByteArray rest = Reply().mid(first);
    for (qsizetype length; !m_owedSentAt.empty() && (length = WholeReplyLength(rest, record)) > 0;
         rest.remove(0, length))
        OwedReplyCame(port);
    return KeepReply(Reply().left(first));
}

void TMetrel::OwedReplyCame(SerialLink& port)
{
    if (m_owedSentAt.empty())
        return;
    m_lastReplyDelay = port.elapsedMs() - m_owedSentAt.front();
    m_owedSentAt.pop_front();
}

void TMetrel::DrainOwedReplies(SerialLink& port)
{
    if (m_owedSentAt.empty() || !IsNewerModel(ModelCode))
        return;
    QByteArray owed;
    while (!m_owedSentAt.empty() && !port.stopRequested()) {
        for (qsizetype length; !m_owedSentAt.empty() && (length = WholeReplyLength(owed, m_owedRecord)) > 0;
             owed.remove(0, length))
            OwedReplyCame(port);
        if (m_owedSentAt.empty())
            break;
        const qint64 due = m_owedSentAt.front()
            + std::max<qint64>(ReadTimeout + LateReplyMs, m_lastReplyDelay + ReplyQuietMs);
        const qint64 left = due - port.elapsedMs();
        if (left <= 0)
            break;
        const QByteArray more = port.readOn(int(left), ReplyQuietMs, 1 << 16);
        if (more.isEmpty())
            break;
        owed += more;
    }
    m_owedSentAt.clear();
}

void TMetrel::ReadOnToReplyEnd(SerialLink& port, bool record)
{
    auto whole = [record](const QByteArray& reply) { return WholeReplyLength(reply, record) > 0; };
    QByteArray reply = Reply();
    if (whole(reply))
        return;
    const qint64 limit = port.elapsedMs() + LateReplyMs;
    while (reply.size() < ReplyCap() && !port.stopRequested()) {
        const qint64 left = limit - port.elapsedMs();
        if (left <= 0)
            break;
        // Before its start the reply may be late; once begun, it comes on or is over.
        const QByteArray more
            = port.readOn(int(reply.isEmpty() ? left : std::min<qint64>(left, ReplyQuietMs)), ReplyQuietMs,
                ReplyCap() - int(reply.size()));
        if (more.isEmpty())
            break;
        reply += more;
        if (whole(reply))
            break;
    }
    KeepReply(reply);
}

} // namespace vorlix
