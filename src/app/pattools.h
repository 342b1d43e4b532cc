#pragma once
// The appliance testers' imports: the protocol list's three entries and a
// tester file handed to the main window.

#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

void InstallPatServices(TAppForm& form, ProtListServices& services);

} // namespace vorlix
