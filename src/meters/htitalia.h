#pragma once
// HT Italia: the Macrotest G3 is only recognised, so that the user can be
// told which tester is attached; its results come from the maker's export
// files.

#include "meters/meter.h"

namespace vorlix
{

class THtitalia : public TMeter
{
public:
    // 100 nothing recognised, 101 Macrotest G3.
    static constexpr int ModelNone = 100;
    static constexpr int ModelMacrotestG3 = 101;

    THtitalia();

    bool Identify(SerialLink& port) override;
    // Writes the command, waits timeoutMs and keeps what came (at most 255 bytes).
    int SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs);

    static const QByteArray IdentifyRequest;
};

} // namespace vorlix
