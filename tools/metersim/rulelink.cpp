#include "rulelink.h"

#include <algorithm>

namespace vorlix::metersim
{

bool RuleLink::applyBaudRate(int baud, QString*)
{
    line_.baud = baud;
    return true;
}

bool RuleLink::applyDataBits(int bits, QString*)
{
    line_.dataBits = bits;
    return true;
}

bool RuleLink::applyParity(SerialParity parity, QString*)
{
    line_.parity = parity != SerialParity::None;
    return true;
}

bool RuleLink::applyStopBits(SerialStopBits stopBits, QString*)
{
    line_.twoStopBits = stopBits == SerialStopBits::Two;
    return true;
}

bool RuleLink::writeBytes(const QByteArray& bytes, QString* error)
{
    if (responder_.hungUp()) {
        *error = QStringLiteral("the meter hung up");
        return false;
    }
    written_ += bytes;
    for (const Responder::Piece& piece : responder_.hear(bytes, now_, line_)) {
        const auto at = std::upper_bound(due_.begin(), due_.end(), piece.atMs,
            [](qint64 t, const Responder::Piece& p) { return t < p.atMs; });
        due_.insert(at, piece);
    }
    return true;
}

void RuleLink::deliverDue()
{
    while (!due_.isEmpty() && due_.first().atMs <= now_)
        input_ += due_.takeFirst().bytes;
}

QByteArray RuleLink::takeAvailable()
{
    deliverDue();
    QByteArray taken;
    taken.swap(input_);
    return taken;
}

bool RuleLink::waitForData(int ms)
{
    deliverDue();
    if (!input_.isEmpty())
        return true;
    const qint64 until = now_ + std::max(0, ms);
    if (!due_.isEmpty() && due_.first().atMs <= until) {
        now_ = std::max(now_, due_.first().atMs);
        deliverDue();
        return true;
    }
    now_ = until;
    return false;
}

} // namespace vorlix::metersim
