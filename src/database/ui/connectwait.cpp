/*
 * Gives the module a factory that builds a new TConnectWaitForm for the text it receives.
 */
#include "database/ui/connectwait.h"

#include "database/database.h"

namespace vorlix
{

void InstallConnectWaitWindow(TDataProt& module)
{
    module.ConnectWaitWindow = [](const QString& text) -> std::unique_ptr<QObject> {
        return std::make_unique<TConnectWaitForm>(text);
    };
}

} // namespace vorlix
