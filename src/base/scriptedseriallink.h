#pragma once
// A serial link without a device, for tests: a script of expected requests
// and the replies they get, on a clock of its own that moves only when the
// link waits. Thousands of exchanges run in no time and every timing rule
// (a reply that comes late, in pieces, or never) can be played exactly.

#include "base/seriallink.h"

#include <QList>

namespace vorlix
{

class ScriptedSerialLink : public SerialLink
{
public:
    struct Piece {
        int afterMs = 0; // after the end of the request
        QByteArray bytes;
    };

    ScriptedSerialLink() = default;

    // Steps are answered in order: once the bytes written since the last
    // answered step end with the next step's request, its pieces arrive.
    // Anything else meets silence.
    void expect(const QByteArray& request, const QList<Piece>& pieces);
    void expect(const QByteArray& request, const QByteArray& reply, int afterMs = 0)
    {
        expect(request, { Piece { afterMs, reply } });
    }
    // Bytes that arrive at a time of the link's clock, asked for or not.
    void arriveAt(qint64 atMs, const QByteArray& bytes);
    // Makes the named setting ("baud", "databits", "parity", "stopbits", "rts", "dtr") fail.
    void refuse(const QString& setting) { refused_.append(setting); }

    QByteArray written() const { return written_; }
    int stepsAnswered() const { return next_; }
    int baudRate() const { return baud_; }
    int dataBits() const { return dataBits_; }
    SerialParity parity() const { return parity_; }
    SerialStopBits stopBits() const { return stopBits_; }
    bool rts() const { return rts_; }
    bool dtr() const { return dtr_; }

    qint64 elapsedMs() const override { return now_; }

protected:
    bool applyBaudRate(int baud, QString* error) override;
    bool applyDataBits(int bits, QString* error) override;
    bool applyParity(SerialParity parity, QString* error) override;
    bool applyStopBits(SerialStopBits stopBits, QString* error) override;
    bool applyRts(bool on, QString* error) override;
    bool applyDtr(bool on, QString* error) override;
    bool writeBytes(const QByteArray& bytes, QString* error) override;
    QByteArray takeAvailable() override;
    bool waitForData(int ms) override;

private:
    struct Step {
        QByteArray request;
        QList<Piece> pieces;
    };
    struct Arrival {
        qint64 atMs;
        QByteArray bytes;
    };
    bool refusedSetting(const char* name, QString* error) const;
    void schedule(qint64 atMs, const QByteArray& bytes);
    // Moves arrivals due by now into the input.
    bool deliverDue();

    QList<Step> steps_;
    int next_ = 0;
    QByteArray pending_; // written since the last answered step
    QByteArray written_;
    QList<Arrival> arrivals_; // ordered by time
    QByteArray input_;
    qint64 now_ = 0;
    QStringList refused_;
    int baud_ = 0;
    int dataBits_ = 0;
    SerialParity parity_ = SerialParity::None;
    SerialStopBits stopBits_ = SerialStopBits::One;
    bool rts_ = false;
    bool dtr_ = false;
};

} // namespace vorlix
