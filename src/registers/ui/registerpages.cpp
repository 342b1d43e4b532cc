/*
 * Registers with the main window the functions that make page 0, the protocol list, and page 2,
 * the alarms. Each function looks up the database when it runs, not when it is registered, and
 * gives no page without one. The protocol list also gets its filter dialogs and the services of
 * other subsystems before it is handed over.
 */
#include "registers/ui/registerpages.h"

#include "database/database.h"
#include "registers/ui/alarmlistform.h"
#include "registers/ui/filtercustdlg.h"
#include "registers/ui/filterselectdate.h"
#include "registers/ui/filtertypedlg.h"
#include "registers/ui/protlistform.h"
#include "shell/ui/appform.h"

#include <QDateEdit>

namespace vorlix
{

namespace
{

    // The filter dialogs exist only while they are shown.
    void InstallFilterDialogs(TProtListForm& page, TDataProt& database, TAppForm& form)
    {
        // The page holds this function itself, so the captured reference lasts as long as the
        // function does. On cancel both dates keep the caller's values.
        page.RunSelectDate = [&page](QDate& first, QDate& last) {
            TFilterSelectDate dialog(&page);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            first = dialog.DateTimeFromPicker->date();
            last = dialog.DateTimeToPicker->date();
            return true;
        };
        // Condition and caption are written on cancel too, so the caller must go by the returned
        // value. The same holds for the kind dialog below.
        page.RunCustomerDialog = [&page, &database](QString& condition, QString& caption) {
            TFilterCustDlg dialog(database, &page);
            const bool ok = dialog.exec() == QDialog::Accepted;
            condition = dialog.FilterText;
            caption = dialog.FilterCaption;
            return ok;
        };
        page.RunKindDialog = [&database, &form](QString& condition, QString& caption) {
            TFilterTypeDlg dialog(database.Connection(), &form);
            const bool ok = dialog.exec() == QDialog::Accepted;
            condition = dialog.FilterText;
            caption = dialog.FilterCaption;
            return ok;
        };
    }

} // namespace

void InstallRegisterPages(TAppForm& form, ProtListServices services)
{
    // The services are copied into the function, so the caller's argument may go after the call;
    // the form is held by reference and must outlive the registration.
    form.Pages().Register(0, false, [&form, services](QWidget* owner, int) -> QWidget* {
        // The cast gives null both when no database is there and when it is of another type.
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        auto* page = new TProtListForm(*database, form.Settings, form, owner);
        InstallFilterDialogs(*page, *database, form);
        page->PreviewWithBuilder = services.previewWithBuilder;
        page->PreviewWithTemplate = services.previewWithTemplate;
        page->PrintWithBuilder = services.printWithBuilder;
        page->PrintWithTemplate = services.printWithTemplate;
        page->ShowMeasCount = services.showMeasCount;
        page->ExportWithBuilder = services.exportWithBuilder;
        page->OpenExportedFile = services.openExportedFile;
        page->ImportFromOtherDatabase = services.importFromOtherDatabase;
        page->ImportFromAmprobe = services.importFromAmprobe;
        page->ImportFromBenning = services.importFromBenning;
        page->ImportFromMegger = services.importFromMegger;
        page->ImportFromOutsideProgram = services.importFromOutsideProgram;
        return page;
    });
    form.Pages().Register(2, false, [&form](QWidget* owner, int) -> QWidget* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        return new TAlarmListForm(*database, form.Settings, form, owner);
    });
}

} // namespace vorlix
