#include "protlisttools.h"

#include "database/database.h"
#include "database/ui/importfromvorlixdlg.h"
#include "shell/ui/appform.h"
#include "tabletools/ui/meascountdlg.h"

#include <QPointer>

namespace vorlix
{

ProtListServices MakeProtListServices(TAppForm& form)
{
    ProtListServices services;
    auto dialog = std::make_shared<QPointer<TMeasCountDlg>>();
    services.showMeasCount = [&form, dialog](DataSet& list, const QStringList& ids) {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return;
        if (!*dialog)
            *dialog = new TMeasCountDlg(*database, form.Settings, &form);
        (*dialog)->ProtocolData = &list;
        (*dialog)->ProtocolIds = ids;
        (*dialog)->exec();
    };
    services.importFromOtherDatabase = [&form]() -> QStringList {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database || !database->Connected())
            return {};
        std::function<void()> statuses;
        if (form.Dialogs.count(QStringLiteral("TProtStatusDlg")))
            statuses = [&form] { form.Dialogs.at(QStringLiteral("TProtStatusDlg"))(); };
        return ImportProtocolsFromOtherDatabase(*database, form.Settings, &form, statuses);
    };
    return services;
}

} // namespace vorlix
