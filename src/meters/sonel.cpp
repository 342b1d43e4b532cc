/*
 * Recognises a Sonel meter on a serial port, then asks it for the number of stored records and for
 * single memory cells. Identify tries one group of line settings after another, and its steps
 * share ModelCode, ModelName, SerialNumber and Found. The count and cell calls choose their
 * commands and waits by ModelCode, so Identify has to succeed first. Commands go out through
 * SendCommand, which keeps the command and its reply in members; checks and decoders read them
 * there, so a reply has to be used before the next command is sent.
 */
#include "meters/sonel.h"

#include "shell/messages.h"

namespace vorlix
{

namespace
{

    // Text that begins with prefix gives code, and the serial number is cut from the same text.
    // "MIC-1000" has 8 characters, so position 9 is the one right after it; for "OR-1" position 6
    // skips one character.
    struct TesterModel {
        const char* prefix;
        int code;
        int serialFrom; // 1-based position in the reply text
        int serialLength;
    };

    // Compared in this order; the first prefix that matches wins.
    constexpr TesterModel Testers[] = {
        { "MIC-1000", 6, 9, 5 },
        { "MIC-2500", 7, 9, 5 },
        { "MIE-500", 9, 8, 5 },
        { "MRP-120", 10, 8, 5 },
        { "MRP-200", 5, 8, 5 },
        { "OR-1", 19, 6, 4 },
    };

    struct CountStep {
        QByteArray payload;
        int waitMs;
    };

} // namespace

TSonel::TSonel()
    : TMeter(ReplyMax + 1, 0, 2)
{
}

int TSonel::SendCommand(SerialLink& port, const QByteArray& command, int waitMs)
{
    // Stored before the exchange, so that a problem raised after silence can still name the
    // command that got no answer.
    LastCommand = command;
    return KeepReply(port.exchange(command, waitMs, ReplyCap()));
}

// Polynomial 0x1021, start value 0, highest bit first: the text "123456789" gives 0x31C3. Because
// the start value is 0, a run of zero bytes gives 0 whatever its length, which CheckCrc and
// CountInBank have to allow for.
quint16 TSonel::Crc16(const char* bytes, qsizetype length)
{
    quint16 crc = 0;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint16(quint8(bytes[i]) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray TSonel::AppendCrc(const QByteArray& command)
{
    const quint16 crc = Crc16(command);
    // A CRC of 0x31C3 goes out as C3, then 31.
    return command + char(crc & 0xFF) + char(crc >> 8);
}

bool TSonel::CheckCrc(const char* bytes, qsizetype length)
{
    if (length < 2)
        return false;
    // Without the quint8 a low byte of 0x80 or more could be sign-extended and overwrite the high
    // byte with ones.
    const quint16 stored = quint16(quint8(bytes[length - 2]) | (quint8(bytes[length - 1]) << 8));
    // A CRC of 0 is refused even when it agrees; otherwise a reply made of zero bytes would pass.
    return stored != 0 && stored == Crc16(bytes, length - 2);
}

QByteArray TSonel::Lxp2Query()
{
    return AppendCrc(QByteArray("**1") + QByteArray(11, '\0'));
}

// Types 0 and 1 are the ones DecodePAT10 sets in StructLevel for bank and cell.
QString TSonel::GetLevelName(int type, int number)
{
    // untranslated from here: the names are stored with the transfer
    return LevelName(type, number,
        { { -1, QStringLiteral("Wyniki pomiarów") }, { 0, QStringLiteral("Bank") },
            { 1, QStringLiteral("Komórka") } },
        u"");
    // untranslated to here
}

// Forgets the recognition only. LastCommand and the kept reply stay, because Identify still
// reports LastCommand after a failed search.
void TSonel::ClearState()
{
    ModelCode = 0;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
}

bool TSonel::Identify(SerialLink& port)
{
    // A driver lives for a whole download run: what an earlier port held
    // must not make this one look recognised without a byte sent.
    ClearState();
    StepLuxmeters(port);
    if (ModelCode == 0)
        StepTesters(port);
    if (ModelCode == 0)
        StepMultiFunction(port);
    // An OR-1 (19) passes through this step too. The step drops Found and sets it again only for a
    // reply with a semicolon; a reply under 7 characters also sets the code to 0, which lets the
    // PAT-10 step run.
    if (ModelCode == 0 || ModelCode == 19)
        StepUnknownType(port);
    if (ModelCode == 0)
        StepPat10(port);
    if (!Found)
        AddProblem(LastCommand, LoadStr(92661));
    return Found;
}

bool TSonel::StepLuxmeters(SerialLink& port)
{
    port.setLine(9600, 8, SerialParity::None, SerialStopBits::Two);
    port.setRts(false);
    port.setDtr(false);
    ClearState();
    SendCommand(port, QByteArray(1, '\x11'), 200);
    if (ReplyText().startsWith("\xAA\xDD")) {
        ModelCode = 16;
        ModelName = QStringLiteral("Sonel LXP-1");
        SerialNumber = QStringLiteral("HD450");
        Found = true;
    }
    // Asked even after an LXP-1 answer: a meter answering both is an LXP-2.
    SendCommand(port, Lxp2Query(), 200);
    if (ReplyText().startsWith("**1")) {
        ModelCode = 17;
        ModelName = QStringLiteral("Sonel LXP-2");
        SerialNumber = QStringLiteral("BRAK");
        Found = true;
    }
    return Found;
}

void TSonel::StepTesters(SerialLink& port)
{
    port.setLine(2400, 8, SerialParity::Even, SerialStopBits::One);
    port.setRts(false);
    port.setDtr(true);
    ClearState();
    SendCommand(port, "V\r", 300);
    SendCommand(port, "V3:", 300);
    const QString text = MeterText(ReplyText());
    // Set early for the row that returns from the loop; when no prefix matches, the ClearState at
    // the end takes it back.
    Found = true;
    for (const TesterModel& model : Testers) {
        const QLatin1String prefix(model.prefix);
        if (!text.startsWith(prefix))
            continue;
        ModelCode = model.code;
        ModelName = text.left(prefix.size());
        // The table counts from 1 and mid from 0: a MIC-2500 serial is mid(8, 5), characters 9 to
        // 13.
        SerialNumber = text.mid(model.serialFrom - 1, model.serialLength);
        return;
    }
    ClearState();
}

void TSonel::StepMultiFunction(SerialLink& port)
{
    port.setLine(19200, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(false);
    port.setDtr(true);
    ClearState();
    SendCommand(port, "V\r", 300);
    SendCommand(port, "V3:", 300);
    Found = true;
    QString text = MeterText(ReplyText());
    if (text.startsWith(QLatin1String("MPI511"))) {
        ModelCode = 12;
        ModelName = QStringLiteral("MPI511");
        SerialNumber = text.mid(6, 5);
        return;
    }
    port.setLine(115200, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(false);
    port.setDtr(true);
    // Needed for more than the new speed: it withdraws the Found set before the MPI511 test, so
    // that no match below leaves the meter unrecognised.
    ClearState();
    SendCommand(port, QByteArray::fromHex("01560209"), 300);
    text = MeterText(ReplyText());
    for (const auto& [name, code] : { std::pair { "MRU200", 13 }, std::pair { "MPI520", 14 } }) {
        if (!text.startsWith(QLatin1String(name)))
            continue;
        ModelCode = code;
        ModelName = QLatin1String(name);
        SerialNumber = text.mid(6, 5);
        Found = true;
        return;
    }
}

void TSonel::StepUnknownType(SerialLink& port)
{
    port.setLine(115200, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(false);
    port.setDtr(true);
    // ModelCode is left alone here, unlike in the other steps, so a 19 from StepTesters survives
    // unless the reply is too short.
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    SendCommand(port, "n", 300);
    const QString text = MeterText(ReplyText());
    if (text.size() < 7) {
        ModelCode = 0;
        return;
    }
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return;
    Found = true;
    // The text "AB12345;x" gives the serial number "SN:AB12345".
    SerialNumber = QStringLiteral("SN:") + text.left(semicolon);
    ModelName = QStringLiteral("Typ nieznany");
    SendCommand(port, "s", 200);
    if (ReplyText().startsWith('G'))
        SendCommand(port, "V3:", 500);
}

void TSonel::StepPat10(SerialLink& port)
{
    port.setLine(115200, 8, SerialParity::Even, SerialStopBits::One);
    port.setRts(false);
    port.setDtr(false);
    ClearState();
    SendCommand(port, "V3:", 300);
    const QString text = MeterText(ReplyText());
    if (!text.startsWith(QLatin1String("PAT-10")))
        return;
    ModelCode = 20;
    ModelName = QStringLiteral("Sonel PAT-10");
    // mid(7, 5) takes characters 8 to 12, so the text needs at least 12 of them.
    SerialNumber = text.size() > 11 ? text.mid(7, 5) : QStringLiteral("BRAK");
    Found = true;
}

// Sends the model's commands in order and takes the count from the reply to the last one. Only the
// PAT-10 command carries the bank; the other models ignore the argument.
int TSonel::CountInBank(SerialLink& port, int bank)
{
    if (!Found)
        return 0;
    QList<CountStep> steps;
    int minLength = 4; // more than 3 bytes
    switch (ModelCode) {
    case 5:
        steps = { { QByteArray::fromHex("6F4000"), 200 }, { QByteArray::fromHex("4EFD25FBAF16"), 200 },
            { "O", 3000 } };
        break;
    case 6:
        steps = { { QByteArray::fromHex("6FFC02"), 200 } };
        break;
    case 7:
    case 9:
        steps = { { "O", 1500 } };
        break;
    case 10:
        steps = { { "O", 1000 } };
        break;
    case 20:
        steps = { { QByteArray("O") + char(bank), 400 } };
        minLength = 3;
        break;
    default:
        return 0;
    }
    for (const CountStep& step : steps)
        SendCommand(port, AppendCrc(step.payload), step.waitMs);
    // An empty PAT-10 bank answers the count 0, whose CRC is 0 too: not damaged.
    if (ModelCode == 20 && ReplyLength == 3 && ReplyBuffer.left(3) == QByteArray(3, '\0'))
        return 0;
    // The minimum is the count plus 2 CRC bytes: 2 + 2 in general, 1 + 2 for the PAT-10.
    if (ReplyLength < minLength || !CheckCrc(ReplyBuffer.constData(), ReplyLength)) {
        AddProblem(LastCommand, ReplyLength == 0 ? LoadStr(92620) : LoadStr(92662));
        return 0;
    }
    // Low byte first: 2C 01 gives 44 + 256 = 300. A PAT-10 count is one byte, at most 255.
    return ModelCode == 20 ? At(0) : At(0) | (At(1) << 8);
}

// Bank 2, cell 3 is address 515 (0x0203) and goes out as "D", 03, 02 and the CRC, so the cell
// precedes the bank.
QByteArray TSonel::CellCommand(int address)
{
    return AppendCrc(QByteArray("D") + char(address & 0xFF) + char((address >> 8) & 0xFF));
}

// The wait in ms for one cell; -1 marks a model without a cell command, which ReadCell then never
// asks.
int TSonel::CellWait() const
{
    switch (ModelCode) {
    case 5:
    case 6:
    case 9:
    case 10:
        return 30;
    case 7:
    case 20:
        return 100;
    default:
        return -1;
    }
}

int TSonel::ReadCell(SerialLink& port, int address)
{
    KeepReply(QByteArray()); // no stale cell for DecodeRecord when nothing is asked
    int result = 0;
    // Only silence is asked again: a damaged reply would come back damaged.
    for (int tries = 0; ReplyLength == 0 && tries < RetryCount; ++tries) {
        if (!Found || CellWait() < 0)
            continue;
        SendCommand(port, CellCommand(address), CellWait());
        if (ReplyLength > 3 && CheckCrc(ReplyBuffer.constData(), ReplyLength))
            result = ReplyLength;
    }
    // A model that was not asked returns 0 without a problem. After a question, an empty reply and
    // a damaged one get different messages.
    if (Found && CellWait() >= 0 && result == 0)
        AddProblem(LastCommand, ReplyLength == 0 ? LoadStr(92620) : LoadStr(92663));
    return result;
}

} // namespace vorlix
