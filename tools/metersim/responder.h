#pragma once
// What a simulated meter answers: its script's rules matched against the
// bytes it hears, as timed pieces of reply. The meter on a pseudo-terminal
// and the link that plays a meter without one both answer through it.

#include "rule.h"

#include <QList>

#include <functional>

namespace vorlix::metersim
{

class Responder
{
public:
    struct Piece {
        qint64 atMs;
        QByteArray bytes;
    };

    Responder() = default;
    explicit Responder(const QList<Rule>& rules)
        : rules_(rules)
    {
    }

    void addRule(const Rule& rule) { rules_.append(rule); }
    // Called with each request a rule answers, before its answer.
    void setOnRequest(std::function<void(const QByteArray& request)> hook) { onRequest_ = std::move(hook); }
    // After this many answers the meter hangs up at the next request it would answer; -1 never.
    void hangUpAfter(int answers) { hangUpAfter_ = answers; }
    // Every k-th answer comes ms later than its rule says (never for ms < 0),
    // as a busy meter's: the answers after it wait behind it, in order.
    void lateEvery(int k, int ms)
    {
        lateEvery_ = k;
        lateMs_ = ms;
    }
    bool hungUp() const { return hungUp_; }

    // The replies to bytes heard by nowMs (the end of the request) on a line
    // of these settings; none once the meter hung up.
    QList<Piece> hear(const QByteArray& bytes, qint64 nowMs, const LineState& line);

private:
    QList<Rule> rules_;
    QByteArray pending_; // heard since the last answer
    std::function<void(const QByteArray&)> onRequest_;
    int hangUpAfter_ = -1;
    int answers_ = 0;
    int lateEvery_ = 0;
    int lateMs_ = 0;
    qint64 lateUntilMs_ = -1; // the last late answer's first byte
    bool hungUp_ = false;
};

} // namespace vorlix::metersim
