#pragma once
// A list's sort mark points the way its values run: down while they fall
// (3, 2, 1), up while they rise. Qt's styles draw it the other way round.

class QHeaderView;

namespace vorlix
{

void PointSortArrowsAsValuesRun(QHeaderView* header);

} // namespace vorlix
