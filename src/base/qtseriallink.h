#pragma once
// The serial link over QSerialPort: real ports and pseudo-terminals alike.
// Blocking use on the thread that created it (the download thread); the
// waits are QSerialPort's own waits for data.

#include "base/seriallink.h"

#include <QElapsedTimer>
#include <QSerialPort>

namespace vorlix
{

class QtSerialLink : public SerialLink
{
public:
    // portName: a system name ("ttyUSB0", "COM3") or a path ("/dev/pts/4").
    explicit QtSerialLink(const QString& portName);
    ~QtSerialLink() override;

    bool open(QString* error);
    void close();
    bool isOpen() const { return port_.isOpen(); }
    QString portName() const { return port_.portName(); }

    qint64 elapsedMs() const override { return clock_.elapsed(); }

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
    bool deviceOpen() const override { return port_.isOpen() && !lost_; }

private:
    bool result(bool ok, QString* error);

    QSerialPort port_;
    QElapsedTimer clock_;
    bool lost_ = false; // the device went away: every wait ends at once
};

} // namespace vorlix
