/*
 * Registers a factory that builds the customers page in mode 0 on the form's database, returning
 * null when there is no connection; the services are captured by value, so they outlive the
 * installing call.
 */
#include "registers/ui/objectpages.h"

#include "database/database.h"
#include "registers/ui/objectlistform.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"

namespace vorlix
{

void InstallObjectPages(TAppForm& form, ObjectListServices services)
{
    form.Pages().Register(Page::Customers, false, [&form, services](QWidget* owner, int) -> QWidget* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database || !database->Connected())
            return nullptr;
        auto* page = new TObjectListForm(*database, form.Settings, owner, 0);
        if (services.exportToTester)
            page->SetTesterExport(services.exportToTester);
        return page;
    });
}

} // namespace vorlix
