#pragma once
// The result grid's columns of every measurement kind, from Lp to result,
// for one choice of network type, FELV flag, symbol switch and settings.

#include "verdicts/gridcolumn.h"
#include "verdicts/measkind.h"

#include <vector>

namespace vorlix
{

// What a layout depends on, read when the grid is built.
struct GridSwitches {
    MeasKind kind = 0;
    int netId = 0; // 1 TN-C, 2 TN-S, 3 TN-C-S, 4 TT, 5 IT
    int kableFELV = 0; // above 0: FELV cables
    bool showSymbol = true;
    bool rcdTestOnly = false; // "RCDTestOnly"
    bool showOdgrCont = false; // "ShowODGRCont"
    bool odbRcdShowIdTd = false; // "OdbRCDShowIdTd"
    bool trriShowK = true; // "TRRIShowK"
    int bkrtMainValue = 0; // "BkrtMainValue": 1 power, else capacitance
};

// Lp, the kind's columns, result. A kind without a layout (1, 38, any id
// outside 2-39) gets Lp and result only.
std::vector<GridColumn> GridLayoutOf(const GridSwitches& switches);

} // namespace vorlix
