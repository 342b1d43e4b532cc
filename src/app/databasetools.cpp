/*
 * Gives the main window a maker of database modules and the callbacks that work on the module in
 * use. The maker attaches the dialogs, the password question, the new-protocol filler, the shipped
 * definitions and the XML importer before it hands the module over. Backup, repair, compaction,
 * the import entry and the access-levels dialog run later, and all but the backup fetch the module
 * from the form at that moment.
 */
#include "databasetools.h"

#include "base/prompt.h"
#include "catalogues/shippeddefinitions.h"
#include "database/backup.h"
#include "database/database.h"
#include "database/ui/connectwait.h"
#include "database/ui/dbopendlg.h"
#include "database/ui/importfromvorlixdlg.h"
#include "protocol/newprotocol.h"
#include "protocol/xmlimport.h"
#include "shell/messages.h"
#include "shell/ui/acldlg.h"
#include "shell/ui/appform.h"
#include "shell/ui/logindlg.h"

#include <QAction>
#include <QApplication>

namespace vorlix
{

void InstallDatabaseTools(TAppForm& form)
{
    form.SetDatabaseMaker([](TSettings& settings) {
        auto module = std::make_unique<TDataProt>(settings);
        // The unique_ptr leaves with the return, so the access rule captures the plain pointer,
        // which stays valid as long as the module lives.
        TDataProt* shown = module.get();
        InstallDBOpenDlgOnFirstUse(*module, settings, [shown](TDBOpenDlg& dialog) {
            dialog.MayChooseDatabase = [shown] { return shown->CheckAccess(2); };
        });
        InstallConnectWaitWindow(*module);
        module->AskAdministratorPassword = []() -> std::optional<QString> {
            TNewPasswordDlg ask(QApplication::activeWindow(),
                QCoreApplication::translate("vorlix::TOptionsDlg",
                    "Logowanie wymaga hasła administratora. Ustal hasło administratora."));
            // An empty optional means the question was cancelled, which an empty password could
            // not tell apart.
            return ask.exec() == QDialog::Accepted ? std::optional<QString>(ask.Password()) : std::nullopt;
        };
        InstallNewProtocolFiller(*module, settings);
        // A new database gets the templates, devices and norms shipped with the program.
        InstallShippedDefinitions(*module);
        // The settings are captured by reference, so they must outlive the module.
        module->XmlImporter = [&settings](TDataProt& database, const QString& fileName, QString* error) {
            return ImportProtocolXml(database, settings, fileName, error);
        };
        return module;
    });
    form.BackupOnExit = [&form] { return BackupDatabase(form.Settings, QStringLiteral("0"), false); };

    // The module exists from the first show on.
    auto module = [&form] { return dynamic_cast<TDataProt*>(form.DataProt()); };
    form.RepairDatabase = [module] {
        TDataProt* database = module();
        if (!database || !database->Connected())
            return 0;
        database->RecalcAllNumberSort();
        // Without Sessions nothing is unlocked and the count is 0; the qMax below also turns a
        // negative answer, such as -1, into 0. FixProtectionTypes runs in each case.
        const int unlocked = database->Sessions ? database->Sessions->UnlockAllRecordsAsking() : 0;
        database->FixProtectionTypes();
        return qMax(0, unlocked);
    };
    form.CompactDatabase = [module] {
        TDataProt* database = module();
        return database && CompactDatabase(*database);
    };
    // The protocol list's import entry; the list refreshes itself and selects the new ids.
    form.Dialogs[QStringLiteral("TImportFromVorlixDlg")] = [&form, module] {
        TDataProt* database = module();
        if (!database || !database->Connected()) {
            Prompt::current().information(LoadStr(91705));
            return 0;
        }
        // Stays empty unless the status dictionary is registered; the table is searched when the
        // entry runs, so the order in which subsystems install does not matter.
        std::function<void()> statuses;
        if (form.Dialogs.count(QStringLiteral("TProtStatusDlg")))
            statuses = [&form] { form.Dialogs.at(QStringLiteral("TProtStatusDlg"))(); };
        return int(ImportProtocolsFromOtherDatabase(*database, form.Settings, &form, statuses).size());
    };
    form.Dialogs[QStringLiteral("TAclDlg")] = [&form, module] {
        TDataProt* database = module();
        if (!database || !database->Connected()) {
            Prompt::current().information(LoadStr(91705));
            return 0;
        }
        // Built anew for each opening, so the access check uses the module fetched just above.
        TAclDlg dialog(
            database->acl_sql, [database](int aclId) { return database->CheckAccess(aclId); }, &form);
        // The status dictionary's subsystem registers it in the same table.
        if (form.Dialogs.count(QStringLiteral("TProtStatusDlg")))
            dialog.OnProtocolStatuses = [&form] { form.Dialogs.at(QStringLiteral("TProtStatusDlg"))(); };
        return dialog.exec();
    };
}

} // namespace vorlix
