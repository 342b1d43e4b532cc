#pragma once
// The printout builder in the program: the protocol list's preview, batch
// printing and file export, and the editor's preview and printing.

#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

void InstallPrintoutServices(TAppForm& form, ProtListServices& services);

} // namespace vorlix
