#pragma once
// The whole program on its main window: every subsystem's dialogs, pages
// and services, and the login. The program's entry and the tests that
// drive the whole window wire it the same way.

namespace vorlix
{

class TAppForm;

void InstallProgram(TAppForm& form);

} // namespace vorlix
