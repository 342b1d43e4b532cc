#pragma once
// A simulated meter's script: the requests it answers and how, and the line
// settings its answers depend on.

#include <QByteArray>

namespace vorlix::metersim
{

struct Rule {
    QByteArray request; // answered when the bytes received since the last answer end with it
    QByteArray reply;
    int delayMs = 0; // from the request to the first reply byte
    int chunkSize = 0; // > 0: the reply in pieces of this size ...
    int chunkGapMs = 0; // ... this far apart
    int streamMs = 0; // > 0: the reply again and again for this long (a peer that never stops)
    int times = 1; // how often the rule answers; -1 always
    // Meters that listen at one line setting only: 0 answers at any.
    int baud = 0;
    int stopBits = 0;
};

struct LineState {
    int baud = 0;
    int dataBits = 0;
    bool parity = false;
    bool twoStopBits = false;

    // Microseconds one byte takes on the line (start, data, parity and stop
    // bits); 0 when the speed is unknown.
    double byteMicroseconds() const
    {
        const int bits = 1 + (dataBits > 0 ? dataBits : 8) + (parity ? 1 : 0) + (twoStopBits ? 2 : 1);
        return baud > 0 ? bits * 1e6 / baud : 0;
    }
};

} // namespace vorlix::metersim
