/*
 * Turns an appliance's sequence text into a number and accepts it only if TestSequences() holds
 * that id with a non-empty name; otherwise the record ends in its no-sequence state.
 */
#include "pat/benningsequence.h"

#include "registers/objectregister.h"

#include <limits>

namespace vorlix
{

namespace
{

    qint64 leadingNumber(const QString& text)
    {
        int i = 0;
        while (i < text.size() && text[i].isSpace())
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negative = text[i] == QLatin1Char('-');
            ++i;
        }
        qint64 value = 0;
        for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
            // The limit is tested before the multiplication: after 922337203685477580 a 7 still
            // fits, while an 8 returns 0.
            const int digit = text[i].unicode() - '0';
            // A number beyond 64 bits reads as 0 and matches nothing.
            if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
                return 0;
            value = value * 10 + digit;
        }
        return negative ? -value : value;
    }

} // namespace

void TBenningSquence::SetSequence(QString text)
{
    SequenceId = leadingNumber(text);
    // Reset first, so that each early return below leaves index 0 and an empty name, not an
    // earlier sequence.
    TestOptions = 0;
    SequenceName.clear();
    SequenceSteps = 0;
    SequenceIndex = 0;
    if (SequenceId <= 0)
        return;
    const QString id = QString::number(SequenceId);
    for (const ValueText& sequence : TestSequences()) {
        if (sequence.value != id)
            continue;
        const QString name = BenningSequenceName(sequence);
        if (name.isEmpty())
            return;
        SequenceName = name;
        // 4003 splits into steps 4 and index 3.
        SequenceSteps = SequenceId / 1000;
        SequenceIndex = SequenceId % 1000;
        return;
    }
}

} // namespace vorlix
