#pragma once
// Prepared pages as one worksheet: every text in the cell where its top left
// corner falls, columns from the distinct left edges and rows from the
// distinct top edges of the texts, frames as cell borders, a page break
// before the first row of every page.

#include "reportengine/preparedreport.h"

namespace vorlix::report
{

bool writeXlsx(const PreparedReport& report, const QString& fileName, QString* error = nullptr);

} // namespace vorlix::report
