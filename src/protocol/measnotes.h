#pragma once
// Helpers of the protocol editor that need no window: the notes text
// collected from the result rows, and the date of a next test.

#include <QDate>
#include <QString>

namespace vorlix
{

class DataSet;
class TPData;

// The remarks and negative verdicts of every result row, node by node and
// kind by kind (kinds in the order of the kinds dataset), as the text the
// editor inserts into the notes; empty when no row has either. The header's
// filters and the selected node are as they were afterwards.
QString NotesFromMeas(TPData& data, DataSet& kinds, const QString& resultNo);

// from plus months; whole years are added as years so that 29 February
// lands on 28 February of a common year.
QDate NextTestDate(const QDate& from, int months);

} // namespace vorlix
