/*
 * Runs timed request and reply exchanges over device primitives that a subclass supplies. An
 * exchange drops stale input, sends the request, then loops: collect what has arrived, work out
 * when to end, wait a short slice, collect again. The variants differ in how that end follows from
 * the clock and from the time of the last data. Bytes pass through the transcript recorder on
 * their way, and refused settings or failed writes are logged as problems instead of thrown.
 */
#include "base/seriallink.h"

#include <QLoggingCategory>

#include <algorithm>

namespace vorlix
{

namespace
{

    Q_LOGGING_CATEGORY(lcSerial, "vorlix.serial")

    // Longest single wait, so that a stop request is seen promptly.
    constexpr int StopSliceMs = 20;

} // namespace

SerialLink::~SerialLink() = default;

void SerialLink::logProblem(const QString& text)
{
    qCInfo(lcSerial).noquote() << text;
    problems_.append(text);
}

void SerialLink::record(SerialTranscriptEntry::Kind kind, const QByteArray& bytes)
{
    // Empty input is skipped, so callers can pass on whatever takeAvailable gave without checking
    // it.
    if (transcriptOn_ && !bytes.isEmpty())
        transcript_.append({ kind, elapsedMs(), bytes });
}

void SerialLink::setLine(int baud, int dataBits, SerialParity parity, SerialStopBits stopBits)
{
    QString error;
    if (!applyBaudRate(baud, &error))
        logProblem(QStringLiteral("Baud rate %1 refused: %2").arg(baud).arg(error));
    if (!applyDataBits(dataBits, &error))
        logProblem(QStringLiteral("%1 data bits refused: %2").arg(dataBits).arg(error));
    if (!applyParity(parity, &error)) {
        const char* name = parity == SerialParity::None ? "no"
            : parity == SerialParity::Even              ? "even"
                                                        : "odd";
        // Both values go into one arg call, so a percent sign followed by a digit in the device's
        // error text is not taken for a placeholder.
        logProblem(QStringLiteral("Parity %1 refused: %2").arg(QLatin1String(name), error));
    }
    if (!applyStopBits(stopBits, &error))
        logProblem(QStringLiteral("%1 stop bits refused: %2")
                       .arg(stopBits == SerialStopBits::One ? 1 : 2)
                       .arg(error));
}

void SerialLink::setRts(bool on)
{
    QString error;
    if (!applyRts(on, &error))
        logProblem(QStringLiteral("RTS %1 refused: %2").arg(on ? "on" : "off", error));
}

void SerialLink::setDtr(bool on)
{
    QString error;
    if (!applyDtr(on, &error))
        logProblem(QStringLiteral("DTR %1 refused: %2").arg(on ? "on" : "off", error));
}

void SerialLink::dropStaleInput()
{
    record(SerialTranscriptEntry::Kind::Dropped, takeAvailable());
    // Bytes already on their way but not yet taken by the device layer; a
    // peer that never stops sending must not hold the command back.
    for (int round = 0; round < 64 && deviceOpen() && waitForData(0); ++round)
        record(SerialTranscriptEntry::Kind::Dropped, takeAvailable());
}

bool SerialLink::send(const QByteArray& request)
{
    writeError_.clear();
    // An empty request counts as sent, which lets an exchange simply listen.
    if (request.isEmpty())
        return true;
    QString error;
    if (!writeBytes(request, &error)) {
        writeError_ = error.isEmpty() ? QStringLiteral("write failed") : error;
        logProblem(QStringLiteral("Write failed: %1").arg(error));
        return false;
    }
    record(SerialTranscriptEntry::Kind::Sent, request);
    return true;
}

bool SerialLink::collect(QByteArray* reply, int cap)
{
    const QByteArray got = takeAvailable();
    if (got.isEmpty())
        return false;
    // With cap 10, 8 bytes already in reply and 5 arriving, room is 2: two bytes are kept and
    // three recorded as dropped. A full reply leaves room 0.
    const qsizetype room = std::max<qsizetype>(0, cap - reply->size());
    const QByteArray kept = got.left(room);
    reply->append(kept);
    record(SerialTranscriptEntry::Kind::Received, kept);
    record(SerialTranscriptEntry::Kind::Dropped, got.mid(kept.size()));
    // True even when every byte fell past the cap, so the quiet timers still see a peer that keeps
    // talking.
    return true;
}

QByteArray SerialLink::exchange(const QByteArray& request, int waitMs, int cap)
{
    dropStaleInput();
    QByteArray reply;
    if (!send(request))
        return reply;
    const qint64 deadline = elapsedMs() + std::max(0, waitMs);
    for (;;) {
        // Collecting comes before the time check, so data that arrived during the last slice is
        // still taken, and a wait of 0 still picks up what is there. Reaching the cap does not end
        // the loop.
        collect(&reply, cap);
        const qint64 left = deadline - elapsedMs();
        if (left <= 0 || stopRequested() || !deviceOpen())
            break;
        waitForData(int(std::min<qint64>(left, StopSliceMs)));
    }
    return reply;
}

QByteArray SerialLink::exchangeUntilQuiet(const QByteArray& request, int quietMs, int limitMs, int cap)
{
    dropStaleInput();
    QByteArray reply;
    if (!send(request))
        return reply;
    const qint64 deadline = elapsedMs() + std::max(0, limitMs);
    // -1 marks that no data has come yet; the link's clock gives the value afterwards.
    qint64 lastData = -1;
    for (;;) {
        if (collect(&reply, cap))
            lastData = elapsedMs();
        const qint64 now = elapsedMs();
        // Each arrival moves the end, but never past the deadline. With quietMs 50 and the
        // deadline at 1000, data at 200 ends the wait at 250, and data at 980 ends it at 1000.
        const qint64 until = lastData < 0 ? deadline : std::min(deadline, lastData + quietMs);
        if (until <= now || stopRequested() || !deviceOpen())
            break;
        waitForData(int(std::min<qint64>(until - now, StopSliceMs)));
    }
    return reply;
}

QByteArray SerialLink::exchangeToReplyEnd(
    const QByteArray& request, int waitMs, int quietMs, int limitMs, int cap)
{
    dropStaleInput();
    QByteArray reply;
    if (!send(request))
        return reply;
    const qint64 start = elapsedMs();
    const qint64 deadline = start + std::max(0, waitMs);
    // A limitMs below waitMs is raised to it, so the limit cannot cut the basic wait short.
    const qint64 limit = start + std::max(waitMs, limitMs);
    qint64 lastData = -1;
    for (;;) {
        if (collect(&reply, cap))
            lastData = elapsedMs();
        const qint64 now = elapsedMs();
        // Until the deadline the quiet time plays no part; after it, the last arrival decides.
        // With start 0, waitMs 100, quietMs 30 and limitMs 500, data at 95 extends the end to 125,
        // while data at 60 gives 90, already past, and the loop ends at 100.
        const qint64 until
            = now < deadline || lastData < 0 ? deadline : std::min(limit, lastData + std::max(0, quietMs));
        if (until <= now || stopRequested() || !deviceOpen())
            break;
        waitForData(int(std::min<qint64>(until - now, StopSliceMs)));
    }
    return reply;
}

QByteArray SerialLink::exchangeFollowingData(const QByteArray& request, int quietMs, int silenceMs, int cap)
{
    dropStaleInput();
    if (!send(request))
        return QByteArray();
    return readOn(silenceMs, quietMs, cap);
}

QByteArray SerialLink::readOn(int waitMs, int quietMs, int cap)
{
    QByteArray reply;
    const qint64 start = elapsedMs();
    qint64 lastData = -1;
    for (;;) {
        if (collect(&reply, cap))
            lastData = elapsedMs();
        if (reply.size() >= cap)
            break;
        const qint64 now = elapsedMs();
        // There is no overall limit here: each arrival pushes the end back by quietMs, so a peer
        // that keeps sending is stopped by the cap, a stop request or a closed device.
        const qint64 until = lastData < 0 ? start + std::max(0, waitMs) : lastData + std::max(0, quietMs);
        if (until <= now || stopRequested() || !deviceOpen())
            break;
        waitForData(int(std::min<qint64>(until - now, StopSliceMs)));
    }
    return reply;
}

void SerialLink::pause(int ms)
{
    const qint64 deadline = elapsedMs() + std::max(0, ms);
    for (;;) {
        // Input is drained on every pass, including the last, so bytes seen during the pause do
        // not reach the next reply.
        record(SerialTranscriptEntry::Kind::Dropped, takeAvailable());
        const qint64 left = deadline - elapsedMs();
        if (left <= 0 || stopRequested() || !deviceOpen())
            break;
        waitForData(int(std::min<qint64>(left, StopSliceMs)));
    }
}

} // namespace vorlix
