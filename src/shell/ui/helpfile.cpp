#include "shell/ui/helpfile.h"

#include "base/prompt.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vorlix
{

QString HelpFilePath()
{
    return TSettings::ProgramFolder() + QStringLiteral("vorlix.chm");
}

void ShowHelpFile()
{
    const QString help = HelpFilePath();
    if (!QFileInfo::exists(help)) {
        Prompt::current().information(LoadStr(91706));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(help);
    if (!QDesktopServices::openUrl(url))
        Prompt::current().information(LoadStr(91707) + QLatin1Char('\n') + url.toDisplayString());
}

} // namespace vorlix
