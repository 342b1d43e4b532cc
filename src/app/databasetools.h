#pragma once
// Hands the main window the database module's work behind its tools: the
// database dialog with its access rule, backup copies, the repair, the
// compaction and the access-levels dialog.

namespace vorlix
{

class TAppForm;

void InstallDatabaseTools(TAppForm& form);

} // namespace vorlix
