#include "base/qtseriallink.h"

namespace vorlix
{

QtSerialLink::QtSerialLink(const QString& portName)
{
    port_.setPortName(portName);
    clock_.start();
}

QtSerialLink::~QtSerialLink()
{
    close();
}

bool QtSerialLink::open(QString* error)
{
    if (port_.isOpen())
        return true;
    if (port_.open(QIODevice::ReadWrite))
        return true;
    if (error)
        *error = port_.errorString();
    port_.clearError();
    return false;
}

void QtSerialLink::close()
{
    if (port_.isOpen())
        port_.close();
}

bool QtSerialLink::result(bool ok, QString* error)
{
    if (!ok) {
        if (error)
            *error = port_.isOpen() ? port_.errorString() : QStringLiteral("port not open");
        port_.clearError();
    }
    return ok;
}

bool QtSerialLink::applyBaudRate(int baud, QString* error)
{
    return result(port_.setBaudRate(baud), error);
}

bool QtSerialLink::applyDataBits(int bits, QString* error)
{
    if (bits < 5 || bits > 8) {
        *error = QStringLiteral("not 5 to 8");
        return false;
    }
    return result(port_.setDataBits(QSerialPort::DataBits(bits)), error);
}

bool QtSerialLink::applyParity(SerialParity parity, QString* error)
{
    const QSerialPort::Parity p = parity == SerialParity::Even ? QSerialPort::EvenParity
        : parity == SerialParity::Odd                          ? QSerialPort::OddParity
                                                               : QSerialPort::NoParity;
    return result(port_.setParity(p), error);
}

bool QtSerialLink::applyStopBits(SerialStopBits stopBits, QString* error)
{
    return result(
        port_.setStopBits(stopBits == SerialStopBits::Two ? QSerialPort::TwoStop : QSerialPort::OneStop),
        error);
}

bool QtSerialLink::applyRts(bool on, QString* error)
{
    return result(port_.setRequestToSend(on), error);
}

bool QtSerialLink::applyDtr(bool on, QString* error)
{
    return result(port_.setDataTerminalReady(on), error);
}

bool QtSerialLink::writeBytes(const QByteArray& bytes, QString* error)
{
    if (!port_.isOpen()) {
        *error = QStringLiteral("port not open");
        return false;
    }
    if (port_.write(bytes) != bytes.size())
        return result(false, error);
    // Nothing runs an event loop here: push the bytes out before waiting for the reply.
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(2000))
            return result(false, error);
    return true;
}

QByteArray QtSerialLink::takeAvailable()
{
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

bool QtSerialLink::waitForData(int ms)
{
    if (!port_.isOpen() || lost_)
        return false;
    const bool got = port_.waitForReadyRead(ms);
    if (!got) {
        // An adapter pulled out or a meter's pty closed (reads fail at once):
        // no later wait can bring data. A time-out is no fault of the port.
        const QSerialPort::SerialPortError error = port_.error();
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && !lost_) {
            lost_ = true;
            logProblem(QStringLiteral("Device lost: %1").arg(port_.errorString()));
        }
        port_.clearError();
    }
    return got;
}

} // namespace vorlix
