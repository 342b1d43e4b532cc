#include "meters/htitalia.h"

#include "shell/messages.h"

namespace vorlix
{

const QByteArray THtitalia::IdentifyRequest = QByteArray::fromHex("010549a70a04");

THtitalia::THtitalia()
    : TMeter(256, ModelNone, 3)
{
}

int THtitalia::SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs)
{
    return KeepReply(port.exchange(command, timeoutMs, ReplyCap()));
}

bool THtitalia::Identify(SerialLink& port)
{
    // The tester's event characters (XON 0x11, EOF 0x26) change nothing in
    // what is read, so only the line itself is set.
    port.setLine(57600, 8, SerialParity::None, SerialStopBits::One);
    port.setDtr(false);
    ModelCode = ModelNone;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    const int length = SendCommand(port, IdentifyRequest, 200);
    if (length < 20) {
        AddProblem(IdentifyRequest, length == 0 ? LoadStr(92620) : LoadStr(92628).arg(length));
        return false;
    }
    // The reply is read as text: it ends at its first zero byte.
    const QByteArray text = ReplyText();
    const QByteArray model = text.mid(3, 8);
    if (model != "MACROTG3") {
        AddProblem(IdentifyRequest, LoadStr(92621));
        return false;
    }
    Found = true;
    ModelCode = ModelMacrotestG3;
    ModelName = MeterText(model);
    SerialNumber = MeterText(text.mid(12, 7));
    return true;
}

} // namespace vorlix
