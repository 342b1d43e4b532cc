#pragma once
// The program's help file beside its executable. No viewer here opens it
// at a dialog's own topic, so every help button opens it at its start.

#include <QString>

namespace vorlix
{

QString HelpFilePath();

// Opens the help file, or tells that it is not installed with the program.
void ShowHelpFile();

} // namespace vorlix
