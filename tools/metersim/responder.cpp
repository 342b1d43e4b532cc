#include "responder.h"

namespace vorlix::metersim
{

QList<Responder::Piece> Responder::hear(const QByteArray& bytes, qint64 nowMs, const LineState& line)
{
    QList<Piece> pieces;
    auto listening = [&](const Rule& rule) {
        return (rule.baud == 0 || rule.baud == line.baud)
            && (rule.stopBits == 0 || rule.stopBits == (line.twoStopBits ? 2 : 1));
    };
    // Byte by byte, so that two requests in one piece are both answered.
    for (char c : bytes) {
        if (hungUp_)
            break;
        pending_ += c;
        for (Rule& rule : rules_) {
            if (rule.times == 0 || rule.request.isEmpty() || !pending_.endsWith(rule.request)
                || !listening(rule))
                continue;
            if (hangUpAfter_ >= 0 && answers_ >= hangUpAfter_) {
                hungUp_ = true;
                break;
            }
            if (onRequest_)
                onRequest_(rule.request);
            ++answers_;
            if (rule.times > 0)
                --rule.times;
            pending_.clear();
            qint64 first = nowMs + rule.delayMs;
            if (lateEvery_ > 0 && answers_ % lateEvery_ == 0) {
                if (lateMs_ < 0)
                    break; // this one never comes
                first += lateMs_;
                lateUntilMs_ = first;
            } else if (first <= lateUntilMs_) {
                first = lateUntilMs_ + 1;
            }
            if (rule.reply.isEmpty()) {
                // answered with silence
            } else if (rule.streamMs > 0) {
                for (int t = 0; t < rule.streamMs; t += 10)
                    pieces.append({ first + t, rule.reply });
            } else if (rule.chunkSize > 0) {
                for (qsizetype i = 0, k = 0; i < rule.reply.size(); i += rule.chunkSize, ++k)
                    pieces.append({ first + k * rule.chunkGapMs, rule.reply.mid(i, rule.chunkSize) });
            } else {
                pieces.append({ first, rule.reply });
            }
            break;
        }
    }
    return pieces;
}

} // namespace vorlix::metersim
