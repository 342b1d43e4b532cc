#pragma once
// The standard-row wizards on the table the editor shows: the program
// installs this as the editor's RunWizard service.

namespace vorlix
{

class TProtEditForm;

// Runs wizard number (0-22; anything else does nothing) on the editor's
// table; a new title goes to the table's node as if the user renamed it.
void RunStandardWizard(TProtEditForm& editor, int number);

} // namespace vorlix
