#pragma once
// Hands the main window the pages of the registers: the protocol list as page 0.

namespace vorlix
{

class TAppForm;

void InstallRegisterPages(TAppForm& form);

} // namespace vorlix
