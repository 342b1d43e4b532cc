#pragma once
// Hands the main window the options dialog and the users register, both
// created on first use and kept for the rest of the run.

namespace vorlix
{

class TAppForm;

void InstallSettingsTools(TAppForm& form);

} // namespace vorlix
