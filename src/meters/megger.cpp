#include "meters/megger.h"

#include "shell/messages.h"

namespace vorlix
{

TMegger::TMegger(const std::array<int, 8>& meterTimeouts, std::function<void(const QString&)> showText)
    : TMeter(1024, 0, 3)
    , Timeouts { meterTimeouts[0], meterTimeouts[3], meterTimeouts[2], meterTimeouts[3] }
    , ShowText(std::move(showText))
{
}

int TMegger::SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs)
{
    LastCommand = command;
    return KeepReply(port.exchange(command, timeoutMs, ReplyCap()));
}

bool TMegger::Identify(SerialLink& port)
{
    ModelCode = 0;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    port.setLine(19200, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(true);
    if (SendCommand(port, "i", Timeouts[0]) <= 0) {
        AddProblem("i", LoadStr(92620));
        return false;
    }
    const QStringList lines = ReplyLines();
    if (ShowText)
        ShowText(lines.join(QStringLiteral("\r\n")));
    // The model is on the first line and the serial on the second, whenever they are there.
    if (lines.size() >= 1)
        ModelName = TrimControls(
            ReplaceFirst(lines.at(0), QStringLiteral("Instrument type: "), QStringLiteral("Typ: ")));
    if (lines.size() >= 2)
        SerialNumber = TrimControls(
            ReplaceFirst(lines.at(1), QStringLiteral("Serial number: "), QStringLiteral("SN: ")));
    if (ModelName.contains(QLatin1String("MFT1835")))
        ModelCode = 1;
    else if (ModelName.contains(QLatin1String("MFT1845")))
        ModelCode = 2;
    Found = ModelCode != 0;
    if (!Found)
        AddProblem("i", LoadStr(92621));
    return Found;
}

int TMegger::ReadResult(SerialLink& port, int next)
{
    AllResultsDownloaded = false;
    if (!Found)
        return 0;
    const QByteArray command = next == 0 ? "d" : "n";
    // A long report (RCD Auto, about 280 bytes) outlasts the wait at 19200 baud: read it to its end.
    LastCommand = command;
    const int waitMs = next == 0 ? Timeouts[1] : Timeouts[2];
    QByteArray reply
        = port.exchangeToReplyEnd(command, waitMs, ReportQuietMs, waitMs + ReportLimitMs, ReplyCap());
    // A late reply (a busy adapter, a radio link) is waited for before the
    // meter counts as gone; a pause inside a report does not end it, or its
    // rest would come as the head of the next one.
    if (reply.isEmpty())
        reply = port.readOn(ReportLimitMs, ReportQuietMs, ReplyCap());
    while (!reply.isEmpty() && !ReportComplete(reply) && reply.size() < ReplyCap()) {
        const QByteArray rest
            = port.readOn(IncompleteReportWaitMs, ReportQuietMs, ReplyCap() - int(reply.size()));
        if (rest.isEmpty())
            break;
        reply += rest;
    }
    if (KeepReply(reply) <= 0)
        return 0;
    if (ReplyText().contains("All results downloaded")) {
        AllResultsDownloaded = true;
        return 0;
    }
    return ReplyLength;
}

int TMegger::EndSession(SerialLink& port)
{
    port.pause(2 * Timeouts[2]);
    SendCommand(port, "x", Timeouts[3]);
    return 0;
}

} // namespace vorlix
