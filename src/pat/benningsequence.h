#pragma once
// The Benning ST 755 test sequences an appliance can carry in its
// benning_sequence text: the decimal id steps word x 1000 + index. The names
// are those the object editor offers (TestSequences()).

#include <QString>

namespace vorlix
{

class TBenningSquence
{
public:
    // Reads text as a signed 64-bit decimal (leading blanks, a sign, digits
    // up to the first other character; none or too many: 0) and fills the
    // fields from the sequence of that id, or the no-sequence state.
    void SetSequence(QString text);

    qint64 SequenceId = -1;
    int TestOptions = 0;
    QString SequenceName;
    qint64 SequenceSteps = 0;
    qint64 SequenceIndex = 0; // 0: no sequence
};

} // namespace vorlix
