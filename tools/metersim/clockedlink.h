#pragma once
// The program's serial link to a simulated meter on the test clock: the real
// QSerialPort on the pseudo-terminal, whose waits move the shared clock
// instead of passing real time.

#include "base/qtseriallink.h"
#include "testclock.h"

#include <memory>

namespace vorlix::metersim
{

class ClockedLink : public QtSerialLink
{
public:
    ClockedLink(const QString& portName, std::shared_ptr<TestClock> clock);

    qint64 elapsedMs() const override { return clock_->nowUs() / 1000; }

protected:
    bool writeBytes(const QByteArray& bytes, QString* error) override;
    QByteArray takeAvailable() override;
    bool waitForData(int ms) override;

private:
    // Waits for the meter to answer what it heard, then takes all it wrote.
    void sync();

    std::shared_ptr<TestClock> clock_;
    QByteArray inbox_;
};

} // namespace vorlix::metersim
