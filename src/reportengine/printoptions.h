#pragma once
// What a print run is told: the printer, copies, collation and a page range
// of the form "a-b" (or one page "a"; empty for all pages).

#include <QString>
#include <optional>
#include <vector>

namespace vorlix::report
{

struct PrintOptions {
    QString printerName; // empty: the printer as given
    int copies = 1;
    bool collate = true;
    QString pageRange;
};

// The 0-based pages of the range; nullopt with *error set when it is not a
// range of the report's pages. A range running past the end stops at the last page.
std::optional<std::vector<int>> pagesOfRange(const QString& range, int pageCount, QString* error = nullptr);

// The range of the pages first to last: "3" for one page, "2-5" for more.
QString pageRangeText(int first, int last);

} // namespace vorlix::report
