#pragma once
// Hands the main window and the protocol editor the catalogues: the meters
// register (edit page, and the select page of "Dodaj miernik"), the
// protective-device catalogue and the device picker of the result grid.

namespace vorlix
{

class TAppForm;

void InstallCatalogueTools(TAppForm& form);

} // namespace vorlix
