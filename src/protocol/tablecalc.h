#pragma once
// Calculations over a whole result table of an open protocol: the
// recalculation of every row's verdict, and the two lighting tables whose
// group rows are computed from the points below them (illuminance OSW,
// kind 8; road luminance OSWL, kind 25).

#include "base/dataset/dataset.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vorlix
{

class TPData;

// floor(x * 100) / 100 that keeps a value already on the hundredths:
// 0.29 stays 0.29 although 0.29 * 100 is 28.999999999999996 in binary.
double FloorHundredths(double x);

// The lighting types of an OSW group row (ref1 0-10), in the language in force.
QStringList OswTypeLongNames();
QStringList OswTypeShortNames();
// Types whose every point must reach the requirement and whose operating
// time counts in the verdict (escape routes).
bool OswEscapeType(int type);

// Recomputes every lighting group of the OSW table shown (all rows of
// m_values_client in their order). Marker readings count by meaning:
// "brak" is no reading, "∞" and "spełnia" meet a point's requirement,
// a faulty reading fails it; none of them enters the averages.
void OswCalculate(TPData& data);
// The same walk for the road luminance table (OSWL).
void LuminanceCalculate(TPData& data);
// The lighting tables (OSW, OSWL), whose group rows are computed from their points.
bool LightingTableKind(int kind);
// The lighting group of the current row as the table's calculation leaves it, and for a group row
// the group before it too; its points are the rows of the same table below it (also when every
// table is in view). Descriptions stay as they are.
void RecalculateLightingGroupOf(TPData& data, bool withPrevious);
// Every group of the lighting table shown, after rows went or moved among them.
void RecalculateLightingGroups(TPData& data);
// After an undo: the rows of these bookmarks, of any table, judged again for the header and the
// rows they now stand with, their lighting groups too. The current row stays current.
void JudgeRowsAgain(TPData& data, const std::vector<DataSet::Bookmark>& rows);
// "Przelicz tabelę pomiarową": the OSW calculation for kind 8, otherwise
// CalculateMeasLine of every row. The current row stays current.
void RecalculateTable(TPData& data);
// After a header field changed: the rows of every table of the protocol whose
// rules read it are judged anew, as RecalculateTable judges the rows of one
// table; value5 of an overcurrent device's row (kinds 4 and 31) takes the
// header's voltage where the table does not show it, and anew for every such
// row when the network changes. The current row stays current.
void FollowHeader(TPData& data, const QString& field);
// True for the table kinds whose rows are judged together (OSW), false
// where RecalculateTable judges each row alone by CalculateMeasLine.
bool TableJudgedByGroups(int kind);

} // namespace vorlix
