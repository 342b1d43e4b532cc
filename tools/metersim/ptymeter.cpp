#include "ptymeter.h"

#include <algorithm>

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
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return fail("open slave");
    // A meter line carries bytes, not text: no echo, no CR/LF translation.
    termios tio {};
    if (tcgetattr(slave_, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(slave_, TCSANOW, &tio);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail("pipe2");
    start_ = std::chrono::steady_clock::now();
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
}

void PtyMeter::stop()
{
    if (running_.exchange(false)) {
        const char c = 0;
        [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    }
    if (thread_.joinable())
        thread_.join();
    for (int* fd : { &master_, &slave_, &wake_[0], &wake_[1] }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

qint64 PtyMeter::nowUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

qint64 PtyMeter::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

void PtyMeter::addRule(const Rule& rule)
{
    std::lock_guard lock(mutex_);
    rules_.append(rule);
}

void PtyMeter::send(const QByteArray& bytes)
{
    {
        std::lock_guard lock(mutex_);
        queue(nowMs(), bytes);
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

void PtyMeter::queue(qint64 atMs, const QByteArray& bytes)
{
    const auto at = std::upper_bound(
        out_.begin(), out_.end(), atMs, [](qint64 t, const Outgoing& o) { return t < o.atMs; });
    out_.insert(at, { atMs, bytes });
}

void PtyMeter::queueReply(const Rule& rule, qint64 now)
{
    const qint64 first = now + rule.delayMs;
    if (rule.reply.isEmpty())
        return;
    if (rule.streamMs > 0) {
        for (int t = 0; t < rule.streamMs; t += 10)
            queue(first + t, rule.reply);
    } else if (rule.chunkSize > 0) {
        for (qsizetype i = 0, k = 0; i < rule.reply.size(); i += rule.chunkSize, ++k)
            queue(first + k * rule.chunkGapMs, rule.reply.mid(i, rule.chunkSize));
    } else {
        queue(first, rule.reply);
    }
}

void PtyMeter::onReceived(const QByteArray& bytes, qint64 now)
{
    const LineState lineNow = line();
    events_.append({ now, true, bytes, lineNow });
    received_ += bytes;
    // The pty hands the request over at once; a real line takes its bytes' time.
    if (paced_)
        now += qint64(bytes.size() * lineNow.byteMicroseconds() / 1000.0 + 0.5);
    auto listening = [&](const Rule& rule) {
        return (rule.baud == 0 || rule.baud == lineNow.baud)
            && (rule.stopBits == 0 || rule.stopBits == (lineNow.twoStopBits ? 2 : 1));
    };
    // Byte by byte, so that two requests in one read are both answered.
    for (char c : bytes) {
        pending_ += c;
        for (Rule& rule : rules_) {
            if (rule.times == 0 || rule.request.isEmpty() || !pending_.endsWith(rule.request)
                || !listening(rule))
                continue;
            queueReply(rule, now);
            if (rule.times > 0)
                --rule.times;
            pending_.clear();
            break;
        }
    }
}

void PtyMeter::run()
{
    char buffer[65536];
    while (running_) {
        qint64 timeoutUs = 50000;
        bool wantWrite = false;
        {
            std::lock_guard lock(mutex_);
            if (!out_.isEmpty()) {
                double dueUs = double(out_.first().atMs) * 1000;
                if (paced_)
                    dueUs = std::max(dueUs, lineFreeUs_ + line().byteMicroseconds());
                const qint64 wait = qint64(dueUs) - nowUs();
                wantWrite = wait <= 0;
                // Due bytes wait for room on the line (POLLOUT), not in a busy loop.
                timeoutUs = wantWrite ? 50000 : std::clamp<qint64>(wait, 0, 50000);
            }
        }
        pollfd fds[2]
            = { { master_, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0 }, { wake_[0], POLLIN, 0 } };
        const timespec timeout { time_t(timeoutUs / 1000000), long(timeoutUs % 1000000) * 1000 };
        if (::ppoll(fds, 2, &timeout, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN)
            while (::read(wake_[0], buffer, sizeof buffer) > 0) { }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                std::lock_guard lock(mutex_);
                onReceived(QByteArray(buffer, n), nowMs());
            }
        }
        std::lock_guard lock(mutex_);
        while (!out_.isEmpty() && out_.first().atMs <= nowMs()) {
            Outgoing& head = out_.first();
            const LineState lineNow = line();
            const double byteUs = paced_ ? lineNow.byteMicroseconds() : 0;
            qsizetype count = head.bytes.size();
            double startUs = 0;
            if (byteUs > 0) {
                // Only the bytes that could have crossed the line by now.
                startUs = std::max(lineFreeUs_, double(head.atMs) * 1000);
                count = std::min<qsizetype>(count, qsizetype((double(nowUs()) - startUs) / byteUs));
                if (count <= 0)
                    break;
            }
            const ssize_t n = ::write(master_, head.bytes.constData(), size_t(count));
            if (n <= 0)
                break; // the driver is not reading; try again when the line has room
            if (byteUs > 0)
                lineFreeUs_ = startUs + double(n) * byteUs;
            events_.append({ nowMs(), false, head.bytes.left(n), lineNow });
            head.bytes.remove(0, n);
            if (head.bytes.isEmpty())
                out_.removeFirst();
        }
    }
}

} // namespace vorlix::metersim
