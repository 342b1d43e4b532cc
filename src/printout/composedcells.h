#pragma once
// Cells that print a small form per result row: the power-tool and welder
// tables join several lines per cell, each line with its own rule for an
// empty value. The texts come from the row's fields alone, so the printout
// and the template report print the same lines.

#include "reportengine/engine.h"

#include <QLocale>

#include <functional>

namespace vorlix::printout
{

// A field of the current result row by name (value1, string2, isgroup, ...).
using RowFields = std::function<QVariant(const QString& field)>;

struct CellOptions {
    // The insulation meter's limit in MΩ; 0 or less means no limit.
    double izoMax = -1;
    bool autoValueUnit = false;
    QLocale locale;
};

enum class ToolsCell { Circuit, MeasuredValue, MeasuredUnit, RequiredValue, RequiredUnit, Result };
enum class WelderCell { Circuit, Measured, Required, Result };

// Lines joined by line feeds: three for a tool's name, values and units,
// four for its assessment (empty on a group row).
QString ToolsCellText(ToolsCell cell, const RowFields& row, const CellOptions& options);
// Eighteen lines for the description and the assessment, sixteen for the values.
QString WelderCellText(WelderCell cell, const RowFields& row, const CellOptions& options);

// The options as the running report answers them.
CellOptions CellOptionsOf(report::Engine& e);
// After-data handlers of the composed cells; the cell follows from the memo's
// column word (TOOLS_Value5V_Data_MemoView is the measured value).
void ToolsCellOnAfterData(report::Engine& e, report::MemoView& memo);
void WelderCellOnAfterData(report::Engine& e, report::MemoView& memo);

} // namespace vorlix::printout
