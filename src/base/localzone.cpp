#include "base/localzone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace vorlix
{

void ReadLocalZoneOnce()
{
    // Without TZ the C library looks at /etc/localtime again for every local
    // time it makes (one stat each): a list of 20,000 protocols made some
    // 5,500 of them at a start. Naming the system's own zone file keeps the
    // same zone, read once; Qt takes this value for the system zone too.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace vorlix
