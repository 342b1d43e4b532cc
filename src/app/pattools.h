#pragma once
// The appliance testers' imports: the protocol list's three entries and a
// tester file handed to the main window.

#include "registers/ui/objectpages.h"
#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

void InstallPatServices(TAppForm& form, ProtListServices& services);
// The objects register's export to testers' files.
ObjectListServices MakeObjectListServices(TAppForm& form);

} // namespace vorlix
