#pragma once
// The command list of a structure upload to a Metrel meter, built on the UI
// thread before anything is sent: "MFM;1", one "MAS;" record per node of the
// protocol's structure tree in walking order (optionally with the circuits
// of its result tables, read from the database), "MFM;0", "MEX". When the
// rows cannot be read the whole list is refused: a meter must never have its
// memory cleared for half a structure.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorlix
{

class StructItem;
class TDataProt;

class MeterStructCommands
{
public:
    static constexpr int LevelCount = 4; // the meter's memory levels

    struct Circuit {
        qint64 id = 0;
        QString circuit;
        QString symbol; // empty for NULL
    };
    // The result rows of a table node (its prot_struct id and kind), in
    // order; false with *error when they cannot be read.
    using CircuitReader = std::function<bool(int nodeId, int kind, QList<Circuit>* rows, QString* error)>;
    // The rows of protocol protId in the database, values bound.
    static CircuitReader DatabaseRows(TDataProt& dataProt, int protId);

    explicit MeterStructCommands(CircuitReader reader);

    bool SendIds = true;
    bool SendCircuits = true;
    int CircuitSource = 1; // 0 the row's symbol (its circuit when empty), 1 its circuit

    // The whole list from start and its following siblings (none: an empty
    // structure); false with *error and no commands when rows could not be read.
    bool Build(const StructItem* start, QStringList* commands, QString* error);

    // Appends the records of item, its descendants and its following
    // siblings; p: one number per level, d: item's level (0-based). False
    // when d is past the meter's levels.
    bool BuildStructRecords(const StructItem* item, int count, QList<int> p, int d);
    // Every level number followed by ";".
    static QString PositionText(int count, const QList<int>& p);

    QStringList Commands;

private:
    void AddTable(const StructItem* item, int count, const QList<int>& p, int d);

    CircuitReader m_reader;
    QString m_error; // the first read failure; the walk stops at it
};

} // namespace vorlix
