#pragma once
// The columns of the kind pages: heading, units and data memos of each kind,
// placed into the common form of its page. One entry per kind; a kind without
// an entry has no columns yet, and the printout names it as not printable
// rather than print an empty table.

#include "reports/kindpages.h"

namespace vorlix::reports
{

using KindColumnsBuilder = void (*)(report::Report& r, const KindPageForm& form);

// Null while the kind's columns are not built.
KindColumnsBuilder KindColumnsOf(int kind);

} // namespace vorlix::reports
