#pragma once
// The position of one reading in a meter's memory: a short chain of levels
// (object, distribution board, group, circuit), each with a node number, a
// node type in the filling driver's scheme and a name. A plain value; every
// operation is total: a level outside the chain reads as number 0, type -1
// and number text "0", and setters ignore it.

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlix
{

class MeterStructLevel
{
public:
    explicit MeterStructLevel(int count = 0);

    // Numbers and types to 0, names kept; returns the level count.
    int Reset();
    // Numbers and types from first (a negative one counts as 0) to the end
    // to 0; returns the larger of first and the level count.
    int ResetFrom(int first);

    void SetNumber(int level, int number);
    void SetType(int level, int type);
    void SetName(int level, const QString& name);
    int GetNumber(int level) const;
    QString GetNumberText(int level) const;
    int GetType(int level) const;
    QString GetName(int level) const;
    int GetCount() const { return LevelCount; }
    // Leading levels whose number is above 0 ("set"): numbers 3, 0, 2 give 1.
    int GetDepth() const;

    // Same count, depth, numbers and types; names play no part.
    bool Equals(const MeterStructLevel& other) const;
    // Resets other, then copies number, type and name of each level it has.
    bool CopyTo(MeterStructLevel& other) const;

private:
    bool has(int level) const { return level >= 0 && level < LevelCount; }

    // The three lists hold exactly LevelCount entries, fixed at construction.
    int LevelCount;
    QList<int> Numbers;
    QList<int> Types;
    QStringList Names;
};

} // namespace vorlix
