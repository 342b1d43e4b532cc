#pragma once
// The connection loop's wait window (shell/ui/waitform.h) for the module.

#include "shell/ui/waitform.h"

namespace vorlix
{

class TDataProt;

// Gives the module this window for its connection loop.
void InstallConnectWaitWindow(TDataProt& module);

} // namespace vorlix
