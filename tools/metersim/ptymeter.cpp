/*
 * Plays a meter on the master side of a pseudo-terminal: a thread reads what the program sends,
 * asks the responder for answers and writes them back when due, if paced no faster than the line's
 * speed allows. mutex_ guards the script, the queue and the logs that callers share with the
 * thread, and a byte in the wake pipe cuts its wait short. Time comes from the steady clock or
 * from a test clock, which the thread keeps informed of bytes heard and written and of the next
 * due time.
 */
#include "ptymeter.h"

#include "clockedlink.h"

#include <algorithm>
#include <cmath>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vorlix::metersim
{

namespace
{

    int baudOf(speed_t speed)
    {
        static const struct {
            speed_t code;
            int baud;
        } table[] = { { B300, 300 }, { B600, 600 }, { B1200, 1200 }, { B2400, 2400 }, { B4800, 4800 },
            { B9600, 9600 }, { B19200, 19200 }, { B38400, 38400 }, { B57600, 57600 }, { B115200, 115200 },
            { B230400, 230400 } };
        for (const auto& row : table)
            if (row.code == speed)
                return row.baud;
        return 0;
    }

    QString systemError(const char* what)
    {
        return QStringLiteral("%1: %2").arg(what, strerror(errno));
    }

} // namespace

PtyMeter::~PtyMeter()
{
    stop();
}

bool PtyMeter::start(QString* error)
{
    // errno is turned into text before stop(), whose close calls could change it. stop() also
    // releases whatever was opened before the failure.
    auto fail = [&](const char* what) {
        if (error)
            *error = systemError(what);
        stop();
        return false;
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0)
        return fail("grantpt");
    char name[128] = {};
    if (ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname_r");
    slavePath_ = QString::fromLocal8Bit(name);
    // The meter holds the slave side open itself: line() reads the port settings through it, and
    // the master sees no hang-up while the program has its port closed.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return fail("open slave");
    // A meter line carries bytes, not text: no echo, no CR/LF translation.
    termios tio {};
    if (tcgetattr(slave_, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(slave_, TCSANOW, &tio);
    }
    // run() reads until nothing is left and writes with mutex_ held, so a blocking master would
    // stall the thread and the callers waiting for the lock.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail("pipe2");
    start_ = std::chrono::steady_clock::now();
    if (clock_)
        clock_->setWake([fd = wake_[1]] {
            const char c = 2;
            [[maybe_unused]] auto n = ::write(fd, &c, 1);
        });
    // Has to be set before the thread starts, or run() could leave its loop at once.
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
}

// Has no effect once the meter runs, as the thread uses clock_ without a lock.
void PtyMeter::useTestClock()
{
    if (!running_)
        clock_ = std::make_shared<TestClock>();
}

std::unique_ptr<QtSerialLink> PtyMeter::openLink(QString* error) const
{
    std::unique_ptr<QtSerialLink> link = clock_ ? std::make_unique<ClockedLink>(slavePath_, clock_)
                                                : std::make_unique<QtSerialLink>(slavePath_);
    if (!link->open(error))
        return nullptr;
    return link;
}

std::function<std::unique_ptr<SerialLink>(const QString&, QString*)> PtyMeter::portOpener() const
{
    // The lambda keeps a pointer to this meter, which must outlive it.
    return [this](const QString& portName, QString* error) -> std::unique_ptr<SerialLink> {
        if (portName == slavePath_)
            return openLink(error);
        auto link = std::make_unique<QtSerialLink>(portName);
        if (!link->open(error))
            return nullptr;
        return link;
    };
}

void PtyMeter::setOnRequest(std::function<void(const QByteArray&)> hook)
{
    std::lock_guard lock(mutex_);
    responder_.setOnRequest(std::move(hook));
}

void PtyMeter::lateEvery(int k, int ms)
{
    std::lock_guard lock(mutex_);
    responder_.lateEvery(k, ms);
}

void PtyMeter::hangUpAfter(int answers)
{
    std::lock_guard lock(mutex_);
    responder_.hangUpAfter(answers);
}

bool PtyMeter::hungUp() const
{
    std::lock_guard lock(mutex_);
    return responder_.hungUp();
}

// onReceived calls this with mutex_ held. Answers still queued are dropped; a master_ of -1 is
// skipped by ppoll and by the read and write loops, while slave_ stays open until stop().
void PtyMeter::hangUp()
{
    out_.clear();
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
    if (clock_)
        clock_->meterGoneAway();
}

// The flag falls first, then a byte in the wake pipe ends the thread's wait early, and the
// descriptors close only after the join, when the thread can't use them any more. A second call
// finds no thread and descriptors at -1, so the destructor can follow an explicit stop().
void PtyMeter::stop()
{
    if (running_.exchange(false)) {
        const char c = 0;
        [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    }
    if (thread_.joinable())
        thread_.join();
    if (clock_)
        clock_->meterGoneAway();
    for (int* fd : { &master_, &slave_, &wake_[0], &wake_[1] }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

qint64 PtyMeter::nowUs() const
{
    if (clock_)
        return clock_->nowUs();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

qint64 PtyMeter::nowMs() const
{
    return nowUs() / 1000;
}

// Tells when the next burst can be written. With 1000 µs per byte, 5000 / 1000 makes 5 bytes, due
// 5000 µs after the line is free or after the answer's own time, whichever is later. Rounding up
// avoids waking just before the last byte is through.
qint64 PtyMeter::nextDueUs() const
{
    if (out_.isEmpty())
        return TestClock::Never;
    const double atUs = double(out_.first().atMs) * 1000;
    const double byteUs = paced_ ? line().byteMicroseconds() : 0;
    if (byteUs <= 0)
        return qint64(atUs);
    // The bytes of up to 5 ms on the line go together, as a UART's buffer
    // hands them on: far below any pause a driver takes for a reply's end.
    const qsizetype burst = std::clamp<qsizetype>(qsizetype(5000 / byteUs), 1, out_.first().bytes.size());
    return qint64(std::ceil(std::max(lineFreeUs_, atUs) + double(burst) * byteUs));
}

void PtyMeter::addRule(const Rule& rule)
{
    std::lock_guard lock(mutex_);
    responder_.addRule(rule);
}

void PtyMeter::send(const QByteArray& bytes)
{
    {
        std::lock_guard lock(mutex_);
        queue(nowMs(), bytes);
        if (clock_)
            clock_->meterBusy();
    }
    const char c = 1;
    [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
}

QByteArray PtyMeter::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

QList<Event> PtyMeter::events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

// A pseudo-terminal's slave side has one set of settings for all who open it, so this shows what
// the program last set on its port. Without an open slave LineState's defaults are returned.
LineState PtyMeter::line() const
{
    LineState state;
    termios tio {};
    if (slave_ < 0 || tcgetattr(slave_, &tio) != 0)
        return state;
    state.baud = baudOf(cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        state.dataBits = 5;
        break;
    case CS6:
        state.dataBits = 6;
        break;
    case CS7:
        state.dataBits = 7;
        break;
    default:
        state.dataBits = 8;
    }
    state.parity = (tio.c_cflag & PARENB) != 0;
    state.twoStopBits = (tio.c_cflag & CSTOPB) != 0;
    return state;
}

// Keeps out_ sorted by time; equal times stay in order of queueing, so a new answer for 10 goes
// behind another 10 and before 20.
void PtyMeter::queue(qint64 atMs, const QByteArray& bytes)
{
    const auto at = std::upper_bound(
        out_.begin(), out_.end(), atMs, [](qint64 t, const Outgoing& o) { return t < o.atMs; });
    out_.insert(at, { atMs, bytes });
}

// The log gets the arrival time, the responder the time the last byte would have come: when paced,
// 10 bytes at 1000 µs each that arrive at 50 ms are heard at 60 ms.
void PtyMeter::onReceived(const QByteArray& bytes, qint64 now)
{
    const LineState lineNow = line();
    events_.append({ now, true, bytes, lineNow });
    received_ += bytes;
    // The pty hands the request over at once; a real line takes its bytes' time.
    if (paced_)
        now += qint64(bytes.size() * lineNow.byteMicroseconds() / 1000.0 + 0.5);
    for (const Responder::Piece& piece : responder_.hear(bytes, now, lineNow))
        queue(piece.atMs, piece.bytes);
    if (responder_.hungUp() && master_ >= 0)
        hangUp();
}

void PtyMeter::run()
{
    char buffer[65536];
    bool blocked = false; // due bytes wait for room on the line
    while (running_) {
        qint64 timeoutUs = 50000;
        int master = -1;
        {
            std::lock_guard lock(mutex_);
            master = master_;
            // On the test clock the meter is woken when its time comes.
            if (!clock_ && !blocked && !out_.isEmpty())
                timeoutUs = std::clamp<qint64>(nextDueUs() - nowUs(), 0, 50000);
        }
        // Due bytes wait for room on the line (POLLOUT), not in a busy loop.
        pollfd fds[2] = { { master, short(POLLIN | (blocked ? POLLOUT : 0)), 0 }, { wake_[0], POLLIN, 0 } };
        const timespec timeout { time_t(timeoutUs / 1000000), long(timeoutUs % 1000000) * 1000 };
        // A signal leaves revents at 0 and the round goes on; other errors end the thread.
        if (::ppoll(fds, 2, &timeout, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            while (::read(wake_[0], buffer, sizeof buffer) > 0) { }
        std::lock_guard lock(mutex_);
        if (master_ >= 0 && (fds[0].revents & POLLIN)) {
            for (;;) {
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                onReceived(QByteArray(buffer, n), nowMs());
                // Told after the answers are queued, so that they are already known when the clock
                // counts the request as heard.
                if (clock_)
                    clock_->heard(n);
                if (master_ < 0)
                    break; // hung up
            }
        }
        blocked = false;
        while (master_ >= 0 && !out_.isEmpty() && out_.first().atMs <= nowMs()) {
            Outgoing& head = out_.first();
            const LineState lineNow = line();
            const double byteUs = paced_ ? lineNow.byteMicroseconds() : 0;
            qsizetype count = head.bytes.size();
            double startUs = 0;
            if (byteUs > 0) {
                // Only the bytes that could have crossed the line by now.
                startUs = std::max(lineFreeUs_, double(head.atMs) * 1000);
                // A start at 10000 µs, a time of 13500 and 1000 µs per byte allow 3 bytes. The
                // small addend keeps a quotient of 2.9999999 from being cut to 2.
                count = std::min<qsizetype>(count, qsizetype((double(nowUs()) - startUs) / byteUs + 1e-6));
                if (count <= 0)
                    break;
            }
            // Counted before the write, because the program can read the bytes as soon as they are
            // out. A short write is corrected below: 3 of 5 counts as 5 and then -2.
            if (clock_)
                clock_->wrote(count);
            const ssize_t n = std::max<ssize_t>(0, ::write(master_, head.bytes.constData(), size_t(count)));
            if (clock_ && n < count)
                clock_->wrote(n - count);
            if (n > 0) {
                // Counts on from the burst's start and not from now, so late wake-ups don't slow
                // the line.
                if (byteUs > 0)
                    lineFreeUs_ = startUs + double(n) * byteUs;
                events_.append({ nowMs(), false, head.bytes.left(n), lineNow });
                head.bytes.remove(0, n);
                if (head.bytes.isEmpty())
                    out_.removeFirst();
            }
            if (n < count) {
                blocked = true; // the driver is not reading; go on when the line has room
                break;
            }
        }
        // Bytes that wait for room keep the meter busy; otherwise it is idle until the next due
        // time, or for good after a hang-up.
        if (clock_) {
            if (blocked)
                clock_->meterBusy();
            else
                clock_->meterIdle(master_ >= 0 ? nextDueUs() : TestClock::Never);
        }
    }
}

} // namespace vorlix::metersim
