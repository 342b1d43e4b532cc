#include "meters/metrel.h"

#include "shell/messages.h"

#include <QLocale>

#include <cmath>

namespace vorlix
{

namespace
{

    struct NewerModel {
        const char* name;
        int code;
    };

    // Compared whole and case included: "MI 3125b" or "MI 3125BX" is no model of ours.
    constexpr NewerModel NewerModels[] = {
        { "MI 3125B", 1001 },
        { "MI 3125BT", 1001 },
        { "MI 3102BT", 1002 },
        { "MI 3102HBT", 1002 },
        { "MI 3123", 1003 },
        { "MI 3121", 1004 },
        { "MI 3100SE", 1005 },
        { "MI 3122", 1006 },
        { "MI 3152", 1007 },
        { "MI 3108", 1009 },
    };

    // The model byte of an older identification frame.
    int olderModelOf(quint8 byte)
    {
        switch (byte) {
        case 0:
        case 1:
        case 3:
        case 4:
        case 5:
            return 201;
        case 7:
        case 107:
            return 107;
        case 26:
            return 401;
        case 108:
        case 110:
        case 112:
        case 116:
            return byte;
        default:
            return TMetrel::ModelNone;
        }
    }

} // namespace

void RecordMetrel::Reset()
{
    RecordMetrel fresh;
    fresh.Umiso = Umiso;
    fresh.ActivePower = ActivePower;
    fresh.ReactivePower = ReactivePower;
    fresh.ApparentPower = ApparentPower;
    fresh.RcdType = RcdType;
    fresh.Phase = Phase;
    fresh.E = E;
    *this = fresh;
}

TMetrel::TMetrel()
    : TMeter(BufferSize, ModelNone, 4)
{
}

bool TMetrel::IsNewerModel(int model)
{
    return model >= 1001 && model <= 1009 && model != 1008;
}

bool TMetrel::IsOlderModel(int model)
{
    switch (model) {
    case 107:
    case 108:
    case 110:
    case 112:
    case 116:
    case 201:
    case 401:
        return true;
    default:
        return false;
    }
}

QByteArray TMetrel::FrameCommand(const QByteArray& command) const
{
    return IsOlderModel(ModelCode) ? command : command + '\r';
}

QString TMetrel::FrameStructRecord(
    const QString& position, int code, std::optional<qint64> id, const QString& text, int measKind)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c != u';' && c != u'"' && c != u'\'' && c.category() != QChar::Other_Control
            && c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph)
            clean += c;
    QString name;
    if (id) {
        name = QLatin1Char('[') + QString::number(*id) + QLatin1Char(']');
        name += clean.left(std::max<qsizetype>(0, StructNameLength - name.size()));
    }
    name = (id ? name : clean).left(StructNameLength);
    return QStringLiteral("MAS;") + position + QString::number(code) + QLatin1Char(';') + name + QLatin1Char(';')
        + QStringLiteral("%1").arg(measKind, 2, 16, QLatin1Char('0')).toUpper();
}

int TMetrel::SendCommand(SerialLink& port, const QByteArray& command, int waitMs)
{
    DrainOwedReplies(port);
    return Exchange(port, command, waitMs);
}

int TMetrel::Exchange(SerialLink& port, const QByteArray& command, int waitMs)
{
    LastCommand = command;
    ReplyBuffer.fill('\0');
    ReplyLength = 0;
    return KeepReply(port.exchange(FrameCommand(command), waitMs, ReplyCap()));
}

QString TMetrel::FrameText(const QByteArray& bytes, int count)
{
    QByteArray text = bytes.left(std::max(0, count - 1));
    text.replace('\0', '\n');
    return MeterText(text);
}

QStringList TMetrel::SplitFields(const QString& line)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        QString field;
        if (line[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (line[i] != QLatin1Char('"')) {
                    field += line[i];
                } else if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // Unquoted text, or what follows a closing quote, up to the separator.
        while (i < n && line[i] != QLatin1Char(';'))
            field += line[i++];
        fields << field;
        if (i < n) { // at a ";"
            ++i;
            if (i == n)
                fields << QString();
        }
    }
    return fields;
}

std::optional<double> TMetrel::ToNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t.contains(QLatin1Char(' ')))
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> TMetrel::ToInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool TMetrel::Identify(SerialLink& port)
{
    ModelCode = ModelNone;
    ModelName.clear();
    SerialNumber.clear();
    BareSerial.clear(); // what an earlier port's meter left must not show for this one
    Found = false;
    const int speeds[] = { 57600, 115200, 9600 };
    for (int i = 0; i < 3 && ModelCode == ModelNone; ++i)
        ProbeAt(port, speeds[i]);
    if (!Found)
        AddProblem("MRD", LoadStr(92638));
    return Found;
}

bool TMetrel::ProbeAt(SerialLink& port, int baud)
{
    port.setLine(baud, 8, SerialParity::None, SerialStopBits::One);
    port.setRts(true);
    ModelCode = ModelNone;
    ModelName.clear();
    SerialNumber.clear();
    Found = false;
    if (SendCommand(port, "MRD", IdentifyTimeout) < 3)
        return false;
    if (ReplyText().startsWith("SER"))
        SendCommand(port, "MWH", IdentifyTimeout);
    const QStringList lines = ReplyLines();
    if (ReplyLength > 0 && lines.size() >= 11)
        TakeNewerIdentity(lines);
    else
        TakeOlderIdentity(port);
    return Found;
}

void TMetrel::TakeNewerIdentity(const QStringList& lines)
{
    // Line i of the reply without its numbered prefix.
    auto value = [&lines](int i, const char* prefix) {
        return TrimControls(ReplaceFirst(lines.at(i), QLatin1String(prefix), QString()));
    };
    const QString model = value(2, "03.");
    for (const NewerModel& m : NewerModels)
        if (model == QLatin1String(m.name))
            ModelCode = m.code;
    if (ModelCode == ModelNone) {
        AddProblem(LastCommand, LoadStr(92639).arg(model));
        return;
    }
    ModelName = value(1, "02.") + QLatin1Char(' ') + model;
    BareSerial = value(6, "07.");
    SerialNumber = QStringLiteral(" FW:") + value(3, "04.") + QStringLiteral(" HW:") + value(4, "05.")
        + QStringLiteral(" SN:") + BareSerial;

    int depth = DefaultDepth();
    const QString depthLine = lines.size() > 11 ? lines.at(11) : QString();
    for (const QLatin1String prefix : { QLatin1String("12."), QLatin1String("16.") }) {
        if (!depthLine.startsWith(prefix))
            continue;
        depth = ToInteger(TrimControls(ReplaceFirst(depthLine, prefix, QString()))).value_or(4);
        break;
    }
    // The position of a result has at most four levels.
    if (depth < 0 || depth > 4) {
        AddProblem(LastCommand, LoadStr(92640).arg(depth));
        depth = 4;
    }
    if (depth != StructLevel.GetCount())
        StructLevel = MeterStructLevel(depth);
    Found = true;
}

int TMetrel::DefaultDepth() const
{
    switch (ModelCode) {
    case 1003:
    case 1006:
        return 3;
    case 1004:
        return 1;
    default:
        return 0;
    }
}

void TMetrel::TakeOlderIdentity(SerialLink& port)
{
    if (ReplyLength == 0)
        return;
    if (ReplyLength > 3 && ReplyText().startsWith("SER"))
        SendCommand(port, "MWH", OlderFrameWaitMs);
    const auto at = [this](int i) { return i < ReplyLength ? quint8(ReplyBuffer.at(i)) : 0; };
    const int payload = at(3) * 256 + at(4);
    if (ReplyLength < payload + 5 || ReplyLength < 6) {
        AddProblem(LastCommand, LoadStr(92641).arg(ReplyLength));
        return;
    }
    const int model = olderModelOf(at(5));
    if (model == ModelNone) {
        // Only a model we know counts as found, at the last speed too.
        AddProblem(LastCommand, LoadStr(92642).arg(at(5)));
        return;
    }
    ModelCode = model;
    Found = true;
    const QStringList lines = FrameText(ReplyBuffer, BufferSize).split(QLatin1Char('\n'));
    if (lines.size() > 3)
        ModelName = lines.at(2) + lines.at(3);
    if (lines.size() > 4)
        SerialNumber = lines.at(4);
    if (lines.size() > 5)
        BareSerial = lines.at(5);
    SendCommand(port, "MSS", OlderFrameWaitMs);
}

int TMetrel::FirstLineNumber()
{
    const QStringList lines = ReplyLines();
    if (ReplyLength == 0 || lines.isEmpty()) {
        AddProblem(LastCommand, LoadStr(92620));
        return -1;
    }
    const std::optional<int> count = ToInteger(lines.first());
    if (!count) {
        AddProblem(LastCommand, LoadStr(92631).arg(lines.first()));
        return -1;
    }
    return *count;
}

int TMetrel::CountRecords(SerialLink& port)
{
    if (!Found)
        return 0;
    if (IsNewerModel(ModelCode)) {
        SendCommand(port, "MNU", CountTimeout);
        return FirstLineNumber();
    }
    if (!IsOlderModel(ModelCode))
        return 0;
    SendCommand(port, "MNU", OlderCountWaitMs);
    if (ReplyLength <= 4) {
        AddProblem(LastCommand, LoadStr(92643).arg(ReplyLength));
        return 0;
    }
    return quint8(ReplyBuffer.at(4)) * 256 + quint8(ReplyBuffer.at(5));
}

int TMetrel::ReadRecord(SerialLink& port, int index)
{
    if (!Found)
        return 0;
    if (IsOlderModel(ModelCode)) {
        SendCommand(port, "MRE", OlderReadWaitMs);
        if (ReplyLength > 3)
            return ReplyLength;
    } else if (IsNewerModel(ModelCode) && ModelCode != 1007) {
        if (AskNewer(port, "MR1;" + QByteArray::number(index), true) > 0 && !ReplyLines().isEmpty())
            return ReplyLength;
        if (ReplyLength == 0)
            return 0;
    } else {
        return -1;
    }
    AddProblem(LastCommand, LoadStr(92632).arg(ReplyLength));
    return 0;
}

int TMetrel::EndSession(SerialLink& port)
{
    SendCommand(port, "MEX", EndTimeout);
    return 0;
}

void TMetrel::ClearMemory(SerialLink& port)
{
    SendCommand(port, "MCM", ClearWaitMs);
}

} // namespace vorlix
