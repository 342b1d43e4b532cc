#pragma once
// Text dumps of a report for golden files: the template's working copy after
// the begin-document events and docking, band by band, and the laid-out pages.
// Lengths in centimetres with two decimals.

#include <QString>

namespace vorlix::report
{

class Engine;
struct PreparedReport;

// Runs the begin-document and start events of the engine's template (no pass)
// and dumps per band: view name, kind, geometry, style, HAlign, flags, text.
QString dumpLayout(Engine& engine);

// Per page: every printed item with its object, kind, geometry and text.
QString dumpPages(const PreparedReport& report);

} // namespace vorlix::report
