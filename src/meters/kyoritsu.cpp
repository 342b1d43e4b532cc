/*
 * Identifies a Kyoritsu tester on a serial line, asks for its number of stored results and fetches
 * them one at a time. Identify has to succeed first: until Found is set, CountRecords and
 * ReadRecord return 0 without sending anything. Each exchange goes through SendCommand, which
 * frames the command and keeps the reply in the object. ReadRecord therefore returns only a
 * length; the record itself waits in the kept reply, where Body cuts it out for the decoder until
 * the next command is sent.
 */
#include "meters/kyoritsu.h"

#include "meters/kyoritsubody.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    constexpr char STX = 0x02;
    constexpr char ETX = 0x03;

    // Offsets count from 0 in the reply text, so a serial number at 12 with length 7 is bytes 12
    // to 18.
    struct ModelRow {
        int code;
        const char* match; // at byte 3 of the reply
        const char* alternative; // another text that also matches there, or null
        int nameLength;
        int serialFrom, serialLength;
    };

    // Tested in this order; the first match wins.
    const ModelRow modelTable[] = {
        { TKyoritsu::KEW6010B, "KEW6010B", nullptr, 8, 12, 7 },
        { TKyoritsu::KEW6016, "KEW6016", "KT65", 9, 13, 7 },
        { TKyoritsu::MODEL6050, "MODEL6050", nullptr, 9, 13, 7 },
        { TKyoritsu::KEW4106, "KEW4106", nullptr, 7, 10, 7 },
        { TKyoritsu::KEW3552BT, "KEW3552BT", nullptr, 9, 12, 8 },
        { TKyoritsu::KEW6024, "KEW6024", nullptr, 7, 11, 7 },
        { TKyoritsu::KEW6516BT, "KEW6516BT", nullptr, 9, 13, 7 },
    };

    // mid() shortens its result at the end of the reply, so a reply too short for the text
    // compares unequal instead of being read past its end.
    bool textAt(const QByteArray& reply, int at, const char* text)
    {
        const QByteArray wanted(text);
        return reply.mid(at, wanted.size()) == wanted;
    }

} // namespace

// Elements 4 to 7 become Timeouts[0] to [3]; the wait after "QD" is thus meterTimeouts[4].
TKyoritsu::TKyoritsu(const std::array<int, 8>& meterTimeouts)
    : TMeter(256, ModelNone, 3)
    , Timeouts { meterTimeouts[4], meterTimeouts[5], meterTimeouts[6], meterTimeouts[7] }
{
}

quint8 TKyoritsu::ByteSum(const QByteArray& bytes, int count)
{
    quint8 sum = 0;
    for (int i = 0; i < count && i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

// For "QD" the sum is 0x51 + 0x44 = 0x95, so the frame is STX, "QD95", ETX. The padding keeps a
// small sum at two digits: 0x0A is sent as "0A".
QByteArray TKyoritsu::BuildFrame(const QByteArray& command)
{
    return STX + command
        + QByteArray::number(ByteSum(command, int(command.size())), 16).toUpper().rightJustified(2, '0')
        + ETX;
}

quint8 TKyoritsu::FrameChecksum(const QByteArray& frame)
{
    const qsizetype n = frame.size();
    if (n < 5 || frame.at(0) != STX || frame.at(n - 1) != ETX)
        return 0;
    // Only upper-case letters are hex digits here; anything else counts with its own code.
    auto digit = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return int(quint8(c));
    };
    return quint8(digit(frame.at(n - 3)) * 16 + digit(frame.at(n - 2)));
}

bool TKyoritsu::CheckFrame(const QByteArray& frame)
{
    const qsizetype n = frame.size();
    if (n < 5 || frame.at(0) != STX || frame.at(n - 1) != ETX)
        return false;
    // n - 4 leaves out STX, the two digits and ETX. A sum of 0 is refused because FrameChecksum
    // also returns 0 for something that is no frame.
    const quint8 checksum = FrameChecksum(frame);
    return ByteSum(frame.mid(1), int(n - 4)) == checksum && checksum != 0;
}

QByteArray TKyoritsu::RecordCommand(int index)
{
    // Index 7 gives "QM007" and 1234 gives "QM1234". A negative number is not padded, since the
    // zeros would land before its sign.
    const QByteArray digits = QByteArray::number(index);
    return "QM" + (index >= 0 ? digits.rightJustified(3, '0') : digits);
}

int TKyoritsu::SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs)
{
    // Kept so that the decoder's problem lines can name the command whose reply they concern.
    LastCommand = command;
    return KeepReply(port.exchange(BuildFrame(command), timeoutMs, ReplyCap()));
}

bool TKyoritsu::Identify(SerialLink& port)
{
    port.setLine(9600, 8, SerialParity::None, SerialStopBits::One);
    // Cleared before the exchange, so a failed attempt cannot leave the model of an earlier tester
    // in force.
    ModelCode = ModelNone;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    SendCommand(port, "QD", Timeouts[0]);
    if (!CheckFrame(Reply())) {
        AddProblem("QD", ReplyLength == 0 ? LoadStr(92620) : LoadStr(92629));
        return false;
    }
    const QByteArray text = ReplyText();
    for (const ModelRow& row : modelTable) {
        if (!textAt(text, 3, row.match) && !(row.alternative && textAt(text, 3, row.alternative)))
            continue;
        Found = true;
        ModelCode = row.code;
        ModelName = MeterText(text.mid(3, row.nameLength));
        SerialNumber = MeterText(text.mid(row.serialFrom, row.serialLength));
        return true;
    }
    AddProblem("QD", LoadStr(92621));
    return false;
}

int TKyoritsu::CountRecords(SerialLink& port)
{
    if (!Found)
        return 0;
    SendCommand(port, "QN", Timeouts[1]);
    const QByteArray text = ReplyText();
    if (text.size() <= 6) {
        AddProblem("QN", LoadStr(92630).arg(text.size()));
        return 0;
    }
    const QByteArray digits = text.mid(3, text.size() - 6);
    bool ok = false;
    // isInteger goes first because toInt alone would accept surrounding spaces. When it fails, ok
    // stays false and the problem line below is written.
    const int count = KyoritsuBody::isInteger(digits) ? digits.toInt(&ok, 10) : 0;
    if (!ok) {
        AddProblem("QN", LoadStr(92631).arg(MeterText(digits)));
        return 0;
    }
    return count;
}

int TKyoritsu::ReadRecord(SerialLink& port, int index)
{
    if (!Found)
        return 0;
    const QByteArray command = RecordCommand(index);
    SendCommand(port, command, Timeouts[2]);
    // This range test relies on the model codes being consecutive, 101 to 107.
    const bool known = ModelCode >= KEW6010B && ModelCode <= KEW6516BT;
    if (known && ReplyLength > 3 && CheckFrame(Reply()))
        return ReplyLength;
    AddProblem(command, ReplyLength == 0 ? LoadStr(92620) : LoadStr(92629));
    return 0;
}

QByteArray TKyoritsu::Body() const
{
    const QByteArray text = ReplyText();
    // Three bytes go at each end, so a 7-byte reply has a body of one byte. Body position 1 is
    // byte 3 of the reply.
    return text.size() < 7 ? QByteArray() : text.mid(3, text.size() - 6);
}

} // namespace vorlix
