#pragma once
// Hands the main window the protocol dictionaries: the status and kind dialogs.

namespace vorlix
{

class TAppForm;

void InstallProtocolTools(TAppForm& form);

} // namespace vorlix
