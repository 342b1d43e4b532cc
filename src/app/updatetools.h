#pragma once
// Hands the main window the online update of templates, devices and norms
// ("TUpdateDlg"), reached from "Aktualizacja" and every "Pobierz".

namespace vorlix
{

class TAppForm;

void InstallUpdateTools(TAppForm& form);

} // namespace vorlix
