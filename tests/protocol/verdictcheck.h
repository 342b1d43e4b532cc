#pragma once
// The check every way of entering values must pass: a protocol as the
// database holds it, each of its rows judged again by its kind's rule (the
// lighting groups by the table's calculation), must come out as it is
// stored. What differs is named row by row.

#include <QString>
#include <QStringList>

namespace vorlix
{
class TDataProt;
class TSettings;
} // namespace vorlix

namespace vorlix::test
{

// "kind 4 'Obwód 1' result: Tak, the rule Nie" for every field of every row
// that a judgement of the stored values would change; empty when none.
QStringList RowsNotJudged(TDataProt& dataProt, TSettings& settings, int protId);

} // namespace vorlix::test
