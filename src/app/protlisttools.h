#pragma once
// What the protocol list calls in other parts of the program: the
// measurement summary (one dialog for the run, owned by the main window,
// made on first use) and the import from another database.

#include "registers/ui/registerpages.h"

namespace vorlix
{

class TAppForm;

ProtListServices MakeProtListServices(TAppForm& form);
// The editor's services that exist: the summary and the rich-text editor.
void InstallEditorServices(TAppForm& form);

} // namespace vorlix
