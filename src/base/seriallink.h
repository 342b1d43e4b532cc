#pragma once
// A serial line as the meter drivers see it: line settings, the two control
// lines, and exchanges of bytes that wait for data until a deadline. The
// exchange logic lives here once; an implementation only moves bytes
// (QSerialPort for real ports and pseudo-terminals, a scripted fake in tests).
//
// Meters answer whenever they like: every exchange first drops what is still
// waiting in the input (a late reply to an earlier command), so it cannot be
// taken for the reply to this one. A stop request from another thread ends
// any wait within a few milliseconds. The optional transcript keeps every
// byte sent, received and dropped, for support.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace vorlix
{

enum class SerialParity { None, Even, Odd };
enum class SerialStopBits { One, Two };

struct SerialTranscriptEntry {
    enum class Kind {
        Sent,
        Received,
        Dropped, // stale input before a command, bytes past the cap, bytes during a pause
    };
    Kind kind;
    qint64 atMs; // on the link's clock
    QByteArray bytes;
};

class SerialLink
{
public:
    virtual ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Each setting is applied on its own; one the device refuses (a
    // pseudo-terminal refuses parity and the control lines) is logged in
    // problems() and the link goes on.
    void setLine(int baud, int dataBits = 8, SerialParity parity = SerialParity::None,
        SerialStopBits stopBits = SerialStopBits::One);
    void setRts(bool on);
    void setDtr(bool on);

    // Drops stale input, writes the request (nothing when it is empty) and
    // collects what arrives until waitMs have passed. Keeps at most cap bytes;
    // the rest of the reply is dropped.
    QByteArray exchange(const QByteArray& request, int waitMs, int cap);
    // As exchange, but the wait ends once data has come and then nothing more
    // for quietMs, and in any case after limitMs.
    QByteArray exchangeUntilQuiet(const QByteArray& request, int quietMs, int limitMs, int cap);
    // As exchange, but a reply still coming in when waitMs have passed is read
    // on until nothing more comes for quietMs, and in any case until limitMs.
    QByteArray exchangeToReplyEnd(const QByteArray& request, int waitMs, int quietMs, int limitMs, int cap);
    // As exchangeUntilQuiet, for a reply of any length: the wait follows the
    // data. It ends once data has come and then nothing more for quietMs,
    // when nothing at all has come for silenceMs, or when cap bytes are in.
    QByteArray exchangeFollowingData(const QByteArray& request, int quietMs, int silenceMs, int cap);
    // Reads on after an exchange, sending and dropping nothing: when something
    // comes within waitMs, what comes until nothing more has come for quietMs
    // or cap bytes are in.
    QByteArray readOn(int waitMs, int quietMs, int cap);
    // Lets ms pass without sending; what arrives meanwhile is dropped.
    void pause(int ms);

    // Thread-safe. Ends the current and every later wait at once until cleared.
    void requestStop() { stop_.store(true); }
    void clearStop() { stop_.store(false); }
    bool stopRequested() const { return stop_.load(); }

    void setTranscriptEnabled(bool on) { transcriptOn_ = on; }
    const QList<SerialTranscriptEntry>& transcript() const { return transcript_; }
    // The error of the last exchange's write; empty when it went out.
    const QString& writeError() const { return writeError_; }
    // Refused settings and failed writes, one line each.
    const QStringList& problems() const { return problems_; }

    // The link's monotonic clock in milliseconds.
    virtual qint64 elapsedMs() const = 0;

protected:
    SerialLink() = default;

    // Device primitives. An apply returns false with *error set when refused.
    virtual bool applyBaudRate(int baud, QString* error) = 0;
    virtual bool applyDataBits(int bits, QString* error) = 0;
    virtual bool applyParity(SerialParity parity, QString* error) = 0;
    virtual bool applyStopBits(SerialStopBits stopBits, QString* error) = 0;
    virtual bool applyRts(bool on, QString* error) = 0;
    virtual bool applyDtr(bool on, QString* error) = 0;
    virtual bool writeBytes(const QByteArray& bytes, QString* error) = 0;
    // Whatever has arrived and not been taken yet; never blocks.
    virtual QByteArray takeAvailable() = 0;
    // Blocks until new data arrives or ms pass; true when data arrived.
    virtual bool waitForData(int ms) = 0;
    // A closed device ends every wait at once.
    virtual bool deviceOpen() const { return true; }

    void logProblem(const QString& text);

private:
    void record(SerialTranscriptEntry::Kind kind, const QByteArray& bytes);
    void dropStaleInput();
    bool send(const QByteArray& request);
    // Moves what has arrived into reply up to cap, dropping the rest; true when anything arrived.
    bool collect(QByteArray* reply, int cap);

    std::atomic<bool> stop_ { false };
    bool transcriptOn_ = false;
    QList<SerialTranscriptEntry> transcript_;
    QStringList problems_;
    QString writeError_;
};

} // namespace vorlix
