#include "reports/kinds/kindcolumns.h"

#include "reports/kinds/kindtablebuilder.h"

namespace vorlix::reports
{

KindColumnsBuilder KindColumnsOf(int kind)
{
    // Every kind's table is data (kindtable.h); one builder lays them all out.
    return kinds::KindTableOf(kind) ? &kinds::BuildKindColumns : nullptr;
}

} // namespace vorlix::reports
