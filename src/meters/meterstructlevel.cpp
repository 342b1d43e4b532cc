#include "meters/meterstructlevel.h"

#include <algorithm>

namespace vorlix
{

MeterStructLevel::MeterStructLevel(int count)
    : LevelCount(std::max(0, count))
    , Numbers(LevelCount, 0)
    , Types(LevelCount, 0)
    , Names(LevelCount)
{
    // untranslated from here: the names are stored with the transfer
    const QString defaults[] = { QStringLiteral("Obiekt"), QStringLiteral("Rozdzielnica"),
        QStringLiteral("Grupa"), QStringLiteral("Obwód") };
    // untranslated to here
    for (int i = 0; i < LevelCount && i < 4; ++i)
        Names[i] = defaults[i];
    Reset();
}

int MeterStructLevel::Reset()
{
    Numbers.fill(0);
    Types.fill(0);
    return LevelCount;
}

int MeterStructLevel::ResetFrom(int first)
{
    first = std::max(0, first);
    for (int i = first; i < LevelCount; ++i) {
        Numbers[i] = 0;
        Types[i] = 0;
    }
    return std::max(first, LevelCount);
}

void MeterStructLevel::SetNumber(int level, int number)
{
    if (has(level))
        Numbers[level] = number;
}

void MeterStructLevel::SetType(int level, int type)
{
    if (has(level))
        Types[level] = type;
}

void MeterStructLevel::SetName(int level, const QString& name)
{
    if (has(level))
        Names[level] = name;
}

int MeterStructLevel::GetNumber(int level) const
{
    return has(level) ? Numbers.at(level) : 0;
}

QString MeterStructLevel::GetNumberText(int level) const
{
    return QString::number(GetNumber(level));
}

int MeterStructLevel::GetType(int level) const
{
    return has(level) ? Types.at(level) : -1;
}

QString MeterStructLevel::GetName(int level) const
{
    return has(level) ? Names.at(level) : QString();
}

int MeterStructLevel::GetDepth() const
{
    int depth = 0;
    while (depth < LevelCount && Numbers.at(depth) > 0)
        ++depth;
    return depth;
}

bool MeterStructLevel::Equals(const MeterStructLevel& other) const
{
    return LevelCount == other.LevelCount && GetDepth() == other.GetDepth() && Numbers == other.Numbers
        && Types == other.Types;
}

bool MeterStructLevel::CopyTo(MeterStructLevel& other) const
{
    other.Reset();
    for (int i = 0; i < LevelCount; ++i) {
        other.SetNumber(i, Numbers.at(i));
        other.SetType(i, Types.at(i));
        other.SetName(i, Names.at(i));
    }
    return true;
}

} // namespace vorlix
