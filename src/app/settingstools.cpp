/*
 * Registers the options and users dialogs under their names. Both are kept between openings while
 * the database may change, so the options dialog gets its data set and database callbacks anew
 * each time it is shown.
 */
#include "settingstools.h"

#include "base/prompt.h"
#include "database/database.h"
#include "editor/ui/rtfeditdlg.h"
#include "shell/ui/appform.h"
#include "shell/login.h"
#include "shell/ui/logindlg.h"
#include "shell/ui/optionsdlg.h"
#include "shell/ui/keptdialog.h"
#include "shell/ui/usersdlg.h"

#include <QPointer>

#include <memory>

namespace vorlix
{

void InstallSettingsTools(TAppForm& form)
{
    auto module = [&form] { return dynamic_cast<TDataProt*>(form.DataProt()); };
    // The slot is shared because copies of the callback must see the same dialog; the QPointer
    // turns null if the form destroys it.
    auto options = std::make_shared<QPointer<TOptionsDlg>>();
    form.Dialogs[QStringLiteral("TOptionsDlg")] = [&form, module, options] {
        TOptionsDlg* dialog = KeptDialog(*options, [&form, module] {
            auto* made = new TOptionsDlg(form.Settings, &form);
            // Set once with the dialog, so it asks for the module at each edit instead of keeping
            // a pointer.
            made->FootEditor = [&form, module](QWidget*, QByteArray& foot) {
                return TRtfEditDlg::EditTableFoot(&form, module(), foot);
            };
            return made;
        });
        TDataProt* database = module();
        const bool connected = database && database->Connected();
        dialog->SetKindDataSet(connected ? database->p_kind_sql : nullptr);
        if (connected) {
            // An already open set is left as it is, without a new query.
            if (!database->p_kind_sql->Active())
                database->p_kind_sql->Open();
            dialog->WriteSettingText = [database](const QString& name, const QString& value) {
                database->WriteSettingText(name, value);
            };
            dialog->EnsureAdministratorPassword = [dialog, database] {
                QString error;
                // The lambda supplies a new password when one is asked for; an empty optional
                // means the user cancelled. An error text is shown apart from the returned result.
                const bool set = EnsureAdministratorPassword(database->Connection(), [dialog]() -> std::optional<QString> {
                    TNewPasswordDlg ask(dialog,
                        TOptionsDlg::tr("Logowanie wymaga hasła administratora. Ustal hasło administratora."));
                    return ask.exec() == QDialog::Accepted ? std::optional<QString>(ask.Password()) : std::nullopt;
                }, &error);
                if (!error.isEmpty())
                    Prompt::current().error(error);
                return set;
            };
        } else {
            // The kept dialog would otherwise go on calling the lambdas of an earlier opening,
            // which hold that opening's database pointer.
            dialog->WriteSettingText = nullptr;
            dialog->EnsureAdministratorPassword = nullptr;
        }
        return dialog->exec();
    };
    auto users = std::make_shared<QPointer<TUsersDlg>>();
    form.Dialogs[QStringLiteral("TUsersDlg")] = [&form, module, users] {
        TDataProt* database = module();
        if (!database)
            return 0;
        TUsersDlg* dialog = KeptDialog(*users, [&form, database] {
            return new TUsersDlg(
                form.Settings, database->users_sql, [database](int aclId) { return database->CheckAccess(aclId); },
                &form);
        });
        // The dialog keeps its state between openings, so the page is chosen every time.
        dialog->SetPage(TUsersDlg::EditPage);
        return dialog->exec();
    };
}

} // namespace vorlix
