#pragma once
// The measurement summary as the protocol list calls it: one dialog for the
// run, owned by the main window, made on first use.

#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

ProtListServices MakeProtListServices(TAppForm& form);

} // namespace vorlix
