#include "reports/kinds/kindcolumns.h"

namespace vorlix::reports
{

KindColumnsBuilder KindColumnsOf(int kind)
{
    // One row per kind whose columns are built: { kind, builder }.
    struct Entry {
        int kind;
        KindColumnsBuilder build;
    };
    static const Entry entries[] = { { 0, nullptr } };
    for (const Entry& e : entries)
        if (e.kind == kind && e.build)
            return e.build;
    return nullptr;
}

} // namespace vorlix::reports
