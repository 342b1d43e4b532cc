#pragma once
// A meter download as plain values. The download thread collects it and
// hands it to the UI thread, which writes it as one transfer
// (TDownloadStore); the thread itself never touches the database.

#include "meters/meterstructlevel.h"
#include "transfers/valuedata.h"

#include <QDateTime>

#include <vector>

namespace vorlix
{

struct DownloadedReading {
    ValueData value;
    // The reading's memory position; each level reached carries the
    // driver's name for a new node there.
    MeterStructLevel position;
};

// A node of the meter's own memory structure as the meter names it (Metrel).
struct MeterStructNode {
    MeterStructLevel position; // depth, numbers, and the node's type in level 0's type
    QString name;
};

struct DownloadedTransfer {
    bool created = false; // the header exists: something was read
    // The download ended before the meter's last result (a break, a meter
    // gone silent, a damaged line); the description says so.
    bool cut = false;
    // Results of the meter's memory the download skipped; the description says how many.
    int skipped = 0;
    int modelCode = 0;
    QDateTime time; // when the first reading was taken
    QString description;
    QString rootName; // the driver's name of the root node

    std::vector<DownloadedReading> readings;
    std::vector<MeterStructNode> structure;
    bool structureRead = false; // the structure loop ran: the source note is added
    // No reading made the nodes: every node of the structure is written as it is.
    bool structureNodes = false;

    // Kind deduction the maker's download asks for before the closing one;
    // the closing kind overwrites every row's, so storing writes that alone.
    bool deduceKinds = false;
    int deduceKind = -1;
    QString deduceSymbol;
    // The closing kind of every reading: 22 "PAT" for the PAT-10, else 1 (automatic).
    int closingKind = 1;
    QString closingSymbol;
};

} // namespace vorlix
