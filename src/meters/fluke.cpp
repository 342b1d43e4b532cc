/*
 * Recognises the tester on the serial line and downloads its stored results. Identify must succeed
 * first: ReadMemory returns at once without Found, and ModelCode chooses the layout by which it
 * cuts the reply into Results. Both send through SendCommand and break the reply text into fields
 * with SplitFields. What goes wrong is recorded with AddProblem next to the command that caused
 * it.
 */
#include "meters/fluke.h"

#include "shell/messages.h"

namespace vorlix
{

namespace
{

    const QByteArray IdCommand = "~ID\r";
    const QByteArray MemoryCommand = "~QD 2\r";
    const QByteArray EndCommand = "x";

    bool isBlank(char c)
    {
        return c >= 1 && c <= 32;
    }

} // namespace

TFluke::TFluke()
    : TMeter(ReplyBufferSize, 0, 3)
{
}

QList<QByteArray> TFluke::SplitFields(const QByteArray& text)
{
    QList<QByteArray> fields;
    const qsizetype n = text.size();
    qsizetype p = 0;
    // Past the end this gives a zero byte, which isBlank rejects, so the blank-skipping loops stop
    // there without a bounds check. A zero byte between fields ends the split too.
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : '\0'; };
    while (isBlank(at(p)))
        ++p;
    while (p < n && at(p) != '\0') {
        QByteArray field;
        if (at(p) == '"') {
            ++p;
            while (p < n) {
                if (at(p) == '"') {
                    if (at(p + 1) != '"') {
                        ++p;
                        break;
                    }
                    ++p; // "" stands for one quote
                }
                field += at(p);
                ++p;
            }
        } else {
            const qsizetype start = p;
            while (p < n && at(p) != ',' && uchar(at(p)) > 32)
                ++p;
            field = text.mid(start, p - start);
        }
        fields.append(field);
        while (isBlank(at(p)))
            ++p;
        // One comma is consumed per field, so "1,,2" gives "1", an empty field and "2". A comma
        // that is the last byte would end the loop before its empty field was added, hence the
        // extra append.
        if (at(p) == ',') {
            if (p + 1 >= n)
                fields.append(QByteArray());
            ++p;
            while (isBlank(at(p)))
                ++p;
        }
    }
    return fields;
}

qint32 TFluke::HexField(const QByteArray& field, bool* ok)
{
    // The digit check comes first because toUInt would also take a "0x" prefix. "FFFFFFFF" parses
    // as unsigned and becomes -1 in the cast.
    bool good = !field.isEmpty() && field.size() <= 8
        && std::all_of(field.begin(), field.end(), [](char c) { return std::isxdigit(uchar(c)); });
    const quint32 value = good ? field.toUInt(&good, 16) : 0;
    if (ok)
        *ok = good;
    return good ? qint32(value) : 0;
}

int TFluke::SendCommand(SerialLink& port, const QByteArray& command, int)
{
    // The meter's own pace decides: the reply is complete once it stops growing,
    // however long it has been coming.
    return KeepReply(port.exchangeFollowingData(command, PollQuietMs, PollLimitMs, ReplyCap()));
}

bool TFluke::Identify(SerialLink& port)
{
    ModelCode = 0;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    port.setLine(9600, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(true);
    if (SendCommand(port, IdCommand, Timeouts[0]) <= 0) {
        AddProblem(IdCommand, LoadStr(92620));
        return false;
    }
    const QList<QByteArray> f = SplitFields(ReplyText());
    // Fields 1 and 2 join to a name such as "FLUKE 1654B". A shorter reply leaves the name empty
    // and ends in the unrecognised branch below.
    if (f.size() >= 4)
        ModelName = MeterText(f.at(1)) + QLatin1Char(' ') + MeterText(f.at(2));
    if (f.size() >= 6)
        SerialNumber = MeterText(f.at(3)) + QStringLiteral(" SN:") + MeterText(f.at(4));
    if (ModelName.contains(QLatin1String("FLUKE 1654B"))
        || ModelName.contains(QLatin1String("AMPROBE Telaris-ProInstall-200"))) {
        ModelCode = 1;
        Found = true;
    } else if (ModelName.contains(QLatin1String("FLUKE 1664FC"))) {
        ModelCode = 2;
        Found = true;
    } else {
        AddProblem(IdCommand, LoadStr(92622).arg(f.size()));
    }
    return Found;
}

int TFluke::ReadMemory(SerialLink& port)
{
    if (!Found)
        return 0;
    AnnouncedCount = -1;
    ReplyCut = false;
    if (SendCommand(port, MemoryCommand, Timeouts[1]) <= 0) {
        AddProblem(MemoryCommand, LoadStr(92620));
        return 0;
    }
    const QList<QByteArray> f = SplitFields(ReplyText());
    // A status other than "0" is reported and makes the return value 0, yet the records are still
    // split when the fields are there.
    const int result = !f.isEmpty() && f.at(0) == "0" ? ReplyLength : 0;
    if (result == 0)
        AddProblem(MemoryCommand, LoadStr(92623).arg(MeterText(f.value(0))));
    if (f.size() < 4) {
        AddProblem(MemoryCommand, LoadStr(92624).arg(f.size()));
        return 0;
    }
    bool ok = false;
    const qint32 count = HexField(f.at(3), &ok);
    if (!ok)
        AddProblem(MemoryCommand, LoadStr(92625).arg(MeterText(f.at(3))));
    // An unreadable count is 0 and a negative one is announced as 0; either way the loop below
    // takes no item.
    AnnouncedCount = std::max(0, count);
    Results.clear();
    // Field of the record for each word of the item.
    static constexpr std::array<int, 10> model1 { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // Model 2 has its readings in fields 8 and 9, their flags in 13 and 14 and the function in 5.
    // The map moves them to the words model 1 uses, so DecodeRecord finds readings in one place.
    static constexpr std::array<int, 10> model2 { 0, 1, 2, 8, 13, 9, 14, 5, 8, 1 };
    const auto& map = ModelCode == 1 ? model1 : model2;
    const qint64 width = ModelCode == 1 ? 10 : 19;
    // The highest field model 2's map reads is 14, so 15 of the 19 must be present; the last item
    // may lack the rest.
    const qint64 needed = ModelCode == 1 ? 10 : 15;
    int badFields = 0;
    for (qint64 i = 0; i < count; ++i) {
        // Four fields precede the items: model 2's second item starts at 4 + 19 = 23. The 64-bit
        // arithmetic keeps a huge announced count from overflowing.
        const qint64 start = 4 + i * width;
        if (start + needed > f.size()) {
            AddProblem(MemoryCommand, LoadStr(92626).arg(i + 1).arg(count));
            ReplyCut = true;
            break;
        }
        ResultItem item;
        for (size_t w = 0; w < map.size(); ++w) {
            // A bad field becomes 0 and the item is kept; the bad ones are reported once, as a
            // total.
            item.Words[w] = HexField(f.at(start + map[w]), &ok);
            badFields += ok ? 0 : 1;
        }
        Results.push_back(item);
    }
    if (badFields > 0)
        AddProblem(MemoryCommand, LoadStr(92627).arg(badFields));
    return result;
}

int TFluke::EndSession(SerialLink& port)
{
    port.pause(2 * Timeouts[2]);
    SendCommand(port, EndCommand, Timeouts[3]);
    return 0;
}

} // namespace vorlix
