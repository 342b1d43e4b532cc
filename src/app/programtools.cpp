/*
 * Puts the subsystems on the main window one after another and sets its login callback. The list
 * and object services are built first and handed to the page installers, which is why they appear
 * as arguments.
 */
#include "programtools.h"

#include "cataloguetools.h"
#include "databasetools.h"
#include "lightnormstools.h"
#include "meterlinktools.h"
#include "pattools.h"
#include "protlisttools.h"
#include "protocoltools.h"
#include "registers/ui/objectpages.h"
#include "registers/ui/registerpages.h"
#include "settingstools.h"
#include "shell/ui/appform.h"
#include "shell/ui/logindlg.h"
#include "templatetools.h"
#include "updatetools.h"

#include <QSqlDatabase>

namespace vorlix
{

void InstallProgram(TAppForm& form)
{
    InstallDatabaseTools(form);
    InstallProtocolTools(form);
    InstallRegisterPages(form, MakeProtListServices(form));
    InstallEditorServices(form);
    InstallObjectPages(form, MakeObjectListServices(form));
    InstallSettingsTools(form);
    InstallCatalogueTools(form);
    InstallTemplateTools(form);
    InstallLightNormsTools(form);
    InstallMeterLinkTools(form);
    InstallUpdateTools(form);
    form.Login = [&form] {
        const AppDatabase* database = form.DataProt();
        // Without a module the dialog gets a default, invalid connection.
        TLoginDlg dialog(&form, database ? database->Connection() : QSqlDatabase(), form.Settings);
        // Only the user name changes: -1 keeps the alarm count and "0" the database name.
        QObject::connect(&dialog, &TLoginDlg::LoggedOut, &form,
            [&form] { form.SetStatusTexts(-1, form.Settings.LoggedUserName, QStringLiteral("0")); });
        dialog.exec();
        // The dialog's own result is not used. Mode 0 passes without a user; otherwise id 0 passes
        // and -1 does not.
        return form.Settings.LoginMode != 0 || form.Settings.LoggedUserId >= 0;
    };
}

} // namespace vorlix
