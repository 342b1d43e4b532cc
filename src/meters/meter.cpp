#include "meters/meter.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vorlix
{

TMeter::TMeter(int replyBufferSize, int noneModelCode, int structLevels)
    : ReplyBuffer(replyBufferSize, '\0')
    , ModelCode(noneModelCode)
    , StructLevel(structLevels)
{
}

TMeter::~TMeter() = default;

int TMeter::KeepReply(const QByteArray& reply)
{
    // Only what the last reply held needs clearing: the rest is zero already.
    const int previous = std::clamp(ReplyLength, 0, ReplyCap());
    ReplyLength = int(std::min<qsizetype>(reply.size(), ReplyCap()));
    std::copy_n(reply.constData(), ReplyLength, ReplyBuffer.data());
    std::fill(
        ReplyBuffer.begin() + ReplyLength, ReplyBuffer.begin() + std::max(previous, ReplyLength) + 1, '\0');
    return ReplyLength;
}

QByteArray TMeter::ReplyText() const
{
    const QByteArray bytes = Reply();
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

void TMeter::AddProblem(const QByteArray& command, const QString& what)
{
    Problems.append(CommandName(command) + QStringLiteral(": ") + what);
}

QString TMeter::MeterText(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray TMeter::MeterBytes(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QStringList TMeter::SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString TMeter::ReplaceFirst(const QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    return at < 0 ? text : text.left(at) + to + text.mid(at + from.size());
}

QString TMeter::TrimControls(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin).unicode() <= ' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

QString TMeter::LevelName(
    int type, int number, std::initializer_list<std::pair<int, QString>> names, QStringView separator)
{
    QString name = QStringLiteral("Typ nr ") + QString::number(type);
    for (const auto& [known, text] : names)
        if (known == type)
            name = text;
    if (number > 0)
        name += separator.toString() + QString::number(number);
    return name;
}

QString TMeter::CommandName(const QByteArray& command)
{
    QByteArray text = command;
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    const bool printable = !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    return printable ? QLatin1Char('"') + QString::fromLatin1(text) + QLatin1Char('"')
                     : QString::fromLatin1(command.toHex(' ').toUpper());
}

QString TMeter::PickText(std::initializer_list<const char*> texts, int index)
{
    if (index < 0 || size_t(index) >= texts.size())
        return {};
    return QString::fromUtf8(*(texts.begin() + index));
}

} // namespace vorlix
