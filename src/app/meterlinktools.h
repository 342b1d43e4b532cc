#pragma once
// The meter link in the main window: the imports register (page 3) with
// the download wizard behind its "Z miernika..." and "Przetwarzaj w
// protokół" entries.

namespace vorlix
{

class TAppForm;

// Installs the transfer tools (InstallTransferTools) with the wizard's openers.
void InstallMeterLinkTools(TAppForm& form);

} // namespace vorlix
