/*
 * Wires the testers' import dialogs and the objects export into callbacks. Each one looks up the
 * data module when it is called and gives an empty result unless a connection is open, so
 * installing needs no database.
 */
#include "pattools.h"

#include "base/prompt.h"
#include "database/database.h"
#include "pat/patexport.h"
#include "pat/ui/testerindlg.h"
#include "shell/ui/appform.h"

namespace vorlix
{

namespace
{

    template <class Dialog>
    std::function<QStringList(QWidget*)> importThrough(TAppForm& form, const QString& path = {})
    {
        // The path is copied into the callback, but the form is held by reference and must outlive
        // it.
        return [&form, path](QWidget* owner) -> QStringList {
            auto* database = dynamic_cast<TDataProt*>(form.DataProt());
            if (!database || !database->Connected())
                return {};
            Dialog dialog(*database, form.Settings, form, owner ? owner : &form);
            dialog.FileName = path;
            dialog.exec();
            QStringList ids;
            // Read whatever way the dialog was closed. Ids 7 and 9 come back as "7" and "9".
            for (int id : dialog.NewIds())
                ids.append(QString::number(id));
            return ids;
        };
    }

} // namespace

void InstallPatServices(TAppForm& form, ProtListServices& services)
{
    services.importFromAmprobe = importThrough<TAmprobeInDlg>(form);
    services.importFromBenning = importThrough<TBenningInDlg>(form);
    services.importFromMegger = importThrough<TMeggerInDlg>(form);
    // Files handed over are Benning ST 750 ones, which cannot be read here.
    form.BenningImport = [](const QString& path) { TBenningInDlg::RefuseSt750(path); };
}

ObjectListServices MakeObjectListServices(TAppForm& form)
{
    ObjectListServices services;
    services.exportToTester = [&form](int kind, const QString& path, const QStringList& objectIds,
                                  const QStringList& customerIds) {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database || !database->Connected())
            return QString();
        // Kind 1 writes a PAT 450 file; every other value falls to ST 755.
        const TesterExport done = kind == 1
            ? ExportToPat450(database->Connection(), form.Settings, form, path, objectIds, customerIds)
            : ExportToSt755(database->Connection(), form, path, objectIds, customerIds);
        // A negative count means no summary, with a message only when there is a problem text.
        // Zero written still yields a summary.
        if (done.written < 0) {
            if (!done.problem.isEmpty())
                Prompt::current().error(done.problem);
            return QString();
        }
        return TesterExportSummary(path, done);
    };
    return services;
}

} // namespace vorlix
