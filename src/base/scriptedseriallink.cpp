/*
 * Plays the far end of a serial line in memory, on a simulated clock. writeBytes matches the
 * written bytes against the next scripted step and schedules its reply as arrivals; takeAvailable
 * and waitForData move those that are due into the input. Only waitForData advances the clock, so
 * a reply with a delay stays out of reach until the caller waits.
 */
#include "base/scriptedseriallink.h"

#include <algorithm>

namespace vorlix
{

void ScriptedSerialLink::expect(const QByteArray& request, const QList<Piece>& pieces)
{
    steps_.append({ request, pieces });
}

void ScriptedSerialLink::schedule(qint64 atMs, const QByteArray& bytes)
{
    // Keeps arrivals ordered by time; upper_bound puts bytes of an equal time behind those already
    // there, so they come out in the order scheduled.
    const auto at = std::upper_bound(
        arrivals_.begin(), arrivals_.end(), atMs, [](qint64 t, const Arrival& a) { return t < a.atMs; });
    arrivals_.insert(at, { atMs, bytes });
}

void ScriptedSerialLink::arriveAt(qint64 atMs, const QByteArray& bytes)
{
    schedule(atMs, bytes);
}

// The setters ask this first, so a refused setting keeps its earlier value.
bool ScriptedSerialLink::refusedSetting(const char* name, QString* error) const
{
    if (!refused_.contains(QLatin1String(name)))
        return false;
    *error = QStringLiteral("refused by the script");
    return true;
}

bool ScriptedSerialLink::applyBaudRate(int baud, QString* error)
{
    if (refusedSetting("baud", error))
        return false;
    baud_ = baud;
    return true;
}

bool ScriptedSerialLink::applyDataBits(int bits, QString* error)
{
    if (refusedSetting("databits", error))
        return false;
    dataBits_ = bits;
    return true;
}

bool ScriptedSerialLink::applyParity(SerialParity parity, QString* error)
{
    if (refusedSetting("parity", error))
        return false;
    parity_ = parity;
    return true;
}

bool ScriptedSerialLink::applyStopBits(SerialStopBits stopBits, QString* error)
{
    if (refusedSetting("stopbits", error))
        return false;
    stopBits_ = stopBits;
    return true;
}

bool ScriptedSerialLink::applyRts(bool on, QString* error)
{
    if (refusedSetting("rts", error))
        return false;
    rts_ = on;
    return true;
}

bool ScriptedSerialLink::applyDtr(bool on, QString* error)
{
    if (refusedSetting("dtr", error))
        return false;
    dtr_ = on;
    return true;
}

bool ScriptedSerialLink::writeBytes(const QByteArray& bytes, QString*)
{
    written_ += bytes;
    pending_ += bytes;
    // Only the end has to match, so a request may come in several writes or after stray bytes. One
    // write answers one step at most.
    if (next_ < steps_.size() && pending_.endsWith(steps_.at(next_).request)) {
        for (const Piece& piece : steps_.at(next_).pieces)
            schedule(now_ + std::max(0, piece.afterMs), piece.bytes);
        pending_.clear();
        ++next_;
    }
    return true;
}

bool ScriptedSerialLink::deliverDue()
{
    bool any = false;
    while (!arrivals_.isEmpty() && arrivals_.first().atMs <= now_) {
        input_ += arrivals_.takeFirst().bytes;
        any = true;
    }
    return any;
}

QByteArray ScriptedSerialLink::takeAvailable()
{
    deliverDue();
    return std::exchange(input_, QByteArray());
}

bool ScriptedSerialLink::waitForData(int ms)
{
    if (deliverDue())
        return true;
    const qint64 deadline = now_ + std::max(0, ms);
    if (!arrivals_.isEmpty() && arrivals_.first().atMs <= deadline) {
        // Jumps to the arrival, not the deadline: at 100 with a wait of 50, bytes due at 120
        // return true at 120; with none due, the wait ends false at 150.
        now_ = std::max(now_, arrivals_.first().atMs);
        return deliverDue();
    }
    now_ = deadline;
    return false;
}

} // namespace vorlix
