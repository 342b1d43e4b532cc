#pragma once
// The template's script procedures of the kind pages, by name: showing and
// hiding optional columns, the documents under a table, and the after-data
// procedures that turn a row's values into the printed texts. The texts
// themselves come from the printout's shared functions, so both engines
// print the same words.

#include "reportengine/engine.h"

#include <functional>

namespace vorlix::reports::kinds
{

struct KindTable;

using AfterData = std::function<void(report::Engine&, report::MemoView&)>;

// A procedure by its name; empty for a name the script does not have,
// which then does nothing.
report::ReportObject::Handler BeforePrintProcedure(const QString& name);
AfterData AfterDataProcedure(const QString& name);
// The rule that makes the text of a computed column; empty for a plain field.
AfterData RuleProcedure(const KindTable& table, int column);

// A field of the protocol header (frx_prot); null when absent.
QVariant HeaderField(report::Engine& e, const QString& field);
// A report variable as a number; 0 when it has no value. Read once a run:
// for the values that hold through it (settings, the report start's flags).
double VariableNumber(report::Engine& e, const QString& name);

} // namespace vorlix::reports::kinds
