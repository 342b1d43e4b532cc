// The memory structure of the newer Metrel models: node count, node lines
// and the names of the node types.

#include "meters/metrel.h"

#include "shell/messages.h"

namespace vorlix
{

namespace
{

    bool keepsStructure(int model)
    {
        return model == 1001 || model == 1002 || model == 1005 || model == 1006 || model == 1009;
    }

} // namespace

int TMetrel::CountStructNodes(SerialLink& port)
{
    if (!Found)
        return 0;
    SendCommand(port, "MNN", CountTimeout);
    return FirstLineNumber();
}

QString TMetrel::ReadStructNode(SerialLink& port, int index)
{
    if (!Found || !keepsStructure(ModelCode))
        return QStringLiteral("0");
    if (AskNewer(port, "MN1;" + QByteArray::number(index), false) == 0)
        return QStringLiteral("0"); // the ask named why
    if (ReplyLines().isEmpty()) {
        AddProblem(LastCommand, LoadStr(92620));
        return QStringLiteral("0");
    }
    return MeterText(ReplyText());
}

std::optional<QString> TMetrel::ParseStructNode(const QString& line)
{
    if (!keepsStructure(ModelCode))
        return std::nullopt;
    QString text = line;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList f = SplitFields(text);
    const QByteArray command = LastCommand.startsWith("MN1;") ? LastCommand : QByteArray("MN1;");
    if (f.size() < 8) {
        AddProblem(command, LoadStr(92659).arg(f.size()));
        return std::nullopt;
    }
    // Everything is read before anything is written: a bad line leaves the position alone.
    const std::optional<int> depth = ToInteger(f.at(1));
    std::array<int, 4> numbers {};
    std::optional<int> type = 0;
    bool good = depth.has_value();
    if (good && *depth <= 4) {
        for (int i = 0; i < *depth && good; ++i) {
            const std::optional<int> n = ToInteger(f.at(2 + i));
            good = n.has_value();
            numbers[size_t(i)] = n.value_or(0);
        }
        type = ToInteger(f.at(6));
        good = good && type.has_value();
    }
    if (!good) {
        AddProblem(command, LoadStr(92660).arg(text));
        return std::nullopt;
    }
    StructLevel.Reset();
    if (*depth <= 4) {
        for (int i = 0; i < *depth; ++i)
            StructLevel.SetNumber(i, numbers[size_t(i)]);
        StructLevel.SetType(0, *type);
    }
    return f.at(7);
}

QString TMetrel::GetLevelName(int type, int number)
{
    // untranslated from here: the names are stored with the transfer
    return LevelName(type, number,
        { { -1, QStringLiteral("Wyniki pomiarów") }, { 0, QStringLiteral("BrakTypu") },
            { 1, QStringLiteral("Obiekt") }, { 2, QStringLiteral("Obiekt") }, { 3, QStringLiteral("Blok") },
            { 4, QStringLiteral("Tablica") }, { 5, QStringLiteral("Bezpiecznik") },
            { 6, QStringLiteral("Obwód") }, { 7, QStringLiteral("Elektroda") },
            { 8, QStringLiteral("Połączenie wyrównawcze") }, { 9, QStringLiteral("Połączenie water") },
            { 10, QStringLiteral("Połączenie oil") }, { 11, QStringLiteral("Połączenie lighting") },
            { 12, QStringLiteral("Połączenie gas") }, { 13, QStringLiteral("Połączenie steel") },
            { 14, QStringLiteral("Połączenie inne") }, { 15, QStringLiteral("Pusty") },
            { 16, QStringLiteral("Obiekt") }, { 17, QStringLiteral("Loc1") }, { 18, QStringLiteral("LOc2") },
            { 22, QStringLiteral("Element") } },
    // untranslated to here
        u"");
}

} // namespace vorlix
