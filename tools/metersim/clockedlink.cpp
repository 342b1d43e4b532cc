#include "clockedlink.h"

namespace vorlix::metersim
{

ClockedLink::ClockedLink(const QString& portName, std::shared_ptr<TestClock> clock)
    : QtSerialLink(portName)
    , clock_(std::move(clock))
{
}

bool ClockedLink::writeBytes(const QByteArray& bytes, QString* error)
{
    clock_->sending(bytes.size());
    if (QtSerialLink::writeBytes(bytes, error))
        return true;
    clock_->unsent(bytes.size());
    return false;
}

void ClockedLink::sync()
{
    const auto stop = [this] { return stopRequested() || !deviceOpen(); };
    int idleRounds = 0;
    for (;;) {
        clock_->settle(stop);
        const QByteArray got = QtSerialLink::takeAvailable();
        clock_->took(got.size());
        inbox_ += got;
        if (clock_->untaken() <= 0) {
            // Settled with nothing left in flight, or woken only for bytes now taken.
            clock_->settle(stop);
            if (clock_->untaken() <= 0 || stop())
                return;
            continue;
        }
        if (stop())
            return;
        // The meter's bytes are on their way through the pty; a meter that
        // hung up may have taken them with it.
        if (!QtSerialLink::waitForData(10) && clock_->meterGone() && ++idleRounds > 20)
            return;
    }
}

QByteArray ClockedLink::takeAvailable()
{
    sync();
    QByteArray taken;
    taken.swap(inbox_);
    return taken;
}

bool ClockedLink::waitForData(int ms)
{
    sync();
    if (!inbox_.isEmpty())
        return true;
    if (ms <= 0 || stopRequested() || !deviceOpen())
        return false;
    clock_->advance(clock_->nowUs() + qint64(ms) * 1000);
    sync();
    return !inbox_.isEmpty();
}

} // namespace vorlix::metersim
