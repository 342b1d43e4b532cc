#pragma once
// A database with a small lighting norms catalogue: an interior norm of
// 2012 with two groups and three requirements, and an emergency norm.

#include "protocoltest.h"

namespace vorlix::test
{

class LightNormsTest : public ProtocolTest
{
protected:
    void SetUp() override;

    int norm2012 = -1;
    int normEmergency = -1;
    int corridors = -1;  // group "Korytarze"
    int offices = -1;    // group "Biura"
    int corridor = -1;   // value "Korytarze i strefy komunikacyjne", E 100
    int office = -1;     // value "Pisanie, czytanie", E 500
    int drawing = -1;    // value "Kreślenie 50% skali", E 750
};

} // namespace vorlix::test
