#pragma once
// Puts a kind's table into the common form of its page: heading lines,
// units line, data memos with their procedures, and the foot's legend.
// Right-docked columns are made from the right edge inwards, so the
// engine's docking keeps the table's order.

#include "reports/kindpages.h"
#include "reports/kinds/kindtable.h"

namespace vorlix::reports::kinds
{

// The kind's columns on the page's bands (the kind follows from form.names).
void BuildKindColumns(report::Report& r, const KindPageForm& form);
// The stored foot text of a table kept as text, as HTML; empty for a default foot.
QString LegendHtml(const KindTable& table);

} // namespace vorlix::reports::kinds
