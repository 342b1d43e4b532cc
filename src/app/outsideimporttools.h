#pragma once
// The protocol list's import from the other program's protocol folders.

#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

void InstallOutsideImportServices(TAppForm& form, ProtListServices& services);

} // namespace vorlix
