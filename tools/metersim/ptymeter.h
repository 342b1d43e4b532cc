#pragma once
// A meter on a pseudo-terminal: the simulator holds the master side and the
// slave open (so the line settings the driver makes stay readable and the
// pair survives the driver closing its port), and answers on a background
// thread as its script says. Everything it receives and sends is logged
// with the time, for tests that check bytes and pauses exactly.
//
// Time is the steady clock, or in tests a TestClock shared with the link
// that openLink gives: then every delay, gap and byte's time on the wire
// passes only on that clock.

#include "responder.h"
#include "testclock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vorlix
{
class SerialLink;
class QtSerialLink;
}

namespace vorlix::metersim
{

struct Event {
    qint64 atMs; // since start()
    bool incoming; // true: sent by the driver
    QByteArray bytes;
    LineState line; // as the driver had set it then
};

class PtyMeter
{
public:
    PtyMeter() = default;
    explicit PtyMeter(const QList<Rule>& script)
        : responder_(script)
    {
    }
    ~PtyMeter();
    PtyMeter(const PtyMeter&) = delete;
    PtyMeter& operator=(const PtyMeter&) = delete;

    // Before start: time passes on a test clock shared with the links of openLink.
    void useTestClock();
    bool onTestClock() const { return clock_ != nullptr; }
    // Opens the pair and starts answering; false with *error when the system has no pty for us.
    bool start(QString* error = nullptr);
    // The program's link to this meter, opened; on the test clock when the
    // meter runs on it. Null with *error when it cannot be opened.
    std::unique_ptr<QtSerialLink> openLink(QString* error = nullptr) const;
    // A port opener for the download and upload threads: this meter's port
    // through openLink, any other port as the program opens it.
    std::function<std::unique_ptr<SerialLink>(const QString& portName, QString* error)> portOpener() const;
    // Wire pacing (on unless turned off before start): a request counts as
    // heard once its bytes could have crossed the line, and reply bytes
    // leave no faster than the line's speed lets them.
    void setPaced(bool on) { paced_ = on; }
    void stop();
    QString slavePath() const { return slavePath_; }

    void addRule(const Rule& rule);
    // Called on the meter's thread with each request a rule answers, before
    // the answer goes out: a test acts at an exact point of a download.
    void setOnRequest(std::function<void(const QByteArray& request)> hook);
    // After this many answers the meter hangs up (closes its side of the
    // line) at the next request it would answer, as a meter switched off or
    // a simulator killed mid-download; -1 never.
    void hangUpAfter(int answers);
    bool hungUp() const;
    // Every k-th answer ms late (never for ms < 0); see Responder::lateEvery.
    void lateEvery(int k, int ms);
    // Sends bytes at once, asked for or not.
    void send(const QByteArray& bytes);

    QByteArray received() const;
    QList<Event> events() const;
    // The settings of the line as the driver left them.
    LineState line() const;
    qint64 nowMs() const;

private:
    qint64 nowUs() const;
    // When the next reply byte can have crossed the line; TestClock::Never when none waits.
    qint64 nextDueUs() const;
    void hangUp();
    struct Outgoing {
        qint64 atMs;
        QByteArray bytes;
    };
    void run();
    void onReceived(const QByteArray& bytes, qint64 now);
    void queue(qint64 atMs, const QByteArray& bytes);

    Responder responder_;
    QList<Outgoing> out_; // by time
    QByteArray received_;
    QList<Event> events_;
    mutable std::mutex mutex_;
    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = { -1, -1 }; // a pipe that wakes the thread for new work or the stop
    QString slavePath_;
    std::atomic<bool> running_ { false };
    bool paced_ = true;
    double lineFreeUs_ = 0; // when the line can carry the next reply byte
    std::thread thread_;
    std::chrono::steady_clock::time_point start_;
    std::shared_ptr<TestClock> clock_;
};

} // namespace vorlix::metersim
