#pragma once
// A PAT-10 appliance tester's file (tab-separated, one appliance per line)
// into protocols of the appliance kind: one per appliance or one for the
// whole file. The whole file is checked before any protocol is made; each
// protocol is saved whole or removed again.

#include "base/csvreader.h"

#include <functional>

#include <QStringList>

#include <vector>

namespace vorlix
{

class TDataProt;
class TSettings;

inline constexpr int Pat10Fields = 25;

// The appliance lines (title line skipped, empty lines too), each with
// exactly 25 fields, missing trailing fields empty; false with *problem
// naming the line that has more.
bool ReadPat10Lines(
    const QByteArray& bytes, std::vector<QStringList>* rows, std::vector<int>* lines, ReadProblem* problem);

// One row of an appliance protocol before it is appended: absent values are -1.
struct Pat10Row {
    QString circuit;
    double value1 = -1;
    double value2 = -1;
    QString string1;
    QString string2;
    QString result;
    int isGroup = 0;
    bool operator==(const Pat10Row&) const = default;
};

// The rows of one appliance line in their order, with the verdicts the
// file gives (the heading row first when withHeading); *passed is cleared
// by a final verdict other than "PASS".
std::vector<Pat10Row> Pat10Rows(const QStringList& fields, bool withHeading, const QString& resultYes,
    const QString& resultNo, bool* passed);

// Reads the file, asks one protocol per appliance or one for the file, and
// makes the protocols. The ids made, in order; the outcome is shown to the
// user (one message for a refusal or a failure, which stops the run).
// progress is told of each appliance (done, total); false stops the run,
// keeping the protocols saved before and dropping the one in hand.
QStringList ImportPat10File(TDataProt& dataProt, TSettings& settings, const QString& path,
    const std::function<bool(int done, int total)>& progress = {});

} // namespace vorlix
