#pragma once
// Hands the main window the customers and objects page.

namespace vorlix
{

class TAppForm;

void InstallObjectPages(TAppForm& form);

} // namespace vorlix
