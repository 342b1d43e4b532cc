#pragma once
// Tenmars testers have no protocol here: the driver exists with the common
// members and never recognises anything.

#include "meters/meter.h"

namespace vorlix
{

class TTenmars : public TMeter
{
public:
    TTenmars()
        : TMeter(256, 600, 0)
    {
    }

    bool Identify(SerialLink&) override { return false; }
};

} // namespace vorlix
