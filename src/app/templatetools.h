#pragma once
// Hands the main window the document templates page (page 4).

namespace vorlix
{

class TAppForm;

void InstallTemplateTools(TAppForm& form);

} // namespace vorlix
