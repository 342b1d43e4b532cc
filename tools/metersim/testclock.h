#pragma once
// A clock shared by a simulated meter and the program's link to it, for
// tests: time moves only when both ends wait. The link asks it to move on
// when it waits for data; it then jumps to the end of that wait or to the
// meter's next due byte, whichever comes first, once the meter has dealt
// with everything the link sent and the link has taken everything the meter
// wrote. A download that waits half a second per record thus runs in no
// time, the same on a loaded machine and in a process paused from outside.

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>

namespace vorlix::metersim
{

class TestClock
{
public:
    static constexpr qint64 Never = std::numeric_limits<qint64>::max();

    qint64 nowUs() const;

    // --- the link's side ---
    // Before the link writes n bytes to the meter.
    void sending(qint64 n);
    // A write that did not go out.
    void unsent(qint64 n);
    // The link took n of the meter's bytes.
    void took(qint64 n);
    // Bytes the meter wrote that the link has not taken yet.
    qint64 untaken() const;
    // Waits until the meter has read and answered everything the link sent
    // and written all it owes by now, or it is gone, or stop() says so.
    void settle(const std::function<bool()>& stop);
    // Moves the time on to untilUs, or to the meter's next due byte when that
    // comes earlier (the meter is woken for it). Call after settle.
    void advance(qint64 untilUs);
    bool meterGone() const;

    // --- the meter's side ---
    // Called from every change of the meter's state on its own thread.
    void setWake(std::function<void()> wake);
    void heard(qint64 n);
    // Before the meter writes n bytes; a negative n takes back what did not go out.
    void wrote(qint64 n);
    // The meter has written all it owes by now and nothing more is due before nextDueUs.
    void meterIdle(qint64 nextDueUs);
    void meterBusy();
    void meterGoneAway();

private:
    bool meterSettled() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> wake_;
    qint64 now_ = 0;
    qint64 sent_ = 0, heard_ = 0; // link to meter
    qint64 written_ = 0, taken_ = 0; // meter to link
    bool idle_ = false; // as of now_
    qint64 nextDue_ = Never;
    bool gone_ = false;
};

} // namespace vorlix::metersim
