#pragma once
// A simulated meter without a pseudo-terminal: the program's serial link
// itself answers by the meter's script, on a clock of its own that moves
// only when the link waits. No thread, no device: for runs by the thousand
// (fuzzing the download engine) where the pty's bytes add nothing.

#include "base/seriallink.h"
#include "responder.h"

namespace vorlix::metersim
{

class RuleLink : public SerialLink
{
public:
    explicit RuleLink(const QList<Rule>& script)
        : responder_(script)
    {
    }

    Responder& responder() { return responder_; }
    QByteArray written() const { return written_; }
    qint64 elapsedMs() const override { return now_; }

protected:
    bool applyBaudRate(int baud, QString*) override;
    bool applyDataBits(int bits, QString*) override;
    bool applyParity(SerialParity parity, QString*) override;
    bool applyStopBits(SerialStopBits stopBits, QString*) override;
    bool applyRts(bool, QString*) override { return true; }
    bool applyDtr(bool, QString*) override { return true; }
    bool writeBytes(const QByteArray& bytes, QString* error) override;
    QByteArray takeAvailable() override;
    bool waitForData(int ms) override;
    bool deviceOpen() const override { return !responder_.hungUp(); }

private:
    // Moves the pieces due by now into the input.
    void deliverDue();

    Responder responder_;
    LineState line_;
    QList<Responder::Piece> due_; // by time
    QByteArray input_;
    QByteArray written_;
    qint64 now_ = 0;
};

} // namespace vorlix::metersim
